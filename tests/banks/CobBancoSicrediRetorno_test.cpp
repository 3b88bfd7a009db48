// Sicredi return readers on hand-made return files: every field of every
// title, the beneficiary and file data taken from the header, and the
// refusals.
#include <gtest/gtest.h>

#include <vector>

#include "SicrediFixture.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"
#include "support/CnabGolden.h"

namespace {

using cob::EncodeDate;
using cob::Money;

using teste::Trocar;

QStringList Lista(std::initializer_list<const char*> ATextos) {
  QStringList lista;
  for (const char* t : ATextos) lista << QString::fromUtf8(t);
  return lista;
}

class SicrediRetorno : public Sicredi {
 protected:
  void SetUp() override {
    Sicredi::SetUp();
    boleto.SetNomeArqRetorno(QStringLiteral("retorno.ret"));
  }
  QStringList Arquivo(const char* ANome) { return teste::LinhasDeTeste(QString::fromLatin1(ANome)); }
  TCobTitulo* Titulo(int AIndice) { return boleto.ListadeBoletos()->Items(AIndice); }
  void Ler400(QStringList ALinhas) {
    boleto.SetLayoutRemessa(c400);
    Regras().LerRetorno400(ALinhas);
  }
  void Ler240(QStringList ALinhas) {
    boleto.SetLayoutRemessa(c240);
    Regras().LerRetorno240(ALinhas);
  }

  cob::FixedClock relogio{cob::EncodeDateTime(2024, 7, 20, 8, 0, 0)};
};

// What a return file gives a title; amounts in cents.
struct TituloLido {
  const char* nome;
  const char* carteira;
  const char* nossoNumero;
  const char* numeroDocumento;
  const char* seuNumero;
  const char* especieDoc;
  cob::TDateTime vencimento;
  std::int64_t valorDocumento, despesaCobranca, outrasDespesas, abatimento, desconto, iof, pago, recebido,
      outrosCreditos;
  double moraJuros;
  cob::TDateTime dataOcorrencia, dataCredito;
  TCobTipoOcorrencia ocorrencia;
  QStringList motivos, descricoes;
};

// Amounts compared as text, so that a failure shows them.
std::string Texto(Money AValor) { return AValor.ToString().toStdString(); }

void ConferirTitulo(const TituloLido& e, TCobTitulo* t) {
  SCOPED_TRACE(e.nome);
  EXPECT_EQ(t->Carteira().toStdString(), e.carteira);
  EXPECT_EQ(t->NossoNumero().toStdString(), e.nossoNumero);
  EXPECT_EQ(t->NumeroDocumento().toStdString(), e.numeroDocumento);
  EXPECT_EQ(t->SeuNumero().toStdString(), e.seuNumero);
  EXPECT_EQ(t->EspecieDoc().toStdString(), e.especieDoc);
  EXPECT_EQ(t->Vencimento(), e.vencimento);
  EXPECT_EQ(Texto(t->ValorDocumento()), Texto(Money::FromCentavos(e.valorDocumento)));
  EXPECT_EQ(Texto(t->ValorDespesaCobranca()), Texto(Money::FromCentavos(e.despesaCobranca)));
  EXPECT_EQ(Texto(t->ValorOutrasDespesas()), Texto(Money::FromCentavos(e.outrasDespesas)));
  EXPECT_EQ(Texto(t->ValorAbatimento()), Texto(Money::FromCentavos(e.abatimento)));
  EXPECT_EQ(Texto(t->ValorDesconto()), Texto(Money::FromCentavos(e.desconto)));
  EXPECT_EQ(Texto(t->ValorIOF()), Texto(Money::FromCentavos(e.iof)));
  EXPECT_EQ(Texto(t->ValorPago()), Texto(Money::FromCentavos(e.pago)));
  EXPECT_EQ(Texto(t->ValorRecebido()), Texto(Money::FromCentavos(e.recebido)));
  EXPECT_EQ(Texto(t->ValorOutrosCreditos()), Texto(Money::FromCentavos(e.outrosCreditos)));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros(), e.moraJuros);
  EXPECT_EQ(t->DataOcorrencia(), e.dataOcorrencia);
  EXPECT_EQ(t->DataCredito(), e.dataCredito);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo(), e.ocorrencia);
  EXPECT_EQ(t->MotivoRejeicaoComando(), e.motivos);
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando(), e.descricoes);
}

// ---------------------------------------------------------------- CNAB 400

