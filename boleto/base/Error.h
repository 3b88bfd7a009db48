#pragma once
// The one exception type of the engine, the bank rules and the print layer.
// It carries the Portuguese message shown to the operator; what() gives the
// same text in UTF-8 for logs and test output.
#include <QByteArray>
#include <QString>
#include <exception>

class ECobException : public std::exception {
 public:
  explicit ECobException(QString mensagem)
      : fMensagem(std::move(mensagem)), fUtf8(fMensagem.toUtf8()) {}

  const QString& Mensagem() const noexcept { return fMensagem; }
  const char* what() const noexcept override { return fUtf8.constData(); }

 private:
  QString fMensagem;
  QByteArray fUtf8;
};
