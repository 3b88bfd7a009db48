// The Internet message built from a mail component's message: addresses,
// header encoding, media types and the part layout. The decoding of a whole
// message by an independent reader is in the SMTP round trip.
#include "mail/CobMailMime.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

namespace {

QString Mensagem(const std::function<void()>& AAcao) {
  try {
    AAcao();
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(não recusou)");
}

TEST(CobMailMime, ReadsAddressesAndRefusesBadOnes) {
  struct Caso {
    const char* rotulo;
    const char* texto;
    const char* nomeDado;
    const char* endereco;  // nullptr: refused
    const char* nome;
  };
  const Caso casos[] = {
      {"mailbox alone", "a@x.com", "", "a@x.com", ""},
      {"blanks around", "  a@x.com\t", "", "a@x.com", ""},
      {"name and mailbox", "Maria da Silva <m@x.com>", "", "m@x.com", "Maria da Silva"},
      {"quoted name with a comma", "\"Silva, J\" <j@x.com>", "", "j@x.com", "Silva, J"},
      {"a given name wins", "Maria <m@x.com>", "Tesouraria", "m@x.com", "Tesouraria"},
      {"blank text is no address", "   ", "", "", ""},
      {"no @", "sem-arroba", "", nullptr, nullptr},
      {"nothing before @", "@x.com", "", nullptr, nullptr},
      {"nothing after @", "a@", "", nullptr, nullptr},
      {"two @", "a@b@x.com", "", nullptr, nullptr},
      {"blank inside", "a b@x.com", "", nullptr, nullptr},
      {"header injection", "a@x.com\r\nBcc: z@y.com", "", nullptr, nullptr},
      {"bracket never closed", "Maria <m@x.com", "", nullptr, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    const QString texto = QString::fromUtf8(c.texto);
    if (!c.endereco) {
      EXPECT_EQ(Mensagem([&] { cob::LerEnderecoEmail(texto, QString::fromUtf8(c.nomeDado)); }),
                CobErros::kEmailEnderecoInvalido + u'"' + texto + u'"');
      continue;
    }
    const cob::TEnderecoEmail e = cob::LerEnderecoEmail(texto, QString::fromUtf8(c.nomeDado));
    EXPECT_EQ(e.Endereco, QString::fromUtf8(c.endereco));
    EXPECT_EQ(e.Nome, QString::fromUtf8(c.nome));
  }
}

// The text of a header value made of encoded words, decoded back.
QString DecodificaPalavras(const QByteArray& ACabecalho) {
  static const QRegularExpression palavra(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
  QByteArray bytes;
  for (const auto& m : palavra.globalMatch(QString::fromLatin1(ACabecalho)))
    bytes += QByteArray::fromBase64(m.captured(1).toLatin1());
  return QString::fromUtf8(bytes);
}

TEST(CobMailMime, EncodesHeadersThatAreNotShortPlainAscii) {
  struct Caso {
    const char* rotulo;
    QString texto;
    bool codificado;
  };
  const Caso casos[] = {
      {"plain ASCII stays", QStringLiteral("Boleto de julho 07/2024"), false},
      {"empty stays", QString(), false},
      {"accents", QStringLiteral("Contribuição assistencial — julho"), true},
      {"line break cannot start a header", QStringLiteral("Boleto\r\nBcc: outro@x.com"), true},
      {"long ASCII is folded as words", QString(250, u'a'), true},
      // 4-byte characters must never be split between two words.
      {"characters outside the basic plane", QStringLiteral("Pago ") + QString::fromUtf8("\xF0\x9F\x92\xB0").repeated(30), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    const QByteArray cabecalho = cob::CodificarCabecalho(c.texto);
    if (!c.codificado) {
      EXPECT_EQ(cabecalho, c.texto.toLatin1());
      continue;
    }
    EXPECT_EQ(DecodificaPalavras(cabecalho), c.texto);
    for (const QByteArray& linha : cabecalho.split('\n')) {
      EXPECT_LE(linha.size(), 78);
      EXPECT_FALSE(linha.contains('\r') && !linha.endsWith('\r'));
    }
    for (const QByteArray& linha : cabecalho.split('\n').mid(1)) EXPECT_TRUE(linha.startsWith(' '));
    for (const auto& m : QRegularExpression(QStringLiteral("\\?B\\?([^?]*)\\?=")).globalMatch(QString::fromLatin1(cabecalho)))
    {
      const QByteArray bytes = QByteArray::fromBase64(m.captured(1).toLatin1());
      EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);  // whole UTF-8 sequences only
    }
  }
}

TEST(CobMailMime, MediaTypeByExtension) {
  struct Caso {
    const char* arquivo;
    const char* tipo;
  };
  const Caso casos[] = {
      {"/tmp/boleto_1001.pdf", "application/pdf"}, {"BOLETO.PDF", "application/pdf"},
      {"boleto.html", "text/html"},                {"pagina1.jpg", "image/jpeg"},
      {"extrato.txt", "text/plain"},               {"sem-extensao", "application/octet-stream"},
      {"dados.bin", "application/octet-stream"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    EXPECT_EQ(cob::TipoMime(QString::fromLatin1(c.arquivo)), QByteArray(c.tipo));
  }
}

class MensagemMime : public ::testing::Test {
 protected:
  QTemporaryDir pasta;
  TCobMailMensagem m;
  const TCobMailEndereco remetente{QStringLiteral("Sindicato <cobranca@sindicato.test>"), QString()};
  const QDateTime data{QDate(2024, 7, 15), QTime(10, 30, 5), QTimeZone(-3 * 3600)};

  void SetUp() override {
    ASSERT_TRUE(pasta.isValid());
    m.Para = {{QStringLiteral("maria@x.test"), QString()}, {QString(), QString()}};
    m.Subject = QStringLiteral("Boleto");
  }
  QString Arquivo(const QString& ANome, const QByteArray& ADados) {
    QFile f(pasta.filePath(ANome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ADados);
    return f.fileName();
  }
  static QStringList Tipos(const QByteArray& AConteudo) {
    QStringList tipos;
    static const QRegularExpression linha(QStringLiteral("^Content-Type: ([a-z]+/[a-z.+-]+)"),
                                          QRegularExpression::MultilineOption);
    for (const auto& t : linha.globalMatch(QString::fromLatin1(AConteudo))) tipos << t.captured(1);
    return tipos;
  }
};

TEST_F(MensagemMime, PartsFollowTheBodiesAndAttachments) {
  struct Caso {
    const char* rotulo;
    bool html;
    QStringList body;
    const char* altBody;
    bool anexo;
    QStringList tipos;
  };
  const QStringList html{QStringLiteral("<p>Olá</p>")};
  const Caso casos[] = {
      {"plain text", false, {}, "Olá", false, {"text/plain"}},
      {"plain text from the body lines", false, {"linha 1", "linha 2"}, "", false, {"text/plain"}},
      {"HTML with its plain text", true, html, "Olá", false, {"multipart/alternative", "text/plain", "text/html"}},
      {"HTML alone", true, html, "", false, {"text/html"}},
      {"nothing but an attachment", false, {}, "", true, {"multipart/mixed", "text/plain", "application/pdf"}},
      {"HTML, text and attachment", true, html, "Olá", true,
       {"multipart/mixed", "multipart/alternative", "text/plain", "text/html", "application/pdf"}},
  };
  const QString pdf = Arquivo(QStringLiteral("boleto.pdf"), QByteArrayLiteral("%PDF-1.4\n%\xe2\xe3\n"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    m.IsHTML = c.html;
    m.Body = c.body;
    m.AltBody = QString::fromUtf8(c.altBody);
    m.Anexos.clear();
    if (c.anexo) m.Anexos.append({pdf, QStringLiteral("boleto.pdf"), adInline});
    const cob::TMensagemMime mime = cob::MontarMensagemMime(m, remetente, data, "u1");
    EXPECT_EQ(Tipos(mime.Conteudo), c.tipos);
    EXPECT_EQ(mime.Conteudo.contains("Content-Disposition: inline; filename=\"boleto.pdf\""), c.anexo);
  }
}

TEST_F(MensagemMime, HeadersAndEnvelope) {
  m.CC = {{QStringLiteral("Tesouraria <tes@sindicato.test>"), QString()}, {QStringLiteral(" "), QString()}};
  m.Para.append({QStringLiteral("j@y.test"), QStringLiteral("Silva, J")});
  const cob::TMensagemMime mime = cob::MontarMensagemMime(m, remetente, data, "u1");
  EXPECT_EQ(mime.Remetente, "cobranca@sindicato.test");
  EXPECT_EQ(mime.Destinatarios, QStringList({"maria@x.test", "j@y.test", "tes@sindicato.test"}));
  const QByteArray cabecalhos = mime.Conteudo.left(mime.Conteudo.indexOf("\r\n\r\n") + 2);
  EXPECT_EQ(cabecalhos,
            "Date: Mon, 15 Jul 2024 10:30:05 -0300\r\n"
            "From: \"Sindicato\" <cobranca@sindicato.test>\r\n"
            "To: maria@x.test,\r\n \"Silva, J\" <j@y.test>\r\n"
            "Cc: \"Tesouraria\" <tes@sindicato.test>\r\n"
            "Subject: Boleto\r\n"
            "Message-ID: <u1@sindicato.test>\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=UTF-8\r\n"
            "Content-Transfer-Encoding: base64\r\n");
}

TEST_F(MensagemMime, Refusals) {
  struct Caso {
    const char* rotulo;
    std::function<void(TCobMailMensagem&, TCobMailEndereco&)> muda;
    QString erro;
  };
  const QString faltando = pasta.filePath(QStringLiteral("nao-existe.pdf"));
  const Caso casos[] = {
      {"no sender", [](TCobMailMensagem&, TCobMailEndereco& r) { r.Endereco = QStringLiteral(" "); },
       CobErros::kEmailSemRemetente},
      {"only blank recipients", [](TCobMailMensagem& mm, TCobMailEndereco&) { mm.Para = {{QString(), QString()}}; },
       CobErros::kEmailSemDestinatario},
      {"a bad copy recipient",
       [](TCobMailMensagem& mm, TCobMailEndereco&) { mm.CC = {{QStringLiteral("tes@"), QString()}}; },
       CobErros::kEmailEnderecoInvalido + QStringLiteral("\"tes@\"")},
      {"an attachment that cannot be read",
       [&](TCobMailMensagem& mm, TCobMailEndereco&) { mm.Anexos = {{faltando, QStringLiteral("x.pdf"), adInline}}; },
       CobErros::kEmailAnexoNaoLido + u'"' + faltando + u'"'},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TCobMailMensagem mm = m;
    TCobMailEndereco r = remetente;
    c.muda(mm, r);
    EXPECT_TRUE(Mensagem([&] { cob::MontarMensagemMime(mm, r, data, "u1"); }).startsWith(c.erro));
  }
}

}  // namespace
