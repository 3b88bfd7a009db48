/*
 * Checks how prepared pages are laid out: when a band moves to a new page, how a band taller than
 * the page is cut, how margins offset bands but not page elements, how growing memos stretch their
 * band, and how handlers hide, skip or end the output. Report builds the common test report, whose
 * band labels name both the band and the record. Texts flattens the prepared pages into page
 * number, text and top, in the order they were placed, so each test can compare the layout as a
 * list.
 */
#include "boleto/base/Error.h"
#include "print/report/Report.h"
#include "print/report/ElementLayout.h"

#include <QRegularExpression>
#include <map>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace cob::report;

// Every text primitive of the prepared pages.
struct Placed {
  // One-based page number.
  int page;
  QString text;
  // Top of the text's box in design pixels, margins included.
  double top;
};

// Only text primitives are collected; lines and frames are ignored. The order is page by page, and
// within a page it follows the page's item order.
std::vector<Placed> Texts(const TPageStore& pages) {
  std::vector<Placed> placed;
  for (int i = 0; i < pages.Count(); ++i)
    for (const TPagePrimitive& item : pages.Page(i).items)
      if (item.kind == pkText) placed.push_back({i + 1, item.text, item.box.top()});
  return placed;
}

// A report on paper exactly 1000 design pixels high (printable area 1000
// pixels without margins); each band carries one label naming itself and
// the record.
std::unique_ptr<TReport> Report(const std::vector<double>& bandHeights, int records) {
  // The hidden "rec" page element is where OnDataRecord stores the current record number before
  // the bands print. Each band's OnBeforePrint reads it back, so band B on record 2 shows "B2".
  // The raw report pointer captured by the handlers stays valid because the report owns its bands.
  auto report = std::make_unique<TReport>();
  report->SetPaper(QSizeF(PxToMm(800), PxToMm(1000)));
  for (std::size_t b = 0; b < bandHeights.size(); ++b) {
    // Bands are named 'A', 'B', 'C' in the order of their heights.
    const QString name = QString(QLatin1Char(char('A' + b)));
    TReportBand& band = report->AddBand(name, 768, bandHeights[b]);
    band.AddElement({"txt", ekLabel, {0, 0, 100, 12}, 10});
    band.OnBeforePrint = [name, r = report.get()](TReportBand& self, bool&) {
      self.Element(QStringLiteral("txt")).SetText(name + r->Element(QStringLiteral("rec")).Text());
    };
  }
  // A zero-size hidden label serves only to carry the record number; it never prints.
  report->AddPageElements(std::vector<TElementRow>{{"rec", ekLabel, {0, 0, 0, 0}, 10, efHidden}});
  report->OnDataCount = [records] { return records; };
  report->OnDataRecord = [r = report.get()](int recordNo) {
    r->Element(QStringLiteral("rec")).SetText(QString::number(recordNo));
    return true;
  };
  return report;
}

struct FitCase {
  const char* name;
  std::vector<double> bands;
  int records;
  // Tops are in design pixels from the top of the paper, with no margins set.
  std::vector<std::tuple<int, const char*, double>> expected;  // page, band+record, top
};

