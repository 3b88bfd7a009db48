// The boleto printer end to end: what it writes is read back by independent
// tools (poppler, zbar, ImageMagick), never by the code that wrote it.
#include "BoletoImpressoFixture.h"
#include "print/report/output/PreviewWindow.h"
#include "print/report/output/PrinterOutput.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {

using namespace boletoimpresso;

// Runs the call and returns the message of the ECobException it throws. If the call returns
// normally, it gives the marker "(não recusou)" instead, so each test compares refusal messages
// with EXPECT_EQ. Exceptions of any other type pass through.
QString Recusa(const std::function<void()>& chamada) {
  try {
    chamada();
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(não recusou)");
}

// Sets an environment variable for its lifetime.
struct Ambiente {
  // The destructor unsets the variable rather than restoring an earlier value. `nome` keeps only
  // the pointer, so the caller's string must outlive the object; string literals are used here.
  Ambiente(const char* ANome, const QString& AValor) : nome(ANome) { qputenv(nome, AValor.toUtf8()); }
  ~Ambiente() { qunsetenv(nome); }
  const char* nome;
};

TEST_F(BoletoImpresso, PdfDeDoisTitulosLidoPorFerramentasIndependentes) {
  // The fixture's title plus this one gives two titles, hence a two-page PDF with one title on
  // each page.
  TCobTitulo* segundo = NovoTitulo(QStringLiteral("1002"), QStringLiteral("00124"));
  const QString pdf = boleto.GerarPDF();
  EXPECT_EQ(pdf, Caminho(QStringLiteral("boleto.pdf")));
  EXPECT_EQ(Arquivos(pasta.path()), QStringList{QStringLiteral("boleto.pdf")});

  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Title")), impressora.TituloRelatorio());
  EXPECT_EQ(impressora.TituloRelatorio(), QStringLiteral("Boleto - Sicredi Ag:0101-02 Conta:12345-6"));

  TCobBanco& banco = *boleto.Banco();
  const QString texto = PdfTexto(pdf);
  // Each page shows a field on the receipt and again on the slip; the
  // digitable line only on the slip; the beneficiary code is the same on both.
  for (TCobTitulo* t : {titulo, segundo}) {
    const QString linha = banco.MontarLinhaDigitavel(banco.MontarCodigoBarras(t), t);
    const std::pair<QString, int> esperados[] = {
        {linha, 1},
        {banco.MontarCampoNossoNumero(t), 2},
        {t->Mensagem().first(), 2},
        {banco.MontarCampoCodigoCedente(t), 4},
    };
    for (const auto& [esperado, vezes] : esperados) {
      SCOPED_TRACE(esperado.toStdString());
      EXPECT_EQ(texto.count(esperado), vezes);
    }
  }
  // These texts are checked only for presence, not for how often they appear, since some repeat
  // between receipt and slip.
  for (const char* esperado : {"748-X", "Recibo do Pagador", "Autenticação Mecânica - Ficha de Compensação",
                               "Cobrar multa de R$3,00 para pagamento após o vencimento.",
                               "Cobrar juros de 1% ao mês (R$ 0,05 por dia) de atraso para pagamento após o vencimento.",
                               "Maria da Silva", "123.456.789-09", "15/07/2024", "150,00"}) {
    SCOPED_TRACE(esperado);
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado)));
  }

  for (int pagina : {1, 2}) {
    SCOPED_TRACE(pagina);
    TCobTitulo* t = pagina == 1 ? titulo : segundo;
    const QString codigo = banco.MontarCodigoBarras(t);
    // The barcode must have 44 characters before it is compared. The expected list is
    // order-sensitive: the QR code entry comes before the I2/5 entry.
    ASSERT_EQ(codigo.size(), 44);
    const QStringList lidos = CodigosLidos(pdf, pagina, pasta.path());
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("QR-Code:") + t->QrCode()->emv(), QStringLiteral("I2/5:") + codigo}))
        << lidos.join(QLatin1Char('|')).toStdString();
  }
}

TEST_F(BoletoImpresso, DigitavelDaFichaNaMesmaLinhaQueONumeroDoBanco) {
  const QString pdf = boleto.GerarPDF();
  const QString linha = boleto.Banco()->MontarLinhaDigitavel(boleto.Banco()->MontarCodigoBarras(titulo), titulo);
  // Four spaces means five groups. The test takes the first extracted text line that holds the
  // whole digitable line and requires the bank code "748-X" on that same line.
  EXPECT_EQ(linha.count(QLatin1Char(' ')), 4) << "cinco grupos separados por um espaço";
  const QStringList linhas = PdfTexto(pdf).split(QLatin1Char('\n'));
  const auto comDigitavel = std::find_if(linhas.begin(), linhas.end(), [&](const QString& l) { return l.contains(linha); });
  ASSERT_NE(comDigitavel, linhas.end());
  EXPECT_TRUE(comDigitavel->contains(QStringLiteral("748-X")));
}

