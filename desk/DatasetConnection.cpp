// TSqlConnection: one named Qt connection per object, held by a thread of
// its own that runs the calls in turn; the caller waits with its events
// running.
#include <QAtomicInteger>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlField>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "boleto/base/Error.h"
#include "desk/DadosErros.h"
#include "desk/Dataset.h"

namespace {

const QString kDriver = QStringLiteral("QMYSQL");
// The client gives up after 3 s without the server's greeting and after
// 5 s without an answer to a read or a write (the client reads and writes
// once, with no retry). The desk's SELECTs are answered in well under a
// second; a server silent for 5 s is taken as lost, and the next call links
// anew.
const QString kConnectOptions = QStringLiteral(
    "MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=5;MYSQL_OPT_WRITE_TIMEOUT=5");
// A call answered within this many ms is waited for without running events.
constexpr int kEsperaCurta = 5;
// A fetch shows a sign of life every so many rows.
constexpr int kLinhasPorSinal = 256;

qint64 Agora() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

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

// One call: its work, run on the connection's thread, and what the caller
// learns of it. The fields after Respondeu belong to the caller's thread.
struct TSqlConnection::TTarefa {
  std::function<void(QSqlDatabase&, TTarefa&)> Trabalho;
  // The last sign of life: queued, started, rows coming.
  std::atomic<qint64> UltimoSinal{0};
  std::atomic<bool> Abandonada{false};
  std::atomic<bool> Feita{false};
  std::mutex TravaFeita;
  std::condition_variable SinalFeita;
  // Set by the work: whether the server answered (unset: nothing asked).
  std::optional<bool> Respondeu;

  bool Concluida = false;
  QEventLoop* Laco = nullptr;
};

// The connection's thread: creates the Qt connection, runs the calls in the
// order queued and, once asked to stop, the calls still queued, then closes
// and removes the Qt connection. Each finished call is handed back to the
// caller's thread through ARetorno.
class TSqlConnection::TTrabalhador : public QThread {
 public:
  TTrabalhador(QString ANome, TSqlConnection* AConexao, QObject* ARetorno,
               std::shared_ptr<std::atomic<bool>> AAberta)
      : fNome(std::move(ANome)), fConexao(AConexao), fRetorno(ARetorno), fAberta(std::move(AAberta)) {}

  void Enfileirar(std::shared_ptr<TTarefa> ATarefa) {
    {
      std::lock_guard trava(fTrava);
      fFila.push_back(std::move(ATarefa));
    }
    fSinal.notify_one();
  }

  void Parar() {
    {
      std::lock_guard trava(fTrava);
      fParar = true;
    }
    fSinal.notify_one();
    wait();
  }

 protected:
  void run() override {
    QSqlDatabase::addDatabase(kDriver, fNome);
    for (;;) {
      std::shared_ptr<TTarefa> tarefa;
      {
        std::unique_lock trava(fTrava);
        fSinal.wait(trava, [this] { return fParar || !fFila.empty(); });
        if (fFila.empty()) break;
        tarefa = std::move(fFila.front());
        fFila.pop_front();
      }
      Executar(tarefa);
    }
    {
      QSqlDatabase db = QSqlDatabase::database(fNome, false);
      if (db.isOpen()) db.close();
    }
    fAberta->store(false);
    QSqlDatabase::removeDatabase(fNome);
  }

 private:
  void Executar(const std::shared_ptr<TTarefa>& ATarefa) {
    ATarefa->UltimoSinal = Agora();
    {
      QSqlDatabase db = QSqlDatabase::database(fNome, false);
      try {
        ATarefa->Trabalho(db, *ATarefa);
      } catch (...) {
        ATarefa->Respondeu.reset();
      }
      // A call its caller gave up on leaves no link behind: whatever it was
      // waiting on, the next call starts on a new one.
      if (ATarefa->Abandonada && db.isOpen()) db.close();
      fAberta->store(db.isValid() && db.isOpen());
    }
    {
      std::lock_guard trava(ATarefa->TravaFeita);
      ATarefa->Feita = true;
    }
    ATarefa->SinalFeita.notify_all();
    TSqlConnection* conexao = fConexao;
    QMetaObject::invokeMethod(fRetorno, [conexao, ATarefa] { conexao->Concluir(ATarefa); },
                              Qt::QueuedConnection);
  }

