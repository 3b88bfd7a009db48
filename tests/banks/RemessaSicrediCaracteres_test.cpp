// Whatever text a title holds, every record of a Sicredi remittance is
// exactly 400 or 240 bytes of the bank's character set, or the title is
// refused, naming it, for its PIX fields (which go as they are, never
// folded). Random Unicode goes into every text field of seeded titles;
// the file's bytes are read back and checked against the manual's layouts
// (SicrediLayoutManual.h). Each transaction id is drawn from a kind whose
// fate is known as it is made: letters and digits up to the field's 35, one
// longer, or one with a character from a hand-written list of those the
// bank does not read in it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "SicrediFixture.h"
#include "SicrediLayoutManual.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/StringList.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobWebService.h"

namespace {

// Code points of the kinds that break a fixed-width record, drawn at
// random: the bank's set itself, ASCII outside it (controls, tab, CR, LF,
// quotes, "?", "_", "<"...), Latin letters with accents and the letters
// that fold into two, combining marks, emoji and other astral characters,
// any BMP character, and lone surrogates.
class TTextoAleatorio {
 public:
  explicit TTextoAleatorio(std::uint32_t ASemente) : fGerador(ASemente) {}

  QString Texto(int AMaximo) {
    QString texto;
    const int tamanho = Entre(0, AMaximo);
    for (int i = 0; i < tamanho; ++i) Acrescentar(texto);
    return texto;
  }

  // A text that starts with a letter of the set (a field the bank requires
  // filled, such as the guarantor's name).
  QString Preenchido(int AMaximo) { return QChar(static_cast<char16_t>(u'A' + Entre(0, 25))) + Texto(AMaximo); }

