/*
 * Runs the data module TArquivos against the test database and checks several things: the five
 * queries' SQL, fields, opening order and master-detail links; lookups of companies and
 * contributions with Locate; reading fields as text, number and date; refusal of writes by the
 * login; failures at start-up; and the reading of connection settings from the environment. Most
 * tests get the module through the fixture's Aberto, which creates it and opens every query.
 * Schema tests first apply a change to a TestDbCopy and point the module at that copy's name.
 * Expected counts and values follow the test database's rows, with company 101 the first active
 * one.
 */
#include "desk/Tabelas.h"

#include <gtest/gtest.h>

#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "support/QtPrinters.h"
#include "support/TestDb.h"

namespace {

QStringList Nomes(const char* ANomes) {
  // Parts that are empty are skipped, so "" gives an empty list, which the no-contributions case
  // relies on.
  return QString::fromLatin1(ANomes).split(u' ', Qt::SkipEmptyParts);
}

QStringList CamposDe(const TSqlQuery& AConsulta) {
  QStringList nomes;
  // Names in the query's field order, which the comparisons below depend on.
  for (int i = 0; i < AConsulta.FieldCount(); ++i) nomes << AConsulta.Fields(i).FieldName();
  return nomes;
}

// The values of one field over every row of a query.
QStringList Coluna(TSqlQuery& AConsulta, const char* ACampo) {
  QStringList valores;
  // Walks from First to Eof, leaving the cursor past the last row. An empty query gives an empty
  // list.
  for (AConsulta.First(); !AConsulta.Eof(); AConsulta.Next())
    valores << AConsulta.FieldByName(QString::fromLatin1(ACampo)).AsString();
  return valores;
}

class TabelasTest : public ::testing::Test {
 protected:
  // Reads the test database settings before every test; a fatal failure there stops the test.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(teste::ReadTestDbEnv(&env)); }

  TConfigBanco Config(const QString& ABanco = {}) const {
    teste::TestDbEnv e = env;
    // An empty ABanco keeps the environment's database. A copy's name replaces it, and the
    // settings then go through ConfigBancoDe just as the program's own do.
    if (!ABanco.isEmpty()) e.Name = ABanco;
    return ConfigBancoDe(teste::ProgramEnvironment(e));
  }

  // The module with its queries open, as the main window leaves it.
  std::unique_ptr<TArquivos> Aberto(const QString& ABanco = {}) const {
    // Created, then DataModuleCreate, then AbrirConsultas, the sequence these tests treat as the
    // main window's state.
    auto arquivos = std::make_unique<TArquivos>(Config(ABanco));
    arquivos->DataModuleCreate();
    arquivos->AbrirConsultas();
    return arquivos;
  }

