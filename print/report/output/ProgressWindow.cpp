/*
 * Progress window behind TProgress. Start creates an application-modal QProgressDialog, Step
 * updates it with the records done and reports whether Cancel was pressed, and Finish destroys it.
 */
#include "print/report/output/ProgressWindow.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace cob::report {

namespace {
constexpr int kRefreshMs = 50;  // the window is redrawn at most this often
}

TProgressWindow::TProgressWindow() = default;
TProgressWindow::~TProgressWindow() = default;

void TProgressWindow::Start(const QString& caption, int total) {
  fDialog = std::make_unique<QProgressDialog>(QStringLiteral("Preparando páginas..."), QStringLiteral("Cancelar"),
                                              0, qMax(total, 1));
  fDialog->setWindowTitle(caption.isEmpty() ? QStringLiteral("Preparando") : caption);
  fDialog->setWindowModality(Qt::ApplicationModal);
  fDialog->setMinimumDuration(0);
  fDialog->setAutoClose(false);
  fDialog->setAutoReset(false);
  fDialog->setValue(0);
  fShown.start();
}

bool TProgressWindow::Step(int done) {
  if (!fDialog) return true;
  // Updates are throttled, but the final record is always shown.
  if (fShown.elapsed() >= kRefreshMs || done >= fDialog->maximum()) {
    fDialog->setLabelText(QStringLiteral("Preparando página do registro %1 de %2...").arg(done).arg(fDialog->maximum()));
    fDialog->setValue(qMin(done, fDialog->maximum()));
    // Preparation runs on this thread, so events are processed here to repaint the window and
    // deliver a Cancel click.
    QCoreApplication::processEvents();
    fShown.restart();
  }
  return !fDialog->wasCanceled();
}

void TProgressWindow::Finish() { fDialog.reset(); }

}  // namespace cob::report
