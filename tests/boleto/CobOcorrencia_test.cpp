/*
 * Checks the occurrence record a new title carries: it belongs to the title, asks for registration
 * and has the discount complement. Its description and bank code are not kept in the record. They
 * are read from the bank rules in force at each call, so swapping RegrasQueNomeiam or the base
 * TCobBancoClass into the bank changes what the same record returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "boleto/banco/CobBanco.h"
#include "boleto/banco/CobBancoClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Ocorrencias.h"
#include "support/Builders.h"
#include "support/QtPrinters.h"

namespace {

// Rules whose texts name the kind, to see what the record asks for.
class RegrasQueNomeiam : public TCobBancoClass {
 public:
  using TCobBancoClass::TCobBancoClass;
  // Builds the description from TipoOcorrenciaToNome so the test can see which kind the record
  // passed to the rules.
  QString TipoOcorrenciaToDescricao(TCobTipoOcorrencia ATipo) override {
    return QStringLiteral("descrição de ") + TipoOcorrenciaToNome(ATipo);
  }
  // The code is the kind's enumerator value in decimal, which is why toRetornoLiquidado reads
  // "205" below.
  QString TipoOcorrenciaToCod(TCobTipoOcorrencia ATipo) override { return QString::number(ATipo); }
};

TEST(CobOcorrencia, NovoTituloPedeRegistroSemComplemento) {
  TCobBoleto boleto;
  TCobTitulo* titulo = teste::NovoTitulo(boleto);
  const TCobOcorrencia* ocorrencia = titulo->OcorrenciaOriginal();
  ASSERT_NE(ocorrencia, nullptr);
  EXPECT_EQ(ocorrencia->Owner(), titulo);
  EXPECT_EQ(ocorrencia->Tipo(), toRemessaRegistrar);
  EXPECT_EQ(ocorrencia->ComplementoOutrosDados(), TCompDesconto);
}

TEST(CobOcorrencia, RegrasBaseNaoTemTextoNemCodigo) {
  TCobBoleto boleto;
  TCobOcorrencia* ocorrencia = teste::NovoTitulo(boleto)->OcorrenciaOriginal();
  // Walks every kind from 0 to kTipoOcorrenciaCount − 1; the base rules return an empty text and
  // an empty code for each one.
  for (int i = 0; i < kTipoOcorrenciaCount; ++i) {
    ocorrencia->SetTipo(static_cast<TCobTipoOcorrencia>(i));
    EXPECT_EQ(ocorrencia->Descricao(), QString()) << i;
    EXPECT_EQ(ocorrencia->CodigoBanco(), QString()) << i;
  }
}

TEST(CobOcorrencia, TextoECodigoVemDasRegrasEmVigorACadaLeitura) {
  TCobBoleto boleto;
  TCobOcorrencia* ocorrencia = teste::NovoTitulo(boleto)->OcorrenciaOriginal();
  // The rules are replaced after the record already exists, which shows the texts are looked up at
  // read time.
  boleto.Banco()->SubstituirBancoClass(std::make_unique<RegrasQueNomeiam>(boleto.Banco()));
  ocorrencia->SetTipo(toRetornoLiquidado);
  EXPECT_EQ(ocorrencia->Descricao(), u"descrição de toRetornoLiquidado");
  EXPECT_EQ(ocorrencia->CodigoBanco(), u"205");
  ocorrencia->SetTipo(toRetornoConfRecPedidoNegativacao);
  EXPECT_EQ(ocorrencia->Descricao(), u"descrição de toRetornoConfRecPedidoNegativacao");
  EXPECT_EQ(ocorrencia->CodigoBanco(), u"303");
  // Back to the base rules: nothing stored survives.
  boleto.Banco()->SubstituirBancoClass(std::make_unique<TCobBancoClass>(boleto.Banco()));
  EXPECT_EQ(ocorrencia->Descricao(), QString());
  EXPECT_EQ(ocorrencia->CodigoBanco(), QString());
}

}  // namespace
