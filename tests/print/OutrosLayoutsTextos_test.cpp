// The layouts other than the standard page, in memory: the texts their band
// handlers write for a title, how titles fall on pages, margins, the CIP
// cells, the QR code and the back page. Each report is prepared and its
// elements and pages read back after the run.
#include "BoletoImpressoFixture.h"
#include "boleto/base/Dates.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/report/ElementLayout.h"
#include "print/layouts/TextosTitulo.h"

#include <functional>
#include <map>

namespace {

using namespace boletoimpresso;
using cob::EncodeDate;
using cob::Money;
using cob::report::TReport;
using cob::report::TReportPage;

// The fixed clock in TextosDeCadaLayout reports this date as today, so a title whose processing
// date is zero prints 02/07/2024 wherever a layout falls back to the clock.
const cob::TDateTime kHoje = EncodeDate(2024, 7, 2);

// The beneficiary line as the builder's beneficiary prints it, with the name and the formatted
// CNPJ.
const QString kLinhaCedente = QStringLiteral("Sindicato dos Trabalhadores de Exemplo - CNPJ: 11.222.333/0001-81");
const QString kCedenteEmLinha = QStringLiteral("Rua das Flores 100 Centro Porto Alegre RS 90010-000");
// The first line is the title's own message, and the juros and multa lines are added only while
// ImprimirMensagemPadrao is on, as the services case without standard messages shows.
const QString kInstrucoes = QStringLiteral(
    "Contribuição assistencial 1001\n"
    "Cobrar juros de 1% ao mês (R$ 0,05 por dia) de atraso para pagamento após o vencimento.\n"
    "Cobrar multa de R$3,00 para pagamento após o vencimento.");

// A legal-entity guarantor with a full address; the carnê prints the name, the CNPJ and the
// address in one memo, the térmica prints the name and the CNPJ, and the recibo no topo and the
// fatura detalhada print the name alone.
void ComAvalista(TCobTitulo& t) {
  TCobSacadoAvalista& a = *t.Sacado()->SacadoAvalista();
  a.SetNomeAvalista(QStringLiteral("Federação Exemplo"));
  a.SetPessoa(pJuridica);
  a.SetCNPJCPF(QStringLiteral("11222333000181"));
  a.SetLogradouro(QStringLiteral("Rua Um"));
  a.SetNumero(QStringLiteral("7"));
  a.SetBairro(QStringLiteral("Norte"));
  a.SetCidade(QStringLiteral("Canoas"));
  a.SetUF(QStringLiteral("RS"));
  a.SetCEP(QStringLiteral("92000-000"));
}

// Zero dates and a zero amount; the expectations show the layouts differ, some printing 30/12/1899
// and 0,00 and others leaving the cells blank.
void SemVencimentoNemValor(TCobTitulo& t) {
  t.SetVencimento(0);
  t.SetDataMoraJuros(0);
  t.setValorDocumento(Money());
}

class OutrosLayoutsTextos : public BoletoImpresso {
 protected:
  // The layout is set on the printer before the form is built from it, and a new form replaces the
  // previous one, so every Preparar call starts from the current state of the boleto.
  TReport& Preparar(TCobBolLayOut layout) {
    impressora.SetLayOut(layout);
    form = std::make_unique<TCobBoletoFCReportFr>(&impressora);
    relatorio = &form->Relatorio(layout);
    // EXPECT rather than ASSERT, so a failed Prepare still returns the report and the text checks
    // that follow report what they found.
    EXPECT_TRUE(relatorio->Prepare());
    return *relatorio;
  }
  // Reads from the report of the latest Preparar call; relatorio is null until Preparar has run
  // once.
  QString Texto(const char* elemento) { return relatorio->Element(QLatin1String(elemento)).Text(); }
  // A fresh list holding one title of the test builder, processed today.
  void TituloNovo() {
    // These steps undo what an earlier case changed: the standard-message flag, the beneficiary
    // data and its complement.
    boleto.SetImprimirMensagemPadrao(true);
    teste::PreencherCedente(*boleto.Cedente());
    boleto.Cedente()->SetComplemento(QString());
    boleto.ListadeBoletos()->Clear();
    // Document number 1001 and nosso número 00123; the layouts print the latter as "24/200123-9".
    titulo = NovoTitulo(QStringLiteral("1001"), QStringLiteral("00123"));
    // A zero processing date, so most layouts print the clock's date, while the recibo no topo
    // prints the zero date itself as 30/12/1899.
    titulo->SetDataProcessamento(0);
  }

