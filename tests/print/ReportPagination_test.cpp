#include "boleto/base/Error.h"
#include "print/report/Report.h"

#include <QRegularExpression>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace cob::report;

// Every text primitive of the prepared pages.
struct Placed {
  int page;
  QString text;
  double top;
};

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
  auto report = std::make_unique<TReport>();
  report->SetPaper(QSizeF(PxToMm(800), PxToMm(1000)));
  for (std::size_t b = 0; b < bandHeights.size(); ++b) {
    const QString name = QString(QLatin1Char(char('A' + b)));
    TReportBand& band = report->AddBand(name, 768, bandHeights[b]);
    band.AddElement({"txt", ekLabel, {0, 0, 100, 12}, 10});
    band.OnBeforePrint = [name, r = report.get()](TReportBand& self, bool&) {
      self.Element(QStringLiteral("txt")).SetText(name + r->Element(QStringLiteral("rec")).Text());
    };
  }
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
  std::vector<std::tuple<int, const char*, double>> expected;  // page, band+record, top
};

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
    EXPECT_EQ(report->Pages().Count(), std::get<0>(c.expected.back()));
  }
}

TEST(ReportPagination, TooTallBandIsCutAtTheBottomMargin) {
  auto report = Report({1500}, 1);
  report->SetMarginsMm(0, PxToMm(50), 0, PxToMm(100));
  TReportBand& band = report->Band(QStringLiteral("A"));
  band.AddElement({"frame", ekFrame, {0, 0, 768, 1500}});
  band.AddElement({"below", ekLabel, {0, 1400, 100, 12}, 10, 0, "fora da página"});
  ASSERT_TRUE(report->Prepare());
  ASSERT_EQ(report->Pages().Count(), 1);
  const TReportPage& page = report->Pages().Page(0);
  for (const TPagePrimitive& item : page.items) {
    SCOPED_TRACE(qPrintable(item.kind == pkText ? item.text : QStringLiteral("frame")));
    if (item.kind == pkText && item.text == QLatin1String("A1")) {
      EXPECT_EQ(item.clip, -1);
      continue;
    }
    ASSERT_GE(item.clip, 0);
    EXPECT_DOUBLE_EQ(page.clips[std::size_t(item.clip)].top(), 50);
    EXPECT_DOUBLE_EQ(page.clips[std::size_t(item.clip)].bottom(), 900);
  }
}

TEST(ReportPagination, MarginsPlaceBandsAndElementsOutsideBandsPrintOnEveryPage) {
  auto report = Report({600}, 3);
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
        EXPECT_NEAR(item.origin.y() - item.box.height() / 2, 840, 0.01);  // centred along the box
      } else if (item.kind == pkText) {
        EXPECT_EQ(item.text, QStringLiteral("A%1").arg(i + 1));
        EXPECT_DOUBLE_EQ(item.box.left(), 20);
        EXPECT_DOUBLE_EQ(item.box.top(), 30);
      }
      if (item.kind == pkHLine) ++lines;
    }
    EXPECT_EQ(footers, 1);
    EXPECT_EQ(lines, 1);
  }
}

TEST(ReportPagination, HandlersHideBandsAndElementsAndEndTheData) {
  auto report = Report({100, 100}, 5);
  TReportBand& a = report->Band(QStringLiteral("A"));
  a.AddElement({"extra", ekLabel, {200, 0, 100, 12}, 10, 0, "extra"});
  a.OnBeforePrint = [r = report.get()](TReportBand& self, bool& printIt) {
    const int record = r->Element(QStringLiteral("rec")).Text().toInt();
    self.Element(QStringLiteral("txt")).SetText(QStringLiteral("A%1").arg(record));
    self.Element(QStringLiteral("extra")).SetVisible(record != 1);
    printIt = record != 2;
  };
  report->Band(QStringLiteral("B")).SetVisible(false);
  report->OnDataRecord = [r = report.get()](int recordNo) {
    r->Element(QStringLiteral("rec")).SetText(QString::number(recordNo));
    return recordNo <= 3;
  };
  ASSERT_TRUE(report->Prepare());
  QStringList texts;
  for (const Placed& p : Texts(report->Pages())) texts << p.text;
  EXPECT_EQ(texts, (QStringList{"A1", "A3", "extra"}));
}

TEST(ReportPagination, GrowingMemoStretchesItsBand) {
  auto report = Report({100, 100}, 1);
  TReportBand& a = report->Band(QStringLiteral("A"));
  a.AddElement({"memo", ekMemo, {0, 50, 300, 20}, 10, efGrows});
  a.Element(QStringLiteral("memo")).SetLines(QStringList(12, QStringLiteral("linha")));
  ASSERT_TRUE(report->Prepare());
  const double lineHeight = a.Element(QStringLiteral("memo")).LineHeight();
  const auto placed = Texts(report->Pages());
  ASSERT_EQ(placed.size(), 14u);
  EXPECT_EQ(placed.back().text, QStringLiteral("B1"));
  EXPECT_NEAR(placed.back().top, 50 + 12 * lineHeight, 0.001);
  EXPECT_NEAR(placed[12].top, 50 + 11 * lineHeight, 0.001);
}

TEST(ReportPagination, NoRecordsNoPages) {
  auto report = Report({100}, 0);
  ASSERT_TRUE(report->Prepare());
  EXPECT_EQ(report->Pages().Count(), 0);
}

TEST(ReportPagination, UnknownNamesAreRefusedByName) {
  auto report = Report({100}, 1);
  try {
    report->Element(QStringLiteral("txtNada"));
    FAIL() << "no exception";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Elemento não encontrado no relatório: \"txtNada\""));
  }
  try {
    report->Band(QStringLiteral("A")).AddElement({"txt", ekLabel, {0, 0, 1, 1}});
    FAIL() << "no exception";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Nome de elemento repetido no relatório: \"txt\""));
  }
}

}  // namespace
