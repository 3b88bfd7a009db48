#pragma once
// Fitting the text of a fixed box. An element that keeps its box (a label,
// or a memo with efFixedBox) and whose text does not fit at its design face
// is drawn in a smaller face, in steps of half a pixel, down to a legible
// floor (kSmallestFontPx, 6 points, or the design size when that is
// smaller); a memo wraps at every size, and a one-line memo also wraps at
// the floor when its box holds more than one line. Box, place and band stay
// as designed. A text that does not fit even then is cut visibly: its parts
// (TTextPart) that hold least are shortened from their end first, each
// ending in an ellipsis where it stops, so what must be read whole (a CNPJ,
// a city and CEP, the standard instruction lines) is the last to give. Only
// if nothing else is left is a kept part cut, again with an ellipsis.
#include "print/report/ElementLayout.h"

#include <QFont>

namespace cob::report {

inline constexpr double kSmallestFontPx = 8.0;  // 6 points at 96 pixels per inch
inline constexpr QChar kEllipsis = QChar(0x2026);

struct TFittedText {
  QString text;        // as it is drawn: whole, or cut with ellipses
  QFont font;          // the face it is drawn in
  double ascent = 0;
  double lineHeight = 0;
  std::vector<TWrappedLine> lines;  // memo: the lines as wrapped in the box
  bool shrunk = false;  // drawn in a smaller face than designed
  bool cut = false;     // cut: did not fit at the floor
};

// A fixed-box label's text on one line of `room` design pixels (the box's
// width, or its height for a turned label). `shown` maps a piece of the
// text to what is drawn (see PrintedLine in ReportElement.h).
TFittedText FitLine(const TReportElement& element, double room, QString (*shown)(const TReportElement&, const QString&));

// Whether wrapped `lines` of `lineHeight` lie inside `box`: no more of them
// than the box holds (a box lower than one line still shows its first) and
// none wider than it.
bool LinesFit(const std::vector<TWrappedLine>& lines, const QRectF& box, double lineHeight);

// A fixed-box memo's text in `box`: its wrapped lines all inside it.
TFittedText FitLines(const TReportElement& element, const QRectF& box,
                     QString (*shown)(const TReportElement&, const QString&));

}  // namespace cob::report
