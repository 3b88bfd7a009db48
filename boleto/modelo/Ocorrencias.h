/*
 * Declares the occurrence kinds that every bank shares, a lookup of their generic descriptions,
 * and the record a title keeps for its current kind. Static_asserts fix the enumeration's
 * ordinals, so a kind written out as a number reads back as the same kind through
 * TipoOcorrenciaDeOrdinal. The name, remittance-test and description functions take a typed kind,
 * so a raw number has to pass through that conversion first. TCobOcorrencia stores only the kind,
 * a complement and a pointer to its title. Its bank code and bank text are asked for on every
 * call, while cCobTipoOcorrenciaDecricao and ListarOcorrenciasRemessa give texts that are the same
 * for every bank.
 */
#pragma once
// Occurrence kinds: what a remittance line asks the bank to do with a title
// (toRemessa...) or what a return line reports about it (toRetorno...), for
// every bank. Each kind has one fixed, bank-independent description; the
// bank rules give their own codes and texts through the facade.
//
// The ordinal of a kind is stored data (INI boleto files keep it), so the
// order below is fixed: remittance kinds 0 to 90, return kinds 91 to 301,
// toTipoOcorrenciaNenhum at 302 and further return kinds 303 to 344.
#include <QString>
#include <cstdint>
#include <vector>

// Only declared here, because TCobOcorrencia holds a pointer to its title and needs nothing more
// of the type in this header.
class TCobTitulo;

