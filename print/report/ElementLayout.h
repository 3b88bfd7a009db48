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

// Height of the band as printed: its own, or more when a growing element
// reaches further down.
double PrintedHeight(const TReportBand& band);

// Adds the visible elements of `elements` to `page`, with their boxes moved
// by `origin` and cut to `area` (the band's box on the page).
void LayoutElements(const std::vector<std::unique_ptr<TReportElement>>& elements, QPointF origin,
                    const QRectF& area, TReportPage& page);

}  // namespace cob::report
