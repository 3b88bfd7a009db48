#pragma once
// Conversions shared by the return-file readers. Fields are cut by position
// (Recortar); these turn the cut text into the value a title or the boleto
// component holds. None of them raises except LinhaDoRetorno.
#include <QString>
#include <QStringList>

#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"

namespace cob::cnab {

// The line at AIndice (from 0); raises the list's index error,
// kIndiceListaForaDosLimites with the index, when the file has no such line.
const QString& LinhaDoRetorno(const QStringList& ARetorno, int AIndice);

// The text as a 32-bit integer (blanks around allowed), ADefault when it is
// not one.
int LerInteiro(const QString& ATexto, int ADefault = 0);

// An amount written in cents: the text read as a decimal number (0 when it
// is not one) divided by 100, kept to four decimals, halves to the even
// neighbour. "0000000012345" gives 123.45.
Money LerValor(const QString& ATexto);
// The same as a double, unrounded (interest amounts).
double LerValorDouble(const QString& ATexto);

// Day, month and year texts joined with "/" and read as a date (a year of
// two digits is widened); 0 when they do not make a date.
TDateTime LerData(const QString& ADia, const QString& AMes, const QString& AAno);

}  // namespace cob::cnab
