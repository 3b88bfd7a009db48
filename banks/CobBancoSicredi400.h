#pragma once
// The record tables of Sicredi's CNAB 400 remittance, by name, for the tests
// that check their shape and compare golden lines field by field. The
// records themselves are written by TCobBancoSicredi (CobBancoSicredi400.cpp).
#include <span>

#include "boleto/cnab/Campo.h"

namespace sicredi {

// The values of one record, gathered by the writer before the line is built.
struct TDadosRemessa400;

struct TRegistro400 {
  const char* Nome;
  std::span<const cob::cnab::TCampo<TDadosRemessa400>> Campos;
};

// Every record kind: "header", "titulo A", "titulo C" (the title record of
// each collection type), "mensagem", "informativo A", "informativo C" (the
// informative records of each collection type), "avalista", "descontos",
// "pix", "trailer".
std::span<const TRegistro400> Registros400();

// The table of the record named ANome; an empty span for an unknown name.
std::span<const cob::cnab::TCampo<TDadosRemessa400>> Registro400(const char* ANome);

}  // namespace sicredi
