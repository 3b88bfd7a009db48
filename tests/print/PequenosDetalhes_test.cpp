// Small things a payer sees on every layout: address parts run together or
// separators left by empty parts ("12345Conjunto", "- , ,"), instalments
// printed for a title that has none ("000 / 000"), the scissors over the
// maker's caption.
#include "BoletoImpressoFixture.h"
#include "boleto/modelo/CobCedente.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/TextosBoleto.h"
#include "print/report/ReportFonts.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

using namespace boletoimpresso;
using cob::report::TPagePrimitive;
using cob::report::TReportPage;

class PequenosDetalhes : public BoletoImpresso {
 protected:
  // The texts of every page of `layout`, as printed.
  std::vector<TReportPage> Paginas(int layout) {
    impressora.SetLayOut(TCobBolLayOut(layout));
    TCobBoletoFCReportFr form(&impressora);
    cob::report::TReport& relatorio = form.Relatorio(TCobBolLayOut(layout));
    EXPECT_TRUE(relatorio.Prepare());
    return relatorio.Pages().All();
  }

  QStringList Textos(int layout) {
    QStringList textos;
    for (const TReportPage& pagina : Paginas(layout))
      for (const TPagePrimitive& item : pagina.items)
        if (item.kind == cob::report::pkText) textos << item.text;
    return textos;
  }
};

