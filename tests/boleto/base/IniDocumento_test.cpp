#include "boleto/base/IniDocumento.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "boleto/IniTeste.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

namespace {

using cob::IniDocumento;

// One document with the quirks the parser must take in.
const QString kDocumento = QStringLiteral(
    "chave=antes de qualquer secao\r\n"
    "; comentario\r\n"
    "  [ Cedente ]  \r\n"
    "  Nome  =  Sindicato  \r\n"
    "Vazia=\r\n"
    "   ; comentario recuado\r\n"
    "\r\n"
    "linha sem igual\n"
    "linha sem igual\n"
    "Igualdade= a=b \r"
    "UF=RS\n"
    "[Banco]\r\n"
    "Numero=748\r\n");

TEST(IniDocumento, ParsesSectionsKeysAndValues) {
  const IniDocumento d(kDocumento);
  struct Caso {
    const char* secao;
    const char* chave;
    std::optional<QString> valor;
  };
  const Caso casos[] = {
      {"Cedente", "Nome", QStringLiteral("Sindicato")},      // blanks around key and value dropped
      {"cedente", "NOME", QStringLiteral("Sindicato")},      // names without regard to case
      {" CEDENTE ", " nome ", QStringLiteral("Sindicato")},  // names looked up trimmed
      {"Cedente", "Vazia", QString()},                       // present with an empty value
      {"Cedente", "Igualdade", QStringLiteral("a=b")},       // split at the first "="
      {"Cedente", "UF", QStringLiteral("RS")},               // after a line ended by CR alone
      {"Banco", "Numero", QStringLiteral("748")},
      {"Cedente", "linha sem igual", std::nullopt},          // no "=": no key
      {"Cedente", "; comentario recuado", std::nullopt},
      {"Cedente", "chave", std::nullopt},                    // lines before any section dropped
      {"Banco", "Nome", std::nullopt},
      {"Conta", "Conta", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.secao) + "/" + c.chave);
    EXPECT_EQ(d.Valor(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave)), c.valor);
    EXPECT_EQ(d.ExisteChave(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave)), c.valor.has_value());
  }
  EXPECT_EQ(d.Secoes(), QStringList({"Cedente", "Banco"}));
  EXPECT_TRUE(d.ExisteSecao("BANCO"));
  EXPECT_FALSE(d.ExisteSecao("Titulo1"));
}

