/*
 * Checks, field by field, what LerArqIni makes of one complete document, completo.ini, which every
 * test reads through the fixture. SetUp links a printer before reading, keeps the result in lido,
 * and leaves each test to inspect the cedente, bank, file settings, web service, title list and
 * query filter the reading filled. ConferirCampos compares each value, turned into text by N, D or
 * M, with the text expected from the document. The first title sets every key, so it shows each
 * value as written. The second carries only its number, so it shows the defaults that unset keys
 * take.
 */
#include <gtest/gtest.h>

#include "IniTeste.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

using teste::Campo;
using teste::ConferirCampos;
using teste::D;
using teste::kAgora;
using teste::M;
using teste::MensagemDe;
using teste::N;

// completo.ini is read once per test into a component with a printer linked.
class IniLeituraCompleta : public ::testing::Test {
 protected:
  // The printer must be linked before LerArqIni runs, because the layout key of [Cedente] is read
  // only when a printer is linked. Reversing these two lines would leave LayOut at its default and
  // fail the LayOut check.
  void SetUp() override {
    boleto.SetCobBoletoFC(&impressora);
    lido = boleto.LerArqIni(teste::ArquivoIni("completo.ini"));
  }
  // Fixes the clock at kAgora for the reading in SetUp, so dates that default to the present
  // moment, such as the second title's Vencimento, equal kAgora, time of day included.
  cob::FixedClock relogio{kAgora};
  // Declared before boleto, so it is destroyed after the component that holds its address.
  TCobBoletoFCClass impressora;
  TCobBoleto boleto;
  // LerArqIni's result. It stays false unless SetUp's reading returns true, and only
  // ConfigurationSections checks it.
  bool lido = false;
};

