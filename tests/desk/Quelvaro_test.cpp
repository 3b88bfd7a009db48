// Start-up as main runs it, and a database lost while the program runs.
#include "desk/Quelvaro.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QDeadlineTimer>
#include <QTimer>

#include "PrincipalTeste.h"
#include "AtualizacaoTeste.h"
#include "desk/AtualizacaoQt.h"

namespace {

using teste::TDialogosTeste;
using Caixas = QList<TDialogosTeste::TCaixa>;

// Extends the shared program fixture with a view of the data module's five queries, so each test
// can check which of them a start-up left open.
class QuelvaroTest : public teste::ProgramaTest {
 protected:
  // Dereferences programa.Arquivos, so a start-up must have created the module first. The order is
  // the opening order that ConsultasDoSindicato gives, so a result such as {true, true, false,
  // false, false} reads as "the opening stopped at the third query".
  QList<TSqlQuery*> Consultas() const {
    const TArquivos& a = *programa.Arquivos;
    return {a.qSindicato, a.qrCidades, a.qContasBancaria, a.qContribuicoes, a.qrEmpresas};
  }
  // One flag per query, in the order of Consultas, for comparison with a literal list of five
  // booleans.
  QList<bool> Abertas() const {
    QList<bool> abertas;
    for (const TSqlQuery* q : Consultas()) abertas << q->Active();
    return abertas;
  }
};

TEST_F(QuelvaroTest, StartsWithTheQueriesOpenThePingRunningAndThePanelDisabled) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  // A healthy start shows no message box at all.
  EXPECT_EQ(dialogos.Caixas, Caixas{});
  EXPECT_EQ(Abertas(), (QList<bool>{true, true, true, true, true}));
  // The details follow the first company.
  EXPECT_EQ(programa.Arquivos->qrEmpresas->FieldByName("MATRICULA").AsInteger(), 101);
  EXPECT_EQ(programa.Arquivos->qContribuicoes->FieldByName("CODIGO").AsInteger(), 101);
  // The connection ping is the window's Timer1, firing every 5000 ms.
  EXPECT_TRUE(janela->Timer1->isActive());
  EXPECT_EQ(janela->Timer1->interval(), 5000);
  EXPECT_EQ(janela->windowTitle(), QStringLiteral("Sindicato de Corvália - Emissão de Boletos Bancários"));
  EXPECT_EQ(janela->size(), QSize(488, 219));
  // Minimize and maximize buttons are off, but the system menu stays in the title bar.
  EXPECT_FALSE(janela->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(janela->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(janela->LabelEmpresa->text(), QString());
  EXPECT_FALSE(janela->PainelContribuicao->isEnabled());
  EXPECT_FALSE(janela->ProgressBar->isVisible());
  // The CNPJ edit takes the focus at start-up, before anything has been looked up.
  EXPECT_TRUE(janela->EditCNPJ->hasFocus());
  QStringList itens;
  for (int i = 0; i < janela->ComboTipo->count(); ++i) itens << janela->ComboTipo->itemText(i);
  EXPECT_EQ(itens, (QStringList{QStringLiteral("Convênio Odontológico"), QStringLiteral("Contribuição Assistencial"),
                                QStringLiteral("Mensalidade Sindical"), QStringLiteral("Negocial")}));
  EXPECT_EQ(janela->ComboTipo->currentIndex(), 0);
  // A single update check is recorded as part of the start-up.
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
  // Each case gets its own database copy with one SQL change applied, so the shared test database
  // is never altered.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    teste::TestDbCopy copia(env);
    ASSERT_EQ(copia.Error(), QString());
    ASSERT_EQ(copia.Run(QString::fromUtf8(c.sql)), QString());
    teste::TestDbEnv e = env;
    e.Name = copia.Name();
    // Cleared so that the counts below cover only this case's start-up.
    dialogos.Caixas.clear();
    ASSERT_NO_FATAL_FAILURE(Iniciar(e));
    ASSERT_EQ(dialogos.Textos("Erro").size(), 1);
    EXPECT_EQ(dialogos.Caixas.size(), 1);
    EXPECT_EQ(Abertas(), c.abertas);
    EXPECT_TRUE(janela->isVisible());
    // The window goes on: a lookup on a closed query is one more error box.
    Localizar(QStringLiteral("11222333000181"));
    // A lookup on an open qrEmpresas adds no box, and one on a closed qrEmpresas adds one. For
    // example, the CONTABANCARIA case ends with false, so two error boxes are expected in total.
    EXPECT_EQ(dialogos.Textos("Erro").size(), c.abertas.last() ? 1 : 2);
    // Drops this case's module and window before the next case starts against another copy.
    programa = {};
  }
}

TEST_F(QuelvaroTest, AnUnreachableDatabaseEndsTheProgramAfterOneErrorBox) {
  teste::TestDbEnv e = env;
  e.Port = 1;  // nothing listens there
  // IniciarPrograma is called directly with the config, so main's reading of the environment is
  // skipped here.
  programa = IniciarPrograma(Config(e), Servicos());
  // Neither the module nor the window is created when the connection fails.
  EXPECT_FALSE(programa.Arquivos);
  EXPECT_FALSE(programa.FormPrin);
  ASSERT_EQ(dialogos.Caixas.size(), 1);
  EXPECT_EQ(dialogos.Caixas[0].Tipo, QStringLiteral("Erro"));
  EXPECT_TRUE(dialogos.Caixas[0].Texto.contains(QStringLiteral("127.0.0.1:1"))) << dialogos.Caixas[0].Texto.toStdString();

  // main's road: the settings come from the environment.
  dialogos.Caixas.clear();
  // The real value is saved and put back right after the run, so the environment's port holds
  // again for later tests.
  const QByteArray porta = qgetenv("QUELVARO_DB_PORT");
  // A port that is not a number makes reading the settings fail, so no connection is attempted and
  // the run ends with exit code 1.
  qputenv("QUELVARO_DB_PORT", "não");
  const int saida = ExecutarPrograma(*qApp, Servicos());
  qputenv("QUELVARO_DB_PORT", porta);
  EXPECT_EQ(saida, 1);
  EXPECT_EQ(dialogos.Caixas, (Caixas{{"Erro", QStringLiteral("Porta do banco de dados inválida: 'não'")}}));
}

TEST_F(QuelvaroTest, ALostDatabaseIsShownOnceAndThePingGoesOn) {
  // A server of this test's own, which it can stop and start while the window is running.
  teste::TestDbServer servidor;
  ASSERT_EQ(servidor.Error(), QString());
  ASSERT_NO_FATAL_FAILURE(Iniciar(servidor.Env()));
  // The handler is called directly instead of waiting out the 5000 ms interval. While the server
  // is up, a tick shows nothing.
  janela->Timer1Timer();
  EXPECT_EQ(dialogos.Caixas, Caixas{});

  ASSERT_TRUE(servidor.Stop());
  // Three failed ticks still give a single box: the loss is reported once, not once per tick, and
  // the timer keeps running.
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
  // The first tick after the restart reconnects without any box, and the lookup that follows finds
  // the company normally.
  janela->Timer1Timer();
  EXPECT_EQ(dialogos.Caixas, Caixas{});
  Localizar(QStringLiteral("55.888.999/0001-49"));
  EXPECT_EQ(janela->LabelEmpresa->text(), QStringLiteral("PAPELARIA ESTRELA LTDA"));
  EXPECT_EQ(dialogos.Caixas, Caixas{});
  ASSERT_TRUE(servidor.Stop());
  // Two ticks after the second stop give exactly one box, so the reconnect made a new loss
  // reportable again.
  janela->Timer1Timer();
  janela->Timer1Timer();
  EXPECT_EQ(dialogos.Textos("Erro").size(), 1);
}

// Started by an update, the program confirms that it runs once its window
// is up, and not before.
TEST_F(QuelvaroTest, ConfirmsToTheUpdaterOnceTheWindowIsUp) {
  int par[2];
  // Connected pair of Unix sockets: the program writes on par[1], and the test reads on par[0].
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, par), 0);
  // The program is told which descriptor to write its confirmation on through this environment
  // variable.
  qputenv(kVariavelConfirmacao, QByteArray::number(par[1]));
  QByteArray recebido;
  bool janelaVisivel = false;
  // ExecutarPrograma blocks in its own event loop until the window closes. This timer runs inside
  // that loop every 10 ms to read the socket and to close the window.
  QTimer leitor;
  QObject::connect(&leitor, &QTimer::timeout, [&] {
    pollfd p{par[0], POLLIN, 0};
    // Zero timeout: the check never blocks, and a tick with nothing to read returns at once.
    if (::poll(&p, 1, 0) <= 0) return;
    char buffer[16];
    const ssize_t n = ::read(par[0], buffer, sizeof buffer);
    if (n > 0) recebido.append(buffer, n);
    // Records whether the main window was visible when found, then closes it, which lets
    // ExecutarPrograma return.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* principal = dynamic_cast<TFormPrin*>(w)) {
        janelaVisivel = principal->isVisible();
        principal->close();
      }
  });
  leitor.start(10);
  EXPECT_EQ(ExecutarPrograma(*qApp, Servicos()), 0);
  // Exactly the three bytes "ok\n", written once.
  EXPECT_EQ(recebido, QByteArray("ok\n"));
  EXPECT_TRUE(janelaVisivel);
  // The confirmation variable is no longer set after the run.
  EXPECT_FALSE(qEnvironmentVariableIsSet(kVariavelConfirmacao));
  ::close(par[0]);
}

