/*
 * These tests check the Sicredi motive tables from TabelasMotivos240 and TabelasMotivos400, and
 * the CodMotivoRejeicaoToDescricao rule that searches them. Some tests check only the table data:
 * unique keys, numbers and kinds, texts starting with their code, the exact rows of three large
 * tables, and that each table is reachable from some occurrence code. The other tests set a layout
 * on the fixture's boleto and compare the description returned for each (kind, code) pair. These
 * pairs cover matching order, reformatting of numeric codes and each table's fall-back text.
 */
#include "banks/CobBancoSicrediMotivos.h"

#include <QSet>
#include <QStringList>

#include "SicrediFixture.h"
#include "boleto/base/Text.h"

namespace {

using sicredi::TTabelaMotivos;

// Keys are joined in stored order, so comparing the result with the expected string also checks
// the order in which they are searched.
QString Chaves(const TTabelaMotivos& ATabela) {
  QStringList chaves;
  for (const auto& c : ATabela.Chaves) chaves << QString::fromLatin1(c.Chave);
  return chaves.join(QLatin1Char(','));
}

// Numeros comes first, then MaisNumeros, each padded to two digits (8 becomes "08"). The two
// arrays are therefore compared as one sequence.
QString Numeros(const TTabelaMotivos& ATabela) {
  QStringList numeros;
  for (const auto& n : ATabela.Numeros) numeros << cob::IntToStrZero(n.Codigo, 2);
  for (const auto& n : ATabela.MaisNumeros) numeros << cob::IntToStrZero(n.Codigo, 2);
  return numeros.join(QLatin1Char(','));
}

// Every table of a layout: keys and numbers unique, each text opening with
// its key or two-digit number in the layout's shape, and no kind served by
// two tables.
TEST(SicrediMotivos, CadaTabelaTemChavesUnicasETextosQueComecamPeloCodigo) {
  struct Layout {
    const char* nome;
    std::span<const TTabelaMotivos> tabelas;
    // The separator sets each layout's number prefix: code 8 must start "08 - " in a 240 table and
    // "08-" in a 400 table.
    const char* separador;  // after a numbered row's two digits
  };
  const Layout layouts[] = {
      {"240", sicredi::TabelasMotivos240(), " - "},
      {"400", sicredi::TabelasMotivos400(), "-"},
  };
  for (const Layout& layout : layouts) {
    // The kind set covers every table of one layout, so a kind served by two tables of that layout
    // fails. The set is rebuilt for each layout because a kind may appear in both layouts.
    QSet<int> tipos;
    for (const TTabelaMotivos& tabela : layout.tabelas) {
      SCOPED_TRACE(tabela.Nome);
      EXPECT_FALSE(tabela.Tipos.empty());
      for (TCobTipoOcorrencia tipo : tabela.Tipos) {
        EXPECT_FALSE(tipos.contains(tipo)) << TipoOcorrenciaToNome(tipo).toStdString();
        tipos.insert(tipo);
      }
      // Keys only have to be unique within one table; the same key, such as C6, may appear in
      // several tables with different texts.
      QSet<QString> chaves;
      for (const auto& c : tabela.Chaves) {
        const QString chave = QString::fromLatin1(c.Chave);
        EXPECT_FALSE(chaves.contains(chave)) << c.Chave;
        chaves.insert(chave);
        // CNAB 240 texts read "key - text"; CNAB 400 texts begin with the key.
        const QString prefixo = std::string_view(layout.nome) == "240" ? chave + QStringLiteral(" - ") : chave;
        EXPECT_TRUE(QString::fromUtf8(c.Descricao).startsWith(prefixo)) << c.Descricao;
      }
      // Numbers must be unique across Numeros and MaisNumeros together, since both arrays are
      // searched for the same integer.
      QSet<int> numeros;
      for (auto linhas : {tabela.Numeros, tabela.MaisNumeros}) {
        for (const auto& n : linhas) {
          EXPECT_FALSE(numeros.contains(n.Codigo)) << n.Codigo;
          numeros.insert(n.Codigo);
          const QString prefixo = cob::IntToStrZero(n.Codigo, 2) + QString::fromLatin1(layout.separador);
          EXPECT_TRUE(QString::fromUtf8(n.Descricao).startsWith(prefixo)) << n.Descricao;
        }
      }
    }
  }
}

// The three large tables hold exactly the rows the bank lists, keys in the
// order they are searched.
TEST(SicrediMotivos, AsTabelasGrandesTemAsLinhasDoBanco) {
  struct Caso {
    std::span<const TTabelaMotivos> tabelas;
    TCobTipoOcorrencia tipo;
    const char* chaves;
    const char* numeros;
  };
  // The key strings follow each table's stored order, not alphabetical order. For example, in the
  // 400 rejection table "L4,J8,I9" follows "L3", and the two checks at 317 and 318 depend on that
  // order.
  const Caso casos[] = {
      {sicredi::TabelasMotivos240(), toRetornoRegistroRecusado, "A1,A2,A3,A4,A5,A6,A7,A8,P1,P2,P3,P6",
       "01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,"
       "36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,79,80,84,85,86,87,"
       "88,89,90,91,92,93,94,95,96,97,98,99"},
      {sicredi::TabelasMotivos400(), toRetornoInstrucaoRejeitada,
       "A1,A2,A4,A5,A6,B4,B5,B6,B7,B8,B9,C4,C5,C6,C7,D2,F3,F7,F8,F9,G1,G5,G8,G9,H1,L3,L4,J8,I9,K9,A3,C8,C9,J3,D1,"
       "K1,G4,L6",
       "01,02,03,04,05,07,08,10,15,16,17,21,22,24,29,31,33,34,36,38,39,40,41,45,46,47,60"},
      {sicredi::TabelasMotivos400(), toRetornoRegistroRecusado,
       "A1,A2,A3,A4,B4,B5,B6,B7,B8,B9,C5,C6,D5,D7,F6,H7,H9,I1,I2,I3,I4,I5,I6,I7,I8,I9,J1,J2,J3,J4,J5,J6,J7,J8,J9,"
       "K1,K2,K3,K4,K5,K6,K7,K8,K9,L1,L2,L3,L4,C1,C2,C3,C4,C7,C8,C9,A6,L7,D9",
       "02,03,04,05,08,09,10,16,18,20,21,22,24,38,44,45,46,47,48,49,50,63"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(TipoOcorrenciaToNome(c.tipo).toStdString());
    // If several tables listed the kind, the last one would win. The earlier test's rule of one
    // table per kind is what makes the choice unique.
    const TTabelaMotivos* tabela = nullptr;
    for (const TTabelaMotivos& t : c.tabelas) {
      for (TCobTipoOcorrencia tipo : t.Tipos) {
        if (tipo == c.tipo) tabela = &t;
      }
    }
    // ASSERT leaves the whole test when it fails, so any remaining cases are not checked after a
    // missing table.
    ASSERT_NE(tabela, nullptr);
    EXPECT_EQ(Chaves(*tabela), QString::fromLatin1(c.chaves));
    EXPECT_EQ(Numeros(*tabela), QString::fromLatin1(c.numeros));
  }
}

// Every table serves a kind that the layout's occurrence codes give, so a
// return line can reach it.
TEST_F(Sicredi, CadaTabelaServeUmTipoQueOsCodigosDoLayoutDao) {
  struct Layout {
    TCobLayoutRemessa layout;
    std::span<const TTabelaMotivos> tabelas;
  };
  const Layout layouts[] = {{c240, sicredi::TabelasMotivos240()}, {c400, sicredi::TabelasMotivos400()}};
  for (const Layout& l : layouts) {
    // The layout is set before the mapping because CodOcorrenciaToTipo is read under the boleto's
    // current layout.
    boleto.SetLayoutRemessa(l.layout);
    QSet<TCobTipoOcorrencia> lidos;
    // All occurrence codes from 0 to 99 are mapped, which collects every kind a return line of
    // this layout can produce.
    for (int codigo = 0; codigo <= 99; ++codigo) lidos.insert(Regras().CodOcorrenciaToTipo(codigo));
    for (const TTabelaMotivos& tabela : l.tabelas) {
      SCOPED_TRACE(tabela.Nome);
      bool alcancada = false;
      // One reachable kind is enough, since a table may also list kinds that only the other layout
      // produces.
      for (TCobTipoOcorrencia tipo : tabela.Tipos) alcancada = alcancada || lidos.contains(tipo);
      EXPECT_TRUE(alcancada);
    }
  }
}

// Each case holds a layout, a kind, the raw code from the return line and the exact description
// expected, where an empty string means no text.
struct CasoMotivo {
  TCobLayoutRemessa layout;
  TCobTipoOcorrencia tipo;
  const char* codigo;
  const char* esperado;
};

// Matching rules and fall-backs of both layouts.
const CasoMotivo kRegras[] = {
    // CNAB 240, refusals and confirmations: integers first, keys only for a
    // code that is no integer, which otherwise has no text.
    {c240, toRetornoInstrucaoRejeitada, "08", "08 - Nosso número inválido"},
    {c240, toRetornoInstrucaoRejeitada, "8", "08 - Nosso número inválido"},
    {c240, toRetornoInstrucaoRejeitada, "00", "00 - Outros motivos"},
    {c240, toRetornoInstrucaoRejeitada, "70", "70 - Outros motivos"},
    {c240, toRetornoInstrucaoRejeitada, "100", "10 - Outros motivos"},  // integer without a row; first two kept
    {c240, toRetornoInstrucaoRejeitada, "P1", "P1 -  Confirmado COM QrCode"},
    {c240, toRetornoInstrucaoRejeitada, "ZZ", ""},
    {c240, toRetornoInstrucaoRejeitada, "p1", ""},
    {c240, toRetornoRegistroRecusado, "", ""},
    {c240, toRetornoRegistroConfirmado, "A5", "A5 - Registro Rejeitado – Título já Liquidado"},
    {c240, toRetornoAlteracaoDadosRejeitados, "90", "90 - e-mail devolvido - caixa postal cheia "},
    // Settlements and write-offs: default 0, write-offs add 09 to 15.
    {c240, toRetornoBaixado, "09", "09 - Comandada banco"},
    {c240, toRetornoBaixado, "15", "15 - Título excluído"},
    {c240, toRetornoBaixado, "01", "01 - Por saldo"},
    {c240, toRetornoLiquidado, "09", "09 - Comandada banco"},  // the bank's table C serves 06 too
    {c240, toRetornoLiquidado, "61", "61 - Liquidação PIX "},
    {c240, toRetornoLiquidadoAposBaixaOuNaoRegistro, "31", "31 - Liquidação em banco correspondente"},
    {c240, toRetornoLiquidado, "XY", "XY - Outros motivos"},
    {c240, toRetornoLiquidado, "", "00 - Outros motivos"},
    // Fees: integers, then S4 and S5.
    {c240, toRetornoDebitoTarifas, "07", "07 - Outros motivos"},
    {c240, toRetornoDebitoTarifas, "20", "20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
    {c240, toRetornoDebitoTarifas, "S4", "S4 - Tarifa de Inclusão Negativação"},
    {c240, toRetornoDebitoTarifas, "S6", "S6 - Outros motivos"},
    // Kinds without a table.
    {c240, toRetornoOutrasOcorrencias, "5", "05 - Outros motivos"},
    {c240, toRetornoEntradaNegativacaoRejeitada, "S1", "S1 - Rejeitado pela empresa de negativação parceira."},
    {c240, toRetornoEntradaNegativacaoRejeitada, "S2", "S2 - Outros motivos"},
    {c240, toRetornoOutrasOcorrencias, "", "00 - Outros motivos"},

    // CNAB 400: keys first, then integers, else " - Outros Motivos".
    {c400, toRetornoInstrucaoRejeitada, "C6", "C6-Título já liquidado"},
    {c400, toRetornoInstrucaoRejeitada, "c6", "c6 - Outros Motivos"},
    {c400, toRetornoInstrucaoRejeitada, "47", "47-Endereço do sacado não informado"},
    {c400, toRetornoInstrucaoRejeitada, "", "00 - Outros Motivos"},
    {c400, toRetornoLiquidado, "C6", "C6-Título já Liquidado"},
    {c400, toRetornoLiquidadoAposBaixaOuNaoRegistro, "C6", "C6-Título já liquidado"},
    {c400, toRetornoLiquidado, "00", "00-Ocorrência aceita, liquidação normal"},
    {c400, toRetornoLiquidado, "XA", "XA-Pago com cheque - bloqueado 120 horas"},
    {c400, toRetornoRegistroConfirmado, "0", "00-Ocorrência aceita, entrada confirmada"},
    {c400, toRetornoRegistroConfirmado, "01", "01-Código do banco inválido"},  // the bank's table
    {c400, toRetornoRegistroConfirmado, "11", "11 - Outros Motivos"},
    {c400, toRetornoRegistroConfirmado, "", "00 - Outros Motivos"},  // no integer: default -1 has no row
    {c400, toRetornoRegistroRecusado, "47", "47-Endereco do sacado não informado"},
    {c400, toRetornoRegistroRecusado, "K2", "K2-Título ja protestado"},
    {c400, toRetornoBaixadoInstAgencia, "14", "14-Titulo protestado"},
    {c400, toRetornoBaixaRejeitada, "40", "40-Título com ordem de protesto emitida"},
    {c400, toRetornoAlteracaoDadosRejeitados, "40", "40-Título com ordem de protesto emitido"},
    {c400, toRetornoDebitoTarifas, "F5", "F5-Tarifa de entrada na rede SICREDI"},
    {c400, toRetornoDebitoTarifas, "8", "08-Tarifa de custas de protesto"},
    {c400, toRetornoEntradaRejeitaCEPIrregular, "48", "48-CEP irregular"},
    {c400, toRetornoRecebimentoInstrucaoProtestar, "A", "A-Aceito"},
    {c400, toRetornoRecebimentoInstrucaoProtestar, "AA", "AA - Outros Motivos"},
    {c400, toRetornoIntensaoPagamento, "H5",
     "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
    {c400, toRetornoOcorrenciaInfOutrosMotivos, "N1", "N1-Decurso de prazo"},
    {c400, toRetornoExcusaoNegativacaoOutrosMotivos, "N1", "N1-Decurso de Prazo"},
    // Negativation refusals: S1, else " - Motivos não identificados".
    {c400, toRetornoEntradaNegativacaoRejeitada, "S1", "S1 – Rejeitado pela empresa de negativação parceira."},
    {c400, toRetornoExclusaoNegativacaoRejeitada, "S1", "S1 – Rejeitado pela empresa de negativação parceira."},
    {c400, toRetornoEntradaNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
    // Kinds without a table.
    {c400, toRetornoOutrasOcorrencias, "12", "12 - Motivos não identificados"},
    {c400, toRetornoBaixado, "9", "09-Nosso número duplicado"},
    {c400, toRetornoBaixado, "Z9", "Z9 - Motivos não identificados"},
    {c400, toRetornoOutrasOcorrencias, "", "00 - Motivos não identificados"},
};

TEST_F(Sicredi, DescricaoDoMotivoPorLayoutTipoECodigo) {
  for (const CasoMotivo& c : kRegras) {
    SCOPED_TRACE(QStringLiteral("%1 %2 [%3]")
                     .arg(c.layout == c240 ? 240 : 400)
                     .arg(TipoOcorrenciaToNome(c.tipo), QString::fromUtf8(c.codigo))
                     .toStdString());
    // kRegras mixes both layouts, so the layout is set again for every case before the lookup.
    boleto.SetLayoutRemessa(c.layout);
    // Some cases show the reformatting. Under 240, "8" is read as the integer 8 and gives "08 -
    // Nosso número inválido". "100" has no row, so it keeps only its first two characters: "10 -
    // Outros motivos". "p1" gives nothing, because keys are matched by exact case.
    EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(c.tipo, QString::fromUtf8(c.codigo)),
              QString::fromUtf8(c.esperado));
  }
}

// The facade takes an integer code and reaches the base rules' empty text.
TEST_F(Sicredi, PelaFachadaOMotivoNaoTemTexto) {
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 0), QString());
  // The rules' own integer overload is empty as well, so the table texts come only through the
  // string overload.
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 0), QString());
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, QStringLiteral("0")),
            QStringLiteral("00-Ocorrência aceita, entrada confirmada"));
}

