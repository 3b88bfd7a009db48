// An engine header that reaches up into the bank rules.
#pragma once
#include <QString>

#include "boleto/base/Text.h"
#include "banks/CobBancoSicredi.h"