TEST(IniDocumento, TypedReadsTakeTheDefaultOrRefuse) {
  const IniDocumento d(QStringLiteral(
      "[S]\nInt=42\nNeg=-7\nHex=0x1F\nDolar=$10\nTexto=abc\nVazio=\nGrande=99999999999\n"
      "Num=1234,5\nPonto=1234.5\nGrupo=1.234,5\nExp=1,5E3\nDinheiro=R$ 1.234,56\nMeioCentavo=0,00005\n"
      "Data=05/03/2024\nDataCurta= 5/3/2024 \nDataRuim=31/02/2024\nDataIso=2024-03-05\n"));
  const QString sem = QStringLiteral("(recusado)");
  // The value read, or sem when it is refused with the message naming
  // section, key and value (numbers and amounts give the reason of their
  // own refusal, AMotivo is the one of a text that is no number).
  auto lido = [&](const char* AChave, const QString& AMotivo, const std::function<QString()>& ALer) {
    try {
      return ALer();
    } catch (const ECobException& e) {
      const QString valor = u'"' + d.Valor("S", AChave).value_or("?") + u'"';
      const QString esperado = CobErros::kIniValorRecusado.arg("S", AChave, AMotivo + valor);
      if (AMotivo == CobErros::kNumeroInvalido || AMotivo == CobErros::kValorMonetarioInvalido) {
        const QString inicio = CobErros::kIniValorRecusado.arg("S", AChave, QString());
        EXPECT_TRUE(e.Mensagem().startsWith(inicio) && e.Mensagem().endsWith(valor)) << e.what();
      } else {
        EXPECT_EQ(e.Mensagem(), esperado);
      }
      return sem;
    }
  };
  struct Caso {
    const char* chave;
    QString inteiro, numero, dinheiro, data;
  };
  const QString marco = teste::D(cob::EncodeDate(2024, 3, 5));
  const QString padrao = QStringLiteral("padrão");
  const Caso casos[] = {
      {"Int", "42", "42", "42", sem},
      {"Neg", "-7", sem, sem, sem},  // no negative number or amount
      {"Hex", "31", sem, sem, sem},
      {"Dolar", "16", sem, sem, sem},
      {"Texto", sem, sem, sem, sem},
      {"Vazio", padrao, padrao, padrao, padrao},  // present, but empty: the default
      {"Falta", padrao, padrao, padrao, padrao},
      {"Grande", sem, "99999999999", "99999999999", sem},
      {"Num", sem, "1234.5", "1234.5", sem},
      {"Ponto", sem, sem, sem, sem},  // a decimal point is no Brazilian number
      {"Grupo", sem, "1234.5", "1234.5", sem},
      {"Exp", sem, "1500", "1500", sem},  // an exponent in a number and in an amount
      {"Dinheiro", sem, sem, "1234.56", sem},  // "R$" only before an amount
      {"MeioCentavo", sem, "5e-05", "0", sem},  // money holds four decimals: an exact half of the fifth goes to the even 0
      {"Data", sem, sem, sem, marco},
      {"DataCurta", sem, sem, sem, marco},
      {"DataRuim", sem, sem, sem, sem},
      {"DataIso", sem, sem, sem, sem},
  };
  const double kPadrao = -1;
  auto n = [&](double v) { return v == kPadrao ? padrao : teste::N(v); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    EXPECT_EQ(lido(c.chave, QStringLiteral("Número inteiro inválido: "),
                   [&] { return n(d.LerInteiro("S", c.chave, int(kPadrao))); }),
              c.inteiro);
    EXPECT_EQ(lido(c.chave, CobErros::kNumeroInvalido, [&] { return n(d.LerNumero("S", c.chave, kPadrao)); }),
              c.numero);
    EXPECT_EQ(lido(c.chave, CobErros::kValorMonetarioInvalido,
                   [&] { return n(d.LerDinheiro("S", c.chave, cob::Money::FromDouble(kPadrao)).ToDouble()); }),
              c.dinheiro);
    EXPECT_EQ(lido(c.chave, CobErros::kDataInvalida, [&] {
                const cob::TDateTime data = d.LerData("S", c.chave, kPadrao);
                return data == kPadrao ? padrao : teste::D(data);
              }),
              c.data);
  }
  EXPECT_TRUE(d.LerBooleano("S", "Neg", false));
  EXPECT_TRUE(d.LerBooleano("S", "Int", false));
  EXPECT_TRUE(d.LerBooleano("S", "Vazio", true));
  EXPECT_FALSE(d.LerBooleano("S", "Falta", false));
  EXPECT_EQ(d.LerTexto("S", "Falta", "padrão"), "padrão");
  EXPECT_EQ(d.LerTexto("S", "Vazio", "padrão"), "");
}

TEST(IniDocumento, WritesInPlaceAndAppends) {
  IniDocumento d(QStringLiteral("[Extra]\nA=1\n[cedente]\nnome=Antigo\nlinha solta\nUF=SP\n"));
  d.GravarTexto("CEDENTE", "Nome", "Novo");
  d.GravarTexto("CEDENTE", "CEP", "90010000");
  d.GravarTexto("Conta", "Conta", "12345");
  d.GravarTexto("Conta", "Nota", "quebra\r\n[Titulo1]\rNumeroDocumento=X\nfim");
  EXPECT_EQ(d.Texto(),
            "[Extra]\r\nA=1\r\n\r\n"
            "[cedente]\r\nNome=Novo\r\nlinha solta\r\nUF=SP\r\nCEP=90010000\r\n\r\n"
            "[Conta]\r\nConta=12345\r\nNota=quebra [Titulo1] NumeroDocumento=X fim\r\n\r\n");
  EXPECT_FALSE(IniDocumento(d.Texto()).ExisteSecao("Titulo1"));
}

