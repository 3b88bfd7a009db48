/*
 * Checks the occurrence-kind tables against each other. For every ordinal from 0 to
 * kTipoOcorrenciaCount - 1, the text stored in cCobTipoOcorrenciaDecricao must equal the text
 * TextoDoNome derives from TipoOcorrenciaToNome. When kForaDaRegra lists the ordinal, the stored
 * text must instead equal the listed text and differ from the derived one. Ordinals up to 90 are
 * Remessa kinds and the rest are Retorno kinds, except toTipoOcorrenciaNenhum at 302. Further
 * tests pin sample ordinals, identifiers and texts, the alphabetical run 91 to 295, the refusal of
 * ordinals outside 0 to 344, and the list ListarOcorrenciasRemessa builds.
 */
#include "boleto/modelo/Ocorrencias.h"

#include <gtest/gtest.h>

#include <map>

#include "boleto/base/Error.h"
#include "support/QtPrinters.h"

namespace {

// The text a kind's identifier gives: "to" dropped, a new word at every
// capital after a lower-case letter or a digit, and at the last capital of a
// run of capitals that a lower-case letter follows; words joined by a blank.
QString TextoDoNome(const QString& nome) {
  // Drops the first two characters, the "to" every identifier starts with, so "toRemessaRegistrar"
  // is read as "RemessaRegistrar"; the first character of what remains never gets a blank before
  // it.
  const QString s = nome.mid(2);
  QString texto;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    // Only a capital can start a word; digits and lower-case letters always join the word before
    // them, so "Prod10" stays one word.
    if (i > 0 && c.isUpper()) {
      const QChar antes = s[i - 1];
      // The bounds test makes a capital at the very end count as not followed by a lower-case
      // letter, which keeps a trailing run such as "DDA" in "PagadorDDA" as one word.
      const bool seguidaDeMinuscula = i + 1 < s.size() && s[i + 1].isLower();
      // Traced on "CreditoIDProd10": "I" follows "o", so a blank; "D" follows "I" but is followed
      // by "P", so none; "P" follows "D" and is followed by "r", so a blank; the result is
      // "Credito ID Prod10".
      if (antes.isLower() || antes.isDigit() || (antes.isUpper() && seguidaDeMinuscula)) texto += u' ';
    }
    texto += c;
  }
  return texto;
}

