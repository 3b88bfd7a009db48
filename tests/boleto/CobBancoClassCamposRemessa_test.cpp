// Remittance helpers of the base rules: interest amount, nosso número and
// its digit as the remittance carries them, protest instruction and the
// CNAB 400 message record.
#include <gtest/gtest.h>

#include <memory>

#include "BaseRulesFixture.h"
#include "boleto/base/Dates.h"
#include "boleto/modelo/Ocorrencias.h"
#include "support/CnabGolden.h"

namespace {

using cob::EncodeDate;

// Rules that give "31" for other occurrences, as a bank whose remittance
// code for that kind is 31.
class RegrasCodigo31 : public TCobBancoClass {
 public:
  using TCobBancoClass::TCobBancoClass;
  // Gives 31 only for toRemessaOutrasOcorrencias and 01 for every other kind.
  QString TipoOcorrenciaToCodRemessa(TCobTipoOcorrencia ATipo) override {
    return ATipo == toRemessaOutrasOcorrencias ? QStringLiteral("31") : QStringLiteral("01");
  }
};

TEST_F(BaseRules, InterestAmountInTheRecordsDecimals) {
  struct Caso {
    int casas;
    double valor;
    int posicoes;
    const char* esperado;
  };
  // The amount is multiplied by 10 to the number of decimals, rounded half to even, and
  // zero-padded to the width. 0.125 and 0.375 are exact binary fractions, so 12.5 really is a half
  // and becomes 12, and 37.5 becomes 38. A result longer than the width keeps its leftmost digits:
  // 12345 into 3 gives 123. A negative amount keeps its minus sign inside the width.
  const Caso casos[] = {
      {2, 1.5, 13, "0000000000150"},
      {2, 0.125, 5, "00012"},  // half to the even neighbour, down
      {2, 0.375, 5, "00038"},  // half to the even neighbour, up
      {0, 2.5, 3, "002"},      // multiplier 1
      {-1, 3.5, 3, "004"},     // fewer than 0 decimals: still 1
      {3, 1.5, 6, "001500"},
      {9, 1.5, 12, "001500000000"},
      {10, 1.5, 5, "00150"},  // "1" and ten zeros is no 32-bit integer: back to 100
      {2, 123.45, 3, "123"},  // a longer number keeps its leftmost digits
      {2, 0, 4, "0000"},
      {2, -1.5, 6, "-00150"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.casas << " casas, " << c.valor);
    boleto.Banco()->SetCasasDecimaisMoraJuros(c.casas);
    titulo->SetValorMoraJuros(c.valor);
    EXPECT_EQ(Regras().FormatarMoraJurosRemessa(c.posicoes, titulo).toStdString(), c.esperado);
  }
}

TEST_F(BaseRules, NossoNumeroHelpers) {
  titulo->SetCarteira(QStringLiteral("1"));
  titulo->SetNossoNumero(QStringLiteral("1"));
  // Carteira 1 followed by nosso número 1, zero-padded to 10 digits.
  EXPECT_EQ(Regras().DefineNumeroDocumentoModulo(titulo), QStringLiteral("10000000001"));
  // Weights 2..9, 2, 3, 4 from the right: 1 x 2 + 1 x 4 = 6, 11 - 6 = 5.
  EXPECT_EQ(Regras().CalcularDigitoVerificador(titulo), QStringLiteral("5"));
  // This reads the shared calculator, so it gives 5 only after CalcularDigitoVerificador has run.
  EXPECT_EQ(Regras().ConverterDigitoModuloFinal(), QStringLiteral("5"));
  // The base rules build no free field.
  EXPECT_EQ(Regras().DefineCampoLivreCodigoBarras(titulo), QString());
}

TEST_F(BaseRules, NossoNumeroAsTheRemittanceCarriesIt) {
  struct Caso {
    const char* nome;
    TCobResponEmissao emissao;
    const char* nossoNumero;  // nullptr: never assigned
    const char* esperado;
    const char* digito;
  };
  // When the bank issues, the remittance carries zeros and digit 0 whatever nosso número is set.
  // Otherwise the number is padded to 10 with the same digit 5 as above. A title with none gives
  // empty text and 0.
  const Caso casos[] = {
      {"o banco numera", tbBancoEmite, "123", "0000000000", "0"},
      {"o cliente numera", tbCliEmite, "1", "0000000001", "5"},
      {"o banco reemite", tbBancoReemite, "1", "0000000001", "5"},
      {"sem nosso número", tbCliEmite, nullptr, "", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    boleto.ListadeBoletos()->Clear();
    TCobTitulo* t = teste::NovoTitulo(boleto);
    t->SetCarteira(QStringLiteral("1"));
    if (c.nossoNumero) t->SetNossoNumero(QString::fromLatin1(c.nossoNumero));
    Cedente().SetResponEmissao(c.emissao);
    // Both outputs start as junk, so each case shows they are overwritten.
    QString nosso = QStringLiteral("lixo"), digito = QStringLiteral("lixo");
    Regras().ValidaNossoNumeroResponsavel(nosso, digito, t);
    EXPECT_EQ(nosso.toStdString(), c.esperado);
    EXPECT_EQ(digito.toStdString(), c.digito);
  }
}

TEST_F(BaseRules, ProtestInstruction) {
  boleto.Banco()->SubstituirBancoClass(std::make_unique<RegrasCodigo31>(boleto.Banco()));
  const cob::TDateTime vencimento = EncodeDate(2024, 7, 15);
  struct Caso {
    const char* nome;
    const char* instrucao1;
    const char* instrucao2;
    cob::TDateTime protesto;
    cob::TDateTime baixa;
    TCobTipoOcorrencia ocorrencia;
    const char* esperado;
  };
  // The result is instruction 1 in two digits, then two digits of days. A protest date after the
  // due date wins: 20/07 is 5 days after 15/07, giving 05, with 06 when instruction 1 is empty or
  // 00. 31/01/2025 is 200 days after, and only 20 fits. Otherwise a baixa date gives instruction 2
  // and its days, 25/07 making 10, or 9999 for code 31. Anything else gives the two instructions.
  const Caso casos[] = {
      {"protesto sem instrução", "", "", EncodeDate(2024, 7, 20), 0, toRemessaRegistrar, "0605"},
      {"protesto com instrução 00", "00", "", EncodeDate(2024, 7, 20), 0, toRemessaRegistrar, "0605"},
      {"protesto com instrução", " 9 ", "", EncodeDate(2024, 7, 20), 0, toRemessaRegistrar, "0905"},
      {"instrução longa cortada", "123", "", EncodeDate(2024, 7, 20), 0, toRemessaRegistrar, "1205"},
      {"200 dias keep their first two digits", "", "", EncodeDate(2025, 1, 31), 0, toRemessaRegistrar, "0620"},
      {"protesto vence a ocorrência 31", "", "", EncodeDate(2024, 7, 20), 0, toRemessaOutrasOcorrencias, "0605"},
      {"ocorrência 31", "1", "2", 0, EncodeDate(2024, 7, 25), toRemessaOutrasOcorrencias, "9999"},
      {"protesto antes do vencimento", "1", "2", EncodeDate(2024, 7, 10), 0, toRemessaRegistrar, "0102"},
      {"baixa", "1", "2", 0, EncodeDate(2024, 7, 25), toRemessaRegistrar, "0210"},
      {"baixa sem instrução 2", "1", "", 0, EncodeDate(2024, 7, 25), toRemessaRegistrar, "0010"},
      {"baixa no vencimento", "1", "2", 0, vencimento, toRemessaRegistrar, "0102"},
      {"só instruções", "1", "", 0, 0, toRemessaRegistrar, "0100"},
      {"nada", "", "", 0, 0, toRemessaRegistrar, "0000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    boleto.ListadeBoletos()->Clear();
    TCobTitulo* t = teste::NovoTitulo(boleto);
    t->SetInstrucao1(QString::fromLatin1(c.instrucao1));
    t->SetInstrucao2(QString::fromLatin1(c.instrucao2));
    t->SetDataProtesto(c.protesto);
    t->SetDataBaixa(c.baixa);
    t->OcorrenciaOriginal()->SetTipo(c.ocorrencia);
    ASSERT_EQ(t->Vencimento(), vencimento);
    EXPECT_EQ(Regras().InstrucoesProtesto(t).toStdString(), c.esperado);
  }
}

TEST_F(BaseRules, MessageRecordNeedsTwoLines) {
  // An empty message gives no record, and so does a single line, since the first line is never
  // printed.
  EXPECT_EQ(Regras().MontaInstrucoesCNAB400(titulo, 4), QString());
  titulo->Mensagem() << QStringLiteral("Só uma linha");
  EXPECT_EQ(Regras().MontaInstrucoesCNAB400(titulo, 4), QString());
}

TEST_F(BaseRules, MessageRecordMatchesTheGoldenLine) {
  // Width 11 keeps the 11-digit nosso número whole in the golden record.
  boleto.Banco()->SetTamanhoMaximoNossoNum(11);
  titulo->SetCarteira(QStringLiteral("9"));
  titulo->SetNossoNumero(QStringLiteral("12345678901"));
  titulo->Mensagem() << QStringLiteral("Primeira linha (não usada)") << QStringLiteral("Não receber após o vencimento")
                     << QStringLiteral("Juros de mora: R$ 0,05 ao dia");
  const QString esperado = teste::LinhasDeTeste(QStringLiteral("remessa/base_mensagem400.txt")).at(0);
  EXPECT_EQ(Regras().MontaInstrucoesCNAB400(titulo, 4), esperado);
}

TEST_F(BaseRules, MessageRecordUsesLinesTwoToFiveAndIsNeitherFilledNorCut) {
  for (int i = 1; i <= 6; ++i) titulo->Mensagem() << QStringLiteral("linha %1").arg(i);
  Cedente().SetContaDigito(QStringLiteral("12"));
  titulo->SetNossoNumero(QStringLiteral("7"));
  const QString registro = Regras().MontaInstrucoesCNAB400(titulo, 0);
  EXPECT_EQ(registro.mid(1, 80).trimmed(), QStringLiteral("linha 2"));
  EXPECT_EQ(registro.mid(241, 80).trimmed(), QStringLiteral("linha 5"));
  EXPECT_FALSE(registro.contains(QStringLiteral("linha 6")));
  // Account digit of 2 and nosso número of 10 characters: one more and one
  // less than the standard, so the record keeps 400 characters shifted.
  EXPECT_EQ(registro.size(), 400);
  EXPECT_EQ(registro.mid(381, 2), QStringLiteral("12"));
  EXPECT_EQ(registro.mid(383, 10), QStringLiteral("0000000007"));
  EXPECT_TRUE(registro.endsWith(QStringLiteral("000001")));

  titulo->SetNossoNumero(QStringLiteral("12345"));
  boleto.Cedente()->SetContaDigito(QString());
  // Nosso número is padded to 10 again, while the empty account digit drops two characters: 400 -
  // 2 = 398, with no filling back to 400.
  EXPECT_EQ(Regras().MontaInstrucoesCNAB400(titulo, 0).size(), 398);
}

}  // namespace
