// TSqlConnection: one named Qt connection per object, held by a thread of
// its own that runs the calls in turn; the caller waits with its events
// running.
#include <QAtomicInteger>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
#include "desk/DatasetServidor.h"

namespace {

// A call answered within this many ms is waited for without running events.
constexpr int kEsperaCurta = 5;

qint64 Agora() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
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
    QSqlDatabase::addDatabase(dados::DriverSql(), fNome);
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

dados::TLink TSqlConnection::Link() const {
  return dados::TLink{fServer, fDatabaseName, fUsername, fPassword, fPort};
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
  auto tarefa = Postar([link = Link(), falha](QSqlDatabase& db, TTarefa& t) {
    if (db.isOpen()) return;
    *falha = dados::AbrirLink(db, link);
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

void TSqlConnection::Ping(bool AComEntrada) {
  auto falha = std::make_shared<QString>();
  auto tarefa = Postar([link = Link(), falha](QSqlDatabase& db, TTarefa& t) {
    *falha = dados::PingarLink(db, link);
    t.Respondeu = falha->isEmpty();
  });
  Esperar(tarefa, SemResposta(), AComEntrada);
  if (!falha->isEmpty()) throw ECobException(*falha);
}

TResultadoSql TSqlConnection::Select(const QString& AConsulta, const QString& ASQL,
                                     const QStringList& AParametros, const QVariantList& AValores) {
  auto resultado = std::make_shared<TResultadoSql>();
  auto tarefa = Postar([link = Link(), resultado, ASQL, AParametros, AValores](QSqlDatabase& db, TTarefa& t) {
    dados::SelecionarNoLink(db, link, ASQL, AParametros, AValores, *resultado, [&t] { t.UltimoSinal = Agora(); });
    t.Respondeu = resultado->Ok || (resultado->FalhaConexao.isEmpty() && !resultado->LinkPerdido);
  });
  Esperar(tarefa, DadosErros::kConsultaAbandonada.arg(AConsulta, SegundosDeSilencio()));
  return std::move(*resultado);
}
