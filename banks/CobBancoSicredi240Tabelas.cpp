// Sicredi's CNAB 240 remittance: the record tables, one per record kind,
// and one batch per file. Records in order: file header (batch 0000, type
// 0) and batch header (batch 0001, type 1), the generic ones of
// boleto/cnab/Cnab240.h with Sicredi's account block; per title, segment P
// (the title), Q (payer and guarantor), R (second and third discounts,
// fine) and, only when the beneficiary has a PIX key, Y type 04 (key and
// transaction id), all type 3 in batch 0001; then the generic batch and
// file trailers, counting Sicredi's segments. Segment k (P 1, Q 2, R 3,
// Y 4) of the title at index i of the list is number i x segments per
// title + k of the batch. Every table ends at 240; the static_asserts prove
// each table's shape where it is written. The field engine folds every
// text field into the bank's character set (cob::DobrarCnab: accents
// stripped, a line break or any other character outside the set a blank);
// the PIX key and transaction id of segment Y go as they are. A number too
// long for its field is refused by the field engine, naming the title and
// the field: a CPF/CNPJ of more than 14 digits (though its fields have room
// for 15), a segment numbered past the lot's 99,999; a CEP of more than 8
// digits the title's check refuses before.
// The writer is in CobBancoSicredi240.cpp.
#include "banks/CobBancoSicredi240.h"

#include "boleto/base/Text.h"
#include "boleto/cnab/Cnab240.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace sicredi {

namespace {

using cob::cnab::TCampo;
using cob::cnab::TData;
using cob::cnab::TValorCampo;
using TP = cob::cnab::TPreenchimento;
using TT = cob::cnab::TTipoCampo;
using H = TDadosHeader240;
using D = TDadosTitulo240;

// Sicredi's account block in each header: the account's digits zero-filled
// to 12, its digit and the agency/account digit.
constexpr TCampo<H> kBlocoContaArquivo[] = {
    {"Conta", 59, 70, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.Conta; }},
    // An empty digit is written as "0" here (a blank in the batch header).
    {"ContaDigito", 71, 71, TP::BrancosDireita, TT::Texto,
     [](const H& d) -> TValorCampo { return cob::PadRight(d.ContaDigito, 1, QLatin1Char('0')); }},
    {"DigitoAgenciaConta", 72, 72, TP::BrancosDireita, TT::Texto,
     [](const H& d) -> TValorCampo { return d.DigitoAgenciaConta; }},
};
constexpr TCampo<H> kBlocoContaLote[] = {
    {"Conta", 60, 71, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.Conta; }},
    {"ContaDigito", 72, 72, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.ContaDigito; }},
    {"DigitoAgenciaConta", 73, 73, TP::BrancosDireita, TT::Texto,
     [](const H& d) -> TValorCampo { return d.DigitoAgenciaConta; }},
};

constexpr auto kHeaderArquivo = cob::cnab::LinhasHeaderArquivo240(kBlocoContaArquivo);
static_assert(cob::cnab::ChecarForma(std::span<const TCampo<H>>(kHeaderArquivo), 240).Ok());

constexpr auto kHeaderLote = cob::cnab::LinhasHeaderLote240(kBlocoContaLote);
static_assert(cob::cnab::ChecarForma(std::span<const TCampo<H>>(kHeaderLote), 240).Ok());

