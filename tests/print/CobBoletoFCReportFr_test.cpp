// The report form and the standard page: texts of the receipt and the slip,
// which title prints, optional bands, margins, scale and logos. The report
// is prepared in memory and its elements read back after the run.
#include "BoletoImpressoFixture.h"
#include "boleto/base/Dates.h"
#include "print/CobBoletoFCReportErros.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/CobPictureImagem.h"

#include <QFile>
#include <functional>
#include <map>

namespace {

using namespace boletoimpresso;
using cob::EncodeDate;
using cob::Money;
using cob::report::TReport;

// Fixed "today" fed to FixedClock. With no processing date set, the form prints it as 02/07/2024.
const cob::TDateTime kHoje = EncodeDate(2024, 7, 2);

// Each Preparar sets the layout, builds a new form for the printer and prepares that layout's
// report. The form is kept so that Texto can read the prepared elements afterwards.
class Formulario : public BoletoImpresso {
 protected:
  // Prepares the layout's report and keeps the form for inspection.
  TReport& Preparar(TCobBolLayOut layout = lPadrao) {
    impressora.SetLayOut(layout);
    form = std::make_unique<TCobBoletoFCReportFr>(&impressora);
    TReport& relatorio = form->Relatorio(layout);
    // Not fatal: a failed Prepare is recorded and the report is still returned for inspection.
    EXPECT_TRUE(relatorio.Prepare());
    return relatorio;
  }
  // Reads the text an element of the standard page holds after the run.
  QString Texto(const char* elemento) { return form->LayoutBoleto().Element(QLatin1String(elemento)).Text(); }

