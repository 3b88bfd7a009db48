#pragma once
// Fonts of the report layer. Layouts name Windows faces; they are mapped to
// metric-compatible free faces (Arial -> Liberation Sans, Courier New ->
// Liberation Mono) and the symbol set to DejaVu Sans, whose U+2702 is the cut
// mark. Text is shaped at kTextScale times its design size, so that glyph
// advances are not rounded to whole design pixels; the renderer scales back.
#include <QFont>
#include <QString>

namespace cob::report {

inline constexpr double kTextScale = 16.0;

inline constexpr QChar kTesoura = QChar(0x2702);

// The free face that stands in for `family` (Arial when empty); unknown
// faces are used as given.
QString MappedFamily(const QString& family);

// A font of `heightPx` design pixels (character height), shaped at
// kTextScale; `symbols` selects the symbol face.
QFont ReportFont(const QString& family, double heightPx, bool bold, bool symbols);

// The CSS font-family list for text drawn in `drawnFamily` (a free face of
// the table or any other): that face, the Windows face it stands for, then
// the generic family of its kind (monospace for Courier New's stand-in), so
// a browser without either face keeps the columns of fixed-width text.
QString CssFontFamilies(const QString& drawnFamily);

// The text as the symbol face shows it: '"' becomes the cut mark.
QString SymbolText(const QString& text);

}  // namespace cob::report
