#pragma once
// A small dataset layer over Qt SQL for the desk: a connection, queries that
// hold their rows with a current row, declared fields checked on opening,
// key search and master/detail refresh. Only reading: nothing here writes.
//
// Ownership: connections and queries are components; their owner (the data
// module) frees them. A query refers to one connection and at most one
// master query; both links are cleared when the other side goes away.
//
// Failures raise ECobException. Database failures carry the server's own
// text (the client library's own failures, a lost link among them, said in
// Portuguese); the other messages come from DadosErros.h and name the query
// and the field or value at fault.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "boleto/base/Component.h"
#include "boleto/base/Dates.h"

// Kinds of declared fields and the column kinds each accepts:
// ftFloat any number; ftInteger whole numbers; ftString, ftFixedChar and
// ftMemo text (ftMemo also binary text); ftDate and ftDateTime dates with or
// without time of day.
enum TFieldType { ftFloat, ftInteger, ftString, ftFixedChar, ftDate, ftDateTime, ftMemo };

struct TFieldDef {
  const char* FieldName;
  TFieldType DataType;
};

class TSqlQuery;
namespace dados {
struct TLink;
}

// One column of a query, read from the query's current row. A query without
// a current row (closed or empty) reads as null: empty text, 0, date 0.
class TField {
 public:
  const QString& FieldName() const { return fFieldName; }
  TFieldType DataType() const { return fDataType; }

  bool IsNull() const;
  QVariant Value() const;
  // Numbers in the general Brazilian form ("1234", "0,033"), dates as
  // dd/mm/yyyy, date-times with the time when it is not 0.
  QString AsString() const;
  // Text is read as a Brazilian or plain decimal number; a date gives its
  // day count. Raises naming the text when it is not a number.
  double AsFloat() const;
  // AsFloat rounded to the nearest whole number.
  int AsInteger() const;
  // Days since 30/12/1899 (0 when null). Text is read as dd/mm/yyyy; raises
  // naming the text when it is not a date. A number is taken as a day count.
  cob::TDateTime AsDateTime() const;

 private:
  friend class TSqlQuery;
  TField(const TSqlQuery* ADataSet, int AIndex, QString AFieldName, TFieldType ADataType)
      : fDataSet(ADataSet), fIndex(AIndex), fFieldName(std::move(AFieldName)),
        fDataType(ADataType) {}

  const TSqlQuery* fDataSet;
  int fIndex;
  QString fFieldName;
  TFieldType fDataType;
};

// What one SELECT gave: the columns of its result (names and Qt type ids)
// and every row, or why it gave nothing.
struct TResultadoSql {
  // The link could not be opened: the whole message.
  QString FalhaConexao;
  bool Ok = false;
  // When !Ok: the server's (or the client's) text, and whether the link to
  // the server was lost with it (the link is then closed).
  QString TextoServidor;
  bool LinkPerdido = false;
  QStringList Colunas;
  QList<int> Tipos;
  std::vector<std::vector<QVariant>> Linhas;
};

// The link to one MySQL (MariaDB) server through Qt's QMYSQL driver.
//
// Every call to the server runs on a thread of the connection's own, which
// holds the Qt connection; the calls run one after the other in the order
// made. A caller waits for an answer that does not come at once with the
// events of its thread running (the window paints, timers tick), only the
// user's input held back until the answer comes; a caller without an
// application, or whose application is quitting, blocks. Calls are made from the thread that
// created the connection.
//
// A server that hangs is given up by the client within a few seconds (the
// link's timeouts: 3 s to connect, 5 s for an answer). As a last guard a
// caller whose call has shown no sign of life for SilencioMaximo() ms stops
// waiting and raises; the call is left to end on the connection's thread,
// which then closes the link so that the next call links anew.
class TSqlConnection : public TComponent {
 public:
  // A wait this long is reported to OnWait.
  static constexpr int kAvisoEspera = 300;
  static constexpr int kSilencioMaximo = 10000;

