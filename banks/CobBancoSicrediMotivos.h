#pragma once
// Sicredi's motive codes of return lines as data: per layout, a list of
// tables, each serving some occurrence kinds. Used by the Sicredi rules'
// CodMotivoRejeicaoToDescricao and by the tests that check the tables.
//
// A code is looked up in its kind's table in this order:
//  1. as exact text (case matters) among the table's keys;
//  2. as an integer (StrToIntDef with the table's default) among its
//     numbered rows;
//  3. in the bank's own tables, as its manuals print them
//     (DescricaoDoManual), whether the kind has a table here or not;
//  4. with NaoInteiroSemTexto, a code that reads as the table's default
//     integer gives the empty text;
//  5. otherwise the fall-back: the code zero-filled on the left to two
//     characters (a longer code keeps its first two) and the table's suffix,
//     or, for a kind with no table, the layout's own suffix.
#include <QString>
#include <cstdint>
#include <span>

#include "boleto/modelo/CobTipos.h"
#include "boleto/modelo/Ocorrencias.h"

namespace sicredi {

struct TMotivoChave {
  const char* Chave;
  const char* Descricao;
};

struct TMotivoNumero {
  int Codigo;
  const char* Descricao;
};

enum class TSufixoMotivo : std::uint8_t {
  OutrosMotivos240,          // " - Outros motivos"
  OutrosMotivos400,          // " - Outros Motivos"
  MotivosNaoIdentificados,   // " - Motivos não identificados"
};

struct TTabelaMotivos {
  const char* Nome;  // names the table in test failures
  std::span<const TCobTipoOcorrencia> Tipos;
  std::span<const TMotivoChave> Chaves;
  std::span<const TMotivoNumero> Numeros;
  // Further numbered rows of the same table (kept apart when they add to
  // rows that another table shares).
  std::span<const TMotivoNumero> MaisNumeros;
  int PadraoInteiro = -1;
  bool NaoInteiroSemTexto = false;
  TSufixoMotivo Sufixo = TSufixoMotivo::OutrosMotivos240;
};

std::span<const TTabelaMotivos> TabelasMotivos240();
std::span<const TTabelaMotivos> TabelasMotivos400();

// The suffix of a layout's kinds that have no table.
TSufixoMotivo SufixoSemTabela(TCobLayoutRemessa ALayout);

// The text of a code under a kind in the bank's manual tables
// (CobBancoSicrediMotivosManual.cpp); a null text when they do not list it.
QString DescricaoDoManual(TCobLayoutRemessa ALayout, TCobTipoOcorrencia ATipo, const QString& ACodigo);

// The description of a code under a kind and layout, as the rules give it.
QString DescricaoMotivo(TCobLayoutRemessa ALayout, TCobTipoOcorrencia ATipo, const QString& ACodigo);

}  // namespace sicredi
