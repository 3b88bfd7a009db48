// The main window against the test database: lookup, the refusals of the
// issue road with their exact texts, confirmation, filling and printing,
// keys, focus, activation and closing.
#include "desk/Principal.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "PrincipalTeste.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace {

using teste::TDialogosTeste;
using Caixas = QList<TDialogosTeste::TCaixa>;

// The window's refusals and questions, as the operator reads them.
const QString kCNPJNaoCadastrado = QStringLiteral("CNPJ/CPF não cadastrado !");
const QString kValorInvalido = QStringLiteral("Valor do Título deve ser maior que 0!");
const QString kEmpresaNaoLiberada = QStringLiteral("Empresa não liberada para este tipo de contribuição!");
const QString kContribuicaoNaoGerada = QStringLiteral("Contribuição não gerada para esta data !");
const QString kContribuicaoPaga = QStringLiteral("Contribuição já paga para esta data !");
const QString kContaNaoEncontrada = QStringLiteral("Conta bancária não encontrada para esta contribuição !");
const QString kConfirmaImpressao = QStringLiteral("Confirma a impressão da cobrança?");

TDialogosTeste::TCaixa Caixa(const char* ATipo, const QString& ATexto) {
  return {QString::fromLatin1(ATipo), ATexto};
}

const QString kOdonto = QStringLiteral("Convênio Odontológico");
const QString kAssistencial = QStringLiteral("Contribuição Assistencial");
const QString kMensalidade = QStringLiteral("Mensalidade Sindical");
const QString kNegocial = QStringLiteral("Negocial");

class PrincipalTest : public teste::ProgramaTest {};

TEST_F(PrincipalTest, FindsActiveCompaniesByTheirDigitsOnly) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  struct Caso {
    const char* rotulo;
    QString digitado;
    QString empresa;  // empty: not found
  };
  const Caso casos[] = {
      {"stored punctuated, typed punctuated", "11.222.333/0001-81", "COMERCIAL BOA VISTA LTDA"},
      {"stored punctuated, typed bare", "11222333000181", "COMERCIAL BOA VISTA LTDA"},
      {"stored bare, typed punctuated", "55.888.999/0001-49", "PAPELARIA ESTRELA LTDA"},
      {"a CPF typed into the field", "12345678909",
       QStringLiteral("JOSÉ CARLOS DE OLIVEIRA MERCEARIA E ARMAZÉM GERAIS")},
      {"inactive company", "04.712.345/0001-29", ""},
      {"unknown number", "99.888.777/0001-66", ""},
      {"nothing typed", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    dialogos.Caixas.clear();
    Localizar(c.digitado);
    if (!c.empresa.isEmpty()) {
      EXPECT_EQ(dialogos.Caixas, Caixas{});
      EXPECT_EQ(janela->LabelEmpresa->text(), c.empresa);
      EXPECT_TRUE(janela->PainelContribuicao->isEnabled());
      EXPECT_TRUE(janela->ComboTipo->hasFocus());
    } else {
      EXPECT_EQ(dialogos.Caixas, Caixas{Caixa("Aviso", kCNPJNaoCadastrado)});
      EXPECT_EQ(janela->LabelEmpresa->text(), QString());
      EXPECT_EQ(cob::OnlyNumber(janela->EditCNPJ->text()), QString());
      EXPECT_FALSE(janela->PainelContribuicao->isEnabled());
      EXPECT_TRUE(janela->EditCNPJ->hasFocus());
    }
  }
}

