#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "IniTeste.h"
#include "boleto/CobBanco.h"
#include "boleto/CobBoleto.h"
#include "boleto/CobBoletoFCClass.h"
#include "boleto/CobCedente.h"
#include "boleto/CobErros.h"
#include "boleto/CobTitulo.h"
#include "boleto/CobWebService.h"
#include "boleto/Ocorrencias.h"
#include "boleto/base/Dates.h"

namespace {

using teste::Campo;
using teste::ConferirCampos;
using teste::MensagemDe;

QString N(double AValor) { return QString::number(AValor, 'g', 15); }
QString D(cob::TDateTime AValor) { return cob::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), AValor); }
QString M(cob::Money AValor) { return AValor.ToString(); }

const cob::TDateTime kAgora = cob::EncodeDateTime(2024, 7, 10, 14, 30, 15);
const QString kSicredi = QStringLiteral("[Banco]\nIndiceCob=8\n");

// completo.ini is read once per test into a component with a printer linked.
class IniLeituraCompleta : public ::testing::Test {
 protected:
  void SetUp() override {
    boleto.SetCobBoletoFC(&impressora);
    lido = boleto.LerArqIni(teste::ArquivoIni("completo.ini"));
  }
  cob::FixedClock relogio{kAgora};
  TCobBoletoFCClass impressora;
  TCobBoleto boleto;
  bool lido = false;
};

