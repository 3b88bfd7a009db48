/*
 * Runs one print of the boleto printer. Both Imprimir overloads run the base checks and then
 * ImprimirInternal. ImprimirInternal builds a report form on its own stack, takes the report of
 * the current layout, copies the printer settings into it, and then previews, prints or exports
 * according to Filtro. The form is destroyed when ImprimirInternal returns, so the report
 * reference is valid only inside it.
 */
#include "print/CobBoletoFCReport.h"

#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "print/CobBoletoFCReportErros.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/report/output/PrinterOutput.h"

using namespace cob::report;

namespace {

// The name without the extension of its last part: C:/out/lote.2024.jpg
// gives C:/out/lote.2024; a name without one is kept.
QString SemExtensao(const QString& ANome) {
  const qsizetype ponto = ANome.lastIndexOf(QLatin1Char('.'));
  // Both separators are checked so that a dot in a folder name is not taken as an extension. For
  // C:/a.b/lote the slash is at 5 and the dot at 3, so the name is kept.
  const qsizetype barra = qMax(ANome.lastIndexOf(QLatin1Char('/')), ANome.lastIndexOf(QLatin1Char('\\')));
  return ponto > barra ? ANome.left(ponto) : ANome;
}

}  // namespace

TCobBoletoFCReport::TCobBoletoFCReport(TComponent* AOwner) : TCobBoletoFCClass(AOwner) {}

void TCobBoletoFCReport::Imprimir() {
  TCobBoletoFCClass::Imprimir();
  ImprimirInternal(nullptr);
}

void TCobBoletoFCReport::Imprimir(QIODevice* AStream) {
  TCobBoletoFCClass::Imprimir(AStream);
  // The stream check comes after the base checks, so those errors take precedence over
  // kStreamApenasPDF.
  if (Filtro() != fiPDF) throw ECobException(CobErros::kStreamApenasPDF);
  ImprimirInternal(AStream);
}

void TCobBoletoFCReport::ImprimirInternal(QIODevice* AStream) {
  // The form owns every report. relatorio is a reference into it and lives only as long as the
  // form.
  TCobBoletoFCReportFr form(this);
  TReport& relatorio = form.Relatorio(LayOut());

  TPrinterSettings& impressora = ReportPrinter();
  // A copy count of 0 or less leaves the printer's own count unchanged.
  if (NumCopias() > 0 && NumCopias() != impressora.Copies) impressora.Copies = NumCopias();
  relatorio.PrintDialog = MostrarSetup();
  relatorio.ShowProgress = MostrarProgresso();
  relatorio.Title = TituloRelatorio();
  relatorio.JobTitle = QStringLiteral("boleto ") + fCobBoleto->Banco()->Nome();
  // Empty: the preview's own caption.
  relatorio.PreviewCaption = TituloPreview();
  // An empty PrinterName keeps whichever printer the settings already select.
  if (!PrinterName().isEmpty()) impressora.PrinterName = PrinterName();

  switch (Filtro()) {
    case fiNenhum:
      if (MostrarPreview()) {
        // Only the preview clears the title; direct printing keeps TituloRelatorio.
        relatorio.Title.clear();
        relatorio.PreviewModal();
      } else {
        relatorio.Print();
      }
      return;
    case fiHTML: relatorio.ExportHtml(NomeArquivo()); return;
    case fiPDF:
      if (AStream)
        relatorio.ExportPdf(*AStream);
      else
        relatorio.ExportPdf(NomeArquivo());
      return;
    // The extension is dropped and each page number is appended with three digits. C:/out/lote.jpg
    // gives C:/out/lote001.jpeg, lote002.jpeg, and so on. The printer's NomeArquivo keeps the
    // shortened name after the run.
    case fiJPG: {
      const QString base = SemExtensao(NomeArquivo());
      SetNomeArquivo(base);
      relatorio.ExportJpeg([&base](int APagina) {
        return base + QStringLiteral("%1.jpeg").arg(APagina, 3, 10, QLatin1Char('0'));
      });
      return;
    }
  }
}
