// Sicredi's CNAB 400 remittance: the record tables, one per record kind.
// Records, in file order: header "0"; per title "1" (the title), then, each
// only when its data is present, "2" (up to four message lines; never for a
// write-off order), "5E" (informative lines 1 to 4), a second "5E" (lines 5
// to 8), "6" (guarantor), "7" (the second and third discounts) and "8" (PIX
// data); trailer "9". The title record has two forms, by collection type:
// "A" (registered) and "C"; so have the informative records. A guarantor
// named by the title (its name or its CNPJ/CPF) gets its record "6";
// without one, the title record's guarantor CNPJ/CPF (340-353) is blank. A
// bank-issued title without a nosso número leaves every nosso-número field
// blank.
//
// Every line has 400 characters of the bank's character set: the field
// engine folds every text field into it (cob::DobrarCnab: accents stripped,
// a line break or any other character outside the set a blank), and the
// writer upper-cases the line in the letters a to z, all but the PIX
// transaction id, which goes as it is, case and characters. A number too
// large for a numeric field is refused by the field engine, naming the
// title and the field; a text too long for its field is cut to it. A
// line's sequence (395-400) is the list's count before it plus 1, the
// header's always 000001. The static_asserts prove each table's shape
// where it is written. The writer is in CobBancoSicredi400.cpp.
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "banks/CobBancoSicredi400.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobTitulo.h"