  // Connection settings for the test database, read in SetUp.
  teste::TestDbEnv env;
};

TEST_F(TabelasTest, QueriesOpenInTheirOrderWithTheirSqlAndFields) {
  struct Caso {
    const char* nome;
    QString sql;
    QStringList campos;
    int linhas;  // with the first active company (101) current
  };
  const Caso casos[] = {
      {"qSindicato", "SELECT * FROM SINDICATO\n\n",
       Nomes("RAZAOSOCIAL ENDERECO BAIRRO CIDADE CEP ESTADO REPRESENTANTE VALIDADE PATHFOTO "
             "CARTEIRA CNPJAGENCIA OPERACAO CODCEDENTE EXERCICIO NUMEROEND CNPJ HOST PORTA USUARIO "
             "SENHASMTP SSLEMAIL NUMEROCOLUNAS ESPACOCOLUNA MARGEMDIREITA MARGEMESQUERDA MARGEMTOPO "
             "MARGEMRODAPE CARTEIRINHAVERSO VALIDADE_X VALIDADE_Y MATRICULA_X MATRICULA_Y "
             "MATRICULACAMPO_Y NOME_X NOME_Y NOMECAMPO_Y FUNCAO_X FUNCAO_Y FUNCAOCAMPO_Y EMPRESA_X "
             "EMPRESA_Y EMPRESACAMPO_Y FOTO_XI FOTO_YI FOTO_XF FOTO_YF CARTCOMPRIMENTO CARTLARGURA "
             "RESPONSAVEL_X RESPONSAVEL_Y RESPONSAVELCAMPO_Y CARTEIRINHASOCIO "
             "CAFRTEIRINHADEPENDENTE COMPCARTEIRINHA CNAE CODSINDICAL TIPOENTIDADE "
             "RAZAOSOCIALGRCSU"),
       1},
      {"qrCidades", "SELECT * FROM CIDADES\nWHERE CODIGO=:CODCIDADE", Nomes("CODIGO NOME TIPO"), 1},
      {"qContasBancaria", "SELECT * FROM CONTABANCARIA",
       Nomes("CODIGO OPERACAO CODCEDENTE OBSERVACOES DIGITO NUMBOLETO LOCALPAGTO AGENCIA "
             "DIGAGENCIA BANCO CONTA TITULAR CONVENIO MODALIDADE DIGCONTA CNPJAGENCIA CARTEIRA "
             "CODSINDICAL REMESSA BENEFICIARIO OBSERVACOES1 PERCMULTA PERCMORA TOKEN"),
       1},
      {"qContribuicoes", "SELECT * FROM CONTRIBUICOES\nWHERE CODIGO=:MATRICULA\n\n",
       Nomes("CODIGO TIPOCONTRIBUICAO VALOR MULTA JUROS CORRECAO CONDICAO NOSSONUMERO "
             "TOTALRECEBIDO ARQUIVO TARIFA LIQUIDO FORMAPAGTO MEIOENTRADA FLAGBAIXA CNPJ "
             "CODCEDENTE CODCEDENTE3 NUMERODOC DATACOBRANCA DATARECEBIMENTO DATAARRECADACAO ANO "
             "DATADOCUMENTO"),
       5},
      {"qrEmpresas",
       "SELECT replace(replace(replace(cnpjcpf, '.',''), '/',''),'-','') CNPJCPF,\n"
       "MATRICULA, RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, CODCIDADE, CNPJCPF CNPJ,\n"
       "CONTABILIDADE, ODONTO, ASSISTENCIAL, MENSALIDADE FROM EMPRESAS\n"
       "WHERE ATIVO ='T'\n\n",
       Nomes("CNPJCPF MATRICULA RAZAOSOCIAL ENDERECO BAIRRO CEP CODCIDADE CONTABILIDADE ODONTO "
             "ASSISTENCIAL MENSALIDADE CNPJ"),
       4},
  };
  const auto defs = ConsultasDoSindicato();
  // The list must hold exactly one definition per case, so a query added or removed fails here.
  ASSERT_EQ(defs.size(), std::size(casos));

  auto arquivos = Aberto();
  for (size_t i = 0; i < std::size(casos); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.nome);
    EXPECT_STREQ(defs[i].Nome, c.nome);  // opening order
    TSqlQuery* q = arquivos->Consulta(QString::fromLatin1(c.nome));
    ASSERT_NE(q, nullptr);
    // SQL is compared verbatim, trailing blank lines included.
    EXPECT_EQ(q->SQL(), c.sql);
    // Field order is the module's declared order, not the SELECT's: qrEmpresas selects CNPJ
    // seventh, yet CNPJ is expected last.
    EXPECT_EQ(CamposDe(*q), c.campos);
    ASSERT_TRUE(q->Active());
    // Detail counts are taken with company 101 current: it has 5 contributions and 1 city.
    EXPECT_EQ(q->RecordCount(), c.linhas);
  }
  // The named member and the lookup by name give the same object.
  EXPECT_EQ(arquivos->qrEmpresas, arquivos->Consulta("qrEmpresas"));
  // Both details use qrEmpresas as master, so moving it refreshes them.
  EXPECT_EQ(arquivos->qContribuicoes->MasterSource(), arquivos->qrEmpresas);
  EXPECT_EQ(arquivos->qrCidades->MasterSource(), arquivos->qrEmpresas);

  arquivos->FecharConsultas();
  for (const Caso& c : casos) EXPECT_FALSE(arquivos->Consulta(QString::fromLatin1(c.nome))->Active()) << c.nome;
  // Closing the queries leaves the connection up.
  EXPECT_TRUE(arquivos->IBSindicato->Connected());
}

