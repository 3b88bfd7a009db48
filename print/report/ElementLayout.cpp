#include "print/report/ElementLayout.h"

#include "print/Interleaved25.h"
#include "print/report/ReportFonts.h"
#include "print/report/TextFitting.h"
#include "print/report/TextShaping.h"

#include <QFontMetricsF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace cob::report {

namespace {

constexpr double kTolerance = 0.5;  // design pixels a primitive may reach past its area uncut
constexpr double kUnbounded = 1e7;
constexpr double kBarEdgeMm = 5.0;  // bars keep this far from the paper's edges

// Cutting rectangles of one element on one page: the band's area, and the
// element's own box when the element keeps its box.
class TClipper {
 public:
  TClipper(TReportPage& page, const QRectF& area) : fPage(page), fArea(area) {}

  // The clip index for a primitive covering `bounds` inside `limit`.
  int For(const QRectF& bounds, const QRectF& limit) {
    const QRectF cut = limit.intersected(fArea);
    if (cut.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(bounds)) return -1;
    for (std::size_t i = fFirst; i < fPage.clips.size(); ++i)
      if (fPage.clips[i] == cut) return int(i);
    fPage.clips.push_back(cut);
    return int(fPage.clips.size() - 1);
  }

 private:
  TReportPage& fPage;
  QRectF fArea;
  std::size_t fFirst = fPage.clips.size();
};

QRectF Unbounded() { return QRectF(-kUnbounded, -kUnbounded, 2 * kUnbounded, 2 * kUnbounded); }

// Cut at the box's left and right edges only (fixed-box labels).
QRectF Columns(const QRectF& box) { return QRectF(box.left(), -kUnbounded, box.width(), 2 * kUnbounded); }

double AlignedX(const QRectF& box, double width, unsigned flags) {
  if (flags & efRight) return box.right() - width;
  if (flags & efCentre) return box.center().x() - width / 2;
  return box.left();
}

// Upright lines get their glyphs placed on the page, so that the renderer
// draws a run of lines in one frame (a PDF page then places each line with
// its glyphs alone, without a frame of its own).
void Place(TPagePrimitive& item) {
  if ((item.flags & pfRotated) || item.glyphs.isEmpty()) return;
  const double dx = qRound(item.origin.x() * kTextScale);
  const double dy = qRound(item.origin.y() * kTextScale);
  for (QGlyphRun& run : item.glyphs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) p += QPointF(dx, dy);
    run.setPositions(positions);
  }
  item.flags |= pfPlaced;
}

// What a memo and a label draw of `text` (see PrintedText).
QString Shown(const TReportElement& element, const QString& text) { return PrintedText(text, element.Has(efSymbols)); }
QString ShownOnLine(const TReportElement& element, const QString& text) {
  return PrintedLine(text, element.Has(efSymbols));
}

unsigned FitFlags(const TFittedText& fitted) {
  return (fitted.shrunk ? unsigned(pfShrunk) : 0u) | (fitted.cut ? unsigned(pfCut) : 0u);
}

void AddLabel(const TReportElement& element, const QRectF& box, TClipper& clipper, TReportPage& page) {
  if (element.Text().isEmpty()) return;
  TPagePrimitive item;
  item.kind = pkText;
  item.source = element.Name();
  double width = element.TextWidth();
  double height = element.LineHeight();
  const bool turned = element.Kind() == ekAngleLabel;
  const double room = turned ? box.height() : box.width();
  if (element.Has(efFixedBox) && width > room + kTolerance) {
    const TFittedText fitted = FitLine(element, room, ShownOnLine);
    item.font = fitted.font;
    item.ascent = fitted.ascent;
    item.text = fitted.text;
    item.glyphs = ShapeLine(fitted.text, fitted.font, &width);
    item.flags = FitFlags(fitted);
    height = fitted.lineHeight;
  } else {
    item.font = element.Font();
    item.ascent = element.Ascent();
    item.text = ShownOnLine(element, element.Text());
    item.glyphs = element.TextGlyphs();
  }
  if (turned) {
    // Turned upwards: the line runs from the box's bottom to its top.
    const double along = element.Has(efRight)    ? box.height() - width
                         : element.Has(efCentre) ? (box.height() - width) / 2
                                                 : 0;
    const double across = element.Has(efVCentre) ? (box.width() - height) / 2 : 0;
    item.flags |= pfRotated;
    item.origin = QPointF(box.left() + across, box.bottom() - along);
    item.box = QRectF(item.origin.x(), item.origin.y() - width, height, width);
  } else {
    const double top = element.Has(efVCentre) ? box.top() + (box.height() - height) / 2 : box.top();
    item.box = QRectF(AlignedX(box, width, element.Flags()), top, width, height);
    item.origin = item.box.topLeft();
  }
  item.clip = clipper.For(item.box, element.Has(efFixedBox) ? Columns(box) : Unbounded());
  Place(item);
  page.items.push_back(std::move(item));
}

