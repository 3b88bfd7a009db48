/*
 * Reads and shows amounts and dates in Brazilian form in line edits. ValorDigitado checks typed
 * amount text against a regular expression and turns it into Money. TEditValor::Value relies on
 * it, and focusOutEvent rewrites the text through SetValue. TEditMascarado puts the cursor at the
 * start of an empty masked field. TEditData holds its mask only while focused and drops it when
 * the field is left without digits.
 */
#include "desk/Edicao.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "boleto/base/BrFormat.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob {

Money ValorDigitado(const QString& ATexto) {
  static const QRegularExpression forma(
      QStringLiteral("^\\s*(-?)([0-9]{1,3}(?:\\.[0-9]{3})*|[0-9]*)(?:,([0-9]{0,4}))?\\s*$"));
  const QRegularExpressionMatch m = forma.match(ATexto);
  if (!m.hasMatch())
    throw ECobException(CobErros::kValorMonetarioInvalido + QLatin1Char('"') + ATexto +
                        QLatin1Char('"'));
  // Checked after the pattern, so text that is only "-", "," or blanks passes the pattern and then
  // reads as zero without reaching Money::Parse.
  if (OnlyNumber(ATexto).isEmpty()) return Money();
  QString inteiro = m.captured(2);
  // Thousands points are removed and "," becomes ".", so "-1.234,5" reaches Money::Parse as
  // "-1234.5".
  inteiro.remove(QLatin1Char('.'));
  // An amount like ",5" has no integer digits and becomes "0.5".
  if (inteiro.isEmpty()) inteiro = QStringLiteral("0");
  const QString decimais = m.captured(3);
  return Money::Parse(m.captured(1) + inteiro +
                      (decimais.isEmpty() ? QString() : QLatin1Char('.') + decimais));
}

}  // namespace cob

TEditValor::TEditValor(QWidget* AParent) : QLineEdit(AParent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("-?[0-9.]*(,[0-9]{0,2})?")), this));
}

void TEditValor::SetValue(cob::Money AValor) {
  setText(cob::FormatFloatBr(AValor, QStringLiteral(",0.00")));
}

void TEditValor::focusOutEvent(QFocusEvent* AEvento) {
  // A text the validator let through but that is no amount (points in the
  // wrong places) is kept as typed: reading it then names it.
  cob::Money valor;
  try {
    valor = Value();
    // A field without digits is left as it is instead of being rewritten as "0,00".
    if (!cob::OnlyNumber(text()).isEmpty()) SetValue(valor);
  } catch (const ECobException&) {
  }
  QLineEdit::focusOutEvent(AEvento);
}

void TEditMascarado::InicioSeVazio() {
  if (cob::OnlyNumber(text()).isEmpty()) setCursorPosition(0);
}

void TEditMascarado::focusInEvent(QFocusEvent* AEvento) {
  QLineEdit::focusInEvent(AEvento);
  InicioSeVazio();
}

void TEditMascarado::mouseReleaseEvent(QMouseEvent* AEvento) {
  QLineEdit::mouseReleaseEvent(AEvento);
  InicioSeVazio();
}

TEditData::TEditData(QWidget* AParent) : TEditMascarado(AParent) {}

void TEditData::focusInEvent(QFocusEvent* AEvento) {
  if (inputMask().isEmpty()) {
    const QString texto = text();
    setInputMask(kMascara);
    setText(texto);
  }
  TEditMascarado::focusInEvent(AEvento);
}

void TEditData::focusOutEvent(QFocusEvent* AEvento) {
  if (cob::OnlyNumber(text()).isEmpty()) {
    // The mask comes off before clearing, so the field shows empty rather than the mask's blanks.
    setInputMask(QString());
    clear();
  }
  QLineEdit::focusOutEvent(AEvento);
}