// The name beside the CNPJ field is always the name of the CNPJ typed: a
// lookup that finds nothing, or that fails on a lost database, clears the
// name of the company found before, already while its box is shown.
TEST_F(PrincipalTest, AFailedLookupNeverLeavesTheNameOfTheCompanyBefore) {
  teste::TestDbServer servidor;
  ASSERT_EQ(servidor.Error(), QString());
  ASSERT_NO_FATAL_FAILURE(Iniciar(servidor.Env()));
  QStringList rotulosNaCaixa;
  dialogos.AoMostrar = [&](const TDialogosTeste::TCaixa&) { rotulosNaCaixa << janela->LabelEmpresa->text(); };
  struct Caso {
    const char* rotulo;
    QString digitado;
    bool pararServidor;  // the company's contributions cannot be read
    QString tipoCaixa;
    QString campo;  // digits left in the CNPJ field
  };
  const Caso casos[] = {
      {"unknown number", "99.888.777/0001-66", false, "Aviso", ""},
      {"inactive company", "04.712.345/0001-29", false, "Aviso", ""},
      // The operator may press Enter again once the database is back.
      {"database lost while reading the company", "55.888.999/0001-49", true, "Erro", "55888999000149"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    Localizar(QStringLiteral("11.222.333/0001-81"));
    ASSERT_EQ(janela->LabelEmpresa->text(), QStringLiteral("COMERCIAL BOA VISTA LTDA"));
    if (c.pararServidor) {
      ASSERT_TRUE(servidor.Stop());
    }
    dialogos.Caixas.clear();
    rotulosNaCaixa.clear();
    Localizar(c.digitado);
    ASSERT_EQ(dialogos.Caixas.size(), 1);
    EXPECT_EQ(dialogos.Caixas[0].Tipo, c.tipoCaixa);
    EXPECT_EQ(rotulosNaCaixa, QStringList{QString()});
    EXPECT_EQ(janela->LabelEmpresa->text(), QString());
    EXPECT_EQ(cob::OnlyNumber(janela->EditCNPJ->text()), c.campo);
    EXPECT_FALSE(janela->PainelContribuicao->isEnabled());
  }
}

TEST_F(PrincipalTest, RefusesWithTheExactTextAndKeepsWhatWasTyped) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  struct Caso {
    const char* rotulo;
    QString cnpj, tipo, data, valor;
    TDialogosTeste::TCaixa caixa;
  };
  const Caso casos[] = {
      {"amount 0", "11222333000181", kAssistencial, "10/03/2026", "0,00", Caixa("Mensagem", kValorInvalido)},
      {"empty amount", "11222333000181", kAssistencial, "10/03/2026", "", Caixa("Mensagem", kValorInvalido)},
      {"negative amount", "11222333000181", kAssistencial, "10/03/2026", "-5,00",
       Caixa("Mensagem", kValorInvalido)},
      {"ODONTO F", "12345678909", kOdonto, "10/03/2026", "50,00", Caixa("Mensagem", kEmpresaNaoLiberada)},
      {"MENSALIDADE F", "12345678909", kMensalidade, "10/03/2026", "50,00",
       Caixa("Mensagem", kEmpresaNaoLiberada)},
      {"ASSISTENCIAL F", "55888999000149", kAssistencial, "16/03/2026", "50,00",
       Caixa("Mensagem", kEmpresaNaoLiberada)},
      {"another date", "11222333000181", kAssistencial, "11/03/2026", "150,00",
       Caixa("Aviso", kContribuicaoNaoGerada)},
      {"another kind on that date", "11222333000181", kMensalidade, "10/03/2026", "80,00",
       Caixa("Aviso", kContribuicaoNaoGerada)},
      {"paid", "11222333000181", kMensalidade, "10/04/2026", "80,00", Caixa("Aviso", kContribuicaoPaga)},
      {"no bank account for its CODCEDENTE", "11222333000181", kAssistencial, "10/06/2026", "150,00",
       Caixa("Aviso", kContaNaoEncontrada)},
      {"a date that does not exist", "11222333000181", kAssistencial, "31/02/2026", "150,00",
       Caixa("Erro", QStringLiteral("Data inválida: \"31/02/2026\""))},
      {"no date", "11222333000181", kAssistencial, "", "150,00", Caixa("Erro", QStringLiteral("Data inválida: \"\""))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    Localizar(c.cnpj);
    const QString empresa = janela->LabelEmpresa->text();
    ASSERT_FALSE(empresa.isEmpty());
    Preencher(c.tipo, c.data, c.valor);
    dialogos.Caixas.clear();
    janela->Button1Click();
    EXPECT_EQ(dialogos.Caixas, Caixas{c.caixa});
    EXPECT_EQ(impressora->Impressoes, 0);
    EXPECT_EQ(janela->CobBoleto1->ListadeBoletos()->Count(), 0);
    EXPECT_EQ(cob::OnlyNumber(janela->EditCNPJ->text()), c.cnpj);
    EXPECT_EQ(janela->LabelEmpresa->text(), empresa);
    EXPECT_TRUE(janela->PainelContribuicao->isEnabled());
    EXPECT_EQ(janela->ComboTipo->currentText(), c.tipo);
    EXPECT_EQ(janela->EditValor->text(), c.valor);
  }
}

TEST_F(PrincipalTest, NegocialAndTypedKindsNeedNoReleaseAndAskForConfirmation) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  dialogos.RespostaConfirmacao = false;
  // Company 102 is released for nothing but ASSISTENCIAL; its code 8
  // contribution is due on 10/03/2026.
  const QString tipos[] = {kNegocial, QStringLiteral("Acordo coletivo"), QStringLiteral("negocial")};
  for (const QString& tipo : tipos) {
    SCOPED_TRACE(tipo.toStdString());
    Localizar(QStringLiteral("123.456.789-09"));
    Preencher(tipo, QStringLiteral("10/03/2026"), QStringLiteral("95,50"));
    dialogos.Caixas.clear();
    janela->Button1Click();
    EXPECT_EQ(dialogos.Caixas, Caixas{Caixa("Confirma", kConfirmaImpressao)});
  }
}

