#include "print/report/output/HtmlOutput.h"

#include "print/report/PageRenderer.h"
#include "print/report/ReportFonts.h"
#include "print/report/ReportTypes.h"
#include "print/report/output/OutputFile.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>

namespace cob::report {

namespace {

QString Px(double value) { return QString::number(value, 'f', 2) + QStringLiteral("px"); }

QString Geometry(const QRectF& box) {
  return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
      .arg(Px(box.left()), Px(box.top()), Px(box.width()), Px(box.height()));
}

QByteArray GraphicsPng(const TReportPage& page) {
  QImage image(qMax(1, qRound(page.size.width())), qMax(1, qRound(page.size.height())),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    RenderPage(painter, page, 1.0, TRenderOptions{.text = false, .graphics = true});
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

QString FontCss(const QFont& font) {
  return QStringLiteral("font-family:%1;font-size:%2;font-weight:%3;")
      .arg(CssFontFamilies(font.family()), Px(font.pixelSize() / kTextScale),
           font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
}

// Millimetres with two decimals, cut (not rounded) so that a page never
// reaches past the sheet it is printed on.
QString Mm(double px) {
  return QString::number(std::floor(PxToMm(px) * 100.0 + 1e-6) / 100.0, 'f', 2) + QStringLiteral("mm");
}

// The @page rule: the paper of the report's pages, without margins (the
// layouts carry their own).
QString PageRule(const TPageStore& pages) {
  if (pages.Count() == 0) return QStringLiteral("@page{size:A4;margin:0;}\n");
  const QSizeF size = pages.Page(0).size;
  const QSizeF a4(MmToPx(210), MmToPx(297));
  const auto near = [](const QSizeF& a, const QSizeF& b) {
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
  QString style = FontCss(item.font) + QStringLiteral("line-height:%1;").arg(Px(item.box.height()));
  if (item.flags & pfRotated) {
    style += QStringLiteral("left:%1;top:%2;width:%3;height:%4;transform-origin:0 0;transform:rotate(-90deg);")
                 .arg(Px(item.origin.x()), Px(item.origin.y()), Px(item.box.height()), Px(item.box.width()));
  } else {
    style += Geometry(item.box);
    if (item.flags & pfJustify) style += QStringLiteral("text-align:justify;text-align-last:justify;");
  }
  return QStringLiteral("<div class=\"t\" style=\"%1\">%2</div>").arg(style, item.text.toHtmlEscaped());
}

void AppendPage(QString& html, const TReportPage& page) {
  html += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2;\">\n")
              .arg(Mm(page.size.width()), Mm(page.size.height()));
  html += QStringLiteral("<img alt=\"\" src=\"data:image/png;base64,%1\" style=\"width:100%;height:100%;\">\n")
              .arg(QString::fromLatin1(GraphicsPng(page).toBase64()));
  for (const TPagePrimitive& item : page.items) {
    if (item.kind != pkText) continue;
    if (item.clip < 0) {
      html += TextDiv(item) + QLatin1Char('\n');
      continue;
    }
    // The cut is a box that hides what passes it; the text inside is placed
    // relative to that box.
    const QRectF& clip = page.clips[std::size_t(item.clip)];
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
                     ".page img{position:absolute;left:0;top:0;}\n"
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
  for (const TReportPage& page : pages.All()) AppendPage(html, page);
  html += QStringLiteral("</body>\n</html>\n");
  return html.toUtf8();
}

void WriteHtml(const TPageStore& pages, const QString& title, const QString& fileName) {
  TOutputFile file(fileName);
  file.Device().write(HtmlDocument(pages, title));
  file.Commit();
}

}  // namespace cob::report
