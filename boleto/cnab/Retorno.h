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
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTipos.h"

class TCobBoleto;
class TCobTitulo;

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
// reads first. Only for lines the return front read itself
// (TCobBoleto::LinhasDoRetornoProprias): a caller's list is the caller's.
// The list keeps its size; its lines are emptied. A list shared with a copy
// is left as it is: its lines would not be freed, and writing to it would
// move the lines the reader holds.
inline void SoltarLinhasLidas(QStringList& ARetorno, int ALinhaAtual) {
  if (ALinhaAtual > 2 && ARetorno.isDetached()) ARetorno[ALinhaAtual - 1] = QString();
}

// The record width of a layout: 240 or 400.
int LarguraDoLayout(TCobLayoutRemessa ALayout);

// Raises kRegistroRetornoLargura, naming the line (ANumero, from 1) and its
// width, unless ALinha has the layout's width.
void ChecarLarguraRegistro(const QString& ALinha, int ANumero, TCobLayoutRemessa ALayout);

// The name of the field of ACampos that holds APosicao (from 1); nullptr
// when none does.
template <std::size_t N>
constexpr const char* CampoNaPosicao(const TCampoLeitura (&ACampos)[N], int APosicao) {
  for (const TCampoLeitura& c : ACampos)
    if (APosicao >= c.Inicio && APosicao <= c.Fim) return c.Nome;
  return nullptr;
}

// The same over several tables: the field of the first that has one
// there.
template <std::size_t... N>
constexpr const char* CampoNaPosicao(int APosicao, const TCampoLeitura (&... ATabelas)[N]) {
  const char* nome = nullptr;
  ((nome = nome ? nome : CampoNaPosicao(ATabelas, APosicao)), ...);
  return nome;
}

// The name of the field a reader reads at APosicao (from 1) of a record,
// for the message of a refusal; nullptr when it reads none there.
using TNomeDoCampo = const char* (*)(const QString& ALinha, int APosicao);

// Line ends and padding. An empty line is a line end, not a record: CR CR
// LF (a CR LF file sent again through an ASCII-mode transfer), LF CR and
// empty lines between records leave empty lines in the list, which every
// reader passes over. Lines keep their place in the list, so a line's
// number in a message (its index plus 1) is the line an editor shows.
// After the file trailer, any run of Ctrl-Z (0x1A), NUL, blanks and line
// ends is padding, also when it is glued to the trailer's last character.
bool LinhaDeEnchimento(QStringView ALinha);
// The index of the first record (non-empty line) at or after AIndice; the
// list's size when there is none.
int RegistroAPartirDe(const QStringList& ARetorno, int AIndice);

// Refuses a file whose trailer, at line ATrailer (from 1), is followed by
// the record ARegistro at line ANumero, the type of the layout's records
// at APosicaoTipo (from 1); AUltimo is the line of the file's last record.
// A file header there is a second file (kSegundoArquivoRetorno); anything
// else is a trailer before the end (kTrailerAntesDoFimRetorno).
[[noreturn]] void RecusarRegistroDepoisDoTrailer(QStringView ARegistro, int ANumero, int APosicaoTipo, int ATrailer,
                                                 int AUltimo);

// A return file is one well-formed file, or it is refused whole before a
// reader takes anything from it. Every record, in file order, is checked for
//  - the layout's width (kRegistroRetornoLargura);
//  - control characters, NUL included (kCaractereDeControleRetorno, naming
//    the field through ANome), and characters the text's encoding could
//    not decode (kCaractereIlegivelRetorno);
//  - its place: line 1 is the file header and the last record the file
//    trailer, and no other record is either (kSegundoHeaderRetorno,
//    kSegundoArquivoRetorno, kTrailerAntesDoFimRetorno; a last record that
//    is no trailer: kRetornoSemTrailer); anything else the layout does not
//    define there is kRegistroRetornoInesperado, naming what was expected;
//  - its record number (kNumeroRegistroRetorno, naming the line and the
//    number expected): a record repeated or lost is refused;
//  - the counts its trailer carries (kContagemRetornoDivergente; a count
//    or a record number that is not digits: kCodigoRetornoInvalido); a
//    count larger than its field holds is compared by its rightmost digits.
// Returns the index of the file trailer: the records a reader reads are the
// non-empty lines before it.
// CNAB 400: record type at 1; details of the types in ATiposDetalhe ("14":
// "1" or "4"); the sequence at 395-400 runs 1, 2, 3... from the header, and
// the trailer's is the number of records of the file.
int ChecarArquivoRetorno400(const QStringList& ARetorno, QStringView ATiposDetalhe, TNomeDoCampo ANome);
// CNAB 240: bank at 1-3 (the header's on every record), lot at 4-7, record
// type at 8, segment at 14. After the file header come lots, numbered 1, 2,
// 3... (kNumeroLoteRetorno: a lot repeated or lost): a lot header ("1"),
// its details ("3": a segment T, then its U, then at most one Y)
// carrying the lot's number and their record number (9-13), which runs 1,
// 2, 3... within the lot, and its trailer ("5"), whose 18-23 count the
// lot's records, header and trailer included. The file trailer's 18-23
// count the lots and 24-29 the records of the file.
int ChecarArquivoRetorno240(const QStringList& ARetorno, TNomeDoCampo ANome);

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

