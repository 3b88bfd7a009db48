// Sicredi's occurrence vocabulary: the two-digit codes of return files and
// the occurrence kinds they stand for, in both directions, with the text of
// each code; the letters of the other data a change order alters; the
// one-letter species of the CNAB 400 title record; the discount kinds in
// words.
//
// CNAB 400 and CNAB 240 share most codes. Each translation searches the
// group of the layout in force first, then the common group, then falls to
// its default. A row serves both directions unless its direction says
// otherwise: code 9 reads as "baixado via arquivo" while both write-off kinds
// write 9, and code 10 reads as "baixado conforme instruções" in both
// layouts though only CNAB 400 writes that kind as 10.
#include "banks/CobBancoSicredi.h"

#include <span>

#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"

namespace {

enum class TSentido : unsigned char {
  Ambos,           // code to kind and kind to code
  SoCodigoParaTipo,
  SoTipoParaCodigo,
};

struct TOcorrenciaSicredi {
  int Codigo;
  TCobTipoOcorrencia Tipo;
  // The code's text in this group; null when the group gives the code none.
  const char* Descricao;
  TSentido Sentido = TSentido::Ambos;
};

constexpr TOcorrenciaSicredi kOcorrencias240[] = {
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do desconto"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {36, toRetornoBaixaRejeitada, "36-Baixa Rejeitada"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título Dda Reconhecido Pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título Dda não Reconhecido Pelo Pagador"},
    // The bank reports the intention of payment as 91 but describes it with
    // the CNAB 400 text of code 07.
    {91, toRetornoIntensaoPagamento, "07-Intenção de pagamento"},
};

constexpr TOcorrenciaSicredi kOcorrencias400[] = {
    {7, toRetornoIntensaoPagamento, "07-Intenção de pagamento"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada Por Cep Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {29, toRetornoRejeicaoSacado, "29-Rejeição do Pagador"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, toRetornoAlteracaoDadosNovaEntrada, "33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção em Carteira"},
    {35, toRetornoAceiteSacado, "35-Aceite do Pagador"},
};

constexpr TOcorrenciaSicredi kOcorrenciasComuns[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixa"},
    {9, toRetornoBaixado, "09-Baixa", TSentido::SoTipoParaCodigo},
    {10, toRetornoBaixadoInstAgencia, nullptr, TSentido::SoCodigoParaTipo},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação do Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     "14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação do Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, "23-Entrada de Título em Cartório"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas Custas"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-Alteração Rejeitada"},
    {78, toRetornoConfRecPedidoNegativacao, "78-Confirmação de Recebimento de Pedido de Negativação"},
    {79, toRetornoConfRecPedidoExclusaoNegativacao,
     "79-Confirmação de Recebimento de Pedido Exclusão de Negativação"},
    {80, toRetornoConfEntradaNegativacao, "80-Confirmação de Entrada de Negativação"},
    {81, toRetornoEntradaNegativacaoRejeitada, "81-Entrada de Negativação Rejeitada"},
    {82, toRetornoConfExclusaoNegativacao, "82-Confirmação de Exclusão de Negativação"},
    {83, toRetornoExclusaoNegativacaoRejeitada, "83-Exclusão de Negativação Rejeitada"},
    {84, toRetornoExcusaoNegativacaoOutrosMotivos, "84-Exclusão de Negativação por Outros Motivos"},
    {85, toRetornoOcorrenciaInfOutrosMotivos, "85-Ocorrência Informacional por Outros Motivos"},
};

std::span<const TOcorrenciaSicredi> GrupoDoLayout(TCobLayoutRemessa ALayout) {
  if (ALayout == c240) return kOcorrencias240;
  return kOcorrencias400;
}

// The layout group first, then the common one; null when neither holds a
// row that matches.
template <class TTeste>
const TOcorrenciaSicredi* Procurar(TCobLayoutRemessa ALayout, TTeste AAceita) {
  const std::span<const TOcorrenciaSicredi> grupos[] = {GrupoDoLayout(ALayout), kOcorrenciasComuns};
  for (std::span<const TOcorrenciaSicredi> grupo : grupos) {
    for (const TOcorrenciaSicredi& linha : grupo) {
      if (AAceita(linha)) return &linha;
    }
  }
  return nullptr;
}

struct TComplementoSicredi {
  const char* Codigo;
  const char* Descricao;
};

// Indexed by TCobComplementoOcorrenciaOutrosDados. Two texts end in a blank,
// as the bank writes them.
constexpr TComplementoSicredi kComplementos[] = {
    {"A", "Desconto"},
    {"B", "Juros por dia"},
    {"C", "Desconto por dia de antecipação "},
    {"D", "Data limite para concessão de desconto"},
    {"E", "Cancelamento de protesto automático "},
    {"F", "Carteira de cobrança"},
    {"G", "Cancelamento de negativação automática"},
};
static_assert(std::size(kComplementos) == kComplementoOcorrenciaOutrosDadosCount);

const TComplementoSicredi* Complemento(TCobComplementoOcorrenciaOutrosDados AValor) {
  const int indice = static_cast<int>(AValor);
  if (indice < 0 || indice >= kComplementoOcorrenciaOutrosDadosCount) return nullptr;
  return &kComplementos[indice];
}

struct TEspecieSicredi {
  const char* EspecieDoc;
  const char* Codigo;
};

// Any document kind not listed is written as "A", like "DMI".
constexpr TEspecieSicredi kEspecies400[] = {
    {"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"}, {"NS", "E"}, {"RC", "G"},
    {"LC", "H"},  {"ND", "I"}, {"DSI", "J"}, {"OS", "K"}, {"BP", "O"},
};

// The discount kinds as the remittance refusals name them, indexed by
// TCobTipoDesconto.
constexpr const char* kNomesDesconto[] = {
    "sem desconto",
    "valor fixo até a data informada",
    "percentual até a data informada",
    "valor por antecipação dia corrido",
    "valor por antecipação dia útil",
    "percentual sobre o valor nominal dia corrido",
    "percentual sobre o valor nominal dia útil",
    "cancelamento de desconto",
};
static_assert(std::size(kNomesDesconto) == kTipoDescontoCount);

}  // namespace

