/*
 * Tests the title of a boleto: its creation defaults and how NossoNumero, the wallet, the interest
 * and generation codes and the amount are normalised or refused. It also covers how protest and
 * negativation dates follow their day counts, carnê installment checks, the PIX record and its
 * fallback to the web return, printing by index and records made on first access. Most tests use a
 * fixture that swaps in TRegrasTeste, with fixed widths and accepted code lists, and fills the
 * beneficiary; TituloRegrasBase keeps the base rules. Refusals arrive as ECobException, and Erro
 * turns them into their message text.
 */
#include "boleto/modelo/CobTitulo.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "boleto/banco/CobBanco.h"
#include "boleto/banco/CobBancoClass.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobWebService.h"
#include "support/Builders.h"

namespace {

using cob::EncodeDate;
using cob::Money;

// Rules with the widths and code lists a test asks for; it records what the
// title asks of CalcularTamMaximoNossoNumero.
class TRegrasTeste : public TCobBancoClass {
 public:
  // The bank number, the wallet width and the accepted interest ("12") and generation ("23") code
  // lists are written straight into the inherited fields, so the title sees them as the rules in
  // force.
  TRegrasTeste(TCobBanco* AOwner, int ATamanhoCarteira) : TCobBancoClass(AOwner) {
    fpNumero = 748;
    fpTamanhoCarteira = ATamanhoCarteira;
    fpCodigosMoraAceitos = QStringLiteral("12");
    fpCodigosGeracaoAceitos = QStringLiteral("23");
  }
  // Records the wallet, number and agreement the title passes, then defers to the base rules,
  // which still decide the maximum.
  int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                   const QString& Convenio) override {
    pedido = Carteira + u'|' + NossoNumero + u'|' + Convenio;
    return TCobBancoClass::CalcularTamMaximoNossoNumero(Carteira, NossoNumero, Convenio);
  }
  // The last request, as "wallet|number|agreement", read by the NossoNumero test.
  QString pedido;
};

// A printer that records the title index it was asked to print.
class TImpressoraTeste : public TCobBoletoFCClass {
 public:
  using TCobBoletoFCClass::TCobBoletoFCClass;
  using TCobBoletoFCClass::GerarPDF;
  using TCobBoletoFCClass::Imprimir;
  // Calls the base Imprimir first and reads IndiceImprimirIndividual afterwards, so the recorded
  // index is the one the title set for this print.
  void Imprimir() override {
    TCobBoletoFCClass::Imprimir();
    indices << IndiceImprimirIndividual();
  }
  // Records the index without producing a file and returns a fixed name, which the title's
  // GerarPDF hands back.
  QString GerarPDF(int AIndex) override {
    indices << AIndex;
    return QStringLiteral("titulo.pdf");
  }
  QList<int> indices;
};

