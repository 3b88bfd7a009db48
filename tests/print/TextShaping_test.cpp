/*
 * Checks the shaping helpers against Qt's own text layout and font metrics: ShapeLine must give
 * glyph runs snapped to whole units yet close to where QTextLayout puts them, with a width in
 * design units; ShapeJustified must spread words to both edges with equal gaps; TThreadFonts must
 * hand back fonts and runs that stand for the same faces and glyphs; and a line opening with
 * right-to-left script must still place what follows it to the right. LayoutPositions and
 * Positions flatten runs into one list of points so these can be compared glyph by glyph.
 */
#include "print/report/TextShaping.h"

#include "print/report/ReportFonts.h"
#include "print/report/output/ThreadFonts.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace cob::report;

// The glyph positions of `text` as the text layout places them, unrounded.
QList<QPointF> LayoutPositions(const QString& text, const QFont& font) {
  // One line is created and the layout closed with no width set, so the whole text lands on that
  // line and the positions are the layout's own unrounded ones.
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<QPointF> positions;
  for (const QGlyphRun& run : layout.glyphRuns()) positions += run.positions();
  return positions;
}

// Runs are flattened in order, so index i is the i-th glyph across all runs, matching
// LayoutPositions' order for the comparison below.
QList<QPointF> Positions(const QList<QGlyphRun>& runs) {
  QList<QPointF> positions;
  for (const QGlyphRun& run : runs) positions += run.positions();
  return positions;
}

// True only when v has no fractional part, which is how the snapping of glyph positions is
// checked.
bool Whole(double v) { return v == std::floor(v); }

