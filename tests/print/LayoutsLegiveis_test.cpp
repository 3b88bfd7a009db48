// Every layout printed for titles as the office issues them (long accented
// names and addresses, discounts, interest, fine, protest, a guarantor,
// PIX), read back as a payer and a cashier read them: no text over another,
// the PIX copy-and-paste code whole, a growing address pushing what follows.
#include "BoletoImpressoFixture.h"
#include "TintaNaPagina.h"
#include "boleto/base/Dates.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/report/ElementLayout.h"
#include "print/report/ReportFonts.h"

#include <QFileInfo>
#include <QFontMetricsF>

namespace {

using namespace boletoimpresso;
using namespace tintanapagina;
using cob::EncodeDate;
using cob::Money;
using cob::report::TPagePrimitive;
using cob::report::TReport;
using cob::report::TReportPage;

// With its complement, district and city the payer's address takes three
// lines in the receipts of the standard page.
const QString kEnderecoLongo =
    QStringLiteral("Avenida Senador Salgado Filho, Conjunto Comercial Açoriano, Galeria Nossa Senhora da Conceição");

class LayoutsLegiveis : public BoletoImpresso {
 protected:
  void SetUp() override {
    BoletoImpresso::SetUp();
    TCobCedente& c = *boleto.Cedente();
    c.SetNome(QStringLiteral("Sindicato dos Trabalhadores nas Indústrias Metalúrgicas, Mecânicas e de Material "
                             "Elétrico de São Leopoldo e Região"));
    c.SetLogradouro(QStringLiteral("Rua Independência, Edifício Conceição"));
    c.SetNumeroRes(QStringLiteral("1.580"));
    c.SetComplemento(QStringLiteral("Conjunto 1203, Torre Sul"));
    c.SetBairro(QStringLiteral("Centro Histórico"));
    c.SetCidade(QStringLiteral("São Leopoldo"));
    c.SetTelefone(QStringLiteral("(51) 3592-4455"));
    boleto.SetImprimirMensagemPadrao(true);
    boleto.Banco()->SetOrientacoesBanco({QStringLiteral("SAC Sicredi: 0800 724 7220"),
                                         QStringLiteral("Ouvidoria: 0800 646 2519")});
    boleto.ListadeBoletos()->Clear();
    for (int i = 0; i < 3; ++i) Realista(*NovoTitulo(QString::number(2401 + i), QString::number(401 + i)), i);
  }

  // A title of the office: long names and address, several instructions,
  // a guarantor on the second, parcels and detail lines.
  void Realista(TCobTitulo& t, int i) {
    TCobSacado& s = *t.Sacado();
    s.SetPessoa(pJuridica);
    s.SetCNPJCPF(QStringLiteral("11222333000181"));
    s.SetNomeSacado(QStringLiteral("Companhia Brasileira de Distribuição e Logística Integrada do Extremo Sul "
                                   "Ltda - Filial São José dos Pinhais"));
    s.SetLogradouro(kEnderecoLongo);
    s.SetNumero(QStringLiteral("1234"));
    s.SetComplemento(
        QStringLiteral("Bloco B, Sala 1507 - Edifício São João Batista, Acesso pela Rua Ipê, ao lado da Praça"));
    s.SetBairro(QStringLiteral("Jardim Botânico, Loteamento Parque das Araucárias"));
    s.SetCidade(QStringLiteral("São José dos Pinhais"));
    s.SetUF(QStringLiteral("PR"));
    s.SetCEP(QStringLiteral("83005-000"));
    t.setValorDocumento(Money::FromCentavos(1234567 + i));
    t.SetTipoDesconto(i == 1 ? tdValorFixoAteDataInformada : tdPercentualAteDataInformada);
    t.SetValorDesconto(Money::FromCentavos(i == 1 ? 2550 : 500));
    t.SetDataDesconto(EncodeDate(2024, 7, 10));
    t.SetDataProtesto(EncodeDate(2024, 7, 25));
    t.SetDataLimitePagto(EncodeDate(2024, 8, 15));
    t.SetTotalParcelas(12);
    t.SetParcela(i + 1);
    t.SetCompetencia(QStringLiteral("06/2024"));
    t.Mensagem().append(QStringLiteral("Referente à contribuição confederativa da categoria, conforme "
                                       "convenção coletiva de trabalho 2024/2025."));
    t.Detalhamento() = QStringList{QStringLiteral("Contribuição assistencial       9.876,54"),
                                   QStringLiteral("Contribuição confederativa      2.358,13")};
    if (i == 1) {
      TCobSacadoAvalista& a = *s.SacadoAvalista();
      a.SetNomeAvalista(QStringLiteral("Federação dos Trabalhadores nas Indústrias do Estado do Paraná"));
      a.SetPessoa(pJuridica);
      a.SetCNPJCPF(QStringLiteral("11222333000181"));
      a.SetLogradouro(QStringLiteral("Rua Marechal Deodoro da Fonseca"));
      a.SetNumero(QStringLiteral("630"));
      a.SetComplemento(QStringLiteral("Conjunto 2201"));
      a.SetBairro(QStringLiteral("Centro"));
      a.SetCidade(QStringLiteral("Curitiba"));
      a.SetUF(QStringLiteral("PR"));
      a.SetCEP(QStringLiteral("80020-320"));
    }
  }

