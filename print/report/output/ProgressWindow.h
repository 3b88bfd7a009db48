#pragma once
// The progress window shown while pages are prepared: the records done out
// of the total, and a Cancel button that stops the preparation.
#include "print/report/Report.h"

#include <QElapsedTimer>
#include <memory>

class QProgressDialog;

namespace cob::report {

class TProgressWindow : public TProgress {
 public:
  TProgressWindow();
  ~TProgressWindow() override;

  void Start(const QString& caption, int total) override;
  bool Step(int done) override;
  void Finish() override;

  // The window while it is shown (null otherwise).
  QProgressDialog* Dialog() const { return fDialog.get(); }

 private:
  std::unique_ptr<QProgressDialog> fDialog;
  QElapsedTimer fShown;
};

}  // namespace cob::report
