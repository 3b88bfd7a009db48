#include "desk/ImpressoraBoleto.h"

#include "boleto/CobBoletoFCClass.h"
#include "boleto/base/Error.h"
#include "desk/PrincipalMensagens.h"

namespace {

// Stands where the report printer goes until the print layer is linked into
// the desk: it checks what every printer checks and then refuses, so that a
// boleto is never taken for printed when nothing was drawn.
class TImpressoraIndisponivel : public TCobBoletoFCClass {
 public:
  using TCobBoletoFCClass::TCobBoletoFCClass;
  void Imprimir() override {
    TCobBoletoFCClass::Imprimir();
    throw ECobException(PrincipalMensagens::kImpressoraIndisponivel);
  }
};

}  // namespace

TCobBoletoFCClass* CriarImpressoraBoleto(TComponent* AOwner) {
  return new TImpressoraIndisponivel(AOwner);
}
