// The bank rules put their kinds into the facade's creation table by
// themselves: nothing in this program calls the unit that does it, so these
// tests fail if linking the banks library could leave it out.
#include <gtest/gtest.h>

#include <typeinfo>

#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/modelo/CobBoleto.h"

namespace {

// The dynamic type of the rules a facade holds (read through a reference,
// so that typeid evaluates no call).
const std::type_info& TipoDasRegras(const TCobBoleto& ABoleto) {
  const TCobBancoClass& regras = *ABoleto.Banco()->BancoClass();
  return typeid(regras);
}

TEST(CobBancosRegistro, TheSicrediKindGetsTheSicrediRules) {
  ASSERT_NE(TCobBanco::CriadorBancoClass(cobSicred), nullptr);
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  EXPECT_EQ(TipoDasRegras(boleto), typeid(TCobBancoSicredi));
  EXPECT_EQ(boleto.Banco()->BancoClass()->CobBanco(), boleto.Banco());
  EXPECT_EQ(boleto.Banco()->Numero(), 748);
  EXPECT_EQ(boleto.Banco()->Nome(), QStringLiteral("Sicredi"));
}

TEST(CobBancosRegistro, OtherKindsKeepTheBaseRules) {
  TCobBoleto boleto;
  for (int k = 0; k < kTipoCobrancaCount; ++k) {
    if (k == cobSicred) continue;
    SCOPED_TRACE(k);
    EXPECT_EQ(TCobBanco::CriadorBancoClass(static_cast<TCobTipoCobranca>(k)), nullptr);
    boleto.Banco()->SetTipoCobranca(static_cast<TCobTipoCobranca>(k));
    EXPECT_EQ(TipoDasRegras(boleto), typeid(TCobBancoClass));
  }
}

}  // namespace
