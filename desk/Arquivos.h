#pragma once
// The local files of the self-update behind a narrow interface, so that a
// refused rename or a failed delete can be staged in a test, and the
// implementation over the real file system. Every operation raises
// ECobException naming the path when it fails; Existe only when it cannot
// tell (a folder on the way that cannot be searched), never for a missing
// name.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

#include "boleto/base/Error.h"

// A failure of the local disk (a file that cannot be written, a full disk,
// a refused move), told apart from a failure of the server or the archive
// so that the dialog names the disk. Raised by the file seam, the download
// and the unpacking.
class EFalhaDisco : public ECobException {
 public:
  using ECobException::ECobException;
};

// One item found under a folder: its path relative to that folder, with "/"
// separators.
struct TItemPasta {
  QString Caminho;
  bool Pasta = false;
};

class IArquivos {
 public:
  virtual ~IArquivos() = default;
  virtual bool Existe(const QString& aCaminho) = 0;
  // True for a folder, or a link to one.
  virtual bool EhPasta(const QString& aCaminho) = 0;
  virtual void Remove(const QString& aArquivo) = 0;
  // Moves a file or folder; a file already at aPara is replaced in one step
  // (rename(2)), so that the name never goes missing; when both already
  // name one file, aDe goes. Both folders are synced, so that the move
  // outlives a power cut.
  virtual void Renomeia(const QString& aDe, const QString& aPara) = 0;
  // Gives the file aDe a second name aPara (a hard link). Where aPara lies
  // on another file system, or the file system has no hard links, aPara
  // becomes a copy with aDe's time and permissions, written and synced under
  // aPara + ".parcial" and then renamed to aPara, so aPara is never a partial
  // copy. aPara must not exist.
  virtual void Vincula(const QString& aDe, const QString& aPara) = 0;
  // Appends aDados to aArquivo, made when missing, and syncs it to disk.
  virtual void Acrescenta(const QString& aArquivo, const QByteArray& aDados) = 0;
  // The whole file.
  virtual QByteArray Le(const QString& aArquivo) = 0;
  // True for a symbolic link itself, whatever it points to.
  virtual bool EhLink(const QString& aCaminho) = 0;
  // The names directly inside aPasta, hidden ones included.
  virtual QStringList Nomes(const QString& aPasta) = 0;
  // Takes the lock of aPasta (flock(2) on the folder itself), held until the
  // handle goes; null when another holder, in this process or another, has
  // it. Raises when the folder cannot be opened.
  virtual std::shared_ptr<void> Trava(const QString& aPasta) = 0;
  virtual QDateTime DataModificacao(const QString& aArquivo) = 0;
  virtual void DefineDataModificacao(const QString& aArquivo, const QDateTime& aData) = 0;
  virtual void CopiaPermissoes(const QString& aDe, const QString& aPara) = 0;
  // Creates a new, empty folder inside aPai whose name starts with
  // aPrefixo; gives its full path.
  virtual QString CriaPastaTemporaria(const QString& aPai, const QString& aPrefixo) = 0;
  virtual void CriaPasta(const QString& aPasta) = 0;
  // Removes the folder and everything in it; nothing to do when it is gone.
  virtual void RemovePasta(const QString& aPasta) = 0;
  // Every file and folder under aPasta, each folder before its contents;
  // links are not followed.
  virtual QList<TItemPasta> Conteudo(const QString& aPasta) = 0;
};

class TArquivosLocais : public IArquivos {
 public:
  bool Existe(const QString& aCaminho) override;
  bool EhPasta(const QString& aCaminho) override;
  void Remove(const QString& aArquivo) override;
  void Renomeia(const QString& aDe, const QString& aPara) override;
  void Vincula(const QString& aDe, const QString& aPara) override;
  void Acrescenta(const QString& aArquivo, const QByteArray& aDados) override;
  QByteArray Le(const QString& aArquivo) override;
  bool EhLink(const QString& aCaminho) override;
  QStringList Nomes(const QString& aPasta) override;
  std::shared_ptr<void> Trava(const QString& aPasta) override;
  QDateTime DataModificacao(const QString& aArquivo) override;
  void DefineDataModificacao(const QString& aArquivo, const QDateTime& aData) override;
  void CopiaPermissoes(const QString& aDe, const QString& aPara) override;
  QString CriaPastaTemporaria(const QString& aPai, const QString& aPrefixo) override;
  void CriaPasta(const QString& aPasta) override;
  void RemovePasta(const QString& aPasta) override;
  QList<TItemPasta> Conteudo(const QString& aPasta) override;
  // The descriptor holding a lock that Trava gave (a process that inherits
  // it shares the lock); -1 for any other handle.
  static int DescritorTrava(const std::shared_ptr<void>& aTrava);

 protected:
  // link(2): 0 or the errno of its failure. Tests answer EXDEV here to stand
  // for a second file system.
  virtual int Liga(const QByteArray& aDe, const QByteArray& aPara);

 private:
  struct TFechaTrava {
    void operator()(void* p) const;
  };
};

namespace cob {
// The Portuguese text of a system error number ("sem espaço em disco" for
// ENOSPC), never the C library's English one.
QString TextoErroSistema(int aErrno);
// aMensagem followed by that text in parentheses.
QString ComErroSistema(const QString& aMensagem, int aErrno);
// The message of a failure: an ECobException's own text, or what() read in
// the local encoding.
QString TextoExcecao(const std::exception& e);
}  // namespace cob