// Every configuration section of completo.ini lands on its object. Where two sections name the
// same switch, the value from [BANCO] is the one kept.
TEST_F(IniLeituraCompleta, ConfigurationSections) {
  EXPECT_TRUE(lido);
  const TCobCedente* c = boleto.Cedente();
  const TCobBanco* b = boleto.Banco();
  // A non-const bank pointer as well, because LocalPagamento and OrientacoesBanco are called
  // through it rather than through b.
  TCobBanco* banco = boleto.Banco();
  const TCobArquivos* a = boleto.Configuracoes()->Arquivos();
  const TCobWebService* w = boleto.Configuracoes()->WebService();
  // Each row pairs a label, the value read and the expected text. Enumerations are compared
  // through N on both sides, so a row fails if the number differs, whatever the enumerator is
  // called. OrientacoesBanco's two lines are joined with '/' to compare as one string.
  ConferirCampos({
      {"TipoInscricao", N(c->TipoInscricao()), "1"},
      {"Nome", c->Nome(), "Sindicato dos Comerciários de Exemplo"},
      {"FantasiaCedente", c->FantasiaCedente(), "SindiExemplo"},
      {"CNPJCPF", c->CNPJCPF(), "11.222.333/0001-81"},
      {"Logradouro", c->Logradouro(), "Rua das Flores"},
      {"NumeroRes", c->NumeroRes(), "100"},
      {"Bairro", c->Bairro(), "Centro"},
      {"Cidade", c->Cidade(), "Porto Alegre"},
      {"CEP", c->CEP(), "90010-000"},
      {"Complemento", c->Complemento(), "Sala 2"},
      {"UF", c->UF(), "RS"},
      {"Telefone", c->Telefone(), "(51) 3333-4444"},
      {"CodigoCedente", c->CodigoCedente(), "12345"},
      {"Modalidade", c->Modalidade(), "1"},
      {"CodigoTransmissao", c->CodigoTransmissao(), "T01"},
      {"Convenio", c->Convenio(), "C77"},
      {"CaracTitulo", N(c->CaracTitulo()), N(tcVinculada)},
      {"TipoCarteira", N(c->TipoCarteira()), N(tctRegistrada)},
      {"TipoDocumento", N(c->TipoDocumento()), "2"},
      {"IdentDistribuicao", N(c->IdentDistribuicao()), N(tbBancoDistribui)},
      {"Operacao", c->Operacao(), "OP1"},
      {"PIX.Chave", c->PIX()->Chave(), "financeiro@sindicato.org.br"},
      {"PIX.TipoChavePIX", N(c->PIX()->TipoChavePIX()), N(tchEmail)},
      {"LayOut", N(impressora.LayOut()), N(lFatura)},
      {"ResponEmissao", N(c->ResponEmissao()), N(tbBancoEmite)},
      // [BoletoConfig], Homologacao overridden in [BANCO]
      {"PrefixArqRemessa", boleto.PrefixArqRemessa(), "CB"},
      {"Homologacao", N(boleto.Homologacao()), "0"},
      {"ImprimirMensagemPadrao", N(boleto.ImprimirMensagemPadrao()), "0"},
      {"LeCedenteRetorno", N(boleto.LeCedenteRetorno()), "1"},
      {"LerNossoNumeroCompleto", N(boleto.LerNossoNumeroCompleto()), "1"},
      {"RemoveAcentosArqRemessa", N(boleto.RemoveAcentosArqRemessa()), "1"},
      // [BANCO]
      {"TipoCobranca", N(b->TipoCobranca()), N(cobSicred)},
      {"LayoutRemessa", N(boleto.LayoutRemessa()), N(c240)},
      {"LayoutVersaoArquivo", N(b->LayoutVersaoArquivo()), "82"},
      {"LayoutVersaoLote", N(b->LayoutVersaoLote()), "41"},
      {"LocalPagamento", banco->LocalPagamento(), "Pagável em qualquer banco até o vencimento"},
      {"OrientacoesBanco", banco->OrientacoesBanco().join('/'), "Linha um/Linha dois"},
      {"CasasDecimaisMoraJuros", N(b->CasasDecimaisMoraJuros()), "4"},
      {"DensidadeGravacao", b->DensidadeGravacao(), "01600"},
      {"CIP", b->CIP(), "CIP9"},
      // [Conta], padded to the Sicredi widths chosen in [BANCO]
      {"Conta", c->Conta(), "00123"},
      {"ContaDigito", c->ContaDigito(), "4"},
      {"Agencia", c->Agencia(), "0101"},
      {"AgenciaDigito", c->AgenciaDigito(), "02"},
      {"DigitoVerificadorAgenciaConta", c->DigitoVerificadorAgenciaConta(), "7"},
      // [Arquivos]
      {"LogNivel", N(a->LogNivel()), N(logCompleto)},
      {"PathGravarRegistro", a->PathGravarRegistro(), "/var/log/boletos"},
      {"NomeArquivoLog", a->NomeArquivoLog(), "boletos.log"},
      // [WebService]
      {"ClientID", c->CedenteWS()->ClientID(), "id-1"},
      {"ClientSecret", c->CedenteWS()->ClientSecret(), "segredo"},
      {"KeyUser", c->CedenteWS()->KeyUser(), "chave"},
      {"IndicadorPix", N(c->CedenteWS()->IndicadorPix()), "1"},
      {"Scope", c->CedenteWS()->Scope(), "cobranca.boletos"},
      {"Ambiente", N(w->Ambiente()), N(taProducao)},
      {"SSLHttpLib", N(w->SSLHttpLib()), N(httpWinHttp)},
      {"ArquivoCRT", w->ArquivoCRT(), "cert.crt"},
      {"ArquivoKEY", w->ArquivoKEY(), "cert.key"},
      {"ArquivoPFX", w->ArquivoPFX(), "cert.pfx"},
  });
}

