#pragma once
// The program's start-up and run, shared by main and the tests: the data
// module first (its creation connects to the database), then the main
// window (its creation opens the queries), then the event loop until the
// window is closed.
#include <QApplication>
#include <memory>

#include "desk/Principal.h"
#include "desk/Tabelas.h"

struct TPrograma {
  // Declared in this order so that the window goes before the data module.
  std::unique_ptr<TArquivos> Arquivos;
  std::unique_ptr<TFormPrin> FormPrin;
};

// Creates the data module and the main window (not shown). When the
// database cannot be reached, or its settings are wrong, the failure is
// shown in the general error box and the result holds neither: the program
// must end. A failure of the create handlers is shown and start-up goes on.
// Without AConfig the settings come from the environment (QUELVARO_DB_*).
TPrograma IniciarPrograma(const TServicosPrin& AServicos = {});
TPrograma IniciarPrograma(const TConfigBanco& AConfig, const TServicosPrin& AServicos = {});

// Start-up, then shows the window and runs the event loop until the window
// is closed. Gives the exit code: 1 when the program could not start.
int ExecutarPrograma(QApplication& AApp, const TServicosPrin& AServicos = {});
