#pragma once
// A boleto component under the Sicredi rules with a valid beneficiary and
// one valid title; Recusa gives the message a call raises.
#include <gtest/gtest.h>

#include <functional>

#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "support/Builders.h"

class Sicredi : public ::testing::Test {
 protected:
  void SetUp() override {
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    titulo = teste::NovoTitulo(boleto);
  }
  TCobBanco& Banco() { return *boleto.Banco(); }
  TCobBancoSicredi& Regras() { return dynamic_cast<TCobBancoSicredi&>(*boleto.Banco()->BancoClass()); }
  TCobCedente& Cedente() { return *boleto.Cedente(); }

  static QString Recusa(const std::function<void()>& AChamada) {
    try {
      AChamada();
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
    return QStringLiteral("(não recusou)");
  }

  TCobBoleto boleto;
  TCobTitulo* titulo = nullptr;
};