  TReport& Preparar(TCobBolLayOut layout) {
    impressora.SetLayOut(layout);
    form = std::make_unique<TCobBoletoFCReportFr>(&impressora);
    TReport& r = form->Relatorio(layout);
    EXPECT_TRUE(r.Prepare());
    return r;
  }

  std::unique_ptr<TCobBoletoFCReportFr> form;
};

TEST_F(LayoutsLegiveis, NenhumTextoSobreOutroEmNenhumLayout) {
  const std::pair<TCobBolLayOut, const char*> layouts[] = {
      {lPadrao, "lPadrao"},           {lCarne, "lCarne"},
      {lFatura, "lFatura"},           {lPadraoEntrega, "lPadraoEntrega"},
      {lReciboTopo, "lReciboTopo"},   {lPadraoEntrega2, "lPadraoEntrega2"},
      {lFaturaDetal, "lFaturaDetal"}, {lTermica80mm, "lTermica80mm"},
      {lPadraoPIX, "lPadraoPIX"},     {lPrestaServicos, "lPrestaServicos"},
      {lCarneA5, "lCarneA5"},
  };
  static_assert(std::size(layouts) == kBolLayOutCount);
  for (const auto& [layout, nome] : layouts) {
    SCOPED_TRACE(nome);
    const TReport& r = Preparar(layout);
    ASSERT_GT(r.Pages().Count(), 0);
    for (int p = 0; p < r.Pages().Count(); ++p) {
      SCOPED_TRACE(testing::Message() << "página " << p + 1);
      EXPECT_EQ(Sobrepostos(r.Pages().Page(p)), QStringList());
      EXPECT_EQ(SobreFios(r.Pages().Page(p)), QStringList());
    }
  }
}

// The copy-and-paste code of the PIX layout read back from the PDF: whole,
// with its CRC, for payloads of every length the office meets; a code too
// long for one line at the smallest type is cut between characters into
// lines that, joined, give it back.
TEST_F(LayoutsLegiveis, CodigoPixCopiaEColaInteiroNoPdf) {
  impressora.SetLayOut(lPadraoPIX);
  TListadeBoletos& lista = *boleto.ListadeBoletos();
  // Longer addresses of the charge give longer payloads.
  const int caminhos[] = {0, 20, 43};  // the longest URL a payload takes: 77 characters
  for (int i = 0; i < lista.Count(); ++i) {
    TCobTitulo* t = lista.Items(i);
    const QString url = QStringLiteral("pix.example.com.br/qr/v2/cobv/") +
                        QString(caminhos[i], QLatin1Char('a' + i)) + t->NumeroDocumento();
    t->QrCode()->PIXQRCodeDinamico(url, QStringLiteral("TX") + t->NumeroDocumento(), t);
  }
  ASSERT_GE(lista.Items(2)->QrCode()->emv().size(), 207) << lista.Items(2)->QrCode()->emv().toStdString();
  const QString pdf = boleto.GerarPDF();
  const QString texto = PdfTexto(pdf);
  for (int i = 0; i < lista.Count(); ++i) {
    const QString emv = lista.Items(i)->QrCode()->emv();
    SCOPED_TRACE(emv.toStdString());
    EXPECT_TRUE(texto.contains(emv));
  }

  QString longo = lista.Items(0)->QrCode()->emv();
  longo.insert(longo.size() - 8, QString(150, QLatin1Char('7')));
  lista.Items(0)->QrCode()->Setemv(longo);
  const TReport& r = Preparar(lPadraoPIX);
  const TReportPage& pagina = r.Pages().Page(0);
  QString lido;
  double fim = 0;
  int linhas = 0;
  for (const TPagePrimitive& item : pagina.items)
    if (item.kind == cob::report::pkText && item.box.top() > 170 && item.box.top() < 200) {
      lido += item.text;
      fim = std::max(fim, item.box.right());
      ++linhas;
    }
  EXPECT_EQ(linhas, 2);
  EXPECT_EQ(lido, longo);
  EXPECT_LE(fim, pagina.size.width());
  EXPECT_EQ(Sobrepostos(pagina), QStringList());
}

// A payer's address of eight lines stays well inside the services
// receipt, yet its growth pushes the receipt past the room the page has
// left: the slip goes to the next page whole.
TEST_F(LayoutsLegiveis, EnderecoDeOitoLinhasLevaAFichaDosServicosAdiante) {
  TListadeBoletos& lista = *boleto.ListadeBoletos();
  while (lista.Count() > 1) lista.Delete(lista.Count() - 1);
  TCobTitulo& t = *lista.Items(0);
  ASSERT_EQ(Preparar(lPrestaServicos).Pages().Count(), 1);
  QString logradouro;
  for (int i = 0; i < 5; ++i) logradouro += kEnderecoLongo + QStringLiteral(", ");
  t.Sacado()->SetLogradouro(logradouro);
  TReport& r = Preparar(lPrestaServicos);
  const cob::report::TReportElement& memo = r.Element(QStringLiteral("txtEnderecoSacadoTopServicos"));
  const double crescimento = cob::report::PrintedHeight(memo) - memo.Box().height();
  ASSERT_GT(memo.Box().top() + cob::report::PrintedHeight(memo), 150);  // eight lines or so
  ASSERT_LT(memo.Box().top() + cob::report::PrintedHeight(memo), 300);  // far from the band's foot at 703
  EXPECT_NEAR(cob::report::PrintedHeight(r.Band(QStringLiteral("RLBandServicosTopo"))), 703 + crescimento, 0.001);
  ASSERT_EQ(r.Pages().Count(), 2);
  QStringList segunda;
  for (const TPagePrimitive& item : r.Pages().Page(1).items) segunda << item.text;
  EXPECT_TRUE(segunda.contains(QStringLiteral("Autenticação - Ficha de Compensação")));
  for (int p = 0; p < 2; ++p) EXPECT_EQ(Sobrepostos(r.Pages().Page(p)), QStringList());
}

// The thermal stub centres the beneficiary's name and address in a small
// box; when they do not fit, the lines kept are the first ones, so the name
// shows.
TEST_F(LayoutsLegiveis, NomeDoBeneficiarioNoCanhotoDaTermica) {
  TReport& r = Preparar(lTermica80mm);
  const QRectF caixa = r.Element(QStringLiteral("lTerMemoCedente")).Box();
  QStringList linhas;
  for (const TPagePrimitive& item : r.Pages().Page(0).items)
    if (item.kind == cob::report::pkText && caixa.contains(item.box.center())) linhas << item.text;
  ASSERT_FALSE(linhas.isEmpty());
  EXPECT_TRUE(linhas.first().startsWith(QStringLiteral("Sindicato dos Trabalhadores")))
      << linhas.join(QLatin1Char('|')).toStdString();
}

// Each title of a lot exported alone under a base name with points in its
// stem gets its own file.
TEST_F(LayoutsLegiveis, TresTitulosTresArquivosComPontosNoNome) {
  impressora.SetNomeArquivo(Caminho(QStringLiteral("lote.2024.txt")));
  QStringList escritos;
  for (int i = 0; i < 3; ++i) escritos << QFileInfo(boleto.GerarPDF(i)).fileName();
  EXPECT_EQ(escritos, QStringList({QStringLiteral("lote.2024_2401.pdf"), QStringLiteral("lote.2024_2402.pdf"),
                                   QStringLiteral("lote.2024_2403.pdf")}));
  QStringList pdfs = Arquivos(pasta.path()).filter(QStringLiteral(".pdf"));
  EXPECT_EQ(pdfs, escritos);
  for (const QString& nome : pdfs) {
    SCOPED_TRACE(nome.toStdString());
    EXPECT_EQ(PdfInfo(Caminho(nome), QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(PdfTexto(Caminho(nome)).contains(nome.mid(10, 4)));  // its own document number
  }
}

}  // namespace
