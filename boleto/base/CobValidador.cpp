#include "boleto/base/CobValidador.h"

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

namespace cob {

namespace {

// The text without ".", "/" and "-" when the rest is exactly ALength ASCII
// digits; otherwise an empty text.
QString Digits(const QString& text, qsizetype length) {
  QString digits;
  for (QChar c : text) {
    if (c == u'.' || c == u'/' || c == u'-') continue;
    if (c < u'0' || c > u'9') return {};
    digits += c;
  }
  return digits.size() == length ? digits : QString();
}

int Digit(const QString& digits, qsizetype i) { return digits[i].unicode() - u'0'; }

// CPF check digit over the first ACount digits: weights ACount+1 down to 2,
// digit = (sum × 10) mod 11, 10 counting as 0.
// 111444777: 1·10+1·9+1·8+4·7+4·6+4·5+7·4+7·3+7·2 = 162; 1620 mod 11 = 3.
int CpfDigit(const QString& digits, int count) {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += Digit(digits, i) * (count + 1 - i);
  const int digit = sum * 10 % 11;
  return digit == 10 ? 0 : digit;
}

// CNPJ check digit over the first ACount digits: weights 2..9 cycling from
// the rightmost digit, remainder r of the sum by 11, digit 0 when r < 2,
// else 11 - r. 112223330001: sum 102, r = 3, digit 8.
int CnpjDigit(const QString& digits, int count) {
  int sum = 0;
  int weight = 2;
  for (int i = count - 1; i >= 0; --i) {
    sum += Digit(digits, i) * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int rest = sum % 11;
  return rest < 2 ? 0 : 11 - rest;
}

}  // namespace

QString VerificarCPF(const QString& text) {
  const QString digits = Digits(text, 11);
  if (digits.isEmpty()) return CobErros::kCPFTamanho;
  if (digits.count(digits[0]) == 11) return CobErros::kCPFDigitosIguais;
  if (CpfDigit(digits, 9) != Digit(digits, 9) || CpfDigit(digits, 10) != Digit(digits, 10)) {
    return CobErros::kCPFInvalido;
  }
  return {};
}

QString VerificarCNPJ(const QString& text) {
  const QString digits = Digits(text, 14);
  if (digits.isEmpty()) return CobErros::kCNPJTamanho;
  if (digits == QStringLiteral("00000000000000") || CnpjDigit(digits, 12) != Digit(digits, 12) ||
      CnpjDigit(digits, 13) != Digit(digits, 13)) {
    return CobErros::kCNPJInvalido;
  }
  return {};
}

QString ValidarCPF(const QString& text) {
  const QString erro = VerificarCPF(text);
  if (!erro.isEmpty()) throw ECobException(erro);
  return FormatarCPF(Digits(text, 11));
}

QString ValidarCNPJ(const QString& text) {
  const QString erro = VerificarCNPJ(text);
  if (!erro.isEmpty()) throw ECobException(erro);
  return FormatarCNPJ(Digits(text, 14));
}

QString FormatarCPF(const QString& digits) {
  if (digits.size() != 11) return digits;
  return digits.mid(0, 3) + u'.' + digits.mid(3, 3) + u'.' + digits.mid(6, 3) + u'-' +
         digits.mid(9, 2);
}

QString FormatarCNPJ(const QString& digits) {
  if (digits.size() != 14) return digits;
  return digits.mid(0, 2) + u'.' + digits.mid(2, 3) + u'.' + digits.mid(5, 3) + u'/' +
         digits.mid(8, 4) + u'-' + digits.mid(12, 2);
}

}  // namespace cob
