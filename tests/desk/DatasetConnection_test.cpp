// A server stopped while the program runs. Each test starts a server of its
// own, so that stopping it disturbs no other test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include "boleto/base/Error.h"
#include "desk/Dataset.h"
#include "desk/Tabelas.h"
#include "support/QtPrinters.h"
#include "support/TestDb.h"

namespace {

QString Erro(const std::function<void()>& AChamada) {
  try {
    AChamada();
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return QString();
}

TEST(DatasetConnection, PingFailsWhileTheServerIsDownAndConnectsAgainAfter) {
  teste::TestDbServer servidor;
  ASSERT_EQ(servidor.Error(), "");
  TArquivos arquivos(ConfigBancoDe(teste::ProgramEnvironment(servidor.Env())));
  TSqlConnection& conexao = *arquivos.IBSindicato;
  EXPECT_EQ(Erro([&] { conexao.Ping(); }), "");

  ASSERT_TRUE(servidor.Stop()) << servidor.Error().toStdString();
  const QString perdida = Erro([&] { conexao.Ping(); });
  EXPECT_TRUE(perdida.startsWith("O banco de dados não responde: ")) << perdida.toStdString();
  EXPECT_FALSE(conexao.Connected());
  // The next tick tries a new link, which the stopped server refuses.
  const QString recusada = Erro([&] { conexao.Ping(); });
  EXPECT_TRUE(recusada.startsWith("Falha ao conectar ao banco de dados sindicato em 127.0.0.1:"))
      << recusada.toStdString();

  ASSERT_TRUE(servidor.Start()) << servidor.Error().toStdString();
  EXPECT_EQ(Erro([&] { conexao.Ping(); }), "");
  EXPECT_TRUE(conexao.Connected());
  EXPECT_EQ(Erro([&] { arquivos.AbrirConsultas(); }), "");
}

// A server that hangs (its process suspended) keeps its port and its open
// links but answers nothing: the ping, run by the window's timer, must give
// up on it within a few seconds, on the open link and on a new one alike.
TEST(DatasetConnection, PingOfAServerThatStopsAnsweringGivesUpWithinSeconds) {
  teste::TestDbServer servidor;
  ASSERT_EQ(servidor.Error(), "");
  TArquivos arquivos(ConfigBancoDe(teste::ProgramEnvironment(servidor.Env())));
  arquivos.AbrirConsultas();
  TSqlConnection& conexao = *arquivos.IBSindicato;
  ASSERT_EQ(Erro([&] { conexao.Ping(); }), "");

  ASSERT_TRUE(servidor.Freeze()) << servidor.Error().toStdString();
  struct Caso {
    const char* rotulo;
    const char* inicio;
  };
  const Caso casos[] = {
      {"the open link", "O banco de dados não responde: "},
      {"a new link", "Falha ao conectar ao banco de dados sindicato em 127.0.0.1:"},
      {"a new link again", "Falha ao conectar ao banco de dados sindicato em 127.0.0.1:"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QElapsedTimer relogio;
    relogio.start();
    const QString erro = Erro([&] { conexao.Ping(); });
    const qint64 ms = relogio.elapsed();
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.inicio))) << erro.toStdString();
    // The timeouts are a few seconds; the bound leaves room for a loaded
    // machine and still catches the half-minute waits of the client's
    // defaults.
    EXPECT_LT(ms, 9000) << erro.toStdString();
    EXPECT_FALSE(conexao.Connected());
  }

  ASSERT_TRUE(servidor.Thaw()) << servidor.Error().toStdString();
  EXPECT_EQ(Erro([&] { conexao.Ping(); }), "");
  EXPECT_TRUE(conexao.Connected());
}

