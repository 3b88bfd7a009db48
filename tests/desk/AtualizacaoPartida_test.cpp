// What a start of the program does with an update that no guard watches:
// the decision over real files, then whole updates with real processes
// (the test FTP server, the desk's wired updater, its guard and a program
// that starts as the desk does) whose guard, and desk, are killed.
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QProcess>
#include <QThread>

#include "AtualizacaoTeste.h"
#include "desk/AtualizacaoErros.h"
#include "desk/AtualizacaoInstalacao.h"
#include "desk/AtualizacaoPartida.h"

namespace {

using P = TPartida;

// ---- the decision, over files laid out by the install's own journal -------

// A program's folder as an install leaves it once the new program is under
// the program's name (the journal's steps taken by TInstalacao, as the
// updater takes them): "leia.txt" replaced, "novo.txt" added, the backup
// replaced.
struct TInstalado {
  teste::TPastas pastas{QStringLiteral("prog")};
  TArquivosLocais arquivos;
  QString preparo = pastas.Programa + QStringLiteral("/.prog.novo-Ab12Cd");
  QString backup = pastas.Trabalho + QStringLiteral("/prog.BAK");
  QString diario = preparo + QStringLiteral("/diario");
  QMap<QString, QString> antes;

  // The old program (aAntigo) and its files, then the install of aNovo, up
  // to and with the new program unless aSemPrograma; then the journal
  // lines aDepois ("P", "C", "X"), in order.
  void Instala(const QByteArray& aDepois, bool aSemPrograma = false, const QByteArray& aAntigo = {},
               const QByteArray& aNovo = {}) {
    teste::Grava(pastas.ArquivoPrograma, aAntigo.isEmpty() ? teste::Programa(QStringLiteral("v1")) : aAntigo);
    QFile::setPermissions(pastas.ArquivoPrograma, QFile::permissions(pastas.ArquivoPrograma) | QFileDevice::ExeOwner);
    teste::Grava(pastas.Programa + QStringLiteral("/leia.txt"), "velho leia");
    teste::Grava(backup, "backup de antes");
    antes = teste::Retrato(QFileInfo(pastas.Programa).path());
    const QString nome = QFileInfo(pastas.ArquivoPrograma).fileName();
    const QString novo = preparo + QStringLiteral("/novos/") + nome;
    teste::Grava(novo, aNovo.isEmpty() ? teste::Programa(QStringLiteral("v2")) : aNovo);
    QFile::setPermissions(novo, QFile::permissions(pastas.ArquivoPrograma));
    teste::Grava(preparo + QStringLiteral("/novos/leia.txt"), "novo leia");
    teste::Grava(preparo + QStringLiteral("/novos/novo.txt"), "novo");
    TInstalacao instalacao(arquivos, preparo);
    instalacao.Inicia(backup);
    instalacao.Comeca();
    instalacao.Coloca(QStringLiteral("leia.txt"));
    instalacao.Coloca(QStringLiteral("novo.txt"));
    if (!aSemPrograma) {
      instalacao.TrocaBackup(pastas.ArquivoPrograma);
      instalacao.Coloca(nome);
    }
    for (const char linha : aDepois) teste::Grava(diario, teste::Le(diario) + linha + '\n');
  }
};

// Every state a start can find, with and without the folder's lock free:
// a guard's lock leaves the journal alone; a first start of the new
// program is its trial, one after a counted start undoes it; a start that
// the guard made is the counted one; the journal's last word ("C" or "X")
// stands; an install that never placed the new program is undone.
TEST(VerificaPartida, TriesKeepsOrUndoesAsTheJournalSays) {
  struct Caso {
    const char* rotulo;
    QByteArray linhas;
    bool semPrograma, travada, proprio, pelaGuarda;
    P partida;
    const char* fimDiario;  // the journal's last line after the start; nullptr: the folder is gone
    const char* versao;     // the program file afterwards
  };
  const Caso casos[] = {
      {"a guard holds the folder", "P", false, true, true, false, P::ppNormal, "P", "v2"},
      {"a guard holds the folder, the start is its own", "P", false, true, true, true, P::ppNormal, "P", "v2"},
      {"first start after a guard that never started it", "", false, false, true, false, P::ppExperimental, "P", "v2"},
      {"the start the dead guard made", "P", false, false, true, true, P::ppExperimental, "P", "v2"},
      {"a start after one that never confirmed", "P", false, false, true, false, P::ppDesfeita, nullptr, "v1"},
      {"a start after two", "PP", false, false, true, false, P::ppDesfeita, nullptr, "v1"},
      {"confirmed", "PC", false, false, true, false, P::ppNormal, nullptr, "v2"},
      {"confirmed, then undone", "PCX", false, false, true, false, P::ppDesfeita, nullptr, "v1"},
      {"an undo cut short, the old program starts", "PX", false, false, false, false, P::ppDesfeita, nullptr, "v1"},
      {"the new program never placed", "", true, false, false, false, P::ppDesfeita, nullptr, "v1"},
      {"another program's bytes in this process", "", false, false, false, false, P::ppNormal, "R prog", "v2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TInstalado i;
    ASSERT_NO_FATAL_FAILURE(i.Instala(c.linhas, c.semPrograma));
    const QByteArray deixado = teste::Le(i.diario);

    std::shared_ptr<void> guarda;
    if (c.travada) guarda = TArquivosLocais().Trava(i.pastas.Programa);
    const TResultadoPartida r = VerificaPartida(i.arquivos, i.pastas.ArquivoPrograma, c.proprio, c.pelaGuarda);
    EXPECT_EQ(r.Partida, c.partida);
    EXPECT_EQ(r.Falha, QString());
    EXPECT_EQ(bool(r.Trava), c.partida == P::ppExperimental);
    EXPECT_EQ(teste::ExecutaPrograma(i.pastas.ArquivoPrograma, i.pastas.Trabalho), QString::fromLatin1(c.versao));
    if (!c.fimDiario) {
      EXPECT_FALSE(QFileInfo::exists(i.preparo));
      if (QLatin1String(c.versao) == QLatin1String("v1"))
        EXPECT_EQ(teste::Retrato(i.pastas.Raiz.path()), i.antes);
      else
        EXPECT_EQ(teste::Le(i.pastas.Programa + QStringLiteral("/leia.txt")), QByteArray("novo leia"));
      continue;
    }
    const QByteArray agora = teste::Le(i.diario);
    EXPECT_EQ(agora, c.partida == P::ppExperimental && !c.pelaGuarda ? deixado + "P\n" : deixado);
    EXPECT_TRUE(agora.endsWith('\n' + QByteArray(c.fimDiario) + '\n')) << agora.toStdString();
    if (c.partida == P::ppExperimental) {
      // A second start meanwhile finds the lock taken and leaves it alone.
      EXPECT_EQ(VerificaPartida(i.arquivos, i.pastas.ArquivoPrograma, true, false).Partida, P::ppNormal);
      EXPECT_EQ(teste::Le(i.diario), agora);
    }
  }
}

// A power cut leaves a journal's last line without its end: it counts for
// nothing, also once a start has written after it.
TEST(VerificaPartida, ALineCutShortCountsForNothing) {
  for (const char* cortada : {"C", "X", "P"}) {
    SCOPED_TRACE(cortada);
    TInstalado i;
    ASSERT_NO_FATAL_FAILURE(i.Instala(""));
    teste::Grava(i.diario, teste::Le(i.diario) + cortada);
    EXPECT_EQ(VerificaPartida(i.arquivos, i.pastas.ArquivoPrograma, true, false).Partida, P::ppExperimental);
    EXPECT_TRUE(teste::Le(i.diario).endsWith(QByteArray("R prog\n") + cortada + "*\nP\n"))
        << teste::Le(i.diario).toStdString();
    const TInstalacao::TEstado e = TInstalacao(i.arquivos, i.preparo).Estado(QStringLiteral("prog"));
    EXPECT_EQ(e.Partidas, 1);
    EXPECT_FALSE(e.Confirmada);
    EXPECT_FALSE(e.Desfazendo);
  }
}

// The local disk, the power cut once the first Corte bytes of the next
// journal write are down (when it has more).
struct TArquivosCortados : TArquivosLocais {
  int Corte = -1;
  bool Cortou = false;
  void Acrescenta(const QString& a, const QByteArray& d) override {
    if (Corte < 0 || d.size() <= Corte) return TArquivosLocais::Acrescenta(a, d);
    TArquivosLocais::Acrescenta(a, d.left(Corte));
    Corte = -1;
    Cortou = true;
    throw EFalhaDisco(QStringLiteral("energia cortada"));
  }
};

// A power cut leaves a line cut short, and a second one cuts the write of
// the start after it at each of its bytes: the start after that still
// counts no line that was never written whole, and puts everything back,
// the backup of before included.
TEST(VerificaPartida, TwoPowerCutsInARowCountNoLineThatWasNeverWhole) {
  struct Caso {
    const char* rotulo;
    bool backupTrocado;  // the backup's step was taken before the cut line
    QByteArray cortada;
  };
  const Caso casos[] = {
      {"the backup's line, cut after its letter and blank", false, "B "},
      {"the backup's line, cut after its letter", false, "B"},
      {"the program's line, cut in its name", true, "R pro"},
  };
  for (const Caso& c : casos) {
    for (int corte = 0;; ++corte) {
      SCOPED_TRACE(std::string(c.rotulo) + ", second cut after byte " + std::to_string(corte));
      TInstalado i;
      ASSERT_NO_FATAL_FAILURE(i.Instala("", true));
      if (c.backupTrocado) TInstalacao(i.arquivos, i.preparo).TrocaBackup(i.pastas.ArquivoPrograma);
      teste::Grava(i.diario, teste::Le(i.diario) + c.cortada);
      TArquivosCortados cortados;
      cortados.Corte = corte;
      VerificaPartida(cortados, i.pastas.ArquivoPrograma, false, false);
      if (cortados.Cortou) {
        const TResultadoPartida r = VerificaPartida(i.arquivos, i.pastas.ArquivoPrograma, false, false);
        EXPECT_EQ(r.Falha, QString());
        EXPECT_EQ(r.Partida, P::ppDesfeita);
      }
      EXPECT_FALSE(QFileInfo::exists(i.preparo));
      EXPECT_EQ(teste::Retrato(i.pastas.Raiz.path()), i.antes);
      if (!cortados.Cortou) break;
    }
  }
}

// VerificaPartida in a child process that folder permissions bind: under
// root, the child takes an ordinary user's id, the folder aRaiz given to
// that user first (root passes over every permission). Gives the child's
// result.
TResultadoPartida VerificaComoUsuario(const QString& aRaiz, const QString& aPrograma) {
  constexpr uid_t kNinguem = 65534;
  if (::geteuid() == 0) {
    QDirIterator it(aRaiz, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    (void)::lchown(QFile::encodeName(aRaiz).constData(), kNinguem, kNinguem);
    while (it.hasNext()) (void)::lchown(QFile::encodeName(it.next()).constData(), kNinguem, kNinguem);
  }
  int canal[2];
  if (::pipe(canal) != 0) return {P::ppNormal, nullptr, QStringLiteral("pipe")};
  const pid_t filho = ::fork();
  if (filho == 0) {
    ::close(canal[0]);
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNinguem) != 0 || ::setuid(kNinguem) != 0))
      ::_exit(9);
    TArquivosLocais arquivos;
    const TResultadoPartida r = VerificaPartida(arquivos, aPrograma, true, false);
    const QByteArray resposta = QByteArray::number(static_cast<int>(r.Partida)) + ' ' + r.Falha.toUtf8();
    (void)::write(canal[1], resposta.constData(), static_cast<size_t>(resposta.size()));
    ::_exit(0);
  }
  ::close(canal[1]);
  QByteArray resposta;
  char buffer[4096];
  for (ssize_t n; (n = ::read(canal[0], buffer, sizeof buffer)) > 0;) resposta.append(buffer, n);
  ::close(canal[0]);
  ::waitpid(filho, nullptr, 0);
  const qsizetype espaco = resposta.indexOf(' ');
  if (espaco < 0) return {P::ppNormal, nullptr, QStringLiteral("o processo filho não respondeu")};
  return {static_cast<P>(resposta.left(espaco).toInt()), nullptr, QString::fromUtf8(resposta.mid(espaco + 1))};
}