// A numeric code (an occurrence code, a kind, a count): decimal digits,
// blanks before them allowed, a field of blanks reading as 0; anything else
// ("XX", a sign) raises kCodigoRetornoInvalido naming the line and field.
int LerCodigo(QStringView ATexto, TOrigem AOrigem);

// A nosso número field: its text without the blanks around it, which must be
// decimal digits (or nothing); otherwise raises kNossoNumeroRetornoInvalido
// naming the line and the field.
QString LerNossoNumero(QStringView ATexto, TOrigem AOrigem);

// A record of a return file with its line's number (from 1): every reader
// reads its fields through it, so that an amount, date, code or nosso
// número that is present but cannot be read refuses the file naming the
// line and the field. It sees the line where it lies: the line must outlive
// it.
class TRegistro {
 public:
  // AAnoAtual widens two-digit years (0: the clock's).
  TRegistro(const QString& ALinha, int ANumero, int AAnoAtual = 0)
      : fLinha(ALinha), fNumero(ANumero), fAnoAtual(AAnoAtual) {}
  // The field as a text to keep (as it stands, or without the blanks
  // around it), or seen in the line for a value read.
  QString Texto(const TCampoLeitura& ACampo) const { return Recortar(fLinha, ACampo); }
  QString TextoSemBrancos(const TCampoLeitura& ACampo) const { return Vista(ACampo).trimmed().toString(); }
  QStringView Vista(const TCampoLeitura& ACampo) const { return Trecho(fLinha, ACampo); }
  Money Valor(const TCampoLeitura& ACampo) const { return LerValor(Vista(ACampo), Origem(ACampo.Nome)); }
  double ValorDouble(const TCampoLeitura& ACampo) const {
    return LerValorDouble(Vista(ACampo), Origem(ACampo.Nome));
  }
  // 0 for a field of zeros or blanks.
  TDateTime Data(const TCampoLeitura& ACampo, TFormatoData AFormato) const {
    return LerData(Vista(ACampo), AFormato, Origem(ACampo.Nome), fAnoAtual);
  }
  // The date, or AAtual for a field of zeros or blanks.
  TDateTime DataOu(const TCampoLeitura& ACampo, TFormatoData AFormato, TDateTime AAtual) const {
    const TDateTime data = Data(ACampo, AFormato);
    return data == 0 ? AAtual : data;
  }
  int Codigo(const TCampoLeitura& ACampo) const { return LerCodigo(Vista(ACampo), Origem(ACampo.Nome)); }
  QString NossoNumero(QStringView ATexto) const { return LerNossoNumero(ATexto, Origem("NossoNumero")); }
  TOrigem Origem(const char* ACampo) const { return TOrigem{fNumero, ACampo}; }

 private:
  const QString& fLinha;
  int fNumero;
  int fAnoAtual;
};

// The description of a CNAB 400 answer to a protest instruction (occurrence
// 19), kept as the title's motive: "A - Aceito" for "A", "D - Desprezado"
// for any other character, a blank included.
const QString& DescricaoRespostaProtesto(QStringView AResposta);

// A read that leaves no title behind unless it ends well. Made before a
// reader looks at anything, it empties the component's title list (the
// reader fills an empty list) and keeps the beneficiary and the file data
// (NumeroArquivo, DataArquivo, DataCreditoLanc) as they are; unless
// Confirmar is called, its destructor empties the title list again and
// puts the beneficiary and the file data back. So a refused file leaves no
// title, neither the previous file's nor half of its own, for a caller to
// settle by mistake, and no half-written beneficiary.
class TLeituraRetorno {
 public:
  explicit TLeituraRetorno(TCobBoleto* ABoleto);
  ~TLeituraRetorno();
  TLeituraRetorno(const TLeituraRetorno&) = delete;
  TLeituraRetorno& operator=(const TLeituraRetorno&) = delete;
  // The read ended well: everything stays as read.
  void Confirmar();

 private:
  TCobBoleto* fBoleto;
  TCobCedente::TValores fCedente;
  int fNumeroArquivo;
  double fDataArquivo, fDataCreditoLanc;
  bool fConfirmada = false;
};

}  // namespace cob::cnab
