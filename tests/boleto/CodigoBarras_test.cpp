#include "boleto/barras/CodigoBarras.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <random>

#include "boleto/base/Error.h"

namespace {

using cob::EncodeDate;
using cob::EncodeDateTime;
using cob::Money;

struct CasoFator {
  const char* nome;
  double data;
  const char* fator;
};

TEST(CodigoBarras, FatorVencimento) {
  const CasoFator casos[] = {
      {"data nao informada", 0, "0000"},
      {"dia base do fator", EncodeDate(2000, 7, 3), "1000"},
      {"exemplo", EncodeDate(2024, 7, 15), "9778"},
      {"hora do dia nao conta", EncodeDateTime(2024, 7, 15, 23, 59, 59, 999), "9778"},
      {"ultimo dia do primeiro ciclo", EncodeDate(2025, 2, 21), "9999"},
      {"virada do ciclo volta a 1000", EncodeDate(2025, 2, 22), "1000"},
      {"virada com hora do dia", EncodeDateTime(2025, 2, 22, 12, 0, 0), "1000"},
      {"fim do segundo ciclo", EncodeDate(2049, 10, 13), "9999"},
      {"segunda virada", EncodeDate(2049, 10, 14), "1000"},
      {"vespera do dia base", EncodeDate(2000, 7, 2), "0999"},
      {"contagem regressiva chega a zero", EncodeDate(1997, 10, 7), "0000"},
      {"um dia depois do zero", EncodeDate(1997, 10, 8), "0001"},
      {"antes do zero fica zero", EncodeDate(1990, 1, 1), "0000"},
      {"9000 dias antes do dia base recomeça em 1000", EncodeDate(1975, 11, 12), "1000"},
      {"9001 dias antes do dia base", EncodeDate(1975, 11, 11), "0999"},
      {"antes do dia 0, com hora", EncodeDateTime(1899, 12, 29, 18, 0, 0), "0289"},
  };
  for (const CasoFator& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(cob::FatorVencimento(c.data), QString::fromLatin1(c.fator));
  }
}

struct CasoCodigo {
  const char* nome;
  int banco;
  double vencimento;
  std::int64_t centavos;
  const char* campoLivre;
  const char* codigoBarras;
  const char* linha;
};

TEST(CodigoBarras, CodigoELinhaDeTitulos) {
  const CasoCodigo casos[] = {
      {"exemplo geral: soma 1010, resto 9, digito 2", 748, EncodeDate(2024, 7, 15), 15000,
       "3141592653589793238462643", "74892977800000150003141592653589793238462643",
       "74893.14158 92653.589793 32384.626431 2 97780000015000"},
      {"resto 0 da digito 1", 748, EncodeDate(2024, 7, 15), 15000, "2738067569193350564618508",
       "74891977800000150002738067569193350564618508",
       "74892.73800 67569.193351 05646.185081 1 97780000015000"},
      {"resto 1 da digito 1", 748, EncodeDate(2024, 7, 15), 15000, "1299722003322453832364056",
       "74891977800000150001299722003322453832364056",
       "74891.29978 22003.322454 38323.640565 1 97780000015000"},
      {"resto 10 da digito 1", 748, EncodeDate(2024, 7, 15), 15000, "0642792877574476216827521",
       "74891977800000150000642792877574476216827521",
       "74890.64274 92877.574472 62168.275212 1 97780000015000"},
  };
  for (const CasoCodigo& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString codigo = cob::MontarCodigoBarras(c.banco, c.vencimento, Money::FromCentavos(c.centavos),
                                                   QString::fromLatin1(c.campoLivre));
    EXPECT_EQ(codigo, QString::fromLatin1(c.codigoBarras));
    EXPECT_EQ(cob::LinhaDigitavel(codigo), QString::fromLatin1(c.linha));
    EXPECT_EQ(cob::LinhaDigitavelParaCodigoBarras(QString::fromLatin1(c.linha)), codigo);
  }
}

TEST(CodigoBarras, ValorEmCentavos) {
  EXPECT_EQ(cob::ValorCodigoBarras(Money()), QStringLiteral("0000000000"));
  EXPECT_EQ(cob::ValorCodigoBarras(Money::FromCentavos(9'999'999'999)), QStringLiteral("9999999999"));
  // Fractions of a cent: halves go to the even cent.
  EXPECT_EQ(cob::ValorCodigoBarras(Money::FromTenThousandths(150)), QStringLiteral("0000000002"));
  EXPECT_EQ(cob::ValorCodigoBarras(Money::FromTenThousandths(250)), QStringLiteral("0000000002"));
  EXPECT_EQ(cob::ValorCodigoBarras(Money::FromTenThousandths(251)), QStringLiteral("0000000003"));
}

struct CasoRecusa {
  const char* nome;
  std::function<void()> chamada;
  const char* mensagem;
};

TEST(CodigoBarras, RecusaOQueNaoCabeNoCodigo) {
  const Money cem = Money::FromCentavos(10000);
  const QString livre = QStringLiteral("3141592653589793238462643");
  const QString valido = QStringLiteral("74892977800000150003141592653589793238462643");
  const CasoRecusa casos[] = {
      {"valor de cem milhoes", [] { cob::ValorCodigoBarras(Money::FromCentavos(10'000'000'000)); },
       "Valor do documento não cabe no código de barras (de R$ 0,00 a R$ 99.999.999,99): R$ 100.000.000,00"},
      {"meio centavo abaixo de cem milhoes arredonda para fora",
       [] { cob::ValorCodigoBarras(Money::FromTenThousandths(999'999'999'950)); },
       "Valor do documento não cabe no código de barras (de R$ 0,00 a R$ 99.999.999,99): R$ 100.000.000,00"},
      {"valor negativo", [] { cob::ValorCodigoBarras(Money::FromCentavos(-1)); },
       "Valor do documento não cabe no código de barras (de R$ 0,00 a R$ 99.999.999,99): -R$ 0,01"},
      {"banco de quatro digitos", [&] { cob::CodigoBarrasSemDigito(1000, u"9778", cem, livre); },
       "Número do banco não cabe no código de barras (de 0 a 999): 1000"},
      {"banco negativo", [&] { cob::CodigoBarrasSemDigito(-1, u"9778", cem, livre); },
       "Número do banco não cabe no código de barras (de 0 a 999): -1"},
      {"fator de tres digitos", [&] { cob::CodigoBarrasSemDigito(748, u"978", cem, livre); },
       "Fator de vencimento inválido (deve ter 4 dígitos): \"978\""},
      {"campo livre vazio", [&] { cob::CodigoBarrasSemDigito(0, u"9778", cem, u""); },
       "Campo livre do código de barras inválido (deve ter 25 dígitos): \"\""},
      {"campo livre de 26 digitos", [&] { cob::CodigoBarrasSemDigito(748, u"9778", cem, livre + '1'); },
       "Campo livre do código de barras inválido (deve ter 25 dígitos): \"31415926535897932384626431\""},
      {"campo livre com letra", [&] { cob::CodigoBarrasSemDigito(748, u"9778", cem, u"31415926535897932384626X3"); },
       "Campo livre do código de barras inválido (deve ter 25 dígitos): \"31415926535897932384626X3\""},
      {"digito zero", [] { cob::InserirDigitoCodigoBarras(u"7489977800000150003141592653589793238462643", u"0"); },
       "Dígito verificador do código de barras inválido (deve ser de 1 a 9): \"0\""},
      {"digito que nao confere",
       [] { cob::InserirDigitoCodigoBarras(u"7489977800000150003141592653589793238462643", u"3"); },
       "Código de barras inválido (44 dígitos, moeda 9 na 4ª posição e dígito verificador na 5ª): "
       "\"74893977800000150003141592653589793238462643\""},
      {"linha de codigo curto", [] { cob::LinhaDigitavel(u"0009197780000015000"); },
       "Código de barras inválido (44 dígitos, moeda 9 na 4ª posição e dígito verificador na 5ª): "
       "\"0009197780000015000\""},
      {"linha de codigo com moeda 8", [] { cob::LinhaDigitavel(u"74882977800000150003141592653589793238462643"); },
       "Código de barras inválido (44 dígitos, moeda 9 na 4ª posição e dígito verificador na 5ª): "
       "\"74882977800000150003141592653589793238462643\""},
      {"linha de codigo com digito errado", [&] { cob::LinhaDigitavel(QString(valido).replace(4, 1, '3')); },
       "Código de barras inválido (44 dígitos, moeda 9 na 4ª posição e dígito verificador na 5ª): "
       "\"74893977800000150003141592653589793238462643\""},
      {"linha com campo 2 adulterado",
       [] { cob::LinhaDigitavelParaCodigoBarras(u"74893.14158 92653.589783 32384.626431 2 97780000015000"); },
       "Linha digitável inválida (47 dígitos e dígitos verificadores dos três primeiros campos): "
       "\"74893.14158 92653.589783 32384.626431 2 97780000015000\""},
      {"linha com hifen",
       [] { cob::LinhaDigitavelParaCodigoBarras(u"74893-14158 92653.589793 32384.626431 2 97780000015000"); },
       "Linha digitável inválida (47 dígitos e dígitos verificadores dos três primeiros campos): "
       "\"74893-14158 92653.589793 32384.626431 2 97780000015000\""},
      {"linha sem o ultimo digito",
       [] { cob::LinhaDigitavelParaCodigoBarras(u"74893.14158 92653.589793 32384.626431 2 9778000001500"); },
       "Linha digitável inválida (47 dígitos e dígitos verificadores dos três primeiros campos): "
       "\"74893.14158 92653.589793 32384.626431 2 9778000001500\""},
      {"linha com digito geral errado",
       [] { cob::LinhaDigitavelParaCodigoBarras(u"74893.14158 92653.589793 32384.626431 3 97780000015000"); },
       "Linha digitável inválida (47 dígitos e dígitos verificadores dos três primeiros campos): "
       "\"74893.14158 92653.589793 32384.626431 3 97780000015000\""},
  };
  for (const CasoRecusa& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      c.chamada();
      ADD_FAILURE() << "nao recusou";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
    }
  }
}

TEST(CodigoBarras, LinhaAceitaDigitosSemPontuacao) {
  EXPECT_EQ(cob::LinhaDigitavelParaCodigoBarras(u"74893141589265358979332384626431297780000015000"),
            QStringLiteral("74892977800000150003141592653589793238462643"));
}

// The interbank rules written out again, independently of the code under
// test, to check everything it produces.
int Mod11Febraban(const QString& s) {
  int soma = 0, peso = 2;
  for (int i = s.size() - 1; i >= 0; --i) {
    soma += s[i].digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

int Mod10Campo(const QString& s) {
  int soma = 0, peso = 2;
  for (int i = s.size() - 1; i >= 0; --i) {
    const int p = s[i].digitValue() * peso;
    soma += p / 10 + p % 10;
    peso = 3 - peso;
  }
  return (10 - soma % 10) % 10;
}

TEST(CodigoBarras, PropriedadesEmTitulosAleatorios) {
  std::mt19937_64 gerador(20240715);
  std::uniform_int_distribution<int> banco(0, 999), dia(36710 - 20000, 36710 + 30000), digito(0, 9);
  std::uniform_int_distribution<std::int64_t> centavos(0, 9'999'999'999);
  std::uniform_real_distribution<double> hora(0.0, 0.99);
  const QRegularExpression formato(QStringLiteral("^\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14}$"));

  for (int i = 0; i < 3000; ++i) {
    const int b = banco(gerador);
    const int d = dia(gerador);
    const std::int64_t v = i % 7 == 0 ? 0 : centavos(gerador) >> (i % 30);
    QString livre;
    for (int k = 0; k < 25; ++k) livre += QChar('0' + digito(gerador));
    SCOPED_TRACE(QStringLiteral("banco %1 dia %2 centavos %3 livre %4").arg(b).arg(d).arg(v).arg(livre).toStdString());

    // 1997-10-08 (factor 0001) to 2049-10-13 (the last 9999): a date
    // outside has no factor of its own (1997-10-07, factor 0000, reads as
    // no due date).
    const double vencimento = d + hora(gerador);
    if (d < 35711 || d > 54709) {
      EXPECT_THROW(cob::MontarCodigoBarras(b, vencimento, Money::FromCentavos(v), livre), ECobException);
      continue;
    }
    const QString codigo = cob::MontarCodigoBarras(b, vencimento, Money::FromCentavos(v), livre);
    ASSERT_EQ(codigo.size(), 44);
    int fator = (d - 36710) % 9000 + 1000;
    if (fator < 0) fator = 0;
    const QString semDigito = codigo.left(4) + codigo.mid(5);
    EXPECT_EQ(semDigito, QStringLiteral("%1").arg(b, 3, 10, QChar('0')) + '9' +
                             QStringLiteral("%1").arg(fator, 4, 10, QChar('0')) +
                             QStringLiteral("%1").arg(v, 10, 10, QChar('0')) + livre);
    EXPECT_EQ(codigo[4].digitValue(), Mod11Febraban(semDigito));

    const QString linha = cob::LinhaDigitavel(codigo);
    ASSERT_TRUE(formato.match(linha).hasMatch()) << linha.toStdString();
    const QString digitos = QString(linha).remove('.').remove(' ');
    EXPECT_EQ(digitos.left(9), codigo.left(3) + '9' + codigo.mid(19, 5));
    EXPECT_EQ(digitos[9].digitValue(), Mod10Campo(digitos.left(9)));
    EXPECT_EQ(digitos.mid(10, 10), codigo.mid(24, 10));
    EXPECT_EQ(digitos[20].digitValue(), Mod10Campo(digitos.mid(10, 10)));
    EXPECT_EQ(digitos.mid(21, 10), codigo.mid(34, 10));
    EXPECT_EQ(digitos[31].digitValue(), Mod10Campo(digitos.mid(21, 10)));
    EXPECT_EQ(digitos.mid(32), codigo.mid(4, 15));
    EXPECT_EQ(cob::LinhaDigitavelParaCodigoBarras(linha), codigo);

    // One digit of the line typed wrong: the field digits catch every such
    // error in fields 1 to 3 and in the check digit itself; in field 5 only
    // the barcode digit guards, and it cannot tell apart the remainders 0, 1
    // and 10, which all give 1.
    QString errada = digitos;
    const int pos = static_cast<int>(gerador() % 47);
    errada[pos] = QChar('0' + (errada[pos].digitValue() + 1 + static_cast<int>(gerador() % 9)) % 10);
    const bool passaDespercebido =
        pos > 32 && Mod11Febraban(codigo.left(4) + errada.mid(33) + codigo.mid(19)) == codigo[4].digitValue();
    if (passaDespercebido) {
      EXPECT_EQ(cob::LinhaDigitavelParaCodigoBarras(errada), codigo.left(5) + errada.mid(33) + codigo.mid(19));
    } else {
      EXPECT_THROW(cob::LinhaDigitavelParaCodigoBarras(errada), ECobException) << "posicao " << pos;
    }
  }
}

}  // namespace