// The underlying type is uint16_t because 345 kinds do not fit in a uint8_t, whose maximum is 255;
// it also fixes the size of TCobOcorrencia::fTipo. A new kind may only be appended after
// toRetornoAlteracaoQuantidadeParcela, with kTipoOcorrenciaCount raised to match. Inserting one
// anywhere else shifts every later ordinal by one, so numbers already stored would read back as
// the neighbouring kind.
enum TCobTipoOcorrencia : uint16_t {
  toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
  toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto,
  toRemessaAlterarVencimento, toRemessaAlterarVencimentoSustarProtesto, toRemessaProtestar,
  toRemessaSustarProtesto, toRemessaCancelarInstrucaoProtestoBaixa,
  toRemessaCancelarInstrucaoProtesto, toRemessaDispensarJuros, toRemessaAlterarNomeEnderecoSacado,
  toRemessaAlterarNumeroControle, toRemessaOutrasOcorrencias, toRemessaAlterarControleParticipante,
  toRemessaAlterarSeuNumero, toRemessaTransfCessaoCreditoIDProd10, toRemessaTransferenciaCarteira,
  toRemessaDevTransferenciaCarteira, toRemessaDesagendarDebitoAutomatico,
  toRemessaAcertarRateioCredito, toRemessaCancelarRateioCredito, toRemessaAlterarUsoEmpresa,
  toRemessaNaoProtestar, toRemessaProtestoFinsFalimentares, toRemessaBaixaporPagtoDiretoCedente,
  toRemessaCancelarInstrucao, toRemessaAlterarVencSustarProtesto, toRemessaCedenteDiscordaSacado,
  toRemessaCedenteSolicitaDispensaJuros, toRemessaOutrasAlteracoes, toRemessaAlterarModalidade,
  toRemessaAlterarExclusivoCliente, toRemessaNaoCobrarJurosMora, toRemessaCobrarJurosMora,
  toRemessaAlterarValorTitulo, toRemessaExcluirSacadorAvalista, toRemessaAlterarNumeroDiasProtesto,
  toRemessaAlterarPrazoProtesto, toRemessaAlterarPrazoDevolucao, toRemessaAlterarOutrosDados,
  toRemessaAlterarDadosEmissaoBloqueto, toRemessaAlterarProtestoDevolucao,
  toRemessaAlterarDevolucaoProtesto, toRemessaNegativacaoSerasa, toRemessaExcluirNegativacaoSerasa,
  toRemessaAlterarJurosMora, toRemessaAlterarMulta, toRemessaDispensarMulta,
  toRemessaAlterarDesconto, toRemessaNaoConcederDesconto, toRemessaAlterarValorAbatimento,
  toRemessaAlterarPrazoLimiteRecebimento, toRemessaDispensarPrazoLimiteRecebimento,
  toRemessaAlterarNumeroTituloBeneficiario, toRemessaAlterarDadosPagador,
  toRemessaAlterarDadosSacadorAvalista, toRemessaRecusaAlegacaoPagador,
  toRemessaAlterarDadosRateioCredito, toRemessaPedidoCancelamentoDadosRateioCredito,
  toRemessaPedidoDesagendamentoDebietoAutom, toRemessaAlterarEspecieTitulo,
  toRemessaAlterarContratoCobran, toRemessaNegativacaoSemProtesto,
  toRemessaBaixaTituloNegativadoSemProtesto, toRemessaAlterarValorMinimo,
  toRemessaAlterarValorMaximo, toRemessaExcluirNegativacaoSerasaBaixar, toRemessaPedidoNegativacao,
  toRemessaExcluirNegativacaoBaixar, toRemessaExcluirNegativacaoManterEmCarteira,
  toRemessaSustarProtestoBaixarTitulo, toRemessaSustarProtestoManterCarteira,
  toRemessaRecusaAlegacaoSacado, toRemessaProtestoAutomatico, toRemessaAlterarStatusDesconto,
  toRemessaProtestarUrgente, toRemessaRegistrarDireta, toRemessaAlterarNumeroDiasBaixa,
  toRemessaAlterarValorMinimoMaximo, toRemessaAlteracaoQuantidadeParcela,
  toRemessaAlteracaoValorNominal, toRemessaNaoBaixarAutomaticamente,
  toRemessaAlteracaoPercentualParaMinimo, toRemessaAlteracaoPercentualParaMaximo,
  toRemessaAlteracaoPercentualParaMinimoMaximo, toRemessaProrrogarVencimento, toRemessaHibrido,
  // First return kind, at ordinal 91. From here on a kind's place is its stored ordinal and not
  // its name, so a later return kind belongs at the end of the list, not beside similar names.
  toRetornoAbatimentoCancelado, toRetornoAbatimentoConcedido, toRetornoAcertoControleParticipante,
  toRetornoAcertoDadosRateioCredito, toRetornoAcertoDepositaria,
  toRetornoAguardandoAutorizacaoProtestoEdital, toRetornoAlegacaoDoSacado,
  toRetornoAlteracaoDadosBaixa, toRetornoAlteracaoDadosNovaEntrada,
  toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDataEmissao, toRetornoAlteracaoEspecie,
  toRetornoAlteracaoInstrucao, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
  toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, toRetornoAlteracaoOutrosDadosRejeitada,
  toRetornoAlteracaoReemissaoBloquetoConfirmada, toRetornoAlteracaoSeuNumero,
  toRetornoAlteracaoUsoCedente, toRetornoAlterarDataDesconto,
  toRetornoAlterarPrazoLimiteRecebimento, toRetornoAlterarSacadorAvalista,
  toRetornoBaixaAutomatica, toRetornoBaixaCreditoCCAtravesSispag,
  toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, toRetornoBaixado,
  toRetornoBaixadoFrancoPagamento, toRetornoBaixadoInstAgencia, toRetornoBaixadoPorDevolucao,
  toRetornoBaixadoViaArquivo, toRetornoBaixaLiquidadoEdital, toRetornoBaixaManualConfirmada,
  toRetornoBaixaOuLiquidacaoEstornada, toRetornoBaixaPorProtesto,
  toRetornoBaixaPorTerSidoLiquidado, toRetornoBaixaRejeitada, toRetornoBaixaSimples,
  toRetornoBaixaSolicitada, toRetornoBaixaTituloNegativadoSemProtesto,
  toRetornoBaixaTransferenciaParaDesconto, toRetornoCancelamentoDadosRateio,
  toRetornoChequeCompensado, toRetornoChequeDevolvido, toRetornoChequePendenteCompensacao,
  toRetornoCobrancaContratual, toRetornoCobrancaCreditar, toRetornoComandoRecusado,
  toRetornoConfCancelamentoNegativacaoExpressaTarifa,
  toRetornoConfEntradaNegativacaoExpressaTarifa,
  toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa,
  toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
  toRetornoConfirmacaoAlteracaoBancoSacado, toRetornoConfirmacaoAlteracaoJurosMora,
  toRetornoConfirmacaoEmailSMS, toRetornoConfirmacaoEntradaCobrancaSimples,
  toRetornoConfirmacaoExclusaoBancoSacado, toRetornoConfirmacaoInclusaoBancoSacado,
  toRetornoConfirmacaoPedidoExclNegativacao, toRetornoConfirmacaoRecebPedidoNegativacao,
  toRetornoConfirmaRecebimentoInstrucaoNaoNegativar,
  toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa,
  toRetornoConfRecebimentoInstEntradaNegativacaoExpressa,
  toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, toRetornoCustasCartorio,
  toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital, toRetornoCustasIrregularidade,
  toRetornoCustasProtesto, toRetornoCustasSustacao, toRetornoCustasSustacaoJudicial,
  toRetornoDadosAlterados, toRetornoDebitoCustasAntecipadas, toRetornoDebitoDiretoAutorizado,
  toRetornoDebitoDiretoNaoAutorizado, toRetornoDebitoEmConta,
  toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, toRetornoDebitoMensalTarifasExtradoPosicao,
  toRetornoDebitoMensalTarifasManutencaoTitulosVencidos,
  toRetornoDebitoMensalTarifasOutrasInstrucoes, toRetornoDebitoMensalTarifasOutrasOcorrencias,
  toRetornoDebitoMensalTarifasProtestos, toRetornoDebitoMensalTarifasSustacaoProtestos,
  toRetornoDebitoTarifas, toRetornoDesagendamentoDebitoAutomatico, toRetornoDescontoCancelado,
  toRetornoDescontoConcedido, toRetornoDescontoRetificado, toRetornoDespesaCartorio,
  toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto, toRetornoDevolvidoPeloCartorio,
  toRetornoDispensarIndexador, toRetornoDispensarPrazoLimiteRecebimento,
  toRetornoEmailSMSRejeitado, toRetornoEmissaoBloquetoBancoSacado, toRetornoEncaminhadoACartorio,
  toRetornoEnderecoSacadoAlterado, toRetornoEntradaBorderoManual,
  toRetornoEntradaConfirmadaRateioCredito, toRetornoEntradaEmCartorio,
  toRetornoEntradaRegistradaAguardandoAvaliacao, toRetornoEntradaRejeitaCEPIrregular,
  toRetornoEntradaRejeitadaCarne, toRetornoEntradaTituloBancoSacadoRejeitada,
  toRetornoEqualizacaoVendor, toRetornoEstornoBaixaLiquidacao, toRetornoEstornoPagamento,
  toRetornoEstornoProtesto, toRetornoInstrucaoCancelada,
  toRetornoInstrucaoNegativacaoExpressaRejeitada,
  toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoInstrucaoRejeitada,
  toRetornoIOFInvalido, toRetornoJurosDispensados, toRetornoLiquidado,
  toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio,
  toRetornoLiquidadoParcialmente, toRetornoLiquidadoPorConta, toRetornoLiquidadoSaldoRestante,
  toRetornoLiquidadoSemRegistro, toRetornoManutencaoBancoSacadoRejeitada,
  toRetornoManutencaoSacadoRejeitada, toRetornoManutencaoTituloVencido,
  toRetornoNegativacaoExpressaInformacional, toRetornoNomeSacadoAlterado,
  toRetornoOcorrenciasDoSacado, toRetornoOutrasOcorrencias, toRetornoOutrasTarifasAlteracao,
  toRetornoPagadorDDA, toRetornoPrazoDevolucaoAlterado, toRetornoPrazoProtestoAlterado,
  toRetornoProtestado, toRetornoProtestoImediatoFalencia, toRetornoProtestoOuSustacaoEstornado,
  toRetornoProtestoSustado, toRetornoRecebimentoInstrucaoAlterarDados,
  toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoRecebimentoInstrucaoAlterarJuros,
  toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
  toRetornoRecebimentoInstrucaoAlterarValorTitulo, toRetornoRecebimentoInstrucaoAlterarVencimento,
  toRetornoRecebimentoInstrucaoBaixar, toRetornoRecebimentoInstrucaoCancelarAbatimento,
  toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoRecebimentoInstrucaoConcederAbatimento,
  toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoRecebimentoInstrucaoDispensarJuros,
  toRetornoRecebimentoInstrucaoNaoProtestar, toRetornoRecebimentoInstrucaoProtestar,
  toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoReembolsoDevolucaoDescontoVendor,
  toRetornoReembolsoNaoEfetuado, toRetornoReembolsoTransferenciaDescontoVendor,
  toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoRelacaoDeTitulos,
  toRetornoRemessaRejeitada, toRetornoReservado, toRetornoRetiradoDeCartorio,
  toRetornoSegundaViaInstrumentoProtesto, toRetornoSegundaViaInstrumentoProtestoCartorio,
  toRetornoSolicitacaoImpressaoTituloConfirmada, toRetornoSustacaoEnvioCartorio,
  toRetornoSustadoJudicial, toRetornoTarifaAvisoCobranca,
  toRetornoTarifaDeManutencaoDeTitulosVencidos, toRetornoTarifaDeRelacaoDasLiquidacoes,
  toRetornoTarifaEmailCobrancaAtivaEletronica, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos,
  toRetornoTarifaEmissaoBoletoEnvioDuplicata, toRetornoTarifaExtratoPosicao,
  toRetornoTarifaInstrucao, toRetornoTarifaMensalBaixasBancosCorrespCarteira,
  toRetornoTarifaMensalBaixasCarteira, toRetornoTarifaMensalCancelamentoNegativacaoExpressa,
  toRetornoTarifaMensalEmailCobrancaAtivaEletronica,
  toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata,
  toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa,
  toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao,
  toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, toRetornoTarifaMensalLiquidacoesCarteira,
  toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica,
  toRetornoTarifaMensalRefEntradasBancosCorrespCarteira,
  toRetornoTarifaMensalSMSCobrancaAtivaEletronica, toRetornoTarifaOcorrencias,
  toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica,
  toRetornoTarifaSMSCobrancaAtivaEletronica, toRetornoTipoCobrancaAlterado,
  toRetornoTituloDDANaoReconhecidoPagador, toRetornoTituloDDAReconhecidoPagador,
  toRetornoTituloDDARecusadoCIP, toRetornoTituloEmSer, toRetornoTituloJaBaixado,
  toRetornoTituloNaoExiste, toRetornoTituloPagamentoCancelado, toRetornoTituloPagoEmCheque,
  toRetornoTituloSustadoJudicialmente, toRetornoTransferenciaCarteira,
  toRetornoTransferenciaCarteiraBaixa, toRetornoTransferenciaCarteiraEntrada,
  toRetornoTransferenciaCedente, toRetornoTransitoPagoCartorio, toRetornoVencimentoAlterado,
  toRetornoRejeicaoSacado, toRetornoAceiteSacado, toRetornoLiquidadoOnLine,
  toRetornoEstornoLiquidacaoOnLine, toRetornoConfirmacaoAlteracaoValorNominal,
  // toTipoOcorrenciaNenhum sits among the return kinds. A range test such as "ordinal above 90"
  // would therefore count it as a return kind; TipoOcorrenciaEhRemessa is the test that separates
  // remittance from the rest.
  toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, toTipoOcorrenciaNenhum,
  toRetornoConfRecPedidoNegativacao, toRetornoConfRecPedidoExclusaoNegativacao,
  toRetornoConfEntradaNegativacao, toRetornoEntradaNegativacaoRejeitada,
  toRetornoConfExclusaoNegativacao, toRetornoExclusaoNegativacaoRejeitada,
  toRetornoExcusaoNegativacaoOutrosMotivos, toRetornoOcorrenciaInfOutrosMotivos,
  toRetornoInclusaoNegativacao, toRetornoExclusaoNegativacao, toRetornoEmTransito,
  toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor, toRetornoProtestoSustadoDefinitivo,
  toRetornoLiquidadoTituloDescontado, toRetornoProtestadoEmCartorio, toRetornoSustacaoSolicitada,
  toRetornoTituloDescontado, toRetornoTituloDescontavel, toRetornoIntensaoPagamento,
  toRetornoEntradaConfirmadaNaCip, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual,
  toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, toRetornoConfirmacaoPedidoDispensaMulta,
  toRetornoConfirmacaoPedidoCobrancaMulta, toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo,
  toRetornoExcluirProtestoCartaAnuencia, toRetornoConfirmacaoCancelamentoBaixaAutomatica,
  toRetornoConfAlteracaoDiasBaixaAutomatica, toRetornoConfInstrucaoProtesto,
  toRetornoConfInstrucaoSustacaoProtesto, toRetornoConfInstrucaoNaoProtestar,
  toRetornoConfInstrucaoNaoBaixarAutomaticamente, toRetornoAlteracaoPercentualMinimo,
  toRetornoAlteracaoPercentualMaximo, toRetornoAlteracaoPercentualMinimoMaximo,
  toRetornoRecebimentoInstrucaoNaoBaixar, toRetornoConfirmacaoProtesto,
  toRetornoConfirmacaoSustacao, toRetornoProtestoSustadoJudicialmente,
  toRetornoConfInstrucaoSustarProtesto, toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica,
  toRetornoAlteracaoQuantidadeParcela
};
// This is one past the last ordinal and also the number of entries in cCobTipoOcorrenciaDecricao:
// 91 remittance kinds, 211 return kinds, the one "none" kind and 42 more return kinds, which gives
// 345.
inline constexpr int kTipoOcorrenciaCount = 345;
// Fails the build when a kind is appended or removed without kTipoOcorrenciaCount being changed to
// match.
static_assert(toRetornoAlteracaoQuantidadeParcela + 1 == kTipoOcorrenciaCount);
// This assert and the next pin the boundaries that stored numbers rely on: the last remittance
// kind, the first return kind, the "none" kind and the kind after it. Inserting a value before any
// of them moves that value, and the build stops here.
static_assert(toRemessaHibrido == 90 && toRetornoAbatimentoCancelado == 91);
static_assert(toTipoOcorrenciaNenhum == 302 && toRetornoConfRecPedidoNegativacao == 303);

