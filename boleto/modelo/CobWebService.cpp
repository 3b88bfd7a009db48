/*
 * Implements the web-service settings, query filter, credentials and PIX holders of the boleto
 * layer, along with two owning lists. Every setter that takes an object, and every list
 * replacement, goes through Substituir. The holder therefore frees the previous object unless it
 * is handed back the very pointer it already holds. Both lists check each index with
 * ChecarIndiceLista, which raises before any element is read, replaced or erased.
 * PIXQRCodeDinamico reads the beneficiary through the title's component and stores a dynamic PIX
 * payload only once that payload has been built.
 */
#include "boleto/modelo/CobWebService.h"

#include "boleto/barras/PixBRCode.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace {

// Takes AValue as the held object unless it is the one held already.
template <typename T>
void Substituir(std::unique_ptr<T>& AHeld, T* AValue) {
  // The comparison matters because resetting a unique_ptr to the pointer it already holds would
  // free the object and leave it dangling. A null AValue frees the held object and leaves the slot
  // empty.
  if (AHeld.get() != AValue) AHeld.reset(AValue);
}

// Valid indices run from 0 to size-1. For a list of 3, both -1 and 3 raise, and "3" is appended to
// the message.
template <typename T>
void ChecarIndiceLista(const std::vector<std::unique_ptr<T>>& AItens, int AIndex) {
  if (AIndex < 0 || AIndex >= static_cast<int>(AItens.size()))
    throw ECobException(CobErros::kIndiceListaForaDosLimites + QString::number(AIndex));
}

}  // namespace

void TCobArquivos::Assign(const TCobArquivos& Source) {
  fLogNivel = Source.fLogNivel;
  fPathGravarRegistro = Source.fPathGravarRegistro;
  fNomeArquivoLog = Source.fNomeArquivoLog;
}

TCobBoletoWSFiltroConsulta::TCobBoletoWSFiltroConsulta()
    : fDataVencimento(std::make_unique<TCobDataPeriodo>()),
      fDataRegistro(std::make_unique<TCobDataPeriodo>()),
      fDataMovimento(std::make_unique<TCobDataPeriodo>()) {}

TCobBoletoWSFiltroConsulta::~TCobBoletoWSFiltroConsulta() = default;

void TCobBoletoWSFiltroConsulta::Clear() {
  fIndicadorSituacao = isbNenhum;
  fContaCaucao = 0;
  fCnpjCpfPagador.clear();
  // A period may be null after its setter was given nullptr, so each one is checked. Existing
  // periods are zeroed in place rather than replaced, which keeps valid any pointers already
  // returned by dataVencimento and the others.
  for (TCobDataPeriodo* periodo : {fDataVencimento.get(), fDataRegistro.get(), fDataMovimento.get()}) {
    if (!periodo) continue;
    periodo->SetDataInicio(0);
    periodo->SetDataFinal(0);
  }
  fCodigoEstadoTituloCobranca = 0;
  fBoletoVencido = ibvNenhum;
  fIndiceContinuidade = 0;
  fModalidadeCobranca = 0;
  fCarteira = 0;
}

void TCobBoletoWSFiltroConsulta::SetdataVencimento(TCobDataPeriodo* AValue) {
  Substituir(fDataVencimento, AValue);
}
void TCobBoletoWSFiltroConsulta::SetdataRegistro(TCobDataPeriodo* AValue) {
  Substituir(fDataRegistro, AValue);
}
void TCobBoletoWSFiltroConsulta::SetdataMovimento(TCobDataPeriodo* AValue) {
  Substituir(fDataMovimento, AValue);
}

TCobWebService::TCobWebService(TComponent*)
    : fFiltro(std::make_unique<TCobBoletoWSFiltroConsulta>()) {
  SetSSLHttpLib(httpOpenSSL);
}

TCobWebService::~TCobWebService() = default;

bool TCobWebService::Enviar() { throw ECobException(CobErros::kEnviarNaoImplementado); }

void TCobWebService::SetCertificado(const QByteArray& AValue) {
  fCertificado = AValue;
  // After this call the certificate text and a certificate file path are not both set.
  // SetChavePrivada keeps the same pairing for the key.
  fArquivoCRT.clear();
}

