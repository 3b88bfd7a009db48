#include "print/layouts/LayoutBoleto.h"

#include "print/CobBoletoFCReportFr.h"

namespace cob::layouts {

using namespace report;

std::unique_ptr<TReport> CriarLayoutBoleto(TCobBoletoFCReportFr& AForm) {
  auto relatorio = std::make_unique<TReport>(QStringLiteral("LayoutBoleto"));
  relatorio->SetPaper(kPaperA4);
  // Design margins; the printer's own replace them when the report starts.
  relatorio->SetMarginsMm(4, 5, 3, 5);
  // In print order: the optional band of the layout, the receipt, the slip.
  CriarBandaComprovanteEntrega2(*relatorio, AForm);
  CriarBandaPix(*relatorio, AForm);
  CriarBandaComprovanteEntrega(*relatorio, AForm);
  CriarBandaRecibo(*relatorio, AForm);
  CriarBandaFichaCompensacao(*relatorio, AForm);

  TReport& r = *relatorio;
  r.OnBeforePrint = [&AForm](TReport& rel) { AForm.BeforePrint(rel, QStringLiteral("txtSwHousePadrao")); };
  r.OnDataCount = [&AForm] { return AForm.DataCount(); };
  r.OnDataRecord = [&AForm](int recNo) { return AForm.DataRecord(recNo); };
  return relatorio;
}

}  // namespace cob::layouts
