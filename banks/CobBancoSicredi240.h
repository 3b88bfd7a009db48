#pragma once
// The record tables of Sicredi's CNAB 240 remittance and what their rows
// read. TCobBancoSicredi gathers the values of one call (headers) or one
// title (segments) into these structs and builds each line from its table;
// tests compare lines with golden files field by field through the same
// tables. The trailers are the generic ones of boleto/cnab/Cnab240.h.
#include <QString>
#include <span>

#include "boleto/base/Dates.h"
#include "boleto/cnab/Campo.h"

class TCobTitulo;
class TCobCedente;

namespace cob::sicredi240 {

// File header and batch header.
struct TDadosHeader {
  int Banco = 0;
  QString TipoInscricao;       // "1" person, "2" company, "9" other
  QString CNPJCPF;             // digits
  QString Agencia;             // digits
  QString Conta;               // digits
  QString ContaDigito;         // as stored
  QString DigitoAgenciaConta;  // as stored
  QString Nome;
  TDateTime Agora = 0;
  int NumeroRemessa = 0;
  int VersaoArquivo = 0;
  int VersaoLote = 0;
};

// Segments P, Q, R and Y of one title. The codes are decided before the
// lines are built (several come from the rules' own operations); the rest
// is read from the title and the beneficiary as the rows go.
struct TDadosTitulo {
  int Banco = 0;
  const TCobTitulo* Titulo = nullptr;
  const TCobCedente* Cedente = nullptr;
  int SequenciaBase = 0;       // the title's index × segments per title
  QString CodigoOcorrencia;
  QString NossoNumero;         // digits of the printed field
  QString TipoDocumento;
  QString CodigoEmissao;       // "1" the bank issues, "2" the beneficiary
  QString CodigoDistribuicao;  // "1" the bank sends, "2" the beneficiary
  QString EspecieDoc;
  QString CodigoMora;          // "1" amount per day, "2" monthly rate, "3" none
  QString DataMora;            // ddmmyyyy or zeros
  cnab::TValorCampo ValorMora = 0.0;  // amount per day, or monthly rate
  QString CodigoDesconto;
  QString DataDesconto;
  QString CodigoDesconto2;
  QString CodigoDesconto3;
  QString CodigoProtesto;
  QString DiasProtesto;
  QString ChavePix;
  QString TxId;
};

std::span<const cnab::TCampo<TDadosHeader>> TabelaHeaderArquivo();
std::span<const cnab::TCampo<TDadosHeader>> TabelaHeaderLote();
std::span<const cnab::TCampo<TDadosTitulo>> TabelaSegmentoP();
std::span<const cnab::TCampo<TDadosTitulo>> TabelaSegmentoQ();
std::span<const cnab::TCampo<TDadosTitulo>> TabelaSegmentoR();
std::span<const cnab::TCampo<TDadosTitulo>> TabelaSegmentoY();

}  // namespace cob::sicredi240
