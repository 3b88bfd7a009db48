// The desk program: issues the union's boletos.
#include <QApplication>

#include "desk/AtualizacaoQt.h"
#include "desk/Quelvaro.h"

int main(int argc, char** argv) {
  // Started by an update to see it through: no window.
  if (const int vigia = ExecutaVigia(argc, argv); vigia >= 0) return vigia;
  // Before anything that a broken release could crash in: an update that
  // no guard watches is tried, kept or undone here.
  PreparaPartida(argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quelvaro"));
  return ExecutarPrograma(app);
}
