#pragma once
// The two edits of the contribution panel that plain Qt lacks: an amount
// with two decimals and a due date, both in the Brazilian forms, pinned and
// never taken from the host locale.
#include <QLineEdit>
#include <QString>

#include "boleto/base/Money.h"

namespace cob {
// The amount typed in the Brazilian form: optional "-", digits with or
// without thousands points, optional "," and up to four decimals
// ("1.234,5", "1234,50", "-3", ",5"). Text without digits reads as 0.
// Raises ECobException naming the text otherwise.
Money ValorDigitado(const QString& ATexto);
}  // namespace cob

// Validating numeric edit. Typing accepts an optional "-", digits, thousands
// points and a comma followed by at most two decimals; leaving the field
// rewrites a value as "#.##0,00" (an empty field stays empty).
class TEditValor : public QLineEdit {
 public:
  explicit TEditValor(QWidget* AParent = nullptr);
  // 0 for an empty field; raises ECobException naming text set from code
  // that is not an amount.
  cob::Money Value() const { return cob::ValorDigitado(text()); }
  void SetValue(cob::Money AValor);

 protected:
  void focusOutEvent(QFocusEvent* AEvento) override;
};

// A line edit with an input mask in which typing into an empty field starts
// at its first position, wherever the field was clicked or entered.
class TEditMascarado : public QLineEdit {
 public:
  explicit TEditMascarado(QWidget* AParent = nullptr) : QLineEdit(AParent) {}

 protected:
  void focusInEvent(QFocusEvent* AEvento) override;
  void mouseReleaseEvent(QMouseEvent* AEvento) override;

 private:
  void InicioSeVazio();
};

// Date edit for dd/mm/yyyy. While it has the focus it carries the mask
// "##/##/####"; a field left without digits shows empty. text() is what the
// operator typed, without the mask's blanks.
class TEditData : public TEditMascarado {
 public:
  static inline const QString kMascara = QStringLiteral("00/00/0000;_");
  explicit TEditData(QWidget* AParent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* AEvento) override;
  void focusOutEvent(QFocusEvent* AEvento) override;
};
