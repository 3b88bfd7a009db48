/*
 * Runs the report's data loop and places each visible band at the running position fY, opening a
 * page when the first band arrives and finishing it when a band does not fit. Each placed band
 * records its design bottom and how far it has pushed later bands, so FinishPage can lay out the
 * page elements, optionally shifted down by that growth, before handing the page to the sink. Run
 * is the entry point: PlaceBand and OpenPage rely on fPrintable, which Run sets.
 */
#include "print/report/Paginator.h"

#include "print/report/ElementLayout.h"

namespace cob::report {

namespace {
// Slack in design pixels, so a band whose bottom lands on the bottom margin within rounding error
// still counts as fitting.
constexpr double kFitTolerance = 0.001;
}

TPaginator::TPaginator(TReport& report, TPageSink& sink, TProgress* progress)
    : fReport(report), fSink(sink), fProgress(progress) {}

bool TPaginator::Run() {
  if (fReport.OnBeforePrint) fReport.OnBeforePrint(fReport);
  fPrintable = fReport.PrintableRect();
  // With no count handler the loop runs once, as record 1.
  const int count = fReport.OnDataCount ? fReport.OnDataCount() : 1;
  if (fProgress) fProgress->Start(fReport.Title, count);
  for (int recordNo = 1; recordNo <= count; ++recordNo) {
    // A false answer ends the loop early, but the open page is still finished below.
    if (fReport.OnDataRecord && !fReport.OnDataRecord(recordNo)) break;
    for (auto& band : fReport.Bands()) {
      if (!band->Visible()) continue;
      bool printIt = true;
      if (band->OnBeforePrint) band->OnBeforePrint(*band, printIt);
      // Visible is checked again because the handler may have hidden the band.
      if (printIt && band->Visible()) PlaceBand(*band);
    }
    // On cancel the open page is never finished, so it never reaches the sink; pages already
    // handed over stay there.
    if (fProgress && !fProgress->Step(recordNo)) {
      fProgress->Finish();
      return false;
    }
  }
  if (fOpen) FinishPage();
  if (fProgress) fProgress->Finish();
  return true;
}

void TPaginator::PlaceBand(TReportBand& band) {
  const double height = PrintedHeight(band);
  // E.g. fY 1000, height 130, printable bottom 1122: 1130 > 1122.001, so the band does not fit.
  const bool fits = fY + height <= fPrintable.bottom() + kFitTolerance;
  // A band with nothing to print (a gap between two others) that does not
  // fit is not carried to a page of its own: the page's end is the gap.
  if (fOpen && !fEmpty && !fits && band.Elements().empty()) return;
  if (!fOpen) {
    OpenPage();
  } else if (!fEmpty && !fits) {
    FinishPage();
    OpenPage();
  }
  const QPointF origin(fPrintable.left() + band.Left(), fY);
  // Clipped to the printable height across the whole paper width, so an oversized band is cut at
  // the bottom margin.
  const QRectF area = QRectF(origin, QSizeF(band.Width(), height))
                          .intersected(QRectF(0, fPrintable.top(), fPage.size.width(), fPrintable.height()));
  LayoutElements(band.Elements(), origin, area, fPage);
  fEmpty = false;
  fY += height;
  // fDesignY advances by the design height, so fY - fDesignY is the growth of all bands so far on
  // this page: two 100-pixel bands, the first printed 130 tall, give 230 - 200 = 30.
  fDesignY += band.Height();
  fPlaced.push_back({fDesignY, fY - fDesignY});
}

void TPaginator::OpenPage() {
  fPage = TReportPage();
  fPage.size = fReport.PaperPx();
  fOpen = true;
  fEmpty = true;
  fY = fPrintable.top();
  // Design and printed positions start equal on every page.
  fDesignY = fY;
  fPlaced.clear();
}

double TPaginator::GrowthAbove(double y) const {
  double growth = 0;
  for (const TPlaced& placed : fPlaced)
    if (placed.designBottom <= y + TGrowth::kBelowTolerance) growth = placed.growth;
  return growth;
}

void TPaginator::FinishPage() {
  const QRectF paper(QPointF(0, 0), fPage.size);
  const auto& elements = fReport.PageElements().Elements();
  if (!fReport.PageElementsFollowGrowth) {
    LayoutElements(elements, QPointF(0, 0), paper, fPage);
  } else {
    // Copies moved down by the growth of the bands above their middle.
    std::vector<std::unique_ptr<TReportElement>> moved;
    for (const auto& element : elements) {
      const QRectF& box = element->Box();
      // Moved copies leave the report's own boxes untouched for the following pages.
      moved.push_back(std::make_unique<TReportElement>(*element));
      moved.back()->SetBox(box.translated(0, GrowthAbove(box.center().y())));
    }
    LayoutElements(moved, QPointF(0, 0), paper, fPage);
  }
  fSink.AddPage(std::move(fPage));
  fPage = TReportPage();
  fOpen = false;
}

}  // namespace cob::report
