#pragma once
// Text shaped once, where the page is prepared, into glyph runs at
// kTextScale in the line's own frame (origin at the line's top-left, the
// baseline at the font's ascent). Glyphs sit on whole units of that frame,
// so that writers that place every glyph by its position write short
// numbers; a unit is a sixteenth of a design pixel.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <vector>

namespace cob::report {

// `text` as one line; `width` receives its natural width in design pixels.
QList<QGlyphRun> ShapeLine(const QString& text, const QFont& font, double* width = nullptr);

// `text` with its words spread over `width` design pixels: the gaps share
// what the words leave free.
QList<QGlyphRun> ShapeJustified(const QString& text, const QFont& font, double width);

// Offsets of the grapheme clusters of `text`, from 0 to its size: a line
// is cut only there, never inside a surrogate pair or before a combining
// mark.
std::vector<qsizetype> GraphemeBounds(const QString& text);

}  // namespace cob::report
