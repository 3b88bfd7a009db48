// The desk program: issues the union's boletos.
#include <QApplication>

#include "desk/Quelvaro.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quelvaro"));
  return ExecutarPrograma(app);
}