// The first title sets every key the reader knows. The protest and negativation dates are not
// taken from the file; each is Vencimento plus its days: 15 + 5 = 20 and 15 + 10 = 25, the same
// month.
TEST_F(IniLeituraCompleta, FirstTitleTakesEveryKey) {
  // ASSERT stops the test if the file did not give exactly two titles, since Items(0) and the
  // lookups below would then be meaningless.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TCobTitulo* t = boleto.ListadeBoletos()->Items(0);
  const TCobSacado* s = t->Sacado();
  const TCobSacadoAvalista* av = s->SacadoAvalista();
  // Amounts are Money and print through M with four decimals, so 150,50 shows as 150.5000.
  // ValorMoraJuros and PercentualMulta are plain numbers and print through N, as 0.333333 and 2.5.
  // Lists such as Mensagem and Detalhamento are joined with '/'.
  ConferirCampos({
      {"NumeroDocumento", t->NumeroDocumento(), "1001"},
      {"Aceite", N(t->Aceite()), N(atSim)},
      {"Sacado.Pessoa", N(s->Pessoa()), N(pFisica)},
      {"TipoOcorrencia", N(t->OcorrenciaOriginal()->Tipo()), N(toRemessaAlterarVencimento)},
      {"TipoImpressao", N(t->TipoImpressao()), N(tipCarne)},
      {"TipoDesconto", N(t->TipoDesconto()), N(tdValorFixoAteDataInformada)},
      {"TipoDesconto2", N(t->TipoDesconto2()), N(tdPercentualAteDataInformada)},
      {"TipoDesconto3", N(t->TipoDesconto3()), N(tdValorAntecipacaoDiaCorrido)},
      {"CarteiraEnvio", N(t->CarteiraEnvio()), N(tceBanco)},
      {"MultaValorFixo", N(t->MultaValorFixo()), "1"},
      {"CodigoNegativacao", N(t->CodigoNegativacao()), N(cnProtestarCorrido)},
      {"Vencimento", D(t->Vencimento()), "15/07/2024 00:00:00"},
      {"DataDocumento", D(t->DataDocumento()), "01/07/2024 00:00:00"},
      {"DataProcessamento", D(t->DataProcessamento()), "02/07/2024 00:00:00"},
      {"DataAbatimento", D(t->DataAbatimento()), "03/07/2024 00:00:00"},
      {"DataDesconto", D(t->DataDesconto()), "04/07/2024 00:00:00"},
      {"DataDesconto2", D(t->DataDesconto2()), "05/07/2024 00:00:00"},
      {"DataDesconto3", D(t->DataDesconto3()), "06/07/2024 00:00:00"},
      {"DataMoraJuros", D(t->DataMoraJuros()), "16/07/2024 00:00:00"},
      {"DataMulta", D(t->DataMulta()), "17/07/2024 00:00:00"},
      // the days win: DataProtesto of the file is not read
      {"DiasDeProtesto", N(t->DiasDeProtesto()), "5"},
      {"DataProtesto", D(t->DataProtesto()), "20/07/2024 00:00:00"},
      {"DiasDeNegativacao", N(t->DiasDeNegativacao()), "10"},
      {"DataNegativacao", D(t->DataNegativacao()), "25/07/2024 00:00:00"},
      {"DataBaixa", D(t->DataBaixa()), "30/07/2024 00:00:00"},
      {"DataLimitePagto", D(t->DataLimitePagto()), "31/07/2024 00:00:00"},
      {"LocalPagamento", t->LocalPagamento(), "Em qualquer cooperativa"},
      {"EspecieDoc", t->EspecieDoc(), "DS"},
      {"Carteira", t->Carteira(), "1"},
      {"NossoNumero", t->NossoNumero(), "00123"},
      {"ValorDocumento", M(t->ValorDocumento()), "150.5000"},
      {"NomeSacado", s->NomeSacado(), "Maria da Silva"},
      {"Sacado.CNPJCPF", s->CNPJCPF(), "12345678909"},
      {"Sacado.Logradouro", s->Logradouro(), "Avenida Brasil"},
      {"Sacado.Numero", s->Numero(), "50"},
      {"Sacado.Bairro", s->Bairro(), "Centro"},
      {"Sacado.Complemento", s->Complemento(), "Ap 3"},
      {"Sacado.Cidade", s->Cidade(), "Porto Alegre"},
      {"Sacado.UF", s->UF(), "RS"},
      {"Sacado.CEP", s->CEP(), "90020000"},
      {"Sacado.Email", s->Email(), "maria@exemplo.com.br"},
      {"EspecieMod", t->EspecieMod(), "R$"},
      {"Mensagem", t->Mensagem().join('/'), "Primeira linha/Segunda linha"},
      {"Informativo", t->Informativo().join('/'), "Informe"},
      {"Detalhamento", t->Detalhamento().join('/'), "Item 1/Item 2"},
      {"Instrucao1", t->Instrucao1(), "01"},
      {"Instrucao2", t->Instrucao2(), "02"},
      {"Instrucao3", t->Instrucao3(), "03"},
      {"TotalParcelas", N(t->TotalParcelas()), "3"},
      {"Parcela", N(t->Parcela()), "2"},
      {"ValorAbatimento", M(t->ValorAbatimento()), "1.2300"},
      {"ValorDesconto", M(t->ValorDesconto()), "2.5000"},
      {"ValorDesconto2", M(t->ValorDesconto2()), "3.0000"},
      {"ValorDesconto3", M(t->ValorDesconto3()), "0.5000"},
      {"ValorMoraJuros", N(t->ValorMoraJuros()), "0.333333"},
      {"ValorIOF", M(t->ValorIOF()), "0.1200"},
      {"ValorOutrasDespesas", M(t->ValorOutrasDespesas()), "4.7500"},
      {"SeuNumero", t->SeuNumero(), "SN-1"},
      {"PercentualMulta", N(t->PercentualMulta()), "2.5"},
      {"CodigoMora", t->CodigoMora(), "A"},
      {"CodigoMoraJuros", N(t->CodigoMoraJuros()), N(cjTaxaMensal)},
      {"CodigoGeracao", t->CodigoGeracao(), "3"},
      {"Competencia", t->Competencia(), "06/2024"},
      {"ArquivoLogoEmp", t->ArquivoLogoEmp(), "logo.png"},
      {"Verso", N(t->Verso()), "1"},
      {"Avalista.Pessoa", N(av->Pessoa()), N(pJuridica)},
      {"Avalista.NomeAvalista", av->NomeAvalista(), "Empresa Avalista"},
      {"Avalista.CNPJCPF", av->CNPJCPF(), "11.222.333/0001-81"},
      {"Avalista.Logradouro", av->Logradouro(), "Rua B"},
      {"Avalista.Numero", av->Numero(), "7"},
      {"Avalista.Complemento", av->Complemento(), "Fundos"},
      {"Avalista.Bairro", av->Bairro(), "Sul"},
      {"Avalista.Cidade", av->Cidade(), "Canoas"},
      {"Avalista.UF", av->UF(), "RS"},
      {"Avalista.CEP", av->CEP(), "92000-000"},
      {"Avalista.Email", av->Email(), "avalista@exemplo.com.br"},
      {"Avalista.Fone", av->Fone(), "5133335555"},
      {"Avalista.InscricaoNr", av->InscricaoNr(), "IE-9"},
      {"QrCode.emv", t->GetQrCode()->emv(), "000201EMV"},
      {"QrCode.url", t->GetQrCode()->url(), "pix.exemplo.com.br/qr/1"},
      {"QrCode.txId", t->GetQrCode()->txId(), "TX1"},
      {"TipoPagamento", N(t->TipoPagamento()), N(tpAceita_Valores_entre_Minimo_Maximo)},
      {"QtdePagamentoParcial", N(t->QtdePagamentoParcial()), "2"},
      {"QtdeParcelas", N(t->QtdeParcelas()), "4"},
      {"ValorMinPagamento", M(t->ValorMinPagamento()), "10.0000"},
      {"ValorMaxPagamento", M(t->ValorMaxPagamento()), "200.0000"},
      {"PercentualMinPagamento", M(t->PercentualMinPagamento()), "5.0000"},
      {"PercentualMaxPagamento", M(t->PercentualMaxPagamento()), "100.0000"},
  });

  // [NFe1] gives the first invoice, [NFe1-2] the second.
  const TCobListadeNFes* nfes = t->ListaDadosNFe();
  // The title has exactly two invoices. The second sets only its key and number, so its value
  // reads 0.0000 and its emission date is the number 0, which is why it goes through N and not D.
  ASSERT_EQ(nfes->Count(), 2);
  ConferirCampos({
      {"NFe1.ChaveNFe", nfes->GetObject(0)->ChaveNFe(), "43240611222333000181550010000001231000001234"},
      {"NFe1.NumNFe", nfes->GetObject(0)->NumNFe(), "123"},
      {"NFe1.ValorNFe", M(nfes->GetObject(0)->ValorNFe()), "1000.5000"},
      {"NFe1.EmissaoNFe", D(nfes->GetObject(0)->EmissaoNFe()), "10/06/2024 00:00:00"},
      {"NFe1-2.ChaveNFe", nfes->GetObject(1)->ChaveNFe(), "43240611222333000181550010000001241000001241"},
      {"NFe1-2.NumNFe", nfes->GetObject(1)->NumNFe(), "124"},
      {"NFe1-2.ValorNFe", M(nfes->GetObject(1)->ValorNFe()), "0.0000"},
      {"NFe1-2.EmissaoNFe", N(nfes->GetObject(1)->EmissaoNFe()), "0"},
  });
}