void AddMemo(const TReportElement& element, const QRectF& box, TClipper& clipper, TReportPage& page) {
  if (element.Text().isEmpty()) return;
  const bool cut = element.Has(efFixedBox);
  QFont font = element.Font();
  double ascent = element.Ascent();
  double lineHeight = element.LineHeight();
  unsigned fitFlags = 0;
  auto lines = WrapText(Shown(element, element.Text()), font, box.width(), element.Has(efOneLine));
  if (cut) {
    // A fixed box keeps its whole text when a smaller face lets it (see
    // TextFitting.h); the lines beyond the box are left out only after that.
    if (!LinesFit(lines, box, lineHeight)) {
      TFittedText fitted = FitLines(element, box, Shown);
      font = fitted.font;
      ascent = fitted.ascent;
      lineHeight = fitted.lineHeight;
      lines = std::move(fitted.lines);
      fitFlags = FitFlags(fitted);
    }
  }
  const double total = lineHeight * double(lines.size());
  const double boxHeight = element.Has(efGrows) ? qMax(box.height(), total) : box.height();
  const QRectF printed(box.left(), box.top(), box.width(), boxHeight);
  // A centred block taller than its box starts at the top, so that its
  // first lines (a name, the start of an address) are the ones shown.
  const double top =
      element.Has(efVCentre) && total <= boxHeight ? box.top() + (boxHeight - total) / 2 : box.top();
  // A fixed box cuts between lines: a line that does not fit whole is left
  // out. Only a box lower than one line shows its first line, cut.
  const bool wholeLines = boxHeight + kTolerance >= lineHeight;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TWrappedLine& line = lines[i];
    const double lineTop = top + lineHeight * double(i);
    if (cut && wholeLines) {
      if (lineTop + lineHeight > printed.bottom() + kTolerance) break;
      if (lineTop < printed.top() - kTolerance) continue;
    } else if (cut && (i > 0 || lineTop >= printed.bottom())) {
      break;
    }
    if (line.text.isEmpty()) continue;
    TPagePrimitive item;
    item.kind = pkText;
    item.source = element.Name();
    item.flags = fitFlags;
    item.font = font;
    item.ascent = ascent;
    item.text = line.text;
    const bool justify = element.Has(efJustify) && !line.paragraphEnd && line.text.contains(QLatin1Char(' '));
    if (justify) {
      item.flags |= pfJustify;
      item.box = QRectF(box.left(), lineTop, box.width(), lineHeight);
      item.glyphs = ShapeJustified(line.text, font, box.width());
    } else {
      item.box = QRectF(AlignedX(box, line.width, element.Flags()), lineTop, line.width, lineHeight);
      item.glyphs = ShapeLine(line.text, font);
    }
    item.origin = item.box.topLeft();
    item.clip = clipper.For(item.box, cut ? printed : Unbounded());
    Place(item);
    page.items.push_back(std::move(item));
  }
}

QRectF Fitted(const QRectF& box, QSizeF size, bool scaled, bool centred) {
  if (scaled && size.width() > 0 && size.height() > 0)
    size.scale(box.size(), Qt::KeepAspectRatio);
  QRectF target(box.topLeft(), size);
  if (centred) target.moveCenter(box.center());
  return target;
}