// Detail of a toRemessaOutrasOcorrencias instruction: which other data the
// change order carries. Codes and texts are the bank's.
enum TCobComplementoOcorrenciaOutrosDados : uint8_t {
  // Ordinals 0 to 6. TCompDesconto, at 0, is the complement a new TCobOcorrencia starts with.
  TCompDesconto, TCompJurosDia, TCompDescontoDiasAntecipacao, TCompDataLimiteDesconto,
  TCompCancelaProtestoAutomatico, TCompCarteiraCobranca, TCompCancelaNegativacaoAutomatica
};
// Checked against the last complement in the same way as the kind count, so an appended complement
// also needs this constant raised.
inline constexpr int kComplementoOcorrenciaOutrosDadosCount = 7;
static_assert(TCompCancelaNegativacaoAutomatica + 1 == kComplementoOcorrenciaOutrosDadosCount);

// The kind at a number read from outside (a file, a form, a database).
// Raises ECobException (kTipoOcorrenciaInvalido) outside 0..344.
TCobTipoOcorrencia TipoOcorrenciaDeOrdinal(int64_t AOrdinal);

// The kind's identifier as written to files, e.g. "toRetornoLiquidado".
// Like every function below, raises kTipoOcorrenciaInvalido for a value
// outside the enumeration.
QString TipoOcorrenciaToNome(TCobTipoOcorrencia ATipo);
// True for the remittance kinds (identifiers beginning with "toRemessa").
bool TipoOcorrenciaEhRemessa(TCobTipoOcorrencia ATipo);

