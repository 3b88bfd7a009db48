/*
 * Implements the title: setters that check or reshape a value against the component's bank rules
 * and beneficiary, the keeping in step of each protest and negativation date with its days,
 * sub-records made on first access, and printing that hands this title's list index to the
 * component. The protest and negativation setters change a copy of fInstrucoes, run Atualizar on
 * it through AtualizaDadosProtesto or AtualizaDadosNegativacao, and store the copy only at the
 * end. Printing and export first run ChecarImpressaoIndividual, then pass IndiceNaLista to the
 * matching TCobBoleto call.
 */
#include "boleto/modelo/CobTitulo.h"

#include <QFileInfo>
#include <algorithm>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

// The shared step of one protest or negativation instruction: its date
// and its days after the due date AVencimento, the one recomputed from the
// other and counted as ATipo says (see TCobTitulo::TInstrucoes).
void Atualizar(cob::TDateTime AVencimento, cob::TDateTime& AData, int& ADias, TCobTipoDiasIntrucao ATipo) {
  // A due date of 0 or below counts as none, so both values stay as they are. Days set before the
  // due date leave the date at 0 until SetVencimento runs.
  if (AVencimento <= 0) return;
  // A set date wins over the days. Example under diCorridos: due date D with protest date D+10
  // gives 10 days.
  if (AData > 0) {
    ADias = ATipo == diUteis ? cob::WorkingDaysBetween(AVencimento, AData) : cob::DaysBetween(AVencimento, AData);
  } else if (ADias > 0) {
    // Example under diCorridos: 5 days after due date D gives D+5.
    AData = ATipo == diUteis ? cob::IncWorkingDay(AVencimento, ADias) : cob::IncDay(AVencimento, ADias);
  }
}

// A date assigned under working days moves from a weekend to the Monday.
cob::TDateTime DataUtil(cob::TDateTime AData, TCobTipoDiasIntrucao ATipo) {
  // Calendar-day kinds and an unset date (0) pass through unchanged.
  if (ATipo != diUteis || AData == 0) return AData;
  // Case 6 moves on two days and case 7 one, so a Saturday and a Sunday both land on the Monday.
  switch (cob::DayOfTheWeek(AData)) {
    case 6: return cob::IncDay(AData, 2);
    case 7: return cob::IncDay(AData, 1);
    default: return AData;
  }
}

// A code is accepted when it occurs in the rules' list of one-character
// codes; the empty text never does.
bool CodigoAceito(const QString& ACodigo, const QString& AAceitos) {
  // Any text contains the empty string, hence the explicit empty check. Example: with accepted
  // list "123", "2" passes and "" is refused.
  return !ACodigo.isEmpty() && AAceitos.contains(ACodigo);
}

