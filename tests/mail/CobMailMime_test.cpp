// The Internet message built from a mail component's message: addresses,
// header encoding and folding (read back by Python's e-mail parser), media
// types and the part layout. The SMTP round trip reads a whole message too.
#include "mail/CobMailMime.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include "boleto/base/Error.h"

namespace {

// The refusal of an address, before the text given in double quotes.
const QString kEnderecoInvalido = QStringLiteral("Endereço de e-mail inválido: ");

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
      {"blanks around", "  a@x.com  ", "", "a@x.com", ""},
      // Blanks, tabs, CRs and LFs at the ends go before the check.
      {"CR LF after", "maria@x.com\r\n", "", "maria@x.com", ""},
      {"LF after", "maria@x.com\n", "", "maria@x.com", ""},
      {"CR before, tab after", "\rmaria@x.com\t", "", "maria@x.com", ""},
      {"tab and blank before", "\t maria@x.com", "", "maria@x.com", ""},
      {"CR LF around a name and mailbox", "\r\nMaria <m@x.com>\r\n", "", "m@x.com", "Maria"},
      {"only line ends is no address", "\r\n\t", "", "", ""},
      {"CR LF inside", "ma\r\nria@x.com", "", nullptr, nullptr},
      {"LF inside", "ma\nria@x.com", "", nullptr, nullptr},
      {"two addresses on two lines", "maria@x.com\r\njoao@y.com", "", nullptr, nullptr},
      {"CR LF between name and mailbox", "Maria\r\n<m@x.com>", "", nullptr, nullptr},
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
                kEnderecoInvalido + u'"' + texto + u'"');
      continue;
    }
    const cob::TEnderecoEmail e = cob::LerEnderecoEmail(texto, QString::fromUtf8(c.nomeDado));
    EXPECT_EQ(e.Endereco, QString::fromUtf8(c.endereco));
    EXPECT_EQ(e.Nome, QString::fromUtf8(c.nome));
  }
}

