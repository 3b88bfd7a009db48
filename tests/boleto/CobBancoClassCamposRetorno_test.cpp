// Return-line rules of the base rules: positions by layout and the values
// cut out of one return line.
#include <gtest/gtest.h>

#include <memory>

#include "BaseRulesFixture.h"
#include "boleto/modelo/Ocorrencias.h"
#include "support/CnabGolden.h"

namespace {

using teste::LinhaCom;

// Rules that describe every motive and read a shorter nosso número, to see
// which operation the base calls.
class RegrasDeTeste : public TCobBancoClass {
 public:
  using TCobBancoClass::TCobBancoClass;
  using TCobBancoClass::CodMotivoRejeicaoToDescricao;
  // Declaring an override hides the base's other overloads of this name; the using-declaration
  // above keeps them callable. The text carries the code as a number and the occurrence kind, so
  // the test sees both arrive.
  QString CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia ATipo, int ACodigo) override {
    return QStringLiteral("motivo %1 de %2").arg(ACodigo).arg(static_cast<int>(ATipo));
  }
  // Shorter than the base width of 10, so the tests can tell which width the base reads.
  int DefineTamanhoNossoNumeroRetorno() override { return 8; }
};

class BaseReturnRules : public BaseRules {
 protected:
  void UsarRegrasDeTeste() {
    boleto.Banco()->SubstituirBancoClass(std::make_unique<RegrasDeTeste>(boleto.Banco()));
  }
};

TEST_F(BaseReturnRules, PositionsDependOnTheLayout) {
  struct Caso {
    TCobLayoutRemessa layout;
    int nossoNumero, carteira;
  };
  // Nosso número starts at 46 in a 240 line and at 71 in a 400 line; carteira starts at 39 and 22.
  for (const Caso& c : {Caso{c240, 46, 39}, Caso{c400, 71, 22}}) {
    SCOPED_TRACE(c.layout);
    boleto.SetLayoutRemessa(c.layout);
    EXPECT_EQ(Regras().DefinePosicaoNossoNumeroRetorno(), c.nossoNumero);
    EXPECT_EQ(Regras().DefinePosicaoCarteiraRetorno(), c.carteira);
    EXPECT_EQ(Regras().DefineTamanhoNossoNumeroRetorno(), 10);
  }
}

