// The box of a database lost with nobody waiting: it lets the window go
// on, takes a new text while open, and closes when told or by its button.
#include "desk/Dialogos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "support/QtPrinters.h"

namespace {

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

}  // namespace