  const QString fNome;
  TSqlConnection* const fConexao;
  QObject* const fRetorno;
  const std::shared_ptr<std::atomic<bool>> fAberta;
  std::mutex fTrava;
  std::condition_variable fSinal;
  std::deque<std::shared_ptr<TTarefa>> fFila;
  bool fParar = false;
};

namespace {

// On the connection's thread: opens the link when it is closed. The
// failure's message; empty when the link is open.
QString Abrir(QSqlDatabase& ADb, const QString& AServidor, int APorta, const QString& ABanco,
              const QString& AUsuario, const QString& ASenha) {
  if (!ADb.isValid()) return DadosErros::kDriverIndisponivel.arg(kDriver);
  if (ADb.isOpen()) return QString();
  ADb.setHostName(AServidor);
  ADb.setPort(APorta);
  ADb.setDatabaseName(ABanco);
  ADb.setUserName(AUsuario);
  ADb.setPassword(ASenha);
  ADb.setConnectOptions(kConnectOptions);
  if (ADb.open()) return QString();
  return DadosErros::kFalhaConexao.arg(ABanco, AServidor, QString::number(APorta), ServerText(ADb.lastError()));
}

}  // namespace

TSqlConnection::TSqlConnection(TComponent* AOwner)
    : TComponent(AOwner), fRetorno(std::make_unique<QObject>()),
      fAberta(std::make_shared<std::atomic<bool>>(false)) {
  static QAtomicInteger<quint64> counter;
  fTrabalhador = std::make_unique<TTrabalhador>(QStringLiteral("quelvaro-%1").arg(++counter), this,
                                                fRetorno.get(), fAberta);
  fTrabalhador->start();
}

TSqlConnection::~TSqlConnection() {
  Destroying();
  // The thread ends once its calls are done; the answers it hands back die
  // with fRetorno, unread.
  fTrabalhador->Parar();
  fTrabalhador.reset();
  fRetorno.reset();
}

TSqlConnection::TConfig TSqlConnection::Config() const {
  return TConfig{fServer, fDatabaseName, fUsername, fPassword, fPort};
}

QString TSqlConnection::SegundosDeSilencio() const { return QString::number((fSilencioMaximo + 999) / 1000); }

QString TSqlConnection::SemResposta() const {
  return DadosErros::kSemResposta.arg(fServer, QString::number(fPort), SegundosDeSilencio());
}

bool TSqlConnection::Connected() const { return fAberta->load(); }

std::shared_ptr<TSqlConnection::TTarefa> TSqlConnection::Postar(
    std::function<void(QSqlDatabase&, TTarefa&)> ATrabalho) {
  auto tarefa = std::make_shared<TTarefa>();
  tarefa->Trabalho = std::move(ATrabalho);
  tarefa->UltimoSinal = Agora();
  ++fPendentes;
  fTrabalhador->Enfileirar(tarefa);
  return tarefa;
}

void TSqlConnection::Concluir(const std::shared_ptr<TTarefa>& ATarefa) {
  if (ATarefa->Concluida) return;
  ATarefa->Concluida = true;
  --fPendentes;
  if (ATarefa->Laco) ATarefa->Laco->quit();
  if (ATarefa->Respondeu && OnAnswer) OnAnswer(*ATarefa->Respondeu);
}

bool TSqlConnection::AguardarFeita(const std::shared_ptr<TTarefa>& ATarefa, int AMs) {
  std::unique_lock trava(ATarefa->TravaFeita);
  return ATarefa->SinalFeita.wait_for(trava, std::chrono::milliseconds(AMs), [&] { return ATarefa->Feita.load(); });
}

void TSqlConnection::Bloquear(const std::shared_ptr<TTarefa>& ATarefa) {
  while (!AguardarFeita(ATarefa, 50) && Agora() - ATarefa->UltimoSinal < fSilencioMaximo) {
  }
  if (ATarefa->Feita)
    Concluir(ATarefa);
  else
    ATarefa->Abandonada = true;
}

void TSqlConnection::Esperar(const std::shared_ptr<TTarefa>& ATarefa, const QString& AAbandono,
                             bool AComEntrada) {
  if (ATarefa->Concluida) return;
  // An answer that comes at once is waited for without running events:
  // the window never notices so short a wait, and no event runs under the
  // caller for nothing.
  if (AguardarFeita(ATarefa, kEsperaCurta)) {
    Concluir(ATarefa);
    return;
  }
  if (!QCoreApplication::instance()) {
    // No event loop to keep running.
    Bloquear(ATarefa);
    if (ATarefa->Concluida) return;
    fAberta->store(false);
    throw ECobException(AAbandono);
  }
  ++fEsperas;
  QEventLoop laco;
  ATarefa->Laco = &laco;
  QElapsedTimer desde;
  desde.start();
  bool avisou = false;
  QTimer relogio;
  relogio.setInterval(50);
  QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
    if (!avisou && !fAvisando && desde.elapsed() >= kAvisoEspera) {
      avisou = fAvisando = true;
      if (OnWait) OnWait(true);
    }
    if (Agora() - ATarefa->UltimoSinal >= fSilencioMaximo) {
      ATarefa->Abandonada = true;
      laco.quit();
    }
  });
  relogio.start();
  // Unless the caller says otherwise, the user's input waits for the
  // answer: no click or key starts another call, or closes a query,
  // half-way through this one.
  const QEventLoop::ProcessEventsFlags eventos =
      AComEntrada ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
  while (!ATarefa->Concluida && !ATarefa->Abandonada) {
    // An application that is quitting runs no loop any more (exec gives
    // -1 at once): block.
    if (QCoreApplication::closingDown() || laco.exec(eventos) == -1) Bloquear(ATarefa);
  }
  relogio.stop();
  ATarefa->Laco = nullptr;
  --fEsperas;
  if (avisou) {
    fAvisando = false;
    if (OnWait) OnWait(false);
  }
  if (ATarefa->Concluida) return;
  fAberta->store(false);
  throw ECobException(AAbandono);
}

