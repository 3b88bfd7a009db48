// Return front of the boleto component: finding and decoding the file,
// telling CNAB 240 from CNAB 400 by the first line, the bank check and the
// switch of bank kind, and the bank-code table.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "BaseRulesFixture.h"
#include "FrontesArquivo.h"
#include "RetornoFixture.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Cp1252.h"
#include "support/CnabGolden.h"

namespace {

using teste::LinhaCom;
using teste::Mensagem;

const QString kCRLF = QStringLiteral("\r\n");

// The refusals of a file of neither layout (two blanks as it has them)
// and of another bank's file.
const QString kNaoERetorno = QStringLiteral("Não é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
const QString kBancoDiferente = QStringLiteral("Arquivo de retorno de banco diferente do Cedente");

// What a reader was handed, and the state of the component at that moment.
struct TLeitura {
  QString leitor;
  TCobLayoutRemessa layout;
  int titulos;
  QStringList linhas;
};

// Rules of a chosen bank number whose readers only note what they are
// handed. The notes live with the test, so they outlive rules replaced by a
// switch of bank kind.
class TRegrasRetorno : public TCobBancoClass {
 public:
  TRegrasRetorno(TCobBanco* AOwner, std::vector<TLeitura>& ALeituras, int ANumero, int ACorrespondente)
      : TCobBancoClass(AOwner), fLeituras(ALeituras) {
    fpNumero = ANumero;
    fpNumeroCorrespondente = ACorrespondente;
  }
  void LerRetorno400(QStringList& ARetorno) override { Anotar(QStringLiteral("400"), ARetorno); }
  void LerRetorno240(QStringList& ARetorno) override { Anotar(QStringLiteral("240"), ARetorno); }

 private:
  void Anotar(const QString& ALeitor, const QStringList& ARetorno) {
    fLeituras.push_back({ALeitor, CobBoleto()->LayoutRemessa(), CobBoleto()->ListadeBoletos()->Count(), ARetorno});
  }
  std::vector<TLeitura>& fLeituras;
};

QString Linha400(const char* ABanco = "000") { return LinhaCom(400, {{1, "02RETORNO"}, {77, ABanco}}); }
QString Linha240(const char* ABanco = "000", const char* AIndicador = "2") {
  return LinhaCom(240, {{1, ABanco}, {143, AIndicador}});
}

class ReturnFront : public BaseRules {
 protected:
  void SetUp() override {
    BaseRules::SetUp();
    Regras(0, 0);
  }
  void Regras(int ANumero, int ACorrespondente) {
    boleto.Banco()->SubstituirBancoClass(
        std::make_unique<TRegrasRetorno>(boleto.Banco(), leituras, ANumero, ACorrespondente));
  }
  // Two titles in the list and no reading noted, before each case.
  void Reiniciar() {
    leituras.clear();
    boleto.ListadeBoletos()->Clear();
    teste::NovoTitulo(boleto);
    teste::NovoTitulo(boleto);
  }
  QString LerDoStream(const QByteArray& ABytes) {
    QBuffer buffer;
    buffer.setData(ABytes);
    buffer.open(QIODevice::ReadOnly);
    return Mensagem([&] { boleto.LerRetorno(&buffer); });
  }
  QString LerDoStream(const QStringList& ALinhas) { return LerDoStream(cob::ToCp1252(ALinhas.join(kCRLF))); }

  std::vector<TLeitura> leituras;
};

const QString kNada = QStringLiteral("(nada)");

TEST_F(ReturnFront, LayoutByTheLengthOfTheFirstLine) {
  struct Caso {
    const char* nome;
    QStringList linhas;
    QString mensagem;  // from a stream the path is empty
    TCobLayoutRemessa antes;
    TCobLayoutRemessa depois;
    const char* leitor;  // empty: none ran
  };
  const Caso casos[] = {
      {"240", {Linha240(), Linha240()}, kNada, c400, c240, "240"},
      {"400", {Linha400(), Linha400()}, kNada, c240, c400, "400"},
      // The first line tells the layout; every other must have its width.
      {"240 com linha curta", {Linha240(), QStringLiteral("curta")}, CobErros::kRegistroRetornoLargura.arg(2).arg(5).arg(240),
       c400, c240, ""},
      {"400 com linha de 240", {Linha400(), Linha400(), Linha240()},
       CobErros::kRegistroRetornoLargura.arg(3).arg(240).arg(400), c240, c400, ""},
      {"240 de remessa", {Linha240("000", "1")},
       QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"), c400, c400, ""},
      {"400 de remessa", {LinhaCom(400, {{1, "01REMESSA"}, {77, "000"}})},
       QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400"), c240, c240, ""},
      {"239", {Linha240().left(239)}, kCRLF + kNaoERetorno, c400, c400, ""},
      {"241, um branco a mais", {Linha240() + u' '}, kCRLF + kNaoERetorno, c400, c400, ""},
      {"401", {Linha400() + u' '}, kCRLF + kNaoERetorno, c240, c240, ""},
      {"primeira linha vazia", {QString(), Linha400()}, kCRLF + kNaoERetorno, c240, c240, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Reiniciar();
    boleto.SetLayoutRemessa(c.antes);
    EXPECT_EQ(LerDoStream(c.linhas), c.mensagem);
    // The layout detected stays, also when a later step refuses the file;
    // a first line that tells none leaves it as it was.
    EXPECT_EQ(boleto.LayoutRemessa(), c.depois);
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);  // emptied first, whatever follows
    if (*c.leitor) {
      ASSERT_EQ(leituras.size(), 1u);
      EXPECT_EQ(leituras[0].leitor, QString::fromLatin1(c.leitor));
      EXPECT_EQ(leituras[0].layout, c.depois);  // set before the reader runs
      EXPECT_EQ(leituras[0].titulos, 0);
      EXPECT_EQ(leituras[0].linhas, c.linhas);
    } else {
      EXPECT_TRUE(leituras.empty());
    }
  }
}

TEST_F(ReturnFront, BankOfTheFileAgainstTheRulesInForce) {
  struct Caso {
    const char* nome;
    int numero, correspondente;
    QString linha;
    bool leCedente;
    QString mensagem;
  };
  const Caso casos[] = {
      {"regras base, banco 000", 0, 0, Linha400("000"), false, kNada},
      {"regras base, banco 000, lendo o cedente", 0, 0, Linha400("000"), true, kNada},
      {"mesmo banco", 748, 0, Linha400("748"), false, kNada},
      {"mesmo banco, 240", 748, 0, Linha240("748"), false, kNada},
      {"banco correspondente", 748, 85, Linha400("085"), false, kNada},
      // Compared as text: blanks are not "000".
      {"código em branco", 0, 0, LinhaCom(400, {{1, "02RETORNO"}}), false, kBancoDiferente},
      {"outro banco", 748, 0, Linha400("341"), false, kBancoDiferente},
      {"outro banco, 240", 748, 0, Linha240("341"), false, kBancoDiferente},
      {"código não numérico, lendo o cedente", 748, 0, Linha400("ABC"), true,
       CobErros::kNumeroBancoInvalido + QStringLiteral("0")},
      // The front gives no wallet, which these two codes need as a number.
      {"banco 637, lendo o cedente", 0, 0, Linha400("637"), true, QStringLiteral("Número inteiro inválido: \"\"")},
      {"banco 643, lendo o cedente, 240", 0, 0, Linha240("643"), true, QStringLiteral("Número inteiro inválido: \"\"")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Reiniciar();
    Regras(c.numero, c.correspondente);
    boleto.SetLeCedenteRetorno(c.leCedente);
    const TCobLayoutRemessa layout = c.linha.size() == 240 ? c240 : c400;
    boleto.SetLayoutRemessa(layout == c240 ? c400 : c240);
    EXPECT_EQ(LerDoStream(QStringList{c.linha}), c.mensagem);
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
    // The layout is told before the bank is checked, and stays.
    EXPECT_EQ(boleto.LayoutRemessa(), layout);
    EXPECT_EQ(leituras.size(), c.mensagem == kNada ? 1u : 0u);
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobNenhum);
  }
}

// With LeCedenteRetorno a file of another bank switches the facade to that
// bank's rules for the read; when the new rules refuse the file, the rules
// in force before (the same object) come back, the layout stays the file's
// and no title is left.
TEST_F(ReturnFront, ReadingTheBeneficiaryFromTheFileSwitchesToItsBank) {
  const QStringList sicredi = teste::LinhasDeTeste(QStringLiteral("retorno/sicredi_400.ret"));
  boleto.SetLeCedenteRetorno(true);

  Reiniciar();
  const TCobBancoClass* antes = boleto.Banco()->BancoClass();
  boleto.SetLayoutRemessa(c240);
  // The Sicredi reader refuses a header without its trailer.
  EXPECT_EQ(LerDoStream(QStringList{sicredi.first()}), CobErros::kRetornoSemTrailer.arg(1));
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobNenhum);
  EXPECT_EQ(boleto.Banco()->BancoClass(), antes);
  EXPECT_EQ(boleto.LayoutRemessa(), c400);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);

  Reiniciar();
  EXPECT_EQ(LerDoStream(sicredi), kNada);
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobSicred);
  EXPECT_EQ(boleto.Banco()->Numero(), 748);
  EXPECT_TRUE(leituras.empty());  // the replaced rules read nothing
  EXPECT_EQ(boleto.LayoutRemessa(), c400);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 4);
}

