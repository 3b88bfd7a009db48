/*
 * Builds, checks and converts the 44-digit barcode and its digitable line, and refuses bad input
 * with ECobException. The barcode is bank (3), currency 9, factor (4), amount in cents (10) and
 * free field (25), with the modulo 11 digit placed at index 4. LinhaDigitavel splits that layout
 * into three modulo 10 checked fields plus the digit and factor-amount.
 * LinhaDigitavelParaCodigoBarras reverses the split and checks every digit again.
 * MontarCodigoBarras runs the steps in order: date check, code without digit, digit, final
 * validation.
 */
#include "boleto/barras/CodigoBarras.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "boleto/barras/CobCalcDigito.h"
#include "boleto/base/BrFormat.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob {

namespace {

constexpr int kTamanhoCodigoBarras = 44;
constexpr int kTamanhoCampoLivre = 25;
// After dots and spaces are dropped: fields of 10, 11 and 11 digits, the check digit, and 14
// digits of factor and amount.
constexpr int kDigitosLinha = 47;
// 2000-07-03, the day of factor 1000.
constexpr std::int64_t kDiaBaseFator = 36710;
// The four-digit factor repeats every 9000 days, going from 9999 back to 1000.
constexpr std::int64_t kCicloFator = 9000;
// 1997-10-08, factor 0001: the day before gives 0000, which a barcode
// reads as "no due date", so the first due date the factor expresses.
constexpr std::int64_t kPrimeiroVencimentoDoFator = kDiaBaseFator - 999;
// The largest amount, in cents, that the 10-digit amount field holds.
constexpr std::int64_t kMaiorValorCentavos = 9'999'999'999;

QString Aspas(QStringView ATexto) {
  return QLatin1Char('"') + ATexto.toString() + QLatin1Char('"');
}

// Valid only for 0 to 9; any other value gives a character that is not a digit.
QChar Algarismo(int AValor) { return QLatin1Char(static_cast<char>('0' + AValor)); }

// A number from 0 that fits the width, zero-filled on the left.
QString ZeroAEsquerda(std::int64_t AValor, int ATamanho) {
  // Digits beyond the width are dropped from the left, so ZeroAEsquerda(12345, 4) gives "2345"; a
  // negative value leaves all zeros.
  QString texto(ATamanho, QLatin1Char('0'));
  for (int i = ATamanho - 1; i >= 0 && AValor > 0; --i, AValor /= 10) {
    texto[i] = Algarismo(static_cast<int>(AValor % 10));
  }
  return texto;
}

QChar DigitoDe(QStringView ACodigo) {
  const int digito = Modulo11(ACodigo);
  // A digit of 0 (remainder 0 or 1) is written as 1, and InserirDigitoCodigoBarras refuses 0 in
  // the digit position.
  return digito == 0 ? QLatin1Char('1') : Algarismo(digito);
}

// The check digit of a 44-digit barcode's other 43 digits, without copying.
QChar DigitoDoCodigoCompleto(QStringView ACodigoBarras) {
  // The digit sits at index 4, so the 43 characters around it go into a stack buffer; the caller's
  // size test guarantees at least 44 characters.
  std::array<char16_t, kTamanhoCodigoBarras - 1> semDigito{};
  for (int i = 0, j = 0; i < kTamanhoCodigoBarras; ++i) {
    if (i != 4) semDigito[j++] = ACodigoBarras[i].unicode();
  }
  return DigitoDe(QStringView(semDigito.data(), semDigito.size()));
}

}  // namespace

QString FatorVencimento(TDateTime ADataVencimento) {
  // A zero date means no due date.
  if (ADataVencimento == 0) return QStringLiteral("0000");
  const std::int64_t dias = static_cast<std::int64_t>(DateOf(ADataVencimento)) - kDiaBaseFator;
  // The % operator keeps the sign of dias. One day before the base gives -1 + 1000 = 999; 999 days
  // before gives 1; 1000 or more days before gives 0 or less, which is set to 0. Due dates are not
  // checked here; callers check them first.
  std::int64_t fator = dias % kCicloFator + 1000;
  if (fator < 0) fator = 0;
  return ZeroAEsquerda(fator, 4);
}