  std::unique_ptr<TCobBoletoFCReportFr> form;
  // Points into the report of the latest Preparar call.
  TReport* relatorio = nullptr;
};

// Each row prepares one layout for a title that the row may change, and
// names the texts it expects.
TEST_F(OutrosLayoutsTextos, TextosDeCadaLayout) {
  // Each row names a layout, the changes made to the fresh title and beneficiary before preparing,
  // and only the elements it checks.
  struct Caso {
    const char* nome;
    TCobBolLayOut layout;
    std::function<void(TCobTitulo&, TCobCedente&)> preparar;
    std::map<const char*, QString> esperado;
  };
  // Leaves the builder's title as it is.
  const auto nada = [](TCobTitulo&, TCobCedente&) {};
  const Caso casos[] = {
      {"carnê do construtor de testes", lCarne, nada,
       {{"txtNumeroBanco", "748-X"},
        {"txtVencCanhoto", "15/07/2024"},
        {"txtVencCarne2", "15/07/2024"},
        {"txtCodCedenteCarne", "0101.02.12345"},
        {"txtCodCedenteCarne2", "0101.02.12345"},
        {"txtValorCarne", "150,00"},
        {"txtValorCar", "150,00"},
        {"txtNossoNumeroCarne", "24/200123-9"},
        {"txtNossoNumCan", "24/200123-9"},
        {"txtNumeroDocumentoCarne", "1001"},
        {"txtNomeSacado", "Maria da Silva"},
        {"txtNomeSacadoCarne", "Pagador: Maria da Silva"},
        {"txtNomeCedente", kLinhaCedente},
        {"txtEndCedenteCarne", kCedenteEmLinha},
        {"memoEndCedenteCarne",
         "Beneficiário: Sindicato dos Trabalhadores de Exemplo - Rua das Flores 100 Centro Porto Alegre RS "
         "90010-000 CNPJ: 11.222.333/0001-81"},
        {"txtDataDocto", "01/07/2024"},
        {"txtEspecieDoc", "DM"},
        {"txtAceite", "N"},
        {"txtDataProces", "02/07/2024"},
        {"txtParcela", ""},
        {"txtTotPar", ""},
        {"mmEndSacadoCarne", "Avenida Brasil,50, Centro, Porto Alegre- RS- 90020-000"},
        {"txtCPF", "CPF/CNPJ: 123.456.789-09"},
        {"txtCPFCarne2", "123.456.789-09"},
        {"mIntrucoes", kInstrucoes},
        {"txtOrientacoesBancoCarne", ""},
        {"mmNomeSacadorAval4", ""},
        {"txtCIP4", ""}}},
      {"carnê: parcelas, data de processamento e beneficiário final", lCarne,
       [](TCobTitulo& t, TCobCedente&) {
         // Parcel 3 of 12 prints as "003 /" and "012", padded to three digits.
         t.SetTotalParcelas(12);
         t.SetParcela(3);
         // An explicit processing date overrides the clock: 05/07/2024 instead of 02/07/2024.
         t.SetDataProcessamento(EncodeDate(2024, 7, 5));
         ComAvalista(t);
       },
       {{"txtParcela", "003 /"},
        {"txtTotPar", "012"},
        {"txtDataProces", "05/07/2024"},
        {"mmNomeSacadorAval4",
         "Federação Exemplo - CNPJ:  11.222.333/0001-81 Rua Um 7 - Norte, Canoas / RS - 92000-000"}}},
      {"recibo no topo do construtor de testes", lReciboTopo, nada,
       {{"txtNumeroBancoRecTop", "748-X"},
        {"txtNumeroBancoRecTop1", "748-X"},
        {"txtNomeCedenteRecTop", kLinhaCedente},
        {"txtNomeCedenteRecTop1", kLinhaCedente},
        {"txtNomeSacadoRecTop", "Maria da Silva"},
        {"txtNomeSacadoRecTop1", "Maria da Silva"},
        {"txtEndCedenteRecTop1", kCedenteEmLinha},
        {"txtCodigoCedenteRecTop", "0101.02.12345"},
        {"txtNossoNumeroRecTop", "24/200123-9"},
        {"txtNossoNumeroRecTop1", "24/200123-9"},
        {"txtValorDocumentoRecTop", "150,00"},
        {"txtValorDocumentoRecTop1", "150,00"},
        {"txtDataVencimentoRecTop", "15/07/2024"},
        {"txtEspecieRecTop", "DM"},
        {"txtEspecieDocRecTop1", "DM"},
        {"txtEspecieRecTop1", "R$"},
        {"txtDataProcessamentoRecTop1", "30/12/1899"},
        {"txtEnderecoSacadoRecTop1", "Avenida Brasil 50 Centro"},
        {"txtCidadeSacadoRecTop1", "90020-000 Porto Alegre RS"},
        {"txtCpfCnpjSacadoRecTop1", "123.456.789-09"},
        {"txtSacadorAvalistaRecTop1", ""},
        {"mIntrucoesRecTop1", kInstrucoes}}},
      {"recibo no topo: datas e valor em zero, milhar, beneficiário final", lReciboTopo,
       [](TCobTitulo& t, TCobCedente&) {
         // With zeros, the recibo no topo prints 30/12/1899 and 0,00 rather than blank cells.
         SemVencimentoNemValor(t);
         t.SetDataProcessamento(EncodeDate(2024, 7, 5));
         ComAvalista(t);
       },
       {{"txtDataVencimentoRecTop", "30/12/1899"},
        {"txtDataVencimentoRecTop1", "30/12/1899"},
        {"txtValorDocumentoRecTop", "0,00"},
        {"txtValorDocumentoRecTop1", "0,00"},
        {"txtDataProcessamentoRecTop1", "05/07/2024"},
        {"txtSacadorAvalistaRecTop1", "Federação Exemplo"}}},
      {"recibo no topo: milhar", lReciboTopo,
       [](TCobTitulo& t, TCobCedente&) { t.setValorDocumento(Money::FromCentavos(123456789)); },
       {{"txtValorDocumentoRecTop", "1.234.567,89"}}},
      {"fatura detalhada do construtor de testes", lFaturaDetal,
       [](TCobTitulo& t, TCobCedente&) {
         // The competência is printed as it is given, and the two detail lines are joined by a
         // newline in txtDetalhamento.
         t.SetCompetencia(QStringLiteral("06/2024"));
         t.Detalhamento() = QStringList{QStringLiteral("Mensalidade      120,00"), QStringLiteral("Taxa              30,00")};
       },
       {{"txtNomeCedenteTopDet", kLinhaCedente},
        {"txtEnderecoCedenteTopDet", "Rua das Flores 100"},
        {"txtCidadeCedenteTopDet", "CEP: 90010-000, Centro, Porto Alegre - RS"},
        {"txtDataDocumentoTopDet", "01/07/2024"},
        {"txtCompetenciaTopDet", "06/2024"},
        {"txtValorDocumentoTopDet", "R$ 150,00"},
        {"txtDataVencimentoTopDet", "15/07/2024"},
        {"txtNumeroDocumentoTopDet", "1001"},
        {"txtNomeSacadoTopDet", "Maria da Silva"},
        {"txtEnderecoSacadoTopDet", "Avenida Brasil 50"},
        {"txtCidadeSacadoTopDet", "CEP: 90020-000, Centro, Porto Alegre - RS"},
        {"txtCodigoBaixaTopDet", "24/200123-9"},
        {"txtDetalhamento", "Mensalidade      120,00\nTaxa              30,00"},
        {"txtDataVencimentoRecPagDet", "15/07/2024"},
        {"txtNomeCedenteRecPagDet", kLinhaCedente},
        {"txtEndCedenteRecPagDet", "Rua das Flores 100  CEP: 90010-000,  Centro, Porto Alegre RS"},
        {"txtValorDocumentoRecPagDet", "150,00"},
        {"txtNomePagadorRecPagDet", "Maria da Silva  CPF: 123.456.789-09"},
        {"txtEndPagadorRecPagDet", "Avenida Brasil 50  CEP: 90020-000, Centro, Porto Alegre RS"},
        {"txtCodigoCedenteRecPagDet", "0101.02.12345"},
        {"txtEndCedenteDet", "Rua das Flores 100 CEP: 90010-000, Centro, Porto Alegre RS"},
        {"txtDataProcessamentoDet", "02/07/2024"},
        {"txtEspecieDet", "R$"},
        {"txtValorDocumentoDet", "150,00"},
        {"txtCpfCnpjSacadoDet", "123.456.789-09"},
        {"txtEnderecoSacadoDet", "Avenida Brasil 50"},
        {"txtCidadeSacadodet", "CEP: 90020-000, Centro, Porto Alegre RS"},
        {"txtSacadorAvalistaDet", ""},
        {"txtInstrucoesDet", kInstrucoes},
        {"txtCIP3", ""}}},
      {"fatura detalhada: datas e valor em zero, complemento, pagador de outra espécie", lFaturaDetal,
       [](TCobTitulo& t, TCobCedente& c) {
         // The fatura detalhada differs by band: its top prints 30/12/1899 and "R$ 0,00", while
         // the payment receipt and the slip leave the date and the amount blank.
         SemVencimentoNemValor(t);
         t.SetCarteira(QStringLiteral("A"));
         // A payer of another kind still prints with the CPF label, as the expected
         // txtNomePagadorRecPagDet shows.
         t.Sacado()->SetPessoa(pOutras);
         // Both complements start with a blank and are appended right after the number: "Avenida
         // Brasil 50 ap 3" and "Rua das Flores 100 sala 2".
         t.Sacado()->SetComplemento(QStringLiteral(" ap 3"));
         c.SetComplemento(QStringLiteral(" sala 2"));
         ComAvalista(t);
       },
       {{"txtDataVencimentoTopDet", "30/12/1899"},
        {"txtDataVencimentoRecPagDet", ""},
        {"txtDataVencimentoDet", ""},
        {"txtValorDocumentoTopDet", "R$ 0,00"},
        {"txtValorDocumentoRecPagDet", ""},
        {"txtValorDocumentoDet", ""},
        {"txtEnderecoCedenteTopDet", "Rua das Flores 100 sala 2"},
        {"txtEnderecoSacadoTopDet", "Avenida Brasil 50 ap 3"},
        {"txtNomePagadorRecPagDet", "Maria da Silva  CPF: 123.456.789-09"},
        {"txtCarteiraRecPagDet", "A"},
        {"txtCarteiraRecPagDet2", "A"},
        {"txtSacadorAvalistaDet", "Federação Exemplo"}}},
      {"térmica do construtor de testes", lTermica80mm, nada,
       {{"lTertxtNumeroBanco", "748-X"},
        {"lTertxtDataVencimento", "15/07/2024"},
        {"lTertxtDataVencimento2", "15/07/2024"},
        {"lTertxtNomeCedente", kLinhaCedente},
        {"lTertxtCodCedente", "0101.02.12345"},
        {"lTertxtCodCedente2", "0101.02.12345"},
        {"lTertxtEndCedente", kCedenteEmLinha},
        {"lTerMemoCedente", kLinhaCedente + QLatin1Char(' ') + kCedenteEmLinha},
        {"lTertxtDataDocumento", "01/07/2024"},
        {"lTertxtNumeroDocumento", "1001"},
        {"lTertxtNumeroDocumento2", "1001"},
        {"lTertxtDataProcessamento", "02/07/2024"},
        {"lTertxtNossoNumero", "24/200123-9"},
        {"lTertxtNossoNumero2", "24/200123-9"},
        {"lTertxtEspecie", "R$"},
        {"ltertxtValorDocumento", "150,00"},
        {"ltertxtValorDocumento2", "150,00"},
        {"lTertxtNomePagador", "Maria da Silva"},
        {"lTertxtNomePagador2", "Maria da Silva"},
        {"lTertxtEndPagador", "Avenida Brasil 50 - Centro, Porto Alegre / RS - 90020-000"},
        {"lTertxtCpfCnpjPagador", "123.456.789-09"},
        {"lTertxtCpfCnpjPagador2", "123.456.789-09"},
        {"lTertxtNomeSacado", ""},
        {"lTertxtInstrucoes", kInstrucoes},
        {"lTertxtOrientacoesBanco", ""}}},
      {"térmica: parcelas, datas e valor em zero, espécie em branco, beneficiário final", lTermica80mm,
       [this](TCobTitulo& t, TCobCedente&) {
         // Parcel 2 of 10 prints as "002 /" and "010".
         t.SetTotalParcelas(10);
         t.SetParcela(2);
         // A species of blanks only still prints as "R$" in both thermal cells.
         t.SetEspecieMod(QStringLiteral("  "));
         SemVencimentoNemValor(t);
         ComAvalista(t);
         // The bank's orientations are set on the shared boleto, so the lambda captures this, and
         // the loop clears them before each case.
         boleto.Banco()->SetOrientacoesBanco({QStringLiteral("SAC Sicredi")});
       },
       {{"lTertxtParcela", "002 /"},
        {"lTertxtTotPar", "010"},
        {"lTertxtDataVencimento", ""},
        {"lTertxtDataVencimento2", ""},
        {"ltertxtValorDocumento", ""},
        {"ltertxtValorDocumento2", ""},
        {"lTertxtEspecie", "R$"},
        {"RLLabel282", "R$"},
        {"lTertxtNomeSacado", "Federação Exemplo - CNPJ:  11.222.333/0001-81"},
        {"lTertxtOrientacoesBanco", "SAC Sicredi"}}},
      {"carnê A5 do construtor de testes", lCarneA5, nada,
       {{"txtNumBanco1CA5", "748-X"},
        {"txtNumBanco2CA5", "748-X"},
        {"txtNomePagador1CA5", "Maria da Silva"},
        {"txtNomePagador2CA5", "Maria da Silva"},
        {"txtCPF1CA5", "123.456.789-09"},
        {"txtCPF2CA5", "123.456.789-09"},
        {"txtEnderecoPagador1CA5", "Avenida Brasil 50 - Centro, Porto Alegre / RS - 90020-000"},
        {"txtEnderecoPagador2CA5", "Avenida Brasil 50 - Centro, Porto Alegre / RS - 90020-000"},
        {"txtNossNum1CA5", "24/200123-9"},
        {"txtNossoNum2CA5", "24/200123-9"},
        {"txtNumDoc1CA5", "1001"},
        {"txtNunDoc2CA5", "1001"},
        {"txtVenc1CA5", "15/07/2024"},
        {"txtVenc2CA5", "15/07/2024"},
        {"txtValDoc1CA5", "150,00"},
        {"txtValDoc2CA5", "150,00"},
        {"txtCedente1CA5", kLinhaCedente},
        {"txtNomeCedente2CA5", kLinhaCedente},
        {"txtEnderecoCedente1CA5", "Rua das Flores,100 Centro, Porto Alegre/RS 90010-000"},
        {"txtAgenciaCedente1CA5", "0101.02.12345"},
        {"txtAgenciaCedente2CA5", "0101.02.12345"},
        {"txtDtDoc2CA5", "01/07/2024"},
        {"txtAceite2CA5", "N"},
        {"txtDtProc2CA5", "02/07/2024"},
        {"txtEspec2CA5", "R$"},
        {"txtBenefeciario2CA5", ""},
        {"txtLogradouro2CA5", ""},
        {"txtLinhaDigitavel2CA5", kInstrucoes}}},
      {"carnê A5: aceite, complemento, endereço do avalista sem nome, zeros", lCarneA5,
       [](TCobTitulo& t, TCobCedente& c) {
         // atSim prints as "S" in the aceite cell.
         t.SetAceite(atSim);
         // Without a leading blank the complement is joined with a space: "Rua das Flores,100 Sala
         // 2 Centro".
         c.SetComplemento(QStringLiteral("Sala 2"));
         ComAvalista(t);
         // With the guarantor's name blank, its address is not printed either: both guarantor
         // cells stay empty.
         t.Sacado()->SacadoAvalista()->SetNomeAvalista(QString());
         SemVencimentoNemValor(t);
       },
       {{"txtAceite2CA5", "S"},
        {"txtEnderecoCedente2CA5", "Rua das Flores,100 Sala 2 Centro, Porto Alegre/RS 90010-000"},
        {"txtBenefeciario2CA5", ""},
        {"txtLogradouro2CA5", ""},
        {"txtVenc1CA5", ""},
        {"txtVenc2CA5", ""},
        {"txtValDoc1CA5", ""},
        {"txtValDoc2CA5", ""}}},
      {"serviços do construtor de testes", lPrestaServicos,
       [](TCobTitulo& t, TCobCedente&) { t.Detalhamento() = QStringList{QStringLiteral("Consultoria")}; },
       {{"txtNumeroBancoTopServicos", "748-X"},
        {"txtNomeCedenteTopServicos", kLinhaCedente},
        {"txtEnderecoCedenteTopServicos", "Rua das Flores 100  CEP: 90010-000,  Centro, Porto Alegre RS"},
        {"txtNomeSacadoTopServicos", "Maria da Silva  CPF: 123.456.789-09"},
        {"txtEnderecoSacadoTopServicos", "Avenida Brasil 50  CEP: 90020-000, Centro, Porto Alegre RS"},
        {"txtDataVencimentoTopServicos", "15/07/2024"},
        {"txtValorDocumentoTopServicos", "150,00"},
        {"txtDescontoTopServicos", ""},
        {"txtMultaTopServicos", ""},
        {"txtValorCobradoTopServicos", ""},
        {"txtDetalhamentoServicos", "Consultoria"},
        {"txtDataProcessamentoTopServicos", "02/07/2024"},
        {"txtNomeCedenteServicos", kLinhaCedente},
        {"txtValorDocumentoServicos", "150,00"},
        {"txtEspecieServicos", "R$"},
        {"txtEnderecoSacadoServicos", "Avenida Brasil 50"},
        {"txtCidadeSacadoServicos", "CEP: 90020-000, Centro, Porto Alegre RS"},
        {"txtInstrucoesServicos", kInstrucoes}}},
      {"serviços: pagador empresa, desconto, segunda instrução sem mensagens padrão, zeros", lPrestaServicos,
       [this](TCobTitulo& t, TCobCedente&) {
         // Without standard messages, the instructions hold only the title's first line and
         // Instrucao2, with no juros or multa lines.
         boleto.SetImprimirMensagemPadrao(false);
         t.Sacado()->SetPessoa(pJuridica);
         t.Sacado()->SetCNPJCPF(QStringLiteral("11222333000181"));
         // 1250 centavos prints as 12,50.
         t.SetValorDesconto(Money::FromCentavos(1250));
         t.SetInstrucao2(QStringLiteral("Após 30 dias, protesto."));
         SemVencimentoNemValor(t);
       },
       {{"txtNomeSacadoTopServicos", "Maria da Silva  CNPJ: 11.222.333/0001-81"},
        {"txtDescontoTopServicos", "12,50"},
        {"txtInstrucoesServicos", "Contribuição assistencial 1001\nApós 30 dias, protesto."},
        {"txtDataVencimentoTopServicos", ""},
        {"txtValorDocumentoTopServicos", ""},
        {"txtValorDocumentoServicos", ""}}},
      // A rate shows as the amount it gives on the title, as its instruction
      // line states it: 5 % of 150,00.
      {"serviços: desconto em percentual até a data", lPrestaServicos,
       [](TCobTitulo& t, TCobCedente&) {
         t.SetTipoDesconto(tdPercentualAteDataInformada);
         t.SetValorDesconto(Money::FromCentavos(500));
         // The date appears in the discount line, which is inserted right after the title's own
         // message.
         t.SetDataDesconto(EncodeDate(2024, 7, 10));
       },
       {{"txtDescontoTopServicos", "7,50"},
        {"txtInstrucoesServicos",
         "Contribuição assistencial 1001\n"
         "Conceder desconto de R$ 7,50 para pagamento até 10/07/2024\n"
         "Cobrar juros de 1% ao mês (R$ 0,05 por dia) de atraso para pagamento após o vencimento.\n"
         "Cobrar multa de R$3,00 para pagamento após o vencimento."}}},
      {"serviços: desconto em valor por dia de antecipação", lPrestaServicos,
       [](TCobTitulo& t, TCobCedente&) {
         t.SetTipoDesconto(tdValorAntecipacaoDiaCorrido);
         // A value per day of early payment shows as given, 0,35, and is not multiplied by any
         // number of days.
         t.SetValorDesconto(Money::FromCentavos(35));
       },
       {{"txtDescontoTopServicos", "0,35"}}},
  };
  // While relogio lives, the code reads kHoje as today, for every case of the loop.
  cob::FixedClock relogio(kHoje);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The boleto is shared across rows, so the orientations set by the térmica row are cleared
    // before each row.
    boleto.Banco()->SetOrientacoesBanco({});
    // The title is rebuilt before the row's changes, so no row sees the title or beneficiary of
    // the one before.
    TituloNovo();
    c.preparar(*titulo, *boleto.Cedente());
    Preparar(c.layout);
    for (const auto& [elemento, texto] : c.esperado) {
      SCOPED_TRACE(elemento);
      EXPECT_EQ(Texto(elemento), texto);
    }
  }
}

