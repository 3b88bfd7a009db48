// Sicredi's CNAB 240 remittance: one batch per file, one table per record
// kind. Records in order: file header (batch 0000, type 0) and batch header
// (batch 0001, type 1), upper-cased together; per title, segment P (the
// title), Q (payer and guarantor), R (second and third discounts, fine) and,
// only when the beneficiary has a PIX key, Y type 04 (key and transaction
// id), all type 3 in batch 0001; then the generic batch and file trailers,
// counting Sicredi's segments. A title's segments are upper-cased unless
// there is a PIX key, whose text and transaction id must keep their case.
// Segment k (P 1, Q 2, R 3, Y 4) of the title at index i of the list is
// number i x segments per title + k of the batch. Every table ends at 240;
// the static_asserts prove each table's shape where it is written. The
// field engine folds every text field into the bank's character set
// (cob::DobrarCnab: accents stripped, a line break or any other character
// outside the set a blank); the PIX key and transaction id of segment Y go
// as they are. The writers change neither the titles nor the beneficiary,
// and read no setting of the component's layout. Before a title's segments
// are built it goes through its one check
// (TCobBancoSicredi::ChecarTituloRemessa, CobBancoSicrediChecagem.cpp),
// which refuses what the bank would not read as the title means it (a PIX
// key or transaction id the bank cannot read among them); the segments are
// then built without checking again. A number too long for its field is
// refused by the field engine, naming the title and the field: a CPF/CNPJ
// of more than 14 digits (though its fields have room for 15), a CEP of
// more than 8, a segment numbered past the lot's 99,999. The movement code
// is the table's for the title's occurrence kind; a kind the table does
// not name goes as "01" only when it asks for a new title and is refused
// otherwise (TCobBancoSicredi::CodigoOcorrenciaRemessa). The header and the
// segments refuse a beneficiary code that is not 1 to 5 digits
// (TCobBancoSicredi::ChecarCodigoCedenteRemessa): it enters the nosso
// número's check digit.
#include "banks/CobBancoSicredi240.h"

#include <algorithm>
#include <iterator>

#include "banks/CobBancoSicredi.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/TituloRemessa.h"
#include "boleto/cnab/Cnab240.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Juros.h"
#include "boleto/modelo/Ocorrencias.h"

namespace cob::sicredi240 {

namespace {

using cnab::TCampo;
using cnab::TData;
using cnab::TValorCampo;
using TP = cnab::TPreenchimento;
using TT = cnab::TTipoCampo;
using H = TDadosHeader;
using D = TDadosTitulo;

constexpr TCampo<H> kHeaderArquivo[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const H& d) -> TValorCampo { return std::int64_t{d.Banco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0000"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "0"},
    {"Brancos1", 9, 17},
    {"TipoInscricao", 18, 18, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.TipoInscricao; }},
    {"CNPJCPF", 19, 32, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.CNPJCPF; }},
    {"Brancos2", 33, 52},
    {"Agencia", 53, 57, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.Agencia; }},
    {"Brancos3", 58, 58},
    {"Conta", 59, 70, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.Conta; }},
    // An empty digit is written as "0" here (a blank in the batch header).
    {"ContaDigito", 71, 71, TP::BrancosDireita, TT::Texto,
     [](const H& d) -> TValorCampo { return PadRight(d.ContaDigito, 1, QLatin1Char('0')); }},
    {"DigitoAgenciaConta", 72, 72, TP::BrancosDireita, TT::Texto,
     [](const H& d) -> TValorCampo { return d.DigitoAgenciaConta; }},
    {"NomeCedente", 73, 102, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.Nome; }},
    {"NomeBanco", 103, 132, TP::BrancosDireita, TT::Texto, nullptr, "SICREDI"},
    {"Brancos4", 133, 142},
    {"CodigoRemessa", 143, 143, TP::BrancosDireita, TT::Texto, nullptr, "1"},
    {"DataGeracao", 144, 151, TP::ZerosEsquerda, TT::Data, [](const H& d) -> TValorCampo { return TData{d.Agora}; },
     "", "ddmmyyyy"},
    {"HoraGeracao", 152, 157, TP::ZerosEsquerda, TT::Data, [](const H& d) -> TValorCampo { return TData{d.Agora}; },
     "", "hhnnss"},
    {"NumeroRemessa", 158, 163, TP::ZerosEsquerda, TT::Numero,
     [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroRemessa}; }},
    {"VersaoArquivo", 164, 166, TP::ZerosEsquerda, TT::Numero,
     [](const H& d) -> TValorCampo { return std::int64_t{d.VersaoArquivo}; }},
    {"DensidadeGravacao", 167, 171, TP::ZerosEsquerda, TT::Texto, nullptr, "01600"},
    {"Brancos5", 172, 240},
};
static_assert(cnab::ChecarForma(kHeaderArquivo, 240).Ok());

