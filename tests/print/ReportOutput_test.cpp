/*
 * Checks each way a prepared report leaves the program: PDF to a file or a stream, JPEG pages,
 * self-contained HTML, page images, the modal preview and printing. Every report comes from
 * SlipReport, whose bands fit four to an A4 page, so N records give N/4 pages rounded up (5 give
 * 2, 60 give 15, 9 give 3). The output is read back through command-line tools (pdfinfo,
 * pdftotext, pdftoppm, zbarimg, identify) run by RunTool. Each cancel or failure case also uses
 * Files to check that nothing, partial or temporary, is left in the output directory.
 */
#include "ReportFixture.h"
#include "boleto/base/Error.h"
#include "print/report/output/JpegOutput.h"
#include "print/report/output/PdfOutput.h"
#include "print/report/output/PrinterOutput.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <map>
#include <QBuffer>
#include <QDir>
#include <QKeyEvent>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace reportfixture;

// Runs a tool and returns only its standard output. A tool that never finishes, or fails to start,
// yields "<timeout>", so any comparison against it fails instead of hanging the test.
QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // Two minutes gives room to rasterise a page at 300 dpi on a slow machine.
  if (!process.waitForFinished(120000)) return QStringLiteral("<timeout>");
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns the value pdfinfo prints for one field, trimmed. It returns an empty string when the
// field is absent or the tool produced nothing.
QString PdfInfo(const QString& pdf, const QString& field) {
  // The field is inserted into the pattern as it is, so it must hold no regex metacharacters.
  // MultilineOption makes ^ and $ match at each line of the output.
  const QRegularExpression line(QLatin1Char('^') + field + QStringLiteral(":\\s*(.*)$"),
                                QRegularExpression::MultilineOption);
  return line.match(RunTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// Hidden files are listed too, so a leftover temporary file with a leading dot still makes an
// emptiness check fail. The names come back sorted, so lists can be compared exactly.
QStringList Files(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Cancels the preparation after `after` records.
struct CancelAfter : TProgress {
  explicit CancelAfter(int count) : after(count) {}
  void Start(const QString&, int) override {}
  // With after = 41, Step(41) returns false, so preparation stops once 41 records are done.
  bool Step(int done) override { return done < after; }
  void Finish() override {}
  int after;
};

TEST(ReportOutput, PdfHasPaperTitleTextAndReadableCodes) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("boletos.pdf"));
  // Five records give two pages: four on the first and one on the second.
  auto report = SlipReport(5);  // four 280-pixel bands fit on an A4 page
  ASSERT_TRUE(report->ExportPdf(pdf));
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Boletos de teste"));
  // The directory holds only the finished PDF, so the writer left no temporary file beside it.
  EXPECT_EQ(Files(dir), QStringList{QStringLiteral("boletos.pdf")});

  const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // A mix of fixed labels, formatted values and both the first and last record; the accented
  // phrases check that non-ASCII text comes through.
  for (const char* expected : {"Local de Pagamento", "748-X", "1.234,56", "Registro 1", "Registro 5",
                               "Não receber após o vencimento.", "cobrados no próximo boleto."}) {
    SCOPED_TRACE(expected);
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected)));
  }

  const QString png = dir.filePath(QStringLiteral("page"));
  // Only page 1 is rasterised, at 300 dpi. With -singlefile the image is written as "page.png",
  // without a page suffix.
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"),
                                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, png});
  // zbarimg prints one "SYMBOLOGY:data" line for each symbol it decodes, so both the interleaved 2
  // of 5 bar code and the QR code must be readable from the same page image.
  const QStringList decoded = RunTool(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), png + QStringLiteral(".png")})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_TRUE(decoded.contains(QStringLiteral("I2/5:") + kBarcode)) << decoded.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(decoded.contains(QStringLiteral("QR-Code:") + kPix)) << decoded.join(QLatin1Char('|')).toStdString();
}

