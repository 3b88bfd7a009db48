#pragma once
// The test database servers of scripts/lib/server-mariadb.sh as the tests
// reach them: the shared server that scripts/test starts (its variables are
// in the environment), private copies of its database, and throwaway servers
// for tests that stop and restart one.
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace teste {

// What server-mariadb.sh prints: the program's SELECT-only login and the
// administrator's.
struct TestDbEnv {
  QString Host;
  int Port = 0;
  QString Name;
  QString User;
  QString Password;
  QString AdminUser;
  QString AdminPassword;
  QString AdminSocket;
  QString Run;
};

// The environment's value of AName; a missing one is a fatal test failure
// that names it and says how the variable is normally set. Use inside
// ASSERT_NO_FATAL_FAILURE.
void RequireEnv(const char* AName, QString* AValue);

// Reads the shared server's variables; a missing one fails the test (fatal).
void ReadTestDbEnv(TestDbEnv* AEnv);

// Reads `export NAME=value` lines as printed by the server script.
TestDbEnv TestDbEnvFromExports(const QString& AText);

// The same values as the program reads them (QUELVARO_DB_*).
QProcessEnvironment ProgramEnvironment(const TestDbEnv& AEnv);

// Runs SQL as the administrator through the mariadb client, in ADatabase
// when given. Returns the client's error text; empty on success.
QString RunAdminSql(const TestDbEnv& AEnv, const QString& ASql, const QString& ADatabase = {});

// A private copy of the shared database (the five tables and their rows),
// readable by the program's login, dropped by the destructor. Tests change
// it freely without disturbing the others. Error() is empty when it was made.
class TestDbCopy {
 public:
  explicit TestDbCopy(const TestDbEnv& AEnv);
  ~TestDbCopy();
  TestDbCopy(const TestDbCopy&) = delete;
  TestDbCopy& operator=(const TestDbCopy&) = delete;

  const QString& Error() const { return fError; }
  const QString& Name() const { return fName; }
  // Runs administrator SQL in the copy; returns the client's error text.
  QString Run(const QString& ASql) const { return RunAdminSql(fEnv, ASql, fName); }

 private:
  TestDbEnv fEnv;
  QString fName;
  QString fError;
};

// A server of its own, started by the constructor in a temporary folder and
// stopped by the destructor (or by the server itself when this process
// ends). Error() is empty when it started.
class TestDbServer {
 public:
  TestDbServer();
  ~TestDbServer();
  TestDbServer(const TestDbServer&) = delete;
  TestDbServer& operator=(const TestDbServer&) = delete;

  const QString& Error() const { return fError; }
  const TestDbEnv& Env() const { return fEnv; }
  // Stop and start again on the same data and port; true on success.
  bool Stop();
  bool Start();
  // Suspends the server process (SIGSTOP) and lets it go on (SIGCONT): a
  // frozen server keeps its port and its links open but answers nothing,
  // like a server that hangs. The destructor lets a frozen server go on
  // before stopping it. True when the signal was sent.
  bool Freeze();
  bool Thaw();

 private:
  bool RunScript(const QString& AScript, QString* AOutput);
  bool Signal(int ASignal);

  std::unique_ptr<QTemporaryDir> fDir;
  TestDbEnv fEnv;
  QString fError;
  bool fFrozen = false;
  int fPid = 0;
};

}  // namespace teste
