#pragma once
// What no record of a title may carry, whatever the bank and the layout:
// each bank's writer runs it once per title, in its title check, before the
// title's first record; the barcodes check the due date the same way.
class TCobTitulo;

#include <QString>

#include "boleto/base/Money.h"
#include "boleto/modelo/Juros.h"

namespace cob {

// A floating-point value of a title (an interest, a fine) as the
// remittance refusals show it, in the Brazilian form of every number in
// them: decimal comma, points between thousands, two decimals at least and
// every further one the value has, the fewest that read back as the same
// double ("-0,001", "2,125", "99,995", "10.000.000.000,00",
// "500.000.000.000.000,25"), never rounded to another. A value no amount
// can be keeps the machine's general form, 17 significant digits with a
// decimal comma: NaN ("nan"), an infinity ("inf"), one beyond what Money
// holds ("1e+20", "1,5e+20") and one with more than 17 decimals.
QString ValorMostrado(double AValor);
// An amount of money in the same form: two decimals at least and every
// further one it holds, never rounded ("150,00", "0,005", "99,995",
// "1.000,1234").
QString ValorMostrado(Money AValor);

// Raises kRegistroDoTitulo over kVencimentoForaDoFator, naming the title's
// document number and its due date, when the due-date factor cannot
// express the title's Vencimento (VencimentoNoFator).
void ChecarVencimentoDoTitulo(const TCobTitulo& ATitulo);

// ChecarVencimentoDoTitulo, then a negative amount (document, rebate,
// discounts, interest, fine, IOF, other expenses, minimum and maximum
// payment) refused with kRegistroDoTitulo over kCampoValorNegativo naming
// the title's property; so is an interest or fine that is no amount in
// cents (infinite, or beyond what Money holds), and an interest whose charge
// per day (cob::JurosDoTitulo) is none, with kCampoValorForaDoIntervalo.
// An amount a field cannot hold is refused by the field engine as the
// field is written. Gives the title's interest as JurosDoTitulo works it
// out, so that a writer need not work it out again.
TJuros ChecarTituloParaRemessa(const TCobTitulo& ATitulo);

}  // namespace cob
