#include "desk/Zip.h"

#include <unistd.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "boleto/base/Error.h"
#include "desk/Arquivos.h"
#include "desk/AtualizacaoErros.h"

namespace cob {

std::optional<QString> CaminhoSeguroZip(const QString& aNome) {
  QString nome = aNome;
  nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
  static const QRegularExpression kUnidade(QStringLiteral("^[A-Za-z]:"));
  if (nome.isEmpty() || nome.startsWith(QLatin1Char('/')) || kUnidade.match(nome).hasMatch())
    return std::nullopt;
  QStringList partes;
  for (const QString& parte : nome.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (parte == QLatin1String("..")) return std::nullopt;
    if (parte != QLatin1String(".")) partes << parte;
  }
  return partes.join(QLatin1Char('/'));
}

}  // namespace cob

namespace {

using AtualizacaoErros::kZipLer;

constexpr zip_uint32_t kTipoArquivo = 0170000;
constexpr zip_uint32_t kTipoLink = 0120000;

struct TFechaZip {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using TZipPtr = std::unique_ptr<zip_t, TFechaZip>;

struct TEntrada {
  zip_uint64_t Indice = 0;
  QString Nome;     // as stored, for messages
  QString Caminho;  // relative, "/" separators
  bool Pasta = false;
  zip_uint64_t Tamanho = 0;
  int Modo = -1;  // Unix permission bits, -1 when the archive has none
};

// Portuguese causes of libzip's failures; its own texts are English.
QString TextoErroZip(int aCodigo) {
  struct TErro {
    int Codigo;
    const char* Texto;
  };
  static const TErro kErros[] = {
      {ZIP_ER_NOZIP, "não é um arquivo ZIP"},
      {ZIP_ER_INCONS, "arquivo ZIP inconsistente"},
      {ZIP_ER_CRC, "CRC errado: dados corrompidos"},
      {ZIP_ER_ZLIB, "dados compactados inválidos"},
      {ZIP_ER_EOF, "fim inesperado do arquivo"},
      {ZIP_ER_READ, "erro de leitura"},
      {ZIP_ER_SEEK, "erro de posicionamento no arquivo"},
      {ZIP_ER_OPEN, "não foi possível abrir o arquivo"},
      {ZIP_ER_NOENT, "arquivo inexistente"},
      {ZIP_ER_EXISTS, "entrada repetida"},
      {ZIP_ER_MEMORY, "memória insuficiente"},
      {ZIP_ER_COMPNOTSUPP, "método de compressão não suportado"},
      {ZIP_ER_ENCRNOTSUPP, "criptografia não suportada"},
      {ZIP_ER_MULTIDISK, "arquivo ZIP em vários volumes"},
  };
  for (const TErro& e : kErros)
    if (e.Codigo == aCodigo) return QString::fromUtf8(e.Texto);
  return QStringLiteral("erro %1 da biblioteca ZIP").arg(aCodigo);
}

QString TextoErroZip(zip_t* aZip) { return TextoErroZip(zip_error_code_zip(zip_get_error(aZip))); }

QString TextoErroZip(zip_file_t* aArquivo) { return TextoErroZip(zip_error_code_zip(zip_file_get_error(aArquivo))); }

// The first name that the central directory of the archive aZip holds
// twice (libzip refuses such an archive without naming it); empty when none
// is found or the directory cannot be read plainly (ZIP64 included).
QString NomeRepetido(const QByteArray& aZip) {
  const qint64 tamanho = aZip.size();
  const qint64 inicioFim = std::max<qint64>(0, tamanho - (22 + 65535));
  const QByteArray fim = aZip.mid(inicioFim);
  const qsizetype eocd = fim.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
  if (eocd < 0 || fim.size() - eocd < 22) return {};
  const auto u16 = [](const QByteArray& b, qsizetype o) {
    return static_cast<quint32>(static_cast<quint8>(b[o]) | static_cast<quint8>(b[o + 1]) << 8);
  };
  const auto u32 = [&](const QByteArray& b, qsizetype o) { return u16(b, o) | u16(b, o + 2) << 16; };
  const quint32 quantas = u16(fim, eocd + 10), tamanhoCd = u32(fim, eocd + 12), inicioCd = u32(fim, eocd + 16);
  if (inicioCd == 0xFFFFFFFFu || static_cast<qint64>(inicioCd) + tamanhoCd > tamanho) return {};
  const QByteArray cd = aZip.mid(inicioCd, tamanhoCd);
  QSet<QString> vistos;
  qsizetype o = 0;
  for (quint32 i = 0; i < quantas && o + 46 <= cd.size() && u32(cd, o) == 0x02014b50u; ++i) {
    const quint32 nome = u16(cd, o + 28), extra = u16(cd, o + 30), comentario = u16(cd, o + 32);
    if (o + 46 + nome > cd.size()) break;
    const QString texto = QString::fromUtf8(cd.mid(o + 46, nome));
    if (vistos.contains(texto)) return texto;
    vistos.insert(texto);
    o += 46 + nome + extra + comentario;
  }
  return {};
}

// Reads and checks the whole directory before anything is written.
std::vector<TEntrada> Entradas(zip_t* aZip, const QString& aArquivo, qint64 aLimite) {
  std::vector<TEntrada> entradas;
  QHash<QString, bool> caminhos;  // path -> is a folder
  QSet<QString> pastasNoCaminho;  // folders the paths so far go through
  zip_uint64_t total = 0;
  const zip_int64_t quantas = zip_get_num_entries(aZip, 0);
  for (zip_int64_t i = 0; i < quantas; ++i) {
    const auto indice = static_cast<zip_uint64_t>(i);
    zip_stat_t st;
    zip_stat_init(&st);
    const char* bruto = zip_get_name(aZip, indice, ZIP_FL_ENC_GUESS);
    if (!bruto || zip_stat_index(aZip, indice, 0, &st) != 0)
      throw ECobException(kZipLer.arg(i).arg(TextoErroZip(aZip)));
    TEntrada e;
    e.Indice = indice;
    e.Nome = QString::fromUtf8(bruto);
    e.Pasta = e.Nome.endsWith(QLatin1Char('/')) || e.Nome.endsWith(QLatin1Char('\\'));
    e.Tamanho = st.size;
    const std::optional<QString> caminho = cob::CaminhoSeguroZip(e.Nome);
    if (!caminho || (caminho->isEmpty() && !e.Pasta)) throw ECobException(AtualizacaoErros::kZipNomeInseguro + e.Nome);
    e.Caminho = *caminho;
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (zip_file_get_external_attributes(aZip, indice, 0, &sistema, &atributos) == 0 &&
        sistema == ZIP_OPSYS_UNIX) {
      const zip_uint32_t modo = atributos >> 16;
      if ((modo & kTipoArquivo) == kTipoLink) throw ECobException(AtualizacaoErros::kZipLink + e.Nome);
      if (modo & 0777) e.Modo = static_cast<int>(modo & 0755);
    }
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      throw ECobException(AtualizacaoErros::kZipCriptografado + e.Nome);
    if (!e.Pasta && st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
      throw ECobException(AtualizacaoErros::kZipMetodo + e.Nome);
    // Two entries for one path: one would silently overwrite the other.
    // A folder named twice is harmless.
    if (!e.Caminho.isEmpty()) {
      const auto visto = caminhos.constFind(e.Caminho);
      if (visto != caminhos.constEnd() && !(visto.value() && e.Pasta))
        throw ECobException(AtualizacaoErros::kZipRepetida + e.Nome);
      // A file where another entry needs a folder on its way, or the reverse.
      if (!e.Pasta && pastasNoCaminho.contains(e.Caminho)) throw ECobException(AtualizacaoErros::kZipConflito + e.Nome);
      for (qsizetype barra = e.Caminho.indexOf(QLatin1Char('/')); barra > 0;
           barra = e.Caminho.indexOf(QLatin1Char('/'), barra + 1)) {
        const QString pasta = e.Caminho.left(barra);
        const auto pai = caminhos.constFind(pasta);
        if (pai != caminhos.constEnd() && !pai.value()) throw ECobException(AtualizacaoErros::kZipConflito + e.Nome);
        pastasNoCaminho.insert(pasta);
      }
      caminhos.insert(e.Caminho, e.Pasta);
    }
    if (!e.Pasta) {
      total += e.Tamanho;
      if (e.Tamanho > static_cast<zip_uint64_t>(aLimite) || total > static_cast<zip_uint64_t>(aLimite))
        throw ECobException(AtualizacaoErros::kZipGrandeDemais.arg(aArquivo).arg(aLimite));
    }
    entradas.push_back(e);
  }
  return entradas;
}

QFileDevice::Permissions Permissoes(int aModo) {
  QFileDevice::Permissions p;
  if (aModo & 0400) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
  if (aModo & 0200) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (aModo & 0100) p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
  if (aModo & 0040) p |= QFileDevice::ReadGroup;
  if (aModo & 0020) p |= QFileDevice::WriteGroup;
  if (aModo & 0010) p |= QFileDevice::ExeGroup;
  if (aModo & 0004) p |= QFileDevice::ReadOther;
  if (aModo & 0002) p |= QFileDevice::WriteOther;
  if (aModo & 0001) p |= QFileDevice::ExeOther;
  return p;
}

[[noreturn]] void FalhaGravacao(const QString& aDestino, int aErrno) {
  throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kGravarArquivo + aDestino, aErrno ? aErrno : EIO));
}

// The unpacking's progress: bytes written of the declared total, told to
// the caller's callback, which may stop it.
struct TAndamento {
  const TZipProgresso& Progresso;
  const QString& Arquivo;
  qint64 Feitos = 0;
  qint64 Total = 0;
  void Conta(qint64 aBytes) {
    Feitos += aBytes;
    if (Progresso && !Progresso(Feitos, Total))
      throw ECobException(AtualizacaoErros::kZipInterrompido + Arquivo);
  }
};

// Copies one entry out; libzip checks the CRC when the last byte is read.
void ExtraiArquivo(zip_t* aZip, const TEntrada& aEntrada, const QString& aDestino, TAndamento& aAndamento) {
  QFile saida(aDestino);
  errno = 0;
  if (!QDir().mkpath(QFileInfo(aDestino).path()) ||
      !saida.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    FalhaGravacao(aDestino, errno);
  zip_file_t* arquivo = zip_fopen_index(aZip, aEntrada.Indice, 0);
  if (!arquivo) throw ECobException(kZipLer.arg(aEntrada.Nome, TextoErroZip(aZip)));
  char buffer[64 * 1024];
  zip_uint64_t lidos = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(arquivo, buffer, sizeof buffer);
    if (n < 0) {
      const QString causa = TextoErroZip(arquivo);
      zip_fclose(arquivo);
      throw ECobException(kZipLer.arg(aEntrada.Nome, causa));
    }
    if (n == 0) break;
    lidos += static_cast<zip_uint64_t>(n);
    if (lidos > aEntrada.Tamanho) {  // more than it declared: stop before it fills the disk
      zip_fclose(arquivo);
      throw ECobException(AtualizacaoErros::kZipTamanho + aEntrada.Nome);
    }
    errno = 0;
    if (saida.write(buffer, n) != n) {
      const int erro = errno;
      zip_fclose(arquivo);
      FalhaGravacao(aDestino, erro);
    }
    try {
      aAndamento.Conta(n);
    } catch (...) {
      zip_fclose(arquivo);
      throw;
    }
  }
  const int fechamento = zip_fclose(arquivo);
  if (fechamento != 0) throw ECobException(kZipLer.arg(aEntrada.Nome, TextoErroZip(fechamento)));
  if (lidos != aEntrada.Tamanho) throw ECobException(AtualizacaoErros::kZipTamanho + aEntrada.Nome);
  // On disk before it may be renamed over a file the program needs: a power
  // cut must not leave an empty file under that name. (/dev/full and the
  // like cannot be synced, which is no failure.)
  if (::fsync(saida.handle()) != 0 && errno != EINVAL && errno != EROFS) FalhaGravacao(aDestino, errno);
  saida.close();
  if (aEntrada.Modo >= 0) saida.setPermissions(Permissoes(aEntrada.Modo));
}

}  // namespace

