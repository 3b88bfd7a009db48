#include "boleto/base/Text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

namespace cob {

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

int DigitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int value = -1;
  if (u >= u'0' && u <= u'9') value = u - u'0';
  else if (u >= u'a' && u <= u'f') value = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F') value = u - u'A' + 10;
  return value < base ? value : -1;
}

// Parses into [min, max]; digits are accumulated as a negative magnitude so
// that the lowest value fits.
bool ParseInteger(const QString& text, std::int64_t min, std::int64_t max, std::int64_t& out) {
  const QString t = text.trimmed();
  qsizetype pos = 0;
  bool negative = false;
  if (pos < t.size() && (t[pos] == u'-' || t[pos] == u'+')) {
    negative = t[pos] == u'-';
    ++pos;
  }
  int base = 10;
  if (t.mid(pos, 2).compare(QStringLiteral("0x"), Qt::CaseInsensitive) == 0) {
    base = 16;
    pos += 2;
  } else if (pos < t.size() && t[pos] == u'$') {
    base = 16;
    pos += 1;
  }
  if (pos >= t.size()) return false;
  std::int64_t value = 0;  // always <= 0
  const std::int64_t floor = negative ? min : -max;
  for (; pos < t.size(); ++pos) {
    const int digit = DigitValue(t[pos], base);
    if (digit < 0) return false;
    if (value < (floor + digit) / base) return false;
    value = value * base - digit;
    if (value < floor) return false;
  }
  out = negative ? value : -value;
  return true;
}

// The base letter of a letter that decomposes into a letter and non-spacing
// marks; any other character as it is. Surrogates are kept as they are.
QChar TiraAcentoPelaDecomposicao(QChar c) {
  if (c.unicode() < 0x80 || c.isSurrogate() || !c.isLetter()) return c;
  const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
  bool baseAndMarks = decomposed.size() > 1 && decomposed[0].isLetter();
  for (qsizetype i = 1; baseAndMarks && i < decomposed.size(); ++i) {
    baseAndMarks = decomposed[i].category() == QChar::Mark_NonSpacing;
  }
  return baseAndMarks ? decomposed[0] : c;
}

}  // namespace

QString PadLeft(const QString& text, int width, QChar fill) {
  if (width < 0) width = 0;
  if (text.size() >= width) return text.left(width);
  QString out(width, fill);
  std::copy(text.cbegin(), text.cend(), out.begin() + (width - text.size()));
  return out;
}

QString PadRight(const QString& text, int width, QChar fill) {
  if (width < 0) width = 0;
  if (text.size() >= width) return text.left(width);
  return text + QString(width - text.size(), fill);
}

QString IntToStrZero(std::int64_t value, int width) {
  QString digits = QString::number(value);
  if (value < 0) return PadLeft(QStringLiteral("-") + PadLeft(digits.mid(1), width - 1, u'0'), width);
  return PadLeft(digits, width, u'0');
}

QString OnlyNumber(const QString& text) {
  if (SoDigitos(text)) return text;  // the same text, shared
  const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  QString out(text.size(), Qt::Uninitialized);
  out.truncate(std::copy_if(text.begin(), text.end(), out.data(), digit) - out.constData());
  return out;
}

void AppendDigits(QString& destination, QStringView text) {
  for (const QChar c : text) {
    if (c >= u'0' && c <= u'9') destination += c;
  }
}

QChar TiraAcento(QChar c) {
  if (c.unicode() < 0x80) return c;
  // The letters below U+0250 (Latin-1 and the Latin extensions, where the
  // accented letters of names and addresses are) are looked up in a table
  // made once by the rule below.
  constexpr char16_t kFimTabela = 0x250;
  static const auto tabela = [] {
    std::array<char16_t, kFimTabela - 0x80> t{};
    for (char16_t u = 0x80; u < kFimTabela; ++u) t[u - 0x80] = TiraAcentoPelaDecomposicao(QChar(u)).unicode();
    return t;
  }();
  if (c.unicode() < kFimTabela) return QChar(tabela[c.unicode() - 0x80]);
  return TiraAcentoPelaDecomposicao(c);
}

QString TiraAcentos(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].unicode() < 0x80) ++i;
  if (i == text.size()) return text;  // nothing to strip: the same text, shared
  QString out = text;
  QChar* c = out.data();
  for (; i < out.size(); ++i) c[i] = TiraAcento(c[i]);
  return out;
}

void TiraAcentos(QChar* text, qsizetype size) {
  for (qsizetype i = 0; i < size; ++i) {
    if (text[i].unicode() >= 0x80) text[i] = TiraAcento(text[i]);
  }
}

