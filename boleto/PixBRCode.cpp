#include "boleto/PixBRCode.h"

#include "boleto/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob {
namespace {

constexpr int kTamanhoNome = 25;
constexpr int kTamanhoCidade = 15;
constexpr int kTamanhoCEP = 8;
// 99 characters of account information less "0014br.gov.bcb.pix" and "25LL".
constexpr int kTamanhoURL = 77;

QString TextoEMV(const QString& AValor, int ATamanho) {
  QString texto;
  for (QChar c : TiraAcentos(AValor.trimmed()))
    if (c.unicode() >= 0x20 && c.unicode() <= 0x7E) texto += c;
  // Trimming after the cut drops a blank left at the end, so "Sao Paulo Capital X" cut to 15 gives
  // "Sao Paulo Capit".
  return texto.left(ATamanho).trimmed();
}

QString SemProtocolo(const QString& AURL) {
  const QString url = AURL.trimmed();
  const QLatin1String https("https://");
  return url.startsWith(https, Qt::CaseInsensitive) ? url.mid(https.size()) : url;
}

}  // namespace

QString PixCampoEMV(const QString& AId, const QString& AValor) {
  // The length counts UTF-16 units, which match bytes only because callers pass ASCII. For
  // example, ("58", "BR") gives "5802BR".
  return AId + IntToStrZero(AValor.size(), 2) + AValor;
}

// CRC-16 with polynomial 0x1021 and start value 0xFFFF, most significant bit first.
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
  const QString url = SemProtocolo(ACobranca.URL);
  bool ascii = true;
  // Since the test is > 0x20, a blank also fails it.
  for (QChar c : url) ascii = ascii && c.unicode() > 0x20 && c.unicode() <= 0x7E;
  if (!ascii || url.size() > kTamanhoURL)
    throw ECobException(CobErros::kPixURLInvalida + u'"' + ACobranca.URL + u'"');

  QString payload = PixCampoEMV(QStringLiteral("00"), QStringLiteral("01")) +
                    PixCampoEMV(QStringLiteral("01"), QStringLiteral("12")) +
                    PixCampoEMV(QStringLiteral("26"),
                                PixCampoEMV(QStringLiteral("00"), QStringLiteral("br.gov.bcb.pix")) +
                                    PixCampoEMV(QStringLiteral("25"), url)) +
                    PixCampoEMV(QStringLiteral("52"), QStringLiteral("0000")) +
                    PixCampoEMV(QStringLiteral("53"), QStringLiteral("986")) +
                    PixCampoEMV(QStringLiteral("58"), QStringLiteral("BR")) +
                    PixCampoEMV(QStringLiteral("59"), TextoEMV(ACobranca.NomeRecebedor, kTamanhoNome)) +
                    PixCampoEMV(QStringLiteral("60"), TextoEMV(ACobranca.CidadeRecebedor, kTamanhoCidade)) +
                    PixCampoEMV(QStringLiteral("61"),
                                PadLeft(OnlyNumber(ACobranca.CEP), kTamanhoCEP, QLatin1Char('0'))) +
                    PixCampoEMV(QStringLiteral("62"), PixCampoEMV(QStringLiteral("05"), QStringLiteral("***"))) +
                    QStringLiteral("6304");
  const std::uint16_t crc = PixCRC16(payload.toLatin1());
  // The padding keeps four digits; 0x0A3F prints "A3F" and becomes "0A3F".
  return payload + QString::number(crc, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

}  // namespace cob