// A kind typed as an item's text in other capitals, without its accents or
// with blanks around it is that item, with that item's release and code:
// it never falls through to the typed kind of code 8. Only a text that
// names no item does. Company 102 is released for ASSISTENCIAL alone; on
// 10/03/2026 it has a code 1 contribution (00201) and a code 8 one (00202).
TEST_F(PrincipalTest, ATypedKindThatNamesAnItemIsThatItem) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  struct Caso {
    QString tipo;
    QString nossoNumero;  // empty: refused as not released
  };
  const Caso casos[] = {
      {QStringLiteral("convenio odontologico"), ""},
      {QStringLiteral("CONVÊNIO ODONTOLÓGICO"), ""},
      {QStringLiteral("  Convênio   Odontológico "), ""},
      {QStringLiteral("Conve\u0301nio Odontolo\u0301gico"), ""},  // accents as combining marks
      {QStringLiteral("mensalidade sindical"), ""},
      {QStringLiteral("contribuicao assistencial"), "00201"},
      {QStringLiteral("NEGOCIAL"), "00202"},
      {QStringLiteral("Convênio"), "00202"},  // names no item: the typed kind
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo.toStdString());
    const int impressoes = impressora->Impressoes;
    Localizar(QStringLiteral("123.456.789-09"));
    Preencher(c.tipo, QStringLiteral("10/03/2026"), QStringLiteral("95,50"));
    dialogos.Caixas.clear();
    janela->Button1Click();
    if (c.nossoNumero.isEmpty()) {
      EXPECT_EQ(dialogos.Caixas, Caixas{Caixa("Mensagem", kEmpresaNaoLiberada)});
      EXPECT_EQ(impressora->Impressoes, impressoes);
      continue;
    }
    EXPECT_EQ(dialogos.Caixas, Caixas{Caixa("Confirma", kConfirmaImpressao)});
    ASSERT_EQ(impressora->Impressoes, impressoes + 1);
    ASSERT_EQ(janela->CobBoleto1->ListadeBoletos()->Count(), 1);
    EXPECT_EQ(janela->CobBoleto1->ListadeBoletos()->Items(0)->NossoNumero(), c.nossoNumero);
  }
}

TEST_F(PrincipalTest, NoAtTheConfirmationChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  TCobTitulo* anterior = janela->CobBoleto1->CriarTituloNaLista();
  anterior->SetNumeroDocumento(QStringLiteral("anterior"));
  const TCobTipoCobranca banco = janela->CobBoleto1->Banco()->TipoCobranca();
  dialogos.RespostaConfirmacao = false;
  Localizar(QStringLiteral("11.222.333/0001-81"));
  Preencher(kAssistencial, QStringLiteral("10/03/2026"), QStringLiteral("150,00"));
  dialogos.Caixas.clear();
  janela->Button1Click();
  EXPECT_EQ(dialogos.Caixas, Caixas{Caixa("Confirma", kConfirmaImpressao)});
  ASSERT_EQ(janela->CobBoleto1->ListadeBoletos()->Count(), 1);
  EXPECT_EQ(janela->CobBoleto1->ListadeBoletos()->Items(0), anterior);
  EXPECT_EQ(anterior->NumeroDocumento(), QStringLiteral("anterior"));
  EXPECT_EQ(janela->CobBoleto1->Banco()->TipoCobranca(), banco);
  EXPECT_EQ(janela->CobBoleto1->Cedente()->Nome(), QString());
  EXPECT_EQ(impressora->Impressoes, 0);
  EXPECT_TRUE(janela->PainelContribuicao->isEnabled());
}

