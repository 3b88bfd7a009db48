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
#include <zlib.h>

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
#include <QTemporaryFile>
#include <QTimer>
#include <cerrno>
#include <cstdio>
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

// An entry of a ZIP file written byte by byte, for what libzip would not
// write: a declared size that lies, or data deflated elsewhere.
struct TEntradaCrua {
  QByteArray Nome;
  QByteArray Dados;  // as stored: raw deflate data when Comprimida
  bool Comprimida = false;
  quint32 Crc = 0;
  quint32 Tamanho = 0;  // declared size once unpacked
  int ModoUnix = 0100644;
  int Metodo = -1;         // -1: 8 when Comprimida, else 0
  quint16 Bandeiras = 0;   // general purpose flags (bit 0: encrypted)
};

inline QByteArray ZipCru(const QList<TEntradaCrua>& aEntradas) {
  auto u16 = [](QByteArray& b, quint32 v) { b.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF)); };
  auto u32 = [&](QByteArray& b, quint32 v) { u16(b, v & 0xFFFF), u16(b, v >> 16); };
  QByteArray zip, central;
  for (const TEntradaCrua& e : aEntradas) {
    const auto deslocamento = static_cast<quint32>(zip.size());
    auto comum = [&](QByteArray& b) {
      u16(b, 20);                    // version needed
      u16(b, e.Bandeiras);           // flags
      u16(b, e.Metodo >= 0 ? quint32(e.Metodo) : e.Comprimida ? 8 : 0);  // method
      u16(b, 0), u16(b, 0x21);       // 1980-01-01 00:00
      u32(b, e.Crc), u32(b, static_cast<quint32>(e.Dados.size())), u32(b, e.Tamanho);
      u16(b, static_cast<quint32>(e.Nome.size())), u16(b, 0);
    };
    u32(zip, 0x04034b50);
    comum(zip);
    zip.append(e.Nome).append(e.Dados);
    u32(central, 0x02014b50);
    u16(central, 3 << 8 | 20);  // made on Unix
    comum(central);
    u16(central, 0), u16(central, 0), u16(central, 0);  // comment, disk, internal attributes
    u32(central, static_cast<quint32>(e.ModoUnix) << 16);
    u32(central, deslocamento);
    central.append(e.Nome);
  }
  const auto inicioCentral = static_cast<quint32>(zip.size());
  zip.append(central);
  u32(zip, 0x06054b50);
  u16(zip, 0), u16(zip, 0);
  u16(zip, static_cast<quint32>(aEntradas.size())), u16(zip, static_cast<quint32>(aEntradas.size()));
  u32(zip, static_cast<quint32>(central.size())), u32(zip, inicioCentral);
  u16(zip, 0);
  return zip;
}

// A stored entry with its true size and CRC.
inline TEntradaCrua EntradaGuardada(const QByteArray& aNome, const QByteArray& aDados, int aModoUnix = 0100644) {
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(aDados.constData()), static_cast<uInt>(aDados.size()));
  return TEntradaCrua{aNome, aDados, false, static_cast<quint32>(crc), static_cast<quint32>(aDados.size()), aModoUnix};
}

// An entry that unpacks to aMegas MiB of zeros from about a thousandth of
// that: one deflated MiB of zeros, flushed to a byte boundary, repeated
// (every copy only refers back to zeros), then an empty final block.
inline TEntradaCrua EntradaDeZeros(const QByteArray& aNome, quint32 aMegas) {
  const QByteArray mega(1024 * 1024, '\0');
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  QByteArray bloco(64 * 1024, Qt::Uninitialized);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(mega.constData()));
  z.avail_in = static_cast<uInt>(mega.size());
  z.next_out = reinterpret_cast<Bytef*>(bloco.data());
  z.avail_out = static_cast<uInt>(bloco.size());
  deflate(&z, Z_SYNC_FLUSH);
  bloco.resize(bloco.size() - z.avail_out);
  deflateEnd(&z);
  TEntradaCrua e{aNome, bloco.repeated(aMegas) + QByteArray("\x03\x00", 2), true};
  uLong crc = crc32(0, nullptr, 0);
  for (quint32 i = 0; i < aMegas; ++i)
    crc = crc32(crc, reinterpret_cast<const Bytef*>(mega.constData()), static_cast<uInt>(mega.size()));
  e.Crc = static_cast<quint32>(crc);
  e.Tamanho = aMegas * 1024 * 1024;
  return e;
}

