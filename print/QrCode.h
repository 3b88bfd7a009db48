#pragma once
// QR code: a payload becomes a square matrix of modules (libqrencode, error
// correction level M; each segment in the densest of the numeric,
// alphanumeric and 8-bit modes, so the version is the smallest that holds
// the payload). Nothing here paints; the report layer draws the matrix.
#include <QByteArray>
#include <QString>

namespace cob {

struct TQrMatriz {
  int Tamanho = 0;     // modules per side; 0 for an empty matrix
  QByteArray Modulos;  // Tamanho * Tamanho bytes, row by row; 1 = dark

  bool Vazia() const { return Tamanho == 0; }
  bool Escuro(int x, int y) const { return Modulos.at(y * Tamanho + x) != 0; }
};

// The matrix of `conteudo` (encoded as UTF-8). An empty payload, or one too
// long for any QR version, gives an empty matrix: nothing is drawn then.
TQrMatriz QrCode(const QString& conteudo);

}  // namespace cob
