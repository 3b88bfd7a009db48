#include "boleto/modelo/CobCedente.h"

#include <gtest/gtest.h>

#include <utility>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"

namespace {

// Rules with an account width of 5, put into the facade through the real
// setters' path.
class TRegrasConta5 : public TCobBancoClass {
 public:
  explicit TRegrasConta5(TCobBanco* AOwner) : TCobBancoClass(AOwner) { fpTamanhoConta = 5; }
};

TEST(CobCedente, DefaultsAfterConstruction) {
  TCobBoleto boleto;
  TCobCedente* c = boleto.Cedente();
  EXPECT_EQ(c->Name(), "Cedente");
  EXPECT_EQ(c->CobBoleto(), &boleto);
  EXPECT_TRUE(c->Nome().isEmpty());
  EXPECT_TRUE(c->CNPJCPF().isEmpty());
  EXPECT_EQ(c->ResponEmissao(), tbCliEmite);
  EXPECT_EQ(c->IdentDistribuicao(), tbClienteDistribui);
  EXPECT_EQ(c->CaracTitulo(), tcSimples);
  EXPECT_EQ(c->TipoInscricao(), pJuridica);
  EXPECT_EQ(c->TipoCarteira(), tctSimples);
  EXPECT_EQ(c->TipoDocumento(), 1);
  ASSERT_NE(c->CedenteWS(), nullptr);
  ASSERT_NE(c->PIX(), nullptr);
}

TEST(CobCedente, AgencyAndAccountAreZeroFilledToTheWidthsInForce) {
  TCobBoleto boleto;
  boleto.Banco()->SubstituirBancoClass(std::make_unique<TRegrasConta5>(boleto.Banco()));
  TCobCedente* c = boleto.Cedente();
  struct Caso {
    const char* dado;
    const char* guardado;
  } casos[] = {
      {"123", "00123"},
      {"0", "0"},                      // zero stays as given
      {"12-3", "12-3"},                // not a whole number
      {"", ""},
      {" 77 ", "00077"},               // blanks around are dropped
      {"1234567", "1234567"},          // longer stays as typed: cut, it is another account
      {"0012345", "12345"},            // leading zeros are no digits of it
      {"2147483648", "2147483648"},    // beyond 32 bits stays as given
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dado);
    c->SetConta(caso.dado);
    EXPECT_EQ(c->Conta(), caso.guardado);
  }
  c->SetAgencia("  45 ");
  EXPECT_EQ(c->Agencia(), "0045");
  c->SetAgencia("0045");  // the same text again changes nothing
  EXPECT_EQ(c->Agencia(), "0045");
  // An agency is never cut to another: a number of more digits than the
  // width stays as typed, for the bank rules to refuse; leading zeros are
  // no digits of it.
  const Caso agencias[] = {
      {"9999", "9999"},
      {"12345", "12345"},
      {" 12345 ", " 12345 "},
      {"00258", "0258"},
      {"0258-05", "0258-05"},
  };
  for (const Caso& caso : agencias) {
    SCOPED_TRACE(caso.dado);
    c->SetAgencia(caso.dado);
    EXPECT_EQ(c->Agencia(), caso.guardado);
  }
}

TEST(CobCedente, AnotherKindLaterDoesNotRepadStoredValues) {
  TCobBoleto boleto;
  boleto.Cedente()->SetConta("123");
  EXPECT_EQ(boleto.Cedente()->Conta(), "0000000123");
  boleto.Banco()->SubstituirBancoClass(std::make_unique<TRegrasConta5>(boleto.Banco()));
  EXPECT_EQ(boleto.Cedente()->Conta(), "0000000123");
}

TEST(CobCedente, CnpjCpfIsValidatedAndPunctuated) {
  struct Caso {
    TCobPessoa pessoa;
    const char* dado;
    const char* guardado;  // nullptr: refused with the message below
    const char* mensagem;
  } casos[] = {
      {pJuridica, "11222333000181", "11.222.333/0001-81", nullptr},
      {pJuridica, "11.222.333/0001-81", "11.222.333/0001-81", nullptr},
      {pJuridica, "11144477735", "111.444.777-35", nullptr},   // 11 digits: a CPF
      {pFisica, "00011144477735", "111.444.777-35", nullptr},  // rightmost 11
      // Zeros before the number are no digits of it; any other digit
      // beyond its 14 (or 11) is, and the number is refused, never cut to
      // another valid one.
      {pJuridica, "0011.222.333/0001-81", "11.222.333/0001-81", nullptr},
      {pJuridica, "9911.222.333/0001-81", nullptr, "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {pJuridica, "112.223.330/0018-10", nullptr, "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {pFisica, "999.111.444.777-35", nullptr, "CPF deve ter 11 dígitos. (Apenas números)"},
      {pFisica, "11.222.333/0001-81", nullptr, "CPF deve ter 11 dígitos. (Apenas números)"},
      {pJuridica, "sem dígitos", "", nullptr},                 // no digit: empty
      {pJuridica, "11222333000182", nullptr, "CNPJ inválido."},
      {pJuridica, "00000000000000", nullptr, "CNPJ inválido."},
      {pJuridica, "1122233300018", nullptr, "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {pFisica, "11111111111", nullptr, "CPF inválido !"},
      {pFisica, "11144477736", nullptr, "CPF inválido."},
      {pFisica, "1114447773", nullptr, "CPF deve ter 11 dígitos. (Apenas números)"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dado);
    TCobBoleto boleto;
    TCobCedente* c = boleto.Cedente();
    c->SetTipoInscricao(caso.pessoa);
    c->SetCNPJCPF("222.333.666-38");
    if (caso.guardado) {
      c->SetCNPJCPF(caso.dado);
      EXPECT_EQ(c->CNPJCPF(), caso.guardado);
      continue;
    }
    try {
      c->SetCNPJCPF(caso.dado);
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), QString(caso.mensagem));
    }
    EXPECT_EQ(c->CNPJCPF(), "222.333.666-38");  // the old value stays
  }
}

