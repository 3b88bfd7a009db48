#pragma once
// Helpers of the self-update tests: ZIP files made with libzip, a small
// program file (a shell script) that reports its version, folder snapshots,
// and recording or failing stand-ins for the updater's services.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <list>

#include "boleto/base/Error.h"
#include "desk/Arquivos.h"
#include "desk/Atualizacao.h"
#include "desk/Ftp.h"
#include "support/QtPrinters.h"

namespace teste {

// ---- ZIP files ---------------------------------------------------------

struct TEntradaZip {
  QString Nome;
  QByteArray Dados;
  bool Comprimir = true;
  int ModoUnix = -1;  // with the file-type bits, e.g. 0100755; -1: none
};

// Writes the archive; names are stored exactly as given, unsafe ones too.
inline void CriaZip(const QString& aCaminho, const QList<TEntradaZip>& aEntradas) {
  int erro = 0;
  zip_t* z = zip_open(QFile::encodeName(aCaminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  ASSERT_NE(z, nullptr) << "zip_open " << erro;
  std::list<QByteArray> dados;  // must outlive zip_close
  for (const TEntradaZip& e : aEntradas) {
    const QByteArray nome = e.Nome.toUtf8();
    zip_int64_t i;
    if (e.Nome.endsWith(QLatin1Char('/'))) {
      i = zip_dir_add(z, nome.constData(), ZIP_FL_ENC_UTF_8);
    } else {
      dados.push_back(e.Dados);
      zip_source_t* s = zip_source_buffer(z, dados.back().constData(),
                                          static_cast<zip_uint64_t>(dados.back().size()), 0);
      i = zip_file_add(z, nome.constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
      if (i < 0) zip_source_free(s);
      if (i >= 0)
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i),
                                 e.Comprimir ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    ASSERT_GE(i, 0) << "zip_file_add " << nome.constData() << ": " << zip_strerror(z);
    if (e.ModoUnix >= 0)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(e.ModoUnix) << 16);
  }
  ASSERT_EQ(zip_close(z), 0) << zip_strerror(z);
}

// Offset and size of the first entry's data: local header (30 bytes), its
// name and extra field, then the data.
inline std::pair<qsizetype, qsizetype> DadosPrimeiraEntrada(const QByteArray& aZip) {
  auto u16 = [&](int o) {
    return static_cast<qsizetype>(static_cast<quint8>(aZip[o]) | static_cast<quint8>(aZip[o + 1]) << 8);
  };
  auto u32 = [&](int o) { return u16(o) | u16(o + 2) << 16; };
  return {30 + u16(26) + u16(28), u32(18)};
}

// Flips one byte in the middle of the first entry's data.
inline void CorrompePrimeiraEntrada(const QString& aCaminho) {
  QFile f(aCaminho);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray bytes = f.readAll();
  const auto [inicio, tamanho] = DadosPrimeiraEntrada(bytes);
  ASSERT_GT(tamanho, 0);
  bytes[inicio + tamanho / 2] = static_cast<char>(bytes[inicio + tamanho / 2] ^ 0x5A);
  f.seek(0);
  f.write(bytes);
}

inline QByteArray BytesAleatorios(qsizetype aTamanho) {
  QByteArray b(aTamanho, Qt::Uninitialized);
  QRandomGenerator gerador(20240611);
  for (qsizetype i = 0; i < aTamanho; ++i) b[i] = static_cast<char>(gerador.generate() & 0xFF);
  return b;
}

// ---- files ---------------------------------------------------------------

inline void Grava(const QString& aCaminho, const QByteArray& aDados) {
  QDir().mkpath(QFileInfo(aCaminho).path());
  QFile f(aCaminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << aCaminho.toStdString();
  f.write(aDados);
}

inline QByteArray Le(const QString& aCaminho) {
  QFile f(aCaminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Permission bits with the set-id bits, -1 when the file is missing.
inline int ModoUnix(const QString& aCaminho) {
  struct stat st;
  if (stat(QFile::encodeName(aCaminho).constData(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

inline void DefineData(const QString& aCaminho, const QDateTime& aData) {
  TArquivosLocais().DefineDataModificacao(aCaminho, aData);
}

// A program file that prints its version when asked ("versao") and, when
// started without arguments, leaves a marker named after the version beside
// itself.
inline QByteArray Programa(const QString& aVersao) {
  return QStringLiteral(
             "#!/bin/sh\n"
             "if [ \"$1\" = versao ]; then echo %1; exit 0; fi\n"
             "echo %1 > \"$(dirname \"$0\")/iniciado-%1\"\n")
      .arg(aVersao)
      .toUtf8();
}

inline void GravaPrograma(const QString& aCaminho, const QString& aVersao) {
  Grava(aCaminho, Programa(aVersao));
  QFile::setPermissions(aCaminho, QFile::permissions(aCaminho) | QFileDevice::ExeOwner |
                                      QFileDevice::ExeUser | QFileDevice::ExeGroup);
}

// Asks the program file for its version; empty when it does not run.
inline QString ExecutaPrograma(const QString& aCaminho, const QString& aPasta) {
  QProcess p;
  p.setWorkingDirectory(aPasta);
  p.start(aCaminho, {QStringLiteral("versao")});
  if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return {};
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Every item under a folder with its kind, size, time, permissions and a
// hash of its contents.
inline QMap<QString, QString> Retrato(const QString& aPasta) {
  QMap<QString, QString> r;
  const QDir raiz(aPasta);
  QDirIterator it(aPasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo i = it.nextFileInfo();
    QString d = i.isSymLink() ? QStringLiteral("link ") + i.symLinkTarget()
                : i.isDir()   ? QStringLiteral("pasta")
                              : QStringLiteral("arquivo %1 %2 %3 %4")
                                  .arg(i.size())
                                  .arg(i.lastModified().toMSecsSinceEpoch())
                                  .arg(static_cast<int>(i.permissions()))
                                  .arg(QString::fromLatin1(
                                      QCryptographicHash::hash(Le(i.filePath()), QCryptographicHash::Sha1)
                                          .toHex()));
    r.insert(raiz.relativeFilePath(i.filePath()), d);
  }
  return r;
}

inline QString NomeUnico(const QString& aPrefixo) {
  return aPrefixo + QLatin1Char('-') +
         QString::number(QRandomGenerator::global()->generate64(), 36);
}

// ---- the test FTP server (scripts/lib/server-ftp.sh) --------------------

struct TServidorTeste {
  TConfigFtp Config;
  QString Raiz;  // the account's home on disk

  // The update folder on disk.
  QString Atualizacoes() const { return Raiz + QStringLiteral("/public_html/atualizacoes"); }
  QString Arquivo(const QString& aNome) const { return Atualizacoes() + QLatin1Char('/') + aNome; }
};

// The server named by the environment; an empty text, or the names of the
// variables that are missing.
inline QString ServidorDoAmbiente(TServidorTeste& aServidor) {
  QStringList faltam;
  for (const char* v : {"QUELVARO_FTP_HOST", "QUELVARO_FTP_PORT", "QUELVARO_FTP_USER",
                        "QUELVARO_FTP_PASSWORD", "QUELVARO_TEST_FTP_ROOT"})
    if (qEnvironmentVariableIsEmpty(v)) faltam << QString::fromLatin1(v);
  if (!faltam.isEmpty())
    return QStringLiteral("missing %1: run the tests through scripts/test, or start "
                          "scripts/lib/server-ftp.sh <dir> and export what it prints")
        .arg(faltam.join(QStringLiteral(", ")));
  aServidor.Config = TConfigFtp{qEnvironmentVariable("QUELVARO_FTP_HOST"),
                                qEnvironmentVariable("QUELVARO_FTP_PORT"),
                                qEnvironmentVariable("QUELVARO_FTP_USER"),
                                qEnvironmentVariable("QUELVARO_FTP_PASSWORD")};
  aServidor.Raiz = qEnvironmentVariable("QUELVARO_TEST_FTP_ROOT");
  if (!QDir(aServidor.Atualizacoes()).exists())
    return QStringLiteral("no update folder at ") + aServidor.Atualizacoes();
  return {};
}

// A loopback port that nothing listens on.
inline int PortaFechada() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  close(s);
  return ntohs(a.sin_port);
}

// ---- stand-ins -------------------------------------------------------------

// Records what the check shows; Progresso runs a hook (for re-entry tests).
struct TTelaGravada : ITela {
  QStringList Erros;
  qint64 Maximo = -1;
  QList<qint64> Posicoes;
  bool Visivel = false;
  int Encerramentos = 0;
  std::function<void()> AoProgredir;

  void MostraErro(const QString& m) override { Erros << m; }
  void MostraProgresso(qint64 m) override {
    Maximo = m;
    Visivel = true;
  }
  void Progresso(qint64 p) override {
    Posicoes << p;
    if (AoProgredir) AoProgredir();
  }
  void OcultaProgresso() override { Visivel = false; }
  void Encerra() override { ++Encerramentos; }
};

struct TProcessosGravados : IProcessos {
  QStringList Iniciados;
  QString Pasta;
  bool Recusa = false;
  void Inicia(const QString& aPrograma, const QString& aPasta) override {
    if (Recusa) throw ECobException(QStringLiteral("execução recusada: ") + aPrograma);
    Iniciados << aPrograma;
    Pasta = aPasta;
  }
};

// The real file system, with chosen operations refused: Recusa is asked
// with the operation's name ("Renomeia", "Remove", ...) and its paths.
struct TArquivosComFalha : TArquivosLocais {
  std::function<bool(const QString& aOperacao, const QString& aDe, const QString& aPara)> Recusa;

  void Falha(const QString& op, const QString& a, const QString& b = {}) {
    if (Recusa && Recusa(op, a, b))
      throw ECobException(QStringLiteral("%1 recusado: %2 %3").arg(op, a, b));
  }
  void Remove(const QString& a) override {
    Falha(QStringLiteral("Remove"), a);
    TArquivosLocais::Remove(a);
  }
  void Renomeia(const QString& a, const QString& b) override {
    Falha(QStringLiteral("Renomeia"), a, b);
    TArquivosLocais::Renomeia(a, b);
  }
  void DefineDataModificacao(const QString& a, const QDateTime& d) override {
    Falha(QStringLiteral("DefineDataModificacao"), a);
    TArquivosLocais::DefineDataModificacao(a, d);
  }
  void CriaPasta(const QString& a) override {
    Falha(QStringLiteral("CriaPasta"), a);
    TArquivosLocais::CriaPasta(a);
  }
};

// A test's own folders: the program's folder, the working folder, and a
// neighbour folder that an escaping entry would reach.
struct TPastas {
  QTemporaryDir Raiz;
  QString Programa, Trabalho, Vizinha;

  explicit TPastas(const QString& aNomePrograma) {
    Programa = Raiz.filePath(QStringLiteral("prog"));
    Trabalho = Raiz.filePath(QStringLiteral("trab"));
    Vizinha = Raiz.filePath(QStringLiteral("vizinha"));
    QDir().mkpath(Programa);
    QDir().mkpath(Trabalho);
    Grava(Vizinha + QStringLiteral("/dados.txt"), "intocado");
    ArquivoPrograma = QDir(Programa).filePath(aNomePrograma);
  }
  QString ArquivoPrograma;
};

}  // namespace teste