namespace sicredi {

namespace {

using cob::cnab::TCampo;
using cob::cnab::TData;
using cob::cnab::TValorCampo;
using D = TDadosRemessa400;
using TP = cob::cnab::TPreenchimento;
using TT = cob::cnab::TTipoCampo;
using C = TCampo<D>;

constexpr TP kB = TP::BrancosDireita;
constexpr TP kBE = TP::BrancosEsquerda;
constexpr TP kZ = TP::ZerosEsquerda;

constexpr C kHeader[] = {
    {"IdentificacaoArquivo", 1, 11, kB, TT::Texto, nullptr, "01REMESSA01"},
    {"Servico", 12, 26, kB, TT::Texto, nullptr, "COBRANCA"},
    {"CodigoCedente", 27, 31, kZ, TT::Digitos, [](const D& d) -> TValorCampo { return d.CodigoCedente; }},
    {"CNPJCPFCedente", 32, 45, kZ, TT::Digitos, [](const D& d) -> TValorCampo { return d.CNPJCPFCedente; }},
    {"Brancos1", 46, 76},
    {"NumeroBanco", 77, 79, kB, TT::Texto, nullptr, "748"},
    {"NomeBanco", 80, 94, kB, TT::Texto, nullptr, "SICREDI"},
    {"DataArquivo", 95, 102, kZ, TT::Data, [](const D& d) -> TValorCampo { return TData{d.Hoje}; }, "", "yyyymmdd"},
    {"Brancos2", 103, 110},
    {"NumeroRemessa", 111, 117, kZ, TT::Numero,
     [](const D& d) -> TValorCampo { return std::int64_t{d.NumeroRemessa}; }},
    {"Brancos3", 118, 390},
    {"VersaoSistema", 391, 394, kB, TT::Texto, nullptr, "2.00"},
    {"Sequencia", 395, 400, kZ, TT::Texto, nullptr, "000001"},
};

// Sources shared by the two forms of the title record.
TValorCampo TipoCobranca(const D& d) { return d.TipoCobranca; }
TValorCampo TipoImpressao(const D& d) { return d.TipoImpressao; }
TValorCampo Pix(const D& d) { return d.Pix; }
TValorCampo TipoDesconto(const D& d) { return d.TipoDesconto; }
TValorCampo CodigoMora(const D& d) { return d.CodigoMora; }
TValorCampo NossoNumero(const D& d) { return d.NossoNumero; }
// The title record's nosso número: nine digits, or blanks for a bank-issued
// title without a number.
TValorCampo NossoNumeroTitulo(const D& d) { return d.NossoNumero9; }
TValorCampo PostarTitulo(const D& d) { return d.PostarTitulo; }
TValorCampo Parcela(const D& d) { return d.Parcela; }
TValorCampo TotalParcelas(const D& d) { return d.TotalParcelas; }
TValorCampo DescontoAntecipacao(const D& d) { return d.Titulo->ValorDescontoAntDia(); }
TValorCampo Multa(const D& d) { return d.Titulo->PercentualMulta(); }
TValorCampo CodOcorrencia(const D& d) { return d.CodOcorrencia; }
TValorCampo SeuNumero(const D& d) { return d.SeuNumero; }
TValorCampo Vencimento(const D& d) { return TData{d.Titulo->Vencimento()}; }
TValorCampo ValorDocumento(const D& d) { return d.Titulo->ValorDocumento(); }
TValorCampo Especie(const D& d) { return d.Especie; }
TValorCampo DataDocumento(const D& d) { return TData{d.Titulo->DataDocumento()}; }
TValorCampo Juros(const D& d) { return d.Juros; }
TValorCampo DataDesconto(const D& d) { return QStringView(d.DataDesconto, 6); }
TValorCampo ValorDesconto(const D& d) { return d.Titulo->ValorDesconto(); }
TValorCampo TipoSacado(const D& d) { return d.TipoSacado; }
TValorCampo CNPJCPFSacado(const D& d) { return d.CNPJCPFSacado; }
TValorCampo NomeSacado(const D& d) { return d.Sacado->NomeSacado(); }
TValorCampo CNPJCPFAvalista(const D& d) { return cob::OnlyNumber(d.Avalista->CNPJCPF()); }
// Digits to be zero-filled by their row, or ALargura blanks when there are
// none to write.
TValorCampo DigitosOuBrancos(QString ADigitos, bool AEscrever, int ALargura) {
  if (!AEscrever) return QString(ALargura, QLatin1Char(' '));
  return ADigitos;  // moved: the value owns its text
}
// The payer's CEP, a number of 8 digits: zero-filled, so that one typed
// without its leading zero is not read as another (the title's check
// refused one of more than 8 digits); blanks when none is given.
TValorCampo CEPSacado(const D& d) {
  QString digitos = cob::OnlyNumber(d.Sacado->CEP());
  const bool algum = !digitos.isEmpty();
  return DigitosOuBrancos(std::move(digitos), algum, 8);
}
TValorCampo Sequencia(const D& d) { return std::int64_t{d.Sequencia}; }

constexpr C kTituloA[] = {
    {"TipoRegistro", 1, 1, kB, TT::Texto, nullptr, "1"},
    {"TipoCobranca", 2, 2, kB, TT::Texto, TipoCobranca},
    {"TipoCarteira", 3, 3, kB, TT::Texto, nullptr, "A"},
    {"TipoImpressao", 4, 4, kB, TT::Texto, TipoImpressao},
    {"Brancos1", 5, 5},
    {"Pix", 6, 6, kB, TT::Texto, Pix},
    {"Brancos2", 7, 16},
    {"TipoMoeda", 17, 17, kB, TT::Texto, nullptr, "A"},
    {"TipoDesconto", 18, 18, kB, TT::Texto, TipoDesconto},
    {"TipoJuros", 19, 19, kB, TT::Texto, CodigoMora},
    {"Brancos3", 20, 47},
    {"NossoNumero", 48, 56, kB, TT::Digitos, NossoNumeroTitulo},
    {"Brancos4", 57, 62},
    {"DataInstrucao", 63, 70, kZ, TT::Data, [](const D& d) -> TValorCampo { return TData{d.Hoje}; }, "", "yyyymmdd"},
    {"CampoAlterado", 71, 71, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.CampoAlterado; }},
    {"PostarTitulo", 72, 72, kB, TT::Texto, PostarTitulo},
    {"Brancos5", 73, 73},
    {"EmissaoBoleto", 74, 74, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Emissor; }},
    {"NumeroParcela", 75, 76, kB, TT::Digitos, Parcela},
    {"TotalParcelas", 77, 78, kB, TT::Digitos, TotalParcelas},
    {"Brancos6", 79, 82},
    {"DescontoAntecipacao", 83, 92, kZ, TT::Centavos, DescontoAntecipacao},
    {"PercentualMulta", 93, 96, kZ, TT::Centavos, Multa},
    {"Brancos7", 97, 108},
    {"CodOcorrencia", 109, 110, kB, TT::Texto, CodOcorrencia},
    {"SeuNumero", 111, 120, kB, TT::Texto, SeuNumero},
    {"Vencimento", 121, 126, kZ, TT::Data, Vencimento, "", "ddmmyy"},
    {"ValorDocumento", 127, 139, kZ, TT::Centavos, ValorDocumento},
    {"Brancos8", 140, 148},
    {"EspecieDoc", 149, 149, kB, TT::Texto, Especie},
    {"Aceite", 150, 150, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Aceite; }},
    {"DataDocumento", 151, 156, kZ, TT::Data, DataDocumento, "", "ddmmyy"},
    {"InstrucaoProtesto", 157, 160, kB, TT::Texto, [](const D& d) -> TValorCampo { return QStringView(d.Protesto, 4); }},
    {"ValorMoraJuros", 161, 173, kZ, TT::Centavos, Juros},
    {"DataDesconto", 174, 179, kZ, TT::Digitos, DataDesconto},
    {"ValorDesconto", 180, 192, kZ, TT::Centavos, ValorDesconto},
    {"InstrucaoNegativacao", 193, 196, kB, TT::Texto, [](const D& d) -> TValorCampo { return QStringView(d.Negativacao, 4); }},
    {"Zeros1", 197, 205, kZ, TT::Texto, nullptr, "000000000"},
    {"ValorAbatimento", 206, 218, kZ, TT::Centavos,
     [](const D& d) -> TValorCampo { return d.Titulo->ValorAbatimento(); }},
    {"TipoSacado", 219, 219, kB, TT::Texto, TipoSacado},
    {"Zero", 220, 220, kZ, TT::Texto, nullptr, "0"},
    {"CNPJCPFSacado", 221, 234, kZ, TT::Digitos, CNPJCPFSacado},
    {"NomeSacado", 235, 274, kB, TT::Texto, NomeSacado},
    {"EnderecoSacado", 275, 314, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Endereco; }},
    {"Zeros2", 315, 319, kZ, TT::Texto, nullptr, "00000"},
    {"Zeros3", 320, 325, kZ, TT::Texto, nullptr, "000000"},
    {"Brancos9", 326, 326},
    {"CEPSacado", 327, 334, kZ, TT::Digitos, CEPSacado},
    {"Zeros4", 335, 339, kZ, TT::Texto, nullptr, "00000"},
    // Zeros when the guarantor named has no number; blanks with no guarantor.
    {"CNPJCPFAvalista", 340, 353, kZ, TT::Digitos,
     [](const D& d) -> TValorCampo {
       return DigitosOuBrancos(cob::OnlyNumber(d.Avalista->CNPJCPF()), d.ComAvalista, 14);
     }},
    {"NomeAvalista", 354, 394, kB, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Sacado->Avalista(); }},
    {"Sequencia", 395, 400, kZ, TT::Numero, Sequencia},
};