TEST(CobCedente, KindOfPersonDoesNotReformatTheStoredNumber) {
  TCobBoleto boleto;
  boleto.Cedente()->SetCNPJCPF("11222333000181");
  boleto.Cedente()->SetTipoInscricao(pFisica);
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "11.222.333/0001-81");
}

// Every value set through the setters comes back whole after being
// changed: a refused return file puts the beneficiary back this way.
TEST(CobCedente, ValuesTakenArePutBackWhole) {
  TCobBoleto boleto;
  TCobCedente* c = boleto.Cedente();
  using TSetter = void (TCobCedente::*)(const QString&);
  using TGetter = const QString& (TCobCedente::*)() const;
  const std::pair<TSetter, TGetter> textos[] = {
      {&TCobCedente::SetNome, &TCobCedente::Nome},
      {&TCobCedente::SetFantasiaCedente, &TCobCedente::FantasiaCedente},
      {&TCobCedente::SetCodigoCedente, &TCobCedente::CodigoCedente},
      {&TCobCedente::SetCodigoTransmissao, &TCobCedente::CodigoTransmissao},
      {&TCobCedente::SetAgencia, &TCobCedente::Agencia},
      {&TCobCedente::SetAgenciaDigito, &TCobCedente::AgenciaDigito},
      {&TCobCedente::SetConta, &TCobCedente::Conta},
      {&TCobCedente::SetContaDigito, &TCobCedente::ContaDigito},
      {&TCobCedente::SetModalidade, &TCobCedente::Modalidade},
      {&TCobCedente::SetConvenio, &TCobCedente::Convenio},
      {&TCobCedente::SetLogradouro, &TCobCedente::Logradouro},
      {&TCobCedente::SetNumeroRes, &TCobCedente::NumeroRes},
      {&TCobCedente::SetComplemento, &TCobCedente::Complemento},
      {&TCobCedente::SetBairro, &TCobCedente::Bairro},
      {&TCobCedente::SetCidade, &TCobCedente::Cidade},
      {&TCobCedente::SetUF, &TCobCedente::UF},
      {&TCobCedente::SetCEP, &TCobCedente::CEP},
      {&TCobCedente::SetTelefone, &TCobCedente::Telefone},
      {&TCobCedente::SetDigitoVerificadorAgenciaConta, &TCobCedente::DigitoVerificadorAgenciaConta},
      {&TCobCedente::SetOperacao, &TCobCedente::Operacao},
  };
  const auto preencher = [&](const QString& AMarca) {
    int i = 0;
    for (const auto& [set, get] : textos) (c->*set)(AMarca + QString::number(i++));
    c->SetTipoInscricao(pJuridica);  // validated as a CNPJ
    c->SetCNPJCPF(AMarca == QLatin1String("a") ? QStringLiteral("11222333000181") : QStringLiteral("11444777000161"));
    c->SetTipoInscricao(AMarca == QLatin1String("a") ? pFisica : pOutras);
    c->SetTipoCarteira(AMarca == QLatin1String("a") ? tctRegistrada : tctSimples);
    c->SetResponEmissao(AMarca == QLatin1String("a") ? tbBancoEmite : tbCliEmite);
    c->SetCaracTitulo(AMarca == QLatin1String("a") ? tcVendor : tcSimples);
    c->SetIdentDistribuicao(AMarca == QLatin1String("a") ? tbBancoDistribui : tbClienteDistribui);
    c->SetTipoDocumento(AMarca == QLatin1String("a") ? 2 : 1);
  };
  preencher(QStringLiteral("a"));
  const TCobCedente::TValores valores = c->Valores();
  preencher(QStringLiteral("b"));
  c->RestaurarValores(valores);
  int i = 0;
  for (const auto& [set, get] : textos) EXPECT_EQ((c->*get)(), QStringLiteral("a") + QString::number(i++));
  EXPECT_EQ(c->CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(c->TipoInscricao(), pFisica);
  EXPECT_EQ(c->TipoCarteira(), tctRegistrada);
  EXPECT_EQ(c->ResponEmissao(), tbBancoEmite);
  EXPECT_EQ(c->CaracTitulo(), tcVendor);
  EXPECT_EQ(c->IdentDistribuicao(), tbBancoDistribui);
  EXPECT_EQ(c->TipoDocumento(), 2);
}

}  // namespace
