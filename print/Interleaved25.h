#pragma once
// Interleaved 2 of 5: digits become a sequence of narrow and wide elements.
// Nothing here paints; the report layer turns the sequence into bars.
//
// The sequence is text, one character per element, 'n' narrow and 'w' wide.
// Elements alternate bar, space, bar, space..., beginning with a bar: the
// start pattern "nnnn", then for each pair of digits the five elements of the
// first digit as bars interleaved with the five of the second as spaces, then
// the stop pattern "wnn".
#include <QString>
#include <QStringView>

namespace cob {

// The element sequence of `digitos`; empty when the text is empty, has an odd
// count of characters or holds anything but the digits 0 to 9.
QString Interleaved25(QStringView digitos);

// Width of a sequence in narrow modules, a wide element counting `razao`
// modules (the wide-to-narrow ratio, usually 2.0 to 3.0).
double Interleaved25Largura(QStringView sequencia, double razao);

}  // namespace cob
