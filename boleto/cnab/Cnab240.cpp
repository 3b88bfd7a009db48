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

// The generic account blocks: one text of 14 characters.
constexpr TCampo<H> kBlocoContaArquivo[] = {
    {"BlocoConta", 59, 72, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.BlocoConta; }},
};
// The batch header's account block: the same 14-character text as the file header's, but at
// positions 60 to 73, one place later.
constexpr TCampo<H> kBlocoContaLote[] = {
    {"BlocoConta", 60, 73, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.BlocoConta; }},
};

constexpr auto kHeaderArquivo = LinhasHeaderArquivo240(kBlocoContaArquivo);
// The table is put together from generic rows plus the account block, so this assert is where its
// shape is proven. The build stops unless the rows run in order from 1 to exactly 240 with unique
// names.
static_assert(ChecarForma(std::span<const TCampo<H>>(kHeaderArquivo), 240).Ok());

constexpr auto kHeaderLote = LinhasHeaderLote240(kBlocoContaLote);
static_assert(ChecarForma(std::span<const TCampo<H>>(kHeaderLote), 240).Ok());

// Rows with no source and no fixed value hold only their fill: zeros for the ZerosEsquerda rows,
// blanks for the others. QtdRegistrosLote with QtdRegsLote 10 writes "000012". A negative amount
// or one over 17 digits of cents raises ECobException naming the field.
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

// The file holds one batch, hence the fixed "000001". QtdRegistros adds the file header, batch
// header, batch trailer and file trailer: QtdRegsLote 10 writes "000014".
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

// The headers go through the same spans that TabelaHeader*240 expose, so a reader of the tables
// sees exactly the rows used here. Each call returns a new 240-character line.
QString MontarHeaderArquivo240(const TDadosHeader240& ADados) { return MontarRegistro(TabelaHeaderArquivo240(), ADados); }
QString MontarHeaderLote240(const TDadosHeader240& ADados) { return MontarRegistro(TabelaHeaderLote240(), ADados); }
QString MontarTrailerLote240(const TDadosTrailer240& ADados) { return MontarRegistro(kTrailerLote, ADados); }
QString MontarTrailerArquivo240(const TDadosTrailer240& ADados) { return MontarRegistro(kTrailerArquivo, ADados); }

// The spans view namespace-scope constant arrays, so they stay valid for the whole run. A holder
// such as TModeloRegistro may keep them by reference.
std::span<const TCampo<TDadosHeader240>> TabelaHeaderArquivo240() { return kHeaderArquivo; }
std::span<const TCampo<TDadosHeader240>> TabelaHeaderLote240() { return kHeaderLote; }
std::span<const TCampo<TDadosTrailer240>> TabelaTrailerLote240() { return kTrailerLote; }
std::span<const TCampo<TDadosTrailer240>> TabelaTrailerArquivo240() { return kTrailerArquivo; }

}  // namespace cob::cnab
