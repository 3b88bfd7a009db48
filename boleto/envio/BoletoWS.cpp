/*
 * Keeps one client factory per bank kind in a table indexed by TCobTipoCobranca, and builds a
 * component's web-service client from the slot of its bank kind. RegistrarBoletoWS swaps a slot
 * and hands back the old factory, and CriarBoletoWS reads it. TBoletoWS::Enviar runs
 * OnAntesAutenticar, then Autenticar when needed, then OnDepoisAutenticar, then Executar, in that
 * order.
 */
#include "boleto/envio/BoletoWS.h"

#include <array>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"

namespace {

std::array<TFabricaBoletoWS, kTipoCobrancaCount>& Fabricas() {
  static std::array<TFabricaBoletoWS, kTipoCobrancaCount> fabricas;
  return fabricas;
}

}  // namespace

TBoletoWS::TBoletoWS(TCobBoleto* ACobBoleto) : fCobBoleto(ACobBoleto) {}

TBoletoWS::~TBoletoWS() = default;

bool TBoletoWS::Enviar() {
  QString token;
  double validade = 0;
  if (fCobBoleto->OnAntesAutenticar) fCobBoleto->OnAntesAutenticar(token, validade);
  // A validity equal to now already counts as expired, so the client authenticates.
  if (token.trimmed().isEmpty() || validade <= cob::Now()) Autenticar(token, validade);
  if (fCobBoleto->OnDepoisAutenticar) fCobBoleto->OnDepoisAutenticar(token, validade);
  return Executar(token);
}

std::unique_ptr<TBoletoWS> CriarBoletoWS(TCobBoleto* ACobBoleto) {
  const TCobBanco* banco = ACobBoleto->Banco();
  if (banco->TipoCobranca() == cobNenhum) throw ECobException(CobErros::kBancoNaoDefinidoOuNaoImplementado);
  const TFabricaBoletoWS& fabrica = Fabricas()[banco->TipoCobranca()];
  // An empty slot and a factory that returns null both end in kBancoSemServicoWeb; bank number 1
  // shows as 001.
  std::unique_ptr<TBoletoWS> cliente = fabrica ? fabrica(ACobBoleto) : nullptr;
  if (!cliente)
    throw ECobException(CobErros::kBancoSemServicoWeb.arg(
        banco->Nome() + QStringLiteral(" (") + cob::IntToStrZero(banco->Numero(), 3) + QLatin1Char(')')));
  return cliente;
}

TFabricaBoletoWS RegistrarBoletoWS(TCobTipoCobranca ATipo, TFabricaBoletoWS AFabrica) {
  TFabricaBoletoWS& lugar = Fabricas().at(ATipo);
  TFabricaBoletoWS anterior = std::move(lugar);
  lugar = std::move(AFabrica);
  return anterior;
}
