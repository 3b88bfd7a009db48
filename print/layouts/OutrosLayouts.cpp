#include "print/layouts/OutrosLayouts.h"

namespace cob::layouts {

namespace {

using TCriarRelatorio = std::unique_ptr<report::TReport> (*)(TCobBoletoFCReportFr&);

constexpr std::pair<const char*, TCriarRelatorio> kOutrosLayouts[] = {
    {"BoletoCarne", CriarBoletoCarne},         {"BoletoReciboTopo", CriarBoletoReciboTopo},
    {"LayoutFaturaDetal", CriarLayoutFaturaDetal}, {"LayoutTermica", CriarLayoutTermica},
    {"LayoutCarneA5", CriarLayoutCarneA5},     {"LayoutServicos", CriarLayoutServicos},
};

}  // namespace

std::unique_ptr<report::TReport> CriarOutroLayout(const QString& ANome, TCobBoletoFCReportFr& AForm) {
  for (const auto& [nome, criar] : kOutrosLayouts)
    if (ANome == QLatin1String(nome)) return criar(AForm);
  return nullptr;
}

}  // namespace cob::layouts