// The texts of the small CNAB 400 tables and the quoted rows of the large
// ones, exactly as the bank gives them.
TEST_F(Sicredi, TextosDosMotivos400) {
  // The layout is set once for all cases; the layout field of each case is not read in this loop.
  boleto.SetLayoutRemessa(c400);
  // The texts are compared exactly, including the single backslashes written here as "\\", the
  // curly quotes and the mixed capitals. The same key can also carry a different text under a
  // different kind, as C6 does.
  const CasoMotivo casos[] = {
      {c400, toRetornoAbatimentoCancelado, "00", "00-Ocorrência aceita, abatimento cancelado"},
      {c400, toRetornoAbatimentoConcedido, "00", "00-Ocorrência aceita, abatimento concedido"},
      {c400, toRetornoAlteracaoDadosNovaEntrada, "H4", "H4-Alteração de Carteira"},
      {c400, toRetornoAlteracaoDadosRejeitados, "C5", "C5-Título rejeitado pela centralizadora"},
      {c400, toRetornoAlteracaoDadosRejeitados, "15", "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
      {c400, toRetornoAlteracaoDadosRejeitados, "28", "28-Não implementado"},
      {c400, toRetornoBaixadoInstAgencia, "00", "00-Ocorrência aceita, baixado cfe. instruções na agência"},
      {c400, toRetornoBaixadoViaArquivo, "00", "00-Ocorrência aceita, baixado automaticamente via arquivo"},
      {c400, toRetornoBaixaRejeitada, "A1", "A1-Praça do sacado não cadastrada"},
      {c400, toRetornoBaixaRejeitada, "07", "07-Agência\\Conta\\dígito inválidos"},
      {c400, toRetornoBaixaRejeitada, "00", "00-Ocorrência aceita, baixa rejeitada"},
      {c400, toRetornoDebitoTarifas, "S5", "S5-Tarifa de exclusão negativação"},
      {c400, toRetornoEntradaEmCartorio, "G4", "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
      {c400, toRetornoEntradaEmCartorio, "G7", "G7-Título aceito: valor por extenso diferente do valor numérico"},
      {c400, toRetornoInstrucaoRejeitada, "A3",
       "A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência beneficiária"},
      {c400, toRetornoInstrucaoRejeitada, "A4", "A4-Cedente não cadastrado ou possui CNPJ/CPF inválido"},
      {c400, toRetornoInstrucaoRejeitada, "G4", "G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)"},
      {c400, toRetornoInstrucaoRejeitada, "J3", "J3-Rua/Número inexistente no endereço"},
      {c400, toRetornoInstrucaoRejeitada, "L6", "L6-Tipo de comando de instrução inválida para beneficiário pessoa física."},
      {c400, toRetornoInstrucaoRejeitada, "15", "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
      {c400, toRetornoInstrucaoRejeitada, "40", "40-Título com ordem de protesto emitido"},
      {c400, toRetornoLiquidado, "A8", "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
      {c400, toRetornoLiquidado, "H8", "H8-Recebimento de liquidação fora da rede Sicredi - Contingência Via Compe"},
      {c400, toRetornoLiquidado, "X5", "X5-Regularização centralizadora - VLB Superior - via Compensação"},
      {c400, toRetornoLiquidadoAposBaixaOuNaoRegistro, "H6",
       "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - via compensação"},
      {c400, toRetornoLiquidadoAposBaixaOuNaoRegistro, "00", "00-Ocorrência aceita, liquidação após baixa"},
      {c400, toRetornoLiquidadoEmCartorio, "00", "00-Ocorrência aceita, liquidação em cartório"},
      {c400, toRetornoOcorrenciasDoSacado, "M2", "M2-Não reconhecimento da dívida pelo sacado"},
      {c400, toRetornoRecebimentoInstrucaoProtestar, "D", "D-Desprezado"},
      {c400, toRetornoRecebimentoInstrucaoSustarProtesto, "00", "00-Ocorrência aceita, sustação de protesto"},
      {c400, toRetornoRegistroRecusado, "A3",
       "A3-Agência depositária divergente: atualiza o cadastro de praças da agência cedente"},
      {c400, toRetornoRegistroRecusado, "A4",
       "A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e Emitente iguais)"},
      {c400, toRetornoRegistroRecusado, "C3", "C3-Campo alterado na instrução “31 – alteração de outros dados” inválido"},
      {c400, toRetornoRegistroRecusado, "J3", "J3-Rua/número inexistente no endereço"},
      {c400, toRetornoRegistroRecusado, "J4", "J4-Falta endossodo favorecido para o apresentante"},
      {c400, toRetornoRegistroRecusado, "L7",
       "L7-Não permitido cadastro de boleto com negativação automática e protesto automático simultaneamente"},
      {c400, toRetornoRegistroRecusado, "04", "04-Código da ocorrência não permitida para a carteira"},
      {c400, toRetornoVencimentoAlterado, "00", "00-Ocorrência aceita, vencimento alterado"},
      {c400, toRetornoExcusaoNegativacaoOutrosMotivos, "N3", "N3-Solicitação de Empresa Conveniada"},
      {c400, toRetornoOcorrenciaInfOutrosMotivos, "N4", "N4-Devolução de Comunicado pelos Correios"},
      {c400, toRetornoOcorrenciaInfOutrosMotivos, "N5", "N5-Diversos"},
  };
  // The trace shows only the kind and the code, since every case here uses the 400 layout.
  for (const CasoMotivo& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 [%2]").arg(TipoOcorrenciaToNome(c.tipo), QString::fromUtf8(c.codigo)).toStdString());
    EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(c.tipo, QString::fromUtf8(c.codigo)),
              QString::fromUtf8(c.esperado));
  }
}

TEST_F(Sicredi, TextosDosMotivos240) {
  // Every case in the list below uses the 240 layout, so setting it once is enough.
  boleto.SetLayoutRemessa(c240);
  // The 240 texts keep their double space after some dashes, such as A6, and their trailing
  // spaces, such as 93. Any trimming in the lookup would fail these cases.
  const CasoMotivo casos[] = {
      {c240, toRetornoRegistroRecusado, "01", "01 - Código do banco inválido"},
      {c240, toRetornoRegistroRecusado, "19",
       "19 - Título a cargo de bancos correspondentes com vencimento inferior a XX dias"},
      {c240, toRetornoRegistroRecusado, "36", "36 - Concessão de abatimento - já existe abatimento aAnterior"},
      {c240, toRetornoRegistroRecusado, "93", "93 - Código para emissão de bloqueto não permite envio de e-mail "},
      {c240, toRetornoRegistroRecusado, "97",
       "97 - Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
      {c240, toRetornoRegistroRecusado, "A1", "A1 - Rejeição da alteração do número controle do participante"},
      {c240, toRetornoRegistroRecusado, "A2", "A2 - Rejeição da alteração dos dados do sacado"},
      {c240, toRetornoRegistroRecusado, "A3", "A3 - Rejeição da alteração dos dados do sacador/avalista"},
      {c240, toRetornoRegistroRecusado, "A4", "A4 - Sacado DDA"},
      {c240, toRetornoRegistroRecusado, "A6", "A6 -  Código do Convenente Inválido ou Encerrado"},
      {c240, toRetornoRegistroRecusado, "A7", "A7 -  Título já se encontra na situação Pretendida"},
      {c240, toRetornoRegistroRecusado, "A8", "A8 -  Valor do Abatimento inválido para cancelamento"},
      {c240, toRetornoRegistroRecusado, "P2", "P2 -  Confirmado SEM QrCode"},
      {c240, toRetornoRegistroRecusado, "P3", "P3 -  Chave Inválida"},
      {c240, toRetornoRegistroRecusado, "P6", "P6 -  txid em duplicidade/invalido"},
      {c240, toRetornoLiquidado, "03", "03 - Liquidação no guichê de caixa em dinheiro"},
      {c240, toRetornoLiquidado, "30", "30 - Liquidação no guichê de caixa em cheque"},
      {c240, toRetornoBaixado, "11", "11 - Comandada cliente on-line"},
      {c240, toRetornoBaixado, "13", "13 - Decurso prazo - banco"},
      {c240, toRetornoDebitoTarifas, "13", "13 - Tarifa sobre registro cobrada na baixa/liquidação"},
      {c240, toRetornoDebitoTarifas, "19", "19 - Tarifa sobre arquivo mensal (Em ser)"},
      {c240, toRetornoDebitoTarifas, "S5", "S5 - Tarifa de Exclusão Negativação"},
  };
  // The cases repeat the loop at 495 but under the 240 tables, whose prefix is "code - ".
  for (const CasoMotivo& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 [%2]").arg(TipoOcorrenciaToNome(c.tipo), QString::fromUtf8(c.codigo)).toStdString());
    EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(c.tipo, QString::fromUtf8(c.codigo)),
              QString::fromUtf8(c.esperado));
  }
}

}  // namespace
