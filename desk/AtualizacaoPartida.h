#pragma once
// What a start of the program does with an update's journal that no guard
// watches any more (the guard, or the power, died while the new program
// came up), so that undoing a release that cannot start does not depend on
// that release getting far enough to check for updates.
//
// main() calls PreparaPartida first, before any window or database (only a
// guard's own work comes before it). When the program's folder holds a
// staging folder and its lock is free (a guard or an updating desk holds it
// otherwise, and the journal is then left alone), a begun install is:
//   - finished as the update check would when it is being undone, was
//     confirmed, or never placed the new program under the program's name;
//   - tried: the first start of the new program (or the one its guard
//     started) notes "P" and holds the lock until its window is up
//     (ConfirmaInicio), so that a second start meanwhile leaves it alone;
//   - undone when a start was already counted and none confirmed: the old
//     program is put back and run in this process's place.
// The guard, which is the old program run again, returns from ExecutaVigia
// before this and is never counted as a start.
#include <QString>
#include <memory>

#include "desk/Arquivos.h"

enum class TPartida {
  ppNormal,        // nothing pending here, a guard holds the folder, or what was left is ended
  ppExperimental,  // this start tries the new program; its window decides
  ppDesfeita,      // an install was undone: the program file is the old program
};

struct TResultadoPartida {
  TPartida Partida = TPartida::ppNormal;
  // The program folder's lock, held while the start is ppExperimental.
  std::shared_ptr<void> Trava;
  // Why a leftover could not be ended (it stays for the next start).
  QString Falha;
};

// aPrograma: the program file; aProprio: this process runs the program
// file's bytes; aPelaGuarda: the guard started this process (it counted the
// start). Raises nothing.
TResultadoPartida VerificaPartida(IArquivos& aArquivos, const QString& aPrograma, bool aProprio, bool aPelaGuarda);

// The new program's window is up: every begun journal whose program is in
// place is marked confirmed. Gives false when one is being undone. Raises
// nothing.
bool ConfirmaPartida(IArquivos& aArquivos, const QString& aPrograma);

// The start's part in the process: works out the program file
// (/proc/self/exe), runs VerificaPartida (over aArquivos, the local disk
// when null) and keeps what a ppExperimental start holds until
// ConfirmaInicio. When an install was undone and this process runs
// something else than the program file now holds, replaces itself with the
// program file (same arguments); a failure is written to the standard
// error, and start-up goes on.
void PreparaPartida(char** argv, IArquivos* aArquivos = nullptr);

// True from a start that an update awaits (a guard started it, or
// PreparaPartida made it a trial) until ConfirmaInicio.
bool ConfirmacaoPendente();

// Called by a program once its window is up. When an update awaits it:
// marks its journal confirmed (ConfirmaPartida), so that the update stays
// whatever becomes of the guard, ends a trial start's leftover and lets its
// lock go, then tells the guard on the descriptor that kVariavelConfirmacao
// names (and forgets the variable, so that its own children do not inherit
// it). Gives false, telling the guard nothing, when the install was undone
// meanwhile (the program file is no longer this program, or its journal
// says so): the program must end. Does nothing and gives true otherwise.
// Never raises.
bool ConfirmaInicio();