constexpr TCampo<H> kHeaderLote[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const H& d) -> TValorCampo { return std::int64_t{d.Banco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0001"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "1"},
    {"Operacao", 9, 9, TP::BrancosDireita, TT::Texto, nullptr, "R"},
    {"Servico", 10, 11, TP::ZerosEsquerda, TT::Texto, nullptr, "01"},
    {"Brancos1", 12, 13},
    {"VersaoLote", 14, 16, TP::ZerosEsquerda, TT::Numero, [](const H& d) -> TValorCampo { return std::int64_t{d.VersaoLote}; }},
    {"Brancos2", 17, 17},
    {"TipoInscricao", 18, 18, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.TipoInscricao; }},
    // A CPF/CNPJ has 14 digits at most, here and in segment Q: the field's
    // fifteenth is a zero.
    {"CNPJCPF", 19, 33, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.CNPJCPF; }, "", "",
     14},
    {"Brancos3", 34, 53},
    {"Agencia", 54, 58, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.Agencia; }},
    {"Brancos4", 59, 59},
    {"Conta", 60, 71, TP::ZerosEsquerda, TT::Digitos, [](const H& d) -> TValorCampo { return d.Conta; }},
    {"ContaDigito", 72, 72, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.ContaDigito; }},
    {"DigitoAgenciaConta", 73, 73, TP::BrancosDireita, TT::Texto,
     [](const H& d) -> TValorCampo { return d.DigitoAgenciaConta; }},
    {"NomeCedente", 74, 103, TP::BrancosDireita, TT::Texto, [](const H& d) -> TValorCampo { return d.Nome; }},
    {"Brancos5", 104, 183},
    {"NumeroRemessa", 184, 191, TP::ZerosEsquerda, TT::Numero,
     [](const H& d) -> TValorCampo { return std::int64_t{d.NumeroRemessa}; }},
    {"DataGravacao", 192, 199, TP::ZerosEsquerda, TT::Data, [](const H& d) -> TValorCampo { return TData{d.Agora}; },
     "", "ddmmyyyy"},
    {"DataCredito", 200, 207, TP::ZerosEsquerda, TT::Texto, nullptr, "00000000"},
    {"Brancos6", 208, 240},
};
static_assert(cnab::ChecarForma(kHeaderLote, 240).Ok());

