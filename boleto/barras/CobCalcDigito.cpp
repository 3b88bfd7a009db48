/*
 * Implements the weighted check-digit arithmetic once, in the pure CalcularDigito. Both shorthands
 * and the stateful TCobCalcDigito go through it, so every caller follows the same weight-cycle and
 * formula rules. TCobCalcDigito only passes its settings and Documento into that call and stores
 * the three results it returns.
 */
#include "boleto/barras/CobCalcDigito.h"

#include <cstdint>

namespace cob {

namespace {

// A product above 9 under modulo 10 counts as the sum of the first two
// digits of its decimal form: 18 -> 9, 12 -> 3 (and 108 -> 1 with weights
// above 9, which no caller uses).
std::int64_t SomaDoisPrimeirosAlgarismos(std::int64_t AProduto) {
  while (AProduto >= 100) AProduto /= 10;
  return AProduto / 10 + AProduto % 10;
}

}  // namespace

TCobDigitoCalculado CalcularDigito(QStringView ADocumento, int AMultiplicadorInicial,
                                   int AMultiplicadorFinal, int AMultiplicadorAtual,
                                   TCobCalcDigFormula AFormula) {
  // 64-bit on the way, so that no weight setting can overflow the stepping
  // or the sum.
  const std::int64_t inicial = AMultiplicadorInicial;
  const std::int64_t final_ = AMultiplicadorFinal;
  const bool crescente = inicial <= final_;
  std::int64_t peso =
      (inicial <= AMultiplicadorAtual && AMultiplicadorAtual <= final_) ? AMultiplicadorAtual : inicial;

  std::int64_t soma = 0;
  for (qsizetype i = ADocumento.size() - 1; i >= 0; --i) {
    const QChar c = ADocumento[i];
    const std::int64_t valor = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
    std::int64_t produto = valor * peso;
    if (AFormula == frModulo10 && produto > 9) produto = SomaDoisPrimeirosAlgarismos(produto);
    soma += produto;

    if (crescente) {
      // Ascending cycle, for example Inicial 1, Final 2, starting at 2: 2 + 1 = 3 passes 2, so the
      // next weight is 1, then 2, giving 2, 1, 2, 1 from the right.
      peso = (peso + 1 > final_) ? inicial : peso + 1;
    } else {
      // Descending cycle, for example Inicial 9, Final 2: the weights run 9, 8, ..., 2 and then
      // return to 9.
      peso = (peso - 1 < final_) ? inicial : peso - 1;
    }
  }

  TCobDigitoCalculado r;
  // The 64-bit sum is narrowed to int here, and every remainder below is taken from the narrowed
  // value.
  r.SomaDigitos = static_cast<int>(soma);
  switch (AFormula) {
    case frModulo11:
      r.ModuloFinal = r.SomaDigitos % 11;
      r.DigitoFinal = (r.ModuloFinal == 0 || r.ModuloFinal == 1) ? 0 : 11 - r.ModuloFinal;
      break;
    case frModulo10PIS:
      r.ModuloFinal = r.SomaDigitos % 11;
      // Remainder 0 gives 11 and remainder 1 gives 10, and the next line turns both into 0.
      r.DigitoFinal = 11 - r.ModuloFinal;
      if (r.DigitoFinal == 10 || r.DigitoFinal == 11) r.DigitoFinal = 0;
      break;
    case frModulo10:
      r.ModuloFinal = r.SomaDigitos % 10;
      r.DigitoFinal = 10 - r.ModuloFinal;
      if (r.DigitoFinal == 10) r.DigitoFinal = 0;
      break;
    default:
      break;
  }
  return r;
}

int Modulo11(QStringView ADocumento) {
  // A starting weight of 0 lies outside 2..9, so the weights begin at 2.
  return CalcularDigito(ADocumento, 2, 9, 0, frModulo11).DigitoFinal;
}

int Modulo10(QStringView ADocumento) {
  // A starting weight of 2 lies inside 1..2, so the weights run 2, 1, 2, ... from the right.
  return CalcularDigito(ADocumento, 1, 2, 2, frModulo10).DigitoFinal;
}

}  // namespace cob

void TCobCalcDigito::CalculoPadrao() {
  fsMultIni = 2;
  fsMultFim = 9;
  fsMultAtu = 0;
  fsFormulaDigito = frModulo11;
}

// The settings are only read, so calling this again on the same Documento gives the same results.
void TCobCalcDigito::Calcular() {
  const cob::TCobDigitoCalculado r =
      cob::CalcularDigito(fsDocto, fsMultIni, fsMultFim, fsMultAtu, fsFormulaDigito);
  fsSomaDigitos = r.SomaDigitos;
  fsModuloFinal = r.ModuloFinal;
  fsDigitoFinal = r.DigitoFinal;
}