TEST_F(SicrediRetorno, Cnab400TodosOsCamposDosTitulos) {
  Ler400(Arquivo("retorno/sicredi_400.ret"));

  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 7, 16));
  const TituloLido esperados[] = {
      {"carteira 1, liquidado, sem o digito do nosso numero", "1", "024200012", "1001      ", "1001      ", "DMI",
       EncodeDate(2024, 7, 15), 15000, 150, 25, 500, 1000, 0, 0, 13500, 10, 0.05, EncodeDate(2024, 7, 16),
       EncodeDate(2024, 7, 17), toRetornoLiquidado, Lista({"H5"}),
       Lista({"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"})},
      // Wallet 3: the whole nosso número, no due date, species or costs, one
      // motive.
      {"carteira 3, um motivo so", "3", "242000135", "1002      ", "1002      ", "DM", 0, 20000, 0, 0, 0, 0, 0, 0, 0, 0,
       0, EncodeDate(2024, 7, 16), 0, toRetornoRegistroConfirmado, Lista({"00"}),
       Lista({"00-Ocorrência aceita, entrada confirmada"})},
      {"carteira A, instrucao de protesto desprezada", "A", "024200014", "1003      ", "1003      ", "OS",
       EncodeDate(2024, 7, 25), 30000, 0, 0, 0, 0, 0, 0, 0, 0, 0, EncodeDate(2024, 7, 17), 0,
       toRetornoRecebimentoInstrucaoProtestar, Lista({"D"}), Lista({"D - Desprezado"})},
      // Slots 00, 00, 03, blank, 00: the first always, then only 03.
      {"motivos zero e branco depois do primeiro", "1", "024200015", "1004      ", "1004      ", "DM",
       EncodeDate(2024, 7, 31), 40000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, toRetornoRegistroConfirmado,
       Lista({"00", "03"}), Lista({"00-Ocorrência aceita, entrada confirmada", "03-Código da ocorrência inválido"})},
  };
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 4);
  for (int i = 0; i < 4; ++i) ConferirTitulo(esperados[i], Titulo(i));

  TCobBoletoPIXQRCode* pix = Titulo(0)->QrCode();
  EXPECT_EQ(pix->txId(), QStringLiteral("TxId0001aBc"));
  EXPECT_EQ(pix->url(), QStringLiteral("pix.sicredi.com.br/qr/v2/cobv/9d36b84f"));
  EXPECT_EQ(pix->emv(), QStringLiteral("00020101021226930014br.gov.bcb.pix2571pix.sicredi.com.br/qr/v2/cobv/9d36b84f"
                                       "5204000053039865802BR5909SINDICATO6012PORTO ALEGRE62070503***6304ABCD"));
  EXPECT_EQ(Titulo(1)->QrCode()->txId(), QString());

  // The checked beneficiary keeps what the header does not carry.
  EXPECT_EQ(Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(Cedente().TipoInscricao(), pJuridica);
  EXPECT_EQ(Cedente().CodigoCedente(), QStringLiteral("12345"));
  EXPECT_EQ(Cedente().Nome(), QStringLiteral("Sindicato dos Trabalhadores de Exemplo"));
  EXPECT_EQ(Cedente().Agencia(), QStringLiteral("0101"));
  EXPECT_EQ(Cedente().Conta(), QStringLiteral("12345"));
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 5);
}

TEST_F(SicrediRetorno, Cnab400NossoNumeroCompletoEPixSobreOMesmoTitulo) {
  boleto.SetLerNossoNumeroCompleto(true);
  QStringList linhas = Arquivo("retorno/sicredi_400.ret");
  // A second PIX record after the first overwrites the same title's data.
  linhas.insert(3, Trocar(linhas[2], 21, "SegundoTxId"));
  Ler400(teste::ComContagens(linhas));
  EXPECT_EQ(Titulo(0)->NossoNumero(), QStringLiteral("242000127"));
  EXPECT_EQ(Titulo(1)->NossoNumero(), QStringLiteral("242000135"));
  EXPECT_EQ(Titulo(0)->QrCode()->txId(), QStringLiteral("SegundoTxId"));
  EXPECT_EQ(Titulo(1)->QrCode()->txId(), QString());
}

TEST_F(SicrediRetorno, Cnab400ProtestoAceito) {
  QStringList linhas = Arquivo("retorno/sicredi_400.ret");
  linhas[4] = Trocar(linhas[4], 295, "A");
  Ler400(linhas);
  EXPECT_EQ(Titulo(2)->MotivoRejeicaoComando(), Lista({"A"}));
  EXPECT_EQ(Titulo(2)->DescricaoMotivoRejeicaoComando(), Lista({"A - Aceito"}));
}

TEST_F(SicrediRetorno, Cnab400CpfOuCnpjDoHeader) {
  struct Caso {
    const char* nome;
    const char* campo;     // positions 32-45
    const char* cnpjCpf;   // the beneficiary's afterwards
    TCobPessoa tipo;
  };
  // 478.777.209-04 is a CPF whose digits, zero-filled to 14, also pass as
  // the CNPJ 00.047.877/7209-04.
  const Caso casos[] = {
      {"cnpj", "11444777000161", "11.444.777/0001-61", pJuridica},
      {"cpf com tres zeros a frente", "00012345678909", "123.456.789-09", pFisica},
      {"dez zeros deixam o do cedente", "00000000001234", "11.222.333/0001-81", pJuridica},
      {"cpf que tambem passa por cnpj, cedente empresa", "00047877720904", "00.047.877/7209-04", pJuridica},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cedente().SetTipoInscricao(pJuridica);
    Cedente().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    // Only the header and the trailer: no titles, the beneficiary still
    // taken from the header.
    const QStringList linhas = Arquivo("retorno/sicredi_400.ret");
    Ler400(teste::ComContagens({Trocar(linhas[0], 32, c.campo), linhas.last()}));
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
    EXPECT_EQ(Cedente().CNPJCPF().toStdString(), c.cnpjCpf);
    EXPECT_EQ(Cedente().TipoInscricao(), c.tipo);
  }
}

// A person's CPF stands zero-filled to 14 digits in the header. For about
// one CPF in seventy those digits also pass as a CNPJ: when they are the
// CPF the beneficiary had before the read, it stays that person; another
// person's beneficiary takes the header's digits as the CNPJ they pass for.
TEST_F(SicrediRetorno, Cnab400CpfQueTambemPassaPorCnpj) {
  struct Caso {
    const char* nome;
    TCobPessoa tipoAntes;
    const char* cnpjCpfAntes;
    bool leCedente;
    const char* campo;    // positions 32-45
    const char* cnpjCpf;  // the beneficiary's afterwards
    TCobPessoa tipo;
  };
  const Caso casos[] = {
      {"o cpf do cedente", pFisica, "478.777.209-04", false, "00047877720904", "478.777.209-04", pFisica},
      {"o cpf do cedente, lendo o cedente do arquivo", pFisica, "478.777.209-04", true, "00047877720904",
       "478.777.209-04", pFisica},
      {"o cpf do cedente so em digitos", pFisica, "47877720904", false, "00047877720904", "478.777.209-04", pFisica},
      // Eleven digits are a CPF whatever the kind set before them.
      {"cpf num cedente marcado empresa", pJuridica, "478.777.209-04", false, "00047877720904", "478.777.209-04",
       pFisica},
      {"cpf de outra pessoa", pFisica, "123.456.789-09", true, "00047877720904", "00.047.877/7209-04", pJuridica},
      {"cedente sem cpf", pFisica, "", true, "00047877720904", "00.047.877/7209-04", pJuridica},
      // A CPF that does not pass as a CNPJ is a CPF, as ever.
      {"outro cpf do arquivo", pFisica, "478.777.209-04", true, "00012345678909", "123.456.789-09", pFisica},
      // 000.000.001-91 zero-filled is 00.000.000/0001-91, a CNPJ of ten
      // leading zeros, which leaves the beneficiary's number as it is: the
      // person keeps its kind with it, and so does the company.
      {"cpf de sete zeros a frente", pFisica, "000.000.001-91", false, "00000000000191", "000.000.001-91", pFisica},
      {"cnpj de dez zeros a frente", pJuridica, "00.000.000/0001-91", false, "00000000000191", "00.000.000/0001-91",
       pJuridica},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    boleto.SetLeCedenteRetorno(c.leCedente);
    Cedente().SetTipoInscricao(c.tipoAntes);
    Cedente().SetCNPJCPF(QString::fromLatin1(c.cnpjCpfAntes));
    const QStringList linhas = Arquivo("retorno/sicredi_400.ret");
    Ler400(teste::ComContagens({Trocar(linhas[0], 32, c.campo), linhas.last()}));
    EXPECT_EQ(Cedente().CNPJCPF().toStdString(), c.cnpjCpf);
    EXPECT_EQ(Cedente().TipoInscricao(), c.tipo);
  }
}

