// The generic CNAB 400 return reader on a hand-made file, every field of
// every title asserted, and its refusals.
#include <gtest/gtest.h>

#include "RetornoFixture.h"
#include "boleto/base/CobErros.h"

namespace {

using cob::EncodeDate;

// The hand-made CNAB 400 file used by every test here. Arquivo reloads its lines on each call, so
// a Trocar in one case never leaks into the next.
const char* const kArquivo = "retorno/base_400.ret";

TEST_F(BaseReturn, Cnab400FileGivesEveryTitleField) {
  // The reference is kept so that the type-4 lines recorded by these rules can be checked once the
  // read is done.
  RegrasDeLeitura& regras = UsarRegrasDeLeitura();
  // A file date set in advance, so the check on the header's date proves the reader overwrote it.
  boleto.SetDataArquivo(EncodeDate(2000, 1, 1));
  titulo->SetSeuNumero(QStringLiteral("anterior"));  // the list is emptied
  QStringList arquivo = Arquivo(kArquivo);
  Regras().LerRetorno400(arquivo);

  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 7, 5));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 7, 8));
  // The kind comes from positions 2 to 3 of the first detail line. Writing 11 there gives pFisica
  // in Cnab400PersonKindIsAlwaysSet.
  EXPECT_EQ(Cedente().TipoInscricao(), pJuridica);
  // One entry per type-4 line: the trimmed SeuNumero of the title handed to the hook, a bar, then
  // characters 2 to 16 of the line. So the file's one type-4 line came with SEU-0001.
  EXPECT_EQ(regras.Tipo4, QStringList{QStringLiteral("SEU-0001|DADOS DO TIPO 4")});

  const QString s = QStringLiteral("texto ");
  // Rows follow TituloLido's order. Amounts are in cents, so 15000 is R$ 150,00, while the mora is
  // a double.
  const TituloLido esperados[] = {
      {"SEU-0001                 ", "DOC-0001  ", toRetornoLiquidado,
       {QStringLiteral("00"), QStringLiteral("A1"), QStringLiteral("07")},  // 06 keeps a first motive of 00
       {s + QStringLiteral("00"), s + QStringLiteral("A1"), s + QStringLiteral("07")},
       EncodeDate(2024, 7, 10), EncodeDate(2024, 7, 15), 15000, 12, 500, 300, 0.50, 7, 14450, 14450, 250, 100,
       "0000000123", "109", 748, "0101", "", EncodeDate(2024, 7, 11), tcSimples},
      // Blank fields: dates not set, amounts 0, paying bank -1.
      {"SEU-0002                 ", "          ", toRetornoRegistroRecusado, {QStringLiteral("00")},
       {QStringLiteral("Sem Motivo")}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "0000000000", "109", -1, "    ", "", 0,
       tcSimples},
      // Occurrence 19: the answer to the protest instruction, the motive
      // fields are not read.
      {"SEU-0003                 ", "          ", toRetornoRecebimentoInstrucaoProtestar, {QStringLiteral("A")},
       {QStringLiteral("A - Aceito")}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "0000000125", "109", -1, "    ", "", 0,
       tcSimples},
      {"SEU-0004                 ", "          ", toRetornoRecebimentoInstrucaoProtestar, {QStringLiteral("X")},
       {QStringLiteral("D - Desprezado")}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "0000000000", "109", -1, "    ", "",
       0, tcSimples},
  };
  // ASSERT rather than EXPECT, so the loop below never asks Items for a title past the list's end.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 4);
  for (int i = 0; i < 4; ++i) {
    // Failures inside ExpectTitulo are tagged with the title they belong to.
    SCOPED_TRACE(esperados[i].seuNumero);
    ExpectTitulo(esperados[i], *boleto.ListadeBoletos()->Items(i));
  }
}