TEST_F(BoletoImpresso, HtmlEJpegComOsNomesDoArquivo) {
  NovoTitulo(QStringLiteral("1002"), QStringLiteral("00124"));
  // The HTML export writes a single file with one "page" element per title.
  boleto.GerarHTML();
  const QString html = Caminho(QStringLiteral("boleto.html"));
  EXPECT_EQ(impressora.NomeArquivo(), html);
  QFile arquivo(html);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QString conteudo = QString::fromUtf8(arquivo.readAll());
  EXPECT_EQ(conteudo.count(QStringLiteral("class=\"page\"")), 2);
  EXPECT_TRUE(conteudo.contains(boleto.Banco()->MontarCampoNossoNumero(titulo)));
  EXPECT_TRUE(conteudo.contains(impressora.TituloRelatorio()));

  // The JPEG export keeps the bare base "boleto" as the file name and writes one numbered file per
  // page: boleto001.jpeg, boleto002.jpeg.
  boleto.GerarJPG();
  EXPECT_EQ(impressora.NomeArquivo(), Caminho(QStringLiteral("boleto")));
  EXPECT_EQ(Arquivos(pasta.path()), (QStringList{QStringLiteral("boleto.html"), QStringLiteral("boleto001.jpeg"),
                                                 QStringLiteral("boleto002.jpeg")}));
  for (const char* nome : {"boleto001.jpeg", "boleto002.jpeg"}) {
    SCOPED_TRACE(nome);
    // The identify fields are format, width, height, quality, x resolution and units. 2381 x 3368
    // px at 288 ppi is A4: 595 pt / 72 × 288 ≈ 2381 and 842 pt / 72 × 288 ≈ 3368.
    EXPECT_EQ(Executar(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h %Q %x %U"),
                                                     Caminho(QString::fromLatin1(nome))}),
              QStringLiteral("JPEG 2381 3368 100 288 PixelsPerInch"));
    EXPECT_GT(QFileInfo(Caminho(QString::fromLatin1(nome))).size(), 50 * 1024);
  }
}

TEST_F(BoletoImpresso, JpegDeNomeComDoisPontosUsaUmaSoBase) {
  // Only the last suffix is dropped from "lote.2024.jpg". The base stays "lote.2024", page 1
  // becomes "lote.2024001.jpeg", and NomeArquivo afterwards holds that base.
  impressora.SetNomeArquivo(Caminho(QStringLiteral("lote.2024.jpg")));
  impressora.SetFiltro(fiJPG);
  impressora.SetMostrarPreview(false);
  impressora.Imprimir();
  EXPECT_EQ(Arquivos(pasta.path()), QStringList{QStringLiteral("lote.2024001.jpeg")});
  EXPECT_EQ(impressora.NomeArquivo(), Caminho(QStringLiteral("lote.2024")));
}

TEST_F(BoletoImpresso, PdfNumFluxoNaoGravaArquivo) {
  QByteArray bytes;
  QBuffer fluxo(&bytes);
  fluxo.open(QIODevice::WriteOnly);
  // With a stream, the PDF bytes go to the buffer and no file is created in the folder.
  boleto.GerarPDF(&fluxo);
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_EQ(Arquivos(pasta.path()), QStringList());

  const QString apenasPdf = QStringLiteral("Impressão por Stream apenas para o Filtro PDF.");
  // The HTML and JPG filters refuse a stream with the same message and write nothing to the
  // folder.
  impressora.SetFiltro(fiHTML);
  EXPECT_EQ(Recusa([&] { impressora.Imprimir(&fluxo); }), apenasPdf);
  impressora.SetFiltro(fiJPG);
  EXPECT_EQ(Recusa([&] { impressora.Imprimir(&fluxo); }), apenasPdf);
  EXPECT_EQ(Arquivos(pasta.path()), QStringList());
}

TEST_F(BoletoImpresso, UmTituloSoNoPdfIndividual) {
  NovoTitulo(QStringLiteral("20/02"), QStringLiteral("00124"));
  NovoTitulo(QStringLiteral("3003"), QStringLiteral("00125"));
  // Index 1 is the second title ("20/02"). The slash is dropped from the file name, giving
  // boleto_2002.pdf. The page holds only that title, and the individual index is back at -1
  // afterwards.
  const QString pdf = boleto.GerarPDF(1);
  EXPECT_EQ(pdf, Caminho(QStringLiteral("boleto_2002.pdf")));
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
  const QString texto = PdfTexto(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("Contribuição assistencial 20/02")));
  EXPECT_FALSE(texto.contains(QStringLiteral("Contribuição assistencial 1001")));
  EXPECT_FALSE(texto.contains(QStringLiteral("Contribuição assistencial 3003")));
  EXPECT_EQ(impressora.IndiceImprimirIndividual(), -1);
}

