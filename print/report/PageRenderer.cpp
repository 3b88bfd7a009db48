#include "print/report/PageRenderer.h"

#include "print/report/ReportFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVarLengthArray>
#include <cmath>
#include <optional>

namespace cob::report {

namespace {

constexpr double kPenWidth = 1.0;  // thin line: one design pixel

// Which frame the painter's world transform is in.
enum TFrame { frPage, frPlaced, frItem };

bool Placed(const TPagePrimitive& item) { return (item.flags & pfPlaced) && !item.glyphs.isEmpty(); }

// Text is drawn in its own frame: origin at the line's top-left, shaped at
// kTextScale; `page` maps design pixels to the device. Glyphs placed on the
// page share one frame, the page's at kTextScale, kept from line to line.
void DrawText(QPainter& painter, const QTransform& page, const TPagePrimitive& item, TFrame& frame) {
  painter.setPen(Qt::black);
  if (Placed(item)) {
    if (frame != frPlaced) {
      painter.setWorldTransform(QTransform::fromScale(1 / kTextScale, 1 / kTextScale) * page);
      frame = frPlaced;
    }
    for (const QGlyphRun& run : item.glyphs) painter.drawGlyphRun(QPointF(0, 0), run);
    return;
  }
  QTransform transform;
  transform.translate(item.origin.x(), item.origin.y());
  if (item.flags & pfRotated) transform.rotate(-90);
  transform.scale(1 / kTextScale, 1 / kTextScale);
  painter.setWorldTransform(transform * page);
  frame = frItem;
  painter.setFont(item.font);
  const double baseline = item.ascent * kTextScale;
  if (!item.glyphs.isEmpty()) {
    for (const QGlyphRun& run : item.glyphs) painter.drawGlyphRun(QPointF(0, 0), run);
  } else if (item.flags & pfJustify) {
    // Words spread so that the line fills the box: the gaps share what the
    // words leave free.
    const QFontMetricsF metrics(item.font);
    const QStringList words = item.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    double wordsWidth = 0;
    QVarLengthArray<double, 32> widths;
    for (const QString& word : words) {
      widths.append(metrics.horizontalAdvance(word));
      wordsWidth += widths.back();
    }
    const double gap = words.size() > 1
                           ? (item.box.width() * kTextScale - wordsWidth) / double(words.size() - 1)
                           : 0;
    double x = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
      painter.drawText(QPointF(x, baseline), words[i]);
      x += widths[i] + gap;
    }
  } else {
    painter.drawText(QPointF(0, baseline), item.text);
  }
}

// The painter's world transform when it only scales and moves (the frame
// the page is drawn in on a raster device), else null.
std::optional<QTransform> Upright(const QPainter& painter) {
  const QTransform t = painter.worldTransform();
  if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0) return std::nullopt;
  return t;
}

void DrawBars(QPainter& painter, const TPagePrimitive& item, bool wholePixels) {
  // On whole device pixels: narrow and wide elements each take the same
  // whole number of pixels everywhere in the code; only where a narrow bar
  // gets two pixels or more, so that the rounded code keeps its width and
  // ratio.
  std::optional<QTransform> device = wholePixels ? Upright(painter) : std::nullopt;
  if (device && item.module * device->m11() < 2) device.reset();
  const double scale = device ? device->m11() : 1.0;
  const double narrow = device ? qMax(1.0, std::round(item.module * scale)) : item.module;
  const double wide =
      device ? qMax(narrow + 1, std::round(item.module * item.ratio * scale)) : item.module * item.ratio;
  const QRectF box = device ? device->mapRect(item.box) : item.box;
  const double top = device ? std::round(box.top()) : box.top();
  const double height = device ? std::round(box.bottom()) - top : box.height();
  QVarLengthArray<QRectF, 128> bars;
  double x = device ? std::round(box.left()) : box.left();
  bool bar = true;
  for (QChar element : item.text) {
    const double width = element == u'w' ? wide : narrow;
    if (bar) bars.append(QRectF(x, top, width, height));
    x += width;
    bar = !bar;
  }
  painter.save();
  if (device) painter.setWorldTransform(QTransform());
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRects(bars.constData(), int(bars.size()));
  painter.restore();
}

void DrawGraphic(QPainter& painter, const TPagePrimitive& item) {
  QPen pen(Qt::black, kPenWidth, (item.flags & pfDotted) ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const QRectF& box = item.box;
  switch (item.kind) {
    case pkHLine:
      painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
      break;
    case pkVLine:
      painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
      break;
    default:
      painter.drawRect(box.adjusted(kPenWidth / 2, kPenWidth / 2, -kPenWidth / 2, -kPenWidth / 2));
      break;
  }
}

// Two-colour pictures (codes painted one pixel per module) keep sharp edges;
// on whole device pixels each picture pixel takes the same whole number of
// device pixels (when the box has one for each), the picture centred in its
// box.
void DrawImage(QPainter& painter, const TPagePrimitive& item, bool wholePixels) {
  const bool sharp = IsCode(item);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !sharp);
  const std::optional<QTransform> device = sharp && wholePixels ? Upright(painter) : std::nullopt;
  const QRectF box = device ? device->mapRect(item.box) : QRectF();
  // Whole device pixels for every picture pixel, where the box has them.
  const double per = std::floor(qMin(box.width() / item.image.width(), box.height() / item.image.height()));
  if (!device || per < 1) {
    painter.drawImage(item.box, item.image);
    return;
  }
  QRectF target(0, 0, per * item.image.width(), per * item.image.height());
  target.moveCenter(box.center());
  target.moveTopLeft(QPointF(std::round(target.left()), std::round(target.top())));
  painter.save();
  painter.setWorldTransform(QTransform());
  painter.drawImage(target, item.image);
  painter.restore();
}

}  // namespace

bool IsCode(const TPagePrimitive& item) {
  return item.kind == pkBars || (item.kind == pkImage && ((item.flags & pfPixelated) || item.image.depth() == 1));
}

void RenderPage(QPainter& painter, const TReportPage& page, double scale, TRenderOptions options) {
  painter.save();
  painter.scale(scale, scale);
  const QTransform pageTransform = painter.worldTransform();
  TFrame frame = frPage;
  int clip = -1;
  for (const TPagePrimitive& item : page.items) {
    const bool isText = item.kind == pkText;
    if (isText ? !options.text : !options.graphics) continue;
    if (!options.codes && IsCode(item)) continue;
    // Cuts are given on the page, and everything but text is drawn there.
    if (frame != frPage && (!isText || item.clip != clip)) {
      painter.setWorldTransform(pageTransform);
      frame = frPage;
    }
    if (item.clip != clip) {
      if (item.clip < 0)
        painter.setClipping(false);
      else
        painter.setClipRect(page.clips[std::size_t(item.clip)]);
      clip = item.clip;
    }
    switch (item.kind) {
      case pkText: DrawText(painter, pageTransform, item, frame); break;
      case pkImage: DrawImage(painter, item, options.wholePixels); break;
      case pkBars: DrawBars(painter, item, options.wholePixels); break;
      case pkHLine:
      case pkVLine:
      case pkFrame: DrawGraphic(painter, item); break;
    }
  }
  painter.restore();
}

}  // namespace cob::report
