/*
 * Drives the base barcode and digitable-line assembly of TCobBanco through the virtual operations
 * a bank overrides. RegrasDeTeste supplies a chosen free field and, optionally, a forced check
 * digit. The fixture swaps it into the bank with SubstituirBancoClass, and Recusa turns a thrown
 * ECobException into its message. The tests check the 44-digit code and line built from one free
 * field and the state left in the shared check-digit calculator. They also check the due-date
 * factor, the digit rules and each refusal: wrong free-field length, wrong digit, a value too
 * large, a short code and a bank-issued title without nosso número.
 */
#include <functional>

#include "BaseRulesFixture.h"
#include "boleto/barras/CobCalcDigito.h"
#include "boleto/base/Error.h"

namespace {

// Base rules with a bank number and a free field of the test's choosing, and
// optionally a check digit of its own, to drive the base barcode through
// the virtual operations a bank replaces.
class RegrasDeTeste : public TCobBancoClass {
 public:
  RegrasDeTeste(TCobBanco* AOwner, QString ACampoLivre, QString ADigito = {})
      : TCobBancoClass(AOwner), fCampoLivre(std::move(ACampoLivre)), fDigito(std::move(ADigito)) {
    // The bank number opens the barcode, which is why kCodigo starts with 748.
    fpNumero = 748;
  }
  QString DefineCampoLivreCodigoBarras(TCobTitulo*) override { return fCampoLivre; }
  // An empty fDigito keeps the base digit calculation. A given one forces a digit, so the
  // validation of the finished code can be reached.
  QString CalcularDigitoCodigoBarras(const QString& ACodigo) override {
    return fDigito.isEmpty() ? TCobBancoClass::CalcularDigitoCodigoBarras(ACodigo) : fDigito;
  }

