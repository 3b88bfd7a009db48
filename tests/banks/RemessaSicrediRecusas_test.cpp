// What no Sicredi remittance may carry, in either layout: a negative amount,
// an amount cut to its field's width, or a due date the barcode's factor
// cannot say. Each is refused naming the title and the field or the date,
// by the rules' writers, the facade's and the component's remittance, which
// then writes nothing.
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <vector>

#include "SicrediFixture.h"
#include "boleto/base/BrFormat.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/cnab/Campo.h"

namespace {

using cob::EncodeDate;
using cob::Money;

class RemessaRecusas : public Sicredi {
 protected:
  void SetUp() override {
    Sicredi::SetUp();
    Renovar();
  }

  void Renovar() { UmTitulo(QStringLiteral("DOC-77")); }

  // The record of the title through the facade, in ALayout.
  void GerarTitulo(TCobLayoutRemessa ALayout) { RegistrosDoTitulo(ALayout); }

  // The same straight from the Sicredi rules: refused the same way, and
  // nothing appended to the list of a CNAB 400 file.
  void GerarTituloNasRegras(TCobLayoutRemessa ALayout) {
    boleto.SetLayoutRemessa(ALayout);
    if (ALayout == c400) {
      QStringList remessa{QStringLiteral("header")};
      try {
        Regras().GerarRegistroTransacao400(titulo, remessa);
      } catch (const ECobException&) {
        EXPECT_EQ(remessa.size(), 1);
        throw;
      }
    } else {
      Regras().GerarRegistroTransacao240(titulo);
    }
  }

