// Sicredi's motive codes of CNAB 400 return lines, one table per occurrence
// kind (two kinds share the negativation refusal, two the negativation
// write-off texts). A code a table does not hold gives the code with
// " - Outros Motivos"; a kind without a table, " - Motivos não
// identificados". Texts read "code-text". A text that several tables give is
// one constant, so it reads the same in each.
//
// Each table serves the kinds the layout's occurrence codes give (12, 13 and
// 14 are the confirmations of the abatement and due-date instructions, 29
// the payer's refusal, 35 the payer's acceptance), and the general kinds a
// caller may name as well.
#include "banks/CobBancoSicrediMotivos.h"

namespace sicredi {

namespace {

// These texts are given by two or more tables each (every constant here is named at least twice
// below). Every table therefore stores the same pointer, so Texto's cache, which is keyed on the
// pointer, holds one entry per text. A change here reaches every table that names the constant. A
// text written out inside a table stays apart even where it reads close to one of these.
constexpr const char* k01Banco = "01-Código do Banco inválido";
constexpr const char* k02Registro = "02-Código do registro detalhe inválido";
constexpr const char* k03Ocorrencia = "03-Código da ocorrência inválido";
constexpr const char* k04Ocorrencia = "04-Código da ocorrência não permitida para a carteira";
constexpr const char* k05Ocorrencia = "05-Código da ocorrência não numérico";
constexpr const char* k07Conta = "07-Agência\\Conta\\dígito inválidos";
constexpr const char* k08NossoNumero = "08-Nosso número inválido";
constexpr const char* k10Carteira = "10-Carteira inválida";
constexpr const char* k15Dados = "15-Agência\\Carteira\\Conta\\nosso número inválidos";
constexpr const char* k16Vencimento = "16-Data de vencimento inválida";
constexpr const char* k21Especie = "21-Espécie do título inválida";
constexpr const char* k22Especie = "22-Espécie não permitida para a carteira";
constexpr const char* k24Emissao = "24-Data de emissão inválida";
constexpr const char* k29Desconto = "29-Valor do desconto maior/igual ao valor do título";
constexpr const char* k33Abatimento = "33-Valor do abatimento inválido";
constexpr const char* k34Abatimento = "34-Valor do abatimento maior/igual ao valor do título";
constexpr const char* k38Prazo = "38-Prazo para protesto inválido";
constexpr const char* k39Protesto = "39-Pedido de protesto não permitido para o título";
// Used by the change-refusal and instruction-refusal tables. The write-off-refusal table writes
// its own row 40 and does not read this constant.
constexpr const char* k40Protesto = "40-Título com ordem de protesto emitido";
constexpr const char* k45Nome = "45-Nome do sacado não informado";
constexpr const char* k46Inscricao = "46-Tipo/número de inscrição do sacado inválidos";
constexpr const char* k48Cep = "48-CEP irregular";
constexpr const char* k60Movimento = "60-Movimento para título não cadastrado";
constexpr const char* kA1Praca = "A1-Praça do sacado não cadastrada";
constexpr const char* kA2Praca = "A2-Tipo de cobrança do título divergente com a praça do sacado";
constexpr const char* kA6Data = "A6-Data da instrução/ocorrência inválida";
constexpr const char* kA8ForaDaRede = "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica";
constexpr const char* kB4 = "B4-Tipo de moeda inválido";
constexpr const char* kB5 = "B5-Tipo de desconto/juros inválido";
constexpr const char* kB6 = "B6-Mensagem padrão não cadastrada";
constexpr const char* kB7 = "B7-Seu número inválido";
constexpr const char* kB8 = "B8-Percentual de multa inválido";
constexpr const char* kB9 = "B9-Valor ou percentual de juros inválido";
constexpr const char* kC4 = "C4-Título ainda não foi confirmado pela centralizadora";
constexpr const char* kC5 = "C5-Título rejeitado pela centralizadora";
// Named by five tables. The settlement table writes its own C6 text instead, so editing kC6 does
// not change what a settlement's C6 reads.
constexpr const char* kC6 = "C6-Título já liquidado";
// Named by six tables: change refusal, write-off refusal, instruction refusal, settlement,
// settlement after write-off and registration refusal.
constexpr const char* kC7 = "C7-Título já baixado";
constexpr const char* kC8 = "C8-Existe mesma instrução pendente de confirmação para este título";
constexpr const char* kC9 = "C9-Instrução prévia de concessão de abatimento não existe ou não confirmada";
constexpr const char* kI9 = "I9-Confirmar se são dois emitentes; se sim, indicar os dados dos dois";
constexpr const char* kJ8 = "J8-Erro de preenchimento do título";
constexpr const char* kK1 = "K1-Título apresentado em duplicidade";
constexpr const char* kK9 = "K9-Título de outra jurisdição territorial";
constexpr const char* kL3 = "L3-Apresentante não aceita publicação de edital";
constexpr const char* kL4 = "L4-Dados do sacado em branco ou inválidos";
// Read by the settlement table and the payment-intention table. The table of settlements after a
// write-off writes its own H5 text.
constexpr const char* kH5Via = "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação";
// kN4 and kN5 are shared by the negativation-exclusion table and the informational table.
constexpr const char* kN4 = "N4-Devolução de Comunicado pelos Correios";
constexpr const char* kN5 = "N5-Diversos";

// Every table with a row 0 is given the default integer -1 in kTabelas400. So "00" or "0" finds
// the acceptance text, while a letter code is read as -1, misses this row, and ends in the manual
// tables or as "XY - Outros Motivos".
constexpr TMotivoNumero kAbatimentoCancelado[] = {{0, "00-Ocorrência aceita, abatimento cancelado"}};
constexpr TMotivoNumero kAbatimentoConcedido[] = {{0, "00-Ocorrência aceita, abatimento concedido"}};
// This table has one key and no numbered rows. Any other code, "00" included, passes the integer
// step and goes to the manual tables, and then to the code with " - Outros Motivos".
constexpr TMotivoChave kNovaEntrada[] = {{"H4", "H4-Alteração de Carteira"}};

// Keys are compared as Latin-1 text, exact and case-sensitive, before the integer read; the
// descriptions are decoded from UTF-8 in Texto. No key repeats within a table, so the order of the
// keys never changes a result.
constexpr TMotivoChave kAlteracaoRejeitadaChaves[] = {{"C5", kC5}, {"C6", kC6}, {"C7", kC7}};
// This table's default integer is 0 and it has no row 0, so a code that is neither a key nor a
// number behaves like a missing number. "C9" goes to the manual tables and otherwise gives "C9 -
// Outros Motivos". Row 28's text belongs to this table alone.
constexpr TMotivoNumero kAlteracaoRejeitada[] = {
    {1, k01Banco},      {5, k05Ocorrencia},  {8, k08NossoNumero}, {15, k15Dados},
    {28, "28-Não implementado"}, {29, k29Desconto}, {33, k33Abatimento}, {34, k34Abatimento},
    {38, k38Prazo},     {39, k39Protesto},   {40, k40Protesto},   {60, k60Movimento},
};

// Row 0 is the acceptance and row 14 is a protested title. Any other number, such as "15", goes on
// to the manual tables.
constexpr TMotivoNumero kBaixadoInstAgencia[] = {
    {0, "00-Ocorrência aceita, baixado cfe. instruções na agência"}, {14, "14-Titulo protestado"}};
// Row 0 is the only row. With the default -1, every other code goes to the manual tables or the "
// - Outros Motivos" fall-back.
constexpr TMotivoNumero kBaixadoViaArquivo[] = {{0, "00-Ocorrência aceita, baixado automaticamente via arquivo"}};

// The write-off-refusal keys share their texts with other tables through kA1Praca, kC5, kC6 and
// kC7.
constexpr TMotivoChave kBaixaRejeitadaChaves[] = {{"A1", kA1Praca}, {"C6", kC6}, {"C5", kC5}, {"C7", kC7}};
// Row 40 is written out here and is not k40Protesto. Rows 7, 8, 10, 15 and 60 share their
// constants with the other refusal tables.
constexpr TMotivoNumero kBaixaRejeitada[] = {
    {0, "00-Ocorrência aceita, baixa rejeitada"}, {7, k07Conta}, {8, k08NossoNumero}, {10, k10Carteira},
    {15, k15Dados}, {40, "40-Título com ordem de protesto emitida"}, {60, k60Movimento},
};

// Every fee key has a text here, the two that read "Não implementado" included, so these keys
// never reach the fall-back.
constexpr TMotivoChave kTarifasChaves[] = {
    {"A9", "A9-Tarifa de manutenção de título vencido"},
    {"B1", "B1-Tarifa de baixa da carteira"},
    {"B2", "B2-Não implementado"},
    {"B3", "B3-Tarifa de registro de entrada do título"},
    {"E1", "E1-Não implementado"},
    {"F5", "F5-Tarifa de entrada na rede SICREDI"},
    {"S4", "S4-Tarifa de inclusão negativação"},
    {"S5", "S5-Tarifa de exclusão negativação"},
};
// "3" or "03" gives the sustation fee. A missing number such as 5 goes to the manual tables, then
// to "05 - Outros Motivos". A letter code outside the keys reads as the default 0, which no row
// holds, so it takes the same path.
constexpr TMotivoNumero kTarifas[] = {
    {3, "03-Tarifa de sustação"}, {4, "04-Tarifa de protesto"}, {8, "08-Tarifa de custas de protesto"}};

// This table has keys only. Its G4 text differs from the G4 of the instruction-refusal table, and
// each table answers with its own.
constexpr TMotivoChave kEntradaEmCartorio[] = {
    {"G2", "G2-Título aceito: sem a assinatura do sacado"},
    {"G3", "G3-Título aceito: rasurado ou rasgado"},
    {"G4", "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"G6", "G6-Título aceito: sem endosso ou cedente irregular"},
    {"G7", "G7-Título aceito: valor por extenso diferente do valor numérico"},
};

// The only row is 48, whose text is shared with the registration-refusal table through k48Cep.
constexpr TMotivoNumero kCepIrregular[] = {{48, k48Cep}};

// The instruction-refusal keys. A3, G4 and J3 are written out here with texts that differ from the
// same keys in other tables, so they do not follow edits made to those tables.
constexpr TMotivoChave kInstrucaoRejeitadaChaves[] = {
    {"A1", kA1Praca},
    {"A2", kA2Praca},
    {"A4", "A4-Cedente não cadastrado ou possui CNPJ/CPF inválido"},
    {"A5", "A5-Sacado não cadastrado"},
    {"A6", kA6Data},
    {"B4", kB4},
    {"B5", kB5},
    {"B6", kB6},
    {"B7", kB7},
    {"B8", kB8},
    {"B9", kB9},
    {"C4", kC4},
    {"C5", kC5},
    {"C6", kC6},
    {"C7", kC7},
    {"D2", "D2-Espécie de documento não permite protesto de título"},
    {"F3", "F3-Instrução inválida, este título está caucionado/descontado"},
    {"F7", "F7-Falta de comprovante de prestação de serviço"},
    {"F8", "F8-Nome do cedente incompleto/incorreto"},
    {"F9", "F9-CNPJ/CPF incompatível com o nome do sacado/sacador avalista"},
    {"G1", "G1-CNPJ/CPF do sacado incompatível com a espécie"},
    {"G5", "G5-Praça de pagamento incompatível com o endereço"},
    {"G8", "G8-Saldo maior que o valor do título"},
    {"G9", "G9-Tipo de endosso inválido"},
    {"H1", "H1-Nome do sacado incompleto/incorreto"},
    {"L3", kL3},
    {"L4", kL4},
    {"J8", kJ8},
    {"I9", kI9},
    {"K9", kK9},
    {"A3", "A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência "
           "beneficiária"},
    {"C8", kC8},
    {"C9", kC9},
    {"J3", "J3-Rua/Número inexistente no endereço"},
    {"D1", "D1-Título dentro do prazo de vencimento (em dia)"},
    {"K1", kK1},
    {"G4", "G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)"},
    {"L6", "L6-Tipo de comando de instrução inválida para beneficiário pessoa física."},
};
// This table's default integer is 0 with no row 0, so a code that is neither a key nor a number
// ends like a missing number. It goes to the manual tables and then to the code with " - Outros
// Motivos".
constexpr TMotivoNumero kInstrucaoRejeitada[] = {
    {1, k01Banco},
    {2, k02Registro},
    {3, k03Ocorrencia},
    {4, k04Ocorrencia},
    {5, k05Ocorrencia},
    {7, k07Conta},
    {8, k08NossoNumero},
    {10, k10Carteira},
    {15, k15Dados},
    {16, k16Vencimento},
    {17, "17-Data de vencimento anterior à data de emissão"},
    {21, k21Especie},
    {22, k22Especie},
    {24, k24Emissao},
    {29, k29Desconto},
    {31, "31-Concessão de desconto - existe desconto anterior"},
    {33, k33Abatimento},
    {34, k34Abatimento},
    {36, "36-Concessão de abatimento - existe abatimento anterior"},
    {38, k38Prazo},
    {39, k39Protesto},
    {40, k40Protesto},
    {41, "41-Pedido de cancelamento/sustação sem instrução de protesto"},
    {45, k45Nome},
    {46, k46Inscricao},
    {47, "47-Endereço do sacado não informado"},
    {60, k60Movimento},
};

// The settlement keys. C6 is written out here rather than taken from kC6. Since no key repeats, X0
// coming after X5 does not matter.
constexpr TMotivoChave kLiquidadoChaves[] = {
    {"A8", kA8ForaDaRede},
    {"C7", kC7},
    {"H5", kH5Via},
    {"H6", "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação"},
    {"H8", "H8-Recebimento de liquidação fora da rede Sicredi - Contingência Via Compe"},
    {"X1", "X1-Regularização centralizadora - Rede Sicredi"},
    {"X2", "X2-Regularização centralizadora - Compensação"},
    {"X3", "X3-Regularização centralizadora - Banco correspondente"},
    {"X4", "X4-Regularização centralizadora - VLB Inferior - via Compensação"},
    {"X5", "X5-Regularização centralizadora - VLB Superior - via Compensação"},
    {"X0", "X0-Pago com cheque"},
    {"X6", "X6-Pago com cheque - bloqueado 24 horas"},
    {"X7", "X7-Pago com cheque - bloqueado 48 horas"},
    {"X8", "X8-Pago com cheque - bloqueado 72 horas"},
    {"X9", "X9-Pago com cheque - bloqueado 96 horas"},
    {"XA", "XA-Pago com cheque - bloqueado 120 horas"},
    {"XB", "XB-Pago com cheque - bloqueado 144 horas"},
    {"C6", "C6-Título já Liquidado"},
};
// The normal settlement is row 0, reached by "00" or "0". The default -1 keeps a letter code that
// is not a key away from this row.
constexpr TMotivoNumero kLiquidado[] = {{0, "00-Ocorrência aceita, liquidação normal"}};

// H5, H6 and H8 are written out for this table alone. A8, C6 and C7 share their constants with
// other tables.
constexpr TMotivoChave kLiquidadoAposBaixaChaves[] = {
    {"A8", kA8ForaDaRede},
    {"C6", kC6},
    {"H5", "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação"},
    {"H6", "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - via compensação"},
    {"H8", "H8-Recebimento de liquidação fora da rede Sicredi - Contingência via compe"},
    {"C7", kC7},
};
// Like the other single-row tables, this one and the notary-settlement row below answer only codes
// that read as 0.
constexpr TMotivoNumero kLiquidadoAposBaixa[] = {{0, "00-Ocorrência aceita, liquidação após baixa"}};
constexpr TMotivoNumero kLiquidadoEmCartorio[] = {{0, "00-Ocorrência aceita, liquidação em cartório"}};

// The one key M2, read by both kinds in kTOcorrenciasDoSacado.
constexpr TMotivoChave kOcorrenciasDoSacado[] = {{"M2", "M2-Não reconhecimento da dívida pelo sacado"}};
constexpr TMotivoChave kAceiteSacado[] = {{"M1", "M1-Reconhecimento da dívida pelo sacado"}};
// These keys are single letters. A one-letter code that is not listed, such as "B", is zero-filled
// by the fall-back to "0B - Outros Motivos" when the manual tables do not list it.
constexpr TMotivoChave kProtestar[] = {{"A", "A-Aceito"}, {"D", "D-Desprezado"}};
constexpr TMotivoNumero kSustarProtesto[] = {{0, "00-Ocorrência aceita, sustação de protesto"}};
// Entry confirmed: only row 0. Any other confirmation code goes to the manual tables, then to its
// code with " - Outros Motivos".
constexpr TMotivoNumero kRegistroConfirmado[] = {{0, "00-Ocorrência aceita, entrada confirmada"}};

// The registration-refusal keys, matched before the integer read. Many of them share their
// constants with the instruction-refusal table.
constexpr TMotivoChave kRegistroRecusadoChaves[] = {
    {"A1", kA1Praca},
    {"A2", kA2Praca},
    {"A3", "A3-Agência depositária divergente: atualiza o cadastro de praças da agência cedente"},
    {"A4", "A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e "
           "Emitente iguais)"},
    {"B4", kB4},
    {"B5", kB5},
    {"B6", kB6},
    {"B7", kB7},
    {"B8", kB8},
    {"B9", kB9},
    {"C5", kC5},
    {"C6", kC6},
    {"D5", "D5-Quantidade inválida no pedido de bloquetos pré-impressos"},
    {"D7", "D7-Cidade ou estado do sacado não informado"},
    {"F6", "F6-Nosso número/número da parcela fora de sequência - total de parcelas inválido"},
    {"H7", "H7-Espécie de documento necessita cedente ou avalista PJ"},
    {"H9", "H9-Dados do título não conferem com o arquivo"},
    {"I1", "I1-Sacado e sacador avalista são a mesma pessoa"},
    {"I2", "I2-Aguardar um dia útil após o vencimento para protestar"},
    {"I3", "I3-Data do vencimento rasurada"},
    {"I4", "I4-Vencimento por extenso não confere com o número"},
    {"I5", "I5-Falta data de vencimento no título"},
    {"I6", "I6-DM/DMI sem comprovante autenticado ou declaração"},
    {"I7", "I7-Comprovante ilegível para conferência e microfilmagem"},
    {"I8", "I8-Nome solicitado não confere com emitente ou sacado"},
    {"I9", kI9},
    {"J1", "J1-Endereço do sacado igual ao do sacador ou do portador"},
    {"J2", "J2-Endereço do apresentante incompleto ou não informado"},
    {"J3", "J3-Rua/número inexistente no endereço"},
    {"J4", "J4-Falta endossodo favorecido para o apresentante"},
    {"J5", "J5-Data da emissão rasurada"},
    {"J6", "J6-Falta assinatura do sacado no título"},
    {"J7", "J7-Nome do apresentante não informado/incompleto/incorreto"},
    {"J8", kJ8},
    {"J9", "J9-Título com direito de regresso vencido"},
    {"K1", kK1},
    {"K2", "K2-Título ja protestado"},
    {"K3", "K3-Letra de câmbio vencida - falta aceite do sacado"},
    {"K4", "K4-Falta declaração de saldo assinada no título"},
    {"K5", "K5-Contrato de câmbio - falta conta gráfica"},
    {"K6", "K6-Ausência do documento físico"},
    {"K7", "K7-Sacado falecido"},
    {"K8", "K8-Sacado apresentou quitação do título"},
    {"K9", kK9},
    {"L1", "L1-Título com emissão anterior à concordata do sacado"},
    {"L2", "L2-Sacado consta na lista de falência"},
    {"L3", kL3},
    {"L4", kL4},
    {"C1", "C1-Data limite para concessão de desconto inválida"},
    {"C2", "C2-Aceite do título inválido"},
    {"C3", "C3-Campo alterado na instrução “31 – alteração de outros dados” inválido"},
    {"C4", kC4},
    {"C7", kC7},
    {"C8", kC8},
    {"C9", kC9},
    {"A6", kA6Data},
    {"L7", "L7-Não permitido cadastro de boleto com negativação automática e protesto automático simultaneamente"},
    {"D9", "D9-Registro de mensagem para título não cadastrado"},
};
// Row 1 is absent, so "1" reads as 1, misses, goes to the manual tables and otherwise gives "01 -
// Outros Motivos". The default is 0 with no row 0, so a letter code that is not a key ends the
// same way.
constexpr TMotivoNumero kRegistroRecusado[] = {
    {2, k02Registro},
    {3, k03Ocorrencia},
    {4, k04Ocorrencia},
    {5, k05Ocorrencia},
    {8, k08NossoNumero},
    {9, "09-Nosso número duplicado"},
    {10, k10Carteira},
    {16, k16Vencimento},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, k21Especie},
    {22, k22Especie},
    {24, k24Emissao},
    {38, k38Prazo},
    {44, "44-Cooperativa/agência cedente não prevista"},
    {45, k45Nome},
    {46, k46Inscricao},
    {47, "47-Endereco do sacado não informado"},
    {48, k48Cep},
    {49, "49-Número de inscrição do sacado/avalista inválido"},
    {50, "50-Sacado/avalista não informado"},
    {63, "63-Entrada para título já cadastrado"},
};

constexpr TMotivoNumero kVencimentoAlterado[] = {{0, "00-Ocorrência aceita, vencimento alterado"}};
// This table's suffix is " - Motivos não identificados" rather than kOutros, so an unknown "S2"
// gives "S2 - Motivos não identificados".
constexpr TMotivoChave kNegativacaoRejeitada[] = {{"S1", "S1 – Rejeitado pela empresa de negativação parceira."}};
// The negativation-exclusion keys. N4 and N5 are shared with the informational table.
constexpr TMotivoChave kExclusaoNegativacao[] = {
    {"N1", "N1-Decurso de Prazo"},
    {"N2", "N2-Determinação Judicial"},
    {"N3", "N3-Solicitação de Empresa Conveniada"},
    {"N4", kN4},
    {"N5", kN5},
};
constexpr TMotivoChave kInformacional[] = {{"N4", kN4}, {"N5", kN5}};
constexpr TMotivoChave kIntencaoPagamento[] = {{"H5", kH5Via}};

// The kinds of each table, one array each.
constexpr TCobTipoOcorrencia kTAbatimentoCancelado[] = {toRetornoAbatimentoCancelado,
                                                        toRetornoRecebimentoInstrucaoCancelarAbatimento};
// Both the abatement grant and the receipt of the instruction to grant one read the same single
// row 0.
constexpr TCobTipoOcorrencia kTAbatimentoConcedido[] = {toRetornoAbatimentoConcedido,
                                                        toRetornoRecebimentoInstrucaoConcederAbatimento};
constexpr TCobTipoOcorrencia kTNovaEntrada[] = {toRetornoAlteracaoDadosNovaEntrada};
constexpr TCobTipoOcorrencia kTAlteracaoRejeitada[] = {toRetornoAlteracaoDadosRejeitados};
// The plain write-off kind toRetornoBaixado is in none of these arrays. Its codes go to the manual
// tables and otherwise take the layout's own suffix, " - Motivos não identificados".
constexpr TCobTipoOcorrencia kTBaixadoInstAgencia[] = {toRetornoBaixadoInstAgencia};
constexpr TCobTipoOcorrencia kTBaixadoViaArquivo[] = {toRetornoBaixadoViaArquivo};
constexpr TCobTipoOcorrencia kTBaixaRejeitada[] = {toRetornoBaixaRejeitada};
constexpr TCobTipoOcorrencia kTTarifas[] = {toRetornoDebitoTarifas};
constexpr TCobTipoOcorrencia kTEntradaEmCartorio[] = {toRetornoEntradaEmCartorio};
constexpr TCobTipoOcorrencia kTCepIrregular[] = {toRetornoEntradaRejeitaCEPIrregular};
constexpr TCobTipoOcorrencia kTInstrucaoRejeitada[] = {toRetornoInstrucaoRejeitada};
constexpr TCobTipoOcorrencia kTLiquidado[] = {toRetornoLiquidado};
constexpr TCobTipoOcorrencia kTLiquidadoAposBaixa[] = {toRetornoLiquidadoAposBaixaOuNaoRegistro};
constexpr TCobTipoOcorrencia kTLiquidadoEmCartorio[] = {toRetornoLiquidadoEmCartorio};
// Both kinds read the one M2 key. The payer's refusal (occurrence 29) gets the same text as the
// payer occurrences.
constexpr TCobTipoOcorrencia kTOcorrenciasDoSacado[] = {toRetornoOcorrenciasDoSacado, toRetornoRejeicaoSacado};
constexpr TCobTipoOcorrencia kTAceiteSacado[] = {toRetornoAceiteSacado};
constexpr TCobTipoOcorrencia kTProtestar[] = {toRetornoRecebimentoInstrucaoProtestar};
constexpr TCobTipoOcorrencia kTSustarProtesto[] = {toRetornoRecebimentoInstrucaoSustarProtesto};
constexpr TCobTipoOcorrencia kTRegistroConfirmado[] = {toRetornoRegistroConfirmado};
constexpr TCobTipoOcorrencia kTRegistroRecusado[] = {toRetornoRegistroRecusado};
constexpr TCobTipoOcorrencia kTVencimentoAlterado[] = {toRetornoVencimentoAlterado,
                                                       toRetornoRecebimentoInstrucaoAlterarVencimento};
// Refusals of both negativation entry and negativation exclusion read the single S1 key.
constexpr TCobTipoOcorrencia kTNegativacaoRejeitada[] = {toRetornoEntradaNegativacaoRejeitada,
                                                         toRetornoExclusaoNegativacaoRejeitada};
// The kind's name is used exactly as the enumeration spells it.
constexpr TCobTipoOcorrencia kTExclusaoNegativacao[] = {toRetornoExcusaoNegativacaoOutrosMotivos};
constexpr TCobTipoOcorrencia kTInformacional[] = {toRetornoOcorrenciaInfOutrosMotivos};
constexpr TCobTipoOcorrencia kTIntencaoPagamento[] = {toRetornoIntensaoPagamento};

using S = TSufixoMotivo;
// The suffix of every table except negativation refusal.
constexpr S kOutros = S::OutrosMotivos400;

// A table found by kind is searched in this order: keys, then numbered rows by StrToIntDef with
// the given default, then the manual tables, then the fall-back. NaoInteiroSemTexto is false in
// every row, so no table here answers with the empty text at step 4. No kind is listed in two
// kinds arrays, so the order of this list does not change a result.
constexpr TTabelaMotivos kTabelas400[] = {
    {"400 abatimento cancelado", kTAbatimentoCancelado, {}, kAbatimentoCancelado, {}, -1, false, kOutros},
    {"400 abatimento concedido", kTAbatimentoConcedido, {}, kAbatimentoConcedido, {}, -1, false, kOutros},
    {"400 nova entrada", kTNovaEntrada, kNovaEntrada, {}, {}, -1, false, kOutros},
    {"400 alteração rejeitada", kTAlteracaoRejeitada, kAlteracaoRejeitadaChaves, kAlteracaoRejeitada, {}, 0, false,
     kOutros},
    {"400 baixado cfe. instruções", kTBaixadoInstAgencia, {}, kBaixadoInstAgencia, {}, -1, false, kOutros},
    {"400 baixado via arquivo", kTBaixadoViaArquivo, {}, kBaixadoViaArquivo, {}, -1, false, kOutros},
    {"400 baixa rejeitada", kTBaixaRejeitada, kBaixaRejeitadaChaves, kBaixaRejeitada, {}, -1, false, kOutros},
    {"400 tarifas", kTTarifas, kTarifasChaves, kTarifas, {}, 0, false, kOutros},
    {"400 entrada em cartório", kTEntradaEmCartorio, kEntradaEmCartorio, {}, {}, -1, false, kOutros},
    {"400 CEP irregular", kTCepIrregular, {}, kCepIrregular, {}, -1, false, kOutros},
    {"400 instrução rejeitada", kTInstrucaoRejeitada, kInstrucaoRejeitadaChaves, kInstrucaoRejeitada, {}, 0, false,
     kOutros},
    {"400 liquidado", kTLiquidado, kLiquidadoChaves, kLiquidado, {}, -1, false, kOutros},
    {"400 liquidado após baixa", kTLiquidadoAposBaixa, kLiquidadoAposBaixaChaves, kLiquidadoAposBaixa, {}, -1, false,
     kOutros},
    {"400 liquidado em cartório", kTLiquidadoEmCartorio, {}, kLiquidadoEmCartorio, {}, -1, false, kOutros},
    {"400 ocorrências do sacado", kTOcorrenciasDoSacado, kOcorrenciasDoSacado, {}, {}, -1, false, kOutros},
    {"400 aceite do sacado", kTAceiteSacado, kAceiteSacado, {}, {}, -1, false, kOutros},
    {"400 protestar", kTProtestar, kProtestar, {}, {}, -1, false, kOutros},
    {"400 sustar protesto", kTSustarProtesto, {}, kSustarProtesto, {}, -1, false, kOutros},
    {"400 registro confirmado", kTRegistroConfirmado, {}, kRegistroConfirmado, {}, -1, false, kOutros},
    {"400 registro recusado", kTRegistroRecusado, kRegistroRecusadoChaves, kRegistroRecusado, {}, 0, false, kOutros},
    {"400 vencimento alterado", kTVencimentoAlterado, {}, kVencimentoAlterado, {}, -1, false, kOutros},
    {"400 negativação rejeitada", kTNegativacaoRejeitada, kNegativacaoRejeitada, {}, {}, -1, false,
     S::MotivosNaoIdentificados},
    {"400 exclusão de negativação", kTExclusaoNegativacao, kExclusaoNegativacao, {}, {}, -1, false, kOutros},
    {"400 informacional", kTInformacional, kInformacional, {}, {}, -1, false, kOutros},
    {"400 intenção de pagamento", kTIntencaoPagamento, kIntencaoPagamento, {}, {}, -1, false, kOutros},
};

}  // namespace

// The span views a static array, so the tables and their text pointers, which Texto keeps as hash
// keys, last for the whole run.
std::span<const TTabelaMotivos> TabelasMotivos400() { return kTabelas400; }

}  // namespace sicredi
