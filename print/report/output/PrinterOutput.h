#pragma once
// Printing: prepared pages drawn by the renderer onto the system printer.
// When the environment variable QUELVARO_PRINT_TO_PDF names a file, the
// pages go to that PDF file instead; everything else stays the same.
#include "print/report/PageModel.h"

#include <QString>

namespace cob::report {

class TReport;

// Printer settings shared by every report of the program; they keep their
// values after a run. Copies 0 leaves the printer's own count.
struct TPrinterSettings {
  int Copies = 0;
  QString PrinterName;  // empty: the default printer
};
TPrinterSettings& ReportPrinter();

inline constexpr const char* kPrintToPdfVariable = "QUELVARO_PRINT_TO_PDF";

// Prints `pages` of `report` (paper, title, print dialog when the report
// asks for one). False when the operator cancelled the print dialog. Raises
// ECobException when no printer is configured ("Nenhuma impressora
// configurada"), when the printer cannot be started or the PDF written.
bool PrintPages(const TReport& report, const TPageStore& pages);

}  // namespace cob::report