TEST_F(ReturnFront, FileFoundByNameOrInTheFolder) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString raiz = pasta.path();
  const QByteArray retorno = cob::ToCp1252(Linha400() + kCRLF);
  ASSERT_TRUE(QDir(raiz).mkdir(QStringLiteral("pasta")));
  teste::GravarBytes(raiz + QStringLiteral("/retorno.ret"), retorno);
  teste::GravarBytes(raiz + QStringLiteral("/pasta/outro.ret"), retorno);
  teste::GravarBytes(raiz + QStringLiteral("/vazio.ret"), QByteArray());
  teste::GravarBytes(raiz + QStringLiteral("/curto.ret"), "0123456789\r\n");
  const teste::TPastaAtual atual(raiz);

  struct Caso {
    const char* nome;
    QString arquivo;  // NomeArqRetorno
    QString pasta;    // DirArqRetorno
    QString mensagem;
  };
  const Caso casos[] = {
      {"sem nome", QString(), raiz, QStringLiteral("NomeArqRetorno deve ser informado.")},
      {"nome na pasta atual", QStringLiteral("retorno.ret"), QStringLiteral("/nao/existe"), kNada},
      {"caminho absoluto", raiz + QStringLiteral("/retorno.ret"), QString(), kNada},
      {"na pasta", QStringLiteral("outro.ret"), raiz + QStringLiteral("/pasta"), kNada},
      {"na pasta com barra final", QStringLiteral("outro.ret"), raiz + QStringLiteral("/pasta/"), kNada},
      {"não encontrado", QStringLiteral("falta.ret"), raiz + QStringLiteral("/pasta"),
       QStringLiteral("Arquivo não encontrado:") + kCRLF + raiz + QStringLiteral("/pasta/falta.ret")},
      // An empty folder is the working one, never the root.
      {"não encontrado, pasta vazia", QStringLiteral("falta.ret"), QString(),
       QStringLiteral("Arquivo não encontrado:") + kCRLF + QStringLiteral("falta.ret")},
      {"o nome é uma pasta", QStringLiteral("pasta"), QString(),
       QStringLiteral("Arquivo não encontrado:") + kCRLF + QStringLiteral("pasta")},
      {"vazio", QStringLiteral("vazio.ret"), QString(),
       QStringLiteral("O Arquivo de Retorno:\r\nvazio.ret\r\nestá vazio.\r\n Não há dados para processar")},
      {"linha curta", QStringLiteral("curto.ret"), QString(), QStringLiteral("curto.ret\r\n") + kNaoERetorno},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Reiniciar();
    boleto.SetNomeArqRetorno(c.arquivo);
    boleto.SetDirArqRetorno(c.pasta);
    EXPECT_EQ(Mensagem([&] { boleto.LerRetorno(); }), c.mensagem);
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
    if (c.mensagem == kNada) {
      ASSERT_EQ(leituras.size(), 1u);
      EXPECT_EQ(leituras[0].linhas, QStringList{Linha400()});
    } else {
      EXPECT_TRUE(leituras.empty());
    }
  }
}

