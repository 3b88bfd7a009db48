// The SMTP transport against the test server of scripts/lib/server-smtp.sh,
// which keeps every message it receives with Python's own reading of it:
// a title's boleto, printed to PDF by the boleto printer, mailed through the
// boleto component and read back byte for byte; login and refusals.
#include "mail/CobMailSmtp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "print/CobBoletoFCReport.h"
#include "support/Builders.h"

namespace {

// The password the test server takes from any user.
const QString kSenhaServidor = QStringLiteral("senha-de-teste");

// Returns the whole file, or a fixed marker text when it cannot be opened. A missing part then
// shows up in the failure output and never matches an empty expectation.
QByteArray Ler(const QString& AArquivo) {
  QFile f(AArquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não lido>");
}

// A loopback port that nothing listens on.
int PortaFechada() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  // A zeroed sockaddr_in with port 0 asks the system for any free loopback port, and getsockname
  // writes the chosen port back into a.
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  // The socket is closed without ever calling listen, so the port it held has no listener when the
  // test later connects to it.
  close(s);
  return ntohs(a.sin_port);
}

// One message as the server kept it: its summary and folder.
struct TRecebida {
  // The server's summary of one message, parsed from resumo.json. The tests read its subject,
  // mail_from, rcpt_tos, login, from, to, cc, addresses and parts keys.
  QJsonObject Resumo;
  // Folder the server made for this message. The "file" of each part and mensagem.eml are read
  // relative to it.
  QString Pasta;
  // Reads the decoded bytes of part AIndice from the file that the part's "file" entry names
  // inside Pasta.
  QByteArray Parte(int AIndice) const {
    return Ler(Pasta + u'/' + Resumo[QStringLiteral("parts")].toArray()[AIndice].toObject()[QStringLiteral("file")].toString());
  }
  // Gives the part's metadata (content_type, disposition, filename) without reading its data.
  QJsonObject InfoParte(int AIndice) const { return Resumo[QStringLiteral("parts")].toArray()[AIndice].toObject(); }
};

// The server outlives each test, so its folder can hold messages from other tests and earlier
// runs. Each test therefore puts marca in its subjects, and Recebidas keeps only the folders whose
// subject contains it.
class SmtpServidor : public ::testing::Test {
 protected:
  int porta = 0;
  QString pastaServidor;
  // A new UUID for every fixture instance. Tests that loop over cases draw a fresh one per case so
  // that each case counts only its own message.
  QString marca = QUuid::createUuid().toString(QUuid::WithoutBraces);

  void SetUp() override {
    // FAIL() is fatal and returns from SetUp, so the test body does not run when either variable
    // is unset or empty.
    if (qEnvironmentVariableIsEmpty("QUELVARO_TEST_SMTP_PORT") || qEnvironmentVariableIsEmpty("QUELVARO_TEST_SMTP_DIR"))
      FAIL() << "SMTP test server: missing QUELVARO_TEST_SMTP_PORT or QUELVARO_TEST_SMTP_DIR; run the tests through "
                "scripts/test, or start scripts/lib/server-smtp.sh <dir> and export what it prints";
    porta = qEnvironmentVariableIntValue("QUELVARO_TEST_SMTP_PORT");
    pastaServidor = qEnvironmentVariable("QUELVARO_TEST_SMTP_DIR");
    ASSERT_TRUE(QDir(pastaServidor).exists()) << pastaServidor.toStdString();
  }

  // Plain connection to the local server with no TLS and no login. The From carries a display
  // name, while the envelope sender is expected to be only the bare address (see the mail_from
  // check).
  TConfigSmtp Config() const {
    TConfigSmtp c;
    c.Host = QStringLiteral("127.0.0.1");
    c.Porta = porta;
    c.De = QStringLiteral("Sindicato <cobranca@sindicato.test>");
    c.Seguranca = smtpSemTls;
    return c;
  }

