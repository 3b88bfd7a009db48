// From the typed CNPJ to the printed page, through the real printer: the
// preview is answered as the operator does ("Imprimir", then "Fechar") and printing
// goes to the PDF named by QUELVARO_PRINT_TO_PDF, which is then read back
// as text and as a barcode.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QScreen>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "PrincipalTeste.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Text.h"

namespace {

using teste::TDialogosTeste;
using Caixas = QList<TDialogosTeste::TCaixa>;

// Runs a tool and gives its standard output; a tool that fails fails the
// test naming it.
QString Executa(const QString& APrograma, const QStringList& AArgumentos) {
  QProcess processo;
  processo.start(APrograma, AArgumentos);
  if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit ||
      processo.exitCode() != 0) {
    ADD_FAILURE() << APrograma.toStdString() << " failed: " << processo.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(processo.readAllStandardOutput());
}

// The 44-digit barcode that a 47-digit digitable line stands for.
QString BarrasDaLinha(const QString& ALinha) {
  const QString d = cob::OnlyNumber(ALinha);
  return d.mid(0, 4) + d.mid(32, 15) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

// Answers the modal preview with its print and close buttons, and notes
// whether it fits the screen; a message box shown on the way is read and
// closed. Gives up on any other modal window after 30 s so that a failure
// cannot hang the test.
class TOperadorPreview {
 public:
  TOperadorPreview() {
    fTimer.setInterval(50);
    QObject::connect(&fTimer, &QTimer::timeout, [this] { Olha(); });
    fTimer.start();
    fPrazo.start();
  }
  int Previews = 0;
  bool PreviewNaTela = true;
  QStringList Mensagens;

 private:
  void Olha() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
      Mensagens << caixa->text();
      caixa->accept();
    } else if (modal->inherits("cob::report::TPreviewWindow")) {
      if (modal != fPreview) {
        // A new preview: print. The click runs from the event loop, so that
        // this timer goes on while a box of the print is open.
        fPreview = modal;
        ++Previews;
        if (!modal->screen()->availableGeometry().contains(modal->frameGeometry())) PreviewNaTela = false;
        QTimer::singleShot(0, modal, [modal] { Botao(modal, "Imprimir"); });
      } else {
        Botao(modal, "Fechar");
        fPreview = nullptr;
      }
    } else if (fPrazo.elapsed() > 30000) {
      ADD_FAILURE() << "modal window left open: " << modal->metaObject()->className();
      modal->close();
    }
  }
  static void Botao(QWidget* AJanela, const char* ATexto) {
    for (QPushButton* botao : AJanela->findChildren<QPushButton*>())
      if (botao->text().remove(u'&') == QLatin1String(ATexto)) return botao->click();
    ADD_FAILURE() << "no button " << ATexto << " in the preview";
  }
  QTimer fTimer;
  QElapsedTimer fPrazo;
  QPointer<QWidget> fPreview;
};

class PrincipalImpressaoTest : public teste::ProgramaTest {
 protected:
  void SetUp() override {
    teste::ProgramaTest::SetUp();
    ASSERT_TRUE(pasta.isValid());
    pdf = pasta.filePath(QStringLiteral("boleto-impresso.pdf"));
    anterior = qgetenv("QUELVARO_PRINT_TO_PDF");
    qputenv("QUELVARO_PRINT_TO_PDF", QFile::encodeName(pdf));
  }
  void TearDown() override {
    if (anterior.isNull())
      qunsetenv("QUELVARO_PRINT_TO_PDF");
    else
      qputenv("QUELVARO_PRINT_TO_PDF", anterior);
    teste::ProgramaTest::TearDown();
  }

  QTemporaryDir pasta;
  QString pdf;
  QByteArray anterior;
  cob::FixedClock relogio{cob::EncodeDateTime(2026, 2, 20, 9, 30, 0)};
};

