#pragma once
// The generic CNAB 240 records: file header and batch header (returned
// together), batch trailer and file trailer (returned together). Every line
// is 240 characters; nothing is upper-cased.
#include <QString>
#include <span>

#include "boleto/base/Dates.h"
#include "boleto/cnab/Campo.h"

namespace cob::cnab {

// What the two headers need, gathered by the rules before the lines are
// built; the field rules of the rules in force have already been applied.
struct TDadosHeader240 {
  int NumeroBanco = 0;
  QString TipoInscricao;     // one character
  QString CNPJCPF;           // digits only
  QString Convenio;          // the agreement field
  QString AgenciaDigitos;    // file header: the agency reduced to digits
  QString Agencia;           // batch header: the agency as stored
  QString DigitoAgencia;
  QString BlocoConta;        // 14 characters: code, or account and digits
  QString NomeCedente;
  QString NomeBanco;
  TDateTime Agora = 0;       // date and time of the remittance
  int NumeroRemessa = 0;
  int VersaoArquivo = 0;
  QString DensidadeGravacao; // zero-filled on the left
  QString UsoExclusivo;      // the reserved stretch of the file header
  int VersaoLote = 0;
};

struct TDadosTrailer240 {
  int NumeroBanco = 0;
  int QtdRegsLote = 0;       // detail records of the batch
  int QtdRegsCobranca = 0;   // titles of the batch
  double VlrRegsCobranca = 0;
};

QString MontarHeaderArquivo240(const TDadosHeader240& ADados);
QString MontarHeaderLote240(const TDadosHeader240& ADados);
QString MontarTrailerLote240(const TDadosTrailer240& ADados);
QString MontarTrailerArquivo240(const TDadosTrailer240& ADados);

std::span<const TCampo<TDadosHeader240>> TabelaHeaderArquivo240();
std::span<const TCampo<TDadosHeader240>> TabelaHeaderLote240();
std::span<const TCampo<TDadosTrailer240>> TabelaTrailerLote240();
std::span<const TCampo<TDadosTrailer240>> TabelaTrailerArquivo240();

}  // namespace cob::cnab
