// Sicredi's motive codes of CNAB 240 return lines. Three tables: refusals
// and confirmations of entries, instructions and changes (numbered rows from
// 01 to 99 and alphanumeric keys; a code that is neither a key nor an
// integer, nor in the bank's table A, has no text); settlements and
// write-offs; fees. The bank's own tables (CobBancoSicrediMotivosManual.cpp)
// give the codes these leave without a text, and the motives of the
// occurrences they do not serve (27, 81, 83, 84, 85); any other code gives
// the code with " - Outros motivos". Texts read "code - text".
//
// Each table serves the kinds the layout's occurrence codes give (code 09 is
// "baixado via arquivo"), and the general kinds a caller may name as well.
#include "banks/CobBancoSicrediMotivos.h"

namespace sicredi {

namespace {

// TabelaDoTipo returns the first table in kTabelas240 whose kinds hold the one asked for. No kind
// is listed in two of these four arrays, so each kind reaches exactly one table and the order of
// kTabelas240 does not change a result.
constexpr TCobTipoOcorrencia kTiposRegistro[] = {
    toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado};

// These rows are searched by the integer that StrToIntDef makes of the code, so "7" and "07" both
// give "07 - Agência/conta/DV inválido". The text comes from this row as written, not from the
// code. A number with no row (65 to 78, 81 to 83) goes on to the bank's manual tables; if they do
// not list it, "65" gives "65 - Outros motivos".
constexpr TMotivoNumero kNumerosRegistro[] = {
    {1, "01 - Código do banco inválido"},
    {2, "02 - Código do registro detalhe inválido"},
    {3, "03 - Código do segmento inválido"},
    {4, "04 - Código de movimento não permitido para carteira"},
    {5, "05 - Código de movimento inválido"},
    {6, "06 - Tipo/número de inscrição do cedente inválidos"},
    {7, "07 - Agência/conta/DV inválido"},
    {8, "08 - Nosso número inválido"},
    {9, "09 - Nosso número duplicado"},
    {10, "10 - Carteira inválida"},
    {11, "11 - Forma de cadastramento do título inválido"},
    {12, "12 - Tipo de documento inválido"},
    {13, "13 - Identificação da emissão do bloqueto inválida"},
    {14, "14 - Identificação da distribuição do bloqueto inválida"},
    {15, "15 - Características da cobrança incompatíveis"},
    {16, "16 - Data de vencimento inválida"},
    {17, "17 - Data de vencimento anterior a data de emissão"},
    {18, "18 - Vencimento fora do prazo de operação"},
    {19, "19 - Título a cargo de bancos correspondentes com vencimento inferior a XX dias"},
    {20, "20 - Valor do título inválido"},
    {21, "21 - Espécie do título inválida"},
    {22, "22 - Espécie do título não permitida para a carteira"},
    {23, "23 - Aceite inválido"},
    {24, "24 - Data da emissão inválida"},
    {25, "25 - Data da emissão posterior a data de entrada"},
    {26, "26 - Código de juros de mora inválido"},
    {27, "27 - Valor/taxa de juros de mora inválido"},
    {28, "28 - Código do desconto inválido"},
    {29, "29 - Valor do desconto maior ou igual ao valor do título"},
    {30, "30 - Desconto a conceder não confere"},
    {31, "31 - Concessão de desconto - já existe desconto anterior"},
    {32, "32 - Valor do IOF inválido"},
    {33, "33 - Valor do abatimento inválido"},
    {34, "34 - Valor do abatimento maior ou igual ao valor do título"},
    {35, "35 - Valor a conceder não confere"},
    {36, "36 - Concessão de abatimento - já existe abatimento aAnterior"},
    {37, "37 - Código para protesto inválido"},
    {38, "38 - Prazo para protesto inválido"},
    {39, "39 - Pedido de protesto não permitido para o título"},
    {40, "40 - Título com ordem de protesto emitida"},
    {41, "41 - Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, "42 - Código para baixa/devolução inválido"},
    {43, "43 - Prazo para baixa/devolução inválido"},
    {44, "44 - Código da moeda inválido"},
    {45, "45 - Nome do sacado não informado"},
    {46, "46 - Tipo/número de inscrição do sacado inválidos"},
    {47, "47 - Endereço do sacado não informado"},
    {48, "48 - CEP inválido"},
    {49, "49 - CEP sem praça de cobrança (não localizado)"},
    {50, "50 - CEP referente a um banco correspondente"},
    {51, "51 - CEP incompatível com a unidade da federação"},
    {52, "52 - Unidade da federação inválida"},
    {53, "53 - Tipo/número de inscrição do sacador/avalista inválidos"},
    {54, "54 - Sacador/avalista não informado"},
    {55, "55 - Nosso número no banco correspondente não informado"},
    {56, "56 - Código do banco correspondente não informado"},
    {57, "57 - Código da multa inválido"},
    {58, "58 - Data da multa inválida"},
    {59, "59 - Valor/percentual da multa inválido"},
    {60, "60 - Movimento para título não cadastrado"},
    {61, "61 - Alteração da agência cobradora/DV inválida"},
    {62, "62 - Tipo de impressão inválido"},
    {63, "63 - Entrada para título já cadastrado"},
    {64, "64 - Número da linha inválido"},
    {79, "79 - Data de juros de mora inválida"},
    {80, "80 - Data do desconto inválida"},
    {84, "84 - Número de autorização inexistente"},
    {85, "85 - Título com pagamento vinculado"},
    {86, "86 - Seu número inválido"},
    {87, "87 - e-mail/SMS enviado"},
    {88, "88 - e-mail lido"},
    {89, "89 - e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, "90 - e-mail devolvido - caixa postal cheia "},
    {91, "91 - e-mail/número do celular do sacado não informado"},
    {92, "92 - Sacado optante por bloqueto eletrônico - e-mail não enviado"},
    {93, "93 - Código para emissão de bloqueto não permite envio de e-mail "},
    {94, "94 - Código da carteira inválido para envio de e-mail"},
    {95, "95 - Contrato não permite o envio de e-mail"},
    {96, "96 - Número de contrato inválido"},
    {97, "97 - Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {98, "98 - Rejeição da dispensa de prazo limite de recebimento"},
    {99, "99 - Rejeição da alteração do número do título dado pelo cedente"},
};

// A5 carries an en dash; from A6 on two blanks follow the hyphen.
constexpr TMotivoChave kChavesRegistro[] = {
    {"A1", "A1 - Rejeição da alteração do número controle do participante"},
    {"A2", "A2 - Rejeição da alteração dos dados do sacado"},
    {"A3", "A3 - Rejeição da alteração dos dados do sacador/avalista"},
    {"A4", "A4 - Sacado DDA"},
    {"A5", "A5 - Registro Rejeitado – Título já Liquidado"},
    {"A6", "A6 -  Código do Convenente Inválido ou Encerrado"},
    {"A7", "A7 -  Título já se encontra na situação Pretendida"},
    {"A8", "A8 -  Valor do Abatimento inválido para cancelamento"},
    {"P1", "P1 -  Confirmado COM QrCode"},
    {"P2", "P2 -  Confirmado SEM QrCode"},
    {"P3", "P3 -  Chave Inválida"},
    {"P6", "P6 -  txid em duplicidade/invalido"},
};

// Both settlement kinds, including the one after a write-off or without registration, read the
// settlement rows and nothing else.
constexpr TCobTipoOcorrencia kTiposLiquidacao[] = {toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro};
// Both write-off kinds read the write-off table. That table searches the settlement rows first and
// then its own rows, so "04" under a write-off gives the settlement text for 4.
constexpr TCobTipoOcorrencia kTiposBaixa[] = {toRetornoBaixado, toRetornoBaixadoViaArquivo};

// Settlement motives by number. The numbers here (1 to 8, 30, 31, 61) and those in kNumerosBaixa
// (9 to 15) never meet. So the write-off table, which holds both lists, finds the same text
// whichever list it searches first.
constexpr TMotivoNumero kNumerosLiquidacao[] = {
    {1, "01 - Por saldo"},
    {2, "02 - Por conta"},
    {3, "03 - Liquidação no guichê de caixa em dinheiro"},
    {4, "04 - Compensação eletrônica"},
    {5, "05 - Compensação convencional"},
    {6, "06 - Por meio eletrônico"},
    {7, "07 - Após feriado local"},
    {8, "08 - Em cartório"},
    {30, "30 - Liquidação no guichê de caixa em cheque"},
    {31, "31 - Liquidação em banco correspondente"},
    {61, "61 - Liquidação PIX "},
};

// A write-off also reads the settlement rows.
constexpr TMotivoNumero kNumerosBaixa[] = {
    {9, "09 - Comandada banco"},
    {10, "10 - Comandada cliente arquivo"},
    {11, "11 - Comandada cliente on-line"},
    {12, "12 - Decurso prazo - cliente"},
    {13, "13 - Decurso prazo - banco"},
    {14, "14 - Protestado"},
    {15, "15 - Título excluído"},
};

// Only the fee-debit kind reads the fee table.
constexpr TCobTipoOcorrencia kTiposTarifas[] = {toRetornoDebitoTarifas};

// Fee rows. A number missing here (7, 14 to 16) goes to the manual tables and otherwise gives,
// say, "07 - Outros motivos". This table never answers with the empty text, because its
// NaoInteiroSemTexto is false.
constexpr TMotivoNumero kNumerosTarifas[] = {
    {1, "01 - Tarifa de extrato de posição"},
    {2, "02 - Tarifa de manutenção de título vencido"},
    {3, "03 - Tarifa de sustação"},
    {4, "04 - Tarifa de protesto"},
    {5, "05 - Tarifa de outras instruções"},
    {6, "06 - Tarifa de outras ocorrências"},
    {8, "08 - Custas de protesto"},
    {9, "09 - Custas de sustação de protesto"},
    {10, "10 - Custas de cartório distribuidor"},
    {11, "11 - Custas de edital"},
    {12, "12 - Tarifa sobre devolução de título vencido"},
    {13, "13 - Tarifa sobre registro cobrada na baixa/liquidação"},
    {17, "17 - Tarifa sobre prorrogação de vencimento"},
    {18, "18 - Tarifa sobre alteração de abatimento/desconto"},
    {19, "19 - Tarifa sobre arquivo mensal (Em ser)"},
    {20, "20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
};

// These keys are matched before the integer read, and the match is exact, so "s4" is not a key.
// StrToIntDef turns it into the default -1, and no row holds -1. It then ends in the manual
// tables, or else as "s4 - Outros motivos".
constexpr TMotivoChave kChavesTarifas[] = {
    {"S4", "S4 - Tarifa de Inclusão Negativação"},
    {"S5", "S5 - Tarifa de Exclusão Negativação"},
};

using S = TSufixoMotivo;

// The fields are, in order: name, kinds, keys, numbered rows, further rows, default integer,
// NaoInteiroSemTexto and suffix. In the registration table, -1 with true means "ZZ" (not a key,
// read as -1, no row -1) gives the empty text when the manual tables miss it. "65" reads as 65,
// not as the default, so it still gets the suffix. The settlement and write-off tables use 0,
// which none of their rows holds, so a code that is not a number simply reaches the suffix.
constexpr TTabelaMotivos kTabelas240[] = {
    {"240 registro", kTiposRegistro, kChavesRegistro, kNumerosRegistro, {}, -1, true, S::OutrosMotivos240},
    {"240 liquidação", kTiposLiquidacao, {}, kNumerosLiquidacao, {}, 0, false, S::OutrosMotivos240},
    {"240 baixa", kTiposBaixa, {}, kNumerosLiquidacao, kNumerosBaixa, 0, false, S::OutrosMotivos240},
    {"240 tarifas", kTiposTarifas, kChavesTarifas, kNumerosTarifas, {}, -1, false, S::OutrosMotivos240},
};

}  // namespace

// The span views a static array, so the tables and every text pointer in them last for the whole
// run. Texto's cache keeps those very pointers as its hash keys.
std::span<const TTabelaMotivos> TabelasMotivos240() { return kTabelas240; }

}  // namespace sicredi
