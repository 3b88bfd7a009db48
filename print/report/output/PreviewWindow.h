#pragma once
// The modal preview: shows prepared pages one at a time, with page
// navigation, zoom and printing. Ctrl+P prints, Esc closes. The window fits
// the free area of the screen, centred on it.
#include "print/report/PageModel.h"

#include <QDialog>
#include <functional>

class QLabel;
class QScrollArea;

namespace cob::report {

class TPreviewWindow : public QDialog {
  Q_OBJECT

 public:
  // `print` is called to print the pages (from the button or Ctrl+P); it
  // may raise ECobException, which the window shows.
  TPreviewWindow(const TPageStore& pages, const QString& caption, std::function<void()> print,
                 QWidget* parent = nullptr);

  int CurrentPage() const { return fPage; }
  double Zoom() const { return fZoom; }

 public slots:
  void ShowPage(int index);
  void SetZoom(double zoom);
  void PrintPages();

 private:
  void FitScreen();
  void Refresh();

  const TPageStore& fPages;
  std::function<void()> fPrint;
  int fPage = 0;
  double fZoom = 1.0;
  QScrollArea* fScroll;
  QLabel* fImage;
  QLabel* fPosition;
};

}  // namespace cob::report