TEST(EnderecoEmPartes, PartesVaziasSaemComSeuSeparador) {
  using namespace cob::layouts;
  const auto Linha = [](std::initializer_list<TParteEndereco> partes) {
    return cob::report::Joined(EnderecoEmPartes(partes));
  };
  const QString s = QStringLiteral(" ");
  const QString traco = QStringLiteral(" - ");
  const QString virgula = QStringLiteral(", ");
  struct Caso {
    const char* numero;
    const char* complemento;
    const char* bairro;
    const char* cep;
    const char* esperado;
  };
  const Caso casos[] = {
      {"12345", "Conjunto 3", "Centro", "90010-000", "Rua A 12345 Conjunto 3 - Centro, Canoas CEP: 90010-000"},
      {"s/n", "Galpão 2", "", "", "Rua A s/n Galpão 2, Canoas"},
      {"12", "", "", "90010-000", "Rua A 12, Canoas CEP: 90010-000"},
      {"", "  ", "Centro", "", "Rua A - Centro, Canoas"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(Linha({{peRua, {}, QStringLiteral("Rua A")},
                              {peRua, s, QString::fromUtf8(c.numero)},
                              {peRua, s, QString::fromUtf8(c.complemento)},
                              {peBairro, traco, QString::fromUtf8(c.bairro)},
                              {peCidade, virgula, QStringLiteral("Canoas")},
                              {peCEP, s, QString::fromUtf8(c.cep), QStringLiteral("CEP: ")}}),
              QString::fromUtf8(c.esperado));
  }
  // A part of nothing but control characters prints blank: it is left out
  // like an empty one, separator and all.
  const QString controles = QString(QChar(0)) + QChar(0x01) + QStringLiteral("\t") + QChar(0x2028);
  EXPECT_EQ(Linha({{peRua, {}, QStringLiteral("Rua A")},
                   {peRua, s, controles},
                   {peBairro, traco, controles},
                   {peCidade, virgula, QStringLiteral("Canoas")},
                   {peCEP, s, controles, QStringLiteral("CEP: ")}}),
            QStringLiteral("Rua A, Canoas"));
  // A first part left out takes nothing before the next one.
  EXPECT_EQ(Linha({{peRua, {}, QString()}, {peCidade, virgula, QStringLiteral("Canoas")}}),
            QStringLiteral("Canoas"));
  EXPECT_EQ(Linha({{peRua, {}, QString()}, {peCidade, virgula, QString()}}), QString());
}

// Number, complement and district filled or empty in every combination
// that the office's records hold, on the payer, the guarantor and the
// beneficiary: no text of any layout runs a number into its complement or
// leaves two separators with nothing between them.
TEST_F(PequenosDetalhes, EnderecosSemPartesJuntasNemSeparadoresSobrando) {
  struct Caso {
    const char* numero;
    const char* complemento;
    const char* bairro;
  };
  const Caso casos[] = {
      {"12345", "Conjunto 3", ""},
      {"s/n", "Galpão 2", "Centro"},
      {"12", "", ""},
      {"", "", "Centro"},
  };
  // Two separators with only blanks between them (but the slashes of the
  // back page's date to fill in), a blank before a comma, or a separator
  // that ends the text.
  const QRegularExpression sobrando(QStringLiteral("[,-]\\s*[,/-]|/\\s*[,-]|\\s,|[,-]\\s*$"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.numero << "|" << c.complemento << "|" << c.bairro);
    const QString numero = QString::fromUtf8(c.numero);
    const QString complemento = QString::fromUtf8(c.complemento);
    const QString bairro = QString::fromUtf8(c.bairro);
    TCobSacado& s = *titulo->Sacado();
    s.SetNumero(numero);
    s.SetComplemento(complemento);
    s.SetBairro(bairro);
    TCobSacadoAvalista& a = *s.SacadoAvalista();
    a.SetNomeAvalista(QStringLiteral("Federação Exemplo"));
    a.SetPessoa(pJuridica);
    a.SetCNPJCPF(QStringLiteral("11222333000181"));
    a.SetLogradouro(QStringLiteral("Rua Um"));
    a.SetNumero(numero);
    a.SetComplemento(complemento);
    a.SetBairro(bairro);
    a.SetCidade(QStringLiteral("Canoas"));
    TCobCedente& b = *boleto.Cedente();
    b.SetNumeroRes(numero);
    b.SetComplemento(complemento);
    b.SetBairro(bairro);
    titulo->SetVerso(true);
    for (int l = 0; l < kBolLayOutCount; ++l) {
      SCOPED_TRACE(testing::Message() << "layout " << l);
      for (const QString& texto : Textos(l)) {
        // Dates, CNPJ and the nosso número carry their own signs between
        // digits; addresses are what is looked at.
        if (!complemento.isEmpty() && !numero.isEmpty()) {
          EXPECT_FALSE(texto.contains(numero + complemento)) << texto.toStdString();
        }
        const QRegularExpressionMatch m = sobrando.match(texto);
        EXPECT_FALSE(m.hasMatch()) << texto.toStdString() << " [" << m.captured().toStdString() << "]";
      }
    }
  }
}

// A title without instalments prints no "000 / 000"; one with them prints
// its numbers.
// A tab, a carriage return, a NUL or a line or paragraph separator typed
// inside a record prints as a blank on every layout and in the files made
// from the pages: "andar<TAB>fundos" is not "andarfundos", no such sign is
// left in a text, and the shaper does not end the line at a separator and
// drop what follows it.
TEST_F(PequenosDetalhes, TabulacaoERetornoSaemComoBrancoEmTodoLayout) {
  const QChar nul(0), linha(0x2028), paragrafo(0x2029);
  titulo->Sacado()->SetComplemento(QStringLiteral("andar\tfundos"));
  titulo->Sacado()->SetBairro(QStringLiteral("Vila") + linha + QStringLiteral("Nova"));
  boleto.Cedente()->SetComplemento(QStringLiteral("Sala\r204"));
  boleto.Cedente()->SetBairro(QStringLiteral("Centro") + nul + QStringLiteral("Histórico"));
  titulo->Mensagem().append(QStringLiteral("Mensalidade\tde\rjulho\r"));
  titulo->Mensagem().append(QStringLiteral("Referente") + paragrafo + QStringLiteral("a agosto"));
  titulo->SetVerso(true);
  const auto sinal = [](QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
  };
  const char* esperados[] = {"andar fundos", "Sala 204", "Mensalidade de julho", "Vila Nova", "Centro Histórico",
                             "Referente a agosto"};
  for (int layout = 0; layout < kBolLayOutCount; ++layout) {
    SCOPED_TRACE(layout);
    const QStringList textos = Textos(layout);
    for (const QString& texto : textos)
      EXPECT_FALSE(std::any_of(texto.begin(), texto.end(), sinal)) << texto.toStdString();
    const QString impresso = textos.join(QLatin1Char(' '));
    for (const char* esperado : esperados)
      EXPECT_TRUE(impresso.contains(QString::fromUtf8(esperado))) << esperado << "\n" << impresso.toStdString();
  }
  impressora.SetLayOut(lPadrao);
  const QString pdf = PdfTexto(boleto.GerarPDF(0));
  for (const char* esperado : esperados)
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QStringLiteral("andarfundos")));
  // The payer's line goes on after the separator in its district.
  EXPECT_TRUE(pdf.contains(QStringLiteral("Vila Nova, Porto Alegre / RS - 90020-000"))) << pdf.toStdString();
  boleto.GerarHTML();
  QFile html(Caminho(QStringLiteral("boleto.html")));
  ASSERT_TRUE(html.open(QIODevice::ReadOnly));
  const QString pagina = QString::fromUtf8(html.readAll());
  for (const char* esperado : {"Mensalidade de julho", "Vila Nova", "Referente a agosto"})
    EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado;
  EXPECT_FALSE(std::any_of(pagina.begin(), pagina.end(), [&](QChar c) { return c != QLatin1Char('\n') && sinal(c); }));
}