constexpr C kTituloC[] = {
    {"TipoRegistro", 1, 1, kB, TT::Texto, nullptr, "1"},
    {"TipoCobranca", 2, 2, kB, TT::Texto, TipoCobranca},
    {"TipoCarteira", 3, 3},
    {"TipoImpressao", 4, 4, kB, TT::Texto, TipoImpressao},
    {"Brancos1", 5, 5},
    {"Pix", 6, 6, kB, TT::Texto, Pix},
    {"Brancos2", 7, 16},
    {"TipoMoeda", 17, 17, kB, TT::Texto, nullptr, "A"},
    {"TipoDesconto", 18, 18, kB, TT::Texto, TipoDesconto},
    {"TipoJuros", 19, 19, kB, TT::Texto, CodigoMora},
    {"Brancos3", 20, 47},
    {"NossoNumero", 48, 56, kB, TT::Digitos, NossoNumeroTitulo},
    {"Brancos4", 57, 57},
    {"TipoBoleto", 58, 58, kB, TT::Texto, nullptr, "B"},
    {"Brancos5", 59, 71},
    {"PostarTitulo", 72, 72, kB, TT::Texto, PostarTitulo},
    {"Brancos6", 73, 74},
    {"NumeroParcela", 75, 76, kB, TT::Digitos, Parcela},
    {"TotalParcelas", 77, 78, kB, TT::Digitos, TotalParcelas},
    {"Brancos7", 79, 82},
    {"DescontoAntecipacao", 83, 92, kZ, TT::Centavos, DescontoAntecipacao},
    {"PercentualMulta", 93, 96, kZ, TT::Centavos, Multa},
    {"Brancos8", 97, 108},
    {"CodOcorrencia", 109, 110, kB, TT::Texto, CodOcorrencia},
    {"SeuNumero", 111, 120, kB, TT::Texto, SeuNumero},
    {"Vencimento", 121, 126, kZ, TT::Data, Vencimento, "", "ddmmyy"},
    {"ValorDocumento", 127, 139, kZ, TT::Centavos, ValorDocumento},
    {"Brancos9", 140, 148},
    {"EspecieDoc", 149, 149, kB, TT::Texto, Especie},
    {"Brancos10", 150, 150},
    {"DataDocumento", 151, 156, kZ, TT::Data, DataDocumento, "", "ddmmyy"},
    {"Brancos11", 157, 160},
    {"ValorMoraJuros", 161, 173, kZ, TT::Centavos, Juros},
    {"DataDesconto", 174, 179, kZ, TT::Digitos, DataDesconto},
    {"ValorDesconto", 180, 192, kZ, TT::Centavos, ValorDesconto},
    {"InstrucaoNegativacao", 193, 196, kZ, TT::Texto, nullptr, "0000"},
    {"Zeros1", 197, 218, kZ},
    {"TipoSacado", 219, 219, kB, TT::Texto, TipoSacado},
    {"Brancos13", 220, 220},
    {"CNPJCPFSacado", 221, 234, kZ, TT::Digitos, CNPJCPFSacado},
    {"NomeSacado", 235, 274, kB, TT::Texto, NomeSacado},
    {"EnderecoSacado", 275, 314, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Endereco; }},
    {"Zeros2", 315, 319, kZ, TT::Texto, nullptr, "00000"},
    {"Zeros3", 320, 325, kZ, TT::Texto, nullptr, "000000"},
    {"Brancos14", 326, 326},
    {"CEPSacado", 327, 334, kZ, TT::Digitos, CEPSacado},
    {"CidadeSacado", 335, 359, kB, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Sacado->Cidade(); }},
    {"UFSacado", 360, 361, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Sacado->UF(); }},
    {"Zeros4", 362, 366, kZ, TT::Texto, nullptr, "00000"},
    {"Brancos15", 367, 394},
    {"Sequencia", 395, 400, kZ, TT::Numero, Sequencia},
};