TEST_F(IniLeituraCompleta, ConfigurationSections) {
  EXPECT_TRUE(lido);
  const TCobCedente* c = boleto.Cedente();
  const TCobBanco* b = boleto.Banco();
  TCobBanco* banco = boleto.Banco();
  const TCobArquivos* a = boleto.Configuracoes()->Arquivos();
  const TCobWebService* w = boleto.Configuracoes()->WebService();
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

TEST_F(IniLeituraCompleta, FirstTitleTakesEveryKey) {
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TCobTitulo* t = boleto.ListadeBoletos()->Items(0);
  const TCobSacado* s = t->Sacado();
  const TCobSacadoAvalista* av = s->SacadoAvalista();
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
      {"ValorAbatimento", M(t->ValorAbatimento()), "1.2346"},
      {"ValorDesconto", M(t->ValorDesconto()), "2.5000"},
      {"ValorDesconto2", M(t->ValorDesconto2()), "3.0000"},
      {"ValorDesconto3", M(t->ValorDesconto3()), "0.5000"},
      {"ValorMoraJuros", N(t->ValorMoraJuros()), "0.333333"},
      {"ValorIOF", M(t->ValorIOF()), "0.0012"},  // a half goes to the even digit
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

TEST_F(IniLeituraCompleta, TitleWithOnlyItsNumberGetsTheDefaults) {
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

TEST(IniLeitura, TakingInTheDocument) {
  QTemporaryDir pasta;
  const QString ausente = pasta.filePath("nao-existe.ini");
  struct Caso {
    const char* nome;
    QString entrada;
    QString mensagem;
  };
  const Caso casos[] = {
      {"missing file", ausente, CobErros::kArquivoIniNaoEncontrado.arg(ausente)},
      {"folder", pasta.path(), CobErros::kArquivoIniNaoEncontrado.arg(pasta.path())},
      {"empty text", QString(), CobErros::kStringIniInvalida},
      {"XML-like", QStringLiteral("<boleto>x</boleto>"), CobErros::kStringIniInvalida},
      {"255 characters", QString(255, 'a'), CobErros::kStringIniInvalida},
      {"INI text needs all of [ ] =", QStringLiteral("[Cedente]"), CobErros::kArquivoIniNaoEncontrado.arg("[Cedente]")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(c.entrada); }), c.mensagem);
  }
}

TEST(IniLeitura, EncodingsAndEscapes) {
  struct Caso {
    const char* nome;
    QString entrada;
    const char* esperado;
  };
  const Caso casos[] = {
      {"Windows-1252 file without a mark", teste::ArquivoIni("acentos-cp1252.ini"), "Associação São João/Água Clara"},
      {"escapes in INI text", QStringLiteral("[Cedente]\nNome=Jos\\xE9 \\x41\\x5a\nFantasiaCedente=\\xZZ\\x4"),
       "José AZ/\\xZZ\\x4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    EXPECT_TRUE(boleto.LerArqIni(c.entrada));
    EXPECT_EQ(boleto.Cedente()->Nome() + '/' + boleto.Cedente()->FantasiaCedente(), QString::fromUtf8(c.esperado));
  }
}

TEST(IniLeitura, WhichSectionsCountAsRead) {
  struct Caso {
    const char* nome;
    QString ini;
    bool resultado;
  };
  const Caso casos[] = {
      {"only [ARQUIVOS]", QStringLiteral("[ARQUIVOS]\nLogNivel=2\n"), false},
      {"only [BoletoConfig]", QStringLiteral("[BoletoConfig]\nHomologacao=1\n"), false},
      {"other sections only", QStringLiteral("[Outra]\nA=1\n"), false},
      {"empty [Cedente]", QStringLiteral("[Cedente]\n; sem chaves=nenhuma\n"), true},
      {"[Conta]", QStringLiteral("[Conta]\nConta=1\n"), true},
      {"[WEBSERVICE]", QStringLiteral("[WEBSERVICE]\nScope=x\n"), true},
      {"[Titulo1] without NumeroDocumento", kSicredi + "[Titulo1]\nA=1\n", true},  // [Banco] counts
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    EXPECT_EQ(boleto.LerArqIni(c.ini), c.resultado);
  }
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  EXPECT_FALSE(boleto.LerArqIni("[Titulo1]\nA=1\n"));  // no title created
  EXPECT_TRUE(boleto.LerArqIni("[Titulo1]\nNumeroDocumento=1\n"));
  EXPECT_TRUE(boleto.LerArqIni("[ConsultaAPI]\nIndicadorSituacaoBoleto=1\nDataInicioMovimento=01/01/2024\n"));
}

TEST(IniLeitura, ArquivosSectionIsApplied) {
  TCobBoleto boleto;
  EXPECT_FALSE(boleto.LerArqIni("[ARQUIVOS]\nLogNivel=2\nNomeArquivoLog=x.log\n"));
  EXPECT_EQ(boleto.Configuracoes()->Arquivos()->LogNivel(), logNormal);
  EXPECT_EQ(boleto.Configuracoes()->Arquivos()->NomeArquivoLog(), "x.log");
}

TEST(IniLeitura, EmptyCedenteSetsItsFixedDefaults) {
  TCobBoleto boleto;
  TCobCedente* c = boleto.Cedente();
  c->SetTipoInscricao(pFisica);
  c->SetNome("Mantido");
  c->SetTipoDocumento(2);
  c->SetResponEmissao(tbBancoReemite);
  c->PIX()->SetChave("chave");
  c->PIX()->SetTipoChavePIX(tchCPF);
  // INI text is told by "[", "]" and "=" anywhere, a comment included.
  EXPECT_TRUE(boleto.LerArqIni("[Cedente]\n; sem chaves=nenhuma\n"));
  EXPECT_EQ(c->TipoInscricao(), pJuridica);
  EXPECT_EQ(c->PIX()->Chave(), "");
  EXPECT_EQ(c->PIX()->TipoChavePIX(), tchNenhuma);
  EXPECT_EQ(c->Nome(), "Mantido");
  EXPECT_EQ(c->TipoDocumento(), 2);
  EXPECT_EQ(c->ResponEmissao(), tbBancoReemite);
}

TEST(IniLeitura, CedenteKindsOfPersonDocumentAndEmission) {
  struct Caso {
    const char* ini;
    TCobPessoa tipoInscricao;
    int tipoDocumento;
    TCobResponEmissao emissao;
  };
  const Caso casos[] = {
      {"TipoPessoa=0", pFisica, 1, tbCliEmite},                    // the default of TipoInscricao
      {"TipoPessoa=0\nTipoInscricao=1", pJuridica, 1, tbCliEmite},
      {"TipoInscricao=0", pFisica, 1, tbCliEmite},
      {"TipoInscricao=7", pJuridica, 1, tbCliEmite},                // any other value
      {"TipoDocumento=0", pJuridica, 1, tbCliEmite},
      {"TipoDocumento=1", pJuridica, 2, tbCliEmite},
      {"TipoDocumento=x", pJuridica, 1, tbCliEmite},                // not a number: unchanged
      {"ResponEmissao=2", pJuridica, 1, tbBancoReemite},            // as the writer names it
      {"ResponEmissao=2\nRespEmis=4", pJuridica, 1, tbBancoPreEmite},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    TCobBoleto boleto;
    boleto.LerArqIni(QStringLiteral("[Cedente]\n") + c.ini);
    EXPECT_EQ(boleto.Cedente()->TipoInscricao(), c.tipoInscricao);
    EXPECT_EQ(boleto.Cedente()->TipoDocumento(), c.tipoDocumento);
    EXPECT_EQ(boleto.Cedente()->ResponEmissao(), c.emissao);
  }
}

TEST(IniLeitura, BankKindAndLayout) {
  struct Caso {
    const char* ini;
    TCobTipoCobranca tipo;
    TCobLayoutRemessa layout;
  };
  const Caso casos[] = {
      {"IndiceCob=8", cobSicred, c400},
      {"Numero=748", cobSicred, c400},
      {"TipoCobranca=8", cobSicred, c400},
      {"TipoCobranca=1\nIndiceCob=8", cobSicred, c400},
      {"IndiceCob=8\nNumero=1", cobSicred, c400},   // the kind's position wins
      {"IndiceCob=8\nCNAB=0", cobSicred, c240},
      {"IndiceCob=8\nCNAB=1", cobSicred, c400},
      {"IndiceCob=8\nCNAB=7", cobSicred, c400},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    TCobBoleto boleto;
    EXPECT_TRUE(boleto.LerArqIni(QStringLiteral("[Banco]\n") + c.ini));
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), c.tipo);
    EXPECT_EQ(boleto.LayoutRemessa(), c.layout);
  }
  // Without the key the layout stays; without a kind the chosen one stays.
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  boleto.SetLayoutRemessa(c240);
  EXPECT_TRUE(boleto.LerArqIni("[Banco]\nCIP=1\n"));
  EXPECT_EQ(boleto.LayoutRemessa(), c240);
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobSicred);
}