void IZip::Extrai(const QString& aArquivo, const QString& aPasta, const TZipProgresso& aProgresso) {
  QFile arquivo(aArquivo);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw ECobException(AtualizacaoErros::kZipAbrir.arg(
        aArquivo, TextoErroZip(arquivo.error() == QFileDevice::OpenError && !arquivo.exists() ? ZIP_ER_NOENT
                                                                                                : ZIP_ER_OPEN)));
  const QByteArray dados = arquivo.readAll();
  if (arquivo.error() != QFileDevice::NoError)
    throw ECobException(AtualizacaoErros::kZipAbrir.arg(aArquivo, TextoErroZip(ZIP_ER_READ)));
  Extrai(dados, aArquivo, aPasta, aProgresso);
}

// The archive is read from memory: what is unpacked is exactly the bytes
// the caller holds (and may have checked), whatever happens on disk since.
void TZipLibzip::Extrai(const QByteArray& aDados, const QString& aArquivo, const QString& aPasta,
                        const TZipProgresso& aProgresso) {
  zip_error_t erro;
  zip_error_init(&erro);
  zip_source_t* fonte = zip_source_buffer_create(aDados.constData(), static_cast<zip_uint64_t>(aDados.size()), 0, &erro);
  int codigo = fonte ? 0 : zip_error_code_zip(&erro);
  TZipPtr zip(fonte ? zip_open_from_source(fonte, ZIP_RDONLY | ZIP_CHECKCONS, &erro) : nullptr);
  if (fonte && !zip) {
    codigo = zip_error_code_zip(&erro);
    zip_source_free(fonte);  // still ours when the open failed
  }
  zip_error_fini(&erro);
  if (!zip && codigo == ZIP_ER_EXISTS) {
    const QString repetido = NomeRepetido(aDados);
    if (!repetido.isEmpty()) throw ECobException(AtualizacaoErros::kZipRepetida + repetido);
  }
  if (!zip) throw ECobException(AtualizacaoErros::kZipAbrir.arg(aArquivo, TextoErroZip(codigo)));
  const std::vector<TEntrada> entradas = Entradas(zip.get(), aArquivo, fLimite);
  TAndamento andamento{aProgresso, aArquivo};
  for (const TEntrada& e : entradas)
    if (!e.Pasta) andamento.Total += static_cast<qint64>(e.Tamanho);  // within the bound, checked above
  andamento.Conta(0);
  const QDir pasta(aPasta);
  for (const TEntrada& e : entradas) {
    if (e.Caminho.isEmpty()) continue;  // "./" and the like: the folder itself
    const QString destino = pasta.filePath(e.Caminho);
    if (e.Pasta) {
      errno = 0;
      if (!QDir().mkpath(destino)) FalhaGravacao(destino, errno);
    } else {
      ExtraiArquivo(zip.get(), e, destino, andamento);
    }
    andamento.Conta(0);  // a stop is seen between entries too (folders, empty files)
  }
}
