#pragma once
// Holders of the web-service and PIX data of a boleto component.
//
// Ownership: the boleto component owns one TConfiguracoes (sub-component
// "Configuracoes"), which owns one TCobArquivos and one TCobWebService; the
// web service owns its query filter, which owns its three periods. The
// beneficiary owns one TCobCedenteWS ("CedenteWS") and one TCobBoletoChavePIX
// ("PIX"). Every title owns one TCobBoletoPIXQRCode, one TCobListadeNFes and
// one TCobBoletoRetornoWS; the component owns a TListaCobBoletoRetornoWS.
// Setters that take an object take ownership of it and free the one replaced.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "boleto/base/Component.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobTiposTitulo.h"

class TCobTitulo;

// Log settings of the web-service layer.
class TCobArquivos {
 public:
  // Offered every log line first; setting the flag keeps the line from the file.
  using TEventoGravarLog = std::function<void(const QString& ALogLine, bool& Tratado)>;

  TNivelLog LogNivel() const { return fLogNivel; }
  void SetLogNivel(TNivelLog AValue) { fLogNivel = AValue; }
  const QString& PathGravarRegistro() const { return fPathGravarRegistro; }
  void SetPathGravarRegistro(const QString& AValue) { fPathGravarRegistro = AValue; }
  const QString& NomeArquivoLog() const { return fNomeArquivoLog; }
  void SetNomeArquivoLog(const QString& AValue) { fNomeArquivoLog = AValue; }
  TEventoGravarLog OnGravarLog;

  // Copies LogNivel, PathGravarRegistro and NomeArquivoLog; not the event.
  void Assign(const TCobArquivos& Source);

 private:
  TNivelLog fLogNivel = logNenhum;
  QString fPathGravarRegistro;
  QString fNomeArquivoLog;
};

// Certificate and HTTPS settings that a web-service client is built on.
class TDFeSSL {
 public:
  virtual ~TDFeSSL() = default;

  TSSLHttpLib SSLHttpLib() const { return fSSLHttpLib; }
  void SetSSLHttpLib(TSSLHttpLib AValue) { fSSLHttpLib = AValue; }
  const QString& ArquivoPFX() const { return fArquivoPFX; }
  void SetArquivoPFX(const QString& AValue) { fArquivoPFX = AValue; }
  const QString& StoreName() const { return fStoreName; }
  void SetStoreName(const QString& AValue) { fStoreName = AValue; }

 private:
  TSSLHttpLib fSSLHttpLib = httpNone;
  QString fArquivoPFX;
  QString fStoreName = QStringLiteral("My");
};

// A period of a query: both dates 0 when not set.
class TCobDataPeriodo {
 public:
  double DataInicio() const { return fDataInicio; }
  void SetDataInicio(double AValue) { fDataInicio = AValue; }
  double DataFinal() const { return fDataFinal; }
  void SetDataFinal(double AValue) { fDataFinal = AValue; }

 private:
  double fDataInicio = 0;
  double fDataFinal = 0;
};

// The filter of a web-service query.
class TCobBoletoWSFiltroConsulta {
 public:
  TCobBoletoWSFiltroConsulta();
  ~TCobBoletoWSFiltroConsulta();
  TCobBoletoWSFiltroConsulta(const TCobBoletoWSFiltroConsulta&) = delete;
  TCobBoletoWSFiltroConsulta& operator=(const TCobBoletoWSFiltroConsulta&) = delete;

  // Empties the three periods (they stay) and resets every other property,
  // except carteiraVariacao, which keeps its value.
  void Clear();

  TCobIndicadorSituacaoBoleto indicadorSituacao() const { return fIndicadorSituacao; }
  void SetindicadorSituacao(TCobIndicadorSituacaoBoleto AValue) { fIndicadorSituacao = AValue; }
  int contaCaucao() const { return fContaCaucao; }
  void SetcontaCaucao(int AValue) { fContaCaucao = AValue; }
  const QString& cnpjCpfPagador() const { return fCnpjCpfPagador; }
  void SetcnpjCpfPagador(const QString& AValue) { fCnpjCpfPagador = AValue; }
  TCobDataPeriodo* dataVencimento() const { return fDataVencimento.get(); }
  void SetdataVencimento(TCobDataPeriodo* AValue);
  TCobDataPeriodo* dataRegistro() const { return fDataRegistro.get(); }
  void SetdataRegistro(TCobDataPeriodo* AValue);
  TCobDataPeriodo* dataMovimento() const { return fDataMovimento.get(); }
  void SetdataMovimento(TCobDataPeriodo* AValue);
  int codigoEstadoTituloCobranca() const { return fCodigoEstadoTituloCobranca; }
  void SetcodigoEstadoTituloCobranca(int AValue) { fCodigoEstadoTituloCobranca = AValue; }
  TCobIndicadorBoletoVencido boletoVencido() const { return fBoletoVencido; }
  void SetboletoVencido(TCobIndicadorBoletoVencido AValue) { fBoletoVencido = AValue; }
  long double indiceContinuidade() const { return fIndiceContinuidade; }
  void SetindiceContinuidade(long double AValue) { fIndiceContinuidade = AValue; }
  int modalidadeCobranca() const { return fModalidadeCobranca; }
  void SetmodalidadeCobranca(int AValue) { fModalidadeCobranca = AValue; }
  int carteira() const { return fCarteira; }
  void Setcarteira(int AValue) { fCarteira = AValue; }
  int carteiraVariacao() const { return fCarteiraVariacao; }
  void SetcarteiraVariacao(int AValue) { fCarteiraVariacao = AValue; }