TEST(IniDocumento, EmptyDocumentWritesNothing) {
  EXPECT_EQ(IniDocumento().Texto(), "");
  EXPECT_EQ(IniDocumento(QStringLiteral("; so comentario\r\n")).Secoes(), QStringList());
  IniDocumento d;
  d.GravarTexto("Vazia", "Chave", "");
  EXPECT_EQ(d.Texto(), "[Vazia]\r\nChave=\r\n\r\n");
}

// A money key's value and what reading it gives: ten-thousandths as text,
// or nullptr when refused, with the refusal's reason (the value follows
// quoted in the message).
struct CasoDinheiro {
  const char* valor;
  const char* lido;
  const QString* motivo;
};
const QString* const kForma = &CobErros::kValorMonetarioInvalido;
const QString* const kSinal = &CobErros::kValorComSinal;
const QString* const kIntervalo = &CobErros::kValorForaDoIntervalo;

void VerificaDinheiro(const CasoDinheiro& c) {
  SCOPED_TRACE(c.valor);
  const IniDocumento d(QStringLiteral("[Titulo1]\nValorDocumento=") + QString::fromUtf8(c.valor));
  try {
    const cob::Money lido = d.LerDinheiro("Titulo1", "ValorDocumento", cob::Money());
    ASSERT_NE(c.lido, nullptr) << "accepted as " << lido.ToString().toStdString();
    EXPECT_EQ(QString::number(lido.TenThousandths()), QString::fromUtf8(c.lido));
  } catch (const ECobException& e) {
    ASSERT_NE(c.motivo, nullptr) << e.what();
    EXPECT_EQ(e.Mensagem(), CobErros::kIniValorRecusado.arg(
                                "Titulo1", "ValorDocumento", *c.motivo + u'"' + QString::fromUtf8(c.valor) + u'"'));
  }
}

// Amounts and numbers read digit by digit: exactly to four decimals, or
// refused with the reason, naming section, key and value.
TEST(IniDocumento, AmountsAreReadExactlyOrRefusedWithTheReason) {
  const CasoDinheiro casos[] = {
      {"123456789012345,67", "1234567890123456700", nullptr},  // beyond a double's 15 digits, still exact
      {"922337203685477,5807", "9223372036854775807", nullptr},  // the last ten-thousandth Money holds
      {"922337203685477,58074999", "9223372036854775807", nullptr},  // rounded down to it
      {"922337203685477,58075", nullptr, kIntervalo},  // a half up from an odd 7 leaves Money
      {"922337203685477,5808", nullptr, kIntervalo},   // one past it
      {"9999999999999999999999", nullptr, kIntervalo},  // the sum itself would overflow
      {"1.500,50", "15005000", nullptr},  // thousands grouped before a comma
      {"1.234.567,89", "12345678900", nullptr},
      {"1.500,12345", "15001234", nullptr},
      {"1500,5", "15005000", nullptr},
      {"0,10", "1000", nullptr},
      {"0,100", "1000", nullptr},
      {"1,", "10000", nullptr},
      {"0,001", "10", nullptr},  // a fraction of a cent is money too
      {"1,125", "11250", nullptr},  // a percentage of three decimals
      {"100,005", "1000050", nullptr},
      {"0,0001", "1", nullptr},
      // Beyond four decimals: rounded on the digits, an exact half to the
      // even neighbour.
      {"0,12345", "1234", nullptr},
      {"0,12355", "1236", nullptr},
      {"0,1234500000", "1234", nullptr},  // zeros after the half keep it a half
      {"0,123450000001", "1235", nullptr},  // anything after it is more than a half
      {"0,12344999999", "1234", nullptr},
      {"0,12346", "1235", nullptr},
      {"0,00005", "0", nullptr},
      {"0,00015", "2", nullptr},
      {"9,99995", "100000", nullptr},  // the carry runs into the whole part
      {"9,99985", "99998", nullptr},
      {"1.500", nullptr, kForma},  // points without a decimal comma group nothing
      {"0.001", nullptr, kForma},
      {"1.5", nullptr, kForma},
      {"1.5,00", nullptr, kForma},  // a group of one after a point
      {"1234.567,00", nullptr, kForma},
      {".500,00", nullptr, kForma},
      {"1,2,3", nullptr, kForma},
      {"1,1234a", nullptr, kForma},  // a stray character among the dropped decimals too
      {"-150,50", nullptr, kSinal},  // a negative amount has no place in a file
      {"+150,50", "1505000", nullptr},  // a plus sign changes nothing
      {"+0,00005", "0", nullptr},
      {"++150,50", nullptr, kForma},
      {"+-150,50", nullptr, kForma},
      {"-0,00001", nullptr, kSinal},  // not even one that rounds to zero
      {"-0", nullptr, kSinal},
      {"R$ -1,5", nullptr, kSinal},
      {"0,99995", "10000", nullptr},  // a carry across the comma
      {"999999999999999,99995", nullptr, kIntervalo},  // and one past Money's end
      {"1.500,123456", "15001235", nullptr},
      {"R$ 1.500,50", "15005000", nullptr},
      {"R$1,5", "15000", nullptr},
      {"00000,5", "5000", nullptr},
      {",5", "5000", nullptr},
      {"5,", "50000", nullptr},
      {"0,000050000000000000000000000000000000", "0", nullptr},
      {"0,000050000000000000000000000000000001", "1", nullptr},
      {"1 500,00", nullptr, kForma},
      {"\u0661,5", nullptr, kForma},  // an Arabic-Indic digit is no digit here
      {"\uFF11,5", nullptr, kForma},  // nor a full-width one
      {"R$", nullptr, kForma},
  };
  for (const CasoDinheiro& c : casos) VerificaDinheiro(c);
}

