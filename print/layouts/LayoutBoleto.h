#pragma once
// The standard boleto page: A4 portrait, and for every title the optional
// band of its layout, the payer's receipt (RLBand1) and the compensation
// slip (RLBand2), which copies what the receipt computed for the same title.
#include <memory>

#include "print/report/Report.h"

class TCobBoletoFCReportFr;

namespace cob::layouts {

std::unique_ptr<report::TReport> CriarLayoutBoleto(TCobBoletoFCReportFr& AForm);

// The bands, each with its element table and print handler. The three
// optional bands start hidden; the form shows the one of its layout.
void CriarBandaComprovanteEntrega(report::TReport& ARelatorio, TCobBoletoFCReportFr& AForm);
void CriarBandaComprovanteEntrega2(report::TReport& ARelatorio, TCobBoletoFCReportFr& AForm);
void CriarBandaPix(report::TReport& ARelatorio, TCobBoletoFCReportFr& AForm);
void CriarBandaRecibo(report::TReport& ARelatorio, TCobBoletoFCReportFr& AForm);
void CriarBandaFichaCompensacao(report::TReport& ARelatorio, TCobBoletoFCReportFr& AForm);

}  // namespace cob::layouts
