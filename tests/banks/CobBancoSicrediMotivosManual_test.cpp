// Every (occurrence, motive) pair of the bank's own tables, read here from
// the files the build compiles in (banks/tabelas/*.tsv): under each
// occurrence a table serves, a code reads the rules' own text where their
// table for the kind gives one, else the bank's text exactly as the file
// prints it; never a fall-back text nor an empty one.
#include <QFile>
#include <QStringList>
#include <vector>

#include "SicrediFixture.h"
#include "banks/CobBancoSicrediMotivos.h"
#include "boleto/base/Text.h"

namespace {

struct TLinhaManual {
  QStringList ocorrencias;  // two-digit codes
  QString codigo;
  QString texto;
};

// The rows of a file: the last two columns are the code and its text; a
// CNAB 240 row names its occurrences in the column before them, the others
// serve AOcorrencias.
std::vector<TLinhaManual> LerManual(const char* AArquivo, const QStringList& AOcorrencias) {
  QFile arquivo(QStringLiteral(QUELVARO_SOURCE_DIR "/banks/tabelas/") + QString::fromLatin1(AArquivo));
  EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << AArquivo;
  const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  std::vector<TLinhaManual> resultado;
  for (qsizetype i = 1; i < linhas.size(); ++i) {
    const QStringList campos = linhas[i].split(QLatin1Char('\t'));
    TLinhaManual l;
    l.codigo = campos[campos.size() - 2];
    l.texto = campos.back().trimmed();
    if (campos.size() == 4) {
      for (const QString& o : campos[1].split(QLatin1Char(','))) l.ocorrencias << o.trimmed();
    } else {
      l.ocorrencias = AOcorrencias;
    }
    resultado.push_back(l);
  }
  return resultado;
}

// The rules' own text for the code under the kind, when their table gives one.
QString TextoDaRegra(TCobLayoutRemessa ALayout, TCobTipoOcorrencia ATipo, const QString& ACodigo) {
  for (const sicredi::TTabelaMotivos& t :
       ALayout == c240 ? sicredi::TabelasMotivos240() : sicredi::TabelasMotivos400()) {
    if (std::find(t.Tipos.begin(), t.Tipos.end(), ATipo) == t.Tipos.end()) continue;
    for (const auto& c : t.Chaves)
      if (ACodigo == QLatin1String(c.Chave)) return QString::fromUtf8(c.Descricao);
    const int numero = cob::StrToIntDef(ACodigo, t.PadraoInteiro);
    for (const auto linhas : {t.Numeros, t.MaisNumeros})
      for (const auto& n : linhas)
        if (n.Codigo == numero) return QString::fromUtf8(n.Descricao);
  }
  return {};
}

TEST_F(Sicredi, CadaMotivoDasTabelasDoBancoTemTextoSobCadaOcorrencia) {
  // CNAB 400: one table for every occurrence that carries motives (19, the
  // protest instruction, answers with "A" or "D" alone), another for 28.
  QStringList ocorrencias400;
  for (int o : {2, 3, 6, 9, 10, 12, 13, 14, 15, 17, 20, 23, 24, 27, 29, 30, 32, 33, 34, 35, 78, 79, 80, 81, 82, 83,
                84, 85})
    ocorrencias400 << cob::IntToStrZero(o, 2);
  struct Arquivo {
    TCobLayoutRemessa layout;
    const char* nome;
    QStringList ocorrencias;
  };
  const Arquivo arquivos[] = {
      {c400, "motivos-cnab400.tsv", ocorrencias400},
      {c400, "tarifas-ocorrencia28-cnab400.tsv", {QStringLiteral("28")}},
      {c240, "motivos-cnab240.tsv", {}},
  };
  int pares = 0, doBanco = 0;
  int semTextoAntes400 = 0;  // pairs under 03, 27, 30 and 32 the rules' tables leave on the fall-back
  for (const Arquivo& a : arquivos) {
    boleto.SetLayoutRemessa(a.layout);
    const char* separador = a.layout == c240 ? " - " : "-";
    for (const TLinhaManual& l : LerManual(a.nome, a.ocorrencias)) {
      if (l.codigo.size() == 1) continue;  // "A" and "D": the protest answers, read apart
      for (const QString& ocorrencia : l.ocorrencias) {
        const TCobTipoOcorrencia tipo = Regras().CodOcorrenciaToTipo(ocorrencia.toInt());
        SCOPED_TRACE((QString::fromLatin1(a.nome) + QLatin1Char(' ') + ocorrencia + QLatin1Char(' ') + l.codigo)
                         .toStdString());
        const QString regra = TextoDaRegra(a.layout, tipo, l.codigo);
        const QString esperado = regra.isEmpty() ? l.codigo + QLatin1String(separador) + l.texto : regra;
        EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(tipo, l.codigo), esperado);
        ++pares;
        doBanco += regra.isEmpty();
        if (a.layout == c400 && regra.isEmpty() &&
            QStringList({"03", "27", "30", "32"}).contains(ocorrencia))
          ++semTextoAntes400;
      }
    }
  }
  EXPECT_GT(pares, 4000);
  EXPECT_GT(doBanco, 3000);
  EXPECT_GT(semTextoAntes400, 400);
}

// The one-letter answers of a protest instruction are no motive of another
// occurrence; under every occurrence a code the bank's tables do not list
// keeps the fall-back of its table.
TEST_F(Sicredi, LetrasDoProtestoECodigosForaDasTabelasDoBanco) {
  boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoRecebimentoInstrucaoProtestar, QStringLiteral("D")),
            QStringLiteral("D-Desprezado"));
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("D")),
            QStringLiteral("0D - Outros Motivos"));
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("Z7")),
            QStringLiteral("Z7 - Outros Motivos"));
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("17")),
            QStringLiteral("17 - Outros Motivos"));  // 28 reads its own table only
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, QStringLiteral("M3")),
            QStringLiteral("M3-Inclusão de desconto 2 e desconto 3 inválidos"));
  boleto.SetLayoutRemessa(c240);
  // Table A: a code neither a number nor a key of either table has no text.
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("CZ")),
            QStringLiteral("CZ - Instrução Inválida"));
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("ZZ")), QString());
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoAlteracaoUsoCedente, QStringLiteral("02")),
            QStringLiteral("02 - Outros motivos"));
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoOcorrenciaInfOutrosMotivos, QStringLiteral("N5")),
            QStringLiteral("N5 - Diversos"));
  // Table C's write-off rows serve the settlements (06, 17) too.
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro, QStringLiteral("14")),
            QStringLiteral("14 - Protestado"));
}

}  // namespace