// The header's beneficiary code names the remittance file the beneficiary
// sends next: a code that is not digits ("../ab" would write it a folder
// up) refuses the file in both layouts, with or without LeCedenteRetorno,
// naming the line and the field, and the beneficiary keeps its own.
TEST_F(SicrediRetorno, CodigoDoCedenteQueNaoEDigitosRecusado) {
  struct Caso {
    const char* nome;
    TCobLayoutRemessa layout;
    bool leCedente;
    const char* codigo;  // 27-31 (CNAB 400) or 33-37 (CNAB 240)
    const char* mensagem;
  };
  const Caso casos[] = {
      {"400, pasta acima", c400, true, "../ab",
       "Arquivo de retorno, linha 1, campo CodigoCedente: \"../ab\" não é um código de beneficiário (só dígitos)"},
      {"400, letra, sem LeCedenteRetorno", c400, false, "1234A",
       "Arquivo de retorno, linha 1, campo CodigoCedente: \"1234A\" não é um código de beneficiário (só dígitos)"},
      {"400, em branco", c400, true, "     ",
       "Arquivo de retorno, linha 1, campo CodigoCedente: \"     \" não é um código de beneficiário (só dígitos)"},
      {"400, branco no meio", c400, true, "12 45",
       "Arquivo de retorno, linha 1, campo CodigoCedente: \"12 45\" não é um código de beneficiário (só dígitos)"},
      {"240, pasta acima", c240, true, "../ab",
       "Arquivo de retorno, linha 1, campo CodigoCedente: \"../ab\" não é um código de beneficiário (só dígitos)"},
      {"240, sinal, sem LeCedenteRetorno", c240, false, "+2345",
       "Arquivo de retorno, linha 1, campo CodigoCedente: \"+2345\" não é um código de beneficiário (só dígitos)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    boleto.SetLeCedenteRetorno(c.leCedente);
    Cedente().SetCodigoCedente(QStringLiteral("12345"));
    QStringList linhas = Arquivo(c.layout == c400 ? "retorno/sicredi_400.ret" : "retorno/sicredi_240.ret");
    linhas[0] = Trocar(linhas[0], c.layout == c400 ? 27 : 33, QString::fromLatin1(c.codigo));
    EXPECT_EQ(Recusa([&] { c.layout == c400 ? Ler400(linhas) : Ler240(linhas); }), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
    EXPECT_EQ(Cedente().CodigoCedente(), QStringLiteral("12345"));
  }
}

// The header's code is compared as a number, as the remittance writes it
// zero-filled: "623" is "00623".
TEST_F(SicrediRetorno, Cnab400CodigoDoCedenteComparadoComoNumero) {
  struct Caso {
    const char* doCedente;
    const char* doArquivo;  // positions 27-31
  };
  const Caso casos[] = {{"623", "00623"}, {"00623", "623  "}, {"12.345", "12345"},
                           {" 31207", "31207"}, {"31207 ", "31207"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.doCedente) + " / " + c.doArquivo);
    Cedente().SetCodigoCedente(QString::fromLatin1(c.doCedente));
    const QStringList linhas = Arquivo("retorno/sicredi_400.ret");
    Ler400(teste::ComContagens({Trocar(linhas[0], 27, c.doArquivo), linhas.last()}));
    EXPECT_EQ(Cedente().CodigoCedente(), QString::fromLatin1(c.doArquivo).trimmed());
  }
}

TEST_F(SicrediRetorno, Cnab400DeOutroCedenteComLeCedenteRetorno) {
  boleto.SetLeCedenteRetorno(true);
  QStringList linhas = Arquivo("retorno/sicredi_400.ret");
  linhas[0] = Trocar(linhas[0], 27, "54321");
  Ler400(linhas);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 4);
  EXPECT_EQ(Cedente().CodigoCedente(), QStringLiteral("54321"));
  // The header carries no name, agency or account: another beneficiary's
  // are not kept.
  EXPECT_EQ(Cedente().Nome(), QString());
  EXPECT_EQ(Cedente().Agencia(), QString());
  EXPECT_EQ(Cedente().AgenciaDigito(), QString());
  EXPECT_EQ(Cedente().Conta(), QString());
  EXPECT_EQ(Cedente().ContaDigito(), QString());
}

