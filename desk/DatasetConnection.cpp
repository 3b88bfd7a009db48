// TSqlConnection: one named Qt connection per object, opened on demand.
#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

#include "boleto/base/Error.h"
#include "desk/DadosErros.h"
#include "desk/Dataset.h"

namespace {

const QString kDriver = QStringLiteral("QMYSQL");
// Every call runs on the window's thread, the timer's ping among them, so a
// server that stops answering must not freeze the window for long: the
// client gives up after 3 s without the server's greeting and after 5 s
// without an answer to a read or a write (the client reads and writes once,
// with no retry). The desk's SELECTs are answered in well under a second;
// a server silent for 5 s is taken as lost, and the next call links anew.
const QString kConnectOptions = QStringLiteral(
    "MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=5;MYSQL_OPT_WRITE_TIMEOUT=5");

QString ServerText(const QSqlError& AError) {
  const QString text = AError.databaseText().trimmed();
  return text.isEmpty() ? AError.driverText().trimmed() : text;
}

}  // namespace

TSqlConnection::TSqlConnection(TComponent* AOwner) : TComponent(AOwner) {
  static QAtomicInteger<quint64> counter;
  fConnectionName = QStringLiteral("quelvaro-%1").arg(++counter);
  QSqlDatabase::addDatabase(kDriver, fConnectionName);
}

TSqlConnection::~TSqlConnection() {
  Destroying();
  Close();
  QSqlDatabase::removeDatabase(fConnectionName);
}

QSqlDatabase TSqlConnection::Database() const {
  return QSqlDatabase::database(fConnectionName, false);
}

bool TSqlConnection::Connected() const { return Database().isOpen(); }

void TSqlConnection::Connect() {
  QSqlDatabase db = Database();
  if (!db.isValid()) throw ECobException(DadosErros::kDriverIndisponivel.arg(kDriver));
  if (db.isOpen()) return;
  db.setHostName(fServer);
  db.setPort(fPort);
  db.setDatabaseName(fDatabaseName);
  db.setUserName(fUsername);
  db.setPassword(fPassword);
  db.setConnectOptions(kConnectOptions);
  if (!db.open()) {
    const QString text = ServerText(db.lastError());
    throw ECobException(
        DadosErros::kFalhaConexao.arg(fDatabaseName, fServer, QString::number(fPort), text));
  }
}

void TSqlConnection::Close() {
  QSqlDatabase db = Database();
  if (db.isOpen()) db.close();
}

void TSqlConnection::Ping() {
  Connect();
  bool answered = false;
  QString failure;
  {
    QSqlQuery query(Database());
    answered = query.exec(QStringLiteral("SELECT 1"));
    if (!answered) failure = ServerText(query.lastError());
  }
  if (answered) return;
  Close();
  throw ECobException(DadosErros::kFalhaPing.arg(failure));
}
