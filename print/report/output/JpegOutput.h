#pragma once
// JPEG output: a page rendered on a white image at three times the design
// resolution (288 dots per inch, so that a QR code of a long payload in a
// small box still gets whole pixels of its own for every module: A4 is 2381 x
// 3368) and encoded by libjpeg at quality 100, its resolution recorded in the
// file so that it prints at the paper's size.
#include "print/report/PageModel.h"

#include <QByteArray>
#include <QImage>
#include <functional>

namespace cob::report {

// Image pixels per design pixel of the JPEG pages.
inline constexpr double kJpegScale = 3.0;

// The page as an image: white ground, `scale` image pixels per design pixel,
// codes on whole pixels.
QImage PageImage(const TReportPage& page, double scale = 1.0);

// JPEG bytes of `image` (any format) at `quality` (0 to 100), marked as
// `dotsPerInch`. Raises ECobException when the encoder fails.
QByteArray EncodeJpeg(const QImage& image, int quality = 100, int dotsPerInch = 96);

// Writes one file per page, named by `fileName` from the page number (from
// 1); each file is renamed into place only when complete. Raises
// ECobException naming a file that cannot be written.
void WriteJpegPages(const TPageStore& pages, const std::function<QString(int pageNo)>& fileName);

}  // namespace cob::report
