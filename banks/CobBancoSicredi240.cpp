// Sicredi's CNAB 240 remittance: the writer, which gathers a call's or a
// title's values and builds each line from its table
// (CobBancoSicredi240Tabelas.cpp, where the records' order and fields are).
// The two headers are upper-cased together; a title's segments are
// upper-cased unless there is a PIX key, whose text and transaction id must
// keep their case. The writers change neither the titles nor the
// beneficiary, and read no setting of the component's layout. Before a
// title's segments are built it goes through its one check
// (TCobBancoSicredi::ChecarTituloRemessa, whose rules
// CobBancoSicrediChecagem.cpp lists); while the segments are built, the
// field engine still refuses a number too large for its field. The
// movement code comes from the table below through
// TCobBancoSicredi::CodigoOcorrenciaRemessa. The header and the segments
// refuse a beneficiary whose cooperative, posto or code Sicredi's numbers
// cannot carry (TCobBancoSicredi::ChecarBeneficiario): all three enter the
// nosso número's check digit, and the cooperative goes into the headers
// and segment P as the slip carries it.
#include "banks/CobBancoSicredi240.h"

#include <algorithm>
#include <iterator>

#include "banks/CobBancoSicredi.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/Cnab240.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Juros.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

using sicredi::TDadosHeader240;
using sicredi::TDadosTitulo240;

const QString kFimDeLinha = QStringLiteral("\r\n");

// Movement codes of P, Q and R; a kind the table does not name:
// TCobBancoSicredi::CodigoOcorrenciaRemessa.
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
// percentage of the nominal value: those kinds have no code (null) and a
// title that carries one is refused, named by the kind's text
// (TCobBancoSicredi::NomeTipoDesconto).
constexpr const char16_t* kCodigosDesconto[] = {
    u"1",     // no discount, with an amount: a fixed amount up to the date
    u"1",     // a fixed amount up to the date
    u"2",     // a percentage up to the date
    u"3",     // an amount per calendar day of early payment
    nullptr,  // an amount per working day of early payment
    nullptr,  // a percentage of the nominal value per calendar day
    nullptr,  // a percentage of the nominal value per working day
    u"7",     // cancelling
};
static_assert(std::size(kCodigosDesconto) == kTipoDescontoCount);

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

using sicredi::TOitoCaracteres;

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
void DefinirProtesto(const TCobTitulo* ATitulo, TDadosTitulo240& ADados) {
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
void DefinirJuros(const TCobTitulo* ATitulo, const cob::TJuros& AJuros, TDadosTitulo240& ADados) {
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
// which Q 129-133 and 134-136 split (the title's check refused more than
// eight digits, a leading zero among them); written by the field engine,
// which would refuse naming the title rather than cut.
void EscreverCEP(const TDadosTitulo240& ADados, const QString& ADigitos, QChar (&ADestino)[8]) {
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
  QString Agencia;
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
// reading of the clock serves both. Sicredi's values of the generic
// headers: no agreement nor agency digit (blanks), the agency's digits in
// both, its own name and recording density and nothing in the reserved
// stretch; the account block of its own rows.
QString TCobBancoSicredi::GerarRegistroHeader240(int NumeroRemessa) {
  ChecarBeneficiario();
  const TCobCedente* cedente = Cedente();
  TDadosHeader240 dados;
  dados.NumeroBanco = fpNumero;
  dados.TipoInscricao = TipoInscricao(cedente->TipoInscricao());
  dados.CNPJCPF = cob::OnlyNumber(cedente->CNPJCPF());
  dados.AgenciaDigitos = CampoBeneficiario(TCampoBeneficiario::Agencia);
  dados.Agencia = dados.AgenciaDigitos;
  dados.Conta = cob::OnlyNumber(cedente->Conta());
  dados.ContaDigito = cedente->ContaDigito();
  dados.DigitoAgenciaConta = cedente->DigitoVerificadorAgenciaConta();
  dados.NomeCedente = cedente->Nome();
  dados.NomeBanco = QStringLiteral("SICREDI");
  dados.Agora = cob::Now();
  dados.NumeroRemessa = NumeroRemessa;
  dados.VersaoArquivo = fpLayoutVersaoArquivo;
  dados.DensidadeGravacao = QStringLiteral("01600");
  dados.VersaoLote = fpLayoutVersaoLote;
  return cob::UpperCase(cob::cnab::MontarRegistro(sicredi::TabelaHeaderArquivo240(), dados) + kFimDeLinha +
                        cob::cnab::MontarRegistro(sicredi::TabelaHeaderLote240(), dados));
}

// "0" for a slot without an amount (its date and value zeros), except a
// cancelling, which carries none; the kind's code otherwise.
QStringView TCobBancoSicredi::CodigoDesconto240(TCobTipoDesconto ATipo, cob::Money AValor) {
  const int ordinal = static_cast<int>(ATipo);
  if (ordinal < 0 || ordinal >= kTipoDescontoCount) return {};
  if (ATipo != tdCancelamentoDesconto && !(AValor > cob::Money())) return u"0";
  return kCodigosDesconto[ordinal];
}

// Segments P, Q, R and, with a PIX key, Y, joined by CR LF. Leaves the
// segments per title (3, or 4 with a PIX key) in QtdRegsCobranca for the
// trailer. The segments are built in place in the text the last call
// returned, which is reused once its caller has let it go.
QString TCobBancoSicredi::GerarRegistroTransacao240(TCobTitulo* CobTitulo) {
  // The title's one check, before anything is worked out.
  ChecarBeneficiario();
  const cob::TJuros juros = ChecarTituloRemessa(*CobTitulo, c240);
  const TCobCedente* cedente = Cedente();
  const bool pix = ComChavePix();
  fpQtdRegsCobranca = pix ? 4 : 3;
  TMemoria240& memoria = Memoria240();

  TDadosTitulo240 dados;
  dados.Banco = fpNumero;
  dados.Titulo = CobTitulo;
  dados.Cedente = cedente;
  dados.SequenciaBase = IndiceNaLista(CobBoleto()->ListadeBoletos(), CobTitulo) * fpQtdRegsCobranca;
  dados.CodigoOcorrencia = CodigoOcorrencia(*CobTitulo);
  memoria.Agencia.resize(0);
  AcrescentarCampoBeneficiario(memoria.Agencia, TCampoBeneficiario::Agencia);
  dados.Agencia = memoria.Agencia;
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
  if (pix) {
    dados.ChavePix = ChavePix();
    dados.TxId = CobTitulo->TxIdPix();
  }

  // The segments' fixed fields, written once.
  using TModelo = cob::cnab::TModeloRegistro<TDadosTitulo240>;
  static const TModelo modelos[] = {TModelo(sicredi::TabelaSegmentoP240()),
                                    TModelo(sicredi::TabelaSegmentoQ240()),
                                    TModelo(sicredi::TabelaSegmentoR240()),
                                    TModelo(sicredi::TabelaSegmentoY240())};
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
    if (!pix) cob::UpperCase(linha, largura);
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
