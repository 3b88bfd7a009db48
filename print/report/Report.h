#pragma once
// A banded report: paper, margins, detail bands printed in order for every
// record of a data loop, and elements placed outside the bands that print on
// every page. Layouts build one from element tables and fill its elements by
// name in band handlers; the report prepares pages from it and hands them to
// the preview, the printer or an export.
//
// Pages: bands follow one another down the printable area; a band is never
// split, and one that does not fit in what is left of the page starts a new
// page. A band taller than the printable area prints alone on its page, cut
// at the bottom margin. A band without elements (a gap) that does not fit
// is left out instead. A growing memo that prints taller than its box
// stretches its band by the difference and moves the band's elements below
// it down as much (see TGrowth in ElementLayout.h).
//
// A layout in short:
//   constexpr TElementRow kRecibo[] = {
//       {"txtNumeroBanco2", ekLabel, {184, 12, 102, 29}, 30, efBold | efCentre | efFixedBox},
//       {"RLLabel68", ekLabel, {4, 45, 70, 10}, 8, 0, "Local de Pagamento"},
//       {"RLDraw18", ekHLine, {0, 38, 763, 13}},
//   };
//   TReportBand& band = report.AddBand("RLBand1", 768, 425);
//   band.AddElements(kRecibo);
//   band.OnBeforePrint = [&](TReportBand& b, bool&) { b.Element("txtNumeroBanco2").SetText("748-X"); };
//   report.OnDataCount = [&] { return titulos; };
//   report.OnDataRecord = [&](int recordNo) { indice = recordNo - 1; return true; };
//   report.PreviewModal();  // or Print(), ExportPdf(...), ExportHtml(...), ExportJpeg(...)
#include "print/report/PageModel.h"
#include "print/report/ReportBand.h"

#include <QMarginsF>
#include <QSizeF>
#include <functional>

class QIODevice;

namespace cob::report {

inline constexpr QSizeF kPaperA4{210, 297};
inline constexpr QSizeF kPaperA5{148, 210};

// Progress of page preparation; the report calls Start once, Step after every
// record (false: the operator cancelled) and Finish at the end.
class TProgress {
 public:
  virtual ~TProgress() = default;
  virtual void Start(const QString& caption, int total) = 0;
  virtual bool Step(int done) = 0;
  virtual void Finish() = 0;
};

class TReport {
 public:
  explicit TReport(QString name = {});
  ~TReport();
  TReport(const TReport&) = delete;
  TReport& operator=(const TReport&) = delete;

  const QString& Name() const { return fName; }

  // Paper in millimetres as given upright (A4 is 210 x 297); `landscape`
  // turns it. Raises ECobException for a size that is not positive.
  void SetPaper(QSizeF millimetres, bool landscape = false);
  QSizeF PaperMm() const;  // as laid, width first
  QSizeF PaperPx() const;
  bool Landscape() const { return fLandscape; }
  QSizeF UprightPaperMm() const { return fPaperMm; }

  void SetMarginsMm(double left, double top, double right, double bottom);
  const QMarginsF& MarginsMm() const { return fMarginsMm; }
  // The printable area in design pixels from the paper's top-left corner.
  QRectF PrintableRect() const;

  QString Title;           // document title of the PDF, title of the job
  QString JobTitle;        // name of the print job
  QString PreviewCaption;  // caption of the preview window; Title when empty
  bool ShowProgress = false;
  bool PrintDialog = false;
  // Elements outside the bands move down with the bands printed above them
  // on their page, by as much as those bands grew; otherwise they keep
  // their place on the paper.
  bool PageElementsFollowGrowth = false;

  TReportBand& AddBand(const QString& name, double width, double height);
  TReportBand& Band(const QString& name);  // raises ECobException when missing
  const std::vector<std::unique_ptr<TReportBand>>& Bands() const { return fBands; }

  // Elements outside the bands: boxes from the paper's top-left corner.
  void AddPageElements(std::span<const TElementRow> rows);
  TReportBand& PageElements() { return *fPageElements; }
  const TReportBand& PageElements() const { return *fPageElements; }

  // The element of that name in any band or among the page elements;
  // raises ECobException naming it when missing.
  TReportElement& Element(const QString& name);

  // Report start; then the data loop runs record numbers 1 to OnDataCount()
  // (1 when unset), calling OnDataRecord first (false ends the data early).
  std::function<void(TReport&)> OnBeforePrint;
  std::function<int()> OnDataCount;
  std::function<bool(int recordNo)> OnDataRecord;

  // Multiplies every band, element and font by `factor`; the report never
  // scales by itself.
  void Scale(double factor);

  // Progress of page preparation: `progress` (not owned) when set, else the
  // progress window when ShowProgress is on, else none.
  void SetProgress(TProgress* progress) { fProgress = progress; }

  // Runs the report into `sink`. False when the operator cancelled: the sink
  // may have had pages, which the caller must discard. Exceptions of the
  // handlers pass through.
  bool PrepareTo(TPageSink& sink);
  // Runs the report into Pages(); false (and no pages) when cancelled.
  bool Prepare();
  const TPageStore& Pages() const { return fPages; }

  // Outputs (see report/output/). Each prepares the pages first; a cancelled
  // preparation writes nothing and returns false. A file that cannot be
  // written raises ECobException naming it, and leaves no file behind.
  void PreviewModal();
  bool Print();
  bool ExportPdf(const QString& fileName);
  bool ExportPdf(QIODevice& stream);
  bool ExportHtml(const QString& fileName);
  // One JPEG per page, named by `fileName` from the page number (from 1).
  bool ExportJpeg(const std::function<QString(int pageNo)>& fileName);

 private:
  TProgress* ProgressToUse(std::unique_ptr<TProgress>& owned);

  QString fName;
  QSizeF fPaperMm = kPaperA4;
  bool fLandscape = false;
  QMarginsF fMarginsMm;
  TImagePool fImages;
  std::vector<std::unique_ptr<TReportBand>> fBands;
  std::unique_ptr<TReportBand> fPageElements;
  TProgress* fProgress = nullptr;
  TPageStore fPages;
};

}  // namespace cob::report
