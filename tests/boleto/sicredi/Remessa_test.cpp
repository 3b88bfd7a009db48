// Remittance front of the boleto component: the checks and their order, the
// file name and folder, the order in which records are asked for, the
// character set and line ends of the file, and writing in one piece.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "BaseRulesFixture.h"
#include "FrontesArquivo.h"
#include "banks/CobBancoSicredi.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"

namespace {

using teste::LerBytes;
using teste::Mensagem;

// Rules that write short recognisable records and note every call. CNAB 400:
// a header, two records per title and a trailer, each carrying the line
// number the list gives it. CNAB 240: two header records, three per title
// and two trailer records, the trailer telling how many items it saw.
class TRegrasRemessa : public TCobBancoClass {
 public:
  // The rules keep a reference to the caller's list and do not own it, so the list must outlive
  // them; the fixture's member list and the loop's local list both do.
  TRegrasRemessa(TCobBanco* AOwner, QStringList& AChamadas) : TCobBancoClass(AOwner), fChamadas(AChamadas) {}

  // Text appended to the CNAB 400 header record, so a test can put chosen characters on the first
  // line of the file.
  QString textoCabecalho;
  // When set, the CNAB 400 trailer throws before it adds its line, so the file being built never
  // gets a trailer.
  bool falharNoTrailer = false;

  void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override {
    fChamadas << QStringLiteral("header");
    // The line number is the list size before this append plus one; the list starts empty, so the
    // header always says "linha 1".
    ARemessa << QStringLiteral("0 remessa %1 linha %2%3").arg(NumeroRemessa).arg(ARemessa.size() + 1).arg(textoCabecalho);
  }
  void GerarRegistroTransacao400(TCobTitulo* CobTitulo, QStringList& ARemessa) override {
    fChamadas << QStringLiteral("título ") + CobTitulo->NumeroDocumento();
    ARemessa << QStringLiteral("1 %1 linha %2").arg(CobTitulo->NumeroDocumento()).arg(ARemessa.size() + 1);
    ARemessa << QStringLiteral("2 %1 linha %2").arg(CobTitulo->NumeroDocumento()).arg(ARemessa.size() + 1);
  }
  void GerarRegistroTrailler400(QStringList& ARemessa) override {
    fChamadas << QStringLiteral("trailer");
    // The front is expected to prefix this message with the quoted file name, as
    // FileIsReplacedWholeOrLeftAsItWas checks.
    if (falharNoTrailer) throw ECobException(QStringLiteral("falha no trailer"));
    ARemessa << QStringLiteral("9 linha %1").arg(ARemessa.size() + 1);
  }
  QString GerarRegistroHeader240(int NumeroRemessa) override {
    fChamadas << QStringLiteral("header");
    // One item may carry several records joined by CR LF; kRemessa240 shows "HA 7" and "HL" as
    // separate lines, so the front splits items into lines.
    return QStringLiteral("HA %1\r\nHL").arg(NumeroRemessa);
  }
  QString GerarRegistroTransacao240(TCobTitulo* CobTitulo) override {
    fChamadas << QStringLiteral("título ") + CobTitulo->NumeroDocumento();
    return QStringLiteral("P %1\r\nQ %1\r\nR %1").arg(CobTitulo->NumeroDocumento());
  }
  QString GerarRegistroTrailler240(QStringList& ARemessa) override {
    fChamadas << QStringLiteral("trailer");
    // The size counts items, not lines: the header item plus one item per title gives "TL itens 3"
    // for two titles, although seven lines come before it.
    return QStringLiteral("TL itens %1\r\nTA").arg(ARemessa.size());
  }
  QString CalcularNomeArquivoRemessa() override {
    fChamadas << QStringLiteral("nome");
    // Asked only when NomeArqRemessa is empty, which the "nome" entry in the calls list reveals.
    return CobBoleto()->DirArqRemessa() + QStringLiteral("/gerado.rem");
  }