// Runs the action and returns the ECobException message, or "(sem erro)" when nothing was thrown;
// exceptions of other types propagate.
QString Erro(const std::function<void()>& AAcao) {
  try {
    AAcao();
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(sem erro)");
}

class Titulo : public ::testing::Test {
 protected:
  // The wallet width defaults to 2, the width the wallet cases expect.
  explicit Titulo(int ATamanhoCarteira = 2) {
    // The raw pointer is kept before ownership moves to the bank, so tests can read pedido while
    // boleto holds the rules.
    auto regras = std::make_unique<TRegrasTeste>(boleto.Banco(), ATamanhoCarteira);
    rules = regras.get();
    boleto.Banco()->SubstituirBancoClass(std::move(regras));
    teste::PreencherCedente(*boleto.Cedente());
    titulo = boleto.CriarTituloNaLista();
  }
  TCobBoleto boleto;
  TRegrasTeste* rules = nullptr;
  TCobTitulo* titulo = nullptr;
};

class TituloRegrasBase : public ::testing::Test {
 protected:
  TCobBoleto boleto;
  // Members initialise in declaration order, so boleto exists before the title is created in it.
  TCobTitulo* titulo = boleto.CriarTituloNaLista();
};

// Who emits decides the send wallet: the beneficiary when the client emits, the bank when the bank
// emits or re-emits.
TEST(CobTituloCriacao, DefaultsComeFromTheComponentAtCreation) {
  struct Caso {
    TCobResponEmissao emissao;
    TCobCarteiraEnvio envio;
  } casos[] = {{tbCliEmite, tceCedente}, {tbBancoEmite, tceBanco}, {tbBancoReemite, tceBanco}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.emissao));
    // Pins the clock, so DataProcessamento equals this moment; it is made before the title reads
    // the time.
    cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 1, 9, 30, 0));
    TCobBoleto boleto;
    boleto.Cedente()->SetResponEmissao(c.emissao);
    boleto.Cedente()->SetCaracTitulo(tcDescontada);
    boleto.Banco()->SetLocalPagamento(QStringLiteral("Pagável em qualquer banco"));
    TCobTitulo* t = boleto.CriarTituloNaLista();
    EXPECT_EQ(t->CobBoleto(), &boleto);
    EXPECT_EQ(t->CarteiraEnvio(), c.envio);
    EXPECT_EQ(t->CaracTitulo(), tcDescontada);
    EXPECT_EQ(t->LocalPagamento(), QStringLiteral("Pagável em qualquer banco"));
    EXPECT_EQ(t->DataProcessamento(), cob::EncodeDateTime(2024, 7, 1, 9, 30, 0));
    EXPECT_EQ(t->EspecieDoc(), "DM");
    EXPECT_EQ(t->Aceite(), atNao);
    EXPECT_EQ(t->CodigoGeracao(), "2");
    EXPECT_EQ(t->CodigoMoraJuros(), cjValorDia);
    EXPECT_EQ(t->CodigoMulta(), cmValorFixo);
    EXPECT_EQ(t->TipoDesconto3(), tdNaoConcederDesconto);
    EXPECT_EQ(t->TipoDiasProtesto(), diCorridos);
    EXPECT_EQ(t->TipoImpressao(), tipNormal);
    EXPECT_EQ(t->TipoPagamento(), tpAceita_Qualquer_Valor);
    EXPECT_EQ(t->Vencimento(), 0);
    EXPECT_TRUE(t->NossoNumero().isEmpty());
    EXPECT_EQ(t->Sacado()->Pessoa(), pFisica);
    EXPECT_EQ(t->Sacado()->SacadoAvalista()->Pessoa(), pFisica);
    EXPECT_EQ(t->ListaDadosNFe()->Count(), 0);
  }
}

// The maximum here is 10 digits. Non-digits are dropped and the rest is zero-filled on the left;
// one digit too many is refused, and the message ends with the maximum.
TEST_F(Titulo, NossoNumeroKeepsDigitsAndPadsToTheMaximum) {
  struct Caso {
    const char* dado;
    const char* guardado;
    const char* erro;  // nullptr when accepted
  } casos[] = {
      {"123", "0000000123", nullptr},
      {"12A-3", "0000000123", nullptr},        // letters and signs vanish
      {"", "0000000000", nullptr},             // no digits: a row of zeros
      {"1234567890", "1234567890", nullptr},   // exactly the maximum
      {"12345678901", "1234567890", "10"},     // one too many: refused, old value kept
      {" 9 ", "0000000009", nullptr},
  };
  // The cases share one title, so the refused case must still show "1234567890" from the row
  // before.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dado);
    const QString erro = Erro([&] { titulo->SetNossoNumero(c.dado); });
    if (c.erro)
      EXPECT_EQ(erro, CobErros::kTamanhoMaximoNossoNumero + c.erro);
    else
      EXPECT_EQ(erro, "(sem erro)");
    EXPECT_EQ(titulo->NossoNumero(), c.guardado);
  }
}

// Wallet "1" is already "01" at the width of 2 and "12-3" reaches the rules as "123", so pedido
// reads "01|123|CV9".
TEST_F(Titulo, NossoNumeroAsksTheRulesWithWalletAndAgreementAndRepadsEveryTime) {
  boleto.Cedente()->SetConvenio(QStringLiteral("CV9"));
  titulo->SetCarteira(QStringLiteral("1"));
  titulo->SetNossoNumero(QStringLiteral("12-3"));
  EXPECT_EQ(rules->pedido, "01|123|CV9");
  // After the maximum is raised to 12, setting the same value again pads it anew to 12 digits.
  boleto.Banco()->SetTamanhoMaximoNossoNum(12);
  titulo->SetNossoNumero(titulo->NossoNumero());  // same value, padded anew
  EXPECT_EQ(titulo->NossoNumero(), "000000000123");
  boleto.Banco()->SetTamanhoMaximoNossoNum(5);  // its leading zeros count as digits
  // The refusal message carries the maximum in force, here 5, and the 12-digit value stays.
  EXPECT_EQ(Erro([&] { titulo->SetNossoNumero(titulo->NossoNumero()); }),
            CobErros::kTamanhoMaximoNossoNumero + "5");
  EXPECT_EQ(titulo->NossoNumero(), "000000000123");
}