// The wired update of the running window, against the test FTP server.
class TAtualizacaoDaJanela : public IAtualizacaoJanela {
 public:
  // Wraps a real TAtualizador behind the window's update interface and records each check's
  // result.
  TAtualizacaoDaJanela(QWidget* AJanela, QProgressBar* ABarra, const QString& APrograma, const TConfigFtp& AConfig)
      : fAtualizador(AJanela, ABarra, APrograma, AConfig) {}
  // Every check's result is appended, so the test can look for raInterrompida after the window
  // closes.
  void VerificaAtualizacao() override { Resultados << fAtualizador.VerificaAtualizacao(); }
  bool Ocupado() const override { return fAtualizador.Ocupado(); }
  void Interrompe() override { fAtualizador.Interrompe(); }
  QList<TResultadoAtualizacao> Resultados;

 private:
  TAtualizador fAtualizador;
};

// "Sair" pressed while the update downloads: asked, the download stops, its
// staging folder goes, and the program ends with its queries closed.
TEST_F(QuelvaroTest, SairDuringADownloadStopsItCleansUpAndEnds) {
  teste::TServidorTeste servidor;
  const QString falta = teste::ServidorDoAmbiente(servidor);
  // Without a reachable FTP test server the test fails; it is not skipped.
  if (!falta.isEmpty()) FAIL() << "FTP test server: " << falta.toStdString();
  const QString nome = teste::NomeUnico(QStringLiteral("desk"));
  teste::TPastas pastas{nome};
  ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(pastas.ArquivoPrograma, QStringLiteral("v1")));
  // The installed program gets a fixed modification time before the archive is built.
  teste::DefineData(pastas.ArquivoPrograma, QDateTime(QDate(2024, 3, 10), QTime(14, 20)));
  const QString arquivo = servidor.Arquivo(nome + QStringLiteral(".zip"));
  // The archive holds the new program plus 600 KiB of random data, so the download takes long
  // enough for Sair to arrive during it.
  ASSERT_NO_FATAL_FAILURE(teste::CriaZip(arquivo, {{nome, teste::Programa(QStringLiteral("v2"))},
                                                   {QStringLiteral("dados.bin"), teste::BytesAleatorios(600 * 1024), false}}));
  // Side file written next to the archive on the server; it is removed again after the run,
  // together with the archive.
  teste::Grava(arquivo + QStringLiteral(".ritmo"), "20000");
  // Snapshot of the whole folder tree, compared at the end to show the staging folder is gone and
  // nothing else changed.
  const auto antes = teste::Retrato(pastas.Raiz.path());
  const QString pastaAntes = QDir::currentPath();
  // The run happens in the work folder; the previous folder is restored before any expectation is
  // checked.
  QDir::setCurrent(pastas.Trabalho);

  TAtualizacaoDaJanela* atualizacaoReal = nullptr;
  TServicosPrin servicos = Servicos();
  // Replaces the update factory so that the window gets a real updater. The raw pointer stays
  // valid while programa owns the window.
  servicos.CriarAtualizacao = [&](QWidget* AJanela, QProgressBar* ABarra) {
    auto a = std::make_unique<TAtualizacaoDaJanela>(AJanela, ABarra, pastas.ArquivoPrograma, servidor.Config);
    atualizacaoReal = a.get();
    return a;
  };
  programa = IniciarPrograma(Config(env), servicos);
  ASSERT_TRUE(programa.FormPrin);
  janela = programa.FormPrin.get();
  bool saiu = false;
  QTimer sair;
  QObject::connect(&sair, &QTimer::timeout, [&] {
    // Clicks Sair only once, and only after the bar is visible and shows progress, so a download
    // is under way.
    if (!saiu && janela->ProgressBar->isVisible() && janela->ProgressBar->value() > 0) {
      saiu = true;
      janela->BotaoSair->click();
    }
  });
  sair.start(20);
  janela->show();
  janela->activateWindow();
  // The events are pumped in 20 ms slices until the window hides or 60 seconds pass.
  const QDeadlineTimer prazo(60000);
  while (janela->isVisible() && !prazo.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // Working folder and server files are restored before the checks, so a failed expectation leaves
  // none of them behind.
  QDir::setCurrent(pastaAntes);
  QFile::remove(arquivo);
  QFile::remove(arquivo + QStringLiteral(".ritmo"));

  EXPECT_TRUE(saiu);
  EXPECT_FALSE(janela->isVisible());
  // The only box is the confirmation question; the stopped download shows no error.
  EXPECT_EQ(dialogos.Caixas,
            (Caixas{{QStringLiteral("Confirma"),
                     QStringLiteral("Uma atualização do sistema está em andamento. Deseja interrompê-la e sair?")}}));
  ASSERT_TRUE(atualizacaoReal);
  EXPECT_TRUE(atualizacaoReal->Resultados.contains(TResultadoAtualizacao::raInterrompida));
  // Ending the program closed all five queries.
  EXPECT_EQ(Abertas(), (QList<bool>{false, false, false, false, false}));
  // The tree matches the first snapshot: the staging folder is gone and the program file is
  // unchanged.
  EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
}

}  // namespace
