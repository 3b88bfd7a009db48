#pragma once
// The one renderer: draws a prepared page onto any painter (PDF writer,
// printer, preview image, JPEG image). The painter's device maps design
// pixels by `scale` device units per design pixel; the page's top-left
// corner is at the painter's origin.
#include "print/report/PageModel.h"

class QPainter;

namespace cob::report {

struct TRenderOptions {
  bool text = true;          // draw text primitives
  bool graphics = true;      // draw everything else
  bool codes = true;         // with graphics: draw the codes (see IsCode)
  // For raster devices: bars and code modules laid on whole device pixels,
  // so that every module of a code keeps one width and a reader can tell
  // narrow from wide.
  bool wholePixels = false;
};

// What a machine reads: Interleaved 2 of 5 bars, and two-colour pictures
// painted one pixel per module (QR codes).
bool IsCode(const TPagePrimitive& item);

void RenderPage(QPainter& painter, const TReportPage& page, double scale, TRenderOptions options = {});

}  // namespace cob::report
