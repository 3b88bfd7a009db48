#pragma once
// Text helpers for records, fields and user input. Positions and widths
// count UTF-16 units.
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

namespace cob {

// Fills to AWidth with AFill on the left (PadLeft) or right (PadRight). A
// longer text keeps its leftmost AWidth characters in both. A width below
// 0 counts as 0.
QString PadLeft(const QString& text, int width, QChar fill = QLatin1Char(' '));
QString PadRight(const QString& text, int width, QChar fill = QLatin1Char(' '));

// The integer zero-filled on the left to AWidth; a longer number keeps its
// leftmost digits. A negative number keeps its "-" first: -5 at 4 is "-005".
QString IntToStrZero(std::int64_t value, int width);

// Whether every character is one of '0'..'9' (so the empty text is).
inline bool SoDigitos(QStringView text) {
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

// Only the characters '0'..'9'.
QString OnlyNumber(const QString& text);
// The same digits appended to destination, without a text of their own.
void AppendDigits(QString& destination, QStringView text);

// Letters with diacritics become their base letters ("ção" -> "cao",
// "É" -> "E"); everything else is kept, one character for one.
QString TiraAcentos(const QString& text);
// The same for one character (a surrogate is kept as it is).
QChar TiraAcento(QChar c);
// The same over size characters of text, in place.
void TiraAcentos(QChar* text, qsizetype size);

// The character set of a bank file's text fields: the digits, the letters
// A to Z and a to z, the blank and the signs ! * - $ ( ) [ ] { } , . ; : /
// \ # % & @ + =.
inline constexpr std::string_view kSinaisCnab = "!*-$()[]{},.;:/\\#%&@+=";
constexpr bool NoConjuntoCnab(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u' ' ||
         (c < 0x80 && kSinaisCnab.find(static_cast<char>(c)) != std::string_view::npos);
}

// A text folded into that set, of which the leftmost max characters are
// written at destination; returns how many were written (fewer when the
// folded text is shorter). Characters of the set are kept, case too. A
// letter loses its accents, whether they are part of it or follow it as
// combining marks ("é" and "e" + U+0301 both give "e"; a mark gives
// nothing); a character without a shape (zero-width space or joiner, soft
// hyphen, byte order mark, direction mark) gives nothing, so that a word
// that carries one stays whole; a compatibility form gives its plain
// letters or digits ("º" "o", "²" "2", "ﬁ" "fi", "½" "1/2", a full-width
// "Ａ" "A"); the letters without a decomposition give their usual spelling
// (ß and ẞ "SS", Æ "AE", æ "ae", Œ "OE", Ø "O", Þ "TH", Ł "L"...), dashes
// "-" and the degree sign "o".
// Anything else gives one blank: a control character (tab, CR, LF), a sign
// outside the set (quotes, "?", "_", "<"), a symbol, a letter of another
// script, an emoji (its surrogate pair is one character), a lone
// surrogate.
qsizetype DobrarCnab(QStringView text, QChar* destination, qsizetype max);
// The whole folded text.
QString DobrarCnab(QStringView text);

// Upper-cases 'a'..'z' only; every other character is kept (file records).
// A text passed as a temporary is changed in place.
QString UpperCase(const QString& text);
QString UpperCase(QString&& text);

// The same over size characters of text, in place.
void UpperCase(QChar* text, qsizetype size);

// 32-bit integers: blanks around dropped, optional sign, decimal digits,
// or hexadecimal after "0x"/"0X"/"$" (sign allowed before it). Anything
// else, or a value outside -2147483648..2147483647, is not a number.
bool TryStrToInt(const QString& text, int& out);
int StrToIntDef(const QString& text, int def);
// Raises ECobException naming the text.
int StrToInt(const QString& text);
// The same for 64-bit integers.
bool TryStrToInt64(const QString& text, std::int64_t& out);
std::int64_t StrToInt64Def(const QString& text, std::int64_t def);

// Lines of a text: a line ends at CR LF, CR or LF; a final terminator does
// not add an empty line; an empty text has no lines.
QStringList SplitLines(const QString& text);
// Every line followed by CR LF (an empty list gives an empty text).
QString JoinLines(const QStringList& lines);

}  // namespace cob