TEST_F(BaseReturnRules, NossoNumeroTakesTheRulesWidthOrTheMaximum) {
  UsarRegrasDeTeste();
  // XY and KL sit right after the ten characters to show that reading stops at 10 even in full
  // mode.
  const QString linha400 = LinhaCom(400, {{71, "1234567890"}, {81, "XY"}});
  const QString linha240 = LinhaCom(240, {{46, "ABCDEFGHIJ"}, {56, "KL"}});
  struct Caso {
    const char* nome;
    TCobLayoutRemessa layout;
    bool completo;
    QString linha;
    const char* esperado;
  };
  // With full reading the width is 10, whatever the rules say. A line ending inside the field
  // gives the part it holds, and one ending before the field gives empty text.
  const Caso casos[] = {
      {"400, largura das regras", c400, false, linha400, "12345678"},
      {"400, número completo", c400, true, linha400, "1234567890"},
      {"240, largura das regras", c240, false, linha240, "ABCDEFGH"},
      {"240, número completo", c240, true, linha240, "ABCDEFGHIJ"},
      {"linha curta dá o que tem", c400, true, QStringLiteral("x").repeated(70) + QStringLiteral("1234"), "1234"},
      {"linha que acaba antes", c400, true, QStringLiteral("x").repeated(40), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    boleto.SetLayoutRemessa(c.layout);
    boleto.SetLerNossoNumeroCompleto(c.completo);
    EXPECT_EQ(Regras().DefineNossoNumeroRetorno(c.linha).toStdString(), c.esperado);
  }
}

TEST_F(BaseReturnRules, FieldsOfACnab240Line) {
  const QString linha = LinhaCom(240, {{19, "12.345.678/901"},
                                        {59, "DOC-000123     X"},
                                        {106, "SEU NUMERO 0000000000001Z"},
                                        {138, "15072024"}});
  // Only the digits of the CNPJ field are kept.
  EXPECT_EQ(Regras().DefinerCnpjCPFRetorno240(linha), QStringLiteral("12345678901"));
  // Fifteen characters from 59, so the X at 74 is left out and the inner spaces stay.
  EXPECT_EQ(Regras().DefineNumeroDocumentoRetorno(linha), QStringLiteral("DOC-000123     "));
  EXPECT_EQ(Regras().DefineSeuNumeroRetorno(linha), QStringLiteral("SEU NUMERO 0000000000001Z"));
  // The ddmmyyyy date at 138 comes back as dd/mm/yyyy.
  EXPECT_EQ(Regras().DefineDataOcorrencia(linha), QStringLiteral("15/07/2024"));

  const QString curta = QString(139, u'0');
  // A 139-character line holds only the day of that date, so the slashes surround an empty month
  // and year. The 25-character seu número from 106 still fits.
  EXPECT_EQ(Regras().DefineDataOcorrencia(curta), QStringLiteral("00//"));
  EXPECT_EQ(Regras().DefineSeuNumeroRetorno(curta), QString(25, u'0'));
}

TEST_F(BaseReturnRules, RejectionMotivesGoToTheTitleInStep) {
  UsarRegrasDeTeste();
  titulo->OcorrenciaOriginal()->SetTipo(toRetornoRegistroRecusado);
  const int tipo = static_cast<int>(toRetornoRegistroRecusado);
  struct Caso {
    const char* nome;
    const char* motivos;  // positions 214 to 223
    QStringList codigos;
    QStringList descricoes;
  };
  // Five two-character codes sit in positions 214 to 223. Blank pairs and 00 are skipped, and
  // other codes are kept untrimmed. A1 is described as motive 0 because it is not a number.
  const Caso casos[] = {
      {"brancos e 00 pulados", "  00A107  ",
       {QStringLiteral("A1"), QStringLiteral("07")},
       {QStringLiteral("motivo 0 de %1").arg(tipo), QStringLiteral("motivo 7 de %1").arg(tipo)}},
      {"código com branco guardado sem aparar", " 5 0      ",
       {QStringLiteral(" 5"), QStringLiteral(" 0")},
       {QStringLiteral("motivo 5 de %1").arg(tipo), QStringLiteral("motivo 0 de %1").arg(tipo)}},
      {"cinco motivos", "0102030405",
       {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05")},
       {QStringLiteral("motivo 1 de %1").arg(tipo), QStringLiteral("motivo 2 de %1").arg(tipo),
        QStringLiteral("motivo 3 de %1").arg(tipo), QStringLiteral("motivo 4 de %1").arg(tipo),
        QStringLiteral("motivo 5 de %1").arg(tipo)}},
      {"nenhum", "00  000000", {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Both lists are emptied so each case starts from nothing.
    titulo->MotivoRejeicaoComando().clear();
    titulo->DescricaoMotivoRejeicaoComando().clear();
    Regras().DefineRejeicaoComplementoRetorno(LinhaCom(240, {{214, c.motivos}}), titulo);
    EXPECT_EQ(titulo->MotivoRejeicaoComando(), c.codigos);
    EXPECT_EQ(titulo->DescricaoMotivoRejeicaoComando(), c.descricoes);
  }

  // A line that ends inside the motives gives the codes it has.
  titulo->MotivoRejeicaoComando().clear();
  titulo->DescricaoMotivoRejeicaoComando().clear();
  // A 217-character line: only 12 and a blank followed by 3 fall within it.
  Regras().DefineRejeicaoComplementoRetorno(QString(213, u' ') + QStringLiteral("12 3"), titulo);
  EXPECT_EQ(titulo->MotivoRejeicaoComando(), (QStringList{QStringLiteral("12"), QStringLiteral(" 3")}));
  EXPECT_EQ(titulo->DescricaoMotivoRejeicaoComando().size(), 2);
}

TEST_F(BaseReturnRules, BaseRulesDescribeMotivesWithEmptyTexts) {
  Regras().DefineRejeicaoComplementoRetorno(LinhaCom(240, {{214, "07"}}), titulo);
  EXPECT_EQ(titulo->MotivoRejeicaoComando(), QStringList{QStringLiteral("07")});
  // The base gives an empty description but still adds one per code, keeping codes and
  // descriptions the same length.
  EXPECT_EQ(titulo->DescricaoMotivoRejeicaoComando(), QStringList{QString()});
}

}  // namespace