TEST_F(PrincipalTest, KeysMoveThroughThePanelAndEnteringTheCnpjDisablesIt) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  Localizar(QStringLiteral("11222333000181"));
  ASSERT_TRUE(janela->ComboTipo->hasFocus());
  QWidget* const ordem[] = {janela->ComboTipo, janela->EditData, janela->EditValor, janela->Button1};
  for (int i = 0; i + 1 < 4; ++i) {
    SCOPED_TRACE(ordem[i]->objectName().toStdString());
    teste::Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(ordem[i + 1]->hasFocus());
  }
  EXPECT_EQ(dialogos.Caixas, Caixas{});  // Enter on the way printed nothing
  // Enter on the print button presses it (nothing typed: the amount is 0).
  teste::Tecla(janela->Button1, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(dialogos.Caixas, Caixas{Caixa("Mensagem", kValorInvalido)});

  // Tab goes on from the print button to the CNPJ field, whose focus
  // disables the panel; the exit button follows.
  teste::Tecla(janela->Button1, Qt::Key_Tab);
  EXPECT_TRUE(janela->EditCNPJ->hasFocus());
  EXPECT_FALSE(janela->PainelContribuicao->isEnabled());
  teste::Tecla(janela->EditCNPJ, Qt::Key_Tab);
  EXPECT_TRUE(janela->BotaoSair->hasFocus());
}

TEST_F(PrincipalTest, EveryActivationRunsTheUpdateCheck) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  const int antes = atualizacao->Verificacoes;
  EXPECT_GE(antes, 1);  // the activation at start-up
  QWidget outra;
  outra.show();
  outra.activateWindow();
  ASSERT_TRUE(teste::EsperaAtiva(&outra));
  janela->activateWindow();
  ASSERT_TRUE(teste::EsperaAtiva(janela));
  EXPECT_EQ(atualizacao->Verificacoes, antes + 1);
}

// "Sair" or the close box while an update runs asks first; "Não" leaves
// everything running, "Sim" stops the update, and the window closes once the
// check has returned, its queries closed.
TEST_F(PrincipalTest, SairDuringAnUpdateAsksStopsItAndClosesOnceItReturns) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  TArquivos& a = *programa.Arquivos;
  TSqlQuery* const consultas[] = {a.qSindicato, a.qrCidades, a.qContasBancaria, a.qContribuicoes, a.qrEmpresas};
  const Caixas pergunta{
      {QStringLiteral("Confirma"),
       QStringLiteral("Uma atualização do sistema está em andamento. Deseja interrompê-la e sair?")}};

  bool visivelDentro = false;
  atualizacao->AoVerificar = [&] {
    janela->BotaoSair->click();
    visivelDentro = janela->isVisible();
  };
  dialogos.RespostaConfirmacao = false;
  janela->FormActivate();
  EXPECT_EQ(dialogos.Caixas, pergunta);
  EXPECT_EQ(atualizacao->Interrupcoes, 0);
  EXPECT_TRUE(janela->isVisible());
  for (TSqlQuery* q : consultas) EXPECT_TRUE(q->Active()) << q->Name().toStdString();

  dialogos.Caixas.clear();
  dialogos.RespostaConfirmacao = true;
  atualizacao->AoVerificar = [&] {
    janela->close();  // the close box
    visivelDentro = janela->isVisible();
  };
  janela->FormActivate();
  EXPECT_EQ(dialogos.Caixas, pergunta);
  EXPECT_EQ(atualizacao->Interrupcoes, 1);
  EXPECT_TRUE(visivelDentro);  // not while the check runs
  EXPECT_FALSE(janela->isVisible());
  EXPECT_FALSE(janela->Timer1->isActive());
  for (TSqlQuery* q : consultas) EXPECT_FALSE(q->Active()) << q->Name().toStdString();
}

// Once the new version is being installed and started nothing can stop it:
// "Sair" asks nothing, and the window closes once the check has returned.
TEST_F(PrincipalTest, SairWhileTheNewVersionStartsAsksNothingAndClosesAfter) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  bool visivelDentro = false;
  atualizacao->Instalando = true;
  atualizacao->AoVerificar = [&] {
    janela->BotaoSair->click();
    visivelDentro = janela->isVisible();
  };
  janela->FormActivate();
  EXPECT_EQ(dialogos.Caixas, Caixas{});
  EXPECT_EQ(atualizacao->Interrupcoes, 0);
  EXPECT_TRUE(visivelDentro);
  EXPECT_FALSE(janela->isVisible());
}

TEST_F(PrincipalTest, SairClosesTheQueriesWhenNoUpdateRuns) {
  ASSERT_NO_FATAL_FAILURE(Iniciar());
  TArquivos& a = *programa.Arquivos;
  TSqlQuery* const consultas[] = {a.qSindicato, a.qrCidades, a.qContasBancaria, a.qContribuicoes, a.qrEmpresas};
  janela->BotaoSair->click();
  EXPECT_FALSE(janela->isVisible());
  EXPECT_FALSE(janela->Timer1->isActive());
  for (TSqlQuery* q : consultas) EXPECT_FALSE(q->Active()) << q->Name().toStdString();
  EXPECT_EQ(dialogos.Caixas, Caixas{});
}

}  // namespace
