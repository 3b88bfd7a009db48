/*
 * Maps web-service keywords to enumeration values and back, with one small table per enumeration
 * in which each row pairs a keyword with its value. Two generic helpers walk a table row by row:
 * DoTexto goes from keyword to value and ParaTexto from value to keyword. The exported functions
 * only choose the table. Compile-time checks tie each table to the value count its enumeration
 * declares, so adding a value without a keyword row stops the build.
 */
#include "boleto/modelo/CobBoletoConversao.h"

#include <QLatin1StringView>
#include <cstddef>

namespace {

// One table row. Texto is read as Latin-1 both when comparing input and when building the returned
// keyword.
template <typename E>
struct TPalavraChave {
  const char* Texto;
  E Valor;
};

// Each table lists every value of its enumeration exactly once; the order of
// the rows is the order in which keywords are tried, and the first row gives
// the value returned for an unknown keyword.
constexpr TPalavraChave<TOperacao> kOperacoes[] = {
    {"INCLUI_BOLETO", tpInclui},
    {"ALTERA_BOLETO", tpAltera},
    {"BAIXA_BOLETO", tpBaixa},
    {"CONSULTA_BOLETO", tpConsulta},
    {"GERA_TICKET", tpTicket},
    {"CONSULTA_BOLETO_DETALHE", tpConsultaDetalhe},
    {"PIX_CRIAR", tpPIXCriar},
    {"PIX_CANCELAR", tpPIXCancelar},
    {"PIX_CONSULTAR", tpPIXConsultar},
    {"CANCELAR_BOLETO", tpCancelar},
};

constexpr TPalavraChave<TCobCodigoJuros> kJuros[] = {
    {"VALOR_POR_DIA", cjValorDia},
    {"TAXA_MENSAL", cjTaxaMensal},
    {"ISENTO", cjIsento},
    {"VALOR_MENSAL", cjValorMensal},
    {"TAXA_DIARIA", cjTaxaDiaria},
};

constexpr TPalavraChave<TCobCodigoNegativacao> kNegativacoes[] = {
    {"NENHUM", cnNenhum},
    {"PROTESTAR", cnProtestarCorrido},
    {"PROTESTAR_UTEIS", cnProtestarUteis},
    {"DEVOLVER", cnNaoProtestar},
    {"NEGATIVAR", cnNegativar},
    {"NAO_NEGATIVAR", cnNaoNegativar},
    {"CANCELAMENTO", cnCancelamento},
    {"NEGATIVAR_UTEIS", cnNegativarUteis},
};

constexpr TPalavraChave<TTipo_Pagamento> kPagamentos[] = {
    {"ACEITA_QUALQUER_VALOR", tpAceita_Qualquer_Valor},
    {"ACEITA_VALORES_ENTRE_MINIMO_MAXIMO", tpAceita_Valores_entre_Minimo_Maximo},
    {"NAO_ACEITA_VALOR_DIVERGENTE", tpNao_Aceita_Valor_Divergente},
    {"SOMENTE_VALOR_MINIMO", tpSomente_Valor_Minimo},
};

constexpr TPalavraChave<TCobAceiteTitulo> kAceites[] = {
    {"S", atSim},
    {"N", atNao},
};

constexpr TPalavraChave<TMetodoHTTP> kMetodos[] = {
    {"POST", htPOST},
    {"GET", htGET},
    {"PATCH", htPATCH},
    {"PUT", htPUT},
    {"DELETE", htDELETE},
};

// Every value of E appears exactly once in the table.
template <typename E, std::size_t N>
constexpr bool Completa(const TPalavraChave<E> (&tabela)[N]) {
  // The row count must first equal Quantidade, and then each value 0..Quantidade-1 must be found
  // exactly once. For example, kMetodos has 5 rows against kMetodoHTTPCount 5, and htPOST through
  // htDELETE are each counted once.
  if (N != static_cast<std::size_t>(TCobEnumeracao<E>::Quantidade)) return false;
  for (int valor = 0; valor < TCobEnumeracao<E>::Quantidade; ++valor) {
    int vezes = 0;
    for (const TPalavraChave<E>& p : tabela) vezes += p.Valor == valor ? 1 : 0;
    if (vezes != 1) return false;
  }
  return true;
}
// Evaluated at compile time: a table that misses, repeats or adds a value fails the build here.
static_assert(Completa(kOperacoes));
static_assert(Completa(kJuros));
static_assert(Completa(kNegativacoes));
static_assert(Completa(kPagamentos));
static_assert(Completa(kAceites));
static_assert(Completa(kMetodos));

template <typename E, std::size_t N>
E DoTexto(const TPalavraChave<E> (&tabela)[N], bool& ok, const QString& s) {
  for (const TPalavraChave<E>& p : tabela) {
    // Whole-text match that ignores case, so "baixa_boleto" finds tpBaixa. Blanks are not trimmed,
    // so " BAIXA_BOLETO" matches no row.
    if (s.compare(QLatin1StringView(p.Texto), Qt::CaseInsensitive) == 0) {
      ok = true;
      return p.Valor;
    }
  }
  ok = false;
  // On a miss, "EXCLUI" in kOperacoes returns tpInclui with ok false. Callers must test ok,
  // because the value alone cannot tell a miss from a real "INCLUI_BOLETO".
  return tabela[0].Valor;
}

template <typename E, std::size_t N>
QString ParaTexto(const TPalavraChave<E> (&tabela)[N], E t) {
  for (const TPalavraChave<E>& p : tabela) {
    if (p.Valor == t) return QString::fromLatin1(p.Texto);
  }
  // Reached only for a value that no row holds; the completeness checks leave that case to values
  // outside the enumeration.
  return {};
}

}  // namespace

TOperacao StrToTipoOperacao(bool& ok, const QString& s) { return DoTexto(kOperacoes, ok, s); }
QString TipoOperacaoToStr(TOperacao t) { return ParaTexto(kOperacoes, t); }
TCobCodigoJuros StrToTipoJuros(bool& ok, const QString& s) { return DoTexto(kJuros, ok, s); }
QString TipoJurosToStr(TCobCodigoJuros t) { return ParaTexto(kJuros, t); }
TCobCodigoNegativacao StrToTipoNegativacao(bool& ok, const QString& s) { return DoTexto(kNegativacoes, ok, s); }
TTipo_Pagamento StrToTipoPagamento(bool& ok, const QString& s) { return DoTexto(kPagamentos, ok, s); }
QString TipoPagamentoToStr(TTipo_Pagamento t) { return ParaTexto(kPagamentos, t); }
TCobAceiteTitulo StrToAceite(bool& ok, const QString& s) { return DoTexto(kAceites, ok, s); }
QString AceiteToStr(TCobAceiteTitulo t) { return ParaTexto(kAceites, t); }
QString MetodoHTTPToStr(TMetodoHTTP t) { return ParaTexto(kMetodos, t); }
