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

// Brazilian money text: optional blanks around, optional "R$", sign,
// integer digits grouped by points in threes or not grouped at all
// ("1.234,56", "1234,56", "1.234", "-0,5"); more than four decimals are
// rounded, halves to even. No double on the way. Raises ECobException
// naming the text.
bool TryStrToMoneyBr(const QString& text, Money& out);
Money StrToMoneyBr(const QString& text);

}  // namespace cob
