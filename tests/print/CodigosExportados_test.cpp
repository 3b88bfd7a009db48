// The bars and QR codes of the HTML and JPEG exports read back by a decoder
// that shares nothing with us (zbar): the JPEG pages as written, the HTML
// printed to PDF by a browser (headless Chromium) and rendered at 300 dpi,
// as a payer prints it. Every layout, for a title whose PIX payload is as
// long as the office's payloads get.
#include "BoletoImpressoFixture.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/report/output/HtmlOutput.h"

#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

using namespace boletoimpresso;
using cob::report::TPageStore;

class CodigosExportados : public BoletoImpresso {
 protected:
  void SetUp() override {
    BoletoImpresso::SetUp();
    // The longest address of a charge the office uses: a payload of more
    // than 200 characters, a QR code of 57 modules in boxes of 65 pixels.
    const QString url = QStringLiteral("pix.example.com.br/qr/v2/cobv/") + QString(43, QLatin1Char('a')) +
                        titulo->NumeroDocumento();
    titulo->QrCode()->PIXQRCodeDinamico(url, QStringLiteral("TX") + titulo->NumeroDocumento(), titulo);
    ASSERT_GE(titulo->QrCode()->emv().size(), 207);
  }

  // What a reader must find on the page of a layout, sorted.
  QStringList Esperados(int layout) {
    TCobBanco& banco = *boleto.Banco();
    QStringList codigos{QStringLiteral("I2/5:") + banco.MontarCodigoBarras(titulo)};
    if (layout != lTermica80mm) codigos << QStringLiteral("QR-Code:") + titulo->QrCode()->emv();
    codigos.sort();
    return codigos;
  }

  // The payload made longer still, as the PIX layout's copy-and-paste test
  // makes it: some 360 characters, a QR code of 73 modules.
  void PayloadMaisLongo() {
    QString longo = titulo->QrCode()->emv();
    longo.insert(longo.size() - 8, QString(150, QLatin1Char('7')));
    titulo->QrCode()->Setemv(longo);
  }

  static QStringList Lidos(const QString& imagem) {
    QStringList lidos = Executar(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), imagem})
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lidos.sort();
    return lidos;
  }

  // Prints `html` with the browser and returns what zbar reads on each page
  // at 300 dpi.
  std::vector<QStringList> ImpressoPeloNavegador(const QString& html, const QString& nome) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    EXPECT_FALSE(chromium.isEmpty()) << "chromium (pacote chromium) não está instalado";
    if (chromium.isEmpty()) return {};
    const QString pdf = Caminho(nome + QStringLiteral(".pdf"));
    const QString perfil = Caminho(nome + QStringLiteral("-perfil"));
    QDir().mkpath(perfil);
    Executar(chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                        QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                        QStringLiteral("--disable-background-networking"),
                        QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                        QStringLiteral("--user-data-dir=") + perfil, QStringLiteral("--print-to-pdf=") + pdf,
                        QUrl::fromLocalFile(html).toString()});
    EXPECT_TRUE(QFileInfo::exists(pdf)) << "o navegador não imprimiu " << html.toStdString();
    // All pages at once, in grey and uncompressed: the quickest for zbar.
    const QString prefixo = Caminho(nome + QStringLiteral("-pagina"));
    Executar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), pdf, prefixo});
    std::vector<QStringList> lidos;
    const QStringList imagens =
        QDir(pasta.path()).entryList({nome + QStringLiteral("-pagina*.pgm")}, QDir::Files, QDir::Name);
    EXPECT_EQ(imagens.size(), PdfInfo(pdf, QStringLiteral("Pages")).toInt());
    for (const QString& imagem : imagens) lidos.push_back(Lidos(Caminho(imagem)));
    return lidos;
  }
};

TEST_F(CodigosExportados, JpegDeCadaLayout) {
  // Every layout, then the PIX layout once more with the longer payload.
  for (int l = 0; l <= kBolLayOutCount; ++l) {
    SCOPED_TRACE(testing::Message() << "layout " << l);
    if (l == kBolLayOutCount) {
      PayloadMaisLongo();
      l = lPadraoPIX;
    }
    impressora.SetLayOut(TCobBolLayOut(l));
    impressora.SetNomeArquivo(Caminho(QStringLiteral("layout%1").arg(l)));
    boleto.GerarJPG();
    const QString jpeg = Caminho(QStringLiteral("layout%1").arg(l) + QStringLiteral("001.jpeg"));
    ASSERT_TRUE(QFileInfo::exists(jpeg));
    EXPECT_EQ(Lidos(jpeg), Esperados(l));
    if (titulo->QrCode()->emv().size() > 300) break;
  }
}

// One browser run for the layouts on A4 and A5 paper (a page each, A5 on an
// A4 sheet, and the PIX layout once more with the longer payload), one for
// the thermal strip.
TEST_F(CodigosExportados, HtmlImpressoPeloNavegador) {
  std::vector<int> layouts;
  std::vector<QStringList> esperados;
  TPageStore paginas;
  for (int l = 0; l <= kBolLayOutCount; ++l) {
    if (l == lTermica80mm) continue;
    if (l == kBolLayOutCount) {
      PayloadMaisLongo();
      l = lPadraoPIX;
    }
    impressora.SetLayOut(TCobBolLayOut(l));
    TCobBoletoFCReportFr form(&impressora);
    cob::report::TReport& relatorio = form.Relatorio(TCobBolLayOut(l));
    ASSERT_TRUE(relatorio.Prepare());
    ASSERT_EQ(relatorio.Pages().Count(), 1);
    paginas.AddPage(cob::report::TReportPage(relatorio.Pages().Page(0)));
    layouts.push_back(l);
    esperados.push_back(Esperados(l));
    if (titulo->QrCode()->emv().size() > 300) break;
  }
  const QString html = Caminho(QStringLiteral("layouts.html"));
  {
    QFile arquivo(html);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(cob::report::HtmlDocument(paginas, QStringLiteral("Boletos")));
  }
  const std::vector<QStringList> lidos = ImpressoPeloNavegador(html, QStringLiteral("layouts"));
  ASSERT_EQ(lidos.size(), layouts.size());
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "layout " << layouts[i]);
    EXPECT_EQ(lidos[i], esperados[i]);
  }

  ASSERT_EQ(layouts.size(), std::size_t(kBolLayOutCount));
  impressora.SetLayOut(lTermica80mm);
  impressora.SetNomeArquivo(Caminho(QStringLiteral("termica.html")));
  boleto.GerarHTML();
  const std::vector<QStringList> termica = ImpressoPeloNavegador(Caminho(QStringLiteral("termica.html")),
                                                                 QStringLiteral("termica"));
  ASSERT_EQ(termica.size(), 1u);
  EXPECT_EQ(termica[0], Esperados(lTermica80mm));
}

}  // namespace
