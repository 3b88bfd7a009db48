#pragma once
// Texts that the bands of the boleto layouts build the same way: the bank
// number, document labels, beneficiary and payer lines, dates and money.
#include <QString>
#include <initializer_list>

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

// One part of an address line: the separator that comes before it when
// something precedes it, then its label ("CEP: ") and its value.
struct TParteEndereco {
  QString separador;
  QString valor;
  QString rotulo = {};
};
// The parts joined in order, each value without the blanks around it. A
// part whose value is blank is left out with its separator and label, so
// that an empty complement or district leaves no "- , ," behind; the first
// part printed goes without its separator.
QString JuntarEndereco(std::initializer_list<TParteEndereco> APartes);

// Street,number complement district, city/state postal code Fone: phone
// (see JuntarEndereco for the empty parts).
QString EnderecoCedente(const TCobCedente& ACedente);

// Street number complement - district, city / state - postal code (see
// JuntarEndereco for the empty parts).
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
