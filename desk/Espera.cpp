/*
 * Runs a step on its own thread while the calling thread waits, relays the step's progress and
 * lets it be cancelled. The step reports counts through ReportaEspera, which hands each new count
 * over in Pendente and blocks until the waiting loop takes it. The loop passes counts to
 * aProgresso, calls aEspera about once per interval and asks aInterromper. A refusal from
 * aProgresso or a true from aInterromper sets Cancelar, and ReportaEspera returns that to the
 * step.
 */
#include "desk/Espera.h"

#include <chrono>
#include <exception>
#include <thread>

namespace cob {

bool ReportaEspera(TSinalEspera& aSinal, qint64 aContagem, qint64& aUltima) {
  std::unique_lock trava(aSinal.Trava);
  // A repeated count, or one reported after cancelling, does not block. The step goes on at once,
  // and a false return tells it to stop.
  if (aContagem != aUltima && !aSinal.Cancelar) {
    aUltima = aContagem;
    aSinal.Pendente = aContagem;
    aSinal.Mudou.notify_all();
    // Blocks until the loop sets Pendente back to -1, so each count is handled before the step
    // moves on.
    aSinal.Mudou.wait(trava, [&] { return aSinal.Pendente < 0; });
  }
  return !aSinal.Cancelar;
}

void EsperaPasso(const std::function<void()>& aPasso, TSinalEspera& aSinal, int aIntervaloMs,
                 const std::function<void()>& aEspera, const std::function<bool(qint64)>* aProgresso,
                 const std::function<bool()>& aInterromper) {
  TSinalEspera& s = aSinal;
  std::exception_ptr erroPasso;
  std::thread passo([&] {
    try {
      aPasso();
    } catch (...) {
      erroPasso = std::current_exception();
    }
    const std::lock_guard trava(s.Trava);
    s.Fim = true;
    s.Mudou.notify_all();
  });
  std::exception_ptr erro;
  try {
    using Relogio = std::chrono::steady_clock;
    const auto intervalo = std::chrono::milliseconds(aIntervaloMs);
    auto ultimaEspera = Relogio::now();
    auto ultimoProgresso = ultimaEspera;
    qint64 ultimo = -1;
    std::unique_lock trava(s.Trava);
    while (!s.Fim) {
      s.Mudou.wait_for(trava, intervalo, [&] { return s.Fim || s.Pendente >= 0; });
      // When no new count has come and a whole interval has passed without progress, the last
      // count is passed again. This keeps aProgresso being called while the step is busy.
      const bool repete = s.Pendente < 0 && ultimo >= 0 && !s.Fim && Relogio::now() - ultimoProgresso >= intervalo;
      if (s.Pendente >= 0 || repete) {
        const qint64 n = repete ? ultimo : s.Pendente;
        trava.unlock();
        const bool segue = !aProgresso || !*aProgresso || (*aProgresso)(n);
        trava.lock();
        ultimo = n;
        ultimoProgresso = Relogio::now();
        s.Cancelar = s.Cancelar || !segue;
        // A repeat leaves Pendente alone, because a count reported while the lock was released is
        // still waiting to be handled.
        if (!repete) s.Pendente = -1;
        s.Mudou.notify_all();
      }
      if (aEspera && !s.Fim && Relogio::now() - ultimaEspera >= intervalo) {
        trava.unlock();
        aEspera();
        trava.lock();
        ultimaEspera = Relogio::now();
      }
      if (!s.Cancelar && aInterromper) {
        trava.unlock();
        const bool interromper = aInterromper();
        trava.lock();
        if (interromper) {
          s.Cancelar = true;
          s.Mudou.notify_all();
        }
      }
    }
  } catch (...) {
    // The step is told to stop and is waited for before the failure goes on.
    erro = std::current_exception();
    const std::lock_guard trava(s.Trava);
    s.Cancelar = true;
    s.Pendente = -1;
    s.Mudou.notify_all();
  }
  passo.join();
  // A failure in the waiting loop is raised ahead of one from the step.
  if (erro) std::rethrow_exception(erro);
  if (erroPasso) std::rethrow_exception(erroPasso);
}

}  // namespace cob
