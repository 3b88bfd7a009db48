/*
 * Writes the report's pages as one self-contained HTML document. Each page becomes a div sized in
 * millimetres that holds three layers: a PNG of its graphics, rendered by RenderPage with text and
 * codes left out; an SVG overlay that draws its bars and QR codes as vector paths; and one
 * absolutely placed div per text primitive. Clipped primitives use the page's clip rectangles.
 * Codes refer to an SVG clipPath written once per clip, and text is wrapped in an overflow-hidden
 * div at the clip's box. The @page rule takes its paper size from the first page.
 */
#include "print/report/output/HtmlOutput.h"

#include "print/report/PageRenderer.h"
#include "print/report/ReportFonts.h"
#include "print/report/ReportTypes.h"
#include "print/report/output/OutputFile.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>
#include <vector>

namespace cob::report {

namespace {

// Two decimals, for example 3.5 becomes "3.50px".
QString Px(double value) { return QString::number(value, 'f', 2) + QStringLiteral("px"); }

QString Geometry(const QRectF& box) {
  return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
      .arg(Px(box.left()), Px(box.top()), Px(box.width()), Px(box.height()));
}

// One image pixel per design pixel (scale 1.0), rounded and at least 1×1. The transparent fill
// lets the page div's white background show through.
QByteArray GraphicsPng(const TReportPage& page) {
  QImage image(qMax(1, qRound(page.size.width())), qMax(1, qRound(page.size.height())),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    RenderPage(painter, page, 1.0, TRenderOptions{.text = false, .graphics = true, .codes = false});
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// A length in design pixels for SVG: at most three decimals, no trailing
// zeros.
QString Num(double value) {
  // For example, 2.500 becomes "2.5" and 3.000 becomes "3". A value like -0.0004 becomes "-0.000",
  // then "-0", and is returned as "0".
  QString text = QString::number(value, 'f', 3);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The bars as one path, in design pixels.
QString BarsPath(const TPagePrimitive& item) {
  QString path;
  double x = item.box.left();
  // Elements alternate bar, space, bar, starting with a bar. A 'w' is ratio modules wide and any
  // other character one module. With module 1 and ratio 3, "nw" gives a 1-wide bar at x, then a
  // 3-wide space.
  bool bar = true;
  for (QChar element : item.text) {
    const double width = item.module * (element == u'w' ? item.ratio : 1.0);
    if (bar)
      path += QStringLiteral("M%1 %2h%3v%4h-%3z").arg(Num(x), Num(item.box.top()), Num(width), Num(item.box.height()));
    x += width;
    bar = !bar;
  }
  return QStringLiteral("<path d=\"%1\"/>").arg(path);
}

// The dark pixels of a code picture as one path of runs along its rows, in
// picture pixels scaled into the primitive's box.
QString PicturePath(const TPagePrimitive& item) {
  const QImage& image = item.image;
  QString path;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width();) {
      // Gray of 128 or more counts as light and is skipped. Each run of dark pixels in a row
      // becomes one rectangle one pixel high: a row 0 of "..##." gives "M2 0h2v1h-2z".
      if (qGray(image.pixel(x, y)) >= 128) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < image.width() && qGray(image.pixel(end, y)) < 128) ++end;
      path += QStringLiteral("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x);
      x = end;
    }
  }
  // The scale maps picture pixels onto the box: a 25-pixel-wide picture in a 50 px box is scaled
  // by 2.
  return QStringLiteral("<path transform=\"translate(%1 %2) scale(%3 %4)\" d=\"%5\"/>")
      .arg(Num(item.box.left()), Num(item.box.top()), QString::number(item.box.width() / image.width(), 'g', 10),
           QString::number(item.box.height() / image.height(), 'g', 10), path);
}

// Bars and QR codes drawn as vectors over the page's picture, so that a
// browser prints them at the printer's resolution and a reader can decode
// them; each cut by its clip.
QString CodesSvg(const TReportPage& page, int pageNo) {
  QString defs;
  QString body;
  // Records which clips already have a clipPath, so each is defined only once per page.
  std::vector<bool> defined(page.clips.size(), false);
  for (const TPagePrimitive& item : page.items) {
    if (!IsCode(item)) continue;
    const QString shape = item.kind == pkBars ? BarsPath(item) : PicturePath(item);
    // A negative clip means the code is drawn uncut.
    if (item.clip < 0) {
      body += shape + QLatin1Char('\n');
      continue;
    }
    // The page number in the id keeps ids unique across the pages of one document.
    const QString id = QStringLiteral("p%1c%2").arg(pageNo).arg(item.clip);
    if (!defined[std::size_t(item.clip)]) {
      const QRectF& clip = page.clips[std::size_t(item.clip)];
      defs += QStringLiteral("<clipPath id=\"%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/></clipPath>")
                  .arg(id, Num(clip.left()), Num(clip.top()), Num(clip.width()), Num(clip.height()));
      defined[std::size_t(item.clip)] = true;
    }
    body += QStringLiteral("<g clip-path=\"url(#%1)\">%2</g>\n").arg(id, shape);
  }
  // A page without codes gets no svg element.
  if (body.isEmpty()) return QString();
  // The viewBox is in design pixels; with preserveAspectRatio none it stretches onto the page div,
  // whose size is given in millimetres.
  return QStringLiteral("<svg class=\"codes\" viewBox=\"0 0 %1 %2\" preserveAspectRatio=\"none\" "
                        "shape-rendering=\"crispEdges\" fill=\"#000\">%3%4</svg>\n")
      .arg(Num(page.size.width()), Num(page.size.height()),
           defs.isEmpty() ? QString() : QStringLiteral("<defs>%1</defs>").arg(defs), body);
}

QString FontCss(const QFont& font) {
  // ReportFont multiplied the size by kTextScale, so dividing by it gives design pixels back.
  return QStringLiteral("font-family:%1;font-size:%2;font-weight:%3;")
      .arg(CssFontFamilies(font.family()), Px(font.pixelSize() / kTextScale),
           font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
}

// Millimetres with two decimals, cut (not rounded) so that a page never
// reaches past the sheet it is printed on.
QString Mm(double px) {
  // The 1e-6 keeps an exact length from dropping a hundredth: a width of MmToPx(210) that comes
  // back as 209.99999… still gives 210.00mm.
  return QString::number(std::floor(PxToMm(px) * 100.0 + 1e-6) / 100.0, 'f', 2) + QStringLiteral("mm");
}

// The @page rule: the paper of the report's pages, without margins (the
// layouts carry their own).
QString PageRule(const TPageStore& pages) {
  // With no pages, A4 is assumed.
  if (pages.Count() == 0) return QStringLiteral("@page{size:A4;margin:0;}\n");
  const QSizeF size = pages.Page(0).size;
  const QSizeF a4(MmToPx(210), MmToPx(297));
  const auto near = [](const QSizeF& a, const QSizeF& b) {
    // Sizes within one design pixel of A4 count as A4 in either orientation.
    return std::abs(a.width() - b.width()) < 1 && std::abs(a.height() - b.height()) < 1;
  };
  QString paper;
  if (near(size, a4))
    paper = QStringLiteral("A4 portrait");
  else if (near(size, a4.transposed()))
    paper = QStringLiteral("A4 landscape");
  else
    paper = Mm(size.width()) + QLatin1Char(' ') + Mm(size.height());
  return QStringLiteral("@page{size:%1;margin:0;}\n").arg(paper);
}

QString TextDiv(const TPagePrimitive& item) {
  // The line height equals the box height; the class .t keeps blanks and forbids wrapping.
  QString style = FontCss(item.font) + QStringLiteral("line-height:%1;").arg(Px(item.box.height()));
  if (item.flags & pfRotated) {
    // The div is placed at the primitive's origin with width and height swapped, then turned by
    // -90 degrees about its top-left corner, so the text reads upwards.
    style += QStringLiteral("left:%1;top:%2;width:%3;height:%4;transform-origin:0 0;transform:rotate(-90deg);")
                 .arg(Px(item.origin.x()), Px(item.origin.y()), Px(item.box.height()), Px(item.box.width()));
  } else {
    style += Geometry(item.box);
    // text-align-last is needed too: the primitive's single line is also its last line, so plain
    // justify would leave it unspread.
    if (item.flags & pfJustify) style += QStringLiteral("text-align:justify;text-align-last:justify;");
  }
  return QStringLiteral("<div class=\"t\" style=\"%1\">%2</div>").arg(style, item.text.toHtmlEscaped());
}

void AppendPage(QString& html, const TReportPage& page, int pageNo) {
  html += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2;\">\n")
              .arg(Mm(page.size.width()), Mm(page.size.height()));
  // The graphics layer is embedded as a base64 data URL and stretched over the whole page.
  html += QStringLiteral("<img alt=\"\" src=\"data:image/png;base64,%1\" style=\"width:100%;height:100%;\">\n")
              .arg(QString::fromLatin1(GraphicsPng(page).toBase64()));
  html += CodesSvg(page, pageNo);
  for (const TPagePrimitive& item : page.items) {
    if (item.kind != pkText) continue;
    if (item.clip < 0) {
      html += TextDiv(item) + QLatin1Char('\n');
      continue;
    }
    // The cut is a box that hides what passes it; the text inside is placed
    // relative to that box.
    const QRectF& clip = page.clips[std::size_t(item.clip)];
    // The inner div is positioned relative to the clip div, so the box and the origin are moved
    // into the clip's frame.
    TPagePrimitive moved = item;
    moved.box.translate(-clip.topLeft());
    moved.origin -= clip.topLeft();
    html += QStringLiteral("<div class=\"c\" style=\"%1\">%2</div>\n").arg(Geometry(clip), TextDiv(moved));
  }
  html += QStringLiteral("</div>\n");
}

}  // namespace

QByteArray HtmlDocument(const TPageStore& pages, const QString& title) {
  QString html = QStringLiteral(
                     "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                     "<style>\nbody{background:#808080;margin:0;padding:8px;}\n"
                     ".page{position:relative;background:#fff;margin:0 auto 8px auto;overflow:hidden;}\n"
                     ".page img,.page svg{position:absolute;left:0;top:0;}\n"
                     ".codes{width:100%;height:100%;}\n"
                     ".t{position:absolute;white-space:pre;color:#000;}\n"
                     ".c{position:absolute;overflow:hidden;}\n"
                     "%2"
                     // One page per sheet: a break after every page but the
                     // last, so no blank sheet follows.
                     "@media print{html,body{background:none;margin:0;padding:0;}"
                     ".page{margin:0;break-after:page;page-break-after:always;}"
                     ".page:last-child{break-after:auto;page-break-after:auto;}}\n"
                     "</style>\n</head>\n<body>\n")
                     .arg(title.toHtmlEscaped(), PageRule(pages));
  // Pages are numbered from 1 for the clip ids.
  for (int i = 0; i < pages.Count(); ++i) AppendPage(html, pages.Page(i), i + 1);
  html += QStringLiteral("</body>\n</html>\n");
  return html.toUtf8();
}

void WriteHtml(const TPageStore& pages, const QString& title, const QString& fileName) {
  // The whole document is built in memory before anything is written, then the file is committed.
  TOutputFile file(fileName);
  file.Device().write(HtmlDocument(pages, title));
  file.Commit();
}

}  // namespace cob::report
