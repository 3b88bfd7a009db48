// Every Sicredi barcode and line checked against the interbank and Sicredi
// rules written out again here, over many random titles.
#include <QDate>
#include <QRegularExpression>
#include <random>

#include "SicrediFixture.h"
#include "boleto/barras/CodigoBarras.h"
#include "boleto/base/Dates.h"

namespace {

int SomaPesos2a9(const QString& s) {
  int soma = 0, peso = 2;
  for (int i = s.size() - 1; i >= 0; --i) {
    soma += s[i].digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  return soma;
}

// Nosso número and free field: remainders 0 and 1 give 0.
int DigitoSicredi(const QString& s) {
  const int r = SomaPesos2a9(s) % 11;
  return r <= 1 ? 0 : 11 - r;
}

// Barcode: never 0.
int DigitoCodigo(const QString& s) {
  const int d = 11 - SomaPesos2a9(s) % 11;
  return d >= 10 ? 1 : d;
}

int DigitoCampoLinha(const QString& s) {
  int soma = 0, peso = 2;
  for (int i = s.size() - 1; i >= 0; --i) {
    const int p = s[i].digitValue() * peso;
    soma += p / 10 + p % 10;
    peso = 3 - peso;
  }
  return (10 - soma % 10) % 10;
}

QString Zeros(qint64 valor, int tamanho) { return QStringLiteral("%1").arg(valor, tamanho, 10, QLatin1Char('0')); }

TEST_F(Sicredi, CodigosELinhasDeTitulosAleatorios) {
  std::mt19937_64 g(748);
  const auto sorteio = [&](qint64 de, qint64 ate) { return std::uniform_int_distribution<qint64>(de, ate)(g); };
  const QRegularExpression formato(QStringLiteral("^\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14}$"));
  const QDate dia0(1899, 12, 30);

  for (int i = 0; i < 2000; ++i) {
    const QString agencia = Zeros(sorteio(1, 9999), 4);
    const QString posto = Zeros(sorteio(0, 99), 2);
    const QString codigo = Zeros(sorteio(0, 99999), 5);
    const QString modalidade = sorteio(0, 2) == 0 ? QString() : QString::number(sorteio(0, 9));
    const QString geracao = QString::number(sorteio(2, 9));
    const QString sequencia = Zeros(sorteio(1, 99999), 5);
    const int diaDocumento = static_cast<int>(sorteio(32874, 58000));
    // The dates the factor says: 1997-10-08 to 2049-10-13.
    const int diaVencimento = static_cast<int>(sorteio(35711, 54709));
    const qint64 centavos = sorteio(0, 9'999'999'999) >> sorteio(0, 30);
    SCOPED_TRACE(QStringLiteral("ag %1 posto %2 cod %3 mod '%4' ger %5 seq %6 doc %7 venc %8 centavos %9")
                     .arg(agencia, posto, codigo, modalidade, geracao, sequencia)
                     .arg(diaDocumento)
                     .arg(diaVencimento)
                     .arg(centavos)
                     .toStdString());

    Cedente().SetAgencia(agencia);
    Cedente().SetAgenciaDigito(posto);
    Cedente().SetCodigoCedente(codigo);
    Cedente().SetModalidade(modalidade);
    Cedente().SetResponEmissao(i % 2 ? tbCliEmite : tbBancoEmite);
    titulo->SetCodigoGeracao(geracao);
    titulo->SetNossoNumero(sequencia);
    titulo->SetDataDocumento(diaDocumento);
    titulo->SetVencimento(diaVencimento + 0.25);
    titulo->setValorDocumento(cob::Money::FromCentavos(centavos));

    const QString ano = Zeros(dia0.addDays(diaDocumento).year() % 100, 2);
    const QString digitoNosso =
        QString::number(DigitoSicredi(agencia + posto + codigo + ano + geracao + sequencia));
    EXPECT_EQ(Banco().MontarCampoNossoNumero(titulo), ano + '/' + geracao + sequencia + '-' + digitoNosso);

    QString livre = (modalidade.isEmpty() ? QStringLiteral("1") : modalidade) + '1' + ano + geracao + sequencia +
                    digitoNosso + agencia + posto + codigo + QStringLiteral("10");
    livre += QString::number(DigitoSicredi(livre));
    int fator = (diaVencimento - 36710) % 9000 + 1000;
    if (fator < 0) fator = 0;
    const QString semDigito = QStringLiteral("7489") + Zeros(fator, 4) + Zeros(centavos, 10) + livre;

    const QString barras = Banco().MontarCodigoBarras(titulo);
    ASSERT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.left(4) + barras.mid(5), semDigito);
    EXPECT_EQ(barras[4].digitValue(), DigitoCodigo(semDigito));

    const QString linha = Banco().MontarLinhaDigitavel(barras, titulo);
    ASSERT_TRUE(formato.match(linha).hasMatch()) << linha.toStdString();
    const QString d = QString(linha).remove('.').remove(' ');
    EXPECT_EQ(d.left(9), QStringLiteral("7489") + livre.left(5));
    EXPECT_EQ(d[9].digitValue(), DigitoCampoLinha(d.left(9)));
    EXPECT_EQ(d.mid(10, 10), livre.mid(5, 10));
    EXPECT_EQ(d[20].digitValue(), DigitoCampoLinha(d.mid(10, 10)));
    EXPECT_EQ(d.mid(21, 10), livre.mid(15, 10));
    EXPECT_EQ(d[31].digitValue(), DigitoCampoLinha(d.mid(21, 10)));
    EXPECT_EQ(d.mid(32), barras.mid(4, 15));
    EXPECT_EQ(cob::LinhaDigitavelParaCodigoBarras(linha), barras);
    EXPECT_EQ(Banco().ConverterCodigoBarrasITF25ParaLinhaDigitavel(barras), d);
  }
}

}  // namespace
