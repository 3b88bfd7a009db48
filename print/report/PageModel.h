#pragma once
// Prepared pages: each page is a list of positioned primitives in design
// pixels (96 per inch) from the paper's top-left corner. Pages are prepared
// once and drawn by the one renderer onto every output. A page keeps copies
// of the texts and shares pictures with the report, so it is light.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace cob::report {

enum TPrimitiveKind {
  pkText,   // one line of text
  pkImage,  // a picture drawn into Box
  pkBars,   // Interleaved 2 of 5 sequence (Text) from Box's left edge
  pkHLine,  // horizontal line through Box's vertical middle
  pkVLine,  // vertical line through Box's horizontal middle
  pkFrame,  // rectangle along Box
};

enum TPrimitiveFlag : unsigned {
  pfJustify = 1u << 0,    // text spread over Box's width
  pfRotated = 1u << 1,    // text turned 90 degrees, reading upwards; Box is the turned box
  pfDotted = 1u << 2,     // dotted line
  pfPixelated = 1u << 3,  // picture drawn without smoothing (QR modules)
  pfPlaced = 1u << 4,     // glyphs placed on the page itself (units of 1/kTextScale design pixel), not in the line's frame
  pfShrunk = 1u << 5,     // text of a fixed box drawn in a smaller face than its design so that it fits
  pfCut = 1u << 6,        // text of a fixed box that did not fit at the smallest face: cut, with an ellipsis where it stops
};

struct TPagePrimitive {
  TPrimitiveKind kind = pkText;
  unsigned flags = 0;
  int clip = -1;  // index into TReportPage::clips, -1 when nothing needs cutting
  // Text: left edge, top of the line and line height; the baseline lies
  // `ascent` below the top; `width` is the drawn width (for centring and
  // justification). Other kinds: the area drawn.
  QRectF box;
  QPointF origin;  // text: start of the line at its top (for turned text, the turned line's top-left)
  double ascent = 0;
  QString text;   // text, or the bar sequence
  QString source; // text: name of the element that printed it
  QFont font;     // text only (see ReportFonts.h)
  QList<QGlyphRun> glyphs;  // text already shaped, in the line's frame (pfPlaced: on the page); empty: shape `text`
  QImage image;   // picture only
  double module = 0;  // bars: narrow module in design pixels
  double ratio = 0;   // bars: wide-to-narrow ratio
};

struct TReportPage {
  QSizeF size;                 // paper in design pixels
  std::vector<QRectF> clips;   // cutting rectangles used by primitives
  std::vector<TPagePrimitive> items;
};

// Receives pages as they are completed.
class TPageSink {
 public:
  virtual ~TPageSink() = default;
  virtual void AddPage(TReportPage&& page) = 0;
};

// Keeps every page, for the preview, the printer and per-page outputs.
class TPageStore : public TPageSink {
 public:
  void AddPage(TReportPage&& page) override { fPages.push_back(std::move(page)); }
  void Clear() { fPages.clear(); }
  int Count() const { return int(fPages.size()); }
  const TReportPage& Page(int index) const { return fPages.at(std::size_t(index)); }
  const std::vector<TReportPage>& All() const { return fPages; }

 private:
  std::vector<TReportPage> fPages;
};

}  // namespace cob::report
