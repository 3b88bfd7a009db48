#pragma once
// The generic CNAB 400 file header and trailer, the records a remittance
// holds when the rules in force write no records of their own. Both lines
// are 400 characters, upper-cased in the letters a to z only.
#include <QString>
#include <span>

#include "boleto/base/Dates.h"
#include "boleto/cnab/Campo.h"

namespace cob::cnab {

// What the header needs, gathered by the rules before the line is built.
struct TDadosHeader400 {
  QString CodigoCedente;          // as stored; zero-filled on the left
  QString NomeCedente;
  int NumeroBanco = 0;
  QString NomeBanco;
  TDateTime DataArquivo = 0;      // written ddmmyy
  QString CodParametroMovimento;  // blank-filled on the left
  int NumeroRemessa = 0;
};

struct TDadosTrailer400 {
  int Sequencia = 0;  // the trailer's record sequence
};

QString MontarHeader400(const TDadosHeader400& ADados);
QString MontarTrailer400(const TDadosTrailer400& ADados);

std::span<const TCampo<TDadosHeader400>> TabelaHeader400();
std::span<const TCampo<TDadosTrailer400>> TabelaTrailer400();

}  // namespace cob::cnab