// A control character anywhere in an address text or a name refuses it:
// before the fix, a CR LF made the rest of the text a display name and an
// angle address of its own, so the mail went to evil@y.com.
TEST(CobMailMime, RefusesControlCharactersAnywhere) {
  struct Caso {
    const char* rotulo;
    QString texto;
    QString nome;
    QString citado;  // the text the message quotes
  };
  const QString injecao = QStringLiteral("maria@x.com\r\nRCPT TO:<evil@y.com>");
  const QString nomeInjetado = QStringLiteral("Maria\r\nBcc: evil@y.com");
  const Caso casos[] = {
      {"CR LF then an SMTP command", injecao, QString(), injecao},
      {"CR LF inside the name part", QStringLiteral("Maria\r\n <m@x.com>"), QString(), QStringLiteral("Maria\r\n <m@x.com>")},
      {"LF alone before the angle address", QStringLiteral("Maria\n<m@x.com>"), QString(), QStringLiteral("Maria\n<m@x.com>")},
      // Controls other than tab, CR and LF are refused at the ends too.
      {"vertical tab after", QStringLiteral("m@x.com\v"), QString(), QStringLiteral("m@x.com\v")},
      {"form feed before", QStringLiteral("\fm@x.com"), QString(), QStringLiteral("\fm@x.com")},
      {"CR LF, then NUL after", QStringLiteral("m@x.com\r\n") + QChar(0), QString(),
       QStringLiteral("m@x.com\r\n") + QChar(0)},
      {"NEL after", QStringLiteral("m@x.com\u0085"), QString(), QStringLiteral("m@x.com\u0085")},
      {"NUL in the mailbox", QStringLiteral("m@x.com") + QChar(0) + QStringLiteral(".br"), QString(),
       QStringLiteral("m@x.com") + QChar(0) + QStringLiteral(".br")},
      {"ESC in the name part", QStringLiteral("Ma\x1bria <m@x.com>"), QString(), QStringLiteral("Ma\x1bria <m@x.com>")},
      {"DEL in the mailbox", QStringLiteral("m@x.com\x7f"), QString(), QStringLiteral("m@x.com\x7f")},
      {"CR LF in the given name", QStringLiteral("m@x.com"), nomeInjetado, nomeInjetado},
      {"tab in the given name", QStringLiteral("m@x.com"), QStringLiteral("Maria\tSilva"), QStringLiteral("Maria\tSilva")},
      {"unit separator in the given name", QStringLiteral("m@x.com"), QStringLiteral("Maria\x1f"), QStringLiteral("Maria\x1f")},
      // Line ends beyond ASCII: NEL (a C1 control) and the Unicode line and
      // paragraph separators, which readers that split lines on them take
      // for the end of a header; once accepted inside the mailbox.
      {"NEL in the mailbox", QStringLiteral("m\u0085Bcc:evil@y.com"), QString(), QStringLiteral("m\u0085Bcc:evil@y.com")},
      {"line separator in the mailbox", QStringLiteral("m\u2028Bcc:evil@y.com"), QString(),
       QStringLiteral("m\u2028Bcc:evil@y.com")},
      {"paragraph separator in the given name", QStringLiteral("m@x.com"), QStringLiteral("Maria\u2029Bcc: evil@y.com"),
       QStringLiteral("Maria\u2029Bcc: evil@y.com")},
      {"CSI (a C1 control) in the name part", QStringLiteral("Ma\u009b31mria <m@x.com>"), QString(),
       QStringLiteral("Ma\u009b31mria <m@x.com>")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    EXPECT_EQ(Mensagem([&] { cob::LerEnderecoEmail(c.texto, c.nome); }),
              QStringLiteral("Endereço de e-mail inválido: \"") + c.citado + u'"');
  }
  // Every C0 control, DEL and every C1 control, in the middle of the text.
  for (char16_t u = 0; u <= 0x9f; u = u == 0x1f ? 0x7f : u + 1) {
    SCOPED_TRACE(int(u));
    const QString texto = QStringLiteral("Maria ") + QChar(u) + QStringLiteral(" <m@x.com>");
    EXPECT_EQ(Mensagem([&] { cob::LerEnderecoEmail(texto); }), kEnderecoInvalido + u'"' + texto + u'"');
  }
  // Their neighbours are letters and blanks, taken as they are.
  EXPECT_EQ(cob::LerEnderecoEmail(QStringLiteral("Jos\u00e9 \u00a0Silva <m@x.com>")).Nome, QStringLiteral("Jos\u00e9 \u00a0Silva"));
}

TEST(CobMailMime, MailboxUpTo254Bytes) {
  const QString dominio = QStringLiteral("@sindicato.test");  // 15 characters
  const QString caixa254 = QString(239, u'a') + dominio;
  const QString caixa255 = QString(240, u'a') + dominio;
  // Two bytes each in UTF-8: 120 of them and the domain make 255 bytes.
  const QString caixaAcentuada = QString(120, u'ç') + dominio;
  EXPECT_EQ(cob::LerEnderecoEmail(caixa254).Endereco, caixa254);
  EXPECT_EQ(Mensagem([&] { cob::LerEnderecoEmail(caixa255); }), kEnderecoInvalido + u'"' + caixa255 + u'"');
  EXPECT_EQ(Mensagem([&] { cob::LerEnderecoEmail(caixaAcentuada); }),
            kEnderecoInvalido + u'"' + caixaAcentuada + u'"');
}

// A message as Python's e-mail parser reads it: the subject (default
// policy), each address header as [name, mailbox] pairs, and any defect the
// parser found in the message or those headers. Names are read with the
// parser's older functions: its newer address parser keeps the blank
// between two encoded words of a name, against RFC 2047, and fails on long
// names of its own making too.
QJsonObject LidaPeloPython(const QByteArray& AConteudo) {
  static const char* const kLeitor = R"(
import email, email.policy, email.utils, json, sys
from email.header import decode_header, make_header
bruto = sys.stdin.buffer.read()
m = email.message_from_bytes(bruto, policy=email.policy.default)
antigo = email.message_from_bytes(bruto)
def enderecos(nome):
    return [[str(make_header(decode_header(n))), a] for n, a in email.utils.getaddresses(antigo.get_all(nome, []))]
defeitos = [repr(d) for d in m.defects]
for nome in ("From", "To", "Cc", "Subject"):
    if m[nome] is not None:
        defeitos += ["%s: %r" % (nome, d) for d in m[nome].defects]
anexos = []
for parte in m.walk():
    if parte.get_content_disposition() is None:
        continue
    defeitos += [repr(d) for d in parte.defects]
    for nome in ("Content-Type", "Content-Disposition"):
        defeitos += ["%s: %r" % (nome, d) for d in parte[nome].defects]
    anexos.append([parte.get_content_type(), parte.get_param("name"), parte.get_content_disposition(),
                   parte.get_filename(), parte.get_payload(decode=True).decode("latin-1")])
json.dump({"subject": str(m["subject"]), "from": enderecos("From"), "to": enderecos("To"),
           "cc": enderecos("Cc"), "defects": defeitos, "headers": m.keys(), "attachments": anexos}, sys.stdout)
)";
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kLeitor)});
  python.write(AConteudo);
  python.closeWriteChannel();
  if (!python.waitForFinished(30000) || python.exitCode() != 0) {
    ADD_FAILURE() << "python3: " << python.readAllStandardError().toStdString();
    return {};
  }
  return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QJsonValue Par(const QString& ANome, const QString& ACaixa) { return QJsonArray{ANome, ACaixa}; }

