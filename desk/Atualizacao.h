#pragma once
// The desk program's self-update. On each activation of the main window the
// program compares its own file with the archive named after it (its
// extension replaced by ".zip") in the server's update folder; when the
// archive is newer, to the minute, it downloads the archive into a staging
// folder beside the program (hidden, ".<program>.novo-XXXXXX"). When the
// installation has an update key (TServicosAtualizacao::Assinatura), it
// also downloads the archive's signature (the archive's name followed by
// ".sig", kExtensaoAssinatura) and verifies the archive against it before
// anything is unpacked: an archive without a valid signature of that key
// is refused, the staging folder removed, and nothing else changes. The
// archive is read into memory once, and those bytes are both verified and
// unpacked. An archive dated more than a day after this computer's clock is
// not installed: its date would become the program's, and no later archive
// dated before it would ever install.
// It unpacks the archive there and checks it: the program is in it, no entry would land on the
// backup, the archive or a staging folder, none clashes with what the
// program's folder holds (a file where a folder is, or the reverse) and none
// would be written through a symbolic link of the program's folder. Only
// then does it move the files in (TInstalacao, written ahead in a journal):
// each replaced file keeps a second name in the staging folder, the old
// program becomes the backup (its extension replaced by ".BAK", in the
// working folder) by a hard link or a synced copy, and the new program is
// renamed over the old one, so the program's name always names a program.
// It starts the new program and waits for it to confirm that its window is
// up; only then is the update kept and the application asked to end. The
// wired desk hands that wait, and the keeping or undoing, to a guard process
// that finishes it even when the desk is killed meanwhile.
//
// A failure before the confirmation (a refused move, a new program that
// exits, crashes or stays silent) puts back every file replaced, the old
// program and the backup included, before it is shown. A desk killed at any
// point leaves a program that runs; the next check (or the next start,
// AtualizacaoPartida.h) undoes what it left, or finishes it when the new
// program had confirmed, and removes the staging folder. A guard that dies
// without a word leaves the journal to this check, which ends it at once.
// One check at a time holds the lock of the program's folder; a
// desk that finds it taken skips its check. After a failure the check
// pauses, so that the activation caused by its own error dialog does not
// repeat it. It raises nothing: failures are shown through ITela.
//
// TAtualizacao holds only references to its services; TAtualizador (in
// AtualizacaoQt.h) owns the real ones.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "desk/Arquivos.h"
#include "desk/Assinatura.h"
#include "desk/Ftp.h"
#include "desk/Zip.h"

class IProcessos;

// The end of an install: the new program to start in the folder Pasta, the
// staging folder whose journal is kept or undone, the bound of the
// program's confirmation and the lock of the program's folder (a process
// that concludes in this one's place shares it).
struct TConclusao {
  QString Programa;
  QString Pasta;
  QString Preparo;
  qint64 PrazoMs = 30000;
  std::shared_ptr<void> Trava;
};

// Starts the new program (aProcessos.Inicia) and waits for it to confirm:
// the journal is then marked confirmed and the staging folder removed;
// otherwise the install is undone and the staging folder removed when the
// folder is as it was. Gives the message to show (empty: the update is
// kept). Raises nothing.
QString ConcluiInstalacao(IArquivos& aArquivos, IProcessos& aProcessos, const TConclusao& aConclusao,
                          const std::function<void()>& aEspera);

// Starting another program, detached from this one.
class IProcessos {
 public:
  virtual ~IProcessos() = default;
  // Starts aPrograma with no arguments in the folder aPasta and waits, up to
  // aPrazoMs and calling aEspera in between, for it to confirm that it runs
  // (ConfirmaInicio in AtualizacaoPartida.h). Raises ECobException when it cannot
  // be started, when it ends before confirming, or when it stays silent
  // (it is then killed).
  virtual void Inicia(const QString& aPrograma, const QString& aPasta, qint64 aPrazoMs,
                      const std::function<void()>& aEspera) = 0;
  // Concludes the install (ConcluiInstalacao), calling aEspera while it
  // waits; gives what ConcluiInstalacao gives. Here in this process unless
  // an implementation hands it to one that outlives this one.
  virtual QString Conclui(IArquivos& aArquivos, const TConclusao& aConclusao, const std::function<void()>& aEspera) {
    return ConcluiInstalacao(aArquivos, *this, aConclusao, aEspera);
  }
};

// What the check shows and asks of the application.
class ITela {
 public:
  virtual ~ITela() = default;
  virtual void MostraErro(const QString& aMensagem) = 0;
  virtual void MostraProgresso(qint64 aMaximo) = 0;
  // Moves the bar and lets the pending window messages run.
  virtual void Progresso(qint64 aPosicao) = 0;
  // Lets the pending window messages run while the check waits.
  virtual void Aguarda() = 0;
  virtual void OcultaProgresso() = 0;
  // Asks the application to end once the current message has been handled.
  virtual void Encerra() = 0;
};

