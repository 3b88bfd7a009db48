#include "print/layouts/OutrosLayouts.h"

namespace cob::layouts {

std::vector<std::unique_ptr<report::TReport>> CriarOutrosLayouts(TCobBoletoFCReportFr& AForm) {
  std::vector<std::unique_ptr<report::TReport>> relatorios;
  for (auto criar : {CriarBoletoCarne, CriarBoletoReciboTopo, CriarLayoutFaturaDetal, CriarLayoutTermica,
                     CriarLayoutCarneA5, CriarLayoutServicos})
    relatorios.push_back(criar(AForm));
  return relatorios;
}

}  // namespace cob::layouts