  static QString DoTitulo(const QString& AMotivo) { return CobErros::kRegistroDoTitulo.arg("DOC-77", AMotivo); }
};

struct CasoValor {
  const char* nome;
  TCobLayoutRemessa layout;
  void (*preparar)(TCobTitulo&);
  const char* campo;  // the field as the layout's table names it
  const char* valor;  // as the message shows it
};

// One negative value in each amount the layouts write, or might: the title
// is refused naming its property before any record is written, whether
// the layout writes the field or not.
TEST_F(RemessaRecusas, ValorNegativoNomeiaOTituloEOCampo) {
  const Money menos = Money::FromCentavos(-15050);
  static Money sNegativo;
  sNegativo = menos;
  const CasoValor casos[] = {
      {"400 documento", c400, [](TCobTitulo& t) { t.setValorDocumento(sNegativo); }, "ValorDocumento", "-150,50"},
      {"400 desconto", c400, [](TCobTitulo& t) { t.SetValorDesconto(sNegativo); }, "ValorDesconto", "-150,50"},
      {"400 abatimento", c400, [](TCobTitulo& t) { t.SetValorAbatimento(sNegativo); }, "ValorAbatimento", "-150,50"},
      {"400 desconto 2", c400, [](TCobTitulo& t) { t.SetValorDesconto2(sNegativo); }, "ValorDesconto2", "-150,50"},
      {"400 desconto por antecipação", c400, [](TCobTitulo& t) { t.SetValorDescontoAntDia(sNegativo); },
       "ValorDescontoAntDia", "-150,50"},
      {"400 juros", c400,
       [](TCobTitulo& t) {
         t.SetCodigoMora(QStringLiteral("A"));
         t.SetValorMoraJuros(-1.5);
       },
       "ValorMoraJuros", "-1,50"},
      {"400 multa", c400, [](TCobTitulo& t) { t.SetPercentualMulta(-2); }, "PercentualMulta", "-2,00"},
      {"240 documento", c240, [](TCobTitulo& t) { t.setValorDocumento(sNegativo); }, "ValorDocumento", "-150,50"},
      {"240 desconto", c240, [](TCobTitulo& t) { t.SetValorDesconto(sNegativo); }, "ValorDesconto", "-150,50"},
      {"240 abatimento", c240, [](TCobTitulo& t) { t.SetValorAbatimento(sNegativo); }, "ValorAbatimento", "-150,50"},
      {"240 IOF", c240, [](TCobTitulo& t) { t.SetValorIOF(sNegativo); }, "ValorIOF", "-150,50"},
      {"240 desconto 3", c240, [](TCobTitulo& t) { t.SetValorDesconto3(sNegativo); }, "ValorDesconto3", "-150,50"},
      {"240 juros", c240,
       [](TCobTitulo& t) {
         t.SetCodigoMora(QStringLiteral("1"));
         t.SetValorMoraJuros(-1.5);
       },
       "ValorMoraJuros", "-1,50"},
      {"240 multa", c240, [](TCobTitulo& t) { t.SetPercentualMulta(-2); }, "PercentualMulta", "-2,00"},
      {"240 outras despesas", c240, [](TCobTitulo& t) { t.SetValorOutrasDespesas(sNegativo); },
       "ValorOutrasDespesas", "-150,50"},
      {"240 juros que não são número", c240,
       [](TCobTitulo& t) { t.SetValorMoraJuros(std::numeric_limits<double>::quiet_NaN()); }, "ValorMoraJuros", "nan"},
      // Below zero by less than a cent: refused, and shown as it is.
      {"400 desconto de menos de um centavo", c400,
       [](TCobTitulo& t) { t.SetValorDesconto(Money::FromTenThousandths(-40)); }, "ValorDesconto", "-0,004"},
      {"240 abatimento de menos de um centavo", c240,
       [](TCobTitulo& t) { t.SetValorAbatimento(Money::FromTenThousandths(-1)); }, "ValorAbatimento", "-0,0001"},
      {"240 juros de menos de um centavo", c240,
       [](TCobTitulo& t) {
         t.SetCodigoMora(QStringLiteral("1"));
         t.SetValorMoraJuros(-0.001);
       },
       "ValorMoraJuros", "-0,001"},
      {"400 pagamento mínimo", c400, [](TCobTitulo& t) { t.SetValorMinPagamento(sNegativo); }, "ValorMinPagamento",
       "-150,50"},
  };
  for (const CasoValor& c : casos) {
    SCOPED_TRACE(c.nome);
    Renovar();
    c.preparar(*titulo);
    // NaN is refused as no number, anything below zero as negative.
    const QString& modelo =
        qstrcmp(c.valor, "nan") == 0 ? CobErros::kCampoValorNaoNumerico : CobErros::kCampoValorNegativo;
    const QString esperado = DoTitulo(modelo.arg(c.campo, c.valor));
    EXPECT_EQ(Recusa([&] { GerarTitulo(c.layout); }), esperado);
    EXPECT_EQ(Recusa([&] { GerarTituloNasRegras(c.layout); }), esperado);
    EXPECT_EQ(RecusaDaRemessa(c.layout), esperado);
  }
}

// An interest or fine that is no amount in cents (infinite, or beyond what
// Money holds), and a rate whose charge per day is none, are refused naming
// the title and the property, in both layouts, before any record.
TEST_F(RemessaRecusas, JurosOuMultaSemValorEmCentavosNomeiamOTituloEOCampo) {
  struct Caso {
    const char* nome;
    void (*preparar)(TCobTitulo&);
    const char* campo;
    const char* valor;  // as the message shows it
  };
  const Caso casos[] = {
      {"juros infinitos", [](TCobTitulo& t) { t.SetCodigoMora(QStringLiteral("A")); t.SetValorMoraJuros(HUGE_VAL); },
       "ValorMoraJuros", "inf"},
      {"juros por dia de 1e20", [](TCobTitulo& t) { t.SetCodigoMora(QStringLiteral("1")); t.SetValorMoraJuros(1e20); },
       "ValorMoraJuros", "1e+20"},
      {"taxa diária de 1e20", [](TCobTitulo& t) { t.SetCodigoMora(QStringLiteral("B")); t.SetValorMoraJuros(1e20); },
       "ValorMoraJuros", "1e+20"},
      {"taxa mensal cujo valor por dia passa do Money",
       [](TCobTitulo& t) {
         t.setValorDocumento(Money::FromCentavos(100000000000000));
         t.SetCodigoMora(QStringLiteral("2"));
         t.SetValorMoraJuros(1e10);
       },
       "ValorMoraJuros", "10.000.000.000,00"},
      // Its decimals with a comma, as every number of these messages.
      {"taxa mensal com decimais cujo valor por dia passa do Money",
       [](TCobTitulo& t) {
         t.setValorDocumento(Money::FromCentavos(100000000000000));
         t.SetCodigoMora(QStringLiteral("2"));
         t.SetValorMoraJuros(10000000000.5);
       },
       "ValorMoraJuros", "10.000.000.000,50"},
      {"multa de 1e20", [](TCobTitulo& t) { t.SetPercentualMulta(1e20); }, "PercentualMulta", "1e+20"},
      {"multa de 1,5e20", [](TCobTitulo& t) { t.SetPercentualMulta(1.5e20); }, "PercentualMulta", "1,5e+20"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString esperado = DoTitulo(CobErros::kCampoValorForaDoIntervalo.arg(c.campo, c.valor));
    for (const TCobLayoutRemessa layout : {c400, c240}) {
      SCOPED_TRACE(layout == c400 ? "400" : "240");
      Renovar();
      c.preparar(*titulo);
      EXPECT_EQ(Recusa([&] { GerarTitulo(layout); }), esperado);
      EXPECT_EQ(Recusa([&] { GerarTituloNasRegras(layout); }), esperado);
      EXPECT_EQ(RecusaDaRemessa(layout), esperado);
    }
  }
}

// The bank takes the fine only as a percentage under 100 % once rounded to
// the two decimals of its field: a fixed fine and a fine of 100 % or more
// are refused naming the title and what cannot go, in both layouts, never
// sent as something else. So are a fine charged from later than the day
// after the due date and a protest or negativation dated before it.
TEST_F(RemessaRecusas, MultaSoPercentualAbaixoDe100) {
  struct Caso {
    const char* nome;
    void (*preparar)(TCobTitulo&);
    QString (*mensagem)(const QString& ALayout);  // null, or empty for the layout: written
  };
  const Caso casos[] = {
      {"multa de 2 %", [](TCobTitulo& t) { t.SetPercentualMulta(2); }, nullptr},
      {"multa de 99,99 %", [](TCobTitulo& t) { t.SetPercentualMulta(99.99); }, nullptr},
      // 9999,4 hundredths: 99,99 %.
      {"multa de 99,994 %", [](TCobTitulo& t) { t.SetPercentualMulta(99.994); }, nullptr},
      {"multa fixa sem valor", [](TCobTitulo& t) { t.SetMultaValorFixo(true); }, nullptr},
      {"multa fixa de R$ 2,00",
       [](TCobTitulo& t) {
         t.SetMultaValorFixo(true);
         t.SetPercentualMulta(2);
       },
       [](const QString& l) { return CobErros::kMultaValorFixoRemessa.arg("2,00", l, "DOC-77"); }},
      {"multa fixa de R$ 2,125",
       [](TCobTitulo& t) {
         t.SetMultaValorFixo(true);
         t.SetPercentualMulta(2.125);
       },
       [](const QString& l) {
         return QStringLiteral("Multa em valor fixo de 2,125 não pode ir na remessa CNAB %1: o banco aceita a multa só "
                               "como percentual. Documento: \"DOC-77\"")
             .arg(l);
       }},
      {"multa de 100 %", [](TCobTitulo& t) { t.SetPercentualMulta(100); },
       [](const QString& l) {
         return QStringLiteral("Multa de 100,00 % não pode ir na remessa CNAB %1: o banco aceita multa abaixo de "
                               "100 %. Documento: \"DOC-77\"")
             .arg(l);
       }},
      {"multa de 150 %", [](TCobTitulo& t) { t.SetPercentualMulta(150); },
       [](const QString& l) { return CobErros::kMultaPercentualRemessa.arg("150,00", l, "DOC-77"); }},
      // 9999,5 hundredths go to the even 10000: 100,00 %.
      {"multa de 99,995 %", [](TCobTitulo& t) { t.SetPercentualMulta(99.995); },
       [](const QString& l) { return CobErros::kMultaPercentualRemessa.arg("99,995", l, "DOC-77"); }},
      // Every decimal the value has, to its last, in the Brazilian form.
      {"multa de 500 trilhões e um quarto %", [](TCobTitulo& t) { t.SetPercentualMulta(500000000000000.25); },
       [](const QString& l) { return CobErros::kMultaPercentualRemessa.arg("500.000.000.000.000,25", l, "DOC-77"); }},
      {"multa fixa de um terço",
       [](TCobTitulo& t) {
         t.SetMultaValorFixo(true);
         t.SetPercentualMulta(1.0 / 3);
       },
       [](const QString& l) { return CobErros::kMultaValorFixoRemessa.arg("0,3333333333333333", l, "DOC-77"); }},
      // The bank charges the fine on any payment after the due date (15/07).
      {"multa a partir do dia seguinte ao vencimento",
       [](TCobTitulo& t) { t.SetPercentualMulta(2), t.SetDataMulta(t.Vencimento() + 1); }, nullptr},
      {"multa com data antes do vencimento",
       [](TCobTitulo& t) { t.SetPercentualMulta(2), t.SetDataMulta(t.Vencimento() - 3); }, nullptr},
      {"data de multa sem multa", [](TCobTitulo& t) { t.SetDataMulta(t.Vencimento() + 10); }, nullptr},
      {"multa a partir de dois dias após o vencimento",
       [](TCobTitulo& t) { t.SetPercentualMulta(2), t.SetDataMulta(t.Vencimento() + 2); },
       [](const QString& l) { return CobErros::kDataMultaRemessa.arg("17/07/2024", l, "15/07/2024", "DOC-77"); }},
      // A protest or negativation goes as days after the due date; the slip
      // shows a date before it as days after it all the same.
      {"protesto na data do vencimento", [](TCobTitulo& t) { t.SetDataProtesto(t.Vencimento()); }, nullptr},
      {"protesto um dia antes do vencimento", [](TCobTitulo& t) { t.SetDataProtesto(t.Vencimento() - 1); },
       [](const QString& l) {
         return CobErros::kDataInstrucaoRemessa.arg("protesto", "14/07/2024", "15/07/2024", l, "DOC-77");
       }},
      {"negativação antes do vencimento", [](TCobTitulo& t) { t.SetDataNegativacao(t.Vencimento() - 3); },
       [](const QString& l) {
         return CobErros::kDataInstrucaoRemessa.arg("negativação", "12/07/2024", "15/07/2024", l, "DOC-77");
       }},
      // The CNAB 240 has no field for the per-day discount of 083-092.
      {"desconto por dia de antecipação", [](TCobTitulo& t) { t.SetValorDescontoAntDia(Money::FromCentavos(35)); },
       [](const QString& l) {
         return l == QLatin1String("400") ? QString() : CobErros::kDescontoAntecipacaoRemessa240.arg("0,35", "DOC-77");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const TCobLayoutRemessa layout : {c400, c240}) {
      const QString nome = layout == c400 ? QStringLiteral("400") : QStringLiteral("240");
      SCOPED_TRACE(nome.toStdString());
      Renovar();
      c.preparar(*titulo);
      if (!c.mensagem || c.mensagem(nome).isEmpty()) {
        EXPECT_NO_THROW(GerarTitulo(layout));
        continue;
      }
      EXPECT_EQ(Recusa([&] { GerarTituloNasRegras(layout); }), c.mensagem(nome));
      EXPECT_EQ(RecusaDaRemessa(layout), c.mensagem(nome));
    }
  }
}

// A field of the title's records: in the CNAB 400 the title record
// (ARegistro 0); in the CNAB 240 segment P (0), Q (1) or R (2).
struct CampoEsperado {
  int registro;
  int inicio, fim;
  const char* valor;
};

// An amount or percentage with more decimals than the two of its field goes
// rounded to two, halves to the even neighbour, in both layouts (title of
// 150,00 due 15/07/2024). Interest is read as Sicredi takes it: the CNAB
// 400 an amount ("A") or a daily rate ("B") per day, the CNAB 240 an amount
// per day ("1") or a monthly rate ("2"); each kind the layout has no code
// for goes as the amount per day it gives on the title's amount.
TEST_F(RemessaRecusas, ValoresComMaisDeDuasCasasVaoArredondados) {
  struct Caso {
    const char* nome;
    void (*preparar)(TCobTitulo&);
    std::vector<CampoEsperado> c400, c240;
  };
  const Caso casos[] = {
      // 150,00 x 0,033 % = 0,0495 a day, worked out by the caller.
      {"juros de 0,0495 ao dia",
       [](TCobTitulo& t) { t.SetCodigoMoraJuros(cjValorDia), t.SetValorMoraJuros(0.0495); },
       {{0, 19, 19, "A"}, {0, 161, 173, "0000000000005"}},
       {{0, 118, 118, "1"}, {0, 127, 141, "000000000000005"}}},
      // 1 % a month of 123,45 over 30 days: 0,04115 a day.
      {"juros de 1 % ao mês de 123,45 por dia, pelo cliente",
       [](TCobTitulo& t) {
         t.setValorDocumento(Money::FromCentavos(12345));
         t.SetCodigoMora(QStringLiteral("A")), t.SetValorMoraJuros(0.04115);
       },
       {{0, 19, 19, "A"}, {0, 161, 173, "0000000000004"}},
       {{0, 118, 118, "1"}, {0, 127, 141, "000000000000004"}}},
      {"taxa de 1 % ao mês de 123,45",
       [](TCobTitulo& t) {
         t.setValorDocumento(Money::FromCentavos(12345));
         t.SetCodigoMoraJuros(cjTaxaMensal), t.SetValorMoraJuros(1);
       },
       {{0, 19, 19, "A"}, {0, 161, 173, "0000000000004"}},
       {{0, 118, 118, "2"}, {0, 127, 141, "000000000000100"}}},
      // The CNAB 400 takes the daily rate, 0,03 %; the CNAB 240 has no daily
      // rate and takes its 0,0495 a day.
      {"taxa de 0,033 % ao dia",
       [](TCobTitulo& t) { t.SetCodigoMoraJuros(cjTaxaDiaria), t.SetValorMoraJuros(0.033); },
       {{0, 19, 19, "B"}, {0, 161, 173, "0000000000003"}},
       {{0, 118, 118, "1"}, {0, 127, 141, "000000000000005"}}},
      // 150,00 x 1,125 % / 30 = 0,05625 a day in the CNAB 400; 112,5
      // hundredths of a percent go to the even 112 in the CNAB 240.
      {"taxa de 1,125 % ao mês",
       [](TCobTitulo& t) { t.SetCodigoMoraJuros(cjTaxaMensal), t.SetValorMoraJuros(1.125); },
       {{0, 19, 19, "A"}, {0, 161, 173, "0000000000006"}},
       {{0, 118, 118, "2"}, {0, 127, 141, "000000000000112"}}},
      {"juros de 0,125 ao dia", [](TCobTitulo& t) { t.SetCodigoMora(QStringLiteral("A")), t.SetValorMoraJuros(0.125); },
       {{0, 161, 173, "0000000000012"}}, {{0, 127, 141, "000000000000012"}}},
      {"juros de 0,135 ao dia", [](TCobTitulo& t) { t.SetCodigoMora(QStringLiteral("A")), t.SetValorMoraJuros(0.135); },
       {{0, 161, 173, "0000000000014"}}, {{0, 127, 141, "000000000000014"}}},
      {"multa de 2,125 %", [](TCobTitulo& t) { t.SetPercentualMulta(2.125); }, {{0, 93, 96, "0212"}},
       {{2, 75, 89, "000000000000212"}}},
      {"multa de 1,135 %", [](TCobTitulo& t) { t.SetPercentualMulta(1.135); }, {{0, 93, 96, "0114"}},
       {{2, 75, 89, "000000000000114"}}},
      {"multa de 99,994 %", [](TCobTitulo& t) { t.SetPercentualMulta(99.994); }, {{0, 93, 96, "9999"}},
       {{2, 75, 89, "000000000009999"}}},
      {"desconto de 5,5553",
       [](TCobTitulo& t) {
         t.SetTipoDesconto(tdValorFixoAteDataInformada);
         t.SetValorDesconto(Money::FromTenThousandths(55553));
         t.SetDataDesconto(EncodeDate(2024, 7, 10));
       },
       {{0, 18, 18, "A"}, {0, 174, 192, "1007240000000000556"}},
       {{0, 142, 165, "110072024000000000000556"}}},
      {"desconto de 1,125 %",
       [](TCobTitulo& t) {
         t.SetTipoDesconto(tdPercentualAteDataInformada);
         t.SetValorDesconto(Money::FromTenThousandths(11250));
         t.SetDataDesconto(EncodeDate(2024, 7, 10));
       },
       {{0, 18, 18, "B"}, {0, 174, 192, "1007240000000000112"}},
       {{0, 142, 165, "210072024000000000000112"}}},
      {"segundo desconto de 2,0050",
       [](TCobTitulo& t) {
         t.SetValorDesconto(Money::FromCentavos(500));
         t.SetDataDesconto(EncodeDate(2024, 7, 10));
         t.SetValorDesconto2(Money::FromTenThousandths(20050));
         t.SetDataDesconto2(EncodeDate(2024, 7, 12));
       },
       {{1, 55, 73, "1207240000000000200"}}, {{2, 18, 41, "112072024000000000000200"}}},
      {"abatimento de 1,0050 e de 1,0150 no desconto por antecipação",
       [](TCobTitulo& t) {
         t.SetValorAbatimento(Money::FromTenThousandths(10050));
         t.SetValorDescontoAntDia(Money::FromTenThousandths(10150));
       },
       {{0, 206, 218, "0000000000100"}, {0, 83, 92, "0000000102"}}, {}},
      {"abatimento de 1,0050 e IOF de 0,125",
       [](TCobTitulo& t) {
         t.SetValorAbatimento(Money::FromTenThousandths(10050));
         t.SetValorIOF(Money::FromTenThousandths(1250));
       },
       {{0, 206, 218, "0000000000100"}}, {{0, 166, 195, "000000000000012000000000000100"}}},
      {"documento de 100,0050", [](TCobTitulo& t) { t.setValorDocumento(Money::FromTenThousandths(1000050)); },
       {{0, 127, 139, "0000000010000"}}, {{0, 86, 100, "000000000010000"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Renovar();
    c.preparar(*titulo);
    boleto.SetLayoutRemessa(c400);
    QStringList remessa;
    Regras().GerarRegistroTransacao400(titulo, remessa);
    for (const CampoEsperado& e : c.c400) {
      SCOPED_TRACE("400 " + std::to_string(e.inicio));
      EXPECT_EQ(cob::cnab::Recortar(remessa.value(e.registro), e.inicio, e.fim), QString::fromLatin1(e.valor));
    }
    if (c.c240.empty()) continue;
    boleto.SetLayoutRemessa(c240);
    const QStringList segmentos = Regras().GerarRegistroTransacao240(titulo).split(QStringLiteral("\r\n"));
    for (const CampoEsperado& e : c.c240) {
      SCOPED_TRACE("240 " + std::to_string(e.inicio));
      EXPECT_EQ(cob::cnab::Recortar(segmentos.value(e.registro), e.inicio, e.fim), QString::fromLatin1(e.valor));
    }
  }
}

// A discount of 100 % or more, or not under the document's amount (150,00),
// goes as the title holds it: the bank answers it in its return (motive
// 29), the file says what the title says.
TEST_F(RemessaRecusas, DescontoGrandeVaiComoOTituloTem) {
  struct Caso {
    const char* nome;
    TCobTipoDesconto tipo;
    std::int64_t centavos;
    const char* c400;  // 018, 174-192
    const char* c240;  // P 142-165
  };
  const Caso casos[] = {
      {"100 %", tdPercentualAteDataInformada, 10000, "B1007240000000010000", "210072024000000000010000"},
      {"150 %", tdPercentualAteDataInformada, 15000, "B1007240000000015000", "210072024000000000015000"},
      {"o valor do documento", tdValorFixoAteDataInformada, 15000, "A1007240000000015000",
       "110072024000000000015000"},
      {"acima do documento", tdValorFixoAteDataInformada, 20000, "A1007240000000020000", "110072024000000000020000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Renovar();
    titulo->SetTipoDesconto(c.tipo);
    titulo->SetValorDesconto(Money::FromCentavos(c.centavos));
    titulo->SetDataDesconto(EncodeDate(2024, 7, 10));
    boleto.SetLayoutRemessa(c400);
    QStringList remessa;
    Regras().GerarRegistroTransacao400(titulo, remessa);
    ASSERT_EQ(remessa.size(), 1);
    EXPECT_EQ(cob::cnab::Recortar(remessa[0], 18, 18) + cob::cnab::Recortar(remessa[0], 174, 192),
              QString::fromLatin1(c.c400));
    boleto.SetLayoutRemessa(c240);
    EXPECT_EQ(cob::cnab::Recortar(Regras().GerarRegistroTransacao240(titulo), 142, 165), QString::fromLatin1(c.c240));
  }
  // The second and third discounts too, beside a first of the same kind.
  Renovar();
  titulo->SetTipoDesconto(tdValorFixoAteDataInformada);
  titulo->SetValorDesconto(Money::FromCentavos(16000));
  titulo->SetDataDesconto(EncodeDate(2024, 7, 10));
  titulo->SetTipoDesconto2(tdValorFixoAteDataInformada);
  titulo->SetValorDesconto2(Money::FromCentavos(15000));
  titulo->SetDataDesconto2(EncodeDate(2024, 7, 12));
  boleto.SetLayoutRemessa(c400);
  QStringList remessa;
  Regras().GerarRegistroTransacao400(titulo, remessa);
  ASSERT_EQ(remessa.size(), 2);
  EXPECT_EQ(cob::cnab::Recortar(remessa[1], 55, 73), QStringLiteral("1207240000000015000"));
  boleto.SetLayoutRemessa(c240);
  const QStringList segmentos = Regras().GerarRegistroTransacao240(titulo).split(QStringLiteral("\r\n"));
  EXPECT_EQ(cob::cnab::Recortar(segmentos.value(2), 18, 41), QStringLiteral("112072024000000000015000"));
}

// The layouts have no form for an empty date (it would go as 30/12/1899):
// a title without its due date or its document date is refused, naming
// the title, whatever its movement, in both layouts.
TEST_F(RemessaRecusas, TituloSemDataERecusado) {
  struct Caso {
    const char* nome;
    cob::TDateTime vencimento, documento;
    const char* falta;  // empty: written
  };
  const Caso casos[] = {
      {"com as duas datas", EncodeDate(2024, 7, 15), EncodeDate(2024, 7, 1), ""},
      {"sem vencimento", 0, EncodeDate(2024, 7, 1), "data de vencimento"},
      {"sem data do documento", EncodeDate(2024, 7, 15), 0, "data do documento"},
      {"sem as duas", 0, 0, "data de vencimento"},
      // An hour of day 0 is day 0 all the same.
      {"data do documento no dia 0 às 10h", EncodeDate(2024, 7, 15), 10.0 / 24, "data do documento"},
      {"data do documento no primeiro dia depois", EncodeDate(2024, 7, 15), 1, ""},
  };
  const TCobTipoOcorrencia movimentos[] = {toRemessaRegistrar, toRemessaBaixar, toRemessaProtestar,
                                           toRemessaAlterarVencimento, toRemessaOutrasOcorrencias};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const TCobTipoOcorrencia movimento : movimentos) {
      SCOPED_TRACE(static_cast<int>(movimento));
      for (const TCobLayoutRemessa layout : {c400, c240}) {
        const QString nome = layout == c400 ? QStringLiteral("400") : QStringLiteral("240");
        SCOPED_TRACE(nome.toStdString());
        Renovar();
        titulo->OcorrenciaOriginal()->SetTipo(movimento);
        titulo->SetVencimento(c.vencimento);
        titulo->SetDataDocumento(c.documento);
        if (!*c.falta) {
          EXPECT_NO_THROW(GerarTitulo(layout));
          continue;
        }
        const QString esperado = CobErros::kTituloSemDataRemessa.arg(QString::fromUtf8(c.falta), nome, "DOC-77");
        EXPECT_EQ(Recusa([&] { GerarTitulo(layout); }), esperado);
        EXPECT_EQ(Recusa([&] { GerarTituloNasRegras(layout); }), esperado);
        EXPECT_EQ(RecusaDaRemessa(layout), esperado);
      }
    }
  }
  EXPECT_EQ(CobErros::kTituloSemDataRemessa.arg("data de vencimento", "400", "DOC-77"),
            QStringLiteral("Título sem data de vencimento não pode ir na remessa CNAB 400: o banco não lê data "
                           "vazia. Documento: \"DOC-77\""));
}

// The widest amount of each layout's field is written whole; a cent more
// does not fit and is refused, never cut to its leftmost digits.
TEST_F(RemessaRecusas, ValorQueNaoCabeNoCampoERecusado) {
  struct Caso {
    TCobLayoutRemessa layout;
    const char* campo;
    int digitos;
    int inicio;  // where the field starts in the title's (first) record
  };
  const Caso casos[] = {{c400, "ValorDocumento", 13, 127}, {c240, "ValorDocumento", 15, 86}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo + std::to_string(c.digitos));
    Renovar();
    std::int64_t maior = 1;
    for (int k = 0; k < c.digitos; ++k) maior *= 10;
    titulo->setValorDocumento(Money::FromCentavos(maior - 1));
    boleto.SetLayoutRemessa(c.layout);
    QString registro;
    if (c.layout == c400) {
      QStringList remessa{QStringLiteral("header")};
      Banco().GerarRegistroTransacao400(titulo, remessa);
      registro = remessa.at(1);
    } else {
      registro = Banco().GerarRegistroTransacao240(titulo);
    }
    EXPECT_EQ(registro.mid(c.inicio - 1, c.digitos), QString(c.digitos, u'9'));

    titulo->setValorDocumento(Money::FromCentavos(maior));
    const QString esperado = DoTitulo(
        CobErros::kCampoValorNaoCabe.arg(c.campo, cob::FormatFloatBr(Money::FromCentavos(maior))).arg(c.digitos));
    EXPECT_EQ(Recusa([&] { GerarTitulo(c.layout); }), esperado);
    EXPECT_EQ(Recusa([&] { GerarTituloNasRegras(c.layout); }), esperado);
    EXPECT_EQ(RecusaDaRemessa(c.layout), esperado);
  }
}

// The factor says 08/10/1997 (0001) to the last 9999 of the cycle begun on
// 22/02/2025, 13/10/2049: a date outside has no factor of its own, and the
// barcode and both writers refuse it naming the title and the date.
// 07/10/1997 gives 0000, which a barcode reads as no due date: refused too.
TEST_F(RemessaRecusas, VencimentoQueOFatorNaoDizERecusado) {
  struct Caso {
    const char* nome;
    cob::TDateTime vencimento;
    bool aceito;
  };
  const Caso casos[] = {
      {"ano 1", EncodeDate(1, 1, 1), false},
      {"véspera do dia zero do fator", EncodeDate(1997, 10, 6), false},
      {"dia zero do fator, lido como sem vencimento", EncodeDate(1997, 10, 7), false},
      {"dia zero do fator, fim do dia", EncodeDate(1997, 10, 7) + 0.999, false},
      {"dia zero do fator, último instante", EncodeDate(1997, 10, 8) - 1e-9, false},
      {"primeiro dia do fator", EncodeDate(1997, 10, 8), true},
      {"primeiro dia do fator, fim do dia", EncodeDate(1997, 10, 8) + 0.99999, true},
      {"último dia do ciclo em vigor", EncodeDate(2049, 10, 13), true},
      {"último dia do ciclo em vigor, fim do dia", EncodeDate(2049, 10, 13) + 0.99999, true},
      {"primeiro dia depois do ciclo", EncodeDate(2049, 10, 14), false},
      {"primeiro dia depois do ciclo, à tarde", EncodeDate(2049, 10, 14) + 0.5, false},
      {"muito depois", EncodeDate(2100, 1, 1), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Renovar();
    titulo->SetVencimento(c.vencimento);
    titulo->SetDataDocumento(EncodeDate(1997, 1, 1));
    const QString esperado =
        DoTitulo(QStringLiteral("Vencimento %1 fora das datas que o fator de vencimento do código de barras expressa "
                                "(de 08/10/1997 a 13/10/2049)")
                     .arg(cob::DateToStr(c.vencimento)));
    for (const TCobLayoutRemessa layout : {c400, c240}) {
      SCOPED_TRACE(layout == c400 ? "400" : "240");
      if (c.aceito) {
        EXPECT_NO_THROW(GerarTitulo(layout));
      } else {
        EXPECT_EQ(Recusa([&] { GerarTitulo(layout); }), esperado);
        EXPECT_EQ(Recusa([&] { GerarTituloNasRegras(layout); }), esperado);
        EXPECT_EQ(RecusaDaRemessa(layout), esperado);
      }
    }
    if (c.aceito) {
      EXPECT_EQ(Banco().MontarCodigoBarras(titulo).size(), 44);
    } else {
      EXPECT_EQ(Recusa([&] { Banco().MontarCodigoBarras(titulo); }), esperado);
    }
  }
}

// Once the clock is past the cycle's end, the cycle in force is the one
// today falls in.
TEST_F(RemessaRecusas, OCicloEmVigorSegueORelogio) {
  cob::FixedClock relogio(EncodeDate(2050, 1, 1));
  titulo->SetVencimento(EncodeDate(2050, 3, 1));
  EXPECT_EQ(Banco().MontarCodigoBarras(titulo).mid(5, 4), "1138");
  titulo->SetVencimento(EncodeDate(2074, 6, 4) + 0.99999);  // the last day of that cycle, to its end
  EXPECT_EQ(Banco().MontarCodigoBarras(titulo).mid(5, 4), "9999");
  titulo->SetVencimento(EncodeDate(2074, 6, 5));  // 9000 days after 2049-10-14, the third rollover
  EXPECT_EQ(Recusa([&] { Banco().MontarCodigoBarras(titulo); }),
            DoTitulo(QStringLiteral("Vencimento 05/06/2074 fora das datas que o fator de vencimento do código de "
                                    "barras expressa (de 08/10/1997 a 04/06/2074)")));
}

// A refused title amid good ones: the message names it, not a neighbour,
// and the file front writes nothing, leaving a file of the same name as it
// was; without it the same list is written whole.
TEST_F(RemessaRecusas, TituloRecusadoNoMeioDaListaNadaEscrito) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  for (const TCobLayoutRemessa layout : {c400, c240}) {
    SCOPED_TRACE(layout == c400 ? "400" : "240");
    boleto.ListadeBoletos()->Clear();
    boleto.SetLayoutRemessa(layout);
    boleto.SetDirArqRemessa(pasta.path());
    boleto.SetNomeArqRemessa(QStringLiteral("remessa.rem"));
    const QString caminho = pasta.filePath(QStringLiteral("remessa.rem"));
    {
      QFile antigo(caminho);
      ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
      antigo.write("anterior");
    }
    const char* documentos[] = {"BOM-1", "RUIM-2", "BOM-3"};
    TCobTitulo* ruim = nullptr;
    for (int i = 0; i < 3; ++i) {
      TCobTitulo* t = teste::NovoTitulo(boleto);
      t->SetNumeroDocumento(QString::fromLatin1(documentos[i]));
      t->SetNossoNumero(QString::number(20 + i));
      if (i == 1) ruim = t;
    }
    ruim->SetMultaValorFixo(true);
    ruim->SetPercentualMulta(2);
    EXPECT_EQ(Recusa([&] { boleto.GerarRemessa(1); }),
              CobErros::kMultaValorFixoRemessa.arg("2,00", layout == c400 ? "400" : "240", "RUIM-2"));
    QFile depois(caminho);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    EXPECT_EQ(depois.readAll(), QByteArray("anterior"));
    depois.close();
    ruim->SetMultaValorFixo(false);
    EXPECT_EQ(boleto.GerarRemessa(1), caminho);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    const QByteArray bytes = depois.readAll();
    for (const char* d : documentos) EXPECT_TRUE(bytes.contains(d)) << d;
  }
}

}  // namespace