  // ASCII letters and digits: a transaction id the bank reads as it is.
  QString LetrasEDigitos(int AMinimo, int AMaximo) {
    static constexpr char16_t kAlfabeto[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString texto;
    const int tamanho = Entre(AMinimo, AMaximo);
    for (int i = 0; i < tamanho; ++i) texto += QChar(kAlfabeto[Entre(0, 61)]);
    return texto;
  }

  // A transaction id and whether the bank reads it as it is (35 ASCII
  // letters and digits at most, record 8 and segment Y): half of them so,
  // the others one character too long or with one character of
  // kForaDoTxId somewhere among 0 to 34 letters and digits.
  bool TxId(QString& ATxId) {
    switch (Entre(0, 3)) {
      case 0: ATxId = LetrasEDigitos(36, 60); return false;
      case 1: {
        static const QString kForaDoTxId[] = {
            QStringLiteral("-"), QStringLiteral("_"), QStringLiteral(" "), QStringLiteral("."),
            QStringLiteral("/"), QStringLiteral("%"), QStringLiteral("\t"), QString::fromUtf8("é"),
            QString::fromUtf8("Ç"), QString::fromUtf8("€"), QString::fromUtf8("ª"), QString::fromUtf8("😀"),
            QString::fromUtf8("Ａ"),  // a full-width A
            QString::fromUtf8("٣"),   // an Arabic-Indic three, a digit of no use here
        };
        ATxId = LetrasEDigitos(0, 34);
        ATxId.insert(Entre(0, static_cast<int>(ATxId.size())),
                     kForaDoTxId[Entre(0, static_cast<int>(std::size(kForaDoTxId)) - 1)]);
        return false;
      }
      default: ATxId = LetrasEDigitos(0, 35); return true;
    }
  }

  int Entre(int AMinimo, int AMaximo) { return std::uniform_int_distribution<int>(AMinimo, AMaximo)(fGerador); }

 private:
  void Acrescentar(QString& ATexto) {
    static constexpr char16_t kEspeciais[] = u"\u00DF\u1E9E\u00C6\u00E6\u0152\u0153\u00D8\u00F8\u00DE\u0141\u2013"
                                             u"\u2014\u00A0\u00BA\u00B0\uFB01\uFF21\u2026\u201C\u00AB\u20AC";
    static constexpr char16_t kForaDoConjunto[] = u"\t\r\n\"'?_<>^`|~\x7F\x01\x1B";
    static constexpr char16_t kConjunto[] = u"!*-$()[]{},.;:/\\#%&@+= AZaz09";
    char32_t codigo = 0;
    switch (Entre(0, 10)) {
      case 0: codigo = kConjunto[Entre(0, static_cast<int>(std::size(kConjunto)) - 2)]; break;
      case 1: codigo = static_cast<char32_t>(Entre(0x20, 0x7E)); break;
      case 2: codigo = kForaDoConjunto[Entre(0, static_cast<int>(std::size(kForaDoConjunto)) - 2)]; break;
      case 3: codigo = static_cast<char32_t>(Entre(0xA0, 0x24F)); break;
      case 4: codigo = static_cast<char32_t>(Entre(0x300, 0x36F)); break;  // combining marks
      case 5: codigo = kEspeciais[Entre(0, static_cast<int>(std::size(kEspeciais)) - 2)]; break;
      case 6: codigo = static_cast<char32_t>(Entre(0x1F300, 0x1F6FF)); break;  // emoji
      case 7: codigo = static_cast<char32_t>(Entre(0x10000, 0x10FFFF)); break;
      case 8:
        codigo = static_cast<char32_t>(Entre(0x80, 0xFFFD));
        if (QChar::isSurrogate(codigo)) codigo = 0xFFFD;
        break;
      case 9:
        ATexto += QChar(static_cast<char16_t>(Entre(0xD800, 0xDFFF)));  // a lone surrogate
        return;
      default:
        // A letter and a mark after it: the mark folds into nothing.
        ATexto += QChar(static_cast<char16_t>(u'a' + Entre(0, 25)));
        codigo = static_cast<char32_t>(Entre(0x300, 0x36F));
        break;
    }
    ATexto += QString::fromUcs4(&codigo, 1);
  }

  std::mt19937 fGerador;
};

// The refusals of the PIX fields in their whole text.
QString RecusaDoTxId(const QString& ATxId, const QString& ALayout, const QString& ADocumento) {
  return QStringLiteral("Identificador da transação PIX (txid) \"%1\" não pode ir na remessa CNAB %2: o banco o lê "
                        "como está, e ele só pode ter letras sem acento e dígitos (A-Z, a-z, 0-9), até 35 "
                        "caracteres. Documento: \"%3\"")
      .arg(ATxId, ALayout, ADocumento);
}

QString RecusaDaChave(const QString& AChave, const QString& ADocumento) {
  return QStringLiteral("Chave PIX \"%1\" não pode ir na remessa CNAB 240: o banco a lê como está, e ela só pode ter "
                        "caracteres ASCII imprimíveis, sem acentos, até 77 caracteres, e não só brancos. "
                        "Documento: \"%2\"")
      .arg(AChave, ADocumento);
}

// Every text field of the title filled with random text; the amounts and
// dates stay those of the valid title of the builder. With a PIX key, the
// transaction id of TTextoAleatorio::TxId; whether the bank reads it is
// returned (true without a key).
bool EncherDeTexto(TCobTitulo& ATitulo, TTextoAleatorio& AAleatorio, bool AComPix) {
  ATitulo.SetNumeroDocumento(AAleatorio.Preenchido(14));
  ATitulo.SetSeuNumero(AAleatorio.Entre(0, 1) ? AAleatorio.Texto(12) : QString());
  TCobSacado* s = ATitulo.Sacado();
  s->SetNomeSacado(AAleatorio.Texto(50));
  s->SetLogradouro(AAleatorio.Texto(50));
  s->SetNumero(AAleatorio.Texto(8));
  s->SetBairro(AAleatorio.Texto(20));
  s->SetComplemento(AAleatorio.Texto(20));
  s->SetCidade(AAleatorio.Texto(30));
  s->SetUF(AAleatorio.Texto(3));
  if (AAleatorio.Entre(0, 2) == 0) {
    // Record 6 requires the guarantor's number, name, address, CEP and
    // state: those are filled (the state one of the country's, in lower
    // case), the rest is any text.
    TCobSacadoAvalista* a = s->SacadoAvalista();
    a->SetPessoa(pFisica);
    a->SetCNPJCPF(QStringLiteral("52998224725"));
    a->SetNomeAvalista(AAleatorio.Preenchido(50));
    a->SetLogradouro(AAleatorio.Preenchido(30));
    a->SetNumero(AAleatorio.Texto(8));
    a->SetBairro(AAleatorio.Texto(20));
    a->SetComplemento(AAleatorio.Texto(20));
    a->SetCidade(AAleatorio.Texto(25));
    a->SetUF(QStringLiteral("sc"));
    a->SetCEP(QStringLiteral("90035-000"));
  }
  for (int m = AAleatorio.Entre(0, 5); m > 0; --m) ATitulo.Mensagem().append(AAleatorio.Texto(90));
  for (int m = AAleatorio.Entre(0, 3) == 0 ? AAleatorio.Entre(1, 8) : 0; m > 0; --m)
    ATitulo.Informativo().append(AAleatorio.Texto(90));
  if (!AComPix) return true;
  // A payload keeps the transaction id from being replaced by the web
  // return's.
  ATitulo.QrCode()->Setemv(QStringLiteral("00020101021226"));
  QString txId;
  const bool lido = AAleatorio.TxId(txId);
  ATitulo.QrCode()->SettxId(txId);
  return lido;
}

struct TRodada {
  const char* Nome;
  TCobLayoutRemessa Layout;
  const char* Chave;   // the beneficiary's PIX key (UTF-8); empty: none
  bool ChaveRecusada;  // every title refused for the key (the CNAB 400 does not carry it)
};

void PrintTo(const TRodada& ARodada, std::ostream* ASaida) { *ASaida << ARodada.Nome; }

class RemessaSicrediCaracteres : public ::testing::TestWithParam<TRodada> {};

TEST_P(RemessaSicrediCaracteres, CadaRegistroExatoNoConjuntoDoBancoOuOTituloRecusadoPeloPix) {
  const TRodada rodada = GetParam();
  const bool cnab240 = rodada.Layout == c240;
  for (const std::uint32_t semente : {20241213u, 7u, 748u}) {
    SCOPED_TRACE(::testing::Message() << rodada.Nome << ", semente " << semente);
    TCobBoleto boleto;
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    boleto.SetLayoutRemessa(rodada.Layout);
    TTextoAleatorio aleatorio(semente);
    boleto.Cedente()->SetNome(aleatorio.Texto(40));
    const QString chave = QString::fromUtf8(rodada.Chave);
    boleto.Cedente()->PIX()->SetChave(chave);
    const QString layout = cnab240 ? QStringLiteral("240") : QStringLiteral("400");

    constexpr int kTitulos = 120;
    int recusados = 0;
    QStringList txIds;  // of the titles written, in order
    for (int i = 0; i < kTitulos; ++i) {
      TCobTitulo* titulo = teste::NovoTitulo(boleto);
      const bool txIdLido = EncherDeTexto(*titulo, aleatorio, !chave.isEmpty());
      // The transaction id is judged before the key.
      const QString esperada = !txIdLido ? RecusaDoTxId(titulo->TxIdPix(), layout, titulo->NumeroDocumento())
                               : rodada.ChaveRecusada ? RecusaDaChave(chave, titulo->NumeroDocumento())
                                                      : QString();
      QString recusa;
      try {
        QStringList rascunho;
        if (cnab240)
          boleto.Banco()->GerarRegistroTransacao240(titulo);
        else
          boleto.Banco()->GerarRegistroTransacao400(titulo, rascunho);
      } catch (const ECobException& e) {
        recusa = e.Mensagem();
      }
      ASSERT_EQ(recusa, esperada) << "título " << i;
      if (recusa.isEmpty()) {
        txIds << titulo->TxIdPix();
        continue;
      }
      ++recusados;
      boleto.ListadeBoletos()->Delete(boleto.ListadeBoletos()->IndexOf(titulo));
    }
    // Both fates among the titles, with a key the bank reads.
    if (!chave.isEmpty() && !rodada.ChaveRecusada) {
      EXPECT_GT(recusados, kTitulos / 5);
      EXPECT_LT(recusados, kTitulos - kTitulos / 5);
    }
    if (boleto.ListadeBoletos()->Count() == 0) continue;

    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(9, &saida);
    // The bytes written: lines of exactly the record's width, in printable
    // ASCII, each ended by CR LF.
    const QByteArray bytes = saida.data();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> registros = bytes.chopped(2).split('\n');
    const int largura = cnab240 ? 240 : 400;
    for (qsizetype r = 0; r < registros.size(); ++r) {
      QByteArray registro = registros[r];
      if (r + 1 < registros.size()) {
        ASSERT_TRUE(registro.endsWith('\r')) << "registro " << r + 1;
        registro.chop(1);
      }
      ASSERT_EQ(registro.size(), largura) << "registro " << r + 1;
      for (const char byte : registro)
        ASSERT_TRUE(byte >= 0x20 && byte <= 0x7E) << "registro " << r + 1 << ": byte " << int(uchar(byte));
    }
    // Field by field against the manual: every alphanumeric field in the
    // bank's set, the transaction ids ASCII letters and digits.
    const QStringList linhas = cob::LinesFromBytes(bytes);
    const QStringList falhas =
        cnab240 ? manual::ConferirArquivo240(linhas, chave.isEmpty()) : manual::ConferirArquivo400(linhas, true);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 10).join(QLatin1Char('\n')).toStdString();
    // The PIX fields went as the titles hold them.
    QStringList txIdsEscritos, chavesEscritas;
    for (const QString& linha : linhas) {
      if (!cnab240 && linha.startsWith(u'8')) txIdsEscritos << linha.mid(40, 35).trimmed();
      if (cnab240 && linha.mid(7, 1) == QLatin1String("3") && linha.mid(13, 1) == QLatin1String("Y")) {
        chavesEscritas << linha.mid(81, 77).trimmed();
        txIdsEscritos << linha.mid(158, 35).trimmed();
      }
    }
    EXPECT_EQ(txIdsEscritos, chave.isEmpty() ? QStringList() : txIds);
    for (const QString& escrita : chavesEscritas) EXPECT_EQ(escrita, chave);
  }
}

// Keys of each fate: none, an e-mail with signs outside the bank's set,
// one with an accent (which the CNAB 400 does not carry and the CNAB 240
// cannot), one of the 77 characters of segment Y and one of 78.
constexpr char kChave[] = "pix_Sindicato+cobranca@sindicato.org.br";
constexpr char kChaveComAcento[] = "cobrança@sindicato.org.br";
constexpr char kChaveDe77[] = "contribuicao.mensal+sindicato.dos.trabalhadores_cobranca@sindicato-exemplo.or";
constexpr char kChaveDe78[] = "contribuicao.mensal+sindicato.dos.trabalhadores_cobranca@sindicato-exemplo.org";
static_assert(sizeof kChaveDe77 == 78 && sizeof kChaveDe78 == 79);

INSTANTIATE_TEST_SUITE_P(, RemessaSicrediCaracteres,
                         ::testing::Values(TRodada{"Cnab400SemPix", c400, "", false},
                                           TRodada{"Cnab400ComPix", c400, kChave, false},
                                           TRodada{"Cnab400ChaveComAcento", c400, kChaveComAcento, false},
                                           TRodada{"Cnab400ChaveDe78", c400, kChaveDe78, false},
                                           TRodada{"Cnab240SemPix", c240, "", false},
                                           TRodada{"Cnab240ComPix", c240, kChave, false},
                                           TRodada{"Cnab240ChaveDe77", c240, kChaveDe77, false},
                                           TRodada{"Cnab240ChaveComAcento", c240, kChaveComAcento, true},
                                           TRodada{"Cnab240ChaveDe78", c240, kChaveDe78, true}),
                         [](const ::testing::TestParamInfo<TRodada>& AInfo) { return AInfo.param.Nome; });

// The PIX fields are refused rather than changed, naming the title and
// the value; the CNAB 400 does not carry the key. The transaction id is
// judged before the key.
TEST_F(Sicredi, CamposPixRecusadosEmVezDeMudados) {
  enum TFim { Escrito, PeloTxId, PelaChave };
  struct Caso {
    const char* nome;
    const char* chave;
    QString txId;
    TFim c400, c240;
  };
  const Caso casos[] = {
      {"txid com acentos, euro e emoji", "pix@sindicato.org.br", QString::fromUtf8("TxÁé€😀"), PeloTxId, PeloTxId},
      {"txid com hífen", "pix@sindicato.org.br", QStringLiteral("abc-123"), PeloTxId, PeloTxId},
      {"txid com branco", "pix@sindicato.org.br", QStringLiteral("abc 123"), PeloTxId, PeloTxId},
      {"txid com dígito arábico", "pix@sindicato.org.br", QString::fromUtf8("abc٣"), PeloTxId, PeloTxId},
      {"txid de 36", "pix@sindicato.org.br", QString(36, u'a'), PeloTxId, PeloTxId},
      {"txid de 35, caixa mantida", "pix@sindicato.org.br", QString(34, u'a') + u'Z', Escrito, Escrito},
      {"txid vazio", "pix@sindicato.org.br", QString(), Escrito, Escrito},
      {"chave com acento", "pix@sindicato.org.brá", QStringLiteral("Tx1"), Escrito, PelaChave},
      {"chave com tabulação", "pix\t@sindicato.org.br", QStringLiteral("Tx1"), Escrito, PelaChave},
      // Printable ASCII goes as it is, a blank too.
      {"chave com branco", "pix @sindicato.org.br", QStringLiteral("Tx1"), Escrito, Escrito},
      {"chave com branco no fim", "pix@sindicato.org.br ", QStringLiteral("Tx1"), Escrito, Escrito},
      {"chave só de brancos", "   ", QStringLiteral("Tx1"), Escrito, PelaChave},
      {"chave de 77", "", QStringLiteral("Tx1"), Escrito, Escrito},
      {"chave de 78", "", QStringLiteral("Tx1"), Escrito, PelaChave},
      {"chave e txid recusados", "pix@sindicato.org.brá", QStringLiteral("tx-1"), PeloTxId, PeloTxId},
      // The message shows the value as it is, a "%" and a digit in it too.
      {"txid com %4", "pix@sindicato.org.br", QStringLiteral("ab%4"), PeloTxId, PeloTxId},
      {"chave com %2 e acento", "pix%2@sindicato.org.brá", QStringLiteral("Tx1"), Escrito, PelaChave},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QString chave = QString::fromUtf8(c.chave);
    if (chave.isEmpty()) chave = QString(c.nome == std::string_view("chave de 77") ? 77 : 78, u'k');
    Cedente().PIX()->SetChave(chave);
    titulo->SetNumeroDocumento(QStringLiteral("NF-77"));
    titulo->QrCode()->Setemv(QStringLiteral("00020101021226"));
    titulo->QrCode()->SettxId(c.txId);
    for (const TCobLayoutRemessa layout : {c400, c240}) {
      const TFim fim = layout == c400 ? c.c400 : c.c240;
      QStringList remessa;
      const QString recusa = Recusa([&] {
        if (layout == c400)
          Banco().GerarRegistroTransacao400(titulo, remessa);
        else
          remessa = cob::SplitLines(Banco().GerarRegistroTransacao240(titulo));
      });
      const QString layoutTexto = layout == c400 ? QStringLiteral("400") : QStringLiteral("240");
      SCOPED_TRACE(layoutTexto.toStdString());
      if (fim == Escrito) {
        EXPECT_EQ(recusa, QStringLiteral("(não recusou)"));
        ASSERT_FALSE(remessa.isEmpty());
        const QString& pix = remessa.last();
        EXPECT_EQ(layout == c400 ? pix.mid(40, 35) : pix.mid(158, 35),
                  layout == c400 ? c.txId.rightJustified(35) : c.txId.leftJustified(35));
        if (layout == c240) {
          EXPECT_EQ(pix.mid(81, 77), chave.leftJustified(77));
        }
        continue;
      }
      EXPECT_EQ(recusa, fim == PelaChave ? RecusaDaChave(chave, QStringLiteral("NF-77"))
                                         : RecusaDoTxId(c.txId, layoutTexto, QStringLiteral("NF-77")));
    }
  }
}

// A mandatory field of record 6 that folds into blanks only (symbols,
// emoji, another script), or whose first letter lies past the field's
// width, is as empty as a blank one: the title is refused rather than sent
// with the field blank. One whose letters come after characters without a
// shape is filled.
TEST_F(Sicredi, AvalistaComCampoQueODobramentoApagaERecusado) {
  struct Caso {
    const char* nome;
    const char* campo;  // as the refusal names it
    void (TCobSacadoAvalista::*Definir)(const QString&);
    QString valor;
  };
  const QString simbolos = QString::fromUtf8("😀 ☕ € Ωμ\t");
  const Caso casos[] = {
      {"nome só de emoji", "nome", &TCobSacadoAvalista::SetNomeAvalista, simbolos},
      {"endereço só de símbolos", "endereço", &TCobSacadoAvalista::SetLogradouro, simbolos},
      {"UF em outra escrita", "UF", &TCobSacadoAvalista::SetUF, simbolos},
      // The field holds its width of blanks: the letters come after it.
      {"UF com dois brancos antes", "UF", &TCobSacadoAvalista::SetUF, QStringLiteral("  RS")},
      {"UF com tabulação e emoji antes", "UF", &TCobSacadoAvalista::SetUF, QString::fromUtf8("\t😀RS")},
      {"nome com 41 brancos antes", "nome", &TCobSacadoAvalista::SetNomeAvalista, QString(41, u' ') + u'A'},
      {"endereço com 45 tabulações antes", "endereço", &TCobSacadoAvalista::SetLogradouro,
       QString(45, u'\t') + QStringLiteral("Rua A")},
  };
  Cedente().SetModalidade(QStringLiteral("1"));
  TCobSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  const auto preencher = [&] {
    a->SetCNPJCPF(QStringLiteral("52998224725"));
    a->SetNomeAvalista(QStringLiteral("Ana Fiadora"));
    a->SetLogradouro(QStringLiteral("Rua A"));
    a->SetUF(QStringLiteral("RS"));
    a->SetCEP(QStringLiteral("90035-000"));
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    preencher();
    (a->*c.Definir)(c.valor);
    QStringList remessa;
    EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao400(titulo, remessa); }),
              CobErros::kAvalistaIncompletoRemessa400.arg(QString::fromUtf8(c.campo), titulo->NumeroDocumento()));
    EXPECT_TRUE(remessa.isEmpty());
  }
  // A zero-width space before the state leaves it whole.
  preencher();
  a->SetUF(QStringLiteral("\u200BRS"));
  QStringList remessa;
  Banco().GerarRegistroTransacao400(titulo, remessa);
  ASSERT_EQ(remessa.size(), 2);
  EXPECT_EQ(remessa[1].mid(159, 2), QStringLiteral("RS"));
}

}  // namespace

