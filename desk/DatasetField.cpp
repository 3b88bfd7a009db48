// TField: the value of one column in its query's current row.
#include <cmath>
#include <limits>

#include "boleto/base/Error.h"
#include "desk/DadosErros.h"
#include "desk/DatasetValues.h"
#include "desk/Dataset.h"

bool TField::IsNull() const { return fDataSet->CurrentValue(fIndex).isNull(); }

QVariant TField::Value() const { return fDataSet->CurrentValue(fIndex); }

QString TField::AsString() const { return dados::TextOf(Value()); }

// Null reads as 0, and text is read as a Brazilian or plain decimal. Text that is neither raises
// an error naming this field.
double TField::AsFloat() const { return dados::NumberOf(Value(), fFieldName); }

int TField::AsInteger() const {
  // Rounded first, so 2.5 gives 3 and -2.5 gives -3, because std::round takes halves away from
  // zero.
  const double value = std::round(AsFloat());
  // The range test is negated so that a NaN, which fails both comparisons, also raises instead of
  // being cast.
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
    throw ECobException(DadosErros::kValorNaoInteiro.arg(AsString(), fFieldName));
  return static_cast<int>(value);
}

cob::TDateTime TField::AsDateTime() const { return dados::DateTimeOf(Value(), fFieldName); }