  std::unique_ptr<TCobBoletoFCReportFr> form;
};

// Pairs each receipt element with the slip element that must show the same text. Most pairs follow
// the 2/3 suffixes, but the payment place and the beneficiary's address pair differently named
// elements.
const std::pair<const char*, const char*> kReciboEFicha[] = {
    {"txtNumeroBanco2", "txtNumeroBanco3"},         {"lblLocalPagto", "txtLocalPagamento3"},
    {"txtDataVencimento2", "txtDataVencimento3"},   {"txtNomeCedente2", "txtNomeCedente3"},
    {"txtEndCedente", "txtEndCedente1"},            {"txtCodigoCedente2", "txtCodigoCedente3"},
    {"txtDataDocumento2", "txtDataDocumento3"},     {"txtNumeroDocumento2", "txtNumeroDocumento3"},
    {"txtEspecie2", "txtEspecie3"},                 {"txtAceite2", "txtAceite3"},
    {"txtDataProcessamento2", "txtDataProcessamento3"}, {"txtNossoNumero2", "txtNossoNumero3"},
    {"txtUsoBanco2", "txtUsoBanco3"},               {"txtCarteira2", "txtCarteira3"},
    {"txtEspecieDoc2", "txtEspecieDoc3"},           {"txtValorDocumento2", "txtValorDocumento3"},
    {"txtNomePagador2", "txtNomePagador3"},         {"txtEndPagador2", "txtEndPagador3"},
    {"txtCpfCnpjPagador2", "txtCpfCnpjPagador3"},   {"txtNomeSacadorAval2", "txtNomeSacadorAval3"},
    {"txtEndSacadorAval2", "txtEndSacadorAval3"},   {"txtInstrucoes2", "txtInstrucoes3"},
};

// Each row changes the title or the beneficiary and names the receipt's
// texts it expects; the slip must show the same texts.
TEST_F(Formulario, TextosDoReciboRepetidosNaFicha) {
  struct Caso {
    const char* nome;
    std::function<void(TCobTitulo&, TCobCedente&)> preparar;
    std::map<const char*, QString> esperado;
  };
  // In the builder's title on 150,00, interest of 1% a month is 1,50, printed as R$ 0,05 per day
  // (1,50 / 30). The 2% fine is R$3,00.
  const Caso casos[] = {
      {"título do construtor de testes",
       [](TCobTitulo&, TCobCedente&) {},
       {{"txtNumeroBanco2", "748-X"},
        {"txtNomeCedente2", "Sindicato dos Trabalhadores de Exemplo - CNPJ: 11.222.333/0001-81"},
        {"txtEndCedente", "Rua das Flores,100 Centro, Porto Alegre/RS 90010-000"},
        {"txtCodigoCedente2", "0101.02.12345"},
        {"txtDataVencimento2", "15/07/2024"},
        {"txtDataDocumento2", "01/07/2024"},
        {"txtDataProcessamento2", "02/07/2024"},
        {"txtNumeroDocumento2", "1001"},
        {"txtEspecieDoc2", "DM"},
        {"txtAceite2", "N"},
        {"txtEspecie2", "R$"},
        {"txtValorDocumento2", "150,00"},
        {"txtNomePagador2", "Maria da Silva"},
        {"txtEndPagador2", "Avenida Brasil 50 - Centro, Porto Alegre / RS - 90020-000"},
        {"txtCpfCnpjPagador2", "123.456.789-09"},
        {"txtNomeSacadorAval2", ""},
        {"txtEndSacadorAval2", ""},
        {"txtInstrucoes2",
         "Contribuição assistencial 1001\n"
         "Cobrar juros de 1% ao mês (R$ 0,05 por dia) de atraso para pagamento após o vencimento.\n"
         "Cobrar multa de R$3,00 para pagamento após o vencimento."},
        {"txtQuantidade2", ""},
        {"txtCIP1", ""}}},
      {"datas e valor em zero",
       [](TCobTitulo& t, TCobCedente&) {
         // A zero due date and a zero value print empty. A zero document date still prints, as day
         // zero of the date scale, 30/12/1899.
         t.SetVencimento(0);
         t.SetDataDocumento(0);
         t.SetDataMoraJuros(0);
         t.setValorDocumento(Money());
       },
       {{"txtDataVencimento2", ""}, {"txtDataDocumento2", "30/12/1899"}, {"txtValorDocumento2", ""}}},
      {"valor com milhar e espécie em branco",
       [](TCobTitulo& t, TCobCedente&) {
         // 123450 centavos print as 1.234,50. A species of blanks only falls back to R$.
         t.setValorDocumento(Money::FromCentavos(123450));
         t.SetEspecieMod(QStringLiteral("   "));
       },
       {{"txtValorDocumento2", "1.234,50"}, {"txtEspecie2", "R$"}}},
      {"espécie própria e aceite", [](TCobTitulo& t, TCobCedente&) {
         t.SetEspecieMod(QStringLiteral("REAL"));
         // Acceptance "yes" prints as S, where the default prints N.
         t.SetAceite(atSim);
       },
       {{"txtEspecie2", "REAL"}, {"txtAceite2", "S"}}},
      {"complemento do beneficiário entre número e bairro",
       [](TCobTitulo&, TCobCedente& c) {
         // The complement goes between number and district, and the phone is appended after
         // "Fone:".
         c.SetComplemento(QStringLiteral("Sala 2"));
         c.SetTelefone(QStringLiteral("(51) 3333-4444"));
       },
       {{"txtEndCedente", "Rua das Flores,100 Sala 2 Centro, Porto Alegre/RS 90010-000 Fone: (51) 3333-4444"}}},
      {"pagador com CNPJ", [](TCobTitulo& t, TCobCedente&) { t.Sacado()->SetCNPJCPF(QStringLiteral("11222333000181")); },
       {{"txtCpfCnpjPagador2", "11.222.333/0001-81"}}},
      {"pagador com 9 dígitos completa o CPF",
       [](TCobTitulo& t, TCobCedente&) { t.Sacado()->SetCNPJCPF(QStringLiteral("123456789")); },
       {{"txtCpfCnpjPagador2", "001.234.567-89"}}},
      {"beneficiário final",
       [](TCobTitulo& t, TCobCedente&) {
         // The final beneficiary's name line carries its formatted CNPJ, and its address follows
         // the payer's address format.
         TCobSacadoAvalista& a = *t.Sacado()->SacadoAvalista();
         a.SetNomeAvalista(QStringLiteral("Federação Exemplo"));
         a.SetPessoa(pJuridica);
         a.SetCNPJCPF(QStringLiteral("11222333000181"));
         a.SetLogradouro(QStringLiteral("Rua Um"));
         a.SetNumero(QStringLiteral("7"));
         a.SetBairro(QStringLiteral("Norte"));
         a.SetCidade(QStringLiteral("Canoas"));
         a.SetUF(QStringLiteral("RS"));
         a.SetCEP(QStringLiteral("92000-000"));
       },
       {{"txtNomeSacadorAval2", "Federação Exemplo - CNPJ:  11.222.333/0001-81"},
        {"txtEndSacadorAval2", "Rua Um 7 - Norte, Canoas / RS - 92000-000"}}},
      {"sem mensagens padrão", [this](TCobTitulo&, TCobCedente&) { boleto.SetImprimirMensagemPadrao(false); },
       {{"txtInstrucoes2", "Contribuição assistencial 1001"}}},
  };
  // The clock stays fixed for the whole loop, so every case's processing date resolves to kHoje.
  cob::FixedClock relogio(kHoje);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case starts from the same state: standard messages on, the beneficiary refilled
    // (undoing complement and phone), and the list cleared down to one fresh builder title.
    boleto.SetImprimirMensagemPadrao(true);
    teste::PreencherCedente(*boleto.Cedente());
    boleto.ListadeBoletos()->Clear();
    titulo = NovoTitulo(QStringLiteral("1001"), QStringLiteral("00123"));
    // Zero processing date; the expected 02/07/2024 is kHoje, the clock's date.
    titulo->SetDataProcessamento(0);
    c.preparar(*titulo, *boleto.Cedente());
    Preparar();
    for (const auto& [elemento, texto] : c.esperado) {
      SCOPED_TRACE(elemento);
      EXPECT_EQ(Texto(elemento), texto);
    }
    // Every receipt/slip pair is checked in every case, including fields the case did not change.
    for (const auto& [recibo, ficha] : kReciboEFicha) {
      SCOPED_TRACE(ficha);
      EXPECT_EQ(Texto(ficha), Texto(recibo));
    }
    // The nosso número, digitable line and barcode text must equal the bank's own builders' output
    // for the same title.
    EXPECT_EQ(Texto("txtNossoNumero2"), boleto.Banco()->MontarCampoNossoNumero(titulo));
    EXPECT_EQ(Texto("txtLinhaDigitavel"),
              boleto.Banco()->MontarLinhaDigitavel(boleto.Banco()->MontarCodigoBarras(titulo), titulo));
    EXPECT_EQ(Texto("imgCodigoBarra"), boleto.Banco()->MontarCodigoBarras(titulo));
  }
}

