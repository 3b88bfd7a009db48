// One update check of the desk's wired updater, as the main window runs it,
// in a process of its own: the program file is the argument, the working
// folder the current one, the FTP account the environment's. Prints
// "verificando" when it starts and the result's number when it ends. The
// self-update tests start it and kill it half-way.
#include <QApplication>
#include <QProgressBar>
#include <QWidget>
#include <cstdio>

#include "desk/AtualizacaoQt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <programa>\n", argv[0]);
    return 2;
  }
  QWidget janela;
  auto* barra = new QProgressBar(&janela);
  barra->hide();
  janela.show();
  TAtualizador atualizador(&janela, barra, QString::fromLocal8Bit(argv[1]));
  std::printf("verificando\n");
  std::fflush(stdout);
  const TResultadoAtualizacao r = atualizador.VerificaAtualizacao();
  std::printf("%d\n", static_cast<int>(r));
  return 0;
}
