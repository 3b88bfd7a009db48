// Standard instruction lines: wording, number and date forms, order.
#include "BaseRulesFixture.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/MensagensPadrao.h"

#include <functional>

namespace {

using cob::EncodeDate;
using cob::Money;

// Rows place protest, negativation and limit dates at this due date plus N days, and the expected
// wording shows that N, e.g. +10 gives "10 dias corridos".
const cob::TDateTime kVencimento = EncodeDate(2024, 7, 15);  // a Monday

// Uses the boleto and titulo members of BaseRules; each test changes the title and reads back the
// lines the component builds.
class MensagensPadrao : public BaseRules {
 protected:
  // Starts from an empty list, so the result holds only the lines AdicionarMensagensPadroes
  // appended for the current titulo.
  QStringList Linhas() {
    QStringList linhas;
    boleto.AdicionarMensagensPadroes(titulo, linhas);
    return linhas;
  }
};

// Each row sets some values of the title (due date 15/07/2024, 150.00) and
// lists every line the component adds for it.
TEST_F(MensagensPadrao, LinhasPorValorDoTitulo) {
  // preparar sets values on a fresh title, and esperado is the whole list of lines added, in
  // order; an empty list means no line at all.
  struct Caso {
    const char* nome;
    std::function<void(TCobTitulo&)> preparar;
    QStringList esperado;
  };
  const Caso casos[] = {
      {"nada definido", [](TCobTitulo&) {}, {}},
      {"protesto em dias corridos conta as datas, não DiasDeProtesto",
       [](TCobTitulo& t) { t.SetDataProtesto(kVencimento + 10); },
       {"Protestar em 10 dias corridos após o vencimento"}},
      {"protesto em dias úteis",
       [](TCobTitulo& t) {
         // With business days the count comes from DiasDeProtesto and is shown as an ordinal, here
         // "3º".
         t.SetTipoDiasProtesto(diUteis);
         t.SetDiasDeProtesto(3);
       },
       {"Protestar no 3º dia útil após o vencimento"}},
      {"protesto em dias úteis com 0 dias mostra 1",
       [](TCobTitulo& t) {
         t.SetTipoDiasProtesto(diUteis);
         // A protest date equal to the due date gives zero days; the assert confirms this before
         // the text is checked for the shown minimum of 1.
         t.SetDataProtesto(kVencimento);
         ASSERT_EQ(t.DiasDeProtesto(), 0);
       },
       {"Protestar no 1º dia útil após o vencimento"}},
      {"negativação em dias corridos", [](TCobTitulo& t) { t.SetDataNegativacao(kVencimento + 30); },
       {"Negativar em 30 dias corridos após o vencimento"}},
      {"negativação em dias úteis",
       [](TCobTitulo& t) {
         t.SetTipoDiasNegativacao(diUteis);
         t.SetDiasDeNegativacao(5);
       },
       {"Negativar no 5º dia útil após o vencimento"}},
      {"abatimento com data",
       [](TCobTitulo& t) {
         // 123450 centavos is 1,234.50, shown with a dot for thousands and a comma for cents.
         t.SetValorAbatimento(Money::FromCentavos(123450));
         t.SetDataAbatimento(EncodeDate(2024, 7, 10));
       },
       {"Conceder abatimento de R$ 1.234,50 para pagamento ate 10/07/2024"}},
      {"abatimento sem data", [](TCobTitulo& t) { t.SetValorAbatimento(Money::FromCentavos(75)); },
       {"Conceder abatimento de R$ 0,75"}},
      {"desconto sem texto ainda ocupa uma linha",
       [](TCobTitulo& t) {
         // A cancellation type still adds an entry, but its text is empty.
         t.SetTipoDesconto2(tdCancelamentoDesconto);
         t.SetValorDesconto2(Money::FromCentavos(500));
       },
       {""}},
      {"os três descontos, cada um com seu tipo e data",
       [](TCobTitulo& t) {
         // A first discount with no date reads as a per-day amount for early payment, like the
         // undated rows in DescontoPorTipo.
         t.SetValorDesconto(Money::FromCentavos(200));
         t.SetTipoDesconto2(tdValorFixoAteDataInformada);
         t.SetValorDesconto2(Money::FromCentavos(300));
         t.SetDataDesconto2(EncodeDate(2024, 7, 5));
         t.SetTipoDesconto3(tdValorAntecipacaoDiaUtil);
         t.SetValorDesconto3(Money::FromCentavos(10));
       },
       {"Conceder desconto de R$ 2,00 por dia de antecipaçao corrido.",
        "Conceder desconto de R$ 3,00 para pagamento até 05/07/2024",
        "Conceder desconto de R$ 0,10 por dia de antecipaçao útil."}},
      {"juros mensais a partir do vencimento",
       [](TCobTitulo& t) {
         // Monthly rate 2% of 150.00 is 3.00 a month; divided by 30 that is 0.10 a day, shown next
         // to the rate.
         t.SetCodigoMoraJuros(cjTaxaMensal);
         t.SetValorMoraJuros(2);
         t.SetDataMoraJuros(kVencimento);
       },
       {"Cobrar juros de 2% ao mês (R$ 0,10 por dia) de atraso para pagamento após o vencimento."}},
      {"juros por dia sem data terminam em 'pagamento .'", [](TCobTitulo& t) { t.SetValorMoraJuros(1.5); },
       {"Cobrar juros de R$ 1,50 por dia de atraso para pagamento ."}},
      {"juros antes do vencimento: a partir da data; multa na mesma data: após o vencimento",
       [](TCobTitulo& t) {
         // Juros dated before the due date read "a partir de" that date. A multa dated on that
         // same earlier day still reads "após o vencimento". Its amount is 2% of 150.00, 3.00.
         t.SetValorMoraJuros(0.05);
         t.SetDataMoraJuros(EncodeDate(2024, 7, 10));
         t.SetPercentualMulta(2);
         t.SetDataMulta(EncodeDate(2024, 7, 10));
       },
       {"Cobrar juros de R$ 0,05 por dia de atraso para pagamento a partir de 10/07/2024.",
        "Cobrar multa de R$3,00 para pagamento após o vencimento."}},
      {"multa a partir de uma data depois do vencimento",
       [](TCobTitulo& t) {
         // 2.5% of 150.00 is 3.75. A date after the due date switches the wording to "a partir
         // de".
         t.SetPercentualMulta(2.5);
         t.SetDataMulta(EncodeDate(2024, 7, 16));
       },
       {"Cobrar multa de R$3,75 para pagamento a partir de 16/07/2024."}},
      {"limite de pagamento no vencimento", [](TCobTitulo& t) { t.SetDataLimitePagto(kVencimento); },
       {"Não Receber após o Vencimento"}},
      {"limite de pagamento um dia depois", [](TCobTitulo& t) { t.SetDataLimitePagto(kVencimento + 1); },
       {"Não Receber após 1 dias"}},
      {"valores negativos também contam",
       [](TCobTitulo& t) { t.SetValorAbatimento(Money::FromCentavos(-100)); },
       {"Conceder abatimento de -R$ 1,00"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Clearing the list and creating a new title stops values set by an earlier row from reaching
    // the next one.
    boleto.ListadeBoletos()->Clear();
    titulo = teste::NovoTitulo(boleto);
    c.preparar(*titulo);
    EXPECT_EQ(Linhas(), c.esperado);
  }
}

// The standard lines go after any line already in the list, in a fixed order: protest,
// negativation, rebate, three discounts, juros, multa, payment limit.
TEST_F(MensagensPadrao, TodasAsNoveNaOrdemDepoisDasLinhasDoTitulo) {
  titulo->SetDataProtesto(kVencimento + 5);
  titulo->SetDataNegativacao(kVencimento + 20);
  titulo->SetValorAbatimento(Money::FromCentavos(1000));
  titulo->SetValorDesconto(Money::FromCentavos(100));
  titulo->SetDataDesconto(EncodeDate(2024, 7, 10));
  titulo->SetTipoDesconto2(tdPercentualAteDataInformada);
  // The second discount's type is a percentage, so this amount is read as a rate rather than
  // money.
  titulo->SetValorDesconto2(Money::FromCentavos(1000));  // 10 % of 150.00
  titulo->SetDataDesconto2(EncodeDate(2024, 7, 12));
  titulo->SetTipoDesconto3(tdPercentualSobreValorNominalDiaCorrido);
  // 1% of 150.00 gives the 1,50 per day line.
  titulo->SetValorDesconto3(Money::FromCentavos(100));
  titulo->SetCodigoMoraJuros(cjValorMensal);
  // Monthly amount type 1.5 gives 150.00 × 1.5% = 2.25 a month; divided by 30 that is 0.075, shown
  // as 0,08 a day.
  titulo->SetValorMoraJuros(1.5);
  titulo->SetDataMoraJuros(kVencimento);
  // With no multa date set, the line reads "após o vencimento".
  titulo->SetPercentualMulta(2);
  // A limit 30 days after the due date gives "após 30 dias"; a limit on the due date itself has
  // its own wording.
  titulo->SetDataLimitePagto(kVencimento + 30);

  // The list starts with a line so the check proves the standard lines are appended, not
  // substituted.
  QStringList linhas{QStringLiteral("Mensagem do título")};
  boleto.AdicionarMensagensPadroes(titulo, linhas);
  EXPECT_EQ(linhas, (QStringList{
                        "Mensagem do título",
                        "Protestar em 5 dias corridos após o vencimento",
                        "Negativar em 20 dias corridos após o vencimento",
                        "Conceder abatimento de R$ 10,00",
                        "Conceder desconto de R$ 1,00 para pagamento até 10/07/2024",
                        "Conceder desconto de R$ 15,00 para pagamento até 12/07/2024",
                        "Conceder desconto de R$ 1,50 por dia de antecipaçao corrido.",
                        "Cobrar juros de 1,5% ao mês (R$ 0,08 por dia) de atraso para pagamento após o vencimento.",
                        "Cobrar multa de R$3,00 para pagamento após o vencimento.",
                        "Não Receber após 30 dias",
                    }));

  // With standard messages turned off, the call must leave the list exactly as it was.
  boleto.SetImprimirMensagemPadrao(false);
  QStringList semPadrao{QStringLiteral("Mensagem do título")};
  boleto.AdicionarMensagensPadroes(titulo, semPadrao);
  EXPECT_EQ(semPadrao, QStringList{QStringLiteral("Mensagem do título")});
}

// Calls the discount text builder directly with type, amount and date, without going through a
// title's discount fields.
TEST_F(MensagensPadrao, DescontoPorTipo) {
  struct Caso {
    TCobTipoDesconto tipo;
    double valor;
    cob::TDateTime data;
    const char* esperado;
  };
  const cob::TDateTime d = EncodeDate(2024, 7, 5);
  const Caso casos[] = {
      {tdNaoConcederDesconto, 5, d, "Conceder desconto de R$ 5,00 para pagamento até 05/07/2024"},
      {tdNaoConcederDesconto, 5, 0, "Conceder desconto de R$ 5,00 por dia de antecipaçao corrido."},
      {tdNaoConcederDesconto, -5, 0, ""},  // no date, not above 0
      {tdValorFixoAteDataInformada, 5, d, "Conceder desconto de R$ 5,00 para pagamento até 05/07/2024"},
      {tdValorFixoAteDataInformada, 5, 0, ""},
      {tdPercentualAteDataInformada, 5, d, "Conceder desconto de R$ 10,00 para pagamento até 05/07/2024"},
      {tdPercentualAteDataInformada, 5, 0, ""},
      {tdValorAntecipacaoDiaCorrido, 0.5, d, "Conceder desconto de R$ 0,50 por dia de antecipaçao corrido."},
      {tdValorAntecipacaoDiaUtil, 0.5, 0, "Conceder desconto de R$ 0,50 por dia de antecipaçao útil."},
      {tdPercentualSobreValorNominalDiaCorrido, 1, 0,
       "Conceder desconto de R$ 2,00 por dia de antecipaçao corrido."},
      {tdPercentualSobreValorNominalDiaUtil, 0.25, 0, "Conceder desconto de R$ 0,50 por dia de antecipaçao útil."},
      {tdCancelamentoDesconto, 5, d, ""},
      // The amount is rounded to cents with halves away from zero.
      {tdValorFixoAteDataInformada, 1234.565, d, "Conceder desconto de R$ 1.234,57 para pagamento até 05/07/2024"},
  };
  // A 200.00 document makes the percentage rows easy to check: 5% is 10,00, 1% is 2,00, 0.25% is
  // 0,50.
  titulo->setValorDocumento(Money::FromCentavos(20000));
  for (const Caso& c : casos) {
    // The type is traced as its integer value, so a failure names the enum position.
    SCOPED_TRACE(QStringLiteral("tipo %1, valor %2, data %3").arg(int(c.tipo)).arg(c.valor).arg(c.data).toStdString());
    // An empty expected text means the builder returns an empty string for that type, amount and
    // date.
    EXPECT_EQ(cob::GerarMensagemPadraoDesconto(boleto, c.tipo, c.valor, *titulo, c.data), QString::fromUtf8(c.esperado));
  }
}

// The wording names the charge the remittance files send (boleto/modelo/Juros.h):
// an amount per day to the cent the files carry; a rate with the amount a
// day of delay costs on this title's 150.00. The base rules accept the
// codes "1" and "2" only; the Sicredi codes are in the bank's tests.
TEST_F(MensagensPadrao, JurosPorCodigo) {
  // codigoMora, when non-empty, is set as the title's bank code and decides the wording instead of
  // codigo.
  struct Caso {
    TCobCodigoJuros codigo;
    const char* codigoMora;
    double valor;
    const char* taxa;
  };
  // Every row uses the 150.00 title. Rates show the rate plus the daily cost, and amounts show
  // cents per day.
  const Caso casos[] = {
      {cjValorDia, "", 1.5, "R$ 1,50 por dia"},
      {cjValorDia, "", 0.125, "R$ 0,12 por dia"},  // the files' cent, halves to even
      {cjTaxaMensal, "", 2, "2% ao mês (R$ 0,10 por dia)"},
      {cjIsento, "", 0.333, "R$ 0,33 por dia"},  // no code: an amount per day, as the files send it
      {cjValorMensal, "", 1.25, "1,25% ao mês (R$ 0,06 por dia)"},  // 0.0625 a day
      {cjTaxaDiaria, "", 0.5, "0,5% (R$ 0,75) por dia"},
      {cjValorDia, "2", 3, "3% ao mês (R$ 0,15 por dia)"},  // the bank's code "2" is a monthly rate
      {cjTaxaMensal, "1", 3, "R$ 3,00 por dia"},           // "1" an amount per day
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.taxa);
    boleto.ListadeBoletos()->Clear();
    titulo = teste::NovoTitulo(boleto);
    // Dating juros on the due date makes every row end in "após o vencimento", so only the rate
    // part differs.
    titulo->SetDataMoraJuros(kVencimento);
    titulo->SetCodigoMoraJuros(c.codigo);
    // Empty codigoMora rows leave that field as NovoTitulo made it, so codigo alone chooses the
    // wording.
    if (*c.codigoMora) titulo->SetCodigoMora(QString::fromUtf8(c.codigoMora));
    titulo->SetValorMoraJuros(c.valor);
    EXPECT_EQ(cob::GerarMensagemPadraoJuros(*titulo),
              QStringLiteral("Cobrar juros de %1 de atraso para pagamento após o vencimento.")
                  .arg(QString::fromUtf8(c.taxa)));
  }
}

// Multa is either a percentage of the document value or, when fixo is set, the percentage figure
// taken as a money amount.
TEST_F(MensagensPadrao, MultaPorValor) {
  struct Caso {
    double percentual;
    bool fixo;
    cob::Money documento;
    const char* valor;
  };
  // For example, 2% of 100.00 is 2,00. 2.5% of 101.00 is 2.525, kept at 2,52; 3.5% of 101.00 is
  // 3.535, raised to 3,54.
  const Caso casos[] = {
      {2, false, Money::FromCentavos(10000), "2,00"},
      {3.5, true, Money::FromCentavos(10000), "3,50"},
      {3.505, true, Money::FromCentavos(10000), "3,51"},  // four decimals kept, then halves away from zero
      {1234.5, true, Money::FromCentavos(10000), "1.234,50"},
      {2.5, false, Money::FromCentavos(10100), "2,52"},  // 2.525: 5 then nothing, kept digit even -> ABNT keeps 2,52
      {3.5, false, Money::FromCentavos(10100), "3,54"},  // 3.535: kept digit odd -> ABNT rounds up
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    // The same titulo serves every row. All three fields are set on each pass, so nothing from the
    // previous row survives.
    titulo->SetPercentualMulta(c.percentual);
    titulo->SetMultaValorFixo(c.fixo);
    titulo->setValorDocumento(c.documento);
    EXPECT_EQ(cob::GerarMensagemPadraoMulta(*titulo),
              QStringLiteral("Cobrar multa de R$%1 para pagamento após o vencimento.").arg(QString::fromUtf8(c.valor)));
  }
}

}  // namespace
