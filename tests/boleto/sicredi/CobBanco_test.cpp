// The facade's tests that need the rules of a carried bank: they run in the
// program that links the bank rules.
#include "boleto/banco/CobBanco.h"

#include <gtest/gtest.h>

#include "boleto/modelo/CobBoleto.h"

namespace {

TEST(CobBanco, PaymentPlaceFollowsTheBankUnlessSetByTheCaller) {
  TCobBoleto lido;
  lido.Banco()->LocalPagamento();  // only read: the default is cached
  lido.Banco()->SetTipoCobranca(cobSicred);
  EXPECT_EQ(lido.Banco()->LocalPagamento(), lido.Banco()->BancoClass()->GetLocalPagamento());
  EXPECT_NE(lido.Banco()->LocalPagamento(), QString("Pagar preferencialmente nas agencias do Não definido"));

  TCobBoleto proprio;
  proprio.Banco()->SetLocalPagamento("Pagável em qualquer banco  \t");
  proprio.Banco()->SetTipoCobranca(cobSicred);
  EXPECT_EQ(proprio.Banco()->LocalPagamento(), "Pagável em qualquer banco");

  proprio.Banco()->SetLocalPagamento("   ");  // blank: back to the bank's default
  EXPECT_EQ(proprio.Banco()->LocalPagamento(), proprio.Banco()->BancoClass()->GetLocalPagamento());
}

}  // namespace
