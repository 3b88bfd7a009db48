#pragma once
// The one place that knows which printer the desk prints boletos with.
#include "boleto/base/Component.h"

class TCobBoletoFCClass;

// A new printer owned by AOwner, with the printer's defaults.
TCobBoletoFCClass* CriarImpressoraBoleto(TComponent* AOwner);
