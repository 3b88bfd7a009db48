/*
 * Holds a report's paper, margins, bands and page elements and converts millimetres into design
 * pixels for the paginator. Preparation builds a TPaginator over a sink and a progress reporter
 * chosen at call time. Prepare fills a local store and moves it into fPages only on success.
 */
#include "print/report/Report.h"

#include "boleto/base/Error.h"
#include "print/report/Paginator.h"
#include "print/report/ReportErros.h"
#include "print/report/output/ProgressWindow.h"

namespace cob::report {

TReport::TReport(QString name)
    : fName(std::move(name)),
      fPageElements(std::make_unique<TReportBand>(QString(), 0, 0, &fImages)) {}

TReport::~TReport() = default;

void TReport::SetPaper(QSizeF millimetres, bool landscape) {
  // Negated comparisons so that NaN is rejected as well as zero and negative sizes.
  if (!(millimetres.width() > 0) || !(millimetres.height() > 0)) {
    // Millimetres as the operator reads them, with a decimal comma.
    const auto mm = [](qreal AValor) { return QString::number(AValor).replace(u'.', u','); };
    throw ECobException(CobErros::kPapelInvalido +
                        QStringLiteral("\"%1 x %2\"").arg(mm(millimetres.width()), mm(millimetres.height())));
  }
  fPaperMm = millimetres;
  fLandscape = landscape;
}

// Landscape swaps the sides: A4 210 x 297 becomes 297 x 210.
QSizeF TReport::PaperMm() const { return fLandscape ? fPaperMm.transposed() : fPaperMm; }

QSizeF TReport::PaperPx() const {
  const QSizeF mm = PaperMm();
  return {MmToPx(mm.width()), MmToPx(mm.height())};
}

void TReport::SetMarginsMm(double left, double top, double right, double bottom) {
  fMarginsMm = QMarginsF(left, top, right, bottom);
}

QRectF TReport::PrintableRect() const {
  const QSizeF paper = PaperPx();
  // Each margin shrinks the paper rectangle from its own side; right and bottom are passed
  // negative to adjusted().
  return QRectF(0, 0, paper.width(), paper.height())
      .adjusted(MmToPx(fMarginsMm.left()), MmToPx(fMarginsMm.top()), -MmToPx(fMarginsMm.right()),
                -MmToPx(fMarginsMm.bottom()));
}

TReportBand& TReport::AddBand(const QString& name, double width, double height) {
  fBands.push_back(std::make_unique<TReportBand>(name, width, height, &fImages));
  return *fBands.back();
}

TReportBand& TReport::Band(const QString& name) {
  // Returns the first band with that name; AddBand does not reject repeated band names.
  for (auto& band : fBands)
    if (band->Name() == name) return *band;
  throw ECobException(CobErros::kBandaNaoEncontrada + QLatin1Char('"') + name + QLatin1Char('"'));
}

void TReport::AddPageElements(std::span<const TElementRow> rows) { fPageElements->AddElements(rows); }

TReportElement& TReport::Element(const QString& name) {
  // Bands are searched in order before the page elements, so a name present in two bands resolves
  // to the first band's element.
  for (auto& band : fBands)
    if (TReportElement* element = band->Find(name)) return *element;
  return fPageElements->Element(name);
}

void TReport::Scale(double factor) {
  for (auto& band : fBands) band->Scale(factor);
  fPageElements->Scale(factor);
}

TProgress* TReport::ProgressToUse(std::unique_ptr<TProgress>& owned) {
  // An explicitly set progress takes precedence over ShowProgress.
  if (fProgress) return fProgress;
  if (!ShowProgress) return nullptr;
  // The window is owned by the caller's unique_ptr, which outlives the paginator inside PrepareTo.
  owned = std::make_unique<TProgressWindow>();
  return owned.get();
}

bool TReport::PrepareTo(TPageSink& sink) {
  std::unique_ptr<TProgress> owned;
  TPaginator paginator(*this, sink, ProgressToUse(owned));
  return paginator.Run();
}

bool TReport::Prepare() {
  // Cleared before running, so a cancelled run leaves Pages() empty rather than holding the
  // previous pages.
  fPages.Clear();
  TPageStore pages;
  if (!PrepareTo(pages)) return false;
  fPages = std::move(pages);
  return true;
}

}  // namespace cob::report
