// Sicredi's CNAB 400 remittance. Records, in file order: header "0"; per
// title "1" (the title), then, each only when its data is present, "2" (up
// to four message lines; never for a write-off order), "5E" (informative
// lines 1 to 4), a second "5E" (lines 5 to 8), "6" (guarantor), "7" (the
// second and third discounts) and "8" (PIX data); trailer "9". The title
// record has two forms, by collection type: "A" (registered) and "C". A
// guarantor named by the title (its name or its CNPJ/CPF) gets its record
// "6"; without one, the title record's guarantor CNPJ/CPF (340-353) is
// blank. A bank-issued title without a nosso número leaves every
// nosso-número field blank.
//
// Before its first record a title goes through its one check
// (TCobBancoSicredi::ChecarTituloRemessa, CobBancoSicrediChecagem.cpp),
// which refuses what this layout cannot say as the title means it: a title
// without a due date or a document date; a fine that is no percentage
// under 100 % or is charged from later than the day after the due date,
// and interest charged from later than that day (161-173 is interest per
// day late); a protest or negativation dated before the due date, of 1, 2
// or more than 99 days, both at once, or either on a type "C" title (a
// protest request, movement 09, goes without its term: 157-160 blank), and
// an abatement on a type "C" title (193-218 zeros); a discount kind with
// no place in the record, a second or third discount without the first,
// without its date or of another kind than the first (record 7 is read
// with 018's kind); the per-day discount beside another; a guarantor
// (named, or given by any field of record 6) without the mandatory fields
// of record 6 (a CPF/CNPJ of at most 14 digits, name, address, a valid CEP
// and state). The writer then builds the records without checking again:
// an amount or percentage goes rounded to its field's two decimals, halves
// to the even neighbour (a discount of 100 % or more, or not under the
// document's amount, goes as the title holds it); a value too long for a
// text field is cut to it, and one too large for a numeric field is
// refused by the field engine, naming the title and field.
//
// The movement code (109-110) is the table's for the title's occurrence
// kind; a kind the table does not name goes as "01" only when it asks for
// a new title and is refused otherwise
// (TCobBancoSicredi::CodigoOcorrenciaRemessa). Every writer refuses a
// beneficiary code that is not 1 to 5 digits
// (TCobBancoSicredi::ChecarCodigoCedenteRemessa). A title's records go into
// the list all or none: a refusal in any of them (a sequence past 999,999
// among them) leaves the list as it was.
//
// Every line has 400 characters of the bank's character set, whatever the
// component's accent setting: the field engine folds every text field into
// it (cob::DobrarCnab: accents stripped, a line break or any other
// character outside the set a blank), and the line is upper-cased in the
// letters a to z. The PIX transaction id goes as it is, case and
// characters (the check refuses one the bank cannot read). A line's
// sequence (395-400) is the list's count before it plus 1, the header's
// always 000001.
//
// The writers read the titles and change none of them: the species letter,
// the interest code and the discount letter are worked out for the record
// alone, whatever the component's layout, so that writing the same titles
// again, in this layout or the other, gives the same lines.
#include "banks/CobBancoSicredi400.h"

#include <algorithm>
#include <array>

#include "banks/CobBancoSicredi.h"
#include "boleto/base/BrFormat.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/CobValidador.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/TituloRemessa.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Juros.h"

namespace sicredi {

struct TDadosRemessa400 {
  // Header and trailer.
  QString CodigoCedente;
  QString CNPJCPFCedente;  // digits
  int NumeroRemessa = 0;
  cob::TDateTime Hoje = 0;
  int Sequencia = 0;