TEST_F(TabelasTest, ActiveCompaniesFoundByTheirDigitsOnly) {
  struct Caso {
    const char* digitos;
    bool achada;
    double matricula;
    const char* cnpj;  // as stored
  };
  const Caso casos[] = {
      {"11222333000181", true, 101, "11.222.333/0001-81"},
      {"12345678909", true, 102, "123.456.789-09"},       // a CPF
      {"55888999000149", true, 104, "55888999000149"},    // stored without punctuation
      {"04712345000129", false, 0, ""},                   // company 103 is not active
      {"11.222.333/0001-81", false, 0, ""},               // the key holds digits only
      {"1122233300018", false, 0, ""},
  };
  auto arquivos = Aberto();
  TSqlQuery& empresas = *arquivos->qrEmpresas;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitos);
    // The cursor starts on the last row, so a miss can be checked to leave it there.
    empresas.Last();
    const int antes = empresas.RecNo();
    EXPECT_EQ(empresas.Locate("CNPJCPF", QString::fromLatin1(c.digitos)), c.achada);
    if (!c.achada) {
      EXPECT_EQ(empresas.RecNo(), antes);
      continue;
    }
    // MATRICULA is read as a float to compare with the case's double.
    EXPECT_EQ(empresas.FieldByName("MATRICULA").AsFloat(), c.matricula);
    EXPECT_EQ(empresas.FieldByName("CNPJ").AsString(), QString::fromLatin1(c.cnpj));
    // The SELECT strips '.', '/' and '-' from CNPJCPF. For example, "11.222.333/0001-81" as stored
    // reads "11222333000181", while the CNPJ alias keeps the stored text.
    EXPECT_EQ(empresas.FieldByName("CNPJCPF").AsString(), QString::fromLatin1(c.digitos));
  }
}

TEST_F(TabelasTest, DetailsFollowTheCurrentCompany) {
  struct Caso {
    const char* digitos;
    const char* nossosNumeros;
    const char* cidade;  // empty: no such city
  };
  const Caso casos[] = {
      {"11222333000181", "00123 00124 00125 123456 00127", "CORVÁLIA"},
      {"12345678909", "00201 00202", "SANTA ROSA DO NORTE VELHO"},
      {"77654321000134", "", ""},  // no contributions; city 99 does not exist
      {"55888999000149", "00401", "LIMEIRA"},
      {"11222333000181", "00123 00124 00125 123456 00127", "CORVÁLIA"},
  };
  auto arquivos = Aberto();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitos);
    ASSERT_TRUE(arquivos->qrEmpresas->Locate("CNPJCPF", QString::fromUtf8(c.digitos)));
    // Both lists are sorted, so the order of the detail rows does not matter.
    QStringList esperados = Nomes(c.nossosNumeros);
    QStringList lidos = Coluna(*arquivos->qContribuicoes, "NOSSONUMERO");
    esperados.sort();
    lidos.sort();
    EXPECT_EQ(lidos, esperados);
    // An empty city in the case means that no city row is expected.
    EXPECT_EQ(Coluna(*arquivos->qrCidades, "NOME"),
              *c.cidade ? QStringList{QString::fromUtf8(c.cidade)} : QStringList{});
  }
  // Moving the master row by row refreshes the details as well.
  arquivos->qrEmpresas->First();
  // Next alone moves to company 102, and qrCidades follows without any Locate.
  arquivos->qrEmpresas->Next();
  EXPECT_EQ(arquivos->qrEmpresas->FieldByName("MATRICULA").AsInteger(), 102);
  EXPECT_EQ(arquivos->qrCidades->FieldByName("NOME").AsString(), "SANTA ROSA DO NORTE VELHO");
}

