// Start-up as main runs it, and a database lost while the program runs.
#include "desk/Quelvaro.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "PrincipalTeste.h"
#include "desk/PrincipalMensagens.h"

namespace {

using teste::TDialogosTeste;
using Caixas = QList<TDialogosTeste::TCaixa>;

class QuelvaroTest : public teste::ProgramaTest {
 protected:
  QList<TSqlQuery*> Consultas() const {
    const TArquivos& a = *programa.Arquivos;
    return {a.qSindicato, a.qrCidades, a.qContasBancaria, a.qContribuicoes, a.qrEmpresas};
  }
  QList<bool> Abertas() const {
    QList<bool> abertas;
    for (const TSqlQuery* q : Consultas()) abertas << q->Active();
    return abertas;
  }
};

TEST_F(QuelvaroTest, StartsWithTheQueriesOpenThePingRunningAndThePanelDisabled) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  EXPECT_EQ(dialogos.Caixas, Caixas{});
  EXPECT_EQ(Abertas(), (QList<bool>{true, true, true, true, true}));
  // The details follow the first company.
  EXPECT_EQ(programa.Arquivos->qrEmpresas->FieldByName("MATRICULA").AsInteger(), 101);
  EXPECT_EQ(programa.Arquivos->qContribuicoes->FieldByName("CODIGO").AsInteger(), 101);
  EXPECT_TRUE(janela->Timer1->isActive());
  EXPECT_EQ(janela->Timer1->interval(), 5000);
  EXPECT_EQ(janela->windowTitle(), PrincipalMensagens::kCaption);
  EXPECT_EQ(janela->size(), QSize(488, 219));
  EXPECT_FALSE(janela->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(janela->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(janela->LabelEmpresa->text(), QString());
  EXPECT_FALSE(janela->PainelContribuicao->isEnabled());
  EXPECT_FALSE(janela->ProgressBar->isVisible());
  EXPECT_TRUE(janela->EditCNPJ->hasFocus());
  QStringList itens;
  for (int i = 0; i < janela->ComboTipo->count(); ++i) itens << janela->ComboTipo->itemText(i);
  EXPECT_EQ(itens, (QStringList{QStringLiteral("Convênio Odontológico"), QStringLiteral("Contribuição Assistencial"),
                                QStringLiteral("Mensalidade Sindical"), QStringLiteral("Negocial")}));
  EXPECT_EQ(janela->ComboTipo->currentIndex(), 0);
  EXPECT_EQ(atualizacao->Verificacoes, 1);
}

// The queries open in their order; a failure stops the opening there, is
// shown with the database's text, and start-up goes on.
TEST_F(QuelvaroTest, AQueryThatCannotOpenIsShownAndStartUpGoesOn) {
  struct Caso {
    const char* rotulo;
    const char* sql;
    QList<bool> abertas;
  };
  const Caso casos[] = {
      {"third query's table missing", "DROP TABLE CONTABANCARIA", {true, true, false, false, false}},
      {"a declared column missing", "ALTER TABLE EMPRESAS DROP COLUMN ODONTO", {true, true, true, true, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    teste::TestDbCopy copia(env);
    ASSERT_EQ(copia.Error(), QString());
    ASSERT_EQ(copia.Run(QString::fromUtf8(c.sql)), QString());
    teste::TestDbEnv e = env;
    e.Name = copia.Name();
    dialogos.Caixas.clear();
    ASSERT_NO_FATAL_FAILURE(Iniciar(e));
    ASSERT_EQ(dialogos.Textos("Erro").size(), 1);
    EXPECT_EQ(dialogos.Caixas.size(), 1);
    EXPECT_EQ(Abertas(), c.abertas);
    EXPECT_TRUE(janela->isVisible());
    // The window goes on: a lookup on a closed query is one more error box.
    Localizar(QStringLiteral("11222333000181"));
    EXPECT_EQ(dialogos.Textos("Erro").size(), c.abertas.last() ? 1 : 2);
    programa = {};
  }
}

TEST_F(QuelvaroTest, AnUnreachableDatabaseEndsTheProgramAfterOneErrorBox) {
  teste::TestDbEnv e = env;
  e.Port = 1;  // nothing listens there
  programa = IniciarPrograma(Config(e), Servicos());
  EXPECT_FALSE(programa.Arquivos);
  EXPECT_FALSE(programa.FormPrin);
  ASSERT_EQ(dialogos.Caixas.size(), 1);
  EXPECT_EQ(dialogos.Caixas[0].Tipo, QStringLiteral("Erro"));
  EXPECT_TRUE(dialogos.Caixas[0].Texto.contains(QStringLiteral("127.0.0.1:1"))) << dialogos.Caixas[0].Texto.toStdString();

  // main's road: the settings come from the environment.
  dialogos.Caixas.clear();
  const QByteArray porta = qgetenv("QUELVARO_DB_PORT");
  qputenv("QUELVARO_DB_PORT", "não");
  const int saida = ExecutarPrograma(*qApp, Servicos());
  qputenv("QUELVARO_DB_PORT", porta);
  EXPECT_EQ(saida, 1);
  EXPECT_EQ(dialogos.Caixas, (Caixas{{"Erro", QStringLiteral("Porta do banco de dados inválida: 'não'")}}));
}

TEST_F(QuelvaroTest, ALostDatabaseIsShownOnceAndThePingGoesOn) {
  teste::TestDbServer servidor;
  ASSERT_EQ(servidor.Error(), QString());
  ASSERT_NO_FATAL_FAILURE(Iniciar(servidor.Env()));
  janela->Timer1Timer();
  EXPECT_EQ(dialogos.Caixas, Caixas{});

  ASSERT_TRUE(servidor.Stop());
  for (int i = 0; i < 3; ++i) janela->Timer1Timer();
  EXPECT_EQ(dialogos.Textos("Erro").size(), 1);
  EXPECT_TRUE(janela->Timer1->isActive());

  // The rows read at start-up stay: the company is found, and the reading of
  // its contributions fails in the error box instead of leaving the handler.
  dialogos.Caixas.clear();
  Localizar(QStringLiteral("55.888.999/0001-49"));
  EXPECT_EQ(dialogos.Textos("Erro").size(), 1);

  // Back again: the ping reconnects quietly; a new loss is a new box.
  ASSERT_TRUE(servidor.Start());
  dialogos.Caixas.clear();
  janela->Timer1Timer();
  EXPECT_EQ(dialogos.Caixas, Caixas{});
  Localizar(QStringLiteral("55.888.999/0001-49"));
  EXPECT_EQ(janela->LabelEmpresa->text(), QStringLiteral("PAPELARIA ESTRELA LTDA"));
  EXPECT_EQ(dialogos.Caixas, Caixas{});
  ASSERT_TRUE(servidor.Stop());
  janela->Timer1Timer();
  janela->Timer1Timer();
  EXPECT_EQ(dialogos.Textos("Erro").size(), 1);
}

}  // namespace