// Each case checks where a band lands. With heights {400, 500}, record 1 fills 0 to 900, so A2
// would end at 1300, past 1000, and moves on. With {500.5}, a second band would end at 1001 and
// moves on. A band taller than the page takes a page of its own, and whatever follows it starts
// another page.
TEST(ReportPagination, BandsAreNeverSplitAndStartANewPageWhenTheyDoNotFit) {
  const FitCase cases[] = {
      {"two bands per record, second record moves on", {400, 500}, 2,
       {{1, "A1", 0}, {1, "B1", 400}, {2, "A2", 0}, {2, "B2", 400}}},
      {"exact fit stays on the page", {500}, 3, {{1, "A1", 0}, {1, "A2", 500}, {2, "A3", 0}}},
      {"one pixel over moves on", {500.5}, 2, {{1, "A1", 0}, {2, "A2", 0}}},
      {"band taller than the page prints alone", {300, 1500, 300}, 1,
       {{1, "A1", 0}, {2, "B1", 0}, {3, "C1", 0}}},
      {"too-tall band after a full page", {1200}, 2, {{1, "A1", 0}, {2, "A2", 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto report = Report(c.bands, c.records);
    ASSERT_TRUE(report->Prepare());
    const auto placed = Texts(report->Pages());
    ASSERT_EQ(placed.size(), c.expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const auto& [page, text, top] = c.expected[i];
      SCOPED_TRACE(text);
      EXPECT_EQ(placed[i].page, page);
      EXPECT_EQ(placed[i].text, QString::fromLatin1(text));
      EXPECT_DOUBLE_EQ(placed[i].top, top);
    }
    // The page count equals the page of the last expected text, so no empty page is added at the
    // end.
    EXPECT_EQ(report->Pages().Count(), std::get<0>(c.expected.back()));
  }
}

TEST(ReportPagination, TooTallBandIsCutAtTheBottomMargin) {
  auto report = Report({1500}, 1);
  // The 50 pixel top and 100 pixel bottom margins put the printable area at 50 to 900 of the 1000
  // pixel paper.
  report->SetMarginsMm(0, PxToMm(50), 0, PxToMm(100));
  TReportBand& band = report->Band(QStringLiteral("A"));
  band.AddElement({"frame", ekFrame, {0, 0, 768, 1500}});
  band.AddElement({"below", ekLabel, {0, 1400, 100, 12}, 10, 0, "fora da página"});
  ASSERT_TRUE(report->Prepare());
  ASSERT_EQ(report->Pages().Count(), 1);
  const TReportPage& page = report->Pages().Page(0);
  for (const TPagePrimitive& item : page.items) {
    SCOPED_TRACE(qPrintable(item.kind == pkText ? item.text : QStringLiteral("frame")));
    // The A1 label lies inside the printable area and carries no clip (-1).
    if (item.kind == pkText && item.text == QLatin1String("A1")) {
      EXPECT_EQ(item.clip, -1);
      continue;
    }
    ASSERT_GE(item.clip, 0);
    EXPECT_DOUBLE_EQ(page.clips[std::size_t(item.clip)].top(), 50);
    // Every other item, the 1500 pixel frame and the label at 1400, is clipped to the printable
    // area.
    EXPECT_DOUBLE_EQ(page.clips[std::size_t(item.clip)].bottom(), 900);
  }
}

TEST(ReportPagination, MarginsPlaceBandsAndElementsOutsideBandsPrintOnEveryPage) {
  auto report = Report({600}, 3);
  // The left margin is 20 and the top 30, which leaves 960 pixels of height. Two 600 pixel bands
  // do not fit, so three records take three pages.
  report->SetMarginsMm(PxToMm(20), PxToMm(30), 0, PxToMm(10));
  report->AddPageElements(std::vector<TElementRow>{
      {"rodape", ekAngleLabel, {8, 800, 12, 80}, 9, efCentre, "Quelvaro"},
      {"corte", ekHLine, {0, 640, 800, 10}, 0, efDotted}});
  ASSERT_TRUE(report->Prepare());
  ASSERT_EQ(report->Pages().Count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TReportPage& page = report->Pages().Page(i);
    int footers = 0;
    int lines = 0;
    for (const TPagePrimitive& item : page.items) {
      if (item.kind == pkText && item.text == QLatin1String("Quelvaro")) {
        ++footers;
        EXPECT_TRUE(item.flags & pfRotated);
        EXPECT_DOUBLE_EQ(item.origin.x(), 8);  // against the paper, not the margin
        // The rotated text is centred along its box, whose middle is 800 + 80 / 2 = 840.
        EXPECT_NEAR(item.origin.y() - item.box.height() / 2, 840, 0.01);  // centred along the box
      } else if (item.kind == pkText) {
        EXPECT_EQ(item.text, QStringLiteral("A%1").arg(i + 1));
        // The band's label moves by the left and top margins, unlike the page elements.
        EXPECT_DOUBLE_EQ(item.box.left(), 20);
        EXPECT_DOUBLE_EQ(item.box.top(), 30);
      }
      if (item.kind == pkHLine) ++lines;
    }
    EXPECT_EQ(footers, 1);
    EXPECT_EQ(lines, 1);
  }
}

// Two slips a page with a gap band between them and a cut line outside the
// bands in the gap. When the slips grow, the cut line follows the first
// slip of its page (when the report asks for it), and the gap after the
// second slip, which no longer fits, takes no page of its own.
TEST(ReportPagination, ElementsOutsideBandsFollowTheGrowthAboveThem) {
  struct Case {
    const char* name;
    bool follow;
    int memoLines;  // of the slip's growing memo (its box holds one)
    int pages;
  };
  const Case cases[] = {
      {"design size", true, 1, 1},
      {"grown, followed; the last gap left out", true, 4, 1},
      {"grown, fixed on the paper", false, 4, 1},
      {"grown past the page: one slip a page", true, 8, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TReport report;
    report.SetPaper(QSizeF(PxToMm(800), PxToMm(1000)));
    TReportBand& slip = report.AddBand(QStringLiteral("Slip"), 768, 450);
    // The memo's design box is 12 pixels high; each line beyond what fits there stretches the
    // slip. The bar rule at 430 with height 20 is drawn at 440.
    slip.AddElement({"memo", ekMemo, {0, 380, 300, 12}, 10, efGrows});
    slip.AddElement({"bars", ekHLine, {0, 430, 700, 20}});
    report.AddBand(QStringLiteral("Gap"), 768, 20);
    // The cut line is drawn at 455, 5 pixels below the first slip's design bottom at 450.
    report.AddPageElements(std::vector<TElementRow>{{"corte", ekHLine, {0, 450, 800, 10}, 0, efDotted}});
    report.PageElementsFollowGrowth = c.follow;
    report.OnDataCount = [] { return 2; };
    TReportElement& memo = slip.Element(QStringLiteral("memo"));
    // The lines are set once here rather than in a handler, so both records print with the same
    // growth.
    memo.SetLines(QStringList(c.memoLines, QStringLiteral("linha")));
    const double growth = PrintedHeight(slip) - 450;
    // Growth is lines times line height, minus the 12 pixel box, and never below zero.
    ASSERT_NEAR(growth, qMax(0.0, c.memoLines * memo.LineHeight() - 12), 0.001);
    ASSERT_TRUE(report.Prepare());
    ASSERT_EQ(report.Pages().Count(), c.pages);
    for (const TReportPage& page : report.Pages().All()) {
      std::vector<double> lines;
      for (const TPagePrimitive& item : page.items)
        if (item.kind == pkHLine) lines.push_back(item.box.center().y());
      // When both slips share a page, the page holds two slip rules and the cut line. When each
      // slip has a page of its own, it holds one rule and the cut line.
      ASSERT_EQ(lines.size(), std::size_t(c.pages == 1 ? 3 : 2));  // each slip's rule, then the cut line
      // The cut line is the last horizontal line on the page. It sits at 455, moved by the first
      // slip's growth only when the report follows growth.
      EXPECT_NEAR(lines.back(), 455 + (c.follow ? growth : 0), 0.001);
      // When growth is followed, the cut line stays more than 10 pixels below the first slip's
      // rule. When it is not followed, the -1e9 disables this check.
      EXPECT_GT(lines.back(), lines.front() + (c.follow ? 10 : -1e9));  // under the first slip's rule
    }
  }
}

TEST(ReportPagination, HandlersHideBandsAndElementsAndEndTheData) {
  auto report = Report({100, 100}, 5);
  TReportBand& a = report->Band(QStringLiteral("A"));
  a.AddElement({"extra", ekLabel, {200, 0, 100, 12}, 10, 0, "extra"});
  // This handler replaces the one set by Report. It writes A plus the record number itself, shows
  // "extra" on every record but the first, and drops record 2's band through printIt.
  a.OnBeforePrint = [r = report.get()](TReportBand& self, bool& printIt) {
    const int record = r->Element(QStringLiteral("rec")).Text().toInt();
    self.Element(QStringLiteral("txt")).SetText(QStringLiteral("A%1").arg(record));
    self.Element(QStringLiteral("extra")).SetVisible(record != 1);
    printIt = record != 2;
  };
  // Band B is hidden for every record, so only A's texts appear.
  report->Band(QStringLiteral("B")).SetVisible(false);
  report->OnDataRecord = [r = report.get()](int recordNo) {
    r->Element(QStringLiteral("rec")).SetText(QString::number(recordNo));
    // Record 4 returns false, which ends the data before it prints, so record 5 is never asked
    // for.
    return recordNo <= 3;
  };
  ASSERT_TRUE(report->Prepare());
  QStringList texts;
  for (const Placed& p : Texts(report->Pages())) texts << p.text;
  // Record 1 prints A1 without extra, record 2 prints nothing, and record 3 prints A3 and then
  // extra.
  EXPECT_EQ(texts, (QStringList{"A1", "A3", "extra"}));
}

// A growing memo stretches its band by its growth (printed height minus
// design height) and moves what lies below it by the same amount, whether or
// not its lines reach the band's bottom edge; what lies beside or above it
// stays.
TEST(ReportPagination, GrowingMemoStretchesItsBand) {
  struct Case {
    const char* name;
    int lines;
  };
  const Case cases[] = {
      {"one line: no growth", 1},
      {"three lines: grows inside the band", 3},
      {"twelve lines: reaches past the band's bottom", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto report = Report({100, 100}, 1);
    TReportBand& a = report->Band(QStringLiteral("A"));
    // The memo spans 50 to 70 in design. "beside" starts within that span but to its right,
    // "below" starts under it at 72, and the rule centred at 72 and the column from 40 to 90
    // overlap its edges.
    a.AddElement({"memo", ekMemo, {0, 50, 300, 20}, 10, efGrows});
    a.AddElement({"beside", ekLabel, {400, 55, 100, 12}, 10, 0, "beside"});
    a.AddElement({"below", ekLabel, {0, 72, 100, 12}, 10, 0, "below"});
    a.AddElement({"rule", ekHLine, {0, 64, 768, 16}});  // drawn at 72, below the memo's box
    a.AddElement({"column", ekVLine, {390, 40, 10, 50}});  // runs from above the memo to below it
    a.Element(QStringLiteral("memo")).SetLines(QStringList(c.lines, QStringLiteral("linha")));
    const double lineHeight = a.Element(QStringLiteral("memo")).LineHeight();
    // With one line, the line height stays within the 20 pixel box and growth is 0.
    const double growth = std::max(0.0, c.lines * lineHeight - 20);
    EXPECT_NEAR(PrintedHeight(a), 100 + growth, 0.001);
    ASSERT_TRUE(report->Prepare());
    std::map<QString, double> tops;
    for (const Placed& p : Texts(report->Pages())) tops.emplace(p.text, p.top);
    EXPECT_NEAR(tops.at(QStringLiteral("beside")), 55, 0.001);
    EXPECT_NEAR(tops.at(QStringLiteral("below")), 72 + growth, 0.001);
    EXPECT_NEAR(tops.at(QStringLiteral("B1")), 100 + growth, 0.001);
    const TReportPage& page = report->Pages().Page(0);
    for (const TPagePrimitive& item : page.items) {
      if (item.kind == pkHLine) {
        EXPECT_NEAR(item.box.center().y(), 72 + growth, 0.001);
      }
      if (item.kind == pkVLine) {
        EXPECT_NEAR(item.box.top(), 40, 0.001);
        // The column starts above the memo, so its top stays and only its bottom stretches by the
        // growth.
        EXPECT_NEAR(item.box.bottom(), 90 + growth, 0.001);
      }
    }
    // The memo's last line ends above the text moved below it.
    double memoBottom = 0;
    for (const TPagePrimitive& item : page.items)
      if (item.text == QStringLiteral("linha")) memoBottom = std::max(memoBottom, item.box.bottom());
    EXPECT_LE(memoBottom, tops.at(QStringLiteral("below")) + 0.001);
  }
}

// Growing elements stacked in a band push in turn: the lower one is first
// moved by the upper one, then pushes by its move plus its own growth.
TEST(ReportPagination, StackedGrowingMemosAddTheirGrowth) {
  auto report = Report({200}, 1);
  TReportBand& a = report->Band(QStringLiteral("A"));
  a.AddElement({"upper", ekMemo, {0, 20, 300, 20}, 10, efGrows});
  a.AddElement({"lower", ekMemo, {0, 50, 300, 20}, 10, efGrows});
  // Its box shares the upper memo's rows, so the lower memo is pushed by the larger of their two
  // growths.
  a.AddElement({"sideways", ekMemo, {400, 20, 300, 20}, 10, efGrows});  // beside the upper one
  a.AddElement({"end", ekLabel, {0, 80, 100, 12}, 10, 0, "end"});
  a.Element(QStringLiteral("upper")).SetLines(QStringList(4, QStringLiteral("u")));
  a.Element(QStringLiteral("lower")).SetLines(QStringList(3, QStringLiteral("l")));
  a.Element(QStringLiteral("sideways")).SetLines(QStringList(6, QStringLiteral("s")));
  const double lineHeight = a.Element(QStringLiteral("upper")).LineHeight();
  const double upper = 4 * lineHeight - 20, lower = 3 * lineHeight - 20, sideways = 6 * lineHeight - 20;
  // Side by side, the larger push wins; they do not add up.
  EXPECT_NEAR(PrintedHeight(a), 200 + sideways + lower, 0.001);
  ASSERT_TRUE(report->Prepare());
  std::map<QString, double> firstTop;
  // emplace keeps the first entry for a text, so "u" and "l" record the top of each memo's first
  // line.
  for (const Placed& p : Texts(report->Pages())) firstTop.emplace(p.text, p.top);
  EXPECT_NEAR(firstTop.at(QStringLiteral("u")), 20, 0.001);
  EXPECT_NEAR(firstTop.at(QStringLiteral("l")), 50 + std::max(upper, sideways), 0.001);
  // "end" is pushed by the larger side-by-side growth, then by the lower memo's own growth.
  EXPECT_NEAR(firstTop.at(QStringLiteral("end")), 80 + std::max(upper, sideways) + lower, 0.001);
}

TEST(ReportPagination, NoRecordsNoPages) {
  auto report = Report({100}, 0);
  // Zero records still prepare successfully, just with no pages.
  ASSERT_TRUE(report->Prepare());
  EXPECT_EQ(report->Pages().Count(), 0);
}

TEST(ReportPagination, UnknownNamesAndBadPaperAreRefusedByValue) {
  auto report = Report({100}, 1);
  struct Case {
    const char* name;
    std::function<void()> call;
    QString message;
  };
  const Case cases[] = {
      {"unknown element", [&] { report->Element(QStringLiteral("txtNada")); },
       QStringLiteral("Elemento não encontrado no relatório: \"txtNada\"")},
      {"repeated element", [&] { report->Band(QStringLiteral("A")).AddElement({"txt", ekLabel, {0, 0, 1, 1}}); },
       QStringLiteral("Nome de elemento repetido no relatório: \"txt\"")},
      {"unknown band", [&] { report->Band(QStringLiteral("Rodape")); },
       QStringLiteral("Banda não encontrada no relatório: \"Rodape\"")},
      {"paper without width", [&] { report->SetPaper(QSizeF(0, 297.5)); },
       QStringLiteral("Tamanho de papel inválido (milímetros): \"0 x 297,5\"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      // Every bad call must throw an ECobException; returning normally is a failure.
      ADD_FAILURE() << "no exception";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.message);
    }
  }
}

}  // namespace
