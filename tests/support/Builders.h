#pragma once
// Builders of valid objects for tests: a test changes only the field it
// probes. The values suit the Sicredi rules (cooperative 0101, posto 02,
// beneficiary code 12345) and are just as valid under the base rules.
#include "boleto/modelo/CobTipos.h"

class TCobBoleto;
class TCobCedente;
class TCobTitulo;

namespace teste {

// Fills the beneficiary of a boleto component: a company with a valid CNPJ,
// agency, digit, account, account digit, code and address. Set the bank
// kind first: the agency and account setters pad to its widths.
void PreencherCedente(TCobCedente& ACedente);

// A title appended to the component's list: document number, due date
// 2024-07-15, amount 150.00, a payer with a valid CPF and address.
TCobTitulo* NovoTitulo(TCobBoleto& ABoleto);

}  // namespace teste
