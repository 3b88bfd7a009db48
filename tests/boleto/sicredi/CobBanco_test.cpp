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


TEST(CobBanco, SameKindKeepsTheRulesAndWhatWasWrittenIntoThem) {
  TCobBoleto boleto;
  TCobBanco* banco = boleto.Banco();
  banco->SetTipoCobranca(cobSicred);
  TCobBancoClass* regras = banco->BancoClass();
  banco->SetTamanhoMaximoNossoNum(3);
  banco->SetTipoCobranca(cobSicred);
  EXPECT_EQ(banco->BancoClass(), regras);
  EXPECT_EQ(banco->TamanhoMaximoNossoNum(), 3);

  banco->SetTipoCobranca(cobNenhum);  // new rules: their own defaults
  EXPECT_EQ(banco->TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(banco->TipoCobranca(), cobNenhum);
}

TEST(CobBanco, ReadOnlyConstantsIgnoreWrites) {
  TCobBoleto boleto;
  TCobBanco* banco = boleto.Banco();
  banco->SetTipoCobranca(cobSicred);
  const int numero = banco->Numero();
  banco->SetNumero(1);
  banco->SetDigito(9);
  banco->SetNome("Outro");
  banco->SetNumeroCorrespondente(5);
  EXPECT_EQ(banco->Numero(), numero);
  EXPECT_EQ(banco->Digito(), banco->BancoClass()->Digito());
  EXPECT_EQ(banco->Nome(), banco->BancoClass()->Nome());
  EXPECT_EQ(banco->NumeroCorrespondente(), 0);
}

}  // namespace
