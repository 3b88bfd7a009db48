#pragma once
// A picture of the print layer: the TCobPicture that logo look-ups fill,
// holding a decoded QImage. Files are read as the kind their extension names
// (PNG, BMP, JPEG and the other formats Qt reads).
#include <QImage>

#include "boleto/impressao/CobBoletoFCClass.h"

class TCobPictureImagem : public TCobPicture {
 public:
  // Raises ECobException naming the file when it is missing, cannot be read
  // or does not decode as its extension says. A file read before and not
  // changed since is taken from a small cache instead of being decoded again.
  void LoadFromFile(const QString& AArquivo) override;

  const QImage& Imagem() const { return fImagem; }
  void SetImagem(const QImage& AImagem) { fImagem = AImagem; }
  void Clear() { fImagem = QImage(); }

 private:
  QImage fImagem;
};
