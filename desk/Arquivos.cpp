#include "desk/Arquivos.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "boleto/base/Error.h"
#include "desk/AtualizacaoErros.h"

namespace {

std::filesystem::path Caminho(const QString& aCaminho) {
  return std::filesystem::path(QFile::encodeName(aCaminho).toStdString());
}

QString ComCausa(const QString& aMensagem, const QString& aCausa) {
  return aMensagem + QStringLiteral(" (") + aCausa + QLatin1Char(')');
}

}  // namespace

bool TArquivosLocais::Existe(const QString& aCaminho) {
  const QFileInfo info(aCaminho);
  return info.exists() || info.isSymLink();
}

bool TArquivosLocais::EhPasta(const QString& aCaminho) { return QFileInfo(aCaminho).isDir(); }

void TArquivosLocais::Remove(const QString& aArquivo) {
  QFile arquivo(aArquivo);
  if (!arquivo.remove())
    throw ECobException(ComCausa(AtualizacaoErros::kArquivoRemover + aArquivo, arquivo.errorString()));
}

void TArquivosLocais::Renomeia(const QString& aDe, const QString& aPara) {
  std::error_code erro;
  std::filesystem::rename(Caminho(aDe), Caminho(aPara), erro);
  if (erro)
    throw ECobException(AtualizacaoErros::kArquivoRenomear.arg(
        aDe, aPara, QString::fromLocal8Bit(erro.message().c_str())));
}

QDateTime TArquivosLocais::DataModificacao(const QString& aArquivo) {
  const QFileInfo info(aArquivo);
  const QDateTime data = info.exists() ? info.lastModified() : QDateTime();
  if (!data.isValid()) throw ECobException(AtualizacaoErros::kArquivoData + aArquivo);
  return data;
}

void TArquivosLocais::DefineDataModificacao(const QString& aArquivo, const QDateTime& aData) {
  const qint64 ms = aData.toMSecsSinceEpoch();
  timespec tempos[2];
  tempos[0].tv_sec = 0;
  tempos[0].tv_nsec = UTIME_OMIT;  // access time unchanged
  tempos[1].tv_sec = static_cast<time_t>(ms / 1000);
  tempos[1].tv_nsec = static_cast<long>((ms % 1000) * 1000000);
  if (!aData.isValid() ||
      utimensat(AT_FDCWD, QFile::encodeName(aArquivo).constData(), tempos, 0) != 0)
    throw ECobException(ComCausa(AtualizacaoErros::kArquivoDefinirData + aArquivo,
                                 QString::fromLocal8Bit(std::strerror(errno))));
}

void TArquivosLocais::CopiaPermissoes(const QString& aDe, const QString& aPara) {
  if (!QFile::exists(aDe) || !QFile::setPermissions(aPara, QFile::permissions(aDe)))
    throw ECobException(AtualizacaoErros::kArquivoPermissoes + aPara);
}

QString TArquivosLocais::CriaPastaTemporaria(const QString& aPai, const QString& aPrefixo) {
  QTemporaryDir pasta(QDir(aPai).filePath(aPrefixo + QStringLiteral("XXXXXX")));
  if (!pasta.isValid())
    throw ECobException(ComCausa(AtualizacaoErros::kPastaCriar + aPai, pasta.errorString()));
  pasta.setAutoRemove(false);
  return pasta.path();
}

void TArquivosLocais::CriaPasta(const QString& aPasta) {
  if (!QDir().mkpath(aPasta)) throw ECobException(AtualizacaoErros::kPastaCriar + aPasta);
}

void TArquivosLocais::RemovePasta(const QString& aPasta) {
  QDir pasta(aPasta);
  if (!pasta.exists()) return;
  if (!pasta.removeRecursively()) throw ECobException(AtualizacaoErros::kPastaRemover + aPasta);
}

QList<TItemPasta> TArquivosLocais::Conteudo(const QString& aPasta) {
  const QDir raiz(aPasta);
  if (!raiz.exists()) throw ECobException(AtualizacaoErros::kPastaListar + aPasta);
  QList<TItemPasta> itens;
  QDirIterator it(aPasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info = it.nextFileInfo();
    itens.append(TItemPasta{raiz.relativeFilePath(info.filePath()), info.isDir() && !info.isSymLink()});
  }
  // A folder's path is a prefix of its contents' paths, so it sorts first.
  std::sort(itens.begin(), itens.end(),
            [](const TItemPasta& a, const TItemPasta& b) { return a.Caminho < b.Caminho; });
  return itens;
}
