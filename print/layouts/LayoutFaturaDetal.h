#pragma once
// The back page of the detailed invoice: a mailing sheet with the company's
// trade name, the payer as addressee and the beneficiary as sender.
#include "print/report/Report.h"

class TCobCedente;
class TCobTitulo;

namespace cob::layouts {

// Adds the band rlVerso, hidden until a title with Verso set shows it.
report::TReportBand& CriarBandaVerso(report::TReport& ARelatorio);
// Fills the back page for the title.
void PreencherVerso(report::TReportBand& AVerso, const TCobTitulo& ATitulo, const TCobCedente& ACedente);

}  // namespace cob::layouts
