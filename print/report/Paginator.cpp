#include "print/report/Paginator.h"

#include "print/report/ElementLayout.h"

namespace cob::report {

namespace {
constexpr double kFitTolerance = 0.001;
}

TPaginator::TPaginator(TReport& report, TPageSink& sink, TProgress* progress)
    : fReport(report), fSink(sink), fProgress(progress) {}

bool TPaginator::Run() {
  if (fReport.OnBeforePrint) fReport.OnBeforePrint(fReport);
  fPrintable = fReport.PrintableRect();
  const int count = fReport.OnDataCount ? fReport.OnDataCount() : 1;
  if (fProgress) fProgress->Start(fReport.Title, count);
  for (int recordNo = 1; recordNo <= count; ++recordNo) {
    if (fReport.OnDataRecord && !fReport.OnDataRecord(recordNo)) break;
    for (auto& band : fReport.Bands()) {
      if (!band->Visible()) continue;
      bool printIt = true;
      if (band->OnBeforePrint) band->OnBeforePrint(*band, printIt);
      if (printIt && band->Visible()) PlaceBand(*band);
    }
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
  if (!fOpen) {
    OpenPage();
  } else if (!fEmpty && fY + height > fPrintable.bottom() + kFitTolerance) {
    FinishPage();
    OpenPage();
  }
  const QPointF origin(fPrintable.left() + band.Left(), fY);
  const QRectF area = QRectF(origin, QSizeF(band.Width(), height))
                          .intersected(QRectF(0, fPrintable.top(), fPage.size.width(), fPrintable.height()));
  LayoutElements(band.Elements(), origin, area, fPage);
  fEmpty = false;
  fY += height;
}

void TPaginator::OpenPage() {
  fPage = TReportPage();
  fPage.size = fReport.PaperPx();
  fOpen = true;
  fEmpty = true;
  fY = fPrintable.top();
}

void TPaginator::FinishPage() {
  const QRectF paper(QPointF(0, 0), fPage.size);
  LayoutElements(fReport.PageElements().Elements(), QPointF(0, 0), paper, fPage);
  fSink.AddPage(std::move(fPage));
  fPage = TReportPage();
  fOpen = false;
}

}  // namespace cob::report