  // Title records, computed once per title.
  const TCobTitulo* Titulo = nullptr;
  const TCobSacado* Sacado = nullptr;
  const TCobSacadoAvalista* Avalista = nullptr;  // never null in a title's records
  bool ComAvalista = false;  // the title names a guarantor
  // Views of texts the writer keeps per thread or of constants: the struct
  // is neither copied nor kept beyond the call that fills it.
  QStringView NossoNumero;  // digits of the printed nosso número
  QStringView NossoNumero9;  // the same zero-filled to nine, or empty
  QString SeuNumero;
  QStringView TipoCobranca;  // "A" or "C"
  QStringView TipoImpressao;
  QStringView Pix;  // "H" with a PIX key, else empty
  QStringView TipoDesconto;  // "A" or "B", the kind of discounts 1 to 3
  QStringView CodigoMora;  // "A" an amount per day, "B" a percentage per day
  // 161-173: the amount (in cents) or the percentage (× 100) per day.
  cob::cnab::TValorCampo Juros = 0.0;
  QString CampoAlterado;
  QStringView PostarTitulo;
  QStringView Emissor;
  QString Parcela, TotalParcelas;  // empty unless a carnê
  QStringView CodOcorrencia;
  QString Especie;
  QStringView Aceite;
  QChar Protesto[4] = {}, Negativacao[4] = {};  // code and days
  QChar DataDesconto[6] = {};  // ddmmyy or zeros
  QStringView TipoSacado;
  QStringView CNPJCPFSacado;  // digits
  QStringView Endereco;  // the title record's address, accents stripped
  QString TxId;

  // Message and informative records: the lines of the record and the number
  // of its first slot.
  QStringList Linhas;
  int PrimeiraLinha = 0;

  QString Linha(int AIndice) const { return AIndice < Linhas.size() ? Linhas[AIndice] : QString(); }
  QString NumeroLinha(int AIndice) const { return cob::IntToStrZero(PrimeiraLinha + AIndice + 1, 2); }
};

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

// ddmmyy of a date on or after 2000-01-01 written at ADestino; zeros before
// (an unset date too).
void EscreverDataOuZeros(QChar (&ADestino)[6], cob::TDateTime AData) {
  if (AData < cob::EncodeDate(2000, 1, 1)) {
    std::fill_n(ADestino, 6, QLatin1Char('0'));
    return;
  }
  cob::cnab::EscreverCampo(ADestino, "DataDesconto", 6, TP::ZerosEsquerda, TT::Data, "ddmmyy", TData{AData});
}

// The same as a text of its own.
QString DataOuZeros(cob::TDateTime AData) {
  QChar data[6];
  EscreverDataOuZeros(data, AData);
  return QString(data, 6);
}

// The date of the second or third discount: zeros for a discount of 0,
// whatever date the title holds.
QString DataDeDescontoOuZeros(const cob::Money& AValor, cob::TDateTime AData) {
  return AValor.IsZero() ? QStringLiteral("000000") : DataOuZeros(AData);
}

// The parts joined by commas, written into ADestino, which it replaces;
// empty when every part is blank (no address at all).
void JuntarEm(QString& ADestino, std::initializer_list<const QString*> APartes) {
  ADestino.resize(0);
  if (std::all_of(APartes.begin(), APartes.end(), [](const QString* p) { return p->trimmed().isEmpty(); })) return;
  bool primeira = true;
  for (const QString* parte : APartes) {
    if (!primeira) ADestino += QLatin1Char(',');
    ADestino += *parte;
    primeira = false;
  }
}

// The same as a text of its own.
QString Juntar(std::initializer_list<const QString*> APartes) {
  QString texto;
  JuntarEm(texto, APartes);
  return texto;
}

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
// without its leading zero is not read as another; blanks when none is
// given.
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
    {"EnderecoAvalista", 87, 131, kB, TT::Texto,
     [](const D& d) -> TValorCampo {
       const TCobSacadoAvalista* a = d.Avalista;
       return Juntar({&a->Logradouro(), &a->Numero(), &a->Bairro(), &a->Complemento()});
     }},
    {"CidadeAvalista", 132, 151, kB, TT::Texto,
     [](const D& d) -> TValorCampo { return d.Avalista->Cidade(); }},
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
     [](const D& d) -> TValorCampo {
       return DataDeDescontoOuZeros(d.Titulo->ValorDesconto2(), d.Titulo->DataDesconto2());
     }},
    {"ValorDesconto2", 61, 73, kZ, TT::Centavos, [](const D& d) -> TValorCampo { return d.Titulo->ValorDesconto2(); }},
    {"DataDesconto3", 74, 79, kZ, TT::Digitos,
     [](const D& d) -> TValorCampo {
       return DataDeDescontoOuZeros(d.Titulo->ValorDesconto3(), d.Titulo->DataDesconto3());
     }},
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

