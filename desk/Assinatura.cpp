#include "desk/Assinatura.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <memory>

#include "boleto/base/Error.h"
#include "desk/Arquivos.h"
#include "desk/AtualizacaoErros.h"

namespace {

struct TLiberaChave {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct TLiberaBio {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct TLiberaContexto {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using TChave = std::unique_ptr<EVP_PKEY, TLiberaChave>;

// A block whose type or headers say it is encrypted ("ENCRYPTED PRIVATE
// KEY", "Proc-Type: 4,ENCRYPTED").
bool Criptografado(const char* aNome, const char* aCabecalho) {
  return (aNome && std::strstr(aNome, "ENCRYPTED")) || (aCabecalho && std::strstr(aCabecalho, "ENCRYPTED"));
}

// OpenSSL's pass-phrase callback: none is given. Without it OpenSSL asks on
// the terminal and waits for an answer.
int SemSenha(char*, int, int, void*) { return -1; }

// The PEM blocks in aPem, whatever they hold; text outside them does not
// count. -1 when a block is malformed; aCriptografado tells whether one
// of them is encrypted.
int ContaBlocosPem(const QByteArray& aPem, bool& aCriptografado) {
  aCriptografado = false;
  std::unique_ptr<BIO, TLiberaBio> bio(BIO_new_mem_buf(aPem.constData(), static_cast<int>(aPem.size())));
  if (!bio) return -1;
  for (int blocos = 0;; ++blocos) {
    char* nome = nullptr;
    char* cabecalho = nullptr;
    unsigned char* dados = nullptr;
    long tamanho = 0;
    const int lido = PEM_read_bio(bio.get(), &nome, &cabecalho, &dados, &tamanho);
    if (lido && Criptografado(nome, cabecalho)) aCriptografado = true;
    OPENSSL_free(nome);
    OPENSSL_free(cabecalho);
    OPENSSL_free(dados);
    if (lido) continue;
    const unsigned long erro = ERR_peek_last_error();
    return ERR_GET_LIB(erro) == ERR_LIB_PEM && ERR_GET_REASON(erro) == PEM_R_NO_START_LINE ? blocos : -1;
  }
}

// The public key of the PEM file; raises naming the file when it cannot be
// read or holds anything but one Ed25519 public key: OpenSSL's reader
// alone would take the first public key and pass over any other block,
// another key or a private key kept by mistake beside the public one.
TChave LeChave(const QString& aArquivo) {
  // Opened without waiting (a named pipe with no writer would block the
  // open) and read only when a plain file: a pipe or a terminal would block
  // the read.
  const int fd = ::open(QFile::encodeName(aArquivo).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat st{};
  const int erro = fd < 0 ? errno : ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  const bool comum = fd >= 0 && erro == 0 && S_ISREG(st.st_mode);
  QFile arquivo;
  if (fd >= 0 && (!comum || !arquivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))) ::close(fd);
  if (erro) throw ECobException(cob::ComErroSistema(AtualizacaoErros::kChaveLer + aArquivo, erro));
  if (!comum)
    throw ECobException(AtualizacaoErros::kChaveLer + aArquivo + QStringLiteral(" (") + AtualizacaoErros::kNaoArquivoComum +
                        QLatin1Char(')'));
  const QByteArray pem = arquivo.read(TAssinaturaEd25519::kTamanhoMaximoChave + 1);
  if (pem.size() > TAssinaturaEd25519::kTamanhoMaximoChave)
    throw ECobException(AtualizacaoErros::kChaveInvalida.arg(aArquivo));
  bool criptografado = false;
  const int blocos = ContaBlocosPem(pem, criptografado);
  ERR_clear_error();
  if (blocos > 1) throw ECobException(AtualizacaoErros::kChaveBlocos.arg(aArquivo).arg(blocos));
  // An encrypted block is no public key; refused before OpenSSL would ask
  // for its pass phrase (and SemSenha answers none, should it ask anyway).
  if (criptografado) throw ECobException(AtualizacaoErros::kChaveInvalida.arg(aArquivo));
  std::unique_ptr<BIO, TLiberaBio> bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
  TChave chave(blocos == 1 && bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, SemSenha, nullptr) : nullptr);
  if (!chave || EVP_PKEY_get_id(chave.get()) != EVP_PKEY_ED25519)
    throw ECobException(AtualizacaoErros::kChaveInvalida.arg(aArquivo));
  return chave;
}

}  // namespace

void IAssinatura::Verifica(const QString& aArquivo, const QByteArray& aAssinatura) {
  QFile arquivo(aArquivo);
  errno = 0;
  if (!arquivo.open(QIODevice::ReadOnly))
    throw ECobException(cob::ComErroSistema(AtualizacaoErros::kArquivoLer + aArquivo, errno ? errno : EACCES));
  errno = 0;
  const QByteArray dados = arquivo.readAll();
  if (arquivo.error() != QFileDevice::NoError)
    throw ECobException(cob::ComErroSistema(AtualizacaoErros::kArquivoLer + aArquivo, errno ? errno : EIO));
  Verifica(dados, aAssinatura);
}

void TAssinaturaEd25519::Verifica(const QByteArray& aDados, const QByteArray& aAssinatura) {
  // OpenSSL's failures queue up on the thread; none is left for the next
  // user of the library on it (libcurl reads that queue).
  struct TLimpaErros {
    ~TLimpaErros() { ERR_clear_error(); }
  } limpa;
  const TChave chave = LeChave(fArquivoChave);
  if (aAssinatura.size() != kTamanhoAssinatura)
    throw ECobException(AtualizacaoErros::kAssinaturaTamanho.arg(aAssinatura.size()));

  // Ed25519 signs the message whole, with no digest first.
  std::unique_ptr<EVP_MD_CTX, TLiberaContexto> contexto(EVP_MD_CTX_new());
  if (!contexto || EVP_DigestVerifyInit(contexto.get(), nullptr, nullptr, nullptr, chave.get()) != 1)
    throw ECobException(AtualizacaoErros::kChaveInvalida.arg(fArquivoChave));
  static const unsigned char kVazio = 0;
  const auto* dados = aDados.isEmpty() ? &kVazio : reinterpret_cast<const unsigned char*>(aDados.constData());
  const int r = EVP_DigestVerify(contexto.get(), reinterpret_cast<const unsigned char*>(aAssinatura.constData()),
                                 static_cast<size_t>(aAssinatura.size()), dados, static_cast<size_t>(aDados.size()));
  if (r != 1) throw ECobException(AtualizacaoErros::kAssinaturaNaoConfere.arg(fArquivoChave));
}

QString ChaveAtualizacaoDoAmbiente() {
  return qEnvironmentVariableIsSet("QUELVARO_CHAVE_ATUALIZACAO")
             ? qEnvironmentVariable("QUELVARO_CHAVE_ATUALIZACAO")
             : QStringLiteral(QUELVARO_DEFAULT_CHAVE_ATUALIZACAO);
}