inline QByteArray BytesAleatorios(qsizetype aTamanho) {
  QByteArray b(aTamanho, Qt::Uninitialized);
  QRandomGenerator gerador(20240611);
  for (qsizetype i = 0; i < aTamanho; ++i) b[i] = static_cast<char>(gerador.generate() & 0xFF);
  return b;
}

// ---- update keys and signatures, made by the openssl command line ---------

// Runs openssl; gives its error output when it fails, empty when it works.
inline QString Openssl(const QStringList& aArgumentos) {
  QProcess p;
  p.start(QStringLiteral("openssl"), aArgumentos);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return QStringLiteral("openssl %1: %2%3")
        .arg(aArgumentos.join(QLatin1Char(' ')), p.errorString(), QString::fromUtf8(p.readAllStandardError()));
  return {};
}

// An Ed25519 key pair as the union's publisher makes it:
//   openssl genpkey -algorithm ed25519 -out privada.pem
//   openssl pkey -in privada.pem -pubout -out publica.pem
// Erro holds openssl's complaint when it could not be made.
struct TChaveTeste {
  QTemporaryDir Pasta;
  QString Privada = Pasta.filePath(QStringLiteral("privada.pem"));
  QString Publica = Pasta.filePath(QStringLiteral("publica.pem"));
  QString Erro;

  TChaveTeste() {
    Erro = Openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                    QStringLiteral("-out"), Privada});
    if (Erro.isEmpty())
      Erro = Openssl({QStringLiteral("pkey"), QStringLiteral("-in"), Privada, QStringLiteral("-pubout"),
                      QStringLiteral("-out"), Publica});
  }
  // Signs the file aArquivo as the publisher does, into aAssinatura:
  //   openssl pkeyutl -sign -rawin -inkey privada.pem -in <aArquivo> -out <aAssinatura>
  // Gives openssl's complaint, empty when signed.
  QString Assina(const QString& aArquivo, const QString& aAssinatura) const {
    return Openssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                    QStringLiteral("-inkey"), Privada, QStringLiteral("-in"), aArquivo, QStringLiteral("-out"),
                    aAssinatura});
  }
  // The signature of aDados, as openssl writes it for a file of those bytes.
  QByteArray Assinatura(const QByteArray& aDados) const {
    QTemporaryDir d;
    const QString arquivo = d.filePath(QStringLiteral("dados")), assinatura = arquivo + QStringLiteral(".sig");
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(aDados) != aDados.size()) return {};
    f.close();
    if (!Assina(arquivo, assinatura).isEmpty()) return {};
    QFile s(assinatura);
    return s.open(QIODevice::ReadOnly) ? s.readAll() : QByteArray();
  }
};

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
// itself and, when an update started it, confirms that it runs (as the desk
// does once its window is up). aDepois runs after that (the shell's text).
inline QByteArray Programa(const QString& aVersao, const QString& aDepois = {}) {
  return QStringLiteral(
             "#!/bin/sh\n"
             "if [ \"$1\" = versao ]; then echo %1; exit 0; fi\n"
             "echo %1 > \"$(dirname \"$0\")/iniciado-%1\"\n"
             "if [ -n \"$QUELVARO_ATUALIZACAO_FD\" ]; then echo ok >&3; fi\n")
             .arg(aVersao)
             .toUtf8() +
         aDepois.toUtf8();
}

