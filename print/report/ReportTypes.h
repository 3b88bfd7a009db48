#pragma once
// Vocabulary of the report layer: element kinds, layout flags and the row
// type of element tables. Every length is in pixels at 96 per inch (the
// design resolution); boxes are relative to the band's top-left corner, or to
// the paper's top-left corner for elements placed outside the bands.
#include <QRectF>
#include <QString>
#include <vector>

namespace cob::report {

inline constexpr double kDesignDpi = 96.0;

inline constexpr double MmToPx(double mm) { return mm * kDesignDpi / 25.4; }
inline constexpr double PxToMm(double px) { return px * 25.4 / kDesignDpi; }

enum TElementKind {
  ekLabel,       // one line of text
  ekAngleLabel,  // one line of text turned by 90 degrees, reading upwards
  ekMemo,        // lines of text, word-wrapped to the box width
  ekImage,       // a picture
  ekBarcode,     // Interleaved 2 of 5 of the element's text
  ekQrCode,      // QR code of the element's text, square, centred in its box
  ekHLine,       // thin line through the vertical middle of the box
  ekVLine,       // thin line through the horizontal middle of the box
  ekFrame,       // thin rectangle along the box
};

// Layout flags of an element; combine with |. Text is left-aligned, placed at
// the top of its box and sized to its content unless flags say otherwise.
enum TElementFlag : unsigned {
  efCentre = 1u << 0,    // text centred across the box
  efRight = 1u << 1,     // text against the right edge
  efJustify = 1u << 2,   // memo lines spread to both edges (not the last of a paragraph)
  efVCentre = 1u << 3,   // text block in the vertical middle of the box
  efFixedBox = 1u << 4,  // the element keeps its box: text that does not fit is fitted (see TextFitting.h)
  efGrows = 1u << 5,     // a memo that grows with its text: its band stretches and what lies below moves down
  efOneLine = 1u << 6,   // a memo that does not wrap
  efHidden = 1u << 7,    // starts invisible
  efBold = 1u << 8,
  efScaled = 1u << 9,    // picture scaled to fit its box, keeping proportions
  efCentred = 1u << 10,  // picture in the middle of its box
  efDotted = 1u << 11,   // dotted line
  efSymbols = 1u << 12,  // symbol character set: '"' is the cut mark (scissors)
};

// How long a part of a fixed-box text holds out when the text must be cut
// to fit (see TextFitting.h): the parts that hold least are shortened first.
enum TKeep : int {
  kpCutFirst = 0,  // shortened first (a name, a street line, the title's own message lines)
  kpCutNext = 1,   // shortened when what is cut first is gone (a district)
  kpKeep = 2,      // kept whole while anything else can give (a city, a standard line)
  kpKeepLast = 3,  // given only after every kpKeep part (a CPF/CNPJ, the state and CEP after a city)
};

// One part of an element's text; the text is its parts joined as they are.
struct TTextPart {
  QString text;
  int keep = kpCutFirst;
};
using TTextParts = std::vector<TTextPart>;

QString Joined(const TTextParts& parts);

// One row of an element table. `text` is the fixed caption (UTF-8) and
// `family` the face (Arial when null); `fontHeight` is the character height
// in pixels. Lines, frames, images and codes leave the font empty.
struct TElementRow {
  const char* name;
  TElementKind kind;
  QRectF box;
  double fontHeight = 0;
  unsigned flags = 0;
  const char* text = "";
  const char* family = nullptr;
};

}  // namespace cob::report
