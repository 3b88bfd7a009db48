#pragma once
// CPF and CNPJ validation and punctuation. The numbers may come punctuated:
// ".", "/" and "-" are ignored; any other non-digit makes the length check
// fail.
#include <QString>

namespace cob {

// Empty text when valid, else the message: CobErros::kCPFTamanho,
// kCPFDigitosIguais (eleven equal digits) or kCPFInvalido (check digits).
QString VerificarCPF(const QString& text);
// Empty text when valid, else CobErros::kCNPJTamanho or kCNPJInvalido
// (fourteen zeros or wrong check digits).
QString VerificarCNPJ(const QString& text);

// Raise ECobException with the message above; return the punctuated form
// "999.999.999-99" / "99.999.999/9999-99" of a valid number.
QString ValidarCPF(const QString& text);
QString ValidarCNPJ(const QString& text);

// Punctuate 11 (CPF) or 14 (CNPJ) digits without validating; any other
// text is returned unchanged.
QString FormatarCPF(const QString& digits);
QString FormatarCNPJ(const QString& digits);

}  // namespace cob
