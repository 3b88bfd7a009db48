// Fixed boxes whose text does not fit: a smaller face first, then a visible
// cut that shortens the parts that hold least and keeps the rest whole.
#include "print/report/TextFitting.h"

#include "print/report/ReportFonts.h"
#include "support/QtPrinters.h"
#include "ElementoIsolado.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

using namespace cob::report;

const QString kCnpj = QStringLiteral(" - CNPJ: 11.222.333/0001-81");
const QString kNome = QStringLiteral(
    "Sindicato dos Trabalhadores nas Indústrias Metalúrgicas, Mecânicas e de Material Elétrico de São Leopoldo");

using elementoisolado::Laid;

double Size(const TPagePrimitive& item) { return item.font.pixelSize() / kTextScale; }

// A name joined to its CNPJ, in boxes from roomy to far too small: the
// face shrinks while that is enough; then the name is cut, with an
// ellipsis, and the label and number stay whole; only when not even they
// fit are they cut too, visibly.
TEST(TextFitting, NameGivesBeforeItsCnpj) {
  struct Case {
    const char* name;
    double width;
    unsigned fit;
    bool cnpjWhole;
  };
  const Case cases[] = {
      {"room at the design face", 900, 0, true},
      {"room at a smaller face", 560, pfShrunk, true},
      {"no room even at the floor: the name is cut", 300, pfShrunk | pfCut, true},
      {"room for little more than the number", 130, pfShrunk | pfCut, true},
      {"no room for the number: cut as well, visibly", 60, pfShrunk | pfCut, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Laid laid;
    TReportElement& e = laid.Add({"e", ekLabel, {10, 10, c.width, 14}, 12, efFixedBox});
    e.SetText(TTextParts{{kNome, kpCutFirst}, {kCnpj, kpKeep}});
    ASSERT_EQ(e.Text(), kNome + kCnpj);
    const auto& items = laid.Layout();
    ASSERT_EQ(items.size(), 1u);
    const TPagePrimitive& item = items[0];
    EXPECT_EQ(item.flags & (pfShrunk | pfCut), c.fit);
    EXPECT_LE(item.box.right(), 10 + c.width + 0.5);
    EXPECT_EQ(item.clip, -1);  // nothing hidden by the box's edge
    if (!(c.fit & pfCut)) {
      EXPECT_EQ(item.text, kNome + kCnpj);
      EXPECT_LT(Size(item), c.fit ? 12 : 12.01);
      continue;
    }
    EXPECT_DOUBLE_EQ(Size(item), kSmallestFontPx);
    EXPECT_TRUE(item.text.contains(kEllipsis)) << item.text.toStdString();
    if (c.cnpjWhole) {
      EXPECT_TRUE(item.text.endsWith(kEllipsis + kCnpj)) << item.text.toStdString();
      const QString nome = item.text.left(item.text.size() - kCnpj.size() - 1);
      EXPECT_TRUE(kNome.startsWith(nome)) << nome.toStdString();
      // Not cut further than it must be: one more character of the name
      // would not fit.
      if (nome.size() < kNome.size()) {
        const QString maior = kNome.left(nome.size() + 1) + kEllipsis + kCnpj;
        EXPECT_GT(QFontMetricsF(item.font).horizontalAdvance(maior) / kTextScale, c.width + 0.5);
      }
    } else {
      EXPECT_FALSE(item.text.contains(QStringLiteral("0001-81")));
      EXPECT_TRUE(item.text.endsWith(kEllipsis)) << item.text.toStdString();
    }
  }
}

// An address: the street line gives first, then the district; the city,
// state and CEP stay.
TEST(TextFitting, AddressGivesItsStreetThenItsDistrict) {
  const QString rua = QStringLiteral("Avenida Senador Salgado Filho 1234 Bloco B Sala 1507");
  const QString bairro = QStringLiteral(" - Jardim Botânico");
  const QString cidade = QStringLiteral(", São José dos Pinhais / PR - 83005-000");
  struct Case {
    const char* name;
    double width;
    bool ruaInteira;
    bool bairroInteiro;
  };
  const Case cases[] = {
      {"the street cut", 300, false, true},
      {"the street gone, the district cut", 180, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Laid laid;
    TReportElement& e = laid.Add({"e", ekLabel, {0, 0, c.width, 14}, 9, efFixedBox});
    e.SetText(TTextParts{{rua, kpCutFirst}, {bairro, kpCutNext}, {cidade, kpKeep}});
    const auto& items = laid.Layout();
    ASSERT_EQ(items.size(), 1u);
    const QString& texto = items[0].text;
    EXPECT_TRUE(items[0].flags & pfCut);
    EXPECT_TRUE(texto.endsWith(cidade)) << texto.toStdString();
    EXPECT_EQ(texto.contains(bairro + cidade), c.bairroInteiro) << texto.toStdString();
    EXPECT_TRUE(texto.startsWith(c.bairroInteiro ? QStringLiteral("Avenida") : QStringLiteral("…"))) << texto.toStdString();
    EXPECT_LE(items[0].box.right(), c.width + 0.5);
  }
}

// A city too long for the box at the floor: the street and district are
// gone, the city is cut with an ellipsis, the state and CEP stay whole; a
// name's document outlasts the city in the same way.
TEST(TextFitting, CityGivesBeforeItsStateAndCep) {
  const QString cidade = QStringLiteral(", SÃO JOSÉ DOS CAMPOS DE CIMA DA SERRA SÃO JOSÉ DOS CAMPOS DE CIMA");
  const QString estado = QStringLiteral(" / PR - 83005-000");
  Laid laid;
  TReportElement& e = laid.Add({"e", ekLabel, {0, 0, 300, 14}, 9, efFixedBox});
  e.SetText(TTextParts{{QStringLiteral("AVENIDA SENADOR SALGADO FILHO 12345"), kpCutFirst},
                       {QStringLiteral(" - JARDIM BOTÂNICO"), kpCutNext},
                       {cidade, kpKeep},
                       {estado, kpKeepLast}});
  const auto& items = laid.Layout();
  ASSERT_EQ(items.size(), 1u);
  const QString& texto = items[0].text;
  EXPECT_TRUE(items[0].flags & pfCut);
  EXPECT_TRUE(texto.endsWith(QStringLiteral("…") + estado)) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("SÃO JOSÉ"))) << texto.toStdString();
  EXPECT_LE(items[0].box.right(), 300.5);
}

