#pragma once
// HTML output: one self-contained file. Each page is a box of its paper's
// size holding its lines and pictures as one embedded PNG (a data: URI), its
// bars and QR codes as vectors (inline SVG) over it, so that a browser prints
// them sharp enough to be decoded, and the text laid over both as absolutely
// positioned text, so the text can be read, searched and copied.
#include "print/report/PageModel.h"

#include <QByteArray>
#include <QString>

namespace cob::report {

QByteArray HtmlDocument(const TPageStore& pages, const QString& title);

// Raises ECobException naming the file when it cannot be written.
void WriteHtml(const TPageStore& pages, const QString& title, const QString& fileName);

}  // namespace cob::report
