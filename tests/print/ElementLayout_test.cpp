/*
 * Tests how single report elements are placed, fitted and drawn, using the Laid helper, which puts
 * one element into a band at the page origin and returns the primitives laid out for it. Each case
 * adds a row, optionally sets lines, text, box or image, then calls Layout and checks the boxes,
 * text and flags of the primitives. Layout starts a fresh page each time, so an element can be
 * changed and laid out again. Other cases call band scaling, word wrapping, barcode encoding and
 * font mapping directly.
 */
#include "print/report/ElementLayout.h"

#include "print/report/ReportFonts.h"
#include "print/report/TextFitting.h"
#include "support/QtPrinters.h"
#include "ElementoIsolado.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace cob::report;

using elementoisolado::Laid;

TEST(ElementLayout, LabelsAlignInTheirBoxAndFixedBoxesFitTheirText) {
  struct Case {
    const char* name;
    unsigned flags;
    const char* text;
    // The box spans x from 100 to 220, so -1 means 220 minus the text width and -2 means 160, the
    // box centre, minus half the width.
    double expectedLeft;  // -1: the right edge minus the text width; -2: centred
    bool fitted;          // drawn smaller and cut with an ellipsis, inside the box
  };
  const Case cases[] = {
      {"left", 0, "Vencimento", 100, false},
      {"right, fixed", efRight | efFixedBox, "1.234,56", -1, false},
      {"centre, fixed", efCentre | efFixedBox, "748-X", -2, false},
      {"too long, fixed: cut with an ellipsis inside the box", efFixedBox,
       "Um nome de pagador muito maior do que a caixa que o recebe", 100, true},
      {"too long, sized to its text: not cut", 0, "Um nome de pagador muito maior do que a caixa", 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Laid laid;
    // The row gives name, kind, box (left, top, width, height), font height, flags and text; the
    // element reference stays valid for TextWidth after layout.
    TReportElement& e = laid.Add({"e", ekLabel, {100, 10, 120, 14}, 12, c.flags, c.text});
    const auto& items = laid.Layout();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_DOUBLE_EQ(items[0].box.top(), 10);
    EXPECT_EQ(items[0].source, QStringLiteral("e"));
    if (c.fitted) {
      // A fitted label must carry both marks, the shrunk face and the cut, not just one.
      EXPECT_EQ(items[0].flags & (pfShrunk | pfCut), pfShrunk | pfCut);
      EXPECT_TRUE(items[0].text.endsWith(kEllipsis)) << items[0].text.toStdString();
      EXPECT_TRUE(items[0].text.startsWith(QStringLiteral("Um nome de"))) << items[0].text.toStdString();
      EXPECT_DOUBLE_EQ(items[0].box.left(), 100);
      // The cut text may reach half a pixel past the box's right edge at 220.
      EXPECT_LE(items[0].box.right(), 220.5);
      // Dividing the primitive's pixel size by kTextScale gives the face height, which must have
      // dropped to the smallest face allowed.
      EXPECT_DOUBLE_EQ(items[0].font.pixelSize() / kTextScale, kSmallestFontPx);
      continue;
    }
    const double width = e.TextWidth();
    // Example: with a 40 pixel text, right aligned gives 220 - 40 = 180, and centred gives 160 -
    // 20 = 140.
    const double left = c.expectedLeft == -1 ? 220 - width : c.expectedLeft == -2 ? 160 - width / 2 : c.expectedLeft;
    EXPECT_NEAR(items[0].box.left(), left, 1e-9);
    EXPECT_NEAR(items[0].box.width(), width, 1e-9);
    // A text drawn as set is not clipped, which the layout marks with -1.
    EXPECT_EQ(items[0].clip, -1);
    EXPECT_EQ(items[0].flags & (pfShrunk | pfCut), 0u);
  }
}

TEST(ElementLayout, MemoWrapsAndJustifiesInItsBox) {
  Laid laid;
  // The row names Courier New as the face after an empty text.
  TReportElement& memo = laid.Add({"m", ekMemo, {0, 0, 150, 40}, 10, efFixedBox | efJustify, "", "Courier New"});
  // Courier: every character is 0.6 of the height wide, so 150 pixels hold
  // 25 characters.
  memo.SetLines({QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg"), QStringLiteral("hhhh")});
  const auto& items = laid.Layout();
  const double lineHeight = memo.LineHeight();
  ASSERT_GT(lineHeight, 10);
  // The first paragraph wraps to two lines and "hhhh" is the third.
  ASSERT_EQ(items.size(), 3u);
  // The first five words take 24 characters; adding " ffff" would need 29, more than the 25 that
  // fit.
  EXPECT_EQ(items[0].text, QStringLiteral("aaaa bbbb cccc dddd eeee"));
  EXPECT_TRUE(items[0].flags & pfJustify);
  EXPECT_DOUBLE_EQ(items[0].box.width(), 150);
  EXPECT_EQ(items[1].text, QStringLiteral("ffff gggg"));
  EXPECT_FALSE(items[1].flags & pfJustify);  // last line of its paragraph
  // The box top is 0, so the second line starts exactly one line height down.
  EXPECT_NEAR(items[1].box.top(), lineHeight, 1e-9);
  for (const auto& item : items) {
    SCOPED_TRACE(item.text.toStdString());
    EXPECT_LE(item.box.bottom(), 40 + 1e-9);
    EXPECT_EQ(item.flags & (pfShrunk | pfCut), 0u);
  }
}

// A fixed memo whose lines do not fit is drawn in a smaller face; at the
// smallest face it keeps the lines that fit whole and ends the last one with
// an ellipsis. A centred block taller than its box starts at the top; a box
// lower than one line still shows its first line.
TEST(ElementLayout, FixedMemoShrinksThenCutsVisibly) {
  struct Case {
    const char* name;
    double boxHeight;  // in lines of the design face
    unsigned flags;
    std::vector<const char*> expected;
    unsigned fit;
  };
  const Case cases[] = {
      {"room for all five", 5, 0, {"um", "dois", "tres", "quatro", "cinco"}, 0},
      {"room for four and a half: smaller face, nothing lost", 4.5, 0, {"um", "dois", "tres", "quatro", "cinco"},
       pfShrunk},
      {"room for two and a half: three lines at the floor, the last cut", 2.5, 0, {"um", "dois", "tres\u2026"},
       pfShrunk | pfCut},
      {"centred, room for two and a half of five", 2.5, efVCentre, {"um", "dois", "tres\u2026"}, pfShrunk | pfCut},
      {"lower than one line", 0.6, 0, {"um\u2026"}, pfShrunk | pfCut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Laid laid;
    TReportElement& memo = laid.Add({"m", ekMemo, {0, 100, 300, 10}, 10, efFixedBox | c.flags});
    const double lineHeight = memo.LineHeight();
    // Example: 2.5 lines hold only two lines at the design face, so the memo shrinks to the floor,
    // where three fit and the third ends in an ellipsis.
    memo.SetBox(QRectF(0, 100, 300, c.boxHeight * lineHeight));
    memo.SetLines({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres"), QStringLiteral("quatro"),
                   QStringLiteral("cinco")});
    QStringList drawn;
    for (const auto& item : laid.Layout()) {
      drawn << item.text;
      // Every drawn line of a case carries the same marks, so a cut memo flags its whole lines as
      // cut too.
      EXPECT_EQ(item.flags & (pfShrunk | pfCut), c.fit);
      // A box lower than one line cannot hold its first line, so that case skips the bounds check.
      if (c.boxHeight >= 1) {
        EXPECT_GE(item.box.top(), memo.Box().top() - 0.5);
        EXPECT_LE(item.box.bottom(), memo.Box().bottom() + 0.5);
      }
    }
    QStringList expected;
    for (const char* e : c.expected) expected << QString::fromUtf8(e);
    EXPECT_EQ(drawn, expected);
  }
}

// Tabs and carriage returns inside a text print as blanks on every label
// and memo, whether the text is drawn as set, in a smaller face or cut; a
// memo still breaks its line at LF and at CR LF, also where the CR ends one
// part of the text and the LF opens the next.
TEST(ElementLayout, TabsAndCarriageReturnsPrintAsBlanks) {
  // Longer than a 120 pixel fixed label holds even at the smallest face.
  const QString longo = QStringLiteral("Um nome de pagador muito maior do que a caixa que o recebe");
  struct Case {
    const char* name;
    TElementKind kind;
    unsigned flags;
    QSizeF box;
    TTextParts parts;
    QStringList expected;  // the lines drawn; empty: one label line, checked below
    bool cut;
  };
  const Case cases[] = {
      {"label sized to its text", ekLabel, 0, {120, 14}, {{QStringLiteral("andar\tfundos"), kpCutFirst}},
       {QStringLiteral("andar fundos")}, false},
      {"label: CR alone, CR LF, a CR at the end", ekLabel, efFixedBox, {300, 14},
       {{QStringLiteral("Sala\r204\r\nbloco\r"), kpCutFirst}}, {QStringLiteral("Sala 204 bloco")}, false},
      {"fixed label cut at the floor", ekLabel, efFixedBox, {120, 14},
       {{QString(longo).replace(QLatin1Char(' '), QLatin1Char('\t')), kpCutFirst}}, {}, true},
      {"memo: LF and CR LF break lines, tab and CR are blanks", ekMemo, 0, {300, 60},
       {{QStringLiteral("andar\tfundos\r\nsala\r2\nfim"), kpCutFirst}},
       {QStringLiteral("andar fundos"), QStringLiteral("sala 2"), QStringLiteral("fim")}, false},
      {"fixed memo fitted: CR LF across two parts", ekMemo, efFixedBox, {300, 12},
       {{QStringLiteral("linha\tum\r"), kpCutFirst}, {QStringLiteral("\nlinha\tdois"), kpKeep}},
       {QStringLiteral("… linha dois")}, true},
      {"fixed memo in a smaller face: a part's CR not before a line break", ekMemo, efFixedBox, {80, 12},
       {{QStringLiteral("rua\r"), kpKeep}, {QStringLiteral("centro\tnorte"), kpCutFirst}},
       {QStringLiteral("rua centro norte")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Laid laid;
    TReportElement& e = laid.Add({"e", c.kind, {0, 0, c.box.width(), c.box.height()}, 12, c.flags});
    e.SetText(c.parts);
    QStringList drawn;
    for (const auto& item : laid.Layout()) {
      drawn << item.text;
      // Each drawn line, not just the last, must agree with the case's cut mark.
      EXPECT_EQ(bool(item.flags & pfCut), c.cut) << item.text.toStdString();
      EXPECT_FALSE(item.text.contains(QLatin1Char('\t')) || item.text.contains(QLatin1Char('\r')) ||
                   item.text.contains(QLatin1Char('\n')))
          << item.text.toStdString();
    }
    if (c.expected.isEmpty()) {
      ASSERT_EQ(drawn.size(), 1);
      EXPECT_TRUE(drawn[0].startsWith(QStringLiteral("Um nome"))) << drawn[0].toStdString();
      EXPECT_TRUE(drawn[0].endsWith(kEllipsis)) << drawn[0].toStdString();
    } else {
      EXPECT_EQ(drawn, c.expected);
    }
  }
  // A label is measured as it is drawn: the tab takes a blank's width.
  Laid laid;
  TReportElement& tab = laid.Add({"t", ekLabel, {0, 0, 120, 14}, 12, 0, "andar\tfundos"});
  TReportElement& blank = laid.Add({"b", ekLabel, {0, 20, 120, 14}, 12, 0, "andar fundos"});
  // The tab and the blank measure alike, so both labels get the same width.
  EXPECT_DOUBLE_EQ(tab.TextWidth(), blank.TextWidth());
  // A growing memo grows by its lines as drawn: CR LF is one break.
  TReportElement& memo = laid.Add({"m", ekMemo, {0, 40, 300, 10}, 12, efGrows});
  memo.SetText(QStringLiteral("um\r\ndois\r\ntres"));
  // Example: "um", "dois", "tres" give three lines; if CR and LF each broke, there would be five.
  EXPECT_DOUBLE_EQ(PrintedHeight(memo), 3 * memo.LineHeight());
}

TEST(ElementLayout, VerticalCentringAndTurnedLabels) {
  Laid laid;
  TReportElement& label = laid.Add({"l", ekLabel, {0, 100, 200, 40}, 10, efVCentre | efFixedBox, "meio"});
  TReportElement& memo = laid.Add({"m", ekMemo, {0, 200, 200, 60}, 10, efVCentre | efFixedBox});
  memo.SetLines({QStringLiteral("um"), QStringLiteral("dois")});
  TReportElement& turned = laid.Add({"t", ekAngleLabel, {300, 0, 12, 80}, 9, efCentre, "Quelvaro"});
  const auto& items = laid.Layout();
  ASSERT_EQ(items.size(), 4u);
  const double h = label.LineHeight();
  // The single line sits in the middle of the 40 pixel box: the slack 40 - h is split evenly above
  // and below.
  EXPECT_NEAR(items[0].box.top(), 100 + (40 - h) / 2, 1e-9);
  // The memo centres its two lines as one block in its 60 pixel box, and the second line follows
  // one line height below.
  EXPECT_NEAR(items[1].box.top(), 200 + (60 - 2 * h) / 2, 1e-9);
  EXPECT_NEAR(items[2].box.top(), 200 + (60 - 2 * h) / 2 + h, 1e-9);
  // Reads upwards from the bottom of its box, centred along the box.
  EXPECT_TRUE(items[3].flags & pfRotated);
  EXPECT_NEAR(items[3].origin.x(), 300, 1e-9);
  // The text starts at the box's left edge, x 300, and its baseline start lies above the bottom at
  // 80 by half the room left along the box.
  EXPECT_NEAR(items[3].origin.y(), 80 - (80 - turned.TextWidth()) / 2, 1e-9);
}

TEST(ElementLayout, ScaleMultipliesGeometryAndFonts) {
  TImagePool pool;
  // Band 768 wide and 413 tall; scaling by 1.5 gives 1152 and 619.5.
  TReportBand band(QStringLiteral("b"), 768, 413, &pool);
  TReportElement& e = band.AddElement({"e", ekBarcode, {10, 20, 432, 58}, 12});
  // From the checks below: module 1 scales to 1.5 and margin 5 mm to 7.5 mm, while ratio 3.0 stays
  // as it is.
  e.SetBarcode(1, 3.0, 5, 1);
  band.SetLeft(19);
  band.Scale(1.5);
  EXPECT_DOUBLE_EQ(band.Width(), 1152);
  EXPECT_DOUBLE_EQ(band.Height(), 619.5);
  EXPECT_DOUBLE_EQ(band.Left(), 28.5);
  // Every coordinate of the box 10, 20, 432, 58 is multiplied by 1.5.
  EXPECT_EQ(e.Box(), QRectF(15, 30, 648, 87));
  EXPECT_DOUBLE_EQ(e.FontHeight(), 18);
  EXPECT_DOUBLE_EQ(e.Module(), 1.5);
  EXPECT_DOUBLE_EQ(e.Ratio(), 3.0);
  EXPECT_DOUBLE_EQ(e.MarginLeftMm(), 7.5);
}

TEST(ElementLayout, WrapBreaksWordsLongerThanTheLine) {
  const QFont font = ReportFont(QStringLiteral("Courier New"), 10, false, false);
  // Courier characters are 0.6 of the 10 pixel face wide, 6 pixels, so 60.1 holds ten, and the
  // twenty digit word is broken in two.
  const auto lines = WrapText(QStringLiteral("12345678901234567890 fim"), font, 60.1, false);  // 10 characters
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, QStringLiteral("1234567890"));
  EXPECT_EQ(lines[1].text, QStringLiteral("1234567890"));
  EXPECT_EQ(lines[2].text, QStringLiteral("fim"));
  EXPECT_TRUE(lines[2].paragraphEnd);
  // With the last argument set, the same text stays as one line.
  EXPECT_EQ(WrapText(QStringLiteral("12345678901234567890 fim"), font, 60.1, true).size(), 1u);
}

TEST(ElementLayout, CodesAndPicturesDrawOnlyWhatTheyCan) {
  struct Case {
    const char* name;
    TElementRow row;
    QString text;
    QImage image;
    std::size_t primitives;
    QRectF box;  // of the primitive, when there is one
  };
  QImage wide(200, 50, QImage::Format_RGB32);
  wide.fill(Qt::red);
  const Case cases[] = {
      {"barcode, even digits", {"e", ekBarcode, {30, 20, 432, 58}}, QStringLiteral("1234"), {}, 1,
       QRectF(30 + MmToPx(1), 20, 4 + 4 * 9 + 5, 58)},  // 1 mm margin; ratio 3
      {"barcode, odd digits", {"e", ekBarcode, {10, 20, 432, 58}}, QStringLiteral("123"), {}, 0, {}},
      {"barcode, not digits", {"e", ekBarcode, {10, 20, 432, 58}}, QStringLiteral("12a4"), {}, 0, {}},
      {"qr code, square in the middle", {"e", ekQrCode, {0, 0, 90, 60}}, QStringLiteral("Quelvaro"), {}, 1,
       QRectF(15, 0, 60, 60)},
      {"qr code, blank payload", {"e", ekQrCode, {0, 0, 90, 60}}, QString(), {}, 0, {}},
      {"image missing", {"e", ekImage, {0, 0, 100, 100}, 0, efScaled}, {}, QImage(), 0, {}},
      {"image scaled, top left", {"e", ekImage, {0, 0, 100, 100}, 0, efScaled}, {}, wide, 1, QRectF(0, 0, 100, 25)},
      {"image scaled, centred", {"e", ekImage, {0, 0, 100, 100}, 0, efScaled | efCentred}, {}, wide, 1,
       QRectF(0, 37.5, 100, 25)},
      {"image at its size, cut at the box", {"e", ekImage, {0, 0, 100, 100}}, {}, wide, 1, QRectF(0, 0, 200, 50)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Laid laid;
    TReportElement& e = laid.Add(c.row);
    e.SetText(c.text);
    e.SetImage(c.image);
    const auto& items = laid.Layout();
    ASSERT_EQ(items.size(), c.primitives);
    if (c.primitives == 0) continue;
    EXPECT_NEAR(items[0].box.left(), c.box.left(), 1e-9);
    EXPECT_NEAR(items[0].box.top(), c.box.top(), 1e-9);
    EXPECT_NEAR(items[0].box.width(), c.box.width(), 1e-9);
    EXPECT_NEAR(items[0].box.height(), c.box.height(), 1e-9);
  }
}

TEST(ElementLayout, FontsMapWindowsFacesAndTheCutMark) {
  EXPECT_EQ(MappedFamily(QString()), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(MappedFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(MappedFamily(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QFontInfo(ReportFont(QStringLiteral("Courier New"), 9, false, false)).family(),
            QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QFontInfo(ReportFont(QString(), 9, true, false)).family(), QStringLiteral("Liberation Sans"));
  const QFont symbols = ReportFont(QStringLiteral("Wingdings"), 12, false, false);
  // Wingdings maps to DejaVu Sans, whose face must hold kTesoura for the cut mark to draw.
  EXPECT_EQ(QFontInfo(symbols).family(), QStringLiteral("DejaVu Sans"));
  EXPECT_TRUE(QFontMetricsF(symbols).inFont(kTesoura));
  // SymbolText turns a double quote into the kTesoura mark.
  EXPECT_EQ(SymbolText(QStringLiteral("\"")), QString(kTesoura));
}

}  // namespace