TEST_F(BoletoImpresso, ArquivoQueNaoPodeSerGravadoNomeiaOCaminho) {
  // The directory "nao-existe" is never created, so the write fails. The message quotes the path
  // in native separators.
  const QString caminho = Caminho(QStringLiteral("nao-existe/boleto.pdf"));
  impressora.SetNomeArquivo(caminho);
  EXPECT_EQ(Recusa([&] { boleto.GerarPDF(); }),
            QStringLiteral("Não foi possível gravar o arquivo: \"%1\"").arg(QDir::toNativeSeparators(caminho)));
  // Owner read and execute without write makes the folder unwritable for the HTML export. Write
  // permission is restored before any check so the folder can still be cleaned up.
  QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  impressora.SetNomeArquivo(Caminho(QStringLiteral("boleto")));
  const QString html = Recusa([&] { boleto.GerarHTML(); });
  QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (html != QStringLiteral("(não recusou)")) {  // root writes anywhere
    EXPECT_EQ(html, QStringLiteral("Não foi possível gravar o arquivo: \"") +
                        QDir::toNativeSeparators(Caminho(QStringLiteral("boleto.html"))) + QLatin1Char('"'));
  }
  // When the refusal happens, no "boleto" file exists. Under root the HTML is written, so exactly
  // one exists; the failed PDF never adds one.
  EXPECT_EQ(Arquivos(pasta.path()).filter(QStringLiteral("boleto")).size(), html == QStringLiteral("(não recusou)") ? 1 : 0);
}

TEST_F(BoletoImpresso, ImpressaoSemPreviaVaiParaOPdfDoAmbiente) {
  const QString pdf = Caminho(QStringLiteral("impresso.pdf"));
  // With the preview off, printing goes to the PDF path named by this variable.
  Ambiente ambiente("QUELVARO_PRINT_TO_PDF", pdf);
  impressora.SetMostrarPreview(false);
  impressora.SetNumCopias(2);
  boleto.Imprimir();
  // Two copies still give a one-page PDF; the count is recorded in the engine's Copies instead.
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(PdfTexto(pdf).contains(boleto.Banco()->MontarCampoNossoNumero(titulo)));
  EXPECT_EQ(cob::report::ReportPrinter().Copies, 2);

  // 0 copies leaves the count the engine holds.
  cob::report::ReportPrinter().Copies = 5;
  impressora.SetNumCopias(0);
  boleto.Imprimir();
  EXPECT_EQ(cob::report::ReportPrinter().Copies, 5);
  // ReportPrinter() is an object shared beyond this test, so its count is put back to 0.
  cob::report::ReportPrinter().Copies = 0;
}

// The preview is modal: the checks run from a timer inside its loop, print
// through its button and close it; Imprimir returns after that. Its bar
// says which page shows, of how many.
TEST_F(BoletoImpresso, PreviaAbreImprimeEFecha) {
  struct Caso {
    const char* tituloPreview;
    const char* legenda;
  };
  // An empty preview title falls back to the caption "Visualização".
  const Caso casos[] = {{"", "Visualização"}, {"Boleto da contribuição", "Boleto da contribuição"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.legenda);
    const QString pdf = Caminho(QStringLiteral("previa.pdf"));
    // Removing the file first keeps the previous case's output from passing this case's checks.
    QFile::remove(pdf);
    Ambiente ambiente("QUELVARO_PRINT_TO_PDF", pdf);
    impressora.SetTituloPreview(QString::fromUtf8(c.tituloPreview));
    QString legenda;
    int paginas = -1;
    QStringList rotulos;
    // A zero-delay timer fires only once an event loop runs, which is inside the preview's modal
    // loop, so the active modal widget is the preview. Without one, the lambda returns and leaves
    // the captured values at their defaults.
    QTimer::singleShot(0, [&] {
      auto* previa = qobject_cast<cob::report::TPreviewWindow*>(QApplication::activeModalWidget());
      if (!previa) return;
      legenda = previa->windowTitle();
      // Asking for page 5 of a one-page report leaves the zero-based CurrentPage at 0, so
      // `paginas` becomes 1.
      previa->ShowPage(5);
      paginas = previa->CurrentPage() + 1;
      for (const QLabel* rotulo : previa->findChildren<QLabel*>()) rotulos << rotulo->text();
      // PrintPages writes to the PDF named in the environment. reject then closes the dialog,
      // which lets Imprimir return.
      previa->PrintPages();
      previa->reject();
    });
    boleto.Imprimir();
    EXPECT_EQ(legenda, QString::fromUtf8(c.legenda));
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Página 1 de 1"))) << rotulos.join(u'|').toStdString();
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(PdfTexto(pdf).contains(boleto.Banco()->MontarCampoNossoNumero(titulo)));
  }
}

}  // namespace