TEST_F(BaseReturn, Cnab400MotivesByOccurrenceCode) {
  UsarRegrasDeLeitura();
  const QString s = QStringLiteral("texto ");
  struct Caso {
    const char* ocorrencia;
    const char* motivos;  // positions 319 to 328
    QStringList codigos;
    QStringList descricoes;
  };
  // The ten positions are read as five two-character codes. Under 03, "05  00 9  " keeps 05 and "
  // 9", dropping blank pairs and a 00 that is not first. A leading 00 stays: under 03 it reads as
  // Sem Motivo, otherwise it goes through CodMotivoRejeicaoToDescricao. All blanks under 02 give a
  // single 00. Code 17 maps to no kind, yet its motives are still read.
  const Caso casos[] = {
      {"02", "          ", {QStringLiteral("00")}, {s + QStringLiteral("00")}},
      {"17", "00        ", {QStringLiteral("00")}, {s + QStringLiteral("00")}},
      {"03", "05  00 9  ", {QStringLiteral("05"), QStringLiteral(" 9")}, {s + QStringLiteral("05"), s + QStringLiteral(" 9")}},
      {"03", "0010", {QStringLiteral("00"), QStringLiteral("10")}, {QStringLiteral("Sem Motivo"), s + QStringLiteral("10")}},
      {"  ", "B2", {QStringLiteral("B2")}, {s + QStringLiteral("B2")}},  // no code: 00, not in the list
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ocorrencia) + " " + c.motivos);
    QStringList arquivo = Arquivo(kArquivo);
    Trocar(arquivo, 1, 109, c.ocorrencia);
    // Blanking first makes a shorter text, such as 0010, leave the remaining positions blank
    // rather than keeping the file's own characters.
    Trocar(arquivo, 1, 319, "          ");
    Trocar(arquivo, 1, 319, c.motivos);
    Regras().LerRetorno400(arquivo);
    const TCobTitulo* t = boleto.ListadeBoletos()->Items(0);
    EXPECT_EQ(t->MotivoRejeicaoComando(), c.codigos);
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando(), c.descricoes);
  }
}

TEST_F(BaseReturn, Cnab400NeverReadsTheLastLineAndKeepsAnUnsetFileDate) {
  UsarRegrasDeLeitura();
  boleto.SetDataArquivo(EncodeDate(2000, 1, 1));
  boleto.SetDataCreditoLanc(EncodeDate(2000, 1, 2));
  QStringList arquivo = Arquivo(kArquivo);
  // The header's file date at 95 is zeroed and its credit date at 380 is blanked. The checks below
  // show that zero and blank dates leave the values set beforehand.
  Trocar(arquivo, 0, 95, "000000");
  Trocar(arquivo, 0, 380, "      ");
  // Header, one detail and the last line. Only one title results, so the last line is never taken
  // as a detail.
  arquivo = teste::ComContagens({arquivo[0], arquivo[1], arquivo.last()});
  Regras().LerRetorno400(arquivo);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2000, 1, 1));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2000, 1, 2));
}

TEST_F(BaseReturn, Cnab400Refusals) {
  struct Caso {
    const char* nome;
    int linha, posicao;
    const char* texto;
    QString mensagem;
  };
  // The bank code at header position 77, the company code at 27, and the detail's agency at 26 and
  // account at 30. Each message quotes the value the file holds.
  const Caso casos[] = {
      // The file's name in quotes, then a blank.
      {"banco 748", 0, 77, "748", QStringLiteral("\"base_400.ret\" não é um arquivo de retorno do Não definido")},
      {"banco em branco", 0, 77, "   ", CobErros::kNaoEArquivoRetornoDo.arg(QStringLiteral("base_400.ret"), QStringLiteral("Não definido"))},
      {"código só preenchido à direita", 0, 27, "12345               ",
       QStringLiteral("Código da Empresa do arquivo inválido")},
      {"outra agência", 1, 26, "0102",
       QStringLiteral("Agencia: 0102 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!")},
      {"outra conta", 1, 30, "0012346",
       QStringLiteral("Agencia: 0101 \\ Conta: 0012346 do arquivo não correspondem aos dados do Cedente!")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Fresh rules for each case, installed before the name and number are set.
    UsarRegrasDeLeitura();
    // The name the bank message quotes.
    boleto.SetNomeArqRetorno(QStringLiteral("base_400.ret"));
    boleto.SetNumeroArquivo(0);
    QStringList arquivo = Arquivo(kArquivo);
    Trocar(arquivo, c.linha, c.posicao, c.texto);
    EXPECT_EQ(Mensagem([&] { Regras().LerRetorno400(arquivo); }), c.mensagem);
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);  // a refused file leaves no title
  }
}