// Pages travel to the PDF writer while the next ones are prepared: a long
// run keeps every page, in order, and one stopped midway (by the progress or
// by a handler) leaves nothing behind.
TEST(ReportOutput, LongPdfKeepsEveryPageInOrderAndAStopMidwayLeavesNothing) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("lote.pdf"));
  // Sixty records on four-record pages make a run long enough that writing overlaps preparation.
  auto report = SlipReport(60);  // fifteen pages of four records
  ASSERT_TRUE(report->ExportPdf(pdf));
  ASSERT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("15"));
  for (int page = 1; page <= 15; ++page) {
    SCOPED_TRACE(page);
    const QString number = QString::number(page);
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                                               number, pdf, QStringLiteral("-")});
    auto has = [&text](int record) {
      // \b keeps "Registro 1" from matching inside "Registro 12".
      return text.contains(QRegularExpression(QStringLiteral("\\bRegistro %1\\b").arg(record)));
    };
    // Page p holds records 4p-3 to 4p. For p = 3 that is records 9 to 12, while 13 and 8 belong to
    // the neighbouring pages.
    for (int record = 4 * page - 3; record <= 4 * page; ++record) EXPECT_TRUE(has(record)) << record;
    EXPECT_FALSE(has(4 * page + 1));
    EXPECT_FALSE(has(4 * page - 4));
  }
  // The good file is removed here, so the emptiness check at the end covers only the two stopped
  // runs.
  QFile::remove(pdf);

  {
    SCOPED_TRACE("cancelled after many pages");
    // Stopping at record 41 falls on page 11, after ten full pages have already gone to the
    // writer.
    CancelAfter cancel(41);
    report->SetProgress(&cancel);
    EXPECT_FALSE(report->ExportPdf(pdf));
    // The progress is cleared before the next block, which must stop by an exception rather than
    // by cancelling.
    report->SetProgress(nullptr);
  }
  {
    SCOPED_TRACE("handler raises after many pages");
    report->OnDataRecord = [](int recordNo) {
      if (recordNo == 45) throw ECobException(QStringLiteral("falha no registro 45"));
      return true;
    };
    EXPECT_THROW(report->ExportPdf(pdf), ECobException);
  }
  EXPECT_TRUE(Files(dir).isEmpty());
}

// Two documents written at once, page by page in turn, each on a writer of
// its own: both complete, each with its own pages.
TEST(ReportOutput, TwoPdfsWrittenAtOnceBothComplete) {
  QTemporaryDir dir;
  auto report = SlipReport(40);  // ten pages
  // Prepare alone lays out the pages without writing them; the two sinks below then write them by
  // hand.
  ASSERT_TRUE(report->Prepare());
  const TPageStore& pages = report->Pages();
  ASSERT_EQ(pages.Count(), 10);
  const QString names[2] = {dir.filePath(QStringLiteral("a.pdf")), dir.filePath(QStringLiteral("b.pdf"))};
  {
    QFile a(names[0]), b(names[1]);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
    // Each sink has a device of its own but both read the same report. Interleaving their AddPage
    // calls checks that neither depends on state kept by the other.
    TPdfSink first(a, *report), second(b, *report);
    for (int i = 0; i < pages.Count(); ++i) {
      first.AddPage(TReportPage(pages.Page(i)));
      // The second document takes pages at even indices 0, 2, 4, 6 and 8, which gives 5 pages.
      if (i % 2 == 0) second.AddPage(TReportPage(pages.Page(i)));
    }
    first.Finish();
    // The QFile objects close when this block ends, before pdfinfo reads them.
    second.Finish();
  }
  EXPECT_EQ(PdfInfo(names[0], QStringLiteral("Pages")), QStringLiteral("10"));
  EXPECT_EQ(PdfInfo(names[1], QStringLiteral("Pages")), QStringLiteral("5"));
  const QString last = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("5"), QStringLiteral("-l"),
                                                             QStringLiteral("5"), names[1], QStringLiteral("-")});
  // Page 5 of b.pdf is page index 8, which holds records 33 to 36.
  EXPECT_TRUE(last.contains(QRegularExpression(QStringLiteral("\\bRegistro 33\\b")))) << last.toStdString();
}

