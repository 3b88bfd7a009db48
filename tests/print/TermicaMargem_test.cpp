// The thermal strip's maker's caption, turned to read upwards, stays in the
// strip's left margin: beside the stub's cells, never across them, and on
// the strip whatever its length and the printer's margins.
#include "BoletoImpressoFixture.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/report/ReportFonts.h"

namespace {

using namespace boletoimpresso;
using cob::report::TPagePrimitive;
using cob::report::TReportPage;

TEST_F(BoletoImpresso, AssinaturaDaTermicaNaSuaMargem) {
  impressora.SetLayOut(lTermica80mm);
  struct Caso {
    const char* nome;
    double margemEsquerda;  // mm
    double margemSuperior;  // mm
    int repeticoes;         // of the maker's text
  };
  const Caso casos[] = {
      {"sem margens, texto curto", 0, 0, 1},
      {"sem margens, texto longo", 0, 0, 2},
      {"margens de desenho, texto longo", 2, 2, 2},
      {"margem larga, texto que não cabe na tira", 6, 2, 12},
  };
  const QString fabricante = QStringLiteral("Quelvaro Sistemas de Cobrança - ");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    impressora.SetSoftwareHouse(fabricante.repeated(c.repeticoes).trimmed());
    impressora.SetMargemEsquerda(c.margemEsquerda);
    impressora.SetMargemSuperior(c.margemSuperior);
    TCobBoletoFCReportFr form(&impressora);
    cob::report::TReport& relatorio = form.Relatorio(lTermica80mm);
    ASSERT_TRUE(relatorio.Prepare());
    const TReportPage& pagina = relatorio.Pages().Page(0);
    const TPagePrimitive* assinatura = nullptr;
    double celulas = pagina.size.width();  // where the stub's first cell starts
    for (const TPagePrimitive& item : pagina.items) {
      if (item.flags & cob::report::pfRotated)
        assinatura = &item;
      else if (item.kind != cob::report::pkImage)
        celulas = qMin(celulas, item.box.left());
    }
    ASSERT_TRUE(assinatura);
    const QRectF caixa = assinatura->box;
    EXPECT_LE(caixa.right(), celulas);
    EXPECT_GE(caixa.left(), 0);
    EXPECT_GE(caixa.top(), 0);
    EXPECT_LE(caixa.bottom(), pagina.size.height());
    // 6 pt at the least where the margin leaves room for it.
    if (c.margemEsquerda > 0) {
      EXPECT_GE(assinatura->font.pixelSize(), 8 * cob::report::kTextScale - 1);
    }
    const QString texto = impressora.SoftwareHouse();
    if (c.repeticoes < 12)
      EXPECT_EQ(assinatura->text, texto);
    else  // cut where it stops, with a sign
      EXPECT_TRUE(assinatura->text.endsWith(QChar(0x2026)) &&
                  texto.startsWith(assinatura->text.chopped(1).trimmed()))
          << assinatura->text.toStdString();
    for (const TPagePrimitive& item : pagina.items) {
      if (&item == assinatura || item.kind == cob::report::pkImage) continue;
      const QRectF comum = caixa.intersected(item.box);
      EXPECT_FALSE(comum.width() > 0.01 && comum.height() > 0.01) << item.text.toStdString();
    }
  }
}

}  // namespace
