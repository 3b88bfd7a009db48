// The interest of a title in the CNAB 400 (019, 161-173), in the CNAB 240
// (P 118-141) and in the printed instruction, kind by kind: the three
// describe the same charge. Title of 150.00 due on 15/07/2024, interest
// from the day after.
#include "SicrediFixture.h"
#include "boleto/base/Dates.h"
#include "boleto/cnab/Campo.h"
#include "boleto/modelo/MensagensPadrao.h"

namespace {

using cob::cnab::Recortar;

// Each case starts from a new title, then checks the same interest in three outputs: the CNAB 400
// transaction line, the first CNAB 240 record, and the printed message lines. A monthly rate
// reaches the 400 as a daily amount. For example, 2% of 150.00 is 3.00 a month, and 3.00 ÷ 30 is
// 0.10, so the field reads A0000000000010 and the print reads "R$ 0,10 por dia". Likewise 1.5%
// gives 2.25 ÷ 30 = 0.075, which rounds to 0.08.
TEST_F(Sicredi, JurosIguaisNosDoisArquivosENaInstrucao) {
  struct Caso {
    const char* nome;
    TCobCodigoJuros codigo;
    const char* codigoMora;  // the title's CodigoMora, "" for none
    double valor;
    const char* c400;     // 019 and 161-173
    const char* c240;     // P 118, 119-126 and 127-141
    const char* impresso; // the rate part of the printed line, "" for no line
  };
  const Caso casos[] = {
      {"valor por dia", cjValorDia, "", 0.05, "A0000000000005", "116072024000000000000005", "R$ 0,05 por dia"},
      {"sem código de juros (INI): valor por dia", cjIsento, "", 1.5, "A0000000000150", "116072024000000000000150",
       "R$ 1,50 por dia"},
      {"taxa mensal: por dia no 400, mensal no 240", cjTaxaMensal, "", 2, "A0000000000010",
       "216072024000000000000200", "2% ao mês (R$ 0,10 por dia)"},
      {"valor mensal é taxa mensal", cjValorMensal, "", 1, "A0000000000005", "216072024000000000000100",
       "1% ao mês (R$ 0,05 por dia)"},
      {"taxa mensal com centavo arredondado", cjTaxaMensal, "", 3, "A0000000000015", "216072024000000000000300",
       "3% ao mês (R$ 0,15 por dia)"},
      {"taxa diária: B no 400, valor no 240", cjTaxaDiaria, "", 0.5, "B0000000000050", "116072024000000000000075",
       "0,5% (R$ 0,75) por dia"},
      {"código A: valor por dia", cjTaxaMensal, "A", 0.3, "A0000000000030", "116072024000000000000030",
       "R$ 0,30 por dia"},
      {"código 1: valor por dia", cjTaxaMensal, "1", 0.3, "A0000000000030", "116072024000000000000030",
       "R$ 0,30 por dia"},
      {"código B: taxa diária", cjValorDia, "B", 0.1, "B0000000000010", "116072024000000000000015",
       "0,1% (R$ 0,15) por dia"},
      {"código 2: taxa mensal", cjValorDia, "2", 1.5, "A0000000000008", "216072024000000000000150",
       "1,5% ao mês (R$ 0,08 por dia)"},
      {"código 3: isento", cjValorDia, "3", 1.5, "A0000000000000", "300000000000000000000000", ""},
      {"código 0: isento", cjValorDia, "0", 1.5, "A0000000000000", "300000000000000000000000", ""},
      {"sem juros", cjValorDia, "", 0, "A0000000000000", "300000000000000000000000", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Clearing the list before NovoTitulo means each case works on a single new title and not on
    // titles left over from earlier cases.
    boleto.ListadeBoletos()->Clear();
    titulo = teste::NovoTitulo(boleto);
    titulo->SetCodigoMoraJuros(c.codigo);
    if (*c.codigoMora) titulo->SetCodigoMora(QString::fromLatin1(c.codigoMora));
    titulo->SetValorMoraJuros(c.valor);
    // Interest starts the day after the due date, which is why 16072024 appears in the 240 date
    // field and in the printed line.
    titulo->SetDataMoraJuros(titulo->Vencimento() + 1);

    boleto.SetLayoutRemessa(c400);
    QStringList remessa;
    Regras().GerarRegistroTransacao400(titulo, remessa);
    // The expected 14 characters are the kind letter at 19 followed by the 13-digit amount at
    // 161-173, with both ends inclusive.
    EXPECT_EQ(Recortar(remessa.value(0), 19, 19) + Recortar(remessa.value(0), 161, 173), QString::fromLatin1(c.c400));

    boleto.SetLayoutRemessa(c240);
    // Only the first 240 characters are checked, which is the P segment that holds the interest
    // kind, date and value.
    const QString p = Regras().GerarRegistroTransacao240(titulo).left(240);
    EXPECT_EQ(Recortar(p, 118, 141), QString::fromLatin1(c.c240));

    QStringList linhas;
    boleto.AdicionarMensagensPadroes(titulo, linhas);
    // Only lines containing "juros" are kept, so the exempt cases expect an empty list.
    const QStringList juros = linhas.filter(QStringLiteral("juros"));
    if (*c.impresso) {
      EXPECT_EQ(juros, QStringList{QStringLiteral("Cobrar juros de %1 de atraso para pagamento a partir de 16/07/2024.")
                                       .arg(QString::fromUtf8(c.impresso))});
    } else {
      EXPECT_EQ(juros, QStringList());
    }
    // Writing the files and the messages must not change the code the title was given.
    EXPECT_EQ(titulo->CodigoMora(), QString::fromLatin1(c.codigoMora));  // the title keeps its own code
  }
}

}  // namespace
