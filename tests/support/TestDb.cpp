/*
 * Connects the tests to MariaDB test servers through shell scripts and the mariadb command-line
 * client. The shared server's settings come from environment variables (ReadTestDbEnv), and a
 * private server's come from the export lines its script prints (TestDbEnvFromExports); both fill
 * a TestDbEnv through FromValues. RunAdminSql pipes SQL into the client as the administrator over
 * the socket, and TestDbCopy uses it to clone the listed tables into a uniquely named database and
 * to drop that database on destruction. TestDbServer owns a temporary folder in which it expects
 * the server's stop and start scripts and its pid file, and Freeze and Thaw read that pid to
 * signal the server.
 */
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <QAtomicInteger>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QHash>
#include <QStringList>
#include <functional>

#include <signal.h>

namespace teste {

namespace {

const char* const kComoDefinir =
    "It is exported by scripts/lib/server-mariadb.sh, which scripts/test runs before the "
    "tests; to run a test program by hand: eval \"$(scripts/lib/server-mariadb.sh <dir>)\"";

// The tables TestDbCopy clones, each with its rows; a table not listed here is absent from every
// copy.
const char* const kTabelas[] = {"EMPRESAS", "CONTRIBUICOES", "CONTABANCARIA", "SINDICATO",
                                "CIDADES"};

// Absolute path of a helper script, built from the QUELVARO_SOURCE_DIR string the build defines,
// so tests find it whatever their working directory.
QString Script(const char* AName) {
  return QStringLiteral(QUELVARO_SOURCE_DIR "/scripts/lib/") + QString::fromLatin1(AName);
}

// Undoes the quoting of bash's printf %q for the values the script prints.
QString Unquote(QString AValue) {
  // A value wholly inside single quotes is taken literally between them, so 'a b' gives a b.
  if (AValue.size() >= 2 && AValue.startsWith(u'\'') && AValue.endsWith(u'\''))
    return AValue.mid(1, AValue.size() - 2);
  QString out;
  for (qsizetype i = 0; i < AValue.size(); ++i) {
    if (AValue[i] == u'\\' && i + 1 < AValue.size()) ++i;
    out += AValue[i];
  }
  return out;
}

// Fills every field by variable name, so the environment and the export text map names the same
// way; a missing or non-numeric port becomes 0 through toInt.
TestDbEnv FromValues(const std::function<QString(const char*)>& AValue) {
  TestDbEnv env;
  env.Host = AValue("QUELVARO_DB_HOST");
  env.Port = AValue("QUELVARO_DB_PORT").toInt();
  env.Name = AValue("QUELVARO_DB_NAME");
  env.User = AValue("QUELVARO_DB_USER");
  env.Password = AValue("QUELVARO_DB_PASSWORD");
  env.AdminUser = AValue("QUELVARO_TEST_DB_ADMIN_USER");
  env.AdminPassword = AValue("QUELVARO_TEST_DB_ADMIN_PASSWORD");
  env.AdminSocket = AValue("QUELVARO_TEST_DB_ADMIN_SOCKET");
  env.Run = AValue("QUELVARO_TEST_DB_RUN");
  return env;
}

}  // namespace

// FAIL() returns only from this function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void RequireEnv(const char* AName, QString* AValue) {
  if (!qEnvironmentVariableIsSet(AName))
    FAIL() << "Missing environment variable " << AName << ". " << kComoDefinir;
  *AValue = qEnvironmentVariable(AName);
}

void ReadTestDbEnv(TestDbEnv* AEnv) {
  const char* const names[] = {"QUELVARO_DB_HOST",          "QUELVARO_DB_PORT",
                               "QUELVARO_DB_NAME",          "QUELVARO_DB_USER",
                               "QUELVARO_DB_PASSWORD",      "QUELVARO_TEST_DB_ADMIN_USER",
                               "QUELVARO_TEST_DB_ADMIN_PASSWORD", "QUELVARO_TEST_DB_ADMIN_SOCKET",
                               "QUELVARO_TEST_DB_RUN"};
  // Every name is checked before any field is filled, so a test stops at the first missing
  // variable and AEnv is left untouched; value is only a scratch target.
  QString value;
  for (const char* name : names) ASSERT_NO_FATAL_FAILURE(RequireEnv(name, &value));
  *AEnv = FromValues([](const char* name) { return qEnvironmentVariable(name); });
}