TEST_F(SicrediRetorno, Cnab400Recusas) {
  const QStringList arquivo = Arquivo("retorno/sicredi_400.ret");
  struct Caso {
    const char* nome;
    QStringList linhas;
    const char* codigoCedente;
    QString mensagem;
  };
  const std::vector<Caso> casos = {
      {"outro banco", {Trocar(arquivo[0], 77, "341"), arquivo.last()}, "12345",
       QStringLiteral("\"retorno.ret\" não é um arquivo de retorno do Sicredi")},
      {"outro codigo", {Trocar(arquivo[0], 27, "12346"), arquivo.last()}, "12345",
       QStringLiteral("Agencia\\Conta do arquivo inválido")},
      {"pix antes de qualquer titulo", {arquivo[0], arquivo[2], arquivo.last()}, "12345",
       QStringLiteral("Registro PIX (tipo 8) sem registro de título antes dele no arquivo de retorno, linha 2")},
      {"cpf invalido", {Trocar(arquivo[0], 32, "00012345678900"), arquivo.last()}, "12345",
       CobErros::kCPFInvalido},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cedente().SetCodigoCedente(QString::fromLatin1(c.codigoCedente));
    EXPECT_EQ(Recusa([&] { Ler400(teste::ComContagens(c.linhas)); }), c.mensagem);
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 5);
  }
}

// The motives the bank lists with an occurrence get their texts, in both
// layouts (the first title of each file, its occurrence and motives
// rewritten).
TEST_F(SicrediRetorno, MotivosListadosPeloBancoTemSeusTextos) {
  struct Caso {
    TCobLayoutRemessa layout;
    const char* ocorrencia;
    const char* motivos;  // the five slots, ten characters
    QStringList codigos;
    QStringList descricoes;
  };
  const Caso casos[] = {
      {c400, "12", "00        ", Lista({"00"}), Lista({"00-Ocorrência aceita, abatimento concedido"})},
      {c400, "13", "00        ", Lista({"00"}), Lista({"00-Ocorrência aceita, abatimento cancelado"})},
      {c400, "14", "00        ", Lista({"00"}), Lista({"00-Ocorrência aceita, vencimento alterado"})},
      {c400, "29", "M2        ", Lista({"M2"}), Lista({"M2-Não reconhecimento da dívida pelo sacado"})},
      {c400, "35", "M1        ", Lista({"M1"}), Lista({"M1-Reconhecimento da dívida pelo sacado"})},
      {c240, "09", "0910111213", Lista({"09", "10", "11", "12", "13"}),
       Lista({"09 - Comandada banco", "10 - Comandada cliente arquivo", "11 - Comandada cliente on-line",
              "12 - Decurso prazo - cliente", "13 - Decurso prazo - banco"})},
      {c240, "09", "1415      ", Lista({"14", "15"}), Lista({"14 - Protestado", "15 - Título excluído"})},
      {c240, "27", "01        ", Lista({"01"}), Lista({"01 - Alteração de carteira"})},
      {c240, "84", "N1N5      ", Lista({"N1", "N5"}), Lista({"N1 - Decurso de prazo", "N5 - Diversos"})},
      {c240, "85", "N4        ", Lista({"N4"}), Lista({"N4 - Devolução de comunicado pelos correios"})},
      {c240, "81", "S1        ", Lista({"S1"}), Lista({"S1 - Rejeitado pela empresa de negativação parceira."})},
      {c240, "83", "S1        ", Lista({"S1"}), Lista({"S1 - Rejeitado pela empresa de negativação parceira."})},
      {c240, "02", "CZL6      ", Lista({"CZ", "L6"}),
       Lista({"CZ - Instrução Inválida",
              "L6 - Tipo de comando de instrução inválida para beneficiário pessoa física."})},
      {c240, "06", "15        ", Lista({"15"}), Lista({"15 - Título excluído"})},
      {c400, "03", "1729M3    ", Lista({"17", "29", "M3"}),
       Lista({"17-Data de vencimento anterior à data de emissão", "29-Valor do desconto maior/igual ao valor do título",
              "M3-Inclusão de desconto 2 e desconto 3 inválidos"})},
      {c400, "27", "D3        ", Lista({"D3"}), Lista({"D3-Título possui instrução de baixa pendente de confirmação"})},
      {c400, "30", "H4        ", Lista({"H4"}), Lista({"H4-Alteração de carteira"})},
      {c400, "32", "X9        ", Lista({"X9"}), Lista({"X9-Pago com cheque – bloqueado 96 horas"})},
      {c400, "28", "B3F5      ", Lista({"B3", "F5"}),
       Lista({"B3-Tarifa de registro de entrada do título", "F5-Tarifa de entrada na rede SICREDI"})},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.layout == c240 ? "240 " : "400 ") + c.ocorrencia + " " + c.motivos);
    if (c.layout == c400) {
      QStringList linhas = Arquivo("retorno/sicredi_400.ret");
      linhas[1] = Trocar(Trocar(linhas[1], 109, c.ocorrencia), 319, c.motivos);
      Ler400(linhas);
    } else {
      QStringList linhas = Arquivo("retorno/sicredi_240.ret");
      linhas[2] = Trocar(Trocar(linhas[2], 16, c.ocorrencia), 214, c.motivos);
      Ler240(linhas);
    }
    EXPECT_EQ(Titulo(0)->MotivoRejeicaoComando(), c.codigos);
    EXPECT_EQ(Titulo(0)->DescricaoMotivoRejeicaoComando(), c.descricoes);
  }
}