// A program that starts and does not confirm: aCorpo runs instead (the
// shell's text), e.g. "exit 3", "kill -SEGV $$" or "sleep 60".
inline QByteArray ProgramaQueNaoConfirma(const QString& aCorpo) {
  return QStringLiteral(
             "#!/bin/sh\n"
             "if [ \"$1\" = versao ]; then echo v2; exit 0; fi\n"
             "echo $$ > \"$(dirname \"$0\")/iniciado-pid\"\n"
             "%1\n")
      .arg(aCorpo)
      .toUtf8();
}

// An ELF program that dies at load, as one missing a shared library does
// (the loader exits with 127): a copy of /bin/true whose libc is renamed.
inline QByteArray ElfSemBiblioteca() {
  QByteArray elf = Le(QStringLiteral("/bin/true"));
  elf.replace(QByteArrayLiteral("libc.so.6"), QByteArrayLiteral("libq.so.6"));
  return elf;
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
// hash of its contents; aSemMarcas leaves out the markers "iniciado-*" that
// started programs leave.
inline QMap<QString, QString> Retrato(const QString& aPasta, bool aSemMarcas = false) {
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
    if (aSemMarcas && i.fileName().startsWith(QLatin1String("iniciado-"))) continue;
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
  QString UsuarioSemFim;  // same password and home; its name listings never end
  // The same account over explicit FTPS only, on another port; its
  // certificate (for 127.0.0.1) chains to Ca, not to OutraCa.
  QString PortaTls, Ca, OutraCa;
  // The same account on a port that takes TLS on the control connection
  // but keeps its data connections plain.
  QString PortaTlsDadosSemTls;

  // The account over FTPS, trusting aCa.
  TConfigFtp ConfigTls(const QString& aCa) const {
    TConfigFtp c = Config;
    c.Porta = PortaTls;
    c.Tls = QStringLiteral("1");
    c.Ca = aCa;
    return c;
  }

  // The update folder on disk.
  QString Atualizacoes() const { return Raiz + QStringLiteral("/public_html/atualizacoes"); }
  QString Arquivo(const QString& aNome) const { return Atualizacoes() + QLatin1Char('/') + aNome; }
};

// The server named by the environment; an empty text, or the names of the
// variables that are missing.
inline QString ServidorDoAmbiente(TServidorTeste& aServidor) {
  QStringList faltam;
  for (const char* v : {"QUELVARO_FTP_HOST", "QUELVARO_FTP_PORT", "QUELVARO_FTP_USER",
                        "QUELVARO_FTP_PASSWORD", "QUELVARO_TEST_FTP_ROOT", "QUELVARO_TEST_FTP_ENDLESS_USER",
                        "QUELVARO_TEST_FTPS_PORT", "QUELVARO_TEST_FTPS_CA", "QUELVARO_TEST_FTPS_OTHER_CA",
                        "QUELVARO_TEST_FTPS_PLAIN_DATA_PORT"})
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
  aServidor.UsuarioSemFim = qEnvironmentVariable("QUELVARO_TEST_FTP_ENDLESS_USER");
  aServidor.PortaTls = qEnvironmentVariable("QUELVARO_TEST_FTPS_PORT");
  aServidor.Ca = qEnvironmentVariable("QUELVARO_TEST_FTPS_CA");
  aServidor.OutraCa = qEnvironmentVariable("QUELVARO_TEST_FTPS_OTHER_CA");
  aServidor.PortaTlsDadosSemTls = qEnvironmentVariable("QUELVARO_TEST_FTPS_PLAIN_DATA_PORT");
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

// A loopback socket that takes connections and never says a word (the
// system completes them; nobody accepts them). Closed on destruction.
struct TServidorMudo {
  int Socket = socket(AF_INET, SOCK_STREAM, 0);
  int Porta = 0;
  TServidorMudo() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    bind(Socket, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(Socket, 16);
    getsockname(Socket, reinterpret_cast<sockaddr*>(&a), &n);
    Porta = ntohs(a.sin_port);
  }
  ~TServidorMudo() { close(Socket); }
  TServidorMudo(const TServidorMudo&) = delete;
  TServidorMudo& operator=(const TServidorMudo&) = delete;
};

// What a step writes to the process's standard output (descriptor 1).
inline QByteArray SaidaPadrao(const std::function<void()>& aPasso) {
  std::fflush(stdout);
  QTemporaryFile arquivo;
  if (!arquivo.open()) return "(sem arquivo temporário)";
  const int copia = dup(1);
  dup2(arquivo.handle(), 1);
  try {
    aPasso();
  } catch (...) {
  }
  std::fflush(stdout);
  dup2(copia, 1);
  close(copia);
  arquivo.seek(0);
  return arquivo.readAll();
}

// Counts the turns of the event loop while it lives: a timer every 20 ms
// that only counts, so it ticks only when someone runs the loop.
struct TContaVoltas {
  int Voltas = 0;
  QTimer Relogio;
  TContaVoltas() {
    QObject::connect(&Relogio, &QTimer::timeout, [this] { ++Voltas; });
    Relogio.start(20);
  }
};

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
  // Each MostraProgresso opens a phase (the download, the unpacking).
  struct TFase {
    qint64 Maximo = -1;
    QList<qint64> Posicoes;
  };
  QList<TFase> Fases;
  void MostraProgresso(qint64 m) override {
    Maximo = m;
    Visivel = true;
    Fases << TFase{m, {}};
  }
  void Progresso(qint64 p) override {
    Posicoes << p;
    if (!Fases.isEmpty()) Fases.last().Posicoes << p;
    if (AoProgredir) AoProgredir();
  }
  int Esperas = 0;
  std::function<void()> AoAguardar;
  void Aguarda() override {
    ++Esperas;
    if (AoAguardar) AoAguardar();
  }
  void OcultaProgresso() override { Visivel = false; }
  void Encerra() override { ++Encerramentos; }
};

struct TProcessosGravados : IProcessos {
  QStringList Iniciados;
  QString Pasta;
  qint64 Prazo = -1;
  bool Recusa = false;
  // Started, it waits for the confirmation as the real one does.
  void Inicia(const QString& aPrograma, const QString& aPasta, qint64 aPrazoMs,
              const std::function<void()>& aEspera) override {
    if (Recusa) throw ECobException(QStringLiteral("execução recusada: ") + aPrograma);
    Iniciados << aPrograma;
    Pasta = aPasta;
    Prazo = aPrazoMs;
    if (aEspera) aEspera();
  }
  // Set: stands for a guard, in place of concluding here.
  std::function<QString(IArquivos&, const TConclusao&)> Guarda;
  QString Conclui(IArquivos& aArquivos, const TConclusao& aConclusao, const std::function<void()>& aEspera) override {
    return Guarda ? Guarda(aArquivos, aConclusao) : IProcessos::Conclui(aArquivos, aConclusao, aEspera);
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
  void Vincula(const QString& a, const QString& b) override {
    Falha(QStringLiteral("Vincula"), a, b);
    TArquivosLocais::Vincula(a, b);
  }
  void Acrescenta(const QString& a, const QByteArray& d) override {
    Falha(QStringLiteral("Acrescenta"), a);
    TArquivosLocais::Acrescenta(a, d);
  }
  // link(2) answers EXDEV, as across two file systems.
  bool OutroSistema = false;
  int Liga(const QByteArray& a, const QByteArray& b) override {
    return OutroSistema ? EXDEV : TArquivosLocais::Liga(a, b);
  }
  void DefineDataModificacao(const QString& a, const QDateTime& d) override {
    Falha(QStringLiteral("DefineDataModificacao"), a);
    TArquivosLocais::DefineDataModificacao(a, d);
  }
  void CriaPasta(const QString& a) override {
    Falha(QStringLiteral("CriaPasta"), a);
    TArquivosLocais::CriaPasta(a);
  }
  void RemovePasta(const QString& a) override {
    Falha(QStringLiteral("RemovePasta"), a);
    TArquivosLocais::RemovePasta(a);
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