const TRegistro400 kRegistros[] = {
    {"header", kHeader},         {"titulo A", kTituloA},   {"titulo C", kTituloC},
    {"mensagem", kMensagem},     {"informativo A", kInformativoA}, {"informativo C", kInformativoC},
    {"avalista", kAvalista},
    {"descontos", kDescontos},  {"pix", kPix},            {"trailer", kTrailer},
};

// A table's model (its fixed rows written once) and the span of its row
// written exactly, the PIX transaction id (from 0; empty when it has none).
struct TModelo400 {
  explicit TModelo400(std::span<const C> ACampos) : Campos(ACampos), Modelo(ACampos) {
    for (const C& campo : ACampos) {
      if (campo.Tipo == TT::TextoExato) {
        InicioExato = campo.Inicio - 1;
        FimExato = campo.Fim;
      }
    }
  }
  std::span<const C> Campos;
  cob::cnab::TModeloRegistro<D> Modelo;
  int InicioExato = 0, FimExato = 0;
};

const TModelo400& Modelo(std::span<const C> ACampos);

// The texts the writers make, kept per thread between calls so that their
// memory is reused: a record's line is written over the one of the same
// place in the last title once the caller has let that one go (while the
// caller keeps it, the line takes memory of its own).
struct TMemoria400 {
  std::array<QString, 8> Linhas;
  QString NossoNumero;
  QString NossoNumero9;
  QString CNPJCPFSacado;
  QString Endereco;
};

TMemoria400& Memoria400() {
  thread_local TMemoria400 memoria;
  return memoria;
}

// Builds the line, upper-cases it and appends it to the list, its sequence
// being the list's count plus 1. The field written exactly keeps its case:
// PIX transaction ids are case-sensitive. ARegistro is the record's place
// among the title's records (which memory it reuses).
void Acrescentar(std::span<const C> ACampos, D& ADados, QStringList& ARemessa, std::size_t ARegistro = 0) {
  const TModelo400& modelo = Modelo(ACampos);
  ADados.Sequencia = static_cast<int>(ARemessa.size()) + 1;
  QString& linha = Memoria400().Linhas[ARegistro];
  const int largura = modelo.Modelo.Largura();
  if (linha.isDetached())
    linha.resize(largura);
  else
    linha = QString(largura, Qt::Uninitialized);
  QChar* c = linha.data();
  modelo.Modelo.Montar(ADados, c);
  cob::UpperCase(c, modelo.InicioExato);
  cob::UpperCase(c + modelo.FimExato, largura - modelo.FimExato);
  ARemessa.append(linha);
}

// A title's records go into the list all or none: a record refused (a
// sequence past 999,999 among them) takes those appended before it back
// out, unless Confirmar was called.
class TTodosOuNenhum {
 public:
  explicit TTodosOuNenhum(QStringList& ARemessa) : fRemessa(ARemessa), fAntes(ARemessa.size()) {}
  TTodosOuNenhum(const TTodosOuNenhum&) = delete;
  TTodosOuNenhum& operator=(const TTodosOuNenhum&) = delete;
  ~TTodosOuNenhum() {
    if (!fConfirmado) fRemessa.resize(fAntes);
  }
  void Confirmar() { fConfirmado = true; }

 private:
  QStringList& fRemessa;
  qsizetype fAntes;
  bool fConfirmado = false;
};