// The texts of the page with their cutting rectangles: a text drawn wider
// than its rectangle is cut on paper.
bool CortadoNaPagina(const TReportPage& pagina, const QString& texto) {
  // Only the first item whose text matches exactly is judged.
  for (const auto& item : pagina.items) {
    if (item.text != texto) continue;
    // A negative clip index means the item has no cutting rectangle, so nothing of it is cut.
    if (item.clip < 0) return false;
    const QRectF& corte = pagina.clips[std::size_t(item.clip)];
    // The 0.01 tolerance keeps rounding from counting as a cut: a box from 10 with width 100 ends
    // at 110, which does not pass a clip right of 109.995 plus 0.01.
    return item.box.left() < corte.left() || item.box.left() + item.box.width() > corte.right() + 0.01;
  }
  // Absence counts as cut, so EXPECT_FALSE also fails when the line is not drawn at all.
  return true;  // not on the page at all
}

// Every digitable line, nosso número and barcode comes from the bank rules
// for the title, and a digitable line is printed whole.
TEST_F(OutrosLayoutsTextos, CamposDoBancoEmCadaLayout) {
  struct Caso {
    TCobBolLayOut layout;
    std::vector<const char*> linhas;
    const char* barras;
    const char* carteira;  // the wallet field, when the layout asks the rules for it
  };
  // The carteira is null where the layout does not ask the rules for it.
  const Caso casos[] = {
      {lCarne, {"txtLinhaDigitavelCarne"}, "imgBarrasCarne", "txtCarteira"},
      {lReciboTopo, {"txtLinhaDigitavelRecTop", "txtLinhaDigitavelRecTopRecPag"}, "imgBarrasRecTop1", nullptr},
      {lFaturaDetal, {"txtLinhaDigitavelDet"}, "imgCodigoBarraDet", nullptr},
      {lTermica80mm, {"lTertxtLinhaDigitavel"}, "lTertxtCodBarras", "lTertxtCarteira"},
      {lCarneA5, {"linhaDigitavel1CA5", "linhaDigitavel2CA5"}, "txtBarCodeCA5", "txtCarteira2CA5"},
      {lPrestaServicos, {"txtLinhaDigitavelTopServicos", "txtLinhaDigitavelServicos"}, "imgCodigoBarraServicos",
       nullptr},
  };
  TCobBanco& banco = *boleto.Banco();
  // The barcode and the digitable line are built once from the fixture's title, and every layout
  // must print exactly these strings.
  const QString barras = banco.MontarCodigoBarras(titulo);
  const QString linha = banco.MontarLinhaDigitavel(barras, titulo);
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.layout));
    TReport& r = Preparar(c.layout);
    for (const char* elemento : c.linhas) EXPECT_EQ(Texto(elemento), linha) << elemento;
    // One title fills only the first page, so page 0 is the one to check for a cut line.
    EXPECT_FALSE(CortadoNaPagina(r.Pages().Page(0), linha));
    EXPECT_EQ(Texto(c.barras), barras);
    if (c.carteira) {
      EXPECT_EQ(Texto(c.carteira), banco.MontarCampoCarteira(titulo));
    }
  }
}

