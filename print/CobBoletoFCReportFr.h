#pragma once
// TCobBoletoFCReportFr: the report form of one print run. The printer
// creates it with itself as the owner and frees it at the end of the run. It
// builds the report of the printer's layout, shows the optional bands of the
// standard page that the layout asks for, shows the CIP fields only for the
// banks that print them, rescales the reports when the printer asks, and
// serves the band handlers of the layouts: the title being printed, its
// instruction lines, logos and the PIX QR code.
#include <QStringList>
#include <memory>
#include <vector>

#include "boleto/impressao/CobBoletoFCClass.h"
#include "print/report/Report.h"

class TCobBoleto;
class TCobBoletoFCReport;
class TCobTitulo;

class TCobBoletoFCReportFr {
 public:
  explicit TCobBoletoFCReportFr(TCobBoletoFCReport* AOwner);
  ~TCobBoletoFCReportFr();
  TCobBoletoFCReportFr(const TCobBoletoFCReportFr&) = delete;
  TCobBoletoFCReportFr& operator=(const TCobBoletoFCReportFr&) = delete;

  // The report that prints ALayOut. Raises kLayoutNaoDisponivel, naming
  // the layout and its report, for a layout whose report this version does
  // not have.
  cob::report::TReport& Relatorio(TCobBolLayOut ALayOut);
  cob::report::TReport& LayoutBoleto() { return *fLayoutBoleto; }

  TCobBoletoFCReport* BoletoFC() const { return fBoletoFC; }
  TCobBoleto* CobBoleto() const;
  // The title being printed: the printer's IndiceImprimirIndividual when it
  // is 0 or more, else the current record. Raises the list's index error
  // outside the list.
  TCobTitulo* GetCobTitulo() const;
  int Indice() const { return fIndice; }
  // The instruction lines of the title being printed.
  QStringList& MensagemPadrao() { return fMensagemPadrao; }

  // Data handlers shared by every report: one record per title, or only the
  // first when one title is printed alone.
  int DataCount() const;
  bool DataRecord(int ARecNo);
  // Start handler: record index 0, the maker's line into AElementoSwHouse,
  // the printer's margins.
  void BeforePrint(cob::report::TReport& ARelatorio, const QString& AElementoSwHouse);
  void AjustarMargem(cob::report::TReport& ARelatorio);
  // The CIP fields are shown only for the banks that print them.
  void ValidarCIP();
  // Paints the QR code of AEMV into the image element (one pixel per
  // module, black on white, a quiet zone of one module; the element scales
  // it to its box), shows it and brings it to the front of its band; hides
  // it when the text is blank. The element's text keeps the payload.
  void printEMVPix(const QString& AEMV, cob::report::TReportBand& ABanda, cob::report::TReportElement& AImagem);
  // The bank logo through the printer's CarregaLogo into the element's
  // picture (what it held stays when no logo is found).
  void CarregaLogo(cob::report::TReportElement& AImagem);

 private:
  TCobBoletoFCReport* fBoletoFC;
  QStringList fMensagemPadrao;
  int fIndice = 0;
  std::unique_ptr<cob::report::TReport> fLayoutBoleto;
  // The reports of the other layouts.
  std::vector<std::unique_ptr<cob::report::TReport>> fOutrosLayouts;
};