TEST_F(ReturnFront, StreamIsReadFromItsStart) {
  Reiniciar();
  QBuffer buffer;
  buffer.setData(cob::ToCp1252(Linha400() + kCRLF + Linha400()));
  buffer.open(QIODevice::ReadOnly);
  buffer.seek(buffer.size());
  boleto.SetNomeArqRetorno(QStringLiteral("ignorado.ret"));
  boleto.LerRetorno(&buffer);
  ASSERT_EQ(leituras.size(), 1u);
  EXPECT_EQ(leituras[0].linhas, (QStringList{Linha400(), Linha400()}));

  EXPECT_EQ(LerDoStream(QByteArray()),
            QStringLiteral("O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar"));
  QBuffer fechado;
  EXPECT_TRUE(Mensagem([&] { boleto.LerRetorno(&fechado); })
                  .startsWith(QStringLiteral("Não foi possível ler o arquivo de retorno do stream: ")));
}

TEST_F(ReturnFront, TextIsDecodedByItsMarkAndSplitAtEveryLineEnd) {
  // 400 characters whatever the bytes take.
  const QString linha = LinhaCom(400, {{1, "02RETORNO"}, {47, "ASSOCIAÇÃO DOS PROFISSIONAIS €"}, {77, "000"}});
  const QString segunda = LinhaCom(400, {{1, "1 título"}});
  const QString texto = linha + QStringLiteral("\r") + segunda + QStringLiteral("\n") + segunda + kCRLF;
  QStringEncoder utf16(QStringEncoder::Utf16LE);
  struct Caso {
    const char* nome;
    QByteArray bytes;
  };
  const Caso casos[] = {
      {"Windows-1252 sem marca", cob::ToCp1252(texto)},
      {"UTF-8 com marca", "\xEF\xBB\xBF" + texto.toUtf8()},
      {"UTF-16 LE com marca", "\xFF\xFE" + QByteArray(utf16(texto))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Reiniciar();
    EXPECT_EQ(LerDoStream(c.bytes), kNada);
    ASSERT_EQ(leituras.size(), 1u);
    EXPECT_EQ(leituras[0].leitor, QStringLiteral("400"));
    EXPECT_EQ(leituras[0].linhas, (QStringList{linha, segunda, segunda}));
  }
}

TEST(ReturnFrontBanks, BankKindOfACompensationCode) {
  struct Caso {
    int codigo;
    const char* carteira;
    TCobTipoCobranca tipo;
  };
  const Caso casos[] = {
      {748, "", cobSicred},
      {1, "", cobBancoDoBrasil},
      {8, "", cobSantander},
      {33, "", cobSantander},
      {353, "", cobSantander},
      {756, "", cobBancoob},
      {341, "109", cobItau},  // the wallet matters for two codes only
      {637, "109", cobBancoSofisaItau},
      {637, "110", cobBancoSofisaSantander},
      {643, "9", cobBancoPineBradesco},
      {643, "009", cobBancoPineBradesco},  // read as an integer
      {643, "10", cobBancoPine},
  };
  TCobBoleto boleto;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.codigo) + " " + c.carteira);
    EXPECT_EQ(boleto.GetTipoCobranca(c.codigo, QString::fromLatin1(c.carteira)), c.tipo);
  }
  EXPECT_EQ(Mensagem([&] { boleto.GetTipoCobranca(999); }),
            QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
  EXPECT_EQ(Mensagem([&] { boleto.GetTipoCobranca(0); }), CobErros::kNumeroBancoInvalido + QStringLiteral("0"));
  EXPECT_EQ(Mensagem([&] { boleto.GetTipoCobranca(637, QStringLiteral("abc")); }),
            QStringLiteral("Número inteiro inválido: \"abc\""));
}

