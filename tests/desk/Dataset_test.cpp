/*
 * Exercises the desk's query layer against the test database: the fixture points one connection at
 * the database named by the test environment, and Consulta hands out queries named qTeste, all
 * owned by the fixture's component and bound to that connection. Each test then opens queries to
 * check how declared fields are matched to result columns, how the cursor moves, how Locate
 * compares keys, how values convert to text, numbers and dates, and how a detail query follows its
 * master. Two further tests need no fixture: a link whose driver cannot load, and finding
 * parameter names in SQL text.
 */
#include "desk/Dataset.h"

#include <gtest/gtest.h>

#include <cmath>

#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "desk/DatasetServidor.h"
#include "support/QtPrinters.h"
#include "support/TestDb.h"

namespace {

class DatasetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ReadTestDbEnv reports through gtest assertions; ASSERT_NO_FATAL_FAILURE ends SetUp, and so
    // the test, if the environment could not be read, instead of going on to configure the
    // connection with empty values.
    ASSERT_NO_FATAL_FAILURE(teste::ReadTestDbEnv(&env));
    conexao.SetServer(env.Host);
    conexao.SetPort(env.Port);
    conexao.SetDatabaseName(env.Name);
    conexao.SetUsername(env.User);
    conexao.SetPassword(env.Password);
  }

  // A query named qTeste owned by the connection's owner.
  TSqlQuery* Consulta(const QString& ASql, std::vector<TFieldDef> ACampos = {}) {
    auto* q = new TSqlQuery(&dono);
    // Every query made here has the same name, which is why the expected messages all say qTeste;
    // tests that need two queries told apart rename them.
    q->SetName("qTeste");
    q->SetConnection(&conexao);
    q->SetSQL(ASql);
    // An empty list declares no fields, and then every result column can be read by name; a
    // non-empty list limits the open query to the declared fields, as the "fewer than the columns"
    // case shows with a FieldCount of 1.
    q->SetFieldDefs(std::move(ACampos));
    return q;
  }

  // Gives an empty string when Open succeeds, otherwise the ECobException text; any other
  // exception type escapes and fails the test.
  QString ErroAoAbrir(TSqlQuery& AConsulta) {
    try {
      AConsulta.Open();
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
    return QString();
  }

  teste::TestDbEnv env;
  TComponent dono;
  // Declared after dono so that the owner already exists when the connection is built with it.
  TSqlConnection conexao{&dono};
};