// The kinds whose stored text does not follow the identifier, as stored.
const std::map<int, const char16_t*> kForaDaRegra = {
    {18, u"Remessa Alterar SeuNumero"},
    {28, u"Remessa Baixa Por Pagto Direto Cedente"},
    {49, u"Remessa Alterar Juros e Mora"},
    {50, u"Remessa Alterar Valor/Percentual Multa"},
    {51, u"Remessa Dispensar Cobrança de Multa"},
    {52, u"Remessa Alterar Valor/Data de Desconto"},
    {53, u"Remessa Não Conceder Desconto"},
    {54, u"Remessa Alterar Valor de Abatimento"},
    {55, u"Remessa Alterar Prazo Limite de Recebimento"},
    {56, u"Remessa Dispensar Prazo Limite de Recebimento"},
    {57, u"Remessa Alterar número do título do Beneficiário"},
    {59, u"Remessa Alterar dados Sacador/Avalista"},
    {60, u"Remessa Recusa Alegação do Pagador"},
    {61, u"Remessa Alterar Dados Rateio de Crédito"},
    {62, u"Remessa Pedido de Cancelamento Dados do Rateio de Crédito"},
    {63, u"Remessa Pedido de Desagendamento do Débito Automático"},
    {64, u"Remessa Alterar Espécie de Título"},
    {65, u"Remessa Contrato de Cobrança"},
    {66, u"Remessa Negativação Sem Protesto"},
    {67, u"Remessa Baixa Título Negativado Sem Protesto"},
    {68, u"Remessa Alterar Valor Mínimo"},
    {69, u"Remessa Alterar Valor Máximo"},
    {70, u"Remessa Excluir Negativacao Serasa e Baixar"},
    {71, u"Remessa Pedido de negativação"},
    {72, u"Remessa Excluir negativação e baixar"},
    {73, u"Remessa Excluir negativação e manter em carteira"},
    {74, u"Remessa Sustar Protesto e baixar"},
    {75, u"Remessa Sustar Protesto e manter em carteira"},
    {76, u"Remessa Resusa Alegação do Sacado"},
    {77, u"Remessa Protestar Automaticamente"},
    {78, u"Remessa Alteração de Status Desconto"},
    {82, u"Remessa Alterar Valor Mínimo/Máximo"},
    {83, u"Remessa Alteração Quantidade Parcelas"},
    {84, u"Remessa Alteração Valor Nominal"},
    {85, u"Remessa Não Baixar Automaticamente"},
    {86, u"Remessa Alteração Percentual Para Mínimo"},
    {87, u"Remessa Alteração Percentual Para Máximo"},
    {88, u"Remessa Alteração Percentual Para Mínimo/Máximo"},
    {90, u"Remessa Boleto Hibrido"},
    {97, u"Retorno Alegacao DoSacado"},
    {117, u"Retorno Baixado FrancoPagamento"},
    {118, u"Retorno Baixado InstAgencia"},
    {150, u"Retorno Confirma Recebimento Instrucao NaoNegativar"},
    {164, u"Retorno Debito Direto NaoAutorizado"},
    {172, u"Retorno Debito Mensal Tarifas SustacaoProtestos"},
    {209, u"Retorno Liquidado PorConta"},
    {228, u"Retorno Recebimento Instrucao Alterar EnderecoSacado"},
    {230, u"Retorno Recebimento Instrucao Alterar NomeSacado"},
    {268, u"Retorno Tarifa Mensal Email Cobranca AtivaEletronica"},
    {274, u"Retorno Tarifa Mensal Por Boleto Ate 03 Envio Cobranca Ativa Eletronica"},
    {278, u"Retorno Tarifa Por Boleto Ate 03 Envio Cobranca Ativa Eletronica"},
    {299, u"Retorno Estorno Liquidacao OnLine"},
    {301, u"Retorno Confirmacao Alteracao Valor Percentual Minimo Maximo"},
    {303, u"Retorno Confirmação de Recebimento de Pedido de Negativação"},
    {304, u"Retorno Confirmação de Recebimento de Pedido de Exclusão de Negativação"},
    {305, u"Retorno Confirmação de Entrada de Negativação"},
    {306, u"Retorno Entrada de Negativação Rejeitada"},
    {307, u"Retorno Confirmação de Exclusão de Negativação"},
    {308, u"Retorno Exlusão de Negativação Rejeitada"},
    {309, u"Retorno Exclusão e Negativação por Outros Motivos"},
    {310, u"Retorno Ocorrência Informacional por Outros Motivos"},
    {311, u"Retorno Inclusão de Negativação"},
    {312, u"Retorno Exclusão de Negativação"},
    {314, u"Retorno Liquidação em Condicional em Cartório Com Cheque do Próprio Devedor"},
    {315, u"Retorno Título Protestado Sustado Judicialmente em definitivo"},
    {316, u"Retorno Liquidação de Título Descontado"},
    {317, u"Retorno Protesto Em Cartório"},
    {318, u"Retorno Sustação Solicitada"},
    {319, u"Retorno Título Utilizado Como Garantia em Operação de Desconto"},
    {320, u"Retorno Título Descontável Com Desistência de Garantia em Operação de Desconto"},
    {321, u"Retorno Intenção de Pagamento"},
    {322, u"Retorno Entrada Confirmada na CIP"},
    {323, u"Retorno Confirmação de alteração do valor mínimo/percentual"},
    {324, u"Retorno Confirmação de alteração do valor máximo/percentual"},
    {325, u"Retorno Confirmação de Pedido de Dispensa de Multa"},
    {326, u"Retorno Confirmação do Pedido de Cobrança de Multa"},
    {327, u"Retorno Confirmação do Pedido de Alteração do Beneficiário do Título"},
    {329, u"Retorno Confirmação Cancelamento Baixa Automatica"},
    {330, u"Retorno Confirmação Alteracao Dias Baixa Automatica"},
    {331, u"Retorno Confirmação Instrucao Protesto"},
    {332, u"Retorno Confirmação Instrucao Sustacao Protesto"},
    {333, u"Retorno Confirmação Instrucao Nao Protestar"},
    {334, u"Retorno Confirmação Instrucao Nao Baixar Automaticamente"},
    {342, u"Retorno Confirmação Instrucao Sustar Protesto"},
    {343, u"Retorno Confirmação Instrucao Alteracao Dias Baixa Automatica"},
};

