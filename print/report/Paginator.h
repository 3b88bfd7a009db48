#pragma once
// Runs a report's data loop and lays its bands out on pages, handing every
// completed page to a sink. Always ends: the loop is bounded by the record
// count, and a band that cannot fit takes a page of its own.
#include "print/report/Report.h"

#include <vector>

namespace cob::report {

class TPaginator {
 public:
  TPaginator(TReport& report, TPageSink& sink, TProgress* progress);

  // False when the operator cancelled; the page being built is dropped.
  bool Run();

 private:
  void PlaceBand(TReportBand& band);
  void OpenPage();
  void FinishPage();
  // How far the bands placed on the open page whose design bottom lies
  // above `y` (from the paper's top) have pushed what follows them.
  double GrowthAbove(double y) const;

  TReport& fReport;
  TPageSink& fSink;
  TProgress* fProgress;
  QRectF fPrintable;
  TReportPage fPage;
  bool fOpen = false;
  bool fEmpty = true;  // no band on the open page yet
  double fY = 0;
  double fDesignY = 0;  // where the next band would start had no band grown
  struct TPlaced {
    double designBottom;
    double growth;  // printed bottom minus design bottom
  };
  std::vector<TPlaced> fPlaced;  // the bands of the open page, in order
};

}  // namespace cob::report
