// A bank header that includes only the engine, which it may.
#pragma once
#include "boleto/base/Error.h"