// Digits alone, exactly AWidth of them (a width a 32-bit number fills).
bool JaNaLargura(const QString& AValue, int AWidth) {
  // A width above 9 always fails here, which sends SetCarteira to its numeric path. Example: width
  // 3 keeps "017" as given, while "17" does not match.
  return AWidth <= 9 && AValue.size() == AWidth &&
         std::all_of(AValue.cbegin(), AValue.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A record of the title created empty on first access (see the header).
template <class T>
T* Registro(std::unique_ptr<T>& ARegistro) {
  // The pointers are mutable, so const getters can create the record too.
  if (!ARegistro) ARegistro = std::make_unique<T>();
  return ARegistro.get();
}

}  // namespace

TCobSacado::TCobSacado() = default;
TCobSacado::~TCobSacado() = default;
TCobSacadoAvalista* TCobSacado::SacadoAvalista() const { return Registro(fSacadoAvalista); }
QString TCobSacado::GetAvalista() const { return fSacadoAvalista ? fSacadoAvalista->NomeAvalista() : QString(); }
void TCobSacado::SetAvalista(const QString& AValue) { SacadoAvalista()->SetNomeAvalista(AValue); }

// The component's Banco() and Cedente() are dereferenced here, so both must exist before any title
// is created.
TCobTitulo::TCobTitulo(TCobBoleto* ACobBoleto) : fCobBoleto(ACobBoleto) {
  fLocalPagamento = fCobBoleto->Banco()->LocalPagamento();
  fDataProcessamento = cob::Now();
  const TCobCedente* cedente = fCobBoleto->Cedente();
  fCaracTitulo = cedente->CaracTitulo();
  // Only tbCliEmite gives tceCedente; every other emission responsibility gives tceBanco.
  fCarteiraEnvio = cedente->ResponEmissao() == tbCliEmite ? tceCedente : tceBanco;
}

TCobTitulo::~TCobTitulo() = default;

TCobSacado* TCobTitulo::Sacado() const { return Registro(fSacado); }
TCobTituloLiquidacao* TCobTitulo::Liquidacao() const { return Registro(fLiquidacao); }
TCobListadeNFes* TCobTitulo::ListaDadosNFe() const { return Registro(fListaDadosNFe); }
TCobBoletoRetornoWS* TCobTitulo::RetornoWeb() const { return Registro(fRetornoWeb); }

void TCobTitulo::SetVencimento(cob::TDateTime AValue) {
  // An unchanged due date returns early, without recomputing anything.
  if (AValue == fVencimento) return;
  TInstrucoes instrucoes = fInstrucoes;
  // A title holding a protest date keeps that date and gets new days; a title holding only days
  // gets a new date.
  instrucoes.AtualizaDadosProtesto(AValue);
  instrucoes.AtualizaDadosNegativacao(AValue);
  fVencimento = AValue;
  fInstrucoes = instrucoes;
}

void TCobTitulo::SetNossoNumero(const QString& AValue) {
  // Non-digits are dropped before measuring. Example: with a maximum of 8, "12-34" becomes "1234"
  // and is stored as "00001234".
  const QString digitos = cob::OnlyNumber(AValue);
  const int maximo = fCobBoleto->Banco()->CalcularTamMaximoNossoNumero(
      fCarteira, digitos, fCobBoleto->Cedente()->Convenio());
  // The throw comes before the assignment, so the previous number stays.
  if (digitos.size() > maximo)
    throw ECobException(CobErros::kTamanhoMaximoNossoNumero + QString::number(maximo));
  fNossoNumero = cob::PadLeft(digitos, maximo, QLatin1Char('0'));
}

void TCobTitulo::SetCarteira(const QString& AValue) {
  if (AValue == fCarteira) return;
  // The width is read from the rules in force now.
  const int tamanho = fCobBoleto->Banco()->TamanhoCarteira();
  // Rules without a wallet width keep the wallet as given; so is a number
  // already written in all of the width, which is what zero-filling makes
  // (and zeros stay as given).
  if (tamanho <= 0 || JaNaLargura(AValue, tamanho)) {
    fCarteira = AValue;
    return;
  }
  // Text that is not a whole number reads as 0 and is kept as given. Example with width 3: " 9"
  // becomes "009", while "abc" stays "abc".
  const int numero = cob::StrToIntDef(AValue.trimmed(), 0);
  fCarteira = numero >= 1 ? cob::IntToStrZero(numero, tamanho) : AValue;
}

void TCobTitulo::setValorDocumento(cob::Money AValue) { fValorDocumento = cob::RoundABNT(AValue, 2); }

bool TCobTitulo::ComCarne() const {
  const TCobBoletoFCClass* impressora = fCobBoleto->CobBoletoFC();
  // Without a printer, or with a layout other than lCarne, the installment checks are off.
  return impressora && impressora->LayOut() == lCarne;
}

void TCobTitulo::SetParcela(int AValue) {
  // The check compares against the total held now, so raise TotalParcelas first. Example with a
  // carnê: from 0/0, SetParcela(3) raises; SetTotalParcelas(5) and then SetParcela(3) passes.
  if (ComCarne() && AValue > fTotalParcelas) throw ECobException(CobErros::kParcelaMaiorQueTotal);
  fParcela = AValue;
}

void TCobTitulo::SetTotalParcelas(int AValue) {
  if (ComCarne() && AValue < fParcela) throw ECobException(CobErros::kTotalMenorQueParcela);
  fTotalParcelas = AValue;
}

void TCobTitulo::TInstrucoes::AtualizaDadosProtesto(cob::TDateTime AVencimento) {
  Atualizar(AVencimento, DataProtesto, DiasDeProtesto, TipoDiasProtesto);
}

void TCobTitulo::TInstrucoes::AtualizaDadosNegativacao(cob::TDateTime AVencimento) {
  Atualizar(AVencimento, DataNegativacao, DiasDeNegativacao, TipoDiasNegativacao);
}

void TCobTitulo::SetDataProtesto(cob::TDateTime AValue) {
  if (AValue == fInstrucoes.DataProtesto) return;
  TInstrucoes instrucoes = fInstrucoes;
  // Zeroing the days makes Atualizar derive them from the moved date.
  instrucoes.DataProtesto = DataUtil(AValue, instrucoes.TipoDiasProtesto);
  instrucoes.DiasDeProtesto = 0;
  instrucoes.AtualizaDadosProtesto(fVencimento);
  fInstrucoes = instrucoes;
}

void TCobTitulo::SetDiasDeProtesto(int AValue) {
  if (AValue == fInstrucoes.DiasDeProtesto) return;
  TInstrucoes instrucoes = fInstrucoes;
  instrucoes.DiasDeProtesto = AValue;
  // Zeroing the date makes the days drive it; with no due date the date stays 0.
  instrucoes.DataProtesto = 0;
  instrucoes.AtualizaDadosProtesto(fVencimento);
  fInstrucoes = instrucoes;
}

void TCobTitulo::SetTipoDiasProtesto(TCobTipoDiasIntrucao AValue) {
  if (AValue == fInstrucoes.TipoDiasProtesto) return;
  TInstrucoes instrucoes = fInstrucoes;
  instrucoes.TipoDiasProtesto = AValue;
  // With days held, the date is recomputed under the new counting. Without days, a held date
  // yields new days instead.
  if (instrucoes.DiasDeProtesto > 0) instrucoes.DataProtesto = 0;
  instrucoes.AtualizaDadosProtesto(fVencimento);
  fInstrucoes = instrucoes;
}

void TCobTitulo::SetDataNegativacao(cob::TDateTime AValue) {
  if (AValue == fInstrucoes.DataNegativacao) return;
  TInstrucoes instrucoes = fInstrucoes;
  // Same weekend move as the protest date, under the negativation's own counting.
  instrucoes.DataNegativacao = DataUtil(AValue, instrucoes.TipoDiasNegativacao);
  instrucoes.DiasDeNegativacao = 0;
  instrucoes.AtualizaDadosNegativacao(fVencimento);
  fInstrucoes = instrucoes;
}

void TCobTitulo::SetDiasDeNegativacao(int AValue) {
  if (AValue == fInstrucoes.DiasDeNegativacao) return;
  TInstrucoes instrucoes = fInstrucoes;
  instrucoes.DiasDeNegativacao = AValue;
  instrucoes.DataNegativacao = 0;
  instrucoes.AtualizaDadosNegativacao(fVencimento);
  fInstrucoes = instrucoes;
}

void TCobTitulo::SetTipoDiasNegativacao(TCobTipoDiasIntrucao AValue) {
  if (AValue == fInstrucoes.TipoDiasNegativacao) return;
  TInstrucoes instrucoes = fInstrucoes;
  instrucoes.TipoDiasNegativacao = AValue;
  // Same rule as SetTipoDiasProtesto.
  if (instrucoes.DiasDeNegativacao > 0) instrucoes.DataNegativacao = 0;
  instrucoes.AtualizaDadosNegativacao(fVencimento);
  fInstrucoes = instrucoes;
}

void TCobTitulo::SetCodigoMora(const QString& AValue) {
  // An unchanged value returns before the rule check runs.
  if (AValue == fCodigoMora) return;
  if (!CodigoAceito(AValue, fCobBoleto->Banco()->CodigosMoraAceitos()))
    throw ECobException(CobErros::kCodigoMoraNaoPermitido);
  fCodigoMora = AValue;
}

void TCobTitulo::SetCodigoGeracao(const QString& AValue) {
  if (AValue == fCodigoGeracao) return;
  if (!CodigoAceito(AValue, fCobBoleto->Banco()->CodigosGeracaoAceitos()))
    throw ECobException(CobErros::kCodigoGeracaoInvalido);
  fCodigoGeracao = AValue;
}

TCobBoletoPIXQRCode* TCobTitulo::GetQrCode() {
  TCobBoletoPIXQRCode* qrCode = Registro(fQrCode);
  // No web-return record yet: nothing to copy.
  if (qrCode->emv().isEmpty() && fRetornoWeb) {
    const TCobRetornoTituloWS& retorno = fRetornoWeb->DadosRet().TituloRet();
    if (!retorno.EMV().isEmpty()) qrCode->Setemv(retorno.EMV());
    if (!retorno.URL().isEmpty()) qrCode->Seturl(retorno.URL());
    if (!retorno.TxId().isEmpty()) qrCode->SettxId(retorno.TxId());
  }
  return qrCode;
}

QString TCobTitulo::TxIdPix() const {
  // A record not created yet reads as an empty one.
  const QString web = fRetornoWeb ? fRetornoWeb->DadosRet().TituloRet().TxId() : QString();
  if (!fQrCode) return web;
  // Gives the web transaction id only when the payload is empty and the web id is not, as
  // GetQrCode would copy it.
  return fQrCode->emv().isEmpty() && !web.isEmpty() ? web : fQrCode->txId();
}

void TCobTitulo::SetQrCode(TCobBoletoPIXQRCode* AValue) {
  // A title always holds a PIX record: none (nullptr) is a new empty one.
  if (AValue == fQrCode.get()) return;
  // The unique_ptr takes ownership of AValue and frees the record it replaces.
  fQrCode.reset(AValue ? AValue : new TCobBoletoPIXQRCode());
}

TCobDadosNFe* TCobTitulo::CriarNFeNaLista() {
  auto* nfe = new TCobDadosNFe();
  // The invoice list is created on first use if needed.
  ListaDadosNFe()->Add(nfe);
  return nfe;
}

void TCobTitulo::CarregaLogoEmp(TCobPicture& PictureLogo) const {
  // An empty name, or a path that is not a regular file, leaves the picture untouched.
  if (!fArquivoLogoEmp.isEmpty() && QFileInfo(fArquivoLogoEmp).isFile())
    PictureLogo.LoadFromFile(fArquivoLogoEmp);
}

int TCobTitulo::IndiceNaLista() const { return fCobBoleto->ListadeBoletos()->IndexOf(this); }

void TCobTitulo::ChecarImpressaoIndividual() const {
  // The printer is checked first, so with neither a printer nor titles, kSemCobBoletoFC is the
  // error raised.
  if (!fCobBoleto->CobBoletoFC()) throw ECobException(CobErros::kSemCobBoletoFC);
  if (fCobBoleto->ListadeBoletos()->Count() == 0) throw ECobException(CobErros::kNenhumTituloNaLista);
}

void TCobTitulo::Imprimir() {
  ChecarImpressaoIndividual();
  fCobBoleto->Imprimir(IndiceNaLista());
}

void TCobTitulo::Imprimir(QIODevice* AStream) {
  ChecarImpressaoIndividual();
  fCobBoleto->Imprimir(IndiceNaLista(), AStream);
}

QString TCobTitulo::GerarPDF() {
  ChecarImpressaoIndividual();
  return fCobBoleto->GerarPDF(IndiceNaLista());
}

void TCobTitulo::GerarPDF(QIODevice* AStream) {
  ChecarImpressaoIndividual();
  fCobBoleto->GerarPDF(IndiceNaLista(), AStream);
}