 private:
  QStringList& fChamadas;
};

// A device open for writing that takes nothing, as a full disk.
class TDispositivoCheio : public QIODevice {
 public:
  // Opening write-only makes every write reach writeData, and the error string set here is the
  // text the front adds to its stream message.
  TDispositivoCheio() {
    open(QIODevice::WriteOnly);
    setErrorString(QStringLiteral("disco cheio"));
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  // Every write reports failure with -1, as a device with no space left.
  qint64 writeData(const char*, qint64) override { return -1; }
};

class RemittanceFront : public BaseRules {
 protected:
  void SetUp() override {
    BaseRules::SetUp();
    // The expected files list title 1001 before this one, so each remittance here holds two titles
    // in that order.
    teste::NovoTitulo(boleto)->SetNumeroDocumento(QStringLiteral("1002"));
    // The raw pointer is taken before the move; afterwards the bank owns the rules and the pointer
    // stays valid only while the boleto lives.
    auto regras = std::make_unique<TRegrasRemessa>(boleto.Banco(), chamadas);
    regrasRemessa = regras.get();
    boleto.Banco()->SubstituirBancoClass(std::move(regras));
    ASSERT_TRUE(pasta.isValid());
    // Each test writes into its own temporary folder, removed when the fixture ends.
    boleto.SetDirArqRemessa(pasta.path());
    boleto.SetNomeArqRemessa(QStringLiteral("remessa.rem"));
  }
  QString Caminho(const QString& ANome) const { return pasta.path() + QLatin1Char('/') + ANome; }
  // The default 7 matches the "remessa 7" in kRemessa400 and kRemessa240.
  QByteArray NoStream(int ANumero = 7) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(ANumero, &buffer);
    return buffer.data();
  }

