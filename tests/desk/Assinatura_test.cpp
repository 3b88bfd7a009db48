// The Ed25519 check of an update archive, with keys and signatures made by
// the openssl command line, and the test vectors of RFC 8032.
#include "desk/Assinatura.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>

#include "AtualizacaoTeste.h"

namespace {

// The PEM of a raw Ed25519 public key: the SubjectPublicKeyInfo of RFC 8410
// (SEQUENCE { SEQUENCE { OID 1.3.101.112 }, BIT STRING }) before the key.
QByteArray PemPublica(const QByteArray& aChaveHex) {
  const QByteArray der = QByteArray::fromHex("302a300506032b6570032100") + QByteArray::fromHex(aChaveHex);
  return "-----BEGIN PUBLIC KEY-----\n" + der.toBase64() + "\n-----END PUBLIC KEY-----\n";
}

class AssinaturaTest : public ::testing::Test {
 protected:
  teste::TChaveTeste chave, outraChave;
  QTemporaryDir pasta;
  QString arquivo = pasta.filePath(QStringLiteral("quelvaro.zip"));
  QByteArray dados = teste::BytesAleatorios(300000);

  void SetUp() override {
    ASSERT_TRUE(chave.Erro.isEmpty()) << chave.Erro.toStdString();
    ASSERT_TRUE(outraChave.Erro.isEmpty()) << outraChave.Erro.toStdString();
    ASSERT_NO_FATAL_FAILURE(teste::Grava(arquivo, dados));
  }
  // Empty when accepted; the cause otherwise.
  static QString Verifica(const QString& aChave, const QString& aArquivo, const QByteArray& aAssinatura) {
    try {
      TAssinaturaEd25519(aChave).Verifica(aArquivo, aAssinatura);
      return {};
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
  }
};

TEST_F(AssinaturaTest, AcceptsOnlyTheKeysSignatureOfTheArchivesVeryBytes) {
  const QByteArray assinatura = chave.Assinatura(dados);
  ASSERT_EQ(assinatura.size(), 64);
  const QString naoConfere = QStringLiteral("A assinatura não confere com o arquivo baixado e a chave de atualização ") +
                             chave.Publica;
  QByteArray umByte = dados;
  umByte[150000] = static_cast<char>(umByte[150000] ^ 0x01);
  QByteArray umBit = assinatura;
  umBit[63] = static_cast<char>(umBit[63] ^ 0x80);
  struct Caso {
    const char* rotulo;
    QByteArray arquivo;     // the bytes checked
    QByteArray assinatura;
    QString erro;           // empty: accepted
  };
  const Caso casos[] = {
      {"the archive as signed", dados, assinatura, {}},
      {"one byte of the archive changed after signing", umByte, assinatura, naoConfere},
      {"one byte more at the end", dados + 'x', assinatura, naoConfere},
      {"the last byte cut off", dados.chopped(1), assinatura, naoConfere},
      {"another archive's signature", dados, chave.Assinatura(teste::BytesAleatorios(1000)), naoConfere},
      {"signed with another key", dados, outraChave.Assinatura(dados), naoConfere},
      {"one bit of the signature changed", dados, umBit, naoConfere},
      {"a cut signature", dados, assinatura.left(63), QStringLiteral("A assinatura tem 63 bytes; uma assinatura Ed25519 tem 64")},
      {"an empty signature", dados, {}, QStringLiteral("A assinatura tem 0 bytes; uma assinatura Ed25519 tem 64")},
      {"a signature with a byte more", dados, assinatura + '\0',
       QStringLiteral("A assinatura tem 65 bytes; uma assinatura Ed25519 tem 64")},
      {"the signature's text in hexadecimal", dados, assinatura.toHex(),
       QStringLiteral("A assinatura tem 128 bytes; uma assinatura Ed25519 tem 64")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    ASSERT_NO_FATAL_FAILURE(teste::Grava(arquivo, c.arquivo));
    EXPECT_EQ(Verifica(chave.Publica, arquivo, c.assinatura), c.erro);
  }
}

// RFC 8032, section 7.1, tests 1 (the empty message) and 2 (one byte, 0x72):
// an independent check that the bytes are read as Ed25519 means them.
TEST_F(AssinaturaTest, VerifiesTheTestVectorsOfRfc8032) {
  struct Caso {
    const char* rotulo;
    const char* chave;
    const char* mensagem;
    const char* assinatura;
  };
  const Caso casos[] = {
      {"test 1, empty message", "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
       "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bb"
       "e24655141438e7a100b"},
      {"test 2, one byte", "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
       "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302"
       "aeeb00d291612bb0c00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    const QString publica = pasta.filePath(QStringLiteral("rfc.pem"));
    ASSERT_NO_FATAL_FAILURE(teste::Grava(publica, PemPublica(c.chave)));
    ASSERT_NO_FATAL_FAILURE(teste::Grava(arquivo, QByteArray::fromHex(c.mensagem)));
    const QByteArray assinatura = QByteArray::fromHex(c.assinatura);
    EXPECT_EQ(Verifica(publica, arquivo, assinatura), QString());
    // The same signature does not cover a message with a byte more.
    ASSERT_NO_FATAL_FAILURE(teste::Grava(arquivo, QByteArray::fromHex(c.mensagem) + '\0'));
    EXPECT_EQ(Verifica(publica, arquivo, assinatura),
              QStringLiteral("A assinatura não confere com o arquivo baixado e a chave de atualização ") + publica);
  }
}

// A key file that cannot be read, or holds anything but one Ed25519 public
// key in PEM, refuses every archive, naming the file.
TEST_F(AssinaturaTest, RefusesAKeyFileThatIsNotAnEd25519PublicKey) {
  const QString ec = pasta.filePath(QStringLiteral("ec.pem")), ecPublica = pasta.filePath(QStringLiteral("ec-pub.pem"));
  ASSERT_EQ(teste::Openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", ec}), QString());
  ASSERT_EQ(teste::Openssl({"pkey", "-in", ec, "-pubout", "-out", ecPublica}), QString());
  const QString der = pasta.filePath(QStringLiteral("publica.der"));
  ASSERT_EQ(teste::Openssl({"pkey", "-in", chave.Privada, "-pubout", "-outform", "DER", "-out", der}), QString());
  const QString vazia = pasta.filePath(QStringLiteral("vazia.pem"));
  ASSERT_NO_FATAL_FAILURE(teste::Grava(vazia, {}));
  const QString grande = pasta.filePath(QStringLiteral("grande.pem"));
  ASSERT_NO_FATAL_FAILURE(
      teste::Grava(grande, QByteArray(70 * 1024, '\n') + teste::Le(chave.Publica)));  // a key, after 70 KiB
  const QString inexistente = pasta.filePath(QStringLiteral("nao-existe.pem"));
  const auto invalida = [](const QString& aArquivo) {
    return QStringLiteral("A chave de atualização %1 não é uma chave pública Ed25519 em PEM").arg(aArquivo);
  };
  // More than one PEM block: OpenSSL would take the first public key and
  // pass over the rest, so that the second key's signatures fail unexplained
  // and a private key beside the public one went to every installation.
  const auto comBlocos = [&](const char* aNome, const QByteArray& aTexto) {
    const QString caminho = pasta.filePath(QString::fromLatin1(aNome));
    teste::Grava(caminho, aTexto);
    return caminho;
  };
  const QByteArray publica = teste::Le(chave.Publica), privada = teste::Le(chave.Privada);
  const QString duas = comBlocos("duas.pem", publica + teste::Le(outraChave.Publica));
  const QString privadaAntes = comBlocos("privada-antes.pem", privada + publica);
  const QString privadaDepois = comBlocos("privada-depois.pem", publica + privada);
  const auto blocos = [](const QString& aArquivo, int aBlocos) {
    return QStringLiteral("A chave de atualização %1 tem %2 blocos PEM; deve ter um só, o da chave pública Ed25519")
        .arg(aArquivo)
        .arg(aBlocos);
  };
  // Text outside the block, and CR LF line ends, are PEM as OpenSSL reads it.
  const QString comentada = comBlocos("comentada.pem", "Chave de atualização do sindicato\n" + publica);
  const QString crlf = comBlocos("crlf.pem", QByteArray(publica).replace("\n", "\r\n"));
  struct Caso {
    const char* rotulo;
    QString chave;
    QString erro;
  };
  const Caso casos[] = {
      {"no such file", inexistente,
       QStringLiteral("Não foi possível ler a chave de atualização: %1 (arquivo ou pasta inexistente)").arg(inexistente)},
      {"a folder", pasta.path(),
       QStringLiteral("Não foi possível ler a chave de atualização: %1 (é uma pasta)").arg(pasta.path())},
      {"the private key", chave.Privada, invalida(chave.Privada)},
      {"a P-256 public key", ecPublica, invalida(ecPublica)},
      {"the public key in DER", der, invalida(der)},
      {"an empty file", vazia, invalida(vazia)},
      {"a key past 64 KiB of text", grande, invalida(grande)},
      {"two public keys, the key's own first", duas, blocos(duas, 2)},
      {"the private key, then the public one", privadaAntes, blocos(privadaAntes, 2)},
      {"the public key, then the private one", privadaDepois, blocos(privadaDepois, 2)},
      {"a line of text before the key", comentada, {}},
      {"the key with CR LF line ends", crlf, {}},
  };
  const QByteArray assinatura = chave.Assinatura(dados);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    EXPECT_EQ(Verifica(c.chave, arquivo, assinatura), c.erro);
  }
}

// What a check with the key aChave says when run in a child process whose
// controlling terminal is a pseudo-terminal, as a desk started from a shell
// has: OpenSSL asks for a pass phrase on that terminal, not on standard
// input. Gives the message (empty: accepted) and what the terminal showed;
// a check that has not returned in 10 s is killed and gives "sem resposta".
std::pair<QString, QByteArray> VerificaComTerminal(const QString& aChave, const QString& aArquivo,
                                                   const QByteArray& aAssinatura) {
  int canal[2];
  if (::pipe(canal) != 0) return {QStringLiteral("pipe"), {}};
  int terminal = -1;
  const pid_t filho = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (filho < 0) return {QStringLiteral("forkpty"), {}};
  if (filho == 0) {
    ::close(canal[0]);
    QByteArray resposta = "aceita";
    try {
      TAssinaturaEd25519(aChave).Verifica(aArquivo, aAssinatura);
    } catch (const ECobException& e) {
      resposta = e.Mensagem().toUtf8();
    }
    (void)::write(canal[1], resposta.constData(), static_cast<size_t>(resposta.size()));
    ::_exit(0);
  }
  ::close(canal[1]);
  QByteArray resposta, tela;
  QElapsedTimer relogio;
  relogio.start();
  bool fim = false;
  while (!fim && relogio.elapsed() < 10000) {
    pollfd fds[2] = {{canal[0], POLLIN, 0}, {terminal, POLLIN, 0}};
    if (::poll(fds, 2, 100) <= 0) continue;
    char buffer[4096];
    if (fds[1].revents & POLLIN) {
      const ssize_t n = ::read(terminal, buffer, sizeof buffer);
      if (n > 0) tela.append(buffer, n);
    }
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      const ssize_t n = ::read(canal[0], buffer, sizeof buffer);
      if (n > 0) resposta.append(buffer, n);
      if (n <= 0) fim = true;
    }
  }
  if (!fim) ::kill(filho, SIGKILL);
  ::waitpid(filho, nullptr, 0);
  ::close(canal[0]);
  ::close(terminal);
  if (!fim) return {QStringLiteral("sem resposta"), tela};
  return {resposta == "aceita" ? QString() : QString::fromUtf8(resposta), tela};
}

// A key file with an encrypted block is refused at once, as a key that is
// no public key; no pass phrase is asked on the terminal, where a desk
// would wait for it for ever.
TEST_F(AssinaturaTest, RefusesAnEncryptedKeyWithoutAskingForAPassPhrase) {
  const QString cifrada = pasta.filePath(QStringLiteral("cifrada.pem"));
  ASSERT_EQ(teste::Openssl({"pkey", "-in", chave.Privada, "-aes256", "-passout", "pass:segredo", "-out", cifrada}),
            QString());
  const QString ec = pasta.filePath(QStringLiteral("ec.pem")), ecCifrada = pasta.filePath(QStringLiteral("ec-cifrada.pem"));
  ASSERT_EQ(teste::Openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", ec}), QString());
  ASSERT_EQ(teste::Openssl({"ec", "-in", ec, "-aes256", "-passout", "pass:segredo", "-out", ecCifrada}), QString());
  // The public key's own block, marked encrypted by a header.
  QByteArray publica = teste::Le(chave.Publica);
  publica.replace("-----BEGIN PUBLIC KEY-----\n",
                  "-----BEGIN PUBLIC KEY-----\nProc-Type: 4,ENCRYPTED\n"
                  "DEK-Info: AES-256-CBC,00112233445566778899AABBCCDDEEFF\n\n");
  const QString publicaMarcada = pasta.filePath(QStringLiteral("publica-marcada.pem"));
  ASSERT_NO_FATAL_FAILURE(teste::Grava(publicaMarcada, publica));
  // The same blocks with CR LF line ends, as an editor on another system saves them.
  const auto crlf = [&](const QString& aArquivo) {
    const QString caminho = aArquivo + QStringLiteral(".crlf");
    teste::Grava(caminho, teste::Le(aArquivo).replace("\n", "\r\n"));
    return caminho;
  };
  const QByteArray assinatura = chave.Assinatura(dados);
  struct Caso {
    const char* rotulo;
    QString chave;
    const char* inicio;  // the block's first line
  };
  const Caso casos[] = {
      {"an encrypted PKCS#8 private key", cifrada, "-----BEGIN ENCRYPTED PRIVATE KEY-----"},
      {"an EC private key with Proc-Type: 4,ENCRYPTED", ecCifrada, "-----BEGIN EC PRIVATE KEY-----"},
      {"the public key's block with Proc-Type: 4,ENCRYPTED", publicaMarcada, "-----BEGIN PUBLIC KEY-----"},
      {"an encrypted PKCS#8 private key, CR LF", crlf(cifrada), "-----BEGIN ENCRYPTED PRIVATE KEY-----\r\n"},
      {"an EC private key with Proc-Type, CR LF", crlf(ecCifrada), "-----BEGIN EC PRIVATE KEY-----\r\n"},
      {"the public key's block with Proc-Type, CR LF", crlf(publicaMarcada), "-----BEGIN PUBLIC KEY-----\r\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    ASSERT_TRUE(teste::Le(c.chave).startsWith(c.inicio));
    QElapsedTimer relogio;
    relogio.start();
    const auto [mensagem, tela] = VerificaComTerminal(c.chave, arquivo, assinatura);
    EXPECT_EQ(mensagem, QStringLiteral("A chave de atualização %1 não é uma chave pública Ed25519 em PEM").arg(c.chave));
    EXPECT_EQ(tela, QByteArray()) << "the terminal showed: " << tela.constData();
    EXPECT_LT(relogio.elapsed(), 5000);
  }
  // The same child with the key itself: accepted, so the refusals above are
  // the keys' and not the terminal's.
  const auto [mensagem, tela] = VerificaComTerminal(chave.Publica, arquivo, assinatura);
  EXPECT_EQ(mensagem, QString());
  EXPECT_EQ(tela, QByteArray());
}

// A key path that names no plain file (a named pipe nobody writes to, the
// terminal) is refused at once: opening or reading it would wait for ever.
TEST_F(AssinaturaTest, RefusesAKeyThatIsNoPlainFileWithoutWaiting) {
  const QString fila = pasta.filePath(QStringLiteral("fila.pem"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fila).constData(), 0600), 0);
  const QByteArray assinatura = chave.Assinatura(dados);
  for (const QString& c : {fila, QStringLiteral("/dev/tty")}) {
    SCOPED_TRACE(c.toStdString());
    QElapsedTimer relogio;
    relogio.start();
    const auto [mensagem, tela] = VerificaComTerminal(c, arquivo, assinatura);
    EXPECT_EQ(mensagem, QStringLiteral("Não foi possível ler a chave de atualização: %1 (não é um arquivo comum)").arg(c));
    EXPECT_EQ(tela, QByteArray());
    EXPECT_LT(relogio.elapsed(), 5000);
  }
}

TEST_F(AssinaturaTest, RefusesAnArchiveThatCannotBeRead) {
  const QString ausente = pasta.filePath(QStringLiteral("ausente.zip"));
  EXPECT_EQ(Verifica(chave.Publica, ausente, chave.Assinatura(dados)),
            QStringLiteral("Não foi possível ler o arquivo: %1 (arquivo ou pasta inexistente)").arg(ausente));
}

TEST(ChaveAtualizacaoDoAmbiente, TakesTheKeyFileFromTheEnvironment) {
  const QByteArray antes = qgetenv("QUELVARO_CHAVE_ATUALIZACAO");
  qputenv("QUELVARO_CHAVE_ATUALIZACAO", "/etc/quelvaro/atualização.pem");
  EXPECT_EQ(ChaveAtualizacaoDoAmbiente(), QStringLiteral("/etc/quelvaro/atualização.pem"));
  qputenv("QUELVARO_CHAVE_ATUALIZACAO", "");
  EXPECT_EQ(ChaveAtualizacaoDoAmbiente(), QString());  // set but empty: no key, not the default
  if (antes.isNull())
    qunsetenv("QUELVARO_CHAVE_ATUALIZACAO");
  else
    qputenv("QUELVARO_CHAVE_ATUALIZACAO", antes);
}

}  // namespace
