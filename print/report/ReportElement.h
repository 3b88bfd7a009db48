#pragma once
// One element of a report: built from a row of an element table, owned by its
// band (or by the report, for elements outside the bands), filled by name
// from handlers while the report runs. The element keeps what a handler wrote
// into it until a handler writes it again.
#include "print/report/ReportTypes.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QStringList>

namespace cob::report {

class TImagePool;

class TReportElement {
 public:
  TReportElement(const TElementRow& row, TImagePool* pool);

  const QString& Name() const { return fName; }
  TElementKind Kind() const { return fKind; }

  const QRectF& Box() const { return fBox; }
  void SetBox(const QRectF& box) { fBox = box; }
  void SetWidth(double width) { fBox.setWidth(width); }

  unsigned Flags() const { return fFlags; }
  bool Has(TElementFlag flag) const { return (fFlags & flag) != 0; }
  void SetFlag(TElementFlag flag, bool on);

  bool Visible() const { return fVisible; }
  void SetVisible(bool visible) { fVisible = visible; }

  // The content: the caption of a label, the lines of a memo joined by "\n",
  // the digits of a barcode, the payload of a QR code.
  const QString& Text() const { return fText; }
  void SetText(const QString& text);
  QStringList Lines() const;
  void SetLines(const QStringList& lines) { SetText(lines.join(QLatin1Char('\n'))); }
  // The text in parts that hold out differently when a fixed box must cut
  // it; `Text()` is the parts joined. Lines from `keepFrom` on are kept
  // (kpKeep), those before it are cut first, from their end.
  void SetText(const TTextParts& parts);
  void SetLines(const QStringList& lines, qsizetype keepFrom);
  // The parts as set; a text set whole is one part cut first.
  TTextParts Parts() const;

  // Picture of an image element; a null image leaves the box empty. Equal
  // pictures are shared across the report, so outputs store them once.
  const QImage& Image() const { return fImage; }
  void SetImage(const QImage& image);
  void ClearImage() { fImage = QImage(); }

  const QString& FontFamily() const { return fFamily; }
  double FontHeight() const { return fFontHeight; }
  void SetFontHeight(double heightPx);
  // The font to draw with (see ReportFonts.h), rebuilt when the font changes.
  const QFont& Font() const;

  // Interleaved 2 of 5 geometry: narrow module in design pixels,
  // wide-to-narrow ratio, inner margins in millimetres.
  double Module() const { return fModule; }
  double Ratio() const { return fRatio; }
  double MarginLeftMm() const { return fMarginLeftMm; }
  double MarginRightMm() const { return fMarginRightMm; }
  void SetBarcode(double module, double ratio, double marginLeftMm, double marginRightMm);
  void SetMarginLeftMm(double mm) { fMarginLeftMm = mm; }

  // Multiplies position, size and font by `factor`.
  void Scale(double factor);

  // Width of `Text()` as one line in design pixels, and its shaped glyphs
  // (at kTextScale, baseline at the ascent); cached for the text and font.
  double TextWidth() const;
  const QList<QGlyphRun>& TextGlyphs() const;
  // QR code of `Text()` as a picture: one pixel per module, black on white,
  // a quiet zone of one module; null when there is nothing to encode.
  // Cached for the text, so a repeated payload is the same picture.
  const QImage& QrPicture() const;

  // Line metrics of the font in design pixels.
  double Ascent() const;
  double LineHeight() const;

 private:
  QString fName;
  TElementKind fKind;
  QRectF fBox;
  unsigned fFlags;
  bool fVisible;
  QString fText;
  TTextParts fParts;  // empty: the text is one part, cut first
  QImage fImage;
  QString fFamily;
  double fFontHeight;
  double fModule = 1.0;
  double fRatio = 3.0;
  double fMarginLeftMm = 1.0;
  double fMarginRightMm = 1.0;
  TImagePool* fPool;

  mutable QFont fFont;
  mutable bool fFontReady = false;
  mutable double fAscent = 0;
  mutable double fLineHeight = 0;
  void Shape() const;

  mutable QString fMeasuredText;
  mutable double fMeasuredWidth = -1;
  mutable QList<QGlyphRun> fGlyphs;
  mutable QString fQrText;
  mutable QImage fQrPicture;
  mutable bool fQrReady = false;
};

// What an element draws of `text`, every label and memo alike: a line feed
// stays a line break, and a carriage return before one (or at the end of
// the text) goes with it, so CR LF breaks a memo's line as LF does; any
// other carriage return, a tab, another control character or a line or
// paragraph separator (U+2028, U+2029) is a blank.
// `symbols`: the symbol set's signs (see SymbolText).
QString PrintedText(const QString& text, bool symbols);
// The same on one line, as a label draws it: line breaks as blanks.
QString PrintedLine(const QString& text, bool symbols);

// Keeps the last few distinct pictures of a report: an equal picture handed
// in again is replaced by the one already kept, so every page draws the very
// same image and the PDF writer embeds it once.
class TImagePool {
 public:
  QImage Intern(const QImage& image);

 private:
  static constexpr int kKept = 8;
  QList<QImage> fImages;
};

}  // namespace cob::report
