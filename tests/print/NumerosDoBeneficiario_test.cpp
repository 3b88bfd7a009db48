// Every layout prints the beneficiary's cooperative, posto and code as the
// barcode carries them, and refuses, naming the field and the value, a
// title whose cooperative, posto or code the bank's numbers cannot carry,
// writing no file: a slip never shows a number cut to another beneficiary.
#include "BoletoImpressoFixture.h"
#include "boleto/impressao/CobBoletoFCClass.h"

namespace {

using namespace boletoimpresso;

// Recusa runs the call and returns the message of the ECobException it throws, or a marker text
// when it throws nothing, so an EXPECT_EQ against the expected message fails by showing that the
// export went through; any other exception type is not caught and leaves the test.
QString Recusa(const std::function<void()>& chamada) {
  try {
    chamada();
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(não recusou)");
}

class NumerosDoBeneficiario : public BoletoImpresso {};

TEST_F(NumerosDoBeneficiario, CadaLayoutImprimeOCodigoSemBrancosEComZeros) {
  boleto.Cedente()->SetAgenciaDigito(QStringLiteral("5"));
  // The code has blanks on both sides and six characters, but its leading zero does not count, so
  // it fits the five digits; the expectation "0101.05.31207" shows the blanks and that zero
  // dropped and posto "5" padded to "05".
  boleto.Cedente()->SetCodigoCedente(QStringLiteral(" 031207 "));
  for (int l = 0; l < kBolLayOutCount; ++l) {
    SCOPED_TRACE(l);
    impressora.SetLayOut(static_cast<TCobBolLayOut>(l));
    const QString pdf = boleto.GerarPDF();
    // The cooperative 0101 is not set here, so it comes from the fixture's beneficiary.
    EXPECT_TRUE(PdfTexto(pdf).contains(QStringLiteral("0101.05.31207")));
    // Each layout writes its own file, and it is removed before the next layout runs.
    QFile::remove(pdf);
  }
}

TEST_F(NumerosDoBeneficiario, CadaLayoutRecusaOQueOBancoNaoLe) {
  struct Caso {
    const char* agencia;
    const char* posto;
    const char* codigo;
    const char* mensagem;
  };
  // The rows cover a six-digit code, a code of zeros only (nothing is left once the leading zeros
  // are dropped, and at least one digit is required), a three-digit posto, and a cooperative
  // holding a hyphen; each message names the field, its property and the value as given.
  const Caso casos[] = {
      {"0101", "02", "123456",
       "Código do beneficiário (CodigoCedente) \"123456\" não pode ir no boleto nem na remessa do Sicredi, que lê "
       "esse campo como um número de 5 dígitos: informe de 1 a 5 dígitos, sem outros caracteres (zeros à esquerda "
       "não contam)"},
      {"0101", "02", "00000",
       "Código do beneficiário (CodigoCedente) \"00000\" não pode ir no boleto nem na remessa do Sicredi, que lê "
       "esse campo como um número de 5 dígitos: informe de 1 a 5 dígitos, sem outros caracteres (zeros à esquerda "
       "não contam)"},
      {"0101", "123", "12345",
       "Posto da cooperativa (AgenciaDigito) \"123\" não pode ir no boleto nem na remessa do Sicredi, que lê esse "
       "campo como um número de 2 dígitos: informe até 2 dígitos, sem outros caracteres (zeros à esquerda não "
       "contam)"},
      {"0258-05", "02", "12345",
       "Cooperativa (Agencia) \"0258-05\" não pode ir no boleto nem na remessa do Sicredi, que lê esse campo como "
       "um número de 4 dígitos: informe de 1 a 4 dígitos, sem outros caracteres (zeros à esquerda não contam)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    boleto.Cedente()->SetAgencia(QString::fromLatin1(c.agencia));
    boleto.Cedente()->SetAgenciaDigito(QString::fromLatin1(c.posto));
    boleto.Cedente()->SetCodigoCedente(QString::fromLatin1(c.codigo));
    for (int l = 0; l < kBolLayOutCount; ++l) {
      SCOPED_TRACE(l);
      impressora.SetLayOut(static_cast<TCobBolLayOut>(l));
      // The refusal must come before any output, so the folder stays empty for every layout.
      EXPECT_EQ(Recusa([&] { boleto.GerarPDF(); }), QString::fromUtf8(c.mensagem));
      EXPECT_EQ(Arquivos(pasta.path()), QStringList());
    }
    // The other exports print the same pages.
    impressora.SetLayOut(lPadrao);
    // One layout is enough for HTML and JPG, because the refusal depends on the beneficiary's
    // numbers and not on the page design.
    EXPECT_EQ(Recusa([&] { boleto.GerarHTML(); }), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(Recusa([&] { boleto.GerarJPG(); }), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(Arquivos(pasta.path()), QStringList());
  }
}

}  // namespace