// A JSON array as text, for readable failures.
std::string Json(const QJsonValue& AValor) {
  return QJsonDocument(AValor.toArray()).toJson(QJsonDocument::Compact).toStdString();
}

// Long names and subjects, of ASCII, accented and astral characters, come
// back from an independent reader exactly as given, in header lines of at
// most 78 characters; a 1,500-character name once made a 1,518-byte line.
TEST(CobMailMime, LongNamesAndSubjectsFoldAndReadBack) {
  const QString dinheiro = QString::fromUtf8("\xF0\x9F\x92\xB0");  // U+1F4B0, 4 bytes in UTF-8
  const QString clave = QString::fromUtf8("\xF0\x9D\x84\x9E");     // U+1D11E
  struct Caso {
    const char* rotulo;
    QString texto;
    bool comoNome;  // also a display name (a name loses blanks at its ends)
  };
  const Caso casos[] = {
      {"short plain ASCII", QStringLiteral("Boleto de julho 07/2024"), true},
      {"1,500 characters of ASCII words", QStringLiteral("Maria da Silva Pereira ").repeated(66).left(1500), true},
      {"1,500 ASCII characters without a blank", QString(1500, u'M'), true},
      {"1,500 accented characters", QStringLiteral("José Conceição Araújo ").repeated(70).left(1500), true},
      {"accented only, no blank", QStringLiteral("çãéíõúâ").repeated(215).left(1500), true},
      {"astral characters", (dinheiro + clave).repeated(400), true},
      // One ASCII character first shifts every 4-byte character off the word
      // boundaries the row above meets.
      {"astral characters after one ASCII", QStringLiteral("a") + (dinheiro + QStringLiteral("é") + clave).repeated(300),
       true},
      {"quotes, backslash and comma", QStringLiteral("Silva, \"J\" \\ Cia"), true},
      {"looks like an encoded word", QStringLiteral("=?UTF-8?B?ZXZpbA==?= taxa"), true},
      // Quoted, it fits a line of its own but not the first line, after
      // "From: "; it once made a line of 81 characters there.
      {"73 ASCII characters, quoted where a line has room",
       QStringLiteral("Maria da Silva Pereira ").repeated(4).left(73), true},
      {"line break and a header after it", QStringLiteral("Boleto\r\nBcc: outro@x.com"), false},
      {"blanks at the ends and doubled", QStringLiteral("  Boleto  de julho "), false},
      {"empty", QString(), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TCobMailMensagem m;
    m.Subject = c.texto;
    m.AltBody = QStringLiteral("corpo");
    TCobMailEndereco remetente{QStringLiteral("cobranca@sindicato.test"), QString()};
    QJsonArray para{Par(QString(), QStringLiteral("maria@x.test"))};
    QJsonArray de{Par(QString(), QStringLiteral("cobranca@sindicato.test"))};
    QJsonArray copias;
    m.Para = {{QStringLiteral("maria@x.test"), QString()}};
    if (c.comoNome) {
      remetente.Nome = c.texto;
      de = {Par(c.texto, QStringLiteral("cobranca@sindicato.test"))};
      m.Para.append({QStringLiteral("j@y.test"), c.texto});
      para.append(Par(c.texto, QStringLiteral("j@y.test")));
      m.CC = {{QStringLiteral("tes@sindicato.test"), c.texto}, {QStringLiteral("Outro <o@z.test>"), QString()}};
      copias = {Par(c.texto, QStringLiteral("tes@sindicato.test")), Par(QStringLiteral("Outro"), QStringLiteral("o@z.test"))};
    }
    const cob::TMensagemMime mime =
        cob::MontarMensagemMime(m, remetente, QDateTime(QDate(2024, 7, 15), QTime(10, 30)), "u1");

    const QByteArray cabecalhos = mime.Conteudo.left(mime.Conteudo.indexOf("\r\n\r\n"));
    for (const QByteArray& linha : cabecalhos.split('\n')) {
      EXPECT_LE(linha.size(), 79) << linha.toStdString();  // 78 and the CR
      EXPECT_FALSE(linha.chopped(linha.endsWith('\r') ? 1 : 0).contains('\r'));
    }
    static const QRegularExpression palavra(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    for (const auto& p : palavra.globalMatch(QString::fromLatin1(cabecalhos))) {
      EXPECT_LE(p.capturedLength(), 75);
      const QByteArray bytes = QByteArray::fromBase64(p.captured(1).toLatin1());
      EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << "a character split between words";
    }

    const QJsonObject lida = LidaPeloPython(mime.Conteudo);
    EXPECT_EQ(lida[QStringLiteral("subject")].toString(), c.texto);
    EXPECT_EQ(Json(lida[QStringLiteral("from")]), Json(de));
    EXPECT_EQ(Json(lida[QStringLiteral("to")]), Json(para));
    EXPECT_EQ(Json(lida[QStringLiteral("cc")]), Json(copias));
    EXPECT_EQ(Json(lida[QStringLiteral("defects")]), Json(QJsonArray()));
    QJsonArray nomes{"Date", "From", "To"};
    if (c.comoNome) nomes.append(QStringLiteral("Cc"));
    for (const char* nome : {"Subject", "Message-ID", "MIME-Version", "Content-Type", "Content-Transfer-Encoding"})
      nomes.append(QString::fromLatin1(nome));
    EXPECT_EQ(Json(lida[QStringLiteral("headers")]), Json(nomes));
  }
}

// Plain ASCII words go as they are, broken only at their blanks, and a long
// ASCII name is quoted when it fits a line.
TEST(CobMailMime, PlainWordsFoldAtTheirBlanks) {
  EXPECT_EQ(cob::CabecalhoTexto("Subject", QStringLiteral("Boleto de julho")), "Subject: Boleto de julho\r\n");
  EXPECT_EQ(cob::CabecalhoTexto("Subject", QString()), "Subject: \r\n");
  const QString longo = QStringLiteral("Contribuicao assistencial do mes de julho de 2024 da empresa Comercio de "
                                       "Tecidos Boa Vista Ltda");
  EXPECT_EQ(cob::CabecalhoTexto("Subject", longo),
            "Subject: Contribuicao assistencial do mes de julho de 2024 da empresa\r\n"
            " Comercio de Tecidos Boa Vista Ltda\r\n");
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

// Attachment names of any length and characters come back from an
// independent reader exactly as given, as the part's file name and as the
// name of its media type, in header lines of at most 78 characters: a long
// name is cut into numbered sections of whole characters (RFC 2231). A
// 1,000-character name once made a line of 1,049 bytes, 400 accented
// characters one of 2,455.
TEST_F(MensagemMime, AttachmentNamesFoldAndReadBack) {
  const QString dinheiro = QString::fromUtf8("\xF0\x9F\x92\xB0");  // U+1F4B0, 4 bytes in UTF-8
  struct Caso {
    const char* rotulo;
    QString nome;
    const char* tipo;
  };
  const Caso casos[] = {
      {"short plain ASCII", QStringLiteral("boleto.pdf"), "application/pdf"},
      {"1,000 ASCII characters", QString(996, u'b') + QStringLiteral(".pdf"), "application/pdf"},
      {"ASCII words whose quoted name fills a line of its own", QStringLiteral("boleto ").repeated(8) + QStringLiteral("abcd.pdf"),
       "application/pdf"},
      {"400 accented characters", QStringLiteral("relatório de contribuição ").repeated(16).left(400) + QStringLiteral(".txt"),
       "text/plain"},
      {"astral characters", dinheiro.repeated(100) + QStringLiteral(".pdf"), "application/pdf"},
      {"quotes, backslash and a semicolon", QStringLiteral("a \"b\" \\ c; d.pdf"), "application/pdf"},
      {"a line break and a header after it", QStringLiteral("boleto\r\nX-Injetado: 1.pdf"), "application/pdf"},
      {"a percent sign and an apostrophe", QStringLiteral("100% d'água.pdf"), "application/pdf"},
  };
  const QString arquivo = Arquivo(QStringLiteral("anexo.bin"), QByteArrayLiteral("dados"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    m.Anexos = {{arquivo, c.nome, adAttachment}};
    const cob::TMensagemMime mime = cob::MontarMensagemMime(m, remetente, data, "u1");
    for (const QByteArray& linha : mime.Conteudo.split('\n')) {
      EXPECT_LE(linha.size(), 79) << linha.left(100).toStdString();  // 78 and the CR
      EXPECT_FALSE(linha.chopped(linha.endsWith('\r') ? 1 : 0).contains('\r'));
    }
    const QJsonObject lida = LidaPeloPython(mime.Conteudo);
    EXPECT_EQ(Json(lida[QStringLiteral("defects")]), Json(QJsonArray()));
    EXPECT_EQ(Json(lida[QStringLiteral("attachments")]),
              Json(QJsonArray{QJsonArray{QString::fromLatin1(c.tipo), c.nome, QStringLiteral("attachment"), c.nome,
                                         QStringLiteral("dados")}}));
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
       QStringLiteral("Remetente do e-mail não informado")},
      {"only blank recipients", [](TCobMailMensagem& mm, TCobMailEndereco&) { mm.Para = {{QString(), QString()}}; },
       QStringLiteral("O e-mail não tem destinatário")},
      {"a bad copy recipient",
       [](TCobMailMensagem& mm, TCobMailEndereco&) { mm.CC = {{QStringLiteral("tes@"), QString()}}; },
       kEnderecoInvalido + QStringLiteral("\"tes@\"")},
      {"an attachment that cannot be read",
       [&](TCobMailMensagem& mm, TCobMailEndereco&) { mm.Anexos = {{faltando, QStringLiteral("x.pdf"), adInline}}; },
       QStringLiteral("Não foi possível ler o anexo do e-mail: ") + u'"' + faltando + u'"'},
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
