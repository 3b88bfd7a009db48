// The movement code of a Sicredi remittance comes from the title's
// occurrence kind: the kinds of each layout's table with their codes, the
// kinds of a new title as "01", and any other kind refused naming the
// title and the kind (and the kind that says the same to the bank, when
// the table has one), so that an instruction never reaches the bank as a
// new entry.
#include <QBuffer>

#include "SicrediFixture.h"
#include "boleto/base/CobErros.h"

namespace {

class RemessaOcorrencias : public Sicredi {
 protected:
  void SetUp() override {
    Sicredi::SetUp();
    UmTitulo(QStringLiteral("DOC-51"));
  }

  // The movement code of every record of the title that carries one: 109-110
  // of the CNAB 400 title record; 16-17 of segments P, Q and R, which must
  // agree.
  QString Codigo(TCobLayoutRemessa ALayout) {
    const QStringList registros = RegistrosDoTitulo(ALayout);
    if (ALayout == c400) return registros.at(0).mid(108, 2);
    EXPECT_EQ(registros.size(), 3);
    for (const QString& s : registros)
      EXPECT_EQ(s.mid(15, 2), registros.at(0).mid(15, 2)) << s.mid(13, 1).toStdString();
    return registros.at(0).mid(15, 2);
  }
};

// The codes as each layout's table gives them: CNAB 400 109-110, CNAB 240
// P/Q/R 16-17. A kind that only one layout's table names is refused in
// the other.
TEST_F(RemessaOcorrencias, CadaTipoVaiComOCodigoDaTabelaDoLayout) {
  struct Caso {
    TCobTipoOcorrencia tipo;
    const char* c400;  // null: refused in this layout
    const char* c240;
  };
  const Caso casos[] = {
      // A new title, however it asks for it.
      {toRemessaRegistrar, "01", "01"},
      {toRemessaRegistrarDireta, "01", "01"},
      {toRemessaHibrido, "01", "01"},
      {toRemessaBaixar, "02", "02"},
      {toRemessaConcederAbatimento, "04", "04"},
      {toRemessaCancelarAbatimento, "05", "05"},
      {toRemessaAlterarVencimento, "06", "06"},
      {toRemessaConcederDesconto, nullptr, "07"},
      {toRemessaCancelarDesconto, nullptr, "08"},
      {toRemessaProtestar, "09", "09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, "18", "10"},
      {toRemessaCancelarInstrucaoProtesto, "19", "11"},
      {toRemessaAlterarJurosMora, nullptr, "12"},
      {toRemessaDispensarJuros, nullptr, "13"},
      {toRemessaAlterarDesconto, nullptr, "16"},
      {toRemessaNaoConcederDesconto, nullptr, "17"},
      {toRemessaOutrasOcorrencias, "31", "31"},
      {toRemessaNegativacaoSerasa, "45", "45"},
      {toRemessaExcluirNegativacaoSerasa, "75", "75"},
      {toRemessaExcluirNegativacaoSerasaBaixar, "76", "76"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(TipoOcorrenciaToNome(c.tipo).toStdString());
    titulo->OcorrenciaOriginal()->SetTipo(c.tipo);
    for (const TCobLayoutRemessa layout : {c400, c240}) {
      SCOPED_TRACE(layout == c400 ? "400" : "240");
      const char* esperado = layout == c400 ? c.c400 : c.c240;
      if (esperado) {
        EXPECT_EQ(Codigo(layout), QLatin1String(esperado));
      } else {
        EXPECT_EQ(Recusa([&] { Codigo(layout); }),
                  CobErros::kOcorrenciaSemCodigoRemessa.arg(TipoOcorrenciaToNome(c.tipo),
                                                             cCobTipoOcorrenciaDecricao[c.tipo],
                                                             layout == c400 ? "400" : "240", "DOC-51"));
      }
    }
  }
}

// Kinds that no table names are refused in both layouts, by the writers
// and by the component's remittance, which writes nothing. Those the bank
// knows under a kind of the table name that kind and its code.
TEST_F(RemessaOcorrencias, TipoSemCodigoERecusadoNomeandoOTituloEOTipo) {
  struct Caso {
    TCobTipoOcorrencia tipo;
    const char* descricao;  // the kind's description
    // The kind to use instead, its code in each layout and the bank's name
    // for it; null: none.
    const char* usar;
    const char* codigo400;
    const char* codigo240;
    const char* noBanco;
  };
  const Caso casos[] = {
      {toRemessaSustarProtestoBaixarTitulo, "Remessa Sustar Protesto e baixar",
       "toRemessaCancelarInstrucaoProtestoBaixa", "18", "10", "Sustar protesto e baixar título"},
      {toRemessaSustarProtestoManterCarteira, "Remessa Sustar Protesto e manter em carteira",
       "toRemessaCancelarInstrucaoProtesto", "19", "11", "Sustar protesto e manter em carteira"},
      {toRemessaPedidoNegativacao, "Remessa Pedido de negativação", "toRemessaNegativacaoSerasa", "45", "45",
       "Pedido de negativação"},
      {toRemessaProrrogarVencimento, "Remessa Prorrogar Vencimento", "toRemessaAlterarVencimento", "06", "06",
       "Alteração de vencimento"},
      {toRemessaAlterarValorTitulo, "Remessa Alterar Valor Titulo", nullptr, nullptr, nullptr, nullptr},
      {toRemessaSustarProtesto, "Remessa Sustar Protesto", nullptr, nullptr, nullptr, nullptr},
      // What a return file reports is no instruction at all.
      {toRetornoLiquidado, "Retorno Liquidado", nullptr, nullptr, nullptr, nullptr},
  };
  for (const Caso& c : casos) {
    const QString nome = TipoOcorrenciaToNome(c.tipo);
    SCOPED_TRACE(nome.toStdString());
    titulo->OcorrenciaOriginal()->SetTipo(c.tipo);
    for (const TCobLayoutRemessa layout : {c400, c240}) {
      const QString numero = layout == c400 ? QStringLiteral("400") : QStringLiteral("240");
      SCOPED_TRACE(numero.toStdString());
      const QString descricao = QString::fromUtf8(c.descricao);
      const QString esperado =
          c.usar ? CobErros::kOcorrenciaEquivalenteRemessa.arg(
                       nome, descricao, numero, QLatin1String(c.usar),
                       QLatin1String(layout == c400 ? c.codigo400 : c.codigo240), QString::fromUtf8(c.noBanco),
                       QStringLiteral("DOC-51"))
                 : CobErros::kOcorrenciaSemCodigoRemessa.arg(nome, descricao, numero, QStringLiteral("DOC-51"));
      EXPECT_EQ(Recusa([&] { Codigo(layout); }), esperado);
      EXPECT_EQ(RecusaDaRemessa(layout), esperado);
    }
  }
  // The text as the operator reads it.
  titulo->OcorrenciaOriginal()->SetTipo(toRemessaSustarProtestoBaixarTitulo);
  EXPECT_EQ(RecusaDaRemessa(c400),
            QString::fromUtf8("Ocorrência \"toRemessaSustarProtestoBaixarTitulo\" (Remessa Sustar Protesto e baixar) "
                              "não tem código na remessa CNAB 400: iria como entrada de título (01) e a instrução se "
                              "perderia; use a ocorrência \"toRemessaCancelarInstrucaoProtestoBaixa\" (código 18, "
                              "\"Sustar protesto e baixar título\" para o banco). Documento: \"DOC-51\""));
  titulo->OcorrenciaOriginal()->SetTipo(toRemessaAlterarValorTitulo);
  EXPECT_EQ(RecusaDaRemessa(c240),
            QString::fromUtf8("Ocorrência \"toRemessaAlterarValorTitulo\" (Remessa Alterar Valor Titulo) não tem "
                              "código na remessa CNAB 240: iria como entrada de título (01) e a instrução se "
                              "perderia. Documento: \"DOC-51\""));
}

}  // namespace