TEST(Ocorrencias, DescricaoSegueONomeSalvoAsExcecoes) {
  // ASSERT ends the test at once when the map and the pinned count disagree, before any per-kind
  // failures are reported.
  ASSERT_EQ(kForaDaRegra.size(), 85u);
  for (int i = 0; i < kTipoOcorrenciaCount; ++i) {
    const auto tipo = static_cast<TCobTipoOcorrencia>(i);
    const QString nome = TipoOcorrenciaToNome(tipo);
    // Tags every failure inside this iteration with the ordinal and the identifier, since one loop
    // covers every kind.
    SCOPED_TRACE(QString::number(i).toStdString() + " " + nome.toStdString());
    // The table is indexed by the enumeration value, so the text for ordinal i is read through the
    // cast tipo.
    const QString texto = cCobTipoOcorrenciaDecricao[tipo];
    const auto excecao = kForaDaRegra.find(i);
    if (excecao == kForaDaRegra.end()) {
      EXPECT_EQ(texto, TextoDoNome(nome));
    } else {
      EXPECT_EQ(texto, QString::fromUtf16(excecao->second));
      // Rejects an exception that is not one: if a stored text matches the rule, its entry does
      // not belong in kForaDaRegra.
      EXPECT_NE(texto, TextoDoNome(nome)) << "listed as an exception but follows the rule";
    }
    // Holds for every kind, exceptions included: no blank at either end and never two blanks in a
    // row.
    EXPECT_EQ(texto, texto.trimmed());
    EXPECT_FALSE(texto.contains(u"  "));
    // 90 is toRemessaHibrido, the last Remessa kind; every ordinal above it except
    // toTipoOcorrenciaNenhum must be a Retorno kind, and the Nenhum kind is checked by neither
    // branch.
    if (i <= 90) {
      EXPECT_TRUE(nome.startsWith(u"toRemessa"));
      EXPECT_TRUE(TipoOcorrenciaEhRemessa(tipo));
      EXPECT_TRUE(texto.startsWith(u"Remessa "));
    } else if (i != toTipoOcorrenciaNenhum) {
      EXPECT_TRUE(nome.startsWith(u"toRetorno"));
      EXPECT_FALSE(TipoOcorrenciaEhRemessa(tipo));
      EXPECT_TRUE(texto.startsWith(u"Retorno "));
    }
  }
}

