// The e-mail front of the boleto component and of the title, and its text
// helpers, against a recording printer and a recording mail transport.
#include "boleto/envio/Envio.h"

#include "EmailFixture.h"
#include "boleto/base/CobErros.h"

namespace {

using envio::EmailFixture;
using envio::Mensagem;

TEST(SepararEnderecosEmail, SplitsAsTheRecipientTextIsWritten) {
  struct Caso {
    const char* rotulo;
    const char* texto;
    QStringList esperado;
  };
  // A semicolon anywhere makes it the only separator; otherwise commas split. Quotes protect
  // separators and are removed, and a doubled quote yields one. Blanks, tabs, CR and LF are
  // skipped after a separator and dropped before one. A separator at the very end adds an empty
  // address unless only blanks follow. A line break inside an address is no separator, so text
  // spanning lines stays a single address.
  const Caso casos[] = {
      {"one address", "a@x.com", {"a@x.com"}},
      {"comma separates when there is no semicolon", "a@x.com,b@y.com", {"a@x.com", "b@y.com"}},
      {"blanks after a separator are skipped", "a@x.com,  \t b@y.com", {"a@x.com", "b@y.com"}},
      {"blanks before a separator go", "a@x.com \t,b@y.com", {"a@x.com", "b@y.com"}},
      {"blanks at the start are skipped", "  a@x.com", {"a@x.com"}},
      // Line ends at either end of an address or of the text, as a list
      // pasted line by line leaves them.
      {"CR LF after the only address", "maria@x.com\r\n", {"maria@x.com"}},
      {"LF alone after it", "maria@x.com\n", {"maria@x.com"}},
      {"CR alone after it", "maria@x.com\r", {"maria@x.com"}},
      {"tab after it", "maria@x.com\t", {"maria@x.com"}},
      {"CR LF before each separator", "a@x.com\r\n;b@y.com\r\n;c@z.com\r\n",
       {"a@x.com", "b@y.com", "c@z.com"}},
      {"line ends and blanks on both sides", "\r\n\t a@x.com \r\n, \r\nb@y.com\t\r\n", {"a@x.com", "b@y.com"}},
      {"a quoted name followed by a line end", "\"Silva, J\" <j@x.com>\r\n", {"Silva, J <j@x.com>"}},
      {"line end after a final separator", "a@x.com;\r\n", {"a@x.com"}},
      {"one semicolon anywhere: commas stay inside addresses",
       "Silva, J <j@x.com>, Souza; b@y.com",
       {"Silva, J <j@x.com>, Souza", "b@y.com"}},
      {"separator at the very end adds an empty address", "a@x.com;", {"a@x.com", ""}},
      {"separator followed by blanks adds none", "a@x.com; ", {"a@x.com"}},
      {"empty part in the middle", "a@x.com,,b@y.com", {"a@x.com", "", "b@y.com"}},
      {"quoted name keeps its separator and what follows it",
       "\"Silva, J\" <j@x.com>, b@y.com",
       {"Silva, J <j@x.com>", "b@y.com"}},
      {"quoted separator when both kinds appear", "\"a;b\"@x.com;c@y.com", {"a;b@x.com", "c@y.com"}},
      {"doubled quote stands for one", "\"O\"\"Neil\" <o@x.com>", {"O\"Neil <o@x.com>"}},
      {"quote never closed takes the rest", "\"Silva, J <j@x.com>, b@y.com", {"Silva, J <j@x.com>, b@y.com"}},
      {"empty text gives no address", "", {}},
      {"a lone separator", ";", {"", ""}},
      // The transport refuses such an address whole (a line break is no
      // separator, so nothing of it becomes an address of its own).
      {"a line break stays inside its address", "maria@x.com\r\nRCPT TO:<evil@y.com>",
       {"maria@x.com\r\nRCPT TO:<evil@y.com>"}},
      {"two addresses on two lines stay one", "maria@x.com\r\njoao@y.com\r\n", {"maria@x.com\r\njoao@y.com"}},
      {"another control character at the end stays", "maria@x.com\v", {"maria@x.com\v"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    // Empty text gives an empty list, not one empty address.
    EXPECT_EQ(cob::SepararEnderecosEmail(QString::fromUtf8(c.texto)), c.esperado);
  }
}

TEST(AparaEnderecoEmail, DropsBlanksTabsAndLineEndsAtTheEndsOnly) {
  struct Caso {
    const char* rotulo;
    QString texto;
    QString esperado;
  };
  // Only space, tab, CR and LF are dropped, and only while they are at an end. In "\r\n\v" the
  // trailing VT stops the trimming, so the CR LF before it stays too.
  const Caso casos[] = {
      {"nothing to drop", QStringLiteral("maria@x.com"), QStringLiteral("maria@x.com")},
      {"blank, tab, CR and LF on both sides", QStringLiteral(" \t\r\nmaria@x.com\r\n\t "),
       QStringLiteral("maria@x.com")},
      {"only blanks and line ends", QStringLiteral(" \r\n\t"), QString()},
      {"a name and its address", QStringLiteral("\tMaria <m@x.com> \n"), QStringLiteral("Maria <m@x.com>")},
      // What is not at an end, or not one of the four, stays for the check.
      {"CR LF inside", QStringLiteral("ma\r\nria@x.com"), QStringLiteral("ma\r\nria@x.com")},
      {"blank inside", QStringLiteral(" a b@x.com "), QStringLiteral("a b@x.com")},
      {"vertical tab at the end", QStringLiteral("m@x.com\v"), QStringLiteral("m@x.com\v")},
      {"form feed at the start", QStringLiteral("\fm@x.com"), QStringLiteral("\fm@x.com")},
      {"NUL at the end", QStringLiteral("m@x.com") + QChar(0), QStringLiteral("m@x.com") + QChar(0)},
      {"NEL at the end", QStringLiteral("m@x.com\u0085"), QStringLiteral("m@x.com\u0085")},
      {"no-break space at the end", QStringLiteral("m@x.com\u00a0"), QStringLiteral("m@x.com\u00a0")},
      {"a line end before another control", QStringLiteral("m@x.com\r\n\v"), QStringLiteral("m@x.com\r\n\v")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    EXPECT_EQ(cob::AparaEnderecoEmail(c.texto), c.esperado);
  }
}

TEST(RemoverTagsHtml, DropsTagsAndCommentsOnly) {
  struct Caso {
    const char* rotulo;
    const char* html;
    const char* texto;
  };
  // A "<" is a tag only when a letter, "/", "!" or "?" follows and a ">" closes it. Comments end
  // at "-->", not at the first ">". Entities and line ends are left as they are.
  const Caso casos[] = {
      {"tags around and inside", "<p>Olá <b>Maria</b>,</p>", "Olá Maria,"},
      {"self-closing tag and attributes", "linha<br/><a href=\"x?a=1&b=2\">link</a>", "linhalink"},
      {"declaration and processing instruction", "<!DOCTYPE html><?xml x?>texto", "texto"},
      {"comment holding a >", "a<!-- 1 > 0 -->b", "ab"},
      {"< not followed by a letter is text", "a < b e 1<2 > 0", "a < b e 1<2 > 0"},
      {"tag never closed stays", "valor <b sem fim", "valor <b sem fim"},
      {"entities stay", "R$ 10 &amp; juros", "R$ 10 &amp; juros"},
      {"line ends stay", "<p>um</p>\r\n<p>dois</p>\r\n", "um\r\ndois\r\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    EXPECT_EQ(cob::RemoverTagsHtml(QString::fromUtf8(c.html)), QString::fromUtf8(c.texto));
  }
}

TEST_F(EmailFixture, BuildsTheWholeMessageAndSendsItOnce) {
  mail.SetIsHTML(true);
  // The address and attachment from before are not in the sent message: the mail is cleared before
  // the new message is built.
  mail.AddAddress(QStringLiteral("antigo@x.com"));  // a previous message is forgotten
  mail.AddAttachment(Caminho(QStringLiteral("antigo.pdf")));
  const QStringList corpo{QStringLiteral("<p>Prezada <b>Maria</b>,</p>"), QStringLiteral("<p>segue o boleto.</p>")};
  // Each copy line is trimmed of its blanks and line ends. A name stays inside the address text
  // and Nome stays empty.
  const QStringList copias{QStringLiteral("copia@x.com\r"), QStringLiteral(" Tesouraria <tes@x.com>\t")};
  const QStringList anexos{Caminho(QStringLiteral("extrato.txt"))};

  boleto.EnviarEmail(QStringLiteral("maria@x.com\r\n; joao@y.com\r\n"), QStringLiteral("Boleto de julho"), &corpo, true,
                     &copias, &anexos);

  ASSERT_EQ(envios.size(), 1);
  const TCobMailMensagem& m = envios[0].Mensagem;
  ASSERT_EQ(m.Para.size(), 2);
  EXPECT_EQ(m.Para[0].Endereco, "maria@x.com");
  EXPECT_EQ(m.Para[1].Endereco, "joao@y.com");
  EXPECT_TRUE(m.Para[0].Nome.isEmpty());
  EXPECT_EQ(m.Subject, "Boleto de julho");
  EXPECT_TRUE(m.IsHTML);
  EXPECT_EQ(m.Body, corpo);
  // AltBody is each HTML line stripped of tags and ended with CRLF.
  EXPECT_EQ(m.AltBody, "Prezada Maria,\r\nsegue o boleto.\r\n");
  ASSERT_EQ(m.CC.size(), 2);
  EXPECT_EQ(m.CC[0].Endereco, "copia@x.com");  // the line ends of each copy line go
  EXPECT_EQ(m.CC[1].Endereco, "Tesouraria <tes@x.com>");
  EXPECT_TRUE(m.CC[1].Nome.isEmpty());
  ASSERT_EQ(m.Anexos.size(), 2);
  // The exported file comes first, followed by the caller's attachments. Each description is the
  // file name, and every attachment is inline.
  EXPECT_EQ(m.Anexos[0].Arquivo, Caminho(QStringLiteral("boleto.pdf")));
  EXPECT_EQ(m.Anexos[0].Descricao, "boleto.pdf");
  EXPECT_EQ(m.Anexos[1].Arquivo, anexos[0]);
  EXPECT_EQ(m.Anexos[1].Descricao, "extrato.txt");
  for (const TCobMailAnexo& a : m.Anexos) EXPECT_EQ(a.Disposicao, adInline);
  // A component send runs the export once, as PDF for all titles (index -1).
  ASSERT_EQ(impressora.Impressoes.size(), 1);
  EXPECT_EQ(impressora.Impressoes[0].Filtro, fiPDF);
  EXPECT_EQ(impressora.Impressoes[0].Indice, -1);
}

TEST_F(EmailFixture, BodiesFollowTheHtmlSetting) {
  struct Caso {
    const char* rotulo;
    bool html;
    bool comMensagem;
    QStringList body;
    const char* altBody;
  };
  const QStringList linhas{QStringLiteral("<i>Olá</i>"), QStringLiteral("até logo")};
  // With HTML off, the lines go into AltBody only. With no message, both bodies are emptied;
  // bodies left from before never survive.
  const Caso casos[] = {
      {"HTML: lines as HTML, text without tags", true, true, linhas, "Olá\r\naté logo\r\n"},
      {"plain: text only, the HTML body stays empty", false, true, {}, "Olá\r\naté logo\r\n"},
      {"no message: both empty", true, false, {}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    envios.clear();
    mail.SetIsHTML(c.html);
    mail.SetBody({QStringLiteral("de antes")});
    mail.SetAltBody(QStringLiteral("de antes"));
    boleto.EnviarEmail(QStringLiteral("a@x.com"), QStringLiteral("s"), c.comMensagem ? &linhas : nullptr, true);
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].Mensagem.IsHTML, c.html);
    EXPECT_EQ(envios[0].Mensagem.Body, c.body);
    EXPECT_EQ(envios[0].Mensagem.AltBody, QString::fromUtf8(c.altBody));
    EXPECT_TRUE(envios[0].Mensagem.CC.isEmpty());
  }
}

TEST_F(EmailFixture, AttachesTheFileTheExportWrote) {
  struct Caso {
    const char* rotulo;
    int titulo;  // -1: the component's send
    bool pdf;
    bool nomeIndividual;
    const char* anexo;
    TCobBoletoFCFiltro filtro;
  };
  const Caso casos[] = {
      {"all titles as PDF", -1, true, true, "boleto.pdf", fiPDF},
      {"all titles as HTML", -1, false, true, "boleto.html", fiHTML},
      {"one title as PDF: its own name from the document digits", 1, true, true, "boleto_2002.pdf", fiPDF},
      {"one title as PDF without per-title names: the PDF written", 2, true, false, "boleto.pdf", fiPDF},
      {"one title as HTML", 2, false, true, "boleto.html", fiHTML},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    envios.clear();
    impressora.Impressoes.clear();
    // A whole-list PDF export leaves ".pdf" in the name, so the base is set again for each case.
    impressora.SetNomeArquivo(Caminho(QStringLiteral("boleto")));
    impressora.SetCalcularNomeArquivoPDFIndividual(c.nomeIndividual);
    if (c.titulo < 0)
      boleto.EnviarEmail(QStringLiteral("a@x.com"), QStringLiteral("s"), nullptr, c.pdf);
    else
      Titulo(c.titulo)->EnviarEmail(QStringLiteral("a@x.com"), QStringLiteral("s"), nullptr, c.pdf);
    ASSERT_EQ(impressora.Impressoes.size(), 1);
    EXPECT_EQ(impressora.Impressoes[0].Filtro, c.filtro);
    EXPECT_EQ(impressora.Impressoes[0].Indice, c.titulo);
    // The attachment is the very file the run wrote.
    EXPECT_EQ(impressora.Impressoes[0].Arquivo, Caminho(QString::fromLatin1(c.anexo)));
    ASSERT_EQ(envios.size(), 1);
    ASSERT_EQ(envios[0].Mensagem.Anexos.size(), 1);
    EXPECT_EQ(envios[0].Mensagem.Anexos[0].Arquivo, Caminho(QString::fromLatin1(c.anexo)));
    EXPECT_EQ(envios[0].Mensagem.Anexos[0].Descricao, QString::fromLatin1(c.anexo));
  }
}

TEST_F(EmailFixture, TitleSendSetsItsIndexForTheSendAndPutsItBack) {
  struct Caso {
    const char* rotulo;
    const char* falhaEnvio;
    const char* falhaImpressao;
    const char* erro;
    int envios;
  };
  const Caso casos[] = {
      {"sent", "", "", "(não recusou)", 1},
      {"the transport fails", "servidor recusou", "", "servidor recusou", 1},
      {"the export fails", "", "impressora sem papel", "impressora sem papel", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    envios.clear();
    falhaEnvio = QString::fromUtf8(c.falhaEnvio);
    // The printer records its run and then raises, so the export fails after running.
    impressora.Falha = QString::fromUtf8(c.falhaImpressao);
    EXPECT_EQ(Mensagem([&] { Titulo(2)->EnviarEmail(QStringLiteral("a@x.com"), QStringLiteral("s"), nullptr, true); }),
              QString::fromUtf8(c.erro));
    // When the export fails nothing is sent.
    ASSERT_EQ(envios.size(), c.envios);
    if (c.envios) {
      // The transport sees the title's index during the send.
      EXPECT_EQ(envios[0].IndiceImpressora, 2);
    }
    // The index is back to -1 after success and after either failure.
    EXPECT_EQ(impressora.IndiceImprimirIndividual(), -1);
  }
}

// A failed send does not clear the message, so its subject, recipient and attachment can still be
// read.
TEST_F(EmailFixture, FailedSendLeavesTheMessageAsBuilt) {
  falhaEnvio = QStringLiteral("conexão recusada");
  EXPECT_EQ(Mensagem([&] { boleto.EnviarEmail(QStringLiteral("a@x.com"), QStringLiteral("Assunto"), nullptr, true); }),
            "conexão recusada");
  EXPECT_EQ(mail.Subject(), "Assunto");
  ASSERT_EQ(mail.Mensagem().Para.size(), 1);
  ASSERT_EQ(mail.Mensagem().Anexos.size(), 1);
  EXPECT_EQ(mail.Mensagem().Anexos[0].Descricao, "boleto.pdf");
}

TEST_F(EmailFixture, RefusesInTheStatedOrder) {
  struct Caso {
    const char* rotulo;
    bool titulo;
    bool semImpressora;
    bool listaVazia;
    bool semMail;
    QString erro;
  };
  // Component send: mail first, then the export's own refusal for a missing printer. Title send:
  // printer first, then an empty list, then mail.
  const Caso casos[] = {
      {"component without mail", false, false, false, true, QStringLiteral("Componente CobMail não associado")},
      {"component without mail nor printer: mail first", false, true, false, true,
       QStringLiteral("Componente CobMail não associado")},
      {"component without printer: the export's refusal", false, true, false, false,
       QStringLiteral("Nenhum componente \"CobBoletoFC\" associado")},
      {"title without anything: printer first", true, true, true, true,
       QStringLiteral("Nenhum componente \"CobBoletoFC\" associado")},
      {"title with an empty list, before the mail", true, false, true, true,
       QStringLiteral("Nenhum Título encontrado na Lista de Boletos")},
      {"title without mail", true, false, false, true, QStringLiteral("Nenhum componente \"CobMail\" associado")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    // A fresh component per case, with its own printer and mail, keeps the fixture's links out of
    // play.
    TCobBoleto outro;
    outro.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*outro.Cedente());
    envio::TImpressoraGravadora impressoraLocal;
    TCobMail mailLocal;
    if (!c.semImpressora) outro.SetCobBoletoFC(&impressoraLocal);
    if (!c.semMail) outro.SetMAIL(&mailLocal);
    if (!c.listaVazia) teste::NovoTitulo(outro);
    // A title of the component that is not (or no longer) in its list.
    TCobTitulo avulso(&outro);
    const QString erro = Mensagem([&] {
      if (c.titulo)
        avulso.EnviarEmail(QStringLiteral("a@x.com"), QStringLiteral("s"), nullptr, true);
      else
        outro.EnviarEmail(QStringLiteral("a@x.com"), QStringLiteral("s"), nullptr, true);
    });
    EXPECT_EQ(erro, c.erro);
    // The local printer never runs: in every linked case the refusal comes before the export.
    EXPECT_TRUE(impressoraLocal.Impressoes.isEmpty());
  }
}

TEST(CobMail, ClearForgetsTheMessageButNotTheHtmlSetting) {
  TCobMail mail;
  mail.SetIsHTML(true);
  mail.AddAddress(QStringLiteral("a@x.com"), QStringLiteral("A"));
  mail.AddCC(QStringLiteral("c@x.com"));
  mail.SetSubject(QStringLiteral("s"));
  mail.SetBody({QStringLiteral("<p>x</p>")});
  mail.SetAltBody(QStringLiteral("x"));
  mail.AddAttachment(QStringLiteral("/tmp/a.pdf"), QStringLiteral("a.pdf"), adInline);
  // Clear empties recipients, copies, subject, both bodies and attachments.
  mail.Clear();
  const TCobMailMensagem& m = mail.Mensagem();
  EXPECT_TRUE(m.Para.isEmpty() && m.CC.isEmpty() && m.Subject.isEmpty() && m.Body.isEmpty() &&
              m.AltBody.isEmpty() && m.Anexos.isEmpty());
  // The HTML setting belongs to the component, not to the message, and survives Clear.
  EXPECT_TRUE(mail.IsHTML());
}

TEST(CobMail, SendWithoutTransportRefuses) {
  TCobMail mail;
  mail.AddAddress(QStringLiteral("a@x.com"));
  // With no transport set, Send refuses rather than dropping the message.
  EXPECT_EQ(Mensagem([&] { mail.Send(); }),
            QStringLiteral("Nenhum meio de envio de e-mail definido no componente CobMail"));
}

}  // namespace