constexpr C kMensagem[] = {
    {"TipoRegistro", 1, 1, kB, TT::Texto, nullptr, "2"},
    {"Brancos1", 2, 12},
    {"NossoNumero", 13, 21, kB, TT::Digitos, NossoNumeroTitulo},
    {"Mensagem1", 22, 101, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Linha(0); }},
    {"Mensagem2", 102, 181, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Linha(1); }},
    {"Mensagem3", 182, 261, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Linha(2); }},
    {"Mensagem4", 262, 341, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Linha(3); }},
    {"SeuNumero", 342, 351, kB, TT::Texto, SeuNumero},
    {"Brancos2", 352, 394},
    {"Sequencia", 395, 400, kZ, TT::Numero, Sequencia},
};

// The informative records of a registered title are told by its seu número
// (8-17), those of a type "C" title by its nine-digit nosso número (8-16).
// The title's collection type is in 19, in the second record too.
// The two forms differ only in the rows that name the title.
constexpr std::array<C, 15> Informativo(C AIdentificacao, C ABrancos) {
  return {{
      {"TipoRegistro", 1, 2, kB, TT::Texto, nullptr, "5E"},
      {"CodigoCedente", 3, 7, kZ, TT::Digitos, [](const D& d) -> TValorCampo { return d.CodigoCedente; }},
      AIdentificacao,
      ABrancos,
      {"TipoCobranca", 19, 19, kB, TT::Texto, TipoCobranca},
      {"NumeroLinha1", 20, 21, kZ, TT::Digitos, [](const D& d) -> TValorCampo { return d.NumeroLinha(0); }},
      {"Informativo1", 22, 101, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Linha(0); }},
      {"NumeroLinha2", 102, 103, kZ, TT::Digitos, [](const D& d) -> TValorCampo { return d.NumeroLinha(1); }},
      {"Informativo2", 104, 183, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Linha(1); }},
      {"NumeroLinha3", 184, 185, kZ, TT::Digitos, [](const D& d) -> TValorCampo { return d.NumeroLinha(2); }},
      {"Informativo3", 186, 265, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Linha(2); }},
      {"NumeroLinha4", 266, 267, kZ, TT::Digitos, [](const D& d) -> TValorCampo { return d.NumeroLinha(3); }},
      {"Informativo4", 268, 347, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Linha(3); }},
      {"Brancos2", 348, 394},
      {"Sequencia", 395, 400, kZ, TT::Numero, Sequencia},
  }};
}