 private:
  TCobIndicadorSituacaoBoleto fIndicadorSituacao = isbNenhum;
  int fContaCaucao = 0;
  QString fCnpjCpfPagador;
  std::unique_ptr<TCobDataPeriodo> fDataVencimento;
  std::unique_ptr<TCobDataPeriodo> fDataRegistro;
  std::unique_ptr<TCobDataPeriodo> fDataMovimento;
  int fCodigoEstadoTituloCobranca = 0;
  TCobIndicadorBoletoVencido fBoletoVencido = ibvNenhum;
  long double fIndiceContinuidade = 0;
  int fModalidadeCobranca = 0;
  int fCarteira = 0;
  int fCarteiraVariacao = 0;
};

// Web-service settings. A web-service client derives from it and replaces
// Enviar; this class's Enviar raises kEnviarNaoImplementado.
class TCobWebService : public TDFeSSL {
 public:
  // AOwner is not used; the HTTP layer starts as httpOpenSSL.
  explicit TCobWebService(TComponent* AOwner = nullptr);
  ~TCobWebService() override;
  TCobWebService(const TCobWebService&) = delete;
  TCobWebService& operator=(const TCobWebService&) = delete;

  virtual bool Enviar();

  TpcnTipoAmbiente Ambiente() const { return fAmbiente; }
  void SetAmbiente(TpcnTipoAmbiente AValue) { fAmbiente = AValue; }
  TOperacao Operacao() const { return fOperacao; }
  void SetOperacao(TOperacao AValue) { fOperacao = AValue; }
  const QString& VersaoDF() const { return fVersaoDF; }
  void SetVersaoDF(const QString& AValue) { fVersaoDF = AValue; }
  const QString& ArquivoCRT() const { return fArquivoCRT; }
  void SetArquivoCRT(const QString& AValue) { fArquivoCRT = AValue; }
  const QString& ArquivoKEY() const { return fArquivoKEY; }
  void SetArquivoKEY(const QString& AValue) { fArquivoKEY = AValue; }
  const QByteArray& Certificado() const { return fCertificado; }
  // Stores the certificate text and empties ArquivoCRT.
  void SetCertificado(const QByteArray& AValue);
  const QByteArray& ChavePrivada() const { return fChavePrivada; }
  // Stores the key text and empties ArquivoKEY.
  void SetChavePrivada(const QByteArray& AValue);
  TCobBoletoWSFiltroConsulta* Filtro() const { return fFiltro.get(); }
  // Takes AValue as the held filter, freeing the one it replaces.
  void SetFiltro(TCobBoletoWSFiltroConsulta* AValue);

 private:
  TpcnTipoAmbiente fAmbiente = taHomologacao;
  TOperacao fOperacao = tpInclui;
  QString fVersaoDF = QStringLiteral("1.2");
  QString fArquivoCRT;
  QString fArquivoKEY;
  QByteArray fCertificado;
  QByteArray fChavePrivada;
  std::unique_ptr<TCobBoletoWSFiltroConsulta> fFiltro;
};

// Settings of a boleto component, its sub-component "Configuracoes".
class TConfiguracoes : public TComponent {
 public:
  explicit TConfiguracoes(TComponent* AOwner);
  ~TConfiguracoes() override;

  TCobArquivos* Arquivos() const { return fArquivos.get(); }
  TCobWebService* WebService() const { return fWebService.get(); }

 private:
  std::unique_ptr<TCobArquivos> fArquivos;
  std::unique_ptr<TCobWebService> fWebService;
};

// Web-service credentials of the beneficiary, its sub-component "CedenteWS".
class TCobCedenteWS : public TComponent {
 public:
  explicit TCobCedenteWS(TComponent* AOwner);

  const QString& ClientID() const { return fClientID; }
  void SetClientID(const QString& AValue);
  const QString& ClientSecret() const { return fClientSecret; }
  void SetClientSecret(const QString& AValue);
  const QString& KeyUser() const { return fKeyUser; }
  void SetKeyUser(const QString& AValue);
  const QString& Scope() const { return fScope; }
  void SetScope(const QString& AValue);
  bool IndicadorPix() const { return fIndicadorPix; }
  void SetIndicadorPix(bool AValue) { fIndicadorPix = AValue; }
  bool IndicadorSMS() const { return fIndicadorSMS; }
  void SetIndicadorSMS(bool AValue) { fIndicadorSMS = AValue; }
  bool IndicadorEmail() const { return fIndicadorEmail; }
  void SetIndicadorEmail(bool AValue) { fIndicadorEmail = AValue; }

