#include "boleto/modelo/CobBoleto.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <vector>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/envio/CobMail.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "support/Mensagem.h"

namespace {

// A printer that records what it was asked and which title index was set.
class TImpressoraDeTeste : public TCobBoletoFCClass {
 public:
  using TCobBoletoFCClass::TCobBoletoFCClass;
  QStringList chamadas;
  int indiceVisto = -99;
  bool falhar = false;
  void Imprimir() override {
    TCobBoletoFCClass::Imprimir();
    Registrar("Imprimir");
  }
  void Imprimir(QIODevice* AStream) override {
    TCobBoletoFCClass::Imprimir(AStream);
    Registrar("ImprimirStream");
  }

 private:
  void Registrar(const char* nome) {
    chamadas << nome;
    indiceVisto = IndiceImprimirIndividual();
    if (falhar) throw ECobException("falhou");
  }
};

// Rules of a bank with a number, so that printing gets past the bank test.
class TRegrasComNumero : public TCobBancoClass {
 public:
  explicit TRegrasComNumero(TCobBanco* AOwner) : TCobBancoClass(AOwner) { fpNumero = 999; }
};

void EscolherBanco(TCobBoleto& boleto) {
  boleto.Banco()->SubstituirBancoClass(std::make_unique<TRegrasComNumero>(boleto.Banco()));
}

void PreencherCedente(TCobCedente* c) {
  c->SetNome("Sindicato");
  c->SetAgencia("1234");
  c->SetAgenciaDigito("5");
  c->SetConta("12345");
  c->SetContaDigito("6");
}

const auto Mensagem = &teste::MensagemDe;

TEST(CobBoleto, DefaultsAfterConstruction) {
  TCobBoleto boleto;
  EXPECT_EQ(boleto.CobBoletoFC(), nullptr);
  EXPECT_EQ(boleto.MAIL(), nullptr);
  EXPECT_TRUE(boleto.ImprimirMensagemPadrao());
  EXPECT_EQ(boleto.LayoutRemessa(), c400);
  EXPECT_FALSE(boleto.Homologacao());
  EXPECT_EQ(boleto.NumeroArquivo(), 0);
  EXPECT_EQ(boleto.DataArquivo(), 0);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  EXPECT_EQ(boleto.Configuracoes()->Name(), "Configuracoes");
  EXPECT_TRUE(boleto.Banco()->IsSubComponent());
}

TEST(CobBoleto, PrintRefusalsComeInOrder) {
  TCobBoleto boleto;
  // No printer comes first, even with no bank chosen.
  EXPECT_EQ(Mensagem([&] { boleto.Imprimir(); }), QStringLiteral("Nenhum componente \"CobBoletoFC\" associado"));
  EXPECT_EQ(Mensagem([&] { boleto.GerarPDF(); }), QStringLiteral("Nenhum componente \"CobBoletoFC\" associado"));

  TImpressoraDeTeste impressora;
  boleto.SetCobBoletoFC(&impressora);
  // Bank number 0 refuses printing before any beneficiary check...
  EXPECT_EQ(Mensagem([&] { boleto.Imprimir(); }), QStringLiteral("Banco não definido, impossivel listar boleto"));
  // ...while exporting goes on to the beneficiary checks, name first.
  EXPECT_EQ(Mensagem([&] { boleto.GerarPDF(); }), CobErros::kNomeCedenteNaoInformado);

  EscolherBanco(boleto);
  TCobCedente* c = boleto.Cedente();
  const std::vector<std::pair<std::function<void()>, QString>> passos = {
      {[&] { c->SetNome("Sindicato"); }, QStringLiteral("Conta não informada")},
      {[&] { c->SetConta(" "); }, QStringLiteral("Dígito da conta não informado")},  // a blank is not empty
      {[&] { c->SetContaDigito("6"); }, QStringLiteral("Agência não informada")},
      {[&] { c->SetAgencia("1234"); }, QStringLiteral("Dígito da agência não informado")},
      {[&] { c->SetAgenciaDigito("5"); }, QStringLiteral("Lista de Boletos está vazia")},
  };
  EXPECT_EQ(Mensagem([&] { boleto.Imprimir(); }), CobErros::kNomeCedenteNaoInformado);
  for (const auto& [preencher, esperada] : passos) {
    preencher();
    EXPECT_EQ(Mensagem([&] { boleto.Imprimir(); }), esperada);
  }
  EXPECT_TRUE(impressora.chamadas.isEmpty());
}

TEST(CobBoleto, PrintingOneTitleSetsAndRestoresTheIndex) {
  TCobBoleto boleto;
  TImpressoraDeTeste impressora;
  boleto.SetCobBoletoFC(&impressora);
  EscolherBanco(boleto);
  PreencherCedente(boleto.Cedente());
  boleto.CriarTituloNaLista();
  boleto.CriarTituloNaLista();

  boleto.Imprimir(1);
  EXPECT_EQ(impressora.indiceVisto, 1);
  EXPECT_EQ(impressora.IndiceImprimirIndividual(), -1);

  impressora.falhar = true;
  QBuffer buffer;
  EXPECT_THROW(boleto.Imprimir(0, &buffer), ECobException);
  EXPECT_EQ(impressora.indiceVisto, 0);
  EXPECT_EQ(impressora.IndiceImprimirIndividual(), -1);  // restored after the failure
  EXPECT_EQ(impressora.chamadas, QStringList({"Imprimir", "ImprimirStream"}));
}

TEST(CobBoleto, PrinterLinkIsKeptOnBothSides) {
  TCobBoleto boleto;
  TImpressoraDeTeste primeira, segunda;
  boleto.SetCobBoletoFC(&primeira);
  EXPECT_EQ(primeira.CobBoleto(), &boleto);
  segunda.SetCobBoleto(&boleto);  // either side may be assigned
  EXPECT_EQ(boleto.CobBoletoFC(), &segunda);
  EXPECT_EQ(primeira.CobBoleto(), nullptr);  // the former partner ends unlinked
  boleto.SetCobBoletoFC(&segunda);
  EXPECT_EQ(segunda.CobBoleto(), &boleto);

  {
    TCobBoleto outro;
    outro.SetCobBoletoFC(&primeira);
  }  // a boleto component that is not the linked one goes away...
  EXPECT_EQ(segunda.CobBoleto(), &boleto);  // ...and leaves other links alone
  EXPECT_EQ(primeira.CobBoleto(), nullptr);
}

TEST(CobBoleto, LinksAreClearedWhenTheOtherSideGoesAway) {
  TCobBoleto boleto;
  {
    TImpressoraDeTeste impressora;
    TCobMail mail;
    boleto.SetCobBoletoFC(&impressora);
    boleto.SetMAIL(&mail);
  }
  EXPECT_EQ(boleto.CobBoletoFC(), nullptr);
  EXPECT_EQ(boleto.MAIL(), nullptr);

  TImpressoraDeTeste impressora;
  {
    TCobBoleto passageiro;
    passageiro.SetCobBoletoFC(&impressora);
  }
  EXPECT_EQ(impressora.CobBoleto(), nullptr);
}

TEST(CobBoleto, TitleListOwnsItsTitles) {
  auto* boleto = new TCobBoleto;
  TCobTitulo* a = boleto->CriarTituloNaLista();
  TCobTitulo* b = boleto->CriarTituloNaLista();
  EXPECT_EQ(boleto->ListadeBoletos()->Items(0), a);
  EXPECT_EQ(boleto->ListadeBoletos()->Items(1), b);
  EXPECT_EQ(boleto->TotalListaRetornoWeb(), 2);
  EXPECT_EQ(boleto->GetListaRetornoWeb(1), b->RetornoWeb());
  boleto->CriarRetornoWebNaLista();
  EXPECT_EQ(boleto->TotalListaRetornoWeb(), 2);  // independent of the web-return list
  EXPECT_THROW(boleto->ListadeBoletos()->Items(2), ECobException);
  EXPECT_THROW(boleto->ListadeBoletos()->Items(-1), ECobException);
  boleto->ListadeBoletos()->SetItems(0, new TCobTitulo(boleto));  // frees the one replaced
  delete boleto;  // frees every title; ASan reports a leak otherwise
}

TEST(CobBoleto, IndexOfFindsATitleWhateverTheOrderOfTheQuestions) {
  TCobBoleto boleto;
  TListadeBoletos& lista = *boleto.ListadeBoletos();
  std::vector<TCobTitulo*> titulos;
  for (int i = 0; i < 5; ++i) titulos.push_back(boleto.CriarTituloNaLista());
  // In order, backwards, the same twice, one past the end and round again.
  for (int i : {0, 1, 2, 3, 4, 4, 3, 2, 0, 4, 0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lista.IndexOf(titulos[i]), i);
  }
  TCobBoleto outro;
  EXPECT_EQ(lista.IndexOf(outro.CriarTituloNaLista()), -1);
  EXPECT_EQ(lista.IndexOf(nullptr), -1);

  // After the title found last leaves the list, the others move down one.
  EXPECT_EQ(lista.IndexOf(titulos[3]), 3);
  lista.Delete(3);
  EXPECT_EQ(lista.IndexOf(titulos[4]), 3);
  EXPECT_EQ(lista.IndexOf(titulos[2]), 2);
  lista.Clear();
  EXPECT_EQ(lista.IndexOf(titulos[0]), -1);
}

TEST(CobBoleto, CalcularPercentualValor) {
  TCobBoleto boleto;
  EXPECT_DOUBLE_EQ(boleto.CalcularPercentualValor(2.5, 200.0), 5.0);
}

}  // namespace
