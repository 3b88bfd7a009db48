#include "boleto/base/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

namespace {

TEST(Text, PaddingKeepsTheLeftmostCharactersOfALongerText) {
  struct Case { const char* text; int width; char fill; const char* left; const char* right; };
  const Case cases[] = {
      {"123", 5, '0', "00123", "12300"},
      {"abc", 3, ' ', "abc", "abc"},
      {"abcdef", 4, ' ', "abcd", "abcd"},   // cut on the right in both
      {"", 2, '*', "**", "**"},
      {"abc", 0, ' ', "", ""},
      {"abc", -1, ' ', "", ""},
      {"ção", 4, '.', ".ção", "ção."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(cob::PadLeft(text, c.width, QLatin1Char(c.fill)).toStdString(), c.left);
    EXPECT_EQ(cob::PadRight(text, c.width, QLatin1Char(c.fill)).toStdString(), c.right);
  }
  EXPECT_EQ(cob::PadLeft(QStringLiteral("7"), 3).toStdString(), "  7");
}

TEST(Text, ZeroFilledIntegers) {
  struct Case { std::int64_t value; int width; const char* expected; };
  const Case cases[] = {
      {45, 4, "0045"},
      {0, 3, "000"},
      {123456, 4, "1234"},   // a longer number keeps its leftmost digits
      {-5, 4, "-005"},
      {7, 0, ""},
      {std::numeric_limits<std::int64_t>::min(), 20, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(cob::IntToStrZero(c.value, c.width).toStdString(), c.expected);
  }
}

TEST(Text, DigitsAccentsAndRecordCase) {
  EXPECT_EQ(cob::OnlyNumber(QStringLiteral("11.222.333/0001-81")).toStdString(), "11222333000181");
  EXPECT_EQ(cob::OnlyNumber(QString::fromUtf8("a1²٣ 2")).toStdString(), "12");

  struct Case { const char* text; const char* plain; };
  const Case cases[] = {
      {"ação", "acao"},
      {"ÁÉÍÓÚ áéíóú", "AEIOU aeiou"},
      {"ÀÂÃÄ àâãä", "AAAA aaaa"},
      {"Çç Ññ Üü ÿ", "Cc Nn Uu y"},
      {"São João-PR, nº 10", "Sao Joao-PR, nº 10"},
      {"ß æ ø €", "ß æ ø €"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(cob::TiraAcentos(text).toStdString(), c.plain);
  }
  // Only a..z change case.
  EXPECT_EQ(cob::UpperCase(QString::fromUtf8("ação xyz-09")).toStdString(), "AçãO XYZ-09");
  EXPECT_EQ(cob::UpperCase(QString::fromUtf8("çñü")).toStdString(), "çñü");
  // A text in capitals comes back as it is; one that changes leaves its
  // original alone.
  const QString maiusculas = QStringLiteral("ABC 123");
  EXPECT_EQ(cob::UpperCase(maiusculas), maiusculas);
  const QString original = QStringLiteral("abc{}`~");
  EXPECT_EQ(cob::UpperCase(original).toStdString(), "ABC{}`~");
  EXPECT_EQ(original.toStdString(), "abc{}`~");
  EXPECT_EQ(cob::OnlyNumber(QStringLiteral("0123")).toStdString(), "0123");
  EXPECT_EQ(cob::OnlyNumber(QString()).toStdString(), "");
}

// TiraAcentos character by character: a letter that is a base letter with
// non-spacing marks becomes that letter; any other character stays.
TEST(Text, TiraAcentosKeepsTheBaseLetterOfALetterWithMarks) {
  struct Case { char16_t c; char16_t plain; const char* what; };
  const Case cases[] = {
      {u'a', u'a', "ASCII"},
      {u'\u0080', u'\u0080', "first past ASCII: a control character"},
      {u'\u00C0', u'A', "first accented letter of Latin-1"},
      {u'\u00FF', u'y', "last letter of Latin-1"},
      {u'\u00C7', u'C', "cedilla"},
      {u'\u0100', u'A', "Latin Extended-A, macron"},
      {u'\u01D5', u'U', "two marks: diaeresis and macron"},
      {u'\u0218', u'S', "comma below"},
      {u'\u1E00', u'A', "past the Latin extensions: ring below"},
      {u'\u1EC7', u'e', "Vietnamese: dot below and circumflex"},
      {u'\u1E9B', u'\u017F', "long s with dot above: the long s"},
      {u'\u212B', u'A', "angstrom sign: A with ring"},
      {u'\u0419', u'\u0418', "Cyrillic short i: i"},
      {u'\u0390', u'\u03B9', "Greek iota with dialytika and tonos"},
      {u'\u0958', u'\u0915', "Devanagari qa: ka without nukta"},
      {u'\u00D8', u'\u00D8', "O with stroke: no decomposition"},
      {u'\u00DF', u'\u00DF', "sharp s"},
      {u'\u0131', u'\u0131', "dotless i"},
      {u'\u024F', u'\u024F', "last of the Latin extensions, y with stroke"},
      {u'\u0250', u'\u0250', "first past them, turned a"},
      {u'\u00BA', u'\u00BA', "ordinal indicator: compatibility only"},
      {u'\u0149', u'\u0149', "n preceded by apostrophe: compatibility only"},
      {u'\u01C4', u'\u01C4', "DZ with caron: compatibility only"},
      {u'\u017F', u'\u017F', "long s: compatibility only"},
      {u'\u2126', u'\u2126', "ohm sign: one letter, no mark"},
      {u'\u0B94', u'\u0B94', "Tamil au: a spacing mark"},
      {u'\uAC00', u'\uAC00', "Hangul syllable: jamo, not marks"},
      {u'\u00D7', u'\u00D7', "multiplication sign: not a letter"},
      {u'\u2260', u'\u2260', "not equal to: not a letter, though it decomposes"},
      {u'\u24D0', u'\u24D0', "circled a: a symbol"},
      {u'\u0301', u'\u0301', "a combining mark alone"},
  };
  QString all;
  QString plain;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cob::TiraAcento(QChar(c.c)), QChar(c.plain));
    EXPECT_EQ(cob::TiraAcentos(QString(QChar(c.c))), QString(QChar(c.plain)));
    all += QChar(c.c);
    plain += QChar(c.plain);
  }
  EXPECT_EQ(cob::TiraAcentos(all), plain);
  QString inPlace = all;
  cob::TiraAcentos(inPlace.data(), inPlace.size());
  EXPECT_EQ(inPlace, plain);
  // Surrogates, paired or alone, stay as they are.
  const QString pares = QString::fromUtf8("a😀b") + QChar(0xD800) + QChar(0xDC00) + QChar(0xDFFF);
  EXPECT_EQ(cob::TiraAcentos(pares), pares);
}

// Text fields of bank files in the bank's character set: every
// character of the Basic Multilingual Plane comes out printable ASCII (or
// as it was, when ASCII), and the common ones as the table says.
TEST(Text, DobrarCnabFoldsIntoTheBanksCharacterSet) {
  struct Case { const char* text; const char* folded; };
  const Case cases[] = {
      {"Conceição Ávila", "Conceicao Avila"},             // accents, case kept
      {"Jose\xCC\x81 Joa\xCC\x83o", "Jose Joao"},         // combining marks: the base letter, no blank
      {"\xCC\x81x", "x"},                                  // a mark with no letter before it: nothing
      {"Straße ẞ Æon æ Œuvre œ Øster ø", "StraSSe SS AEon ae OEuvre oe Oster o"},  // letters that become two or one
      {"Łódź Þór Đ", "Lodz THor D"},                      // letters with a stroke
      {"Rua 1º de Maio, 7ª, 12°", "Rua 1o de Maio, 7a, 12o"},  // ordinal indicators, degree
      {"m² ﬁm ＡＢ …", "m2 fim AB ..."},                  // compatibility forms
      {"a – b — c", "a - b - c"},                         // dashes
      {"\"x\" 'y' “z” ?_<>|~^`", " x   y   z          "},   // signs outside the set: one blank each
      {"a\tb\rc\nd\x7F", "a b c d "},                     // control characters
      {"a😀b👍🏽c", "a b  c"},                               // astral: one blank per code point
      {"€ ☕ Ωμ 한", "        "},                     // symbols, other scripts: one blank each
      {"!*-$()[]{},.;:/\\#%&@+= 09azAZ", "!*-$()[]{},.;:/\\#%&@+= 09azAZ"},  // the whole set, kept
      // Characters without a shape leave the word whole: zero-width space,
      // soft hyphen, byte order mark, word joiner, zero-width joiner,
      // left-to-right mark.
      {"Jo\u200Bão Sil\u00ADva \uFEFFAna Ma\u2060ria X\u200DY Z\u200E", "Joao Silva Ana Maria XY Z"},
      {"\u200B\u00AD\uFEFF", ""},                         // nothing but them: nothing
      {"Casa ½, ¼ ⁄", "Casa 1/2, 1/4 /"},                    // vulgar fractions keep their slash
      {"ﬃ ™ Ǆ ǅ ŉ", "ffi TM DZ Dz  n"},                    // compatibility letters that become two or three
      {"Nguyễn Thị Ứng Đặng", "Nguyen Thi Ung Dang"},       // stacked Vietnamese diacritics
      {"Аа Ωο", "     "},                                  // Cyrillic and Greek look-alikes: blanks
      {"\u00A0x\uFFFD", " x "},                             // no-break space, replacement character
      {"한국어", "   "},                                    // Hangul: one blank per syllable
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(cob::DobrarCnab(QString::fromUtf8(c.text)).toStdString(), c.folded);
  }
  // A lone surrogate is one blank, and so is either half of a broken pair.
  const QChar sozinhos[] = {QChar(0xD83D), QLatin1Char('x'), QChar(0xDE00)};
  EXPECT_EQ(cob::DobrarCnab(QStringView(sozinhos, 3)), QStringLiteral(" x "));
  // NUL is a control character like the others: one blank.
  const QChar nul[] = {QLatin1Char('a'), QChar(0), QLatin1Char('b')};
  EXPECT_EQ(cob::DobrarCnab(QStringView(nul, 3)), QStringLiteral("a b"));
  // The cut keeps the leftmost characters of the folded text wherever it
  // falls (in a run of ASCII, inside a folding: "ß" gives two of which the
  // first fills the last place, just after one), and nothing is written
  // past it.
  struct Corte { const char16_t* text; qsizetype max; const char* folded; };
  const Corte cortes[] = {
      {u"abcß", 4, "abcS"},   {u"abcdef", 4, "abcd"}, {u"a\tbé?d", 4, "a be"}, {u"a\tbé?d", 6, "a be d"},
      {u"éab", 2, "ea"},      {u"aßßb", 5, "aSSSS"},  {u"a😀b", 3, "a b"},      {u"aé", 0, ""},
      {u"ab", 4, "ab"},       {u"", 4, ""},
  };
  for (const Corte& c : cortes) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString() + " in " + std::to_string(c.max));
    QChar campo[8];
    std::fill(std::begin(campo), std::end(campo), QLatin1Char('X'));
    const qsizetype escritos = cob::DobrarCnab(c.text, campo, c.max);
    EXPECT_EQ(QString(campo, escritos).toStdString(), c.folded);
    EXPECT_EQ(QString(campo + escritos, 8 - escritos), QString(8 - escritos, QLatin1Char('X')));
  }
  // Every BMP character folds into the set, and the set is exactly what
  // is kept of ASCII. The set as the bank's manual lists it.
  const QString conjunto = QStringLiteral(
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz !*-$()[]{},.;:/\\#%&@+=");
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    const QChar c(static_cast<char16_t>(u));
    const QString dobra = cob::DobrarCnab(QStringView(&c, 1));
    for (const QChar d : dobra) ASSERT_TRUE(conjunto.contains(d)) << "U+" << std::hex << static_cast<int>(u);
    if (u < 0x80) {
      ASSERT_EQ(dobra, conjunto.contains(c) ? QString(c) : QStringLiteral(" "));
    }
  }
  // A long text folds as its characters one by one, however its runs of
  // ASCII are taken: every ASCII character at every place of a group of
  // eight, and runs broken by other characters.
  QString ascii;
  for (char16_t u = 0; u < 0x80; ++u) ascii += QChar(u);
  QStringList textos;
  for (int giro = 0; giro < 8; ++giro) textos << ascii.mid(giro) + ascii.left(giro);
  QString quebrado = ascii;
  textos << quebrado.insert(77, u"ﬁ").insert(13, u"é") << QStringLiteral("ÁÉÍÓÚ") + ascii + QStringLiteral("ßç");
  for (const QString& texto : textos) {
    SCOPED_TRACE(texto.toStdString());
    QString umAUm;
    for (const QChar c : texto) umAUm += cob::DobrarCnab(QStringView(&c, 1));
    EXPECT_EQ(cob::DobrarCnab(texto), umAUm);
  }
}

