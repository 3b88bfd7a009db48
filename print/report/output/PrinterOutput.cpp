#include "print/report/output/PrinterOutput.h"

#include "boleto/base/Error.h"
#include "print/report/PageRenderer.h"
#include "print/report/Report.h"
#include "print/report/ReportErros.h"
#include "print/report/output/PdfOutput.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace cob::report {

TPrinterSettings& ReportPrinter() {
  static TPrinterSettings settings;
  return settings;
}

bool PrintPages(const TReport& report, const TPageStore& pages) {
  const QString pdfFile = qEnvironmentVariable(kPrintToPdfVariable);
  QPrinter printer(QPrinter::HighResolution);
  const TPrinterSettings& settings = ReportPrinter();
  if (pdfFile.isEmpty() && !settings.PrinterName.isEmpty()) printer.setPrinterName(settings.PrinterName);
  if (settings.Copies > 0) printer.setCopyCount(settings.Copies);
  printer.setDocName(report.JobTitle.isEmpty() ? report.Title : report.JobTitle);
  printer.setFullPage(true);
  printer.setPageLayout(PaperLayout(report));
  if (report.PrintDialog) {
    QPrintDialog dialog(&printer);
    dialog.setMinMax(1, qMax(1, pages.Count()));
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  if (!pdfFile.isEmpty()) {
    WritePdf(report, pages, pdfFile);
    return true;
  }
  // With no printer installed Qt leaves the name empty (and, without the
  // system's print support, falls back to a PDF with no file name): it
  // cannot start. A print dialog may still have sent the pages to a file.
  if (printer.printerName().isEmpty() && printer.outputFileName().isEmpty())
    throw ECobException(CobErros::kNenhumaImpressora);
  QPainter painter;
  if (!painter.begin(&printer))
    throw ECobException(CobErros::kImpressaoFalhou + QLatin1Char('"') + printer.printerName() + QLatin1Char('"'));
  int first = 0;
  int last = pages.Count();
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = printer.fromPage() - 1;
    last = qMin(qMax(printer.toPage(), printer.fromPage()), pages.Count());
  }
  const double scale = printer.resolution() / kDesignDpi;
  for (int i = first; i < last; ++i) {
    if (i > first) printer.newPage();
    RenderPage(painter, pages.Page(i), scale);
  }
  painter.end();
  return true;
}

}  // namespace cob::report
