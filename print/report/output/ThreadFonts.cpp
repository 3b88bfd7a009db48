/*
 * Per-thread caches that map fonts and glyph-run faces made on another thread to equivalents built
 * on the calling thread. Font rebuilds a QFont from its string form along with its hinting,
 * kerning and style strategy. Warm preloads the face a font shapes with. Runs rebinds each run to
 * a face looked up by family, pixel size, weight, style and hinting, loading and checking a new
 * one on a miss.
 */
#include "print/report/output/ThreadFonts.h"

namespace cob::report {

QFont TThreadFonts::Font(const QFont& font) {
  auto found = fFonts.constFind(font);
  if (found != fFonts.constEnd()) return *found;
  // The cache is emptied whole, not trimmed: the 65th distinct font clears it before being added.
  if (fFonts.size() >= kKept) fFonts.clear();
  QFont copy;
  copy.fromString(font.toString());
  copy.setHintingPreference(font.hintingPreference());
  copy.setKerning(font.kerning());
  copy.setStyleStrategy(font.styleStrategy());
  fFonts.insert(font, copy);
  return copy;
}

void TThreadFonts::Warm(const QFont& font) {
  // A font already copied through Font counts as warmed and is skipped.
  if (fFonts.contains(font)) return;
  const QRawFont face = QRawFont::fromFont(Font(font));
  if (!face.isValid()) return;
  const TFaceKey key{face.familyName(), qRound(face.pixelSize()), face.weight(), int(face.style()),
                     int(face.hintingPreference())};
  // When the face cache is full, Warm stops adding; it does not clear it as Runs does.
  if (!fFaces.contains(key) && fFaces.size() < kKept) fFaces.insert(key, face);
}

QList<QGlyphRun> TThreadFonts::Runs(const QList<QGlyphRun>& runs) {
  QList<QGlyphRun> result;
  result.reserve(runs.size());
  for (const QGlyphRun& run : runs) {
    // Only what the face was asked for is read from the other thread's face.
    const QRawFont other = run.rawFont();
    const QString family = other.familyName();
    const int pixelSize = qRound(other.pixelSize());
    const int weight = other.weight();
    const QFont::Style style = other.style();
    const TFaceKey key{family, pixelSize, weight, int(style), int(other.hintingPreference())};
    auto found = fFaces.constFind(key);
    if (found == fFaces.constEnd()) {
      QFont font(family);
      font.setPixelSize(pixelSize);
      font.setWeight(QFont::Weight(weight));
      font.setStyle(style);
      font.setHintingPreference(other.hintingPreference());
      font.setKerning(false);
      // The glyph ids come already shaped, so kerning is off and no fallback fonts are merged in:
      // only this one face may supply them.
      font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferMatch | QFont::NoFontMerging));
      if (fFaces.size() >= kKept) fFaces.clear();
      QRawFont face = QRawFont::fromFont(font);
      const bool same = face.isValid() && face.familyName() == family && qRound(face.pixelSize()) == pixelSize &&
                        face.weight() == weight && face.style() == style;
      // A face that loads with a different family, size, weight or style is stored as invalid, so
      // later runs with this key fail without loading it again.
      found = fFaces.insert(key, same ? face : QRawFont());
    }
    // One unmatched run empties the whole result, so the caller shapes the text again instead of
    // mixing faces.
    if (!found->isValid()) return {};
    QGlyphRun own = run;
    own.setRawFont(*found);
    result.append(own);
  }
  return result;
}

}  // namespace cob::report
