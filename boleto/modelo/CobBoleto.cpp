/*
 * Holds the list of titles owned by the boleto component, and the component that creates and owns
 * the bank, beneficiary and configuration sub-components. The component keeps links to a printer
 * and a mail component; free notifications clear those links when either is destroyed, and the
 * printer also holds a back-link set and cleared by SetCobBoletoFC. Titles and web returns are
 * created directly into owned lists. Printing and export run checks on the printer, bank and
 * mandatory beneficiary data before forwarding to the printer, and printing a single title sets
 * the printer's individual index only for that call.
 */
#include "boleto/modelo/CobBoleto.h"

#include <utility>

#include "boleto/banco/CobBanco.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/base/CobErros.h"
#include "boleto/envio/CobMail.h"
#include "boleto/modelo/MensagensPadrao.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/base/Error.h"

// ---------------------------------------------------------------------------
// TListadeBoletos

TListadeBoletos::TListadeBoletos() = default;
TListadeBoletos::~TListadeBoletos() = default;

// The list takes ownership of the title and returns its index, which is Count() - 1 after the
// append.
int TListadeBoletos::Add(TCobTitulo* ATitulo) {
  fItens.emplace_back(ATitulo);
  return Count() - 1;
}

// Every indexed accessor calls this first, so an index below 0 or at or past Count() raises with
// the index appended to the message.
void TListadeBoletos::ChecarIndice(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    throw ECobException(CobErros::kIndiceListaForaDosLimites + QString::number(AIndex));
}

TCobTitulo* TListadeBoletos::Items(int AIndex) const {
  ChecarIndice(AIndex);
  return fItens[AIndex].get();
}

// The previous title at that index is destroyed and the list owns the new one.
void TListadeBoletos::SetItems(int AIndex, TCobTitulo* ATitulo) {
  ChecarIndice(AIndex);
  fItens[AIndex].reset(ATitulo);
}

// Deleting destroys the title, and every later title moves down by one index.
void TListadeBoletos::Delete(int AIndex) {
  ChecarIndice(AIndex);
  fItens.erase(fItens.begin() + AIndex);
}

void TListadeBoletos::Clear() { fItens.clear(); }

// Searches circularly, starting just after the last match. For example, with 5 items and a last
// match at 2, the order is 3, 4, 0, 1, 2. If the last match was the final index, or lies past the
// end after deletions, the search starts at 0. A miss returns -1 and keeps the remembered
// position.
int TListadeBoletos::IndexOf(const TCobTitulo* ATitulo) const {
  const std::size_t total = fItens.size();
  const std::size_t inicio = fUltimoEncontrado + 1 < total ? fUltimoEncontrado + 1 : 0;
  for (std::size_t k = 0; k < total; ++k) {
    const std::size_t i = inicio + k < total ? inicio + k : inicio + k - total;
    if (fItens[i].get() == ATitulo) {
      fUltimoEncontrado = i;
      return static_cast<int>(i);
    }
  }
  return -1;
}

// ---------------------------------------------------------------------------
// TCobBoleto

TCobBoleto::TCobBoleto(TComponent* AOwner) : TComponent(AOwner) {
  fListadeBoletos = std::make_unique<TListadeBoletos>();
  fListaConsultaRetornoWeb = std::make_unique<TListaCobBoletoRetornoWS>();
  // The facade comes before the beneficiary, whose agency and account
  // setters read the facade's widths.
  fBanco = new TCobBanco(this);
  fBanco->SetName(QStringLiteral("Banco"));
  fBanco->SetSubComponent(true);
  fCedente = new TCobCedente(this);
  fCedente->SetName(QStringLiteral("Cedente"));
  fCedente->SetSubComponent(true);
  fConfiguracoes = new TConfiguracoes(this);
  fConfiguracoes->SetName(QStringLiteral("Configuracoes"));
  fConfiguracoes->SetSubComponent(true);
}

// The links are dropped first so the printer and mail component are told while this object is
// whole. Titles are destroyed before the beneficiary, bank and configuration they were created
// under.
TCobBoleto::~TCobBoleto() {
  // Tell the linked printer and mail component while this object is whole.
  SetCobBoletoFC(nullptr);
  SetMAIL(nullptr);
  Destroying();
  fListadeBoletos.reset();
  delete fCedente;
  fCedente = nullptr;
  delete fBanco;
  fBanco = nullptr;
  delete fConfiguracoes;
  fConfiguracoes = nullptr;
  fListaConsultaRetornoWeb.reset();
}

// fCobBoletoFC is updated before either printer is told. A call from AValue->SetCobBoleto back
// into this setter with the same printer therefore returns at the first test. The old printer's
// back-link is cleared only if it still has one.
void TCobBoleto::SetCobBoletoFC(TCobBoletoFCClass* AValue) {
  if (AValue == fCobBoletoFC) return;
  TCobBoletoFCClass* antigo = fCobBoletoFC;
  if (antigo) antigo->RemoveFreeNotification(this);
  fCobBoletoFC = AValue;
  if (antigo && antigo->CobBoleto()) antigo->SetCobBoleto(nullptr);
  if (AValue) {
    AValue->FreeNotification(this);
    AValue->SetCobBoleto(this);
  }
}

// The mail link has no back-link, only the free notification that clears fMAIL when the mail
// component goes away.
void TCobBoleto::SetMAIL(TCobMail* AValue) {
  if (AValue == fMAIL) return;
  if (fMAIL) fMAIL->RemoveFreeNotification(this);
  fMAIL = AValue;
  if (AValue) AValue->FreeNotification(this);
}