TEST(IniLeitura, BankSettingsLandOnTheRulesChosenInTheSection) {
  TCobBoleto boleto;
  EXPECT_TRUE(boleto.LerArqIni("[Banco]\nIndiceCob=8\nOrientacoesBanco=Pague|em dia\nVersaoLote=0\n"
                               "NumeroCorrespondente=5\n"));
  EXPECT_EQ(boleto.Banco()->OrientacoesBanco(), QStringList({"Pague", "em dia"}));
  EXPECT_EQ(boleto.Banco()->LayoutVersaoLote(), 40);        // 0 leaves the Sicredi version
  EXPECT_EQ(boleto.Banco()->CasasDecimaisMoraJuros(), 2);   // absent: the rules' own value
  EXPECT_EQ(boleto.Banco()->NumeroCorrespondente(), 0);     // the facade keeps the rules' value
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Pagável preferencialmente nas cooperativas de crédito do Sicredi");
}

TEST(IniLeitura, SwitchesOfBancoWinOverBoletoConfig) {
  TCobBoleto boleto;
  boleto.LerArqIni("[BoletoConfig]\nHomologacao=1\nLeCedenteRetorno=1\nPrefixArqRemessa=A\n"
                   "[Banco]\nIndiceCob=8\nHomologacao=0\nPrefixArqRemessa=B\n");
  EXPECT_FALSE(boleto.Homologacao());
  EXPECT_TRUE(boleto.LeCedenteRetorno());   // not in [Banco]: [BoletoConfig] stays
  EXPECT_EQ(boleto.PrefixArqRemessa(), "B");
}

