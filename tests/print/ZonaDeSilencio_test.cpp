// The bars of every layout as a reader meets them on paper: ten narrow bars
// of blank paper before and after them (the quiet zone), and nothing within
// 5 mm of the paper's edge, which printers leave unprinted. Read from the
// page model, with the printer's margins at their default (none) and at the
// design margins the layouts were drawn for.
#include "BoletoImpressoFixture.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/Interleaved25.h"

namespace {

using namespace boletoimpresso;
using cob::report::MmToPx;
using cob::report::TPagePrimitive;
using cob::report::TReportPage;

constexpr double kZonaEmModulos = 10;
constexpr double kBordaMm = 5;

// Where a primitive puts ink: a rule is a line one pixel wide through the
// middle of its box, everything else fills its box; cut by its clip.
QRectF Area(const TReportPage& pagina, const TPagePrimitive& item) {
  QRectF area = item.box;
  if (item.kind == cob::report::pkHLine) area = QRectF(area.left(), area.center().y() - 0.5, area.width(), 1);
  if (item.kind == cob::report::pkVLine) area = QRectF(area.center().x() - 0.5, area.top(), 1, area.height());
  if (item.kind == cob::report::pkText && item.text.trimmed().isEmpty()) return {};
  if (item.clip >= 0) area = area.intersected(pagina.clips[std::size_t(item.clip)]);
  return area;
}

// The faults of the bars of one page, one text each.
QStringList Faltas(const TReportPage& pagina) {
  QStringList faltas;
  const QRectF seguro =
      QRectF(QPointF(0, 0), pagina.size).adjusted(MmToPx(kBordaMm), MmToPx(kBordaMm), -MmToPx(kBordaMm),
                                                  -MmToPx(kBordaMm));
  for (const TPagePrimitive& barras : pagina.items) {
    if (barras.kind != cob::report::pkBars) continue;
    const double largura = cob::Interleaved25Largura(barras.text, barras.ratio) * barras.module;
    QRectF tinta(barras.box.left(), barras.box.top(), largura, barras.box.height());
    if (barras.clip >= 0) tinta = tinta.intersected(pagina.clips[std::size_t(barras.clip)]);
    EXPECT_NEAR(tinta.width(), largura, 0.01) << "barras cortadas";
    if (!seguro.adjusted(-0.01, -0.01, 0.01, 0.01).contains(tinta))
      faltas << QStringLiteral("barras em %1,%2 %3 x %4 a menos de 5 mm da borda")
                    .arg(tinta.left())
                    .arg(tinta.top())
                    .arg(tinta.width())
                    .arg(tinta.height());
    const double zona = kZonaEmModulos * barras.module;
    const QRectF antes(tinta.left() - zona, tinta.top(), zona, tinta.height());
    const QRectF depois(tinta.right(), tinta.top(), zona, tinta.height());
    for (const TPagePrimitive& item : pagina.items) {
      if (&item == &barras) continue;
      const QRectF area = Area(pagina, item);
      for (const auto& [lado, nome] : {std::pair{antes, "antes"}, std::pair{depois, "depois"}}) {
        const QRectF comum = area.intersected(lado);
        if (comum.width() > 0.01 && comum.height() > 0.01)
          faltas << QStringLiteral("%1 \"%2\" em %3,%4 na zona de silêncio %5 das barras")
                        .arg(int(item.kind))
                        .arg(item.text.left(30))
                        .arg(area.left())
                        .arg(area.top())
                        .arg(QLatin1String(nome));
      }
    }
  }
  return faltas;
}

class ZonaDeSilencio : public BoletoImpresso {
 protected:
  void SetUp() override {
    BoletoImpresso::SetUp();
    // A guarantor, long names and instructions fill the cells around the bars.
    TCobSacado& s = *titulo->Sacado();
    s.SetNomeSacado(QStringLiteral("Companhia Brasileira de Distribuição e Logística Integrada do Extremo Sul"));
    TCobSacadoAvalista& a = *s.SacadoAvalista();
    a.SetNomeAvalista(QStringLiteral("Federação dos Trabalhadores nas Indústrias do Estado do Paraná"));
    a.SetPessoa(pJuridica);
    a.SetCNPJCPF(QStringLiteral("11222333000181"));
    a.SetLogradouro(QStringLiteral("Rua Marechal Deodoro da Fonseca"));
    a.SetCidade(QStringLiteral("Curitiba"));
    titulo->SetTotalParcelas(12);
    titulo->SetParcela(3);
    impressora.SetSoftwareHouse(QStringLiteral("Quelvaro Sistemas de Cobrança - www.quelvaro.example.com.br"));
    boleto.Banco()->SetOrientacoesBanco({QStringLiteral("SAC Sicredi: 0800 724 7220")});
  }

