#pragma once
// Weighted check digits of the boleto world.
//
// The arithmetic lives in the pure function cob::CalcularDigito and its two
// everyday shorthands, cob::Modulo11 (nosso número, barcode) and
// cob::Modulo10 (the three fields of the digitable line). TCobCalcDigito
// wraps the same arithmetic in a small stateful calculator: every bank-rules
// object owns one and its operations share it. A caller sets the state it
// needs (usually CalculoPadrao, then weights or formula of its own), sets
// Documento, calls Calcular and reads DigitoFinal (or ModuloFinal and
// SomaDigitos). A calculation never changes a setting; the results stay until
// the next Calcular.
//
// How a calculation runs:
//  - characters are taken from the last to the first; a character that is
//    not a decimal digit counts 0 but still takes its weight;
//  - the first weight is MultiplicadorAtual when it lies inside the cycle
//    (MultiplicadorInicial <= MultiplicadorAtual <= MultiplicadorFinal),
//    otherwise MultiplicadorInicial; a descending cycle (Inicial > Final)
//    therefore always starts at MultiplicadorInicial;
//  - after each character the weight steps towards MultiplicadorFinal and
//    wraps back to MultiplicadorInicial when it would pass it;
//  - with frModulo10 a product above 9 counts as the sum of its first two
//    decimal digits (18 counts 9);
//  - the digit then comes from the sum by the formula:
//      frModulo11     remainder = sum mod 11; digit 0 for remainder 0 or 1,
//                     else 11 - remainder
//      frModulo10PIS  remainder = sum mod 11; digit 11 - remainder, but 0
//                     when that is 10 or 11
//      frModulo10     remainder = sum mod 10; digit 10 - remainder, but 0
//                     when that is 10
//    Remainders keep the sign of the sum (only negative weights, which no
//    caller sets, make a sum negative).
//
// Worked example, frModulo11 with weights 2 to 9, Documento "123456789":
//   digits from the right  9  8  7  6  5  4  3  2  1
//   weights                2  3  4  5  6  7  8  9  2
//   products              18 24 28 30 30 28 24 18  2   sum 202
//   202 mod 11 = 4, digit 11 - 4 = 7.
// Worked example, frModulo10 with weights 2, 1 (Inicial 1, Final 2,
// Atual 2), Documento "7489":
//   digits from the right  9  8  4  7
//   weights                2  1  2  1
//   products              18  8  8  7   18 counts 1 + 8 = 9, sum 32
//   32 mod 10 = 2, digit 10 - 2 = 8.
#include <QString>
#include <QStringView>

enum TCobCalcDigFormula : int { frModulo11, frModulo10PIS, frModulo10 };

namespace cob {

struct TCobDigitoCalculado {
  int SomaDigitos = 0;
  int ModuloFinal = 0;
  int DigitoFinal = 0;
};

// The whole calculation described above, without state. An unknown formula
// gives zeros for the remainder and the digit (the sum is still computed).
TCobDigitoCalculado CalcularDigito(QStringView ADocumento, int AMultiplicadorInicial,
                                   int AMultiplicadorFinal, int AMultiplicadorAtual,
                                   TCobCalcDigFormula AFormula);

// frModulo11 with weights 2 to 9 from the right: 0 to 9.
int Modulo11(QStringView ADocumento);
// frModulo10 with weights 2, 1, 2, 1, ... from the right: 0 to 9.
int Modulo10(QStringView ADocumento);

}  // namespace cob

class TCobCalcDigito {
 public:
  TCobCalcDigito() = default;

  // The standard state: weights 2 to 9 from the right, no starting weight of
  // its own, frModulo11. Documento and the last results are kept.
  void CalculoPadrao();
  // Computes SomaDigitos, ModuloFinal and DigitoFinal from Documento and the
  // settings.
  void Calcular();

  const QString& Documento() const { return fsDocto; }
  void SetDocumento(const QString& AValue) { fsDocto = AValue; }
  int MultiplicadorInicial() const { return fsMultIni; }
  void SetMultiplicadorInicial(int AValue) { fsMultIni = AValue; }
  int MultiplicadorFinal() const { return fsMultFim; }
  void SetMultiplicadorFinal(int AValue) { fsMultFim = AValue; }
  int MultiplicadorAtual() const { return fsMultAtu; }
  void SetMultiplicadorAtual(int AValue) { fsMultAtu = AValue; }
  int DigitoFinal() const { return fsDigitoFinal; }
  int ModuloFinal() const { return fsModuloFinal; }
  int SomaDigitos() const { return fsSomaDigitos; }
  TCobCalcDigFormula FormulaDigito() const { return fsFormulaDigito; }
  void SetFormulaDigito(TCobCalcDigFormula AValue) { fsFormulaDigito = AValue; }

 private:
  int fsMultIni = 2;
  int fsMultFim = 9;
  int fsMultAtu = 0;
  TCobCalcDigFormula fsFormulaDigito = frModulo11;
  QString fsDocto;
  int fsDigitoFinal = 0;
  int fsSomaDigitos = 0;
  int fsModuloFinal = 0;
};
