#pragma once
// Texts that the bands of the boleto layouts build the same way: the bank
// number, document labels, beneficiary and payer lines, dates and money.
#include <QString>

#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobTipos.h"

class TCobCedente;
class TCobSacado;
class TCobSacadoAvalista;

namespace cob::layouts {

// The bank number as three digits, "-" and the check digit, or "X" when
// the digit is above 9: 748 and 10 give "748-X".
QString NumeroBanco(int ANumero, int ADigito);

// "CPF: ", "CNPJ: " or, for any other kind of person, "DOC.: ".
QString RotuloDocumento(TCobPessoa APessoa);

// Name + " - " + document label + the CNPJ or CPF as stored.
QString LinhaCedente(const TCobCedente& ACedente);

// Street,number [complement ]district, city/state postal code Fone: phone.
QString EnderecoCedente(const TCobCedente& ACedente);

// Street number complement - district, city / state - postal code; every
// part is put in, empty or not.
QString EnderecoSacado(const TCobSacado& ASacado);
QString EnderecoAvalista(const TCobSacadoAvalista& AAvalista);

// The digits of a CNPJ or CPF punctuated: 14 digits as a CNPJ; any other
// count zero-filled on the left to 11 (a longer one keeps its first 11) as a
// CPF; no digits, empty.
QString FormatarCNPJouCPF(const QString& ADocumento);

// The final beneficiary's lines: name - label document, and its address;
// both empty when the guarantor has no name.
QString LinhaAvalista(const TCobSacadoAvalista& AAvalista);
QString LinhaEnderecoAvalista(const TCobSacadoAvalista& AAvalista);

// dd/mm/yyyy.
QString Data(TDateTime AData);
// Decimal comma and thousands point, two decimals: 1.234,56.
QString Dinheiro(Money AValor);

}  // namespace cob::layouts
