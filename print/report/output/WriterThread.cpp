#include "print/report/output/WriterThread.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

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

// Threads waiting for a job. A thread never ends by itself: each one is
// kept here between jobs and joined when the application ends, so none is
// still running while the process tears down what it used.
std::mutex gIdleLock;
std::vector<TWorker*> gIdle;
bool gCleanupSet = false;

void EndIdle() {
  std::vector<TWorker*> idle;
  {
    std::lock_guard<std::mutex> guard(gIdleLock);
    std::swap(idle, gIdle);
  }
  for (TWorker* worker : idle) worker->Quit();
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
    // Back among the idle threads before the job counts as ended, so that
    // whoever waits for it finds this thread to end with the application.
    {
      std::lock_guard<std::mutex> guard(gIdleLock);
      gIdle.push_back(this);
    }
    {
      std::lock_guard<std::mutex> guard(state->lock);
      state->done = true;
    }
    state->ended.notify_all();
    state.reset();
  }
}

}  // namespace

TWriterJob::TWriterJob(std::function<void()> job) : fState(std::make_shared<TState>()) {
  TWorker* worker = nullptr;
  {
    std::lock_guard<std::mutex> guard(gIdleLock);
    if (!gIdle.empty()) {
      worker = gIdle.back();
      gIdle.pop_back();
    }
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
