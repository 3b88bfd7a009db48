/*
 * Modal dialog showing one prepared page at a time as a pixmap in a scroll area. Buttons and
 * shortcuts go through ShowPage and SetZoom, which clamp their argument and call Refresh; Refresh
 * renders the current page again through PageImage at the zoom times the screen's pixel ratio. The
 * page store is held by reference, so it must outlive the window. Printing is left to the
 * callback, and any ECobException it raises is shown in a message box.
 */
#include "print/report/output/PreviewWindow.h"

#include "boleto/base/Error.h"
#include "print/report/output/JpegOutput.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace cob::report {

namespace {
// Starting from 1.0, six presses of "+" give about 3.81 and the seventh is clamped to 4.0; six
// presses of "-" give about 0.26 and the seventh is clamped to 0.25.
constexpr double kZoomStep = 1.25;
constexpr double kZoomMin = 0.25;
constexpr double kZoomMax = 4.0;
}  // namespace

TPreviewWindow::TPreviewWindow(const TPageStore& pages, const QString& caption, std::function<void()> print,
                               QWidget* parent)
    : QDialog(parent), fPages(pages), fPrint(std::move(print)) {
  setWindowTitle(caption.isEmpty() ? QStringLiteral("Visualização") : caption);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto button = [&](const QString& text, auto slot) {
    auto* b = new QPushButton(text, this);
    // Push buttons in a QDialog are auto-default, so without this Enter would press one of them,
    // such as Imprimir.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    bar->addWidget(b);
  };
  // The page and zoom buttons are as narrow as their symbols, so that the
  // bar fits a small screen.
  auto small = [&](const QString& text, auto slot) {
    auto* b = new QToolButton(this);
    b->setText(text);
    connect(b, &QToolButton::clicked, this, slot);
    bar->addWidget(b);
  };
  small(QStringLiteral("|<"), [this] { ShowPage(0); });
  // This may pass -1 or an index past the end; ShowPage clamps it.
  small(QStringLiteral("<"), [this] { ShowPage(fPage - 1); });
  fPosition = new QLabel(this);
  bar->addWidget(fPosition);
  small(QStringLiteral(">"), [this] { ShowPage(fPage + 1); });
  small(QStringLiteral(">|"), [this] { ShowPage(fPages.Count() - 1); });
  small(QStringLiteral("-"), [this] { SetZoom(fZoom / kZoomStep); });
  small(QStringLiteral("+"), [this] { SetZoom(fZoom * kZoomStep); });
  button(QStringLiteral("Imprimir"), [this] { PrintPages(); });
  button(QStringLiteral("Fechar"), [this] { reject(); });
  bar->addStretch();
  layout->addLayout(bar);
  fScroll = new QScrollArea(this);
  fScroll->setAlignment(Qt::AlignHCenter);
  fScroll->setBackgroundRole(QPalette::Dark);
  // The label is created without a parent; setWidget makes the scroll area its owner.
  fImage = new QLabel;
  fScroll->setWidget(fImage);
  layout->addWidget(fScroll);
  // Shortcuts parented to the window are deleted with it; Esc needs no shortcut because QDialog
  // rejects on it.
  new QShortcut(QKeySequence::Print, this, this, &TPreviewWindow::PrintPages);
  new QShortcut(QKeySequence(Qt::Key_PageDown), this, this, [this] { ShowPage(fPage + 1); });
  new QShortcut(QKeySequence(Qt::Key_PageUp), this, this, [this] { ShowPage(fPage - 1); });
  new QShortcut(QKeySequence::ZoomIn, this, this, [this] { SetZoom(fZoom * kZoomStep); });
  new QShortcut(QKeySequence::ZoomOut, this, this, [this] { SetZoom(fZoom / kZoomStep); });
  FitScreen();
  Refresh();
}

void TPreviewWindow::FitScreen() {
  // A page wants about 900 x 1000 pixels; a laptop's screen or a virtual
  // display may have less. The window keeps within the free area of the
  // screen the operator works on, leaving room for the window's frame, and
  // is placed inside it.
  QWidget* active = QApplication::activeWindow();
  // There may be no active window yet, and even no primary screen when no display is present; the
  // else branch handles that case.
  QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
  QSize size(900, 1000);
  if (screen) {
    const QRect area = screen->availableGeometry();
    // QSize scaling rounds each side: an area of 1366 x 728 gives 1257 x 670, so the window
    // becomes 900 x 670.
    size = size.boundedTo(area.size() * 0.92);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
  } else {
    resize(size);
  }
}

void TPreviewWindow::ShowPage(int index) {
  // With no pages fPage stays 0 and nothing is drawn.
  if (fPages.Count() == 0) return;
  // With 5 pages, index 7 shows page index 4 and index -1 shows index 0.
  fPage = qBound(0, index, fPages.Count() - 1);
  Refresh();
}

void TPreviewWindow::SetZoom(double zoom) {
  fZoom = qBound(kZoomMin, zoom, kZoomMax);
  Refresh();
}

void TPreviewWindow::PrintPages() {
  if (!fPrint) return;
  try {
    fPrint();
  } catch (const ECobException& e) {
    QMessageBox::critical(this, windowTitle(), e.Mensagem());
  }
}

void TPreviewWindow::Refresh() {
  // An empty store reads "Página 0 de 0".
  fPosition->setText(QStringLiteral("Página %1 de %2").arg(fPages.Count() ? fPage + 1 : 0).arg(fPages.Count()));
  if (fPages.Count() == 0) {
    fImage->clear();
    return;
  }
  const double ratio = devicePixelRatioF();
  // At ratio 2 and zoom 1 the image has twice the design pixels, and marking it with the ratio
  // displays it at design size but sharp.
  QImage image = PageImage(fPages.Page(fPage), fZoom * ratio);
  image.setDevicePixelRatio(ratio);
  fImage->setPixmap(QPixmap::fromImage(image));
  // Resizing the label to its new pixmap keeps the scroll area's range in step with the zoom.
  fImage->adjustSize();
}

}  // namespace cob::report
