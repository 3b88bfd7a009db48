#pragma once
// Turns the elements of a band, as filled for the current record, into
// positioned primitives of a page. Text is measured here (word wrapping,
// alignment, growth), so the renderer only draws.
#include "print/report/PageModel.h"
#include "print/report/ReportBand.h"

namespace cob::report {

struct TWrappedLine {
  QString text;
  double width = 0;           // design pixels
  bool paragraphEnd = false;  // last line of a paragraph (never justified)
};

// The lines of `text` ("\n" separates paragraphs) broken at blanks to fit
// `width` design pixels; a word wider than `width` is broken between
// characters. `oneLine` keeps every paragraph on one line.
std::vector<TWrappedLine> WrapText(const QString& text, const QFont& font, double width, bool oneLine);

// Height of the element as printed: a growing memo grows to its lines.
double PrintedHeight(const TReportElement& element);

// How the growing elements of a band move what lies below them. A growing
// element that prints taller than its box (its growth) pushes every element
// whose top is at or below its bottom down by its growth, plus whatever
// pushed the growing element itself; a rule is below when the line it
// draws is, and a vertical rule or frame that reaches past a growing element
// stretches. The band grows by the largest push.
class TGrowth {
 public:
  explicit TGrowth(const std::vector<std::unique_ptr<TReportElement>>& elements);

  // How far a point of the band at design height `y` moves down.
  double ShiftAt(double y) const;
  // The element's box as printed (a growing memo keeps its design height
  // here; its lines run on below it).
  QRectF Moved(const TReportElement& element) const;
  // The band's printed height: its own plus the largest push, or more when
  // a growing element reaches further down.
  double BandHeight(double designHeight) const;

  // An element whose top lies this close above a growing element's bottom
  // still counts as below it (tables round their boxes to whole pixels).
  static constexpr double kBelowTolerance = 2.0;

 private:
  struct TPush {
    double from;           // design bottom of the growing element
    double amount;         // how far what lies below moves
    double printedBottom;  // where the grown element ends
  };
  std::vector<TPush> fPushes;
};

// Height of the band as printed: its design height plus what its growing
// elements push (see TGrowth).
double PrintedHeight(const TReportBand& band);

// Adds the visible elements of `elements` to `page`, with their boxes moved
// by `origin` and cut to `area` (the band's box on the page). Barcode bars
// keep 5 mm from the paper's edges, which printers leave unprinted: bars
// placed nearer the left or right edge move inwards, and bars that reach
// into the top or bottom 5 mm are cut short there.
void LayoutElements(const std::vector<std::unique_ptr<TReportElement>>& elements, QPointF origin,
                    const QRectF& area, TReportPage& page);

}  // namespace cob::report
