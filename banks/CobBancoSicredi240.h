#pragma once
// The record tables of Sicredi's CNAB 240 remittance and what their rows
// read (CobBancoSicredi240Tabelas.cpp). TCobBancoSicredi gathers the values
// of one call (headers) or one title (segments) into these structs and
// builds each line from its table (CobBancoSicredi240.cpp); tests compare
// lines with golden files field by field through the same tables. The
// headers are the generic ones of boleto/cnab/Cnab240.h with Sicredi's
// account block; the trailers are the generic ones.
#include <QString>
#include <QStringView>
#include <span>

#include "boleto/base/Dates.h"
#include "boleto/cnab/Campo.h"
#include "boleto/cnab/Cnab240.h"

class TCobTitulo;
class TCobCedente;

namespace sicredi {

// File header and batch header: the generic values (Sicredi's: no
// agreement, no agency digit, "SICREDI", density 01600, nothing in the
// reserved stretch) and the parts of Sicredi's account block, which takes
// the place of the generic BlocoConta.
struct TDadosHeader240 : cob::cnab::TDadosHeader240 {
  QString Conta;               // digits
  QString ContaDigito;         // as stored
  QString DigitoAgenciaConta;  // as stored
};

// Eight characters held in place: a date as ddmmyyyy, or zeros.
struct TOitoCaracteres {
  QChar Texto[8];
  QStringView Vista() const { return QStringView(Texto, 8); }
};

// Segments P, Q, R and Y of one title. The codes and the texts the writer
// makes are decided before the lines are built (several come from the
// rules' own operations); the rest is read from the title and the
// beneficiary as the rows go. The codes are views of constants; the views
// of made texts point into this struct or into memory the writer keeps, so
// the struct is neither copied nor kept beyond the call that fills it.
struct TDadosTitulo240 {
  int Banco = 0;
  const TCobTitulo* Titulo = nullptr;
  const TCobCedente* Cedente = nullptr;
  QStringView Agencia;          // the cooperative, 4 digits
  int SequenciaBase = 0;        // the title's index × segments per title
  QStringView CodigoOcorrencia;
  QStringView NossoNumero;      // digits of the printed field
  QString TipoDocumento;
  QStringView CodigoEmissao;       // "1" the bank issues, "2" the beneficiary
  QStringView CodigoDistribuicao;  // "1" the bank sends, "2" the beneficiary
  QStringView EspecieDoc;
  QStringView CodigoMora;       // "1" amount per day, "2" monthly rate, "3" none
  TOitoCaracteres DataMora{};   // ddmmyyyy or zeros
  cob::cnab::TValorCampo ValorMora = 0.0;  // amount per day, or monthly rate
  QStringView CodigoDesconto;
  TOitoCaracteres DataDesconto{};
  QStringView CodigoDesconto2;
  TOitoCaracteres DataDesconto2{};  // zeros for a second discount of 0
  QStringView CodigoDesconto3;
  TOitoCaracteres DataDesconto3{};  // zeros for a third discount of 0
  TOitoCaracteres DataMulta{};      // ddmmyyyy or zeros
  QStringView CodigoProtesto;
  QChar DiasProtesto[2] = {};
  QStringView CNPJCPFSacado;    // digits
  QStringView Endereco;         // street and number, blanks around dropped
  QChar CEP[8] = {};            // digits, zero-filled on the left
  QString ChavePix;
  QString TxId;
};

std::span<const cob::cnab::TCampo<TDadosHeader240>> TabelaHeaderArquivo240();
std::span<const cob::cnab::TCampo<TDadosHeader240>> TabelaHeaderLote240();
std::span<const cob::cnab::TCampo<TDadosTitulo240>> TabelaSegmentoP240();
std::span<const cob::cnab::TCampo<TDadosTitulo240>> TabelaSegmentoQ240();
std::span<const cob::cnab::TCampo<TDadosTitulo240>> TabelaSegmentoR240();
std::span<const cob::cnab::TCampo<TDadosTitulo240>> TabelaSegmentoY240();

// The widths of segment Y's PIX fields, taken from its table (a table
// without either row does not compile): the title check refuses a key or
// a transaction id longer than its field rather than have it cut.
struct TLarguras240 {
  int ChavePix;
  int TxId;
};
extern const TLarguras240 kLarguras240;

}  // namespace sicredi
