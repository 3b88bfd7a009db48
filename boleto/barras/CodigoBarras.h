#pragma once
// The machine-readable part of an interbank boleto, as pure functions.
//
// The barcode has 44 digits, positions counted from 1:
//   1-3    bank number, zero-filled
//   4      currency, always 9
//   5      check digit of the other 43 digits (modulo 11, see
//          DigitoCodigoBarras)
//   6-9    due-date factor (FatorVencimento)
//   10-19  amount in cents, zero-filled
//   20-44  the bank's free field, 25 digits
//
// The digitable line shows the same 44 digits as 47, in five groups:
//   field 1  barcode 1-3, 9, barcode 20-24 + modulo-10 digit   "74893.14158"
//   field 2  barcode 25-34 + modulo-10 digit                   "92653.589793"
//   field 3  barcode 35-44 + modulo-10 digit                   "32384.626431"
//   field 4  barcode 5                                         "2"
//   field 5  barcode 6-19                                      "97780000015000"
// printed with a point after the 5th digit of fields 1 to 3 and single
// blanks between the fields (54 characters).
//
// Every function here either produces a complete, consistent barcode or line
// or raises ECobException naming the offending value: no path gives a
// barcode of other than 44 digits, and none writes an amount, bank or free
// field that does not fit its positions.
//
// Worked example: bank 748, due on 2024-07-15, R$ 150,00, free field
// 3141592653589793238462643.
//   factor: 8778 days after 2000-07-03 -> 9778
//   without digit: 748 9 9778 0000015000 3141592653589793238462643
//   weighted sum (2..9 from the right) 1010, 1010 mod 11 = 9, digit 11 - 9 = 2
//   barcode: 74892977800000150003141592653589793238462643
//   field 1 checks 748931415 -> 8; field 2 9265358979 -> 3;
//   field 3 3238462643 -> 1
//   line: 74893.14158 92653.589793 32384.626431 2 97780000015000
#include <QString>
#include <QStringView>

#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"

namespace cob {

// The four-digit due-date factor of a date serial; the time of day is
// dropped. A date of exactly 0 (not set) gives "0000". Otherwise n is the
// number of days from 2000-07-03 to the date, and the factor is
// n mod 9000 (keeping the sign of n) + 1000, or 0 when that is negative:
//   2000-07-03 -> 1000, 2024-07-15 -> 9778, 2025-02-21 -> 9999,
//   2025-02-22 -> 1000 again (the cycle is 9000 days long),
//   2000-07-02 -> 0999 down to 1997-10-07 -> 0000; earlier dates give 0000
//   until, 9000 days before 2000-07-03, the cycle restarts at 1000.
// Raises only for a value that is not a date (NaN, infinite, out of range).
QString FatorVencimento(TDateTime ADataVencimento);

// The last due date the factor can say without being read as another: the
// last day (factor 9999) of the cycle in force, the one that began on
// 2025-02-22 or, once today (the clock) is past its end, the cycle today
// falls in. A later date would give the factor of a date 9000 days before.
TDateTime UltimoVencimentoDoFator();
// True for a date the factor expresses: 0 (not set, factor "0000"), or a
// day from 1997-10-08 (factor 0001, counted down from 2000-07-03) to
// UltimoVencimentoDoFator(); the time of day does not count. 1997-10-07
// gives "0000" too, which a barcode reads as no due date at all, so it and
// every day before it are refused as a due date.
bool VencimentoNoFator(TDateTime ADataVencimento);
// Raises kVencimentoForaDoFator naming the date when VencimentoNoFator is
// false.
void ChecarVencimentoNoFator(TDateTime ADataVencimento);

// Check digit of a barcode computed over the given text (43 digits, or the
// 44 with position 5 left out): modulo 11 with weights 2 to 9 from the
// right; the remainder r of the sum gives 11 - r, except that r of 0 or 1
// gives 1. Always "1" to "9", never 0.
QString DigitoCodigoBarras(QStringView ACodigo);

// The amount in cents as 10 digits (halves of a cent to the even cent).
// Raises for a negative amount or one of R$ 100.000.000,00 or more.
QString ValorCodigoBarras(Money AValor);

// The 43 digits without the check digit: bank, "9", factor, amount, free
// field. Raises when the bank is outside 0..999, the factor is not 4 digits,
// the amount does not fit (ValorCodigoBarras) or the free field is not 25
// digits.
QString CodigoBarrasSemDigito(int ABanco, QStringView AFator, Money AValor, QStringView ACampoLivre);

// The 44-digit barcode: the first 4 characters, the check digit, the rest.
// Raises when the 43 characters are not digits, the digit is not one digit
// from 1 to 9, or the result is not a valid barcode (ValidarCodigoBarras).
QString InserirDigitoCodigoBarras(QStringView ACodigoSemDigito, QStringView ADigito);

// ChecarVencimentoNoFator, FatorVencimento, CodigoBarrasSemDigito,
// DigitoCodigoBarras and InserirDigitoCodigoBarras in one call.
QString MontarCodigoBarras(int ABanco, TDateTime AVencimento, Money AValor, QStringView ACampoLivre);

// True for 44 decimal digits with 9 in position 4 and the check digit of the
// other 43 in position 5.
bool CodigoBarrasValido(QStringView ACodigoBarras);
// Raises naming the text when it is not a valid barcode.
void ValidarCodigoBarras(QStringView ACodigoBarras);

// The printed digitable line (54 characters) of a valid barcode; raises
// naming the text for anything else.
QString LinhaDigitavel(QStringView ACodigoBarras);

// Back from a digitable line to its barcode. Points and blanks are ignored;
// anything else must be 47 digits whose three field digits check and which
// give a valid barcode. Raises naming the line otherwise.
QString LinhaDigitavelParaCodigoBarras(QStringView ALinha);

}  // namespace cob
