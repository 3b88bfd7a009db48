// A bank header that includes only the engine.
#pragma once
#include "boleto/CobBancoClass.h"
