#include "print/report/output/PdfOutput.h"

#include "print/report/PageRenderer.h"
#include "print/report/Report.h"
#include "print/report/output/OutputFile.h"

namespace cob::report {

namespace {
constexpr int kPdfResolution = 960;  // ten device units per design pixel
}

QPageLayout PaperLayout(const TReport& report) {
  const QPageSize size(report.UprightPaperMm(), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  return QPageLayout(size, report.Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

TPdfSink::TPdfSink(QIODevice& device, const TReport& report) : fWriter(&device) {
  fWriter.setResolution(kPdfResolution);
  fWriter.setPageLayout(PaperLayout(report));
  fWriter.setTitle(report.Title);
  fWriter.setCreator(QStringLiteral("Quelvaro"));
}

TPdfSink::~TPdfSink() {
  if (fPainter.isActive()) fPainter.end();
}

void TPdfSink::AddPage(TReportPage&& page) { Draw(page); }

void TPdfSink::Draw(const TReportPage& page) {
  if (!fStarted) {
    fPainter.begin(&fWriter);
    fStarted = true;
  } else {
    fWriter.newPage();
  }
  RenderPage(fPainter, page, kPdfResolution / kDesignDpi);
}

void TPdfSink::AddPages(const TPageStore& pages) {
  for (const TReportPage& page : pages.All()) Draw(page);
}

void TPdfSink::Finish() {
  if (fFinished) return;
  if (!fStarted) fPainter.begin(&fWriter);
  fPainter.end();
  fFinished = true;
}

void WritePdf(const TReport& report, const TPageStore& pages, const QString& fileName) {
  TOutputFile file(fileName);
  {
    TPdfSink pdf(file.Device(), report);
    pdf.AddPages(pages);
    pdf.Finish();
  }
  file.Commit();
}

void WritePdf(const TReport& report, const TPageStore& pages, QIODevice& stream) {
  TPdfSink pdf(stream, report);
  pdf.AddPages(pages);
  pdf.Finish();
}

}  // namespace cob::report
