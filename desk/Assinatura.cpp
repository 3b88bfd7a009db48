#include "desk/Assinatura.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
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

// The PEM blocks in aPem, whatever they hold; text outside them does not
// count. -1 when a block is malformed.
int ContaBlocosPem(const QByteArray& aPem) {
  std::unique_ptr<BIO, TLiberaBio> bio(BIO_new_mem_buf(aPem.constData(), static_cast<int>(aPem.size())));
  if (!bio) return -1;
  for (int blocos = 0;; ++blocos) {
    char* nome = nullptr;
    char* cabecalho = nullptr;
    unsigned char* dados = nullptr;
    long tamanho = 0;
    const int lido = PEM_read_bio(bio.get(), &nome, &cabecalho, &dados, &tamanho);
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
  QFile arquivo(aArquivo);
  errno = 0;
  if (QFileInfo(aArquivo).isDir() || !arquivo.open(QIODevice::ReadOnly)) {
    const int erro = QFileInfo(aArquivo).isDir() ? EISDIR : errno ? errno : EACCES;
    throw ECobException(cob::ComErroSistema(AtualizacaoErros::kChaveLer + aArquivo, erro));
  }
  const QByteArray pem = arquivo.read(TAssinaturaEd25519::kTamanhoMaximoChave + 1);
  if (pem.size() > TAssinaturaEd25519::kTamanhoMaximoChave)
    throw ECobException(AtualizacaoErros::kChaveInvalida.arg(aArquivo));
  const int blocos = ContaBlocosPem(pem);
  ERR_clear_error();
  if (blocos > 1) throw ECobException(AtualizacaoErros::kChaveBlocos.arg(aArquivo).arg(blocos));
  std::unique_ptr<BIO, TLiberaBio> bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
  TChave chave(blocos == 1 && bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!chave || EVP_PKEY_get_id(chave.get()) != EVP_PKEY_ED25519)
    throw ECobException(AtualizacaoErros::kChaveInvalida.arg(aArquivo));
  return chave;
}

}  // namespace

void TAssinaturaEd25519::Verifica(const QString& aArquivo, const QByteArray& aAssinatura) {
  // OpenSSL's failures queue up on the thread; none is left for the next
  // user of the library on it (libcurl reads that queue).
  struct TLimpaErros {
    ~TLimpaErros() { ERR_clear_error(); }
  } limpa;
  const TChave chave = LeChave(fArquivoChave);
  if (aAssinatura.size() != kTamanhoAssinatura)
    throw ECobException(AtualizacaoErros::kAssinaturaTamanho.arg(aAssinatura.size()));

  // Ed25519 signs the message whole (no digest first): the archive is
  // mapped, not read into memory.
  QFile arquivo(aArquivo);
  errno = 0;
  if (!arquivo.open(QIODevice::ReadOnly))
    throw ECobException(cob::ComErroSistema(AtualizacaoErros::kArquivoLer + aArquivo, errno ? errno : EACCES));
  const qint64 tamanho = arquivo.size();
  static const uchar kVazio = 0;
  const uchar* dados = &kVazio;
  if (tamanho > 0) {
    errno = 0;
    dados = arquivo.map(0, tamanho);
    if (!dados)
      throw ECobException(cob::ComErroSistema(AtualizacaoErros::kArquivoLer + aArquivo, errno ? errno : EIO));
  }

  std::unique_ptr<EVP_MD_CTX, TLiberaContexto> contexto(EVP_MD_CTX_new());
  if (!contexto || EVP_DigestVerifyInit(contexto.get(), nullptr, nullptr, nullptr, chave.get()) != 1)
    throw ECobException(AtualizacaoErros::kChaveInvalida.arg(fArquivoChave));
  const int r = EVP_DigestVerify(contexto.get(), reinterpret_cast<const unsigned char*>(aAssinatura.constData()),
                                 static_cast<size_t>(aAssinatura.size()), dados, static_cast<size_t>(tamanho));
  if (r != 1) throw ECobException(AtualizacaoErros::kAssinaturaNaoConfere.arg(fArquivoChave));
}

QString ChaveAtualizacaoDoAmbiente() {
  return qEnvironmentVariableIsSet("QUELVARO_CHAVE_ATUALIZACAO")
             ? qEnvironmentVariable("QUELVARO_CHAVE_ATUALIZACAO")
             : QStringLiteral(QUELVARO_DEFAULT_CHAVE_ATUALIZACAO);
}
