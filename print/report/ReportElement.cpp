/*
 * Holds an element's content, geometry and font and caches what is derived from them: the font
 * with its metrics, the text shaped as one line with its width, and the QR picture. Each cache is
 * rebuilt lazily by its getter: Font when fFontReady was cleared by a font-affecting setter, Shape
 * when the text changed or a rebuilt font reset fMeasuredWidth, QrPicture when the text changed.
 * Pictures pass through the report's image pool so that equal images share one QImage.
 */
#include "print/report/ReportElement.h"

#include "print/QrCode.h"
#include "print/report/ReportFonts.h"
#include "print/report/TextShaping.h"

#include <QFontMetricsF>

namespace cob::report {


TReportElement::TReportElement(const TElementRow& row, TImagePool* pool)
    : fName(QString::fromUtf8(row.name)),
      fKind(row.kind),
      fBox(row.box),
      fFlags(row.flags),
      fVisible(!(row.flags & efHidden)),
      fText(QString::fromUtf8(row.text ? row.text : "")),
      fFamily(row.family ? QString::fromUtf8(row.family) : QString()),
      fFontHeight(row.fontHeight),
      fPool(pool) {
  // A Wingdings family, in any letter case, turns on the symbol flag by itself.
  if (fFamily.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0) fFlags |= efSymbols;
}

void TReportElement::SetFlag(TElementFlag flag, bool on) {
  const unsigned before = fFlags;
  fFlags = on ? (fFlags | flag) : (fFlags & ~unsigned(flag));
  // The XOR keeps the bits that changed; only bold or symbols affect the font, so only they force
  // a rebuild.
  if ((before ^ fFlags) & (efBold | efSymbols)) fFontReady = false;
}

QString Joined(const TTextParts& parts) {
  QString text;
  for (const TTextPart& part : parts) text += part.text;
  return text;
}

void TReportElement::SetText(const QString& text) {
  fText = text;
  // Setting plain text drops the parts, so Parts() falls back to one part cut first.
  fParts.clear();
}

void TReportElement::SetText(const TTextParts& parts) {
  fText = Joined(parts);
  fParts = parts;
}

void TReportElement::SetLines(const QStringList& lines, qsizetype keepFrom) {
  // keepFrom is clamped to 0..size. E.g. lines l0, l1, l2 with keepFrom 1 give "l0" (cut first)
  // and "\nl1\nl2" (kept); the newline rides on the kept part so the joined text equals the lines
  // joined.
  keepFrom = qBound(qsizetype(0), keepFrom, lines.size());
  TTextParts parts;
  if (keepFrom > 0) parts.push_back({lines.mid(0, keepFrom).join(QLatin1Char('\n')), kpCutFirst});
  if (keepFrom < lines.size())
    parts.push_back({(keepFrom > 0 ? QStringLiteral("\n") : QString()) + lines.mid(keepFrom).join(QLatin1Char('\n')),
                     kpKeep});
  SetText(parts);
}

TTextParts TReportElement::Parts() const {
  if (!fParts.empty()) return fParts;
  return {{fText, kpCutFirst}};
}

QStringList TReportElement::Lines() const {
  // Empty text yields no lines rather than the single empty line split() would return.
  if (fText.isEmpty()) return {};
  return fText.split(QLatin1Char('\n'));
}

// Without a pool the picture is kept as handed in.
void TReportElement::SetImage(const QImage& image) { fImage = fPool ? fPool->Intern(image) : image; }

void TReportElement::SetFontHeight(double heightPx) {
  fFontHeight = heightPx;
  fFontReady = false;
}

const QFont& TReportElement::Font() const {
  if (!fFontReady) {
    fFont = ReportFont(fFamily, fFontHeight, Has(efBold), Has(efSymbols));
    fFontReady = true;
    // A rebuilt font invalidates the shaped width and glyphs, forcing Shape to run again.
    fMeasuredWidth = -1;
    const QFontMetricsF metrics(fFont);
    // The font is built at kTextScale, so its metrics are divided by it to get design pixels.
    fAscent = metrics.ascent() / kTextScale;
    fLineHeight = metrics.height() / kTextScale;
  }
  return fFont;
}

void TReportElement::SetBarcode(double module, double ratio, double marginLeftMm, double marginRightMm) {
  fModule = module;
  fRatio = ratio;
  fMarginLeftMm = marginLeftMm;
  fMarginRightMm = marginRightMm;
}

void TReportElement::Scale(double factor) {
  fBox = QRectF(fBox.left() * factor, fBox.top() * factor, fBox.width() * factor, fBox.height() * factor);
  // Goes through SetFontHeight so that the cached font is rebuilt.
  SetFontHeight(fFontHeight * factor);
  fModule *= factor;
  fMarginLeftMm *= factor;
  fMarginRightMm *= factor;
}

QString PrintedText(const QString& text, bool symbols) {
  QString printed;
  printed.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\n')) {
      printed += c;
    } else if (c == QLatin1Char('\r') && (i + 1 == text.size() || text.at(i + 1) == QLatin1Char('\n'))) {
      continue;  // ends its line
    } else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph) {
      // The shaper would end the line at a line or paragraph separator and
      // leave the rest undrawn.
      printed += QLatin1Char(' ');
    } else {
      printed += c;
    }
  }
  // The symbol mapping runs after control characters have been replaced by blanks.
  return symbols ? SymbolText(printed) : printed;
}

