#include "boleto/base/BrFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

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
  EXPECT_THROW(cob::FormatFloat(QStringLiteral("0x0"), 1), ECobException);
  EXPECT_THROW(cob::FormatFloat(QStringLiteral("0.0.0"), 1), ECobException);
  EXPECT_THROW(cob::FormatFloat(QStringLiteral(",0.00"), std::nan("")), ECobException);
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
    const char* texto;
    double lido;  // what the text reads back as
  };
  const CasoReal reais[] = {
      {0, "0", 0}, {-0.0, "0", 0}, {2, "2", 2}, {0.033, "0,033", 0.033}, {-2.5, "-2,5", -2.5},
      {1.5e-7, "0,00000015", 1.5e-7},             // FloatToStr would write 1,5E-7
      {1e21, "1000000000000000000000", 1e21},     // and 1E21
      {123456789012345.0, "123456789012345", 123456789012345.0},
      {0.1 + 0.2, "0,3", 0.3},  // beyond 15 significant digits a double comes back as its 15
  };
  for (const CasoReal& c : reais) {
    SCOPED_TRACE(c.texto);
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
  struct Case { const char* text; bool ok; std::int64_t tenThousandths; };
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
      {"1,5E3", false, 0},
      {"", false, 0},
      {"R$", false, 0},
      {"abc", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString q = QString::fromUtf8(c.text);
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