// Amounts in the exponent form that number keys take, read on the digits:
// every digit is kept, the decimals past the fourth (once the exponent is
// applied) round as they do without one, and a value past Money's end is
// refused. The values are written out by hand from the exponent.
TEST(IniDocumento, AmountsTakeTheExponentOnTheirDigits) {
  const CasoDinheiro casos[] = {
      {"1,5E3", "15000000", nullptr},  // 1500,0000
      {"2,5E-3", "25", nullptr},       // 0,0025
      {"1E2", "1000000", nullptr},
      {"1e2", "1000000", nullptr},
      {"1,5E+3", "15000000", nullptr},
      {"1,5E0003", "15000000", nullptr},
      {"+1,5E3", "15000000", nullptr},
      {",5E1", "50000", nullptr},
      {"10E-1", "10000", nullptr},
      {"150E-2", "15000", nullptr},
      {"R$ 1,5E3", "15000000", nullptr},
      {"1,5E0", "15000", nullptr},
      // More digits than a double holds, all of them kept.
      {"123456789012345,6789E0", "1234567890123456789", nullptr},
      {"1,23456789012345678E14", "1234567890123456780", nullptr},
      {"1234567890123456789E-4", "1234567890123456789", nullptr},
      {"0,0000000000000000001E19", "10000", nullptr},
      {"000000000000000000000000000001E0", "10000", nullptr},
      {"100000000000000000000000E-23", "10000", nullptr},  // 24 whole digits brought back to one
      // Past the fourth decimal once the exponent is applied: rounded, an
      // exact half to the even neighbour.
      {"1E-4", "1", nullptr},          // 0,0001, the last decimal kept
      {"1E-5", "0", nullptr},          // 0,00001, below half of it
      {"5E-5", "0", nullptr},          // 0,00005, a half, to the even 0
      {"5,0001E-5", "1", nullptr},     // just past the half
      {"4,9999E-5", "0", nullptr},     // just below it
      {"1,5E-4", "2", nullptr},        // 0,00015, a half, to the even 2
      {"2,5E-4", "2", nullptr},        // 0,00025, a half, kept at the even 2
      {"1,2345E-1", "1234", nullptr},   // 0,12345: a half after an even 4 keeps it
      {"1,2355E-1", "1236", nullptr},   // 0,12355: a half after an odd 5 rounds up
      {"12345,5E-5", "1235", nullptr},  // 0,123455: more than a half
      {"9,99995E0", "100000", nullptr},  // the carry runs into the whole part
      {"1E-400", "0", nullptr},
      {"9E-99999999999999999999", "0", nullptr},
      {"0E400", "0", nullptr},
      {"0,000E99999999999999999999", "0", nullptr},
      // Money's end: 922337203685477,5807.
      {"922337203685477,5807E0", "9223372036854775807", nullptr},
      {"9,223372036854775807E14", "9223372036854775807", nullptr},
      {"9,2233720368547758074999E14", "9223372036854775807", nullptr},  // rounded down to it
      {"9,2233720368547758075E14", nullptr, kIntervalo},  // a half up from an odd 7 leaves Money
      {"9,223372036854775808E14", nullptr, kIntervalo},   // one past it
      {"9E14", "9000000000000000000", nullptr},
      {"1E15", nullptr, kIntervalo},
      {"1E19", nullptr, kIntervalo},
      {"1E400", nullptr, kIntervalo},
      {"1E99999999999999999999", nullptr, kIntervalo},
      // The form number keys refuse.
      {"1.500,5E2", nullptr, kForma},  // no exponent after a grouped number
      {"1,5E", nullptr, kForma},
      {"E5", nullptr, kForma},
      {"1E-", nullptr, kForma},
      {"1 E5", nullptr, kForma},
      {"1E 5", nullptr, kForma},
      {"1E5,5", nullptr, kForma},
      {"1E5E3", nullptr, kForma},
      {"1E--5", nullptr, kForma},
      {"1E+-5", nullptr, kForma},
      {"1,5E3 R$", nullptr, kForma},
      {"-1,5E3", nullptr, kSinal},
      {"-1E-9", nullptr, kSinal},  // not even one that rounds to zero
  };
  for (const CasoDinheiro& c : casos) VerificaDinheiro(c);
}

