/*
 * Checks the check-digit calculator against a table of cases. Each case sets the weight range, the
 * starting weight, the formula and the document on a TCobCalcDigito, runs Calcular and compares
 * the digit sum, the remainder and the final digit. It then requires every setting to be unchanged
 * and the free function cob::CalcularDigito to give the same three numbers. Further tests cover
 * the cob::Modulo11 and cob::Modulo10 shortcuts, the standard settings a new calculator has, and
 * the settings CalculoPadrao restores.
 */
#include "boleto/barras/CobCalcDigito.h"

#include <gtest/gtest.h>

namespace {

// One table row: the inputs given to the calculator and the sum, remainder and digit it must
// produce; final_ holds the last weight of the cycle.
struct CasoDigito {
  const char* nome;
  const char* documento;
  int inicial, final_, atual;
  TCobCalcDigFormula formula;
  int soma, modulo, digito;
};

// First row traced: the weights run from the rightmost digit, so 9,8,…,1 take 2,3,…,9 and then 2
// again, giving 18+24+28+30+30+28+24+18+2 = 202; 202 mod 11 = 4 and 11 − 4 = 7. In the modulo 10
// rows a product above 9 adds its two digits: for "7489" with weights 2,1,2,1 from the right,
// 9×2=18 counts 9, so the sum is 9+8+8+7 = 32, the remainder is 2 and the digit is 8.
const CasoDigito kCasos[] = {
    {"modulo 11, pesos 2 a 9", "123456789", 2, 9, 0, frModulo11, 202, 4, 7},
    {"modulo 11, ciclo decrescente 9 a 2", "123456789", 9, 2, 0, frModulo11, 293, 7, 4},
    {"ciclo decrescente ignora o peso atual", "123456789", 9, 2, 5, frModulo11, 293, 7, 4},
    {"peso atual 5 dentro do ciclo: resto 1 da digito 0", "123456789", 2, 9, 5, frModulo11, 265, 1, 0},
    {"peso atual 10 fora do ciclo comeca em 2", "123456789", 2, 9, 10, frModulo11, 202, 4, 7},
    {"modulo 11 resto 10 da digito 1", "5", 2, 9, 0, frModulo11, 10, 10, 1},
    {"modulo 11 resto 0 da digito 0", "14", 2, 9, 0, frModulo11, 11, 0, 0},
    {"modulo 11 resto 1 da digito 0", "6", 2, 9, 0, frModulo11, 12, 1, 0},
    {"modulo 11 letra conta 0 e leva seu peso", "1x1", 2, 9, 0, frModulo11, 6, 6, 5},
    {"PIS resto 4", "123456789", 2, 9, 0, frModulo10PIS, 202, 4, 7},
    {"PIS resto 10 da digito 1", "5", 2, 9, 0, frModulo10PIS, 10, 10, 1},
    {"PIS resto 1 (11-1 = 10) da digito 0", "6", 2, 9, 0, frModulo10PIS, 12, 1, 0},
    {"PIS resto 0 (11-0 = 11) da digito 0", "14", 2, 9, 0, frModulo10PIS, 11, 0, 0},
    {"modulo 10, 9x2 = 18 conta 9", "7489", 1, 2, 2, frModulo10, 32, 2, 8},
    {"modulo 10, letra conta 0 com peso 1", "12a4", 1, 2, 2, frModulo10, 13, 3, 7},
    {"modulo 10, soma multipla de 10 da 0 e nao 10", "0019", 1, 2, 2, frModulo10, 10, 0, 0},
    {"vazio modulo 11", "", 2, 9, 0, frModulo11, 0, 0, 0},
    {"vazio PIS", "", 2, 9, 0, frModulo10PIS, 0, 0, 0},
    {"vazio modulo 10", "", 1, 2, 2, frModulo10, 0, 0, 0},
    {"formula desconhecida: soma sem digito", "123456789", 2, 9, 0, static_cast<TCobCalcDigFormula>(7), 202,
     0, 0},
};

TEST(CobCalcDigito, CalculaSomaRestoEDigito) {
  for (const CasoDigito& c : kCasos) {
    // Labels any failure with the row's name, since all rows share one test.
    SCOPED_TRACE(c.nome);
    TCobCalcDigito calc;
    calc.SetMultiplicadorInicial(c.inicial);
    calc.SetMultiplicadorFinal(c.final_);
    calc.SetMultiplicadorAtual(c.atual);
    calc.SetFormulaDigito(c.formula);
    calc.SetDocumento(QString::fromUtf8(c.documento));
    calc.Calcular();
    EXPECT_EQ(calc.SomaDigitos(), c.soma);
    EXPECT_EQ(calc.ModuloFinal(), c.modulo);
    EXPECT_EQ(calc.DigitoFinal(), c.digito);
    // A calculation leaves every setting as it was.
    EXPECT_EQ(calc.MultiplicadorInicial(), c.inicial);
    EXPECT_EQ(calc.MultiplicadorFinal(), c.final_);
    EXPECT_EQ(calc.MultiplicadorAtual(), c.atual);
    EXPECT_EQ(calc.FormulaDigito(), c.formula);
    EXPECT_EQ(calc.Documento(), QString::fromUtf8(c.documento));

    // The free function must agree with the object, so both paths are checked on the same inputs.
    const cob::TCobDigitoCalculado puro =
        cob::CalcularDigito(QString::fromUtf8(c.documento), c.inicial, c.final_, c.atual, c.formula);
    EXPECT_EQ(puro.SomaDigitos, c.soma);
    EXPECT_EQ(puro.ModuloFinal, c.modulo);
    EXPECT_EQ(puro.DigitoFinal, c.digito);
  }
}

TEST(CobCalcDigito, AtalhosPadrao) {
  EXPECT_EQ(cob::Modulo11(u"123456789"), 7);
  EXPECT_EQ(cob::Modulo11(u"6"), 0);
  EXPECT_EQ(cob::Modulo10(u"7489"), 8);
  EXPECT_EQ(cob::Modulo10(u"0019"), 0);
}

// A new calculator holds the standard modulo 11 settings with weights 2 to 9 and a starting weight
// of 0, an empty document and zero results.
TEST(CobCalcDigito, EstadoInicialECalculoPadrao) {
  TCobCalcDigito calc;
  EXPECT_TRUE(calc.Documento().isEmpty());
  EXPECT_EQ(calc.MultiplicadorInicial(), 2);
  EXPECT_EQ(calc.MultiplicadorFinal(), 9);
  EXPECT_EQ(calc.MultiplicadorAtual(), 0);
  EXPECT_EQ(calc.FormulaDigito(), frModulo11);
  EXPECT_EQ(calc.DigitoFinal(), 0);
  EXPECT_EQ(calc.SomaDigitos(), 0);
  EXPECT_EQ(calc.ModuloFinal(), 0);

  // Line-field state, a calculation, then back to the standard state: the
  // document and the results survive, the settings are the standard ones.
  calc.SetMultiplicadorInicial(1);
  calc.SetMultiplicadorFinal(2);
  calc.SetMultiplicadorAtual(2);
  calc.SetFormulaDigito(frModulo10);
  calc.SetDocumento(QStringLiteral("7489"));
  calc.Calcular();
  // CalculoPadrao resets only the settings; the document and the last results stay until the next
  // Calcular.
  calc.CalculoPadrao();
  EXPECT_EQ(calc.Documento(), QStringLiteral("7489"));
  EXPECT_EQ(calc.DigitoFinal(), 8);
  EXPECT_EQ(calc.SomaDigitos(), 32);
  EXPECT_EQ(calc.ModuloFinal(), 2);
  EXPECT_EQ(calc.MultiplicadorInicial(), 2);
  EXPECT_EQ(calc.MultiplicadorFinal(), 9);
  EXPECT_EQ(calc.MultiplicadorAtual(), 0);
  EXPECT_EQ(calc.FormulaDigito(), frModulo11);

  calc.Calcular();
  // With the standard settings, 7,4,8,9 take weights 5,4,3,2 from the left, so the sum is
  // 35+16+24+18 = 93.
  EXPECT_EQ(calc.SomaDigitos(), 9 * 2 + 8 * 3 + 4 * 4 + 7 * 5);
}

}  // namespace
