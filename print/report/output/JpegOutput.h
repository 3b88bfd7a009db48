#pragma once
// JPEG output: a page rendered on a white image at the design resolution
// (one pixel per design pixel: A4 is 794 x 1123) and encoded by libjpeg at
// quality 100.
#include "print/report/PageModel.h"

#include <QByteArray>
#include <QImage>
#include <functional>

namespace cob::report {

// The page as an image: white ground, `scale` image pixels per design pixel.
QImage PageImage(const TReportPage& page, double scale = 1.0);

// JPEG bytes of `image` (any format) at `quality` (0 to 100). Raises
// ECobException when the encoder fails.
QByteArray EncodeJpeg(const QImage& image, int quality = 100);

// Writes one file per page, named by `fileName` from the page number (from
// 1); each file is renamed into place only when complete. Raises
// ECobException naming a file that cannot be written.
void WriteJpegPages(const TPageStore& pages, const std::function<QString(int pageNo)>& fileName);

}  // namespace cob::report
