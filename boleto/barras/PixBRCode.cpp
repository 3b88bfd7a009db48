#include "boleto/barras/PixBRCode.h"

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob {
namespace {

constexpr int kTamanhoCEP = 8;
// 99 characters of account information less "0014br.gov.bcb.pix" and "25LL".
constexpr int kTamanhoURL = 77;

// Name and city: accents dropped, only printable ASCII, cut to the field's
// size. A payer's bank refuses a payload where one of them is empty.
struct CampoRecebedor {
  const char* id;
  const char* descricao;
  QString TPixCobrancaDinamica::*valor;
  int tamanho;
};

constexpr CampoRecebedor kCamposRecebedor[] = {
    {"59", "nome do recebedor", &TPixCobrancaDinamica::NomeRecebedor, 25},
    {"60", "cidade do recebedor", &TPixCobrancaDinamica::CidadeRecebedor, 15},
};

QString TextoEMV(const TPixCobrancaDinamica& ACobranca, const CampoRecebedor& ACampo) {
  const QString& original = ACobranca.*ACampo.valor;
  QString texto;
  for (QChar c : TiraAcentos(original.trimmed()))
    if (c.unicode() >= 0x20 && c.unicode() <= 0x7E) texto += c;
  texto = texto.left(ACampo.tamanho).trimmed();
  if (texto.isEmpty())
    throw ECobException(CobErros::kPixCampoVazio.arg(QLatin1String(ACampo.id), QLatin1String(ACampo.descricao)) +
                        u'"' + original + u'"');
  return PixCampoEMV(QLatin1String(ACampo.id), texto);
}

// The URL without "https://"; raises kPixURLInvalida for one that would not
// fit or that holds nothing beyond a protocol ("https://", "http://").
QString URLEMV(const QString& AURL) {
  QString url = AURL.trimmed();
  const QLatin1String https("https://");
  if (url.startsWith(https, Qt::CaseInsensitive)) url = url.mid(https.size());
  bool ascii = true;
  for (QChar c : url) ascii = ascii && c.unicode() > 0x20 && c.unicode() <= 0x7E;
  const qsizetype protocolo = url.indexOf(QLatin1String("://"));
  const bool soProtocolo = url.isEmpty() || (protocolo >= 0 && protocolo + 3 == url.size());
  if (!ascii || soProtocolo || url.size() > kTamanhoURL)
    throw ECobException(CobErros::kPixURLInvalida + u'"' + AURL + u'"');
  return url;
}

}  // namespace

QString PixCampoEMV(const QString& AId, const QString& AValor) {
  return AId + IntToStrZero(AValor.size(), 2) + AValor;
}

std::uint16_t PixCRC16(QByteArrayView ADados) {
  std::uint16_t crc = 0xFFFF;
  for (char byte : ADados) {
    crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(byte) << 8);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                           : static_cast<std::uint16_t>(crc << 1);
  }
  return crc;
}

QString PixBRCodeDinamico(const TPixCobrancaDinamica& ACobranca) {
  const QString url = URLEMV(ACobranca.URL);
  QString recebedor;
  for (const CampoRecebedor& campo : kCamposRecebedor) recebedor += TextoEMV(ACobranca, campo);

  QString payload = PixCampoEMV(QStringLiteral("00"), QStringLiteral("01")) +
                    PixCampoEMV(QStringLiteral("01"), QStringLiteral("12")) +
                    PixCampoEMV(QStringLiteral("26"),
                                PixCampoEMV(QStringLiteral("00"), QStringLiteral("br.gov.bcb.pix")) +
                                    PixCampoEMV(QStringLiteral("25"), url)) +
                    PixCampoEMV(QStringLiteral("52"), QStringLiteral("0000")) +
                    PixCampoEMV(QStringLiteral("53"), QStringLiteral("986")) +
                    PixCampoEMV(QStringLiteral("58"), QStringLiteral("BR")) + recebedor +
                    PixCampoEMV(QStringLiteral("61"),
                                PadLeft(OnlyNumber(ACobranca.CEP), kTamanhoCEP, QLatin1Char('0'))) +
                    PixCampoEMV(QStringLiteral("62"), PixCampoEMV(QStringLiteral("05"), QStringLiteral("***"))) +
                    QStringLiteral("6304");
  const std::uint16_t crc = PixCRC16(payload.toLatin1());
  return payload + QString::number(crc, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

}  // namespace cob
