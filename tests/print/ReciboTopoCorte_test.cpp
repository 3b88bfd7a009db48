// The receipt-on-top page: two boletos and the dotted cut line with its
// scissors between them. When the first boleto grows (a long beneficiary
// address), the cut line moves down with it and never crosses its bars.
#include "BoletoImpressoFixture.h"
#include "boleto/modelo/CobCedente.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/report/ElementLayout.h"
#include "print/report/ReportFonts.h"

namespace {

using namespace boletoimpresso;
using cob::report::TPagePrimitive;
using cob::report::TReportPage;

// Design place of the cut line (the middle of its box) and its scissors, on
// the paper.
constexpr double kLinhaDeCorte = 534 + 8;
constexpr double kTesoura = 535;

struct Corte {
  const TPagePrimitive* linha = nullptr;
  const TPagePrimitive* tesoura = nullptr;
};

// The cut line between the boletos and its scissors: the page's own, 754
// pixels long from 21 and 30 on the paper.
Corte CorteDaPagina(const TReportPage& pagina) {
  Corte corte;
  for (const TPagePrimitive& item : pagina.items) {
    if (item.kind == cob::report::pkHLine && (item.flags & cob::report::pfDotted) && item.box.left() == 21)
      corte.linha = &item;
    if (item.kind == cob::report::pkText && item.text == QString(cob::report::kTesoura) && item.box.left() == 30)
      corte.tesoura = &item;
  }
  return corte;
}

TEST_F(BoletoImpresso, LinhaDeCorteDoReciboNoTopoSegueOPrimeiroBoleto) {
  NovoTitulo(QStringLiteral("1002"), QStringLiteral("00124"));
  impressora.SetLayOut(lReciboTopo);
  const QString trecho = QStringLiteral("Avenida Senador Salgado Filho, Conjunto Comercial Açoriano, Galeria ");
  struct Caso {
    int trechos;   // of the beneficiary's street line, repeated
    int paginas;   // the boletos share a page while they fit on it
  };
  const Caso casos[] = {
      {0, 1},  // the design address: the line at its design place
      {3, 1},  // three lines of the address: both boletos grow and still fit
      {6, 2},  // the second boleto goes to a page of its own, behind its cut line
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.trechos << " trechos");
    if (c.trechos > 0) boleto.Cedente()->SetLogradouro(trecho.repeated(c.trechos));
    TCobBoletoFCReportFr form(&impressora);
    cob::report::TReport& relatorio = form.Relatorio(lReciboTopo);
    ASSERT_TRUE(relatorio.Prepare());
    const cob::report::TReportBand& banda = relatorio.Band(QStringLiteral("RLBand5"));
    const double crescimento = cob::report::PrintedHeight(banda) - banda.Height();
    if (c.trechos > 0) {
      ASSERT_GT(crescimento, 10);
    }
    ASSERT_EQ(relatorio.Pages().Count(), c.paginas);
    for (const TReportPage& pagina : relatorio.Pages().All()) {
      const Corte corte = CorteDaPagina(pagina);
      ASSERT_TRUE(corte.linha && corte.tesoura);
      const double y = corte.linha->box.center().y();
      EXPECT_NEAR(y, kLinhaDeCorte + crescimento, 0.001);
      EXPECT_NEAR(corte.tesoura->box.top(), kTesoura + crescimento, 0.001);

      // Below the first boleto of the page, above the second one.
      const double fimDoPrimeiro = relatorio.PrintableRect().top() + banda.Height() + crescimento;
      EXPECT_GT(y, fimDoPrimeiro);
      std::vector<const TPagePrimitive*> barras;
      for (const TPagePrimitive& item : pagina.items)
        if (item.kind == cob::report::pkBars) barras.push_back(&item);
      ASSERT_EQ(barras.size(), std::size_t(3 - c.paginas));
      EXPECT_LT(barras[0]->box.bottom(), y);
      if (barras.size() > 1) {
        EXPECT_GT(barras[1]->box.top(), y);
      }
      for (const TPagePrimitive& item : pagina.items) {
        if (&item == corte.linha || &item == corte.tesoura) continue;
        const bool cruza = item.box.top() < y - 0.5 && item.box.bottom() > y + 0.5;
        EXPECT_FALSE(cruza) << item.text.left(40).toStdString() << " em " << item.box.top() << " a "
                            << item.box.bottom();
      }
    }
  }
}
}  // namespace
