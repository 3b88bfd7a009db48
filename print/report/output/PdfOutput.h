#pragma once
// PDF output: pages drawn by the renderer onto Qt's PDF writer, which keeps
// text as text and embeds each font and each shared picture once. Pages are
// drawn as they arrive, so a long run does not hold its pages in memory.
// The writer works on a thread of its own (see WriterThread.h), a few pages
// behind the one being prepared: preparing the next page and writing (and
// compressing) the last one overlap.
#include "print/report/PageModel.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QList>
#include <QFont>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace cob::report {

class TReport;
class TWriterJob;

// The page layout of a report's paper, without margins (the report places
// its margins itself).
QPageLayout PaperLayout(const TReport& report);

class TPdfSink : public TPageSink {
 public:
  TPdfSink(QIODevice& device, const TReport& report);
  ~TPdfSink() override;

  void AddPage(TReportPage&& page) override;
  void AddPages(const TPageStore& pages);
  // Completes the document; a document without pages gets one blank page.
  void Finish();

 private:
  void Queue(TReportPage&& page);
  void Write(const QList<QFont>& reportFonts);  // the writer thread
  void Draw(TReportPage& page);
  void Stop();

  QPdfWriter fWriter;
  QPainter fPainter;
  bool fStarted = false;
  bool fFinished = false;

  std::mutex fLock;
  std::condition_variable fChanged;
  std::deque<TReportPage> fQueue;  // pages waiting for the writer
  std::deque<TReportPage> fDrawn;  // pages written, freed by the preparing thread
  bool fClosing = false;           // no more pages will come
  std::unique_ptr<TWriterJob> fWriterJob;  // last: started once the rest is ready
};

// Writes `pages` as a PDF file (raises ECobException naming the file when it
// cannot be written) or into `stream`.
void WritePdf(const TReport& report, const TPageStore& pages, const QString& fileName);
void WritePdf(const TReport& report, const TPageStore& pages, QIODevice& stream);

}  // namespace cob::report
