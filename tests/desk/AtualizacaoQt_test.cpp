// The real dialogs-and-bar side, process start and the wired updater.
#include "desk/AtualizacaoQt.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>

#include "AtualizacaoTeste.h"

namespace {

TEST(TTelaQt, ShowsMovesAndHidesTheBarScalingHugeSizes) {
  struct Caso {
    const char* rotulo;
    qint64 maximo;
    QList<qint64> posicoes;
    int maximoBarra;
    int valorFinal;
  };
  const qint64 cincoGiga = 5LL * 1024 * 1024 * 1024;
  const Caso casos[] = {
      {"small", 1000, {0, 10, 999, 1000}, 1000, 1000},
      {"empty file", 0, {0}, 1, 0},
      {"past the maximum is clamped", 100, {150}, 100, 100},
      {"larger than an int", cincoGiga, {cincoGiga / 2, cincoGiga}, int(cincoGiga / 3), int(cincoGiga / 3)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QWidget janela;
    auto* barra = new QProgressBar(&janela);
    barra->hide();
    janela.show();
    TTelaQt tela(&janela, barra);
    tela.MostraProgresso(c.maximo);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->maximum(), c.maximoBarra);
    for (qint64 p : c.posicoes) tela.Progresso(p);
    EXPECT_EQ(barra->value(), c.valorFinal);
    tela.OcultaProgresso();
    EXPECT_FALSE(barra->isVisible());
  }
}

// With no bar, or with a bar its window has already destroyed, the screen
// shows nothing and touches nothing, and a step of the download still runs
// the pending window messages.
TEST(TTelaQt, WithoutABarStillRunsTheWindowMessages) {
  struct Caso {
    const char* rotulo;
    bool barraDestruida;
  };
  const Caso casos[] = {
      {"no bar given", false},
      {"the bar destroyed after the screen was made", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    auto* barra = c.barraDestruida ? new QProgressBar : nullptr;
    TTelaQt tela(nullptr, barra);
    delete barra;
    tela.MostraProgresso(10);
    bool rodou = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&rodou] { rodou = true; }, Qt::QueuedConnection);
    tela.Progresso(5);
    EXPECT_TRUE(rodou);
    tela.OcultaProgresso();
  }
}

// The started program confirms on its descriptor 3 that it runs; it runs
// in the given folder, and the variable that named the descriptor is gone
// for its children once the desk has confirmed.
TEST(TProcessosQt, StartsTheProgramInTheGivenFolderAndWaitsForItsConfirmation) {
  QTemporaryDir raiz;
  const QString programa = raiz.filePath(QStringLiteral("prog"));
  teste::Grava(programa, "#!/bin/sh\npwd > pasta-de-trabalho\necho \"$QUELVARO_ATUALIZACAO_FD\" > fd\n"
                         "echo ok >&3\nsleep 1\n");
  QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
  const QString trabalho = raiz.filePath(QStringLiteral("trab"));
  QDir().mkpath(trabalho);
  int esperas = 0;
  TProcessosQt().Inicia(programa, trabalho, 10000, [&] { ++esperas; });
  EXPECT_EQ(QString::fromUtf8(teste::Le(trabalho + "/pasta-de-trabalho")).trimmed(),
            QFileInfo(trabalho).canonicalFilePath());
  EXPECT_EQ(teste::Le(trabalho + "/fd"), QByteArray("3\n"));
}

