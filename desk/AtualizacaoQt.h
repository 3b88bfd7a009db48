#pragma once
// The self-update wired to the real world: libcurl, libzip, the local file
// system, detached process start, message boxes and the main window's
// progress bar. The main window holds one TAtualizador and calls
// VerificaAtualizacao on each activation; while Ocupado() is true it must
// refuse to close.
#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <QWidget>

#include "desk/Atualizacao.h"
#include "desk/AtualizacaoPartida.h"

// The variable through which a program started by an update learns the
// descriptor on which it confirms that it runs.
inline constexpr char kVariavelConfirmacao[] = "QUELVARO_ATUALIZACAO_FD";
// What the program writes there, and only that, as its first bytes.
inline constexpr char kConfirmacaoInicio[] = "ok\n";

// Starts the program in a session of its own, its descriptor 3 one end of a
// socket pair named by kVariavelConfirmacao, and waits on the other end:
// the line "ok" as its first bytes confirms; anything else written there,
// the program's end (an exit, a crash, a failed load) or the time running
// out refuses, and the program's whole session is then killed.
//
// Conclui hands the end of an install to a guard: the program file aVigia
// (this process's own, which lives on as the backup's inode) started in a
// session of its own with kVariavelVigia set, sharing the lock of the
// program's folder. The guard starts the new program, keeps or undoes the
// install (ConcluiInstalacao) and sends back the outcome; it finishes even
// when this process is killed meanwhile. This process waits for its word,
// calling aEspera. A guard that cannot be started leaves the end to this
// process.
class TProcessosQt : public IProcessos {
 public:
  explicit TProcessosQt(QString aVigia = QStringLiteral("/proc/self/exe")) : fVigia(std::move(aVigia)) {}
  void Inicia(const QString& aPrograma, const QString& aPasta, qint64 aPrazoMs,
              const std::function<void()>& aEspera) override;
  QString Conclui(IArquivos& aArquivos, const TConclusao& aConclusao, const std::function<void()>& aEspera) override;

 private:
  QString fVigia;
};

// Tells a program that it was started as an update's guard: holds "<r> <t>",
// the descriptors of the outcome's socket and of the folder's lock (-1:
// none); the arguments are the new program, its folder, the staging folder
// and the bound in milliseconds.
inline constexpr char kVariavelVigia[] = "QUELVARO_ATUALIZACAO_VIGIA";

// Called first in main() of every program that runs the update, before any
// QApplication: when the program was started as a guard, does the guard's
// work and gives its exit status; otherwise gives -1 and does nothing.
int ExecutaVigia(int argc, char** argv);

// Error boxes parented to the window, long paths shortened in the middle;
// the bar (may be null) shows the
// download, scaled when the size does not fit an int; each progress report
// repaints it and runs the pending window messages.
class TTelaQt : public ITela {
 public:
  TTelaQt(QWidget* aJanela, QProgressBar* aBarra);
  // Runs the pending window messages: the FTP client calls it while it
  // waits on the server, so the window repaints and its timers run.
  void ProcessaMensagens();
  void MostraErro(const QString& aMensagem) override;
  void MostraProgresso(qint64 aMaximo) override;
  void Progresso(qint64 aPosicao) override;
  void Aguarda() override { ProcessaMensagens(); }
  void OcultaProgresso() override;
  void Encerra() override;

 private:
  QPointer<QWidget> fJanela;
  QPointer<QProgressBar> fBarra;
  qint64 fEscala = 1;
};

class TAtualizador {
 public:
  // aPrograma: the running program file; aConfig: the update account;
  // aChave: the file of the update's public key (empty: the archive is not
  // checked). The FTP client runs the window's messages while it waits on
  // the server.
  TAtualizador(QWidget* aJanela, QProgressBar* aBarra,
               QString aPrograma = QCoreApplication::applicationFilePath(),
               TConfigFtp aConfig = ConfigFtpDoAmbiente(), TLimitesFtp aLimites = {},
               QString aChave = ChaveAtualizacaoDoAmbiente());
  TAtualizador(const TAtualizador&) = delete;
  TAtualizador& operator=(const TAtualizador&) = delete;

  // Skipped (raIgnorada) while this program's own start awaits its window:
  // its journal is not the check's to end.
  TResultadoAtualizacao VerificaAtualizacao() {
    return ConfirmacaoPendente() ? TResultadoAtualizacao::raIgnorada : fAtualizacao.VerificaAtualizacao();
  }
  bool Ocupado() const { return fAtualizacao.Ocupado(); }
  bool Interrompivel() const { return fAtualizacao.Interrompivel(); }
  void Interrompe() { fAtualizacao.Interrompe(); }
  TAtualizacao& Atualizacao() { return fAtualizacao; }

 private:
  TFtpCurl fFtp;
  TZipLibzip fZip;
  TArquivosLocais fArquivos;
  TProcessosQt fProcessos;
  TTelaQt fTela;
  std::unique_ptr<TAssinaturaEd25519> fAssinatura;  // null without a key
  TAtualizacao fAtualizacao;
};