TEST_F(TabelasTest, ContributionLocatedByCompanyDateAndKind) {
  struct Caso {
    const char* rotulo;
    QVariant data;
    const char* tipo;
    bool achada;
    bool paga;
  };
  const Caso casos[] = {
      {"assistencial", cob::EncodeDate(2026, 3, 10), "1", true, false},
      {"odonto, same day", cob::EncodeDate(2026, 3, 10), "0", true, false},
      {"date given as QDate", QDate(2026, 3, 10), "1", true, false},
      {"paid mensalidade", cob::EncodeDate(2026, 4, 10), "9", true, true},
      {"other kind that day", cob::EncodeDate(2026, 4, 10), "1", false, false},
      {"other day", cob::EncodeDate(2026, 3, 11), "1", false, false},
      {"kind written as a number", cob::EncodeDate(2026, 3, 10), "1.0", false, false},
  };
  auto arquivos = Aberto();
  ASSERT_TRUE(arquivos->qrEmpresas->Locate("CNPJCPF", QStringLiteral("11222333000181")));
  TSqlQuery& contribuicoes = *arquivos->qContribuicoes;
  // Read as a double, so it matches CODIGO as the first of the three keys.
  const double matricula = arquivos->qrEmpresas->FieldByName("MATRICULA").AsFloat();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    contribuicoes.Last();
    const int antes = contribuicoes.RecNo();
    // Keys are separated by ';', and the values come in the same order. DATACOBRANCA matches both
    // an encoded date and a QDate. TIPOCONTRIBUICAO is compared as text, so "1.0" misses where "1"
    // matches.
    const bool achada = contribuicoes.Locate("CODIGO;DATACOBRANCA;TIPOCONTRIBUICAO",
                                             {matricula, c.data, QString::fromLatin1(c.tipo)});
    ASSERT_EQ(achada, c.achada);
    if (!achada) {
      EXPECT_EQ(contribuicoes.RecNo(), antes);
      continue;
    }
    EXPECT_EQ(contribuicoes.FieldByName("TIPOCONTRIBUICAO").AsString(), QString::fromLatin1(c.tipo));
    // A null DATARECEBIMENTO reads as 0, so "> 0" means paid.
    EXPECT_EQ(contribuicoes.FieldByName("DATARECEBIMENTO").AsDateTime() > 0, c.paga);
  }

  // The account of a contribution; a CODCEDENTE without account misses and
  // leaves the accounts where they were.
  TSqlQuery& contas = *arquivos->qContasBancaria;
  EXPECT_TRUE(contas.Locate("CODCEDENTE", 12345.0));
  EXPECT_FALSE(contas.Locate("CODCEDENTE", 67890.0));
  // The failed Locate for 67890 kept the cursor on account 12345.
  EXPECT_EQ(contas.FieldByName("CODCEDENTE").AsString(), "12345");
}

TEST_F(TabelasTest, FieldsReadAsTextNumberAndDate) {
  struct Caso {
    const char* consulta;
    const char* campo;
    QString texto;
    double numero;  // NaN: not a number
  };
  // Marks fields whose text is not a number, so AsFloat is expected to throw.
  const double nan = std::nan("");
  const Caso casos[] = {
      {"qContasBancaria", "AGENCIA", "710", 710},
      {"qContasBancaria", "CODCEDENTE", "12345", 12345},
      {"qContasBancaria", "PERCMORA", "0,033", 0.033},
      {"qContasBancaria", "PERCMULTA", "2", 2},
      {"qContasBancaria", "CONVENIO", "03127", 3127},
      {"qContasBancaria", "CONTA", "12345", 12345},
      {"qContasBancaria", "OBSERVACOES",
       "Não receber após 30 dias do vencimento.\nApós o vencimento cobrar multa e juros.", nan},
      {"qContasBancaria", "TOKEN", "", 0},  // null
      {"qSindicato", "CIDADE", "CORVÁLIA", nan},
      {"qSindicato", "VALIDADE", "", 0},  // null date
      {"qContribuicoes", "DATACOBRANCA", "10/03/2026", cob::EncodeDate(2026, 3, 10)},
      {"qContribuicoes", "DATARECEBIMENTO", "", 0},
      {"qrEmpresas", "RAZAOSOCIAL", "COMERCIAL BOA VISTA LTDA", nan},
      {"qrEmpresas", "CONTABILIDADE", "12", 12},
  };
  auto arquivos = Aberto();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.consulta) + "." + c.campo);
    const TField& campo = arquivos->Consulta(QString::fromLatin1(c.consulta))->FieldByName(c.campo);
    EXPECT_EQ(campo.AsString(), c.texto);
    if (std::isnan(c.numero)) {
      // AsFloat on text that is not a number throws ECobException instead of returning 0.
      EXPECT_THROW(campo.AsFloat(), ECobException);
    } else {
      EXPECT_DOUBLE_EQ(campo.AsFloat(), c.numero);
    }
  }
}