namespace {

// NoConjuntoCnab of the ASCII characters, looked up.
constexpr std::array<bool, 128> kConjuntoCnab = [] {
  std::array<bool, 128> t{};
  for (char16_t c = 0; c < 128; ++c) t[c] = NoConjuntoCnab(c);
  return t;
}();

// Letters with no decomposition, and the signs, that have a spelling in
// the set.
struct TTrocaCnab {
  char32_t De;
  const char* Para;
};
constexpr TTrocaCnab kTrocasCnab[] = {
    {U'\u00DF', "SS"}, {U'\u1E9E', "SS"}, {U'\u00C6', "AE"}, {U'\u00E6', "ae"}, {U'\u0152', "OE"},
    {U'\u0153', "oe"}, {U'\u00D8', "O"},  {U'\u00F8', "o"},  {U'\u0141', "L"},  {U'\u0142', "l"},
    {U'\u0110', "D"},  {U'\u0111', "d"},  {U'\u00D0', "D"},  {U'\u00F0', "d"},  {U'\u0126', "H"},
    {U'\u0127', "h"},  {U'\u00DE', "TH"}, {U'\u00FE', "th"}, {U'\u0131', "i"},  {U'\u2010', "-"},
    {U'\u2011', "-"},  {U'\u2012', "-"},  {U'\u2013', "-"},  {U'\u2014', "-"},  {U'\u2015', "-"},
    {U'\u2212', "-"},  {U'\u2022', "-"},  {U'\u00B7', "."},  {U'\u00B0', "o"},  {U'\u2044', "/"},
};

const char* TrocaCnab(char32_t ACodigo) {
  for (const TTrocaCnab& troca : kTrocasCnab) {
    if (troca.De == ACodigo) return troca.Para;
  }
  return nullptr;
}

bool Marca(char32_t ACodigo) {
  const QChar::Category categoria = QChar::category(ACodigo);
  return categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_SpacingCombining ||
         categoria == QChar::Mark_Enclosing;
}

// A format character: no shape of its own (a zero-width space or joiner, a
// soft hyphen, a byte order mark, a direction mark), pasted inside a word
// more often than between two.
bool Invisivel(char32_t ACodigo) { return QChar::category(ACodigo) == QChar::Other_Format; }

// The folding of one code point that is not ASCII (DobrarCnab).
QString DobraDoCodigo(char32_t ACodigo) {
  if (const char* troca = TrocaCnab(ACodigo)) return QString::fromLatin1(troca);
  if (Marca(ACodigo) || Invisivel(ACodigo)) return {};
  if (QChar::isSurrogate(ACodigo) || ACodigo > 0x10FFFF) return QStringLiteral(" ");
  const QString compatibilidade = QString::fromUcs4(&ACodigo, 1).normalized(QString::NormalizationForm_KD);
  QString dobra;
  bool algo = false;  // a character other than the blank
  for (const char32_t parte : compatibilidade.toUcs4()) {
    if (parte < 0x80) {
      const bool noConjunto = kConjuntoCnab[parte];
      dobra += noConjunto ? QChar(static_cast<char16_t>(parte)) : QLatin1Char(' ');
      algo = algo || (noConjunto && parte != U' ');
    } else if (Marca(parte) || Invisivel(parte)) {
      continue;
    } else if (const char* troca = parte != ACodigo ? TrocaCnab(parte) : nullptr) {
      dobra += QString::fromLatin1(troca);
      algo = true;
    } else {
      dobra += QLatin1Char(' ');
    }
  }
  // A character with nothing of the set in it is one blank, however many
  // parts it has.
  return algo ? dobra : QStringLiteral(" ");
}

// The foldings of the code points 0x80 to 0x24F (Latin-1 and the Latin
// extensions, where the letters of names and addresses are), made once.
constexpr char16_t kFimDobrasGuardadas = 0x250;

const QString& DobraGuardada(char16_t ACodigo) {
  static const std::array<QString, kFimDobrasGuardadas - 0x80> dobras = [] {
    std::array<QString, kFimDobrasGuardadas - 0x80> d;
    for (char16_t u = 0x80; u < kFimDobrasGuardadas; ++u) d[u - 0x80] = DobraDoCodigo(u);
    return d;
  }();
  return dobras[ACodigo - 0x80];
}

}  // namespace

