#pragma once
// The interest a title charges for each day of delay, read one way for the
// remittance files and for the instruction printed on the boleto, so that
// the bank and the payer are told of the same charge.
//
// The kind comes from the title's CodigoMora when it holds one, the bank's
// code: "A" and "1" an amount per day, "B" a percentage per day, "2" a
// percentage per month, "0" and "3" no interest. Without a code it comes
// from CodigoMoraJuros: cjValorDia and cjIsento an amount per day (the kind
// a title gets when nothing is said), cjTaxaDiaria a percentage per day,
// cjTaxaMensal and cjValorMensal a percentage per month. ValorMoraJuros
// holds the amount or the percentage.
#include <cstdint>

#include "boleto/base/Money.h"

class TCobTitulo;

namespace cob {

enum class TTipoJuros : std::uint8_t {
  Isento,       // no interest, whatever ValorMoraJuros holds
  ValorPorDia,  // ValorMoraJuros is an amount per day of delay
  TaxaDiaria,   // ValorMoraJuros is a percentage of the amount per day
  TaxaMensal,   // ValorMoraJuros is a percentage of the amount per month
};

struct TJuros {
  TTipoJuros Tipo = TTipoJuros::Isento;
  // ValorMoraJuros as the title holds it (0 when Isento).
  double Taxa = 0;
  // The amount each day of delay costs, in whole cents (halves to the even
  // cent): the amount itself; for a daily rate that percentage of
  // ValorDocumento; for a monthly rate that percentage over 30 days; 0 when
  // Isento.
  Money ValorPorDia;
};

TJuros JurosDoTitulo(const TCobTitulo& ATitulo);

}  // namespace cob
