#pragma once
// Text helpers of the e-mail front of the boleto component (the front
// itself is declared with TCobBoleto and TCobTitulo).
#include <QString>
#include <QStringList>

namespace cob {

// The addresses of a recipient text. The separator is ";" when the text
// holds one, else ",". Blanks and control characters at the start and
// after a separator are skipped. A part that begins with a double quote is
// read as quoted text (a doubled quote stands for one, separators inside
// are kept, the quotes go) and whatever follows the closing quote up to the
// next separator stays in the same address, so "Silva, J" <j@x.com> is one
// address. A separator at the very end adds an empty address; an empty
// text gives none.
QStringList SepararEnderecosEmail(const QString& ATexto);

// The text without its HTML tags and comments: a "<" followed by a letter,
// "/", "!" or "?" opens a tag that ends at the next ">". Any other "<", and
// a tag that is never closed, stay as they are. Entities are not decoded.
QString RemoverTagsHtml(const QString& ATexto);

}  // namespace cob