TEST(ReportOutput, PdfPaperSizesAndOrientations) {
  struct Case {
    const char* name;
    QSizeF paper;
    bool landscape;
    double width, height;  // points
  };
  // Expected sizes are millimetres times 72/25.4. A4 is 210 x 297 mm, which gives 595.276 x
  // 841.89. The 80 x 270 roll turned to landscape becomes 270 x 80 mm, which gives 765.354 x
  // 226.772.
  const Case cases[] = {
      {"A4 portrait", kPaperA4, false, 595.276, 841.89},
      {"A5 landscape", kPaperA5, true, 595.276, 419.528},
      {"80 x 270 mm roll, landscape", QSizeF(80, 270), true, 765.354, 226.772},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    auto report = SlipReport(1);
    report->SetPaper(c.paper, c.landscape);
    ASSERT_TRUE(report->ExportPdf(pdf));
    // pdfinfo prints "W x H pts ...", so after splitting on spaces, item 0 is the width and item 2
    // is the height.
    const QStringList size = PdfInfo(pdf, QStringLiteral("Page size")).split(QLatin1Char(' '));
    ASSERT_GE(size.size(), 3);
    EXPECT_NEAR(size[0].toDouble(), c.width, 1.0);
    EXPECT_NEAR(size[2].toDouble(), c.height, 1.0);
  }
}

TEST(ReportOutput, PdfIntoAStreamWritesNoFile) {
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  // The working directory is switched to the empty temporary directory, so any file written to a
  // relative path would appear in the check below.
  QDir::setCurrent(dir.path());
  QByteArray bytes;
  QBuffer stream(&bytes);
  stream.open(QIODevice::WriteOnly);
  auto report = SlipReport(2);
  ASSERT_TRUE(report->ExportPdf(stream));
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  EXPECT_TRUE(Files(dir).isEmpty());
  QDir::setCurrent(previous);

  QByteArray untouched;
  QBuffer cancelled(&untouched);
  cancelled.open(QIODevice::WriteOnly);
  // CancelAfter(1) stops at the very first record. The untouched buffer then shows that nothing
  // reaches the stream before preparation completes.
  CancelAfter cancel(1);
  report->SetProgress(&cancel);
  EXPECT_FALSE(report->ExportPdf(cancelled));
  EXPECT_TRUE(untouched.isEmpty());
}

// A device that takes no byte.
class RefusingDevice : public QIODevice {
 protected:
  // Returning -1 from writeData makes every write on this device fail, even though it is open for
  // writing.
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(ReportOutput, PdfIntoAStreamThatCannotTakeItIsRefused) {
  QByteArray bytes;
  QBuffer readOnly(&bytes);
  // The buffer is open for reading only, so a write to it fails without touching bytes.
  readOnly.open(QIODevice::ReadOnly);
  RefusingDevice refusing;
  refusing.open(QIODevice::WriteOnly);
  const std::pair<const char*, QIODevice*> streams[] = {{"opened for reading", &readOnly}, {"refusing the bytes", &refusing}};
  for (const auto& [name, stream] : streams) {
    SCOPED_TRACE(name);
    auto report = SlipReport(1);
    try {
      report->ExportPdf(*stream);
      ADD_FAILURE() << "no exception";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Não foi possível gravar o PDF no fluxo de saída"));
    }
  }
  // Neither stream received a byte, not even a PDF header.
  EXPECT_TRUE(bytes.isEmpty());
}

// Three image pixels per design pixel, recorded as 288 dots per inch, so
// that the page prints at its paper size.
TEST(ReportOutput, JpegPagesAtThreeTimesTheDesignResolution) {
  QTemporaryDir dir;
  auto report = SlipReport(5);
  // The page number is padded with zeros to three digits, so page 1 becomes "boleto001.jpeg".
  ASSERT_TRUE(report->ExportJpeg([&](int pageNo) {
    return dir.filePath(QStringLiteral("boleto%1.jpeg").arg(pageNo, 3, 10, QLatin1Char('0')));
  }));
  EXPECT_EQ(Files(dir), (QStringList{QStringLiteral("boleto001.jpeg"), QStringLiteral("boleto002.jpeg")}));
  for (const QString& name : Files(dir)) {
    SCOPED_TRACE(qPrintable(name));
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // FF D8 FF is the JPEG start-of-image marker followed by the next marker's prefix.
    EXPECT_TRUE(file.read(3) == QByteArray("\xFF\xD8\xFF", 3));
    // The identify fields are format, width, height, quality, resolution and its unit. 210 mm at
    // 288 dpi is 2381 pixels, and 297 mm is 3368 pixels.
    EXPECT_EQ(RunTool(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h %Q %x %U"),
                                                    dir.filePath(name)}),
              QStringLiteral("JPEG 2381 3368 100 288 PixelsPerInch"));
  }
}

