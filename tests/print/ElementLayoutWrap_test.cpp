// Word wrapping of memo text (WrapText): long words broken between
// characters, and never inside a surrogate pair or before a combining mark.
#include "print/report/ElementLayout.h"

#include "print/report/ReportFonts.h"
#include "support/QtPrinters.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

using namespace cob::report;

double Width(const QString& text, const QFont& font) {
  return QFontMetricsF(font).horizontalAdvance(text) / kTextScale;
}

QString Joined(const std::vector<TWrappedLine>& lines) {
  QString all;
  for (const TWrappedLine& line : lines) all += line.text;
  return all;
}

// One unbroken word of 64,000 characters: every line is as full as the width
// allows (one more character would not fit), the lines give the word back,
// and each line's width is its text's.
TEST(ElementLayoutWrap, VeryLongWordFillsEveryLine) {
  const QFont font = ReportFont(QStringLiteral("Arial"), 12, false, false);
  QString word;
  for (int i = 0; i < 64000; ++i) word += QLatin1Char("abcdefghijWMil0123."[i % 19]);
  const double width = 300;
  const auto lines = WrapText(word, font, width, false);
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(Joined(lines), word);
  qsizetype at = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    const TWrappedLine& line = lines[i];
    EXPECT_LE(line.width, width);
    EXPECT_DOUBLE_EQ(line.width, Width(line.text, font));
    at += line.text.size();
    if (i + 1 < lines.size()) {
      EXPECT_GT(Width(line.text + word[at], font), width);
    }
    EXPECT_EQ(line.paragraphEnd, i + 1 == lines.size());
  }
}

// A word wider than 2^25 font pixels (Qt's fixed-point limit, where one
// measure wraps round to a negative width) is still broken into lines of
// the width, each with its own positive width, and a paragraph kept on one
// line reports a width that grows with its text.
TEST(ElementLayoutWrap, AWordBeyondTheFixedPointLimitIsBroken) {
  const QFont font = ReportFont(QStringLiteral("Arial"), 12, false, false);
  const QString word(400000, QLatin1Char('W'));
  ASSERT_GT(Width(QString(1000, QLatin1Char('W')), font) * 400 * kTextScale, 33554432.0);
  const double width = 500;
  const auto lines = WrapText(word, font, width, false);
  ASSERT_GT(lines.size(), 1000u);
  EXPECT_EQ(Joined(lines), word);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(lines[i].width, 0);
    EXPECT_LE(lines[i].width, width);
  }
  const auto uma = WrapText(word + QStringLiteral(" fim"), font, width, true);
  ASSERT_EQ(uma.size(), 1u);
  EXPECT_GT(uma[0].width, Width(QString(1000, QLatin1Char('W')), font) * 399);
}

// Words still fill lines as before: "ab cd" pieces that fit join with one
// blank, runs of blanks count as one, and a word too long for the line
// starts a line of its own and goes on with the next word.
TEST(ElementLayoutWrap, WordsJoinAndLongWordsContinue) {
  const QFont font = ReportFont(QStringLiteral("Courier New"), 10, false, false);  // 6 px a character
  const auto lines = WrapText(QStringLiteral("um  dois tres 123456789012345 fim da linha"), font, 60.1, false);
  QStringList texts;
  for (const TWrappedLine& line : lines) texts << line.text;
  EXPECT_EQ(texts, QStringList({"um dois", "tres", "1234567890", "12345 fim", "da linha"}));
}

// The plain greedy wrapping, measuring every candidate line whole (time
// quadratic in a paragraph's length): on text of one-character clusters the
// fast wrapping gives exactly its lines and widths.
std::vector<TWrappedLine> Greedy(const QString& paragraph, const QFont& font, double width) {
  std::vector<TWrappedLine> lines;
  QString line;
  for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (Width(candidate, font) <= width) {
      line = candidate;
      continue;
    }
    if (!line.isEmpty()) lines.push_back({line, Width(line, font), false});
    line = word;
    while (Width(line, font) > width && line.size() > 1) {
      qsizetype fit = 1;
      while (fit < line.size() && Width(line.left(fit + 1), font) <= width) ++fit;
      lines.push_back({line.left(fit), Width(line.left(fit), font), false});
      line = line.mid(fit);
    }
  }
  lines.push_back({line, Width(line, font), true});
  return lines;
}