// Numbers kept in a double (interest, fine percentage): the same form, or
// the exponent form of very small and very large values; a "+" but no
// "-"; up to the 17 significant digits a double is written with, read as
// the nearest double. Refusals give the reason, in the document's words.
TEST(IniDocumento, NumbersAreReadAsWrittenOrRefused) {
  struct Caso {
    const char* valor;
    double lido;           // when read
    const char* motivo;    // nullptr: read; else the refusal's reason, the value following quoted
  };
  const char* forma = "Número inválido: ";
  const char* sinal = "Valor com sinal não é aceito: ";
  const char* demais = "Valor com mais de 17 algarismos significativos não é aceito: ";
  const char* intervalo = "Valor fora do intervalo permitido: ";
  const Caso casos[] = {
      {"0,033", 0.033, nullptr}, {"2,5", 2.5, nullptr}, {"1.500,25", 1500.25, nullptr},
      {"123456789012345", 123456789012345.0, nullptr},
      {"+2,5", 2.5, nullptr},
      {"+0", 0, nullptr},
      // 16 and 17 significant digits: the nearest double, which is not the
      // one of the first 15.
      {"1234567890123456", 1234567890123456.0, nullptr},
      {"100000000000000,1", 100000000000000.1, nullptr},
      {"0,1234567890123456", 0.1234567890123456, nullptr},
      {"0,30000000000000004", 0.30000000000000004, nullptr},  // 0,1 + 0,2 written in full
      {"2,0000000000000004", 2.0000000000000004, nullptr},
      {"12345678901234567", 12345678901234567.0, nullptr},
      {"0,0000000000000001", 1e-16, nullptr},
      {"0,000000123456789012345", 1.23456789012345e-7, nullptr},  // the zeros before the digits place the comma only
      {"150000000000000000000", 1.5e20, nullptr},                  // and so do the zeros after them
      {"1500000000000000000000,00", 1.5e21, nullptr},
      // The exponent form of very small and very large values.
      {"1E-5", 1e-5, nullptr},
      {"2,5E-7", 2.5e-7, nullptr},
      {"1,5E20", 1.5e20, nullptr},
      {"1,5E+20", 1.5e20, nullptr},
      {"1e15", 1e15, nullptr},
      {"+1,5E-5", 1.5e-5, nullptr},
      {"4,94065645841247E-324", 4.94065645841247e-324, nullptr},  // the smallest double
      {"1,79769313486231E308", 1.79769313486231e308, nullptr},
      {"1,2345678901234567E-10", 1.2345678901234567e-10, nullptr},
      {",5E1", 5, nullptr},
      {"123456789012345678", 0, demais},  // 18 significant digits
      {"0,123456789012345678", 0, demais},
      {"1,23456789012345678E5", 0, demais},
      {"1000000000000000,000000000000001", 0, demais},  // 31 significant digits, the zeros between counted
      {"-1", 0, sinal}, {"-0", 0, sinal}, {"-1E-5", 0, sinal},
      {"1.500", 0, forma}, {"abc", 0, forma}, {"NAN", 0, forma}, {"INF", 0, forma},
      {"\u0661", 0, forma}, {"\uFF12,5", 0, forma},
      {"1.500,5E2", 0, forma},  // no exponent after a grouped number
      {"1,5E", 0, forma}, {"E5", 0, forma}, {"1E-", 0, forma}, {"1 E5", 0, forma}, {"1E 5", 0, forma},
      {"1E5,5", 0, forma}, {"1E5E3", 0, forma}, {"1E--5", 0, forma}, {"++1", 0, forma},
      {"1E400", 0, intervalo},  // beyond the largest double
      {"1E-400", 0, intervalo},  // below the smallest
      {"0,0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000001",
       0, intervalo},  // 1E-341, below every double
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    const IniDocumento d(QStringLiteral("[Titulo1]\nPercentualMulta=") + QString::fromUtf8(c.valor));
    try {
      const double lido = d.LerNumero("Titulo1", "PercentualMulta", -1);
      ASSERT_EQ(c.motivo, nullptr) << "accepted as " << lido;
      EXPECT_EQ(lido, c.lido);
    } catch (const ECobException& e) {
      ASSERT_NE(c.motivo, nullptr) << e.what();
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Arquivo INI, seção [Titulo1], chave PercentualMulta: ") +
                                  QString::fromUtf8(c.motivo) + u'"' + QString::fromUtf8(c.valor) + u'"');
    }
  }
}