  // The messages the server kept whose subject holds this test's mark.
  QList<TRecebida> Recebidas() const {
    QList<TRecebida> lista;
    const QDir dir(pastaServidor);
    for (const QString& nome : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      // A folder whose resumo.json is missing or unreadable parses to an empty object. Its empty
      // subject never contains the mark, so such a folder is simply not listed.
      if (nome.startsWith(u'.')) continue;
      const QString pasta = dir.filePath(nome);
      const QJsonObject resumo = QJsonDocument::fromJson(Ler(pasta + QStringLiteral("/resumo.json"))).object();
      if (resumo[QStringLiteral("subject")].toString().contains(marca)) lista.append({resumo, pasta});
    }
    return lista;
  }
};

// Turns a JSON array of strings into a list so that whole recipient lists compare in one
// expectation. A non-array value gives an empty list.
QStringList Textos(const QJsonValue& AValor) {
  QStringList textos;
  for (const QJsonValue& v : AValor.toArray()) textos << v.toString();
  return textos;
}

TEST_F(SmtpServidor, TitlesBoletoReachesTheServerWhole) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  TCobBoleto boleto;
  TCobBoletoFCReport impressora;
  TCobMail mail;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  teste::PreencherCedente(*boleto.Cedente());
  // A first title is added only so that the mailing title is not the only one in the list. Only
  // the second title's document and attachments are expected below.
  teste::NovoTitulo(boleto)->SetNossoNumero(QStringLiteral("00123"));
  TCobTitulo* titulo = teste::NovoTitulo(boleto);
  titulo->SetNumeroDocumento(QStringLiteral("2024/07-9"));
  titulo->SetNossoNumero(QStringLiteral("00124"));
  boleto.SetCobBoletoFC(&impressora);
  impressora.SetMostrarProgresso(false);
  impressora.SetNomeArquivo(pasta.filePath(QStringLiteral("boleto")));
  boleto.SetMAIL(&mail);
  // The mail component takes ownership of the transport through the unique_ptr.
  mail.SetTransporte(std::make_unique<TCobMailSmtp>(Config()));
  // With HTML on, the message is expected to carry a plain-text alternative before the HTML part.
  // That alternative drops the tags and ends each paragraph with CR LF (see the first expected
  // part).
  mail.SetIsHTML(true);

