/*
 * Checks the Sicredi bank's tables that turn return codes into occurrence kinds and back, the text
 * shown for each code, the letter codes for the "other data" of a change order, and the document
 * species code of the CNAB 400 remittance. Fixture tests share one `boleto`, `titulo` and
 * `Banco()`, and set the boleto's remittance layout just before each call, because the answers
 * depend on the layout in force at that moment. Each test is table-driven, with `SCOPED_TRACE`
 * naming the failing row. The species test calls a static function and needs no fixture.
 */
#include "SicrediFixture.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

using TO = TCobTipoOcorrencia;

// The code-to-kind table of both layouts, with the codes around them.
TEST_F(Sicredi, CodigoDeOcorrenciaParaTipoNosDoisLayouts) {
  // Each row holds a numeric return code and the kind expected under CNAB 400 and under CNAB 240.
  // The two can differ: 24 is a CEP rejection in CNAB 400 but a withdrawal from the notary in CNAB
  // 240.
  struct Caso {
    int codigo;
    TO c400;
    TO c240;
  };
  // Negative numbers and gaps in the code range, such as 11 and 86, belong in the table too.
  const Caso casos[] = {
      {2, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado},
      {3, toRetornoRegistroRecusado, toRetornoRegistroRecusado},
      {6, toRetornoLiquidado, toRetornoLiquidado},
      {7, toRetornoIntensaoPagamento, toRetornoRecebimentoInstrucaoConcederDesconto},
      {8, toRetornoOutrasOcorrencias, toRetornoRecebimentoInstrucaoCancelarDesconto},
      {9, toRetornoBaixadoViaArquivo, toRetornoBaixadoViaArquivo},
      {10, toRetornoBaixadoInstAgencia, toRetornoBaixadoInstAgencia},
      {12, toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoRecebimentoInstrucaoConcederAbatimento},
      {13, toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoRecebimentoInstrucaoCancelarAbatimento},
      {14, toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoRecebimentoInstrucaoAlterarVencimento},
      {15, toRetornoLiquidadoEmCartorio, toRetornoOutrasOcorrencias},
      {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoAposBaixaOuNaoRegistro},
      {19, toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoRecebimentoInstrucaoSustarProtesto},
      {23, toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio},
      {24, toRetornoEntradaRejeitaCEPIrregular, toRetornoRetiradoDeCartorio},
      {25, toRetornoOutrasOcorrencias, toRetornoBaixaPorProtesto},
      {26, toRetornoOutrasOcorrencias, toRetornoInstrucaoRejeitada},
      {27, toRetornoBaixaRejeitada, toRetornoAlteracaoUsoCedente},
      {28, toRetornoDebitoTarifas, toRetornoDebitoTarifas},
      {29, toRetornoRejeicaoSacado, toRetornoOutrasOcorrencias},
      {30, toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDadosRejeitados},
      {32, toRetornoInstrucaoRejeitada, toRetornoOutrasOcorrencias},
      {33, toRetornoAlteracaoDadosNovaEntrada, toRetornoOutrasOcorrencias},
      {34, toRetornoRetiradoDeCartorio, toRetornoOutrasOcorrencias},
      {35, toRetornoAceiteSacado, toRetornoOutrasOcorrencias},
      {36, toRetornoOutrasOcorrencias, toRetornoBaixaRejeitada},
      {51, toRetornoOutrasOcorrencias, toRetornoTituloDDAReconhecidoPagador},
      {52, toRetornoOutrasOcorrencias, toRetornoTituloDDANaoReconhecidoPagador},
      {78, toRetornoConfRecPedidoNegativacao, toRetornoConfRecPedidoNegativacao},
      {79, toRetornoConfRecPedidoExclusaoNegativacao, toRetornoConfRecPedidoExclusaoNegativacao},
      {80, toRetornoConfEntradaNegativacao, toRetornoConfEntradaNegativacao},
      {81, toRetornoEntradaNegativacaoRejeitada, toRetornoEntradaNegativacaoRejeitada},
      {82, toRetornoConfExclusaoNegativacao, toRetornoConfExclusaoNegativacao},
      {83, toRetornoExclusaoNegativacaoRejeitada, toRetornoExclusaoNegativacaoRejeitada},
      {84, toRetornoExcusaoNegativacaoOutrosMotivos, toRetornoExcusaoNegativacaoOutrosMotivos},
      {85, toRetornoOcorrenciaInfOutrosMotivos, toRetornoOcorrenciaInfOutrosMotivos},
      {91, toRetornoOutrasOcorrencias, toRetornoIntensaoPagamento},
      // Codes no table names.
      {0, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
      {1, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
      {11, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
      {86, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
      {99, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
      {-2, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
  };
  // Each code is checked in both layouts in turn. The layout is set on the shared boleto right
  // before each call, so the layout left by an earlier row or step cannot stand in for the one
  // under test.
  for (const Caso& c : casos) {
    // The code itself labels any failure, since several rows expect the same kind.
    SCOPED_TRACE(c.codigo);
    boleto.SetLayoutRemessa(c400);
    // The kinds are compared through `TipoOcorrenciaToNome`, so a failure prints kind names rather
    // than bare enum numbers.
    EXPECT_EQ(TipoOcorrenciaToNome(Banco().CodOcorrenciaToTipo(c.codigo)), TipoOcorrenciaToNome(c.c400));
    boleto.SetLayoutRemessa(c240);
    EXPECT_EQ(TipoOcorrenciaToNome(Banco().CodOcorrenciaToTipo(c.codigo)), TipoOcorrenciaToNome(c.c240));
  }
}

// Every kind with a Sicredi code, its code and the code's text in both
// layouts, then kinds without one.
TEST_F(Sicredi, TipoDeOcorrenciaParaCodigoEDescricao) {
  // Each row holds a kind, then the code string and the text expected in each layout. This table
  // is not the exact inverse of the first one. Several kinds share a code (`toRetornoBaixado` and
  // `toRetornoBaixadoViaArquivo` both give "09"). A kind with no code in a layout falls back to
  // "02" and the text of code 02, as `toRetornoBaixaPorProtesto` does under CNAB 400.
  struct Caso {
    TO tipo;
    const char* cod400;
    const char* texto400;
    const char* cod240;
    const char* texto240;
  };
  // This is the text of the fallback code 02, used by every kind that has no code of its own in a
  // layout.
  const char* const kConfirmada = "02-Entrada Confirmada";
  const Caso casos[] = {
      {toRetornoRegistroConfirmado, "02", kConfirmada, "02", kConfirmada},
      {toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada", "03", "03-Entrada Rejeitada"},
      {toRetornoLiquidado, "06", "06-Liquidação", "06", "06-Liquidação"},
      // Reported as 91 in CNAB 240 and described with the CNAB 400 text of 07.
      {toRetornoIntensaoPagamento, "07", "07-Intenção de pagamento", "91", "07-Intenção de pagamento"},
      {toRetornoRecebimentoInstrucaoConcederDesconto, "02", kConfirmada, "07",
       "07-Confirmação do Recebimento da Instrução de desconto"},
      {toRetornoRecebimentoInstrucaoCancelarDesconto, "02", kConfirmada, "08",
       "08-Confirmação do Recebimento do Cancelamento do desconto"},
      {toRetornoBaixado, "09", "09-Baixa", "09", "09-Baixa"},
      {toRetornoBaixadoViaArquivo, "09", "09-Baixa", "09", "09-Baixa"},
      // Read as code 10 in both layouts, written as 10 only in CNAB 400.
      {toRetornoBaixadoInstAgencia, "10", "10-Baixado Conforme Instruções da Cooperativa de Crédito", "02",
       kConfirmada},
      {toRetornoRecebimentoInstrucaoConcederAbatimento, "12", "12-Confirmação do Recebimento Instrução de Abatimento",
       "12", "12-Confirmação do Recebimento Instrução de Abatimento"},
      {toRetornoRecebimentoInstrucaoCancelarAbatimento, "13",
       "13-Confirmação do Recebimento Instrução de Cancelamento Abatimento", "13",
       "13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
      {toRetornoRecebimentoInstrucaoAlterarVencimento, "14",
       "14-Confirmação do Recebimento Instrução Alteração de Vencimento", "14",
       "14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
      {toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório", "02", kConfirmada},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, "17", "17-Liquidação após Baixa ou Liquidação Título não Registrado",
       "17", "17-Liquidação após Baixa ou Liquidação Título não Registrado"},
      {toRetornoRecebimentoInstrucaoProtestar, "19", "19-Confirmação do Recebimento Instrução de Protesto", "19",
       "19-Confirmação do Recebimento Instrução de Protesto"},
      {toRetornoRecebimentoInstrucaoSustarProtesto, "20",
       "20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto", "20",
       "20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
      {toRetornoEntradaEmCartorio, "23", "23-Entrada de Título em Cartório", "23", "23-Entrada de Título em Cartório"},
      {toRetornoEntradaRejeitaCEPIrregular, "24", "24-Entrada Rejeitada Por Cep Irregular", "02", kConfirmada},
      {toRetornoRetiradoDeCartorio, "34", "34-Retirado de Cartório e Manutenção em Carteira", "24",
       "24-Retirada de Cartório e Manutenção em Carteira"},
      {toRetornoBaixaPorProtesto, "02", kConfirmada, "25", "25-Protestado e Baixado"},
      {toRetornoInstrucaoRejeitada, "32", "32-Instrução Rejeitada", "26", "26-Instrução Rejeitada"},
      {toRetornoAlteracaoUsoCedente, "02", kConfirmada, "27", "27-Confirmação do Pedido de Alteração de Outros Dados"},
      {toRetornoBaixaRejeitada, "27", "27-Baixa Rejeitada", "36", "36-Baixa Rejeitada"},
      {toRetornoDebitoTarifas, "28", "28-Débito de Tarifas Custas", "28", "28-Débito de Tarifas Custas"},
      {toRetornoRejeicaoSacado, "29", "29-Rejeição do Pagador", "02", kConfirmada},
      {toRetornoAlteracaoDadosRejeitados, "30", "30-Alteração Rejeitada", "30", "30-Alteração Rejeitada"},
      {toRetornoAlteracaoDadosNovaEntrada, "33", "33-Confirmação de Pedido de Alteração de Outros Dados", "02",
       kConfirmada},
      {toRetornoAceiteSacado, "35", "35-Aceite do Pagador", "02", kConfirmada},
      {toRetornoTituloDDAReconhecidoPagador, "02", kConfirmada, "51", "51-Título Dda Reconhecido Pelo Pagador"},
      {toRetornoTituloDDANaoReconhecidoPagador, "02", kConfirmada, "52", "52-Título Dda não Reconhecido Pelo Pagador"},
      {toRetornoConfRecPedidoNegativacao, "78", "78-Confirmação de Recebimento de Pedido de Negativação", "78",
       "78-Confirmação de Recebimento de Pedido de Negativação"},
      {toRetornoConfRecPedidoExclusaoNegativacao, "79",
       "79-Confirmação de Recebimento de Pedido Exclusão de Negativação", "79",
       "79-Confirmação de Recebimento de Pedido Exclusão de Negativação"},
      {toRetornoConfEntradaNegativacao, "80", "80-Confirmação de Entrada de Negativação", "80",
       "80-Confirmação de Entrada de Negativação"},
      {toRetornoEntradaNegativacaoRejeitada, "81", "81-Entrada de Negativação Rejeitada", "81",
       "81-Entrada de Negativação Rejeitada"},
      {toRetornoConfExclusaoNegativacao, "82", "82-Confirmação de Exclusão de Negativação", "82",
       "82-Confirmação de Exclusão de Negativação"},
      {toRetornoExclusaoNegativacaoRejeitada, "83", "83-Exclusão de Negativação Rejeitada", "83",
       "83-Exclusão de Negativação Rejeitada"},
      {toRetornoExcusaoNegativacaoOutrosMotivos, "84", "84-Exclusão de Negativação por Outros Motivos", "84",
       "84-Exclusão de Negativação por Outros Motivos"},
      {toRetornoOcorrenciaInfOutrosMotivos, "85", "85-Ocorrência Informacional por Outros Motivos", "85",
       "85-Ocorrência Informacional por Outros Motivos"},
      // Kinds without a Sicredi code.
      {toRetornoOutrasOcorrencias, "02", kConfirmada, "02", kConfirmada},
      {toRemessaRegistrar, "02", kConfirmada, "02", kConfirmada},
      {toRetornoLiquidadoPorConta, "02", kConfirmada, "02", kConfirmada},
      {toRetornoAlteracaoQuantidadeParcela, "02", kConfirmada, "02", kConfirmada},
  };
  // For each kind, both the code and the text are checked in each layout. The layout is switched
  // on the shared boleto between the two pairs of checks.
  for (const Caso& c : casos) {
    // The trace needs a `std::string`, so the `QString` name is converted.
    SCOPED_TRACE(TipoOcorrenciaToNome(c.tipo).toStdString());
    boleto.SetLayoutRemessa(c400);
    // Expected strings are read as UTF-8 because the texts carry accented letters. `QString`
    // equality is exact, so case and spacing must match too.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(c.tipo), QString::fromUtf8(c.cod400));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.texto400));
    boleto.SetLayoutRemessa(c240);
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(c.tipo), QString::fromUtf8(c.cod240));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.texto240));
  }
}

// A title's occurrence record shows the texts of the rules in force and the
// layout of the moment.
TEST_F(Sicredi, OcorrenciaDoTituloUsaAsTabelasDoSicredi) {
  // Before this test changes any layout, the original occurrence of the fixture's title reports
  // code 02 and its text.
  TCobOcorrencia* ocorrencia = titulo->OcorrenciaOriginal();
  EXPECT_EQ(ocorrencia->CodigoBanco(), QStringLiteral("02"));
  EXPECT_EQ(ocorrencia->Descricao(), QStringLiteral("02-Entrada Confirmada"));

  // The layout is set to CNAB 240 first because the meaning of code 24 depends on it. Under CNAB
  // 240 it reads as `toRetornoRetiradoDeCartorio`, per the first table.
  boleto.SetLayoutRemessa(c240);
  // `SetTipo` stores a kind. The code and text checked next are derived from that kind.
  ocorrencia->SetTipo(Banco().CodOcorrenciaToTipo(24));
  EXPECT_EQ(ocorrencia->CodigoBanco(), QStringLiteral("24"));
  EXPECT_EQ(ocorrencia->Descricao(), QStringLiteral("24-Retirada de Cartório e Manutenção em Carteira"));
  // Only the layout changes here; the occurrence is left as it was.
  boleto.SetLayoutRemessa(c400);
  // The code now reads 34 and the text changes with it. So `CodigoBanco` and `Descricao` are
  // worked out from the kind under the layout current at each call, not fixed when `SetTipo` ran.
  EXPECT_EQ(ocorrencia->CodigoBanco(), QStringLiteral("34"));
  EXPECT_EQ(ocorrencia->Descricao(), QStringLiteral("34-Retirado de Cartório e Manutenção em Carteira"));
}

// Each "other data" complement of a change order maps to one letter from A to G and a label, the
// same in both layouts. Values outside the enumeration give a single space as the code and an
// empty text.
TEST_F(Sicredi, OutrosDadosDaOrdemDeAlteracao) {
  struct Caso {
    TCobComplementoOcorrenciaOutrosDados valor;
    const char* codigo;
    const char* texto;
  };
  // The labels for C and E end in a space. The exact comparison requires that space.
  const Caso casos[] = {
      {TCompDesconto, "A", "Desconto"},
      {TCompJurosDia, "B", "Juros por dia"},
      {TCompDescontoDiasAntecipacao, "C", "Desconto por dia de antecipação "},
      {TCompDataLimiteDesconto, "D", "Data limite para concessão de desconto"},
      {TCompCancelaProtestoAutomatico, "E", "Cancelamento de protesto automático "},
      {TCompCarteiraCobranca, "F", "Carteira de cobrança"},
      {TCompCancelaNegativacaoAutomatica, "G", "Cancelamento de negativação automática"},
      // A value outside the enumeration (e.g. cast from a stored number).
      {static_cast<TCobComplementoOcorrenciaOutrosDados>(7), " ", ""},
      {static_cast<TCobComplementoOcorrenciaOutrosDados>(255), " ", ""},
  };
  // The whole table runs once per layout, which shows that neither function depends on the layout.
  for (TCobLayoutRemessa layout : {c400, c240}) {
    boleto.SetLayoutRemessa(layout);
    for (const Caso& c : casos) {
      // The trace uses the numeric value because the out-of-range rows have no enumerator name.
      SCOPED_TRACE(static_cast<int>(c.valor));
      // A value of 7, one past the last letter, and a value of 255 must both give the blank code
      // rather than a letter.
      EXPECT_EQ(Banco().CompOcorrenciaOutrosDadosToCodigo(c.valor), QString::fromUtf8(c.codigo));
      EXPECT_EQ(Banco().CompOcorrenciaOutrosDadosToDescricao(c.valor), QString::fromUtf8(c.texto));
    }
  }
}

// `EspecieDocRemessa400` is static, so no bank instance or layout is involved. It turns a document
// species abbreviation into the one-letter code of the CNAB 400 remittance, and anything unlisted
// gets "A", the same as "DMI".
TEST(SicrediEspecie, EspecieDoDocumentoNaRemessa400) {
  struct Caso {
    const char* especie;
    const char* codigo;
  };
  // The letters are not consecutive: F, L, M and N have no listed species, and "BP" maps to "O".
  // The fallback rows show the match is exact, with no trimming or case folding: "dr", "DR " and
  // "" all give "A". "DM" also gives "A" because it is not listed, not because it matches "DMI".
  const Caso casos[] = {
      {"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"}, {"NS", "E"}, {"RC", "G"},
      {"LC", "H"},  {"ND", "I"}, {"DSI", "J"}, {"OS", "K"}, {"BP", "O"},
      // Anything else, compared exactly.
      {"DM", "A"}, {"dr", "A"}, {"DR ", "A"}, {"", "A"}, {"XX", "A"},
  };
  // The species string labels any failure, since many rows expect "A".
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.especie);
    // The input is passed as UTF-8 and the result is compared exactly, as a one-letter `QString`.
    EXPECT_EQ(TCobBancoSicredi::EspecieDocRemessa400(QString::fromUtf8(c.especie)), QString::fromUtf8(c.codigo));
  }
}

}  // namespace