TestDbEnv TestDbEnvFromExports(const QString& AText) {
  QHash<QString, QString> values;
  // Static, so the pattern is compiled once. Lines are trimmed before matching, so indentation or
  // a trailing CR does not hide an export; other output lines are ignored, and a name printed
  // twice keeps its last value.
  static const QRegularExpression line(QStringLiteral("^export ([A-Z_]+)=(.*)$"));
  for (const QString& text : AText.split(u'\n')) {
    const auto match = line.match(text.trimmed());
    if (match.hasMatch()) values.insert(match.captured(1), Unquote(match.captured(2)));
  }
  return FromValues([&](const char* name) { return values.value(QString::fromLatin1(name)); });
}

// Holds only the five program variables in an otherwise empty environment, so a process started
// with it sees no administrator login and nothing else from the parent.
QProcessEnvironment ProgramEnvironment(const TestDbEnv& AEnv) {
  QProcessEnvironment env;
  env.insert(QStringLiteral("QUELVARO_DB_HOST"), AEnv.Host);
  env.insert(QStringLiteral("QUELVARO_DB_PORT"), QString::number(AEnv.Port));
  env.insert(QStringLiteral("QUELVARO_DB_NAME"), AEnv.Name);
  env.insert(QStringLiteral("QUELVARO_DB_USER"), AEnv.User);
  env.insert(QStringLiteral("QUELVARO_DB_PASSWORD"), AEnv.Password);
  return env;
}

// The password goes in MYSQL_PWD, and --no-defaults keeps option files out of the connection. The
// SQL is written to standard input and the channel is closed, so the client reads to the end and
// exits; the call allows 10 s to start and 60 s to finish.
QString RunAdminSql(const TestDbEnv& AEnv, const QString& ASql, const QString& ADatabase) {
  QProcess client;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("MYSQL_PWD"), AEnv.AdminPassword);
  client.setProcessEnvironment(env);
  QStringList args = {QStringLiteral("--no-defaults"), QStringLiteral("--protocol=socket"),
                      QStringLiteral("--socket=") + AEnv.AdminSocket,
                      QStringLiteral("--user=") + AEnv.AdminUser,
                      QStringLiteral("--default-character-set=utf8mb4"), QStringLiteral("--batch")};
  if (!ADatabase.isEmpty()) args << ADatabase;
  client.start(QStringLiteral("mariadb"), args);
  if (!client.waitForStarted(10000)) return QStringLiteral("mariadb client did not start");
  client.write(ASql.toUtf8());
  client.closeWriteChannel();
  if (!client.waitForFinished(60000)) return QStringLiteral("mariadb client did not finish");
  // A crash or nonzero exit returns the client's standard error, or a fixed text when that is
  // empty, so every failure gives a non-empty result.
  if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
    const QString error = QString::fromUtf8(client.readAllStandardError()).trimmed();
    return error.isEmpty() ? QStringLiteral("mariadb client failed") : error;
  }
  return QString();
}

TestDbCopy::TestDbCopy(const TestDbEnv& AEnv) : fEnv(AEnv) {
  // The counter is shared by every copy in this process, and the pid separates test programs: with
  // Name base and pid 4242, successive copies are base_copia_4242_1, base_copia_4242_2, and so on.
  static QAtomicInteger<int> counter;
  fName = QStringLiteral("%1_copia_%2_%3")
              .arg(AEnv.Name)
              .arg(QCoreApplication::applicationPid())
              .arg(++counter);
  // One script creates the database, copies each table's structure with LIKE and then its rows,
  // and grants the program's login SELECT on the copy from any host.
  QString sql = QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4;\n").arg(fName);
  for (const char* tabela : kTabelas)
    sql += QStringLiteral("CREATE TABLE `%1`.`%3` LIKE `%2`.`%3`;\n"
                          "INSERT INTO `%1`.`%3` SELECT * FROM `%2`.`%3`;\n")
               .arg(fName, AEnv.Name, QString::fromLatin1(tabela));
  sql += QStringLiteral("GRANT SELECT ON `%1`.* TO '%2'@'%';\n").arg(fName, AEnv.User);
  fError = RunAdminSql(fEnv, sql);
}

// Runs even when construction failed; IF EXISTS keeps that from erring, and the result is ignored.
TestDbCopy::~TestDbCopy() {
  RunAdminSql(fEnv, QStringLiteral("DROP DATABASE IF EXISTS `%1`;\n").arg(fName));
}

// Runs the server script with the temporary folder as its argument and reads the connection from
// its export lines. Any failure sets fError and ends construction early, so callers must check
// Error().
TestDbServer::TestDbServer() : fDir(std::make_unique<QTemporaryDir>()) {
  if (!fDir->isValid()) {
    fError = QStringLiteral("no temporary folder: ") + fDir->errorString();
    return;
  }
  QString output;
  if (!RunScript(Script("server-mariadb.sh"), &output)) return;
  fEnv = TestDbEnvFromExports(output);
  // A zero port means the output had no usable QUELVARO_DB_PORT line; the whole output goes into
  // the error to show what was printed.
  if (fEnv.Port == 0) fError = QStringLiteral("the server script printed no port: ") + output;
}