TEST_F(PequenosDetalhes, ParcelasSoQuandoOTituloTem) {
  for (int l : {int(lCarne), int(lTermica80mm)}) {
    SCOPED_TRACE(l);
    titulo->SetParcela(0);
    titulo->SetTotalParcelas(0);
    const QStringList sem = Textos(l);
    EXPECT_FALSE(sem.contains(QStringLiteral("000 /")));
    EXPECT_FALSE(sem.contains(QStringLiteral("000")));
    titulo->SetTotalParcelas(12);
    titulo->SetParcela(3);
    const QStringList com = Textos(l);
    EXPECT_TRUE(com.contains(QStringLiteral("003 /")));
    EXPECT_TRUE(com.contains(QStringLiteral("012")));
  }
}

// Where the glyphs of a text put ink, cut by its clip.
QRectF Tinta(const TReportPage& pagina, const TPagePrimitive& item) {
  QRectF tinta = item.box;
  if (!(item.flags & cob::report::pfRotated)) {
    const QRectF glifos = QFontMetricsF(item.font).tightBoundingRect(item.text);
    tinta = QRectF(item.origin.x() + glifos.left() / cob::report::kTextScale,
                   item.box.top() + item.ascent + glifos.top() / cob::report::kTextScale,
                   glifos.width() / cob::report::kTextScale, glifos.height() / cob::report::kTextScale);
  }
  if (item.clip >= 0) tinta = tinta.intersected(pagina.clips[std::size_t(item.clip)]);
  return tinta;
}

// The scissors at the end of every cut line stay clear of every text, the
// maker's caption beside them however long it is.
TEST_F(PequenosDetalhes, TesouraLongeDaLegendaDoFabricante) {
  impressora.SetSoftwareHouse(QStringLiteral("Quelvaro Sistemas de Cobrança Sindical - www.quelvaro.example.com.br - "
                                             "suporte 0800 000 0000 - versão 2024.07"));
  titulo->SetVerso(true);
  int tesouras = 0;
  for (int l = 0; l < kBolLayOutCount; ++l) {
    SCOPED_TRACE(testing::Message() << "layout " << l);
    for (const TReportPage& pagina : Paginas(l)) {
      for (const TPagePrimitive& tesoura : pagina.items) {
        if (tesoura.kind != cob::report::pkText || tesoura.text != QString(cob::report::kTesoura)) continue;
        ++tesouras;
        const QRectF corte = Tinta(pagina, tesoura);
        for (const TPagePrimitive& item : pagina.items) {
          if (&item == &tesoura || item.kind != cob::report::pkText || item.text.trimmed().isEmpty()) continue;
          const QRectF comum = corte.intersected(Tinta(pagina, item));
          EXPECT_FALSE(comum.width() > 0.5 && comum.height() > 0.5) << item.text.toStdString();
        }
      }
    }
  }
  EXPECT_GE(tesouras, kBolLayOutCount - 2);
}

}  // namespace