  explicit TSqlConnection(TComponent* AOwner = nullptr);
  // Waits for the call running on the connection's thread, if any.
  ~TSqlConnection() override;

  // How long a caller waits for a call that shows no sign of life
  // (kSilencioMaximo unless set).
  int SilencioMaximo() const { return fSilencioMaximo; }
  void SetSilencioMaximo(int AMs) { fSilencioMaximo = AMs; }

  const QString& Server() const { return fServer; }
  void SetServer(const QString& AValue) { fServer = AValue; }
  int Port() const { return fPort; }
  void SetPort(int AValue) { fPort = AValue; }
  const QString& DatabaseName() const { return fDatabaseName; }
  void SetDatabaseName(const QString& AValue) { fDatabaseName = AValue; }
  const QString& Username() const { return fUsername; }
  void SetUsername(const QString& AValue) { fUsername = AValue; }
  const QString& Password() const { return fPassword; }
  void SetPassword(const QString& AValue) { fPassword = AValue; }

  // Opens the link; does nothing when it is open. Raises with the driver's
  // text when the server cannot be reached or refuses the login. The new
  // settings take effect at the next Connect.
  void Connect();
  // Closes the link; the queries keep the rows they hold.
  void Close();
  bool Connected() const;
  // Asks the server to answer. A closed link is opened first. When the
  // server does not answer, the broken link is closed and the call raises
  // with the server's text; the next call opens a new link. Nothing is
  // retried. With AComEntrada the user's input runs too while the answer
  // is waited for: for a caller that holds no row half-way, such as a
  // timer.
  void Ping(bool AComEntrada = false);

  // Runs the SELECT ASQL on the connection's thread, the values bound to
  // the parameters named (":NAME" in the SQL), a closed link opened first,
  // and waits for all its rows. AConsulta names the query in the message
  // raised when the wait is given up.
  TResultadoSql Select(const QString& AConsulta, const QString& ASQL, const QStringList& AParametros,
                       const QVariantList& AValores);

  // A call is on its way (waited for or not).
  bool Busy() const { return fPendentes > 0; }
  // A caller on this thread waits for an answer now.
  bool Waiting() const { return fEsperas > 0; }

  // Called on this thread: OnWait(true) once a wait has lasted
  // kAvisoEspera ms, OnWait(false) when it ends; OnAnswer after each call
  // that reached the server or failed to, with whether it answered.
  std::function<void(bool AEsperando)> OnWait;
  std::function<void(bool ARespondeu)> OnAnswer;

 private:
  struct TTarefa;
  class TTrabalhador;

  dados::TLink Link() const;
  std::shared_ptr<TTarefa> Postar(std::function<void(QSqlDatabase&, TTarefa&)> ATrabalho);
  void Concluir(const std::shared_ptr<TTarefa>& ATarefa);
  // Waits at most AMs for the call to be done on the connection's thread;
  // whether it is.
  bool AguardarFeita(const std::shared_ptr<TTarefa>& ATarefa, int AMs);
  // Waits for the call without running events, at most SilencioMaximo()
  // ms of silence; the call is concluded or abandoned.
  void Bloquear(const std::shared_ptr<TTarefa>& ATarefa);
  // Waits for the call; raises AAbandono when it is given up.
  void Esperar(const std::shared_ptr<TTarefa>& ATarefa, const QString& AAbandono, bool AComEntrada = false);
  // The message of a call to the server given up, and SilencioMaximo() in
  // whole seconds, rounded up, as the messages give it.
  QString SemResposta() const;
  QString SegundosDeSilencio() const;

  QString fServer;
  int fPort = 3306;
  QString fDatabaseName;
  QString fUsername;
  QString fPassword;
  std::unique_ptr<QObject> fRetorno;
  std::unique_ptr<TTrabalhador> fTrabalhador;
  std::shared_ptr<std::atomic<bool>> fAberta;
  int fSilencioMaximo = kSilencioMaximo;
  int fPendentes = 0;
  int fEsperas = 0;
  bool fAvisando = false;
};

