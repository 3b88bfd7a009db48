#include "print/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace cob {

TQrMatriz QrCode(const QString& conteudo) {
  if (conteudo.isEmpty()) return {};
  const QByteArray dados = conteudo.toUtf8();
  // The encoder splits the payload into segments of digits, capital
  // alphanumerics and bytes, each in its densest mode (case kept), and takes
  // the smallest version that holds them. A payload with a NUL character
  // cannot pass as a C string: it goes whole as bytes.
  std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
      dados.contains('\0')
          ? QRcode_encodeData(int(dados.size()), reinterpret_cast<const unsigned char*>(dados.constData()), 0,
                              QR_ECLEVEL_M)
          : QRcode_encodeString(dados.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1),
      &QRcode_free);
  if (!codigo) return {};
  TQrMatriz matriz;
  matriz.Tamanho = codigo->width;
  matriz.Modulos.resize(qsizetype(codigo->width) * codigo->width);
  for (qsizetype i = 0; i < matriz.Modulos.size(); ++i) matriz.Modulos[i] = char(codigo->data[i] & 1);
  return matriz;
}

}  // namespace cob
