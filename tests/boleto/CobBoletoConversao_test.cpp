/*
 * Tests the conversions between the boleto enumerations and their text keywords, and the checked
 * conversion from a plain number to an enumeration value. Each enumeration is described by a
 * Conversao record holding its name and up to two function pointers, and table-driven tests run
 * every case through whichever pointers are set. Keyword lookup ignores letter case but not
 * blanks. Unmatched text yields the enumeration's first value with the flag cleared, and an
 * out-of-range value gives an empty string. Number conversion either returns the value or throws
 * ECobException naming the number, the type and its range.
 */
#include "boleto/modelo/CobBoletoConversao.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

using DoTexto = int (*)(bool&, const QString&);
using ParaTexto = QString (*)(int);

// Int-typed pointers let enumerations of different types share one case table; each captureless
// lambda below decays to such a pointer and casts the int back to its own enumeration.
struct Conversao {
  // Used only to label failures in SCOPED_TRACE.
  const char* nome;
  DoTexto doTexto;      // null when there is no keyword-to-value conversion
  ParaTexto paraTexto;  // null when there is no value-to-keyword conversion
};

const Conversao kOperacao{
    "TOperacao", [](bool& ok, const QString& s) -> int { return StrToTipoOperacao(ok, s); },
    [](int t) { return TipoOperacaoToStr(static_cast<TOperacao>(t)); }};
const Conversao kJuros{
    "TCobCodigoJuros", [](bool& ok, const QString& s) -> int { return StrToTipoJuros(ok, s); },
    [](int t) { return TipoJurosToStr(static_cast<TCobCodigoJuros>(t)); }};
// Only the keyword-to-value direction is wired for this enumeration, so its value-to-keyword side
// is never called here.
const Conversao kNegativacao{
    "TCobCodigoNegativacao", [](bool& ok, const QString& s) -> int { return StrToTipoNegativacao(ok, s); },
    nullptr};
const Conversao kPagamento{
    "TTipo_Pagamento", [](bool& ok, const QString& s) -> int { return StrToTipoPagamento(ok, s); },
    [](int t) { return TipoPagamentoToStr(static_cast<TTipo_Pagamento>(t)); }};
const Conversao kAceite{
    "TCobAceiteTitulo", [](bool& ok, const QString& s) -> int { return StrToAceite(ok, s); },
    [](int t) { return AceiteToStr(static_cast<TCobAceiteTitulo>(t)); }};
// Only the value-to-keyword direction is wired, so the HTTP method keywords are never parsed here.
const Conversao kMetodo{"TMetodoHTTP", nullptr,
                        [](int t) { return MetodoHTTPToStr(static_cast<TMetodoHTTP>(t)); }};

// Each value is paired with its keyword, and the pair is checked in every direction its Conversao
// supports.
TEST(CobBoletoConversao, CadaValorTemSuaPalavraChave) {
  struct Caso {
    const Conversao& conversao;
    int valor;
    const char* palavra;
  };
  const Caso casos[] = {
      {kOperacao, tpInclui, "INCLUI_BOLETO"},
      {kOperacao, tpAltera, "ALTERA_BOLETO"},
      {kOperacao, tpBaixa, "BAIXA_BOLETO"},
      {kOperacao, tpConsulta, "CONSULTA_BOLETO"},
      {kOperacao, tpConsultaDetalhe, "CONSULTA_BOLETO_DETALHE"},
      {kOperacao, tpPIXCriar, "PIX_CRIAR"},
      {kOperacao, tpPIXCancelar, "PIX_CANCELAR"},
      {kOperacao, tpPIXConsultar, "PIX_CONSULTAR"},
      {kOperacao, tpCancelar, "CANCELAR_BOLETO"},
      {kOperacao, tpTicket, "GERA_TICKET"},
      {kJuros, cjValorDia, "VALOR_POR_DIA"},
      {kJuros, cjTaxaMensal, "TAXA_MENSAL"},
      {kJuros, cjIsento, "ISENTO"},
      {kJuros, cjValorMensal, "VALOR_MENSAL"},
      {kJuros, cjTaxaDiaria, "TAXA_DIARIA"},
      {kNegativacao, cnNenhum, "NENHUM"},
      {kNegativacao, cnProtestarCorrido, "PROTESTAR"},
      {kNegativacao, cnProtestarUteis, "PROTESTAR_UTEIS"},
      {kNegativacao, cnNaoProtestar, "DEVOLVER"},
      {kNegativacao, cnNegativar, "NEGATIVAR"},
      {kNegativacao, cnNaoNegativar, "NAO_NEGATIVAR"},
      {kNegativacao, cnCancelamento, "CANCELAMENTO"},
      {kNegativacao, cnNegativarUteis, "NEGATIVAR_UTEIS"},
      {kPagamento, tpAceita_Qualquer_Valor, "ACEITA_QUALQUER_VALOR"},
      {kPagamento, tpAceita_Valores_entre_Minimo_Maximo, "ACEITA_VALORES_ENTRE_MINIMO_MAXIMO"},
      {kPagamento, tpNao_Aceita_Valor_Divergente, "NAO_ACEITA_VALOR_DIVERGENTE"},
      {kPagamento, tpSomente_Valor_Minimo, "SOMENTE_VALOR_MINIMO"},
      {kAceite, atSim, "S"},
      {kAceite, atNao, "N"},
      {kMetodo, htPOST, "POST"},
      {kMetodo, htGET, "GET"},
      {kMetodo, htPATCH, "PATCH"},
      {kMetodo, htPUT, "PUT"},
      {kMetodo, htDELETE, "DELETE"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.conversao.nome) + " " + c.palavra);
    const QString palavra = QString::fromLatin1(c.palavra);
    // A null pointer skips that direction, so kNegativacao rows test only parsing and kMetodo rows
    // only formatting.
    if (c.conversao.paraTexto) {
      EXPECT_EQ(c.conversao.paraTexto(c.valor), palavra);
    }
    if (c.conversao.doTexto) {
      // Letter case does not matter: exact, lower and mixed case all match.
      for (const QString& escrita : {palavra, palavra.toLower(), palavra.left(1) + palavra.mid(1).toLower()}) {
        // Starting false means a conversion that never sets the flag fails EXPECT_TRUE.
        bool ok = false;
        EXPECT_EQ(c.conversao.doTexto(ok, escrita), c.valor) << escrita.toStdString();
        EXPECT_TRUE(ok) << escrita.toStdString();
      }
    }
  }
}