TDateTime UltimoVencimentoDoFator() {
  // 2025-02-22, where the factor starts again at 1000.
  constexpr std::int64_t kInicioCicloAtual = kDiaBaseFator + kCicloFator;
  const std::int64_t hoje = static_cast<std::int64_t>(DateOf(Date()));
  std::int64_t inicio = kInicioCicloAtual;
  // The start moves only once today is past the current cycle, and only by whole cycles; 20000
  // days after the start moves it by 2 × 9000 = 18000.
  if (hoje >= inicio + kCicloFator) inicio += (hoje - inicio) / kCicloFator * kCicloFator;
  // The last day of that cycle, 8999 days after it starts.
  return static_cast<TDateTime>(inicio + kCicloFator - 1);
}

bool VencimentoNoFator(TDateTime ADataVencimento) {
  if (ADataVencimento == 0) return true;
  // Written as a negation so that a NaN date is refused as well.
  if (!(ADataVencimento >= kPrimeiroVencimentoDoFator)) return false;
  // Up to the end of the cycle begun on 2025-02-22 without asking the
  // clock, which only ever moves the end later.
  if (ADataVencimento < kDiaBaseFator + 2 * kCicloFator) return true;
  // Comparing with the last day plus 1 keeps any time of day on that last day inside the range.
  return ADataVencimento < UltimoVencimentoDoFator() + 1;
}

void ChecarVencimentoNoFator(TDateTime ADataVencimento) {
  if (VencimentoNoFator(ADataVencimento)) return;
  const TDateTime ultimo = UltimoVencimentoDoFator();
  // Only finite values inside these bounds are formatted as dates; any other value, NaN or
  // infinity included, is shown as a number.
  const QString data = std::isfinite(ADataVencimento) && ADataVencimento > -693594 && ADataVencimento < 2958466
                           ? DateToStr(ADataVencimento)
                           : QString::number(ADataVencimento);
  throw ECobException(CobErros::kVencimentoForaDoFator.arg(data, DateToStr(kPrimeiroVencimentoDoFator), DateToStr(ultimo)));
}

QString DigitoCodigoBarras(QStringView ACodigo) { return QString(DigitoDe(ACodigo)); }

QString ValorCodigoBarras(Money AValor) {
  const std::int64_t centavos = AValor.ToCentavos();
  // Negative amounts and amounts above ten digits are refused, not cut.
  if (centavos < 0 || centavos > kMaiorValorCentavos) {
    throw ECobException(CobErros::kValorForaDoCodigoBarras + FormatMoneyBr(AValor));
  }
  return ZeroAEsquerda(centavos, 10);
}

QString CodigoBarrasSemDigito(int ABanco, QStringView AFator, Money AValor, QStringView ACampoLivre) {
  if (ABanco < 0 || ABanco > 999) {
    throw ECobException(CobErros::kBancoForaDoCodigoBarras + QString::number(ABanco));
  }
  if (AFator.size() != 4 || !SoDigitos(AFator)) {
    throw ECobException(CobErros::kFatorVencimentoInvalido + Aspas(AFator));
  }
  const QString valor = ValorCodigoBarras(AValor);
  if (ACampoLivre.size() != kTamanhoCampoLivre || !SoDigitos(ACampoLivre)) {
    throw ECobException(CobErros::kCampoLivreInvalido + Aspas(ACampoLivre));
  }
  QString codigo;
  codigo.reserve(kTamanhoCodigoBarras - 1);
  codigo += ZeroAEsquerda(ABanco, 3);
  // Currency code 9 at index 3, which CodigoBarrasValido requires.
  codigo += QLatin1Char('9');
  codigo += AFator;
  codigo += valor;
  codigo += ACampoLivre;
  return codigo;
}

QString InserirDigitoCodigoBarras(QStringView ACodigoSemDigito, QStringView ADigito) {
  if (ACodigoSemDigito.size() != kTamanhoCodigoBarras - 1 || !SoDigitos(ACodigoSemDigito)) {
    throw ECobException(CobErros::kCodigoBarrasInvalido + Aspas(ACodigoSemDigito));
  }
  // Only 1 to 9 is accepted, matching DigitoDe, which never returns 0.
  if (ADigito.size() != 1 || ADigito[0] < QLatin1Char('1') || ADigito[0] > QLatin1Char('9')) {
    throw ECobException(CobErros::kDigitoCodigoBarrasInvalido + Aspas(ADigito));
  }
  QString codigo;
  codigo.reserve(kTamanhoCodigoBarras);
  codigo += ACodigoSemDigito.first(4);
  codigo += ADigito;
  codigo += ACodigoSemDigito.sliced(4);
  // Validates the whole code again, so an in-range digit that does not match the other 43 digits
  // is still refused.
  ValidarCodigoBarras(codigo);
  return codigo;
}

