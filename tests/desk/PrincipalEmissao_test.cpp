// The issue road to the printer: what the window puts in the beneficiary,
// the title and its payer, and how it stops when the engine refuses.
#include <QLabel>
#include <optional>
#include <stdexcept>

#include "PrincipalTeste.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/BrFormat.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace {

using teste::TDialogosTeste;
using Caixas = QList<TDialogosTeste::TCaixa>;
const QString kConfirmaImpressao = QStringLiteral("Confirma a impressão da cobrança?");
// A column the boleto is made of that is empty or holds no valid number:
// the kind's code, the company's MATRICULA, the due date, what the column
// gives the boleto, (the value read,) the column and its table.
const QString kColunaVazia = QStringLiteral(
    "A contribuição de tipo %1 da empresa %2 com vencimento em %3 não pode ser emitida sem %4: a coluna %5 de %6 "
    "está vazia.");
const QString kColunaInvalida = QStringLiteral(
    "A contribuição de tipo %1 da empresa %2 com vencimento em %3 não pode ser emitida com %4 '%5': a coluna %6 de "
    "%7 não tem um número válido.");

const QStringList kObservacoes = {QStringLiteral("Não receber após 30 dias do vencimento."),
                                  QStringLiteral("Após o vencimento cobrar multa e juros.")};
const QStringList kObservacoes1 = {QStringLiteral("Convênio odontológico: pagamento mensal."),
                                   QStringLiteral("Dúvidas: (19) 3441-0000.")};

