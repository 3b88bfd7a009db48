/*
 * Renders a report page onto a white image and encodes images as JPEG through libjpeg's in-memory
 * destination, then writes one file per page. Fatal libjpeg errors reach OnJpegError, which saves
 * the message and jumps back into EncodeJpeg; there the compressor and buffer are freed and
 * ECobException is raised. WriteJpegPages chains both steps: render at kJpegScale, encode at
 * quality 100 with the matching resolution, and commit each file.
 */
#include "print/report/output/JpegOutput.h"

#include "boleto/base/Error.h"
#include "print/report/PageRenderer.h"
#include "print/report/ReportErros.h"
#include "print/report/ReportTypes.h"
#include "print/report/output/OutputFile.h"

#include <QPainter>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace cob::report {

namespace {

// `manager` must stay the first member: libjpeg holds a pointer to it in info->err, and
// OnJpegError casts that pointer back to the whole struct.
struct TJpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg expects error_exit never to return, so after formatting the text this jumps back to the
// setjmp in EncodeJpeg.
void OnJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<TJpegError*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(error->jump, 1);
}

}  // namespace

QImage PageImage(const TReportPage& page, double scale) {
  // Each side is rounded and kept at least 1 pixel, so a zero-sized page still gives a 1 x 1
  // image.
  QImage image(qMax(1, qRound(page.size.width() * scale)), qMax(1, qRound(page.size.height() * scale)),
               QImage::Format_RGB32);
  // A newly constructed QImage holds undefined pixels, so it is filled before drawing.
  image.fill(Qt::white);
  QPainter painter(&image);
  RenderPage(painter, page, scale, TRenderOptions{.wholePixels = true});
  return image;
}

QByteArray EncodeJpeg(const QImage& source, int quality, int dotsPerInch) {
  // RGB888 rows are 3 bytes per pixel in R, G, B order, which matches input_components 3 and
  // JCS_RGB, so scanlines can be handed to libjpeg as they are.
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  TJpegError error{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  // Nothing with a destructor lives between setjmp and longjmp.
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    // The buffer may still be null if the error came before any output; freeing null does nothing.
    std::free(buffer);
    throw ECobException(CobErros::kJpegNaoGerado + QLatin1Char('"') + QString::fromLocal8Bit(error.message) +
                        QLatin1Char('"'));
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(image.width());
  info.image_height = JDIMENSION(image.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so it must follow the lines above and precede the
  // quality and density settings.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.density_unit = 1;  // dots per inch
  info.X_density = info.Y_density = UINT16(dotsPerInch);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The bytes are copied out before the libjpeg buffer is freed.
  QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
  std::free(buffer);
  return bytes;
}

void WriteJpegPages(const TPageStore& pages, const std::function<QString(int pageNo)>& fileName) {
  for (int i = 0; i < pages.Count(); ++i) {
    const QByteArray bytes = EncodeJpeg(PageImage(pages.Page(i), kJpegScale), 100, qRound(kJpegScale * kDesignDpi));
    TOutputFile file(fileName(i + 1));
    file.Device().write(bytes);
    // Each page is committed before the next is rendered, so a failure on a later page leaves the
    // earlier files in place.
    file.Commit();
  }
}

}  // namespace cob::report
