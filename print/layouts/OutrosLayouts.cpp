/*
 * Builds the six alternative boleto reports in one fixed order, and sets a one-line element's font
 * height so its text fits the element's box.
 */
#include "print/layouts/OutrosLayouts.h"

#include <algorithm>
#include <cmath>

namespace cob::layouts {

std::vector<std::unique_ptr<report::TReport>> CriarOutrosLayouts(TCobBoletoFCReportFr& AForm) {
  std::vector<std::unique_ptr<report::TReport>> relatorios;
  // Each builder gets the same form, and the vector keeps the order of this list.
  for (auto criar : {CriarBoletoCarne, CriarBoletoReciboTopo, CriarLayoutFaturaDetal, CriarLayoutTermica,
                     CriarLayoutCarneA5, CriarLayoutServicos})
    relatorios.push_back(criar(AForm));
  return relatorios;
}

bool TextoQueCabe(report::TReportElement& AElemento, const QString& AValor, double AFonte, double AMenor,
                  double ALarguraDesenho) {
  const double largura = AElemento.Box().width();
  // Box width over design width: a box drawn 200 wide for a design width of 100 doubles every font
  // height.
  const double escala = largura / ALarguraDesenho;
  AElemento.SetFontHeight(AFonte * escala);
  AElemento.SetText(AValor);
  const double medida = AElemento.TextWidth();
  if (medida <= largura) return true;
  // Proportional height, rounded down to a quarter and then a quarter lower: a height of 10 with
  // text 120 wide in a box 90 wide gives 10 * 90 / 120 = 7.5, then floor(7.5 * 4 - 1) / 4 = 7.25.
  const double ajustada = std::floor(AFonte * escala * largura / medida * 4 - 1) / 4;
  AElemento.SetFontHeight(std::max(AMenor * escala, ajustada));
  // Measured again because the AMenor floor can win over the fitted height.
  return AElemento.TextWidth() <= largura;
}

}  // namespace cob::layouts