  QTemporaryDir pasta;
  QStringList chamadas;
  TRegrasRemessa* regrasRemessa = nullptr;
};

// Every line, the last included, ends in CR LF.
const QByteArray kRemessa400 =
    "0 remessa 7 linha 1\r\n1 1001 linha 2\r\n2 1001 linha 3\r\n1 1002 linha 4\r\n2 1002 linha 5\r\n9 linha 6\r\n";
const QByteArray kRemessa240 =
    "HA 7\r\nHL\r\nP 1001\r\nQ 1001\r\nR 1001\r\nP 1002\r\nQ 1002\r\nR 1002\r\nTL itens 3\r\nTA\r\n";

TEST_F(RemittanceFront, RefusalsComeInOrderBeforeAnyRecordOrFolder) {
  // A folder that cannot be made: a path below a regular file.
  teste::GravarBytes(Caminho(QStringLiteral("arquivo")), "x");
  const QString pastaImpossivel = Caminho(QStringLiteral("arquivo/sub"));
  struct Caso {
    const char* nome;
    std::function<void(TCobBoleto&)> preparar;
    QString mensagem;
  };
  // Each case clears the field under test and also the field checked after it, so a wrong check
  // order would yield the later message instead.
  const Caso casos[] = {
      // The list comes first, even with every beneficiary field missing.
      {"lista vazia",
       [](TCobBoleto& b) {
         b.ListadeBoletos()->Clear();
         b.Cedente()->SetNome(QString());
         b.Cedente()->SetConta(QString());
       },
       QStringLiteral("Lista de Boletos está vazia")},
      {"sem nome",
       [](TCobBoleto& b) {
         b.Cedente()->SetNome(QString());
         b.Cedente()->SetConta(QString());
       },
       CobErros::kNomeCedenteNaoInformado},
      {"sem conta",
       [](TCobBoleto& b) {
         b.Cedente()->SetConta(QString());
         b.Cedente()->SetContaDigito(QString());
       },
       QStringLiteral("Conta não informada")},
      {"sem dígito da conta",
       [](TCobBoleto& b) {
         b.Cedente()->SetContaDigito(QString());
         b.Cedente()->SetAgencia(QString());
       },
       QStringLiteral("Dígito da conta não informado")},
      {"sem agência",
       [](TCobBoleto& b) {
         b.Cedente()->SetAgencia(QString());
         b.Cedente()->SetAgenciaDigito(QString());
       },
       QStringLiteral("Agência não informada")},
      {"sem dígito da agência", [](TCobBoleto& b) { b.Cedente()->SetAgenciaDigito(QString()); },
       QStringLiteral("Dígito da agência não informado")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A fresh boleto per case keeps one case's cleared fields from leaking into the next.
    TCobBoleto outro;
    teste::PreencherCedente(*outro.Cedente());
    teste::NovoTitulo(outro);
    QStringList chamadasOutro;
    outro.Banco()->SubstituirBancoClass(std::make_unique<TRegrasRemessa>(outro.Banco(), chamadasOutro));
    // The folder cannot be made, so getting the data message rather than the folder message proves
    // the data checks run first.
    outro.SetDirArqRemessa(pastaImpossivel);
    c.preparar(outro);

    EXPECT_EQ(Mensagem([&] { outro.GerarRemessa(1); }), c.mensagem);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(Mensagem([&] { outro.GerarRemessaStream(1, &buffer); }), c.mensagem);
    // A refusal writes nothing to the stream and makes no call to the rules.
    EXPECT_TRUE(buffer.data().isEmpty());
    EXPECT_TRUE(chamadasOutro.isEmpty());
  }

  // With valid data the folder is the next refusal, before any record.
  boleto.SetDirArqRemessa(pastaImpossivel);
  // Only with valid data does the folder fail, and still before the header is asked for.
  EXPECT_EQ(Mensagem([&] { boleto.GerarRemessa(1); }), QStringLiteral("Diretório inválido:\r\n") + pastaImpossivel);
  EXPECT_TRUE(chamadas.isEmpty());
  // A null stream is refused even though the folder is impossible, since the stream path never
  // makes a folder.
  EXPECT_EQ(Mensagem([&] { boleto.GerarRemessaStream(1, nullptr); }), QStringLiteral("Stream não pode ser nulo"));
}

TEST_F(RemittanceFront, Cnab400RecordsInOrderNumberedFromTheList) {
  const QString nome = boleto.GerarRemessa(7);
  EXPECT_EQ(nome, Caminho(QStringLiteral("remessa.rem")));
  // A given name is used as is, joined to DirArqRemessa.
  EXPECT_EQ(LerBytes(nome), kRemessa400);
  // A given name never asks the rules for one.
  EXPECT_EQ(chamadas, (QStringList{"header", "título 1001", "título 1002", "trailer"}));
}

TEST_F(RemittanceFront, Cnab240ItemsBecomeOneLinePerRecord) {
  boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(NoStream(), kRemessa240);
  EXPECT_EQ(chamadas, (QStringList{"header", "título 1001", "título 1002", "trailer"}));
}

// DirArqRemessa points at a folder that does not exist yet.
TEST_F(RemittanceFront, StreamGetsTheFileContentAfterItsPositionAndNoFileIsMade) {
  boleto.SetDirArqRemessa(Caminho(QStringLiteral("nova/pasta")));
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  buffer.write("anterior\r\n");
  EXPECT_EQ(boleto.GerarRemessaStream(7, &buffer), Caminho(QStringLiteral("nova/pasta/remessa.rem")));
  // Writing starts at the buffer's position, after "anterior\r\n", and keeps what was there.
  EXPECT_EQ(buffer.data(), "anterior\r\n" + kRemessa400);
  // The returned name still includes the folder, yet the stream path creates neither the folder
  // nor the file.
  EXPECT_FALSE(QFileInfo::exists(Caminho(QStringLiteral("nova"))));

  TDispositivoCheio cheio;
  // The device's error string closes the message after a colon.
  EXPECT_EQ(Mensagem([&] { boleto.GerarRemessaStream(7, &cheio); }),
            QStringLiteral("Não foi possível gravar a remessa no stream: disco cheio"));
}

TEST_F(RemittanceFront, CharacterSetOfTheFile) {
  struct Caso {
    const char* nome;
    bool removerAcentos;
    const char* texto;  // UTF-8
    QByteArray bytes;   // as written
  };
  const Caso casos[] = {
      {"letras do código", false, " Ação É", " A\xE7\xE3o \xC9"},
      {"euro", false, " €", " \x80"},
      {"fora do código", false, " ☃", " ?"},
      {"fora do código, par substituto", false, " 😀", " ?"},
      {"acentos removidos", true, " Ação É ü", " Acao E u"},
      {"acentos removidos, fora do código", true, " ☃", " ?"},
  };
  // Each character becomes one byte; characters outside the code become '?', and a surrogate pair
  // counts as one character, giving one '?'.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Removing accents maps letters to their base letter, but characters with no base letter still
    // become '?'.
    boleto.SetRemoveAcentosArqRemessa(c.removerAcentos);
    regrasRemessa->textoCabecalho = QString::fromUtf8(c.texto);
    const QByteArray conteudo = NoStream();
    // Only the first line is compared; the header text follows "0 remessa 7 linha 1" directly.
    EXPECT_EQ(conteudo.left(conteudo.indexOf("\r\n")), "0 remessa 7 linha 1" + c.bytes);
  }
}

TEST_F(RemittanceFront, FileNameAndFolder) {
  struct Caso {
    const char* nome;
    const char* pasta;    // below the test folder; empty: the working folder
    const char* arquivo;  // NomeArqRemessa
    const char* caminho;  // expected, below the test folder
    bool nomeDasRegras;
  };
  const Caso casos[] = {
      {"pasta nova com os pais", "a/b", "x.rem", "a/b/x.rem", false},
      {"pasta com barra final", "a/", "y.rem", "a/y.rem", false},
      {"pasta vazia é a atual", "", "z.rem", "z.rem", false},
      {"nome das regras", "c", "", "c/gerado.rem", true},
  };
  // The empty-folder case writes z.rem in the working folder while the check reads it from the
  // test folder, so this relies on atual making the test folder current for the loop.
  const teste::TPastaAtual atual(pasta.path());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Cleared per case so the "nome" check sees only this case's calls.
    chamadas.clear();
    const QString relativa = QString::fromUtf8(c.pasta);
    // An empty DirArqRemessa yields a bare returned name, so prefixo is empty too.
    boleto.SetDirArqRemessa(relativa.isEmpty() ? QString() : Caminho(relativa));
    boleto.SetNomeArqRemessa(QString::fromUtf8(c.arquivo));
    const QString prefixo = relativa.isEmpty() ? QString() : pasta.path() + QLatin1Char('/');
    EXPECT_EQ(boleto.GerarRemessa(7), prefixo + QString::fromUtf8(c.caminho));
    EXPECT_EQ(LerBytes(Caminho(QString::fromUtf8(c.caminho))), kRemessa400);
    // Only the case with an empty NomeArqRemessa asks the rules for a name, and "c/gerado.rem"
    // shows that name built from the folder.
    EXPECT_EQ(chamadas.contains(QStringLiteral("nome")), c.nomeDasRegras);
  }
}