// A title's motives and their texts are the same whether it is read alone or
// after titles with the same motives under the same or another occurrence,
// or with other motives; and each title's lists are its own.
TEST_F(SicrediRetorno, MotivosDeTitulosSeguidosSaoOsDeCadaUm) {
  struct Lido {
    const char* ocorrencia;
    const char* motivos;  // the five slots, ten characters
  };
  // The second and third titles: the same motive under occurrences that
  // describe it differently.
  const Lido titulos400[] = {
      {"12", "00        "}, {"12", "00        "}, {"13", "00        "}, {"13", "00  03    "},
      {"13", "00  03    "}, {"19", "00        "}, {"13", "00        "},
  };
  const Lido titulos240[] = {
      {"09", "14        "}, {"09", "14        "}, {"27", "14        "}, {"27", "14  01    "},
      {"27", "14  01    "}, {"19", "14        "}, {"27", "14        "},
  };
  for (const TCobLayoutRemessa layout : {c400, c240}) {
    SCOPED_TRACE(layout == c240 ? "240" : "400");
    const auto& titulos = layout == c240 ? titulos240 : titulos400;
    const QStringList golden = Arquivo(layout == c240 ? "retorno/sicredi_240.ret" : "retorno/sicredi_400.ret");
    // The lines of one title: CNAB 400 its record "1"; CNAB 240 its
    // segments T and U.
    const auto linhasDoTitulo = [&](const Lido& ATitulo) {
      if (layout == c400)
        return QStringList{Trocar(Trocar(golden[1], 109, ATitulo.ocorrencia), 319, ATitulo.motivos)};
      return QStringList{Trocar(Trocar(golden[2], 16, ATitulo.ocorrencia), 214, ATitulo.motivos), golden[3]};
    };
    const auto ler = [&](const std::vector<Lido>& ATitulos) {
      QStringList linhas = golden.mid(0, layout == c240 ? 2 : 1);
      for (const Lido& t : ATitulos) linhas += linhasDoTitulo(t);
      linhas += golden.mid(golden.size() - (layout == c240 ? 2 : 1));
      linhas = teste::ComContagens(linhas);
      if (layout == c240)
        Ler240(linhas);
      else
        Ler400(linhas);
    };

    std::vector<QStringList> codigos, descricoes;
    for (const Lido& t : titulos) {
      ler({t});
      codigos.push_back(Titulo(0)->MotivoRejeicaoComando());
      descricoes.push_back(Titulo(0)->DescricaoMotivoRejeicaoComando());
    }
    EXPECT_NE(descricoes[1], descricoes[2]);  // the same motive under another occurrence

    ler(std::vector<Lido>(std::begin(titulos), std::end(titulos)));
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), static_cast<int>(std::size(titulos)));
    for (int i = 0; i < static_cast<int>(std::size(titulos)); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Titulo(i)->MotivoRejeicaoComando(), codigos[i]);
      EXPECT_EQ(Titulo(i)->DescricaoMotivoRejeicaoComando(), descricoes[i]);
    }
    Titulo(0)->MotivoRejeicaoComando().append(QStringLiteral("XX"));
    Titulo(0)->DescricaoMotivoRejeicaoComando()[0] = QStringLiteral("mudada");
    EXPECT_EQ(Titulo(1)->MotivoRejeicaoComando(), codigos[1]);
    EXPECT_EQ(Titulo(1)->DescricaoMotivoRejeicaoComando(), descricoes[1]);
  }
}

// ---------------------------------------------------------------- CNAB 240

TEST_F(SicrediRetorno, Cnab240TodosOsCamposDosTitulos) {
  Ler240(Arquivo("retorno/sicredi_240.ret"));

  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 7, 16));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 7, 17));
  const TituloLido esperados[] = {
      {"pessoa fisica, liquidado com pix", "1", "024200012", "1001", "SN-1", "DM", EncodeDate(2024, 7, 15), 15000,
       150, 25, 500, 1000, 12, 13500, 13350, 10, 0.05, EncodeDate(2024, 7, 16), EncodeDate(2024, 7, 17),
       toRetornoLiquidado, Lista({"04"}), Lista({"04 - Compensação eletrônica"})},
      // A blank credit date is the occurrence's; a first motive of 00
      // with the others blank is read.
      {"pessoa juridica, credito em branco", "1", "024200013", "1002", "", "DM", EncodeDate(2024, 7, 20), 20000, 0, 0,
       0, 0, 0, 0, 0, 0, 0, EncodeDate(2024, 7, 16), EncodeDate(2024, 7, 16), toRetornoRegistroConfirmado,
       Lista({"00"}), Lista({"00 - Outros motivos"})},
      {"outra pessoa, datas zeradas, motivos com branco no meio", "1", "024200014", "1003", "", "DM",
       EncodeDate(2024, 7, 25), 30000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, toRetornoRegistroRecusado,
       Lista({"01", "A1", "P1", "00"}),
       Lista({"01 - Código do banco inválido", "A1 - Rejeição da alteração do número controle do participante",
              "P1 -  Confirmado COM QrCode", "00 - Outros motivos"})},
  };
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
  for (int i = 0; i < 3; ++i) ConferirTitulo(esperados[i], Titulo(i));

  struct Sacado {
    TCobPessoa pessoa;
    const char* cnpjCpf;
    const char* nome;
  };
  const Sacado sacados[] = {
      {pFisica, "12345678909", "MARIA DA CONCEICAO"},
      {pJuridica, "11444777000161", "PADARIA PAO QUENTE"},
      {pOutras, "123456789012345", "EMPRESA DO EXTERIOR"},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(sacados[i].nome);
    EXPECT_EQ(Titulo(i)->Sacado()->Pessoa(), sacados[i].pessoa);
    EXPECT_EQ(Titulo(i)->Sacado()->CNPJCPF().toStdString(), sacados[i].cnpjCpf);
    EXPECT_EQ(Titulo(i)->Sacado()->NomeSacado().toStdString(), sacados[i].nome);
  }

  TCobBoletoPIXQRCode* pix = Titulo(0)->QrCode();
  EXPECT_EQ(pix->url(), QStringLiteral("pix.sicredi.com.br/qr/v2/cobv/9d36b84f"));
  EXPECT_EQ(pix->txId(), QStringLiteral("TxId0001aBc"));
  // Built from the URL and the beneficiary: the header's name, the city
  // and postal code the beneficiary has (checked by hand, CRC included).
  EXPECT_EQ(pix->emv(), QStringLiteral("00020101021226600014br.gov.bcb.pix2538pix.sicredi.com.br/qr/v2/cobv/9d36b84f"
                                       "5204000053039865802BR5925SINDICATO DOS TRABALHADOR6012Porto Alegre6108900100"
                                       "0062070503***63049C9E"));
  EXPECT_EQ(Titulo(1)->QrCode()->url(), QString());  // no segment Y before the next T

  EXPECT_EQ(Cedente().Nome(), QStringLiteral("SINDICATO DOS TRABALHADORES DE"));
  EXPECT_EQ(Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(Cedente().CodigoCedente(), QStringLiteral("12345"));
  EXPECT_EQ(Cedente().Agencia(), QStringLiteral("0101"));
  EXPECT_EQ(Cedente().AgenciaDigito(), QStringLiteral("2"));
  EXPECT_EQ(Cedente().Conta(), QStringLiteral("12345"));
  EXPECT_EQ(Cedente().ContaDigito(), QStringLiteral("6"));
  EXPECT_EQ(Cedente().TipoInscricao(), pJuridica);
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 5);
}

