/*
 * Implements the self-update's file operations over POSIX calls, std::filesystem and Qt, turning
 * each failure into an EFalhaDisco whose text names the path. Where an errno is known, the text
 * also carries its Portuguese meaning from TextoErroSistema. Helpers in the anonymous namespace do
 * the low-level work: a write loop that survives partial writes, a synced copy that removes itself
 * on failure, and a folder sync after a name is made or moved. Renomeia and Vincula are arranged
 * so that the target name holds either a complete file or nothing. Trava hands out an flock held
 * by a descriptor that the returned shared_ptr closes.
 */
#include "desk/Arquivos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Converts through QFile::encodeName, the same bytes that Nativo gives, so std::filesystem sees
// the name as the POSIX calls in this file do.
std::filesystem::path Caminho(const QString& aCaminho) {
  return std::filesystem::path(QFile::encodeName(aCaminho).toStdString());
}

// For example, "x" with the cause "em uso" gives "x (em uso)".
QString ComCausa(const QString& aMensagem, const QString& aCausa) {
  return aMensagem + QStringLiteral(" (") + aCausa + QLatin1Char(')');
}

QByteArray Nativo(const QString& aCaminho) { return QFile::encodeName(aCaminho); }

// Syncs a folder, so that a name made or moved in it is on disk; a folder
// that cannot be opened or synced is passed over (some file systems refuse).
void SincronizaPasta(const QString& aPasta) {
  // O_DIRECTORY makes a path that is not a folder fail here rather than sync a file; an fsync
  // error is not reported.
  const int fd = ::open(Nativo(aPasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes all of aDados to fd; 0 or the errno of the failure.
int EscreveTudo(int aFd, const char* aDados, qsizetype aTamanho) {
  // write may take fewer bytes than asked. If 65536 are asked and 4096 written, the pointer moves
  // on by 4096 and the next pass asks for the remaining 61440.
  while (aTamanho > 0) {
    const ssize_t n = ::write(aFd, aDados, static_cast<size_t>(aTamanho));
    if (n < 0) {
      // Interrupted before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return errno;
    }
    aDados += n;
    aTamanho -= n;
  }
  return 0;
}

// Copies aDe to aPara (made new) with its permissions and times, synced;
// 0 or the errno of the failure, with aPara removed.
int CopiaSincronizada(const QByteArray& aDe, const QByteArray& aPara) {
  const int de = ::open(aDe.constData(), O_RDONLY | O_CLOEXEC);
  if (de < 0) return errno;
  struct stat st;
  if (::fstat(de, &st) != 0) {
    const int e = errno;
    ::close(de);
    return e;
  }
  // O_EXCL fails with EEXIST instead of overwriting an existing target. The opening mode keeps
  // only the permission bits and passes through the umask; fchmod below sets the full mode.
  const int para = ::open(aPara.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
  if (para < 0) {
    const int e = errno;
    ::close(de);
    return e;
  }
  int erro = 0;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(de, buffer, sizeof buffer);
    // A read error keeps its errno and ends the loop; a read of 0 means end of file.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) erro = errno;
    if (n <= 0) break;
    if ((erro = EscreveTudo(para, buffer, n)) != 0) break;
  }
  // The times are applied after the last write, because writing would otherwise update the
  // modification time again.
  const timespec tempos[2] = {st.st_atim, st.st_mtim};
  // The 07777 mask restores setuid, setgid and sticky bits, which the 0777-masked, umask-filtered
  // opening mode could not carry.
  if (!erro && ::fchmod(para, st.st_mode & 07777) != 0) erro = errno;
  if (!erro && ::futimens(para, tempos) != 0) erro = errno;
  // The data reaches the disk before the caller gives the copy its final name.
  if (!erro && ::fsync(para) != 0) erro = errno;
  // A failing close is reported only when no earlier step had failed.
  if (::close(para) != 0 && !erro) erro = errno;
  ::close(de);
  // On any failure the target is unlinked, so a caller never finds half a copy under that name.
  if (erro) ::unlink(aPara.constData());
  return erro;
}

}  // namespace

namespace cob {

QString TextoErroSistema(int aErrno) {
  struct TErro {
    int Numero;
    const char* Texto;
  };
  static const TErro kErros[] = {
      {ENOSPC, "sem espaço em disco"},
      {EDQUOT, "cota de disco esgotada"},
      {EACCES, "sem permissão"},
      {EPERM, "operação não permitida"},
      {EROFS, "disco somente para leitura"},
      {ENOENT, "arquivo ou pasta inexistente"},
      {EEXIST, "já existe"},
      {ENOTDIR, "não é uma pasta"},
      {EISDIR, "é uma pasta"},
      {ENOTEMPTY, "pasta não vazia"},
      {EXDEV, "em outro sistema de arquivos"},
      {EIO, "erro de leitura ou gravação no disco"},
      {EBUSY, "em uso"},
      {ETXTBSY, "programa em execução"},
      {ENAMETOOLONG, "nome longo demais"},
      {ELOOP, "links simbólicos demais"},
      {EMFILE, "arquivos abertos demais"},
      {ENFILE, "arquivos abertos demais no sistema"},
      {EFBIG, "arquivo grande demais"},
  };
  // Linear search over the 19 known numbers. Any other number, for example 0, gives "erro 0 do
  // sistema".
  for (const TErro& e : kErros)
    if (e.Numero == aErrno) return QString::fromUtf8(e.Texto);
  return QStringLiteral("erro %1 do sistema").arg(aErrno);
}

QString TextoExcecao(const std::exception& e) {
  // EFalhaDisco derives from ECobException, so disk failures also take this branch and give their
  // own message.
  if (auto* c = dynamic_cast<const ECobException*>(&e)) return c->Mensagem();
  return QString::fromLocal8Bit(e.what());
}

QString ComErroSistema(const QString& aMensagem, int aErrno) { return ComCausa(aMensagem, TextoErroSistema(aErrno)); }

}  // namespace cob

bool TArquivosLocais::Existe(const QString& aCaminho) {
  struct stat st;
  // lstat does not follow links, so a dangling symbolic link still counts as existing.
  if (::lstat(Nativo(aCaminho).constData(), &st) == 0) return true;
  // Only a missing name is an answer: a folder on the way that cannot be
  // searched hides whether the file is there.
  const int erro = errno;
  // ENOTDIR means a component of the path is not a folder, so nothing can be at that path.
  if (erro == ENOENT || erro == ENOTDIR) return false;
  throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kArquivoLer + aCaminho, erro));
}

