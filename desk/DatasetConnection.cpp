// TSqlConnection: one named Qt connection per object, opened on demand.
#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

#include "boleto/base/Error.h"
#include "desk/DadosErros.h"
#include "desk/Dataset.h"

namespace {

const QString kDriver = QStringLiteral("QMYSQL");
// A server that stops answering must not freeze the window for long.
const QString kConnectOptions = QStringLiteral(
    "MYSQL_OPT_CONNECT_TIMEOUT=10;MYSQL_OPT_READ_TIMEOUT=30;MYSQL_OPT_WRITE_TIMEOUT=30");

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
