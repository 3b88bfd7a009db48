#pragma once
// The standard instruction lines of a title, in Portuguese, as a printed
// boleto shows them under the title's own message lines: protest,
// negativation, rebate, up to three discounts, interest, fine and the last
// day of payment. Each line is built from the title's own data; nothing is
// asked of the bank rules.
//
// Money is written with a decimal comma and thousands points whatever the
// host's settings, rounded to cents with halves away from zero (the
// interest's amount per day comes in the whole cents the remittance files
// carry); dates as dd/mm/yyyy.
#include <QString>
#include <QStringList>

#include "boleto/base/Dates.h"
#include "boleto/modelo/CobTiposTitulo.h"

class TCobBoleto;
class TCobTitulo;

namespace cob {

// Appends to AStringList, in this order, one line for each value of the
// title that differs from 0: protest date, negativation date, rebate, the
// three discounts, interest, fine, payment limit; the interest line only
// when the title charges interest (its CodigoMora is not "0" or "3",
// boleto/modelo/Juros.h). A line whose wording comes out empty is still added. Nothing is added when the component's
// ImprimirMensagemPadrao is off; lines already in the list are kept.
void AdicionarMensagensPadroes(TCobBoleto& ABoleto, const TCobTitulo& Titulo, QStringList& AStringList);

QString GerarMensagemPadraoProtesto(const TCobTitulo& Titulo);
QString GerarMensagemPadraoNegativacao(const TCobTitulo& Titulo);
QString GerarMensagemPadraoAbatimento(const TCobTitulo& Titulo);
// One discount slot: its kind, value (an amount, or a rate in percent of
// the document value for the three percentage kinds) and limit date.
QString GerarMensagemPadraoDesconto(TCobBoleto& ABoleto, TCobTipoDesconto ATipo, double AValor,
                                    const TCobTitulo& Titulo, TDateTime AData);
// The amount a discount slot gives on the title, as its line states it: the
// value itself, or for the three percentage kinds that rate of the document
// value.
double ValorDoDesconto(TCobBoleto& ABoleto, TCobTipoDesconto ATipo, double AValor, const TCobTitulo& Titulo);
// "Cobrar juros de R$ 0,05 por dia de atraso ...", "... de 2% ao mês
// (R$ 0,10 por dia) de atraso ...", "... de 0,5% (R$ 0,75) por dia de
// atraso ...": the charge of JurosDoTitulo; empty when there is none.
QString GerarMensagemPadraoJuros(const TCobTitulo& Titulo);
QString GerarMensagemPadraoMulta(const TCobTitulo& Titulo);
QString GerarMensagemPadraoDataLimitePagamento(const TCobTitulo& Titulo);

}  // namespace cob
