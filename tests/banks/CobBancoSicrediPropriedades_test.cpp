// Every Sicredi barcode and line checked against the interbank and Sicredi
// rules written out again here, over many random titles; beside them, worked
// examples with their results written out by hand, which hold both the
// rules below and the code to the published figures.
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

// The rules above on the published worked examples: the nosso número of
// cooperative 0101, posto 23, code 45678, 2024, byte 2, sequence 00012; its
// free field; its barcode due on 2024-04-10 for 150.00; and the interbank
// example of a line (free field 3141592653589793238462643, due on 2024-07-15
// for 150.00).
TEST(SicrediRegras, ConferemComOsExemplosPublicados) {
  EXPECT_EQ(SomaPesos2a9(QStringLiteral("0101234567824200012")), 230);
  EXPECT_EQ(DigitoSicredi(QStringLiteral("0101234567824200012")), 1);  // remainder 10
  EXPECT_EQ(SomaPesos2a9(QStringLiteral("112420001210101234567810")), 309);
  EXPECT_EQ(DigitoSicredi(QStringLiteral("112420001210101234567810")), 0);  // remainder 1
  EXPECT_EQ(DigitoCodigo(QStringLiteral("7489968200000150001124200012101012345678100")), 4);  // remainder 7
  EXPECT_EQ(DigitoCodigo(QStringLiteral("7489977800000150003141592653589793238462643")), 2);  // remainder 9
  EXPECT_EQ(DigitoCampoLinha(QStringLiteral("748931415")), 8);
  EXPECT_EQ(DigitoCampoLinha(QStringLiteral("9265358979")), 3);
  EXPECT_EQ(DigitoCampoLinha(QStringLiteral("3238462643")), 1);
}

// Titles worked out by hand: the nosso número document and its weighted sum,
// the free field's 24 digits and theirs, the factor, the barcode's 43 digits
// and theirs, then the line's three fields under modulo 10.
struct ExemploSicredi {
  const char* nome;
  const char* agencia;
  const char* posto;
  const char* codigo;
  const char* modalidade;
  TCobResponEmissao respon;
  int anoDocumento, mesDocumento, diaDocumento;
  const char* geracao;
  const char* sequencia;
  int anoVencimento, mesVencimento, diaVencimento;
  qint64 centavos;
  const char* campoNossoNumero;
  const char* codigoBarras;
  const char* linha;
};

const ExemploSicredi kExemplos[] = {
    // 0101234567824200012: sum 230, remainder 10, digit 1; free field sum
    // 309, remainder 1, digit 0; factor 9682; code sum 667, remainder 7,
    // digit 4; fields 748911242 -> 0, 0001210101 -> 0, 2345678100 -> 6.
    {"exemplo do banco", "0101", "23", "45678", "", tbCliEmite, 2024, 3, 15, "2", "00012", 2024, 4, 10, 15000,
     "24/200012-1", "74894968200000150001124200012101012345678100",
     "74891.12420 00012.101010 23456.781006 4 96820000015000"},
    // 0710051234525498765: sum 344, remainder 3, digit 8; free field
    // 312549876580710051234510: sum 490, remainder 6, digit 5; the day
    // after factor 9999 starts again at 1000; code sum 851, remainder 4,
    // digit 7; fields 748931254 -> 1, 9876580710 -> 6, 0512345105 -> 5.
    {"modalidade 3, fator que recomeça em 1000", "0710", "05", "12345", "3", tbCliEmite, 2025, 1, 2, "4", "98765",
     2025, 2, 22, 123456789, "25/498765-8", "74897100001234567893125498765807100512345105",
     "74893.12541 98765.807106 05123.451055 7 10000123456789"},
    // 2207990000100900001: sum 279, remainder 4, digit 7; free field sum
    // 268, remainder 4, digit 7; factor 9999, the largest amount; code sum
    // 1082, remainder 4, digit 7; fields 748911009 -> 3, 0000172207 -> 3,
    // 9900001107 -> 4.
    {"ano 2000, fator 9999, maior valor", "2207", "99", "00001", "", tbCliEmite, 2000, 1, 1, "9", "00001", 2025, 2,
     21, 9'999'999'999, "00/900001-7", "74897999999999999991100900001722079900001107",
     "74891.10093 00001.722073 99000.011074 7 99999999999999"},
    // 0434018888823354321: sum 354, remainder 2, digit 9; free field sum
    // 487, remainder 3, digit 8; factor 2952 (1952 days after 2025-02-22);
    // code sum 817, remainder 3, digit 8; fields 748911233 -> 9,
    // 5432190434 -> 1, 0188888108 -> 1.
    {"banco emite, com nosso numero; um centavo", "0434", "01", "88888", "", tbBancoEmite, 2023, 12, 31, "3",
     "54321", 2030, 6, 28, 1, "23/354321-9", "74898295200000000011123354321904340188888108",
     "74891.12339 54321.904341 01888.881081 8 29520000000001"},
};

TEST_F(Sicredi, ExemplosCalculadosAMao) {
  for (const ExemploSicredi& e : kExemplos) {
    SCOPED_TRACE(e.nome);
    Cedente().SetAgencia(QString::fromLatin1(e.agencia));
    Cedente().SetAgenciaDigito(QString::fromLatin1(e.posto));
    Cedente().SetCodigoCedente(QString::fromLatin1(e.codigo));
    Cedente().SetModalidade(QString::fromLatin1(e.modalidade));
    Cedente().SetResponEmissao(e.respon);
    titulo->SetCodigoGeracao(QString::fromLatin1(e.geracao));
    titulo->SetNossoNumero(QString::fromLatin1(e.sequencia));
    titulo->SetDataDocumento(cob::EncodeDate(e.anoDocumento, e.mesDocumento, e.diaDocumento));
    titulo->SetVencimento(cob::EncodeDate(e.anoVencimento, e.mesVencimento, e.diaVencimento));
    titulo->setValorDocumento(cob::Money::FromCentavos(e.centavos));

    EXPECT_EQ(Banco().MontarCampoNossoNumero(titulo), QString::fromLatin1(e.campoNossoNumero));
    const QString barras = Banco().MontarCodigoBarras(titulo);
    EXPECT_EQ(barras, QString::fromLatin1(e.codigoBarras));
    const QString linha = QString::fromLatin1(e.linha);
    EXPECT_EQ(Banco().MontarLinhaDigitavel(barras, titulo), linha);
    EXPECT_EQ(cob::LinhaDigitavelParaCodigoBarras(linha), QString::fromLatin1(e.codigoBarras));
  }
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