// A staging folder (or a part of it) that cannot be read is no staging
// folder without files: the start says so and leaves it, journal and all,
// and once it can be read again the next start puts everything back.
TEST(VerificaPartida, AStagingFolderThatCannotBeReadIsLeftForTheNextStart) {
  for (const char* fechada : {"", "/guardados"}) {
    SCOPED_TRACE(fechada);
    TInstalado i;
    ASSERT_NO_FATAL_FAILURE(i.Instala("P"));
    const QString pasta = i.preparo + QString::fromLatin1(fechada);
    ASSERT_TRUE(QFile::setPermissions(pasta, QFileDevice::WriteOwner));
    const TResultadoPartida r = VerificaComoUsuario(i.pastas.Raiz.path(), i.pastas.ArquivoPrograma);
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(r.Partida, P::ppNormal);
    EXPECT_FALSE(r.Falha.isEmpty());
    EXPECT_TRUE(teste::Le(i.diario).endsWith("P\n") || teste::Le(i.diario).endsWith("X\n")) << teste::Le(i.diario).toStdString();

    EXPECT_EQ(VerificaPartida(i.arquivos, i.pastas.ArquivoPrograma, true, false).Partida, P::ppDesfeita);
    EXPECT_FALSE(QFileInfo::exists(i.preparo));
    EXPECT_EQ(teste::Retrato(i.pastas.Raiz.path()), i.antes);
  }
}