constexpr TCampo<D> kSegmentoP[] = {
    {"Banco", 1, 3, TP::ZerosEsquerda, TT::Numero, [](const D& d) -> TValorCampo { return std::int64_t{d.Banco}; }},
    {"Lote", 4, 7, TP::ZerosEsquerda, TT::Texto, nullptr, "0001"},
    {"TipoRegistro", 8, 8, TP::ZerosEsquerda, TT::Texto, nullptr, "3"},
    {"Sequencia", 9, 13, TP::ZerosEsquerda, TT::Numero,
     [](const D& d) -> TValorCampo { return std::int64_t{d.SequenciaBase} + 1; }},
    {"Segmento", 14, 14, TP::BrancosDireita, TT::Texto, nullptr, "P"},
    {"Brancos1", 15, 15},
    {"CodigoOcorrencia", 16, 17, TP::ZerosEsquerda, TT::Digitos, [](const D& d) -> TValorCampo { return d.CodigoOcorrencia; }},
    {"Agencia", 18, 22, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return OnlyNumber(d.Cedente->Agencia()); }},
    {"Brancos2", 23, 23},
    {"Conta", 24, 35, TP::ZerosEsquerda, TT::Digitos, [](const D& d) -> TValorCampo { return OnlyNumber(d.Cedente->Conta()); }},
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
static_assert(cnab::ChecarForma(kSegmentoP, 240).Ok());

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
       if (OnlyNumber(a->CNPJCPF()).isEmpty()) return QStringView(u"0");
       const TCobPessoa p = a->Pessoa();
       return QStringView(p == pFisica ? u"1" : p == pJuridica ? u"2" : u"0");
     }},
    {"CNPJCPFAvalista", 155, 169, TP::ZerosEsquerda, TT::Digitos,
     [](const D& d) -> TValorCampo { return OnlyNumber(d.Titulo->Sacado()->SacadoAvalista()->CNPJCPF()); }, "", "",
     14},
    {"NomeAvalista", 170, 209, TP::BrancosDireita, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Titulo->Sacado()->SacadoAvalista()->NomeAvalista(); }},
    {"BancoCorrespondente", 210, 212, TP::ZerosEsquerda, TT::Texto, nullptr, "000"},
    {"Brancos2", 213, 240},
};
static_assert(cnab::ChecarForma(kSegmentoQ, 240).Ok());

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
static_assert(cnab::ChecarForma(kSegmentoR, 240).Ok());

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
static_assert(cnab::ChecarForma(kSegmentoY, 240).Ok());

}  // namespace

std::span<const TCampo<TDadosHeader>> TabelaHeaderArquivo() { return kHeaderArquivo; }
std::span<const TCampo<TDadosHeader>> TabelaHeaderLote() { return kHeaderLote; }
std::span<const TCampo<TDadosTitulo>> TabelaSegmentoP() { return kSegmentoP; }
std::span<const TCampo<TDadosTitulo>> TabelaSegmentoQ() { return kSegmentoQ; }
std::span<const TCampo<TDadosTitulo>> TabelaSegmentoR() { return kSegmentoR; }
std::span<const TCampo<TDadosTitulo>> TabelaSegmentoY() { return kSegmentoY; }

}  // namespace cob::sicredi240

namespace {

using cob::sicredi240::TDadosHeader;
using cob::sicredi240::TDadosTitulo;

const QString kFimDeLinha = QStringLiteral("\r\n");

// Movement codes of P, Q and R; a kind the table does not name goes as
// "01" only when it asks for a new title, and is refused otherwise
// (TCobBancoSicredi::CodigoOcorrenciaRemessa).
constexpr TCodigoOcorrenciaRemessa kOcorrencias[] = {
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"11"},
    {toRemessaAlterarJurosMora, u"12"},
    {toRemessaDispensarJuros, u"13"},
    {toRemessaAlterarDesconto, u"16"},
    {toRemessaNaoConcederDesconto, u"17"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaNegativacaoSerasa, u"45"},
    {toRemessaExcluirNegativacaoSerasa, u"75"},
    {toRemessaExcluirNegativacaoSerasaBaixar, u"76"},
};

struct TCodigoEspecie {
  const char* Especie;
  const char16_t* Codigo;
};

// Document kinds, compared exactly; any other is "99". Sicredi's table has
// no DM: the default "DM" goes as a DMI ("03"), as the CNAB 400 sends it
// ("A").
constexpr TCodigoEspecie kEspecies[] = {
    {"DM", u"03"}, {"DMI", u"03"}, {"DSI", u"05"}, {"DR", u"06"}, {"LC", u"07"}, {"NP", u"12"},
    {"NPR", u"13"}, {"NS", u"16"},  {"RC", u"17"}, {"ND", u"19"}, {"BP", u"32"},
};