class PrincipalEmissaoTest : public teste::ProgramaTest {
 protected:
  // Starts the desk on a copy of the test database that ASql changed,
  // finds the demo company and asks for its assistance contribution of
  // 10/03/2026, not confirming the print: the boxes from the click on are
  // in dialogos.Caixas. The copy lives until the next call.
  void PedirNaCopia(const QString& ASql) {
    fCopia.reset();
    fCopia.emplace(env);
    ASSERT_EQ(fCopia->Error(), QString());
    ASSERT_EQ(fCopia->Run(ASql), QString());
    teste::TestDbEnv e = env;
    e.Name = fCopia->Name();
    ASSERT_NO_FATAL_FAILURE(Iniciar(e));
    dialogos.RespostaConfirmacao = false;
    Localizar(QStringLiteral("11.222.333/0001-81"));
    Preencher(QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00");
    dialogos.Caixas.clear();
    janela->Button1Click();
  }

  // Today 20/02/2026 at 09:30.
  cob::FixedClock relogio{cob::EncodeDateTime(2026, 2, 20, 9, 30, 0)};
  std::optional<teste::TestDbCopy> fCopia;
};

TEST_F(PrincipalEmissaoTest, FillsBeneficiaryTitleAndPayerAndPrintsOnce) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  struct Caso {
    const char* rotulo;
    QString cnpj, tipo, data, valor;
    // title
    QString numeroDocumento, nossoNumero;
    cob::Money valorDocumento;
    QStringList mensagem;
    // payer
    QString nome, cnpjcpf, logradouro, bairro, cidade, cep;
    TCobPessoa pessoa;
  };
  const Caso casos[] = {
      {"dental plan: message from OBSERVACOES1", "11.222.333/0001-81",
       QStringLiteral("Convênio Odontológico"), "10/03/2026", "45,90", "000002", "00124",
       cob::Money::FromCentavos(4590), kObservacoes1 + QStringList{"Escritorio: 0012 Empresa: 0101"},
       "COMERCIAL BOA VISTA LTDA", "11222333000181", "AV BRASIL, 1500", "JARDIM PAULISTA",
       QStringLiteral("CORVÁLIA"), "13480123", pJuridica},
      // Name of 50 characters, district of 20, city of 25, postal code of
      // seven digits, registered by CPF.
      {"typed kind: message from OBSERVACOES; long names cut", "123.456.789-09", "Acordo", "10/03/2026",
       "1.234,5", "000012", "00202", cob::Money::FromCentavos(123450),
       kObservacoes + QStringList{"Escritorio: 0007 Empresa: 0102"},
       QStringLiteral("JOSÉ CARLOS DE OLIVEIRA MERCEARIA E ARMA"), "12345678909", "RUA SETE DE SETEMBRO, 45",
       QStringLiteral("VILA SÃO JOÃO B"), "SANTA ROSA DO N", "01348012", pFisica},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    const int impressoes = impressora->Impressoes;
    Localizar(c.cnpj);
    Preencher(c.tipo, c.data, c.valor);
    dialogos.Caixas.clear();
    janela->Button1Click();
    ASSERT_EQ(dialogos.Caixas, (Caixas{{"Confirma", kConfirmaImpressao}}));
    EXPECT_EQ(impressora->Impressoes, impressoes + 1);

    TCobBoleto* boleto = janela->CobBoleto1;
    EXPECT_EQ(boleto->Banco()->TipoCobranca(), cobSicred);
    EXPECT_EQ(boleto->Banco()->Numero(), 748);
    const TCobCedente* ced = boleto->Cedente();
    EXPECT_EQ(ced->CodigoCedente(), QStringLiteral("03127"));
    EXPECT_EQ(ced->Convenio(), QStringLiteral("12345"));
    EXPECT_EQ(ced->Logradouro(), QStringLiteral("RUA DAS ACÁCIAS"));
    EXPECT_EQ(ced->NumeroRes(), QStringLiteral("120"));
    EXPECT_EQ(ced->Bairro(), QStringLiteral("CENTRO"));
    EXPECT_EQ(ced->Cidade(), QStringLiteral("CORVÁLIA"));
    EXPECT_EQ(ced->UF(), QStringLiteral("SP"));
    EXPECT_EQ(ced->CEP(), QStringLiteral("13480-000"));
    EXPECT_EQ(ced->Agencia(), QStringLiteral("0710"));
    EXPECT_EQ(ced->AgenciaDigito(), QStringLiteral("0"));
    EXPECT_EQ(ced->Conta(), QStringLiteral("12345"));
    EXPECT_EQ(ced->ContaDigito(), QStringLiteral("6"));
    EXPECT_EQ(ced->Nome(), QStringLiteral("SIND EMPREG COMERCIO CORVALIA"));
    EXPECT_EQ(ced->CNPJCPF(), QStringLiteral("33.144.556/0001-00"));
    EXPECT_EQ(ced->TipoInscricao(), pJuridica);
    EXPECT_EQ(janela->CobBoletoFCReport1->DirLogo() + QLatin1Char('/'), TCobBoletoFCClass::PastaPrograma());

    ASSERT_EQ(boleto->ListadeBoletos()->Count(), 1);
    const TCobTitulo* t = boleto->ListadeBoletos()->Items(0);
    const cob::TDateTime vencimento = cob::StrToDate(c.data);
    EXPECT_EQ(t->LocalPagamento(),
              QStringLiteral("PAGÁVEL PREFERENCIALMENTE NAS COOPERATIVAS DE CRÉDITO DO SICREDI"));
    EXPECT_EQ(t->Vencimento(), vencimento);
    EXPECT_EQ(t->DataDocumento(), cob::EncodeDate(2026, 2, 20));
    EXPECT_EQ(t->DataProcessamento(), cob::EncodeDateTime(2026, 2, 20, 9, 30, 0));
    EXPECT_EQ(t->NumeroDocumento(), c.numeroDocumento);
    EXPECT_EQ(t->Carteira(), QStringLiteral("1"));
    EXPECT_EQ(t->EspecieDoc(), QStringLiteral("DM"));
    EXPECT_EQ(t->Aceite(), atNao);
    EXPECT_EQ(t->NossoNumero(), c.nossoNumero);
    EXPECT_EQ(t->ValorDocumento(), c.valorDocumento);
    EXPECT_DOUBLE_EQ(t->ValorMoraJuros(), c.valorDocumento.ToDouble() * 0.033 / 100);
    EXPECT_EQ(t->CodigoMoraJuros(), cjValorDia);
    EXPECT_EQ(t->DataMoraJuros(), vencimento + 1);
    EXPECT_EQ(t->ValorDesconto(), cob::Money());
    EXPECT_EQ(t->ValorAbatimento(), cob::Money());
    EXPECT_EQ(t->DataDesconto(), 0);
    EXPECT_EQ(t->DataAbatimento(), 0);
    EXPECT_EQ(t->DataProtesto(), 0);
    EXPECT_EQ(t->PercentualMulta(), 2);
    EXPECT_FALSE(t->MultaValorFixo());
    EXPECT_EQ(t->Instrucao1(), QStringLiteral("00"));
    EXPECT_EQ(t->Instrucao2(), QStringLiteral("00"));
    EXPECT_EQ(t->Mensagem(), c.mensagem);

    const TCobSacado* s = t->Sacado();
    EXPECT_EQ(s->NomeSacado(), c.nome);
    EXPECT_EQ(s->CNPJCPF(), c.cnpjcpf);
    EXPECT_EQ(s->Logradouro(), c.logradouro);
    EXPECT_EQ(s->Numero(), QString());
    EXPECT_EQ(s->Complemento(), QString());
    EXPECT_EQ(s->Bairro(), c.bairro);
    EXPECT_EQ(s->Cidade(), c.cidade);
    EXPECT_EQ(s->UF(), QStringLiteral("SP"));
    EXPECT_EQ(s->CEP(), c.cep);
    EXPECT_EQ(s->Pessoa(), c.pessoa);

    // Back to the start for the next company.
    EXPECT_EQ(cob::OnlyNumber(janela->EditCNPJ->text()), QString());
    EXPECT_EQ(janela->LabelEmpresa->text(), QString());
    EXPECT_FALSE(janela->PainelContribuicao->isEnabled());
    EXPECT_TRUE(janela->EditCNPJ->hasFocus());
  }
}

