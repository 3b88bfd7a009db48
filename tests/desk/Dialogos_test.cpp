// The desk's dialogs: long paths shortened in the middle, and the box of a
// database lost with nobody waiting, which lets the window go on, takes a new
// text while open, closes when told or by its button, and waits for an open
// modal box to close before it shows.
#include "desk/Dialogos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "support/QtPrinters.h"

namespace {

TEST(EncurtaCaminhos, ShortensLongPathsInTheMiddleAndLeavesTheRest) {
  const QString longo = QStringLiteral("/home/sindicato/programas/quelvaro/versoes/2024/marco/.quelvaro.novo-Ab12Cd/novos/quelvaro.zip");
  const QString comEspacos = QStringLiteral("/home/sindicato/Área de Trabalho/quelvaro/.quelvaro.novo-Ab12Cd/novos/tabela de preços.txt");
  // A file name's own spaces end the path: the words after it wrap.
  const QString pastaComEspacos = comEspacos.left(comEspacos.indexOf(QStringLiteral(" de preços")));
  struct Caso {
    const char* rotulo;
    QString texto;
    int maximo;
    QString esperado;
  };
  const Caso casos[] = {
      {"short path untouched", QStringLiteral("Não foi possível excluir: /tmp/a.zip"), 60,
       QStringLiteral("Não foi possível excluir: /tmp/a.zip")},
      {"a path exactly at the bound", QStringLiteral("x /") + QString(9, 'a'), 10, QStringLiteral("x /") + QString(9, 'a')},
      {"long path with its colon kept", QStringLiteral("Erro em ") + longo + QStringLiteral(": falhou"), 30,
       QStringLiteral("Erro em ") + longo.left(9) + QStringLiteral("...") + longo.right(18) + QStringLiteral(": falhou")},
      {"in parentheses and on a second line", QStringLiteral("Falha\n(") + longo + QStringLiteral(")"), 30,
       QStringLiteral("Falha\n(") + longo.left(9) + QStringLiteral("...") + longo.right(18) + QStringLiteral(")")},
      {"two paths", longo + QStringLiteral(" para ") + longo, 30,
       longo.left(9) + QStringLiteral("...") + longo.right(18) + QStringLiteral(" para ") + longo.left(9) +
           QStringLiteral("...") + longo.right(18)},
      {"a slash inside a word is no path", QStringLiteral("CNPJ/MF 12.345.678/0001-90 e/ou"), 5,
       QStringLiteral("CNPJ/MF 12.345.678/0001-90 e/ou")},
      {"a path with spaces in a folder's name", QStringLiteral("Sem gravar ") + comEspacos + QStringLiteral(" (sem espaço em disco)"), 30,
       QStringLiteral("Sem gravar ") + comEspacos.left(9) + QStringLiteral("...") + pastaComEspacos.right(18) +
           QStringLiteral(" de preços.txt (sem espaço em disco)")},
      {"a path, a colon, then words", QStringLiteral("Erro em /tmp/a: veja e/ou ") + longo, 30,
       QStringLiteral("Erro em /tmp/a: veja e/ou ") + longo.left(9) + QStringLiteral("...") + longo.right(18)},
      {"a character outside the BMP on the cut", QStringLiteral("/aaaaaaa") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"), 30,
       QStringLiteral("/aaaaaaa...") + QString(18, 'b')},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    const QString r = cob::EncurtaCaminhos(c.texto, c.maximo);
    EXPECT_EQ(r, c.esperado);
  }
  EXPECT_EQ(cob::EncurtaCaminhos(longo).size(), 60);
  EXPECT_TRUE(cob::EncurtaCaminhos(longo).endsWith(QStringLiteral("quelvaro.zip")));
}

// Each box that waits for the operator, as the operator sees it: its title,
// its text and, on the question, its buttons in Portuguese; "Não" answers no.
TEST(Dialogos, TheBoxesCarryTheirTitlesAndAskInPortuguese) {
  QWidget janela;
  janela.show();
  TDialogosQt dialogos;
  struct Caso {
    const char* rotulo;
    std::function<void()> mostra;
    QString titulo;
    QStringList botoes;  // of the question only
  };
  const QString texto = QStringLiteral("Confirma a impressão da cobrança?");
  bool resposta = true;
  const Caso casos[] = {
      {"warning", [&] { dialogos.Aviso(&janela, texto); }, QStringLiteral("Aviso"), {}},
      {"error", [&] { dialogos.Erro(&janela, texto); }, QStringLiteral("Erro"), {}},
      {"question", [&] { resposta = dialogos.Confirma(&janela, texto); }, QStringLiteral("Confirmação"),
       {QStringLiteral("&Sim"), QStringLiteral("&Não")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QString titulo, visto;
    QStringList botoes;
    QTimer::singleShot(0, &janela, [&] {
      auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(caixa, nullptr);
      titulo = caixa->windowTitle();
      visto = caixa->text();
      QAbstractButton* nao = caixa->button(QMessageBox::No);
      if (nao) botoes << caixa->button(QMessageBox::Yes)->text() << nao->text();
      (nao ? nao : caixa->button(QMessageBox::Ok))->click();
    });
    c.mostra();
    EXPECT_EQ(titulo, c.titulo);
    EXPECT_EQ(visto, texto);
    EXPECT_EQ(botoes, c.botoes);
  }
  EXPECT_FALSE(resposta);
}

QList<QMessageBox*> CaixasVisiveis() {
  QList<QMessageBox*> caixas;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible()) caixas << caixa;
  return caixas;
}

TEST(Dialogos, TheDatabaseFailureBoxStaysWithoutBlockingAndClosesWhenTold) {
  QWidget janela;
  janela.show();
  TDialogosQt dialogos;

  // Returns at once: the box does not hold the caller.
  dialogos.MostraFalhaBanco(&janela, QStringLiteral("O banco de dados não responde: primeira"));
  ASSERT_EQ(CaixasVisiveis().size(), 1);
  QMessageBox* caixa = CaixasVisiveis()[0];
  EXPECT_EQ(caixa->text(), QStringLiteral("O banco de dados não responde: primeira"));
  EXPECT_EQ(caixa->windowModality(), Qt::NonModal);
  EXPECT_EQ(caixa->icon(), QMessageBox::Critical);

  // Shown again while open: the same box, the new text.
  dialogos.MostraFalhaBanco(&janela, QStringLiteral("O banco de dados não responde: segunda"));
  ASSERT_EQ(CaixasVisiveis(), QList<QMessageBox*>{caixa});
  EXPECT_EQ(caixa->text(), QStringLiteral("O banco de dados não responde: segunda"));

  dialogos.FechaFalhaBanco();
  EXPECT_EQ(CaixasVisiveis(), QList<QMessageBox*>{});
  dialogos.FechaFalhaBanco();  // nothing open: nothing to do

  // Closed by the operator's OK, the next failure opens a box again.
  dialogos.MostraFalhaBanco(&janela, QStringLiteral("O banco de dados não responde: terceira"));
  ASSERT_EQ(CaixasVisiveis().size(), 1);
  CaixasVisiveis()[0]->button(QMessageBox::Ok)->click();
  EXPECT_EQ(CaixasVisiveis(), QList<QMessageBox*>{});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  dialogos.MostraFalhaBanco(&janela, QStringLiteral("O banco de dados não responde: quarta"));
  ASSERT_EQ(CaixasVisiveis().size(), 1);
  EXPECT_EQ(CaixasVisiveis()[0]->text(), QStringLiteral("O banco de dados não responde: quarta"));
  dialogos.FechaFalhaBanco();
  EXPECT_EQ(CaixasVisiveis(), QList<QMessageBox*>{});
}

// Runs the events for aMs milliseconds, or until aFeito holds.
template <typename F>
void RodaEventos(int aMs, F aFeito) {
  QElapsedTimer relogio;
  relogio.start();
  while (relogio.elapsed() < aMs && !aFeito()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A modal box (the failure of a lookup, the confirmation, the preview)
// blocks every other window: a failure box shown over it could not be
// answered, and without a window manager it covers the modal box's
// buttons, so that no click reaches them. It shows once the modal box is
// closed, unless the database answered meanwhile.
TEST(Dialogos, TheDatabaseFailureBoxWaitsForAnOpenModalBoxToClose) {
  QWidget janela;
  janela.show();
  TDialogosQt dialogos;

  struct Caso {
    const char* nome;
    bool fechaAntes;  // FechaFalhaBanco while the modal box is open
  };
  for (const Caso& c : {Caso{"the failure box follows the modal box", false},
                        Caso{"the database answered meanwhile: no box", true}}) {
    SCOPED_TRACE(c.nome);
    QMessageBox modal(QMessageBox::Critical, QStringLiteral("Erro"), QStringLiteral("Falha na consulta qContribuicoes"),
                      QMessageBox::Ok, &janela);
    QList<QMessageBox*> comModal;
    QTimer::singleShot(0, &modal, [&] {
      dialogos.MostraFalhaBanco(&janela, QStringLiteral("O banco de dados não responde: perdido"));
      dialogos.MostraFalhaBanco(&janela, QStringLiteral("O banco de dados não responde: ainda perdido"));
      RodaEventos(400, [] { return false; });
      comModal = CaixasVisiveis();
      if (c.fechaAntes) dialogos.FechaFalhaBanco();
      modal.button(QMessageBox::Ok)->click();
    });
    modal.exec();
    EXPECT_EQ(comModal, QList<QMessageBox*>{&modal});

    // Past the modal box, a box that is coming shows within a few checks.
    RodaEventos(c.fechaAntes ? 500 : 2000, [&] { return !CaixasVisiveis().isEmpty(); });
    if (c.fechaAntes) {
      EXPECT_EQ(CaixasVisiveis(), QList<QMessageBox*>{});
      continue;
    }
    ASSERT_EQ(CaixasVisiveis().size(), 1);
    EXPECT_EQ(CaixasVisiveis()[0]->text(), QStringLiteral("O banco de dados não responde: ainda perdido"));
    dialogos.FechaFalhaBanco();
    EXPECT_EQ(CaixasVisiveis(), QList<QMessageBox*>{});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