constexpr auto kInformativoA = Informativo({"SeuNumero", 8, 17, kB, TT::Texto, SeuNumero}, {"Brancos1", 18, 18});
constexpr auto kInformativoC =
    Informativo({"NossoNumero", 8, 16, kB, TT::Digitos, NossoNumeroTitulo}, {"Brancos1", 17, 18});

constexpr C kAvalista[] = {
    {"TipoRegistro", 1, 1, kB, TT::Texto, nullptr, "6"},
    {"NossoNumero", 2, 16, kBE, TT::Digitos, NossoNumero},
    {"SeuNumero", 17, 26, kB, TT::Texto, SeuNumero},
    {"Zeros", 27, 31, kZ, TT::Texto, nullptr, "00000"},
    {"CNPJCPFAvalista", 32, 45, kZ, TT::Digitos, CNPJCPFAvalista},
    {"NomeAvalista", 46, 86, kB, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Avalista->NomeAvalista(); }},
    {"EnderecoAvalista", 87, 131, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.EnderecoAvalista; }},
    {"CidadeAvalista", 132, 151, kB, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Avalista->Cidade(); }},
    // Digits as the payer's CEP goes: one of 7 lost its leading zero.
    {"CEPAvalista", 152, 159, kZ, TT::Digitos,
     [](const D& d) -> TValorCampo {
       const QString digitos = cob::OnlyNumber(d.Avalista->CEP());
       return DigitosOuBrancos(digitos, !digitos.isEmpty(), 8);
     }},
    {"UFAvalista", 160, 161, kB, TT::Texto, [](const D& d) -> TValorCampo { return d.Avalista->UF(); }},
    {"Brancos", 162, 394},
    {"Sequencia", 395, 400, kZ, TT::Numero, Sequencia},
};

constexpr C kDescontos[] = {
    {"TipoRegistro", 1, 1, kB, TT::Texto, nullptr, "7"},
    {"NossoNumero", 2, 16, kBE, TT::Digitos, NossoNumero},
    {"SeuNumero", 17, 26, kB, TT::Texto, SeuNumero},
    {"CNPJCPFSacado", 27, 40, kZ, TT::Digitos, CNPJCPFSacado},
    {"CNPJCPFAvalista", 41, 54, kZ, TT::Digitos, CNPJCPFAvalista},
    {"DataDesconto2", 55, 60, kZ, TT::Digitos,
     [](const D& d) -> TValorCampo { return QStringView(d.DataDesconto2, 6); }},
    {"ValorDesconto2", 61, 73, kZ, TT::Centavos, [](const D& d) -> TValorCampo { return d.Titulo->ValorDesconto2(); }},
    {"DataDesconto3", 74, 79, kZ, TT::Digitos,
     [](const D& d) -> TValorCampo { return QStringView(d.DataDesconto3, 6); }},
    {"ValorDesconto3", 80, 92, kZ, TT::Centavos, [](const D& d) -> TValorCampo { return d.Titulo->ValorDesconto3(); }},
    {"Brancos", 93, 394},
    {"Sequencia", 395, 400, kZ, TT::Numero, Sequencia},
};

constexpr C kPix[] = {
    {"TipoRegistro", 1, 1, kB, TT::Texto, nullptr, "8"},
    {"NossoNumero", 2, 16, kB, TT::Digitos, NossoNumero},
    {"Brancos1", 17, 17},
    {"Pix", 18, 18, kB, TT::Texto, nullptr, "H"},
    {"Brancos2", 19, 30},
    {"SeuNumero", 31, 40, kB, TT::Texto, SeuNumero},
    {"TxId", 41, 75, kBE, TT::TextoExato, [](const D& d) -> TValorCampo { return d.TxId; }},
    {"Brancos3", 76, 394},
    {"Sequencia", 395, 400, kZ, TT::Numero, Sequencia},
};