TEST_F(Formulario, UmaPaginaPorTituloOuSoOTituloIndividual) {
  NovoTitulo(QStringLiteral("1002"), QStringLiteral("00124"));
  NovoTitulo(QStringLiteral("1003"), QStringLiteral("00125"));
  // Three titles give three pages. After the run, the elements hold the last title printed, 1003.
  EXPECT_EQ(Preparar().Pages().Count(), 3);
  EXPECT_EQ(Texto("txtNumeroDocumento2"), QStringLiteral("1003"));

  // Index 1 selects the second title (1002), alone on a single page, on both receipt and slip.
  impressora.SetIndiceImprimirIndividual(1);
  EXPECT_EQ(Preparar().Pages().Count(), 1);
  EXPECT_EQ(Texto("txtNumeroDocumento2"), QStringLiteral("1002"));
  EXPECT_EQ(Texto("txtNumeroDocumento3"), QStringLiteral("1002"));

  // With three titles the valid indexes are 0..2. Index 3 makes Prepare throw.
  impressora.SetIndiceImprimirIndividual(3);
  // The form is built directly here, so the layout is set by hand as Preparar would do.
  impressora.SetLayOut(lPadrao);
  TCobBoletoFCReportFr fora(&impressora);
  EXPECT_THROW(fora.Relatorio(lPadrao).Prepare(), ECobException);
}

