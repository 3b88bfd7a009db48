#pragma once
// The one renderer: draws a prepared page onto any painter (PDF writer,
// printer, preview image, JPEG image). The painter's device maps design
// pixels by `scale` device units per design pixel; the page's top-left
// corner is at the painter's origin.
#include "print/report/PageModel.h"

class QPainter;

namespace cob::report {

struct TRenderOptions {
  bool text = true;      // draw text primitives
  bool graphics = true;  // draw everything else
};

void RenderPage(QPainter& painter, const TReportPage& page, double scale, TRenderOptions options = {});

}  // namespace cob::report