// Who issues (P 61) and who distributes (P 62) the boleto, each "1" for the
// bank and "2" for the beneficiary, indexed by TCobResponEmissao: the
// beneficiary issues and sends; the bank issues and sends; the bank
// re-issues (it issues) and sends; the bank does not re-issue (the
// beneficiary issued it) and the beneficiary sends; slips the bank
// pre-issues reach the payer through the beneficiary. A beneficiary that
// issues its own boletos but leaves a title's to the bank (CarteiraEnvio
// tceBanco or tceBancoEmail, "A" in the CNAB 400's 074) gets "11" for that
// title (EmissaoDistribuicao).
constexpr const char16_t* kEmissaoDistribuicao[] = {u"22", u"11", u"11", u"22", u"12"};
static_assert(std::size(kEmissaoDistribuicao) == tbBancoPreEmite + 1);

QStringView EmissaoDistribuicao(TCobResponEmissao AResponEmissao, TCobCarteiraEnvio ACarteiraEnvio) {
  if (AResponEmissao == tbCliEmite && ACarteiraEnvio != tceCedente) return u"11";
  return kEmissaoDistribuicao[AResponEmissao];
}

// Sicredi's discount codes (P 142, R 18, R 42), indexed by the title's
// discount kind: the bank reads 1 a fixed amount up to the date, 2 a
// percentage up to the date, 3 an amount per calendar day of early payment
// and 7 the cancelling of the discount (with movement 31 only), and
// refuses any other code. It has none for working days nor for a
// percentage of the nominal value: those kinds have no code and a title
// that carries one is refused, named by the kind's text.
struct TDescontoSicredi {
  const char16_t* Codigo;  // null: the bank cannot express the kind
  const char* Nome;
};
constexpr TDescontoSicredi kDescontos[] = {
    {u"1", "sem desconto"},  // with an amount: a fixed amount up to the date
    {u"1", "valor fixo até a data informada"},
    {u"2", "percentual até a data informada"},
    {u"3", "valor por antecipação dia corrido"},
    {nullptr, "valor por antecipação dia útil"},
    {nullptr, "percentual sobre o valor nominal dia corrido"},
    {nullptr, "percentual sobre o valor nominal dia útil"},
    {u"7", "cancelamento de desconto"},
};
static_assert(std::size(kDescontos) == kTipoDescontoCount);

QStringView CodigoOcorrencia(const TCobTitulo& ATitulo) {
  return TCobBancoSicredi::CodigoOcorrenciaRemessa(ATitulo, c240, kOcorrencias);
}

QStringView CodigoEspecie(const QString& AEspecieDoc) {
  const auto* it = std::find_if(std::begin(kEspecies), std::end(kEspecies),
                                [&](const TCodigoEspecie& e) { return AEspecieDoc == QLatin1String(e.Especie); });
  return it != std::end(kEspecies) ? it->Codigo : u"99";
}

QString TipoInscricao(TCobPessoaCedente ATipo) {
  return QString(ATipo == pFisica ? u'1' : ATipo == pJuridica ? u'2' : u'9');
}

using cob::sicredi240::TOitoCaracteres;

// The date as ddmmyyyy, as the general date formatting writes it.
void EscreverData(TOitoCaracteres& ADestino, cob::TDateTime AData) {
  cob::cnab::EscreverCampo(ADestino.Texto, "Data", 8, cob::cnab::TPreenchimento::ZerosEsquerda,
                           cob::cnab::TTipoCampo::Data, "ddmmyyyy", cob::cnab::TData{AData});
}

void EscreverZeros(TOitoCaracteres& ADestino) { std::fill_n(ADestino.Texto, 8, QLatin1Char('0')); }

// The date when it is set, else eight zeros.
void EscreverDataOuZeros(TOitoCaracteres& ADestino, cob::TDateTime AData) {
  if (AData > 0)
    EscreverData(ADestino, AData);
  else
    EscreverZeros(ADestino);
}

// The days of a protest or negativation instruction, two digits (the check
// let through 3 to 99 only).
void DiasInstrucao(int ADias, QChar (&ADestino)[2]) {
  ADestino[0] = QLatin1Char(static_cast<char>('0' + ADias / 10 % 10));
  ADestino[1] = QLatin1Char(static_cast<char>('0' + ADias % 10));
}

