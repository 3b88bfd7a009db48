// The one check of a Sicredi title before its first record, in either
// layout (TCobBancoSicredi::ChecarTituloRemessa). The writers call it
// first; what it lets through meets one more gate, the field engine, which
// refuses while the records are built a number too large for its field
// (naming the title and the field) rather than cut it. The bank facade
// does not check the title.
//
// The rule: the bank reads what the title means, or the title is refused,
// naming its document number and what cannot be sent. Nothing is dropped
// or read as something else:
//  - a title without a due date or without a document date (the layouts
//    have no form for an empty date), whatever its movement;
//  - a nosso número whose sequence has more than five digits, leading
//    zeros aside, or whose byte is not one digit from 2 to 9 (it would go
//    cut, or as a number of another length);
//  - what no record of any bank may carry (cob::ChecarTituloParaRemessa);
//  - a fine as a fixed amount, or of 100 % or more once rounded to its two
//    decimals (both layouts take a percentage with two decimals, and the
//    CNAB 240 reads four digits), or one charged from a day later than the
//    day after the due date;
//  - a protest or negativation date before the due date, a term
//    beyond 99 days or of 1 or 2 days, and a title that asks for both (the
//    bank takes one or the other);
//  - discounts the layout cannot say (ChecarDescontos240 and
//    ChecarDescontos400 below);
//  - CNAB 400: interest charged from a day later than the day after the
//    due date (161-173 is interest per day late: the bank counts every
//    day); on a type C title (TCobBancoSicredi::CobrancaTipoC) a protest
//    or negativation date and an abatement (its record has no such
//    fields; a protest request, movement 09, carries no term, so its
//    protest date is not judged); a guarantor (named, or given by any
//    field of its record 6) without the mandatory fields of its record 6
//    (a CPF/CNPJ, name, address, a valid CEP of 8 digits, or 7 whose
//    leading zero was lost and so do not start with one, and state);
//    CNAB 240: a per-day discount of early payment (ValorDescontoAntDia),
//    which it has no field for;
//  - a CEP of the payer (and in the CNAB 400 of the guarantor) of more
//    than 8 digits, a leading zero among them, or with a letter or a digit
//    other than 0-9 in it: the zero is part of a CEP, and one read without
//    it, or without the character typed for a digit, would be another;
//  - with the beneficiary's PIX key, the PIX fields, which go as they are
//    (a changed key or id would be another one): a transaction id that is
//    not ASCII letters and digits only or is longer than its field (record
//    8, segment Y), and in the CNAB 240 a key that is not printable ASCII,
//    is blanks alone or is longer than its field (segment Y; the CNAB 400
//    does not carry it).
//
// What the bank reads and answers for itself goes as the title holds it:
// an amount or percentage with more decimals than the two of its field goes
// rounded to two by the field engine, halves to the even neighbour; a
// discount of 100 % or more, or not under the document's amount, goes as
// it is (the bank's return refuses it, motive 29); a CNAB 240 cancelling of
// the discount (code 7) goes with the amount the title gives it.
//
// Numbers in the refusals are written in the Brazilian form, decimal comma
// and points between thousands, with every decimal they have
// (cob::ValorMostrado): an amount or a percentage is never shown rounded
// to another.
#include <algorithm>
#include <array>
#include <span>

#include "banks/CobBancoSicredi.h"
#include "banks/CobBancoSicredi240.h"
#include "banks/CobBancoSicredi400.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/Money.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/TituloRemessa.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Juros.h"