// libjpeg's own refusal (here of a picture wider than JPEG allows) comes
// back in its words.
TEST(ReportOutput, JpegEncoderRefusalIsNamed) {
  // One pixel over the limit the library reports.
  QImage wide(65501, 1, QImage::Format_RGB32);
  wide.fill(Qt::white);
  try {
    EncodeJpeg(wide);
    ADD_FAILURE() << "no exception";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Não foi possível gerar a imagem JPEG da página: "
                                           "\"Maximum supported image dimension is 65500 pixels\""));
  }
}

// Pictures of a page (JPEG pages, the preview): where a narrow bar gets two
// pixels or more, every narrow bar and every wide bar takes the same whole
// number of pixels; at any scale the bars stay over their place.
TEST(ReportOutput, PageImageBarsOnWholePixels) {
  auto report = SlipReport(1);
  ASSERT_TRUE(report->Prepare());
  const TReportPage& page = report->Pages().Page(0);
  const TPagePrimitive* bars = nullptr;
  for (const TPagePrimitive& item : page.items)
    if (item.kind == pkBars) bars = &item;
  ASSERT_TRUE(bars);
  for (const double scale : {0.25, 1.0, 3.0}) {
    SCOPED_TRACE(scale);
    const QImage image = PageImage(page, scale);
    // The row scanned runs through the middle of the bar code's box, scaled the same way as the
    // image.
    const int y = qRound(bars->box.center().y() * scale);
    std::map<int, int> runs;  // width -> count, of the dark runs along the row
    int first = -1;
    int last = -1;
    // x runs one step past the last column, and that step counts as light. This closes a dark run
    // that reaches the right edge.
    for (int x = 0, run = 0; x <= image.width(); ++x) {
      const bool dark = x < image.width() && qGray(image.pixel(x, y)) < 128;
      if (dark) {
        if (first < 0) first = x;
        last = x;
        ++run;
      } else if (run > 0) {
        ++runs[run];
        run = 0;
      }
    }
    // At a ratio of 3, each pair of digits takes 4 wide and 6 narrow elements, which is 18
    // modules. 22 pairs give 396 modules, the start adds 4 and the stop adds 5, for 405.
    const double width = 405 * bars->module;  // 44 digits, ratio 3
    // One pixel of slack on each side allows for the rounding of the bar edges at each scale.
    EXPECT_GE(first, std::floor(bars->box.left() * scale) - 1);
    EXPECT_LE(last, std::ceil((bars->box.left() + width) * scale) + 1);
    // 69 narrow and 45 wide bars: start, 22 pairs of digits, stop.
    if (scale == 3.0) {
      // At scale 3 a narrow bar covers 3 pixels and a wide one 9, with no bar rounded to a
      // neighbouring width.
      EXPECT_EQ(runs, (std::map<int, int>{{3, 69}, {9, 45}}));
    }
  }
}

TEST(ReportOutput, HtmlIsOneSelfContainedFileWithItsText) {
  QTemporaryDir dir;
  const QString html = dir.filePath(QStringLiteral("boletos.html"));
  auto report = SlipReport(5);
  ASSERT_TRUE(report->ExportHtml(html));
  QFile file(html);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString content = QString::fromUtf8(file.readAll());
  // Five records make two pages, and each page carries one picture embedded as a base64 PNG.
  EXPECT_EQ(content.count(QStringLiteral("class=\"page\"")), 2);
  EXPECT_EQ(content.count(QStringLiteral("src=\"data:image/png;base64,")), 2);
  // No http or https reference, stylesheet link or script appears, so the file needs nothing
  // besides itself to display.
  EXPECT_FALSE(content.contains(QStringLiteral("http:")) || content.contains(QStringLiteral("https:")));
  EXPECT_FALSE(content.contains(QStringLiteral("<link")) || content.contains(QStringLiteral("<script")));
  for (const char* expected : {"<title>Boletos de teste</title>", "Local de Pagamento", "Registro 5",
                               "Multa de 2% e juros de 1% ao mês"}) {
    SCOPED_TRACE(expected);
    EXPECT_TRUE(content.contains(QString::fromUtf8(expected)));
  }
}