 private:
  QString fCampoLivre, fDigito;
};

const QString kCampoLivre = QStringLiteral("3141592653589793238462643");
// The 44 digits are bank 748, currency 9, check digit 2, due factor 9778, value 0000015000 (R$
// 150,00 from the fixture's title), then the 25-digit free field.
const QString kCodigo = QStringLiteral("74892977800000150003141592653589793238462643");
const QString kLinha = QStringLiteral("74893.14158 92653.589793 32384.626431 2 97780000015000");

class BaseRulesBarras : public BaseRules {
 protected:
  void UsarRegras(const QString& ACampoLivre, const QString& ADigito = {}) {
    boleto.Banco()->SubstituirBancoClass(std::make_unique<RegrasDeTeste>(boleto.Banco(), ACampoLivre, ADigito));
  }
  // Gives the message of an ECobException, or a marker text when nothing is thrown so that
  // EXPECT_EQ shows the miss. Exceptions of other types pass through.
  QString Recusa(const std::function<void()>& AChamada) {
    try {
      AChamada();
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
    return QStringLiteral("(não recusou)");
  }
};

TEST_F(BaseRulesBarras, CodigoELinhaDoExemploPelasOperacoesVirtuais) {
  UsarRegras(kCampoLivre);
  TCobBanco& banco = *boleto.Banco();
  EXPECT_EQ(banco.MontarCodigoBarras(titulo), kCodigo);
  // After the barcode the shared calculator holds the 43 digits in its
  // standard state.
  const TCobCalcDigito& calc = *Regras().Modulo();
  // The calculator's document is the 43 digits without the check digit at position 5. 1010 mod 11
  // = 9, and 11 - 9 = 2 is the digit in kCodigo.
  EXPECT_EQ(calc.Documento(), QStringLiteral("7489977800000150003141592653589793238462643"));
  EXPECT_EQ(calc.SomaDigitos(), 1010);
  EXPECT_EQ(calc.ModuloFinal(), 9);
  EXPECT_EQ(calc.FormulaDigito(), frModulo11);

  EXPECT_EQ(banco.MontarLinhaDigitavel(kCodigo, titulo), kLinha);
  // The line does not need the title; a null one gives the same result.
  EXPECT_EQ(banco.MontarLinhaDigitavel(kCodigo, nullptr), kLinha);
  EXPECT_EQ(banco.ConverterCodigoBarrasITF25ParaLinhaDigitavel(kCodigo),
            QStringLiteral("74893141589265358979332384626431297780000015000"));
  // After the line it is left in the modulo-10 state of the third field.
  EXPECT_EQ(calc.FormulaDigito(), frModulo10);
  // The third field 3238462643 under modulo 10 gives digit 1, the last character of 32384.626431.
  EXPECT_EQ(calc.MultiplicadorInicial(), 1);
  EXPECT_EQ(calc.MultiplicadorFinal(), 2);
  EXPECT_EQ(calc.MultiplicadorAtual(), 2);
  EXPECT_EQ(calc.Documento(), QStringLiteral("3238462643"));
  EXPECT_EQ(calc.DigitoFinal(), 1);
}

TEST_F(BaseRulesBarras, FatorEDigitoDoCodigo) {
  // An empty date gives factor 0000. The factor reaches 9999 on 21/02/2025, ignoring the time, and
  // starts again at 1000 the next day.
  EXPECT_EQ(Regras().CalcularFatorVencimento(0), QStringLiteral("0000"));
  EXPECT_EQ(Regras().CalcularFatorVencimento(cob::EncodeDateTime(2025, 2, 21, 18, 30, 0)), QStringLiteral("9999"));
  EXPECT_EQ(Regras().CalcularFatorVencimento(cob::EncodeDate(2025, 2, 22)), QStringLiteral("1000"));
  // Remainders 0, 1 and 10 all give 1; the digit is never 0.
  EXPECT_EQ(Regras().CalcularDigitoCodigoBarras(QStringLiteral("7489977800000150002738067569193350564618508")),
            QStringLiteral("1"));
  EXPECT_EQ(Regras().CalcularDigitoCodigoBarras(QStringLiteral("7489977800000150001299722003322453832364056")),
            QStringLiteral("1"));
  EXPECT_EQ(Regras().CalcularDigitoCodigoBarras(QStringLiteral("7489977800000150000642792877574476216827521")),
            QStringLiteral("1"));
  // The code of kCodigo without its digit gives 2, matching the calculator trace above.
  EXPECT_EQ(Regras().CalcularDigitoCodigoBarras(QStringLiteral("7489977800000150003141592653589793238462643")),
            QStringLiteral("2"));
}

TEST_F(BaseRulesBarras, NenhumCaminhoDaUmCodigoQueNaoTenha44Digitos) {
  // With no bank chosen the free field is empty: no barcode rather than a
  // short one.
  EXPECT_EQ(Recusa([&] { boleto.Banco()->MontarCodigoBarras(titulo); }),
            QStringLiteral("Campo livre do código de barras inválido (deve ter 25 dígitos): \"\""));

  // One digit too many: the free field must be exactly 25 digits.
  UsarRegras(kCampoLivre + QLatin1Char('9'));
  EXPECT_EQ(Recusa([&] { boleto.Banco()->MontarCodigoBarras(titulo); }),
            QStringLiteral("Campo livre do código de barras inválido (deve ter 25 dígitos): "
                           "\"31415926535897932384626439\""));

  // A bank that computed a wrong check digit would print a barcode every
  // bank refuses.
  UsarRegras(kCampoLivre, QStringLiteral("7"));
  // The forced 7 lands at position 5, and the finished code is refused rather than returned.
  EXPECT_EQ(Recusa([&] { boleto.Banco()->MontarCodigoBarras(titulo); }),
            QStringLiteral("Código de barras inválido (44 dígitos, moeda 9 na 4ª posição e dígito verificador "
                           "na 5ª): \"74897977800000150003141592653589793238462643\""));

  UsarRegras(kCampoLivre);
  titulo->setValorDocumento(cob::Money::FromCentavos(10'000'000'000));
  EXPECT_EQ(Recusa([&] { boleto.Banco()->MontarCodigoBarras(titulo); }),
            QStringLiteral("Valor do documento não cabe no código de barras (de R$ 0,00 a R$ 99.999.999,99): "
                           "R$ 100.000.000,00"));
  titulo->setValorDocumento(cob::Money::FromCentavos(9'999'999'999));
  EXPECT_EQ(boleto.Banco()->MontarCodigoBarras(titulo).mid(9, 10), QStringLiteral("9999999999"));

  // The line refuses a 19-character code as well.
  EXPECT_EQ(Recusa([&] { boleto.Banco()->MontarLinhaDigitavel(QStringLiteral("0009197780000015000"), nullptr); }),
            QStringLiteral("Código de barras inválido (44 dígitos, moeda 9 na 4ª posição e dígito verificador "
                           "na 5ª): \"0009197780000015000\""));
}

TEST_F(BaseRulesBarras, TituloEmitidoPeloBancoSemNossoNumeroNaoTemCodigo) {
  UsarRegras(kCampoLivre);
  const QString mensagem = QStringLiteral(
      "Boleto emitido pelo banco sem nosso número: não há código de barras nem linha digitável. "
      "Documento: \"1001\"");
  // When the bank issues, an empty or 0 nosso número blocks both barcode and line. 12 is accepted,
  // and when the client issues, an empty one is allowed.
  Cedente().SetResponEmissao(tbBancoEmite);
  titulo->SetNossoNumero(QString());
  EXPECT_EQ(Recusa([&] { boleto.Banco()->MontarCodigoBarras(titulo); }), mensagem);
  EXPECT_EQ(Recusa([&] { boleto.Banco()->MontarLinhaDigitavel(kCodigo, titulo); }), mensagem);
  titulo->SetNossoNumero(QStringLiteral("0"));
  EXPECT_EQ(Recusa([&] { boleto.Banco()->MontarCodigoBarras(titulo); }), mensagem);

  titulo->SetNossoNumero(QStringLiteral("12"));
  EXPECT_EQ(boleto.Banco()->MontarCodigoBarras(titulo), kCodigo);
  EXPECT_EQ(boleto.Banco()->MontarLinhaDigitavel(kCodigo, titulo), kLinha);

  Cedente().SetResponEmissao(tbCliEmite);
  titulo->SetNossoNumero(QString());
  EXPECT_EQ(boleto.Banco()->MontarCodigoBarras(titulo), kCodigo);
}

}  // namespace