void TCobWebService::SetChavePrivada(const QByteArray& AValue) {
  fChavePrivada = AValue;
  fArquivoKEY.clear();
}

void TCobWebService::SetFiltro(TCobBoletoWSFiltroConsulta* AValue) { Substituir(fFiltro, AValue); }

TConfiguracoes::TConfiguracoes(TComponent* AOwner)
    : TComponent(AOwner),
      fArquivos(std::make_unique<TCobArquivos>()),
      fWebService(std::make_unique<TCobWebService>(this)) {}

TConfiguracoes::~TConfiguracoes() = default;

TCobCedenteWS::TCobCedenteWS(TComponent* AOwner) : TComponent(AOwner) {}

void TCobCedenteWS::SetClientID(const QString& AValue) {
  if (fClientID != AValue) fClientID = AValue;
}
void TCobCedenteWS::SetClientSecret(const QString& AValue) {
  if (fClientSecret != AValue) fClientSecret = AValue;
}
void TCobCedenteWS::SetKeyUser(const QString& AValue) {
  if (fKeyUser != AValue) fKeyUser = AValue;
}
void TCobCedenteWS::SetScope(const QString& AValue) {
  if (fScope != AValue) fScope = AValue;
}

TCobBoletoChavePIX::TCobBoletoChavePIX(TComponent* AOwner) : TComponent(AOwner) {}

void TCobBoletoPIXQRCode::PIXQRCodeDinamico(const QString& AURL, const QString& ATXID,
                                            TCobTitulo* ATitulo) {
  // Both arguments are checked before the title is touched, so an empty argument raises even when
  // ATitulo is null.
  if (AURL.isEmpty() || ATXID.isEmpty()) throw ECobException(CobErros::kURLTXIDObrigatorio);
  // ATitulo must be non-null and belong to a component with a beneficiary, because this chain is
  // dereferenced without checks.
  const TCobCedente* cedente = ATitulo->CobBoleto()->Cedente();
  // Only the name, city, postal code and URL feed the payload. The transaction id is stored but is
  // not part of the payload.
  cob::TPixCobrancaDinamica cobranca;
  cobranca.NomeRecebedor = cedente->Nome();
  cobranca.CidadeRecebedor = cedente->Cidade();
  cobranca.CEP = cedente->CEP();
  cobranca.URL = AURL;
  // Built before anything is stored, so a refusal leaves the record as it was.
  const QString payload = cob::PixBRCodeDinamico(cobranca);
  fUrl = AURL;
  fTxId = ATXID;
  fEmv = payload;
}

TCobDadosNFe* TCobListadeNFes::GetObject(int AIndex) const {
  ChecarIndiceLista(fItens, AIndex);
  return fItens[AIndex].get();
}

void TCobListadeNFes::SetObject(int AIndex, TCobDadosNFe* AItem) {
  ChecarIndiceLista(fItens, AIndex);
  Substituir(fItens[AIndex], AItem);
}

int TCobListadeNFes::Add(TCobDadosNFe* AItem) {
  // The returned index is Count()-1 after the append, so the first item added gets 0.
  fItens.emplace_back(AItem);
  return Count() - 1;
}

void TCobListadeNFes::Delete(int AIndex) {
  ChecarIndiceLista(fItens, AIndex);
  // Erasing shifts later items down by one, so any index a caller holds past AIndex now refers to
  // the following item.
  fItens.erase(fItens.begin() + AIndex);
}

TCobBoletoRetornoWS* TListaCobBoletoRetornoWS::Items(int AIndex) const {
  ChecarIndiceLista(fItens, AIndex);
  return fItens[AIndex].get();
}

TCobBoletoRetornoWS* TListaCobBoletoRetornoWS::Add(TCobBoletoRetornoWS* AItem) {
  fItens.emplace_back(AItem);
  // The pointer is returned so the caller can keep filling the record, while the list still owns
  // it.
  return AItem;
}

void TListaCobBoletoRetornoWS::Delete(int AIndex) {
  ChecarIndiceLista(fItens, AIndex);
  fItens.erase(fItens.begin() + AIndex);
}