TEST_F(RemittanceFront, FileIsReplacedWholeOrLeftAsItWas) {
  const QString arquivo = Caminho(QStringLiteral("remessa.rem"));
  // The old content is longer than the new remittance, so any leftover tail would show in the
  // comparison.
  teste::GravarBytes(arquivo, "conteúdo antigo que é mais longo que a remessa nova, para ver se sobra algo no fim");
  boleto.GerarRemessa(7);
  EXPECT_EQ(LerBytes(arquivo), kRemessa400);

  // A writer that fails leaves the file as it was and nothing beside it;
  // a refused trailer names the file.
  teste::GravarBytes(arquivo, "antigo");
  regrasRemessa->falharNoTrailer = true;
  EXPECT_EQ(Mensagem([&] { boleto.GerarRemessa(7); }),
            QStringLiteral("Arquivo de remessa \"%1\": falha no trailer").arg(arquivo));
  // The failed run leaves the old file byte for byte.
  EXPECT_EQ(LerBytes(arquivo), "antigo");
  boleto.SetNomeArqRemessa(QStringLiteral("nova.rem"));
  EXPECT_EQ(Mensagem([&] { boleto.GerarRemessa(7); }),
            QStringLiteral("Arquivo de remessa \"%1\": falha no trailer").arg(Caminho(QStringLiteral("nova.rem"))));
  // Hidden entries are listed too, so a leftover hidden file from the failed write to nova.rem
  // would show here.
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"remessa.rem"});

  // A name that cannot be written (a folder stands there) is named.
  regrasRemessa->falharNoTrailer = false;
  ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("ocupado.rem")));
  boleto.SetNomeArqRemessa(QStringLiteral("ocupado.rem"));
  const QString mensagem = Mensagem([&] { boleto.GerarRemessa(7); });
  // Only the start is checked: the known prefix and the quoted path; the rest of the message is
  // not fixed.
  EXPECT_TRUE(mensagem.startsWith(CobErros::kArquivoNaoGravado + u'"' + Caminho(QStringLiteral("ocupado.rem")) + u'"'))
      << mensagem.toStdString();
}