// The new program's word and an undo meet under the journal's lock: the
// first to write wins, and a confirmation never lands on an undo.
TEST(ConfirmaPartida, TheConfirmationAndTheUndoCannotBothWin) {
  TInstalado i;
  ASSERT_NO_FATAL_FAILURE(i.Instala("P"));
  TArquivosLocais& arquivos = i.arquivos;
  const QString& diario = i.diario;
  const QString programa = i.pastas.ArquivoPrograma;
  TInstalacao instalacao(arquivos, i.preparo);
  EXPECT_TRUE(ConfirmaPartida(arquivos, programa));
  EXPECT_TRUE(teste::Le(diario).endsWith("P\nC\n"));
  EXPECT_FALSE(instalacao.Abandona(true));  // confirmed: a start's undo gives way
  EXPECT_TRUE(teste::Le(diario).endsWith("P\nC\n"));
  EXPECT_TRUE(ConfirmaPartida(arquivos, programa));  // once is enough
  EXPECT_TRUE(teste::Le(diario).endsWith("P\nC\n"));

  EXPECT_TRUE(instalacao.Abandona(false));  // the guard, which killed the program, undoes anyway
  EXPECT_TRUE(teste::Le(diario).endsWith("C\nX\n"));
  EXPECT_FALSE(ConfirmaPartida(arquivos, programa));
  EXPECT_FALSE(instalacao.Confirma());
  EXPECT_TRUE(teste::Le(diario).endsWith("C\nX\n"));
}