// Printed from a browser: A4 sheets at true size without margins, one page
// per sheet and no blank sheet after the last; fixed-width text falls back
// to a generic monospaced face where neither named face is installed.
TEST(ReportOutput, HtmlPrintsOneA4SheetPerPage) {
  QTemporaryDir dir;
  const QString html = dir.filePath(QStringLiteral("boletos.html"));
  ASSERT_TRUE(SlipReport(5)->ExportHtml(html));
  QFile file(html);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString content = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(content.contains(QStringLiteral("@page{size:A4 portrait;margin:0;}")));
  // Each page box has the paper's size in millimetres, so the browser prints it at true size.
  EXPECT_EQ(content.count(QStringLiteral("class=\"page\" style=\"width:210.00mm;height:297.00mm;\"")), 2);
  EXPECT_TRUE(content.contains(QStringLiteral(".page{margin:0;break-after:page;")));
  EXPECT_TRUE(content.contains(QStringLiteral(".page:last-child{break-after:auto;page-break-after:auto;}")));
  EXPECT_TRUE(content.contains(QStringLiteral("font-family:'Liberation Mono','Courier New',monospace;")));
  EXPECT_TRUE(content.contains(QStringLiteral("font-family:'Liberation Sans','Arial',sans-serif;")));
  // The monospaced stack must not end in the sans-serif fallback that belongs to the proportional
  // stack.
  EXPECT_FALSE(content.contains(QStringLiteral("'Liberation Mono',sans-serif")));

  // Another paper is named by its size.
  auto termica = SlipReport(1);
  termica->SetPaper(QSizeF(80, 270), true);
  ASSERT_TRUE(termica->ExportHtml(html));
  QFile outro(html);
  ASSERT_TRUE(outro.open(QIODevice::ReadOnly));
  // For paper other than A4, the @page size gives width first: landscape 80 x 270 mm becomes
  // "270.00mm 80.00mm".
  EXPECT_TRUE(QString::fromUtf8(outro.readAll()).contains(QStringLiteral("@page{size:270.00mm 80.00mm;margin:0;}")));
}

TEST(ReportOutput, UnwritablePathIsNamedAndLeavesNothing) {
  QTemporaryDir dir;
  // The parent directory does not exist, so opening any of these paths for writing fails.
  const QString missing = dir.filePath(QStringLiteral("nao-existe/saida"));
  struct Case {
    const char* name;
    std::function<void(TReport&)> run;
    QString file;
  };
  const Case cases[] = {
      {"pdf", [&](TReport& r) { r.ExportPdf(missing + QStringLiteral(".pdf")); }, missing + QStringLiteral(".pdf")},
      {"html", [&](TReport& r) { r.ExportHtml(missing + QStringLiteral(".html")); }, missing + QStringLiteral(".html")},
      {"jpeg", [&](TReport& r) { r.ExportJpeg([&](int) { return missing + QStringLiteral(".jpeg"); }); },
       missing + QStringLiteral(".jpeg")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto report = SlipReport(1);
    try {
      c.run(*report);
      ADD_FAILURE() << "no exception";
    } catch (const ECobException& e) {
      // Each format reports the path it could not open, word for word, through the same message.
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Não foi possível gravar o arquivo: \"%1\"").arg(c.file));
    }
    EXPECT_TRUE(Files(dir).isEmpty());
  }
}