  void Verificar() {
    for (int l = 0; l < kBolLayOutCount; ++l) {
      SCOPED_TRACE(testing::Message() << "layout " << l);
      impressora.SetLayOut(TCobBolLayOut(l));
      TCobBoletoFCReportFr form(&impressora);
      cob::report::TReport& relatorio = form.Relatorio(TCobBolLayOut(l));
      ASSERT_TRUE(relatorio.Prepare());
      int barras = 0;
      for (const TReportPage& pagina : relatorio.Pages().All()) {
        for (const TPagePrimitive& item : pagina.items) barras += item.kind == cob::report::pkBars;
        EXPECT_EQ(Faltas(pagina), QStringList());
      }
      EXPECT_EQ(barras, boleto.ListadeBoletos()->Count());
    }
  }
};

TEST_F(ZonaDeSilencio, EmTodosOsLayoutsSemMargensDaImpressora) { Verificar(); }

// Growing addresses push the bars down the page and three carnê slips a
// page to its foot; ten message lines fill the instructions beside them.
TEST_F(ZonaDeSilencio, EmTodosOsLayoutsComEnderecosQueCrescem) {
  TCobSacado& s = *titulo->Sacado();
  s.SetLogradouro(QStringLiteral("Avenida Senador Salgado Filho, Conjunto Comercial Açoriano, Galeria Nossa Senhora "
                                 "da Conceição, Edifício Presidente Vargas, Bloco Central"));
  s.SetComplemento(QStringLiteral("Acesso pela Rua dos Andradas, ao lado da Praça da Alfândega"));
  s.SetBairro(QStringLiteral("Jardim Botânico, Loteamento Parque das Araucárias"));
  s.SetCidade(QStringLiteral("São José dos Pinhais"));
  for (int i = 0; i < 10; ++i)
    titulo->Mensagem().append(QStringLiteral("Mensagem %1 do título, com o texto que a secretaria escreve.").arg(i));
  for (int i = 0; i < 2; ++i) {
    TCobTitulo* outro = NovoTitulo(QString::number(1002 + i), QString::number(125 + i));
    outro->Sacado()->SetLogradouro(s.Logradouro());
    outro->Sacado()->SetComplemento(s.Complemento());
  }
  Verificar();
}

TEST_F(ZonaDeSilencio, EmTodosOsLayoutsComMargensDeDesenho) {
  impressora.SetMargemEsquerda(4);
  impressora.SetMargemSuperior(5);
  impressora.SetMargemDireita(3);
  impressora.SetMargemInferior(5);
  Verificar();
}

}  // namespace

namespace {

using namespace cob::report;

// Bars placed by a table too near the paper's edges: they move inwards across
// and are cut short at the top and bottom, keeping their width and module.
TEST(BarrasLongeDaBorda, MovidasOuCortadasA5mmDaBorda) {
  const QString codigo = QStringLiteral("74893123400000123451234567890123456789012345");
  constexpr TElementRow kBarras[] = {
      {"esquerda", ekBarcode, {2, 200, 432, 58}, 0, efFixedBox},
      {"direita", ekBarcode, {500, 400, 432, 58}},
      {"embaixo", ekBarcode, {100, 1090, 432, 58}, 0, efFixedBox},
      {"emcima", ekBarcode, {100, 2, 432, 58}},
  };
  TReport relatorio;
  relatorio.SetPaper(kPaperA4);
  relatorio.AddBand(QStringLiteral("vazia"), 768, 10);
  relatorio.AddPageElements(kBarras);
  for (const auto& elemento : relatorio.PageElements().Elements()) {
    elemento->SetBarcode(1, 3, 1, 1);
    elemento->SetText(codigo);
  }
  ASSERT_TRUE(relatorio.Prepare());
  const TReportPage& pagina = relatorio.Pages().Page(0);
  std::vector<QRectF> barras;
  for (const TPagePrimitive& item : pagina.items)
    if (item.kind == pkBars) {
      barras.push_back(item.box);
      // Not cut across by the box that moved with them.
      if (item.clip >= 0) {
        EXPECT_TRUE(pagina.clips[std::size_t(item.clip)].contains(item.box));
      }
    }
  ASSERT_EQ(barras.size(), 4u);
  const double borda = MmToPx(5);
  EXPECT_NEAR(barras[0].left(), borda, 0.001);
  EXPECT_EQ(barras[0].top(), 200);
  EXPECT_NEAR(barras[1].right(), pagina.size.width() - borda, 0.001);
  EXPECT_NEAR(barras[2].bottom(), pagina.size.height() - borda, 0.001);
  EXPECT_EQ(barras[2].top(), 1090);
  EXPECT_NEAR(barras[3].top(), borda, 0.001);
  EXPECT_EQ(barras[3].bottom(), 60);
  for (const QRectF& b : barras) EXPECT_NEAR(b.width(), 405, 0.001);
}

}  // namespace