TEST_F(DatasetTest, DeclaredFieldsAreCheckedWhenOpened) {
  struct Caso {
    const char* rotulo;
    std::vector<TFieldDef> campos;
    QString erro;
  };
  // Only "all present" declares TIPO, which the FindField check below relies on; in "fraction
  // declared as integer" the result column CODIGO is reported as a number, not an integer.
  const Caso casos[] = {
      {"all present", {{"CODIGO", ftFloat}, {"NOME", ftString}, {"TIPO", ftString}}, ""},
      {"names without regard to case", {{"nome", ftString}}, ""},
      {"fewer than the columns", {{"NOME", ftString}}, ""},
      {"missing column", {{"CODIGO", ftFloat}, {"NOME", ftString}, {"UF", ftString}},
       "Campo 'UF' não encontrado na consulta qTeste"},
      {"text declared as number", {{"NOME", ftFloat}},
       "Tipo incompatível no campo 'NOME' da consulta qTeste: esperado número, encontrado texto"},
      {"fraction declared as integer", {{"CODIGO", ftInteger}},
       "Tipo incompatível no campo 'CODIGO' da consulta qTeste: esperado inteiro, encontrado número"},
      {"number declared as date", {{"CODIGO", ftDate}},
       "Tipo incompatível no campo 'CODIGO' da consulta qTeste: esperado data, encontrado número"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TSqlQuery* q = Consulta("SELECT * FROM CIDADES", c.campos);
    EXPECT_EQ(ErroAoAbrir(*q), c.erro);
    // A failed field check leaves the query closed, so it is active exactly when no error is
    // expected.
    EXPECT_EQ(q->Active(), c.erro.isEmpty());
    if (q->Active()) {
      EXPECT_EQ(q->FieldCount(), static_cast<int>(c.campos.size()));
      EXPECT_EQ(q->FindField("TIPO") != nullptr, c.campos.size() == 3);
    }
    delete q;
  }
}

TEST_F(DatasetTest, ClosedQueryAndUnknownFieldsRaiseNamingThem) {
  TSqlQuery* q = Consulta("SELECT * FROM CIDADES", {{"NOME", ftString}});
  struct Caso {
    const char* rotulo;
    std::function<void()> chamada;
    QString erro;
  };
  // Run before Open. The duplicate check ignores case, so the second name, "nome", is the one
  // reported.
  const Caso fechada[] = {
      {"FieldByName", [&] { q->FieldByName("NOME"); }, "A consulta qTeste não está aberta"},
      {"Locate", [&] { q->Locate("NOME", "LIMEIRA"); }, "A consulta qTeste não está aberta"},
      {"Next", [&] { q->Next(); }, "A consulta qTeste não está aberta"},
      {"a field declared twice", [&] { q->SetFieldDefs({{"NOME", ftString}, {"nome", ftString}}); },
       "Campo 'nome' declarado mais de uma vez na consulta qTeste"},
      {"its own master", [&] { q->SetMasterSource(q); }, "A consulta qTeste não pode ser mestre de si mesma"},
      {"no connection",
       [] {
         // No owner and no connection: Open must raise before anything reaches a database.
         TSqlQuery solta;
         solta.SetName("qSolta");
         solta.SetSQL("SELECT 1");
         solta.Open();
       },
       "A consulta qSolta não tem conexão com o banco de dados"},
  };
  const Caso aberta[] = {
      {"undeclared column", [&] { q->FieldByName("TIPO"); },
       "Campo 'TIPO' não encontrado na consulta qTeste"},
      {"Locate on an unknown field", [&] { q->Locate("NOME;UF", {"X", "SP"}); },
       "Campo 'UF' não encontrado na consulta qTeste"},
      {"Locate with too few values", [&] { q->Locate("NOME;NOME", {"X"}); },
       "Locate na consulta qTeste: 2 campo(s) e 1 valor(es)"},
      {"changing the SQL", [&] { q->SetSQL("SELECT 1"); },
       "A consulta qTeste está aberta: feche-a antes de mudar sua definição"},
  };
  // Each call must raise ECobException; a normal return is recorded as a failure, and another
  // exception type escapes the lambda.
  auto confere = [](const Caso& c) {
    SCOPED_TRACE(c.rotulo);
    try {
      c.chamada();
      ADD_FAILURE() << "nothing raised";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.erro);
    }
  };
  for (const Caso& c : fechada) confere(c);
  // Opened only after the closed cases, since the open cases need a live result.
  q->Open();
  for (const Caso& c : aberta) confere(c);
}

TEST_F(DatasetTest, RowsAreWalkedFromFirstToEof) {
  TSqlQuery* q = Consulta("SELECT NOME FROM CIDADES ORDER BY CODIGO");
  q->Open();
  // Ordered by CODIGO the three rows are CORVÁLIA, SANTA ROSA DO NORTE VELHO, LIMEIRA; RecNo
  // counts from 1, and Close sets it back to 0.
  EXPECT_EQ(q->RecordCount(), 3);
  EXPECT_TRUE(q->Bof());
  QStringList nomes;
  for (q->First(); !q->Eof(); q->Next()) nomes << q->FieldByName("NOME").AsString();
  EXPECT_EQ(nomes, QStringList({"CORVÁLIA", "SANTA ROSA DO NORTE VELHO", "LIMEIRA"}));
  EXPECT_EQ(q->RecNo(), 3);  // Next past the end stays on the last row
  q->Prior();
  EXPECT_EQ(q->FieldByName("NOME").AsString(), "SANTA ROSA DO NORTE VELHO");
  EXPECT_FALSE(q->Eof());
  q->Close();
  EXPECT_EQ(q->RecNo(), 0);

  // An empty result sits at both Bof and Eof, its field reads as null and as an empty string, and
  // Locate answers false without raising.
  TSqlQuery* vazia = Consulta("SELECT NOME FROM CIDADES WHERE CODIGO < 0");
  vazia->Open();
  EXPECT_TRUE(vazia->Eof());
  EXPECT_TRUE(vazia->Bof());
  EXPECT_EQ(vazia->RecordCount(), 0);
  EXPECT_TRUE(vazia->FieldByName("NOME").IsNull());
  EXPECT_EQ(vazia->FieldByName("NOME").AsString(), "");
  EXPECT_FALSE(vazia->Locate("NOME", "LIMEIRA"));
}