void TSqlConnection::Connect() {
  auto falha = std::make_shared<QString>();
  const TConfig c = Config();
  auto tarefa = Postar([c, falha](QSqlDatabase& db, TTarefa& t) {
    if (db.isOpen()) return;
    *falha = Abrir(db, c.Servidor, c.Porta, c.Banco, c.Usuario, c.Senha);
    t.Respondeu = falha->isEmpty();
  });
  Esperar(tarefa, SemResposta());
  if (!falha->isEmpty()) throw ECobException(*falha);
}

void TSqlConnection::Close() {
  auto tarefa = Postar([](QSqlDatabase& db, TTarefa&) {
    if (db.isOpen()) db.close();
  });
  Esperar(tarefa, SemResposta());
}

namespace {

// On the connection's thread: the ping's failure; empty when the server
// answered.
QString Pingar(QSqlDatabase& ADb, const QString& AServidor, int APorta, const QString& ABanco,
               const QString& AUsuario, const QString& ASenha) {
  const QString falha = Abrir(ADb, AServidor, APorta, ABanco, AUsuario, ASenha);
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

}  // namespace

void TSqlConnection::Ping(bool AComEntrada) {
  auto falha = std::make_shared<QString>();
  const TConfig c = Config();
  auto tarefa = Postar([c, falha](QSqlDatabase& db, TTarefa& t) {
    *falha = Pingar(db, c.Servidor, c.Porta, c.Banco, c.Usuario, c.Senha);
    t.Respondeu = falha->isEmpty();
  });
  Esperar(tarefa, SemResposta(), AComEntrada);
  if (!falha->isEmpty()) throw ECobException(*falha);
}

TResultadoSql TSqlConnection::Select(const QString& AConsulta, const QString& ASQL,
                                     const QStringList& AParametros, const QVariantList& AValores) {
  auto resultado = std::make_shared<TResultadoSql>();
  const TConfig c = Config();
  auto tarefa = Postar([c, resultado, ASQL, AParametros, AValores](QSqlDatabase& db, TTarefa& t) {
    TResultadoSql& r = *resultado;
    r.FalhaConexao = Abrir(db, c.Servidor, c.Porta, c.Banco, c.Usuario, c.Senha);
    if (!r.FalhaConexao.isEmpty()) {
      t.Respondeu = false;
      return;
    }
    QSqlError erro;
    {
      QSqlQuery query(db);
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
          if (r.Linhas.size() % kLinhasPorSinal == 0) t.UltimoSinal = Agora();
        }
      }
      erro = query.lastError();
    }
    if (!erro.isValid()) {
      r.Ok = true;
      t.Respondeu = true;
      return;
    }
    r.Linhas.clear();
    r.TextoServidor = ServerText(erro);
    r.LinkPerdido = IsLostLink(erro);
    t.Respondeu = !r.LinkPerdido;
    // A lost link stays broken: close it so that the next call links anew.
    if (r.LinkPerdido) db.close();
  });
  Esperar(tarefa, DadosErros::kConsultaAbandonada.arg(AConsulta, SegundosDeSilencio()));
  return std::move(*resultado);
}
