#pragma once
// The check that an update archive is the one the union signed: a narrow
// interface, so that the update's tests can stage a refusal, and its
// implementation over OpenSSL with an Ed25519 public key.
//
// The signature is the 64 raw bytes of an Ed25519 signature (RFC 8032) of
// the archive's bytes, as
//   openssl pkeyutl -sign -rawin -inkey <private key> -in <archive> -out <archive>.sig
// writes it; the key is the PEM file that `openssl pkey -pubout` writes.
#include <QByteArray>
#include <QString>

class IAssinatura {
 public:
  virtual ~IAssinatura() = default;
  // Returns when aAssinatura is a valid signature of the bytes aDados (the
  // whole archive) under the update's key. Raises ECobException with the
  // cause otherwise: a key file that cannot be read or holds anything but
  // one PEM block, an Ed25519 public key (an encrypted block is refused at
  // once: no pass phrase is ever asked); a signature that is not 64 bytes, a
  // signature that does not match (another archive's, another key's, or an
  // archive changed after signing).
  virtual void Verifica(const QByteArray& aDados, const QByteArray& aAssinatura) = 0;
  // The file aArquivo read whole, then checked as above; a file that cannot
  // be read raises ECobException naming it and the system's cause.
  void Verifica(const QString& aArquivo, const QByteArray& aAssinatura);
};

// Ed25519 through OpenSSL's EVP_DigestVerify. The key file is read again on
// each check, so a key replaced on disk counts from the next check on.
class TAssinaturaEd25519 : public IAssinatura {
 public:
  static constexpr qsizetype kTamanhoAssinatura = 64;
  // A key file larger than this is not a PEM public key.
  static constexpr qint64 kTamanhoMaximoChave = 64 * 1024;

  explicit TAssinaturaEd25519(QString aArquivoChave) : fArquivoChave(std::move(aArquivoChave)) {}
  using IAssinatura::Verifica;
  void Verifica(const QByteArray& aDados, const QByteArray& aAssinatura) override;
  QString ArquivoChave() const { return fArquivoChave; }

 private:
  QString fArquivoChave;
};

// QUELVARO_CHAVE_ATUALIZACAO: the file of the update's public key, falling
// back to the one compiled in when the variable is not set; empty when
// neither names one (the update is then not checked).
QString ChaveAtualizacaoDoAmbiente();