// The printer margins are set once, and the zero rows reset them to 0 without restoring them, so
// the row that expects daImpressora must come before any zero row.
TEST_F(OutrosLayoutsTextos, TitulosPorPaginaEMargens) {
  impressora.SetMargemEsquerda(10);
  impressora.SetMargemSuperior(7);
  impressora.SetMargemDireita(6);
  impressora.SetMargemInferior(2);
  struct Caso {
    TCobBolLayOut layout;
    int titulos;
    int paginas;
    QMarginsF margens;
  };
  const QMarginsF daImpressora(10, 7, 6, 2);
  const QMarginsF zero;
  // The carnê keeps the printer's margins with three titles, but its second row expects zero
  // because the printer margins are reset by then; the recibo no topo keeps (4, 5, 3, 5) whatever
  // the printer holds.
  const Caso casos[] = {
      // Three booklet slips fit on a page, with the printer's margins.
      {lCarne, 3, 1, daImpressora},
      {lCarne, 4, 2, zero},
      // Two boletos to a page, always with the report's own margins.
      {lReciboTopo, 2, 1, QMarginsF(4, 5, 3, 5)},
      {lReciboTopo, 3, 2, QMarginsF(4, 5, 3, 5)},
      {lFaturaDetal, 2, 2, zero},
      {lTermica80mm, 2, 2, zero},
      {lCarneA5, 2, 2, zero},
      {lPrestaServicos, 2, 2, zero},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 com %2 títulos").arg(int(c.layout)).arg(c.titulos).toStdString());
    if (c.margens == zero) {
      impressora.SetMargemEsquerda(0);
      impressora.SetMargemSuperior(0);
      impressora.SetMargemDireita(0);
      impressora.SetMargemInferior(0);
    }
    // Each row starts from an empty list and adds its own number of titles, numbered 2001 onward
    // with nosso número 201 onward.
    boleto.ListadeBoletos()->Clear();
    for (int i = 0; i < c.titulos; ++i) NovoTitulo(QString::number(2001 + i), QString::number(201 + i));
    TReport& r = Preparar(c.layout);
    EXPECT_EQ(r.Pages().Count(), c.paginas);
    // The margins are compared in millimetres.
    EXPECT_EQ(r.MarginsMm(), c.margens);
  }
}