// The generic description table, indexed by kind:
// cCobTipoOcorrenciaDecricao[toRemessaRegistrar] is "Remessa Registrar".
// It never depends on the bank; a title's bank text is TCobOcorrencia::Descricao.
class TCobTabelaDescricaoOcorrencia {
 public:
  // The object has no data, so the constexpr table below costs no storage, and each lookup builds
  // and returns its own QString. The index is typed as a kind, so an int taken from a file cannot
  // index the table directly.
  QString operator[](TCobTipoOcorrencia ATipo) const;
  // Constexpr, so a loop or a static_assert can be bounded by the table; the value is 345, the
  // same as kTipoOcorrenciaCount.
  static constexpr int size() { return kTipoOcorrenciaCount; }
};
// inline constexpr: one stateless object shared by every translation unit that includes this
// header, used with [] as if it were an array of descriptions.
inline constexpr TCobTabelaDescricaoOcorrencia cCobTipoOcorrenciaDecricao{};

// One remittance kind with its generic description.
struct TCobOcorrenciaRemessa {
  // The list holds the kinds in ordinal order from 0, so an element's index equals its Tipo's
  // ordinal. For example, element 0 is toRemessaRegistrar and element 90 is toRemessaHibrido, 91
  // elements in all.
  TCobTipoOcorrencia Tipo;
  // Holds the bank-independent text, the same as cCobTipoOcorrenciaDecricao[Tipo], and not a
  // bank's own wording.
  QString Descricao;
};
using TCobOcorrenciasRemessa = std::vector<TCobOcorrenciaRemessa>;

