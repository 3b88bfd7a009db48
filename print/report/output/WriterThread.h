#pragma once
// Writer threads for the outputs that write while pages are prepared. A
// thread that ends its job waits for the next one, so that what it loaded
// for the last document (fonts, above all) serves the next; a job that
// finds no idle thread gets a new one. Every thread is ended with the
// application, never on its own.
#include <functional>
#include <memory>

namespace cob::report {

class TWriterJob {
 public:
  // Starts `job` on a writer thread.
  explicit TWriterJob(std::function<void()> job);
  // Waits for the job to end.
  ~TWriterJob();
  TWriterJob(const TWriterJob&) = delete;
  TWriterJob& operator=(const TWriterJob&) = delete;

  // Blocks until the job has ended.
  void Wait();

  struct TState;  // the job's end, shared with the thread

 private:
  std::shared_ptr<TState> fState;
};

}  // namespace cob::report
