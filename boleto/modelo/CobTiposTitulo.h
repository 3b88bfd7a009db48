#pragma once
// Enumerations of the title, its payer and the web-service and PIX holders.
// Their ordinals are fixed: the INI file and the remittance and return records
// store them by position. Each has a count constant, so that a number read from
// outside can be range-checked before it becomes a value.
#include <cstdint>

// Title
enum TCobAceiteTitulo : uint8_t { atSim, atNao };
inline constexpr int kAceiteTituloCount = 2;

enum TCobCarteiraEnvio : uint8_t { tceCedente, tceBanco, tceBancoEmail };
inline constexpr int kCarteiraEnvioCount = 3;

enum TCobCodigoDesconto : uint8_t { cdSemDesconto, cdValorFixo, cdPercentual };
inline constexpr int kCodigoDescontoCount = 3;

enum TCobCodigoJuros : uint8_t {
  cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria
};
inline constexpr int kCodigoJurosCount = 5;

enum TCobCodigoMulta : uint8_t { cmValorFixo, cmPercentual, cmIsento };
inline constexpr int kCodigoMultaCount = 3;

enum TCobCodigoNegativacao : uint8_t {
  cnNenhum, cnProtestarCorrido, cnProtestarUteis, cnNaoProtestar, cnNegativar,
  cnNaoNegativar, cnCancelamento, cnNegativarUteis
};
inline constexpr int kCodigoNegativacaoCount = 8;

enum TCobTipoDesconto : uint8_t {
  tdNaoConcederDesconto, tdValorFixoAteDataInformada, tdPercentualAteDataInformada,
  tdValorAntecipacaoDiaCorrido, tdValorAntecipacaoDiaUtil,
  tdPercentualSobreValorNominalDiaCorrido, tdPercentualSobreValorNominalDiaUtil,
  tdCancelamentoDesconto
};
inline constexpr int kTipoDescontoCount = 8;

// How the days of a protest or negativation are counted.
enum TCobTipoDiasIntrucao : uint8_t { diCorridos, diUteis };
inline constexpr int kTipoDiasIntrucaoCount = 2;

enum TCobTipoImpressao : uint8_t { tipCarne, tipNormal };
inline constexpr int kTipoImpressaoCount = 2;

enum TTipo_Pagamento : uint8_t {
  tpAceita_Qualquer_Valor, tpAceita_Valores_entre_Minimo_Maximo,
  tpNao_Aceita_Valor_Divergente, tpSomente_Valor_Minimo
};
inline constexpr int kTipoPagamentoCount = 4;

// Web-service settings
enum TNivelLog : uint8_t { logNenhum, logSimples, logNormal, logCompleto, logParanoico };
inline constexpr int kNivelLogCount = 5;

enum TpcnTipoAmbiente : uint8_t { taProducao, taHomologacao };
inline constexpr int kTipoAmbienteCount = 2;

enum TOperacao : uint8_t {
  tpInclui, tpAltera, tpBaixa, tpConsulta, tpConsultaDetalhe, tpPIXCriar,
  tpPIXCancelar, tpPIXConsultar, tpCancelar, tpTicket
};
inline constexpr int kOperacaoCount = 10;

enum TCobIndicadorSituacaoBoleto : uint8_t { isbNenhum, isbAberto, isbBaixado };
inline constexpr int kIndicadorSituacaoBoletoCount = 3;

enum TCobIndicadorBoletoVencido : uint8_t { ibvNenhum, ibvNao, ibvSim };
inline constexpr int kIndicadorBoletoVencidoCount = 3;

// The beneficiary's PIX key
enum TCobPIXTipoChave : uint8_t {
  tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria
};
inline constexpr int kPIXTipoChaveCount = 6;

static_assert(atNao + 1 == kAceiteTituloCount);
static_assert(tceBancoEmail + 1 == kCarteiraEnvioCount);
static_assert(cdPercentual + 1 == kCodigoDescontoCount);
static_assert(cjTaxaDiaria + 1 == kCodigoJurosCount);
static_assert(cmIsento + 1 == kCodigoMultaCount);
static_assert(cnNegativarUteis + 1 == kCodigoNegativacaoCount);
static_assert(tdCancelamentoDesconto + 1 == kTipoDescontoCount);
static_assert(diUteis + 1 == kTipoDiasIntrucaoCount);
static_assert(tipNormal + 1 == kTipoImpressaoCount);
static_assert(tpSomente_Valor_Minimo + 1 == kTipoPagamentoCount);
static_assert(logParanoico + 1 == kNivelLogCount);
static_assert(taHomologacao + 1 == kTipoAmbienteCount);
static_assert(tpTicket + 1 == kOperacaoCount);
static_assert(isbBaixado + 1 == kIndicadorSituacaoBoletoCount);
static_assert(ibvSim + 1 == kIndicadorBoletoVencidoCount);
static_assert(tchAleatoria + 1 == kPIXTipoChaveCount);

// The HTTP layer a web-service client is built on.
enum TSSLHttpLib : uint8_t { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
inline constexpr int kSSLHttpLibCount = 5;
static_assert(httpIndy + 1 == kSSLHttpLibCount);
