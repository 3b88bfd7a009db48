// Entry point of the desk test program: GuiMain's, except that the program
// is also the guard of the updates its tests run (the updater starts its
// own program file as the guard).
#include <QApplication>
#include <gtest/gtest.h>

#include "desk/AtualizacaoQt.h"

int main(int argc, char** argv) {
  if (const int vigia = ExecutaVigia(argc, argv); vigia >= 0) return vigia;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
