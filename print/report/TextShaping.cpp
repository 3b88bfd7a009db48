#include "print/report/TextShaping.h"

#include "print/report/ReportFonts.h"

#include <QPointF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <vector>

namespace cob::report {

namespace {

// `text` as one line: its glyphs (positions not yet rounded) and natural
// width in units. The line runs from left to right even when it opens with
// a right-to-left script (a street in Hebrew keeps its number and CEP after
// it), as the justified lines and the HTML page run.
QList<QGlyphRun> Shaped(const QString& text, const QFont& font, double& width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  width = line.isValid() ? line.naturalTextWidth() : 0;
  return line.isValid() ? layout.glyphRuns() : QList<QGlyphRun>();
}

// `pieces` moved `dx` units to the right and rounded, appended to `runs`;
// a run in the same face as the last one is joined to it.
void Append(QList<QGlyphRun>& runs, const QList<QGlyphRun>& pieces, double dx) {
  for (const QGlyphRun& run : pieces) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) p = QPointF(qRound(p.x() + dx), qRound(p.y()));
    if (!runs.isEmpty() && runs.back().rawFont() == run.rawFont() && runs.back().flags() == run.flags()) {
      QGlyphRun& last = runs.back();
      last.setGlyphIndexes(last.glyphIndexes() + run.glyphIndexes());
      last.setPositions(last.positions() + positions);
    } else {
      QGlyphRun moved = run;
      moved.setPositions(positions);
      runs.append(moved);
    }
  }
}

}  // namespace

std::vector<qsizetype> GraphemeBounds(const QString& text) {
  std::vector<qsizetype> bounds{0};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) bounds.push_back(at);
  if (bounds.back() != text.size()) bounds.push_back(text.size());
  return bounds;
}

QList<QGlyphRun> ShapeLine(const QString& text, const QFont& font, double* width) {
  double natural = 0;
  const QList<QGlyphRun> pieces = Shaped(text, font, natural);
  if (width) *width = natural / kTextScale;
  QList<QGlyphRun> runs;
  Append(runs, pieces, 0);
  return runs;
}

QList<QGlyphRun> ShapeJustified(const QString& text, const QFont& font, double width) {
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<QList<QGlyphRun>> shaped(std::size_t(words.size()));
  std::vector<double> widths(std::size_t(words.size()));
  double wordsWidth = 0;
  for (std::size_t i = 0; i < shaped.size(); ++i) {
    shaped[i] = Shaped(words[qsizetype(i)], font, widths[i]);
    wordsWidth += widths[i];
  }
  const double gap = shaped.size() > 1 ? (width * kTextScale - wordsWidth) / double(shaped.size() - 1) : 0;
  QList<QGlyphRun> runs;
  double x = 0;
  for (std::size_t i = 0; i < shaped.size(); ++i) {
    Append(runs, shaped[i], x);
    x += widths[i] + gap;
  }
  return runs;
}

}  // namespace cob::report
