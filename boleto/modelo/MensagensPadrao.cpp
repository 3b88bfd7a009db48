/*
 * Builds the Portuguese instruction lines of a title, with one function per kind of line;
 * AdicionarMensagensPadroes appends the ones that apply. Protest and negativation share
 * PrazoAposVencimento. Discounts go through ValorDoDesconto, which asks the component to turn a
 * percentage into an amount. The interest line takes its kind and daily amount from JurosDoTitulo,
 * so it matches what the remittance files send. Amounts go through fixed masks, and dates through
 * Data.
 */
#include "boleto/modelo/MensagensPadrao.h"

#include "boleto/base/BrFormat.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Juros.h"

namespace cob {

namespace {

const QString kMascaraReais = QStringLiteral("R$ #,##0.00");
const QString kMascaraReaisPorDia = QStringLiteral("R$ #,##0.00 por dia");
const QString kFormatoData = QStringLiteral("dd/mm/yyyy");
const QString kAposVencimento = QStringLiteral("após o vencimento");

QString Data(TDateTime AData) { return FormatDateTime(kFormatoData, AData); }

// Protest and negativation share their wording; only the verb differs.
QString PrazoAposVencimento(const QString& AVerbo, TCobTipoDiasIntrucao ATipo, int ADias, TDateTime AData,
                            TDateTime AVencimento) {
  // With working days the count is ADias raised to at least 1, so 0 reads "Protestar no 1º dia
  // útil após o vencimento". Otherwise the days between the given date and the due date are
  // counted: due 10/03 with protest on 15/03 gives "em 5 dias corridos".
  if (ATipo == diUteis)
    return AVerbo + QStringLiteral(" no ") + QString::number(qMax(ADias, 1)) +
           QStringLiteral("º dia útil após o vencimento");
  return AVerbo + QStringLiteral(" em ") + QString::number(DaysBetween(AData, AVencimento)) +
         QStringLiteral(" dias corridos após o vencimento");
}

bool EhPercentual(TCobTipoDesconto ATipo) {
  return ATipo == tdPercentualAteDataInformada || ATipo == tdPercentualSobreValorNominalDiaCorrido ||
         ATipo == tdPercentualSobreValorNominalDiaUtil;
}

}  // namespace

QString GerarMensagemPadraoProtesto(const TCobTitulo& Titulo) {
  return PrazoAposVencimento(QStringLiteral("Protestar"), Titulo.TipoDiasProtesto(), Titulo.DiasDeProtesto(),
                             Titulo.DataProtesto(), Titulo.Vencimento());
}

QString GerarMensagemPadraoNegativacao(const TCobTitulo& Titulo) {
  return PrazoAposVencimento(QStringLiteral("Negativar"), Titulo.TipoDiasNegativacao(),
                             Titulo.DiasDeNegativacao(), Titulo.DataNegativacao(), Titulo.Vencimento());
}

QString GerarMensagemPadraoAbatimento(const TCobTitulo& Titulo) {
  QString linha = QStringLiteral("Conceder abatimento de ") + FormatCurr(kMascaraReais, Titulo.ValorAbatimento());
  // A zero DataAbatimento means there is no limit date, so the line ends after the amount.
  if (Titulo.DataAbatimento() != 0)
    linha += QStringLiteral(" para pagamento ate ") + Data(Titulo.DataAbatimento());
  return linha;
}

double ValorDoDesconto(TCobBoleto& ABoleto, TCobTipoDesconto ATipo, double AValor, const TCobTitulo& Titulo) {
  // For the non-percentage kinds, AValor passes through unchanged. The percentage kinds get their
  // amount from the component's CalcularPercentualValor.
  return EhPercentual(ATipo) ? ABoleto.CalcularPercentualValor(AValor, Titulo.ValorDocumento().ToDouble()) : AValor;
}

QString GerarMensagemPadraoDesconto(TCobBoleto& ABoleto, TCobTipoDesconto ATipo, double AValor,
                                    const TCobTitulo& Titulo, TDateTime AData) {
  const double valor = ValorDoDesconto(ABoleto, ATipo, AValor, Titulo);
  // All three wordings are built up front, and the switch picks one of them.
  const QString inicio = QStringLiteral("Conceder desconto de ") + FormatFloat(kMascaraReais, valor);
  const QString ateData = inicio + QStringLiteral(" para pagamento até ") + Data(AData);
  const QString porDiaCorrido = inicio + QStringLiteral(" por dia de antecipaçao corrido.");
  switch (ATipo) {
    case tdNaoConcederDesconto:
      // With no discount kind chosen, a date still yields the "until date" wording. Without a
      // date, a positive amount reads as per day of calendar anticipation, and zero gives an empty
      // line.
      if (AData > 0) return ateData;
      return valor > 0 ? porDiaCorrido : QString();
    case tdValorFixoAteDataInformada:
    // These kinds need a limit date; without one the line is empty.
    case tdPercentualAteDataInformada: return AData > 0 ? ateData : QString();
    case tdValorAntecipacaoDiaCorrido:
    case tdPercentualSobreValorNominalDiaCorrido: return porDiaCorrido;
    case tdValorAntecipacaoDiaUtil:
    case tdPercentualSobreValorNominalDiaUtil:
      return inicio + QStringLiteral(" por dia de antecipaçao útil.");
    case tdCancelamentoDesconto: return QString();
  }
  // Any value outside the listed kinds also gives an empty line.
  return QString();
}

// The charge as the remittance files send it (JurosDoTitulo): an amount per
// day as that amount, to the cent the files carry; a rate as the rate and,
// in brackets, the amount a day of delay costs on this title (the amount a
// CNAB 400 file sends for a monthly rate, and a CNAB 240 file for a daily
// one). A title without interest has no line.
QString GerarMensagemPadraoJuros(const TCobTitulo& Titulo) {
  const TJuros juros = JurosDoTitulo(Titulo);
  const QString porDia = FormatCurr(kMascaraReaisPorDia, juros.ValorPorDia);
  QString taxa;
  switch (juros.Tipo) {
    case TTipoJuros::Isento: return QString();
    case TTipoJuros::ValorPorDia: taxa = porDia; break;
    // The daily-rate wording places "por dia" after the bracket, so the bracket uses the plain
    // mask rather than porDia.
    case TTipoJuros::TaxaDiaria:
      taxa = FloatToStr(juros.Taxa) + QStringLiteral("% (") + FormatCurr(kMascaraReais, juros.ValorPorDia) +
             QStringLiteral(") por dia");
      break;
    case TTipoJuros::TaxaMensal:
      taxa = FloatToStr(juros.Taxa) + QStringLiteral("% ao mês (") + porDia + QLatin1Char(')');
      break;
  }
  QString quando;
  // Interest starting on the due date reads "após o vencimento", and any other date reads "a
  // partir de" that date. A zero DataMoraJuros leaves this clause empty.
  if (Titulo.DataMoraJuros() == Titulo.Vencimento() && Titulo.DataMoraJuros() != 0)
    quando = kAposVencimento;
  else if (Titulo.DataMoraJuros() != 0)
    quando = QStringLiteral("a partir de ") + Data(Titulo.DataMoraJuros());
  // Both placeholders are filled in one arg call, so a "%" inside taxa, as in "2% ao mês", is not
  // read as a placeholder.
  return QStringLiteral("Cobrar juros de %1 de atraso para pagamento %2.").arg(taxa, quando);
}

QString GerarMensagemPadraoMulta(const TCobTitulo& Titulo) {
  // A fixed fine is an amount of four decimals (3.505 shows as 3,51); a
  // percentage becomes cents by ABNT rounding of the amount it gives.
  const QString valor =
      Titulo.MultaValorFixo()
          ? FormatFloatBr(Money::FromDouble(Titulo.PercentualMulta()))
          : FormatFloatBr(RoundABNT(Titulo.PercentualMulta() / 100.0 * Titulo.ValorDocumento().ToDouble(), 2));
  // A fine date of 0, or one on or before the due date, reads "após o vencimento". Only a later
  // date is named.
  const QString quando = Titulo.DataMulta() == 0 || Titulo.DataMulta() <= Titulo.Vencimento()
                             ? kAposVencimento
                             : QStringLiteral("a partir de ") + Data(Titulo.DataMulta());
  return QStringLiteral("Cobrar multa de R$%1 para pagamento %2.").arg(valor, quando);
}

QString GerarMensagemPadraoDataLimitePagamento(const TCobTitulo& Titulo) {
  // A limit on or before the due date gives the fixed wording. Due 10/03 with a limit of 20/03
  // gives "Não Receber após 10 dias".
  if (Titulo.Vencimento() >= Titulo.DataLimitePagto()) return QStringLiteral("Não Receber após o Vencimento");
  return QStringLiteral("Não Receber após ") +
         QString::number(DaysBetween(Titulo.DataLimitePagto(), Titulo.Vencimento())) + QStringLiteral(" dias");
}

void AdicionarMensagensPadroes(TCobBoleto& ABoleto, const TCobTitulo& Titulo, QStringList& AStringList) {
  // This component switch gates every line, so when it is off the list is left untouched.
  if (!ABoleto.ImprimirMensagemPadrao()) return;
  if (Titulo.DataProtesto() != 0) AStringList.append(GerarMensagemPadraoProtesto(Titulo));
  if (Titulo.DataNegativacao() != 0) AStringList.append(GerarMensagemPadraoNegativacao(Titulo));
  if (!Titulo.ValorAbatimento().IsZero()) AStringList.append(GerarMensagemPadraoAbatimento(Titulo));
  // Gathering the three slots in a table lets one loop handle them in order 1, 2, 3.
  const struct {
    TCobTipoDesconto tipo;
    Money valor;
    TDateTime data;
  } descontos[] = {
      {Titulo.TipoDesconto(), Titulo.ValorDesconto(), Titulo.DataDesconto()},
      {Titulo.TipoDesconto2(), Titulo.ValorDesconto2(), Titulo.DataDesconto2()},
      {Titulo.TipoDesconto3(), Titulo.ValorDesconto3(), Titulo.DataDesconto3()},
  };
  for (const auto& d : descontos)
    if (!d.valor.IsZero())
      AStringList.append(GerarMensagemPadraoDesconto(ABoleto, d.tipo, d.valor.ToDouble(), Titulo, d.data));
  // Both checks are needed. A nonzero ValorMoraJuros with code "0" or "3" is Isento, and would
  // otherwise add an empty line.
  if (Titulo.ValorMoraJuros() != 0 && JurosDoTitulo(Titulo).Tipo != TTipoJuros::Isento)
    AStringList.append(GerarMensagemPadraoJuros(Titulo));
  if (Titulo.PercentualMulta() != 0) AStringList.append(GerarMensagemPadraoMulta(Titulo));
  if (Titulo.DataLimitePagto() != 0) AStringList.append(GerarMensagemPadraoDataLimitePagamento(Titulo));
}

}  // namespace cob