// The fixture width is 2. A number above 0 is zero-filled or cut to its leftmost two digits;
// anything else stays as typed.
TEST_F(Titulo, WalletIsZeroFilledToTheRulesWidth) {
  struct Caso {
    const char* dado;
    const char* guardado;
  } casos[] = {
      {"1", "01"},
      {"07", "07"},     // already zero-filled to the width
      {"42", "42"},     // a number that fills the width
      {"0", "0"},       // zero stays as given
      {"A", "A"},       // not a number
      {" 7 ", "07"},    // blanks around are read
      {"123", "12"},    // longer keeps its leftmost digits
      {"-3", "-3"},     // below 1 stays as given
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dado);
    titulo->SetCarteira(c.dado);
    EXPECT_EQ(titulo->Carteira(), c.guardado);
  }
}

// Under the base rules there is no wallet width, so the text is neither padded nor cut.
TEST_F(TituloRegrasBase, WalletIsKeptAsGivenWhenTheRulesHaveNoWidth) {
  for (const char* carteira : {"1", "09", "A1"}) {
    SCOPED_TRACE(carteira);
    titulo->SetCarteira(carteira);
    EXPECT_EQ(titulo->Carteira(), carteira);
  }
}

// With TRegrasTeste a code passes when its text occurs in "12" for interest or in "23" for
// generation; each refusal has its own message.
TEST_F(Titulo, InterestAndGenerationCodesMustBeAcceptedByTheRules) {
  // Steps run in order on one title; a refusal keeps the value before it.
  struct Passo {
    bool mora;  // CodigoMora, else CodigoGeracao
    const char* dado;
    const char* guardado;
    bool recusado;
  } passos[] = {
      {true, "", "", false},     // empty over empty: the same value, nothing checked
      {true, "1", "1", false},
      {true, "2", "2", false},
      {true, "12", "12", false},  // a run of accepted codes occurs in "12"
      {true, "3", "12", true},
      {true, "", "12", true},     // the empty text never occurs in the list
      {false, "3", "3", false},   // accepted generation codes are "23"
      {false, "4", "3", true},
      {false, "", "3", true},
  };
  // The steps share one title, so each expected value depends on the steps before it.
  for (const Passo& p : passos) {
    SCOPED_TRACE(std::string(p.mora ? "mora " : "geracao ") + p.dado);
    const QString erro = Erro([&] {
      p.mora ? titulo->SetCodigoMora(p.dado) : titulo->SetCodigoGeracao(p.dado);
    });
    const QString esperado =
        !p.recusado ? QStringLiteral("(sem erro)")
        : p.mora    ? QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!")
                    : QStringLiteral("Código de Geração Inválido!");
    EXPECT_EQ(erro, esperado);
    // A refused step leaves the earlier value; for example, "3" after "12" keeps "12".
    EXPECT_EQ(p.mora ? titulo->CodigoMora() : titulo->CodigoGeracao(), p.guardado);
  }
}

// Worked cases: 10.005 stays 10.00 because the cent 0 is even, 10.015 becomes 10.02, 10.0051 goes
// up because a digit follows the 5, and -10.006 rounds by magnitude to -10.01.
TEST_F(TituloRegrasBase, AmountIsRoundedToCentsByAbnt) {
  struct Caso {
    const char* dado;
    const char* guardado;
  } casos[] = {
      {"10.004", "10.0000"},
      {"10.006", "10.0100"},
      {"10.005", "10.0000"},   // 5 then zeros after an even cent: kept
      {"10.015", "10.0200"},   // 5 then zeros after an odd cent: up
      {"10.0051", "10.0100"},  // 5 then a non-zero digit: up
      {"-10.006", "-10.0100"},
  };
  // One title is reused, and each set replaces the amount before it is read back.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dado);
    titulo->setValorDocumento(Money::Parse(c.dado));
    EXPECT_EQ(titulo->ValorDocumento().ToString(), c.guardado);
  }
}

// Protest and negativation follow the same rules; each scenario runs on both.
struct Instrucao {
  // Member pointers let one scenario drive either protest or negativation through the same steps.
  const char* nome;
  void (TCobTitulo::*setData)(cob::TDateTime);
  void (TCobTitulo::*setDias)(int);
  void (TCobTitulo::*setTipo)(TCobTipoDiasIntrucao);
  cob::TDateTime (TCobTitulo::*data)() const;
  int (TCobTitulo::*dias)() const;
};
const Instrucao kInstrucoes[] = {
    {"protesto", &TCobTitulo::SetDataProtesto, &TCobTitulo::SetDiasDeProtesto,
     &TCobTitulo::SetTipoDiasProtesto, &TCobTitulo::DataProtesto, &TCobTitulo::DiasDeProtesto},
    {"negativacao", &TCobTitulo::SetDataNegativacao, &TCobTitulo::SetDiasDeNegativacao,
     &TCobTitulo::SetTipoDiasNegativacao, &TCobTitulo::DataNegativacao, &TCobTitulo::DiasDeNegativacao},
};

