#pragma once
// Brazilian number forms, pinned and never taken from the host locale:
// decimal comma, thousands point.
//
// Number masks (FormatFloat, FormatCurr, FormatFloatBr): "0" is a digit
// always written, "#" a digit written when significant, "." the place of
// the decimal comma, "," anywhere among the integer placeholders turns on
// grouping by three with points. Text before the first and after the last
// placeholder is copied ("R$ #,##0.00 por dia"); text in '...' or "..." is
// copied as is. Up to three sections split by ";" serve positive, negative
// and zero values; a negative value formatted by the first section gets a
// "-" in front of everything, unless it rounds to zero. Values are rounded
// to the decimals of the mask with halves away from zero, on the decimal
// digits (a double is read through its 15 significant digits). A mask with
// other characters between placeholders raises ECobException.
#include <QString>
#include <QStringView>
#include <cstdint>

#include "boleto/base/Money.h"

namespace cob {

QString FormatFloat(const QString& mask, double value);
QString FormatCurr(const QString& mask, Money value);

// Default mask ",0.00" when AMask is empty: 1234.5 -> "1.234,50".
QString FormatFloatBr(double value, const QString& mask = QString());
QString FormatFloatBr(Money value, const QString& mask = QString());

// "R$ " + ",0.00": 1234.5 -> "R$ 1.234,50".
QString FormatMoneyBr(Money value);

// The general form: 15 significant digits, no trailing zeros, no grouping,
// decimal comma; exponent form ("1,5E-5", "1E15") below 0.00001 or from
// 1E15 up. 2 -> "2", 1.5 -> "1,5".
QString FloatToStr(double value);

// Decimal text with a decimal comma and no grouping: optional blanks
// around, sign, digits, "," and decimals, optional exponent ("1,5E3").
bool TryStrToFloat(const QString& text, double& out);
double StrToFloatDef(const QString& text, double def);
// Raises ECobException naming the text.
double StrToFloat(const QString& text);

// Digits with a decimal comma, no grouping, no trailing zeros and never an
// exponent: the form LerDecimalBr and LerDecimalBrReal read back to the
// same value. A double is written through its 15 significant digits
// (1.5e-7 -> "0,00000015", 2 -> "2"); money with its own digits, every
// one of them (1500.5 -> "1500,5"). The few largest doubles, whose 15
// digits round up beyond every double, are written as the largest 15 digits
// a double holds, 179769313486231 and 294 zeros. NaN and the infinities,
// which have no digits, are written as FloatToStr writes them.
QString DecimalBr(double value);
QString DecimalBr(Money value);

// Why a Brazilian decimal text was not read.
enum class TFalhaDecimalBr {
  Nenhuma,
  Forma,               // not digits with a decimal comma (a bad group or exponent, a stray character)
  Sinal,               // a minus sign where none is taken
  AlgarismosDemais,    // more significant digits than a double is ever written with
  Intervalo,           // too large (or, for a double, too small) for the value
};

// The most significant digits a double needs to be written so that it
// reads back as itself ("0,30000000000000004").
constexpr std::size_t kAlgarismosDeUmReal = 17;

// A Brazilian decimal text read digit by digit, never through a floating
// point: optional blanks around, an optional "+", or "-" where
// AAceitarNegativo, integer digits either plain ("1500,5") or grouped by
// points in threes, the grouping allowed only before a decimal comma
// ("1.500,50"; "1.500", "0.001" and "1.5" are refused), then optionally ","
// and decimals. Ungrouped digits may carry an exponent as LerDecimalBrReal
// reads it ("1,5E3" is 1500; "2,5E-3" is 0,0025), which moves the comma on
// the digits: every digit is kept, however many there are. Kept with the
// four decimals of Money, more (after the exponent is applied) rounded to
// four on the digits, a dropped part of exactly one half going to the even
// neighbour ("0,12345" is 0,1234; "0,12355" is 0,1236; "0,123450001" is
// 0,1235; "1,2345E-4" is 0,0001); Intervalo beyond Money's range.
// ADezMilesimos is the value in ten-thousandths.
TFalhaDecimalBr LerDecimalBr(QStringView AText, bool AAceitarNegativo, std::int64_t& ADezMilesimos);

// The same form read as a double, for the values kept in binary floating
// point, the nearest double to the text: ungrouped digits may also carry
// an exponent, as FloatToStr writes very small and very large values
// ("1E-5", "2,5E-7", "1,5E20"; "e" and a "+" after it are taken too).
// Refused when it has more than kAlgarismosDeUmReal significant digits
// (from the first non-zero digit to the last), which no double is written
// with, and when it lies beyond the largest double or below the smallest
// that is not zero.
TFalhaDecimalBr LerDecimalBrReal(QStringView AText, bool AAceitarNegativo, double& AValor);

// Brazilian money text: optional "R$", then LerDecimalBr with a sign taken,
// rounded to the four decimals Money holds: "1.234,56", "1234,56", "-0,5",
// "R$ 1.234,56", "0,00005" (0,0000), "1,5E3". Raises ECobException naming
// the text.
bool TryStrToMoneyBr(const QString& text, Money& out);
Money StrToMoneyBr(const QString& text);

}  // namespace cob