void TCobBoleto::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // Only the departing component that is the linked one clears a link.
  if (fCobBoletoFC && AComponent == fCobBoletoFC) fCobBoletoFC = nullptr;
  if (fMAIL && AComponent == fMAIL) fMAIL = nullptr;
}

// The title is created with this component as owner and handed to the list, which owns it from
// then on.
TCobTitulo* TCobBoleto::CriarTituloNaLista() {
  int indice = fListadeBoletos->Add(new TCobTitulo(this));
  return fListadeBoletos->Items(indice);
}

TCobBoletoRetornoWS* TCobBoleto::CriarRetornoWebNaLista() {
  return fListaConsultaRetornoWeb->Add(new TCobBoletoRetornoWS());
}

int TCobBoleto::TotalListaRetornoWeb() const { return fListadeBoletos->Count(); }

TCobBoletoRetornoWS* TCobBoleto::GetListaRetornoWeb(int Indice) const {
  return fListadeBoletos->Items(Indice)->RetornoWeb();
}

void TCobBoleto::ChecarImpressora() const {
  if (!fCobBoletoFC) throw ECobException(CobErros::kSemCobBoletoFC);
}

// Printing refuses a missing printer, then an unchosen bank, then the
// beneficiary's mandatory fields; exporting skips the bank test.
void TCobBoleto::ChecarAntesDeImprimir() {
  ChecarImpressora();
  if (fBanco->Numero() == 0) throw ECobException(CobErros::kBancoNaoDefinido);
  ChecarDadosObrigatorios();
}

void TCobBoleto::ChecarAntesDeExportar() {
  ChecarImpressora();
  ChecarDadosObrigatorios();
}

// The checks run in this fixed order: beneficiary name, account, account digit, agency, agency
// digit. Each is delegated to the bank class selected in fBanco.
void TCobBoleto::ChecarDadosObrigatorios() {
  EhObrigatorioNomeBeneficiario();
  EhObrigatorioConta();
  EhObrigatorioContaDV();
  EhObrigatorioAgencia();
  EhObrigatorioAgenciaDV();
}

void TCobBoleto::EhObrigatorioAgencia() { fBanco->BancoClass()->EhObrigatorioAgencia(); }
void TCobBoleto::EhObrigatorioAgenciaDV() { fBanco->BancoClass()->EhObrigatorioAgenciaDV(); }
void TCobBoleto::EhObrigatorioConta() { fBanco->BancoClass()->EhObrigatorioConta(); }
void TCobBoleto::EhObrigatorioContaDV() { fBanco->BancoClass()->EhObrigatorioContaDV(); }
void TCobBoleto::EhObrigatorioNomeBeneficiario() {
  fBanco->BancoClass()->EhObrigatorioNomeBeneficiario();
}

// Saves the printer's individual index, sets AIndice, runs the print, and restores the saved index
// on both the normal and the exception path. fCobBoletoFC is tested again before restoring, since
// Notification or SetCobBoletoFC can clear it during the call.
template <typename F>
void TCobBoleto::ComIndiceIndividual(int AIndice, F&& imprimir) {
  const int anterior = fCobBoletoFC->IndiceImprimirIndividual();
  fCobBoletoFC->SetIndiceImprimirIndividual(AIndice);
  try {
    imprimir();
  } catch (...) {
    if (fCobBoletoFC) fCobBoletoFC->SetIndiceImprimirIndividual(anterior);
    throw;
  }
  if (fCobBoletoFC) fCobBoletoFC->SetIndiceImprimirIndividual(anterior);
}

void TCobBoleto::Imprimir() {
  ChecarAntesDeImprimir();
  fCobBoletoFC->Imprimir();
}

// Single-title printing goes through the individual index. The indexed GerarPDF overloads instead
// hand the index straight to the printer.
void TCobBoleto::Imprimir(int AIndice) {
  ChecarAntesDeImprimir();
  ComIndiceIndividual(AIndice, [this] { fCobBoletoFC->Imprimir(); });
}

void TCobBoleto::Imprimir(QIODevice* AStream) {
  ChecarAntesDeImprimir();
  fCobBoletoFC->Imprimir(AStream);
}

void TCobBoleto::Imprimir(int AIndice, QIODevice* AStream) {
  ChecarAntesDeImprimir();
  ComIndiceIndividual(AIndice, [this, AStream] { fCobBoletoFC->Imprimir(AStream); });
}

QString TCobBoleto::GerarPDF() {
  ChecarAntesDeExportar();
  return fCobBoletoFC->GerarPDF();
}

QString TCobBoleto::GerarPDF(int AIndex) {
  ChecarAntesDeExportar();
  return fCobBoletoFC->GerarPDF(AIndex);
}

void TCobBoleto::GerarPDF(QIODevice* AStream) {
  ChecarAntesDeExportar();
  fCobBoletoFC->GerarPDF(AStream);
}

void TCobBoleto::GerarPDF(int AIndex, QIODevice* AStream) {
  ChecarAntesDeExportar();
  fCobBoletoFC->GerarPDF(AIndex, AStream);
}

void TCobBoleto::GerarHTML() {
  ChecarAntesDeExportar();
  fCobBoletoFC->GerarHTML();
}

void TCobBoleto::GerarJPG() {
  ChecarAntesDeExportar();
  fCobBoletoFC->GerarJPG();
}

// AValor is the percentage applied to AValorBase. For example, 2 and 150 give 150 * 2 / 100 = 3.0.
double TCobBoleto::CalcularPercentualValor(double AValor, double AValorBase) {
  return AValorBase * AValor / 100.0;
}

void TCobBoleto::AdicionarMensagensPadroes(TCobTitulo* Titulo, QStringList& AStringList) {
  cob::AdicionarMensagensPadroes(*this, *Titulo, AStringList);
}
