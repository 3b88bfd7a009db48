#pragma once
// A detail band: a strip of the page printed once per record, never split.
// It owns its elements (in drawing order: later ones are drawn on top) and
// may carry a handler that fills them before each print.
#include "print/report/ReportElement.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace cob::report {

class TReportBand;

// Called before the band is printed for a record; clearing `printIt` (or
// hiding the band) skips the band for this record.
using TBandHandler = std::function<void(TReportBand& band, bool& printIt)>;

class TReportBand {
 public:
  TReportBand(QString name, double width, double height, TImagePool* pool);

  const QString& Name() const { return fName; }

  // Geometry in design pixels; `Left` is measured from the left margin.
  double Width() const { return fWidth; }
  double Height() const { return fHeight; }
  double Left() const { return fLeft; }
  void SetHeight(double height) { fHeight = height; }
  void SetLeft(double left) { fLeft = left; }

  bool Visible() const { return fVisible; }
  void SetVisible(bool visible) { fVisible = visible; }

  TBandHandler OnBeforePrint;

  // Adds one element per row. Raises ECobException when a name is repeated.
  void AddElements(std::span<const TElementRow> rows);
  TReportElement& AddElement(const TElementRow& row);

  // The element of that name; raises ECobException naming it when missing.
  TReportElement& Element(const QString& name);
  TReportElement* Find(const QString& name);
  const std::vector<std::unique_ptr<TReportElement>>& Elements() const { return fElements; }

  // Moves the element to the end of the drawing order.
  void BringToFront(TReportElement& element);

  void Scale(double factor);

 private:
  QString fName;
  double fWidth;
  double fHeight;
  double fLeft = 0;
  bool fVisible = true;
  TImagePool* fPool;
  std::vector<std::unique_ptr<TReportElement>> fElements;
};

}  // namespace cob::report