constexpr C kTrailer[] = {
    {"TipoRegistro", 1, 1, kB, TT::Texto, nullptr, "9"},
    {"Remessa", 2, 2, kB, TT::Texto, nullptr, "1"},
    {"NumeroBanco", 3, 5, kB, TT::Texto, nullptr, "748"},
    {"CodigoCedente", 6, 10, kZ, TT::Digitos, [](const D& d) -> TValorCampo { return d.CodigoCedente; }},
    {"Brancos", 11, 394},
    {"Sequencia", 395, 400, kZ, TT::Numero, Sequencia},
};

static_assert(cob::cnab::ChecarForma(kHeader, 400).Ok());
static_assert(cob::cnab::ChecarForma(kTituloA, 400).Ok());
static_assert(cob::cnab::ChecarForma(kTituloC, 400).Ok());
static_assert(cob::cnab::ChecarForma(kMensagem, 400).Ok());
static_assert(cob::cnab::ChecarForma(std::span<const C>(kInformativoA), 400).Ok());
static_assert(cob::cnab::ChecarForma(std::span<const C>(kInformativoC), 400).Ok());
static_assert(cob::cnab::ChecarForma(kAvalista, 400).Ok());
static_assert(cob::cnab::ChecarForma(kDescontos, 400).Ok());
static_assert(cob::cnab::ChecarForma(kPix, 400).Ok());
static_assert(cob::cnab::ChecarForma(kTrailer, 400).Ok());

// The tables in the order of TTipoRegistro400, with their names; every
// kind has its table.
constexpr std::array<TTabela400, kTiposRegistro400> kTabelas = [] {
  using R = TTipoRegistro400;
  std::array<TTabela400, kTiposRegistro400> tabelas{};
  const auto de = [&tabelas](TTipoRegistro400 ATipo) -> TTabela400& {
    return tabelas[static_cast<std::size_t>(ATipo)];
  };
  de(R::Header) = {"header", kHeader};
  de(R::TituloA) = {"titulo A", kTituloA};
  de(R::TituloC) = {"titulo C", kTituloC};
  de(R::Mensagem) = {"mensagem", kMensagem};
  de(R::InformativoA) = {"informativo A", kInformativoA};
  de(R::InformativoC) = {"informativo C", kInformativoC};
  de(R::Avalista) = {"avalista", kAvalista};
  de(R::Descontos) = {"descontos", kDescontos};
  de(R::Pix) = {"pix", kPix};
  de(R::Trailer) = {"trailer", kTrailer};
  return tabelas;
}();
static_assert(std::ranges::all_of(kTabelas, [](const TTabela400& t) { return t.Nome && !t.Campos.empty(); }));

}  // namespace

std::span<const TTabela400> Tabelas400() { return kTabelas; }

std::span<const TCampo<D>> Tabela400(TTipoRegistro400 ATipo) {
  return kTabelas[static_cast<std::size_t>(ATipo)].Campos;
}

std::span<const TCampo<D>> Tabela400(const char* ANome) {
  for (const TTabela400& tabela : kTabelas) {
    if (std::string_view(tabela.Nome) == ANome) return tabela.Campos;
  }
  return {};
}

QString TDadosRemessa400::Linha(int AIndice) const { return AIndice < Linhas.size() ? Linhas[AIndice] : QString(); }

QString TDadosRemessa400::NumeroLinha(int AIndice) const { return cob::IntToStrZero(PrimeiraLinha + AIndice + 1, 2); }

const TLarguras400 kLarguras400 = {
    cob::cnab::LarguraDoCampo(kPix, "TxId"),
    cob::cnab::LarguraDoCampo(kAvalista, "NomeAvalista"),
    cob::cnab::LarguraDoCampo(kAvalista, "EnderecoAvalista"),
    cob::cnab::LarguraDoCampo(kAvalista, "UFAvalista"),
};

}  // namespace sicredi