struct TServicosAtualizacao {
  IFtp& Ftp;
  IZip& Zip;
  IArquivos& Arquivos;
  IProcessos& Processos;
  ITela& Tela;
  // Milliseconds of a clock that never goes back; steady_clock when empty.
  std::function<qint64()> RelogioMs = {};
  // How long the new program has to confirm that it runs.
  qint64 PrazoConfirmacaoMs = 30000;
  // Called after each file-system step of a check (in the program's and
  // the working folder) with the count of its steps so far, from 1 in each
  // check (tests stop the process there).
  std::function<void(int aPasso)> AposPasso = {};
  // The check of the archive's signature; null: the installation has no
  // update key, and the archive is installed as the server sends it.
  IAssinatura* Assinatura = nullptr;
};

enum class TResultadoAtualizacao {
  raSemAtualizacao,  // no archive, or none newer than the program
  raAtualizado,      // the new program was started; the application ends
  raFalha,           // a failure was shown; the old program goes on
  raIgnorada,        // already running here or in another desk, pausing after a failure, or ending
  raInterrompida,    // stopped by Interrompe; nothing shown, nothing left
};

namespace cob {
// The first name of aLista equal to aNome when both are upper-cased, in
// aEncontrado as the list spells it.
bool FindHostFileInfo(const QStringList& aLista, const QString& aNome, QString& aEncontrado);
// aNome with its extension (from its last dot, unless that dot starts the
// name) replaced by aExtensao; a name without one gets aExtensao added.
QString TrocaExtensao(const QString& aNome, const QString& aExtensao);
// "yyyy/MM/dd hh:mm" in local time: the form in which the program's and the
// archive's times are compared.
QString TextoMinuto(const QDateTime& aData);
// "dd/MM/yyyy hh:mm" in local time, as messages show a moment.
QString TextoData(const QDateTime& aData);
}  // namespace cob

class TAtualizacao {
 public:
  static inline const QString kPastaAtualizacoes = QStringLiteral("/public_html/atualizacoes");
  // Added to the archive's name, as the server spells it, for its signature.
  static inline const QString kExtensaoAssinatura = QStringLiteral(".sig");
  static constexpr qint64 kPausaAposFalhaMs = 10 * 60 * 1000;
  // An archive dated more than this (seconds) after this computer's clock
  // (cob::Now) is not installed.
  static constexpr qint64 kToleranciaDataFutura = 24 * 60 * 60;
  // An archive the server says is larger is not downloaded.
  static constexpr qint64 kTamanhoMaximoArquivo = 512LL * 1024 * 1024;

  // aPrograma: the running program file. aPastaTrabalho: where the backup
  // goes and the new program starts; the process's current folder when
  // empty.
  TAtualizacao(TServicosAtualizacao aServicos, QString aPrograma, QString aPastaTrabalho = {});
  ~TAtualizacao();
  TAtualizacao(const TAtualizacao&) = delete;
  TAtualizacao& operator=(const TAtualizacao&) = delete;
  // Replaces TServicosAtualizacao::AposPasso.
  void DefineAposPasso(std::function<void(int aPasso)> aAposPasso) { fServicos.AposPasso = std::move(aAposPasso); }

  TResultadoAtualizacao VerificaAtualizacao();
  // True while a check runs (its download and its unpacking let window
  // messages run): the
  // window closes only after Interrompe and the check's end, and a new check
  // returns raIgnorada.
  bool Ocupado() const { return fOcupado; }
  // True while a running check can still be stopped: until the install of
  // the new version begins.
  bool Interrompivel() const { return fOcupado && !fInstalando; }
  // Asks a running check to stop (the operator leaves): a download or the
  // unpacking is abandoned and the staging folder removed, and the check
  // gives raInterrompida. Once the
  // new program is being started the update runs to its end.
  void Interrompe() {
    fInterromper = fOcupado;
    if (fInterromper) fServicos.Ftp.DefineInterrupcao(true);
  }

  QString Programa() const { return fPrograma; }
  QString NomeBackup() const;   // full path in the working folder
  // The archive's name in the working folder, where earlier builds kept it;
  // the download now goes to the staging folder.
  QString NomeArquivo() const;
  // The staging folders' names start with this, in the program's folder.
  QString PrefixoPreparo() const;

 private:
  TServicosAtualizacao fServicos;
  QString fPrograma;
  QString fPastaTrabalho;
  std::unique_ptr<IArquivos> fArquivos;  // fServicos.Arquivos, its steps counted
  bool fOcupado = false;
  bool fEncerrando = false;
  bool fInterromper = false;
  bool fInstalando = false;
  qint64 fPausaAte = -1;

  qint64 Agora() const;
  QString PastaTrabalho() const;
  TResultadoAtualizacao Falha(const QString& aMensagem);
  // Disconnects and gives raInterrompida: the operator stopped the check.
  TResultadoAtualizacao Interrompida();
  TResultadoAtualizacao Executa();
  void Recupera();
  void Extrai(const QByteArray& aDados, const QString& aArquivo, const QString& aPasta);
  // Verifies the downloaded archive's bytes against the downloaded
  // signature, on a thread of its own while the window's messages run;
  // raises the cause.
  void VerificaAssinatura(const QByteArray& aDados, const QString& aAssinatura);
  QList<TItemPasta> Prepara(const TFtpArquivo& aEntrada, const QString& aPreparo, const QString& aArquivo,
                            const QByteArray& aDados);
  void Desconecta();
  bool IdFTP1Work(qint64 aBytes);
};
