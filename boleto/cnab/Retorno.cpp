/*
 * Turns the text of return-file fields into the values a title or the boleto holds: amounts,
 * dates, codes and nosso números. A field that cannot be read goes through Recusar, which throws
 * ECobException with the line, field name and raw text filled into the message. Numero does no
 * checking itself, so each caller first makes sure its input is only digits and short enough to
 * fit an int. TLeituraRetorno wraps a whole read: it saves the component's beneficiary and file
 * data, then puts them back unless Confirmar runs before it is destroyed.
 */
#include "boleto/cnab/Retorno.h"

#include <algorithm>
#include <limits>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"

namespace cob::cnab {

namespace {

// The text without the blanks around it.
QStringView SemBrancos(QStringView v) {
  while (!v.isEmpty() && v.front() == u' ') v = v.sliced(1);
  while (!v.isEmpty() && v.back() == u' ') v.chop(1);
  return v;
}


// Trusts its input to be decimal digits: for example "0123" gives 0*10+1, then 12, then 123. The
// shown callers pass nine digits at most, so the int never overflows.
int Numero(QStringView ADigitos) {
  int n = 0;
  for (QChar c : ADigitos) n = n * 10 + (c.unicode() - u'0');
  return n;
}

// The message's first placeholder takes the line number, the second the field name (read as
// Latin-1) and the third the field's text as it stands.
[[noreturn]] void Recusar(const QString& AMensagem, TOrigem AOrigem, QStringView ATexto) {
  throw ECobException(AMensagem.arg(AOrigem.Linha).arg(QString::fromLatin1(AOrigem.Campo), ATexto.toString()));
}

// Cents of an amount field: digits, blanks before them read as zeros, a
// field of blanks as zero. Anything else raises, blanks after the digits
// too (read as zeros they would multiply the amount), and so does an
// amount larger than Money holds, checked digit by digit as it is summed
// (a wide field of digits never overflows the sum).
std::int64_t Centavos(QStringView ATexto, TOrigem AOrigem) {
  // The largest whole-unit amount Money holds, multiplied by 100, so the cent total can never go
  // beyond what Money::FromCentavos can hold.
  constexpr std::int64_t kMaiorCentavos = std::numeric_limits<std::int64_t>::max() / Money::kScale * 100;
  const char16_t* c = ATexto.utf16();
  const qsizetype n = ATexto.size();
  qsizetype i = 0;
  while (i < n && c[i] == u' ') ++i;
  std::int64_t centavos = 0;
  for (; i < n && c[i] >= u'0' && c[i] <= u'9'; ++i) {
    const int digito = c[i] - u'0';
    // centavos*10+digito stays within the limit exactly when centavos <= (limit-digito)/10, so
    // this test runs before the multiply and the sum cannot overflow.
    if (centavos > (kMaiorCentavos - digito) / 10) Recusar(CobErros::kValorRetornoInvalido, AOrigem, ATexto);
    centavos = centavos * 10 + digito;
  }
  // Stopping early means a non-digit or a blank after the digits. A field of blanks only reaches n
  // in the first loop and returns 0.
  if (i != n) Recusar(CobErros::kValorRetornoInvalido, AOrigem, ATexto);
  return centavos;
}

}  // namespace

// Checks the index before calling at(), so an index outside the list throws with the index in the
// message instead of being undefined.
const QString& LinhaDoRetorno(const QStringList& ARetorno, int AIndice) {
  if (AIndice < 0 || AIndice >= ARetorno.size())
    throw ECobException(CobErros::kIndiceListaForaDosLimites + QString::number(AIndice));
  return ARetorno.at(AIndice);
}

QStringView Trecho(const QString& ALinha, int AInicio, int AFim) {
  // A start before 1 or past the end, or an end before the start, gives an empty view. An end past
  // the line is clipped: a 5-character line cut from 3 to 10 gives 3 characters.
  if (AInicio < 1 || AFim < AInicio || AInicio > ALinha.size()) return {};
  return QStringView(ALinha).sliced(AInicio - 1, std::min<qsizetype>(AFim - AInicio + 1, ALinha.size() - AInicio + 1));
}

// Any layout other than c240 is treated as 400 wide.
int LarguraDoLayout(TCobLayoutRemessa ALayout) { return ALayout == c240 ? 240 : 400; }

void ChecarLarguraRegistro(const QString& ALinha, int ANumero, TCobLayoutRemessa ALayout) {
  const int largura = LarguraDoLayout(ALayout);
  if (ALinha.size() != largura)
    throw ECobException(CobErros::kRegistroRetornoLargura.arg(ANumero).arg(ALinha.size()).arg(largura));
}

int LerInteiro(const QString& ATexto, int ADefault) { return StrToIntDef(ATexto, ADefault); }

// Up to nine digits are read directly from the view, with no QString copy, and always fit an int.
// Anything else is copied and passed to StrToIntDef.
int LerInteiro(QStringView ATexto, int ADefault) {
  // Up to nine digits read here; anything else as StrToIntDef reads it.
  if (!ATexto.isEmpty() && ATexto.size() <= 9 && SoDigitos(ATexto)) return Numero(ATexto);
  return StrToIntDef(ATexto.toString(), ADefault);
}

Money LerValor(QStringView ATexto, TOrigem AOrigem) {
  return Money::FromCentavos(Centavos(ATexto, AOrigem));
}

double LerValorDouble(QStringView ATexto, TOrigem AOrigem) {
  return static_cast<double>(Centavos(ATexto, AOrigem)) / 100;
}

// An empty field has nothing to reject, so it also counts as no date.
bool DataVazia(QStringView ACampo) {
  for (QChar c : ACampo) {
    if (c != u'0' && c != u' ') return false;
  }
  return true;
}

TDateTime LerData(QStringView ACampo, TFormatoData AFormato, TOrigem AOrigem, int AAnoAtual) {
  if (DataVazia(ACampo)) return 0;
  const int tamanho = AFormato == TFormatoData::DDMMAA ? 6 : 8;
  const QStringView v = ACampo;
  // DDMMAA needs exactly 6 digits and the other formats 8. Any other length, or any non-digit, is
  // refused.
  if (v.size() != tamanho || !SoDigitos(v)) Recusar(CobErros::kDataRetornoInvalida, AOrigem, ACampo);
  TDateTime data = 0;
  bool ok;
  if (AFormato == TFormatoData::DDMMAA) {
    // Two-digit years are widened the way a typed date's are.
    const int ano = WidenTwoDigitYear(Numero(v.sliced(4, 2)), AAnoAtual ? AAnoAtual : YearOf(Now()));
    ok = TryEncodeDate(ano, Numero(v.sliced(2, 2)), Numero(v.sliced(0, 2)), data);
  } else if (AFormato == TFormatoData::AAAAMMDD) {
    ok = TryEncodeDate(Numero(v.sliced(0, 4)), Numero(v.sliced(4, 2)), Numero(v.sliced(6, 2)), data);
  } else {
    // DDMMAAAA: day at 0-1, month at 2-3, year at 4-7. TryEncodeDate rejects impossible days and
    // months.
    ok = TryEncodeDate(Numero(v.sliced(4, 4)), Numero(v.sliced(2, 2)), Numero(v.sliced(0, 2)), data);
  }
  if (!ok) Recusar(CobErros::kDataRetornoInvalida, AOrigem, ACampo);
  return data;
}

int LerCodigo(QStringView ATexto, TOrigem AOrigem) {
  qsizetype i = 0;
  while (i < ATexto.size() && ATexto.at(i) == u' ') ++i;
  // A field of blanks only leaves an empty view, which Numero reads as 0.
  const QStringView digitos = ATexto.sliced(i);
  // Nine digits always fit in an int; no code field is that wide.
  if (digitos.size() > 9 || !SoDigitos(digitos)) Recusar(CobErros::kCodigoRetornoInvalido, AOrigem, ATexto);
  return Numero(digitos);
}

QString LerNossoNumero(QStringView ATexto, TOrigem AOrigem) {
  const QStringView digitos = SemBrancos(ATexto);
  if (!SoDigitos(digitos)) Recusar(CobErros::kNossoNumeroRetornoInvalido, AOrigem, ATexto);
  return digitos.toString();
}

const QString& DescricaoRespostaProtesto(QStringView AResposta) {
  static const QString kAceito = QStringLiteral("A - Aceito");
  static const QString kDesprezado = QStringLiteral("D - Desprezado");
  // Only an exact "A" counts as accepted. A lower-case "a", a blank or an empty view gives the
  // Desprezado text.
  return AResposta == u"A" ? kAceito : kDesprezado;
}

// The initialisers copy the beneficiary and file data before the body clears the title list, so
// the destructor puts back the state as it was before the read.
TLeituraRetorno::TLeituraRetorno(TCobBoleto* ABoleto)
    : fBoleto(ABoleto),
      fCedente(ABoleto->Cedente()->Valores()),
      fNumeroArquivo(ABoleto->NumeroArquivo()),
      fDataArquivo(ABoleto->DataArquivo()),
      fDataCreditoLanc(ABoleto->DataCreditoLanc()) {
  fBoleto->ListadeBoletos()->Clear();
}

TLeituraRetorno::~TLeituraRetorno() {
  // After Confirmar the destructor leaves the titles, beneficiary and file data exactly as the
  // reader left them.
  if (fConfirmada) return;
  fBoleto->ListadeBoletos()->Clear();
  fBoleto->Cedente()->RestaurarValores(fCedente);
  fBoleto->SetNumeroArquivo(fNumeroArquivo);
  fBoleto->SetDataArquivo(fDataArquivo);
  fBoleto->SetDataCreditoLanc(fDataCreditoLanc);
}

void TLeituraRetorno::Confirmar() { fConfirmada = true; }

bool LinhaDeEnchimento(QStringView ALinha) {
  // An empty line has no character that fails the test, so it counts as padding too.
  for (QChar c : ALinha)
    if (c != u'\x1A' && c != u'\0' && c != u' ') return false;
  return true;
}

int RegistroAPartirDe(const QStringList& ARetorno, int AIndice) {
  const int total = static_cast<int>(ARetorno.size());
  while (AIndice < total && ARetorno.at(AIndice).isEmpty()) ++AIndice;
  return AIndice;
}

}  // namespace cob::cnab