TEST_F(Formulario, BandaOpcionalDoLayoutEQrCodeDaFicha) {
  struct Caso {
    TCobBolLayOut layout;
    const char* banda;        // the optional band shown, or nullptr
    const char* textoDaBanda;  // a caption found on the page when it prints
    bool qrNaFicha;
  };
  const Caso casos[] = {
      {lPadrao, nullptr, nullptr, true},
      {lFatura, nullptr, nullptr, true},
      {lPadraoEntrega, "RLBand4", "Motivo de nao entrega. (Para uso da empresa entregadora)", true},
      {lPadraoEntrega2, "rlbndComprovanteEntrega2", "Comprovante de Entrega", true},
      {lPadraoPIX, "RLBandPix", "Pague esta cobrança com PIX", false},
  };
  // Each optional band must be visible only under its own layout and hidden under every other.
  const char* opcionais[] = {"RLBand4", "rlbndComprovanteEntrega2", "RLBandPix"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.layout));
    TReport& r = Preparar(c.layout);
    for (const char* banda : opcionais)
      EXPECT_EQ(r.Band(QLatin1String(banda)).Visible(), c.banda && QLatin1String(banda) == QLatin1String(c.banda))
          << banda;
    ASSERT_EQ(r.Pages().Count(), 1);
    QStringList textos;
    // Collects the texts of all items on the page, to find the band's caption.
    for (const auto& item : r.Pages().Page(0).items) textos << item.text;
    if (c.textoDaBanda) {
      EXPECT_TRUE(textos.contains(QString::fromUtf8(c.textoDaBanda)));
    }
    const auto& qr = r.Element(QStringLiteral("imgQrCodePixLayoutBoleto"));
    // Every layout but PIX shows the title's EMV in the slip's QR code. Under PIX the slip's QR
    // code is hidden or differs, and the code is shown in the PIX band instead.
    EXPECT_EQ(qr.Visible() && qr.Text() == titulo->QrCode()->emv(), c.qrNaFicha);
  }
  // The loop ended on lPadraoPIX, so these are that band's texts: the EMV as copy-and-paste text,
  // the value and the upper-cased beneficiary name.
  EXPECT_EQ(Texto("lblCopiaeCola"), titulo->QrCode()->emv());
  EXPECT_EQ(Texto("txtValorPix"), QStringLiteral("R$ 150,00"));
  EXPECT_EQ(Texto("txtCedentePix"), QStringLiteral("SINDICATO DOS TRABALHADORES DE EXEMPLO"));

  // An EMV of blanks only counts as none, and the slip's QR code is hidden.
  titulo->QrCode()->Setemv(QStringLiteral("   "));
  Preparar();
  EXPECT_FALSE(form->LayoutBoleto().Element(QStringLiteral("imgQrCodePixLayoutBoleto")).Visible());
}

TEST_F(Formulario, OrientacoesDoBancoComSuaBarra) {
  Preparar();
  // Without bank orientations, their bar stays hidden.
  EXPECT_FALSE(form->LayoutBoleto().Element(QStringLiteral("rlBarraOrientbanco")).Visible());
  boleto.Banco()->SetOrientacoesBanco({QStringLiteral("SAC Sicredi"), QStringLiteral("Ouvidoria")});
  Preparar();
  EXPECT_TRUE(form->LayoutBoleto().Element(QStringLiteral("rlBarraOrientbanco")).Visible());
  // The orientation lines are joined with line breaks.
  EXPECT_EQ(Texto("txtOrientacoesBanco"), QStringLiteral("SAC Sicredi\nOuvidoria"));
}

TEST_F(Formulario, MargensEscalaCIPEMarcaDoFabricante) {
  impressora.SetMargemEsquerda(10);
  impressora.SetMargemSuperior(7);
  impressora.SetMargemDireita(3);
  impressora.SetMargemInferior(2);
  impressora.SetSoftwareHouse(QStringLiteral("Quelvaro Sistemas"));
  TReport& r = Preparar();
  EXPECT_EQ(r.MarginsMm(), QMarginsF(10, 7, 3, 2));
  EXPECT_EQ(Texto("txtSwHousePadrao"), QStringLiteral("Quelvaro Sistemas"));
  for (const char* cip : {"lblCIP1", "txtCIP1", "rlCIP1"}) EXPECT_FALSE(r.Element(QLatin1String(cip)).Visible()) << cip;
  // The band height at the default scale.
  EXPECT_EQ(r.Band(QStringLiteral("RLBand1")).Height(), 425);

  impressora.SetAlterarEscalaPadrao(true);
  impressora.SetNovaEscala(192);
  TReport& dobro = Preparar();
  // Scale 192 doubles the band: 425 × 2 = 850. The digitable line's font height scales the same
  // way.
  EXPECT_EQ(dobro.Band(QStringLiteral("RLBand1")).Height(), 850);
  EXPECT_EQ(dobro.Element(QStringLiteral("txtLinhaDigitavel")).FontHeight(), 34);

  impressora.SetNovaEscala(0);
  // try/catch is used instead of EXPECT_THROW so that the exact message can be checked.
  try {
    TCobBoletoFCReportFr zero(&impressora);
    ADD_FAILURE() << "escala 0 aceita";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Escala de impressão inválida (deve ser maior que 0): \"0\""));
  }
}