qsizetype DobrarCnab(QStringView text, QChar* destination, qsizetype max) {
  const char16_t* s = text.utf16();
  const qsizetype size = text.size();
  char16_t* d = reinterpret_cast<char16_t*>(destination);
  qsizetype i = 0;
  qsizetype escritos = 0;
  const auto escrever = [&](const QString& dobra) {
    for (qsizetype k = 0; k < dobra.size() && escritos < max; ++k) d[escritos++] = dobra[k].unicode();
  };
  while (i < size && escritos < max) {
    // A run of ASCII (most fields are one whole): each character itself or
    // a blank, as far as the text or the room goes.
    const qsizetype cabe = std::min(size - i, max - escritos);
    const char16_t* de = s + i;
    char16_t* para = d + escritos;
    qsizetype k = 0;
    for (; k < cabe; ++k) {
      const char16_t u = de[k];
      if (u >= 0x80) break;
      para[k] = kConjuntoCnab[u] ? u : u' ';
    }
    i += k;
    escritos += k;
    if (i == size || escritos == max) break;
    const char16_t u = s[i];
    if (u < kFimDobrasGuardadas) {
      escrever(DobraGuardada(u));
    } else if (QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(s[i + 1])) {
      escrever(DobraDoCodigo(QChar::surrogateToUcs4(u, s[i + 1])));
      ++i;
    } else {
      escrever(DobraDoCodigo(u));
    }
    ++i;
  }
  return escritos;
}

QString DobrarCnab(QStringView text) {
  QString dobrado;
  for (qsizetype cabe = text.size();; cabe *= 2) {
    // A folded character has a few characters at most: grow when needed.
    dobrado.resize(cabe);
    const qsizetype escritos = DobrarCnab(text, dobrado.data(), cabe);
    if (escritos < cabe || cabe == 0) {
      dobrado.truncate(escritos);
      return dobrado;
    }
  }
}

void UpperCase(QChar* text, qsizetype size) {
  char16_t* c = reinterpret_cast<char16_t*>(text);
  qsizetype i = 0;
#if defined(__SSE2__)
  // Eight characters at a time: records are plain text 240 or 400 long.
  // c - 'a', shifted by 0x8000, is below 0x8000 + 26 as a signed number
  // exactly when c lies in 'a'..'z'.
  const __m128i shift = _mm_set1_epi16(static_cast<short>(0x8000 - u'a'));
  const __m128i limit = _mm_set1_epi16(static_cast<short>(-0x8000 + 26));
  const __m128i capital = _mm_set1_epi16(static_cast<short>(u'a' - u'A'));
  for (; size - i >= 8; i += 8) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
    const __m128i minuscula = _mm_cmplt_epi16(_mm_add_epi16(v, shift), limit);
    v = _mm_sub_epi16(v, _mm_and_si128(minuscula, capital));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(c + i), v);
  }
#endif
  for (; i < size; ++i) {
    const char16_t u = c[i];
    if (static_cast<char16_t>(u - u'a') < 26) c[i] = static_cast<char16_t>(u - (u'a' - u'A'));
  }
}

QString UpperCase(const QString& text) { return UpperCase(QString(text)); }

QString UpperCase(QString&& text) {
  // One pass tells whether anything changes, with no branch per character,
  // so that a record already in capitals is returned as it is.
  const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
  unsigned lower = 0;
  for (qsizetype i = 0; i < text.size(); ++i) lower |= static_cast<unsigned>(static_cast<char16_t>(in[i] - u'a') < 26u);
  if (lower == 0) return std::move(text);
  char16_t* c = reinterpret_cast<char16_t*>(text.data());
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t u = c[i];
    c[i] = static_cast<char16_t>(u - u'a') < 26 ? static_cast<char16_t>(u - (u'a' - u'A')) : u;
  }
  return std::move(text);
}

bool TryStrToInt(const QString& text, int& out) {
  std::int64_t value = 0;
  if (!ParseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value)) {
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

int StrToIntDef(const QString& text, int def) {
  int value = 0;
  return TryStrToInt(text, value) ? value : def;
}

int StrToInt(const QString& text) {
  int value = 0;
  if (!TryStrToInt(text, value)) throw ECobException(CobErros::kNumeroInteiroInvalido + Quoted(text));
  return value;
}

bool TryStrToInt64(const QString& text, std::int64_t& out) {
  return ParseInteger(text, std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max(), out);
}

std::int64_t StrToInt64Def(const QString& text, std::int64_t def) {
  std::int64_t value = 0;
  return TryStrToInt64(text, value) ? value : def;
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start));
    if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < size) lines.append(text.mid(start));
  return lines;
}

QString JoinLines(const QStringList& lines) {
  QString out;
  for (const QString& line : lines) {
    out += line;
    out += QStringLiteral("\r\n");
  }
  return out;
}

}  // namespace cob