// A title whose section holds only NumeroDocumento. Each enumeration falls to its default.
// Vencimento, DataDocumento and DataProcessamento take the fixed clock's moment. NossoNumero is
// zero-filled to five digits. LocalPagamento comes from the bank settings. No message lines or
// invoices exist.
TEST_F(IniLeituraCompleta, TitleWithOnlyItsNumberGetsTheDefaults) {
  // Repeats the count check so this test stands alone before it reads Items(1).
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TCobTitulo* t = boleto.ListadeBoletos()->Items(1);
  ConferirCampos({
      {"NumeroDocumento", t->NumeroDocumento(), "1002"},
      {"Aceite", N(t->Aceite()), N(atNao)},
      {"Sacado.Pessoa", N(t->Sacado()->Pessoa()), N(pOutras)},
      {"Avalista.Pessoa", N(t->Sacado()->SacadoAvalista()->Pessoa()), N(pOutras)},
      {"TipoOcorrencia", N(t->OcorrenciaOriginal()->Tipo()), N(toRemessaRegistrar)},
      {"TipoImpressao", N(t->TipoImpressao()), N(tipNormal)},
      {"CarteiraEnvio", N(t->CarteiraEnvio()), N(tceCedente)},
      {"CodigoNegativacao", N(t->CodigoNegativacao()), N(cnNaoProtestar)},
      {"CodigoMoraJuros", N(t->CodigoMoraJuros()), N(cjIsento)},
      {"TipoPagamento", N(t->TipoPagamento()), N(tpNao_Aceita_Valor_Divergente)},
      // the moment of reading, time of day included
      {"Vencimento", D(t->Vencimento()), "10/07/2024 14:30:15"},
      {"DataDocumento", D(t->DataDocumento()), "10/07/2024 14:30:15"},
      {"DataProcessamento", D(t->DataProcessamento()), "10/07/2024 14:30:15"},
      {"DataProtesto", N(t->DataProtesto()), "0"},
      {"LocalPagamento", t->LocalPagamento(), "Pagável em qualquer banco até o vencimento"},
      {"EspecieDoc", t->EspecieDoc(), "DM"},
      {"NossoNumero", t->NossoNumero(), "00000"},
      {"CodigoMora", t->CodigoMora(), "1"},
      {"CodigoGeracao", t->CodigoGeracao(), "2"},
      {"ValorDocumento", M(t->ValorDocumento()), "0.0000"},
      {"Mensagem", N(t->Mensagem().size()), "0"},
      {"NFes", N(t->ListaDadosNFe()->Count()), "0"},
  });
}