// Step kinds: set the due date, set the instruction date, set its days, or switch the counting to
// working or calendar days.
enum Op { Vencimento, Data, Dias, Uteis, Corridos };
struct Passo {
  Op op;
  cob::TDateTime valor;  // a date, or a number of days
  cob::TDateTime data;   // expected afterwards
  // The expected day count after the step.
  int dias;
};
struct Cenario {
  const char* nome;
  std::vector<Passo> passos;
};

// Shorthand for a date with no time part, as the scenarios compare whole days.
cob::TDateTime D(int ano, int mes, int dia) { return EncodeDate(ano, mes, dia); }

// First scenario traced: a due date of Friday 12 July 2024 with 3 working days skips the weekend
// to Wednesday 17; switching to calendar days keeps the 3 days and moves the date to Monday 15.
TEST_F(TituloRegrasBase, ProtestAndNegativationDatesFollowTheirDays) {
  const Cenario cenarios[] = {
      {"Friday, 3 working days, then calendar days",
       {{Uteis, 0, 0, 0}, {Vencimento, D(2024, 7, 12), 0, 0}, {Dias, 3, D(2024, 7, 17), 3},
        {Corridos, 0, D(2024, 7, 15), 3}}},
      {"a date gives the days; a new due date keeps the date",
       {{Vencimento, D(2024, 7, 1), 0, 0}, {Data, D(2024, 7, 11), D(2024, 7, 11), 10},
        {Vencimento, D(2024, 7, 3), D(2024, 7, 11), 8}}},
      {"days before any due date: the date comes with it, then stays",
       {{Dias, 5, 0, 5}, {Vencimento, D(2024, 7, 1), D(2024, 7, 6), 5},
        {Vencimento, D(2024, 7, 10), D(2024, 7, 6), 4}}},
      {"date before any due date waits for it",
       {{Data, D(2024, 7, 20), D(2024, 7, 20), 0}, {Vencimento, D(2024, 7, 10), D(2024, 7, 20), 10}}},
      {"calendar days across a month end in a leap year",
       {{Vencimento, D(2024, 1, 31), 0, 0}, {Dias, 30, D(2024, 3, 1), 30}}},
      {"working days over a leap day",
       {{Uteis, 0, 0, 0}, {Vencimento, D(2024, 2, 28), 0, 0}, {Dias, 2, D(2024, 3, 1), 2},
        {Data, D(2024, 2, 29), D(2024, 2, 29), 1}}},
      {"one working day after a Friday month end",
       {{Uteis, 0, 0, 0}, {Vencimento, D(2024, 5, 31), 0, 0}, {Dias, 1, D(2024, 6, 3), 1}}},
      {"a Saturday under working days moves to Monday",
       {{Uteis, 0, 0, 0}, {Vencimento, D(2024, 7, 12), 0, 0}, {Data, D(2024, 7, 13), D(2024, 7, 15), 1},
        {Data, D(2024, 7, 21), D(2024, 7, 22), 6}}},
      {"a Saturday under calendar days stays",
       {{Vencimento, D(2024, 7, 12), 0, 0}, {Data, D(2024, 7, 13), D(2024, 7, 13), 1}}},
      {"a date before the due date: calendar days without sign",
       {{Vencimento, D(2024, 7, 15), 0, 0}, {Data, D(2024, 7, 10), D(2024, 7, 10), 5},
        {Uteis, 0, D(2024, 7, 22), 5}}},  // days set: the date follows them anew
      {"a date before the due date: no working days",
       {{Uteis, 0, 0, 0}, {Vencimento, D(2024, 7, 15), 0, 0}, {Data, D(2024, 7, 10), D(2024, 7, 10), 0}}},
      {"a set date with no days keeps through a change of counting",
       {{Vencimento, D(2024, 7, 12), 0, 0}, {Dias, 0, 0, 0}, {Data, D(2024, 7, 12), D(2024, 7, 12), 0},
        {Uteis, 0, D(2024, 7, 12), 0}}},
      {"zero or negative days clear the date",
       {{Vencimento, D(2024, 7, 1), 0, 0}, {Dias, 4, D(2024, 7, 5), 4}, {Dias, 0, 0, 0},
        {Dias, -2, 0, -2}}},
      {"clearing the date under working days keeps 0",
       {{Uteis, 0, 0, 0}, {Vencimento, D(2024, 7, 1), 0, 0}, {Data, D(2024, 7, 3), D(2024, 7, 3), 2},
        {Data, 0, 0, 0}}},
  };
  // Each scenario runs for protest and then for negativation, each time on a new title, so nothing
  // set in one run reaches another.
  for (const Instrucao& in : kInstrucoes) {
    for (const Cenario& c : cenarios) {
      SCOPED_TRACE(std::string(in.nome) + ": " + c.nome);
      TCobTitulo* t = boleto.CriarTituloNaLista();
      int n = 0;
      for (const Passo& p : c.passos) {
        SCOPED_TRACE(++n);
        switch (p.op) {
          case Vencimento: t->SetVencimento(p.valor); break;
          case Data: (t->*in.setData)(p.valor); break;
          // Day counts travel in the valor field as a TDateTime and are cast back to int here.
          case Dias: (t->*in.setDias)(static_cast<int>(p.valor)); break;
          case Uteis: (t->*in.setTipo)(diUteis); break;
          case Corridos: (t->*in.setTipo)(diCorridos); break;
        }
        // Both date and days are checked after every step, which shows whether a step that set one
        // of them recomputed the other.
        EXPECT_EQ((t->*in.data)(), p.data);
        EXPECT_EQ((t->*in.dias)(), p.dias);
      }
    }
  }
}

