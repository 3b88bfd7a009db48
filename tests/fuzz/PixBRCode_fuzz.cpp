// The dynamic PIX payload from any merchant name, city, CEP and URL (the
// input's lines, in that order): either refused with the engine's exception,
// or a payload whose fields read back in order, with a name, a city, an
// 8-digit CEP, a location URL (a server first, no protocol) and the right
// CRC.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "boleto/barras/PixBRCode.h"
#include "boleto/base/Error.h"

namespace {

void Exigir(bool ACondicao, const char* AQue) {
  if (ACondicao) return;
  std::fprintf(stderr, "PIX payload: %s\n", AQue);
  std::abort();
}

// The field's value at APos, which moves past it.
QString Campo(const QString& APayload, qsizetype& APos, const char* AId) {
  Exigir(APos + 4 <= APayload.size() && APayload.mid(APos, 2) == QLatin1String(AId), AId);
  bool ok = false;
  const int tamanho = APayload.mid(APos + 2, 2).toInt(&ok);
  Exigir(ok && APos + 4 + tamanho <= APayload.size(), "field length");
  const QString valor = APayload.mid(APos + 4, tamanho);
  APos += 4 + tamanho;
  return valor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
  const QStringList partes = QString::fromUtf8(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ATamanho))
                                 .split(QLatin1Char('\n'));
  cob::TPixCobrancaDinamica cobranca;
  cobranca.NomeRecebedor = partes.value(0);
  cobranca.CidadeRecebedor = partes.value(1);
  cobranca.CEP = partes.value(2);
  cobranca.URL = partes.value(3);
  QString payload;
  try {
    payload = cob::PixBRCodeDinamico(cobranca);
  } catch (const ECobException&) {
    return 0;
  }
  for (QChar c : payload) Exigir(c.unicode() >= 0x20 && c.unicode() <= 0x7E, "printable ASCII");
  qsizetype pos = 0;
  Exigir(Campo(payload, pos, "00") == QLatin1String("01"), "format");
  Exigir(Campo(payload, pos, "01") == QLatin1String("12"), "dynamic");
  const QString conta = Campo(payload, pos, "26");
  qsizetype posConta = 0;
  Exigir(Campo(conta, posConta, "00") == QLatin1String("br.gov.bcb.pix"), "GUI");
  const QString url = Campo(conta, posConta, "25");
  const qsizetype protocolo = url.indexOf(QLatin1String("://"));
  // A location: a server name first (a letter, digit or "-"), and no
  // protocol before its path ("://" may stand only in a path or query).
  qsizetype caminho = 0;
  while (caminho < url.size() && url[caminho] != QLatin1Char('/') && url[caminho] != QLatin1Char('?') &&
         url[caminho] != QLatin1Char('#'))
    ++caminho;
  const bool servidor = !url.isEmpty() && (url[0].isLetterOrNumber() || url[0] == QLatin1Char('-'));
  Exigir(servidor && (protocolo < 0 || protocolo > caminho) && posConta == conta.size(), "URL");
  Campo(payload, pos, "52");
  Campo(payload, pos, "53");
  Campo(payload, pos, "58");
  Exigir(!Campo(payload, pos, "59").isEmpty(), "merchant name");
  Exigir(!Campo(payload, pos, "60").isEmpty(), "merchant city");
  Exigir(Campo(payload, pos, "61").size() == 8, "CEP");
  Campo(payload, pos, "62");
  const qsizetype antesCrc = pos;
  const QString crc = Campo(payload, pos, "63");
  Exigir(pos == payload.size() && crc.size() == 4, "CRC field");
  const QByteArray semCrc = payload.left(antesCrc + 4).toLatin1();
  Exigir(crc == QString::number(cob::PixCRC16(semCrc), 16).toUpper().rightJustified(4, QLatin1Char('0')), "CRC");
  return 0;
}