TEST(DatasetConnection, DetailsLeftEmptyByALostServerAreReadAgainAfterItReturns) {
  teste::TestDbServer servidor;
  ASSERT_EQ(servidor.Error(), "");
  TArquivos arquivos(ConfigBancoDe(teste::ProgramEnvironment(servidor.Env())));
  arquivos.AbrirConsultas();
  ASSERT_EQ(arquivos.qContribuicoes->RecordCount(), 5);  // company 101

  ASSERT_TRUE(servidor.Stop()) << servidor.Error().toStdString();
  const QString erro = Erro([&] { arquivos.qrEmpresas->Locate("CNPJCPF", QStringLiteral("12345678909")); });
  // The detail read first on the lost link; the client says how it lost it.
  const QRegularExpression perdida(QRegularExpression::anchoredPattern(QStringLiteral(
      "Falha na consulta qrCidades: o banco de dados não responde \\((a conexão com o servidor caiu ou ele não "
      "respondeu a tempo, erro 2013|o servidor encerrou a conexão, erro 2006)\\)")));
  EXPECT_TRUE(perdida.match(erro).hasMatch()) << erro.toStdString();
  // The master moved; neither detail keeps the rows of the company before.
  EXPECT_EQ(arquivos.qrEmpresas->FieldByName("MATRICULA").AsInteger(), 102);
  EXPECT_TRUE(arquivos.qContribuicoes->IsEmpty());
  EXPECT_TRUE(arquivos.qrCidades->IsEmpty());
  EXPECT_FALSE(arquivos.IBSindicato->Connected());

  ASSERT_TRUE(servidor.Start()) << servidor.Error().toStdString();
  EXPECT_TRUE(arquivos.qrEmpresas->Locate("CNPJCPF", QStringLiteral("12345678909")));
  EXPECT_EQ(arquivos.qContribuicoes->RecordCount(), 2);
  EXPECT_EQ(arquivos.qrCidades->FieldByName("NOME").AsString(), "SANTA ROSA DO NORTE VELHO");
}

// The last guard: a call that shows no sign of life for the connection's
// longest silence is given up by its caller, whatever the client's own
// timeouts (here shortened below them, so that the guard is what acts).
// The call left running closes its link when it ends, and the next call
// links anew once the server answers.
TEST(DatasetConnection, ACallSilentForTooLongIsGivenUpAndTheNextLinksAnew) {
  teste::TestDbServer servidor;
  ASSERT_EQ(servidor.Error(), "");
  TArquivos arquivos(ConfigBancoDe(teste::ProgramEnvironment(servidor.Env())));
  arquivos.AbrirConsultas();
  TSqlConnection& conexao = *arquivos.IBSindicato;
  conexao.SetSilencioMaximo(1000);

  ASSERT_TRUE(servidor.Freeze()) << servidor.Error().toStdString();
  const QString erro = Erro([&] { arquivos.qrEmpresas->Locate("CNPJCPF", QStringLiteral("12345678909")); });
  // The first detail waited for gives up; the other is not asked again.
  EXPECT_TRUE(erro.startsWith("Falha na consulta ")) << erro.toStdString();
  EXPECT_TRUE(erro.endsWith(": o banco de dados não responde há 1 segundos e a consulta foi abandonada. "
                            "Tente de novo."))
      << erro.toStdString();
  EXPECT_FALSE(conexao.Connected());
  EXPECT_TRUE(arquivos.qContribuicoes->IsEmpty());
  EXPECT_TRUE(arquivos.qrCidades->IsEmpty());
  const QString ping = Erro([&] { conexao.Ping(); });
  EXPECT_EQ(ping, "O banco de dados em 127.0.0.1:" + QString::number(servidor.Env().Port) +
                      " não responde há 1 segundos: a operação foi abandonada. Tente de novo.");

  ASSERT_TRUE(servidor.Thaw()) << servidor.Error().toStdString();
  conexao.SetSilencioMaximo(TSqlConnection::kSilencioMaximo);
  EXPECT_TRUE(arquivos.qrEmpresas->Locate("CNPJCPF", QStringLiteral("12345678909")));
  EXPECT_EQ(arquivos.qContribuicoes->RecordCount(), 2);
  EXPECT_EQ(arquivos.qrCidades->FieldByName("NOME").AsString(), "SANTA ROSA DO NORTE VELHO");
  EXPECT_TRUE(conexao.Connected());
  // The calls given up have ended too; their ends are told to this thread
  // by its events.
  QCoreApplication::processEvents();
  EXPECT_FALSE(conexao.Busy());
}

}  // namespace