// [ConsultaAPI] of completo.ini fills the web service's query filter. Movement dates the document
// leaves out read 0. Because no final registration date is given, both registration dates read the
// same day. indiceContinuidade is cast to double before N formats it, and the expected text is
// 300.
TEST_F(IniLeituraCompleta, QueryFilter) {
  const TCobBoletoWSFiltroConsulta* f = boleto.Configuracoes()->WebService()->Filtro();
  ConferirCampos({
      {"indicadorSituacao", N(f->indicadorSituacao()), N(isbAberto)},
      {"dataMovimento.DataInicio", N(f->dataMovimento()->DataInicio()), "0"},
      {"dataMovimento.DataFinal", N(f->dataMovimento()->DataFinal()), "0"},
      {"dataVencimento.DataInicio", D(f->dataVencimento()->DataInicio()), "01/07/2024 00:00:00"},
      {"dataVencimento.DataFinal", D(f->dataVencimento()->DataFinal()), "31/07/2024 00:00:00"},
      // no end date: the start date's text
      {"dataRegistro.DataInicio", D(f->dataRegistro()->DataInicio()), "01/06/2024 00:00:00"},
      {"dataRegistro.DataFinal", D(f->dataRegistro()->DataFinal()), "01/06/2024 00:00:00"},
      {"cnpjCpfPagador", f->cnpjCpfPagador(), "12345678909"},
      {"contaCaucao", N(f->contaCaucao()), "1"},
      {"codigoEstadoTituloCobranca", N(f->codigoEstadoTituloCobranca()), "6"},
      {"modalidadeCobranca", N(f->modalidadeCobranca()), "2"},
      {"carteira", N(f->carteira()), "17"},
      {"carteiraVariacao", N(f->carteiraVariacao()), "35"},
      {"indiceContinuidade", N(static_cast<double>(f->indiceContinuidade())), "300"},
  });
}

}  // namespace