TEST(ReportOutput, CancelOrFailureLeavesNoFile) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("boletos.pdf"));
  {
    SCOPED_TRACE("cancelled by the progress");
    auto report = SlipReport(10);
    // The run stops at the third record, and both the PDF and the HTML export report false instead
    // of throwing.
    CancelAfter cancel(3);
    report->SetProgress(&cancel);
    EXPECT_FALSE(report->ExportPdf(pdf));
    EXPECT_FALSE(report->ExportHtml(dir.filePath(QStringLiteral("b.html"))));
    // A cancelled preparation leaves no partial pages behind in the report.
    EXPECT_EQ(report->Pages().Count(), 0);
  }
  {
    SCOPED_TRACE("cancelled in the progress window");
    auto report = SlipReport(10);
    report->ShowProgress = true;
    bool seen = false;
    // The handler runs while bands are being laid out, so a progress dialog found among the
    // top-level windows is the one shown for this export. Cancelling it from here acts as a user
    // press.
    report->Band(QStringLiteral("Slip")).OnBeforePrint = [&](TReportBand&, bool&) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(w)) {
          seen = true;
          dialog->cancel();
        }
    };
    EXPECT_FALSE(report->ExportPdf(pdf));
    // seen confirms that the dialog was really up; otherwise the cancel path was never reached.
    EXPECT_TRUE(seen);
  }
  {
    SCOPED_TRACE("handler raises");
    auto report = SlipReport(10);
    report->OnDataRecord = [](int recordNo) {
      if (recordNo == 7) throw ECobException(QStringLiteral("falha no registro 7"));
      return true;
    };
    EXPECT_THROW(report->ExportPdf(pdf), ECobException);
  }
  EXPECT_TRUE(Files(dir).isEmpty());
}

// Sends the keys, in order, to the modal window once it is up and active
// (a shortcut reaches only the active window, and a busy machine may take a
// while to activate it); gives up waiting after about five seconds.
struct TKey {
  int key;
  Qt::KeyboardModifiers modifiers;
};
// Each attempt is a fresh 20 ms single-shot, so the event loop of the modal window keeps running
// between tries. keys and triesLeft are captured by copy, while caption must outlive the whole
// wait.
void PressWhenActive(std::vector<TKey> keys, QString* caption, int triesLeft = 250) {
  QTimer::singleShot(20, [keys, caption, triesLeft] {
    QWidget* modal = QApplication::activeModalWidget();
    if ((!modal || !modal->isActiveWindow()) && triesLeft > 0) {
      PressWhenActive(keys, caption, triesLeft - 1);
      return;
    }
    // An ASSERT inside the lambda returns only from the lambda. The caller sees the failure
    // through caption staying empty.
    ASSERT_NE(modal, nullptr);
    *caption = modal->windowTitle();
    for (const TKey& k : keys) {
      QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
      QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers);
      // sendEvent delivers each press and release at once and in order, so Escape arrives only
      // after the Ctrl+P print has been handled.
      QApplication::sendEvent(modal, &press);
      QApplication::sendEvent(modal, &release);
    }
  });
}

TEST(ReportOutput, PreviewPrintsWithCtrlPAndClosesWithEsc) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("impresso.pdf"));
  // The environment variable redirects printing to this PDF file, so no real printer is needed.
  qputenv(kPrintToPdfVariable, pdf.toLocal8Bit());
  auto report = SlipReport(5);
  report->PreviewCaption = QStringLiteral("Visualizar boleto");
  QString caption;
  // The keys are scheduled before PreviewModal is called, because PreviewModal blocks in its own
  // event loop, and that is where the timer fires.
  PressWhenActive({{Qt::Key_P, Qt::ControlModifier}, {Qt::Key_Escape, Qt::NoModifier}}, &caption);
  report->PreviewModal();
  qunsetenv(kPrintToPdfVariable);
  EXPECT_EQ(caption, QStringLiteral("Visualizar boleto"));
  // After Escape no modal window remains open.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Ctrl+P printed all five records, which make two pages.
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
}

TEST(ReportOutput, PrintGoesToThePdfNamedByTheEnvironment) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("impresso.pdf"));
  qputenv(kPrintToPdfVariable, pdf.toLocal8Bit());
  auto report = SlipReport(9);
  const bool printed = report->Print();
  // The variable is cleared before the assertions, so a failure cannot leave printing redirected
  // for later tests.
  qunsetenv(kPrintToPdfVariable);
  ASSERT_TRUE(printed);
  // Nine records give three pages: four, four and one.
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Boletos de teste"));
}

}  // namespace