// Protest keeps its default calendar counting: 1 July + 10 = 11 July. Negativation counts 10
// working days from Monday 1 July, over 2–5, 8–12 and 15 July, so it lands on 15 July.
TEST_F(TituloRegrasBase, ProtestAndNegativationAreIndependent) {
  titulo->SetVencimento(D(2024, 7, 1));
  titulo->SetDiasDeProtesto(10);
  titulo->SetTipoDiasNegativacao(diUteis);
  titulo->SetDiasDeNegativacao(10);
  EXPECT_EQ(titulo->DataProtesto(), D(2024, 7, 11));
  EXPECT_EQ(titulo->DataNegativacao(), D(2024, 7, 15));
}

// A date outside the calendar is refused when the step computes with it;
// the title then keeps every field as it was, also the instruction of the
// other kind that the same due date had already recomputed.
TEST_F(TituloRegrasBase, ARefusedInstructionLeavesTheTitleAsItWas) {
  // The message expected for the out-of-range date 1e9 used below.
  const QString recusa = QStringLiteral("Data inválida: \"1000000000\"");
  // Like Erro, but with its own text when nothing is thrown.
  const auto mensagem = [](const std::function<void()>& chamada) {
    try {
      chamada();
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
    return QStringLiteral("(não recusou)");
  };
  // Without a due date nothing is computed, so the date is kept.
  titulo->SetDataNegativacao(1e9);
  titulo->SetDiasDeProtesto(5);
  // Setting the due date recomputes protest (5 days) and negativation (from 1e9). The negativation
  // is refused, and the whole call is undone: the due date stays 0 and the protest date stays 0
  // instead of 6 July.
  EXPECT_EQ(mensagem([&] { titulo->SetVencimento(D(2024, 7, 1)); }), recusa);
  EXPECT_EQ(titulo->Vencimento(), 0);
  EXPECT_EQ(titulo->DataProtesto(), 0);
  EXPECT_EQ(titulo->DiasDeProtesto(), 5);
  EXPECT_EQ(titulo->DataNegativacao(), 1e9);
  EXPECT_EQ(titulo->DiasDeNegativacao(), 0);

  // Once the negativation date is cleared, the same due date goes through: 1 July + 5 calendar
  // days = 6 July.
  titulo->SetDataNegativacao(0);
  titulo->SetVencimento(D(2024, 7, 1));
  ASSERT_EQ(titulo->DataProtesto(), D(2024, 7, 6));
  // Deriving days from 1e9 fails, so the protest date and days stay 6 July and 5.
  EXPECT_EQ(mensagem([&] { titulo->SetDataProtesto(1e9); }), recusa);
  EXPECT_EQ(titulo->DataProtesto(), D(2024, 7, 6));
  EXPECT_EQ(titulo->DiasDeProtesto(), 5);
}

// The rule applies only with a carnê printer attached: the installment may not exceed the total.
// In the last case, total 3 refuses installment 4 and accepts 2, then refuses total 1 because it
// is below 2, ending at 2 of 3.
TEST_F(Titulo, CarneInstallmentsAreCheckedOnlyWithACarnePrinter) {
  struct PassoParcela {
    bool parcela;  // Parcela, else TotalParcelas
    int valor;
    bool recusado;
  };
  struct Caso {
    const char* nome;
    bool impressora;
    TCobBolLayOut layout;
    std::vector<PassoParcela> passos;
    int parcela, total;  // at the end
  } casos[] = {
      {"no printer", false, lCarne, {{false, 3, false}, {true, 5, false}}, 5, 3},
      {"standard layout", true, lPadrao, {{false, 3, false}, {true, 5, false}, {false, 1, false}}, 5, 1},
      {"carne: equal values", true, lCarne, {{false, 3, false}, {true, 3, false}, {false, 3, false}}, 3, 3},
      {"carne: one over", true, lCarne,
       {{false, 3, false}, {true, 4, true}, {true, 2, false}, {false, 1, true}}, 2, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TImpressoraTeste impressora;
    impressora.SetLayOut(c.layout);
    boleto.SetCobBoletoFC(c.impressora ? &impressora : nullptr);
    TCobTitulo* t = boleto.CriarTituloNaLista();
    for (const PassoParcela& p : c.passos) {
      SCOPED_TRACE(std::string(p.parcela ? "Parcela " : "TotalParcelas ") + std::to_string(p.valor));
      const QString erro = Erro([&] { p.parcela ? t->SetParcela(p.valor) : t->SetTotalParcelas(p.valor); });
      const QString esperado =
          !p.recusado ? QStringLiteral("(sem erro)")
          : p.parcela ? QStringLiteral("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê")
                      : QStringLiteral("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
      EXPECT_EQ(erro, esperado);
    }
    EXPECT_EQ(t->Parcela(), c.parcela);
    EXPECT_EQ(t->TotalParcelas(), c.total);
    // The printer is local to this iteration, so the boleto lets go of it before it is destroyed.
    boleto.SetCobBoletoFC(nullptr);
  }
}

// With an empty payload of its own, QrCode takes the payload, URL and transaction id from the web
// return; otherwise it returns the title's record as set, and the web values do not appear in it.
TEST_F(TituloRegrasBase, QrCodeFallsBackToTheWebReturn) {
  struct Caso {
    const char* nome;
    const char* proprio;  // the title's own payload
    const char* web;      // the web return's payload
    const char* lido;
  } casos[] = {
      {"both empty", "", "", ""},
      {"only the web return", "", "000201web", "000201web"},
      {"the title's own wins", "000201proprio", "000201web", "000201proprio"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobTitulo* t = boleto.CriarTituloNaLista();
    TCobRetornoTituloWS& web = t->RetornoWeb()->DadosRet().TituloRet();
    web.SetEMV(c.web);
    web.SetURL(QStringLiteral("pix.exemplo/web"));
    web.SetTxId(QStringLiteral("TXWEB"));
    // Made with new and handed to the title; QrCode then returns this same address.
    auto* proprio = new TCobBoletoPIXQRCode();
    proprio->Setemv(c.proprio);
    t->SetQrCode(proprio);
    TCobBoletoPIXQRCode* qr = t->QrCode();
    EXPECT_EQ(qr, proprio);
    EXPECT_EQ(qr->emv(), c.lido);
    const bool daWeb = QString(c.proprio).isEmpty();
    EXPECT_EQ(qr->url(), daWeb ? web.URL() : QString());
    EXPECT_EQ(qr->txId(), daWeb ? web.TxId() : QString());
  }
  // A null record is not kept: QrCode still gives a record, with an empty payload.
  titulo->SetQrCode(nullptr);  // a title always holds a record
  ASSERT_NE(titulo->QrCode(), nullptr);
  EXPECT_TRUE(titulo->QrCode()->emv().isEmpty());
}

// Without a payload of its own a title takes what the web return holds, but
// an empty text of the web return leaves the title's own: a transaction id
// set before the payload is known stays. TxIdPix reads what QrCode gives.
TEST_F(TituloRegrasBase, QrCodeKeepsATxIdSetWithoutPayload) {
  // The transaction id and URL are set while no payload exists anywhere.
  titulo->QrCode()->SettxId(QStringLiteral("SoOTxId"));
  titulo->QrCode()->Seturl(QStringLiteral("pix.exemplo/proprio"));
  EXPECT_EQ(titulo->TxIdPix(), "SoOTxId");
  EXPECT_EQ(titulo->QrCode()->txId(), "SoOTxId");
  EXPECT_EQ(titulo->QrCode()->url(), "pix.exemplo/proprio");

  TCobRetornoTituloWS& web = titulo->RetornoWeb()->DadosRet().TituloRet();
  // A non-empty web transaction id replaces the title's own, while the URL stays because the web
  // return's URL is empty.
  web.SetTxId(QStringLiteral("TXWEB"));
  EXPECT_EQ(titulo->TxIdPix(), "TXWEB");
  EXPECT_EQ(titulo->QrCode()->txId(), "TXWEB");
  EXPECT_EQ(titulo->QrCode()->url(), "pix.exemplo/proprio");
}

// The payer, guarantor, settlement, invoice, PIX and web-return records are
// made on first access: a fresh title reads as one holding empty records,
// and every getter, through a const title too, gives the same record each
// time, which keeps what was set in it.
TEST_F(TituloRegrasBase, RecordsMadeOnFirstAccessAreTheTitlesOwnFromThenOn) {
  // Reads through a const pointer still make each record on first access, and the const and
  // non-const getters return the same objects.
  const TCobTitulo* constante = titulo;
  EXPECT_TRUE(constante->TxIdPix().isEmpty());
  EXPECT_TRUE(constante->Sacado()->Avalista().isEmpty());
  EXPECT_EQ(constante->OcorrenciaOriginal()->Owner(), titulo);

  EXPECT_EQ(constante->Sacado(), titulo->Sacado());
  EXPECT_EQ(constante->Sacado()->SacadoAvalista(), titulo->Sacado()->SacadoAvalista());
  EXPECT_EQ(constante->Liquidacao(), titulo->Liquidacao());
  EXPECT_EQ(constante->ListaDadosNFe(), titulo->ListaDadosNFe());
  EXPECT_EQ(constante->RetornoWeb(), titulo->RetornoWeb());
  EXPECT_EQ(constante->OcorrenciaOriginal(), titulo->OcorrenciaOriginal());
  EXPECT_EQ(titulo->QrCode(), titulo->QrCode());

  // Setting through the const path changes the title's own records, as the non-const reads show.
  constante->Sacado()->SetNomeSacado(QStringLiteral("Pagador"));
  constante->Sacado()->SetAvalista(QStringLiteral("Avalista"));
  constante->Liquidacao()->SetAgencia(QStringLiteral("0101"));
  EXPECT_EQ(titulo->Sacado()->NomeSacado(), "Pagador");
  EXPECT_EQ(titulo->Sacado()->SacadoAvalista()->NomeAvalista(), "Avalista");
  EXPECT_EQ(titulo->Liquidacao()->Agencia(), "0101");

  // A web return filled before the PIX record was ever asked for.
  TCobTitulo* outro = boleto.CriarTituloNaLista();
  // The web return is filled before QrCode is ever called, and the first call takes its payload
  // and id.
  outro->RetornoWeb()->DadosRet().TituloRet().SetTxId(QStringLiteral("TXWEB"));
  outro->RetornoWeb()->DadosRet().TituloRet().SetEMV(QStringLiteral("000201web"));
  EXPECT_EQ(outro->TxIdPix(), "TXWEB");
  EXPECT_EQ(outro->QrCode()->emv(), "000201web");
  EXPECT_EQ(outro->QrCode()->txId(), "TXWEB");

  // A PIX record set on a title that never had one is the title's.
  TCobTitulo* terceiro = boleto.CriarTituloNaLista();
  // A record given to a title that never made one is returned as is.
  auto* proprio = new TCobBoletoPIXQRCode();
  proprio->SettxId(QStringLiteral("PROPRIO"));
  terceiro->SetQrCode(proprio);
  EXPECT_EQ(terceiro->QrCode(), proprio);
  EXPECT_EQ(terceiro->TxIdPix(), "PROPRIO");
}

// PIXQRCodeDinamico takes the name, city and postal code from the beneficiary and refuses an empty
// URL or transaction id, leaving the record as it was.
TEST_F(TituloRegrasBase, DynamicPixUsesTheBeneficiaryAndRefusesMissingUrlOrTxid) {
  TCobCedente* cedente = boleto.Cedente();
  cedente->SetNome(QStringLiteral("Sindicato"));
  cedente->SetCidade(QStringLiteral("Canoas"));
  cedente->SetCEP(QStringLiteral("92310"));
  TCobBoletoPIXQRCode* qr = titulo->QrCode();
  qr->PIXQRCodeDinamico(QStringLiteral("https://pix.exemplo.com/cobv/1"), QStringLiteral("TX1"), titulo);
  EXPECT_EQ(qr->url(), "https://pix.exemplo.com/cobv/1");
  EXPECT_EQ(qr->txId(), "TX1");
  // Each field is a two-digit id, a two-digit length and the value: "Sindicato" has length 09,
  // "Canoas" 06, and the CEP "92310" is zero-filled to 8 digits.
  EXPECT_TRUE(qr->emv().contains("5909Sindicato6006Canoas610800092310")) << qr->emv().toStdString();

  struct Caso {
    QString url, txid;
  };
  const Caso casos[] = {{"", "TX2"}, {"https://x/2", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE((c.url + "|" + c.txid).toStdString());
    EXPECT_EQ(Erro([&] { qr->PIXQRCodeDinamico(c.url, c.txid, titulo); }), QStringLiteral("URL e TXID é obrigatório!"));
    EXPECT_EQ(qr->txId(), "TX1");  // nothing changed
  }
}

// Without a printer, Imprimir is refused. With one, each title prints with its own list index: the
// second title gives 1 for Imprimir and for GerarPDF and the first gives 0, so the record is {1,
// 1, 0}; afterwards the printer's individual index is back to -1.
TEST_F(Titulo, PrintingOneTitlePassesItsIndex) {
  EXPECT_EQ(Erro([&] { titulo->Imprimir(); }), QStringLiteral("Nenhum componente \"CobBoletoFC\" associado"));
  TImpressoraTeste impressora;
  boleto.SetCobBoletoFC(&impressora);
  TCobTitulo* segundo = boleto.CriarTituloNaLista();
  segundo->Imprimir();
  EXPECT_EQ(segundo->GerarPDF(), "titulo.pdf");
  titulo->Imprimir();
  EXPECT_EQ(impressora.indices, (QList<int>{1, 1, 0}));
  EXPECT_EQ(impressora.IndiceImprimirIndividual(), -1);
  boleto.SetCobBoletoFC(nullptr);
}

// The payer keeps CNPJ/CPF exactly as typed, and Avalista reads and writes the name in the
// guarantor record.
TEST(CobSacado, StoresAsGivenAndNamesTheGuarantor) {
  TCobSacado sacado;
  sacado.SetCNPJCPF(QStringLiteral("12.345-x"));
  EXPECT_EQ(sacado.CNPJCPF(), "12.345-x");
  sacado.SetAvalista(QStringLiteral("José Avalista"));
  EXPECT_EQ(sacado.SacadoAvalista()->NomeAvalista(), QStringLiteral("José Avalista"));
  sacado.SacadoAvalista()->SetNomeAvalista(QStringLiteral("Outro"));
  EXPECT_EQ(sacado.Avalista(), "Outro");
}

// A picture that records the path it was asked to load instead of reading the file.
class TFiguraTeste : public TCobPicture {
 public:
  void LoadFromFile(const QString& AArquivo) override { carregado = AArquivo; }
  QString carregado = QStringLiteral("(intocada)");
};

// Only an existing regular file reaches LoadFromFile; a missing file, an empty path or a folder
// leave the picture untouched.
TEST_F(TituloRegrasBase, CompanyLogoIsLoadedOnlyWhenItsFileExists) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString existente = pasta.filePath(QStringLiteral("logo.png"));
  QFile arquivo(existente);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.close();
  struct Caso {
    QString arquivo;
    QString carregado;
  } casos[] = {
      {existente, existente},
      {pasta.filePath(QStringLiteral("falta.png")), QStringLiteral("(intocada)")},
      {QString(), QStringLiteral("(intocada)")},
      {pasta.path(), QStringLiteral("(intocada)")},  // a folder is not a picture
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo.toStdString());
    // A new picture per case, so "(intocada)" shows that no load was asked for.
    TFiguraTeste figura;
    titulo->SetArquivoLogoEmp(c.arquivo);
    titulo->CarregaLogoEmp(figura);
    EXPECT_EQ(figura.carregado, c.carregado);
  }
}

// CriarNFeNaLista appends, so the list order is the creation order; a new invoice has an empty key
// and a zero amount.
TEST_F(TituloRegrasBase, InvoicesAreAppendedToTheTitle) {
  TCobDadosNFe* primeira = titulo->CriarNFeNaLista();
  TCobDadosNFe* segunda = titulo->CriarNFeNaLista();
  EXPECT_EQ(titulo->ListaDadosNFe()->Count(), 2);
  EXPECT_EQ(titulo->ListaDadosNFe()->GetObject(0), primeira);
  EXPECT_EQ(titulo->ListaDadosNFe()->GetObject(1), segunda);
  EXPECT_TRUE(segunda->ChaveNFe().isEmpty());
  EXPECT_EQ(segunda->ValorNFe(), Money());
}

}  // namespace