// Pins a sample spread over the whole range, both rule-following and exception texts, so a
// renumbering or renaming of the enumeration shows up here by name as well as in the derived
// check.
TEST(Ocorrencias, NomesETextosConhecidos) {
  struct Caso {
    TCobTipoOcorrencia tipo;
    int ordinal;
    const char* nome;
    const char16_t* texto;
  };
  const Caso casos[] = {
      {toRemessaRegistrar, 0, "toRemessaRegistrar", u"Remessa Registrar"},
      // a run of capitals ends before the capital that a lower-case letter follows
      {toRemessaTransfCessaoCreditoIDProd10, 19, "toRemessaTransfCessaoCreditoIDProd10",
       u"Remessa Transf Cessao Credito ID Prod10"},
      {toRemessaHibrido, 90, "toRemessaHibrido", u"Remessa Boleto Hibrido"},
      {toRetornoAbatimentoCancelado, 91, "toRetornoAbatimentoCancelado", u"Retorno Abatimento Cancelado"},
      {toRetornoEmailSMSRejeitado, 184, "toRetornoEmailSMSRejeitado", u"Retorno Email SMS Rejeitado"},
      {toRetornoLiquidado, 205, "toRetornoLiquidado", u"Retorno Liquidado"},
      // capitals at the end of the identifier form one word
      {toRetornoPagadorDDA, 220, "toRetornoPagadorDDA", u"Retorno Pagador DDA"},
      {toRetornoTituloDDARecusadoCIP, 283, "toRetornoTituloDDARecusadoCIP", u"Retorno Titulo DDA Recusado CIP"},
      {toRetornoVencimentoAlterado, 295, "toRetornoVencimentoAlterado", u"Retorno Vencimento Alterado"},
      {toRetornoRejeicaoSacado, 296, "toRetornoRejeicaoSacado", u"Retorno Rejeicao Sacado"},
      {toTipoOcorrenciaNenhum, 302, "toTipoOcorrenciaNenhum", u"Tipo Ocorrencia Nenhum"},
      {toRetornoConfRecPedidoNegativacao, 303, "toRetornoConfRecPedidoNegativacao",
       u"Retorno Confirmação de Recebimento de Pedido de Negativação"},
      {toRetornoIntensaoPagamento, 321, "toRetornoIntensaoPagamento", u"Retorno Intenção de Pagamento"},
      {toRetornoAlteracaoQuantidadeParcela, 344, "toRetornoAlteracaoQuantidadeParcela",
       u"Retorno Alteracao Quantidade Parcela"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(static_cast<int>(c.tipo), c.ordinal);
    // Round trip: the ordinal fed to TipoOcorrenciaDeOrdinal must give back the same kind.
    EXPECT_EQ(TipoOcorrenciaDeOrdinal(c.ordinal), c.tipo);
    EXPECT_EQ(TipoOcorrenciaToNome(c.tipo), QString::fromLatin1(c.nome));
    EXPECT_EQ(cCobTipoOcorrenciaDecricao[c.tipo], QString::fromUtf16(c.texto));
  }
}

// Starts at 92 so each identifier is compared with the one before it; the strict less-than also
// rules out two equal names. Ordinals from 296 on are not held to this order.
TEST(Ocorrencias, RetornosDe91a295EmOrdemAlfabetica) {
  for (int i = 92; i <= 295; ++i) {
    const QString anterior = TipoOcorrenciaToNome(static_cast<TCobTipoOcorrencia>(i - 1));
    const QString atual = TipoOcorrenciaToNome(static_cast<TCobTipoOcorrencia>(i));
    EXPECT_LT(anterior.compare(atual, Qt::CaseInsensitive), 0) << i;
  }
}

// The expected message for 65541 shows the whole value: it is refused, not taken as 5, its
// remainder modulo 65536.
TEST(Ocorrencias, OrdinalForaDoIntervaloERecusado) {
  struct Caso {
    int64_t ordinal;
    const char* mensagem;
  };
  const Caso casos[] = {
      {-1, "Tipo de ocorrência inválido (deve ser de 0 a 344): -1"},
      {345, "Tipo de ocorrência inválido (deve ser de 0 a 344): 345"},
      {65536 + 5, "Tipo de ocorrência inválido (deve ser de 0 a 344): 65541"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ordinal);
    try {
      TipoOcorrenciaDeOrdinal(c.ordinal);
      // Reached only when nothing was thrown; an exception of another type is not caught here and
      // fails the test by itself.
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
    }
  }
  // A value outside the enumeration never reaches the table.
  const auto foraDaEnumeracao = static_cast<TCobTipoOcorrencia>(345);
  EXPECT_THROW(cCobTipoOcorrenciaDecricao[foraDaEnumeracao], ECobException);
  EXPECT_THROW(TipoOcorrenciaToNome(foraDaEnumeracao), ECobException);
  EXPECT_THROW(TipoOcorrenciaEhRemessa(foraDaEnumeracao), ECobException);
}

// The list holds the Remessa kinds 0 to 90 in ordinal order, each with its text from the same
// table, ending at toRemessaHibrido with its exception text.
TEST(Ocorrencias, ListaDeRemessaTemOs91TiposDeRemessaEmOrdem) {
  const TCobOcorrenciasRemessa lista = ListarOcorrenciasRemessa();
  ASSERT_EQ(lista.size(), 91u);
  for (int i = 0; i < 91; ++i) {
    EXPECT_EQ(lista[i].Tipo, i);
    EXPECT_EQ(lista[i].Descricao, cCobTipoOcorrenciaDecricao[lista[i].Tipo]);
  }
  EXPECT_EQ(lista.front().Descricao, u"Remessa Registrar");
  EXPECT_EQ(lista.back().Tipo, toRemessaHibrido);
  EXPECT_EQ(lista.back().Descricao, u"Remessa Boleto Hibrido");
}

}  // namespace