// Every remittance kind in ordinal order (toRemessaRegistrar to
// toRemessaHibrido) with its generic description.
TCobOcorrenciasRemessa ListarOcorrenciasRemessa();

// TCobOcorrencia: the occurrence record of one title (its
// OcorrenciaOriginal). Before a remittance it says which instruction the
// title's line carries; after a return file is read, what the bank reported.
// Created and freed by its title, which it only refers to.
class TCobOcorrencia {
 public:
  // Explicit, so a bare title pointer never turns into an occurrence record by accident. The
  // pointer is only stored, and the title must outlive this object. A new record has the kind
  // toRemessaRegistrar and the complement TCompDesconto until they are set.
  explicit TCobOcorrencia(TCobTitulo* AOwner) : fpAOwner(AOwner) {}
  // Copying and assignment are deleted, so each record exists only where it was built with its
  // owner and is passed by reference or pointer.
  TCobOcorrencia(const TCobOcorrencia&) = delete;
  TCobOcorrencia& operator=(const TCobOcorrencia&) = delete;

  // Returns the pointer given to the constructor. There is no setter, and no member shown here
  // changes it.
  TCobTitulo* Owner() const { return fpAOwner; }
  TCobTipoOcorrencia Tipo() const { return fTipo; }
  // Accepts any enumerator without a check, toTipoOcorrenciaNenhum included. Nothing else needs
  // updating, because the bank's code and text are derived only when they are read.
  void SetTipo(TCobTipoOcorrencia AValue) { fTipo = AValue; }
  TCobComplementoOcorrenciaOutrosDados ComplementoOutrosDados() const { return fComplementoOutrosDados; }
  // Kept apart from Tipo: changing the kind leaves the complement as it was, so a complement set
  // for one kind stays after a switch to another.
  void SetComplementoOutrosDados(TCobComplementoOcorrenciaOutrosDados AValue) {
    fComplementoOutrosDados = AValue;
  }

  // Computed on every read by the bank rules in force of the title's boleto
  // component: the bank's description of Tipo and its code for it (both
  // empty under the base rules).
  QString Descricao() const { return GetDescricao(); }
  // Both spellings give the same result; neither value is cached, so a change of bank rules shows
  // up at the next call.
  QString CodigoBanco() const { return GetCodigoBanco(); }
  // Public next to Descricao; callers may use either name for the same lookup.
  QString GetDescricao() const;
  QString GetCodigoBanco() const;

 private:
  // The default is toRemessaRegistrar, ordinal 0, so a fresh record asks for registration until it
  // is told otherwise.
  TCobTipoOcorrencia fTipo = toRemessaRegistrar;
  // Not owned: this class never deletes it.
  TCobTitulo* fpAOwner;
  // The default is TCompDesconto, ordinal 0.
  TCobComplementoOcorrenciaOutrosDados fComplementoOutrosDados = TCompDesconto;
};