// The whole road: a file found in the return folder, its layout told, the
// bank accepted and the generic readers filling the list.
TEST_F(BaseReturn, FrontReadsTheFilesThroughTheGenericReaders) {
  UsarRegrasDeLeitura();
  struct Caso {
    const char* arquivo;
    TCobLayoutRemessa layout;
    const char* primeiro;  // SeuNumero of the first title
    int titulos;
  };
  const Caso casos[] = {
      {"base_400.ret", c400, "SEU-0001", 4},
      {"base_240.ret", c240, "SEU-0002", 2},
  };
  boleto.SetDirArqRetorno(QStringLiteral(QUELVARO_TEST_DATA "/retorno"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    teste::NovoTitulo(boleto);
    boleto.SetLayoutRemessa(c.layout == c240 ? c400 : c240);
    boleto.SetNumeroArquivo(0);
    boleto.SetNomeArqRetorno(QString::fromLatin1(c.arquivo));
    boleto.LerRetorno();
    EXPECT_EQ(boleto.LayoutRemessa(), c.layout);
    EXPECT_EQ(boleto.NumeroArquivo(), 42);
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), c.titulos);
    EXPECT_EQ(boleto.ListadeBoletos()->Items(0)->SeuNumero().trimmed().toStdString(), c.primeiro);
  }
}

}  // namespace