void AddImage(const TReportElement& element, const QRectF& box, TClipper& clipper, TReportPage& page) {
  const QImage& image = element.Image();
  if (image.isNull()) return;
  TPagePrimitive item;
  item.kind = pkImage;
  item.image = image;
  item.box = Fitted(box, image.size(), element.Has(efScaled), element.Has(efCentred));
  item.clip = clipper.For(item.box, box);
  page.items.push_back(std::move(item));
}

void AddQrCode(const TReportElement& element, const QRectF& box, TClipper& clipper, TReportPage& page) {
  const QImage& picture = element.QrPicture();
  if (picture.isNull()) return;
  TPagePrimitive item;
  item.kind = pkImage;
  item.flags = pfPixelated;
  item.image = picture;
  item.box = Fitted(box, item.image.size(), true, true);
  item.clip = clipper.For(item.box, box);
  page.items.push_back(std::move(item));
}

// How far `bars` must move across to keep kBarEdgeMm from the paper's
// left and right edges (0 when they do, or when they are too wide to).
double EdgeShift(const QRectF& bars, const QSizeF& paper) {
  const double edge = MmToPx(kBarEdgeMm);
  if (bars.width() > paper.width() - 2 * edge) return 0;
  if (bars.left() < edge) return edge - bars.left();
  if (bars.right() > paper.width() - edge) return paper.width() - edge - bars.right();
  return 0;
}

void AddBarcode(const TReportElement& element, const QRectF& box, TClipper& clipper, TReportPage& page) {
  const QString sequence = Interleaved25(element.Text());
  if (sequence.isEmpty()) return;
  TPagePrimitive item;
  item.kind = pkBars;
  item.text = sequence;
  item.module = element.Module();
  item.ratio = element.Ratio();
  const double width = Interleaved25Largura(sequence, item.ratio) * item.module;
  QRectF bars(box.left() + MmToPx(element.MarginLeftMm()), box.top(), width, box.height());
  // Printers leave the paper's edges unprinted: the bars move away from the
  // left or right edge, with their box, and are cut short at the top or
  // bottom edge (unless nothing would be left of them).
  const double shift = EdgeShift(bars, page.size);
  bars.translate(shift, 0);
  const QRectF limit = box.translated(shift, 0);
  const double edge = MmToPx(kBarEdgeMm);
  const double top = qMax(bars.top(), edge);
  const double bottom = qMin(bars.bottom(), page.size.height() - edge);
  if (bottom > top) bars.setCoords(bars.left(), top, bars.right(), bottom);
  item.box = bars;
  item.clip = clipper.For(item.box, element.Has(efFixedBox) ? limit : Unbounded());
  page.items.push_back(std::move(item));
}

void AddGraphic(const TReportElement& element, TPrimitiveKind kind, const QRectF& box, TClipper& clipper,
                TReportPage& page) {
  TPagePrimitive item;
  item.kind = kind;
  item.flags = element.Has(efDotted) ? unsigned(pfDotted) : 0u;
  item.box = box;
  const QRectF reach = kind == pkHLine   ? QRectF(box.left(), box.center().y() - 0.5, box.width(), 1)
                       : kind == pkVLine ? QRectF(box.center().x() - 0.5, box.top(), 1, box.height())
                                         : box.adjusted(-0.5, -0.5, 0.5, 0.5);
  item.clip = clipper.For(reach, Unbounded());
  page.items.push_back(std::move(item));
}

// Cluster `i` is a blank of its own, which separates words (a blank that
// carries a combining mark is part of a word).
bool IsBlank(const QString& text, const std::vector<qsizetype>& bounds, std::size_t i) {
  return bounds[i + 1] - bounds[i] == 1 && text[bounds[i]] == QLatin1Char(' ');
}

