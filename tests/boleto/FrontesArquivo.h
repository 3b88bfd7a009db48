#pragma once
// Helpers of the remittance and return front tests: the message of a call,
// a working folder for the length of a scope, and file contents as bytes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <functional>

#include "boleto/base/Error.h"
#include "support/Mensagem.h"

namespace teste {

inline const auto Mensagem = &teste::MensagemDe;

// Makes APasta the working folder until the end of the scope.
class TPastaAtual {
 public:
  explicit TPastaAtual(const QString& APasta) : fAnterior(QDir::currentPath()) {
    EXPECT_TRUE(QDir::setCurrent(APasta)) << APasta.toStdString();
  }
  ~TPastaAtual() { QDir::setCurrent(fAnterior); }
  TPastaAtual(const TPastaAtual&) = delete;
  TPastaAtual& operator=(const TPastaAtual&) = delete;

 private:
  QString fAnterior;
};

inline void GravarBytes(const QString& AArquivo, const QByteArray& ABytes) {
  QFile arquivo(AArquivo);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly)) << AArquivo.toStdString();
  ASSERT_EQ(arquivo.write(ABytes), ABytes.size());
}

// The bytes of a file; "(sem arquivo)" when it cannot be read.
inline QByteArray LerBytes(const QString& AArquivo) {
  QFile arquivo(AArquivo);
  if (!arquivo.open(QIODevice::ReadOnly)) return QByteArrayLiteral("(sem arquivo)");
  return arquivo.readAll();
}

}  // namespace teste
