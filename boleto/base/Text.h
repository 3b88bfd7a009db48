#pragma once
// Text helpers for records, fields and user input. Positions and widths
// count UTF-16 units.
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace cob {

// Fills to AWidth with AFill on the left (PadLeft) or right (PadRight). A
// longer text keeps its leftmost AWidth characters in both. A width below
// 0 counts as 0.
QString PadLeft(const QString& text, int width, QChar fill = QLatin1Char(' '));
QString PadRight(const QString& text, int width, QChar fill = QLatin1Char(' '));

// The integer zero-filled on the left to AWidth; a longer number keeps its
// leftmost digits. A negative number keeps its "-" first: -5 at 4 is "-005".
QString IntToStrZero(std::int64_t value, int width);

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

// A character of a bank file's text field as plain ASCII, one for one:
// ASCII is kept; accents are stripped (TiraAcento); a character whose
// compatibility form begins with a printable ASCII one becomes it ("º" ->
// "o", "ª" -> "a", "²" -> "2", a no-break space -> a blank, "…" -> ".");
// dashes become "-", quotes "'" or "\"", the degree sign "o", and the
// letters with a stroke or joined (Ł, Ø, Đ, Ħ, ß, Æ, Œ, Þ) their first
// letter; anything else (a symbol, each half of an emoji) a blank.
QChar ParaAscii(QChar c);
// The same over size characters of text, in place.
void ParaAscii(QChar* text, qsizetype size);

// Upper-cases 'a'..'z' only; every other character is kept (file records).
// A text passed as a temporary is changed in place.
QString UpperCase(const QString& text);
QString UpperCase(QString&& text);

// A record's characters made ready for its file, in place: CR and LF
// become blanks (a record stays one line) and, with upperCase, 'a'..'z'
// become capitals as UpperCase makes them.
void ToRecordChars(QChar* text, qsizetype size, bool upperCase);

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
