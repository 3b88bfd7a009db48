/*
 * Turns an even-length digit string into the Interleaved 2 of 5 element sequence and measures its
 * width in narrow modules. Both functions are pure.
 */
#include "print/Interleaved25.h"

#include <array>

#include "boleto/base/Text.h"

namespace cob {

namespace {

// Widths of the five elements of each digit; exactly two are wide.
constexpr std::array<const char*, 10> kDigitos = {
    "nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
    "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn",
};

// The start is four narrow elements and the stop is wide, narrow, narrow.
constexpr const char* kInicio = "nnnn";
constexpr const char* kFim = "wnn";

}  // namespace

QString Interleaved25(QStringView digitos) {
  // "123" (odd length) or "1a" (not a digit) gives an empty sequence.
  if (digitos.isEmpty() || digitos.size() % 2 != 0 || !SoDigitos(digitos)) return {};
  QString sequencia;
  // 4 start, 5 per digit and 3 stop: "12" gives 17 characters.
  sequencia.reserve(4 + digitos.size() * 5 + 3);
  sequencia += QLatin1String(kInicio);
  for (qsizetype i = 0; i < digitos.size(); i += 2) {
    // SoDigitos has passed, so each index is in the range 0 to 9.
    const char* barras = kDigitos[digitos[i].unicode() - u'0'];
    const char* espacos = kDigitos[digitos[i + 1].unicode() - u'0'];
    // For "12", '1' (wnnnw) as bars and '2' (nwnnw) as spaces give wnnwnnnnww.
    for (int k = 0; k < 5; ++k) {
      sequencia += QLatin1Char(barras[k]);
      sequencia += QLatin1Char(espacos[k]);
    }
  }
  sequencia += QLatin1String(kFim);
  return sequencia;
}

double Interleaved25Largura(QStringView sequencia, double razao) {
  double largura = 0;
  // "wnn" with a ratio of 3.0 measures 5 modules.
  for (QChar c : sequencia) largura += c == u'w' ? razao : 1.0;
  return largura;
}

}  // namespace cob