TEST(IniLeitura, NoBankChosen) {
  struct Caso {
    const char* nome;
    const char* ini;
  };
  const Caso casos[] = {
      {"[Banco] without a kind", "[Banco]\nCIP=1\n"},
      {"a kind whose rules are not carried", "[Banco]\nIndiceCob=1\n"},
      {"titles without any bank", "[Titulo1]\nNumeroDocumento=1\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(c.ini); }), CobErros::kBancoNaoDefinidoOuNaoImplementado);
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  }
  TCobBoleto boleto;
  EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni("[Banco]\nNumero=999\n"); }),
            CobErros::kNumeroBancoInvalido + "999");
}

TEST(IniLeitura, TitleSections) {
  struct Caso {
    const char* nome;
    const char* secoes;
    const char* documentos;
  };
  const Caso casos[] = {
      {"[Titulo1] and [Titulo2]", "[Titulo1]\nNumeroDocumento=A\n[Titulo2]\nNumeroDocumento=B\n", "A,B"},
      {"only [Titulo]", "[Titulo]\nNumeroDocumento=A\n", "A"},
      {"[Titulo] and [Titulo2]", "[Titulo]\nNumeroDocumento=A\n[Titulo2]\nNumeroDocumento=B\n", "A,B"},
      {"[Titulo1] wins over [Titulo]", "[Titulo]\nNumeroDocumento=A\n[Titulo1]\nNumeroDocumento=B\n", "B"},
      {"[Titulo1] and [Titulo3]", "[Titulo1]\nNumeroDocumento=A\n[Titulo3]\nNumeroDocumento=C\n", "A"},
      {"FIM ends the titles", "[Titulo1]\nNumeroDocumento=A\n[Titulo2]\nNumeroDocumento=FIM\n[Titulo3]\nNumeroDocumento=C\n", "A"},
      {"a section without the key ends them", "[Titulo1]\nNumeroDocumento=A\n[Titulo2]\nSeuNumero=1\n[Titulo3]\nNumeroDocumento=C\n", "A"},
      {"an empty number is a title", "[titulo1]\nnumerodocumento=\n", ""},
      {"fim is not FIM", "[Titulo1]\nNumeroDocumento=fim\n", "fim"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    boleto.Banco()->SetTipoCobranca(cobSicred);
    boleto.CriarTituloNaLista()->SetNumeroDocumento("antes");  // the list is not emptied
    boleto.LerArqIni(QString::fromUtf8(c.secoes));
    QStringList documentos;
    for (int i = 1; i < boleto.ListadeBoletos()->Count(); ++i)
      documentos << boleto.ListadeBoletos()->Items(i)->NumeroDocumento();
    EXPECT_EQ(boleto.ListadeBoletos()->Items(0)->NumeroDocumento(), "antes");
    EXPECT_EQ(documentos.join(','), QString::fromUtf8(c.documentos));
  }
}

TEST(IniLeitura, InvoiceSections) {
  struct Caso {
    const char* nome;
    const char* secoes;
    const char* chaves;
  };
  const Caso casos[] = {
      {"plain [NFe1]", "[NFe1]\nChaveNFe=K1\n", "K1"},
      {"[NFe1-1] and [NFe1-2]", "[NFe1-1]\nChaveNFe=K1\n[NFe1-2]\nChaveNFe=K2\n", "K1,K2"},
      {"[NFe1] without a key, then [NFe1-1]", "[NFe1]\nNumNFe=1\n[NFe1-1]\nChaveNFe=K1\n", "K1"},
      {"[NFe1] then [NFe1-1] is skipped", "[NFe1]\nChaveNFe=K0\n[NFe1-1]\nChaveNFe=K1\n", "K0"},
      {"an empty key ends them", "[NFe1-1]\nChaveNFe=\n[NFe1-2]\nChaveNFe=K2\n", ""},
      {"only [NFe1-2]", "[NFe1-2]\nChaveNFe=K2\n", ""},
      {"invoices of another title", "[NFe2]\nChaveNFe=K2\n", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\n" + QString::fromUtf8(c.secoes));
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    const TCobListadeNFes* nfes = boleto.ListadeBoletos()->Items(0)->ListaDadosNFe();
    QStringList chaves;
    for (int i = 0; i < nfes->Count(); ++i) chaves << nfes->GetObject(i)->ChaveNFe();
    EXPECT_EQ(chaves.join(','), QString::fromUtf8(c.chaves));
  }
}

TEST(IniLeitura, QueryFilterRefusalsAndDates) {
  struct Caso {
    const char* ini;
    const QString& mensagem;
  };
  const Caso casos[] = {
      {"DataInicioMovimento=01/01/2024", CobErros::kNenhumIndicadorSituacao},
      {"IndicadorSituacaoBoleto=0\nDataInicioMovimento=01/01/2024", CobErros::kNenhumIndicadorSituacao},
      {"IndicadorSituacaoBoleto=1", CobErros::kNenhumaDataConsulta},
      {"IndicadorSituacaoBoleto=1\nDataInicioRegistro= 0 ", CobErros::kNenhumaDataConsulta},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    TCobBoleto boleto;
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(QStringLiteral("[ConsultaAPI]\n") + c.ini); }), c.mensagem);
  }

  TCobBoleto boleto;
  TCobBoletoWSFiltroConsulta* f = boleto.Configuracoes()->WebService()->Filtro();
  f->SetcontaCaucao(9);
  f->dataRegistro()->SetDataInicio(5);
  EXPECT_TRUE(boleto.LerArqIni("[ConsultaAPI]\nIndicadorSituacaoBoleto=abc\nDataInicioVencimento=05/03/2024\n"
                               "DataInicioMovimento=xx\n"));
  EXPECT_EQ(f->indicadorSituacao(), isbNenhum);  // not a number: 0
  EXPECT_EQ(f->dataVencimento()->DataInicio(), cob::EncodeDate(2024, 3, 5));
  EXPECT_EQ(f->dataVencimento()->DataFinal(), cob::EncodeDate(2024, 3, 5));
  EXPECT_EQ(f->dataMovimento()->DataInicio(), 0);  // not a date: 0
  EXPECT_EQ(f->dataMovimento()->DataFinal(), 0);
  EXPECT_EQ(f->dataRegistro()->DataInicio(), 0);
  EXPECT_EQ(f->contaCaucao(), 0);
}

