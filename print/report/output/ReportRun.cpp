// The outputs of TReport: each prepares the pages (with the progress window
// when the report asks for it) and hands them to one output. Nothing is
// written when the preparation is cancelled or a handler raises.
#include "boleto/base/Error.h"
#include "print/report/Report.h"
#include "print/report/ReportErros.h"
#include "print/report/output/HtmlOutput.h"
#include "print/report/output/JpegOutput.h"
#include "print/report/output/OutputFile.h"
#include "print/report/output/PdfOutput.h"
#include "print/report/output/PreviewWindow.h"
#include "print/report/output/PrinterOutput.h"

#include <QBuffer>

namespace cob::report {

void TReport::PreviewModal() {
  if (!Prepare()) return;
  TPreviewWindow window(fPages, PreviewCaption.isEmpty() ? Title : PreviewCaption,
                        [this] { PrintPages(*this, fPages); });
  window.exec();
}

bool TReport::Print() {
  if (!Prepare()) return false;
  return PrintPages(*this, fPages);
}

bool TReport::ExportPdf(const QString& fileName) {
  TOutputFile file(fileName);
  {
    // Pages are drawn as they are completed and not kept.
    TPdfSink pdf(file.Device(), *this);
    if (!PrepareTo(pdf)) return false;
    pdf.Finish();
  }
  file.Commit();
  return true;
}

bool TReport::ExportPdf(QIODevice& stream) {
  if (!stream.isWritable()) throw ECobException(CobErros::kFluxoNaoGravavel);
  // The document is completed in memory first, so that a cancelled run
  // leaves nothing in the stream.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TPdfSink pdf(buffer, *this);
    if (!PrepareTo(pdf)) return false;
    pdf.Finish();
  }
  if (stream.write(bytes) != bytes.size()) throw ECobException(CobErros::kFluxoNaoGravavel);
  return true;
}

bool TReport::ExportHtml(const QString& fileName) {
  if (!Prepare()) return false;
  WriteHtml(fPages, Title, fileName);
  return true;
}

bool TReport::ExportJpeg(const std::function<QString(int pageNo)>& fileName) {
  if (!Prepare()) return false;
  WriteJpegPages(fPages, fileName);
  return true;
}

}  // namespace cob::report
