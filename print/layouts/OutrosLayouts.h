#pragma once
// The reports of the layouts other than the standard page, each built from
// its element tables with its band handlers, which fill the elements by name
// from the title being printed. The report form owns the report it builds.
#include <memory>
#include <vector>

#include "print/report/Report.h"

class TCobBoletoFCReportFr;

namespace cob::layouts {

// Booklet: three slips per A4 page, each a stub and the compensation slip.
std::unique_ptr<report::TReport> CriarBoletoCarne(TCobBoletoFCReportFr& AForm);
// Two boletos per A4 page, each a receipt on top of the compensation slip;
// keeps its design margins whatever the printer's margins are.
std::unique_ptr<report::TReport> CriarBoletoReciboTopo(TCobBoletoFCReportFr& AForm);
// Header, detail text, receipt and slip on one A4 page, and the mailing
// sheet on a page of its own for a title with Verso set.
std::unique_ptr<report::TReport> CriarLayoutFaturaDetal(TCobBoletoFCReportFr& AForm);
// One 80 x 270 mm strip per title: stub and a compact slip.
std::unique_ptr<report::TReport> CriarLayoutTermica(TCobBoletoFCReportFr& AForm);
// One A5 landscape page per title: receipt and slip.
std::unique_ptr<report::TReport> CriarLayoutCarneA5(TCobBoletoFCReportFr& AForm);
// One A4 page per title: receipt with the detail text, and the slip.
std::unique_ptr<report::TReport> CriarLayoutServicos(TCobBoletoFCReportFr& AForm);

// The six reports above, in that order.
std::vector<std::unique_ptr<report::TReport>> CriarOutrosLayouts(TCobBoletoFCReportFr& AForm);

// Writes AValor into a one-line element at its design font height AFonte or,
// when the text is wider than the element's box, at the largest height down
// to AMenor at which it fits (a quarter pixel under the proportional
// height). Heights are at the design width ALarguraDesenho of the box, so a
// rescaled form keeps its scale. True when the text fits; a fixed box cuts
// what still does not.
bool TextoQueCabe(report::TReportElement& AElemento, const QString& AValor, double AFonte, double AMenor,
                  double ALarguraDesenho);

// Layout flags that the element tables combine.
inline constexpr unsigned kFixo = report::efFixedBox;
inline constexpr unsigned kCentro = report::efCentre | report::efFixedBox;
inline constexpr unsigned kDireita = report::efRight | report::efFixedBox;
inline constexpr unsigned kImagem = report::efScaled | report::efCentred;

}  // namespace cob::layouts