QString PrintedLine(const QString& text, bool symbols) {
  QString line = PrintedText(text, symbols);
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line;
}

void TReportElement::Shape() const {
  const QFont& font = Font();
  // Font() runs first because a rebuilt font sets fMeasuredWidth to -1, which forces reshaping
  // here.
  if (fMeasuredWidth >= 0 && fMeasuredText == fText) return;
  fGlyphs = ShapeLine(PrintedLine(fText, Has(efSymbols)), font, &fMeasuredWidth);
  fMeasuredText = fText;
}

double TReportElement::TextWidth() const {
  Shape();
  return fMeasuredWidth;
}

const QList<QGlyphRun>& TReportElement::TextGlyphs() const {
  Shape();
  return fGlyphs;
}

const QImage& TReportElement::QrPicture() const {
  if (fQrReady && fQrText == fText) return fQrPicture;
  const cob::TQrMatriz matrix = cob::QrCode(fText);
  fQrPicture = QImage();
  if (!matrix.Vazia()) {
    // Two extra pixels give the quiet zone of one module on each side: a 21-module code makes a 23
    // x 23 picture.
    QImage image(matrix.Tamanho + 2, matrix.Tamanho + 2, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    // Index 0 is white, so the whole picture starts blank and dark modules are set to 1.
    image.fill(0);
    for (int y = 0; y < matrix.Tamanho; ++y)
      for (int x = 0; x < matrix.Tamanho; ++x)
        if (matrix.Escuro(x, y)) image.setPixel(x + 1, y + 1, 1);
    fQrPicture = image;
  }
  // An empty matrix leaves a null picture, which is cached for that text like any other.
  fQrText = fText;
  fQrReady = true;
  return fQrPicture;
}

double TReportElement::Ascent() const {
  Font();
  return fAscent;
}

double TReportElement::LineHeight() const {
  Font();
  return fLineHeight;
}

QImage TImagePool::Intern(const QImage& image) {
  // Null images are returned as they are and never pooled.
  if (image.isNull()) return image;
  for (const QImage& kept : fImages)
    if (kept.cacheKey() == image.cacheKey() || kept == image) return kept;
  // The newest picture goes to the front; past kKept the oldest is dropped from the pool, while
  // elements already holding it keep their own reference.
  fImages.prepend(image);
  if (fImages.size() > kKept) fImages.removeLast();
  return image;
}

}  // namespace cob::report