TEST_F(TabelasTest, SelectOnlyLoginCannotWrite) {
  const char* const comandos[] = {
      "INSERT INTO CIDADES (CODIGO, NOME, TIPO) VALUES (50, 'NOVA', 'M')",
      "UPDATE CONTRIBUICOES SET DATARECEBIMENTO = '2026-03-10' WHERE CODIGO = 101",
      "DELETE FROM EMPRESAS",
      "CREATE TABLE OUTRA (X INT)",
      "DROP TABLE CIDADES",
  };
  // The module is built but not opened; the statements run on its connection through a separate
  // query.
  auto arquivos = std::make_unique<TArquivos>(Config());
  for (const char* comando : comandos) {
    SCOPED_TRACE(comando);
    TSqlQuery escrita(arquivos.get());
    // The name given here is what the error message quotes after "Falha na consulta ".
    escrita.SetName("qEscrita");
    escrita.SetConnection(arquivos->IBSindicato);
    escrita.SetSQL(QString::fromLatin1(comando));
    try {
      // Open runs any statement. If it returns at all, the statement ran, and that is a failure.
      escrita.Open();
      ADD_FAILURE() << "the statement ran";
    } catch (const ECobException& e) {
      EXPECT_TRUE(e.Mensagem().startsWith("Falha na consulta qEscrita: ")) << e.what();
      // Refusal comes from the server, whose message contains "denied".
      EXPECT_TRUE(e.Mensagem().contains("denied")) << e.what();
    }
    EXPECT_FALSE(escrita.Active());
  }
  // A fresh module shows the data unchanged: 4 active companies, and the first contribution is
  // still unpaid.
  auto lido = Aberto();
  EXPECT_EQ(lido->qrEmpresas->RecordCount(), 4);
  EXPECT_EQ(lido->qContribuicoes->FieldByName("DATARECEBIMENTO").AsString(), "");
}

TEST_F(TabelasTest, ChangedTablesOpenOrStopTheOpeningAtTheirQuery) {
  struct Caso {
    const char* mudanca;
    int abertas;  // queries opened before the failure, in opening order
    QString erro;
    bool inicio = false;  // erro is how the message starts (the server's wording varies)
  };
  const Caso casos[] = {
      {"ALTER TABLE CIDADES ADD COLUMN UF CHAR(2);"
       "ALTER TABLE CONTRIBUICOES ADD COLUMN OBS VARCHAR(40) FIRST;",
       5, ""},  // extra columns are ignored
      {"ALTER TABLE SINDICATO DROP COLUMN NUMEROEND;", 0,
       "Campo 'NUMEROEND' não encontrado na consulta qSindicato"},
      {"ALTER TABLE CONTABANCARIA DROP COLUMN TITULAR;", 2,
       "Campo 'TITULAR' não encontrado na consulta qContasBancaria"},
      {"ALTER TABLE CONTRIBUICOES MODIFY DATACOBRANCA VARCHAR(10) NOT NULL;", 3,
       "Tipo incompatível no campo 'DATACOBRANCA' da consulta qContribuicoes: esperado data, "
       "encontrado texto"},
      {"ALTER TABLE EMPRESAS DROP COLUMN ODONTO;", 4,
       "Falha na consulta qrEmpresas: Unknown column 'ODONTO' in ", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mudanca);
    teste::TestDbCopy copia(env);
    ASSERT_EQ(copia.Error(), "");
    ASSERT_EQ(copia.Run(QString::fromLatin1(c.mudanca)), "");
    TArquivos arquivos(Config(copia.Name()));
    QString erro;
    try {
      // AbrirConsultas throws at the first query that cannot open, and the ones before it stay
      // open.
      arquivos.AbrirConsultas();
    } catch (const ECobException& e) {
      erro = e.Mensagem();
    }
    // The last case compares only the prefix, since the server's wording after it varies.
    EXPECT_EQ(c.inicio ? erro.left(c.erro.size()) : erro, c.erro);
    const auto defs = ConsultasDoSindicato();
    // Exactly the first abertas queries are active. Dropping TITULAR gives 2: qSindicato and
    // qrCidades are open, and qContasBancaria and the rest are closed. qSindicato uses SELECT *,
    // so a dropped column surfaces as a field the module cannot find. qrEmpresas names ODONTO
    // itself, so the server refuses the query.
    for (int i = 0; i < static_cast<int>(defs.size()); ++i)
      EXPECT_EQ(arquivos.Consulta(QString::fromLatin1(defs[i].Nome))->Active(), i < c.abertas)
          << defs[i].Nome;
  }
}