// A frozen server is sent SIGCONT before the stop script runs; the stop runs only when the folder
// exists, and its result is ignored.
TestDbServer::~TestDbServer() {
  if (fFrozen) Thaw();
  if (fDir->isValid()) RunScript(fDir->path() + QStringLiteral("/mariadb.stop"), nullptr);
}

// Stop and Start run scripts from the folder without the folder argument, so no output is
// captured.
bool TestDbServer::Stop() { return RunScript(fDir->path() + QStringLiteral("/mariadb.stop"), nullptr); }

bool TestDbServer::Start() {
  return RunScript(fDir->path() + QStringLiteral("/mariadb.start"), nullptr);
}

bool TestDbServer::Freeze() {
  if (!Signal(SIGSTOP)) return false;
  fFrozen = true;
  // The signal is delivered on its way: wait until every thread of the
  // server is stopped, so that nothing is answered after this returns.
  const QDeadlineTimer prazo(10000);
  // Polls about every 10 ms for up to 10 s.
  while (!prazo.hasExpired()) {
    const QDir tarefas(QStringLiteral("/proc/%1/task").arg(fPid));
    const QStringList lista = tarefas.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // An empty task list, as when /proc has no such process, counts as not stopped, so the loop
    // keeps waiting.
    bool parado = !lista.isEmpty();
    for (const QString& tarefa : lista) {
      // The state follows the command name in parentheses: "T" is stopped.
      QFile stat(tarefas.filePath(tarefa) + QStringLiteral("/stat"));
      // A task whose stat cannot be opened, such as one that just ended, is skipped and does not
      // hold back the result.
      if (!stat.open(QIODevice::ReadOnly)) continue;
      const QByteArray linha = stat.readAll();
      // The last ')' is used because the command name may itself contain parentheses; the state is
      // two bytes later, after a space, so "12 (mariadbd) T ..." gives 'T'. Lower-case 't' is the
      // traced-stop state, and a line too short gives '?', which counts as not stopped.
      const qsizetype fim = linha.lastIndexOf(')');
      const char estado = fim >= 0 && fim + 2 < linha.size() ? linha[fim + 2] : '?';
      if (estado != 'T' && estado != 't') parado = false;
    }
    if (parado) return true;
    QThread::msleep(10);
  }
  // fFrozen stays true here, so the destructor still sends SIGCONT.
  fError = QStringLiteral("the server did not stop in 10 s");
  return false;
}

bool TestDbServer::Thaw() {
  if (!Signal(SIGCONT)) return false;
  fFrozen = false;
  return true;
}

// Reads the pid afresh on each call, since a restart through Start may change it; fPid keeps the
// last one for Freeze's /proc polling. An unreadable, non-numeric or non-positive pid sets fError
// without signalling, which also keeps kill away from 0 and negative values, which address process
// groups.
bool TestDbServer::Signal(int ASignal) {
  QFile file(fDir->path() + QStringLiteral("/mariadb/server.pid"));
  bool ok = false;
  const pid_t pid = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&ok) : 0;
  if (!ok || pid <= 0) {
    fError = QStringLiteral("no server pid in ") + file.fileName();
    return false;
  }
  fPid = pid;
  if (::kill(pid, ASignal) != 0) {
    fError = QStringLiteral("kill(%1, %2) failed").arg(pid).arg(ASignal);
    return false;
  }
  return true;
}

// Each script gets the full environment plus this program's pid, and it gets the folder only when
// output is wanted, which is the server-script case.
bool TestDbServer::RunScript(const QString& AScript, QString* AOutput) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // If this test program dies, its server goes with it.
  env.insert(QStringLiteral("QUELVARO_DB_OWNER_PID"),
             QString::number(QCoreApplication::applicationPid()));
  process.setProcessEnvironment(env);
  QStringList args = {AScript};
  if (AOutput) args << fDir->path();
  // Waits up to 120 s; a timeout, crash or nonzero exit sets fError with the script path and its
  // standard error.
  process.start(QStringLiteral("bash"), args);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    fError = AScript + QStringLiteral(" failed: ") +
             QString::fromUtf8(process.readAllStandardError()).trimmed();
    return false;
  }
  if (AOutput) *AOutput = QString::fromUtf8(process.readAllStandardOutput());
  return true;
}

}  // namespace teste
