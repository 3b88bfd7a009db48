/*
 * Turns a title's delay-interest settings into an interest kind, its rate and the cost of one day
 * of delay in whole cents. TipoDoCodigo chooses the kind, and the bank's text code wins over the
 * enum. JurosDoTitulo then derives the daily amount from that kind.
 */
#include "boleto/modelo/Juros.h"

#include "boleto/modelo/CobTitulo.h"

namespace cob {

namespace {

TTipoJuros TipoDoCodigo(const TCobTitulo& ATitulo) {
  // Trimming makes a code such as " 2 " count as "2".
  const QString codigo = ATitulo.CodigoMora().trimmed();
  if (codigo == QLatin1String("A") || codigo == QLatin1String("1")) return TTipoJuros::ValorPorDia;
  if (codigo == QLatin1String("B")) return TTipoJuros::TaxaDiaria;
  if (codigo == QLatin1String("2")) return TTipoJuros::TaxaMensal;
  if (codigo == QLatin1String("0") || codigo == QLatin1String("3")) return TTipoJuros::Isento;
  // This is reached only when the code is empty or not one listed above, such as "C".
  switch (ATitulo.CodigoMoraJuros()) {
    case cjTaxaDiaria: return TTipoJuros::TaxaDiaria;
    case cjTaxaMensal:
    case cjValorMensal: return TTipoJuros::TaxaMensal;
    case cjValorDia:
    case cjIsento: break;
  }
  return TTipoJuros::ValorPorDia;
}

}  // namespace

TJuros JurosDoTitulo(const TCobTitulo& ATitulo) {
  TJuros juros;
  juros.Tipo = TipoDoCodigo(ATitulo);
  if (juros.Tipo == TTipoJuros::Isento) return juros;
  juros.Taxa = ATitulo.ValorMoraJuros();
  const double documento = ATitulo.ValorDocumento().ToDouble();
  double valor = juros.Taxa;
  // With ValorDocumento 150.00, a daily rate of 0.5 gives 150 × 0.5 / 100 = 0.75. A monthly rate
  // of 2 gives 150 × 2 / 100 / 30 = 0.10.
  if (juros.Tipo == TTipoJuros::TaxaDiaria) valor = documento * juros.Taxa / 100.0;
  if (juros.Tipo == TTipoJuros::TaxaMensal) valor = documento * juros.Taxa / 100.0 / 30.0;
  juros.ValorPorDia = Money::FromCentavos(ToCentavos(valor));
  return juros;
}

}  // namespace cob