// A query with its SQL as written and its declared fields. Opening runs the
// SQL, checks every declared field against the result (present, of a
// compatible kind; further columns are ignored) and loads the rows; a query
// without declared fields takes every column of the result.
//
// Parameters are written ":NAME" in the SQL. A query with a master takes
// each parameter from the master's field of the same name in the master's
// current row (null while the master is closed or empty), and runs again
// whenever the master's current row moves to a row with other values. A
// refresh that fails leaves the detail open and empty (never holding the
// rows of another master row) and is tried again at the next move.
class TSqlQuery : public TComponent {
 public:
  explicit TSqlQuery(TComponent* AOwner = nullptr);
  ~TSqlQuery() override;

  TSqlConnection* Connection() const { return fConnection; }
  void SetConnection(TSqlConnection* AValue);
  const QString& SQL() const { return fSQL; }
  // Raises while the query is open.
  void SetSQL(const QString& AValue);
  void SetFieldDefs(std::vector<TFieldDef> AValue);
  TSqlQuery* MasterSource() const { return fMaster; }
  void SetMasterSource(TSqlQuery* AValue);
  // The parameter names of the SQL, in order of first appearance.
  QStringList ParamNames() const;

  // Opens the query (a closed connection is connected first). On failure
  // the query stays closed and the call raises with the server's text; when
  // the link to the server was lost, the connection is closed so that the
  // next use connects anew.
  void Open();
  void Close();
  bool Active() const { return fActive; }

  void First();
  void Next();
  void Prior();
  void Last();
  // True after Next past the last row, and on an empty query.
  bool Eof() const { return fEof; }
  bool Bof() const { return fBof; }
  int RecordCount() const;
  // The current row counted from 1; 0 without a current row.
  int RecNo() const;
  bool IsEmpty() const { return fRows.empty(); }

  // Exact search: the key field names joined by ";" and one value per
  // field; text compares case-sensitively, numbers by value, dates by day;
  // a null value matches a null field only. A hit makes the row current and
  // returns true; a miss leaves the current row as it was and returns false.
  bool Locate(const QString& AKeyFields, const QVariantList& AKeyValues);
  bool Locate(const QString& AKeyFields, std::initializer_list<QVariant> AKeyValues) {
    return Locate(AKeyFields, QVariantList(AKeyValues));
  }
  bool Locate(const QString& AKeyField, const QVariant& AKeyValue);

  int FieldCount() const { return static_cast<int>(fFields.size()); }
  const TField& Fields(int AIndex) const { return *fFields.at(AIndex); }
  // Raises when the query is closed or has no such field; FindField returns
  // nullptr instead. Names compare without regard to case.
  const TField& FieldByName(const QString& AName) const;
  const TField* FindField(const QString& AName) const;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TField;

  QVariant CurrentValue(int AIndex) const;
  void CheckActive() const;
  void CheckInactive() const;
  void Execute(const QVariantList& AParams, bool AOpening);
  [[noreturn]] void Fail(const TResultadoSql& AResultado);
  QVariantList MasterParams() const;
  void MoveTo(int ARow);
  // ALinkPerdido: another detail has just lost the link; the refresh is
  // not tried and the detail is left empty as after a failed one.
  void MasterMoved(bool ALinkPerdido);
  void RefreshFailed(const QVariantList& AParams);
  void MasterClosed();
  bool RowMatches(int ARow, const std::vector<int>& AFields, const QVariantList& AValues) const;

  TSqlConnection* fConnection = nullptr;
  TSqlQuery* fMaster = nullptr;
  std::vector<TSqlQuery*> fDetails;
  QString fSQL;
  std::vector<TFieldDef> fFieldDefs;
  std::vector<std::unique_ptr<TField>> fFields;
  // Every column of the result, in its order; fColumns gives the column of
  // each field.
  std::vector<std::vector<QVariant>> fRows;
  std::vector<int> fColumns;
  QVariantList fParamsUsed;
  bool fRefreshFailed = false;
  int fCurrent = -1;
  bool fActive = false;
  bool fEof = true;
  bool fBof = true;
};
