#pragma once
// A boleto component with no bank chosen (the base rules), a valid
// beneficiary and one valid title.
#include <gtest/gtest.h>

#include "boleto/banco/CobBanco.h"
#include "boleto/banco/CobBancoClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "support/Builders.h"

class BaseRules : public ::testing::Test {
 protected:
  void SetUp() override {
    teste::PreencherCedente(*boleto.Cedente());
    titulo = teste::NovoTitulo(boleto);
  }
  TCobBancoClass& Regras() { return *boleto.Banco()->BancoClass(); }
  TCobCedente& Cedente() { return *boleto.Cedente(); }

  TCobBoleto boleto;
  TCobTitulo* titulo = nullptr;
};
