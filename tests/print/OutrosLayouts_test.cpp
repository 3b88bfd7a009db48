// The layouts other than the standard page, end to end: a PDF of two titles
// read back by independent tools (poppler for paper, pages and texts, zbar
// for the barcode drawn on the page).
#include "BoletoImpressoFixture.h"

#include "print/layouts/TextosTitulo.h"

namespace {

using namespace boletoimpresso;
using cob::Money;

class OutrosLayouts : public BoletoImpresso {
 protected:
  void SetUp() override {
    BoletoImpresso::SetUp();
    segundo = NovoTitulo(QStringLiteral("1002"), QStringLiteral("00124"));
    segundo->Sacado()->SetNomeSacado(QStringLiteral("João Pereira"));
    segundo->SetValorDocumento(Money::FromCentavos(123456));
  }

  QString Linha(TCobTitulo* t) {
    TCobBanco& banco = *boleto.Banco();
    return banco.MontarLinhaDigitavel(banco.MontarCodigoBarras(t), t);
  }

  TCobTitulo* segundo = nullptr;
};

// How often a text of the title shows in the whole PDF.
struct Vezes {
  int linha;        // digitable line
  int nossoNumero;  // nosso-número field
  int pagador;      // payer's name
  int valor;        // amount
};

TEST_F(OutrosLayouts, PdfDeDoisTitulosEmCadaLayout) {
  struct Caso {
    TCobBolLayOut layout;
    const char* papel;  // pdfinfo's page size
    int paginas;
    Vezes vezes;
    // The amount as this layout writes it, for 150.00 and 1234.56.
    std::function<QString(Money)> valor;
    // Barcodes zbar finds on the first page: both titles when they share it.
    int codigosNaPrimeira;
  };
  const auto br = [](Money v) { return cob::layouts::ValorOuVazio(v); };
  const Caso casos[] = {
      {lCarne, "595 x 842 pts (A4)", 1, {1, 2, 2, 2}, br, 2},
      {lReciboTopo, "595 x 842 pts (A4)", 1, {2, 2, 2, 2}, br, 2},
      {lFaturaDetal, "595 x 842 pts (A4)", 2, {1, 3, 3, 3}, br, 1},
      {lTermica80mm, "765 x 227 pts", 2, {1, 2, 2, 2}, br, 1},
      {lCarneA5, "595 x 420 pts (A5)", 2, {2, 2, 2, 2}, br, 1},
      {lPrestaServicos, "595 x 842 pts (A4)", 2, {2, 2, 2, 2}, br, 1},
  };
  TCobBanco& banco = *boleto.Banco();
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.layout));
    impressora.SetLayOut(c.layout);
    const QString pdf = boleto.GerarPDF();
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Page size")), QString::fromLatin1(c.papel));
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QString::number(c.paginas));

    const QString texto = PdfTexto(pdf);
    for (TCobTitulo* t : {titulo, segundo}) {
      const std::pair<QString, int> esperados[] = {
          {Linha(t), c.vezes.linha},
          {banco.MontarCampoNossoNumero(t), c.vezes.nossoNumero},
          {t->Sacado()->NomeSacado(), c.vezes.pagador},
          {c.valor(t->ValorDocumento()), c.vezes.valor},
          {t->Mensagem().first(), 1},
      };
      for (const auto& [esperado, vezes] : esperados) {
        SCOPED_TRACE(esperado.toStdString());
        EXPECT_EQ(texto.count(esperado), vezes);
      }
    }

    QStringList codigos;
    for (TCobTitulo* t : {titulo, segundo})
      if (codigos.size() < c.codigosNaPrimeira) codigos << QStringLiteral("I2/5:") + banco.MontarCodigoBarras(t);
    QStringList lidos = CodigosLidos(pdf, 1, pasta.path()).filter(QStringLiteral("I2/5:"));
    lidos.sort();
    codigos.sort();
    EXPECT_EQ(lidos, codigos);
  }
}

}  // namespace
