#pragma once
// TCobBoletoFCReport: the boleto printer. For each print run it builds the
// report form, picks the report of the layout, hands the settings to the
// report engine and then previews, prints, or writes the output of the
// filter: a PDF file or stream, an HTML file, or one JPEG file per page.
// Exports write a temporary file that replaces the final one only when
// complete; a file that cannot be written raises ECobException naming it.
#include "boleto/impressao/CobBoletoFCClass.h"

class TCobBoletoFCReport : public TCobBoletoFCClass {
 public:
  explicit TCobBoletoFCReport(TComponent* AOwner = nullptr);

  // The base checks (link, non-empty title list), then the run. Returns
  // after the preview is closed or the pages are sent or written.
  void Imprimir() override;
  // The base checks (link, stream, title list); only the PDF filter may
  // write to a stream (kStreamApenasPDF otherwise). No file is written.
  void Imprimir(QIODevice* AStream) override;

 private:
  void ImprimirInternal(QIODevice* AStream);
};