// Of two values for one key, or two sections of one name, none can be
// told to be the one meant: the document is refused naming the repetition.
TEST(IniDocumento, ARepeatedSectionOrKeyIsRefusedNamingIt) {
  struct Caso {
    const char* texto;
    QString mensagem;
  };
  const Caso casos[] = {
      {"[Titulo1]\nValorDocumento=\nValorDocumento=999,99\n",
       QStringLiteral("Arquivo INI, seção [%1]: a chave %2 aparece mais de uma vez").arg("Titulo1", "ValorDocumento")},
      {"[Titulo1]\nvalordocumento=1\n; comentario\n  VALORDOCUMENTO = 2\n",
       QStringLiteral("Arquivo INI, seção [%1]: a chave %2 aparece mais de uma vez").arg("Titulo1", "VALORDOCUMENTO")},
      {"[Cedente]\nNome=A\n[Titulo1]\nNumeroDocumento=1\n[CEDENTE]\nUF=RS\n",
       QStringLiteral("Arquivo INI: a seção [%1] aparece mais de uma vez").arg("CEDENTE")},
      {"[ Titulo1 ]\n[Titulo1]\n", QStringLiteral("Arquivo INI: a seção [%1] aparece mais de uma vez").arg("Titulo1")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    try {
      IniDocumento d(QString::fromUtf8(c.texto));
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.mensagem);
    }
  }
  // The same key in two sections, and a line without "=" written twice,
  // are no repetition.
  const IniDocumento d(QStringLiteral("[A]\nX=1\nsolta\nsolta\n[B]\nX=2\n"));
  EXPECT_EQ(d.Valor("B", "X"), QStringLiteral("2"));
}

}  // namespace