// The instructions box at the floor: the standard lines whole and in their
// order after the title's own lines, which are cut from their end with an
// ellipsis; when not even one of its own lines has room, the ellipsis opens
// the first standard line.
TEST(TextFitting, InstructionsKeepTheirStandardLines) {
  QStringList proprias;
  for (int i = 1; i <= 10; ++i)
    proprias << QStringLiteral("%1. Referente à contribuição confederativa da categoria profissional").arg(i);
  const QStringList padrao = {QStringLiteral("Protestar em 10 dias corridos após o vencimento"),
                              QStringLiteral("Conceder desconto de R$ 1.234,56 para pagamento até 10/07/2024"),
                              QStringLiteral("Cobrar juros de 1% ao mês de atraso para pagamento após o vencimento."),
                              QStringLiteral("Cobrar multa de R$2,00 para pagamento após o vencimento.")};
  struct Case {
    const char* name;
    double height;
    int propriasVistas;  // own lines drawn, the last one cut; -1: none, the ellipsis on the first standard line
  };
  const Case cases[] = {
      {"the receipt's box", 96, 6},
      {"room for the standard lines and one more", 46, 1},
      {"room for the standard lines alone", 37, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Laid laid;
    TReportElement& memo = laid.Add({"m", ekMemo, {4, 20, 560, c.height}, 9, efFixedBox, "", "Courier New"});
    memo.SetLines(proprias + padrao, proprias.size());
    ASSERT_EQ(memo.Text(), (proprias + padrao).join(QLatin1Char('\n')));
    QStringList linhas;
    for (const TPagePrimitive& item : laid.Layout()) {
      linhas << item.text;
      EXPECT_EQ(item.flags & (pfShrunk | pfCut), pfShrunk | pfCut);
      EXPECT_DOUBLE_EQ(Size(item), kSmallestFontPx);
      EXPECT_LE(item.box.bottom(), 20 + c.height + 0.5);
    }
    const int vistas = c.propriasVistas < 0 ? 0 : c.propriasVistas;
    ASSERT_EQ(linhas.size(), vistas + padrao.size()) << linhas.join(QLatin1Char('|')).toStdString();
    for (int i = 0; i + 1 < vistas; ++i) EXPECT_EQ(linhas[i], proprias[i]);
    if (vistas > 0) {
      EXPECT_TRUE(linhas[vistas - 1].endsWith(kEllipsis)) << linhas[vistas - 1].toStdString();
      EXPECT_TRUE(proprias[vistas - 1].startsWith(linhas[vistas - 1].chopped(1)));
    }
    QStringList fim = linhas.mid(vistas);
    if (c.propriasVistas < 0) {
      ASSERT_TRUE(fim[0].startsWith(kEllipsis + QLatin1Char(' '))) << fim[0].toStdString();
      fim[0].remove(0, 2);
    }
    EXPECT_EQ(fim, padrao);
  }
}

// Boxes of every width from a sliver to roomy, for a label of three parts:
// the drawn text never passes the box; it is whole unless even the floor
// could not hold it whole; when cut, it is at the floor, shows an ellipsis,
// and keeps its kept part whole whenever that part and an ellipsis fit.
TEST(TextFitting, EveryWidthKeepsTheRule) {
  const TTextParts partes = {{QStringLiteral("Federação dos Trabalhadores nas Indústrias"), kpCutFirst},
                             {QStringLiteral(" - Jardim Botânico"), kpCutNext},
                             {QStringLiteral(" - CPF:  987.654.321-00"), kpKeep}};
  const QString inteiro = Joined(partes);
  const QFont piso = ReportFont(QString(), kSmallestFontPx, false, false);
  const auto largura = [&](const QString& t) { return QFontMetricsF(piso).horizontalAdvance(t) / kTextScale; };
  for (double w = 8; w < 420; w += 7.5) {
    SCOPED_TRACE(w);
    Laid laid;
    laid.Add({"e", ekLabel, {0, 0, w, 14}, 11, efFixedBox}).SetText(partes);
    const auto& items = laid.Layout();
    ASSERT_EQ(items.size(), 1u);
    const TPagePrimitive& item = items[0];
    const bool cabeNoPiso = largura(inteiro) <= w + 0.5;
    EXPECT_EQ(bool(item.flags & pfCut), !cabeNoPiso) << item.text.toStdString();
    if (!(item.flags & pfCut)) {
      EXPECT_EQ(item.text, inteiro);
      EXPECT_LE(item.box.right(), w + 0.5);
      continue;
    }
    EXPECT_DOUBLE_EQ(Size(item), kSmallestFontPx);
    EXPECT_TRUE(item.text.contains(kEllipsis)) << item.text.toStdString();
    if (largura(kEllipsis + partes[2].text) <= w + 0.5) {
      EXPECT_TRUE(item.text.endsWith(partes[2].text)) << item.text.toStdString();
      EXPECT_LE(item.box.right(), w + 0.5);
    }
  }
}

// Instruction boxes of every height: the lines drawn stay inside the box;
// the standard lines are drawn whole whenever the floor can hold them (with
// the ellipsis of the title's own lines before them).
TEST(TextFitting, EveryHeightKeepsTheStandardLines) {
  QStringList proprias;
  for (int i = 1; i <= 6; ++i) proprias << QStringLiteral("%1. Mensagem do título sobre a contribuição").arg(i);
  const QStringList padrao = {QStringLiteral("Protestar em 10 dias corridos após o vencimento"),
                              QStringLiteral("Cobrar multa de R$2,00 para pagamento após o vencimento.")};
  const QFont piso = ReportFont(QStringLiteral("Courier New"), kSmallestFontPx, false, false);
  const double linhaNoPiso = QFontMetricsF(piso).height() / kTextScale;
  const std::size_t precisa = WrapText(kEllipsis + QLatin1Char(' ') + padrao.join(QLatin1Char('\n')), piso, 250, false).size();
  ASSERT_EQ(precisa, 3u);
  for (double h = 4; h < 140; h += 3) {
    SCOPED_TRACE(h);
    Laid laid;
    TReportElement& memo = laid.Add({"m", ekMemo, {0, 0, 250, h}, 9, efFixedBox, "", "Courier New"});
    memo.SetLines(proprias + padrao, proprias.size());
    QStringList linhas;
    for (const TPagePrimitive& item : laid.Layout()) {
      linhas << item.text;
      if (h >= linhaNoPiso) {
        EXPECT_LE(item.box.bottom(), h + 0.5);
      }
    }
    const QString lido = linhas.join(QLatin1Char(' '));
    if (std::floor((h + 0.5) / linhaNoPiso) >= double(precisa)) {
      EXPECT_TRUE(lido.endsWith(padrao.join(QLatin1Char(' ')))) << lido.toStdString();
    }
    if (lido != (proprias + padrao).join(QLatin1Char(' '))) {
      EXPECT_TRUE(lido.contains(kEllipsis)) << lido.toStdString();
    }
    // Lines are dropped only from the title's own, and the box is never left empty.
    EXPECT_FALSE(linhas.isEmpty());
    if (h >= 2 * linhaNoPiso) {
      EXPECT_TRUE(lido.contains(QStringLiteral("Protestar em 10 dias"))) << lido.toStdString();
    }
  }
}

}  // namespace
