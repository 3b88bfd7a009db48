#pragma once
// Texts that the bands of the boleto layouts build the same way: the bank
// number, document labels, beneficiary and payer lines, dates and money.
#include <QString>
#include <initializer_list>
#include <utility>

#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobTipos.h"
#include "print/report/ReportTypes.h"

class TCobBanco;
class TCobCedente;
class TCobSacado;
class TCobSacadoAvalista;
class TCobTitulo;

namespace cob::layouts {

// The bank number as three digits, "-" and the check digit, or "X" when
// the digit is above 9: 748 and 10 give "748-X".
QString NumeroBanco(int ANumero, int ADigito);

// What a slip prints of the bank rules for one title, asked of the facade
// once per band: the bank number (see NumeroBanco), the nosso número,
// beneficiary-code and wallet fields and, for the band that prints the
// barcode, the barcode and its digitable line.
struct TCamposBanco {
  QString numeroBanco;
  QString nossoNumero;
  QString codigoCedente;
  QString carteira;
  QString codigoBarras;
  QString linhaDigitavel;
};
// Raises what the facade raises for a title that has no barcode (a
// bank-issued title without a nosso número, an amount or due date the
// barcode cannot hold...).
TCamposBanco CamposBanco(TCobBanco& ABanco, TCobTitulo& ATitulo);
// The same for a band without the barcode (a receipt, a delivery slip): the
// barcode and the digitable line are left empty and nothing is raised for
// a title that has none.
TCamposBanco CamposBancoSemBarras(TCobBanco& ABanco, TCobTitulo& ATitulo);

// "CPF: ", "CNPJ: " or, for any other kind of person, "DOC.: ".
QString RotuloDocumento(TCobPessoa APessoa);

// Name + " - " + document label + the CNPJ or CPF as stored.
QString LinhaCedente(const TCobCedente& ACedente);

// What a piece of an address is. A fixed box too small for a whole address
// shortens its pieces in one order on every layout: the street line
// (street, number, complement) first, then the district, then the city;
// the state and the CEP last. A phone holds out like the city and, printed
// after it, gives before it.
enum TPedacoEndereco : int { peRua, peBairro, peCidade, peUF, peCEP, peFone, kPedacosEndereco };

// One piece of an address line: what it is, the separator that comes
// before it when something precedes it, then its label ("CEP: ") and its
// value.
struct TParteEndereco {
  TPedacoEndereco pedaco;
  QString separador;
  QString valor;
  QString rotulo = {};
};
// The address line in parts for a fixed box (see report/TextFitting.h). The
// pieces are joined in order, each value without the blanks around it; a
// piece whose value prints blank (blanks and control characters only) is
// left out with its separator and label, so that an empty complement or district leaves no "- , ," behind, and the
// first piece printed goes without its separator. Each piece, with its
// separator and label, holds out as its kind says (see TPedacoEndereco);
// neighbouring pieces that hold out alike are one part, so a street line is
// shortened from its end.
report::TTextParts EnderecoEmPartes(std::initializer_list<TParteEndereco> APartes);

// The digits of a CNPJ or CPF punctuated: 14 digits as a CNPJ; any other
// count zero-filled on the left to 11 (a longer one keeps its first 11) as a
// CPF; no digits, empty.
QString FormatarCNPJouCPF(const QString& ADocumento);

// The final beneficiary's line: name - label document; empty when the
// guarantor has no name.
QString LinhaAvalista(const TCobSacadoAvalista& AAvalista);

// `ATexto` in parts for a fixed box that may have to cut it (see
// report/TextFitting.h). Each anchor, looked for from the end of the text
// and before the anchor after it, opens a part (with the blanks and signs
// that lead to it) that holds out as its keep says; what lies before the
// first anchor found holds out as `AInicio`. An empty anchor, or one not
// found, opens no part. The parts joined are `ATexto`.
report::TTextParts Partes(const QString& ATexto, int AInicio,
                          std::initializer_list<std::pair<QString, int>> AAncoras);

// A name joined to a document number, the label `ARotulo` ("CNPJ: ",
// "CPF: "...) before the number: the name gives, the label and number stay.
report::TTextParts NomeComDocumento(const QString& ATexto, const QString& ARotulo);

// The payer's and the guarantor's address: street number complement -
// district, city / state - postal code (see EnderecoEmPartes for the empty
// parts).
report::TTextParts PartesEnderecoSacado(const TCobSacado& ASacado);
report::TTextParts PartesEnderecoAvalista(const TCobSacadoAvalista& AAvalista);
// The beneficiary's line (see LinhaCedente); its address: street,number
// complement district, city/state postal code Fone: phone.
report::TTextParts PartesLinhaCedente(const TCobCedente& ACedente);
report::TTextParts PartesEnderecoCedente(const TCobCedente& ACedente);
// The final beneficiary's line (see LinhaAvalista) and its address, both
// empty when the guarantor has no name.
report::TTextParts PartesLinhaAvalista(const TCobSacadoAvalista& AAvalista);
report::TTextParts PartesLinhaEnderecoAvalista(const TCobSacadoAvalista& AAvalista);

// `AParte` appended to `AEm` after `ASeparador` (which goes with it).
void Acrescentar(report::TTextParts& AEm, const QString& ASeparador, report::TTextParts AParte);

// dd/mm/yyyy.
QString Data(TDateTime AData);
// Decimal comma and thousands point, two decimals: 1.234,56.
QString Dinheiro(Money AValor);

}  // namespace cob::layouts