constexpr TCampo<D> kSegmentoP[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const D& d) -> TValorCampo { return std::int64_t{d.Banco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0001"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "3"},
    {"Sequencia", 9, 13, TP::ZerosEsquerda, TT::Numero,
     [](const D& d) -> TValorCampo { return std::int64_t{d.SequenciaBase} + 1; }},
    {"Segmento", 14, 14, TP::BrancosDireita, TT::Texto, nullptr, "P"},
    {"Brancos1", 15, 15},
    {"CodigoOcorrencia", 16, 17, TP::ZerosEsquerda, TT::Digitos, [](const D& d) -> TValorCampo { return d.CodigoOcorrencia; }},
    {"Agencia", 18, 22, TP::ZerosEsquerda, TT::Digitos, [](const D& d) -> TValorCampo { return d.Agencia; }},
    {"Brancos2", 23, 23},
    {"Conta", 24, 35, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return cob::OnlyNumber(d.Cedente->Conta()); }},
    {"ContaDigito", 36, 36, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.Cedente->ContaDigito(); }},
    {"Brancos3", 37, 37},
    // Alphanumeric: the digits on the left, blanks after them (all blanks
    // for a bank-issued title without a number), as the bank's return has it.
    {"NossoNumero", 38, 57, TP::BrancosDireita, TT::Digitos, [](const D& d) -> TValorCampo { return d.NossoNumero; }},
    {"Carteira", 58, 58, TP::BrancosDireita, TT::Texto, nullptr, "1"},
    {"FormaCadastro", 59, 59, TP::BrancosDireita, TT::Texto, nullptr, "1"},
    {"TipoDocumento", 60, 60, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.TipoDocumento; }},
    {"EmissaoBoleto", 61, 61, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.CodigoEmissao; }},
    {"DistribuicaoBoleto", 62, 62, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo { return d.CodigoDistribuicao; }},
    {"NumeroDocumento", 63, 77, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Titulo->NumeroDocumento(); }},
    {"Vencimento", 78, 85, TP::ZerosEsquerda, TT::Data, [](const D& d) -> TValorCampo { return TData{d.Titulo->Vencimento()}; },
     "", "ddmmyyyy"},
    {"ValorDocumento", 86, 100, TP::ZerosEsquerda, TT::Centavos,
     [](const D& d) -> TValorCampo { return d.Titulo->ValorDocumento(); }},
    {"AgenciaCobradora", 101, 105, TP::ZerosEsquerda, TT::Texto, nullptr, "00000"},
    {"DigitoAgenciaCobradora", 106, 106},
    {"EspecieDoc", 107, 108, TP::ZerosEsquerda, TT::Digitos, [](const D& d) -> TValorCampo { return d.EspecieDoc; }},
    {"Aceite", 109, 109, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo { return QStringView(d.Titulo->Aceite() == atSim ? u"A" : u"N"); }},
    {"DataDocumento", 110, 117, TP::ZerosEsquerda, TT::Data,
     [](const D& d) -> TValorCampo { return TData{d.Titulo->DataDocumento()}; }, "", "ddmmyyyy"},
    {"CodigoMora", 118, 118, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.CodigoMora; }},
    {"DataMora", 119, 126, TP::ZerosEsquerda, TT::Digitos, [](const D& d) -> TValorCampo { return d.DataMora.Vista(); }},
    {"ValorMora", 127, 141, TP::ZerosEsquerda, TT::Centavos, [](const D& d) -> TValorCampo { return d.ValorMora; }},
    {"CodigoDesconto", 142, 142, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.CodigoDesconto; }},
    {"DataDesconto", 143, 150, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return d.DataDesconto.Vista(); }},
    {"ValorDesconto", 151, 165, TP::ZerosEsquerda, TT::Centavos,
     [](const D& d) -> TValorCampo { return d.Titulo->ValorDesconto(); }},
    {"ValorIOF", 166, 180, TP::ZerosEsquerda, TT::Centavos, [](const D& d) -> TValorCampo { return d.Titulo->ValorIOF(); }},
    {"ValorAbatimento", 181, 195, TP::ZerosEsquerda, TT::Centavos,
     [](const D& d) -> TValorCampo { return d.Titulo->ValorAbatimento(); }},
    {"SeuNumero", 196, 220, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.Titulo->SeuNumero(); }},
    {"CodigoProtesto", 221, 221, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.CodigoProtesto; }},
    {"DiasProtesto", 222, 223, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return QStringView(d.DiasProtesto, 2); }},
    {"CodigoBaixa", 224, 224, TP::BrancosDireita, TT::Texto, nullptr, "1"},
    {"DiasBaixa", 225, 227, TP::ZerosEsquerda, TT::Texto, nullptr, "060"},
    {"Moeda", 228, 229, TP::ZerosEsquerda, TT::Texto, nullptr, "09"},
    {"NumeroContrato", 230, 239, TP::ZerosEsquerda, TT::Texto, nullptr, "0000000000"},
    {"Brancos4", 240, 240},
};
static_assert(cob::cnab::ChecarForma(kSegmentoP, 240).Ok());