TEST_F(TabelasTest, EmptyUnionRecordReadsAsEmpty) {
  teste::TestDbCopy copia(env);
  ASSERT_EQ(copia.Error(), "");
  // With SINDICATO empty, qSindicato still opens with all its fields.
  ASSERT_EQ(copia.Run("DELETE FROM SINDICATO;"), "");
  auto arquivos = Aberto(copia.Name());
  TSqlQuery& sindicato = *arquivos->qSindicato;
  EXPECT_TRUE(sindicato.IsEmpty());
  EXPECT_TRUE(sindicato.Eof());
  for (const char* campo : {"ENDERECO", "NUMEROEND", "BAIRRO", "CIDADE", "ESTADO", "CEP"}) {
    // With no current row, every field reads as null and as "".
    EXPECT_TRUE(sindicato.FieldByName(campo).IsNull()) << campo;
    EXPECT_EQ(sindicato.FieldByName(campo).AsString(), "") << campo;
  }
  // An integer read of a null field gives 0.
  EXPECT_EQ(sindicato.FieldByName("EXERCICIO").AsInteger(), 0);
}

TEST_F(TabelasTest, UnreachableDatabaseEndsTheStartUp) {
  struct Caso {
    const char* rotulo;
    int porta;  // 0: the test server's
    const char* senha;  // nullptr: the right one
    const char* inicio;
    const char* contem;
  };
  const Caso casos[] = {
      {"nothing listens", 1, nullptr, "Falha ao conectar ao banco de dados ", "127.0.0.1:1: "},
      {"wrong password", 0, "errada", "Falha ao conectar ao banco de dados ", "Access denied"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TConfigBanco config = Config();
    // Zero keeps the test server's port, and nullptr keeps the right password.
    if (c.porta) config.Porta = c.porta;
    if (c.senha) config.Senha = QString::fromLatin1(c.senha);
    QStringList mostradas;
    // CriarArquivos reports through the callback and returns nullptr on failure; exactly one
    // message is expected for each failure.
    auto arquivos = CriarArquivos(config, [&](const QString& m) { mostradas << m; });
    EXPECT_EQ(arquivos, nullptr);
    ASSERT_EQ(mostradas.size(), 1);
    EXPECT_TRUE(mostradas[0].startsWith(QString::fromUtf8(c.inicio))) << mostradas[0].toStdString();
    EXPECT_TRUE(mostradas[0].contains(QString::fromUtf8(c.contem))) << mostradas[0].toStdString();
  }

  QStringList mostradas;
  // On success the module comes back connected and the callback is never called.
  auto arquivos = CriarArquivos(Config(), [&](const QString& m) { mostradas << m; });
  ASSERT_NE(arquivos, nullptr);
  EXPECT_TRUE(mostradas.isEmpty());
  EXPECT_TRUE(arquivos->IBSindicato->Connected());
}

TEST(ConfigBanco, EnvironmentOverridesAndBadPortsAreRefused) {
  QProcessEnvironment ambiente;
  ambiente.insert("QUELVARO_DB_HOST", "db.exemplo");
  // Spaces around the number are accepted, so " 3307 " gives 3307.
  ambiente.insert("QUELVARO_DB_PORT", " 3307 ");
  ambiente.insert("QUELVARO_DB_NAME", "outro");
  ambiente.insert("QUELVARO_DB_USER", "leitor");
  ambiente.insert("QUELVARO_DB_PASSWORD", "");
  const TConfigBanco config = ConfigBancoDe(ambiente);
  EXPECT_EQ(config.Servidor, "db.exemplo");
  EXPECT_EQ(config.Porta, 3307);
  EXPECT_EQ(config.Banco, "outro");
  EXPECT_EQ(config.Usuario, "leitor");
  EXPECT_EQ(config.Senha, "");

  // With nothing set, defaults give a non-empty host and a port of at least 1.
  const TConfigBanco padrao = ConfigBancoDe(QProcessEnvironment());
  EXPECT_FALSE(padrao.Servidor.isEmpty());
  EXPECT_GE(padrao.Porta, 1);

  // The values are refused: letters, 0, 65536 (above the highest port), empty, and a letter inside
  // digits. The message quotes the raw value as given.
  for (const char* porta : {"abc", "0", "65536", "", "33o6"}) {
    SCOPED_TRACE(porta);
    ambiente.insert("QUELVARO_DB_PORT", porta);
    try {
      ConfigBancoDe(ambiente);
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Porta do banco de dados inválida: '%1'").arg(porta));
    }
  }
}

}  // namespace
