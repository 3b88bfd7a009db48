#pragma once
// The install of a staged update into the program's folder, written ahead
// in a journal so that, wherever it stops (a failure, a kill, a power cut),
// the folder can be put back as it was; and the recovery of a staging
// folder that a desk left behind.
//
// A staging folder sits in the program's folder (same file system, so every
// move is a rename) and holds:
//   diario           the journal, one line a step, appended and synced
//                    before the step is taken
//   novos/           the unpacked archive
//   guardados/       a second name (hard link) of every file replaced
//   backup-anterior  a copy of the backup this update replaces
// Journal lines: "T <backup>" first; "I" once the staging is complete and
// checked; then "D <rel>" a folder made, "N <rel>" a file placed where none
// was, "R <rel>" a file replaced, "B 0|1" the backup replaced (1: there was
// one); "P" before each start of the new program that counts as its trial
// (the guard's, or a later start that found no guard); "C" once the new
// program has confirmed that it runs; "X" once the install is being undone,
// which a "C" before or after it does not override. Paths are
// percent-encoded; a line cut by a power cut has no end and is ignored: a
// write after it first ends it with "*", which no whole line holds (the
// paths' encoding turns it into "%2A"), and a line holding "*" counts for
// nothing, however much of that write a second cut let through.
//
// "C" and "X" decide the update's fate: the process that writes either
// reads the journal again first, holding the staging folder's own lock, so
// that a new program confirming and a start undoing cannot both win.
//
// A replaced file keeps its name at every instant: it first gets its second
// name in guardados/, then the new file is renamed over it.
#include <QString>
#include <QStringList>
#include <functional>

#include "desk/Arquivos.h"

class TInstalacao {
 public:
  static inline const QString kDiario = QStringLiteral("diario");
  static inline const QString kNovos = QStringLiteral("novos");
  static inline const QString kGuardados = QStringLiteral("guardados");
  static inline const QString kBackupAnterior = QStringLiteral("backup-anterior");

  // aPreparo: the staging folder, directly inside the program's folder.
  TInstalacao(IArquivos& aArquivos, QString aPreparo);

  // Starts the journal, naming the backup's full path.
  void Inicia(const QString& aBackup);
  // The staging is complete and checked: the moves begin.
  void Comeca();
  // Makes the folder aRelativo of the program's folder when missing.
  void CriaPasta(const QString& aRelativo);
  // Moves novos/aRelativo to its place in the program's folder.
  void Coloca(const QString& aRelativo);
  // The program aPrograma becomes the backup (hard link or synced copy,
  // renamed over the backup); a backup already there is kept first.
  void TrocaBackup(const QString& aPrograma);
  // The new program is about to start.
  void Parte();
  // The new program runs: the update stays. Gives false, writing nothing,
  // when the install is already being undone.
  bool Confirma();
  // The install is to be undone from here on. aSeNaoConfirmada: unless the
  // new program has confirmed, which gives false and writes nothing.
  bool Abandona(bool aSeNaoConfirmada);

  // What the journal says so far; aPrograma is the program's file name, the
  // last file an install places.
  struct TEstado {
    bool Comecou = false;     // "I": files may have moved
    bool Colocado = false;    // the new program is under the program's name
    int Partidas = 0;         // "P" lines
    bool Confirmada = false;  // "C"
    bool Desfazendo = false;  // "X"
  };
  TEstado Estado(const QString& aPrograma);

  // Undoes, the last step first, what the journal says was begun; gives the
  // texts of the steps that failed (empty: the folder is as it was).
  QStringList Desfaz();

  // A staging folder left behind: undone when its journal says so ("X") or
  // its update was not confirmed, then removed, the journal first. Gives
  // true when the update was kept. Raises with kRecuperacao when a step
  // cannot be undone (the folder then stays, for the next try).
  static bool Recupera(IArquivos& aArquivos, const QString& aPreparo);

  // The names that the staging folders of the program file aPrograma start
  // with, in its folder; and those folders, full paths.
  static QString PrefixoPreparo(const QString& aPrograma);
  static QStringList Preparos(IArquivos& aArquivos, const QString& aPrograma);

  QString Preparo() const { return fPreparo; }

 private:
  struct TLinha {
    QChar Tipo;
    QString Valor;
  };
  IArquivos& fArquivos;
  QString fPreparo;
  QString fPastaPrograma;
  // Ends a line cut short, voiding it.
  static constexpr char kAnulada = '*';

  QString Caminho(const QString& aRelativo) const;
  QString NoPreparo(const QString& aNome) const;
  void Anota(QChar aTipo, const QString& aValor = {});
  QList<TLinha> Linhas();
  // Holds the staging folder's own lock while aPasso reads and writes the
  // journal; raises when it stays taken for seconds.
  bool Decide(const std::function<bool(const TEstado&)>& aPasso);
  void DesfazBackup(const QString& aBackup, bool aHavia);
  static QString BackupNovo(const QString& aBackup);
};