TEST(ReportTextShaping, LinesKeepTheirGlyphsOnWholeUnitsNearTheLayout) {
  struct Case {
    const char* name;
    QFont font;
    QString text;
  };
  const Case cases[] = {
      {"sans, accents", ReportFont(QStringLiteral("Arial"), 11, false, false),
       QStringLiteral("Pagável preferencialmente nas cooperativas de crédito")},
      {"sans bold, digits", ReportFont(QStringLiteral("Arial"), 17, true, false), QStringLiteral("74891.12420 10000.801018")},
      {"mono", ReportFont(QStringLiteral("Courier New"), 9, false, false), QStringLiteral("Cobrar juros de R$ 0,50 por dia")},
      {"cut mark", ReportFont(QStringLiteral("Arial"), 12, false, true), SymbolText(QStringLiteral("\""))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double width = -1;
    // The width starts at -1 so a call that left it unset fails; the expected value is the
    // metrics' advance divided by kTextScale, that is in design units.
    const QList<QGlyphRun> runs = ShapeLine(c.text, c.font, &width);
    EXPECT_NEAR(width, QFontMetricsF(c.font).horizontalAdvance(c.text) / kTextScale, 1e-6);
    const QList<QPointF> shaped = Positions(runs);
    const QList<QPointF> laid = LayoutPositions(c.text, c.font);
    ASSERT_EQ(shaped.size(), laid.size());
    ASSERT_FALSE(shaped.isEmpty());
    for (qsizetype i = 0; i < shaped.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(Whole(shaped[i].x()) && Whole(shaped[i].y()));
      // Rounded to whole units, each shaped position may still differ from the unrounded layout by
      // at most half a unit on either axis.
      EXPECT_LE(std::abs(shaped[i].x() - laid[i].x()), 0.5);
      EXPECT_LE(std::abs(shaped[i].y() - laid[i].y()), 0.5);
    }
  }
}

TEST(ReportTextShaping, JustifiedWordsReachBothEdgesWithEqualGaps) {
  // Courier: every character is as wide as the next, so the word starts are
  // known: 150 design pixels, three words of four characters.
  const QFont font = ReportFont(QStringLiteral("Courier New"), 10, false, false);
  const double character = QFontMetricsF(font).horizontalAdvance(QLatin1Char('a'));
  const QList<QPointF> positions = Positions(ShapeJustified(QStringLiteral("aaaa  bbbb cccc"), font, 150));
  ASSERT_EQ(positions.size(), 12);  // the blanks are not drawn
  // Worked: 150 design pixels times kTextScale is the line in font pixels; the 12 glyph widths are
  // taken off and the rest split over the 2 gaps between three words, so the double blank after
  // "aaaa" counts as one gap, as the starts show.
  const double gap = (150 * kTextScale - 12 * character) / 2;
  const double starts[] = {0, 4 * character + gap, 8 * character + 2 * gap};
  for (int word = 0; word < 3; ++word) {
    SCOPED_TRACE(word);
    EXPECT_NEAR(positions[word * 4].x(), starts[word], 0.5);
    EXPECT_TRUE(Whole(positions[word * 4].x()));
  }
  // The last glyph's right edge reaches the full width within one unit, allowing for the rounding
  // of its start.
  EXPECT_NEAR(positions.back().x() + character, 150 * kTextScale, 1.0);

  // One word alone stays at the left edge.
  const QList<QPointF> alone = Positions(ShapeJustified(QStringLiteral("aaaa"), font, 150));
  ASSERT_EQ(alone.size(), 4);
  // A single word has no gap to stretch, so it starts at x = 0.
  EXPECT_EQ(alone.front().x(), 0);
}

TEST(ReportTextShaping, WriterFontsStandForTheSameFacesAndGlyphs) {
  TThreadFonts fonts;
  const QFont shapes[] = {ReportFont(QStringLiteral("Arial"), 13, true, false),
                          ReportFont(QStringLiteral("Courier New"), 9, false, false),
                          ReportFont(QStringLiteral("Arial"), 12, false, true)};
  for (const QFont& font : shapes) {
    SCOPED_TRACE(font.toString().toStdString());
    // Hinting preference and kerning are compared on their own as well as the fonts as a whole.
    const QFont own = fonts.Font(font);
    EXPECT_EQ(own, font);
    EXPECT_EQ(own.hintingPreference(), font.hintingPreference());
    EXPECT_EQ(own.kerning(), font.kerning());

    const QList<QGlyphRun> runs = ShapeLine(SymbolText(QStringLiteral("Número \"")), font);
    // Each drawn run must keep family, pixel size, weight and the same glyf table, so the same
    // font file, with glyph indexes and positions unchanged.
    const QList<QGlyphRun> drawn = fonts.Runs(runs);
    ASSERT_EQ(drawn.size(), runs.size());
    for (qsizetype i = 0; i < runs.size(); ++i) {
      const QRawFont a = runs[i].rawFont();
      const QRawFont b = drawn[i].rawFont();
      ASSERT_TRUE(b.isValid());
      EXPECT_EQ(b.familyName(), a.familyName());
      EXPECT_EQ(b.pixelSize(), a.pixelSize());
      EXPECT_EQ(b.weight(), a.weight());
      EXPECT_EQ(b.fontTable("glyf"), a.fontTable("glyf"));  // the same file
      EXPECT_EQ(drawn[i].glyphIndexes(), runs[i].glyphIndexes());
      EXPECT_EQ(drawn[i].positions(), runs[i].positions());
    }
  }
}

// A line reads from left to right whatever script it opens with: an address
// whose street is written right to left keeps its city, state and CEP
// after the street, as a justified line and the HTML page show them, not
// before it.
TEST(ReportTextShaping, LinesRunLeftToRightWhateverScriptTheyOpenWith) {
  const QFont font = ReportFont(QStringLiteral("Arial"), 11, false, false);
  using TGlyph = std::pair<QString, quint32>;  // face and glyph
  // Each glyph is keyed by face and index with its x, so glyphs of the street and of the rest can
  // be told apart inside the joined line.
  const auto glyphs = [&font](const QString& text) {
    std::vector<std::pair<TGlyph, double>> placed;
    for (const QGlyphRun& run : ShapeLine(text, font))
      for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
        placed.push_back({{run.rawFont().familyName(), run.glyphIndexes()[i]}, run.positions()[i].x()});
    return placed;
  };
  const QString rua = QString::fromUtf8("שדרות רוטשילד");
  const QString resto = QStringLiteral(", Canoas/RS 92010-260");
  std::set<TGlyph> daRua, doResto;
  for (const auto& g : glyphs(rua)) daRua.insert(g.first);
  for (const auto& g : glyphs(resto)) doResto.insert(g.first);
  // Only glyphs found in just one part count: fimDaRua ends as the rightmost x of a street-only
  // glyph, inicioDoResto as the leftmost of a rest-only glyph.
  double fimDaRua = -1, inicioDoResto = 1e9;
  for (const auto& [glifo, x] : glyphs(rua + resto)) {
    const bool naRua = daRua.count(glifo) > 0, noResto = doResto.count(glifo) > 0;
    if (naRua && !noResto) fimDaRua = std::max(fimDaRua, x);
    if (noResto && !naRua) inicioDoResto = std::min(inicioDoResto, x);
  }
  // Both must have been found, or the last comparison would be made against the starting -1 and
  // 1e9.
  ASSERT_GE(fimDaRua, 0);
  ASSERT_LT(inicioDoResto, 1e9);
  EXPECT_GT(inicioDoResto, fimDaRua);
}

}  // namespace