TEST(ElementLayoutWrap, SameLinesAsTheGreedyWrappingThatMeasuresEveryLineWhole) {
  QString longWord;
  for (int i = 0; i < 1500; ++i) longWord += QLatin1Char("abcdefghijWMil0123."[i % 19]);
  const QString texts[] = {
      QStringLiteral("Pagável em qualquer banco até o vencimento; depois, só no Sicredi. ").repeated(12),
      QStringLiteral("Não receber após 30 dias do vencimento.  Multa de 2,00% e juros de 0,033% ao dia. "
                     "supercalifragilisticexpialidocious AV To WA Ty ")
          .repeated(6),
      longWord + QStringLiteral(" fim ") + longWord.left(700),
      // Digits and blanks after a Syriac or Myanmar letter take its script
      // and face: a line's width is not the sum of its words'.
      QString::fromUtf8("Multa de\u0720 2% @\u1020juros de 1% ao m\u00eas, ").repeated(8),
  };
  const QFont fonts[] = {
      ReportFont(QStringLiteral("Arial"), 9, false, false),
      ReportFont(QStringLiteral("Courier New"), 10, false, false),
      ReportFont(QStringLiteral("Times New Roman"), 11, true, false),
  };
  for (const QString& text : texts) {
    for (const QFont& font : fonts) {
      for (double width : {40.0, 101.5, 300.0, 557.0}) {
        SCOPED_TRACE(font.family().toStdString() + " " + std::to_string(width) + " " + text.left(20).toStdString());
        const auto expected = Greedy(text, font, width);
        const auto lines = WrapText(text, font, width, false);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
          EXPECT_EQ(lines[i].text, expected[i].text) << "line " << i;
          EXPECT_DOUBLE_EQ(lines[i].width, expected[i].width) << "line " << i;
          EXPECT_EQ(lines[i].paragraphEnd, expected[i].paragraphEnd) << "line " << i;
        }
      }
    }
  }
}

struct CasoAgrupamento {
  const char* nome;
  QString texto;
  double largura;
};

// Lines are cut between grapheme clusters only: a surrogate pair, or a
// letter with its combining marks, stays whole on one line, even when it is
// alone wider than the line.
TEST(ElementLayoutWrap, NeverCutsInsideAClusterOfCharacters) {
  const QFont font = ReportFont(QStringLiteral("Arial"), 12, false, false);
  const QString clave = QString::fromUcs4(U"\U0001D11E");  // a surrogate pair
  const QString acento = QString::fromUtf8("e\xCC\x81");     // e + combining acute
  const QString marcas = QString::fromUtf8("a\xCC\x80\xCC\x81\xCC\x82\xCC\xA3");  // a + four marks
  const CasoAgrupamento casos[] = {
      {"surrogate pairs", clave.repeated(40), 30},
      {"surrogate pairs narrower than one", clave.repeated(5), 1},
      {"combining marks", acento.repeated(60), 25},
      {"many marks on each letter", marcas.repeated(30), 20},
      {"letters and marks, one per line", acento.repeated(10), 1},
      {"mixed with words", QStringLiteral("x ") + acento.repeated(30) + u' ' + clave.repeated(20), 40},
  };
  for (const CasoAgrupamento& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto lines = WrapText(c.texto, font, c.largura, false);
    ASSERT_GT(lines.size(), 1u);
    QString semBrancos = c.texto;
    semBrancos.remove(QLatin1Char(' '));
    QString lido = Joined(lines);
    lido.remove(QLatin1Char(' '));
    EXPECT_EQ(lido, semBrancos);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      const QString& text = lines[i].text;
      ASSERT_FALSE(text.isEmpty());
      EXPECT_FALSE(text.front().isLowSurrogate());
      EXPECT_FALSE(text.back().isHighSurrogate());
      EXPECT_FALSE(text.front().isMark());
    }
  }
  // Narrower than one cluster: each line holds exactly one.
  const auto uma = WrapText(marcas.repeated(3), font, 1, false);
  ASSERT_EQ(uma.size(), 3u);
  for (const TWrappedLine& line : uma) EXPECT_EQ(line.text, marcas);
}

}  // namespace
