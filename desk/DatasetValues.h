#pragma once
// Conversions of the values a query holds, shared by the fields and the key
// search. A null value gives empty text, 0 and date 0.
#include <QString>
#include <QVariant>

#include "boleto/base/Dates.h"

namespace dados {

// Whether a column or value type holds a whole number, or any number.
bool IsWholeNumberType(int ATypeId);
bool IsNumberType(int ATypeId);

// Numbers in the general Brazilian form, dates as dd/mm/yyyy, date-times
// with hh:nn:ss when the time is not 0, binary text read as UTF-8.
QString TextOf(const QVariant& AValue);
// Text is read as a Brazilian decimal ("0,033") or a plain one ("0.033");
// a date gives its day count. Raises naming the text and AFieldName.
double NumberOf(const QVariant& AValue, const QString& AFieldName);
// Text is read as dd/mm/yyyy; a number is a day count. Raises naming the
// text and AFieldName.
cob::TDateTime DateTimeOf(const QVariant& AValue, const QString& AFieldName);

}  // namespace dados