QString MontarCodigoBarras(int ABanco, TDateTime AVencimento, Money AValor, QStringView ACampoLivre) {
  // The date is checked first because FatorVencimento on its own would wrap or clamp a date
  // outside the factor range without complaint.
  ChecarVencimentoNoFator(AVencimento);
  const QString semDigito = CodigoBarrasSemDigito(ABanco, FatorVencimento(AVencimento), AValor, ACampoLivre);
  return InserirDigitoCodigoBarras(semDigito, DigitoCodigoBarras(semDigito));
}

bool CodigoBarrasValido(QStringView ACodigoBarras) {
  // The size test comes first, so the index reads and DigitoDoCodigoCompleto never go past a short
  // input.
  return ACodigoBarras.size() == kTamanhoCodigoBarras && SoDigitos(ACodigoBarras) &&
         ACodigoBarras[3] == QLatin1Char('9') && ACodigoBarras[4] == DigitoDoCodigoCompleto(ACodigoBarras);
}

void ValidarCodigoBarras(QStringView ACodigoBarras) {
  if (!CodigoBarrasValido(ACodigoBarras)) {
    throw ECobException(CobErros::kCodigoBarrasInvalido + Aspas(ACodigoBarras));
  }
}

QString LinhaDigitavel(QStringView ACodigoBarras) {
  ValidarCodigoBarras(ACodigoBarras);
  const QStringView c = ACodigoBarras;
  // Field 1 checks the bank, the currency and the first 5 digits of the free
  // field; fields 2 and 3 the remaining 20 digits, 10 each.
  std::array<char16_t, 9> campo1{};
  for (int i = 0; i < 4; ++i) campo1[i] = c[i].unicode();
  // The free field starts at index 19: bank 3, currency 1, digit 1, factor 4, amount 10.
  for (int i = 0; i < 5; ++i) campo1[4 + i] = c[19 + i].unicode();
  const QStringView v1(campo1.data(), campo1.size());
  const QStringView campo2 = c.sliced(24, 10);
  const QStringView campo3 = c.sliced(34, 10);

  QString linha;
  // 47 digits, 3 dots and 4 spaces.
  linha.reserve(54);
  linha += v1.first(5);
  linha += QLatin1Char('.');
  linha += v1.sliced(5);
  linha += Algarismo(Modulo10(v1));
  linha += QLatin1Char(' ');
  for (const QStringView campo : {campo2, campo3}) {
    linha += campo.first(5);
    linha += QLatin1Char('.');
    linha += campo.sliced(5);
    linha += Algarismo(Modulo10(campo));
    linha += QLatin1Char(' ');
  }
  linha += c[4];
  linha += QLatin1Char(' ');
  linha += c.sliced(5, 14);
  return linha;
}

QString LinhaDigitavelParaCodigoBarras(QStringView ALinha) {
  QString d;
  d.reserve(kDigitosLinha);
  for (QChar ch : ALinha) {
    // Dots and spaces are skipped wherever they appear, so a line typed without separators is
    // accepted.
    if (ch == QLatin1Char('.') || ch == QLatin1Char(' ')) continue;
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
      throw ECobException(CobErros::kLinhaDigitavelInvalida + Aspas(ALinha));
    }
    d += ch;
  }
  const QStringView v(d);
  // The size test runs before any index into v; the field digits sit at indices 9, 20 and 31.
  const bool camposConferem = v.size() == kDigitosLinha && v[9] == Algarismo(Modulo10(v.first(9))) &&
                              v[20] == Algarismo(Modulo10(v.sliced(10, 10))) &&
                              v[31] == Algarismo(Modulo10(v.sliced(21, 10)));
  if (!camposConferem) throw ECobException(CobErros::kLinhaDigitavelInvalida + Aspas(ALinha));

  QString codigo;
  codigo.reserve(kTamanhoCodigoBarras);
  codigo += v.first(4);         // bank and currency
  codigo += v[32];              // check digit
  codigo += v.sliced(33, 14);   // factor and amount
  codigo += v.sliced(4, 5);     // free field
  codigo += v.sliced(10, 10);
  codigo += v.sliced(21, 10);
  // This check also confirms currency 9 and that the digit taken from index 32 matches the other
  // 43 digits.
  if (!CodigoBarrasValido(codigo)) throw ECobException(CobErros::kLinhaDigitavelInvalida + Aspas(ALinha));
  return codigo;
}

}  // namespace cob