// The most of `count` clusters (at least one) whose width, `measure(n)` for
// the first n, stays within `width`; `fitWidth` receives it. Widths grow
// with n: n doubles until a width is too large, then the last step is
// halved, so the clusters measured stay within a few times those that fit
// and a long word is broken in time proportional to its length (times a
// logarithm), not its square.
template <typename Measure>
std::size_t Fitting(std::size_t count, double width, double& fitWidth, Measure measure) {
  std::size_t fit = 0;
  std::size_t over = count + 1;
  for (std::size_t n = 1;; n = std::min(2 * n, count)) {
    const double w = measure(n);
    if (w > width) {
      over = n;
      break;
    }
    fit = n;
    fitWidth = w;
    if (n == count) return fit;
  }
  while (over - fit > 1) {
    const std::size_t n = fit + (over - fit) / 2;
    const double w = measure(n);
    if (w > width) {
      over = n;
    } else {
      fit = n;
      fitWidth = w;
    }
  }
  if (fit == 0) {
    fit = 1;
    fitWidth = measure(1);
  }
  return fit;
}

// The advance of `text` in font pixels. Qt sums advances in 26.6 fixed
// point, so one measure beyond 2^25 font pixels wraps round to a negative
// (or wrong) width: a text long enough to come near is measured in halves,
// split where no surrogate pair is cut, and the halves summed in double. A
// single character that still measures negative counts as infinitely wide.
double Advance(const QFontMetricsF& metrics, QStringView text) {
  // Well below 2^25 font pixels for any character of a report font.
  constexpr qsizetype kTrecho = 1024;
  if (text.size() <= kTrecho) {
    const double advance = metrics.horizontalAdvance(text.toString());
    if (advance >= 0) return advance;
    if (text.size() <= 2 && (text.size() == 1 || text[0].isHighSurrogate()))
      return std::numeric_limits<double>::infinity();
  }
  qsizetype half = text.size() / 2;
  if (text[half].isLowSurrogate() && text[half - 1].isHighSurrogate()) ++half;
  return Advance(metrics, text.first(half)) + Advance(metrics, text.sliced(half));
}

}  // namespace

std::vector<TWrappedLine> WrapText(const QString& text, const QFont& font, double width, bool oneLine) {
  const QFontMetricsF metrics(font);
  auto measure = [&](const QString& s) { return Advance(metrics, s) / kTextScale; };
  std::vector<TWrappedLine> lines;
  auto push = [&](const QString& s, double w, bool end) { lines.push_back({s, w, end}); };
  const QStringList paragraphs = text.split(QLatin1Char('\n'));
  for (QString paragraph : paragraphs) {
    if (paragraph.endsWith(QLatin1Char('\r'))) paragraph.chop(1);
    const double whole = measure(paragraph);
    if (oneLine || whole <= width) {
      push(paragraph, whole, true);
      continue;
    }
    const std::vector<qsizetype> bounds = GraphemeBounds(paragraph);
    auto piece = [&](std::size_t from, std::size_t to) { return paragraph.mid(bounds[from], bounds[to] - bounds[from]); };
    QString line;
    double lineWidth = 0;
    for (std::size_t first = 0; first + 1 < bounds.size();) {
      if (IsBlank(paragraph, bounds, first)) {
        ++first;
        continue;
      }
      std::size_t last = first + 1;  // the word is the clusters [first, last)
      while (last + 1 < bounds.size() && !IsBlank(paragraph, bounds, last)) ++last;
      const QString word = piece(first, last);
      // The candidate line is measured whole: the faces and shapes of its
      // characters depend on their neighbours (digits and blanks take the
      // script before them). The time stays linear: what is measured is
      // bounded by the words that fit on one line.
      const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      const double candidateWidth = measure(candidate);
      if (candidateWidth <= width) {
        line = candidate;
        lineWidth = candidateWidth;
        first = last;
        continue;
      }
      if (!line.isEmpty()) push(line, lineWidth, false);
      // The word opens a line; while it is wider than the line, the most of
      // its clusters that fit (at least one) go on a line of their own.
      line.clear();
      for (std::size_t from = first; line.isEmpty();) {
        double fitWidth = 0;
        const std::size_t fit =
            Fitting(last - from, width, fitWidth, [&](std::size_t n) { return measure(piece(from, from + n)); });
        if (from + fit == last) {
          line = piece(from, last);
          lineWidth = fitWidth;
        } else {
          push(piece(from, from + fit), fitWidth, false);
          from += fit;
        }
      }
      first = last;
    }
    push(line, lineWidth, true);
  }
  return lines;
}