TEST_F(OutrosLayoutsTextos, LinhaDeCorteEntreOsDoisBoletosDoReciboNoTopo) {
  TReport& r = Preparar(lReciboTopo);
  int linhas = 0, tesouras = 0;
  for (const auto& item : r.Pages().Page(0).items) {
    // Between heights 530 and 550 of page 0, where the cut between the two slips falls, there must
    // be exactly one dotted horizontal line and one text item.
    if (item.kind == cob::report::pkHLine && (item.flags & cob::report::pfDotted) && item.box.top() > 530 &&
        item.box.top() < 550)
      ++linhas;
    if (item.kind == cob::report::pkText && item.box.top() > 530 && item.box.top() < 550) ++tesouras;
  }
  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(tesouras, 1);
}

TEST_F(OutrosLayoutsTextos, VersoSoParaOTituloQueOPede) {
  // Only the first title asks for a back page, so the report has three pages: its front, its back
  // and the second title's front.
  titulo->SetVerso(true);
  titulo->Sacado()->SetComplemento(QStringLiteral("ap 3"));
  boleto.Cedente()->SetFantasiaCedente(QStringLiteral("Sindicato Exemplo"));
  boleto.Cedente()->SetTelefone(QStringLiteral("(51) 3333-4444"));
  TCobTitulo* segundo = NovoTitulo(QStringLiteral("1002"), QStringLiteral("00124"));
  TReport& r = Preparar(lFaturaDetal);
  EXPECT_EQ(r.Pages().Count(), 3);
  QStringList textosDoVerso;
  for (const auto& item : r.Pages().Page(1).items) textosDoVerso << item.text;
  // The back page joins the street, number and complement with two blanks each, and the trade name
  // with the phone the same way.
  const char* esperados[] = {"Sindicato Exemplo", "Maria da Silva", "Avenida Brasil  50  ap 3", "Centro",
                             "Porto Alegre RS", "90020-000", "Sindicato Exemplo  (51) 3333-4444",
                             "Rua das Flores 100", "90010-000", "Remetente", "Para uso dos Correios"};
  for (const char* texto : esperados) EXPECT_TRUE(textosDoVerso.contains(QString::fromUtf8(texto))) << texto;
  // The second title prints no back page: its front follows on page 3.
  EXPECT_FALSE(r.Band(QStringLiteral("rlVerso")).Visible());
  QStringList textosDaTerceira;
  for (const auto& item : r.Pages().Page(2).items) textosDaTerceira << item.text;
  // The third page is identified by the second title's nosso número, and the absence of
  // "Remetente" shows that it is not a back page.
  EXPECT_TRUE(textosDaTerceira.contains(boleto.Banco()->MontarCampoNossoNumero(segundo)));
  EXPECT_FALSE(textosDaTerceira.contains(QStringLiteral("Remetente")));
}