bool TArquivosLocais::EhPasta(const QString& aCaminho) { return QFileInfo(aCaminho).isDir(); }

void TArquivosLocais::Remove(const QString& aArquivo) {
  if (::unlink(Nativo(aArquivo).constData()) != 0)
    throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kArquivoRemover + aArquivo, errno));
}

// std::filesystem::rename is called with an error_code, so a failure raises EFalhaDisco rather
// than std::filesystem::filesystem_error.
void TArquivosLocais::Renomeia(const QString& aDe, const QString& aPara) {
  std::error_code erro;
  std::filesystem::rename(Caminho(aDe), Caminho(aPara), erro);
  if (erro)
    throw EFalhaDisco(AtualizacaoErros::kArquivoRenomear.arg(aDe, aPara, cob::TextoErroSistema(erro.value())));
  // rename(2) leaves both names when they name one file already: the move
  // is then only the old name going.
  struct stat de, para;
  // Folders are excluded from this check because unlink cannot remove them.
  if (::lstat(Nativo(aDe).constData(), &de) == 0 && ::lstat(Nativo(aPara).constData(), &para) == 0 &&
      de.st_dev == para.st_dev && de.st_ino == para.st_ino && !S_ISDIR(de.st_mode) &&
      ::unlink(Nativo(aDe).constData()) != 0)
    throw EFalhaDisco(AtualizacaoErros::kArquivoRenomear.arg(aDe, aPara, cob::TextoErroSistema(errno)));
  // Each folder whose entries changed is synced. When both names are in one folder, a single sync
  // covers both.
  SincronizaPasta(QFileInfo(aPara).path());
  if (QFileInfo(aDe).path() != QFileInfo(aPara).path()) SincronizaPasta(QFileInfo(aDe).path());
}