constexpr TCampo<D> kSegmentoQ[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const D& d) -> TValorCampo { return std::int64_t{d.Banco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0001"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "3"},
    {"Sequencia", 9, 13, TP::ZerosEsquerda, TT::Numero,
     [](const D& d) -> TValorCampo { return std::int64_t{d.SequenciaBase} + 2; }},
    {"Segmento", 14, 14, TP::BrancosDireita, TT::Texto, nullptr, "Q"},
    {"Brancos1", 15, 15},
    {"CodigoOcorrencia", 16, 17, TP::ZerosEsquerda, TT::Digitos, [](const D& d) -> TValorCampo { return d.CodigoOcorrencia; }},
    {"TipoSacado", 18, 18, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo {
       const TCobPessoa p = d.Titulo->Sacado()->Pessoa();
       return QStringView(p == pFisica ? u"1" : p == pJuridica ? u"2" : u"9");
     }},
    {"CNPJCPFSacado", 19, 33, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return d.CNPJCPFSacado; }, "", "", 14},
    {"NomeSacado", 34, 73, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Titulo->Sacado()->NomeSacado(); }},
    {"Endereco", 74, 113, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.Endereco; }},
    {"Bairro", 114, 128, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Titulo->Sacado()->Bairro(); }},
    {"CEP", 129, 133, TP::ZerosEsquerda, TT::Digitos, [](const D& d) -> TValorCampo { return QStringView(d.CEP, 5); }},
    {"SufixoCEP", 134, 136, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return QStringView(d.CEP + 5, 3); }},
    {"Cidade", 137, 151, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Titulo->Sacado()->Cidade(); }},
    {"UF", 152, 153, TP::BrancosEsquerda, TT::Texto, [](const D& d) -> TValorCampo { return d.Titulo->Sacado()->UF(); }},
    // "0" without a guarantor (no CPF or CNPJ to announce).
    {"TipoAvalista", 154, 154, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo {
       const TCobSacadoAvalista* a = d.Titulo->Sacado()->SacadoAvalista();
       if (cob::OnlyNumber(a->CNPJCPF()).isEmpty()) return QStringView(u"0");
       const TCobPessoa p = a->Pessoa();
       return QStringView(p == pFisica ? u"1" : p == pJuridica ? u"2" : u"0");
     }},
    {"CNPJCPFAvalista", 155, 169, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return cob::OnlyNumber(d.Titulo->Sacado()->SacadoAvalista()->CNPJCPF()); }, "", "",
     14},
    {"NomeAvalista", 170, 209, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Titulo->Sacado()->SacadoAvalista()->NomeAvalista(); }},
    {"BancoCorrespondente", 210, 212, TP::ZerosEsquerda, TT::Texto, nullptr, "000"},
    {"Brancos2", 213, 240},
};
static_assert(cob::cnab::ChecarForma(kSegmentoQ, 240).Ok());

