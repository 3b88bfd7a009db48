// Every refusal of the Sicredi remittance as the operator reads it: one
// title per message of the title check, the writers and the field engine
// under them, each compared with the message's whole text, so that a word
// lost from a message fails here.
#include "SicrediFixture.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobWebService.h"

namespace {

using cob::EncodeDate;
using cob::Money;

// The fixture's title is "1001", due 15/07/2024, of 150,00.
TEST_F(Sicredi, CadaRecusaDaRemessaComSeuTexto) {
  // Each case gives a trace name, the layout whose writer is called, a function that alters the
  // beneficiary or the title from the fixture's defaults, and the refusal's whole expected text.
  struct Caso {
    // Passed to SCOPED_TRACE, so a failing case is named in the test output.
    const char* nome;
    // Chooses the writer: c400 calls GerarRegistroTransacao400 with a list, and anything else
    // calls GerarRegistroTransacao240.
    TCobLayoutRemessa layout;
    // A plain function pointer: the cases' lambdas capture nothing, so each one converts to it.
    void (*preparar)(TCobCedente&, TCobTitulo&);
    // UTF-8 bytes, turned into a QString with QString::fromUtf8 only when compared, so the
    // accented words match exactly.
    const char* mensagem;
  };
  // Every refusal named here goes through the title writer alone, not the whole remittance. Each
  // one is compared as full text, so a change to any word of a message fails its case.
  const Caso casos[] = {
      {"sem vencimento", c400, [](TCobCedente&, TCobTitulo& t) { t.SetVencimento(0); },
       "Título sem data de vencimento não pode ir na remessa CNAB 400: o banco não lê data vazia. "
       "Documento: \"1001\""},
      {"multa em valor fixo", c240,
       [](TCobCedente&, TCobTitulo& t) {
         // The fixed-value flag makes the 2.125 below a value, not a percentage, and the message
         // prints it as "2,125".
         t.SetMultaValorFixo(true);
         // The amount shows in the message as "2,125".
         t.SetPercentualMulta(2.125);
       },
       "Multa em valor fixo de 2,125 não pode ir na remessa CNAB 240: o banco aceita a multa só como percentual. "
       "Documento: \"1001\""},
      // 9999,5 hundredths go to the even 10000: 100,00 %.
      {"multa de 99,995 %", c400, [](TCobCedente&, TCobTitulo& t) { t.SetPercentualMulta(99.995); },
       "Multa de 99,995 % não pode ir na remessa CNAB 400: o banco aceita multa abaixo de 100 %. "
       "Documento: \"1001\""},
      {"multa a partir de dois dias após o vencimento", c240,
       [](TCobCedente&, TCobTitulo& t) {
         // A percentage is set so that only the fine's date can be what is refused.
         t.SetPercentualMulta(2);
         // Two days after the 15/07/2024 due date. The message names this date and the due date.
         t.SetDataMulta(EncodeDate(2024, 7, 17));
       },
       "Multa a partir de 17/07/2024 não pode ir na remessa CNAB 240: o banco cobra a multa de todo pagamento após "
       "o vencimento (15/07/2024). Documento: \"1001\""},
      {"negativação antes do vencimento", c400,
       [](TCobCedente&, TCobTitulo& t) { t.SetDataNegativacao(EncodeDate(2024, 7, 12)); },
       "Data de negativação 12/07/2024 anterior ao vencimento (15/07/2024) não pode ir na remessa CNAB 400: o banco "
       "leva o prazo em dias após o vencimento. Documento: \"1001\""},
      {"protesto de 100 dias", c240, [](TCobCedente&, TCobTitulo& t) { t.SetDataProtesto(EncodeDate(2024, 10, 23)); },
       "Prazo de protesto de 100 dias não cabe na remessa CNAB 240 (máximo 99 dias). Documento: \"1001\""},
      {"negativação de 120 dias", c400,
       [](TCobCedente&, TCobTitulo& t) { t.SetDataNegativacao(EncodeDate(2024, 11, 12)); },
       "Prazo de negativação de 120 dias não cabe na remessa CNAB 400 (máximo 99 dias). Documento: \"1001\""},
      {"protesto de 2 dias", c240, [](TCobCedente&, TCobTitulo& t) { t.SetDataProtesto(EncodeDate(2024, 7, 17)); },
       "Prazo de protesto de 2 dias não é aceito pelo banco na remessa CNAB 240 (mínimo 3 dias). Documento: \"1001\""},
      {"protesto de 1 dia", c400, [](TCobCedente&, TCobTitulo& t) { t.SetDataProtesto(EncodeDate(2024, 7, 16)); },
       "Prazo de protesto de 1 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). Documento: \"1001\""},
      {"negativação de 2 dias", c240,
       [](TCobCedente&, TCobTitulo& t) { t.SetDataNegativacao(EncodeDate(2024, 7, 17)); },
       "Prazo de negativação de 2 dias não é aceito pelo banco na remessa CNAB 240 (mínimo 3 dias). "
       "Documento: \"1001\""},
      {"protesto e negativação", c400,
       [](TCobCedente&, TCobTitulo& t) {
         // 20/07 is 5 days after the due date and 25/07 is 10. Each falls inside the 3 to 99 days
         // checked in the cases above, so only having both together is refused.
         t.SetDataProtesto(EncodeDate(2024, 7, 20));
         t.SetDataNegativacao(EncodeDate(2024, 7, 25));
       },
       "Protesto e negativação no mesmo título não podem ir na remessa CNAB 400: o banco aceita um ou outro. "
       "Documento: \"1001\""},
      {"desconto sem código no CNAB 240", c240,
       [](TCobCedente&, TCobTitulo& t) {
         // A type the CNAB 240 does not accept for discount 3. Its value and date are set too, so
         // the type is what the message names.
         t.SetTipoDesconto3(tdPercentualSobreValorNominalDiaCorrido);
         // 100 centavos, which is 1,00.
         t.SetValorDesconto3(Money::FromCentavos(100));
         t.SetDataDesconto3(EncodeDate(2024, 7, 10));
       },
       "Desconto 3 do tipo \"percentual sobre o valor nominal dia corrido\" não é aceito pelo banco na remessa CNAB "
       "240 (aceitos: valor fixo ou percentual até a data informada, valor por antecipação dia corrido e, com o "
       "código de movimento 31, cancelamento de desconto). Documento: \"1001\""},
      {"cancelamento de desconto numa entrada", c240,
       [](TCobCedente&, TCobTitulo& t) { t.SetTipoDesconto2(tdCancelamentoDesconto); },
       "Desconto 2 do tipo \"cancelamento de desconto\" só vai na remessa CNAB 240 com o código de movimento 31 "
       "(alteração de outros dados). Documento: \"1001\""},
      {"desconto percentual sem data no CNAB 240", c240,
       [](TCobCedente&, TCobTitulo& t) {
         // A percentage discount 1 with a value but no date, which the CNAB 240 refuses.
         t.SetTipoDesconto(tdPercentualAteDataInformada);
         // 1250 centavos shows in the message as "12,50".
         t.SetValorDesconto(Money::FromCentavos(1250));
       },
       "Desconto 1 de 12,50 do tipo \"percentual até a data informada\" sem data não pode ir na remessa CNAB 240: "
       "informe a data do desconto. Documento: \"1001\""},
      {"desconto por dia de antecipação no CNAB 240", c240,
       [](TCobCedente&, TCobTitulo& t) { t.SetValorDescontoAntDia(Money::FromCentavos(35)); },
       "Desconto por dia de antecipação (ValorDescontoAntDia) de 0,35 não cabe na remessa CNAB 240, que não tem "
       "campo para ele: informe-o como desconto do tipo \"valor por antecipação dia corrido\". Documento: \"1001\""},
      {"desconto por dia corrido com outro", c240,
       [](TCobCedente&, TCobTitulo& t) {
         // Discount 1 is complete (type, value and date), so the refusal falls on discount 2
         // alone.
         t.SetTipoDesconto(tdValorFixoAteDataInformada);
         t.SetValorDesconto(Money::FromCentavos(500));
         t.SetDataDesconto(EncodeDate(2024, 7, 10));
         // The per-day advance type is the one the CNAB 240 takes only as the single discount
         // rule.
         t.SetTipoDesconto2(tdValorAntecipacaoDiaCorrido);
         t.SetValorDesconto2(Money::FromCentavos(10));
       },
       "Desconto 2 do tipo \"valor por antecipação dia corrido\" não pode ir com o desconto 1 na remessa CNAB 240 "
       "(com ele o banco aceita uma só regra de desconto). Documento: \"1001\""},
      {"segundo desconto sem data no CNAB 400", c400,
       [](TCobCedente&, TCobTitulo& t) {
         // Discount 1 is complete, so only discount 2, which has a value and no date, is refused.
         t.SetValorDesconto(Money::FromCentavos(500));
         t.SetDataDesconto(EncodeDate(2024, 7, 10));
         // 300 centavos is the "3,00" in the message.
         t.SetValorDesconto2(Money::FromCentavos(300));
       },
       "Desconto 2 de 3,00 sem data (ou com data anterior a 2000) não pode ir na remessa CNAB 400: informe a data "
       "do desconto. Documento: \"1001\""},
      {"desconto sem letra no CNAB 400", c400,
       [](TCobCedente&, TCobTitulo& t) {
         // A type the CNAB 400 has no code for; the message lists the types it does accept.
         t.SetTipoDesconto(tdValorAntecipacaoDiaUtil);
         t.SetValorDesconto(Money::FromCentavos(100));
       },
       "Desconto 1 do tipo \"valor por antecipação dia útil\" não é aceito pelo banco na remessa CNAB 400 (aceitos: "
       "valor fixo ou percentual até a data informada). Documento: \"1001\""},
      {"terceiro desconto de outro tipo que o primeiro", c400,
       [](TCobCedente&, TCobTitulo& t) {
         // Discounts 1 and 3 are both complete with dates but differ in type. The message explains
         // that record 7 reads discounts 2 and 3 with discount 1's type.
         t.SetTipoDesconto(tdValorFixoAteDataInformada);
         t.SetValorDesconto(Money::FromCentavos(500));
         t.SetDataDesconto(EncodeDate(2024, 7, 10));
         // Percentage here against fixed value in discount 1: the mismatch is what is refused.
         t.SetTipoDesconto3(tdPercentualAteDataInformada);
         t.SetValorDesconto3(Money::FromCentavos(200));
         t.SetDataDesconto3(EncodeDate(2024, 7, 12));
       },
       "Desconto 3 do tipo \"percentual até a data informada\" não pode ir com o desconto 1 do tipo \"valor fixo "
       "até a data informada\" na remessa CNAB 400: o banco lê os descontos 2 e 3 (registro 7) com o tipo do "
       "desconto 1. Documento: \"1001\""},
      {"segundo desconto sem o primeiro", c400,
       [](TCobCedente&, TCobTitulo& t) {
         // Discount 2 is complete but discount 1 is absent; record 7 goes only with discount 1.
         t.SetValorDesconto2(Money::FromCentavos(400));
         // 12/07, three days before the due date.
         t.SetDataDesconto2(EncodeDate(2024, 7, 12));
       },
       "Desconto 2 de 4,00 sem o desconto 1 não pode ir na remessa CNAB 400 (o registro 7 só vai com o desconto 1). "
       "Documento: \"1001\""},
      {"desconto por dia de antecipação com desconto 1", c400,
       [](TCobCedente&, TCobTitulo& t) {
         // 35 centavos per day (0,35) together with discount 1, a combination the CNAB 400
         // refuses.
         t.SetValorDescontoAntDia(Money::FromCentavos(35));
         t.SetValorDesconto(Money::FromCentavos(100));
         t.SetDataDesconto(EncodeDate(2024, 7, 10));
       },
       "Desconto por dia de antecipação de 0,35 não pode ir com o desconto 1, 2 ou 3 na remessa CNAB 400 (o banco o "
       "ignoraria). Documento: \"1001\""},
      {"protesto num título sem registro", c400,
       [](TCobCedente& c, TCobTitulo& t) {
         // Modality "3" is the title without registration, "tipo C" in the expected message.
         c.SetModalidade(QStringLiteral("3"));
         // 20/07 is a 5-day protest, which would be accepted on a registered title.
         t.SetDataProtesto(EncodeDate(2024, 7, 20));
       },
       "Título de cobrança sem registro (tipo C) não leva data de protesto na remessa CNAB 400. Documento: \"1001\""},
      {"abatimento num título sem registro", c400,
       [](TCobCedente& c, TCobTitulo& t) {
         // Same modality "3", where the record has no field for an abatement.
         c.SetModalidade(QStringLiteral("3"));
         // 1250 centavos shows as "12,50".
         t.SetValorAbatimento(Money::FromCentavos(1250));
       },
       "Abatimento de 12,50 não pode ir na remessa CNAB 400 em título de cobrança sem registro (tipo C): o registro "
       "não tem campo para ele. Documento: \"1001\""},
      {"juros a partir do dia 25", c400,
       [](TCobCedente&, TCobTitulo& t) {
         // Interest code "A" with a value of 1, so the refusal falls on the start date.
         t.SetCodigoMora(QStringLiteral("A"));
         t.SetValorMoraJuros(1);
         // Ten days after the 15/07/2024 due date; the message names both dates.
         t.SetDataMoraJuros(EncodeDate(2024, 7, 25));
       },
       "Juros a partir de 25/07/2024 não podem ir na remessa CNAB 400: o banco cobra os juros de cada dia de atraso "
       "após o vencimento (15/07/2024). Documento: \"1001\""},
      {"avalista sem UF", c400,
       [](TCobCedente&, TCobTitulo& t) {
         // Everything record 6 requires except the UF is filled in, so the UF is the one field the
         // message names.
         TCobSacadoAvalista* a = t.Sacado()->SacadoAvalista();
         // CPF of 11 digits.
         a->SetCNPJCPF(QStringLiteral("52998224725"));
         a->SetNomeAvalista(QStringLiteral("Ana Fiadora"));
         a->SetLogradouro(QStringLiteral("Rua A"));
         a->SetCEP(QStringLiteral("90035-000"));
       },
       "Avalista sem UF não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, nome, endereço, CEP válido e "
       "UF do avalista). Documento: \"1001\""},
      {"txid com hífen", c400,
       [](TCobCedente& c, TCobTitulo& t) {
         // A PIX key on the beneficiary, so the title's QR code data goes into the remittance.
         c.PIX()->SetChave(QStringLiteral("pix@sindicato.org.br"));
         t.QrCode()->Setemv(QStringLiteral("00020101021226"));
         // The hyphen is outside A-Z, a-z and 0-9, so the message quotes the txid as typed.
         t.QrCode()->SettxId(QStringLiteral("tx-1"));
       },
       "Identificador da transação PIX (txid) \"tx-1\" não pode ir na remessa CNAB 400: o banco o lê como está, e "
       "ele só pode ter letras sem acento e dígitos (A-Z, a-z, 0-9), até 35 caracteres. Documento: \"1001\""},
      {"chave PIX com acento", c240,
       [](TCobCedente& c, TCobTitulo&) { c.PIX()->SetChave(QStringLiteral("pix@sindicato.org.brá")); },
       "Chave PIX \"pix@sindicato.org.brá\" não pode ir na remessa CNAB 240: o banco a lê como está, e ela só pode "
       "ter caracteres ASCII imprimíveis, sem acentos, até 77 caracteres, e não só brancos. Documento: \"1001\""},
      {"código do beneficiário com letra", c400,
       [](TCobCedente& c, TCobTitulo&) { c.SetCodigoCedente(QStringLiteral("12a45")); },
       "Código do beneficiário (CodigoCedente) \"12a45\" não pode ir no boleto nem na remessa do Sicredi, que lê esse "
       "campo como um número de 5 dígitos: informe de 1 a 5 dígitos, sem outros caracteres (zeros à esquerda não "
       "contam)"},
      {"ocorrência sem código", c400,
       [](TCobCedente&, TCobTitulo& t) { t.OcorrenciaOriginal()->SetTipo(toRemessaAlterarValorTitulo); },
       "Ocorrência \"toRemessaAlterarValorTitulo\" (Remessa Alterar Valor Titulo) não tem código na remessa CNAB "
       "400: iria como entrada de título (01) e a instrução se perderia. Documento: \"1001\""},
      {"ocorrência com outra que o banco lê igual", c240,
       [](TCobCedente&, TCobTitulo& t) { t.OcorrenciaOriginal()->SetTipo(toRemessaProrrogarVencimento); },
       "Ocorrência \"toRemessaProrrogarVencimento\" (Remessa Prorrogar Vencimento) não tem código na remessa CNAB "
       "240: iria como entrada de título (01) e a instrução se perderia; use a ocorrência "
       "\"toRemessaAlterarVencimento\" (código 06, \"Alteração de vencimento\" para o banco). Documento: \"1001\""},
      // The field engine under the writers, naming the title.
      {"valor do documento além do campo", c400,
       [](TCobCedente&, TCobTitulo& t) { t.setValorDocumento(Money::FromCentavos(10000000000000)); },
       "Título \"1001\": Campo ValorDocumento: o valor 100.000.000.000,00 não cabe nos 13 dígitos do campo"},
      {"desconto negativo", c240, [](TCobCedente&, TCobTitulo& t) { t.SetValorDesconto(Money::FromCentavos(-150)); },
       "Título \"1001\": Campo ValorDesconto: valor negativo -1,50 não pode ser escrito num campo numérico do "
       "arquivo"},
  };
  // Each case builds its own TCobBoleto, so changes one case makes never reach the next.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A fresh component set to Sicredi, with the fixture's beneficiary data and the case's layout.
    TCobBoleto outro;
    outro.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*outro.Cedente());
    outro.SetLayoutRemessa(c.layout);
    // The title is created in this component's list, which the writer checks; the last check below
    // shows a title from another list being refused.
    TCobTitulo* t = teste::NovoTitulo(outro);
    // Runs after the defaults are filled in, so the case's changes override them.
    c.preparar(*outro.Cedente(), *t);
    // Receives records only from the CNAB 400 writer; the CNAB 240 writer returns its records as a
    // string.
    QStringList remessa;
    // Recusa runs the lambda and returns the refusal's text, compared here with the case's whole
    // message.
    EXPECT_EQ(Recusa([&] {
                if (c.layout == c400)
                  outro.Banco()->GerarRegistroTransacao400(t, remessa);
                else
                  outro.Banco()->GerarRegistroTransacao240(t);
              }),
              QString::fromUtf8(c.mensagem));
  }
  // A title of another component's list has no place in this file.
  TCobBoleto outro;
  // This title belongs to the list of "outro", not to the fixture's component.
  outro.Banco()->SetTipoCobranca(cobSicred);
  // The layout is set on the fixture's component because it is the fixture's Banco() that writes.
  boleto.SetLayoutRemessa(c240);
  // The fixture's writer gets a title from another list and refuses it. The message still names
  // "1001", the document number NovoTitulo gives.
  EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao240(teste::NovoTitulo(outro)); }),
            QStringLiteral("O título não pertence à lista de boletos do componente. Documento: \"1001\""));
}

}  // namespace
