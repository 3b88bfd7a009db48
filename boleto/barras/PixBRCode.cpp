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

QString TextoRecebedor(const TPixCobrancaDinamica& ACobranca, const CampoRecebedor& ACampo) {
  QString texto;
  for (QChar c : TiraAcentos((ACobranca.*ACampo.valor).trimmed()))
    if (c.unicode() >= 0x20 && c.unicode() <= 0x7E) texto += c;
  return texto.left(ACampo.tamanho).trimmed();
}

QString TextoEMV(const TPixCobrancaDinamica& ACobranca, const CampoRecebedor& ACampo) {
  const QString& original = ACobranca.*ACampo.valor;
  const QString texto = TextoRecebedor(ACobranca, ACampo);
  if (texto.isEmpty())
    throw ECobException(CobErros::kPixCampoVazio.arg(QLatin1String(ACampo.id), QLatin1String(ACampo.descricao)) +
                        u'"' + original + u'"');
  return PixCampoEMV(QLatin1String(ACampo.id), texto);
}

bool LetraDeServidor(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
}

// A location the payer's bank can fetch over https: a server name (labels
// of letters, digits and "-" joined by single points), an optional ":" and
// port of 1 to 5 digits, then nothing or a path, query or fragment ("/",
// "?" or "#" and printable ASCII without blanks). So no other protocol
// ("http://x" names no server), no empty server ("/", "?").
bool LocalizacaoValida(QStringView AURL) {
  qsizetype i = 0;
  bool rotuloVazio = true;
  for (; i < AURL.size() && (LetraDeServidor(AURL[i]) || AURL[i] == u'.'); ++i) {
    if (AURL[i] == u'.') {
      if (rotuloVazio) return false;
      rotuloVazio = true;
    } else {
      rotuloVazio = false;
    }
  }
  if (rotuloVazio) return false;  // no server, or one ending in "."
  if (i < AURL.size() && AURL[i] == u':') {
    const qsizetype porta = ++i;
    while (i < AURL.size() && AURL[i] >= u'0' && AURL[i] <= u'9') ++i;
    if (i == porta || i - porta > 5) return false;
  }
  if (i < AURL.size() && AURL[i] != u'/' && AURL[i] != u'?' && AURL[i] != u'#') return false;
  for (; i < AURL.size(); ++i) {
    if (AURL[i].unicode() <= 0x20 || AURL[i].unicode() > 0x7E) return false;
  }
  return true;
}

// The URL without "https://"; empty for one that would not fit or that is
// no location (LocalizacaoValida).
QString URLSemProtocolo(const QString& AURL) {
  QString url = AURL.trimmed();
  const QLatin1String https("https://");
  if (url.startsWith(https, Qt::CaseInsensitive)) url = url.mid(https.size());
  if (!LocalizacaoValida(url) || url.size() > kTamanhoURL) return {};
  return url;
}

// The same; raises kPixURLInvalida where it gives none.
QString URLEMV(const QString& AURL) {
  QString url = URLSemProtocolo(AURL);
  if (url.isEmpty()) throw ECobException(CobErros::kPixURLInvalida + u'"' + AURL + u'"');
  return url;
}

}  // namespace

bool PixRecebedorCompleto(const TPixCobrancaDinamica& ACobranca) {
  for (const CampoRecebedor& campo : kCamposRecebedor)
    if (TextoRecebedor(ACobranca, campo).isEmpty()) return false;
  return true;
}

bool URLPixValida(const QString& AURL) { return !URLSemProtocolo(AURL).isEmpty(); }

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