TEST_F(PrincipalImpressaoTest, PrintsTheSicrediBoletoOfTheContribution) {
  TServicosPrin servicos = Servicos();
  servicos.CriarImpressora = nullptr;  // the program's own printer
  ASSERT_NO_FATAL_FAILURE(Iniciar(env, servicos));
  Localizar(QStringLiteral("11.222.333/0001-81"));
  Preencher(QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00");
  TOperadorPreview operador;
  janela->Button1Click();
  EXPECT_EQ(dialogos.Caixas, (Caixas{{"Confirma", QStringLiteral("Confirma a impressão da cobrança?")}}));
  EXPECT_EQ(operador.Previews, 1);
  EXPECT_TRUE(operador.PreviewNaTela);
  EXPECT_EQ(operador.Mensagens, QStringList{});
  EXPECT_EQ(cob::OnlyNumber(janela->EditCNPJ->text()), QString());
  EXPECT_FALSE(janela->PainelContribuicao->isEnabled());
  ASSERT_TRUE(QFile::exists(pdf)) << "nothing printed";
  // The file the window's printer writes when it exports, beside the program.
  EXPECT_EQ(QFileInfo(janela->CobBoletoFCReport1->NomeArquivo()).fileName(), QStringLiteral("boleto.pdf"));

  // Bank 748, due 10/03/2026 (factor 1381), R$ 150,00, nosso número
  // 26/200123-7 of cooperative 0710, posto 00, beneficiary 03127: the check
  // digit's "0710000312726200123" sums to 158, remainder 4, digit 7; the
  // free field "112620012370710000312710" sums to 277, remainder 2, digit
  // 9; the barcode's 43 digits sum to 574, remainder 2, digit 9.
  const QString linha = QStringLiteral("74891.12628 00123.707101 00031.271091 9 13810000015000");
  const QString texto = Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  for (const QString& esperado :
       {linha, QStringLiteral("0710.00.03127"), QStringLiteral("26/200123-7"),
        QStringLiteral("COMERCIAL BOA VISTA LTDA"), QStringLiteral("11.222.333/0001-81"),
        QStringLiteral("SIND EMPREG COMERCIO CORVALIA"), QStringLiteral("150,00"), QStringLiteral("10/03/2026"),
        QStringLiteral("Escritorio: 0012 Empresa: 0101"), QStringLiteral("Cardove Informática")})
    EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();

  Executa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                       QStringLiteral("1"), pdf, pasta.filePath(QStringLiteral("pagina"))});
  const QStringList paginas = QDir(pasta.path()).entryList({QStringLiteral("pagina*.png")});
  ASSERT_EQ(paginas.size(), 1);
  const QString barras = Executa(QStringLiteral("zbarimg"),
                                 {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                                  QStringLiteral("-Si25.enable"), pasta.filePath(paginas[0])})
                             .trimmed();
  EXPECT_EQ(barras, BarrasDaLinha(linha));
}

// Without a printer and without QUELVARO_PRINT_TO_PDF, "Imprimir" in the
// preview names the problem instead of quoting an empty printer name; the
// preview, on a screen smaller than a page (800 x 600 here), fits it.
TEST_F(PrincipalImpressaoTest, WithoutAPrinterThePreviewSaysSo) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty() || !QPrinterInfo::defaultPrinterName().isEmpty())
    GTEST_SKIP() << "this machine has a printer";
  qunsetenv("QUELVARO_PRINT_TO_PDF");
  TServicosPrin servicos = Servicos();
  servicos.CriarImpressora = nullptr;
  ASSERT_NO_FATAL_FAILURE(Iniciar(env, servicos));
  Localizar(QStringLiteral("11.222.333/0001-81"));
  Preencher(QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00");
  TOperadorPreview operador;
  janela->Button1Click();
  EXPECT_EQ(operador.Previews, 1);
  EXPECT_EQ(operador.Mensagens, QStringList{QStringLiteral("Nenhuma impressora configurada")});
  EXPECT_TRUE(operador.PreviewNaTela);
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