TEST_F(OutrosLayoutsTextos, DetalhamentoLongoNaoEstendeAsBandas) {
  // Sixty detail lines are added to the one title.
  for (int i = 1; i <= 60; ++i) titulo->Detalhamento().append(QStringLiteral("Linha %1").arg(i));
  for (TCobBolLayOut layout : {lFaturaDetal, lPrestaServicos}) {
    SCOPED_TRACE(int(layout));
    TReport& r = Preparar(layout);
    // The page count stays at one, because the detail band does not grow; ASSERT ends the whole
    // test here, skipping any layout left in the loop.
    ASSERT_EQ(r.Pages().Count(), 1);
    QStringList textos;
    for (const auto& item : r.Pages().Page(0).items) textos << item.text;
    EXPECT_TRUE(textos.contains(QStringLiteral("Linha 1")));
    // The first line is printed and the sixtieth is not, so the details are cut at the band's
    // size.
    EXPECT_FALSE(textos.contains(QStringLiteral("Linha 60")));
  }
}

TEST_F(OutrosLayoutsTextos, EnderecoLongoDosServicosLevaAFichaParaAProximaPagina) {
  // The baseline: with the builder's address, the services report fits one page.
  EXPECT_EQ(Preparar(lPrestaServicos).Pages().Count(), 1);
  // About seventy lines: the memo reaches past the band's bottom.
  QString longo;
  for (int i = 0; i < 300; ++i) longo += QStringLiteral("Travessa dos Açorianos ");
  titulo->Sacado()->SetLogradouro(longo);
  TReport& r = Preparar(lPrestaServicos);
  // The long street name makes the top band's memo print taller, which pushes the slip onto a
  // second page.
  EXPECT_GT(cob::report::PrintedHeight(r.Band(QStringLiteral("RLBandServicosTopo"))), 703);
  EXPECT_EQ(r.Pages().Count(), 2);
}