// Code and days of the protest field (P 221-223): "1" and the days to a
// protest date after the due date; "8" and the days to a negativation date
// after it; else "3" and "00" (the check refused a title with both, and a
// term of 1 or 2 days or beyond 99). Cancelling a negativation (75, 76)
// turns the code into "9" and keeps the days.
void DefinirProtesto(const TCobTitulo* ATitulo, TDadosTitulo& ADados) {
  ADados.CodigoProtesto = u"3";
  std::fill_n(ADados.DiasProtesto, 2, QLatin1Char('0'));
  const int protesto = TCobBancoSicredi::DiasDaInstrucao(*ATitulo, ATitulo->DataProtesto());
  const int negativacao = TCobBancoSicredi::DiasDaInstrucao(*ATitulo, ATitulo->DataNegativacao());
  if (protesto > 0) {
    ADados.CodigoProtesto = u"1";
    DiasInstrucao(protesto, ADados.DiasProtesto);
  } else if (negativacao > 0) {
    ADados.CodigoProtesto = u"8";
    DiasInstrucao(negativacao, ADados.DiasProtesto);
  }
  if (ADados.CodigoOcorrencia == QLatin1String("75") || ADados.CodigoOcorrencia == QLatin1String("76"))
    ADados.CodigoProtesto = u"9";
}

// Code and date of a discount slot: codes 1 and 2 with their date (the
// check refused them without one); 0, 3 and 7 with zeros.
void DefinirDesconto(TCobTipoDesconto ATipo, cob::Money AValor, cob::TDateTime AData, QStringView& ACodigo,
                     TOitoCaracteres& ADataDestino) {
  ACodigo = TCobBancoSicredi::CodigoDesconto240(ATipo, AValor);
  const char16_t codigo = ACodigo.isEmpty() ? u'\0' : ACodigo.front().unicode();
  if (codigo == u'1' || codigo == u'2')
    EscreverData(ADataDestino, AData);
  else
    EscreverZeros(ADataDestino);
}

// Interest (P 118-141) of the title's charge (cob::JurosDoTitulo), in
// Sicredi's codes: "1" and the amount per day; "2" and a monthly rate; "3",
// no date and zeros when nothing is charged. The layout has no daily rate:
// one goes as the amount per day it gives on the title, the amount the
// printed instruction shows.
void DefinirJuros(const TCobTitulo* ATitulo, const cob::TJuros& AJuros, TDadosTitulo& ADados) {
  if (AJuros.Tipo == cob::TTipoJuros::Isento || ATitulo->ValorMoraJuros() <= 0) {
    ADados.CodigoMora = u"3";
    EscreverZeros(ADados.DataMora);
    ADados.ValorMora = 0.0;
    return;
  }
  EscreverDataOuZeros(ADados.DataMora, ATitulo->DataMoraJuros());
  if (AJuros.Tipo == cob::TTipoJuros::TaxaMensal) {
    ADados.CodigoMora = u"2";
    ADados.ValorMora = AJuros.Taxa;
  } else {
    ADados.CodigoMora = u"1";
    ADados.ValorMora = AJuros.ValorPorDia;
  }
}

// The digits of the payer's postal code zero-filled on the left to eight,
// which Q 129-133 and 134-136 split: written by the field engine, so that
// a CEP of more than eight digits (leading zeros aside) is refused naming
// the title, never cut.
void EscreverCEP(const TDadosTitulo& ADados, const QString& ADigitos, QChar (&ADestino)[8]) {
  try {
    cob::cnab::EscreverCampo(ADestino, "CEP", 8, cob::cnab::TPreenchimento::ZerosEsquerda,
                             cob::cnab::TTipoCampo::Digitos, "", ADigitos);
  } catch (const ECobException& e) {
    cob::cnab::NomearTitulo(ADados, e);
    throw;
  }
}

int IndiceNaLista(const TListadeBoletos* ALista, const TCobTitulo* ATitulo) {
  const int indice = ALista->IndexOf(ATitulo);
  if (indice < 0) throw ECobException(CobErros::kTituloForaDaLista.arg(ATitulo->NumeroDocumento()));
  return indice;
}

