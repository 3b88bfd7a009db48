#include "boleto/base/BrFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "support/Mensagem.h"

namespace {

using cob::Money;

TEST(BrFormat, MasksOfPagesRecordsAndMessages) {
  struct Case { const char* mask; double value; const char* expected; };
  const Case cases[] = {
      {",0.00", 1234.56, "1.234,56"},
      {",0.00", 1234567.5, "1.234.567,50"},
      {",0.00", 0.75, "0,75"},
      {",0.00", 0, "0,00"},
      {",0.00", 2.675, "2,68"},           // halves away from zero, on the decimal digits
      {",0.00", -2.675, "-2,68"},
      {",0.00", -0.004, "0,00"},          // no minus on a value that rounds to zero
      {",0.00", 999.995, "1.000,00"},     // carry into a new group
      {"0.00", 1234.5, "1234,50"},
      {"#,##0.00", 1234.5, "1.234,50"},
      {"###,###,##0.00", 1234.56, "1.234,56"},
      {"###,###,##0.00", 123456789.01, "123.456.789,01"},
      {"R$ #,##0.00", 1234.5, "R$ 1.234,50"},
      {"R$ #,##0.00", 0.75, "R$ 0,75"},
      {"R$ #,##0.00 por dia", 1.5, "R$ 1,50 por dia"},
      {"R$ #,##0.00", -3, "-R$ 3,00"},
      {"000", 7, "007"},
      {"000", 1234, "1234"},
      {"000", 2.5, "003"},
      {"0", 0.4, "0"},
      {"#.##", 0.5, ",5"},
      {"0.0#", 1.5, "1,5"},
      {"0.0#", 1.456, "1,46"},
      {"'#'0", 5, "#5"},
      {"0.00;(0.00)", -1.5, "(1,50)"},
      {"0.00;(0.00);zero", 0, "zero"},
      {"0.00;;zero", -1, "-1,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    SCOPED_TRACE(c.value);
    EXPECT_EQ(cob::FormatFloat(QString::fromUtf8(c.mask), c.value).toStdString(), c.expected);
  }
  struct Recusa { const char* mask; double value; const char* message; };
  const Recusa refused[] = {
      {"0x0", 1, "Máscara numérica inválida: \"0x0\""},      // a letter among the placeholders
      {"0.0.0", 1, "Máscara numérica inválida: \"0.0.0\""},  // two decimal points
      {"0;0;0;0", 1, "Máscara numérica inválida: \"0;0;0;0\""},  // four sections
      {",0.00", std::nan(""), "Valor fora do intervalo permitido: \"nan\""},
  };
  for (const Recusa& r : refused) {
    SCOPED_TRACE(r.mask);
    EXPECT_EQ(teste::MensagemDe([&] { cob::FormatFloat(QString::fromUtf8(r.mask), r.value); }),
              QString::fromUtf8(r.message));
  }
}

TEST(BrFormat, MoneyFormatsWithoutADouble) {
  const Money big = Money::FromTenThousandths(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(cob::FormatCurr(QStringLiteral(",0.00"), big).toStdString(), "922.337.203.685.477,58");
  EXPECT_EQ(cob::FormatCurr(QStringLiteral(",0.0000"), big).toStdString(),
            "922.337.203.685.477,5807");
  EXPECT_EQ(cob::FormatFloatBr(Money::FromTenThousandths(12345000)).toStdString(), "1.234,50");
  EXPECT_EQ(cob::FormatFloatBr(Money::FromTenThousandths(26750)).toStdString(), "2,68");
  EXPECT_EQ(cob::FormatFloatBr(1234.5).toStdString(), "1.234,50");
  EXPECT_EQ(cob::FormatFloatBr(1234.5, QStringLiteral("0.0")).toStdString(), "1234,5");
  EXPECT_EQ(cob::FormatMoneyBr(Money::FromCentavos(123456)).toStdString(), "R$ 1.234,56");
}

TEST(BrFormat, GeneralNumberForm) {
  struct Case { double value; const char* expected; };
  const Case cases[] = {
      {2, "2"},
      {1.5, "1,5"},
      {-1.5, "-1,5"},
      {0, "0"},
      {0.1 + 0.2, "0,3"},                      // 15 significant digits
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {1.5e20, "1,5E20"},
      {0.00001, "0,00001"},
      {0.0000015, "1,5E-6"},
      {1.0 / 3, "0,333333333333333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(cob::FloatToStr(c.value).toStdString(), c.expected);
  }
}

// Plain digits, never an exponent, and read back to the same value: the
// double through its 15 significant digits, money through its own digits.
TEST(BrFormat, PlainDecimalFormReadsBack) {
  struct CasoReal {
    double valor;
    std::string texto;
    double lido;  // what the text reads back as
  };
  constexpr double kMaior = std::numeric_limits<double>::max();
  constexpr double kMenor = std::numeric_limits<double>::denorm_min();
  const CasoReal reais[] = {
      {0, "0", 0}, {-0.0, "0", 0}, {2, "2", 2}, {0.033, "0,033", 0.033}, {-2.5, "-2,5", -2.5},
      {1.5e-7, "0,00000015", 1.5e-7},             // FloatToStr would write 1,5E-7
      {1e21, "1000000000000000000000", 1e21},     // and 1E21
      {123456789012345.0, "123456789012345", 123456789012345.0},
      {0.1 + 0.2, "0,3", 0.3},  // beyond 15 significant digits a double comes back as its 15
      // The ends of a double: the largest one's 15 digits rounded to the
      // nearest, 1,79769313486232E308, lie beyond every double, so the
      // nearest 15 digits below are written; the smallest is written to
      // its 324th decimal and read back.
      {kMaior, std::string("179769313486231").append(294, '0'), 1.79769313486231e308},
      {-kMaior, std::string("-179769313486231").append(294, '0'), -1.79769313486231e308},
      {1.79769313486231e308, std::string("179769313486231").append(294, '0'), 1.79769313486231e308},
      {1e308, std::string("1").append(308, '0'), 1e308},
      {kMenor, std::string("0,").append(323, '0').append("494065645841247"), kMenor},
      {-std::numeric_limits<double>::min(), std::string("-0,").append(307, '0').append("22250738585072"),
       -2.2250738585072e-308},
  };
  for (const CasoReal& c : reais) {
    SCOPED_TRACE(c.texto.size() > 40 ? c.texto.substr(0, 40) + "..." : c.texto);
    EXPECT_EQ(cob::DecimalBr(c.valor).toStdString(), c.texto);
    double lido = -1;
    EXPECT_EQ(cob::LerDecimalBrReal(cob::DecimalBr(c.valor), true, lido), cob::TFalhaDecimalBr::Nenhuma);
    EXPECT_EQ(lido, c.lido);
  }
  EXPECT_EQ(cob::DecimalBr(std::numeric_limits<double>::quiet_NaN()), "NAN");

  struct CasoDinheiro {
    std::int64_t dezMilesimos;
    const char* texto;
  };
  const CasoDinheiro dinheiros[] = {
      {0, "0"}, {15005000, "1500,5"}, {-1, "-0,0001"}, {11250, "1,125"},
      {std::numeric_limits<std::int64_t>::max(), "922337203685477,5807"},
      {std::numeric_limits<std::int64_t>::min(), "-922337203685477,5808"},
  };
  for (const CasoDinheiro& c : dinheiros) {
    SCOPED_TRACE(c.texto);
    const Money valor = Money::FromTenThousandths(c.dezMilesimos);
    EXPECT_EQ(cob::DecimalBr(valor).toStdString(), c.texto);
    std::int64_t lido = 0;
    EXPECT_EQ(cob::LerDecimalBr(cob::DecimalBr(valor), true, lido), cob::TFalhaDecimalBr::Nenhuma);
    EXPECT_EQ(lido, c.dezMilesimos);
  }
}

TEST(BrFormat, ReadsNumbersWithADecimalComma) {
  struct Case { const char* text; bool ok; double value; };
  const Case cases[] = {
      {"1,5", true, 1.5},        {" -2 ", true, -2},     {"+3,25", true, 3.25},
      {"1,5E3", true, 1500},     {"1e-2", true, 0.01},   {"000123", true, 123},
      {",5", true, 0.5},         {"5,", true, 5},
      {"1.5", false, 0},         // a point is not the decimal mark
      {"1.234,5", false, 0},     // no grouping in plain numbers
      {"", false, 0},            {"-", false, 0},        {"1,2,3", false, 0},
      {"1E", false, 0},          {"E5", false, 0},       {"1E400", false, 0},
      {"12a", false, 0},         {"--1", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString q = QString::fromUtf8(c.text);
    double out = -99;
    EXPECT_EQ(cob::TryStrToFloat(q, out), c.ok);
    EXPECT_EQ(cob::StrToFloatDef(q, -99), c.ok ? c.value : -99);
    if (!c.ok) {
      try {
        cob::StrToFloat(q);
        ADD_FAILURE() << "accepted";
      } catch (const ECobException& e) {
        EXPECT_EQ(e.Mensagem(), CobErros::kNumeroInvalido + "\"" + q + "\"");
      }
    }
  }
}

TEST(BrFormat, ReadsBrazilianMoneyExactly) {
  struct Case { std::string text; bool ok; std::int64_t tenThousandths; };
  const std::string zeros(300, '0');
  const Case cases[] = {
      {"1.234,56", true, 12345600},
      {"1234,56", true, 12345600},
      {"1.234", false, 0},               // points group thousands only before a comma
      {"0.001", false, 0},
      {"1.5", false, 0},
      {"1.234.567,8", true, 12345678000},
      {"R$ 1.234,56", true, 12345600},
      {" -0,5 ", true, -5000},
      {"0,00005", true, 0},              // a fifth decimal rounds, an exact half to the even
      {"0,00015", true, 2},
      {"-0,00015", true, -2},            // halves are symmetric around zero
      {"-1,000051", true, -10001},
      {"0,0001", true, 1},
      {"123456789012345,67", true, 1234567890123456700},  // exact beyond a double's digits
      {",75", true, 7500},
      {"1234.56", false, 0},             // a group of two after the point
      {"12.34", false, 0},
      {"1.2345,6", false, 0},
      {"1..234", false, 0},
      {".234", false, 0},
      {"1,2,3", false, 0},
      // The exponent that number texts take, on the digits.
      {"1,5E3", true, 15000000},
      {"-2,5E-3", true, -25},
      {"R$ 1,5E3", true, 15000000},
      {"1.500,5E2", false, 0},  // none after a grouped number
      {"1,5E", false, 0},
      {"", false, 0},
      {"R$", false, 0},
      {"abc", false, 0},
      // Rounding that carries across the comma and up to the ends of Money.
      {"0,99995", true, 10000},
      {"9999,99995", true, 100000000},
      {"1.500,123456", true, 15001235},  // grouped thousands with decimals beyond four
      {"922337203685477,58074999", true, INT64_MAX},
      {"922337203685477,58075", false, 0},  // a half up from an odd 7 leaves Money
      {"-922337203685477,58085", true, INT64_MIN},  // a half from an even 8 stays, and fits
      {"-922337203685477,58086", false, 0},
      {"999999999999999,99995", false, 0},
      // Zeros in every place.
      {"00000,5", true, 5000},
      {"5,", true, 50000},
      {"-0", true, 0},
      {"-0,00004", true, 0},
      {"0," + zeros + "5", true, 0},
      {"0,0000" + zeros + "9", true, 0},  // everything after the fourth decimal is below a half
      {"0,00005" + zeros, true, 0},  // still exactly a half
      {"0,00015" + zeros, true, 2},
      {"0,00005" + zeros + "1", true, 1},
      {"1," + std::string(200, '9'), true, 20000},
      // Blanks around, and only around; R$ only in front.
      {"\t R$1,5 \t", true, 15000},
      {"R$ -1,5", true, -15000},
      {"1 500,00", false, 0},
      {"- 1,5", false, 0},
      {"1,5 R$", false, 0},
      {"-R$ 1,5", false, 0},
      // Only the ASCII digits are digits: Arabic-Indic, full-width and
      // Devanagari ones are refused, as is a minus sign other than "-".
      {"\u0661\u0662\u0663", false, 0},
      {"1,\u0665", false, 0},
      {"\uFF11\uFF12\uFF13,45", false, 0},
      {"\u0967", false, 0},
      {"\u22121,5", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size() > 60 ? c.text.substr(0, 60) + "..." : c.text);
    const QString q = QString::fromStdString(c.text);
    Money out;
    EXPECT_EQ(cob::TryStrToMoneyBr(q, out), c.ok);
    if (c.ok) {
      EXPECT_EQ(out.TenThousandths(), c.tenThousandths);
    } else {
      try {
        cob::StrToMoneyBr(q);
        ADD_FAILURE() << "accepted";
      } catch (const ECobException& e) {
        EXPECT_EQ(e.Mensagem(), CobErros::kValorMonetarioInvalido + "\"" + q + "\"");
      }
    }
  }
}

}  // namespace