TEST_F(Formulario, LogoDoBancoNosDoisQuadros) {
  Preparar();
  // The logo comes from Logos/748.png, named by the bank's number, and fills the receipt's box at
  // its full 179×38.
  const QImage recibo = form->LayoutBoleto().Element(QStringLiteral("imgBanco2")).Image();
  EXPECT_EQ(recibo.size(), QSize(179, 38));
  EXPECT_EQ(form->LayoutBoleto().Element(QStringLiteral("imgBanco3")).Image(), recibo);

  // Without a file the boxes stay empty.
  QFile::remove(Caminho(QStringLiteral("Logos/748.png")));
  Preparar();
  // A missing file leaves both boxes without an image and raises no error.
  EXPECT_TRUE(form->LayoutBoleto().Element(QStringLiteral("imgBanco2")).Image().isNull());
  EXPECT_TRUE(form->LayoutBoleto().Element(QStringLiteral("imgBanco3")).Image().isNull());

  // The event, when assigned, is asked once per box.
  int chamadas = 0;
  // The event gets bank 748 and must receive a TCobPictureImagem. The reference dynamic_cast
  // throws std::bad_cast otherwise, which fails the test.
  impressora.OnObterLogo = [&](TCobPicture& picture, int banco) {
    ++chamadas;
    EXPECT_EQ(banco, 748);
    dynamic_cast<TCobPictureImagem&>(picture).SetImagem(Logo());
  };
  Preparar();
  // Called twice, once for the receipt's box and once for the slip's.
  EXPECT_EQ(chamadas, 2);
  EXPECT_EQ(form->LayoutBoleto().Element(QStringLiteral("imgBanco3")).Image().size(), QSize(179, 38));
}

TEST_F(Formulario, ArquivosDeImagem) {
  struct Caso {
    const char* arquivo;
    const char* formato;  // written with this format; nullptr: garbage bytes
    const char* erro;  // expected message before the quoted file, or nullptr
  };
  // A null format writes text bytes under an image name. An empty format writes nothing, so the
  // file does not exist. A PNG saved under a .bmp name is refused as well.
  const Caso casos[] = {
      {"logo.png", "PNG", nullptr},
      {"logo.bmp", "BMP", nullptr},
      {"logo.jpg", "JPEG", nullptr},
      {"quebrado.png", nullptr, "Arquivo de imagem inválido ou ilegível: "},
      {"png-com-nome-de.bmp", "PNG", "Arquivo de imagem inválido ou ilegível: "},
      {"nao-existe.png", "", "Não foi possível ler o arquivo: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const QString caminho = Caminho(QString::fromLatin1(c.arquivo));
    if (!c.formato) {
      QFile f(caminho);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("não é uma imagem");
    } else if (*c.formato) {
      ASSERT_TRUE(Logo().save(caminho, c.formato));
    }
    TCobPictureImagem picture;
    try {
      picture.LoadFromFile(caminho);
      // Reached only when loading succeeded, so a case that expects an error fails here.
      EXPECT_EQ(c.erro, nullptr);
      EXPECT_EQ(picture.Imagem().size(), QSize(179, 38));
    } catch (const ECobException& e) {
      ASSERT_NE(c.erro, nullptr) << e.Mensagem().toStdString();
      // The message quotes the path in native separators, with a different text for a missing file
      // than for an unreadable image.
      EXPECT_EQ(e.Mensagem(),
                QString::fromUtf8(c.erro) + QLatin1Char('"') + QDir::toNativeSeparators(caminho) + QLatin1Char('"'));
    }
  }
}

}  // namespace
