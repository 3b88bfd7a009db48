// CNAB 400 generic records, in file order: header "0" (sequence 000001),
// then whatever the bank's title records are, then trailer "9" whose
// sequence is the number of lines before it plus 1.
#include "boleto/cnab/Cnab400.h"

#include "boleto/base/Text.h"

namespace cob::cnab {

namespace {

using TP = TPreenchimento;
using TT = TTipoCampo;
using H = TDadosHeader400;
using T = TDadosTrailer400;

constexpr TCampo<H> kHeader400[] = {
    {"IdentificacaoArquivo", 1, 11, TP::BrancosDireita, TT::Texto, nullptr, "01REMESSA01"},
    {"Servico", 12, 26, TP::BrancosDireita, TT::Texto, nullptr, "COBRANCA"},
    {"CodigoCedente", 27, 46, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.CodigoCedente; }},
    {"NomeCedente", 47, 76, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.NomeCedente; }},
    {"NumeroBanco", 77, 79, TP::ZerosEsquerda, TT::Numero,
     [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroBanco}; }},
    {"NomeBanco", 80, 94, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.NomeBanco; }},
    {"DataArquivo", 95, 100, TP::ZerosEsquerda, TT::Data, [](const H& d) -> TValorCampo { return TData{d.DataArquivo}; },
     "", "ddmmyy"},
    {"Brancos1", 101, 107},
    {"CodParametroMovimento", 108, 110, TP::BrancosEsquerda, TT::Texto,
     [](const H& d) -> TValorCampo { return d.CodParametroMovimento; }},
    {"NumeroRemessa", 111, 117, TP::ZerosEsquerda, TT::Numero,
     [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroRemessa}; }},
    {"Brancos2", 118, 394},
    {"Sequencia", 395, 400, TP::ZerosEsquerda, TT::Texto, nullptr, "000001"},
};
static_assert(ChecarForma(kHeader400, 400).Ok());

constexpr TCampo<T> kTrailer400[] = {
    {"TipoRegistro", 1, 1, TP::BrancosDireita, TT::Texto, nullptr, "9"},
    {"Brancos", 2, 394},
    {"Sequencia", 395, 400, TP::ZerosEsquerda, TT::Numero, [](const T& d) -> TValorCampo { return std::int64_t{d.Sequencia}; }},
};
static_assert(ChecarForma(kTrailer400, 400).Ok());

}  // namespace

QString MontarHeader400(const TDadosHeader400& ADados) { return UpperCase(MontarRegistro(kHeader400, ADados)); }

QString MontarTrailer400(const TDadosTrailer400& ADados) { return UpperCase(MontarRegistro(kTrailer400, ADados)); }

std::span<const TCampo<TDadosHeader400>> TabelaHeader400() { return kHeader400; }
std::span<const TCampo<TDadosTrailer400>> TabelaTrailer400() { return kTrailer400; }

}  // namespace cob::cnab