TEST_F(DatasetTest, LocateMovesOnAHitAndKeepsTheRowOnAMiss) {
  struct Caso {
    const char* campos;
    QVariantList valores;
    int linha;  // row current afterwards; 2 is where each case starts
  };
  const Caso casos[] = {
      {"NOME", {"LIMEIRA"}, 3},
      {"NOME", {"limeira"}, 2},       // case-sensitive
      {"NOME", {"LIMEIRA "}, 2},      // exact
      {"CODIGO", {1}, 1},             // whole number against a float column
      {"CODIGO", {"1"}, 1},           // text key for a number
      {"CODIGO", {1.5}, 2},
      {"CODIGO", {QVariant()}, 2},    // null matches null only
      {"CODIGO;NOME", {3.0, "LIMEIRA"}, 3},
      {"CODIGO;NOME", {1.0, "LIMEIRA"}, 2},
      {" NOME ; TIPO ", {"CORVÁLIA", "M"}, 1},
  };
  TSqlQuery* q = Consulta("SELECT CODIGO, NOME, TIPO FROM CIDADES ORDER BY CODIGO");
  q->Open();
  for (const Caso& c : casos) {
    // The trace names the field list and the first key, for example "CODIGO;NOME: 3".
    SCOPED_TRACE(c.campos + (": " + c.valores.first().toString().toStdString()));
    // First then Next puts every case on row 2, so a miss shows as RecNo staying 2, and Locate's
    // result is expected true exactly when the expected row differs from 2.
    q->First();
    q->Next();
    EXPECT_EQ(q->Locate(QString::fromLatin1(c.campos), c.valores), c.linha != 2);
    EXPECT_EQ(q->RecNo(), c.linha);
  }
}

TEST_F(DatasetTest, ValuesReadAsTextNumberAndDate) {
  struct Caso {
    const char* campo;
    QString texto;
    double numero;       // NaN: AsFloat raises
    double diaSerial;    // NaN: AsDateTime raises
  };
  // NaN in a case marks a conversion that must raise instead of giving a value.
  const double nan = std::nan("");
  // A serial day number; the 14:30 timestamp adds 14.5 / 24 of a day to it.
  const double dia = cob::EncodeDate(2026, 3, 10);
  const Caso casos[] = {
      {"F", "0,033", 0.033, 0.033},
      {"W", "12345", 12345, 12345},
      {"I", "710", 710, 710},
      {"D", "10/03/2026", dia, dia},
      {"T", "10/03/2026 14:30:00", dia + 14.5 / 24, dia + 14.5 / 24},
      {"T0", "10/03/2026", dia, dia},
      {"S", "0,5", 0.5, nan},
      {"P", "2.5", 2.5, nan},
      {"SD", "10/03/2026", nan, dia},
      {"X", "abc", nan, nan},
      {"N", "", 0, 0},
      {"G", "10000000000", 1e10, 1e10},
  };
  TSqlQuery* q = Consulta(
      "SELECT CAST(0.033 AS DOUBLE) F, CAST(12345 AS DOUBLE) W, 710 I, DATE'2026-03-10' D, "
      "TIMESTAMP'2026-03-10 14:30:00' T, TIMESTAMP'2026-03-10 00:00:00' T0, '0,5' S, '2.5' P, "
      "'10/03/2026' SD, 'abc' X, CAST(NULL AS DOUBLE) N, CAST(1e10 AS DOUBLE) G");
  q->Open();
  // Floats are shown with a decimal comma, dates as dd/MM/yyyy, and a midnight timestamp (T0)
  // without its time; the text '0,5' and '2.5' read as numbers but not as dates, 'abc' as neither,
  // and NULL reads as "" and 0.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    const TField& f = q->FieldByName(c.campo);
    EXPECT_EQ(f.AsString(), c.texto);
    if (std::isnan(c.numero)) {
      try {
        f.AsFloat();
        ADD_FAILURE() << "read as a number";
      } catch (const ECobException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("'%1' não é um valor numérico válido para o campo %2")
                                    .arg(c.texto, c.campo));
      }
    } else {
      EXPECT_NEAR(f.AsFloat(), c.numero, 1e-9);
    }
    if (std::isnan(c.diaSerial)) {
      try {
        f.AsDateTime();
        ADD_FAILURE() << "read as a date";
      } catch (const ECobException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("'%1' não é uma data válida para o campo %2").arg(c.texto, c.campo));
      }
    } else {
      EXPECT_NEAR(f.AsDateTime(), c.diaSerial, 1e-9);
    }
  }
  EXPECT_EQ(q->FieldByName("F").DataType(), ftFloat);
  EXPECT_EQ(q->FieldByName("I").DataType(), ftInteger);
  EXPECT_EQ(q->FieldByName("D").DataType(), ftDate);
  EXPECT_EQ(q->FieldByName("S").DataType(), ftString);
  // 0.033 reads as integer 0 and the whole-valued 12345.0 as 12345, while G, also whole, is
  // refused as an integer.
  EXPECT_EQ(q->FieldByName("F").AsInteger(), 0);
  EXPECT_EQ(q->FieldByName("W").AsInteger(), 12345);
  try {
    q->FieldByName("G").AsInteger();
    ADD_FAILURE() << "read as an int";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("'10000000000' não é um valor inteiro válido para o campo G"));
  }
}

