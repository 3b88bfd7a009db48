#pragma once
// Conversions between the boleto model's enumerations and the outside world:
// the fixed upper-case keywords of the banks' web services (operations,
// interest kinds, protest instructions, payment acceptance, acceptance flag,
// HTTP methods), and the numbers that files and forms store for any
// enumeration.
//
// Keyword to value (StrTo...): the keyword is compared without regard to
// letter case, blanks included; when none matches, ok is false and the value
// of the table's first keyword is returned. Value to keyword (...ToStr): the
// value's keyword, or an empty text for a value outside the enumeration.
#include <QString>
#include <cstdint>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobTipos.h"
#include "boleto/modelo/CobTiposTitulo.h"
#include "boleto/modelo/Ocorrencias.h"

// Request method of a bank web-service call.
enum TMetodoHTTP : uint8_t { htPOST, htGET, htPATCH, htPUT, htDELETE };
inline constexpr int kMetodoHTTPCount = 5;
static_assert(htDELETE + 1 == kMetodoHTTPCount);

TOperacao StrToTipoOperacao(bool& ok, const QString& s);
QString TipoOperacaoToStr(TOperacao t);
TCobCodigoJuros StrToTipoJuros(bool& ok, const QString& s);
QString TipoJurosToStr(TCobCodigoJuros t);
// Keyword to value only: the web services never get this one back.
TCobCodigoNegativacao StrToTipoNegativacao(bool& ok, const QString& s);
TTipo_Pagamento StrToTipoPagamento(bool& ok, const QString& s);
QString TipoPagamentoToStr(TTipo_Pagamento t);
TCobAceiteTitulo StrToAceite(bool& ok, const QString& s);
QString AceiteToStr(TCobAceiteTitulo t);
QString MetodoHTTPToStr(TMetodoHTTP t);

// Name and number of values of each enumeration that is stored as a number,
// one specialisation per enumeration below.
template <typename E>
struct TCobEnumeracao;

#define COB_ENUMERACAO(tipo, quantidade)                 \
  template <>                                            \
  struct TCobEnumeracao<tipo> {                          \
    static constexpr const char* Nome = #tipo;           \
    static constexpr int Quantidade = quantidade;        \
  };

COB_ENUMERACAO(TCobLayoutRemessa, c240 + 1)
COB_ENUMERACAO(TCobPessoa, pNenhum + 1)
COB_ENUMERACAO(TCobResponEmissao, tbBancoPreEmite + 1)
COB_ENUMERACAO(TCobCaracTitulo, tcDiretaEspecial + 1)
COB_ENUMERACAO(TCobTipoCarteira, tctEletronica + 1)
COB_ENUMERACAO(TCobIdentDistribuicao, tbClienteDistribui + 1)
COB_ENUMERACAO(TCobTipoCobranca, kTipoCobrancaCount)
COB_ENUMERACAO(TCobAceiteTitulo, kAceiteTituloCount)
COB_ENUMERACAO(TCobCarteiraEnvio, kCarteiraEnvioCount)
COB_ENUMERACAO(TCobCodigoDesconto, kCodigoDescontoCount)
COB_ENUMERACAO(TCobCodigoJuros, kCodigoJurosCount)
COB_ENUMERACAO(TCobCodigoMulta, kCodigoMultaCount)
COB_ENUMERACAO(TCobCodigoNegativacao, kCodigoNegativacaoCount)
COB_ENUMERACAO(TCobTipoDesconto, kTipoDescontoCount)
COB_ENUMERACAO(TCobTipoDiasIntrucao, kTipoDiasIntrucaoCount)
COB_ENUMERACAO(TCobTipoImpressao, kTipoImpressaoCount)
COB_ENUMERACAO(TTipo_Pagamento, kTipoPagamentoCount)
COB_ENUMERACAO(TNivelLog, kNivelLogCount)
COB_ENUMERACAO(TpcnTipoAmbiente, kTipoAmbienteCount)
COB_ENUMERACAO(TOperacao, kOperacaoCount)
COB_ENUMERACAO(TCobIndicadorSituacaoBoleto, kIndicadorSituacaoBoletoCount)
COB_ENUMERACAO(TCobIndicadorBoletoVencido, kIndicadorBoletoVencidoCount)
COB_ENUMERACAO(TCobPIXTipoChave, kPIXTipoChaveCount)
COB_ENUMERACAO(TSSLHttpLib, kSSLHttpLibCount)
COB_ENUMERACAO(TMetodoHTTP, kMetodoHTTPCount)
COB_ENUMERACAO(TCobTipoOcorrencia, kTipoOcorrenciaCount)
COB_ENUMERACAO(TCobComplementoOcorrenciaOutrosDados, kComplementoOcorrenciaOutrosDadosCount)

#undef COB_ENUMERACAO

// The value at a number read from outside (a file, a form, a database).
// Raises ECobException (kValorForaDaEnumeracao) naming the enumeration and
// the number when it lies outside 0..Quantidade-1; such a number never
// becomes a value.
template <typename E>
E EnumeracaoDeOrdinal(int64_t AOrdinal) {
  constexpr int quantidade = TCobEnumeracao<E>::Quantidade;
  if (AOrdinal < 0 || AOrdinal >= quantidade)
    throw ECobException(CobErros::kValorForaDaEnumeracao.arg(QString::number(AOrdinal),
                                                             QLatin1String(TCobEnumeracao<E>::Nome),
                                                             QString::number(quantidade - 1)));
  return static_cast<E>(AOrdinal);
}