namespace {

using cob::Money;

[[noreturn]] void Recusar(const QString& AMensagem) { throw ECobException(AMensagem); }

// A date that falls on day 0 (30/12/1899), the value of a date never set.
bool SemData(cob::TDateTime AData) { return AData > -1 && AData < 1; }

// The layouts have no form for an empty date: a title without its due date
// or its document date would go as 30/12/1899.
void ChecarDatas(const TCobTitulo& ATitulo, TCobLayoutRemessa ALayout) {
  if (SemData(ATitulo.Vencimento()))
    Recusar(CobErros::kTituloSemDataRemessa.arg(QStringLiteral("data de vencimento"),
                                                TCobBancoSicredi::NomeLayout(ALayout), ATitulo.NumeroDocumento()));
  if (SemData(ATitulo.DataDocumento()))
    Recusar(CobErros::kTituloSemDataRemessa.arg(QStringLiteral("data do documento"),
                                                TCobBancoSicredi::NomeLayout(ALayout), ATitulo.NumeroDocumento()));
}

// The records' nosso número is the document's year, the byte and the
// title's sequence of five digits, then its check digit. A sequence of
// more digits, leading zeros aside (a number read from a return file, which
// gives year, byte and check digit too, or one set under other rules),
// would go as its last five and name another title; a byte that is not one
// digit from 2 to 9 (one set under other rules, or several characters)
// would make a number of another length. A bank-issued title without a
// number carries neither.
void ChecarNossoNumero(const TCobTitulo& ATitulo, bool AComNumero) {
  if (!AComNumero) return;
  constexpr int kSequencia = TCobBancoSicredi::kTamanhoNossoNumero;
  const QString& numero = ATitulo.NossoNumero();
  qsizetype inicio = 0;
  while (inicio < numero.size() && numero[inicio] == u'0') ++inicio;
  if (numero.size() - inicio > kSequencia) {
    const QString campo = CobErros::kCampoValorNaoCabe.arg(QStringLiteral("NossoNumero"), numero).arg(kSequencia);
    Recusar(CobErros::kRegistroDoTitulo.arg(ATitulo.NumeroDocumento(), campo));
  }
  const QString& geracao = ATitulo.CodigoGeracao();
  if (!TCobBancoSicredi::CodigoGeracaoValido(geracao))
    Recusar(CobErros::kRegistroDoTitulo.arg(ATitulo.NumeroDocumento(), CobErros::kCodigoGeracaoInvalido +
                                                                           QStringLiteral(" \"") + geracao + u'"'));
}

// Both layouts read the fine as a percentage with two decimals, under 100:
// one that rounds to 100,00 or more cannot go.
void ChecarMulta(const TCobTitulo& ATitulo, const QString& ALayout) {
  const double multa = ATitulo.PercentualMulta();
  if (multa <= 0) return;
  if (ATitulo.MultaValorFixo())
    Recusar(CobErros::kMultaValorFixoRemessa.arg(cob::ValorMostrado(multa), ALayout, ATitulo.NumeroDocumento()));
  if (cob::ToCentavos(multa) >= 10000)
    Recusar(CobErros::kMultaPercentualRemessa.arg(cob::ValorMostrado(multa), ALayout, ATitulo.NumeroDocumento()));
  // The bank charges the fine on any payment after the due date (the CNAB
  // 400 has no date for it, the CNAB 240's is the due date for Sicredi): a
  // title that charges it from a later day cannot be sent. The day after
  // the due date, or an earlier one, says the same as the bank. Days
  // count, not the hours a date may carry.
  const cob::TDateTime data = ATitulo.DataMulta();
  if (data > 0 && cob::DateOf(data) > cob::IncDay(cob::DateOf(ATitulo.Vencimento()), 1))
    Recusar(CobErros::kDataMultaRemessa.arg(cob::DateToStr(data), ALayout, cob::DateToStr(ATitulo.Vencimento()),
                                            ATitulo.NumeroDocumento()));
}

// A protest and a negativation each go as days after the due date, from 3
// to 99; a title may ask for one of them only. AProtesto is the protest
// date the record carries a term for (0 when it carries none).
void ChecarProtestoENegativacao(const TCobTitulo& ATitulo, cob::TDateTime AProtesto, TCobLayoutRemessa ALayout) {
  // A date before the due date is no term the files can carry (the slip
  // would show it as days after the due date all the same); one on the due
  // date asks for no protest or negativation.
  const struct {
    const char* Nome;
    cob::TDateTime Data;
  } datas[] = {{"protesto", AProtesto}, {"negativação", ATitulo.DataNegativacao()}};
  for (const auto& d : datas) {
    if (d.Data > 0 && cob::DateOf(d.Data) < cob::DateOf(ATitulo.Vencimento()))
      Recusar(CobErros::kDataInstrucaoRemessa.arg(QString::fromUtf8(d.Nome), cob::DateToStr(d.Data),
                                                  cob::DateToStr(ATitulo.Vencimento()),
                                                  TCobBancoSicredi::NomeLayout(ALayout), ATitulo.NumeroDocumento()));
  }
  const int protesto = TCobBancoSicredi::DiasDaInstrucao(ATitulo, AProtesto);
  const int negativacao = TCobBancoSicredi::DiasDaInstrucao(ATitulo, ATitulo.DataNegativacao());
  const bool cnab240 = ALayout == c240;
  const QString& prazoLongo = cnab240 ? CobErros::kPrazoInstrucaoRemessa240 : CobErros::kPrazoInstrucaoRemessa400;
  if (protesto > 99) Recusar(prazoLongo.arg(QStringLiteral("protesto")).arg(protesto).arg(ATitulo.NumeroDocumento()));
  if (negativacao > 99)
    Recusar(prazoLongo.arg(QStringLiteral("negativação")).arg(negativacao).arg(ATitulo.NumeroDocumento()));
  if (protesto == 1 || protesto == 2) {
    const QString& curto = cnab240 ? CobErros::kPrazoProtestoCurtoRemessa240 : CobErros::kPrazoProtestoCurtoRemessa400;
    Recusar(curto.arg(protesto).arg(ATitulo.NumeroDocumento()));
  }
  if (negativacao == 1 || negativacao == 2)
    Recusar(CobErros::kPrazoNegativacaoCurtoRemessa.arg(negativacao).arg(TCobBancoSicredi::NomeLayout(ALayout),
                                                                          ATitulo.NumeroDocumento()));
  if (protesto > 0 && negativacao > 0)
    Recusar(
        CobErros::kProtestoENegativacaoRemessa.arg(TCobBancoSicredi::NomeLayout(ALayout), ATitulo.NumeroDocumento()));
}

// A discount slot of the title.
struct TDescontoDoTitulo {
  int Numero;  // 1 to 3
  TCobTipoDesconto Tipo;
  Money Valor;
  cob::TDateTime Data;
};

std::array<TDescontoDoTitulo, 3> DescontosDoTitulo(const TCobTitulo& ATitulo) {
  return {{{1, ATitulo.TipoDesconto(), ATitulo.ValorDesconto(), ATitulo.DataDesconto()},
           {2, ATitulo.TipoDesconto2(), ATitulo.ValorDesconto2(), ATitulo.DataDesconto2()},
           {3, ATitulo.TipoDesconto3(), ATitulo.ValorDesconto3(), ATitulo.DataDesconto3()}}};
}

// The CNAB 240 code of a discount as one character; '\0' for a kind the
// bank has no code for.
char16_t Codigo240(const TDescontoDoTitulo& ADesconto) {
  const QStringView codigo = TCobBancoSicredi::CodigoDesconto240(ADesconto.Tipo, ADesconto.Valor);
  return codigo.isEmpty() ? u'\0' : codigo.front().unicode();
}

// CNAB 240 (P 142, R 18, R 42): the bank's codes only; 7 (cancel) with
// movement 31 only (with the amount the title gives it, if any); 1 and 2
// with their date; 3 as the only discount.
void ChecarDescontos240(const TCobTitulo& ATitulo) {
  const auto descontos = DescontosDoTitulo(ATitulo);
  char16_t codigos[3];
  int dados = 0;
  for (const TDescontoDoTitulo& d : descontos) {
    const char16_t codigo = codigos[d.Numero - 1] = Codigo240(d);
    if (!codigo)
      Recusar(CobErros::kDescontoSemCodigoRemessa240.arg(d.Numero).arg(TCobBancoSicredi::NomeTipoDesconto(d.Tipo),
                                                                      ATitulo.NumeroDocumento()));
    if (codigo == u'7' && ATitulo.OcorrenciaOriginal()->Tipo() != toRemessaOutrasOcorrencias)
      Recusar(CobErros::kDescontoCancelamentoRemessa240.arg(d.Numero).arg(ATitulo.NumeroDocumento()));
    if ((codigo == u'1' || codigo == u'2') && d.Data <= 0)
      Recusar(CobErros::kDescontoSemDataRemessa240.arg(d.Numero).arg(
          cob::ValorMostrado(d.Valor),
          TCobBancoSicredi::NomeTipoDesconto(codigo == u'1' ? tdValorFixoAteDataInformada : d.Tipo),
          ATitulo.NumeroDocumento()));
    dados += codigo != u'0';
  }
  if (dados < 2) return;
  for (int k = 0; k < 3; ++k) {
    if (codigos[k] != u'3') continue;
    for (int outro = 0; outro < 3; ++outro) {
      if (outro != k && codigos[outro] != u'0')
        Recusar(CobErros::kDescontoPorDiaUnicoRemessa240.arg(k + 1).arg(outro + 1).arg(ATitulo.NumeroDocumento()));
    }
  }
}

// CNAB 400: one discount kind for the title (018, "A" or "B"), the first
// discount's; record 7 carries the second and third with that kind, each
// with its date, and only beside a first discount. The per-day discount
// of 083-092 is ignored by the bank beside any of them.
void ChecarDescontos400(const TCobTitulo& ATitulo) {
  const auto descontos = DescontosDoTitulo(ATitulo);
  for (const TDescontoDoTitulo& d : descontos) {
    if (TCobBancoSicredi::LetraDesconto400(d.Tipo, d.Valor).isNull())
      Recusar(CobErros::kDescontoTipoRemessa400.arg(d.Numero).arg(TCobBancoSicredi::NomeTipoDesconto(d.Tipo),
                                                                 ATitulo.NumeroDocumento()));
  }
  const TDescontoDoTitulo& primeiro = descontos[0];
  const QStringView letra = TCobBancoSicredi::LetraDesconto400(primeiro.Tipo, primeiro.Valor);
  for (const TDescontoDoTitulo& d : std::span(descontos).subspan(1)) {
    if (!(d.Valor > Money())) continue;
    if (!(primeiro.Valor > Money()))
      Recusar(CobErros::kDescontoSemPrimeiroRemessa400.arg(d.Numero).arg(cob::ValorMostrado(d.Valor),
                                                                        ATitulo.NumeroDocumento()));
    if (TCobBancoSicredi::LetraDesconto400(d.Tipo, d.Valor) != letra)
      Recusar(CobErros::kDescontoTipoDiferenteRemessa400.arg(d.Numero).arg(
          TCobBancoSicredi::NomeTipoDesconto(d.Tipo), TCobBancoSicredi::NomeTipoDesconto(primeiro.Tipo),
          ATitulo.NumeroDocumento()));
    if (d.Data < cob::EncodeDate(2000, 1, 1))
      Recusar(CobErros::kDescontoSemDataRemessa400.arg(d.Numero).arg(cob::ValorMostrado(d.Valor),
                                                                    ATitulo.NumeroDocumento()));
  }
  if (ATitulo.ValorDescontoAntDia() > Money() &&
      std::any_of(descontos.begin(), descontos.end(), [](const TDescontoDoTitulo& d) { return d.Valor > Money(); }))
    Recusar(CobErros::kDescontoAntecipacaoComDescontoRemessa400.arg(cob::ValorMostrado(ATitulo.ValorDescontoAntDia()),
                                                                    ATitulo.NumeroDocumento()));
}

// A text the bank reads as more than blanks once folded into its character
// set ("😀" or a tab alone is none); with ALargura, as the field engine
// writes it in a field of that width, cut after folding (a text whose first
// letter comes after the width is none either). A letter, digit or sign of
// the set within the width tells at once, without folding.
bool Preenchido(const QString& ATexto, qsizetype ALargura = -1) {
  const qsizetype olhados = ALargura < 0 ? ATexto.size() : std::min(ATexto.size(), ALargura);
  const QStringView inicio = QStringView(ATexto).first(olhados);
  if (std::any_of(inicio.begin(), inicio.end(), [](QChar c) { return c != u' ' && cob::NoConjuntoCnab(c.unicode()); }))
    return true;
  if (std::all_of(ATexto.begin(), ATexto.end(), [](QChar c) { return c.unicode() < 0x80; })) return false;
  if (ALargura < 0) return !cob::DobrarCnab(ATexto).trimmed().isEmpty();
  QString campo(ALargura, Qt::Uninitialized);
  campo.truncate(cob::DobrarCnab(ATexto, campo.data(), ALargura));
  return !campo.trimmed().isEmpty();
}

bool TemDigito(const QString& ATexto) {
  return std::any_of(ATexto.begin(), ATexto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The widest CEP: 8 digits.
constexpr int kDigitosCEP = 8;

// A CEP of more than 8 digits is refused naming the title, ACampo (the
// field of the record that carries it) and its digits. Its leading zero is
// one of its digits: "013101000" is no CEP, and read as 13101000 it would
// be another city's. Fewer digits are zero-filled by the record (a CEP
// whose leading zero a numeric column lost). A letter, or a digit of
// another script, typed for a digit is refused naming it: the record keeps
// the digits 0-9 alone, and "9002O-000" would go as 09002000, a full-width
// CEP as none. Punctuation and blanks between the digits go.
void ChecarCEP(const TCobTitulo& ATitulo, const QString& ACEP, const char* ACampo) {
  for (const char32_t c : QStringView(ACEP).toUcs4()) {
    if (!QChar::isLetterOrNumber(c) || (c >= U'0' && c <= U'9')) continue;
    const QString campo =
        CobErros::kCEPComOutroCaractereRemessa.arg(QString::fromUtf8(ACampo), ACEP, QString::fromUcs4(&c, 1));
    Recusar(CobErros::kRegistroDoTitulo.arg(ATitulo.NumeroDocumento(), campo));
  }
  const QString digitos = cob::OnlyNumber(ACEP);
  if (digitos.size() > kDigitosCEP) {
    const QString campo = CobErros::kCampoValorNaoCabe.arg(QString::fromUtf8(ACampo), digitos).arg(kDigitosCEP);
    Recusar(CobErros::kRegistroDoTitulo.arg(ATitulo.NumeroDocumento(), campo));
  }
}

// The fields record 6 cannot go without, by their name in the messages.
struct TCampoAvalista {
  const char* Nome;
  bool (*Presente)(const TCobSacadoAvalista&);
};

constexpr TCampoAvalista kCamposAvalista[] = {
    // Judged as the payer's by the records' fields: zeros typed before
    // it are no digits of it, and one of more than 14 besides them is
    // refused naming the field. Zeros alone are no number.
    {"CPF/CNPJ",
     [](const TCobSacadoAvalista& a) {
       const QString digitos = cob::OnlyNumber(a.CNPJCPF());
       return std::any_of(digitos.begin(), digitos.end(), [](QChar c) { return c != u'0'; });
     }},
    // Each text as its field in record 6 holds it.
    {"nome",
     [](const TCobSacadoAvalista& a) { return Preenchido(a.NomeAvalista(), sicredi::kLarguras400.NomeAvalista); }},
    // The street opens the address field.
    {"endereço",
     [](const TCobSacadoAvalista& a) { return Preenchido(a.Logradouro(), sicredi::kLarguras400.EnderecoAvalista); }},
    // 8 digits, not all zeros, or 7 whose leading zero was lost (the
    // record zero-fills them): a numeric column drops only the zeros that
    // open a number, so 7 that still start with one lack another digit;
    // more than 8 were refused before (ChecarCEP).
    {"CEP válido",
     [](const TCobSacadoAvalista& a) {
       const QString cep = cob::OnlyNumber(a.CEP());
       if (cep.size() == kDigitosCEP - 1) return cep.front() != u'0';
       return cep.size() == kDigitosCEP && std::any_of(cep.begin(), cep.end(), [](QChar c) { return c != u'0'; });
     }},
    {"UF", [](const TCobSacadoAvalista& a) { return Preenchido(a.UF(), sicredi::kLarguras400.UFAvalista); }},
};

// A guarantor the title gives: named, or with any other field of record 6
// filled (one given by its address alone lacks its CPF/CNPJ and name, and
// is refused rather than dropped).
bool AvalistaInformado(const TCobSacadoAvalista& AAvalista) {
  if (TCobBancoSicredi::AvalistaNomeado(AAvalista) || TemDigito(AAvalista.CEP())) return true;
  const QString* textos[] = {&AAvalista.Logradouro(), &AAvalista.Numero(), &AAvalista.Complemento(),
                             &AAvalista.Bairro(),     &AAvalista.Cidade(), &AAvalista.UF()};
  return std::any_of(std::begin(textos), std::end(textos), [](const QString* t) { return Preenchido(*t); });
}

void ChecarAvalista400(const TCobTitulo& ATitulo) {
  const TCobSacadoAvalista* avalista = ATitulo.Sacado()->SacadoAvalistaSeHouver();
  if (!avalista || !AvalistaInformado(*avalista)) return;
  ChecarCEP(ATitulo, avalista->CEP(), "CEPAvalista");
  for (const TCampoAvalista& campo : kCamposAvalista) {
    if (!campo.Presente(*avalista))
      Recusar(CobErros::kAvalistaIncompletoRemessa400.arg(QString::fromUtf8(campo.Nome), ATitulo.NumeroDocumento()));
  }
}

bool LetraOuDigitoAscii(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The characters a key of segment Y may have: printable ASCII, a blank
// included (the key goes as it is); a key of blanks alone is refused by
// ChecarPix.
bool AsciiImprimivel(QChar c) { return c >= u' ' && c <= u'~'; }

// The transaction id of record 8 and segment Y, and the key of segment Y.
void ChecarPix(const TCobTitulo& ATitulo, const QString& AChave, TCobLayoutRemessa ALayout) {
  const bool cnab240 = ALayout == c240;
  const QString txId = ATitulo.TxIdPix();
  const int larguraTxId = cnab240 ? sicredi::kLarguras240.TxId : sicredi::kLarguras400.TxId;
  if (txId.size() > larguraTxId || !std::all_of(txId.begin(), txId.end(), LetraOuDigitoAscii))
    Recusar(CobErros::kTxIdPixRemessa.arg(txId, TCobBancoSicredi::NomeLayout(ALayout), QString::number(larguraTxId),
                                          ATitulo.NumeroDocumento()));
  if (!cnab240) return;
  const int larguraChave = sicredi::kLarguras240.ChavePix;
  // A key of blanks alone would mark the title as PIX with no key at all.
  if (AChave.size() > larguraChave || AChave.trimmed().isEmpty() ||
      !std::all_of(AChave.begin(), AChave.end(), AsciiImprimivel))
    Recusar(CobErros::kChavePixRemessa240.arg(AChave, QString::number(larguraChave), ATitulo.NumeroDocumento()));
}

}  // namespace

// Counted from day to day: the hours either date carries do not count.
int TCobBancoSicredi::DiasDaInstrucao(const TCobTitulo& ATitulo, cob::TDateTime AData) {
  if (AData <= 0) return 0;
  const cob::TDateTime vencimento = cob::DateOf(ATitulo.Vencimento());
  const cob::TDateTime data = cob::DateOf(AData);
  if (data <= vencimento) return 0;
  return cob::DaysBetween(vencimento, data);
}

bool TCobBancoSicredi::AvalistaNomeado(const TCobSacadoAvalista& AAvalista) {
  return Preenchido(AAvalista.NomeAvalista()) || TemDigito(AAvalista.CNPJCPF());
}

cob::TJuros TCobBancoSicredi::ChecarTituloRemessa(const TCobTitulo& ATitulo, TCobLayoutRemessa ALayout) const {
  ChecarDatas(ATitulo, ALayout);
  ChecarNossoNumero(ATitulo, ComNossoNumero(ATitulo));
  const cob::TJuros juros = cob::ChecarTituloParaRemessa(ATitulo);
  ChecarMulta(ATitulo, NomeLayout(ALayout));
  const bool cnab400 = ALayout != c240;
  // The collection type (the modality) is read only where it decides: for
  // a CNAB 400 title with an instruction date or an abatement.
  // A protest request (movement 09) asks for the protest itself: the type C
  // record carries no term (157-160 blank), so its protest date is no
  // ground to refuse it.
  const bool pedidoDeProtesto = ATitulo.OcorrenciaOriginal()->Tipo() == toRemessaProtestar;
  const bool protestoSemPrazo = cnab400 && pedidoDeProtesto && ATitulo.DataProtesto() > 0 && CobrancaTipoC();
  ChecarProtestoENegativacao(ATitulo, protestoSemPrazo ? 0 : ATitulo.DataProtesto(), ALayout);
  if (ComChavePix()) ChecarPix(ATitulo, ChavePix(), ALayout);
  ChecarCEP(ATitulo, ATitulo.Sacado()->CEP(), cnab400 ? "CEPSacado" : "CEP");
  if (!cnab400) {
    // The per-day discount of the CNAB 400 (083-092) has no field here.
    if (ATitulo.ValorDescontoAntDia() > Money())
      Recusar(CobErros::kDescontoAntecipacaoRemessa240.arg(cob::ValorMostrado(ATitulo.ValorDescontoAntDia()),
                                                           ATitulo.NumeroDocumento()));
    ChecarDescontos240(ATitulo);
    return juros;
  }
  // 161-173 is interest per day late, with no day for it to start: the bank
  // charges every day after the due date. The day after the due date, or an
  // earlier one, says the same.
  const cob::TDateTime dataJuros = ATitulo.DataMoraJuros();
  if (juros.Tipo != cob::TTipoJuros::Isento && juros.Taxa > 0 && dataJuros > 0 &&
      cob::DateOf(dataJuros) > cob::IncDay(cob::DateOf(ATitulo.Vencimento()), 1))
    Recusar(CobErros::kDataJurosRemessa400.arg(cob::DateToStr(dataJuros), cob::DateToStr(ATitulo.Vencimento()),
                                               ATitulo.NumeroDocumento()));
  ChecarDescontos400(ATitulo);
  const bool protesto = !pedidoDeProtesto && DiasDaInstrucao(ATitulo, ATitulo.DataProtesto()) > 0;
  const bool negativacao = DiasDaInstrucao(ATitulo, ATitulo.DataNegativacao()) > 0;
  const bool abatimento = ATitulo.ValorAbatimento() > Money();
  if ((protesto || negativacao || abatimento) && CobrancaTipoC()) {
    if (protesto)
      Recusar(CobErros::kInstrucaoSemRegistroRemessa400.arg(QStringLiteral("data de protesto"),
                                                            ATitulo.NumeroDocumento()));
    if (negativacao)
      Recusar(CobErros::kInstrucaoSemRegistroRemessa400.arg(QStringLiteral("data de negativação"),
                                                            ATitulo.NumeroDocumento()));
    // 193-218 of the type C record are zeros: the abatement would be lost.
    Recusar(CobErros::kAbatimentoSemRegistroRemessa400.arg(
        cob::ValorMostrado(ATitulo.ValorAbatimento()), ATitulo.NumeroDocumento()));
  }
  ChecarAvalista400(ATitulo);
  return juros;
}
