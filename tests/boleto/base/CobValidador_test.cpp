/*
 * Checks CPF and CNPJ validation. Each case gives either the punctuated form, which Validar must
 * return while Verificar returns an empty string, or a refusal message, which Verificar must
 * return and Validar must throw as an ECobException. Separators in the input are dropped before
 * checking, but blanks are not, and the Formatar functions punctuate only text of exactly the
 * right length.
 */
#include "boleto/base/CobValidador.h"

#include <gtest/gtest.h>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

namespace {

struct Case {
  const char* text;
  const char* punctuated;  // nullptr when refused
  const QString* message;  // the refusal
};

// validar and verificar are two forms of one check: the first returns formatted text or throws,
// the second returns the refusal or an empty string. Running both on every case keeps them from
// disagreeing.
void Check(const Case& c, QString (*validar)(const QString&), QString (*verificar)(const QString&)) {
  SCOPED_TRACE(c.text);
  const QString text = QString::fromUtf8(c.text);
  if (c.punctuated) {
    EXPECT_EQ(validar(text).toStdString(), c.punctuated);
    EXPECT_TRUE(verificar(text).isEmpty());
    return;
  }
  EXPECT_EQ(verificar(text), *c.message);
  try {
    validar(text);
    // Reached only when validar returned normally for a case that expects a refusal.
    ADD_FAILURE() << "accepted";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), *c.message);
  }
}

TEST(CobValidador, Cpf) {
  const Case cases[] = {
      {"11144477735", "111.444.777-35", nullptr},
      {"111.444.777-35", "111.444.777-35", nullptr},
      {"111/444.777--35", "111.444.777-35", nullptr},  // separators anywhere are ignored
      {"52998224725", "529.982.247-25", nullptr},
      {"00000000191", "000.000.001-91", nullptr},
      {"11144477734", nullptr, &CobErros::kCPFInvalido},  // second digit wrong
      {"11144477725", nullptr, &CobErros::kCPFInvalido},  // first digit wrong
      {"11111111111", nullptr, &CobErros::kCPFDigitosIguais},
      {"000.000.000-00", nullptr, &CobErros::kCPFDigitosIguais},
      {"1114447773", nullptr, &CobErros::kCPFTamanho},
      {"111444777355", nullptr, &CobErros::kCPFTamanho},
      {"111 444 777 35", nullptr, &CobErros::kCPFTamanho},  // blanks are not ignored
      {"", nullptr, &CobErros::kCPFTamanho},
  };
  for (const Case& c : cases) Check(c, cob::ValidarCPF, cob::VerificarCPF);
}

TEST(CobValidador, Cnpj) {
  const Case cases[] = {
      {"11222333000181", "11.222.333/0001-81", nullptr},
      {"11.222.333/0001-81", "11.222.333/0001-81", nullptr},
      {"00000000000191", "00.000.000/0001-91", nullptr},
      {"11222333000180", nullptr, &CobErros::kCNPJInvalido},
      {"11222333000171", nullptr, &CobErros::kCNPJInvalido},
      {"00000000000000", nullptr, &CobErros::kCNPJInvalido},
      {"1122233300018", nullptr, &CobErros::kCNPJTamanho},
      {"11.222.333/0001-8A", nullptr, &CobErros::kCNPJTamanho},
      {"", nullptr, &CobErros::kCNPJTamanho},
  };
  for (const Case& c : cases) Check(c, cob::ValidarCNPJ, cob::VerificarCNPJ);
}

TEST(CobValidador, FormatsOnlyTheRightLength) {
  EXPECT_EQ(cob::FormatarCPF(QStringLiteral("12345678901")).toStdString(), "123.456.789-01");
  EXPECT_EQ(cob::FormatarCNPJ(QStringLiteral("12345678000190")).toStdString(), "12.345.678/0001-90");
  // Three digits is not the length of a CPF, so the text comes back unchanged rather than refused.
  EXPECT_EQ(cob::FormatarCPF(QStringLiteral("123")).toStdString(), "123");
}

}  // namespace
