#pragma once
// The desk program's self-update. On each activation of the main window the
// program compares its own file with the archive named after it (its
// extension replaced by ".zip") in the server's update folder; when the
// archive is newer, to the minute, it downloads the archive into the working
// directory, unpacks it into a staging folder beside the program and checks
// it there: the program is in it, no entry would land on the backup, the
// downloaded archive or the staging folder, and no entry clashes with what
// the program's folder holds (a file where a folder is, or the reverse).
// Only then does it move the files in: each file it replaces, and a backup
// left by an earlier update, is kept in the staging folder, the old program
// is moved aside (its extension replaced by ".BAK", in the working
// directory) and the new one, stamped with the archive's time, takes its
// place. It starts the new program and asks the application to end.
//
// Until the new program has started nothing is lost: a failure while moving
// the files in, or a new program that cannot be started, puts back every
// file already replaced, the old program included, before the failure is
// shown; a desk killed before the moves leaves the program's folder as it
// was. The check never runs twice at once, and after a failure it pauses,
// so that the activation caused by its own error dialog does not repeat it.
// It raises nothing: failures are shown through ITela.
//
// TAtualizacao holds only references to its services; TAtualizador (in
// AtualizacaoQt.h) owns the real ones.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "desk/Arquivos.h"
#include "desk/Ftp.h"
#include "desk/Zip.h"

// Starting another program, detached from this one.
class IProcessos {
 public:
  virtual ~IProcessos() = default;
  // Starts aPrograma with no arguments in the folder aPasta; raises
  // ECobException when it cannot be started.
  virtual void Inicia(const QString& aPrograma, const QString& aPasta) = 0;
};

// What the check shows and asks of the application.
class ITela {
 public:
  virtual ~ITela() = default;
  virtual void MostraErro(const QString& aMensagem) = 0;
  virtual void MostraProgresso(qint64 aMaximo) = 0;
  // Moves the bar and lets the pending window messages run.
  virtual void Progresso(qint64 aPosicao) = 0;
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
};

enum class TResultadoAtualizacao {
  raSemAtualizacao,  // no archive, or none newer than the program
  raAtualizado,      // the new program was started; the application ends
  raFalha,           // a failure was shown; the old program goes on
  raIgnorada,        // already running, pausing after a failure, or ending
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
}  // namespace cob

class TAtualizacao {
 public:
  static inline const QString kPastaAtualizacoes = QStringLiteral("/public_html/atualizacoes");
  static constexpr qint64 kPausaAposFalhaMs = 10 * 60 * 1000;
  // An archive the server says is larger is not downloaded.
  static constexpr qint64 kTamanhoMaximoArquivo = 512LL * 1024 * 1024;

  // aPrograma: the running program file. aPastaTrabalho: where the backup
  // and the archive go; the process's current folder when empty.
  TAtualizacao(TServicosAtualizacao aServicos, QString aPrograma, QString aPastaTrabalho = {});

  TResultadoAtualizacao VerificaAtualizacao();
  // True while a check runs (its download lets window messages run): the
  // window must not close then, and a new check returns raIgnorada.
  bool Ocupado() const { return fOcupado; }

  QString Programa() const { return fPrograma; }
  QString NomeBackup() const;   // full path in the working folder
  QString NomeArquivo() const;  // full path in the working folder

 private:
  TServicosAtualizacao fServicos;
  QString fPrograma;
  QString fPastaTrabalho;
  bool fOcupado = false;
  bool fEncerrando = false;
  qint64 fPausaAte = -1;

  qint64 Agora() const;
  QString PastaTrabalho() const;
  TResultadoAtualizacao Falha(const QString& aMensagem);
  TResultadoAtualizacao Executa();
  QList<TItemPasta> Prepara(const TFtpArquivo& aEntrada, const QString& aPreparo);
  void Desconecta();
  bool IdFTP1Work(qint64 aBytes);
};