TEST(IniLeitura, NumbersOutsideTheirEnumerationAreRefused) {
  struct Caso {
    const char* ini;
    QString mensagem;
  };
  auto recusa = [](const char* secao, const char* chave, const char* valor, const char* tipo, const char* ultimo) {
    return CobErros::kIniValorRecusado.arg(secao, chave,
                                           CobErros::kValorForaDaEnumeracao.arg(valor, tipo, ultimo));
  };
  const Caso casos[] = {
      {"[Cedente]\nCaracTitulo=9", recusa("Cedente", "CaracTitulo", "9", "TCobCaracTitulo", "8")},
      {"[Cedente]\nTipoCarteira=-1", recusa("Cedente", "TipoCarteira", "-1", "TCobTipoCarteira", "2")},
      {"[Cedente]\nTipoDocumento=2", recusa("Cedente", "TipoDocumento", "2", "TipoDocumento", "1")},
      {"[Cedente]\nPIX.TipoChavePIX=0x100", recusa("Cedente", "PIX.TipoChavePIX", "256", "TCobPIXTipoChave", "5")},
      {"[Cedente]\nRespEmis=5", recusa("Cedente", "RespEmis", "5", "TCobResponEmissao", "4")},
      {"[Banco]\nIndiceCob=57", recusa("Banco", "IndiceCob", "57", "TCobTipoCobranca", "56")},
      {"[Banco]\nTipoCobranca=264", recusa("Banco", "TipoCobranca", "264", "TCobTipoCobranca", "56")},
      {"[ARQUIVOS]\nLogNivel=5", recusa("ARQUIVOS", "LogNivel", "5", "TNivelLog", "4")},
      {"[WEBSERVICE]\nSSLHttpLib=9", recusa("WEBSERVICE", "SSLHttpLib", "9", "TSSLHttpLib", "4")},
      {"[Banco]\nIndiceCob=8\n[Titulo1]\nNumeroDocumento=1\nOcorrenciaOriginal.TipoOcorrencia=345",
       recusa("Titulo1", "OcorrenciaOriginal.TipoOcorrencia", "345", "TCobTipoOcorrencia", "344")},
      {"[Banco]\nIndiceCob=8\n[Titulo]\nNumeroDocumento=1\nAceite=2", recusa("Titulo", "Aceite", "2", "TCobAceiteTitulo", "1")},
      {"[ConsultaAPI]\nIndicadorSituacaoBoleto=3\nDataInicioMovimento=01/01/2024",
       recusa("ConsultaAPI", "IndicadorSituacaoBoleto", "3", "TCobIndicadorSituacaoBoleto", "2")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    TCobBoleto boleto;
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(QString::fromUtf8(c.ini)); }), c.mensagem);
  }
  // The printer's layout is read only when a printer is linked.
  TCobBoletoFCClass impressora;
  TCobBoleto boleto;
  EXPECT_TRUE(boleto.LerArqIni("[Cedente]\nLAYOUTBOL=11\n"));
  boleto.SetCobBoletoFC(&impressora);
  EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni("[Cedente]\nLAYOUTBOL=11\n"); }),
            recusa("Cedente", "LAYOUTBOL", "11", "TCobBolLayOut", "10"));
}