// A refused file leaves the component's file data as it was.
TEST_F(BaseReturn, Cnab400FileDataIsNotTakenFromARefusedFile) {
  UsarRegrasDeLeitura();
  boleto.SetNumeroArquivo(7);
  boleto.SetDataArquivo(EncodeDate(2000, 1, 1));
  QStringList arquivo = Arquivo(kArquivo);
  // This code is refused here, yet it is accepted under LeCedenteRetorno in
  // Cnab400OverwritesTheBeneficiaryUnderLeCedenteRetorno. Without that flag, the file's code is
  // checked against the beneficiary.
  Trocar(arquivo, 0, 27, "00000000000000099999");
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno400(arquivo); }),
            QStringLiteral("Código da Empresa do arquivo inválido"));
  EXPECT_EQ(boleto.NumeroArquivo(), 7);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2000, 1, 1));
}

// A header alone is a file cut short: it has no trailer.
TEST_F(BaseReturn, Cnab400OfOneLineIsRefusedForItsMissingTrailer) {
  // The header alone: the refusal counts one line.
  QStringList arquivo = Arquivo(kArquivo).mid(0, 1);
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno400(arquivo); }), CobErros::kRetornoSemTrailer.arg(1));
  QStringList vazio;
  // An empty list fails on index 0 instead, before any trailer check.
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno400(vazio); }), QStringLiteral("Índice fora dos limites da lista: 0"));
}

TEST_F(BaseReturn, Cnab400PersonKindIsAlwaysSet) {
  UsarRegrasDeLeitura();
  QStringList arquivo = Arquivo(kArquivo);
  // Kind 11 at positions 2 to 3 of the first detail.
  Trocar(arquivo, 1, 2, "11");
  Regras().LerRetorno400(arquivo);
  EXPECT_EQ(Cedente().TipoInscricao(), pFisica);
  EXPECT_EQ(Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));  // not read without LeCedenteRetorno
}

TEST_F(BaseReturn, Cnab400OverwritesTheBeneficiaryUnderLeCedenteRetorno) {
  UsarRegrasDeLeitura();
  boleto.SetLeCedenteRetorno(true);
  struct Caso {
    const char* nome;
    const char* tipo;
    const char* documento;  // positions 4 to 17
    TCobPessoa pessoa;
    const char* cnpjCpf;
  };
  const Caso casos[] = {
      {"empresa", "02", "11444777000161", pJuridica, "11.444.777/0001-61"},
      {"pessoa", "11", "00012345678909", pFisica, "123.456.789-09"},
      {"CNPJ inválido mantém o anterior", "02", "11444777000199", pJuridica, "11.222.333/0001-81"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The beneficiary is refilled for each case, so the invalid-CNPJ case finds the fixture's
    // 11.222.333/0001-81 rather than a previous case's document.
    teste::PreencherCedente(Cedente());
    QStringList arquivo = Arquivo(kArquivo);
    Trocar(arquivo, 0, 27, "00000000000000099999");  // accepted: nothing compared
    Trocar(arquivo, 1, 2, c.tipo);
    Trocar(arquivo, 1, 4, c.documento);
    // Agency 0202 at 26, the seven-digit account at 30 and its digit at 37.
    Trocar(arquivo, 1, 26, "0202");
    Trocar(arquivo, 1, 30, "0054321");
    Trocar(arquivo, 1, 37, "9");
    Regras().LerRetorno400(arquivo);
    EXPECT_EQ(Cedente().TipoInscricao(), c.pessoa);
    EXPECT_EQ(Cedente().CNPJCPF().toStdString(), c.cnpjCpf);
    EXPECT_EQ(Cedente().CodigoCedente(), QStringLiteral("00000000000000099999"));
    // The name comes from the file, not from the refilled beneficiary.
    EXPECT_EQ(Cedente().Nome(), QStringLiteral("SINDICATO DOS TRABALHADORES"));
    EXPECT_EQ(Cedente().Agencia(), QStringLiteral("0202"));
    EXPECT_EQ(Cedente().AgenciaDigito(), QStringLiteral("0"));  // whatever the file holds
    EXPECT_EQ(Cedente().Conta(), QStringLiteral("0054321"));
    EXPECT_EQ(Cedente().ContaDigito(), QStringLiteral("9"));
    // Overwriting the beneficiary does not stop the titles from being read.
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 4);
  }
}

}  // namespace