namespace {

// The record of a file's lines that a case looks at: in the CNAB 400 the
// first line that starts with Id ("0", "1", "2", "5E", "6", "8"); in the
// CNAB 240 "A" and "L" are the file and batch headers, "P", "Q", "R", "Y"
// the first title's segments.
QString RegistroDoArquivo(const QStringList& ALinhas, TCobLayoutRemessa ALayout, const char* AId) {
  const QString id = QString::fromLatin1(AId);
  if (ALayout == c400) {
    for (const QString& linha : ALinhas)
      if (linha.startsWith(id)) return linha;
    return {};
  }
  if (id == u"A") return ALinhas.value(0);
  if (id == u"L") return ALinhas.value(1);
  for (const QString& linha : ALinhas)
    if (linha.mid(7, 1) == u"3" && linha.mid(13, 1) == id) return linha;
  return {};
}

}  // namespace

// Text that folds into more characters than it has, or into fewer, right at
// the end of a full field, in the fields of the beneficiary, the payer, the
// guarantor, the messages and the document number of both layouts, with and
// without a PIX key: the file written to disk has the field cut from the
// folded text, the same bytes whatever the accent setting, and every record
// its width in the bank's characters. The PIX key goes as it is.
TEST_F(Sicredi, DobrasNoFimDoCampoCheioNoArquivoGravado) {
  using TAjuste = void (*)(TCobCedente&, TCobTitulo&);
  struct Caso {
    const char* nome;
    TCobLayoutRemessa layout;
    bool pix;
    TAjuste ajustar;
    const char* registro;
    int inicio, fim;
    const char* esperado;
  };
  const Caso casos[] = {
      // "ß" at the 40th place of a 40-wide field: its first "S" fills it.
      {"400 nome do pagador terminando em ß", c400, false,
       [](TCobCedente&, TCobTitulo& t) { t.Sacado()->SetNomeSacado(QString(39, u'a') + QStringLiteral("ß")); }, "1", 235, 274,
       "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAS"},
      {"400 nome do pagador terminando em ﬃ", c400, true,
       [](TCobCedente&, TCobTitulo& t) { t.Sacado()->SetNomeSacado(QString(38, u'a') + QStringLiteral("\uFB03")); }, "1", 235, 274,
       "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAFF"},
      // Every address part with something that folds: a fraction, an
      // invisible character, an underscore and accents.
      {"400 endereço tipo A", c400, false,
       [](TCobCedente&, TCobTitulo& t) {
         TCobSacado* s = t.Sacado();
         s->SetLogradouro(QStringLiteral("Rua_Ω 7"));
         s->SetNumero(QStringLiteral("12 ½"));
         s->SetBairro(QStringLiteral("Jo\u200Bão"));
         s->SetCidade(QStringLiteral("Caxias do Sul…"));
         s->SetUF(QStringLiteral("rs"));
       },
       "1", 275, 314, "RUA   7,12 1/2,JOAO,CAXIAS DO SUL...,RS "},
      {"400 cidade tipo C terminando em Æ", c400, false,
       [](TCobCedente& c, TCobTitulo& t) {
         c.SetModalidade(QStringLiteral("3"));
         t.Sacado()->SetCidade(QString(24, u'c') + QStringLiteral("Æ"));
       },
       "1", 335, 359, "CCCCCCCCCCCCCCCCCCCCCCCCA"},
      {"400 número do documento como seu número", c400, true,
       [](TCobCedente&, TCobTitulo& t) { t.SetNumeroDocumento(QStringLiteral("nf-12/3_a\u00AD")); }, "1", 111, 120,
       "NF-12/3 A "},
      {"400 mensagem de 80 terminando em …", c400, false,
       [](TCobCedente&, TCobTitulo& t) { t.Mensagem() << QString(79, u'm') + QStringLiteral("…"); }, "2", 22, 101,
       "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM."},
      {"400 informativo com tabulação e quebra de linha", c400, false,
       [](TCobCedente&, TCobTitulo& t) { t.Informativo() << QStringLiteral("a\tb\r\nc\u2122"); }, "5E", 22, 31,
       "A B  CTM  "},
      {"400 nome do avalista terminando em Œ", c400, false,
       [](TCobCedente&, TCobTitulo& t) {
         TCobSacadoAvalista* a = t.Sacado()->SacadoAvalista();
         a->SetCNPJCPF(QStringLiteral("52998224725"));
         a->SetNomeAvalista(QString(40, u'g') + QStringLiteral("Œ"));
         a->SetLogradouro(QStringLiteral("Rua Ǆ"));
         a->SetCEP(QStringLiteral("90035-000"));
         a->SetUF(QStringLiteral("RS"));
       },
       "6", 46, 86, "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGO"},
      {"240 nome do beneficiário no cabeçalho do arquivo", c240, true,
       [](TCobCedente& c, TCobTitulo&) { c.SetNome(QString(29, u'n') + QStringLiteral("ß")); }, "A", 73, 102,
       "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNS"},
      {"240 nome do beneficiário no cabeçalho do lote", c240, false,
       [](TCobCedente& c, TCobTitulo&) { c.SetNome(QStringLiteral("Sindicato\u00A0dos Metalúrgicos de Caxias")); },
       "L", 74, 103, "SINDICATO DOS METALURGICOS DE "},
      {"240 nome do pagador com PIX: caixa mantida", c240, true,
       [](TCobCedente&, TCobTitulo& t) { t.Sacado()->SetNomeSacado(QString(39, u'a') + QStringLiteral("Æ")); }, "Q", 34, 73,
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaA"},
      {"240 endereço com espaço rígido e hífen suave", c240, false,
       [](TCobCedente&, TCobTitulo& t) {
         t.Sacado()->SetLogradouro(QStringLiteral("Rua\u00A0Nguyễn"));
         t.Sacado()->SetNumero(QStringLiteral("12\u00AD3"));
       },
       "Q", 74, 113, "RUA NGUYEN, 123                         "},
      {"240 cidade terminando em ǅ", c240, true,
       [](TCobCedente&, TCobTitulo& t) { t.Sacado()->SetCidade(QString(14, u'c') + QStringLiteral("ǅ")); }, "Q", 137, 151,
       "ccccccccccccccD"},
      {"240 número do documento alfanumérico", c240, true,
       [](TCobCedente&, TCobTitulo& t) { t.SetNumeroDocumento(QStringLiteral("NF/2024-001_a")); }, "P", 63, 77,
       "NF/2024-001 a  "},
      {"240 seu número de 25 terminando em ß", c240, false,
       [](TCobCedente&, TCobTitulo& t) { t.SetSeuNumero(QString(24, u's') + QStringLiteral("ß")); }, "P", 196, 220,
       "SSSSSSSSSSSSSSSSSSSSSSSSS"},
      // Printable ASCII keys go as they are, signs outside the set too.
      {"240 chave e-mail com + e _", c240, true,
       [](TCobCedente& c, TCobTitulo&) { c.PIX()->SetChave(QStringLiteral("fin_sind+pix@sindicato.org.br")); }, "Y",
       82, 110, "fin_sind+pix@sindicato.org.br"},
      {"240 chave aleatória", c240, true,
       [](TCobCedente& c, TCobTitulo&) { c.PIX()->SetChave(QStringLiteral("123e4567-e89b-12d3-a456-426614174000")); },
       "Y", 82, 117, "123e4567-e89b-12d3-a456-426614174000"},
      {"240 chave telefone", c240, true,
       [](TCobCedente& c, TCobTitulo&) { c.PIX()->SetChave(QStringLiteral("+5554999998888")); }, "Y", 82, 95,
       "+5554999998888"},
  };
  // One moment for both writings: the CNAB 240 header carries the time.
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 10, 9, 30, 0));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QByteArray bytesAnteriores;
    for (const bool semAcentos : {false, true}) {
      SCOPED_TRACE(semAcentos ? "RemoveAcentosArqRemessa" : "acentos mantidos");
      TCobBoleto b;
      b.Banco()->SetTipoCobranca(cobSicred);
      teste::PreencherCedente(*b.Cedente());
      b.SetLayoutRemessa(c.layout);
      b.SetRemoveAcentosArqRemessa(semAcentos);
      if (c.pix) b.Cedente()->PIX()->SetChave(QStringLiteral("pix@sindicato.org.br"));
      TCobTitulo* t = teste::NovoTitulo(b);
      if (c.pix) {
        t->QrCode()->Setemv(QStringLiteral("00020101021226"));
        t->QrCode()->SettxId(QStringLiteral("Tx2024abc"));
      }
      c.ajustar(*b.Cedente(), *t);
      QTemporaryDir pasta;
      ASSERT_TRUE(pasta.isValid());
      b.SetDirArqRemessa(pasta.path());
      const QString arquivo = b.GerarRemessa(3);
      const QByteArray bytes = cob::LoadBytesFromFile(arquivo);
      if (!bytesAnteriores.isEmpty()) {
        EXPECT_EQ(bytes, bytesAnteriores);
      }
      bytesAnteriores = bytes;
      const QStringList linhas = cob::LinesFromBytes(bytes);
      ASSERT_EQ(QString::fromLatin1(bytes), linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
      const int largura = c.layout == c240 ? 240 : 400;
      for (const QString& linha : linhas) {
        ASSERT_EQ(linha.size(), largura) << linha.toStdString();
        for (const QChar ch : linha) ASSERT_TRUE(ch >= u' ' && ch <= u'~') << linha.toStdString();
      }
      const QStringList falhas = c.layout == c240 ? manual::ConferirArquivo240(linhas, !c.pix)
                                                   : manual::ConferirArquivo400(linhas, true);
      EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
      const QString registro = RegistroDoArquivo(linhas, c.layout, c.registro);
      ASSERT_FALSE(registro.isEmpty());
      EXPECT_EQ(registro.mid(c.inicio - 1, c.fim - c.inicio + 1).toStdString(), c.esperado);
    }
  }
}