double PrintedHeight(const TReportElement& element) {
  if (element.Kind() != ekMemo || !element.Has(efGrows) || element.Text().isEmpty())
    return element.Box().height();
  const auto lines =
      WrapText(Shown(element, element.Text()), element.Font(), element.Box().width(), element.Has(efOneLine));
  return qMax(element.Box().height(), element.LineHeight() * double(lines.size()));
}

double PrintedHeight(const TReportBand& band) { return TGrowth(band.Elements()).BandHeight(band.Height()); }

TGrowth::TGrowth(const std::vector<std::unique_ptr<TReportElement>>& elements) {
  struct TGrowing {
    QRectF box;
    double growth;
  };
  std::vector<TGrowing> growing;
  for (const auto& element : elements)
    if (element->Visible() && element->Has(efGrows))
      growing.push_back({element->Box(), qMax(0.0, PrintedHeight(*element) - element->Box().height())});
  if (growing.empty()) return;
  // In the order of their tops, a growing element is first moved by those
  // above it, then pushes what lies below it by its move plus its growth.
  std::stable_sort(growing.begin(), growing.end(),
                   [](const TGrowing& a, const TGrowing& b) { return a.box.top() < b.box.top(); });
  for (const TGrowing& g : growing) {
    const double moved = ShiftAt(g.box.top());
    fPushes.push_back({g.box.bottom(), moved + g.growth, g.box.top() + moved + g.box.height() + g.growth});
  }
}

double TGrowth::ShiftAt(double y) const {
  double shift = 0;
  for (const TPush& push : fPushes)
    if (y >= push.from - kBelowTolerance) shift = qMax(shift, push.amount);
  return shift;
}

QRectF TGrowth::Moved(const TReportElement& element) const {
  const QRectF& box = element.Box();
  if (fPushes.empty()) return box;
  switch (element.Kind()) {
    case ekHLine:
      // A rule lies where it is drawn, through the middle of its box.
      return box.translated(0, ShiftAt(box.center().y()));
    case ekVLine:
    case ekFrame: {
      // A rule or frame that reaches past a growing element stretches with it.
      const double top = ShiftAt(box.top());
      return QRectF(box.left(), box.top() + top, box.width(), box.height() + ShiftAt(box.bottom()) - top);
    }
    default: return box.translated(0, ShiftAt(box.top()));
  }
}

double TGrowth::BandHeight(double designHeight) const {
  double height = designHeight;
  for (const TPush& push : fPushes) height = qMax(height, qMax(designHeight + push.amount, push.printedBottom));
  return height;
}

void LayoutElements(const std::vector<std::unique_ptr<TReportElement>>& elements, QPointF origin,
                    const QRectF& area, TReportPage& page) {
  TClipper clipper(page, area);
  const TGrowth growth(elements);
  for (const auto& element : elements) {
    if (!element->Visible()) continue;
    const QRectF box = growth.Moved(*element).translated(origin);
    switch (element->Kind()) {
      case ekLabel:
      case ekAngleLabel: AddLabel(*element, box, clipper, page); break;
      case ekMemo: AddMemo(*element, box, clipper, page); break;
      case ekImage: AddImage(*element, box, clipper, page); break;
      case ekQrCode: AddQrCode(*element, box, clipper, page); break;
      case ekBarcode: AddBarcode(*element, box, clipper, page); break;
      case ekHLine: AddGraphic(*element, pkHLine, box, clipper, page); break;
      case ekVLine: AddGraphic(*element, pkVLine, box, clipper, page); break;
      case ekFrame: AddGraphic(*element, pkFrame, box, clipper, page); break;
    }
  }
}

}  // namespace cob::report