int TArquivosLocais::Liga(const QByteArray& aDe, const QByteArray& aPara) {
  return ::link(aDe.constData(), aPara.constData()) == 0 ? 0 : errno;
}

void TArquivosLocais::Vincula(const QString& aDe, const QString& aPara) {
  const QByteArray de = Nativo(aDe), para = Nativo(aPara);
  // Liga is virtual, so a test can answer with an errno here without a second file system.
  int erro = Liga(de, para);
  // Another file system, or one without hard links: a synced copy instead.
  if (erro == EXDEV || erro == EPERM || erro == EOPNOTSUPP || erro == EMLINK) {
    const QByteArray parcial = para + ".parcial";
    ::unlink(parcial.constData());
    erro = CopiaSincronizada(de, parcial);
    // The copy takes its name without replacing one: a link where the file
    // system has them, else a rename once the name is seen free.
    if (!erro && ::link(parcial.constData(), para.constData()) != 0) {
      erro = errno;
      struct stat st;
      // If the link failed with EEXIST, or lstat finds something at aPara, the link's error
      // stands, because rename would replace that file.
      if (erro != EEXIST && ::lstat(para.constData(), &st) != 0)
        erro = ::rename(parcial.constData(), para.constData()) == 0 ? 0 : errno;
    }
    ::unlink(parcial.constData());
  }
  if (erro) throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kArquivoVincular.arg(aDe, aPara), erro));
  SincronizaPasta(QFileInfo(aPara).path());
}

void TArquivosLocais::Acrescenta(const QString& aArquivo, const QByteArray& aDados) {
  // O_APPEND places each write at the current end of the file. A file made here gets mode 0644,
  // less the umask.
  const int fd = ::open(Nativo(aArquivo).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  int erro = fd < 0 ? errno : EscreveTudo(fd, aDados.constData(), aDados.size());
  if (fd >= 0) {
    // The fsync runs only when every write succeeded, so the first error is the one reported.
    if (!erro && ::fsync(fd) != 0) erro = errno;
    ::close(fd);
  }
  if (erro) throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kGravarArquivo + aArquivo, erro));
}

QByteArray TArquivosLocais::Le(const QString& aArquivo) {
  QFile arquivo(aArquivo);
  // Opening through QFile gives no errno, so this message has no cause in parentheses.
  if (!arquivo.open(QIODevice::ReadOnly)) throw EFalhaDisco(AtualizacaoErros::kArquivoLer + aArquivo);
  return arquivo.readAll();
}

bool TArquivosLocais::EhLink(const QString& aCaminho) {
  struct stat st;
  return ::lstat(Nativo(aCaminho).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QStringList TArquivosLocais::Nomes(const QString& aPasta) {
  const QDir pasta(aPasta);
  if (!pasta.exists()) throw EFalhaDisco(AtualizacaoErros::kPastaListar + aPasta);
  // Hidden includes names that start with a dot, and System adds special files such as sockets and
  // devices; the names are sorted.
  return pasta.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

std::shared_ptr<void> TArquivosLocais::Trava(const QString& aPasta) {
  const int fd = ::open(Nativo(aPasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kPastaTravar + aPasta, errno));
  // LOCK_NB returns at once instead of waiting. flock locks belong to the open descriptor, so a
  // second Trava on the same folder also fails within the same process.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int erro = errno;
    ::close(fd);
    if (erro == EWOULDBLOCK) return nullptr;
    throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kPastaTravar + aPasta, erro));
  }
  // Closing the descriptor lets the lock go.
  return std::shared_ptr<void>(new int(fd), TFechaTrava{});
}

void TArquivosLocais::TFechaTrava::operator()(void* p) const {
  auto* fd = static_cast<int*>(p);
  ::close(*fd);
  delete fd;
}

