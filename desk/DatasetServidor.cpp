// The calls to the server on the connection's thread.
#include "desk/DatasetServidor.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "desk/DadosErros.h"

namespace dados {

namespace {

// The client gives up after 3 s without the server's greeting and after
// 5 s without an answer to a read or a write (the client reads and writes
// once, with no retry). The desk's SELECTs are answered in well under a
// second; a server silent for 5 s is taken as lost, and the next call links
// anew.
const QString kConnectOptions = QStringLiteral(
    "MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=5;MYSQL_OPT_WRITE_TIMEOUT=5");
// A fetch shows a sign of life every so many rows.
constexpr size_t kLinhasPorSinal = 256;

// The client library's own failures, which it words in English, said in
// Portuguese with their code; the server's texts are shown as they are.
struct TFalhaDoCliente {
  int Codigo;
  const char* Texto;
};
constexpr TFalhaDoCliente kFalhasDoCliente[] = {
    {2002, "não foi possível conectar ao servidor"},
    {2003, "não foi possível conectar ao servidor"},
    {2005, "servidor desconhecido"},
    {2006, "o servidor encerrou a conexão"},
    {2013, "a conexão com o servidor caiu ou ele não respondeu a tempo"},
    {2026, "falha na conexão segura (SSL)"},
};

QString ServerText(const QSqlError& AError) {
  bool ok = false;
  const int code = AError.nativeErrorCode().toInt(&ok);
  for (const TFalhaDoCliente& f : kFalhasDoCliente)
    if (ok && f.Codigo == code)
      return QString::fromUtf8(f.Texto) + QStringLiteral(", erro ") + QString::number(code);
  const QString text = AError.databaseText().trimmed();
  return text.isEmpty() ? AError.driverText().trimmed() : text;
}

// Client-side failures (the client library's codes 2000 to 2999) and a
// server going down leave the link unusable.
bool IsLostLink(const QSqlError& AError) {
  bool ok = false;
  const int code = AError.nativeErrorCode().toInt(&ok);
  if (!ok) return false;
  const int kServerShutdown = 1053, kConnectionKilled = 1927;
  return (code >= 2000 && code < 3000) || code == kServerShutdown || code == kConnectionKilled;
}

}  // namespace

QString DriverSql() { return QStringLiteral("QMYSQL"); }

QString AbrirLink(QSqlDatabase& ADb, const TLink& ALink) {
  if (!ADb.isValid()) return DadosErros::kDriverIndisponivel.arg(DriverSql());
  if (ADb.isOpen()) return QString();
  ADb.setHostName(ALink.Servidor);
  ADb.setPort(ALink.Porta);
  ADb.setDatabaseName(ALink.Banco);
  ADb.setUserName(ALink.Usuario);
  ADb.setPassword(ALink.Senha);
  ADb.setConnectOptions(kConnectOptions);
  if (ADb.open()) return QString();
  return DadosErros::kFalhaConexao.arg(ALink.Banco, ALink.Servidor, QString::number(ALink.Porta),
                                       ServerText(ADb.lastError()));
}

QString PingarLink(QSqlDatabase& ADb, const TLink& ALink) {
  const QString falha = AbrirLink(ADb, ALink);
  if (!falha.isEmpty()) return falha;
  QString texto;
  {
    QSqlQuery query(ADb);
    if (query.exec(QStringLiteral("SELECT 1"))) return QString();
    texto = ServerText(query.lastError());
  }
  ADb.close();
  return DadosErros::kFalhaPing.arg(texto);
}

void SelecionarNoLink(QSqlDatabase& ADb, const TLink& ALink, const QString& ASQL, const QStringList& AParametros,
                      const QVariantList& AValores, TResultadoSql& AResultado, const std::function<void()>& ASinal) {
  TResultadoSql& r = AResultado;
  r.FalhaConexao = AbrirLink(ADb, ALink);
  if (!r.FalhaConexao.isEmpty()) return;
  QSqlError erro;
  {
    QSqlQuery query(ADb);
    query.setForwardOnly(true);
    bool ok;
    if (AParametros.isEmpty()) {
      ok = query.exec(ASQL);
    } else {
      ok = query.prepare(ASQL);
      for (qsizetype i = 0; ok && i < AParametros.size(); ++i)
        query.bindValue(QLatin1Char(':') + AParametros[i], AValores.value(i));
      ok = ok && query.exec();
    }
    if (ok) {
      const QSqlRecord record = query.record();
      for (int col = 0; col < record.count(); ++col) {
        r.Colunas << record.fieldName(col);
        r.Tipos << record.field(col).metaType().id();
      }
      while (query.next()) {
        std::vector<QVariant> linha;
        linha.reserve(static_cast<size_t>(record.count()));
        for (int col = 0; col < record.count(); ++col) linha.push_back(query.value(col));
        r.Linhas.push_back(std::move(linha));
        if (r.Linhas.size() % kLinhasPorSinal == 0 && ASinal) ASinal();
      }
    }
    erro = query.lastError();
  }
  if (!erro.isValid()) {
    r.Ok = true;
    return;
  }
  r.Linhas.clear();
  r.TextoServidor = ServerText(erro);
  r.LinkPerdido = IsLostLink(erro);
  // A lost link stays broken: close it so that the next call links anew.
  if (r.LinkPerdido) ADb.close();
}

}  // namespace dados