TCobTipoOcorrencia TCobBancoSicredi::TipoDoCodigoOcorrencia(TCobLayoutRemessa ALayout, int CodOcorrencia) {
  const TOcorrenciaSicredi* linha = Procurar(ALayout, [&](const TOcorrenciaSicredi& l) {
    return l.Codigo == CodOcorrencia && l.Sentido != TSentido::SoTipoParaCodigo;
  });
  return linha ? linha->Tipo : toRetornoOutrasOcorrencias;
}

TCobTipoOcorrencia TCobBancoSicredi::CodOcorrenciaToTipo(int CodOcorrencia) {
  return TipoDoCodigoOcorrencia(CobBoleto()->LayoutRemessa(), CodOcorrencia);
}

QString TCobBancoSicredi::TipoOcorrenciaToCod(TCobTipoOcorrencia TipoOcorrencia) {
  const TOcorrenciaSicredi* linha = Procurar(CobBoleto()->LayoutRemessa(), [&](const TOcorrenciaSicredi& l) {
    return l.Tipo == TipoOcorrencia && l.Sentido != TSentido::SoCodigoParaTipo;
  });
  return cob::IntToStrZero(linha ? linha->Codigo : 2, 2);
}

// The text of the code that TipoOcorrenciaToCod gives the kind, so a kind
// without a code of its own reads "02-Entrada Confirmada".
QString TCobBancoSicredi::TipoOcorrenciaToDescricao(TCobTipoOcorrencia TipoOcorrencia) {
  const int codigo = cob::StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
  const TOcorrenciaSicredi* linha = Procurar(CobBoleto()->LayoutRemessa(), [&](const TOcorrenciaSicredi& l) {
    return l.Codigo == codigo && l.Descricao != nullptr;
  });
  return linha ? QString::fromUtf8(linha->Descricao) : QString();
}

QString TCobBancoSicredi::CompOcorrenciaOutrosDadosToCodigo(TCobComplementoOcorrenciaOutrosDados CompOcorrencia) {
  const TComplementoSicredi* complemento = Complemento(CompOcorrencia);
  return complemento ? QString::fromUtf8(complemento->Codigo) : QStringLiteral(" ");
}

QString TCobBancoSicredi::CompOcorrenciaOutrosDadosToDescricao(
    TCobComplementoOcorrenciaOutrosDados CompOcorrencia) {
  const TComplementoSicredi* complemento = Complemento(CompOcorrencia);
  return complemento ? QString::fromUtf8(complemento->Descricao) : QString();
}

QString TCobBancoSicredi::EspecieDocRemessa400(const QString& AEspecieDoc) {
  for (const TEspecieSicredi& especie : kEspecies400) {
    if (AEspecieDoc == QLatin1String(especie.EspecieDoc)) return QString::fromLatin1(especie.Codigo);
  }
  return QStringLiteral("A");
}

QString TCobBancoSicredi::NomeTipoDesconto(TCobTipoDesconto AValue) {
  const int ordinal = static_cast<int>(AValue);
  if (ordinal < 0 || ordinal >= kTipoDescontoCount) return QString::number(ordinal);
  return QString::fromUtf8(kNomesDesconto[ordinal]);
}