// Text that matches no keyword returns the first enumerator and reports failure through the flag.
// Matching is on the whole word: "CONSULTA", a prefix of "CONSULTA_BOLETO", still gives tpInclui.
TEST(CobBoletoConversao, TextoDesconhecidoDaOValorDaPrimeiraPalavra) {
  struct Caso {
    const Conversao& conversao;
    const char* texto;
    int valor;
  };
  const Caso casos[] = {
      {kOperacao, "", tpInclui},
      // blanks are not trimmed
      {kOperacao, " INCLUI_BOLETO", tpInclui},
      {kOperacao, "GERA_TICKET ", tpInclui},
      {kOperacao, "CONSULTA", tpInclui},
      {kJuros, "VALOR POR DIA", cjValorDia},
      {kJuros, "TAXA_MENSAL\n", cjValorDia},
      {kNegativacao, "PROTESTO", cnNenhum},
      {kPagamento, "ACEITA", tpAceita_Qualquer_Valor},
      {kAceite, "x", atSim},
      {kAceite, "SIM", atSim},
      {kAceite, "", atSim},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.conversao.nome) + " \"" + c.texto + "\"");
    // Starting true proves the conversion clears the flag rather than merely leaving it alone.
    bool ok = true;
    EXPECT_EQ(c.conversao.doTexto(ok, QString::fromLatin1(c.texto)), c.valor);
    EXPECT_FALSE(ok);
  }
}

TEST(CobBoletoConversao, ValorForaDaEnumeracaoDaTextoVazio) {
  // kNegativacao is left out because its paraTexto is null. The value 200 lies outside each
  // remaining enumeration.
  for (const Conversao* c : {&kOperacao, &kJuros, &kPagamento, &kAceite, &kMetodo}) {
    SCOPED_TRACE(c->nome);
    EXPECT_EQ(c->paraTexto(200), QString());
  }
}

// EnumeracaoDeOrdinal takes an int64_t and judges the whole number, so 256 and 4294967296 are
// refused rather than wrapping to 0. The top accepted values (56, 344) mark each range's upper
// end.
TEST(CobBoletoConversao, NumeroDeForaViraValorSoDentroDoIntervalo) {
  struct Caso {
    const char* nome;
    int (*converter)(int64_t);
    int64_t numero;
    // Compared only when mensagem is null.
    int valor;               // when accepted
    // A non-null message means the number must be refused with exactly this text.
    const char* mensagem;    // when refused
  };
  const Caso casos[] = {
      {"aceite 0", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobAceiteTitulo>(n); }, 0, atSim, nullptr},
      {"aceite 1", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobAceiteTitulo>(n); }, 1, atNao, nullptr},
      {"aceite 2", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobAceiteTitulo>(n); }, 2, 0,
       "Valor 2 inválido para TCobAceiteTitulo (deve ser de 0 a 1)"},
      {"aceite -1", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobAceiteTitulo>(n); }, -1, 0,
       "Valor -1 inválido para TCobAceiteTitulo (deve ser de 0 a 1)"},
      // only the low byte would give 0: the whole number is refused
      {"aceite 256", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobAceiteTitulo>(n); }, 256, 0,
       "Valor 256 inválido para TCobAceiteTitulo (deve ser de 0 a 1)"},
      {"banco 56", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobTipoCobranca>(n); }, 56,
       cobBancoBocomBBM, nullptr},
      {"banco 57", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobTipoCobranca>(n); }, 57, 0,
       "Valor 57 inválido para TCobTipoCobranca (deve ser de 0 a 56)"},
      {"pessoa 3", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobPessoa>(n); }, 3, pNenhum, nullptr},
      {"ocorrencia 344", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobTipoOcorrencia>(n); }, 344,
       toRetornoAlteracaoQuantidadeParcela, nullptr},
      {"ocorrencia 345", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobTipoOcorrencia>(n); }, 345, 0,
       "Valor 345 inválido para TCobTipoOcorrencia (deve ser de 0 a 344)"},
      {"metodo 5", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TMetodoHTTP>(n); }, 5, 0,
       "Valor 5 inválido para TMetodoHTTP (deve ser de 0 a 4)"},
      {"negativacao 4294967296", [](int64_t n) -> int { return EnumeracaoDeOrdinal<TCobCodigoNegativacao>(n); },
       4294967296LL, 0, "Valor 4294967296 inválido para TCobCodigoNegativacao (deve ser de 0 a 7)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (!c.mensagem) {
      EXPECT_EQ(c.converter(c.numero), c.valor);
      continue;
    }
    try {
      c.converter(c.numero);
      // Reached only if no exception was thrown. ADD_FAILURE, unlike FAIL, does not return, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      // The expected text is decoded from UTF-8 because it contains accented letters.
      EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
    }
  }
}

}  // namespace