TEST(IniLeitura, UnreadableValuesTakeTheDefault) {
  cob::FixedClock relogio(kAgora);
  TCobBoleto boleto;
  boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\nValorDocumento=1.500,00\nVencimento=31/02/2024\n"
                              "Aceite=sim\nValorMoraJuros=\nDiasDeProtesto=x\nMultaValorFixo=talvez\n"
                              "TipoPagamento=\nSacado.Pessoa=0x\n");
  const TCobTitulo* t = boleto.ListadeBoletos()->Items(0);
  EXPECT_EQ(t->ValorDocumento(), cob::Money());
  EXPECT_EQ(t->Vencimento(), kAgora);
  EXPECT_EQ(t->Aceite(), atNao);
  EXPECT_EQ(t->ValorMoraJuros(), 0);
  EXPECT_EQ(t->DiasDeProtesto(), 0);
  EXPECT_FALSE(t->MultaValorFixo());
  EXPECT_EQ(t->TipoPagamento(), tpNao_Aceita_Valor_Divergente);
  EXPECT_EQ(t->Sacado()->Pessoa(), pOutras);
}

TEST(IniLeitura, NoRollBackAfterAFailure) {
  TCobBoleto boleto;
  EXPECT_EQ(MensagemDe([&] {
              boleto.LerArqIni("[Cedente]\nNome=Aplicado\nCNPJCPF=11222333000180\nUF=RS\n");
            }),
            CobErros::kCNPJInvalido);
  EXPECT_EQ(boleto.Cedente()->Nome(), "Aplicado");
  EXPECT_EQ(boleto.Cedente()->UF(), "");

  // The title being read stays in the list.
  EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\nNossoNumero=123456\n"); }),
            CobErros::kTamanhoMaximoNossoNumero + "5");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

TEST(IniLeitura, LerConfiguracaoDoesTheSame) {
  TCobBoleto boleto;
  EXPECT_TRUE(boleto.LerConfiguracao(kSicredi + "[Conta]\nConta=7\n"));
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobSicred);
  EXPECT_EQ(boleto.Cedente()->Conta(), "00007");
  EXPECT_FALSE(boleto.LerConfiguracao("[ARQUIVOS]\nLogNivel=1\n"));
}

}  // namespace