TEST_F(DatasetTest, DetailFollowsItsMasterRow) {
  // The master's column is aliased CODCIDADE so that its name matches the detail's :CODCIDADE,
  // which is looked up among the master's fields.
  TSqlQuery* mestre = Consulta("SELECT CODIGO AS CODCIDADE FROM CIDADES ORDER BY CODIGO",
                               {{"CODCIDADE", ftFloat}});
  TSqlQuery* detalhe = Consulta("SELECT NOME FROM CIDADES WHERE CODIGO=:CODCIDADE", {{"NOME", ftString}});
  detalhe->SetName("qDetalhe");
  detalhe->SetMasterSource(mestre);
  EXPECT_EQ(detalhe->ParamNames(), QStringList{"CODCIDADE"});

  detalhe->Open();  // before its master: no row
  EXPECT_TRUE(detalhe->IsEmpty());
  mestre->Open();
  EXPECT_EQ(detalhe->FieldByName("NOME").AsString(), "CORVÁLIA");
  mestre->Last();
  EXPECT_EQ(detalhe->FieldByName("NOME").AsString(), "LIMEIRA");
  // Moving the master by Locate runs the detail again with CODIGO 2.
  mestre->Locate("CODCIDADE", 2);
  EXPECT_EQ(detalhe->FieldByName("NOME").AsString(), "SANTA ROSA DO NORTE VELHO");
  // A closed master leaves the detail open but without rows.
  mestre->Close();
  EXPECT_TRUE(detalhe->Active());
  EXPECT_TRUE(detalhe->IsEmpty());

  // A parameter the master does not have is refused when the detail opens.
  TSqlQuery* errado = Consulta("SELECT NOME FROM CIDADES WHERE CODIGO=:CODIGO", {{"NOME", ftString}});
  errado->SetName("qErrado");
  errado->SetMasterSource(mestre);
  EXPECT_EQ(ErroAoAbrir(*errado), "Parâmetro 'CODIGO' da consulta qErrado não é campo da consulta mestre qTeste");

  // The master going away clears the detail's link.
  delete mestre;
  EXPECT_EQ(detalhe->MasterSource(), nullptr);
  EXPECT_EQ(errado->MasterSource(), nullptr);
}

// Qt gives an invalid database for a driver it cannot load; the link then
// names the driver the program needs.
TEST(DatasetServidor, ALinkWithoutItsDriverNamesIt) {
  const QString nome = QStringLiteral("semDriver");
  {
    // An unknown driver name yields an invalid database; the inner block destroys this handle
    // before removeDatabase, as Qt wants no copy of a connection alive when it is removed.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QNAOEXISTE"), nome);
    ASSERT_FALSE(db.isValid());
    // AbrirLink gives its failure as text rather than raising, and names QMYSQL, not the driver
    // the handle was created with.
    EXPECT_EQ(dados::AbrirLink(db, dados::TLink{QStringLiteral("127.0.0.1"), QStringLiteral("sindicato"),
                                                QStringLiteral("quelvaro"), QString(), 3306}),
              QStringLiteral("Driver de banco de dados não disponível: QMYSQL"));
  }
  QSqlDatabase::removeDatabase(nome);
}

TEST(DatasetParams, NamesOutsideQuotesAndComments) {
  struct Caso {
    const char* sql;
    QStringList nomes;
  };
  const Caso casos[] = {
      {"SELECT * FROM CIDADES\nWHERE CODIGO=:CODCIDADE", {"CODCIDADE"}},
      {"SELECT ':NAO', \":NAO\" FROM T WHERE A=:A AND B = :B_2 OR A=:a", {"A", "B_2"}},
      {"SELECT 1 -- :NAO\n/* :NAO */ # :NAO\nFROM T WHERE X=:SIM", {"SIM"}},
      {"SELECT replace(replace(replace(cnpjcpf, '.',''), '/',''),'-','') CNPJCPF", {}},
      {"SELECT 'it''s :NAO' FROM T WHERE X::date = :D", {"D"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    // No connection is set: the names come from the SQL text alone.
    TSqlQuery q;
    q.SetSQL(QString::fromLatin1(c.sql));
    EXPECT_EQ(q.ParamNames(), c.nomes);
  }
}

}  // namespace