constexpr TCampo<D> kSegmentoR[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const D& d) -> TValorCampo { return std::int64_t{d.Banco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0001"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "3"},
    {"Sequencia", 9, 13, TP::ZerosEsquerda, TT::Numero,
     [](const D& d) -> TValorCampo { return std::int64_t{d.SequenciaBase} + 3; }},
    {"Segmento", 14, 14, TP::BrancosDireita, TT::Texto, nullptr, "R"},
    {"Brancos1", 15, 15},
    {"CodigoOcorrencia", 16, 17, TP::ZerosEsquerda, TT::Digitos, [](const D& d) -> TValorCampo { return d.CodigoOcorrencia; }},
    {"CodigoDesconto2", 18, 18, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.CodigoDesconto2; }},
    {"DataDesconto2", 19, 26, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return d.DataDesconto2.Vista(); }},
    {"ValorDesconto2", 27, 41, TP::ZerosEsquerda, TT::Centavos,
     [](const D& d) -> TValorCampo { return d.Titulo->ValorDesconto2(); }},
    {"CodigoDesconto3", 42, 42, TP::BrancosDireita, TT::Texto, [](const D& d) -> TValorCampo { return d.CodigoDesconto3; }},
    {"DataDesconto3", 43, 50, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return d.DataDesconto3.Vista(); }},
    {"ValorDesconto3", 51, 65, TP::ZerosEsquerda, TT::Centavos,
     [](const D& d) -> TValorCampo { return d.Titulo->ValorDesconto3(); }},
    {"CodigoMulta", 66, 66, TP::BrancosDireita, TT::Texto, nullptr, "2"},
    {"DataMulta", 67, 74, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return d.DataMulta.Vista(); }},
    {"PercentualMulta", 75, 89, TP::ZerosEsquerda, TT::Centavos,
     [](const D& d) -> TValorCampo { return d.Titulo->PercentualMulta() > 0 ? d.Titulo->PercentualMulta() : 0.0; }},
    {"Brancos2", 90, 199},
    {"OcorrenciaSacado", 200, 207, TP::ZerosEsquerda, TT::Texto, nullptr, "00000000"},
    {"BancoDebito", 208, 210, TP::ZerosEsquerda, TT::Texto, nullptr, "000"},
    {"AgenciaDebito", 211, 215, TP::ZerosEsquerda, TT::Texto, nullptr, "00000"},
    {"DigitoAgenciaDebito", 216, 216},
    {"ContaDebito", 217, 228, TP::ZerosEsquerda, TT::Texto, nullptr, "000000000000"},
    {"DigitosContaDebito", 229, 230},
    {"AvisoDebito", 231, 231, TP::ZerosEsquerda, TT::Texto, nullptr, "0"},
    {"Brancos3", 232, 240},
};
static_assert(cob::cnab::ChecarForma(kSegmentoR, 240).Ok());

constexpr TCampo<D> kSegmentoY[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const D& d) -> TValorCampo { return std::int64_t{d.Banco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0001"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "3"},
    {"Sequencia", 9, 13, TP::ZerosEsquerda, TT::Numero,
     [](const D& d) -> TValorCampo { return std::int64_t{d.SequenciaBase} + 4; }},
    {"Segmento", 14, 14, TP::BrancosDireita, TT::Texto, nullptr, "Y"},
    {"Brancos1", 15, 15},
    {"CodigoMovimento", 16, 17, TP::ZerosEsquerda, TT::Texto, nullptr, "01"},
    {"TipoRegistroOpcional", 18, 19, TP::ZerosEsquerda, TT::Texto, nullptr, "04"},
    {"Brancos2", 20, 81},
    {"ChavePix", 82, 158, TP::BrancosDireita, TT::TextoExato, [](const D& d) -> TValorCampo { return d.ChavePix; }},
    {"TxId", 159, 193, TP::BrancosDireita, TT::TextoExato, [](const D& d) -> TValorCampo { return d.TxId; }},
    {"Brancos3", 194, 240},
};
static_assert(cob::cnab::ChecarForma(kSegmentoY, 240).Ok());

}  // namespace

std::span<const TCampo<TDadosHeader240>> TabelaHeaderArquivo240() { return kHeaderArquivo; }
std::span<const TCampo<TDadosHeader240>> TabelaHeaderLote240() { return kHeaderLote; }
std::span<const TCampo<TDadosTitulo240>> TabelaSegmentoP240() { return kSegmentoP; }
std::span<const TCampo<TDadosTitulo240>> TabelaSegmentoQ240() { return kSegmentoQ; }
std::span<const TCampo<TDadosTitulo240>> TabelaSegmentoR240() { return kSegmentoR; }
std::span<const TCampo<TDadosTitulo240>> TabelaSegmentoY240() { return kSegmentoY; }

const TLarguras240 kLarguras240 = {cob::cnab::LarguraDoCampo(kSegmentoY, "ChavePix"),
                                   cob::cnab::LarguraDoCampo(kSegmentoY, "TxId")};

}  // namespace sicredi
