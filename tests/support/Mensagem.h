#pragma once
// The message of the exception a call raises, or kSemErro when it raises
// nothing: tests compare refusals by their exact text.
#include <QString>
#include <functional>

#include "boleto/base/Error.h"

namespace teste {

inline const QString kSemErro = QStringLiteral("(nada)");

inline QString MensagemDe(const std::function<void()>& AChamada) {
  try {
    AChamada();
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return kSemErro;
}

}  // namespace teste
