/*
 * Owns a band's elements in drawing order and finds them by name with a linear search. Names are
 * unique within one band, checked as each element is added; scaling the band scales its geometry
 * and every element.
 */
#include "print/report/ReportBand.h"

#include "boleto/base/Error.h"
#include "print/report/ReportErros.h"

#include <algorithm>

namespace cob::report {

namespace {
QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
}  // namespace

TReportBand::TReportBand(QString name, double width, double height, TImagePool* pool)
    : fName(std::move(name)), fWidth(width), fHeight(height), fPool(pool) {}

void TReportBand::AddElements(std::span<const TElementRow> rows) {
  for (const TElementRow& row : rows) AddElement(row);
}

TReportElement& TReportBand::AddElement(const TElementRow& row) {
  const QString name = QString::fromUtf8(row.name);
  // Uniqueness is checked only within this band; the same name in another band is not detected
  // here.
  if (Find(name)) throw ECobException(CobErros::kNomeElementoRepetido + Quoted(name));
  fElements.push_back(std::make_unique<TReportElement>(row, fPool));
  return *fElements.back();
}

TReportElement* TReportBand::Find(const QString& name) {
  for (auto& element : fElements)
    if (element->Name() == name) return element.get();
  return nullptr;
}

TReportElement& TReportBand::Element(const QString& name) {
  if (TReportElement* element = Find(name)) return *element;
  throw ECobException(CobErros::kElementoNaoEncontrado + Quoted(name));
}

void TReportBand::BringToFront(TReportElement& element) {
  auto it = std::find_if(fElements.begin(), fElements.end(), [&](auto& e) { return e.get() == &element; });
  // An element that does not belong to this band is ignored.
  if (it == fElements.end()) return;
  // Rotation moves the element to the end and keeps the others' relative order: [a, b, c] with a
  // gives [b, c, a].
  std::rotate(it, it + 1, fElements.end());
}

void TReportBand::Scale(double factor) {
  fWidth *= factor;
  fHeight *= factor;
  // fLeft scales with the size; name and visibility are unchanged.
  fLeft *= factor;
  for (auto& element : fElements) element->Scale(factor);
}

}  // namespace cob::report
