#pragma once
// The local files of the self-update behind a narrow interface, so that a
// refused rename or a failed delete can be staged in a test, and the
// implementation over the real file system. Every operation but Existe
// raises ECobException naming the path when it fails.
#include <QDateTime>
#include <QList>
#include <QString>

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
  // Moves a file or folder; a file already at aPara is replaced in one step.
  virtual void Renomeia(const QString& aDe, const QString& aPara) = 0;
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
  QDateTime DataModificacao(const QString& aArquivo) override;
  void DefineDataModificacao(const QString& aArquivo, const QDateTime& aData) override;
  void CopiaPermissoes(const QString& aDe, const QString& aPara) override;
  QString CriaPastaTemporaria(const QString& aPai, const QString& aPrefixo) override;
  void CriaPasta(const QString& aPasta) override;
  void RemovePasta(const QString& aPasta) override;
  QList<TItemPasta> Conteudo(const QString& aPasta) override;
};
