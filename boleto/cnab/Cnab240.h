#pragma once
// The generic CNAB 240 records: file header, batch header, batch trailer
// and file trailer, one line each (the caller joins them). Every line is
// 240 characters; nothing is upper-cased.
//
// The headers' rows are templates over their context, so that a bank whose
// headers differ from these in a stretch of fields states only that
// stretch: the account block (file header 59-72, batch header 60-73) is the
// one place a bank gives rows of its own, over a context built on
// TDadosHeader240 with the parts those rows read; every other difference is
// a value of TDadosHeader240 (a blank agreement, the bank's name, its
// recording density). The generic block is one text, BlocoConta.
#include <QString>
#include <array>
#include <cstddef>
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

namespace detalhe {

template <class H, std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<TCampo<H>, A + B + C> JuntarLinhas(const TCampo<H> (&AAntes)[A], const TCampo<H> (&ABloco)[B],
                                                        const TCampo<H> (&ADepois)[C]) {
  std::array<TCampo<H>, A + B + C> linhas{};
  std::size_t i = 0;
  for (const TCampo<H>& c : AAntes) linhas[i++] = c;
  for (const TCampo<H>& c : ABloco) linhas[i++] = c;
  for (const TCampo<H>& c : ADepois) linhas[i++] = c;
  return linhas;
}

}  // namespace detalhe

// The file header's rows over the context H (TDadosHeader240 or a struct
// built on it), with ABlocoConta the rows of 59-72. The whole table's
// shape is for its user to prove (ChecarForma). Static, like the next one:
// each file that builds a table from them gets rows whose sources are
// functions of its own, which its static_asserts can compare with null
// (GCC cannot, in a build with the sanitizers, for a source shared among
// files).
template <class H, std::size_t N>
static constexpr std::array<TCampo<H>, 19 + N> LinhasHeaderArquivo240(const TCampo<H> (&ABlocoConta)[N]) {
  using TP = TPreenchimento;
  using TT = TTipoCampo;
  const TCampo<H> antes[] = {
      {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero,
       [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroBanco}; }},
      {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0000"},
      {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "0"},
      {"Brancos1", 9, 17},
      {"TipoInscricao", 18, 18, TP::BrancosDireita, TT::Texto,
       [](const H& d) -> TValorCampo { return d.TipoInscricao; }},
      {"CNPJCPF", 19, 32, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.CNPJCPF; }},
      {"Convenio", 33, 52, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.Convenio; }},
      {"Agencia", 53, 57, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.AgenciaDigitos; }},
      {"DigitoAgencia", 58, 58, TP::BrancosDireita, TT::Texto,
       [](const H& d) -> TValorCampo { return d.DigitoAgencia; }},
  };
  const TCampo<H> depois[] = {
      {"NomeCedente", 73, 102, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.NomeCedente; }},
      {"NomeBanco", 103, 132, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.NomeBanco; }},
      {"Brancos2", 133, 142},
      {"CodigoRemessa", 143, 143, TP::BrancosDireita, TT::Texto, nullptr, "1"},
      {"DataGeracao", 144, 151, TP::ZerosEsquerda, TT::Data,
       [](const H& d) -> TValorCampo { return TData{d.Agora}; }, "", "ddmmyyyy"},
      {"HoraGeracao", 152, 157, TP::ZerosEsquerda, TT::Data,
       [](const H& d) -> TValorCampo { return TData{d.Agora}; }, "", "hhnnss"},
      {"NumeroRemessa", 158, 163, TP::ZerosEsquerda, TT::Numero,
       [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroRemessa}; }},
      {"VersaoArquivo", 164, 166, TP::ZerosEsquerda, TT::Numero,
       [](const H& d) -> TValorCampo { return std::int64_t{d.VersaoArquivo}; }},
      {"DensidadeGravacao", 167, 171, TP::ZerosEsquerda, TT::Digitos,
       [](const H& d) -> TValorCampo { return d.DensidadeGravacao; }},
      {"UsoExclusivo", 172, 240, TP::BrancosDireita, TT::Texto,
       [](const H& d) -> TValorCampo { return d.UsoExclusivo; }},
  };
  return detalhe::JuntarLinhas(antes, ABlocoConta, depois);
}

// The batch header's rows over the context H, with ABlocoConta the rows of
// 60-73.
template <class H, std::size_t N>
static constexpr std::array<TCampo<H>, 20 + N> LinhasHeaderLote240(const TCampo<H> (&ABlocoConta)[N]) {
  using TP = TPreenchimento;
  using TT = TTipoCampo;
  const TCampo<H> antes[] = {
      {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero,
       [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroBanco}; }},
      {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0001"},
      {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "1"},
      {"Operacao", 9, 9, TP::BrancosDireita, TT::Texto, nullptr, "R"},
      {"Servico", 10, 11, TP::ZerosEsquerda, TT::Texto, nullptr, "01"},
      {"Brancos1", 12, 13},
      {"VersaoLote", 14, 16, TP::ZerosEsquerda, TT::Numero,
       [](const H& d) -> TValorCampo { return std::int64_t{d.VersaoLote}; }},
      {"Brancos2", 17, 17},
      {"TipoInscricao", 18, 18, TP::BrancosDireita, TT::Texto,
       [](const H& d) -> TValorCampo { return d.TipoInscricao; }},
      // A CPF/CNPJ has 14 digits at most: the field's fifteenth is a zero.
      {"CNPJCPF", 19, 33, TP::ZerosEsquerda, TT::Digitos,
       [](const H& d) -> TValorCampo { return d.CNPJCPF; }, "", "", 14},
      {"Convenio", 34, 53, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.Convenio; }},
      {"Agencia", 54, 58, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.Agencia; }},
      {"DigitoAgencia", 59, 59, TP::BrancosDireita, TT::Texto,
       [](const H& d) -> TValorCampo { return d.DigitoAgencia; }},
  };
  const TCampo<H> depois[] = {
      {"NomeCedente", 74, 103, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.NomeCedente; }},
      {"Mensagem1", 104, 143},
      {"Mensagem2", 144, 183},
      {"NumeroRemessa", 184, 191, TP::ZerosEsquerda, TT::Numero,
       [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroRemessa}; }},
      {"DataGravacao", 192, 199, TP::ZerosEsquerda, TT::Data,
       [](const H& d) -> TValorCampo { return TData{d.Agora}; }, "", "ddmmyyyy"},
      {"DataCredito", 200, 207, TP::ZerosEsquerda, TT::Texto, nullptr, "00000000"},
      {"Brancos3", 208, 240},
  };
  return detalhe::JuntarLinhas(antes, ABlocoConta, depois);
}

QString MontarHeaderArquivo240(const TDadosHeader240& ADados);
QString MontarHeaderLote240(const TDadosHeader240& ADados);
QString MontarTrailerLote240(const TDadosTrailer240& ADados);
QString MontarTrailerArquivo240(const TDadosTrailer240& ADados);

std::span<const TCampo<TDadosHeader240>> TabelaHeaderArquivo240();
std::span<const TCampo<TDadosHeader240>> TabelaHeaderLote240();
std::span<const TCampo<TDadosTrailer240>> TabelaTrailerLote240();
std::span<const TCampo<TDadosTrailer240>> TabelaTrailerArquivo240();

}  // namespace cob::cnab
