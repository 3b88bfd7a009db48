// The machine-readable part of a boleto under the base rules: due-date
// factor, barcode check digit, the 44-digit barcode and the digitable line.
// The arithmetic and every refusal live in boleto/CodigoBarras; these
// operations feed it from the title and the rules, through the virtual
// operations a bank may replace (factor, free field, check digit).
#include "boleto/banco/CobBancoClass.h"
#include "boleto/barras/CobCalcDigito.h"
#include "boleto/barras/CodigoBarras.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/cnab/TituloRemessa.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace {

// A title whose boleto the bank issues and that has no nosso número yet has
// no barcode of its own: the bank will number it.
void RecusarSemNossoNumero(const TCobCedente* ACedente, const TCobTitulo* ATitulo) {
  if (ACedente->ResponEmissao() != tbBancoEmite) return;
  for (QChar c : ATitulo->NossoNumero()) {
    if (c != QLatin1Char('0') && c != QLatin1Char(' ')) return;
  }
  throw ECobException(CobErros::kBoletoSemNossoNumero + QLatin1Char('"') + ATitulo->NumeroDocumento() +
                      QLatin1Char('"'));
}

}  // namespace

QString TCobBancoClass::CalcularFatorVencimento(double DataVencimento) {
  return cob::FatorVencimento(DataVencimento);
}

// Modulo 11 on the shared calculator in its standard state; a digit of 0
// (remainder 0 or 1) becomes 1. The calculator keeps the code as Documento.
QString TCobBancoClass::CalcularDigitoCodigoBarras(const QString& CodigoBarras) {
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(CodigoBarras);
  fpModulo->Calcular();
  const int digito = fpModulo->DigitoFinal();
  return (digito <= 0 || digito > 9) ? QStringLiteral("1") : QString::number(digito);
}

QString TCobBancoClass::MontarCodigoBarras(TCobTitulo* CobTitulo) {
  RecusarSemNossoNumero(Cedente(), CobTitulo);
  cob::ChecarVencimentoDoTitulo(*CobTitulo);
  const QString semDigito =
      cob::CodigoBarrasSemDigito(fpNumero, CalcularFatorVencimento(CobTitulo->Vencimento()),
                                 CobTitulo->ValorDocumento(), DefineCampoLivreCodigoBarras(CobTitulo));
  return cob::InserirDigitoCodigoBarras(semDigito, CalcularDigitoCodigoBarras(semDigito));
}

// The title is optional; when given, a bank-issued title without a nosso
// número is refused as for its barcode. Afterwards the shared calculator is
// left as the line's third field leaves it: modulo 10, weights 2, 1 from the
// right, that field as Documento.
QString TCobBancoClass::MontarLinhaDigitavel(const QString& CodigoBarras, TCobTitulo* CobTitulo) {
  if (CobTitulo) RecusarSemNossoNumero(Cedente(), CobTitulo);
  const QString linha = cob::LinhaDigitavel(CodigoBarras);
  fpModulo->SetFormulaDigito(frModulo10);
  fpModulo->SetMultiplicadorInicial(1);
  fpModulo->SetMultiplicadorFinal(2);
  fpModulo->SetMultiplicadorAtual(2);
  fpModulo->SetDocumento(CodigoBarras.mid(34, 10));
  fpModulo->Calcular();
  return linha;
}