TEST_F(OutrosLayoutsTextos, CipEQrCodeDoPix) {
  struct Caso {
    TCobBolLayOut layout;
    const char* qr;
    std::vector<const char*> cip;  // hidden for Sicredi
  };
  const Caso casos[] = {
      {lCarne, "imgQRCodePixCarne", {"lblCIP4", "txtCIP4", "rlCIP4"}},
      {lReciboTopo, "imgQrCodePixReciboTopo", {"lblCIP2", "txtCIP2", "rlCIP2"}},
      {lFaturaDetal, "imgQrCodePixFaturaDetail", {"lblCIP3", "txtCIP3", "rlCIP3"}},
      {lCarneA5, "imgQrCodePixCarneA5", {}},
      {lPrestaServicos, "imgQrCodePixServicos", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.qr);
    // A non-blank payload shows the QR element with an image; on the bank in use, the CIP label,
    // text and frame of the layouts that list them are hidden.
    titulo->QrCode()->Setemv(QStringLiteral("00020101021226"));
    TReport& r = Preparar(c.layout);
    const auto& qr = r.Element(QLatin1String(c.qr));
    EXPECT_TRUE(qr.Visible());
    EXPECT_FALSE(qr.Image().isNull());
    for (const char* cip : c.cip) EXPECT_FALSE(r.Element(QLatin1String(cip)).Visible()) << cip;

    // A payload of blanks only counts as absent and hides the QR element.
    titulo->QrCode()->Setemv(QStringLiteral("   "));
    EXPECT_FALSE(Preparar(c.layout).Element(QLatin1String(c.qr)).Visible());
  }
  // The A5 carnê shows its CIP cell for every bank.
  TReport& a5 = Preparar(lCarneA5);
  // This runs after the loop, so the payload is still the blank one; the A5 CIP cells do not
  // depend on it.
  EXPECT_TRUE(a5.Element(QStringLiteral("RLLabel481")).Visible());
  EXPECT_TRUE(a5.Element(QStringLiteral("txtCIP2CA5")).Visible());
}