// ---- whole updates, real processes -------------------------------------

const QDateTime kPrograma(QDate(2024, 3, 10), QTime(14, 20, 10));

// Processes whose command line holds aTexto, but this one.
QList<qint64> Processos(const QByteArray& aTexto) {
  QList<qint64> pids;
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    if (pid.toInt() <= 0 || pid.toInt() == ::getpid()) continue;
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (f.open(QIODevice::ReadOnly) && f.readAll().contains(aTexto)) pids << pid.toLongLong();
  }
  return pids;
}

bool Espera(const std::function<bool()>& aCondicao, int aMs) {
  QElapsedTimer relogio;
  relogio.start();
  while (!aCondicao()) {
    if (relogio.elapsed() > aMs) return false;
    QThread::msleep(20);
  }
  return true;
}

// A program folder whose program file is a copy of the program that
// starts as the desk does, its version appended; markers of its starts in
// "marcas".
struct TCena {
  QString nome = teste::NomeUnico(QStringLiteral("quelvaro"));
  teste::TPastas pastas{nome};
  QString marcas = pastas.Raiz.filePath(QStringLiteral("marcas"));
  QString segue = pastas.Raiz.filePath(QStringLiteral("segue"));
  QByteArray programa = teste::Le(QStringLiteral(QUELVARO_UPDATE_PROGRAM));

