// A print unit that reaches the desk through a relative path.
#include "../desk/Principal.h"
#include "print/Interleaved25.h"
