#include "print/report/output/PdfOutput.h"

#include "print/report/PageRenderer.h"
#include "print/report/Report.h"
#include "print/report/output/OutputFile.h"

#include "print/report/output/ThreadFonts.h"
#include "print/report/output/WriterThread.h"

#include <optional>
#include <utility>
#include <vector>

namespace cob::report {

namespace {
constexpr int kPdfResolution = 960;  // ten device units per design pixel
constexpr std::size_t kPagesAhead = 4;  // pages prepared and not yet written, at most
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
  // The writer loads its faces for the report's texts while the first page
  // is prepared.
  QList<QFont> fonts;
  auto collect = [&fonts](const TReportBand& band) {
    for (const auto& element : band.Elements()) {
      const TElementKind kind = element->Kind();
      if (kind != ekLabel && kind != ekAngleLabel && kind != ekMemo) continue;
      const QFont& font = element->Font();
      if (!fonts.contains(font)) fonts.append(font);
    }
  };
  for (const auto& band : report.Bands()) collect(*band);
  collect(report.PageElements());
  fWriterJob = std::make_unique<TWriterJob>([this, fonts] { Write(fonts); });
}

TPdfSink::~TPdfSink() { Stop(); }

void TPdfSink::Stop() {
  {
    std::lock_guard<std::mutex> lock(fLock);
    fClosing = true;
  }
  fChanged.notify_all();
  if (fWriterJob) fWriterJob->Wait();
}

void TPdfSink::AddPage(TReportPage&& page) { Queue(std::move(page)); }

void TPdfSink::AddPages(const TPageStore& pages) {
  for (const TReportPage& page : pages.All()) Queue(TReportPage(page));
}

void TPdfSink::Queue(TReportPage&& page) {
  std::deque<TReportPage> drawn;
  {
    std::unique_lock<std::mutex> lock(fLock);
    fChanged.wait(lock, [this] { return fQueue.size() < kPagesAhead; });
    fQueue.push_back(std::move(page));
    drawn.swap(fDrawn);
  }
  fChanged.notify_all();
  // `drawn` ends here, on this thread, with the glyphs it shaped.
}

void TPdfSink::Write(const QList<QFont>& reportFonts) {
  // Kept with the thread, which serves document after document.
  thread_local TThreadFonts fonts;
  for (const QFont& font : reportFonts) fonts.Warm(font);
  for (;;) {
    std::unique_lock<std::mutex> lock(fLock);
    fChanged.wait(lock, [this] { return !fQueue.empty() || fClosing; });
    if (fQueue.empty()) break;
    TReportPage page = std::move(fQueue.front());
    fQueue.pop_front();
    lock.unlock();
    fChanged.notify_all();
    // The texts are drawn with this thread's faces (and fonts, for lines
    // drawn from their characters); the page's own go back with it to the
    // preparing thread, which frees them.
    struct TOwn {
      QList<QGlyphRun> glyphs;
      std::optional<QFont> font;  // only for lines drawn from their characters
    };
    std::vector<TOwn> own;
    own.reserve(page.items.size());
    auto exchange = [&page, &own] {
      auto next = own.begin();
      for (TPagePrimitive& item : page.items) {
        if (item.kind != pkText) continue;
        std::swap(item.glyphs, next->glyphs);
        if (next->font) std::swap(item.font, *next->font);
        ++next;
      }
    };
    for (const TPagePrimitive& item : page.items) {
      if (item.kind != pkText) continue;
      TOwn mine{fonts.Runs(item.glyphs), std::nullopt};
      if (!(item.flags & pfPlaced) || mine.glyphs.isEmpty()) mine.font = fonts.Font(item.font);
      own.push_back(std::move(mine));
    }
    exchange();
    Draw(page);
    exchange();
    own.clear();
    lock.lock();
    fDrawn.push_back(std::move(page));
  }
  // Ended here, on the thread that drew: with Finish() the document is
  // completed (a blank page when nothing came); otherwise it is left as is.
  if (fFinished && !fStarted) fPainter.begin(&fWriter);
  if (fPainter.isActive()) fPainter.end();
}

void TPdfSink::Draw(TReportPage& page) {
  if (!fStarted) {
    fPainter.begin(&fWriter);
    fStarted = true;
  } else {
    fWriter.newPage();
  }
  RenderPage(fPainter, page, kPdfResolution / kDesignDpi);
}

void TPdfSink::Finish() {
  if (fFinished) return;
  {
    std::lock_guard<std::mutex> lock(fLock);
    fFinished = true;
  }
  Stop();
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