  TCena() { QDir().mkpath(marcas); }
  ~TCena() {
    for (const qint64 pid : Processos(nome.toUtf8())) ::kill(static_cast<pid_t>(pid), SIGKILL);
  }
  QByteArray Versao(const char* aVersao) const { return programa + "\n#versao " + aVersao + "\n"; }
  void GravaPrograma(const char* aVersao) const {
    teste::Grava(pastas.ArquivoPrograma, Versao(aVersao));
    QFile::setPermissions(pastas.ArquivoPrograma, QFile::permissions(pastas.ArquivoPrograma) | QFileDevice::ExeOwner);
  }
  void Prepara(QProcess& aProcesso, const QString& aParada = {}) const {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QUELVARO_TESTE_MARCAS"), marcas);
    ambiente.insert(QStringLiteral("QUELVARO_TESTE_SEGUE"), segue);
    ambiente.insert(QStringLiteral("QUELVARO_CHAVE_ATUALIZACAO"), QString());
    if (!aParada.isEmpty()) ambiente.insert(QStringLiteral("QUELVARO_TESTE_PARA"), aParada);
    aProcesso.setProcessEnvironment(ambiente);
    aProcesso.setWorkingDirectory(pastas.Trabalho);
  }
  // A start of the program file, to its end; gives what it printed, and in
  // aCodigo its exit code (-1: killed or crashed).
  QString Inicia(const QStringList& aArgumentos = {}, int* aCodigo = nullptr, const QString& aParada = {}) const {
    QProcess p;
    Prepara(p, aParada);
    p.start(pastas.ArquivoPrograma, aArgumentos);
    if (!p.waitForFinished(60000)) {
      p.kill();
      p.waitForFinished();
    }
    if (aCodigo) *aCodigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  QStringList Marcas(const QString& aVersao) const {
    return QString::fromLatin1(teste::Le(marcas + QStringLiteral("/iniciado-") + aVersao))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  QStringList Preparos() const {
    return QDir(pastas.Programa).entryList({QLatin1Char('.') + nome + QStringLiteral(".novo-*")},
                                           QDir::AllEntries | QDir::Hidden);
  }
};

// A start that undoes a release is itself killed after any of its steps:
// the next start finishes the undo and the old program runs, the folder as
// it was before the install.
TEST(PreparaPartida, AStartKilledAtAnyStepOfTheUndoLeavesItToTheNextStart) {
  int passo = 1;
  for (;; ++passo) {
    SCOPED_TRACE(passo);
    TCena cena;
    ASSERT_FALSE(cena.programa.isEmpty());
    TInstalado i;
    i.pastas.ArquivoPrograma = cena.pastas.ArquivoPrograma;  // the scene's folders, the install's steps
    i.pastas.Programa = cena.pastas.Programa;
    i.pastas.Trabalho = cena.pastas.Trabalho;
    i.preparo = cena.pastas.Programa + QStringLiteral("/.") + cena.nome + QStringLiteral(".novo-Ab12Cd");
    i.diario = i.preparo + QStringLiteral("/diario");
    i.backup = cena.pastas.Trabalho + QLatin1Char('/') + cena.nome + QStringLiteral(".BAK");
    // Installed and started once by its guard, which then died.
    ASSERT_NO_FATAL_FAILURE(i.Instala("P", false, cena.Versao("v1"), cena.Versao("cai")));
    const auto& antes = i.antes;

    const QString saida = cena.Inicia({}, nullptr, QString::number(passo));
    if (!saida.contains(QStringLiteral("parado %1\n").arg(passo))) {
      // No step left to stop at: this start undid it all and ran the old program.
      EXPECT_EQ(cena.Marcas(QStringLiteral("v1")).size(), 1) << saida.toStdString();
      EXPECT_EQ(teste::Retrato(cena.pastas.Raiz.path(), true), antes);
      break;
    }
    EXPECT_TRUE(cena.Marcas(QStringLiteral("v1")).isEmpty());
    int codigo = -1;
    cena.Inicia({}, &codigo);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(cena.Marcas(QStringLiteral("v1")).size(), 1);
    EXPECT_TRUE(cena.Marcas(QStringLiteral("cai")).isEmpty());
    EXPECT_EQ(teste::Retrato(cena.pastas.Raiz.path(), true), antes);
    EXPECT_EQ(teste::Le(cena.pastas.ArquivoPrograma), cena.Versao("v1"));
  }
  EXPECT_GE(passo, 6);  // the mark, the program, the backup, the files, the journal, the folder
}

// The old program runs the update check; the new program has come up and
// waits (for the file "segue"); then the guard is killed, with the desk
// before it (a power cut) or alone. A new program that then crashes
// before its window is up is undone by the next start, which runs the old
// program in its place; a desk still running undoes it at once, without
// its pause. A new program that confirms after its guard died is kept, by
// the next start as well; a desk still running has undone it by then, and
// it ends without confirming. While the guard waits, a start of the new
// program file leaves the journal alone.
TEST(PreparaPartida, AReleaseThatCrashesIsUndoneWithoutItsGuard) {
  teste::TServidorTeste servidor;
  const QString falta = teste::ServidorDoAmbiente(servidor);
  if (!falta.isEmpty()) FAIL() << "FTP test server: " << falta.toStdString();
  struct Caso {
    const char* rotulo;
    const char* versao;
    bool deskMorre;
    bool mantida;
  };
  const Caso casos[] = {
      {"crashes, desk and guard killed", "cai", true, false},
      {"crashes, only the guard killed", "cai", false, false},
      {"confirms after desk and guard were killed", "bom", true, true},
      {"confirms after only the guard was killed", "bom", false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TCena cena;
    ASSERT_FALSE(cena.programa.isEmpty());
    const QString& nome = cena.nome;
    const QString arquivo = servidor.Arquivo(nome + QStringLiteral(".zip"));
    const auto remove = qScopeGuard([&] { QFile::remove(arquivo); });
    const QByteArray v1 = cena.Versao("v1");
    cena.GravaPrograma("v1");
    teste::DefineData(cena.pastas.ArquivoPrograma, kPrograma);
    ASSERT_NO_FATAL_FAILURE(teste::Grava(cena.pastas.Programa + QStringLiteral("/dados/tabela.bin"), "dados velhos"));
    ASSERT_NO_FATAL_FAILURE(teste::CriaZip(arquivo, {{nome, cena.Versao(c.versao), true, 0100755},
                                                     {QStringLiteral("dados/tabela.bin"), "dados novos", false}}));
    teste::DefineData(arquivo, kPrograma.addSecs(120));
    const auto antes = teste::Retrato(cena.pastas.Programa);
    const auto trabalhoAntes = teste::Retrato(cena.pastas.Trabalho);

    QProcess desk;
    cena.Prepara(desk);
    desk.start(cena.pastas.ArquivoPrograma, {QStringLiteral("verifica")});
    ASSERT_TRUE(desk.waitForStarted());
    const QString novo = QString::fromLatin1(c.versao);
    ASSERT_TRUE(Espera([&] { return !cena.Marcas(novo).isEmpty() || desk.state() != QProcess::Running; }, 90000));
    ASSERT_EQ(cena.Marcas(novo).size(), 1) << desk.readAllStandardOutput().toStdString();
    // The guard: the old program run again, the staging folder among its arguments.
    const QList<qint64> guardas = Processos(QByteArray("/.") + nome.toUtf8() + ".novo-");
    ASSERT_EQ(guardas.size(), 1);

    // The guard holds the folder: a start of the new program file changes nothing.
    ASSERT_EQ(cena.Preparos().size(), 1);
    const QString diario = cena.pastas.Programa + QLatin1Char('/') + cena.Preparos()[0] + QStringLiteral("/diario");
    const QByteArray journal = teste::Le(diario);
    EXPECT_TRUE(journal.endsWith("\nP\n")) << journal.toStdString();
    EXPECT_EQ(cena.Inicia({QStringLiteral("versao")}).trimmed(), novo);
    EXPECT_EQ(teste::Le(diario), journal);

    if (c.deskMorre) {
      desk.kill();
      desk.waitForFinished();
    }
    ::kill(static_cast<pid_t>(guardas[0]), SIGKILL);
    if (!c.deskMorre) {
      // The desk ends the journal as soon as its guard is gone, far within
      // the new program's 30 s.
      QElapsedTimer relogio;
      relogio.start();
      ASSERT_TRUE(desk.waitForFinished(20000));
      EXPECT_LT(relogio.elapsed(), 20000);
      const QString saida = QString::fromUtf8(desk.readAllStandardOutput());
      EXPECT_TRUE(saida.contains(QStringLiteral("erro: ") + AtualizacaoErros::kVigiaSemResposta + QLatin1Char('\n') +
                                 AtualizacaoErros::kVersaoAnteriorRestaurada + QLatin1Char('\n')))
          << saida.toStdString();
      EXPECT_TRUE(saida.contains(QStringLiteral("resultado 2\n"))) << saida.toStdString();
      EXPECT_EQ(teste::Le(cena.pastas.ArquivoPrograma), v1);
    }
    teste::Grava(cena.segue, "segue");
    const auto pidNovo = static_cast<pid_t>(cena.Marcas(novo)[0].toLongLong());
    ASSERT_TRUE(Espera([&] { return ::kill(pidNovo, 0) != 0; }, 20000));
    if (novo == QLatin1String("bom")) {
      EXPECT_EQ(cena.Marcas(c.deskMorre ? QStringLiteral("bom-confirmado") : QStringLiteral("bom-recusado")).size(), 1);
    }
    // The fault: with no guard left, the broken release is still in place.
    if (c.deskMorre) {
      EXPECT_EQ(teste::Le(cena.pastas.ArquivoPrograma), cena.Versao(c.versao));
    }

    // The next start.
    int codigo = -1;
    cena.Inicia({}, &codigo);
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(cena.Preparos().isEmpty()) << cena.Preparos().join(' ').toStdString();
    if (c.mantida) {
      EXPECT_EQ(teste::Le(cena.pastas.ArquivoPrograma), cena.Versao(c.versao));
      EXPECT_EQ(teste::Le(cena.pastas.Programa + QStringLiteral("/dados/tabela.bin")), QByteArray("dados novos"));
      EXPECT_EQ(teste::Le(cena.pastas.Trabalho + QLatin1Char('/') + nome + QStringLiteral(".BAK")), v1);
      EXPECT_EQ(cena.Marcas(novo).size(), 2);
      EXPECT_TRUE(cena.Marcas(QStringLiteral("v1")).isEmpty());
    } else {
      EXPECT_EQ(teste::Retrato(cena.pastas.Programa), antes);
      EXPECT_EQ(teste::Retrato(cena.pastas.Trabalho), trabalhoAntes);
      EXPECT_EQ(cena.Marcas(QStringLiteral("v1")).size(), 1);  // the old program ran, in the start's place
      EXPECT_EQ(cena.Marcas(novo).size(), 1);
    }
  }
}

}  // namespace
