/*
 * Maps the Windows faces that layouts name onto free faces through one table, kFaces, which all
 * four functions read. FaceOf finds a row by its Windows name, ignoring case and treating an empty
 * name as Arial. MappedFamily and ReportFont use that row to choose the drawn face and weight.
 * CssFontFamilies searches the same table the other way, by free face, to build a browser fallback
 * list.
 */
#include "print/report/ReportFonts.h"

#include <QtMath>
#include <array>

namespace cob::report {

namespace {

struct TFaceRow {
  const char* windowsFace;
  const char* freeFace;
  QFont::Weight weight;  // Normal: the element's bold flag decides
  const char* generic;   // CSS generic family of the face's kind
};

constexpr std::array<TFaceRow, 5> kFaces = {{
    {"Arial", "Liberation Sans", QFont::Normal, "sans-serif"},
    {"Arial Black", "Liberation Sans", QFont::Black, "sans-serif"},
    {"Courier New", "Liberation Mono", QFont::Normal, "monospace"},
    {"Times New Roman", "Liberation Serif", QFont::Normal, "serif"},
    {"Wingdings", "DejaVu Sans", QFont::Normal, "sans-serif"},
}};

// Returns nullptr for a face that is not in the table, so callers fall back to the name as given.
const TFaceRow* FaceOf(const QString& family) {
  const QString face = family.isEmpty() ? QStringLiteral("Arial") : family;
  for (const TFaceRow& row : kFaces)
    if (face.compare(QLatin1String(row.windowsFace), Qt::CaseInsensitive) == 0) return &row;
  return nullptr;
}

}  // namespace

QString MappedFamily(const QString& family) {
  const TFaceRow* row = FaceOf(family);
  return row ? QString::fromLatin1(row->freeFace) : family;
}

QFont ReportFont(const QString& family, double heightPx, bool bold, bool symbols) {
  const TFaceRow* row = FaceOf(family);
  // The symbols flag overrides any family, and a layout that names Wingdings gets the same symbol
  // face without the flag.
  const bool symbolFace = symbols || (row && QLatin1String(row->windowsFace) == QLatin1String("Wingdings"));
  QFont font(symbolFace ? QStringLiteral("DejaVu Sans") : MappedFamily(family));
  // For example, a 12 px design height gives a pixel size of 192; a height that rounds to 0 gives
  // 1, never a zero size.
  font.setPixelSize(qMax(1, qRound(heightPx * kTextScale)));
  // Only the Arial Black row sets a weight, so it is drawn Black whatever the bold flag says;
  // every other row and every unknown face follows the bold flag.
  if (row && row->weight != QFont::Normal)
    font.setWeight(row->weight);
  else
    font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferMatch));
  font.setKerning(false);
  return font;
}

QString CssFontFamilies(const QString& drawnFamily) {
  const auto quoted = [](QString face) {
    return QLatin1Char('\'') + face.remove(QLatin1Char('\'')) + QLatin1Char('\'');
  };
  QString list = quoted(drawnFamily);
  for (const TFaceRow& row : kFaces) {
    // The loop returns at the first row whose free face matches. Liberation Sans therefore always
    // lists Arial, and the Arial Black row is never reached.
    if (drawnFamily.compare(QLatin1String(row.freeFace), Qt::CaseInsensitive) != 0) continue;
    // The symbol set is drawn from its Unicode characters: Wingdings would
    // show other signs for them.
    if (QLatin1String(row.windowsFace) != QLatin1String("Wingdings"))
      list += QLatin1Char(',') + quoted(QString::fromLatin1(row.windowsFace));
    return list + QLatin1Char(',') + QLatin1String(row.generic);
  }
  // A face that is in no row gets sans-serif as its last fallback.
  return list + QStringLiteral(",sans-serif");
}

QString SymbolText(const QString& text) {
  QString result = text;
  result.replace(QLatin1Char('"'), kTesoura);
  return result;
}

}  // namespace cob::report