// (A nosso número wider than the bank's is refused before the confirmation,
// with the maximum and its contribution: see its own test below.)
TEST_F(PrincipalEmissaoTest, EngineRefusalsEndTheRequestInTheErrorBoxAndKeepTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  struct Caso {
    const char* rotulo;
    QString tipo, data, valor;
    QString falhaImpressora;
    QString erro;
    QString nossoNumero;  // of the partly filled title
    std::function<void()> lanca = {};  // what else the printer raises
  };
  const QString inesperado = QStringLiteral("Erro inesperado na operação.");
  const Caso casos[] = {
      {"the printer fails", QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00",
       QStringLiteral("Falha na impressora"), QStringLiteral("Falha na impressora"), "00123"},
      {"a standard exception without a text", QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00", {},
       inesperado, "00123", [] { throw std::runtime_error(""); }},
      {"something that is no exception", QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00", {},
       inesperado, "00123", [] { throw 42; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    impressora->Falha = c.falhaImpressora;
    impressora->Lanca = c.lanca;
    Localizar(QStringLiteral("11222333000181"));
    Preencher(c.tipo, c.data, c.valor);
    dialogos.Caixas.clear();
    janela->Button1Click();
    EXPECT_EQ(dialogos.Caixas, (Caixas{{"Confirma", kConfirmaImpressao}, {"Erro", c.erro}}));
    EXPECT_EQ(impressora->Impressoes, 0);
    // This request's beneficiary and title stay in the component.
    EXPECT_EQ(janela->CobBoleto1->Cedente()->Nome(), QStringLiteral("SIND EMPREG COMERCIO CORVALIA"));
    ASSERT_EQ(janela->CobBoleto1->ListadeBoletos()->Count(), 1);
    const TCobTitulo* t = janela->CobBoleto1->ListadeBoletos()->Items(0);
    EXPECT_EQ(t->Vencimento(), cob::StrToDate(c.data));
    EXPECT_EQ(t->NossoNumero(), c.nossoNumero);
    EXPECT_EQ(cob::OnlyNumber(janela->EditCNPJ->text()), QStringLiteral("11222333000181"));
    EXPECT_TRUE(janela->PainelContribuicao->isEnabled());
  }
}

// Sicredi rules created by the facades while a test counts them: the
// creator the banks library put in the table, counted.
int gRegrasSicrediCriadas = 0;
TCriarBancoClass gCriarSicredi = nullptr;
std::unique_ptr<TCobBancoClass> CriarSicrediContando(TCobBanco* AOwner) {
  ++gRegrasSicrediCriadas;
  return gCriarSicredi(AOwner);
}

// The nosso número is checked against the Sicredi width before the
// confirmation without the facade creating Sicredi rules for it: until the
// request is confirmed the facade keeps the very rules object it had, with
// the desk's own width (10) in it. One digit more than Sicredi's five stops
// the request; five go on to the confirmation.
TEST_F(PrincipalEmissaoTest, TheNossoNumeroWidthCheckLeavesTheFacadesRulesInPlace) {
  gCriarSicredi = TCobBanco::CriadorBancoClass(cobSicred);
  ASSERT_NE(gCriarSicredi, nullptr);
  TCobBanco::RegistrarBancoClass(cobSicred, CriarSicrediContando);
  struct TDevolveCriador {
    ~TDevolveCriador() { TCobBanco::RegistrarBancoClass(cobSicred, gCriarSicredi); }
  } devolve;
  const QString kContribuicao =
      QStringLiteral("CODIGO=101 AND TIPOCONTRIBUICAO='1' AND DATACOBRANCA='2026-03-10'");
  struct Caso {
    const char* nossoNumero;
    bool recusado;
  };
  const Caso casos[] = {
      {"123456", true},
      {"12345", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    teste::TestDbCopy copia(env);
    ASSERT_EQ(copia.Error(), QString());
    ASSERT_EQ(copia.Run(QStringLiteral("UPDATE CONTRIBUICOES SET NOSSONUMERO='%1' WHERE %2")
                            .arg(QString::fromLatin1(c.nossoNumero), kContribuicao)),
              QString());
    teste::TestDbEnv e = env;
    e.Name = copia.Name();
    ASSERT_NO_FATAL_FAILURE(Iniciar(e));
    dialogos.RespostaConfirmacao = false;
    TCobBanco* banco = janela->CobBoleto1->Banco();
    const TCobBancoClass* regras = banco->BancoClass();
    gRegrasSicrediCriadas = 0;
    Localizar(QStringLiteral("11.222.333/0001-81"));
    Preencher(QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00");
    dialogos.Caixas.clear();
    janela->Button1Click();
    const Caixas esperadas =
        c.recusado ? Caixas{{"Aviso", QStringLiteral("Tamanho Máximo do Nosso Número é: 5. A contribuição de tipo 1 "
                                                     "da empresa 101 com vencimento em 10/03/2026 tem o nosso "
                                                     "número '123456' (coluna NOSSONUMERO de CONTRIBUICOES).")}}
                   : Caixas{{"Confirma", kConfirmaImpressao}};
    EXPECT_EQ(dialogos.Caixas, esperadas);
    EXPECT_EQ(gRegrasSicrediCriadas, 0);
    EXPECT_EQ(banco->BancoClass(), regras);
    EXPECT_EQ(banco->TipoCobranca(), cobNenhum);
    EXPECT_EQ(banco->TamanhoMaximoNossoNum(), 10);
    EXPECT_EQ(impressora->Impressoes, 0);
    programa = {};
  }
}

// The account's data come from the database as they are: a broken CNPJ or
// a missing name stops the request with the engine's own text.
TEST_F(PrincipalEmissaoTest, BadAccountDataStopsWithTheEngineMessage) {
  struct Caso {
    const char* rotulo;
    const char* sql;
    QString erro;
  };
  const Caso casos[] = {
      {"account CNPJ with a wrong digit", "UPDATE CONTABANCARIA SET CNPJAGENCIA='33.144.556/0001-01'",
       QStringLiteral("CNPJ inválido.")},
      {"account without holder", "UPDATE CONTABANCARIA SET TITULAR=''",
       QStringLiteral("Nome do cedente não informado")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    teste::TestDbCopy copia(env);
    ASSERT_EQ(copia.Error(), QString());
    ASSERT_EQ(copia.Run(QString::fromUtf8(c.sql)), QString());
    teste::TestDbEnv e = env;
    e.Name = copia.Name();
    dialogos.Caixas.clear();
    ASSERT_NO_FATAL_FAILURE(Iniciar(e));
    Localizar(QStringLiteral("11222333000181"));
    Preencher(QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00");
    dialogos.Caixas.clear();
    janela->Button1Click();
    EXPECT_EQ(dialogos.Caixas, (Caixas{{"Confirma", kConfirmaImpressao}, {"Erro", c.erro}}));
    EXPECT_EQ(impressora->Impressoes, 0);
    EXPECT_TRUE(janela->PainelContribuicao->isEnabled());
    programa = {};
  }
}

// A column the printed boleto is made of that holds nothing, or a number it
// prints digit for digit that it could only print as another number (a
// letter dropped, zeros, digits cut, a negative or broken number), stops
// the request before the confirmation, naming the contribution and the
// column: never a boleto of nosso número zeros, document 000000, a blank
// payer or CEP 00000000. Company 101's code 1 contribution due on
// 10/03/2026.
constexpr const char* kUsoConvenio = "código do beneficiário do Sicredi (5 dígitos)";

TEST_F(PrincipalEmissaoTest, AnEmptyOrBrokenColumnOfTheBoletoStopsTheRequestNamingIt) {
  const QString kContribuicao =
      QStringLiteral("CODIGO=101 AND TIPOCONTRIBUICAO='1' AND DATACOBRANCA='2026-03-10'");
  struct Caso {
    const char* tabela;
    const char* coluna;
    const char* valor;  // SQL
    const char* uso;
    const char* lido = nullptr;  // the value as read, for a value that is there but broken
    // The table and column the message names, when not those changed.
    const char* tabelaAviso = nullptr;
    const char* colunaAviso = nullptr;
  };
  const Caso casos[] = {
      {"CONTRIBUICOES", "NOSSONUMERO", "'0'", "nosso número", "0"},
      {"CONTRIBUICOES", "NOSSONUMERO", "'00000'", "nosso número", "00000"},
      {"CONTRIBUICOES", "NOSSONUMERO", "'001A3'", "nosso número", "001A3"},
      {"CONTRIBUICOES", "NOSSONUMERO", "'-123'", "nosso número", "-123"},
      {"CONTRIBUICOES", "NUMERODOC", "0", "número do documento", "0"},
      {"CONTRIBUICOES", "NUMERODOC", "-5", "número do documento", "-5"},
      {"EMPRESAS", "CEP", "'13480-12A'", "CEP do sacado", "13480-12A"},
      {"EMPRESAS", "CEP", "'00000-000'", "CEP do sacado", "00000-000"},
      {"EMPRESAS", "CEP", "'134801234'", "CEP do sacado", "134801234"},
      {"CONTABANCARIA", "PERCMORA", "-0.033", "juros de mora", "-0,033"},
      {"CONTABANCARIA", "PERCMULTA", "-2", "multa", "-2"},
      {"CONTABANCARIA", "PERCMULTA", "250", "multa", "250"},
      {"CONTABANCARIA", "AGENCIA", "NULL", "cooperativa"},
      {"CONTABANCARIA", "AGENCIA", "0", "cooperativa", "0"},
      {"CONTABANCARIA", "AGENCIA", "12345", "cooperativa", "12345"},
      {"CONTABANCARIA", "DIGAGENCIA", "NULL", "posto da cooperativa"},
      {"CONTABANCARIA", "CONVENIO", "'0710A012345'", kUsoConvenio, "0710A012345"},
      {"CONTABANCARIA", "CONVENIO", "'00000'", kUsoConvenio, "00000"},
      {"CIDADES", "NOME", "NULL", "cidade do sacado"},
      {"CIDADES", "NOME", "'  '", "cidade do sacado"},
      {"EMPRESAS", "CODCIDADE", "99", "cidade do sacado", nullptr, "CIDADES", "NOME"},  // no such city
      {"CONTRIBUICOES", "NOSSONUMERO", "NULL", "nosso número"},
      {"CONTRIBUICOES", "NOSSONUMERO", "''", "nosso número"},
      {"CONTRIBUICOES", "NOSSONUMERO", "'  '", "nosso número"},
      {"CONTRIBUICOES", "NUMERODOC", "NULL", "número do documento"},
      {"CONTRIBUICOES", "CODCEDENTE", "NULL", "conta bancária"},
      {"EMPRESAS", "RAZAOSOCIAL", "NULL", "nome do sacado"},
      {"EMPRESAS", "RAZAOSOCIAL", "' '", "nome do sacado"},
      {"EMPRESAS", "ENDERECO", "NULL", "endereço do sacado"},
      {"EMPRESAS", "CEP", "NULL", "CEP do sacado"},
      {"EMPRESAS", "CEP", "'-'", "CEP do sacado"},  // no digit
      {"CONTABANCARIA", "CONVENIO", "NULL", kUsoConvenio},
      {"CONTABANCARIA", "CARTEIRA", "NULL", "carteira"},
      {"CONTABANCARIA", "CARTEIRA", "''", "carteira"},
  };
  for (const Caso& c : casos) {
    const QString tabela = QString::fromLatin1(c.tabela);
    const QString coluna = QString::fromLatin1(c.coluna);
    SCOPED_TRACE((coluna + QStringLiteral(" = ") + QString::fromLatin1(c.valor)).toStdString());
    const QString onde = tabela == QLatin1String("CONTRIBUICOES") ? kContribuicao
                         : tabela == QLatin1String("EMPRESAS")    ? QStringLiteral("MATRICULA=101")
                         : tabela == QLatin1String("CIDADES")     ? QStringLiteral("CODIGO=1")
                                                                  : QStringLiteral("CODCEDENTE=12345");
    ASSERT_NO_FATAL_FAILURE(PedirNaCopia(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %4")
                                             .arg(tabela, coluna, QString::fromLatin1(c.valor), onde)));
    const QString tabelaAviso = c.tabelaAviso ? QString::fromLatin1(c.tabelaAviso) : tabela;
    const QString colunaAviso = c.colunaAviso ? QString::fromLatin1(c.colunaAviso) : coluna;
    const QString aviso =
        c.lido ? kColunaInvalida.arg(QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("10/03/2026"),
                                     QString::fromUtf8(c.uso), QString::fromUtf8(c.lido), colunaAviso, tabelaAviso)
               : kColunaVazia.arg(QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("10/03/2026"),
                                  QString::fromUtf8(c.uso), colunaAviso, tabelaAviso);
    EXPECT_EQ(dialogos.Caixas, (Caixas{{"Aviso", aviso}}));
    EXPECT_EQ(impressora->Impressoes, 0);
    EXPECT_EQ(janela->CobBoleto1->ListadeBoletos()->Count(), 0);
    EXPECT_TRUE(janela->PainelContribuicao->isEnabled());
    programa = {};
  }
}

// A nosso número with more digits than Sicredi's five is refused before
// the confirmation with the title's own text, which gives the maximum,
// and then names the contribution, the value and the column. Every digit
// counts, leading zeros too, as the title counts them; separators do not.
TEST_F(PrincipalEmissaoTest, ANossoNumeroLongerThanSicredisFiveIsRefusedGivingTheMaximum) {
  struct Caso {
    const char* valor;
    const char* aviso;  // empty: the request goes on to the confirmation
  };
  const Caso casos[] = {
      {"123456",
       "Tamanho Máximo do Nosso Número é: 5. A contribuição de tipo 1 da empresa 101 com vencimento em "
       "10/03/2026 tem o nosso número '123456' (coluna NOSSONUMERO de CONTRIBUICOES)."},
      // Six zeros: too long before it is all zeros.
      {"000000",
       "Tamanho Máximo do Nosso Número é: 5. A contribuição de tipo 1 da empresa 101 com vencimento em "
       "10/03/2026 tem o nosso número '000000' (coluna NOSSONUMERO de CONTRIBUICOES)."},
      {"000123",
       "Tamanho Máximo do Nosso Número é: 5. A contribuição de tipo 1 da empresa 101 com vencimento em "
       "10/03/2026 tem o nosso número '000123' (coluna NOSSONUMERO de CONTRIBUICOES)."},
      // The nosso número as the boleto prints it (year, byte, sequence,
      // check digit) is no sequence of five.
      {"24/200123-5",
       "Tamanho Máximo do Nosso Número é: 5. A contribuição de tipo 1 da empresa 101 com vencimento em "
       "10/03/2026 tem o nosso número '24/200123-5' (coluna NOSSONUMERO de CONTRIBUICOES)."},
      {"12.345", ""},
      {"00001", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    ASSERT_NO_FATAL_FAILURE(PedirNaCopia(QStringLiteral("UPDATE CONTRIBUICOES SET NOSSONUMERO='%1' WHERE CODIGO=101 AND "
                                                        "TIPOCONTRIBUICAO='1' AND DATACOBRANCA='2026-03-10'")
                                             .arg(QString::fromLatin1(c.valor))));
    const QString aviso = QString::fromUtf8(c.aviso);
    const Caixas esperadas =
        aviso.isEmpty() ? Caixas{{"Confirma", kConfirmaImpressao}} : Caixas{{"Aviso", aviso}};
    EXPECT_EQ(dialogos.Caixas, esperadas);
    EXPECT_EQ(impressora->Impressoes, 0);
    EXPECT_EQ(janela->CobBoleto1->ListadeBoletos()->Count(), 0);
    EXPECT_TRUE(janela->PainelContribuicao->isEnabled());
    programa = {};
  }
}

// The account's beneficiary code passes Sicredi's own rule before the
// confirmation: blanks around dropped, digits only, at most 5 once leading
// zeros are set aside; a value the boleto would refuse, or once cut to
// another beneficiary, names the column instead.
TEST_F(PrincipalEmissaoTest, TheAccountsCodeFollowsSicredisRuleBeforeTheConfirmation) {
  struct Caso {
    const char* valor;
    bool aceito;
  };
  const Caso casos[] = {
      {"31207", true},
      {" 31207", true},
      {"31207 ", true},
      {"031207", true},  // six digits, the first a leading zero
      {"1", true},
      {"\u00A031207\u00A0", true},  // no-break spaces, as a copied cell brings them
      {" 0 ", false},                // zeros name no beneficiary
      {"123456", false},  // six digits that count
      {"07101012345", false},
      {"3120-7", false},
      {"31 207", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("'") + c.valor + "'");
    const QString valor = QString::fromUtf8(c.valor);
    ASSERT_NO_FATAL_FAILURE(
        PedirNaCopia(QStringLiteral("UPDATE CONTABANCARIA SET CONVENIO='%1' WHERE CODCEDENTE=12345").arg(valor)));
    const Caixas esperadas =
        c.aceito ? Caixas{{"Confirma", kConfirmaImpressao}}
                 : Caixas{{"Aviso", kColunaInvalida.arg(QStringLiteral("1"), QStringLiteral("101"),
                                                       QStringLiteral("10/03/2026"), QString::fromUtf8(kUsoConvenio),
                                                       valor, QStringLiteral("CONVENIO"),
                                                       QStringLiteral("CONTABANCARIA"))}};
    EXPECT_EQ(dialogos.Caixas, esperadas);
    EXPECT_EQ(impressora->Impressoes, 0);
    programa = {};
  }
  EXPECT_EQ(kColunaInvalida.arg(QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("10/03/2026"),
                                QString::fromUtf8(kUsoConvenio), QStringLiteral("123456"), QStringLiteral("CONVENIO"),
                                QStringLiteral("CONTABANCARIA")),
            QStringLiteral("A contribuição de tipo 1 da empresa 101 com vencimento em 10/03/2026 não pode ser emitida "
                           "com código do beneficiário do Sicredi (5 dígitos) '123456': a coluna CONVENIO de "
                           "CONTABANCARIA não tem um número válido."));
}

// The payer's CPF or CNPJ is printed as it is: one of another length or
// whose check digits fail names no one and stops the request, naming it.
TEST_F(PrincipalEmissaoTest, APayerDocumentThatIsNoCpfOrCnpjStopsTheRequestNamingIt) {
  const char* documentos[] = {"11.222.333/0001-82", "1122233300018", "123.456.789-00", "111.111.111-11",
                              "123"};
  for (const char* documento : documentos) {
    const QString texto = QString::fromLatin1(documento);
    SCOPED_TRACE(documento);
    teste::TestDbCopy copia(env);
    ASSERT_EQ(copia.Error(), QString());
    ASSERT_EQ(copia.Run(QStringLiteral("UPDATE EMPRESAS SET CNPJCPF='%1' WHERE MATRICULA=101").arg(texto)),
              QString());
    teste::TestDbEnv e = env;
    e.Name = copia.Name();
    ASSERT_NO_FATAL_FAILURE(Iniciar(e));
    Localizar(texto);
    ASSERT_EQ(janela->LabelEmpresa->text(), QStringLiteral("COMERCIAL BOA VISTA LTDA"));
    Preencher(QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00");
    dialogos.Caixas.clear();
    janela->Button1Click();
    const QString aviso = kColunaInvalida.arg(QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("10/03/2026"),
                                              QStringLiteral("CNPJ/CPF do sacado"), texto, QStringLiteral("CNPJ"),
                                              QStringLiteral("EMPRESAS"));
    EXPECT_EQ(dialogos.Caixas, (Caixas{{"Aviso", aviso}}));
    EXPECT_EQ(impressora->Impressoes, 0);
    programa = {};
  }
}

TEST_F(PrincipalEmissaoTest, WithoutTheUnionsRecordItsAddressIsEmpty) {
  teste::TestDbCopy copia(env);
  ASSERT_EQ(copia.Error(), QString());
  ASSERT_EQ(copia.Run(QStringLiteral("DELETE FROM SINDICATO")), QString());
  teste::TestDbEnv e = env;
  e.Name = copia.Name();
  ASSERT_NO_FATAL_FAILURE(Iniciar(e));
  Localizar(QStringLiteral("11222333000181"));
  Preencher(QStringLiteral("Contribuição Assistencial"), "10/03/2026", "150,00");
  janela->Button1Click();
  EXPECT_EQ(dialogos.Caixas, (Caixas{{"Confirma", kConfirmaImpressao}}));
  EXPECT_EQ(impressora->Impressoes, 1);
  const TCobCedente* ced = janela->CobBoleto1->Cedente();
  const QStringList endereco{ced->Logradouro(), ced->NumeroRes(), ced->Bairro(), ced->Cidade(), ced->UF(), ced->CEP()};
  EXPECT_EQ(endereco, QStringList(6));
  EXPECT_EQ(ced->Nome(), QStringLiteral("SIND EMPREG COMERCIO CORVALIA"));
}

}  // namespace