TEST_F(SicrediRetorno, Cnab240NossoNumeroCompletoECreditoDoLoteAusente) {
  boleto.SetLerNossoNumeroCompleto(true);
  boleto.SetDataCreditoLanc(EncodeDate(2020, 1, 1));
  QStringList linhas = Arquivo("retorno/sicredi_240.ret");
  linhas[1] = Trocar(linhas[1], 200, "00000000");
  Ler240(linhas);
  EXPECT_EQ(Titulo(0)->NossoNumero(), QStringLiteral("242000127"));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2020, 1, 1));
}

// A person's file: the CPF stands at 22-32, and the beneficiary stays a
// person, so the same file reads again.
TEST_F(SicrediRetorno, Cnab240CedentePessoaFisicaLeDuasVezes) {
  Cedente().SetTipoInscricao(pFisica);
  Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
  QStringList linhas = Arquivo("retorno/sicredi_240.ret");
  linhas[0] = Trocar(linhas[0], 18, "100012345678909");
  for (int leitura = 1; leitura <= 2; ++leitura) {
    SCOPED_TRACE(leitura);
    Ler240(linhas);
    EXPECT_EQ(Cedente().CNPJCPF(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(Cedente().TipoInscricao(), pFisica);
  }
}

// The beneficiary's kind is the file's (position 18), whatever the
// beneficiary was before the read: a CPF at 22-32, a CNPJ at 19-32.
TEST_F(SicrediRetorno, Cnab240TipoDoCedenteVemDoArquivo) {
  struct Caso {
    const char* nome;
    TCobPessoa antes;
    const char* campo;  // positions 18-32
    const char* cnpjCpf;
    TCobPessoa depois;
  };
  const Caso casos[] = {
      {"cpf num cedente empresa", pJuridica, "100012345678909", "123.456.789-09", pFisica},
      {"cnpj num cedente pessoa", pFisica, "211222333000181", "11.222.333/0001-81", pJuridica},
      {"cnpj num cedente empresa", pJuridica, "211222333000181", "11.222.333/0001-81", pJuridica},
      // No kind in the file: the beneficiary's own decides, as before.
      {"sem tipo, cedente empresa", pJuridica, "011222333000181", "11.222.333/0001-81", pJuridica},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cedente().SetTipoInscricao(c.antes);
    Cedente().SetCNPJCPF(c.antes == pFisica ? QStringLiteral("987.654.321-00") : QStringLiteral("11.444.777/0001-61"));
    QStringList linhas = Arquivo("retorno/sicredi_240.ret");
    linhas[0] = Trocar(linhas[0], 18, c.campo);
    Ler240(linhas);
    EXPECT_EQ(Cedente().CNPJCPF().toStdString(), c.cnpjCpf);
    EXPECT_EQ(Cedente().TipoInscricao(), c.depois);
  }
}

TEST_F(SicrediRetorno, Cnab240CodigoDoCedenteComparadoComoNumero) {
  Cedente().SetCodigoCedente(QStringLiteral("0012345"));
  Ler240(Arquivo("retorno/sicredi_240.ret"));
  EXPECT_EQ(Cedente().CodigoCedente(), QStringLiteral("12345"));
}

TEST_F(SicrediRetorno, Cnab240DeOutroCedenteComLeCedenteRetorno) {
  boleto.SetLeCedenteRetorno(true);
  QStringList linhas = Arquivo("retorno/sicredi_240.ret");
  linhas[0] = Trocar(linhas[0], 33, "54321");
  linhas[0] = Trocar(linhas[0], 54, "0202");
  Ler240(linhas);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 3);
  EXPECT_EQ(Cedente().CodigoCedente(), QStringLiteral("54321"));
  EXPECT_EQ(Cedente().Agencia(), QStringLiteral("0202"));
}

TEST_F(SicrediRetorno, Cnab240Recusas) {
  const QStringList arquivo = Arquivo("retorno/sicredi_240.ret");
  struct Caso {
    const char* nome;
    QStringList linhas;
    QString mensagem;
  };
  const std::vector<Caso> casos = {
      {"outro banco", {Trocar(arquivo[0], 1, "341"), arquivo.last()},
       QStringLiteral("\"retorno.ret\" não é um arquivo de retorno do(a) SICREDI")},
      {"outra agencia", {Trocar(arquivo[0], 54, "0102"), arquivo.last()},
       QStringLiteral("Agencia: 0102 \\ Conta: 12345 do arquivo não correspondem aos dados do Cedente!")},
      {"outro codigo", {Trocar(arquivo[0], 33, "12346"), arquivo.last()},
       QStringLiteral("Agencia: 0101 \\ Conta: 12346 do arquivo não correspondem aos dados do Cedente!")},
      {"segmento T sem U antes do trailer", {arquivo[0], arquivo[1], arquivo[2], arquivo.last()},
       CobErros::kRegistroRetornoInesperado.arg(4).arg(CobErros::kRegistroDoTipo.arg(QStringLiteral("9")),
                                                       CobErros::kEsperadoSegmentoU.arg(3))},
      // Any character but "1" and "2" is another kind of payer, but a
      // control character is none.
      {"tipo do sacado NUL",
       [&] {
         QStringList l = arquivo;
         l[2] = Trocar(l[2], 133, QString(QChar(0)));
         return l;
       }(),
       CobErros::kCaractereDeControleRetorno.arg(3).arg(QStringLiteral("TipoSacado")).arg(0).arg(133)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    boleto.ListadeBoletos()->Clear();
    teste::NovoTitulo(boleto);
    EXPECT_EQ(Recusa([&] { Ler240(teste::ComContagens(c.linhas)); }), c.mensagem);
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 5);
  }
}

// The payer's kind at position 133: "1" a person (CPF at 138-148), "2" a
// company (CNPJ at 135-148); any other character, a digit, a letter or a
// blank, is another kind with the whole 134-148 as the file gives it.
TEST_F(SicrediRetorno, Cnab240TipoDoSacadoQualquerOutroEOutras) {
  struct Caso {
    const char* tipo;
    TCobPessoa pessoa;
    const char* cnpjCpf;
  };
  const Caso casos[] = {
      {"1", pFisica, "12345678909"},     {"2", pJuridica, "00012345678909"}, {"0", pOutras, "000012345678909"},
      {"3", pOutras, "000012345678909"}, {"9", pOutras, "000012345678909"},  {"X", pOutras, "000012345678909"},
      {" ", pOutras, "000012345678909"}, {"j", pOutras, "000012345678909"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("tipo \"") + c.tipo + '"');
    QStringList linhas = Arquivo("retorno/sicredi_240.ret");
    linhas[2] = Trocar(linhas[2], 133, c.tipo);
    Ler240(linhas);
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
    EXPECT_EQ(Titulo(0)->Sacado()->Pessoa(), c.pessoa);
    EXPECT_EQ(Titulo(0)->Sacado()->CNPJCPF().toStdString(), c.cnpjCpf);
  }
}

// The credit date of segment U (146-153): a blank day (146-147) is the
// occurrence date (138-145), whatever follows it; a date of zeros is no
// date.
TEST_F(SicrediRetorno, Cnab240CreditoEmBrancoEODiaDaOcorrencia) {
  struct Caso {
    const char* nome;
    const char* ocorrencia;  // 138-145
    const char* credito;     // 146-153
    cob::TDateTime esperado;
    QString mensagem;
  };
  const Caso casos[] = {
      {"em branco", "03082024", "        ", EncodeDate(2024, 8, 3), {}},
      {"dia em branco, resto em zeros", "28022023", "  000000", EncodeDate(2023, 2, 28), {}},
      {"em branco, ocorrencia em branco", "        ", "        ", 0, {}},
      {"zeros", "03082024", "00000000", 0, {}},
      // Only the first character blank: the day is not blank, and a
      // field of zeros and blanks is no date.
      {"um branco e zeros", "03082024", " 0000000", 0, {}},
      {"uma data", "03082024", "05082024", EncodeDate(2024, 8, 5), {}},
      {"dia em branco e o resto uma data", "03082024", "  082024", EncodeDate(2024, 8, 3), {}},
      {"dia em branco, resto que nao e data", "17072024", "  9913X7", EncodeDate(2024, 7, 17), {}},
      {"dia em branco, ocorrencia em outro titulo", "01012025", "  122024", EncodeDate(2025, 1, 1), {}},
      {"dia com um digito e um branco", "03082024", "5 082024", 0,
       QStringLiteral("Arquivo de retorno, linha 4, campo DataCredito: \"5 082024\" não é uma data")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QStringList linhas = Arquivo("retorno/sicredi_240.ret");
    linhas[3] = Trocar(Trocar(linhas[3], 138, c.ocorrencia), 146, c.credito);
    if (!c.mensagem.isEmpty()) {
      EXPECT_EQ(Recusa([&] { Ler240(linhas); }), c.mensagem);
      EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
      continue;
    }
    Ler240(linhas);
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
    EXPECT_EQ(Titulo(0)->DataCredito(), c.esperado);
  }
}

// A segment Y with a URL builds the title's PIX payload from the URL and
// the beneficiary (the name the header gives, the city and postal code the
// beneficiary has); where the beneficiary has no name or city for a
// payload, or the URL is one no payload can carry, the URL and the
// transaction id are kept, the payload stays empty and the read goes on.
// A URL without its transaction id refuses the file; a blank URL leaves
// the PIX data.
TEST_F(SicrediRetorno, Cnab240SegmentoYMontaOPix) {
  const char* kTxId = "TxId0001aBc";
  struct Caso {
    const char* nome;
    const char* cidade;
    const char* nomeNoHeader;  // positions 73-102; nullptr: the file's
    const char* url;           // positions 82-158; nullptr: the file's
    const char* txId;          // positions 159-193
    QString mensagem;          // empty: the file reads
    const char* url_, *txId_, *emv;
  };
  const QString semRecusa;
  const Caso casos[] = {
      // Built by hand: 26 holds 00 "br.gov.bcb.pix" and 25 the URL; 59 the
      // header's name cut to 25; 60 the city; 61 the postal code's digits;
      // the CRC-16 of everything before it, "6304" included.
      {"com cidade", "Canoas", nullptr, nullptr, kTxId, semRecusa, "pix.sicredi.com.br/qr/v2/cobv/9d36b84f", kTxId,
       "00020101021226600014br.gov.bcb.pix2538pix.sicredi.com.br/qr/v2/cobv/9d36b84f5204000053039865802BR5925SINDICATO "
       "DOS TRABALHADOR6006Canoas61089201000062070503***63047EF4"},
      {"url com https", "Canoas", nullptr, "https://pix.sicredi.com.br/qr/v2/cobv/9d36b84f", kTxId, semRecusa,
       "https://pix.sicredi.com.br/qr/v2/cobv/9d36b84f", kTxId,
       "00020101021226600014br.gov.bcb.pix2538pix.sicredi.com.br/qr/v2/cobv/9d36b84f5204000053039865802BR5925SINDICATO "
       "DOS TRABALHADOR6006Canoas61089201000062070503***63047EF4"},
      {"sem cidade", "", nullptr, nullptr, kTxId, semRecusa, "pix.sicredi.com.br/qr/v2/cobv/9d36b84f", kTxId, ""},
      {"cidade em branco", "   ", nullptr, nullptr, kTxId, semRecusa, "pix.sicredi.com.br/qr/v2/cobv/9d36b84f", kTxId,
       ""},
      {"sem nome no header", "Canoas", "                              ", nullptr, kTxId, semRecusa,
       "pix.sicredi.com.br/qr/v2/cobv/9d36b84f", kTxId, ""},
      {"url sem txid", "Canoas", nullptr, nullptr, "           ", QStringLiteral("URL e TXID é obrigatório!"), "", "",
       ""},
      {"url sem txid e sem cidade", "", nullptr, nullptr, "           ",
       QStringLiteral("URL e TXID é obrigatório!"), "", "", ""},
      {"url que o QR Code nao leva", "Canoas", nullptr, "http://pix.sicredi.com.br/x", kTxId, semRecusa,
       "http://pix.sicredi.com.br/x", kTxId, ""},
      {"url com letra acentuada", "Canoas", nullptr, "pix.sicredi.com.br/qr/cobrança/9d36", kTxId, semRecusa,
       "pix.sicredi.com.br/qr/cobrança/9d36", kTxId, ""},
      {"url com letra acentuada no servidor", "Canoas", nullptr, "https://pix.sicrédi.com.br/x", kTxId, semRecusa,
       "https://pix.sicrédi.com.br/x", kTxId, ""},
      {"url em branco", "Canoas", nullptr, "", kTxId, semRecusa, "", "", ""},
      // The whole field: 77 characters, as many as the payload carries.
      {"url de 77 caracteres", "Canoas", nullptr,
       "pix.sicredi.com.br/qr/v2/cobv/0123456789abcdef0123456789abcdef0123456789abcde", kTxId, semRecusa,
       "pix.sicredi.com.br/qr/v2/cobv/0123456789abcdef0123456789abcdef0123456789abcde", kTxId,
       "00020101021226990014br.gov.bcb.pix2577pix.sicredi.com.br/qr/v2/cobv/0123456789abcdef0123456789abcdef0123456"
       "789abcde5204000053039865802BR5925SINDICATO DOS TRABALHADOR6006Canoas61089201000062070503***6304B27E"},
      // A blank inside the URL is no location for a payload: kept as the
      // file gives it, with or without a city.
      {"url com branco no meio", "Canoas", nullptr, "pix.sicredi.com.br/qr/v2/co bv/9d36b84f", kTxId, semRecusa,
       "pix.sicredi.com.br/qr/v2/co bv/9d36b84f", kTxId, ""},
      {"url com branco no meio e sem cidade", "", nullptr, "pix.sicredi.com.br/qr/v2/co bv/9d36b84f", kTxId, semRecusa,
       "pix.sicredi.com.br/qr/v2/co bv/9d36b84f", kTxId, ""},
      {"url que o QR Code nao leva e sem cidade", "", nullptr, "http://pix.sicredi.com.br/x", kTxId, semRecusa,
       "http://pix.sicredi.com.br/x", kTxId, ""},
      // The transaction id is not in the payload (a dynamic one carries
      // "***"): it is kept as the file gives it, case and symbols included.
      {"txid com minusculas e simbolos", "Canoas", nullptr, nullptr, "tx-id_01.ab/c+d", semRecusa,
       "pix.sicredi.com.br/qr/v2/cobv/9d36b84f", "tx-id_01.ab/c+d",
       "00020101021226600014br.gov.bcb.pix2538pix.sicredi.com.br/qr/v2/cobv/9d36b84f5204000053039865802BR5925SINDICATO "
       "DOS TRABALHADOR6006Canoas61089201000062070503***63047EF4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    boleto.ListadeBoletos()->Clear();
    Cedente().SetCidade(QString::fromUtf8(c.cidade));
    Cedente().SetCEP(QStringLiteral("92010-000"));
    QStringList linhas = Arquivo("retorno/sicredi_240.ret");
    if (c.nomeNoHeader) linhas[0] = Trocar(linhas[0], 73, c.nomeNoHeader);
    if (c.url) linhas[4] = Trocar(linhas[4], 82, QString::fromUtf8(c.url).leftJustified(77, u' '));
    linhas[4] = Trocar(linhas[4], 159, c.txId);
    EXPECT_EQ(Recusa([&] { Ler240(linhas); }), c.mensagem.isEmpty() ? QStringLiteral("(não recusou)") : c.mensagem);
    if (!c.mensagem.isEmpty()) {
      EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
      continue;
    }
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);  // the read goes on
    TCobBoletoPIXQRCode* pix = Titulo(0)->QrCode();
    EXPECT_EQ(pix->url().toStdString(), c.url_);
    EXPECT_EQ(pix->txId().toStdString(), c.txId_);
    EXPECT_EQ(pix->emv().toStdString(), c.emv);
    EXPECT_EQ(Titulo(1)->QrCode()->url(), QString());
  }
}

}  // namespace

namespace {

// Both files through the component's return front: the layout is told by
// the first line and the Sicredi reader does the rest.
TEST_F(SicrediRetorno, PeloComponente) {
  struct Caso {
    const char* arquivo;
    TCobLayoutRemessa layout;
    int titulos;
    const char* nossoNumero;  // of the first title
  };
  const Caso casos[] = {
      {"retorno/sicredi_400.ret", c400, 4, "024200012"},
      {"retorno/sicredi_240.ret", c240, 3, "024200012"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    boleto.SetLayoutRemessa(c.layout == c400 ? c240 : c400);
    boleto.SetNomeArqRetorno(QStringLiteral(QUELVARO_TEST_DATA "/") + QString::fromLatin1(c.arquivo));
    boleto.LerRetorno();
    EXPECT_EQ(boleto.LayoutRemessa(), c.layout);
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), c.titulos);
    EXPECT_EQ(Titulo(0)->NossoNumero().toStdString(), c.nossoNumero);
    EXPECT_EQ(Titulo(0)->OcorrenciaOriginal()->Tipo(), toRetornoLiquidado);
  }
}

}  // namespace
