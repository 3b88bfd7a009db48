#include "print/CobPictureImagem.h"

#include "boleto/base/Error.h"
#include "print/CobBoletoFCReportErros.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QMutex>

namespace {

// The last few files decoded, each with its size and time of change: a
// print run loads the same bank logo for every band of every title.
struct TImagemLida {
  QString arquivo;
  qint64 tamanho;
  QDateTime alterado;
  QImage imagem;
};

QMutex gTrava;
QList<TImagemLida> gLidas;
constexpr int kGuardadas = 4;

QString Citado(const QString& AArquivo) {
  return QLatin1Char('"') + QDir::toNativeSeparators(AArquivo) + QLatin1Char('"');
}

}  // namespace

void TCobPictureImagem::LoadFromFile(const QString& AArquivo) {
  const QFileInfo info(AArquivo);
  if (!info.isFile() || !info.isReadable()) throw ECobException(CobErros::kArquivoNaoLido + Citado(AArquivo));
  const QString caminho = info.absoluteFilePath();
  const qint64 tamanho = info.size();
  const QDateTime alterado = info.lastModified();
  {
    QMutexLocker trava(&gTrava);
    for (const TImagemLida& lida : std::as_const(gLidas))
      if (lida.arquivo == caminho && lida.tamanho == tamanho && lida.alterado == alterado) {
        fImagem = lida.imagem;
        return;
      }
  }
  // The format comes from the extension; content that does not match it is
  // refused rather than guessed.
  QImageReader leitor(caminho, info.suffix().toLower().toLatin1());
  leitor.setDecideFormatFromContent(false);
  QImage imagem = leitor.read();
  if (imagem.isNull()) throw ECobException(CobErros::kImagemInvalida + Citado(AArquivo));
  fImagem = imagem;
  QMutexLocker trava(&gTrava);
  gLidas.prepend({caminho, tamanho, alterado, imagem});
  while (gLidas.size() > kGuardadas) gLidas.removeLast();
}
