#include "boleto/banco/CobBanco.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"

namespace {

// The dynamic type of the rules a facade holds (read through a reference,
// so that typeid evaluates no call).
const std::type_info& TipoDasRegras(const TCobBoleto& ABoleto) {
  const TCobBancoClass& regras = *ABoleto.Banco()->BancoClass();
  return typeid(regras);
}

TEST(CobBanco, NewFacadeHoldsTheBaseRules) {
  TCobBoleto boleto;
  TCobBanco* banco = boleto.Banco();
  EXPECT_EQ(banco->Name(), "Banco");
  EXPECT_EQ(banco->TipoCobranca(), cobNenhum);
  EXPECT_EQ(banco->Numero(), 0);
  EXPECT_EQ(banco->Digito(), 0);
  EXPECT_EQ(banco->Nome(), QString("Não definido"));
  EXPECT_EQ(banco->TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(banco->TamanhoAgencia(), 4);
  EXPECT_EQ(banco->TamanhoConta(), 10);
  EXPECT_EQ(banco->TamanhoCarteira(), 0);
  EXPECT_EQ(banco->TamanhoNumeroDocumento(), 15);
  EXPECT_EQ(banco->CodigosMoraAceitos(), "12");
  EXPECT_EQ(banco->CodigosGeracaoAceitos(), "0123456789");
  EXPECT_EQ(banco->CasasDecimaisMoraJuros(), 2);
  EXPECT_EQ(banco->LocalPagamento(), QString("Pagar preferencialmente nas agencias do Não definido"));
}

TEST(CobBanco, OwnerMustBeABoletoComponent) {
  TComponent dono;
  try {
    new TCobBanco(&dono);
    FAIL() << "a facade owned by a plain component was built";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Aowner deve ser do tipo TCobBoleto"));
  }
  EXPECT_EQ(dono.ComponentCount(), 0);  // the half-built facade left its owner
  EXPECT_THROW(TCobBanco(nullptr), ECobException);
}

TEST(CobBanco, KindsWithoutRulesOfTheirOwnGetTheBaseRules) {
  TCobBoleto boleto;
  for (int k = 0; k < kTipoCobrancaCount; ++k) {
    if (k == cobSicred) continue;
    SCOPED_TRACE(k);
    boleto.Banco()->SetTipoCobranca(static_cast<TCobTipoCobranca>(k));
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), k);
    EXPECT_EQ(boleto.Banco()->Numero(), 0);
  }
}

TEST(CobBanco, AKindOutOfRangeIsRefusedAndTheRulesStay) {
  TCobBoleto boleto;
  TCobBancoClass* regras = boleto.Banco()->BancoClass();
  EXPECT_THROW(boleto.Banco()->SetTipoCobranca(static_cast<TCobTipoCobranca>(57)), ECobException);
  EXPECT_EQ(boleto.Banco()->BancoClass(), regras);
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobNenhum);
}

TEST(CobBanco, OrientacoesAreCopiedFromTheCallersList) {
  TCobBoleto boleto;
  QStringList linhas{"primeira", "segunda"};
  boleto.Banco()->SetOrientacoesBanco(linhas);
  linhas.append("terceira");
  EXPECT_EQ(boleto.Banco()->OrientacoesBanco(), QStringList({"primeira", "segunda"}));
  boleto.Banco()->OrientacoesBanco().append("no lugar");
  EXPECT_EQ(boleto.Banco()->BancoClass()->OrientacoesBanco().size(), 3);
}

TEST(CobBanco, CipIsKeptAsGiven) {
  TCobBoleto boleto;
  boleto.Banco()->SetCIP("000");
  EXPECT_EQ(boleto.Banco()->CIP(), "000");
}

// Rules of a kind that no library carries, put into the creation table by
// the test and taken out again however the test ends.
class TRegrasDeTeste : public TCobBancoClass {
 public:
  using TCobBancoClass::TCobBancoClass;
};

struct TRegistroDeTeste {
  explicit TRegistroDeTeste(TCobTipoCobranca ATipo) : tipo(ATipo) {
    TCobBanco::RegistrarBancoClass(tipo, [](TCobBanco* AOwner) -> std::unique_ptr<TCobBancoClass> {
      return std::make_unique<TRegrasDeTeste>(AOwner);
    });
  }
  ~TRegistroDeTeste() { TCobBanco::RegistrarBancoClass(tipo, nullptr); }
  TCobTipoCobranca tipo;
};

TEST(CobBanco, TheCreationTableGivesAKindTheRulesPutThere) {
  ASSERT_EQ(TCobBanco::CriadorBancoClass(cobBancoUY3), nullptr);
  TCobBoleto boleto;
  {
    TRegistroDeTeste registro(cobBancoUY3);
    boleto.Banco()->SetTipoCobranca(cobBancoUY3);
    EXPECT_EQ(TipoDasRegras(boleto), typeid(TRegrasDeTeste));
    EXPECT_EQ(boleto.Banco()->BancoClass()->CobBanco(), boleto.Banco());
    boleto.Banco()->SetTipoCobranca(cobBancoInter);  // another kind keeps the base rules
    EXPECT_EQ(TipoDasRegras(boleto), typeid(TCobBancoClass));
  }
  boleto.Banco()->SetTipoCobranca(cobBancoUY3);  // taken out: the base rules again
  EXPECT_EQ(TipoDasRegras(boleto), typeid(TCobBancoClass));
  EXPECT_EQ(TCobBanco::CriadorBancoClass(cobBancoUY3), nullptr);

  try {
    TCobBanco::RegistrarBancoClass(static_cast<TCobTipoCobranca>(kTipoCobrancaCount), nullptr);
    FAIL() << "a kind outside the enumeration went into the table";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Tipo de cobrança inválido: ") + "57");
  }
}

// The engine's tests link no bank rules. Setting the Sicredi kind, whose
// rules the system carries in the banks library, is refused naming the
// bank, and the facade keeps the kind and the rules it had; the kinds of
// banks whose rules the system does not carry get the base rules, and so
// does cobNenhum.
TEST(CobBanco, WithoutTheBankRulesLinkedTheSicrediKindIsRefused) {
  EXPECT_EQ(TCobBanco::CriadorBancoClass(cobSicred), nullptr);
  TCobBoleto boleto;
  const TCobBancoClass* base = boleto.Banco()->BancoClass();
  try {
    boleto.Banco()->SetTipoCobranca(cobSicred);
    FAIL() << "the Sicredi kind ran the base rules";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("As regras de cobrança do banco Sicredi (748) não estão presentes neste "
                                           "programa: o tipo de cobrança não pode ser usado"));
  }
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobNenhum);
  EXPECT_EQ(boleto.Banco()->BancoClass(), base);

  boleto.Banco()->SetTipoCobranca(cobItau);
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobItau);
  EXPECT_EQ(TipoDasRegras(boleto), typeid(TCobBancoClass));
  EXPECT_THROW(boleto.Banco()->SetTipoCobranca(cobSicred), ECobException);
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobItau);
  boleto.Banco()->SetTipoCobranca(cobNenhum);
  EXPECT_EQ(TipoDasRegras(boleto), typeid(TCobBancoClass));
  EXPECT_EQ(boleto.Banco()->Nome(), QString("Não definido"));

  // Rules put into the table for the kind are taken, as the banks library's are.
  {
    TRegistroDeTeste registro(cobSicred);
    boleto.Banco()->SetTipoCobranca(cobSicred);
    EXPECT_EQ(TipoDasRegras(boleto), typeid(TRegrasDeTeste));
    boleto.Banco()->SetTipoCobranca(cobNenhum);
  }
}

}  // namespace
