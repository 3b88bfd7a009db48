// One update check of the desk's wired updater, as the main window runs it,
// in a process of its own: the program file is the first argument, the
// working folder the current one, the FTP account the environment's. With a
// second argument N the process kills itself (SIGKILL) right after the
// check's N-th file-system step. Prints "verificando" when it starts, and
// when it ends the count of steps taken ("passos N") and the result's
// number. The self-update tests start it and kill it
// half-way. Started as an update's guard, it is one.
#include <signal.h>

#include <QApplication>
#include <QProgressBar>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "desk/AtualizacaoQt.h"

int main(int argc, char** argv) {
  if (const int vigia = ExecutaVigia(argc, argv); vigia >= 0) return vigia;
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "uso: %s <programa> [passo]\n", argv[0]);
    return 2;
  }
  QWidget janela;
  auto* barra = new QProgressBar(&janela);
  barra->hide();
  janela.show();
  TAtualizador atualizador(&janela, barra, QString::fromLocal8Bit(argv[1]));
  int passos = 0;
  if (argc == 3) {
    const int parada = std::atoi(argv[2]);
    atualizador.Atualizacao().DefineAposPasso([parada, &passos](int aPasso) {
      passos = aPasso;
      if (aPasso == parada) {
        std::printf("parado %d\n", aPasso);
        std::fflush(stdout);
        ::raise(SIGKILL);
      }
    });
  }
  std::printf("verificando\n");
  std::fflush(stdout);
  const TResultadoAtualizacao r = atualizador.VerificaAtualizacao();
  std::printf("passos %d\n%d\n", passos, static_cast<int>(r));
  return 0;
}
