#pragma once
// What no record of a title may carry, whatever the bank and the layout:
// each bank's writer runs it once per title, in its title check, before the
// title's first record; the barcodes check the due date the same way.
class TCobTitulo;

#include "boleto/modelo/Juros.h"

namespace cob {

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