TEST(Text, IntegersAtThe32BitLimits) {
  struct Case { const char* text; bool ok; int value; };
  const Case cases[] = {
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<int>::min()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {" 42 ", true, 42},
      {"+7", true, 7},
      {"0045", true, 45},
      {"0x1F", true, 31},
      {"$ff", true, 255},
      {"-0x10", true, -16},
      {"0x7FFFFFFF", true, 2147483647},
      {"0x80000000", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"0x", false, 0},
      {"12-3", false, 0},
      {"1.5", false, 0},
      {"4 2", false, 0},
      {"١٢", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString q = QString::fromUtf8(c.text);
    int out = -99;
    EXPECT_EQ(cob::TryStrToInt(q, out), c.ok);
    EXPECT_EQ(cob::StrToIntDef(q, -1), c.ok ? c.value : -1);
    if (c.ok) {
      EXPECT_EQ(cob::StrToInt(q), c.value);
    } else {
      try {
        cob::StrToInt(q);
        ADD_FAILURE() << "accepted";
      } catch (const ECobException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Número inteiro inválido: ") + "\"" + q + "\"");
      }
    }
  }
  EXPECT_EQ(cob::StrToInt64Def(QStringLiteral("9223372036854775807"), 0),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(cob::StrToInt64Def(QStringLiteral("-9223372036854775808"), 0),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(cob::StrToInt64Def(QStringLiteral("9223372036854775808"), -1), -1);
}

TEST(Text, LinesSplitAtAnyTerminatorAndJoinWithCrLf) {
  struct Case { const char* probe; QString text; QStringList lines; };
  const Case cases[] = {
      {"CR LF", QStringLiteral("a\r\nb"), {"a", "b"}},
      {"CR", QStringLiteral("a\rb"), {"a", "b"}},
      {"LF", QStringLiteral("a\nb"), {"a", "b"}},
      {"mixed", QStringLiteral("a\r\nb\rc\nd"), {"a", "b", "c", "d"}},
      {"trailing terminator", QStringLiteral("a\r\nb\r\n"), {"a", "b"}},
      {"empty lines kept", QStringLiteral("a\r\n\r\nb\n\n"), {"a", "", "b", ""}},
      {"LF CR is two breaks", QStringLiteral("a\n\rb"), {"a", "", "b"}},
      {"lone terminator", QStringLiteral("\r\n"), {""}},
      {"empty text", QString(), {}},
      {"no terminator", QStringLiteral("abc"), {"abc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.probe);
    EXPECT_EQ(cob::SplitLines(c.text), c.lines);
  }
  EXPECT_EQ(cob::JoinLines({"a", "", "b"}), QStringLiteral("a\r\n\r\nb\r\n"));
  EXPECT_EQ(cob::JoinLines({}), QString());
}

}  // namespace
