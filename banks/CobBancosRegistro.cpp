// The bank kinds whose rules this library carries, put into the facade's
// creation table while the program starts. Nothing calls into this file:
// banks/CMakeLists.txt links the library whole into every program that
// links it, so the registration is never dropped.
#include <memory>

#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"

namespace {

template <typename TRegras>
std::unique_ptr<TCobBancoClass> Criar(TCobBanco* AOwner) {
  return std::make_unique<TRegras>(AOwner);
}

const bool kRegistrados = [] {
  TCobBanco::RegistrarBancoClass(cobSicred, &Criar<TCobBancoSicredi>);
  return true;
}();

}  // namespace
