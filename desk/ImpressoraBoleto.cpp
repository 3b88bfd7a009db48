/*
 * Makes the desk's boleto printer, a TCobBoletoFCReport built with AOwner.
 */
#include "desk/ImpressoraBoleto.h"

#include "print/CobBoletoFCReport.h"

// Returns the base class, so callers never name the report type.
TCobBoletoFCClass* CriarImpressoraBoleto(TComponent* AOwner) { return new TCobBoletoFCReport(AOwner); }
