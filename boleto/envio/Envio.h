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
// address. Each address is returned without the blanks, tabs, CRs and LFs
// at its end (AparaEnderecoEmail), so that neither an address nor the
// text ends in a line break. A separator at the very end adds an empty
// address; an empty text gives none. A line break is no separator: one
// between two addresses leaves them one address, which the check refuses.
QStringList SepararEnderecosEmail(const QString& ATexto);

// The address text without the blanks, tabs, CRs and LFs at either end,
// which a list typed or pasted line by line leaves around an address. Any
// other character stays, so that a control character inside the address,
// or another one at its end, still reaches the check that refuses it.
QString AparaEnderecoEmail(const QString& ATexto);

// The text without its HTML tags and comments: a "<" followed by a letter,
// "/", "!" or "?" opens a tag that ends at the next ">". Any other "<", and
// a tag that is never closed, stay as they are. Entities are not decoded.
QString RemoverTagsHtml(const QString& ATexto);

}  // namespace cob
