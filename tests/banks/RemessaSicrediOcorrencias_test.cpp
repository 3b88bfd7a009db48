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
    // The kind to use instead, its code in each layout (null where the
    // layout's table lacks it) and the bank's name for it; null: none.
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
      {toRemessaNegativacaoSemProtesto, "Remessa Negativação Sem Protesto", "toRemessaNegativacaoSerasa", "45", "45",
       "Pedido de negativação"},
      {toRemessaExcluirNegativacaoManterEmCarteira, "Remessa Excluir negativação e manter em carteira",
       "toRemessaExcluirNegativacaoSerasa", "75", "75", "Excluir negativação e manter em carteira"},
      {toRemessaExcluirNegativacaoBaixar, "Remessa Excluir negativação e baixar",
       "toRemessaExcluirNegativacaoSerasaBaixar", "76", "76", "Excluir negativação e baixar"},
      {toRemessaAlterarOutrosDados, "Remessa Alterar Outros Dados", "toRemessaOutrasOcorrencias", "31", "31",
       "Alteração de outros dados"},
      // The CNAB 400 has no movement to waive interest.
      {toRemessaNaoCobrarJurosMora, "Remessa Nao Cobrar Juros Mora", "toRemessaDispensarJuros", nullptr, "13",
       "Dispensar juros"},
      {toRemessaCedenteSolicitaDispensaJuros, "Remessa Cedente Solicita Dispensa Juros", "toRemessaDispensarJuros",
       nullptr, "13", "Dispensar juros"},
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
      const char* codigo = layout == c400 ? c.codigo400 : c.codigo240;
      const QString esperado =
          c.usar && codigo
              ? CobErros::kOcorrenciaEquivalenteRemessa.arg(nome, descricao, numero, QLatin1String(c.usar),
                                                            QLatin1String(codigo), QString::fromUtf8(c.noBanco),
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
  titulo->OcorrenciaOriginal()->SetTipo(toRemessaNaoCobrarJurosMora);
  EXPECT_EQ(RecusaDaRemessa(c240),
            QString::fromUtf8("Ocorrência \"toRemessaNaoCobrarJurosMora\" (Remessa Nao Cobrar Juros Mora) não tem "
                              "código na remessa CNAB 240: iria como entrada de título (01) e a instrução se perderia; "
                              "use a ocorrência \"toRemessaDispensarJuros\" (código 13, \"Dispensar juros\" para o "
                              "banco). Documento: \"DOC-51\""));
  titulo->OcorrenciaOriginal()->SetTipo(toRemessaAlterarValorTitulo);
  EXPECT_EQ(RecusaDaRemessa(c240),
            QString::fromUtf8("Ocorrência \"toRemessaAlterarValorTitulo\" (Remessa Alterar Valor Titulo) não tem "
                              "código na remessa CNAB 240: iria como entrada de título (01) e a instrução se "
                              "perderia. Documento: \"DOC-51\""));
}