// The movement codes of the title record (109-110); a kind the table does
// not name goes as "01" only when it asks for a new title, and is refused
// otherwise (TCobBancoSicredi::CodigoOcorrenciaRemessa).
QStringView CodigoOcorrencia(const TCobTitulo& ATitulo) {
  static constexpr TCodigoOcorrenciaRemessa kCodigos[] = {
      {toRemessaBaixar, u"02"},
      {toRemessaConcederAbatimento, u"04"},
      {toRemessaCancelarAbatimento, u"05"},
      {toRemessaAlterarVencimento, u"06"},
      {toRemessaProtestar, u"09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
      {toRemessaCancelarInstrucaoProtesto, u"19"},
      {toRemessaOutrasOcorrencias, u"31"},
      {toRemessaNegativacaoSerasa, u"45"},
      {toRemessaExcluirNegativacaoSerasa, u"75"},
      {toRemessaExcluirNegativacaoSerasaBaixar, u"76"},
  };
  return TCobBancoSicredi::CodigoOcorrenciaRemessa(ATitulo, c400, kCodigos);
}

// 219: "1" for a CPF, "2" for a CNPJ, told by the payer's digits as typed:
// at most 11 is a CPF. A longer number is a CPF when the digits before its
// last 11 are zeros typed before it and those 11 are a valid CPF, unless
// its 14 digits are a valid CNPJ too: then the payer's kind decides (a
// person "1", any other "2").
QStringView TipoDoPagador(QStringView ADigitos, TCobPessoa APessoa) {
  if (ADigitos.size() <= 11) return u"1";
  const QStringView antes = ADigitos.first(ADigitos.size() - 11);
  if (!std::all_of(antes.begin(), antes.end(), [](QChar c) { return c == u'0'; })) return u"2";
  if (!cob::VerificarCPF(ADigitos.last(11).toString()).isEmpty()) return u"2";
  const QString cnpj = ADigitos.last(std::min<qsizetype>(ADigitos.size(), 14)).toString().rightJustified(14, u'0');
  if (!cob::VerificarCNPJ(cnpj).isEmpty()) return u"1";
  return APessoa == pFisica ? u"1" : u"2";
}

// "06" and the days from the due date to the date of a protest or
// negativation after it, else "0000" (the check let through terms of 3 to
// 99 days only).
void Instrucao(const TCobTitulo* ATitulo, cob::TDateTime AData, QChar (&ADestino)[4]) {
  const int dias = TCobBancoSicredi::DiasDaInstrucao(*ATitulo, AData);
  if (dias <= 0) {
    std::fill_n(ADestino, 4, QLatin1Char('0'));
    return;
  }
  ADestino[0] = QLatin1Char('0');
  ADestino[1] = QLatin1Char('6');
  ADestino[2] = QLatin1Char(static_cast<char>('0' + dias / 10 % 10));
  ADestino[3] = QLatin1Char(static_cast<char>('0' + dias % 10));
}

// 019 and 161-173: an amount per day as "A" and that amount; a daily rate
// as "B" and that rate; a monthly rate as "A" and the amount per day it
// gives on the title's amount (the rate over 30 days, to the cent); no
// interest as "A" and zeros. The printed instruction shows the same amount
// (cob::JurosDoTitulo).
void DefinirJuros(const cob::TJuros& AJuros, QStringView& ACodigo, cob::cnab::TValorCampo& AValor) {
  ACodigo = u"A";
  switch (AJuros.Tipo) {
    case cob::TTipoJuros::Isento: AValor = 0.0; break;
    case cob::TTipoJuros::ValorPorDia:
    case cob::TTipoJuros::TaxaMensal: AValor = AJuros.ValorPorDia; break;
    case cob::TTipoJuros::TaxaDiaria:
      ACodigo = u"B";
      AValor = AJuros.Taxa;
      break;
  }
}

}  // namespace

namespace {

const TModelo400& Modelo(std::span<const C> ACampos) {
  static const std::array<TModelo400, std::size(kRegistros)> kModelos = [] {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<TModelo400, sizeof...(I)>{TModelo400(kRegistros[I].Campos)...};
    }(std::make_index_sequence<std::size(kRegistros)>());
  }();
  for (const TModelo400& modelo : kModelos) {
    if (modelo.Campos.data() == ACampos.data()) return modelo;
  }
  throw ECobException(QStringLiteral("Sicredi CNAB 400: tabela sem modelo"));
}

}  // namespace

std::span<const TRegistro400> Registros400() { return kRegistros; }

std::span<const cob::cnab::TCampo<TDadosRemessa400>> Registro400(const char* ANome) {
  for (const TRegistro400& registro : kRegistros) {
    if (std::string_view(registro.Nome) == ANome) return registro.Campos;
  }
  return {};
}

}  // namespace sicredi

