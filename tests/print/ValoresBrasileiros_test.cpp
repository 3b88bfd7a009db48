// Amounts print in the Brazilian form (1.234,56) on every layout whatever the
// locale of the machine. The locale of a Qt program is read once, when the
// program starts, so the layouts are printed by this same program started
// again under LANG=C and under en_US.UTF-8.
#include "BoletoImpressoFixture.h"
#include "boleto/base/Dates.h"
#include "print/CobBoletoFCReportFr.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

using namespace boletoimpresso;
using cob::Money;

// Set by the outer test for the program it starts: the locale that program
// must find itself in.
constexpr const char* kLocaleDoFilho = "QUELVARO_TESTE_LOCALE";

// Every layout, for a title of 1.234,56 with a 5 % discount (61,73), fine and
// interest, under the locale this program was started with: the document
// amount shows in the Brazilian form and no text holds an amount with a
// decimal point.
TEST_F(BoletoImpresso, ValoresNoFormatoBrasileiroEmTodosOsLayouts) {
  const QString esperado = qEnvironmentVariable(kLocaleDoFilho);
  if (!esperado.isEmpty()) {
    // The program was started under a locale that writes a decimal point.
    ASSERT_EQ(QLocale::system().name(), esperado);
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
  }
  titulo->setValorDocumento(Money::FromCentavos(123456));
  titulo->SetTipoDesconto(tdPercentualAteDataInformada);
  titulo->SetValorDesconto(Money::FromCentavos(500));
  titulo->SetDataDesconto(titulo->Vencimento());
  titulo->Detalhamento() = QStringList{QStringLiteral("Contribuição assistencial")};
  // An amount written with a decimal point: 61.73, 1,234.56.
  const QRegularExpression pontoDecimal(QStringLiteral("(?<![\\d.,])\\d{1,3}(,\\d{3})*\\.\\d{2}(?![\\d.])"));
  for (int l = 0; l < kBolLayOutCount; ++l) {
    SCOPED_TRACE(testing::Message() << "layout " << l);
    impressora.SetLayOut(TCobBolLayOut(l));
    TCobBoletoFCReportFr form(&impressora);
    cob::report::TReport& relatorio = form.Relatorio(TCobBolLayOut(l));
    ASSERT_TRUE(relatorio.Prepare());
    QStringList textos;
    for (const cob::report::TReportPage& pagina : relatorio.Pages().All())
      for (const cob::report::TPagePrimitive& item : pagina.items)
        if (item.kind == cob::report::pkText) textos << item.text;
    const QString tudo = textos.join(QLatin1Char('\n'));
    EXPECT_TRUE(tudo.contains(QStringLiteral("1.234,56"))) << tudo.toStdString();
    EXPECT_FALSE(tudo.contains(pontoDecimal)) << pontoDecimal.match(tudo).captured().toStdString();
    if (l == lPrestaServicos) {
      EXPECT_TRUE(textos.contains(QStringLiteral("61,73")));
    }
  }
}

// The test above in this program started again under each locale.
TEST(ValoresBrasileiros, EmTodosOsLayoutsSobOutrosLocales) {
  for (const auto& [variavel, valor, nome] : {std::tuple{"LANG", "C", "C"},
                                             std::tuple{"LC_ALL", "en_US.UTF-8", "en_US"}}) {
    SCOPED_TRACE(valor);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LC_ALL", "LC_NUMERIC", "LC_MONETARY", "LANG", "LANGUAGE"}) ambiente.remove(QLatin1String(v));
    ambiente.insert(QLatin1String(variavel), QLatin1String(valor));
    ambiente.insert(QLatin1String(kLocaleDoFilho), QLatin1String(nome));
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=BoletoImpresso.ValoresNoFormatoBrasileiroEmTodosOsLayouts")});
    ASSERT_TRUE(filho.waitForFinished(300000));
    const QString saida = QString::fromUtf8(filho.readAll());
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << saida.toStdString();
  }
}

}  // namespace