int TArquivosLocais::DescritorTrava(const std::shared_ptr<void>& aTrava) {
  // get_deleter recognises handles built by Trava; a handle built any other way, such as a test's,
  // gives -1.
  return std::get_deleter<TFechaTrava>(aTrava) ? *static_cast<const int*>(aTrava.get()) : -1;
}

QDateTime TArquivosLocais::DataModificacao(const QString& aArquivo) {
  const QFileInfo info(aArquivo);
  const QDateTime data = info.exists() ? info.lastModified() : QDateTime();
  if (!data.isValid()) throw EFalhaDisco(AtualizacaoErros::kArquivoData + aArquivo);
  return data;
}

void TArquivosLocais::DefineDataModificacao(const QString& aArquivo, const QDateTime& aData) {
  // Worked example: 1500 ms gives tv_sec 1 and tv_nsec 500000000.
  const qint64 ms = aData.toMSecsSinceEpoch();
  timespec tempos[2];
  tempos[0].tv_sec = 0;
  tempos[0].tv_nsec = UTIME_OMIT;  // access time unchanged
  tempos[1].tv_sec = static_cast<time_t>(ms / 1000);
  tempos[1].tv_nsec = static_cast<long>((ms % 1000) * 1000000);
  // An invalid date raises EINVAL without calling utimensat; a flag of 0 means a link's target
  // gets the time.
  if (!aData.isValid() ||
      utimensat(AT_FDCWD, QFile::encodeName(aArquivo).constData(), tempos, 0) != 0)
    throw EFalhaDisco(
        cob::ComErroSistema(AtualizacaoErros::kArquivoDefinirData + aArquivo, aData.isValid() ? errno : EINVAL));
}

void TArquivosLocais::CopiaPermissoes(const QString& aDe, const QString& aPara) {
  // A missing source raises before its permissions are read.
  if (!QFile::exists(aDe) || !QFile::setPermissions(aPara, QFile::permissions(aDe)))
    throw EFalhaDisco(AtualizacaoErros::kArquivoPermissoes + aPara);
}

QString TArquivosLocais::CriaPastaTemporaria(const QString& aPai, const QString& aPrefixo) {
  // mkdtemp replaces the trailing XXXXXX in place with six characters that make the name unique,
  // and creates the folder with mode 0700.
  QByteArray modelo = Nativo(QDir(aPai).filePath(aPrefixo + QStringLiteral("XXXXXX")));
  if (!::mkdtemp(modelo.data())) throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kPastaCriar + aPai, errno));
  // The parent is synced so that the new folder's name is on disk.
  SincronizaPasta(aPai);
  return QFile::decodeName(modelo);
}

void TArquivosLocais::CriaPasta(const QString& aPasta) {
  std::error_code erro;
  // Missing parent folders are created too, and a folder that already exists is not an error.
  std::filesystem::create_directories(Caminho(aPasta), erro);
  if (erro) throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kPastaCriar + aPasta, erro.value()));
}

void TArquivosLocais::RemovePasta(const QString& aPasta) {
  QDir pasta(aPasta);
  if (!pasta.exists()) return;
  if (!pasta.removeRecursively()) throw EFalhaDisco(AtualizacaoErros::kPastaRemover + aPasta);
}

QList<TItemPasta> TArquivosLocais::Conteudo(const QString& aPasta) {
  const QDir raiz(aPasta);
  if (!raiz.exists()) throw EFalhaDisco(AtualizacaoErros::kPastaListar + aPasta);
  QList<TItemPasta> itens;
  // Without FollowSymlinks, a link to a folder is listed but not entered, and the next line marks
  // it as not a folder.
  QDirIterator it(aPasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info = it.nextFileInfo();
    // relativeFilePath gives paths such as "lib/a.so", relative to aPasta.
    itens.append(TItemPasta{raiz.relativeFilePath(info.filePath()), info.isDir() && !info.isSymLink()});
  }
  // A folder's path is a prefix of its contents' paths, so it sorts first.
  std::sort(itens.begin(), itens.end(),
            [](const TItemPasta& a, const TItemPasta& b) { return a.Caminho < b.Caminho; });
  return itens;
}
