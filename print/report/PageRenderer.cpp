#include "print/report/PageRenderer.h"

#include "print/report/ReportFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVarLengthArray>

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

void DrawBars(QPainter& painter, const TPagePrimitive& item) {
  QVarLengthArray<QRectF, 128> bars;
  double x = item.box.left();
  bool bar = true;
  for (QChar element : item.text) {
    const double width = item.module * (element == u'w' ? item.ratio : 1.0);
    if (bar) bars.append(QRectF(x, item.box.top(), width, item.box.height()));
    x += width;
    bar = !bar;
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRects(bars.constData(), int(bars.size()));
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

// Two-colour pictures (codes painted one pixel per module) keep sharp edges.
void DrawImage(QPainter& painter, const TPagePrimitive& item) {
  const bool sharp = (item.flags & pfPixelated) || item.image.depth() == 1;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !sharp);
  painter.drawImage(item.box, item.image);
}

}  // namespace

void RenderPage(QPainter& painter, const TReportPage& page, double scale, TRenderOptions options) {
  painter.save();
  painter.scale(scale, scale);
  const QTransform pageTransform = painter.worldTransform();
  TFrame frame = frPage;
  int clip = -1;
  for (const TPagePrimitive& item : page.items) {
    const bool isText = item.kind == pkText;
    if (isText ? !options.text : !options.graphics) continue;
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
      case pkImage: DrawImage(painter, item); break;
      case pkBars: DrawBars(painter, item); break;
      case pkHLine:
      case pkVLine:
      case pkFrame: DrawGraphic(painter, item); break;
    }
  }
  painter.restore();
}

}  // namespace cob::report
