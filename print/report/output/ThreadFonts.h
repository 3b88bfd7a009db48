#pragma once
// Fonts of the thread that writes, standing in for those the pages were
// prepared with on another thread. A font engine serves one thread: its
// glyph caches are not shared safely, so the writer draws with faces of its
// own, the same files at the same sizes, and the same glyphs.
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>

namespace cob::report {

class TThreadFonts {
 public:
  // This thread's copy of `font`.
  QFont Font(const QFont& font);
  // Loads the face that `font` shapes with, ahead of the runs that use it.
  void Warm(const QFont& font);
  // `runs` drawn with this thread's faces; empty when some face has no
  // match here (the text is then shaped again from its characters).
  QList<QGlyphRun> Runs(const QList<QGlyphRun>& runs);

 private:
  struct TFaceKey {
    QString family;
    int pixelSize;
    int weight;
    int style;
    int hinting;
    bool operator==(const TFaceKey&) const = default;
  };
  friend size_t qHash(const TFaceKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.family, key.pixelSize, key.weight, key.style, key.hinting);
  }

  static constexpr qsizetype kKept = 64;  // fonts and faces kept, each
  QHash<QFont, QFont> fFonts;
  QHash<TFaceKey, QRawFont> fFaces;  // invalid: no match
};

}  // namespace cob::report