// The texts the transaction writer makes, kept per thread between calls so
// that their memory is reused: a title's text is written over the last one's
// once the caller has let that one go (while the caller keeps it, the next
// title's text takes memory of its own).
struct TMemoria240 {
  QString Segmentos;
  QString NossoNumero;
  QString CNPJCPFSacado;
  QString Endereco;
  QString CEP;
};

TMemoria240& Memoria240() {
  thread_local TMemoria240 memoria;
  return memoria;
}

}  // namespace

// The file header and the batch header joined by CR LF, upper-cased; one
// reading of the clock serves both.
QString TCobBancoSicredi::GerarRegistroHeader240(int NumeroRemessa) {
  ChecarCodigoCedenteRemessa();
  const TCobCedente* cedente = Cedente();
  TDadosHeader dados;
  dados.Banco = fpNumero;
  dados.TipoInscricao = TipoInscricao(cedente->TipoInscricao());
  dados.CNPJCPF = cob::OnlyNumber(cedente->CNPJCPF());
  dados.Agencia = cob::OnlyNumber(cedente->Agencia());
  dados.Conta = cob::OnlyNumber(cedente->Conta());
  dados.ContaDigito = cedente->ContaDigito();
  dados.DigitoAgenciaConta = cedente->DigitoVerificadorAgenciaConta();
  dados.Nome = cedente->Nome();
  dados.Agora = cob::Now();
  dados.NumeroRemessa = NumeroRemessa;
  dados.VersaoArquivo = fpLayoutVersaoArquivo;
  dados.VersaoLote = fpLayoutVersaoLote;
  return cob::UpperCase(cob::cnab::MontarRegistro(cob::sicredi240::TabelaHeaderArquivo(), dados) + kFimDeLinha +
                        cob::cnab::MontarRegistro(cob::sicredi240::TabelaHeaderLote(), dados));
}

// "0" for a slot without an amount (its date and value zeros), except a
// cancelling, which carries none; the kind's code otherwise.
QStringView TCobBancoSicredi::CodigoDesconto240(TCobTipoDesconto ATipo, cob::Money AValor) {
  const int ordinal = static_cast<int>(ATipo);
  if (ordinal < 0 || ordinal >= kTipoDescontoCount) return {};
  if (ATipo != tdCancelamentoDesconto && !(AValor > cob::Money())) return u"0";
  return kDescontos[ordinal].Codigo;
}

QString TCobBancoSicredi::NomeTipoDesconto(TCobTipoDesconto AValue) {
  const int ordinal = static_cast<int>(AValue);
  if (ordinal < 0 || ordinal >= kTipoDescontoCount) return QString::number(ordinal);
  return QString::fromUtf8(kDescontos[ordinal].Nome);
}

