#pragma once
// TBoletoWS: the client of a bank's web service for one boleto component.
// A client is created per call of the component's Enviar (CriarBoletoWS,
// by the component's bank kind), reads the component, its beneficiary, its
// settings and its titles, and is freed when the call ends.
//
// This system carries no bank's web-service protocol: no kind has a client
// unless one is registered (RegistrarBoletoWS), and creating one for an
// unregistered kind raises kBancoSemServicoWeb naming the bank.
#include <QString>
#include <functional>
#include <memory>

#include "boleto/modelo/CobTipos.h"

class TCobBoleto;

// The bank's own answer to a failed request: its code (0 = none) and text.
struct TRetornoBancoWS {
  int CodRetorno = 0;
  QString Msg;
};

class TBoletoWS {
 public:
  explicit TBoletoWS(TCobBoleto* ACobBoleto);
  virtual ~TBoletoWS();
  TBoletoWS(const TBoletoWS&) = delete;
  TBoletoWS& operator=(const TBoletoWS&) = delete;

  // Authenticates and performs the operation of
  // Configuracoes.WebService.Operacao; returns whether it succeeded. The
  // component's OnAntesAutenticar is called first and may hand over a token
  // with its validity; the client authenticates itself unless that token is
  // not blank and still valid by the clock (validity after now). Then
  // OnDepoisAutenticar gets the token in use and its validity. The bank's
  // answers go to the component's ListaConsultaRetornoWeb. Raises on
  // failure, leaving the bank's answer, if any, in RetornoBanco.
  bool Enviar();

  TRetornoBancoWS& RetornoBanco() { return fRetornoBanco; }
  const TRetornoBancoWS& RetornoBanco() const { return fRetornoBanco; }
  TCobBoleto* CobBoleto() const { return fCobBoleto; }

 protected:
  // Obtains a token from the bank and its validity (a date-time).
  virtual void Autenticar(QString& AToken, double& AValidadeToken) = 0;
  // Performs the operation with the token; see Enviar.
  virtual bool Executar(const QString& AToken) = 0;

 private:
  TCobBoleto* fCobBoleto;
  TRetornoBancoWS fRetornoBanco;
};

using TFabricaBoletoWS = std::function<std::unique_ptr<TBoletoWS>(TCobBoleto* ACobBoleto)>;

// The client for the component's bank kind. Raises
// kBancoNaoDefinidoOuNaoImplementado when no bank is chosen and
// kBancoSemServicoWeb, naming the bank, when its kind has no client.
std::unique_ptr<TBoletoWS> CriarBoletoWS(TCobBoleto* ACobBoleto);

// Sets the factory of a bank kind (an empty one removes it); returns the
// factory it replaces.
TFabricaBoletoWS RegistrarBoletoWS(TCobTipoCobranca ATipo, TFabricaBoletoWS AFabrica);

// Registers a factory for the life of the object and then puts back the one
// it replaced.
class TBoletoWSRegistrado {
 public:
  TBoletoWSRegistrado(TCobTipoCobranca ATipo, TFabricaBoletoWS AFabrica)
      : fTipo(ATipo), fAnterior(RegistrarBoletoWS(ATipo, std::move(AFabrica))) {}
  ~TBoletoWSRegistrado() { RegistrarBoletoWS(fTipo, std::move(fAnterior)); }
  TBoletoWSRegistrado(const TBoletoWSRegistrado&) = delete;
  TBoletoWSRegistrado& operator=(const TBoletoWSRegistrado&) = delete;

 private:
  TCobTipoCobranca fTipo;
  TFabricaBoletoWS fAnterior;
};