TEST(RemittanceFrontRules, BaseRulesWriteHeaderAndTrailerUnderTheDaysName) {
  // The fixed clock pins the date to 5 July, so the day's name reads day 05, month 07, then a
  // sequence starting at 01: cb050701.
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 5, 9, 8, 7));
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  TCobBoleto boleto;
  teste::PreencherCedente(*boleto.Cedente());
  teste::NovoTitulo(boleto);
  boleto.SetDirArqRemessa(pasta.path());

  const QString nome = boleto.GerarRemessa(3);
  EXPECT_EQ(nome, pasta.path() + QStringLiteral("/cb050701.rem"));
  const QByteArray conteudo = LerBytes(nome);
  const QList<QByteArray> linhas = conteudo.split('\n');
  // Splitting on '\n' after two CR LF lines gives the two records and an empty tail.
  ASSERT_EQ(linhas.size(), 3);  // header, trailer and nothing after the last CR LF
  // 400 characters plus the CR left by the split.
  EXPECT_EQ(linhas[0].size(), 401);
  EXPECT_TRUE(linhas[0].startsWith("01REMESSA"));
  EXPECT_TRUE(linhas[0].endsWith('\r'));
  EXPECT_EQ(linhas[1].size(), 401);
  EXPECT_TRUE(linhas[1].startsWith('9'));
  EXPECT_TRUE(linhas[2].isEmpty());
  // A second remittance on the same day gets the next sequence, 02.
  EXPECT_EQ(boleto.GerarRemessa(3), pasta.path() + QStringLiteral("/cb050702.rem"));
}

TEST(RemittanceFrontRules, SicrediNamesTheFilesOfTheDay) {
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 10, 7, 9, 8, 7));
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  TCobBoleto boleto;
  boleto.Banco()->SubstituirBancoClass(std::make_unique<TCobBancoSicredi>(boleto.Banco()));
  teste::PreencherCedente(*boleto.Cedente());
  teste::NovoTitulo(boleto);
  boleto.SetDirArqRemessa(pasta.path());

  // The first file of the day ends in .crm and the second in .rm2, under the same base name.
  EXPECT_EQ(boleto.GerarRemessa(1), pasta.path() + QStringLiteral("/12345O07.crm"));
  EXPECT_EQ(boleto.GerarRemessa(2), pasta.path() + QStringLiteral("/12345O07.rm2"));
  // The second name is not only returned; the file is written.
  EXPECT_TRUE(QFileInfo::exists(pasta.path() + QStringLiteral("/12345O07.rm2")));
}

TEST(RemittanceFrontRules, OccurrenceKindsOfARemittance) {
  TCobBoleto boleto;
  const TCobOcorrenciasRemessa ocorrencias = boleto.GetOcorrenciasRemessa();
  // The list holds 91 kinds, each at the index equal to its enum value, and each described by the
  // table entry for that value.
  ASSERT_EQ(ocorrencias.size(), 91u);
  for (size_t i = 0; i < ocorrencias.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ocorrencias[i].Tipo, static_cast<TCobTipoOcorrencia>(i));
    EXPECT_EQ(ocorrencias[i].Descricao, cCobTipoOcorrenciaDecricao[ocorrencias[i].Tipo]);
  }
  EXPECT_EQ(ocorrencias.front().Descricao, QStringLiteral("Remessa Registrar"));
  // The last kind is toRemessaHibrido, so it ends the enum's range.
  EXPECT_EQ(ocorrencias.back().Tipo, toRemessaHibrido);
}

}  // namespace
