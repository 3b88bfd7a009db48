/*
 * Converts the QVariant values of a query row into text, numbers and dates, and gives type tests
 * that callers can also use on column types. Each converter first returns its result for null.
 * Next it handles the value's own type: numbers, dates, and for NumberOf also Bool. Only then does
 * it read the value as text through RawText, where a byte array is decoded as UTF-8.
 */
#include "desk/DatasetValues.h"

#include <QDate>
#include <QDateTime>

#include "boleto/base/BrFormat.h"
#include "boleto/base/Error.h"
#include "desk/DadosErros.h"

namespace dados {

bool IsWholeNumberType(int ATypeId) {
  switch (ATypeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
      return true;
    default:
      return false;
  }
}

bool IsNumberType(int ATypeId) {
  return IsWholeNumberType(ATypeId) || ATypeId == QMetaType::Double || ATypeId == QMetaType::Float;
}

namespace {

bool IsNumber(const QVariant& AValue) { return IsNumberType(AValue.typeId()); }

QString RawText(const QVariant& AValue) {
  // Byte arrays are decoded explicitly as UTF-8. Every other type goes through QVariant::toString.
  if (AValue.typeId() == QMetaType::QByteArray) return QString::fromUtf8(AValue.toByteArray());
  return AValue.toString();
}

}  // namespace

QString TextOf(const QVariant& AValue) {
  if (AValue.isNull()) return QString();
  switch (AValue.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return cob::FloatToStr(AValue.toDouble());
    case QMetaType::QDate:
      return cob::DateToStr(cob::FromQDate(AValue.toDate()));
    case QMetaType::QDateTime:
      return cob::FormatDateTime(QStringLiteral("c"), cob::FromQDateTime(AValue.toDateTime()));
    default:
      return RawText(AValue);
  }
}

double NumberOf(const QVariant& AValue, const QString& AFieldName) {
  if (AValue.isNull()) return 0;
  // Numbers are tested before the date and text cases, so a numeric column never goes through
  // string parsing.
  if (IsNumber(AValue)) return AValue.toDouble();
  switch (AValue.typeId()) {
    case QMetaType::QDate:
      return cob::FromQDate(AValue.toDate());
    case QMetaType::QDateTime:
      return cob::FromQDateTime(AValue.toDateTime());
    case QMetaType::Bool:
      return AValue.toBool() ? 1 : 0;
    default:
      break;
  }
  const QString text = RawText(AValue);
  double value = 0;
  if (cob::TryStrToFloat(text, value)) return value;
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  if (ok) return value;
  throw ECobException(DadosErros::kValorNaoNumerico.arg(text, AFieldName));
}

cob::TDateTime DateTimeOf(const QVariant& AValue, const QString& AFieldName) {
  if (AValue.isNull()) return 0;
  // A number is returned unchanged as the day count.
  if (IsNumber(AValue)) return AValue.toDouble();
  switch (AValue.typeId()) {
    case QMetaType::QDate:
      return cob::FromQDate(AValue.toDate());
    case QMetaType::QDateTime:
      return cob::FromQDateTime(AValue.toDateTime());
    default:
      break;
  }
  const QString text = RawText(AValue);
  cob::TDateTime value = 0;
  // Unlike NumberOf, there is no second parser here, so any text TryStrToDate rejects raises.
  if (cob::TryStrToDate(text, value)) return value;
  throw ECobException(DadosErros::kValorNaoData.arg(text, AFieldName));
}

}  // namespace dados