// A CNAB 400 title of type C (collection without registration: a
// Modalidade other than 1, an empty or non-numeric one counting as 1)
// takes the movements 01, 02, 04, 05, 06, 09, 18 and 19 only (manual 9.3,
// 109-110); the registered title's record adds 31, 45, 75 and 76. A type
// C title of those kinds is refused naming the title, the kind and its
// movement; a kind without a code is pointed only at a kind whose
// movement type C takes.
TEST_F(RemessaOcorrencias, TipoCSoComOsMovimentosDoManual) {
  struct Caso {
    TCobTipoOcorrencia tipo;
    const char* codigo;  // the CNAB 400 table's
    bool tipoC;          // type C takes it
  };
  const Caso casos[] = {
      {toRemessaRegistrar, "01", true},
      {toRemessaBaixar, "02", true},
      {toRemessaConcederAbatimento, "04", true},
      {toRemessaCancelarAbatimento, "05", true},
      {toRemessaAlterarVencimento, "06", true},
      {toRemessaProtestar, "09", true},
      {toRemessaCancelarInstrucaoProtestoBaixa, "18", true},
      {toRemessaCancelarInstrucaoProtesto, "19", true},
      {toRemessaOutrasOcorrencias, "31", false},
      {toRemessaNegativacaoSerasa, "45", false},
      {toRemessaExcluirNegativacaoSerasa, "75", false},
      {toRemessaExcluirNegativacaoSerasaBaixar, "76", false},
  };
  struct Modalidade {
    const char* valor;
    bool tipoC;
  };
  const Modalidade modalidades[] = {{"", false}, {"1", false}, {"X", false}, {"3", true}, {"2", true}};
  for (const Modalidade& m : modalidades) {
    SCOPED_TRACE(m.valor);
    Cedente().SetModalidade(QString::fromLatin1(m.valor));
    for (const Caso& c : casos) {
      const QString nome = TipoOcorrenciaToNome(c.tipo);
      SCOPED_TRACE(nome.toStdString());
      titulo->OcorrenciaOriginal()->SetTipo(c.tipo);
      if (!m.tipoC || c.tipoC) {
        EXPECT_EQ(Codigo(c400), QLatin1String(c.codigo));
        continue;
      }
      const QString esperado = CobErros::kOcorrenciaTipoCRemessa400.arg(
          nome, cCobTipoOcorrenciaDecricao[c.tipo], QLatin1String(c.codigo),
          QStringLiteral("01, 02, 04, 05, 06, 09, 18 e 19"), QStringLiteral("DOC-51"));
      EXPECT_EQ(Recusa([&] { Codigo(c400); }), esperado);
      EXPECT_EQ(RecusaDaRemessa(c400), esperado);
      // The CNAB 240 has no type C form: its table's code goes.
      EXPECT_EQ(Codigo(c240), QLatin1String(c.codigo));
    }
  }

  // Kinds without a code: a type C title is pointed at the kind to use only
  // when its movement is one type C takes.
  Cedente().SetModalidade(QStringLiteral("3"));
  struct SemCodigo {
    TCobTipoOcorrencia tipo;
    const char* usar;  // null: no kind named
    const char* codigo;
    const char* noBanco;
  };
  const SemCodigo semCodigo[] = {
      {toRemessaSustarProtestoBaixarTitulo, "toRemessaCancelarInstrucaoProtestoBaixa", "18",
       "Sustar protesto e baixar título"},
      {toRemessaProrrogarVencimento, "toRemessaAlterarVencimento", "06", "Alteração de vencimento"},
      {toRemessaPedidoNegativacao, nullptr, nullptr, nullptr},
      {toRemessaNegativacaoSemProtesto, nullptr, nullptr, nullptr},
      {toRemessaExcluirNegativacaoManterEmCarteira, nullptr, nullptr, nullptr},
      {toRemessaExcluirNegativacaoBaixar, nullptr, nullptr, nullptr},
      {toRemessaAlterarOutrosDados, nullptr, nullptr, nullptr},
  };
  for (const SemCodigo& c : semCodigo) {
    const QString nome = TipoOcorrenciaToNome(c.tipo);
    SCOPED_TRACE(nome.toStdString());
    titulo->OcorrenciaOriginal()->SetTipo(c.tipo);
    const QString descricao = cCobTipoOcorrenciaDecricao[c.tipo];
    const QString esperado =
        c.usar ? CobErros::kOcorrenciaEquivalenteRemessa.arg(nome, descricao, "400", QLatin1String(c.usar),
                                                             QLatin1String(c.codigo), QString::fromUtf8(c.noBanco),
                                                             "DOC-51")
               : CobErros::kOcorrenciaSemCodigoRemessa.arg(nome, descricao, "400", "DOC-51");
    EXPECT_EQ(RecusaDaRemessa(c400), esperado);
  }

  // The text as the operator reads it.
  titulo->OcorrenciaOriginal()->SetTipo(toRemessaNegativacaoSerasa);
  EXPECT_EQ(RecusaDaRemessa(c400),
            QString::fromUtf8("Ocorrência \"toRemessaNegativacaoSerasa\" (Remessa Negativacao Serasa, movimento 45) não "
                              "pode ir na remessa CNAB 400 em título de cobrança sem registro (tipo C): o banco aceita "
                              "nele só os movimentos 01, 02, 04, 05, 06, 09, 18 e 19. Documento: \"DOC-51\""));
}

}  // namespace