using sicredi::TDadosRemessa400;

void TCobBancoSicredi::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
  ChecarCodigoCedenteRemessa();
  const TCobCedente* cedente = Cedente();
  TDadosRemessa400 dados;
  dados.CodigoCedente = cedente->CodigoCedente();
  dados.CNPJCPFCedente = cob::OnlyNumber(cedente->CNPJCPF());
  dados.NumeroRemessa = NumeroRemessa;
  dados.Hoje = cob::Now();
  sicredi::Acrescentar(sicredi::kHeader, dados, ARemessa);
}

namespace sicredi {
namespace {

// The guarantor of a payer that never had one: every field empty.
const TCobSacadoAvalista kSemAvalista;

}  // namespace
}  // namespace sicredi

void TCobBancoSicredi::GerarRegistroTransacao400(TCobTitulo* CobTitulo, QStringList& aRemessa) {
  // The title's one check, before anything is worked out.
  ChecarCodigoCedenteRemessa();
  const cob::TJuros juros = ChecarTituloRemessa(*CobTitulo, c400);
  const TCobCedente* cedente = Cedente();
  const TCobSacado* sacado = CobTitulo->Sacado();
  const TCobTipoOcorrencia ocorrencia = CobTitulo->OcorrenciaOriginal()->Tipo();
  const QString chavePix = cedente->PIX() ? cedente->PIX()->Chave() : QString();
  sicredi::TMemoria400& memoria = sicredi::Memoria400();

  TDadosRemessa400 d;
  d.Titulo = CobTitulo;
  d.Sacado = sacado;
  // Read without creating the record of a payer that has no guarantor.
  d.Avalista = sacado->SacadoAvalistaSeHouver() ? sacado->SacadoAvalistaSeHouver() : &sicredi::kSemAvalista;
  d.CodigoCedente = cedente->CodigoCedente();
  d.Hoje = cob::Now();
  d.ComAvalista = AvalistaNomeado(*d.Avalista);

  // Values of several records.
  memoria.NossoNumero.resize(0);
  AcrescentarDigitosNossoNumero(CobTitulo, memoria.NossoNumero);
  d.NossoNumero = memoria.NossoNumero;
  // The title record's nosso número: nine digits, or blanks for a
  // bank-issued title without a number.
  if (d.NossoNumero.isEmpty() || d.NossoNumero.size() >= 9) {
    d.NossoNumero9 = d.NossoNumero;
  } else {
    memoria.NossoNumero9.resize(0);
    memoria.NossoNumero9.append(QString(9 - d.NossoNumero.size(), QLatin1Char('0')));
    memoria.NossoNumero9.append(d.NossoNumero);
    d.NossoNumero9 = memoria.NossoNumero9;
  }
  d.SeuNumero = CobTitulo->SeuNumero().isEmpty() ? CobTitulo->NumeroDocumento() : CobTitulo->SeuNumero();
  d.CodOcorrencia = sicredi::CodigoOcorrencia(*CobTitulo);
  if (d.CodOcorrencia == QLatin1String("31"))
    d.CampoAlterado = CompOcorrenciaOutrosDadosToCodigo(CobTitulo->OcorrenciaOriginal()->ComplementoOutrosDados());
  d.Emissor = cedente->ResponEmissao() == tbCliEmite && CobTitulo->CarteiraEnvio() == tceCedente ? u"B" : u"A";
  sicredi::Instrucao(CobTitulo, CobTitulo->DataProtesto(), d.Protesto);
  sicredi::Instrucao(CobTitulo, CobTitulo->DataNegativacao(), d.Negativacao);
  memoria.CNPJCPFSacado.resize(0);
  cob::AppendDigits(memoria.CNPJCPFSacado, sacado->CNPJCPF());
  d.CNPJCPFSacado = memoria.CNPJCPFSacado;
  d.TipoSacado = sicredi::TipoDoPagador(d.CNPJCPFSacado, sacado->Pessoa());
  sicredi::EscreverDataOuZeros(d.DataDesconto, CobTitulo->DataDesconto());

  // The bank's species letter, interest code and discount letter, for the
  // record only: the title keeps its own values.
  d.Especie = EspecieDocRemessa400(CobTitulo->EspecieDoc());
  const bool registrada = cob::StrToIntDef(cedente->Modalidade(), 1) == 1;
  d.TipoCobranca = registrada ? u"A" : u"C";
  d.Aceite = CobTitulo->Aceite() == atSim ? u"S" : u"N";
  sicredi::DefinirJuros(juros, d.CodigoMora, d.Juros);
  d.TipoDesconto = LetraDesconto400(CobTitulo->TipoDesconto(), CobTitulo->ValorDesconto());

  const bool carne = CobTitulo->TipoImpressao() == tipCarne;
  d.TipoImpressao = carne ? u"B" : u"A";
  // Two digits at least; the field refuses a third rather than cut it.
  if (carne && CobTitulo->Parcela() > 0)
    d.Parcela = QString::number(CobTitulo->Parcela()).rightJustified(2, QLatin1Char('0'));
  if (carne && CobTitulo->TotalParcelas() > 0)
    d.TotalParcelas = QString::number(CobTitulo->TotalParcelas()).rightJustified(2, QLatin1Char('0'));
  d.PostarTitulo = CobTitulo->CarteiraEnvio() == tceBanco ? u"S" : u"N";
  if (!chavePix.isEmpty()) d.Pix = u"H";

  // The address of each form of the title record.
  if (registrada) {
    sicredi::JuntarEm(memoria.Endereco, {&sacado->Logradouro(), &sacado->Numero(), &sacado->Bairro(),
                                         &sacado->Cidade(), &sacado->UF()});
  } else {
    sicredi::JuntarEm(memoria.Endereco, {&sacado->Logradouro(), &sacado->Numero(), &sacado->Bairro()});
  }
  d.Endereco = memoria.Endereco;

  sicredi::TTodosOuNenhum todos(aRemessa);
  std::size_t registro = 0;
  sicredi::Acrescentar(registrada ? std::span<const sicredi::C>(sicredi::kTituloA) : sicredi::kTituloC, d, aRemessa,
                       registro++);

  const QStringList& mensagens = CobTitulo->Mensagem();
  if (!mensagens.isEmpty() && ocorrencia != toRemessaBaixar) {
    d.Linhas = mensagens.mid(0, 4);
    sicredi::Acrescentar(sicredi::kMensagem, d, aRemessa, registro++);
  }

  // Both informative records carry the title's collection type.
  const std::span<const sicredi::C> informativo =
      registrada ? std::span<const sicredi::C>(sicredi::kInformativoA) : std::span<const sicredi::C>(sicredi::kInformativoC);
  const QStringList& informativos = CobTitulo->Informativo();
  if (!informativos.isEmpty()) {
    d.Linhas = informativos.mid(0, 4);
    d.PrimeiraLinha = 0;
    sicredi::Acrescentar(informativo, d, aRemessa, registro++);
  }
  if (informativos.size() > 4) {
    d.Linhas = informativos.mid(4, 4);
    d.PrimeiraLinha = 4;
    sicredi::Acrescentar(informativo, d, aRemessa, registro++);
  }

  if (d.ComAvalista) sicredi::Acrescentar(sicredi::kAvalista, d, aRemessa, registro++);

  // Record 7 goes with a second or third discount, each with its date and
  // beside a first one (the check refused any other).
  if (CobTitulo->ValorDesconto2() > cob::Money() || CobTitulo->ValorDesconto3() > cob::Money())
    sicredi::Acrescentar(sicredi::kDescontos, d, aRemessa, registro++);

  if (!chavePix.isEmpty()) {
    d.TxId = CobTitulo->TxIdPix();
    sicredi::Acrescentar(sicredi::kPix, d, aRemessa, registro++);
  }
  todos.Confirmar();
}

void TCobBancoSicredi::GerarRegistroTrailler400(QStringList& ARemessa) {
  ChecarCodigoCedenteRemessa();
  TDadosRemessa400 dados;
  dados.CodigoCedente = Cedente()->CodigoCedente();
  sicredi::Acrescentar(sicredi::kTrailer, dados, ARemessa);
}
