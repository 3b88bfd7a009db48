#include "boleto/modelo/CobWebService.h"

#include <gtest/gtest.h>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"

namespace {

QString Erro(const std::function<void()>& AAcao) {
  try {
    AAcao();
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(sem erro)");
}

TEST(CobWebService, HoldersAreOwnedAndNamedByTheComponentAndBeneficiary) {
  TCobBoleto boleto;
  TConfiguracoes* config = boleto.Configuracoes();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->Name(), "Configuracoes");
  EXPECT_EQ(config->Owner(), &boleto);
  EXPECT_EQ(config->Arquivos()->LogNivel(), logNenhum);
  TCobWebService* ws = config->WebService();
  EXPECT_EQ(ws->Ambiente(), taHomologacao);
  EXPECT_EQ(ws->Operacao(), tpInclui);
  EXPECT_EQ(ws->VersaoDF(), "1.2");
  EXPECT_EQ(ws->SSLHttpLib(), httpOpenSSL);
  ASSERT_NE(ws->Filtro(), nullptr);
  EXPECT_EQ(ws->Filtro()->dataVencimento()->DataInicio(), 0);

  TCobCedente* cedente = boleto.Cedente();
  EXPECT_EQ(cedente->CedenteWS()->Name(), "CedenteWS");
  EXPECT_EQ(cedente->CedenteWS()->Owner(), cedente);
  EXPECT_FALSE(cedente->CedenteWS()->IndicadorPix());
  EXPECT_EQ(cedente->PIX()->Name(), "PIX");
  EXPECT_EQ(cedente->PIX()->Owner(), cedente);
  EXPECT_EQ(cedente->PIX()->TipoChavePIX(), tchNenhuma);
}

TEST(CobWebService, CertificateAndKeyTextsReplaceTheirFileNames) {
  TCobWebService ws;
  ws.SetArquivoCRT("cert.crt");
  ws.SetArquivoKEY("chave.key");
  ws.SetCertificado("-----BEGIN CERTIFICATE-----");
  EXPECT_TRUE(ws.ArquivoCRT().isEmpty());
  EXPECT_EQ(ws.ArquivoKEY(), "chave.key");
  ws.SetArquivoCRT("outro.crt");  // the certificate text stays
  EXPECT_EQ(ws.Certificado(), "-----BEGIN CERTIFICATE-----");
  ws.SetChavePrivada("-----BEGIN PRIVATE KEY-----");
  EXPECT_TRUE(ws.ArquivoKEY().isEmpty());
  EXPECT_EQ(ws.ArquivoCRT(), "outro.crt");
}

TEST(CobWebService, EnviarOfTheSettingsRaises) {
  TCobWebService ws;
  EXPECT_EQ(Erro([&] { ws.Enviar(); }), QStringLiteral("Método Enviar não implementado no CobBoleto!"));
}

TEST(CobWebService, FilterClearKeepsOnlyTheWalletVariation) {
  TCobBoletoWSFiltroConsulta filtro;
  TCobDataPeriodo* registro = filtro.dataRegistro();
  filtro.SetindicadorSituacao(isbBaixado);
  filtro.SetcontaCaucao(7);
  filtro.SetcnpjCpfPagador("11222333000181");
  filtro.dataVencimento()->SetDataInicio(45000);
  registro->SetDataFinal(45100);
  filtro.dataMovimento()->SetDataFinal(45200);
  filtro.SetcodigoEstadoTituloCobranca(6);
  filtro.SetboletoVencido(ibvSim);
  filtro.SetindiceContinuidade(3.5L);
  filtro.SetmodalidadeCobranca(2);
  filtro.Setcarteira(17);
  filtro.SetcarteiraVariacao(5);
  filtro.Clear();
  EXPECT_EQ(filtro.indicadorSituacao(), isbNenhum);
  EXPECT_EQ(filtro.contaCaucao(), 0);
  EXPECT_TRUE(filtro.cnpjCpfPagador().isEmpty());
  EXPECT_EQ(filtro.dataRegistro(), registro);  // the periods stay, emptied
  for (TCobDataPeriodo* p : {filtro.dataVencimento(), filtro.dataRegistro(), filtro.dataMovimento()}) {
    EXPECT_EQ(p->DataInicio(), 0);
    EXPECT_EQ(p->DataFinal(), 0);
  }
  EXPECT_EQ(filtro.codigoEstadoTituloCobranca(), 0);
  EXPECT_EQ(filtro.boletoVencido(), ibvNenhum);
  EXPECT_EQ(filtro.indiceContinuidade(), 0);
  EXPECT_EQ(filtro.modalidadeCobranca(), 0);
  EXPECT_EQ(filtro.carteira(), 0);
  EXPECT_EQ(filtro.carteiraVariacao(), 5);
}

TEST(CobWebService, AssignedObjectsAreTakenOver) {
  TCobWebService ws;
  auto* filtro = new TCobBoletoWSFiltroConsulta();
  ws.SetFiltro(filtro);
  EXPECT_EQ(ws.Filtro(), filtro);
  ws.SetFiltro(filtro);  // the one held again: kept, not freed
  EXPECT_EQ(ws.Filtro(), filtro);
  auto* periodo = new TCobDataPeriodo();
  periodo->SetDataInicio(45000);
  filtro->SetdataMovimento(periodo);
  EXPECT_EQ(ws.Filtro()->dataMovimento()->DataInicio(), 45000);
}

TEST(CobWebService, LogSettingsAssignWithoutTheEvent) {
  TCobArquivos origem;
  origem.SetLogNivel(logCompleto);
  origem.SetPathGravarRegistro("/tmp/reg");
  origem.SetNomeArquivoLog("ws.log");
  origem.OnGravarLog = [](const QString&, bool&) {};
  TCobArquivos destino;
  destino.Assign(origem);
  EXPECT_EQ(destino.LogNivel(), logCompleto);
  EXPECT_EQ(destino.PathGravarRegistro(), "/tmp/reg");
  EXPECT_EQ(destino.NomeArquivoLog(), "ws.log");
  EXPECT_FALSE(destino.OnGravarLog);
}

TEST(CobWebService, ListsRefuseIndexesOutsideThem) {
  TCobListadeNFes nfes;
  auto* nfe = new TCobDadosNFe();
  EXPECT_EQ(nfes.Add(nfe), 0);
  EXPECT_EQ(nfes.Add(new TCobDadosNFe()), 1);
  auto* troca = new TCobDadosNFe();
  nfes.SetObject(1, troca);
  EXPECT_EQ(nfes.GetObject(1), troca);
  TListaCobBoletoRetornoWS retornos;
  TCobBoletoRetornoWS* retorno = retornos.Add(new TCobBoletoRetornoWS());
  EXPECT_EQ(retornos.Items(0), retorno);
  EXPECT_TRUE(retorno->DadosRet().TituloRet().EMV().isEmpty());
  for (int indice : {-1, 2}) {
    SCOPED_TRACE(indice);
    const QString esperado = QStringLiteral("Índice fora dos limites da lista: ") + QString::number(indice);
    EXPECT_EQ(Erro([&] { nfes.GetObject(indice); }), esperado);
    EXPECT_EQ(Erro([&] { nfes.SetObject(indice, nullptr); }), esperado);
    EXPECT_EQ(Erro([&] { nfes.Delete(indice); }), esperado);
  }
  for (int indice : {-1, 1}) {
    SCOPED_TRACE(indice);
    EXPECT_EQ(Erro([&] { retornos.Items(indice); }),
              QStringLiteral("Índice fora dos limites da lista: ") + QString::number(indice));
  }
  EXPECT_EQ(nfes.Count(), 2);
}

}  // namespace
