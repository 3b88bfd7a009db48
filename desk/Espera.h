#pragma once
// Work that must not hold the window's thread: a step runs on a thread of
// its own while the calling (window) thread waits for it, running its
// pending messages at least every interval and hearing each count the step
// reports. The FTP requests and the update's unpacking both run this way.
#include <QtGlobal>
#include <condition_variable>
#include <functional>
#include <mutex>

// What the step's thread and the caller's share: the step's end, and a
// count waiting to be reported by the caller (the step waits for it, so the
// caller sees every count) with the caller's answer.
struct TSinalEspera {
  std::mutex Trava;
  std::condition_variable Mudou;
  bool Fim = false;
  qint64 Pendente = -1;
  bool Cancelar = false;
};

namespace cob {

// From the step's thread: hands aContagem to the caller and waits for its
// answer when it differs from aUltima (updated); gives false once the step
// was asked to stop (the caller's answer, an interruption or a failure on
// the caller's side).
bool ReportaEspera(TSinalEspera& aSinal, qint64 aContagem, qint64& aUltima);

// Runs aPasso on a thread of its own and waits for its end on this one,
// calling aEspera (may be empty) at least every aIntervaloMs and
// aProgresso (may be null or empty) with each count the step hands over
// through aSinal; a false answer sets aSinal.Cancelar, as does aInterromper
// (may be empty) answering true. The counts of a step that reports nothing
// new are heard again every aIntervaloMs, so that they can still be
// cancelled. A failure raised by aPasso, or by a callback here (the step is
// then told to stop and is waited for), is raised again once the step has
// ended.
void EsperaPasso(const std::function<void()>& aPasso, TSinalEspera& aSinal, int aIntervaloMs,
                 const std::function<void()>& aEspera, const std::function<bool(qint64)>* aProgresso,
                 const std::function<bool()>& aInterromper);

}  // namespace cob
