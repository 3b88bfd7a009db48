#pragma once
// HTML output: one self-contained file. Each page is a box of its paper's
// size holding its lines, pictures and barcodes as one embedded PNG (a data:
// URI) with the text laid over it as absolutely positioned text, so the text
// can be read, searched and copied.
#include "print/report/PageModel.h"

#include <QByteArray>
#include <QString>

namespace cob::report {

QByteArray HtmlDocument(const TPageStore& pages, const QString& title);

// Raises ECobException naming the file when it cannot be written.
void WriteHtml(const TPageStore& pages, const QString& title, const QString& fileName);

}  // namespace cob::report
