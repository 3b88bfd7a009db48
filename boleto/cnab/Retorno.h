#pragma once
// Conversions shared by the return-file readers. Fields are cut by position
// (Recortar); these turn the cut text into the value a title or the boleto
// component holds.
//
// A return file moves money, so nothing in it is guessed: a record of
// another width, a file without its trailer, and an amount, date or nosso
// número that is present but cannot be read refuse the file with a message
// that names the line (from 1) and the field. Blanks in an amount read as
// zero, and a date of zeros or blanks is no date.
#include <QString>
#include <QStringList>

#include <QStringView>

#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/cnab/Campo.h"
#include "boleto/modelo/CobTipos.h"

namespace cob::cnab {

// The line at AIndice (from 0); raises the list's index error,
// kIndiceListaForaDosLimites with the index, when the file has no such line.
const QString& LinhaDoRetorno(const QStringList& ARetorno, int AIndice);

// Characters AInicio to AFim (from 1) of a line, as Recortar cuts them, but
// seen where they lie instead of copied: for values read and not kept.
QStringView Trecho(const QString& ALinha, int AInicio, int AFim);
inline QStringView Trecho(const QString& ALinha, const TCampoLeitura& ACampo) {
  return Trecho(ALinha, ACampo.Inicio, ACampo.Fim);
}

// A reader lets go of the text of a line it is done with, so that a file's
// text never sits beside all of the titles made from it: the line before
// ALinhaAtual (from 0), unless it is one of the first two, which the reader
// reads first. The list keeps its size; its lines are emptied. A list
// shared with a copy is left as it is: its lines would not be freed, and
// writing to it would move the lines the reader holds.
inline void SoltarLinhasLidas(QStringList& ARetorno, int ALinhaAtual) {
  if (ALinhaAtual > 2 && ARetorno.isDetached()) ARetorno[ALinhaAtual - 1] = QString();
}

// The record width of a layout: 240 or 400.
int LarguraDoLayout(TCobLayoutRemessa ALayout);

// Raises kRegistroRetornoLargura, naming the line (ANumero, from 1) and its
// width, unless ALinha has the layout's width.
void ChecarLarguraRegistro(const QString& ALinha, int ANumero, TCobLayoutRemessa ALayout);

// The whole file before a reader takes anything from it: every line has the
// layout's width (kRegistroRetornoLargura) and the last one is a trailer,
// "9" in position 1 (CNAB 400) or 8 (CNAB 240) (kRetornoSemTrailer).
void ChecarArquivoRetorno(const QStringList& ARetorno, TCobLayoutRemessa ALayout);

// The text as a 32-bit integer (blanks around allowed), ADefault when it is
// not one.
int LerInteiro(const QString& ATexto, int ADefault = 0);
// The same for a field seen in its line.
int LerInteiro(QStringView ATexto, int ADefault = 0);

// Where a value was read: the line's number in the file (from 1) and the
// field's name, for the message of a refusal.
struct TOrigem {
  int Linha;
  const char* Campo;
};

// An amount written in cents: decimal digits only, blanks before them and a
// field of blanks reading as zeros. "0000000012345" and "        12345"
// give 123.45. Anything else (a sign, a point, a letter, blanks after the
// digits) raises kValorRetornoInvalido naming the line and the field, as
// does an amount larger than Money holds, however many digits it has.
Money LerValor(QStringView ATexto, TOrigem AOrigem);
// The same as a double (interest amounts).
double LerValorDouble(QStringView ATexto, TOrigem AOrigem);

// How the digits of a date field stand.
enum class TFormatoData : std::uint8_t {
  DDMMAA,    // six digits; the year widened as dates typed by hand are
  DDMMAAAA,  // eight digits
  AAAAMMDD,  // eight digits
};

// True when the field is made only of zeros and blanks (no date).
bool DataVazia(QStringView ACampo);

// A date field: 0 when it is made only of zeros and blanks (no date); the
// date when its digits make one; otherwise raises kDataRetornoInvalida
// naming the line and the field. AAnoAtual is the current year that widens
// a two-digit year (0: the clock's; a reader asks the clock once per file).
TDateTime LerData(QStringView ACampo, TFormatoData AFormato, TOrigem AOrigem, int AAnoAtual = 0);

// A nosso número field: its text without the blanks around it, which must be
// decimal digits (or nothing); otherwise raises kNossoNumeroRetornoInvalido
// naming the line and the field.
QString LerNossoNumero(QStringView ATexto, TOrigem AOrigem);

}  // namespace cob::cnab
