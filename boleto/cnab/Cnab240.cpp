// CNAB 240 generic records, in file order: file header (batch 0000, type
// 0), batch header (batch 0001, type 1, operation R), the bank's segments,
// batch trailer (batch 0001, type 5) and file trailer (batch 9999, type 9).
// The batch trailer counts the batch's records as QtdRegsLote + 2 (its
// header and itself); the file trailer counts QtdRegsLote + 4.
#include "boleto/cnab/Cnab240.h"

namespace cob::cnab {

namespace {

using TP = TPreenchimento;
using TT = TTipoCampo;
using H = TDadosHeader240;
using T = TDadosTrailer240;

constexpr TCampo<H> kHeaderArquivo[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroBanco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0000"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "0"},
    {"Brancos1", 9, 17},
    {"TipoInscricao", 18, 18, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.TipoInscricao; }},
    {"CNPJCPF", 19, 32, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.CNPJCPF; }},
    {"Convenio", 33, 52, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.Convenio; }},
    {"Agencia", 53, 57, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.AgenciaDigitos; }},
    {"DigitoAgencia", 58, 58, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.DigitoAgencia; }},
    {"BlocoConta", 59, 72, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.BlocoConta; }},
    {"NomeCedente", 73, 102, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.NomeCedente; }},
    {"NomeBanco", 103, 132, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.NomeBanco; }},
    {"Brancos2", 133, 142},
    {"CodigoRemessa", 143, 143, TP::BrancosDireita, TT::Texto, nullptr, "1"},
    {"DataGeracao", 144, 151, TP::ZerosEsquerda, TT::Data, [](const H& d) -> TValorCampo { return TData{d.Agora}; },
     "", "ddmmyyyy"},
    {"HoraGeracao", 152, 157, TP::ZerosEsquerda, TT::Data, [](const H& d) -> TValorCampo { return TData{d.Agora}; },
     "", "hhnnss"},
    {"NumeroRemessa", 158, 163, TP::ZerosEsquerda, TT::Numero,
     [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroRemessa}; }},
    {"VersaoArquivo", 164, 166, TP::ZerosEsquerda, TT::Numero,
     [](const H& d) -> TValorCampo { return std::int64_t{d.VersaoArquivo}; }},
    {"DensidadeGravacao", 167, 171, TP::ZerosEsquerda, TT::Digitos,
     [](const H& d) -> TValorCampo { return d.DensidadeGravacao; }},
    {"UsoExclusivo", 172, 240, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.UsoExclusivo; }},
};
static_assert(ChecarForma(kHeaderArquivo, 240).Ok());

constexpr TCampo<H> kHeaderLote[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroBanco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0001"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "1"},
    {"Operacao", 9, 9, TP::BrancosDireita, TT::Texto, nullptr, "R"},
    {"Servico", 10, 11, TP::ZerosEsquerda, TT::Texto, nullptr, "01"},
    {"Brancos1", 12, 13},
    {"VersaoLote", 14, 16, TP::ZerosEsquerda, TT::Numero, [](const H& d) -> TValorCampo { return std::int64_t{d.VersaoLote}; }},
    {"Brancos2", 17, 17},
    {"TipoInscricao", 18, 18, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.TipoInscricao; }},
    // A CPF/CNPJ has 14 digits at most: the field's fifteenth is a zero.
    {"CNPJCPF", 19, 33, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.CNPJCPF; }, "", "",
     14},
    {"Convenio", 34, 53, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.Convenio; }},
    {"Agencia", 54, 58, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.Agencia; }},
    {"DigitoAgencia", 59, 59, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.DigitoAgencia; }},
    {"BlocoConta", 60, 73, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.BlocoConta; }},
    {"NomeCedente", 74, 103, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.NomeCedente; }},
    {"Mensagem1", 104, 143},
    {"Mensagem2", 144, 183},
    {"NumeroRemessa", 184, 191, TP::ZerosEsquerda, TT::Numero,
     [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroRemessa}; }},
    {"DataGravacao", 192, 199, TP::ZerosEsquerda, TT::Data, [](const H& d) -> TValorCampo { return TData{d.Agora}; },
     "", "ddmmyyyy"},
    {"DataCredito", 200, 207, TP::ZerosEsquerda, TT::Texto, nullptr, "00000000"},
    {"Brancos3", 208, 240},
};
static_assert(ChecarForma(kHeaderLote, 240).Ok());

constexpr TCampo<T> kTrailerLote[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const T& d) -> TValorCampo { return std::int64_t{d.NumeroBanco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0001"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "5"},
    {"Brancos1", 9, 17},
    {"QtdRegistrosLote", 18, 23, TP::ZerosEsquerda, TT::Numero,
     [](const T& d) -> TValorCampo { return std::int64_t{d.QtdRegsLote} + 2; }},
    {"QtdTitulosSimples", 24, 29, TP::ZerosEsquerda, TT::Numero,
     [](const T& d) -> TValorCampo { return std::int64_t{d.QtdRegsCobranca}; }},
    {"ValorTitulosSimples", 30, 46, TP::ZerosEsquerda, TT::Centavos,
     [](const T& d) -> TValorCampo { return d.VlrRegsCobranca; }},
    {"QtdTitulosVinculada", 47, 52, TP::ZerosEsquerda},
    {"ValorTitulosVinculada", 53, 69, TP::ZerosEsquerda},
    {"QtdTitulosCaucionada", 70, 75, TP::ZerosEsquerda},
    {"ValorTitulosCaucionada", 76, 92, TP::ZerosEsquerda},
    {"QtdTitulosDescontada", 93, 98, TP::ZerosEsquerda},
    {"ValorTitulosDescontada", 99, 115, TP::ZerosEsquerda},
    {"NumeroAviso", 116, 123},
    {"Brancos2", 124, 240},
};
static_assert(ChecarForma(kTrailerLote, 240).Ok());

constexpr TCampo<T> kTrailerArquivo[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const T& d) -> TValorCampo { return std::int64_t{d.NumeroBanco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "9999"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "9"},
    {"Brancos1", 9, 17},
    {"QtdLotes", 18, 23, TP::ZerosEsquerda, TT::Texto, nullptr, "000001"},
    {"QtdRegistros", 24, 29, TP::ZerosEsquerda, TT::Numero,
     [](const T& d) -> TValorCampo { return std::int64_t{d.QtdRegsLote} + 4; }},
    {"QtdContas", 30, 35, TP::ZerosEsquerda, TT::Texto, nullptr, "000000"},
    {"Brancos2", 36, 240},
};
static_assert(ChecarForma(kTrailerArquivo, 240).Ok());

}  // namespace

QString MontarHeaderArquivo240(const TDadosHeader240& ADados) { return MontarRegistro(kHeaderArquivo, ADados); }
QString MontarHeaderLote240(const TDadosHeader240& ADados) { return MontarRegistro(kHeaderLote, ADados); }
QString MontarTrailerLote240(const TDadosTrailer240& ADados) { return MontarRegistro(kTrailerLote, ADados); }
QString MontarTrailerArquivo240(const TDadosTrailer240& ADados) { return MontarRegistro(kTrailerArquivo, ADados); }

std::span<const TCampo<TDadosHeader240>> TabelaHeaderArquivo240() { return kHeaderArquivo; }
std::span<const TCampo<TDadosHeader240>> TabelaHeaderLote240() { return kHeaderLote; }
std::span<const TCampo<TDadosTrailer240>> TabelaTrailerLote240() { return kTrailerLote; }
std::span<const TCampo<TDadosTrailer240>> TabelaTrailerArquivo240() { return kTrailerArquivo; }

}  // namespace cob::cnab
