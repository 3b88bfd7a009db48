/*
 * Tests the dynamic PIX BR Code payload that PixBRCodeDinamico builds from a receiver name, city,
 * postal code and URL. The payload is a chain of fields, each a two-digit id, a two-digit length
 * and the value. Campos parses that chain back so tests can check single fields, including those
 * nested inside fields 26 and 62. The CRC in field 63 is checked against PixCRC16 and its known
 * check values. Other tests cover how names, cities and postal codes are cut and cleaned, which
 * URLs are refused and with what message, and a round trip through libqrencode and zbarimg.
 */
#include "boleto/barras/PixBRCode.h"

#include <gtest/gtest.h>
#include <qrencode.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

namespace {

using cob::PixBRCodeDinamico;
using cob::TPixCobrancaDinamica;

const QString kURL = QStringLiteral("https://pix.sicredi.com.br/qr/v2/cobv/9d36b84fc70b478fb95c12729b90ca25");

// The refusal of a URL; the URL follows in double quotes.
const QString kUrlRecusada = QStringLiteral(
    "URL do PIX inválida para o QR Code (campo 25: servidor e caminho https, de 1 a 77 caracteres ASCII sem "
    "espaços além do \"https://\"): ");

// Brace order follows TPixCobrancaDinamica: receiver name, city, postal code, URL. The name is
// longer than 25 characters, so every payload built from it goes through the cut.
TPixCobrancaDinamica Cobranca() {
  return {QStringLiteral("SINDICATO DOS EMPREGADOS NO COMERCIO"), QStringLiteral("PORTO ALEGRE"),
          QStringLiteral("90000-000"), kURL};
}

// Reads id / two-digit length / value fields, failing the test on a
// length that runs past the end.
QMap<QString, QString> Campos(const QString& APayload) {
  // A repeated id keeps only its last value, since QMap::insert replaces.
  QMap<QString, QString> campos;
  // Traced on "000201010212": id "00", length "02", value "01", then i moves to 6 for id "01",
  // length "02", value "12", and stops at 12. Failed EXPECTs do not stop the loop; a length that
  // runs too far moves i past the end and ends it.
  for (qsizetype i = 0; i < APayload.size();) {
    EXPECT_LE(i + 4, APayload.size()) << "field header cut at " << i;
    const QString id = APayload.mid(i, 2);
    bool ok = false;
    const int tamanho = APayload.mid(i + 2, 2).toInt(&ok);
    EXPECT_TRUE(ok) << "length of field " << id.toStdString();
    EXPECT_LE(i + 4 + tamanho, APayload.size()) << "field " << id.toStdString() << " runs past the end";
    campos.insert(id, APayload.mid(i + 4, tamanho));
    i += 4 + tamanho;
  }
  return campos;
}

TEST(PixCRC16, KnownCheckValues) {
  struct Caso {
    const char* dados;
    std::uint16_t crc;
  };
  const Caso casos[] = {
      {"123456789", 0x29B1},  // the standard check value of CRC-16/CCITT-FALSE
      {"", 0xFFFF},           // nothing read: the initial value
      {"A", 0xB915},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dados);
    EXPECT_EQ(cob::PixCRC16(QByteArrayView(c.dados)), c.crc);
  }
}

// Field 26 is 84 long: 18 for "0014br.gov.bcb.pix", 4 for the header "2562" and 62 for the URL.
// Field 59 is 24 long once the blank is dropped.
TEST(PixBRCodeDinamico, WholePayloadAsComputedByHand) {
  // Name cut to 25 and the blank at the cut dropped; CEP digits; no https://.
  EXPECT_EQ(PixBRCodeDinamico(Cobranca()),
            "00020101021226840014br.gov.bcb.pix2562pix.sicredi.com.br/qr/v2/cobv/"
            "9d36b84fc70b478fb95c12729b90ca255204000053039865802BR5924SINDICATO DOS EMPREGADOS"
            "6012PORTO ALEGRE61089000000062070503***6304D714");
}

TEST(PixBRCodeDinamico, FieldsAndCrcReadBack) {
  const QString payload = PixBRCodeDinamico(Cobranca());
  const QMap<QString, QString> campos = Campos(payload);
  EXPECT_EQ(campos.value("00"), "01");
  EXPECT_EQ(campos.value("01"), "12");
  const QMap<QString, QString> conta = Campos(campos.value("26"));
  EXPECT_EQ(conta.value("00"), "br.gov.bcb.pix");
  EXPECT_EQ(conta.value("25"), kURL.mid(8));
  EXPECT_EQ(campos.value("53"), "986");
  EXPECT_EQ(campos.value("58"), "BR");
  EXPECT_EQ(Campos(campos.value("62")).value("05"), "***");
  // The CRC is the last four characters and covers everything before them, its own id and length
  // "6304" included, as the next lines check.
  ASSERT_TRUE(payload.endsWith(campos.value("63")));
  const QString semCrc = payload.chopped(4);
  EXPECT_TRUE(semCrc.endsWith("6304"));
  // Field 63 is hexadecimal, so base 16 reads it; toLatin1 gives the bytes the CRC runs over.
  EXPECT_EQ(campos.value("63").toUInt(nullptr, 16), cob::PixCRC16(semCrc.toLatin1()));
}

