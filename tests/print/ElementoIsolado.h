#pragma once
// One element laid out alone, in a band at the page's origin, for the tests
// of how the report engine places and fits an element's text.
#include "print/report/ElementLayout.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace elementoisolado {

using namespace cob::report;

struct Laid {
  TImagePool pool;
  TReportBand band{QStringLiteral("b"), 768, 400, &pool};
  TReportPage page;

  TReportElement& Add(const TElementRow& row) { return band.AddElement(row); }
  const std::vector<TPagePrimitive>& Layout() {
    page = TReportPage();
    page.size = QSizeF(794, 1123);
    LayoutElements(band.Elements(), QPointF(0, 0), QRectF(0, 0, 768, 400), page);
    return page.items;
  }
};

}  // namespace elementoisolado