// Segments P, Q, R and, with a PIX key, Y, joined by CR LF. Leaves the
// segments per title (3, or 4 with a PIX key) in QtdRegsCobranca for the
// trailer. The segments are built in place in the text the last call
// returned, which is reused once its caller has let it go.
QString TCobBancoSicredi::GerarRegistroTransacao240(TCobTitulo* CobTitulo) {
  // The title's one check, before anything is worked out.
  ChecarCodigoCedenteRemessa();
  const cob::TJuros juros = ChecarTituloRemessa(*CobTitulo, c240);
  const TCobCedente* cedente = Cedente();
  const QString chavePix = cedente->PIX()->Chave();
  fpQtdRegsCobranca = chavePix.isEmpty() ? 3 : 4;
  TMemoria240& memoria = Memoria240();

  TDadosTitulo dados;
  dados.Banco = fpNumero;
  dados.Titulo = CobTitulo;
  dados.Cedente = cedente;
  dados.SequenciaBase = IndiceNaLista(CobBoleto()->ListadeBoletos(), CobTitulo) * fpQtdRegsCobranca;
  dados.CodigoOcorrencia = CodigoOcorrencia(*CobTitulo);
  memoria.NossoNumero.resize(0);
  AcrescentarDigitosNossoNumero(CobTitulo, memoria.NossoNumero);
  dados.NossoNumero = memoria.NossoNumero;
  dados.TipoDocumento = DefineTipoDocumento();
  const QStringView emissao = EmissaoDistribuicao(cedente->ResponEmissao(), CobTitulo->CarteiraEnvio());
  dados.CodigoEmissao = emissao.first(1);
  dados.CodigoDistribuicao = emissao.sliced(1, 1);
  dados.EspecieDoc = CodigoEspecie(CobTitulo->EspecieDoc());
  DefinirJuros(CobTitulo, juros, dados);
  // This layout's discount codes, whatever the component's layout.
  DefinirDesconto(CobTitulo->TipoDesconto(), CobTitulo->ValorDesconto(), CobTitulo->DataDesconto(),
                  dados.CodigoDesconto, dados.DataDesconto);
  DefinirDesconto(CobTitulo->TipoDesconto2(), CobTitulo->ValorDesconto2(), CobTitulo->DataDesconto2(),
                  dados.CodigoDesconto2, dados.DataDesconto2);
  DefinirDesconto(CobTitulo->TipoDesconto3(), CobTitulo->ValorDesconto3(), CobTitulo->DataDesconto3(),
                  dados.CodigoDesconto3, dados.DataDesconto3);
  EscreverDataOuZeros(dados.DataMulta, CobTitulo->DataMulta());
  DefinirProtesto(CobTitulo, dados);

  const TCobSacado* sacado = CobTitulo->Sacado();
  memoria.CNPJCPFSacado.resize(0);
  cob::AppendDigits(memoria.CNPJCPFSacado, sacado->CNPJCPF());
  dados.CNPJCPFSacado = memoria.CNPJCPFSacado;
  memoria.Endereco.resize(0);
  memoria.Endereco += sacado->Logradouro();
  if (!sacado->Numero().isEmpty()) {
    memoria.Endereco += QLatin1String(", ");
    memoria.Endereco += sacado->Numero();
  }
  dados.Endereco = QStringView(memoria.Endereco).trimmed();
  memoria.CEP.resize(0);
  cob::AppendDigits(memoria.CEP, sacado->CEP());
  EscreverCEP(dados, memoria.CEP, dados.CEP);
  if (!chavePix.isEmpty()) {
    dados.ChavePix = chavePix;
    dados.TxId = CobTitulo->TxIdPix();
  }

  // The segments' fixed fields, written once.
  using TModelo = cob::cnab::TModeloRegistro<TDadosTitulo>;
  static const TModelo modelos[] = {TModelo(cob::sicredi240::TabelaSegmentoP()),
                                    TModelo(cob::sicredi240::TabelaSegmentoQ()),
                                    TModelo(cob::sicredi240::TabelaSegmentoR()),
                                    TModelo(cob::sicredi240::TabelaSegmentoY())};
  qsizetype tamanho = 2 * (fpQtdRegsCobranca - 1);
  for (int k = 0; k < fpQtdRegsCobranca; ++k) tamanho += modelos[k].Largura();
  QString& segmentos = memoria.Segmentos;
  segmentos.resize(tamanho);
  QChar* linha = segmentos.data();
  for (int k = 0; k < fpQtdRegsCobranca; ++k) {
    if (k > 0) {
      *linha++ = QLatin1Char('\r');
      *linha++ = QLatin1Char('\n');
    }
    modelos[k].Montar(dados, linha);
    const int largura = modelos[k].Largura();
    // A PIX key and its transaction id keep their case: with them nothing
    // is upper-cased.
    if (chavePix.isEmpty()) cob::UpperCase(linha, largura);
    linha += largura;
  }
  return segmentos;
}

// The generic batch and file trailers over the batch's detail records:
// ARemessa holds the header text and one text per title, each title with the
// segments the last transaction call counted. Amount fields stay zero.
QString TCobBancoSicredi::GerarRegistroTrailler240(QStringList& ARemessa) {
  const int titulos = std::max(static_cast<int>(ARemessa.size()) - 1, 0);
  const cob::cnab::TDadosTrailer240 dados{fpNumero, titulos * fpQtdRegsCobranca, 0, 0};
  return cob::cnab::MontarTrailerLote240(dados) + kFimDeLinha + cob::cnab::MontarTrailerArquivo240(dados);
}