// The postal code keeps digits only and is made exactly 8 long: "12345" is padded with zeros on
// the left, an empty one becomes eight zeros, and "123456789" loses its last digit. Accented
// letters lose the accent, and the city is cut to 15 characters.
TEST(PixBRCodeDinamico, MerchantTextsAndPostalCode) {
  struct Caso {
    const char* nome;
    QString nomeEntrada, cidadeEntrada, cepEntrada;
    QString nome59, cidade60, cep61;
  };
  const Caso casos[] = {
      {"punctuated CEP keeps all its digits", "Sindicato", "Canoas", "90000-000", "Sindicato", "Canoas", "90000000"},
      {"five-digit CEP padded on the left", "Sindicato", "Canoas", "12345", "Sindicato", "Canoas", "00012345"},
      {"empty CEP", "Sindicato", "Canoas", "", "Sindicato", "Canoas", "00000000"},
      {"longer CEP keeps its first 8", "Sindicato", "Canoas", "123456789", "Sindicato", "Canoas", "12345678"},
      {"accents dropped", QString::fromUtf8("União São João"), QString::fromUtf8("Jaraguá"), "89250000",
       "Uniao Sao Joao", "Jaragua", "89250000"},
      {"city cut to 15", "Sindicato", QString::fromUtf8("Santana do Livramento"), "97573000", "Sindicato",
       "Santana do Livr", "97573000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QMap<QString, QString> campos =
        Campos(PixBRCodeDinamico({c.nomeEntrada, c.cidadeEntrada, c.cepEntrada, kURL}));
    EXPECT_EQ(campos.value("59"), c.nome59);
    EXPECT_EQ(campos.value("60"), c.cidade60);
    EXPECT_EQ(campos.value("61"), c.cep61);
  }
}

TEST(PixBRCodeDinamico, UrlThatCannotBeEncodedIsRefused) {
  const QString longa = QStringLiteral("https://") + QString(78, u'a');
  const QString comEspaco = QStringLiteral("https://pix.exemplo.com/qr/a b");
  // No location: no server, another protocol, a server name that is none.
  const QStringList semLocal = {"https:///", "https:///qr/1", "?", "/qr/1", "http://x", "ftp://pix.com/a",
                                "https://http://x", "pix..com/a", ".pix.com/a", "pix.com./a", "pix.com:/a",
                                "pix.com:123456/a", "pix.com:80x/a", "pix_com/a", "pix.com\\a",
                                QString::fromUtf8("piх.com/a")};  // a Cyrillic "х"
  QStringList recusadas = {longa, comEspaco};
  recusadas += semLocal;
  for (const QString& url : recusadas) {
    SCOPED_TRACE(url.toStdString());
    TPixCobrancaDinamica cobranca = Cobranca();
    cobranca.URL = url;
    try {
      PixBRCodeDinamico(cobranca);
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      // The URL is quoted exactly as passed, without trimming and with its protocol.
      EXPECT_EQ(e.Mensagem(), kUrlRecusada + '"' + url + '"');
    }
  }
  // 77 characters after the protocol still fit.
  TPixCobrancaDinamica cobranca = Cobranca();
  cobranca.URL = QStringLiteral("https://") + QString(77, u'a');
  // Field 25 is read from inside field 26, hence the two Campos calls.
  EXPECT_EQ(Campos(Campos(PixBRCodeDinamico(cobranca)).value("26")).value("25").size(), 77);
  // Locations of every form: a bare server, a port, a path, a query.
  for (const char* url : {"https://x", "pix.exemplo.com.br/qr/1", "HTTPS://qr-pix.sicredi.com.br:8443/v2/cobv/ab?x=1",
                          "https://pix.com?id=9", "https://pix.com#a"}) {
    SCOPED_TRACE(url);
    cobranca.URL = QString::fromLatin1(url);
    const QString esperada = cobranca.URL.startsWith("HTTPS://", Qt::CaseInsensitive) ? cobranca.URL.mid(8) : cobranca.URL;
    EXPECT_EQ(Campos(Campos(PixBRCodeDinamico(cobranca)).value("26")).value("25"), esperada);
  }
}

// A payer's bank refuses a payload with an empty name or city ("5900",
// "6000") or with no location ("2500"): it is not built.
TEST(PixBRCodeDinamico, EmptyFieldsAreRefusedNamingTheField) {
  // Prefixes of the two refusals; as for URLs, the rejected input follows in double quotes.
  const QString nome = QStringLiteral("Campo 59 do QR Code PIX (nome do recebedor) sem nenhum caractere que o QR Code "
                                      "aceite: ");
  const QString cidade = QStringLiteral("Campo 60 do QR Code PIX (cidade do recebedor) sem nenhum caractere que o QR "
                                        "Code aceite: ");
  struct Caso {
    const char* nome;
    QString nomeRecebedor, cidadeRecebedor, url;
    QString mensagem;  // empty: built
  };
  const Caso casos[] = {
      {"empty name", "", "Canoas", kURL, nome + "\"\""},
      {"blank name", "   ", "Canoas", kURL, nome + "\"   \""},
      {"name of characters the QR code cannot take", QString::fromUtf8("€™"), "Canoas", kURL,
       nome + QString::fromUtf8("\"€™\"")},
      {"empty city", "Sindicato", "", kURL, cidade + "\"\""},
      {"city of characters the QR code cannot take", "Sindicato", QString::fromUtf8("東京"), kURL,
       cidade + QString::fromUtf8("\"東京\"")},
      {"no URL", "Sindicato", "Canoas", "", kUrlRecusada + "\"\""},
      {"only the protocol", "Sindicato", "Canoas", "https://", kUrlRecusada + "\"https://\""},
      {"only the protocol, upper case and blanks", "Sindicato", "Canoas", " HTTPS:// ",
       kUrlRecusada + "\" HTTPS:// \""},
      {"only another protocol", "Sindicato", "Canoas", "http://", kUrlRecusada + "\"http://\""},
      {"one letter left of each", QString::fromUtf8("É€"), QString::fromUtf8("東a"), "https://x", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QString mensagem;
    QString payload;
    try {
      // The postal code is fixed; only name, city and URL vary between cases.
      payload = PixBRCodeDinamico({c.nomeRecebedor, c.cidadeRecebedor, "90000000", c.url});
    } catch (const ECobException& e) {
      mensagem = e.Mensagem();
    }
    // An empty message on both sides means the payload was built.
    EXPECT_EQ(mensagem, c.mensagem);
    // For the one case that is built, "É€" leaves "E" and "東a" leaves "a": the accent is dropped
    // and so are characters the code cannot take.
    if (c.mensagem.isEmpty()) {
      const QMap<QString, QString> campos = Campos(payload);
      EXPECT_EQ(campos.value("59"), "E");
      EXPECT_EQ(campos.value("60"), "a");
      EXPECT_EQ(Campos(campos.value("26")).value("25"), "x");
    }
  }
}

// Renders the payload as a QR code with libqrencode into a grey-map image
// and reads it back with zbarimg, a decoder that shares nothing with us.
TEST(PixBRCodeDinamico, ReadBackByAnIndependentDecoder) {
  // A missing decoder fails the test; it is not skipped.
  const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  ASSERT_FALSE(zbarimg.isEmpty()) << "zbarimg (package zbar-tools) not installed";
  const QString payload = PixBRCodeDinamico(Cobranca());
  const QByteArray bytes = payload.toUtf8();

  // Version 0 lets libqrencode pick the smallest version that holds the bytes, at error-correction
  // level M. This payload is ASCII, so its UTF-8 bytes are its characters.
  QRcode* qr = QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M);
  ASSERT_NE(qr, nullptr);
  constexpr int kEscala = 4, kMargem = 4;
  // Each module becomes a 4 by 4 pixel block, with a 4-module light border around the symbol; a
  // 25-module code gives (25 + 8) * 4 = 132 pixels a side.
  const int lado = (qr->width + 2 * kMargem) * kEscala;
  // Binary greyscale PGM header: P5, width, height and a maximum grey of 255. One byte per pixel
  // follows, row by row.
  QByteArray imagem = QByteArray("P5\n") + QByteArray::number(lado) + ' ' + QByteArray::number(lado) + "\n255\n";
  for (int y = 0; y < lado; ++y) {
    for (int x = 0; x < lado; ++x) {
      // From pixel to module, y = 20 gives 20 / 4 - 4 = 1, the second module row. Negative values,
      // or values of width or more, fall in the border and stay light.
      const int my = y / kEscala - kMargem, mx = x / kEscala - kMargem;
      const bool escuro = my >= 0 && mx >= 0 && my < qr->width && mx < qr->width &&
                          (qr->data[my * qr->width + mx] & 1);
      imagem.append(escuro ? char(0) : char(255));
    }
  }
  // Freed before the file steps, whose ASSERTs may return early.
  QRcode_free(qr);

  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  QFile arquivo(pasta.filePath(QStringLiteral("pix.pgm")));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(imagem);
  arquivo.close();

  QProcess leitor;
  // --raw prints only the decoded data without the symbol-type prefix, and -q drops the summary.
  leitor.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), arquivo.fileName()});
  ASSERT_TRUE(leitor.waitForFinished(30000));
  ASSERT_EQ(leitor.exitCode(), 0) << leitor.readAllStandardError().toStdString();
  // trimmed removes the line break that ends the output of zbarimg.
  EXPECT_EQ(QString::fromUtf8(leitor.readAllStandardOutput()).trimmed(), payload);
}

}  // namespace
