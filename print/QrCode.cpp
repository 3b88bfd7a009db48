#include "print/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace cob {

TQrMatriz QrCode(const QString& conteudo) {
  if (conteudo.isEmpty()) return {};
  const QByteArray dados = conteudo.toUtf8();
  std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
      QRcode_encodeData(int(dados.size()), reinterpret_cast<const unsigned char*>(dados.constData()), 0,
                        QR_ECLEVEL_M),
      &QRcode_free);
  if (!codigo) return {};
  TQrMatriz matriz;
  matriz.Tamanho = codigo->width;
  matriz.Modulos.resize(qsizetype(codigo->width) * codigo->width);
  for (qsizetype i = 0; i < matriz.Modulos.size(); ++i) matriz.Modulos[i] = char(codigo->data[i] & 1);
  return matriz;
}

}  // namespace cob