// The guard's side seen from the desk: a guard that ends without a word
// leaves the journal alone (the desk's check ends the update) and says so; a
// guard that cannot be started leaves the end to the desk, which starts the
// program itself and, once it confirms, drops the staging folder.
TEST(TProcessosQt, ConcludesThroughTheGuardOrItself) {
  struct Caso {
    const char* rotulo;
    QString vigia;
    QString erro;
    bool preparoFica;
  };
  const Caso casos[] = {
      {"a guard that ends without a word", QStringLiteral("/bin/true"),
       QStringLiteral("O processo que acompanhava o início da nova versão terminou sem informar o resultado"),
       true},
      {"no guard can start", QStringLiteral("/nao/existe/vigia"), {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QTemporaryDir raiz;
    const QString programa = raiz.filePath(QStringLiteral("prog"));
    teste::Grava(programa, "#!/bin/sh\necho ok >&3\n");
    QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
    const QString preparo = raiz.filePath(QStringLiteral(".prog.novo-x"));
    teste::Grava(preparo + QStringLiteral("/diario"), "T /x/prog.BAK\nI\n");
    TArquivosLocais arquivos;
    int esperas = 0;
    const QString erro = TProcessosQt(c.vigia).Conclui(
        arquivos, TConclusao{programa, raiz.path(), preparo, 10000, nullptr}, [&] { ++esperas; });
    EXPECT_EQ(erro, c.erro);
    EXPECT_EQ(QFileInfo::exists(preparo), c.preparoFica);
    if (c.preparoFica) {
      EXPECT_EQ(teste::Le(preparo + QStringLiteral("/diario")), QByteArray("T /x/prog.BAK\nI\n"));
    }
  }
}

// A program that cannot start, exits, crashes or stays silent is refused,
// saying which; a silent one is killed when its time is up.
TEST(TProcessosQt, RefusesAProgramThatDoesNotComeUp) {
  QTemporaryDir raiz;
  struct Caso {
    const char* rotulo;
    QByteArray conteudo;  // empty: no file
    QString mensagem;
  };
  const QString programa = raiz.filePath(QStringLiteral("prog"));
  const QString naoInicia = QStringLiteral("Não foi possível executar: %1 (arquivo ou pasta inexistente)").arg(programa);
  const QString semResposta = QStringLiteral("a nova versão não confirmou que abriu em 2 s e foi encerrada");
  const Caso casos[] = {
      {"no file", {}, naoInicia},
      {"a missing interpreter", "#!/nao/existe/interpretador\n", naoInicia},
      {"exits", teste::ProgramaQueNaoConfirma(QStringLiteral("exit 3")),
       QStringLiteral("a nova versão encerrou antes de abrir (código de saída 3)")},
      {"an ELF missing a shared library", teste::ElfSemBiblioteca(),
       QStringLiteral("a nova versão encerrou antes de abrir (código de saída 127)")},
      {"crashes", teste::ProgramaQueNaoConfirma(QStringLiteral("kill -SEGV $$")),
       QStringLiteral("a nova versão caiu antes de abrir (sinal 11)")},
      {"closes its descriptor and goes on", teste::ProgramaQueNaoConfirma(QStringLiteral("exec 3>&-\nsleep 60")),
       semResposta},
      {"stays silent", teste::ProgramaQueNaoConfirma(QStringLiteral("sleep 60")), semResposta},
      {"writes something else", teste::ProgramaQueNaoConfirma(QStringLiteral("echo pronto >&3\nsleep 60")),
       QStringLiteral("a nova versão respondeu \"pronto\\x0a\" em vez da confirmação de que abriu e foi encerrada")},
      {"writes the confirmation after something else",
       teste::ProgramaQueNaoConfirma(QStringLiteral("printf 'xok\\n' >&3\nsleep 60")),
       QStringLiteral("a nova versão respondeu \"xok\\x0a\" em vez da confirmação de que abriu e foi encerrada")},
      {"forks and exits", teste::ProgramaQueNaoConfirma(QStringLiteral("sleep 60 &\necho $! > \"$(dirname \"$0\")/filho-pid\"\nexit 0")),
       QStringLiteral("a nova versão encerrou antes de abrir (código de saída 0)")},
      {"forks, then dies of a signal",
       teste::ProgramaQueNaoConfirma(QStringLiteral("sleep 60 &\necho $! > \"$(dirname \"$0\")/filho-pid\"\nkill -KILL $$")),
       QStringLiteral("a nova versão caiu antes de abrir (sinal 9)")},
  };
  // Still running a while after the refusal (a killed process takes a moment
  // to go; a zombie, which an orphan's parent may reap late, counts as gone).
  const auto vivo = [](const QByteArray& aPid) {
    const auto rodando = [&] {
      if (aPid.isEmpty() || ::kill(aPid.toInt(), 0) != 0) return false;
      const QByteArray estado = teste::Le(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(aPid)));
      const qsizetype fim = estado.lastIndexOf(')');
      return fim < 0 || estado.mid(fim + 2, 1) != "Z";
    };
    for (int i = 0; i < 100 && rodando(); ++i) QThread::msleep(50);
    return rodando();
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QFile::remove(programa);
    QFile::remove(raiz.filePath(QStringLiteral("iniciado-pid")));
    QFile::remove(raiz.filePath(QStringLiteral("filho-pid")));
    if (!c.conteudo.isEmpty()) {
      teste::Grava(programa, c.conteudo);
      QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
    }
    QElapsedTimer relogio;
    relogio.start();
    try {
      TProcessosQt().Inicia(programa, raiz.path(), 1500, {});
      ADD_FAILURE() << "confirmed";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.mensagem);
    }
    // Nothing it started goes on running the program being refused.
    for (const char* arquivo : {"iniciado-pid", "filho-pid"}) {
      const QByteArray pid = teste::Le(raiz.filePath(QString::fromLatin1(arquivo))).trimmed();
      EXPECT_FALSE(vivo(pid)) << arquivo << " " << pid.constData() << " still running";
    }
  }
}

// A program started by an update confirms once, on the descriptor the
// variable names, and forgets the variable; without it nothing happens.
TEST(ConfirmaInicio, WritesOkOnTheNamedDescriptorOnceAndForgetsTheVariable) {
  int par[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, par), 0);
  qputenv(kVariavelConfirmacao, QByteArray::number(par[1]));
  ConfirmaInicio();
  EXPECT_FALSE(qEnvironmentVariableIsSet(kVariavelConfirmacao));
  char buffer[16] = {};
  EXPECT_EQ(::read(par[0], buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "ok\n");
  EXPECT_EQ(::read(par[0], buffer, sizeof buffer), 0);  // its end is closed
  ConfirmaInicio();                                      // no variable: nothing
  ::close(par[0]);
}

// The wired updater reaches the server and finds nothing for a program that
// has no archive there.
TEST(TAtualizador, ChecksAgainstTheServerWithTheRealServices) {
  teste::TServidorTeste servidor;
  const QString falta = teste::ServidorDoAmbiente(servidor);
  if (!falta.isEmpty()) FAIL() << "FTP test server: " << falta.toStdString();
  QTemporaryDir raiz;
  const QString programa = raiz.filePath(teste::NomeUnico(QStringLiteral("sem-arquivo")));
  ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(programa, QStringLiteral("v1")));
  QWidget janela;
  QProgressBar barra(&janela);
  TAtualizador atualizador(&janela, &barra, programa, servidor.Config);
  EXPECT_FALSE(atualizador.Ocupado());
  EXPECT_EQ(atualizador.VerificaAtualizacao(), TResultadoAtualizacao::raSemAtualizacao);
  EXPECT_FALSE(barra.isVisible());
}

}  // namespace
