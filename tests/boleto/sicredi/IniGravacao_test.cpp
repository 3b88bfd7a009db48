/*
 * These tests check how a TCobBoleto is written as CRLF INI text by GravarArqIni, how
 * GravarConfiguracao saves only the configuration sections to a file in Windows-1252, and how
 * LerArqIni reads that text or file back. The fixture moves each test into a temporary current
 * folder. A Retorno.ini placed there beforehand acts as a starting document, and its sections and
 * lines survive in the output. Some tests compare exact expected text. Others write a boleto and
 * read it into a fresh one, including a seeded random sweep over money and interest values.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "support/Builders.h"
#include "IniTeste.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/banco/CobBancoClass.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Cp1252.h"
#include "boleto/base/Dates.h"
#include "boleto/base/IniDocumento.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

using teste::kAgora;
using teste::MensagemDe;

// Rules of a bank with its own number, name, versions and one description.
class TRegrasDeTeste : public TCobBancoClass {
 public:
  // These values reappear in ReturnDataOfTheTitles as Numero=999, VersaoArquivo=87, VersaoLote=45
  // and DensidadeGravacao=01600. The name ends LocalPagamento ("...agencias do Banco de Teste").
  explicit TRegrasDeTeste(TCobBanco* AOwner) : TCobBancoClass(AOwner) {
    fpNumero = 999;
    fpNome = QStringLiteral("Banco de Teste");
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
    fpDensidadeGravacao = QStringLiteral("01600");
  }
  // Only a liquidated title gets a description, so the baixado Titulo2 in ReturnDataOfTheTitles is
  // written with an empty DescricaoTipoOcorrencia=.
  QString TipoOcorrenciaToDescricao(TCobTipoOcorrencia ATipo) override {
    return ATipo == toRetornoLiquidado ? QStringLiteral("Liquidação normal") : QString();
  }
};

// Each line, the last one included, ends with CRLF, so an empty entry becomes the blank line that
// closes a section: {"[A]", ""} gives "[A]\r\n\r\n".
QString Crlf(const QStringList& ALinhas) {
  QString texto;
  for (const QString& linha : ALinhas) texto += linha + QStringLiteral("\r\n");
  return texto;
}

// An unreadable file yields marker bytes rather than an empty array, so a comparison with expected
// content fails visibly instead of matching nothing.
QByteArray LerBytes(const QString& ACaminho) {
  QFile arquivo(ACaminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("(não lido)");
}

// WriteOnly truncates an existing file. A failed open is a fatal gtest failure that returns only
// from this helper.
void GravarBytes(const QString& ACaminho, const QByteArray& ABytes) {
  QFile arquivo(ACaminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(ABytes);
}

// Runs in an empty current folder of its own, so that no Retorno.ini of
// another run becomes a starting document.
class IniGravacao : public ::testing::Test {
 protected:
  // If the temporary folder could not be created or entered, the test stops here rather than
  // writing into whatever folder the run started in.
  void SetUp() override {
    ASSERT_TRUE(pasta.isValid());
    anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(pasta.path()));
  }
  // Restores the starting folder so that later tests resolve relative paths as before.
  void TearDown() override { QDir::setCurrent(anterior); }
  QString Caminho(const QString& ANome) const { return pasta.filePath(ANome); }

  QTemporaryDir pasta;
  QString anterior;
  cob::FixedClock relogio{kAgora};
};

// This is the configuration a fresh boleto writes. No bank is chosen yet, so Numero=0 appears and
// the bank name in LocalPagamento reads "Não definido". Each section ends with an empty entry,
// which produces the blank line after it.
const QStringList kConfiguracaoInicial = {
    "[CEDENTE]", "CNPJCPF=", "Nome=", "FantasiaCedente=", "Logradouro=", "Numero=", "Complemento=", "Bairro=",
    "Cidade=", "UF=", "CEP=", "Telefone=", "CodigoCedente=", "MODALIDADE=", "CODTRANSMISSAO=", "CONVENIO=",
    "CaracTitulo=0", "TipoDocumento=0", "TipoCarteira=0", "TipoInscricao=1", "IdentDistribuicao=1",
    "ResponEmissao=0", "Operacao=", "PIX.Chave=", "PIX.TipoChavePIX=0", "",
    "[CONTA]", "Conta=", "DigitoConta=", "Agencia=", "DigitoAgencia=", "DigitoVerificadorAgenciaConta=", "",
    "[BANCO]", "Numero=0", "IndiceCob=0", "NumeroCorrespondente=0", "VersaoArquivo=0", "VersaoLote=0",
    "OrientacoesBanco=", "LocalPagamento=Pagar preferencialmente nas agencias do Não definido",
    "CasasDecimaisMoraJuros=2", "DensidadeGravacao=", "CIP=", "PrefixArqRemessa=", "CNAB=1", "Homologacao=0",
    "ImprimirMensagemPadrao=1", "LeCedenteRetorno=0", "LerNossoNumeroCompleto=0", "RemoveAcentosArqRemessa=0", "",
    "[ARQUIVOS]", "LogNivel=0", "PathGravarRegistro=", "NomeArquivoLog=", "",
    "[WEBSERVICE]", "ClientID=", "ClientSecret=", "KeyUser=", "IndicadorPix=0", "Scope=", "Ambiente=1",
    "SSLHttpLib=3", "",
};

TEST_F(IniGravacao, ComponentAfterConstruction) {
  TCobBoleto boleto;
  // A title exists, yet the third argument true restricts the output to configuration sections, so
  // no [Titulo1] appears.
  boleto.CriarTituloNaLista();
  EXPECT_EQ(boleto.GravarArqIni(QString(), QString(), true), Crlf(kConfiguracaoInicial));
}

TEST_F(IniGravacao, ReturnDataOfTheTitles) {
  TCobBoleto boleto;
  // Swapping in the test rules gives the bank a known number, name and versions for the exact text
  // below.
  boleto.Banco()->SubstituirBancoClass(std::make_unique<TRegrasDeTeste>(boleto.Banco()));
  teste::PreencherCedente(*boleto.Cedente());
  // The value 2 set here is written as TipoDocumento=1 below, yet ConfigurationReadsBackUnchanged
  // shows it reading back as 2.
  boleto.Cedente()->SetTipoDocumento(2);
  boleto.Cedente()->PIX()->SetChave("pix@sindicato.org.br");
  boleto.Cedente()->PIX()->SetTipoChavePIX(tchEmail);
  // Guidance lines are joined with '|', each followed by one, giving "Pague em dia|Obrigado|".
  boleto.Banco()->SetOrientacoesBanco({"Pague em dia", "Obrigado"});
  boleto.Banco()->SetCIP("C1");
  // c240 is written as CNAB=0, while the fresh component writes CNAB=1.
  boleto.SetLayoutRemessa(c240);
  boleto.SetHomologacao(true);
  boleto.Configuracoes()->Arquivos()->SetLogNivel(logSimples);
  boleto.Cedente()->CedenteWS()->SetClientID("id");

  // NovoTitulo supplies the sacado, NumeroDocumento 1001, the dates and a value of 150 seen in
  // [Titulo1]. With this bank, NossoNumero "123" is written zero-padded to ten digits.
  TCobTitulo* t = teste::NovoTitulo(boleto);
  t->SetNossoNumero("123");
  t->SetCarteira("1");
  t->SetSeuNumero("SN-1");
  t->SetDataOcorrencia(cob::EncodeDate(2024, 7, 16));
  t->SetDataBaixa(cob::EncodeDate(2024, 7, 17));
  // Amounts are written with a decimal comma and without trailing zeros: 150 cents gives 1,5,
  // 12345 ten-thousandths give 1,2345, and the double 0.75 gives 0,75.
  t->SetValorDespesaCobranca(cob::Money::FromCentavos(150));
  t->SetValorMoraJuros(0.75);
  t->SetValorOutrosCreditos(cob::Money::FromTenThousandths(12345));
  t->SetValorRecebido(cob::Money::FromCentavos(15075));
  t->OcorrenciaOriginal()->SetTipo(toRetornoLiquidado);
  // Each reason becomes its own key, numbered from 1 (MotivoRejeicao1, MotivoRejeicao2). Titulo2
  // has none and gets no such key.
  t->DescricaoMotivoRejeicaoComando() << "01 - Motivo um" << "02 - Motivo dois";
  // Titulo2 has no dates set, so each one is written as day zero, 30/12/1899. DataProcessamento
  // still shows 10/07/2024, like Titulo1.
  TCobTitulo* t2 = boleto.CriarTituloNaLista();
  t2->SetNumeroDocumento("1002");
  t2->OcorrenciaOriginal()->SetTipo(toRetornoBaixado);

  EXPECT_EQ(boleto.GravarArqIni(QString(), QString(), false), Crlf({
      "[CEDENTE]", "CNPJCPF=11.222.333/0001-81", "Nome=Sindicato dos Trabalhadores de Exemplo",
      "FantasiaCedente=", "Logradouro=Rua das Flores", "Numero=100", "Complemento=", "Bairro=Centro",
      "Cidade=Porto Alegre", "UF=RS", "CEP=90010-000", "Telefone=", "CodigoCedente=12345", "MODALIDADE=",
      "CODTRANSMISSAO=", "CONVENIO=", "CaracTitulo=0", "TipoDocumento=1", "TipoCarteira=0", "TipoInscricao=1",
      "IdentDistribuicao=1", "ResponEmissao=0", "Operacao=", "PIX.Chave=pix@sindicato.org.br",
      "PIX.TipoChavePIX=1", "",
      "[CONTA]", "Conta=0000012345", "DigitoConta=6", "Agencia=0101", "DigitoAgencia=02",
      "DigitoVerificadorAgenciaConta=", "",
      "[BANCO]", "Numero=999", "IndiceCob=0", "NumeroCorrespondente=0", "VersaoArquivo=87", "VersaoLote=45",
      "OrientacoesBanco=Pague em dia|Obrigado|", "LocalPagamento=Pagar preferencialmente nas agencias do Banco de Teste",
      "CasasDecimaisMoraJuros=2", "DensidadeGravacao=01600", "CIP=C1", "PrefixArqRemessa=", "CNAB=0",
      "Homologacao=1", "ImprimirMensagemPadrao=1", "LeCedenteRetorno=0", "LerNossoNumeroCompleto=0",
      "RemoveAcentosArqRemessa=0", "",
      "[ARQUIVOS]", "LogNivel=1", "PathGravarRegistro=", "NomeArquivoLog=", "",
      "[WEBSERVICE]", "ClientID=id", "ClientSecret=", "KeyUser=", "IndicadorPix=0", "Scope=", "Ambiente=1",
      "SSLHttpLib=3", "",
      "[Titulo1]", "Sacado.Nome=Maria da Silva", "Sacado.CNPJCPF=12345678909", "Vencimento=15/07/2024",
      "DataDocumento=01/07/2024", "NumeroDocumento=1001", "DataProcessamento=10/07/2024",
      "NossoNumero=0000000123", "Carteira=1", "ValorDocumento=150", "DataOcorrencia=16/07/2024",
      "DataCredito=30/12/1899", "DataBaixa=17/07/2024", "DataMoraJuros=30/12/1899", "ValorDespesaCobranca=1,5",
      "ValorAbatimento=0", "ValorDesconto=0", "ValorMoraJuros=0,75", "ValorIOF=0", "ValorOutrasDespesas=0",
      "ValorOutrosCreditos=1,2345", "ValorRecebido=150,75", "SeuNumero=SN-1", "CodTipoOcorrencia=toRetornoLiquidado",
      "DescricaoTipoOcorrencia=Liquidação normal", "MotivoRejeicao1=01 - Motivo um",
      "MotivoRejeicao2=02 - Motivo dois", "",
      "[Titulo2]", "Sacado.Nome=", "Sacado.CNPJCPF=", "Vencimento=30/12/1899", "DataDocumento=30/12/1899",
      "NumeroDocumento=1002", "DataProcessamento=10/07/2024", "NossoNumero=", "Carteira=", "ValorDocumento=0",
      "DataOcorrencia=30/12/1899", "DataCredito=30/12/1899", "DataBaixa=30/12/1899", "DataMoraJuros=30/12/1899",
      "ValorDespesaCobranca=0", "ValorAbatimento=0", "ValorDesconto=0", "ValorMoraJuros=0", "ValorIOF=0",
      "ValorOutrasDespesas=0", "ValorOutrosCreditos=0", "ValorRecebido=0", "SeuNumero=",
      "CodTipoOcorrencia=toRetornoBaixado", "DescricaoTipoOcorrencia=", "",
  }));
}

TEST_F(IniGravacao, StartingDocumentKeepsItsSectionsAndLines) {
  // The section and key names here differ in case from the written ones ([Cedente], nome). The
  // file also opens with a comment line and carries sections the component never writes ([Extra],
  // [Titulo3]).
  GravarBytes(Caminho("Retorno.ini"),
              "; comentario some\r\n[Extra]\r\nX=1\r\n[Cedente]\r\nnome=Antigo\r\nUF=SP\r\n"
              "[Titulo1]\r\nNumeroDocumento=velho\r\n[Titulo3]\r\nNumeroDocumento=outro\r\n");
  // This snapshot proves, at the end of the test, that writing text only reads the starting
  // document and never saves over it.
  const QByteArray antes = LerBytes(Caminho("Retorno.ini"));
  TCobBoleto boleto;
  boleto.Cedente()->SetNome("Atual");
  teste::NovoTitulo(boleto);

  struct Caso {
    const char* nome;
    QString diretorio;
    bool somenteConfig;
    const char* titulo1;
  };
  // Blanks around the folder and a trailing delimiter still lead to the same Retorno.ini. With
  // somenteConfig, [Titulo1] keeps the file's "velho". Writing titles replaces it with 1001 and
  // adds Sacado.Nome.
  const Caso casos[] = {
      {"folder without a delimiter", pasta.path(), true, "velho"},
      {"folder with a delimiter and blanks", "  " + pasta.path() + "/  ", true, "velho"},
      {"with titles", pasta.path(), false, "1001"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString texto = boleto.GravarArqIni(c.diretorio, QString(), c.somenteConfig);
    const cob::IniDocumento documento(texto);
    // Existing sections keep their order and their spelling ("Cedente"). Sections the file lacks
    // are appended after them in the component's order.
    EXPECT_EQ(documento.Secoes(),
              QStringList({"Extra", "Cedente", "Titulo1", "Titulo3", "CONTA", "BANCO", "ARQUIVOS", "WEBSERVICE"}));
    // The leading comment line is not kept. Inside [Cedente], "nome" is rewritten as Nome=Atual in
    // its place, UF is emptied, and missing keys such as CNPJCPF follow.
    EXPECT_TRUE(texto.startsWith("[Extra]\r\nX=1\r\n\r\n[Cedente]\r\nNome=Atual\r\nUF=\r\nCNPJCPF=\r\n"));
    EXPECT_EQ(documento.LerTexto("Titulo1", "NumeroDocumento", "-"), QString::fromUtf8(c.titulo1));
    EXPECT_EQ(documento.LerTexto("Titulo3", "NumeroDocumento", "-"), "outro");
    EXPECT_EQ(documento.ExisteChave("Titulo1", "Sacado.Nome"), !c.somenteConfig);
  }
  EXPECT_EQ(LerBytes(Caminho("Retorno.ini")), antes);  // only read

  // Another name in the same folder does not see Retorno.ini.
  EXPECT_EQ(boleto.GravarArqIni(pasta.path(), "outro.ini", true).left(10), "[CEDENTE]\r");
}

TEST_F(IniGravacao, GravarConfiguracaoSavesTheConfigurationInWindows1252) {
  TCobBoleto boleto;
  boleto.Cedente()->SetNome("Associação São João");
  teste::NovoTitulo(boleto);
  ASSERT_TRUE(QDir(pasta.path()).mkdir("destino"));
  const QString destino = Caminho("destino");

  struct Caso {
    const char* nome;
    QString diretorio;
    QString arquivo;
    QString esperado;
  };
  // The folder and name are joined with exactly one '/'. An empty name means Retorno.ini, and an
  // empty folder means the current folder, here the fixture's temporary one.
  const Caso casos[] = {
      {"folder with a delimiter", destino + "/", "config.ini", destino + "/config.ini"},
      {"folder without one", destino, "sem-barra.ini", destino + "/sem-barra.ini"},
      {"no name", destino, QString(), destino + "/Retorno.ini"},
      {"no folder", QString(), "aqui.ini", Caminho("aqui.ini")},
  };
  // The reference bytes are the configuration-only text in Windows-1252, built with no folder. No
  // Retorno.ini exists at this point, so nothing from a starting document leaks in.
  const QByteArray esperado = cob::ToCp1252(boleto.GravarArqIni(QString(), QString(), true));
  // The accented letters must appear as single Windows-1252 bytes, not UTF-8 sequences. The next
  // check confirms that titles are never saved with the configuration.
  ASSERT_TRUE(esperado.contains("Nome=Associa\xe7\xe3o S\xe3o Jo\xe3o\r\n"));
  ASSERT_FALSE(esperado.contains("[Titulo1]"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The previous content is longer than nothing, and the expected bytes must match exactly, so
    // the file has to be replaced whole rather than partly overwritten.
    GravarBytes(c.esperado, "conteudo anterior que sera substituido por inteiro");
    EXPECT_TRUE(boleto.GravarConfiguracao(c.diretorio, c.arquivo));
    EXPECT_EQ(LerBytes(c.esperado), esperado);
  }
  // This proves that a folder without a delimiter was not glued straight to the name.
  EXPECT_FALSE(QFile::exists(Caminho("destinosem-barra.ini")));
}

TEST_F(IniGravacao, GravarConfiguracaoStartsFromRetornoIniOfTheCurrentFolder) {
  GravarBytes(Caminho("Retorno.ini"), "[Extra]\r\nX=1\r\n[Titulo1]\r\nNumeroDocumento=velho\r\n");
  TCobBoleto boleto;
  // The target name is config.ini, yet the Retorno.ini in the current folder still becomes the
  // starting document. Its [Extra] and [Titulo1] come first, followed by the configuration
  // sections.
  ASSERT_TRUE(boleto.GravarConfiguracao(pasta.path(), "config.ini"));
  // The saved bytes are decoded before parsing, since the file is written in Windows-1252.
  const cob::IniDocumento documento(cob::DecodeText(LerBytes(Caminho("config.ini"))));
  EXPECT_EQ(documento.Secoes(),
            QStringList({"Extra", "Titulo1", "CEDENTE", "CONTA", "BANCO", "ARQUIVOS", "WEBSERVICE"}));
}

TEST_F(IniGravacao, GravarConfiguracaoRaisesWhenTheFileCannotBeWritten) {
  TCobBoleto boleto;
  const QString caminho = Caminho("nao-existe/config.ini");
  // A missing subfolder makes the save fail by raising an error, which MensagemDe captures. The
  // message starts with kArquivoNaoGravado and the full target path in double quotes.
  EXPECT_TRUE(MensagemDe([&] { boleto.GravarConfiguracao(Caminho("nao-existe"), "config.ini"); })
                  .startsWith(CobErros::kArquivoNaoGravado + '"' + caminho + '"'));
}

TEST_F(IniGravacao, ConfigurationReadsBackUnchanged) {
  // Every configuration field gets a non-default value so that a key the reader skips would show
  // as a difference in the final comparison.
  TCobBoleto origem;
  origem.Banco()->SetTipoCobranca(cobSicred);
  TCobCedente* c = origem.Cedente();
  teste::PreencherCedente(*c);
  c->SetFantasiaCedente("Sindicato");
  c->SetComplemento("Sala 2");
  c->SetTelefone("5133334444");
  c->SetModalidade("1");
  c->SetCodigoTransmissao("T1");
  c->SetConvenio("C7");
  c->SetDigitoVerificadorAgenciaConta("9");
  c->SetCaracTitulo(tcDescontada);
  c->SetTipoDocumento(2);
  c->SetTipoCarteira(tctEletronica);
  c->SetIdentDistribuicao(tbBancoDistribui);
  c->SetResponEmissao(tbBancoEmite);
  c->SetOperacao("OP");
  c->PIX()->SetChave("11222333000181");
  c->PIX()->SetTipoChavePIX(tchCNPJ);
  c->CedenteWS()->SetClientID("id");
  c->CedenteWS()->SetClientSecret("segredo");
  c->CedenteWS()->SetKeyUser("usuario");
  c->CedenteWS()->SetIndicadorPix(true);
  c->CedenteWS()->SetScope("escopo");
  origem.Banco()->SetLayoutVersaoArquivo(90);
  origem.Banco()->SetLayoutVersaoLote(50);
  origem.Banco()->SetOrientacoesBanco({"Um", "Dois"});
  origem.Banco()->SetLocalPagamento("Em qualquer agência");
  origem.Banco()->SetCasasDecimaisMoraJuros(5);
  origem.Banco()->SetDensidadeGravacao("6250");
  origem.Banco()->SetCIP("9");
  origem.SetPrefixArqRemessa("PR");
  origem.SetLayoutRemessa(c240);
  origem.SetHomologacao(true);
  origem.SetImprimirMensagemPadrao(false);
  origem.SetLeCedenteRetorno(true);
  origem.SetLerNossoNumeroCompleto(true);
  origem.SetRemoveAcentosArqRemessa(true);
  origem.Configuracoes()->Arquivos()->SetLogNivel(logParanoico);
  origem.Configuracoes()->Arquivos()->SetPathGravarRegistro("/tmp/log");
  origem.Configuracoes()->Arquivos()->SetNomeArquivoLog("log.txt");
  origem.Configuracoes()->WebService()->SetAmbiente(taProducao);
  origem.Configuracoes()->WebService()->SetSSLHttpLib(httpIndy);
  ASSERT_TRUE(origem.GravarConfiguracao(pasta.path(), "config.ini"));

  TCobBoleto destino;
  // Here LerArqIni is given a file path. In later tests it receives the written text directly.
  EXPECT_TRUE(destino.LerArqIni(Caminho("config.ini")));
  EXPECT_EQ(destino.Cedente()->TipoDocumento(), 2);
  EXPECT_EQ(destino.Cedente()->ResponEmissao(), tbBancoEmite);
  // Comparing the two regenerated texts checks every configuration key at once.
  EXPECT_EQ(destino.GravarArqIni(QString(), QString(), true), origem.GravarArqIni(QString(), QString(), true));
}

TEST_F(IniGravacao, ReturnTitlesReadBackWhatTheReaderTakes) {
  TCobBoleto origem;
  origem.Banco()->SetTipoCobranca(cobSicred);
  teste::PreencherCedente(*origem.Cedente());
  TCobTitulo* t = teste::NovoTitulo(origem);
  t->SetNossoNumero("4567");
  t->SetCarteira("1");
  t->SetSeuNumero("SN");
  t->SetDataMoraJuros(cob::EncodeDate(2024, 7, 16));
  t->SetValorAbatimento(cob::Money::FromCentavos(1234));
  t->SetValorMoraJuros(0.05);

  TCobBoleto destino;
  // Only the keys the reader takes are checked below.
  EXPECT_TRUE(destino.LerArqIni(origem.GravarArqIni(QString(), QString(), false)));
  ASSERT_EQ(destino.ListadeBoletos()->Count(), 1);
  const TCobTitulo* lido = destino.ListadeBoletos()->Items(0);
  EXPECT_EQ(lido->NumeroDocumento(), "1001");
  EXPECT_EQ(lido->Vencimento(), cob::EncodeDate(2024, 7, 15));
  EXPECT_EQ(lido->DataDocumento(), cob::EncodeDate(2024, 7, 1));
  EXPECT_EQ(lido->DataProcessamento(), cob::EncodeDate(2024, 7, 10));  // the date alone is written
  // Under Sicredi, "4567" comes back zero-padded as "04567".
  EXPECT_EQ(lido->NossoNumero(), "04567");
  EXPECT_EQ(lido->Carteira(), "1");
  EXPECT_EQ(lido->ValorDocumento(), cob::Money::FromCentavos(15000));
  EXPECT_EQ(lido->Sacado()->CNPJCPF(), "12345678909");
  EXPECT_EQ(lido->SeuNumero(), "SN");
  EXPECT_EQ(lido->DataMoraJuros(), cob::EncodeDate(2024, 7, 16));
  EXPECT_EQ(lido->DataBaixa(), 0);  // day 0 reads back as 0
  EXPECT_EQ(lido->ValorAbatimento(), cob::Money::FromCentavos(1234));
  EXPECT_DOUBLE_EQ(lido->ValorMoraJuros(), 0.05);
  // Writer and reader use different key names for the sacado's name, so it comes back empty.
  EXPECT_EQ(lido->Sacado()->NomeSacado(), "");  // written as Sacado.Nome, read from Sacado.NomeSacado
}

// Amounts are written from their digits: a value beyond a double's 15
// digits comes back to the cent, in the form the reader takes.
TEST_F(IniGravacao, LargeAmountsAreWrittenToTheCent) {
  TCobBoleto origem;
  origem.Banco()->SetTipoCobranca(cobSicred);
  teste::PreencherCedente(*origem.Cedente());
  TCobTitulo* t = teste::NovoTitulo(origem);
  // 12345678901234567 cents has 17 significant digits, more than a double holds exactly. It must
  // appear as 123456789012345,67 and read back unchanged.
  t->setValorDocumento(cob::Money::FromCentavos(12345678901234567));
  t->SetValorAbatimento(cob::Money::FromCentavos(150));
  t->SetValorDesconto(cob::Money::FromCentavos(5));
  const QString texto = origem.GravarArqIni(QString(), QString(), false);
  EXPECT_TRUE(texto.contains("\r\nValorDocumento=123456789012345,67\r\n")) << texto.toStdString();
  // Trailing zeros are dropped, but leading ones are not: 150 cents gives 1,5 and 5 cents gives
  // 0,05.
  EXPECT_TRUE(texto.contains("\r\nValorAbatimento=1,5\r\n"));
  EXPECT_TRUE(texto.contains("\r\nValorDesconto=0,05\r\n"));
  TCobBoleto destino;
  destino.LerArqIni(texto);
  EXPECT_EQ(destino.ListadeBoletos()->Items(0)->ValorDocumento(), cob::Money::FromCentavos(12345678901234567));
}

// A percentage held as money keeps its four decimals, and a small or a
// large interest is written in plain digits: the reader takes no exponent.
TEST_F(IniGravacao, FourDecimalsAndPlainNumbersReadBack) {
  struct Caso {
    const char* nome;
    cob::Money desconto;
    double juros;
    const char* descontoEscrito;
    const char* jurosEscrito;
  };
  // 11250 ten-thousandths give 1,125. INT64_MAX ten-thousandths give 922337203685477,5807. 1.5e20
  // is spelled out in 21 digits. 1.23456789012345e-9 is written with eight zeros after the comma.
  const Caso casos[] = {
      {"percentual de três casas", cob::Money::FromTenThousandths(11250), 0.033, "1,125", "0,033"},
      {"quatro casas", cob::Money::FromTenThousandths(1), 0.0000015, "0,0001", "0,0000015"},
      {"juros muito grandes", cob::Money::FromTenThousandths(9223372036854775807), 1.5e20, "922337203685477,5807",
       "150000000000000000000"},
      {"quinze algarismos", cob::Money(), 1.23456789012345e-9, "0", "0,00000000123456789012345"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto origem;
    origem.Banco()->SetTipoCobranca(cobSicred);
    TCobTitulo* t = teste::NovoTitulo(origem);
    t->SetValorDesconto(c.desconto);
    t->SetValorMoraJuros(c.juros);
    const QString texto = origem.GravarArqIni(QString(), QString(), false);
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\nValorDesconto=%1\r\n").arg(c.descontoEscrito))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\nValorMoraJuros=%1\r\n").arg(c.jurosEscrito))) << texto.toStdString();
    TCobBoleto destino;
    ASSERT_TRUE(destino.LerArqIni(texto));
    EXPECT_EQ(destino.ListadeBoletos()->Items(0)->ValorDesconto(), c.desconto);
    // Exact equality is required, so the written digits must parse back to the very same double.
    EXPECT_EQ(destino.ListadeBoletos()->Items(0)->ValorMoraJuros(), c.juros);
  }
}

// The ends of a double's range come back as the 15 digits written, never
// as an exponent or a value beyond a double the reader refuses.
TEST_F(IniGravacao, TheEndsOfADoubleReadBack) {
  struct Caso {
    double juros;
    double lido;
  };
  const Caso casos[] = {
      {std::numeric_limits<double>::max(), 1.79769313486231e308},  // its 15 digits rounded up lie beyond
      {1e308, 1e308},
      {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()},
      {1e-300, 1e-300},
      {-0.0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QString::number(c.juros, 'g', 17).toStdString());
    TCobBoleto origem;
    origem.Banco()->SetTipoCobranca(cobSicred);
    teste::NovoTitulo(origem)->SetValorMoraJuros(c.juros);
    const QString texto = origem.GravarArqIni(QString(), QString(), false);
    TCobBoleto destino;
    // kSemErro means the read raised nothing, so none of these values is refused.
    ASSERT_EQ(MensagemDe([&] { destino.LerArqIni(texto); }), teste::kSemErro);
    EXPECT_EQ(destino.ListadeBoletos()->Items(0)->ValorMoraJuros(), c.lido);
  }
}

// A value the reader refuses in its key (a sign, no digits at all) is
// still written as the title holds it, and the reader then refuses it,
// naming section, key and value: the asymmetry is the reader's, which takes
// no sign and no NaN or infinity.
TEST_F(IniGravacao, AValueTheReaderRefusesIsWrittenAndRefusedOnReading) {
  struct Caso {
    const char* chave;
    std::function<void(TCobTitulo&)> preparar;
    const char* escrito;
    // An empty motivo marks a key the reader does not read. Such a case checks only the written
    // line.
    QString motivo;  // empty: a key the reader does not read
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {"ValorDocumento", [](TCobTitulo& t) { t.setValorDocumento(cob::Money::FromCentavos(-1)); }, "-0,01",
       CobErros::kValorComSinal},
      {"ValorAbatimento", [](TCobTitulo& t) { t.SetValorAbatimento(cob::Money::FromTenThousandths(-1)); }, "-0,0001",
       CobErros::kValorComSinal},
      {"ValorDesconto", [](TCobTitulo& t) { t.SetValorDesconto(cob::Money::FromTenThousandths(INT64_MIN)); },
       "-922337203685477,5808", CobErros::kValorComSinal},
      {"ValorIOF", [](TCobTitulo& t) { t.SetValorIOF(cob::Money::FromCentavos(-150)); }, "-1,5",
       CobErros::kValorComSinal},
      {"ValorOutrasDespesas", [](TCobTitulo& t) { t.SetValorOutrasDespesas(cob::Money::FromCentavos(-1)); }, "-0,01",
       CobErros::kValorComSinal},
      {"ValorMoraJuros", [](TCobTitulo& t) { t.SetValorMoraJuros(-0.5); }, "-0,5", CobErros::kValorComSinal},
      {"ValorMoraJuros", [nan](TCobTitulo& t) { t.SetValorMoraJuros(nan); }, "NAN", CobErros::kNumeroInvalido},
      {"ValorMoraJuros", [inf](TCobTitulo& t) { t.SetValorMoraJuros(inf); }, "INF", CobErros::kNumeroInvalido},
      {"ValorMoraJuros", [inf](TCobTitulo& t) { t.SetValorMoraJuros(-inf); }, "-INF", CobErros::kValorComSinal},
      // Keys written for the return data only keep the same form.
      {"ValorRecebido", [](TCobTitulo& t) { t.SetValorRecebido(cob::Money::FromCentavos(-1)); }, "-0,01", QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + "=" + c.escrito);
    TCobBoleto boleto;
    boleto.Banco()->SetTipoCobranca(cobSicred);
    // A valid first title sits before the prepared one, so every refusal must name Titulo2.
    teste::NovoTitulo(boleto);
    c.preparar(*teste::NovoTitulo(boleto));
    QString texto;
    ASSERT_EQ(MensagemDe([&] { texto = boleto.GravarArqIni(QString(), QString(), false); }), teste::kSemErro);
    const QString linha = QString::fromLatin1(c.chave) + u'=' + QString::fromLatin1(c.escrito);
    bool escrita = false;
    // Lines end with CRLF. Splitting on '\n' leaves the '\r', which trimmed() removes before the
    // comparison.
    for (const QString& l : texto.split(u'\n')) escrita = escrita || l.trimmed() == linha;
    EXPECT_TRUE(escrita) << texto.toStdString();
    if (c.motivo.isEmpty()) continue;
    TCobBoleto destino;
    // The message names the section, the key, and the reason followed by the quoted written value.
    // For example, -INF is refused for its sign rather than as an invalid number.
    EXPECT_EQ(MensagemDe([&] { destino.LerArqIni(texto); }),
              CobErros::kIniValorRecusado.arg("Titulo2", c.chave, c.motivo + u'"' + c.escrito + u'"'));
  }
}

// Random titles through GravarArqIni and LerArqIni: every money and number
// key that both take in the same form comes back equal. Money to the
// ten-thousandth from its digits (the document's amount as its setter keeps
// it, in cents); the interest, a double, to the bit, for values of up to 15
// significant digits at any magnitude.
TEST_F(IniGravacao, RandomTitlesReadBackTheirMoneyAndNumbers) {
  // A fixed seed makes every run draw the same titles, so a failure can be reproduced.
  std::mt19937_64 sorteio(20260214);
  // Both bounds are inclusive.
  auto entre = [&sorteio](std::int64_t a, std::int64_t b) {
    return std::uniform_int_distribution<std::int64_t>(a, b)(sorteio);
  };
  // Up to 18 digits of ten-thousandths, so every magnitude Money holds,
  // zero and the ends of the range among them.
  auto dinheiro = [&]() {
    // Roughly one draw in ten is zero and one in ten lies within 3 of INT64_MAX. The rest are
    // uniform below 10^k for k from 1 to 18, and 10^18 still fits an int64.
    switch (entre(0, 9)) {
      case 0: return cob::Money();
      case 1: return cob::Money::FromTenThousandths(INT64_MAX - entre(0, 3));
      default: {
        std::int64_t limite = 1;
        for (std::int64_t k = entre(1, 18); k > 0; --k) limite *= 10;
        return cob::Money::FromTenThousandths(entre(0, limite - 1));
      }
    }
  };
  // 1 to 15 significant digits with the comma anywhere from 1E-25 to 1E25.
  auto numero = [&]() {
    // The first digit is 1 to 9, so there is never a leading zero. Up to 14 more digits follow,
    // giving 1 to 15 significant digits, and from_chars rounds the result to the nearest double.
    if (entre(0, 9) == 0) return 0.0;
    std::string digitos = std::to_string(entre(1, 9));
    for (std::int64_t k = entre(0, 14); k > 0; --k) digitos += char('0' + entre(0, 9));
    const std::string texto = digitos + "e" + std::to_string(entre(-25, 25));
    double valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
  };
  struct Chaves {
    cob::Money documento, abatimento, desconto, iof, outras;
    double juros;
  };
  const auto chaves = [](const TCobTitulo& t) {
    return Chaves{t.ValorDocumento(), t.ValorAbatimento(), t.ValorDesconto(), t.ValorIOF(), t.ValorOutrasDespesas(),
                  t.ValorMoraJuros()};
  };

  // The sweep builds 10 documents of 200 titles each, so one write and one read cover many values
  // together.
  for (int documento = 0; documento < 10; ++documento) {
    TCobBoleto origem;
    origem.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*origem.Cedente());
    for (int i = 0; i < 200; ++i) {
      TCobTitulo* t = teste::NovoTitulo(origem);
      const cob::Money valorDocumento = dinheiro();
      // The document's amount keeps its cents; one at the very end of
      // Money's range has no even cent within it.
      t->setValorDocumento(valorDocumento.TenThousandths() > INT64_MAX - 100 ? cob::Money() : valorDocumento);
      t->SetValorAbatimento(dinheiro());
      t->SetValorDesconto(dinheiro());
      t->SetValorIOF(dinheiro());
      t->SetValorOutrasDespesas(dinheiro());
      t->SetValorMoraJuros(numero());
    }
    const QString texto = origem.GravarArqIni(QString(), QString(), false);
    TCobBoleto destino;
    ASSERT_TRUE(destino.LerArqIni(texto));
    ASSERT_EQ(destino.ListadeBoletos()->Count(), origem.ListadeBoletos()->Count());
    for (int i = 0; i < origem.ListadeBoletos()->Count(); ++i) {
      // The reference is read from the origin title after its setters ran, so any rounding a
      // setter does is already included.
      const Chaves escrito = chaves(*origem.ListadeBoletos()->Items(i));
      const Chaves lido = chaves(*destino.ListadeBoletos()->Items(i));
      SCOPED_TRACE(QStringLiteral("documento %1, Titulo%2").arg(documento).arg(i + 1).toStdString());
      EXPECT_EQ(lido.documento, escrito.documento) << escrito.documento.ToString().toStdString();
      EXPECT_EQ(lido.abatimento, escrito.abatimento) << escrito.abatimento.ToString().toStdString();
      EXPECT_EQ(lido.desconto, escrito.desconto) << escrito.desconto.ToString().toStdString();
      EXPECT_EQ(lido.iof, escrito.iof) << escrito.iof.ToString().toStdString();
      EXPECT_EQ(lido.outras, escrito.outras) << escrito.outras.ToString().toStdString();
      // Exact equality of doubles checks the bits. The message shows 17 digits so that two values
      // that print the same at 15 can still be told apart.
      EXPECT_EQ(lido.juros, escrito.juros) << QString::number(escrito.juros, 'g', 17).toStdString();
    }
  }
}

}  // namespace
