#include "print/report/output/WriterThread.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace cob::report {

struct TWriterJob::TState {
  std::mutex lock;
  std::condition_variable ended;
  bool done = false;
};

namespace {

class TWorker {
 public:
  TWorker() : fThread([this] { Loop(); }) {}

  void Give(std::function<void()> job, std::shared_ptr<TWriterJob::TState> state) {
    {
      std::lock_guard<std::mutex> guard(fLock);
      fJob = std::move(job);
      fState = std::move(state);
    }
    fChanged.notify_all();
  }

  // Ends the thread (it must be idle) and frees the worker.
  void Quit() {
    {
      std::lock_guard<std::mutex> guard(fLock);
      fQuit = true;
    }
    fChanged.notify_all();
    fThread.join();
    delete this;
  }

 private:
  void Loop();

  std::mutex fLock;
  std::condition_variable fChanged;
  std::function<void()> fJob;
  std::shared_ptr<TWriterJob::TState> fState;
  bool fQuit = false;
  std::thread fThread;  // last: starts once the rest is ready
};

std::mutex gIdleLock;
TWorker* gIdle = nullptr;
bool gCleanupSet = false;

void EndIdle() {
  TWorker* idle = nullptr;
  {
    std::lock_guard<std::mutex> guard(gIdleLock);
    std::swap(idle, gIdle);
  }
  if (idle) idle->Quit();
}

void TWorker::Loop() {
  for (;;) {
    std::function<void()> job;
    std::shared_ptr<TWriterJob::TState> state;
    {
      std::unique_lock<std::mutex> guard(fLock);
      fChanged.wait(guard, [this] { return fJob || fQuit; });
      if (!fJob) return;  // Quit(): the caller joins and frees
      job = std::move(fJob);
      state = std::move(fState);
      fJob = nullptr;
    }
    job();
    job = nullptr;
    {
      std::lock_guard<std::mutex> guard(state->lock);
      state->done = true;
    }
    state->ended.notify_all();
    state.reset();
    std::lock_guard<std::mutex> guard(gIdleLock);
    if (!gIdle) {
      gIdle = this;
      continue;
    }
    // Another thread is already kept: this one ends by itself.
    fThread.detach();
    delete this;
    return;
  }
}

}  // namespace

TWriterJob::TWriterJob(std::function<void()> job) : fState(std::make_shared<TState>()) {
  TWorker* worker = nullptr;
  {
    std::lock_guard<std::mutex> guard(gIdleLock);
    std::swap(worker, gIdle);
    if (!gCleanupSet && QCoreApplication::instance()) {
      qAddPostRoutine(EndIdle);
      gCleanupSet = true;
    }
  }
  if (!worker) worker = new TWorker;
  worker->Give(std::move(job), fState);
}

TWriterJob::~TWriterJob() { Wait(); }

void TWriterJob::Wait() {
  std::unique_lock<std::mutex> guard(fState->lock);
  fState->ended.wait(guard, [this] { return fState->done; });
}

}  // namespace cob::report