 private:
  QString fClientID, fClientSecret, fKeyUser, fScope;
  bool fIndicadorPix = false;
  bool fIndicadorSMS = false;
  bool fIndicadorEmail = false;
};

// The beneficiary's PIX key, its sub-component "PIX".
class TCobBoletoChavePIX : public TComponent {
 public:
  explicit TCobBoletoChavePIX(TComponent* AOwner);

  TCobPIXTipoChave TipoChavePIX() const { return fTipoChavePIX; }
  void SetTipoChavePIX(TCobPIXTipoChave AValue) { fTipoChavePIX = AValue; }
  const QString& Chave() const { return fChave; }
  void SetChave(const QString& AValue) { fChave = AValue; }

 private:
  TCobPIXTipoChave fTipoChavePIX = tchNenhuma;
  QString fChave;
};

// The PIX data of one title: the full payload of its QR code, and the
// location URL and transaction id of a dynamic charge.
class TCobBoletoPIXQRCode {
 public:
  const QString& emv() const { return fEmv; }
  void Setemv(const QString& AValue) { fEmv = AValue; }
  const QString& url() const { return fUrl; }
  void Seturl(const QString& AValue) { fUrl = AValue; }
  const QString& txId() const { return fTxId; }
  void SettxId(const QString& AValue) { fTxId = AValue; }

  // Builds the payload of a dynamic charge for the beneficiary of ATitulo's
  // component and stores URL, transaction id and payload. Raises
  // kURLTXIDObrigatorio, changing nothing, when AURL or ATXID is empty.
  void PIXQRCodeDinamico(const QString& AURL, const QString& ATXID, TCobTitulo* ATitulo);

 private:
  QString fEmv, fUrl, fTxId;
};

// One invoice covered by a title.
class TCobDadosNFe {
 public:
  const QString& ChaveNFe() const { return fChaveNFe; }
  void SetChaveNFe(const QString& AValue) { fChaveNFe = AValue; }
  double EmissaoNFe() const { return fEmissaoNFe; }
  void SetEmissaoNFe(double AValue) { fEmissaoNFe = AValue; }
  const QString& NumNFe() const { return fNumNFe; }
  void SetNumNFe(const QString& AValue) { fNumNFe = AValue; }
  cob::Money ValorNFe() const { return fValorNFe; }
  void SetValorNFe(cob::Money AValue) { fValorNFe = AValue; }

 private:
  QString fChaveNFe;
  double fEmissaoNFe = 0;
  QString fNumNFe;
  cob::Money fValorNFe;
};

// The invoices of a title; owns them. Index errors raise
// kIndiceListaForaDosLimites with the index.
class TCobListadeNFes {
 public:
  int Count() const { return static_cast<int>(fItens.size()); }
  TCobDadosNFe* GetObject(int AIndex) const;
  // Replaces the item at AIndex, freeing the one it replaces.
  void SetObject(int AIndex, TCobDadosNFe* AItem);
  // Appends AItem, taking ownership; returns its index.
  int Add(TCobDadosNFe* AItem);
  void Delete(int AIndex);
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<TCobDadosNFe>> fItens;
};

// What a bank web service answered about one title; only the PIX data of
// the answer is kept. Empty after construction.
class TCobRetornoTituloWS {
 public:
  const QString& EMV() const { return fEMV; }
  void SetEMV(const QString& AValue) { fEMV = AValue; }
  const QString& URL() const { return fURL; }
  void SetURL(const QString& AValue) { fURL = AValue; }
  const QString& TxId() const { return fTxId; }
  void SetTxId(const QString& AValue) { fTxId = AValue; }

 private:
  QString fEMV, fURL, fTxId;
};

class TCobRetornoDadosWS {
 public:
  TCobRetornoTituloWS& TituloRet() { return fTituloRet; }
  const TCobRetornoTituloWS& TituloRet() const { return fTituloRet; }

 private:
  TCobRetornoTituloWS fTituloRet;
};

class TCobBoletoRetornoWS {
 public:
  TCobRetornoDadosWS& DadosRet() { return fDadosRet; }
  const TCobRetornoDadosWS& DadosRet() const { return fDadosRet; }

 private:
  TCobRetornoDadosWS fDadosRet;
};

// Web-return records in insertion order; owns them. Index errors raise
// kIndiceListaForaDosLimites with the index.
class TListaCobBoletoRetornoWS {
 public:
  int Count() const { return static_cast<int>(fItens.size()); }
  TCobBoletoRetornoWS* Items(int AIndex) const;
  // Appends AItem, taking ownership; returns it.
  TCobBoletoRetornoWS* Add(TCobBoletoRetornoWS* AItem);
  void Delete(int AIndex);
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<TCobBoletoRetornoWS>> fItens;
};