  // An accented name with blanks, expected back unchanged as the attachment's filename.
  const QString extra = pasta.filePath(QStringLiteral("relatório de julho.txt"));
  // The data holds its own CR LF and must come back byte for byte, with no line-end rewriting.
  const QByteArray dadosExtra = QStringLiteral("Contribuições: R$ 150,00\r\n").toUtf8();
  {
    QFile f(extra);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dadosExtra);
  }
  // The subject mixes accents and an em dash and ends with the mark. It must read back exactly
  // equal.
  const QString assunto = QStringLiteral("Contribuição assistencial — julho ") + marca;
  const QStringList html{QStringLiteral("<p>Prezada <b>Maria</b>,</p>"), QStringLiteral("<p>segue o boleto.</p>")};
  const QStringList copias{QStringLiteral("Tesouraria <tes@sindicato.test>")};
  const QStringList anexos{extra};

  titulo->EnviarEmail(QStringLiteral("maria@x.test; \"Silva, J\" <j@y.test>;"), assunto, &html, true, &copias,
                      &anexos);

  const QList<TRecebida> recebidas = Recebidas();
  ASSERT_EQ(recebidas.size(), 1);
  const TRecebida& r = recebidas[0];
  const QJsonObject& s = r.Resumo;
  EXPECT_EQ(s[QStringLiteral("mail_from")].toString(), "cobranca@sindicato.test");
  EXPECT_EQ(Textos(s[QStringLiteral("rcpt_tos")]), QStringList({"maria@x.test", "j@y.test", "tes@sindicato.test"}));
  // A null login means the server saw no authentication, since Config sets no user.
  EXPECT_TRUE(s[QStringLiteral("login")].isNull());
  EXPECT_EQ(s[QStringLiteral("subject")].toString(), assunto);
  EXPECT_EQ(s[QStringLiteral("from")].toString(), "Sindicato <cobranca@sindicato.test>");
  EXPECT_EQ(s[QStringLiteral("to")].toString(), "maria@x.test, \"Silva, J\" <j@y.test>");
  EXPECT_EQ(s[QStringLiteral("cc")].toString(), "Tesouraria <tes@sindicato.test>");

  struct Parte {
    const char* tipo;
    const char* disposicao;  // "" for none
    QString nome;
    QByteArray dados;
  };
  // The printer's file is its base name plus the document number's digits: "2024/07-9" gives
  // boleto_2024079.pdf.
  const QString pdf = pasta.filePath(QStringLiteral("boleto_2024079.pdf"));
  const QByteArray dadosPdf = Ler(pdf);
  // Fatal, so the parts are never compared against the "<não lido>" marker of an absent file.
  ASSERT_TRUE(dadosPdf.startsWith("%PDF-")) << "the printer wrote no PDF at " << pdf.toStdString();
  // Parts are expected in this order: text alternative, HTML, then the attachments as given, the
  // boleto PDF first. The HTML part is the lines joined with CR LF plus a final CR LF. Both files
  // go inline under their base names.
  const Parte esperadas[] = {
      {"text/plain", "", QString(), QStringLiteral("Prezada Maria,\r\nsegue o boleto.\r\n").toUtf8()},
      {"text/html", "", QString(), html.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"},
      {"application/pdf", "inline", QStringLiteral("boleto_2024079.pdf"), dadosPdf},
      {"text/plain", "inline", QStringLiteral("relatório de julho.txt"), dadosExtra},
  };
  // Fatal, so the loop below can index four parts without running past the array.
  ASSERT_EQ(s[QStringLiteral("parts")].toArray().size(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const QJsonObject info = r.InfoParte(i);
    EXPECT_EQ(info[QStringLiteral("content_type")].toString(), QString::fromLatin1(esperadas[i].tipo));
    EXPECT_EQ(info[QStringLiteral("disposition")].toString(), QString::fromLatin1(esperadas[i].disposicao));
    EXPECT_EQ(info[QStringLiteral("filename")].toString(), esperadas[i].nome);
    // Compares the decoded content of each part with the bytes that were sent.
    EXPECT_EQ(r.Parte(i), esperadas[i].dados);
  }
}

TEST_F(SmtpServidor, LoginAndRefusals) {
  struct Caso {
    const char* rotulo;
    const char* usuario;
    QString senha;
    bool portaFechada;
    const char* causa;  // the end of the refusal; nullptr: delivered
  };
  // A null causa means the message must be delivered. An empty causa, used when nothing listens,
  // passes any ending because every string ends with "", so only the message's prefix is checked.
  const Caso casos[] = {
      {"no login", "", QString(), false, nullptr},
      {"login accepted", "quelvaro", kSenhaServidor, false, nullptr},
      {"login refused", "quelvaro", QStringLiteral("errada"), false, " (resposta do servidor: 535)"},
      {"nothing listening", "", QString(), true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    // The mark is renewed per case, so a refused case finds no message of its own even after
    // earlier cases delivered theirs.
    marca = QUuid::createUuid().toString(QUuid::WithoutBraces);
    TConfigSmtp config = Config();
    config.Usuario = QString::fromUtf8(c.usuario);
    config.Senha = c.senha;
    if (c.portaFechada) config.Porta = PortaFechada();
    TCobMail mail;
    mail.SetTransporte(std::make_unique<TCobMailSmtp>(config));
    mail.AddAddress(QStringLiteral("maria@x.test"));
    mail.SetSubject(QStringLiteral("Teste ") + marca);
    mail.SetAltBody(QStringLiteral("corpo"));
    QString erro;
    try {
      // Failures arrive as ECobException. When nothing is thrown, erro stays empty.
      mail.Send();
    } catch (const ECobException& e) {
      erro = e.Mensagem();
    }
    const QList<TRecebida> recebidas = Recebidas();
    if (!c.causa) {
      EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
      ASSERT_EQ(recebidas.size(), 1);
      const QJsonValue login = recebidas[0].Resumo[QStringLiteral("login")];
      // For "login accepted" the server must record the user "quelvaro". For "no login" it must
      // record none.
      EXPECT_EQ(login.isNull() ? QString() : login.toString(), QString::fromUtf8(c.usuario));
      // A message with only a plain body has it as part 0, exactly "corpo".
      EXPECT_EQ(recebidas[0].Parte(0), "corpo");
      continue;
    }
    const QString servidor = QStringLiteral("127.0.0.1:%1").arg(config.Porta);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha ao enviar o e-mail pelo servidor %1: ").arg(servidor)))
        << erro.toStdString();
    // For the refused login, the message ends with the server's 535 reply code in parentheses.
    EXPECT_TRUE(erro.endsWith(QString::fromUtf8(c.causa))) << erro.toStdString();
    EXPECT_TRUE(recebidas.isEmpty());
  }
}

// Names and subjects of 1,500 characters reach the server, which refuses a
// line over 1,000 bytes, and read back as given, in header lines of at
// most 78 characters and every line within 998 bytes.
TEST_F(SmtpServidor, LongNamesAndSubjectsReadBackWhole) {
  const QString dinheiro = QString::fromUtf8("\xF0\x9F\x92\xB0");  // U+1F4B0, 4 bytes in UTF-8
  struct Caso {
    const char* rotulo;
    QString texto;
  };
  // Lengths are in UTF-16 units. 23 chars × 66 = 1518 and 22 × 70 = 1540 are both cut to 1500. In
  // UTF-8 these are 1500 and 1773 bytes. The astral case is 375 × 5 units = 1875 units, 1500 code
  // points and 3750 bytes, since U+1F4B0 is 4 bytes plus 6 for "ção".
  const Caso casos[] = {
      {"ASCII words", QStringLiteral("Maria da Silva Pereira ").repeated(66).left(1500)},
      {"accented words", QStringLiteral("José Conceição Araújo ").repeated(70).left(1500)},
      {"astral and accented", (dinheiro + QStringLiteral("ção")).repeated(375)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    marca = QUuid::createUuid().toString(QUuid::WithoutBraces);
    TConfigSmtp config = Config();
    config.NomeDe = c.texto;
    TCobMail mail;
    mail.SetTransporte(std::make_unique<TCobMailSmtp>(config));
    mail.AddAddress(QStringLiteral("maria@x.test"), c.texto);
    // An address added without a name reads back with an empty name.
    mail.AddAddress(QStringLiteral("j@y.test"));
    mail.AddCC(QStringLiteral("tes@sindicato.test"), c.texto);
    const QString assunto = c.texto + u' ' + marca;
    mail.SetSubject(assunto);
    mail.SetAltBody(QStringLiteral("corpo"));
    try {
      mail.Send();
    } catch (const ECobException& e) {
      // A refused case is recorded and the loop goes on to the next text instead of stopping.
      ADD_FAILURE() << e.Mensagem().toStdString();
      continue;
    }
    const QList<TRecebida> recebidas = Recebidas();
    ASSERT_EQ(recebidas.size(), 1);
    const QJsonObject& s = recebidas[0].Resumo;
    EXPECT_EQ(s[QStringLiteral("subject")].toString(), assunto);
    // The server's parse of each address header into [name, address] pairs, after decoding any
    // encoded words.
    const QJsonObject enderecos = s[QStringLiteral("addresses")].toObject();
    EXPECT_EQ(enderecos[QStringLiteral("from")].toArray(),
              QJsonArray({QJsonArray{c.texto, QStringLiteral("cobranca@sindicato.test")}}));
    EXPECT_EQ(enderecos[QStringLiteral("to")].toArray(),
              QJsonArray({QJsonArray{c.texto, QStringLiteral("maria@x.test")}, QJsonArray{QString(), QStringLiteral("j@y.test")}}));
    EXPECT_EQ(enderecos[QStringLiteral("cc")].toArray(),
              QJsonArray({QJsonArray{c.texto, QStringLiteral("tes@sindicato.test")}}));
    EXPECT_EQ(recebidas[0].Parte(0), "corpo");

    const QByteArray bruto = Ler(recebidas[0].Pasta + QStringLiteral("/mensagem.eml"));
    // The headers end at the first blank line. The fatal check keeps left() below from taking the
    // whole message when none is found.
    const qsizetype fimCabecalhos = bruto.indexOf("\r\n\r\n");
    ASSERT_GT(fimCabecalhos, 0);
    // Splitting on LF leaves each line's CR in place, so the limit is 998 + 1 = 999 bytes. This
    // covers the body as well as the headers.
    for (const QByteArray& linha : bruto.split('\n')) EXPECT_LE(linha.size(), 999);  // 998 and the CR
    // Header lines are held to 78 characters plus the CR, which is 79 bytes here.
    for (const QByteArray& linha : bruto.left(fimCabecalhos).split('\n')) EXPECT_LE(linha.size(), 79);
  }
}

// A control character in any address or name stops the message before
// the server is reached: a CR LF once sent the mail to evil@y.com.
TEST_F(SmtpServidor, ControlCharactersRefuseTheMessage) {
  struct Caso {
    const char* rotulo;
    QString para, nomePara, copia, de, nomeDe;
    QString citado;
  };
  // Carries a CR LF followed by an SMTP command inside a single address.
  const QString injecao = QStringLiteral("maria@x.com\r\nRCPT TO:<evil@y.com>");
  const QString valido = QStringLiteral("maria@x.test");
  const QString remetente = QStringLiteral("Sindicato <cobranca@sindicato.test>");
  // Each case puts control characters into exactly one field: CR LF, a bare LF, or NUL in the
  // sender's name. The refusal must quote that field's full text, control characters included.
  const Caso casos[] = {
      {"recipient", injecao, QString(), QString(), remetente, QString(), injecao},
      {"recipient's name", valido, QStringLiteral("Maria\r\nBcc: evil@y.com"), QString(), remetente, QString(),
       QStringLiteral("Maria\r\nBcc: evil@y.com")},
      {"copy", valido, QString(), QStringLiteral("tes@x.test\nevil@y.test"), remetente, QString(),
       QStringLiteral("tes@x.test\nevil@y.test")},
      {"sender", valido, QString(), QString(), QStringLiteral("c@s.test\r\nRCPT TO:<evil@y.com>"), QString(),
       QStringLiteral("c@s.test\r\nRCPT TO:<evil@y.com>")},
      {"sender's name", valido, QString(), QString(), remetente, QStringLiteral("Sindicato") + QChar(0),
       QStringLiteral("Sindicato") + QChar(0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    marca = QUuid::createUuid().toString(QUuid::WithoutBraces);
    TConfigSmtp config = Config();
    // Replaces the whole From setting, so the sender case puts its control characters into the
    // address itself.
    config.De = c.de;
    config.NomeDe = c.nomeDe;
    TCobMail mail;
    mail.SetTransporte(std::make_unique<TCobMailSmtp>(config));
    mail.AddAddress(c.para, c.nomePara);
    // A copy is added only in the case that tests it, so the other cases have no Cc.
    if (!c.copia.isEmpty()) mail.AddCC(c.copia);
    mail.SetSubject(QStringLiteral("Teste ") + marca);
    mail.SetAltBody(QStringLiteral("corpo"));
    QString erro;
    try {
      mail.Send();
    } catch (const ECobException& e) {
      erro = e.Mensagem();
    }
    // The whole message is compared, so the quoted text must be the raw field with no trimming or
    // escaping.
    EXPECT_EQ(erro, QStringLiteral("Endereço de e-mail inválido: \"") + c.citado + u'"');
    // With a fresh mark, an empty list shows that the server kept nothing from this case.
    EXPECT_TRUE(Recebidas().isEmpty());
  }
}

// Recipient texts as they are typed or pasted, through the boleto
// component's front: blanks, tabs and line ends at either end of an
// address or of the text go, and the server gets the addresses; a line
// break inside an address, or between two (it is no separator), or another
// control character at an end, stops the message before the server.
TEST_F(SmtpServidor, RecipientsWithBlanksAndLineEndsAroundThem) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  TCobBoleto boleto;
  TCobBoletoFCReport impressora;
  TCobMail mail;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  teste::PreencherCedente(*boleto.Cedente());
  teste::NovoTitulo(boleto)->SetNossoNumero(QStringLiteral("00123"));
  boleto.SetCobBoletoFC(&impressora);
  impressora.SetMostrarProgresso(false);
  impressora.SetNomeArquivo(pasta.filePath(QStringLiteral("boleto")));
  boleto.SetMAIL(&mail);
  // One component, printer and transport serve every case below. Each case sends the single
  // title's boleto through the component's EnviarEmail.
  mail.SetTransporte(std::make_unique<TCobMailSmtp>(Config()));

  struct Caso {
    const char* rotulo;
    QString para;
    QStringList copias;
    QStringList recebidos;  // the envelope's recipients; empty: refused
    QString citado;         // the refused text, as the message quotes it
  };
  const QString maria = QStringLiteral("maria@x.test");
  const QString joao = QStringLiteral("joao@y.test");
  const Caso casos[] = {
      {"CR LF after the only address", QStringLiteral("maria@x.test\r\n"), {}, {maria}, {}},
      {"LF after it", QStringLiteral("maria@x.test\n"), {}, {maria}, {}},
      {"CR after it", QStringLiteral("maria@x.test\r"), {}, {maria}, {}},
      {"blank and tab on both sides", QStringLiteral(" \tmaria@x.test\t "), {}, {maria}, {}},
      {"CR LF before, CR after", QStringLiteral("\r\nmaria@x.test\r"), {}, {maria}, {}},
      {"CR LF after each of two, semicolons", QStringLiteral("maria@x.test\r\n;joao@y.test\r\n"), {}, {maria, joao}, {}},
      {"tab, blank and line ends around commas", QStringLiteral("\tmaria@x.test \t,\r\n joao@y.test\n"), {},
       {maria, joao}, {}},
      {"a quoted name, then CR LF", QStringLiteral("\"Silva, J\" <j@y.test>\r\n; maria@x.test\t"), {},
       {QStringLiteral("j@y.test"), maria}, {}},
      {"copy lines with line ends", maria,
       {QStringLiteral("tes@sindicato.test\r\n"), QStringLiteral("\tFiscal <fis@sindicato.test> \n")},
       {maria, QStringLiteral("tes@sindicato.test"), QStringLiteral("fis@sindicato.test")}, {}},
      {"CR LF inside the address", QStringLiteral("ma\r\nria@x.test"), {}, {}, QStringLiteral("ma\r\nria@x.test")},
      {"LF inside the address", QStringLiteral("maria@x.\ntest\n"), {}, {}, QStringLiteral("maria@x.\ntest")},
      {"two addresses on two lines", QStringLiteral("maria@x.test\r\njoao@y.test\r\n"), {}, {},
       QStringLiteral("maria@x.test\r\njoao@y.test")},
      {"a vertical tab after the address", QStringLiteral("maria@x.test\v"), {}, {}, QStringLiteral("maria@x.test\v")},
      {"a copy with LF inside", maria, {QStringLiteral("tes@sindicato.test\nfis@sindicato.test")}, {},
       QStringLiteral("tes@sindicato.test\nfis@sindicato.test")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    marca = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString erro;
    try {
      // No HTML body and no attachments. Copies are passed as a list, each entry trimmed like the
      // To text.
      boleto.EnviarEmail(c.para, QStringLiteral("Boleto ") + marca, nullptr, false, &c.copias, nullptr);
    } catch (const ECobException& e) {
      erro = e.Mensagem();
    }
    const QList<TRecebida> recebidas = Recebidas();
    // An empty recipient list marks a case that must be refused.
    if (c.recebidos.isEmpty()) {
      EXPECT_EQ(erro, QStringLiteral("Endereço de e-mail inválido: \"") + c.citado + u'"');
      EXPECT_TRUE(recebidas.isEmpty());
      continue;
    }
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    ASSERT_EQ(recebidas.size(), 1);
    // The envelope lists the To addresses first, then the copies, in the order given.
    EXPECT_EQ(Textos(recebidas[0].Resumo[QStringLiteral("rcpt_tos")]), c.recebidos);
  }
}

// Plain test, not the fixture: no server is needed because these settings are refused before any
// connection.
TEST(CobMailSmtp, RefusesBadSettingsBeforeConnecting) {
  struct Caso {
    const char* rotulo;
    const char* host;
    int porta;
    QString erro;
  };
  // A host of blanks only counts as no server. Ports must lie in 1..65535, so 0 and 70000 are
  // refused, and the bad value is quoted.
  const Caso casos[] = {
      {"no server", "  ", 25, QStringLiteral("Servidor SMTP não informado")},
      {"port 0", "127.0.0.1", 0, QStringLiteral("Porta do servidor SMTP inválida (de 1 a 65535): \"0\"")},
      {"port too high", "127.0.0.1", 70000,
       QStringLiteral("Porta do servidor SMTP inválida (de 1 a 65535): \"70000\"")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TConfigSmtp config;
    config.Host = QString::fromLatin1(c.host);
    config.Porta = c.porta;
    config.De = QStringLiteral("a@x.test");
    TCobMailMensagem m;
    m.Para = {{QStringLiteral("b@x.test"), QString()}};
    QString erro;
    try {
      // A temporary transport is given the message directly, without TCobMail, so only its own
      // setting checks run.
      TCobMailSmtp(config).Enviar(m);
    } catch (const ECobException& e) {
      erro = e.Mensagem();
    }
    // When nothing is thrown, erro stays empty and cannot equal the expected text.
    EXPECT_EQ(erro, c.erro);
  }
}

}  // namespace
