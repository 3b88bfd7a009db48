// Interim: the generic return readers are being written; until they land
// these refuse, naming the operation. Delete this file when they do.
#include "boleto/CobBancoClass.h"
#include "boleto/base/Error.h"

namespace {
[[noreturn]] void Indisponivel(const char* AOperacao) {
  throw ECobException(QStringLiteral("Operação ainda não disponível: ") + QLatin1String(AOperacao));
}
}  // namespace

void TCobBancoClass::LerRetorno400(QStringList&) { Indisponivel("LerRetorno400"); }
void TCobBancoClass::LerRetorno240(QStringList&) { Indisponivel("LerRetorno240"); }
void TCobBancoClass::LerRetorno400Transacao4(TCobTitulo*, const QString&) { Indisponivel("LerRetorno400Transacao4"); }
bool TCobBancoClass::ValidarDadosRetorno(const QString&, const QString&, const QString&, bool) {
  Indisponivel("ValidarDadosRetorno");
}