TEST_F(OutrosLayoutsTextos, MarcaDoFabricanteEEscala) {
  // Every layout prints the printer's software-house text in its own element.
  impressora.SetSoftwareHouse(QStringLiteral("Quelvaro Sistemas"));
  const std::pair<TCobBolLayOut, const char*> casos[] = {
      {lCarne, "txtSwHouseCarne"},        {lReciboTopo, "txtSwHouseReciboTopo"},
      {lFaturaDetal, "txtSwHouseFaturaDetail"}, {lTermica80mm, "txtSwHouse80mm"},
      {lCarneA5, "txtCA5Sw"},             {lPrestaServicos, "txtSwHouseServicos"},
  };
  for (const auto& [layout, elemento] : casos) {
    SCOPED_TRACE(elemento);
    Preparar(layout);
    EXPECT_EQ(Texto(elemento), QStringLiteral("Quelvaro Sistemas"));
  }
  impressora.SetAlterarEscalaPadrao(true);
  // With the default scale changed to 48, the thermal band must be exactly 145.5 high and the
  // digitable line's font exactly 8.
  impressora.SetNovaEscala(48);
  TReport& metade = Preparar(lTermica80mm);
  EXPECT_EQ(metade.Band(QStringLiteral("RLBand7")).Height(), 145.5);
  EXPECT_EQ(metade.Element(QStringLiteral("lTertxtLinhaDigitavel")).FontHeight(), 8);
}

TEST_F(OutrosLayoutsTextos, CarteiraDoReciboNoTopo) {
  // Carteira "A" stays in every row; only the bank and the modality change.
  titulo->SetCarteira(QStringLiteral("A"));
  struct Caso {
    int banco;
    const char* modalidade;
    const char* esperado;
  };
  const Caso casos[] = {
      {748, "019", "A"},  // only bank 1 shows the modality
      {1, "019", "A/19"},
      {1, "  ", "A"},     // blank modality
      {1, "X9", "A/0"},   // not a number
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(cob::layouts::CarteiraReciboTopo(*titulo, c.banco, QString::fromLatin1(c.modalidade)),
              QString::fromLatin1(c.esperado));
  }
}

}  // namespace
