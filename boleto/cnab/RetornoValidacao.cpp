// ValidarDadosRetorno of the base rules: the beneficiary data a return file
// carries against the boleto component's beneficiary. Nothing is compared
// while LeCedenteRetorno is set (the file then describes the beneficiary).
#include "boleto/banco/CobBancoClass.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/Retorno.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"

namespace {

// The whole number of a text, 0 when it is not one.
std::int64_t Inteiro(const QString& ATexto) { return cob::StrToInt64Def(ATexto, 0); }

// Digits without their leading zeros: a CPF stands zero-filled to 14 in a
// CNAB 240 header and still names the same beneficiary.
QString SemZerosAEsquerda(const QString& ADigitos) {
  int i = 0;
  while (i < ADigitos.size() && ADigitos.at(i) == u'0') ++i;
  return ADigitos.mid(i);
}

}  // namespace

void TCobBancoClass::ChecarBancoRetorno(const QString& ABanco) const {
  if (cob::cnab::LerInteiro(ABanco, -1) != fpNumero)
    throw ECobException(CobErros::kNaoEArquivoRetornoDo.arg(CobBoleto()->NomeArqRetorno(), fpNome));
}

// Returns true or raises: the CNPJ or CPF of the file (when given) must be
// the beneficiary's; the agency and account (when an account is given) must
// be the beneficiary's, the account compared with the rightmost digits of
// the beneficiary's account, or as a number with its code when
// AValidaCodCedente.
bool TCobBancoClass::ValidarDadosRetorno(const QString& AAgencia, const QString& AContaCedente,
                                         const QString& ACNPJCPF, bool AValidaCodCedente) {
  if (CobBoleto()->LeCedenteRetorno()) return true;
  const TCobCedente* cedente = Cedente();

  if (!ACNPJCPF.isEmpty() &&
      SemZerosAEsquerda(cob::OnlyNumber(ACNPJCPF)) != SemZerosAEsquerda(cob::OnlyNumber(cedente->CNPJCPF())))
    throw ECobException(CobErros::kCNPJCPFRetornoDivergente.arg(ACNPJCPF));

  if (!AContaCedente.isEmpty()) {
    const bool agenciaConfere = Inteiro(AAgencia) == Inteiro(cob::OnlyNumber(cedente->Agencia()));
    bool contaConfere;
    if (AValidaCodCedente) {
      contaConfere = Inteiro(AContaCedente) == Inteiro(cob::OnlyNumber(cedente->CodigoCedente()));
    } else {
      const QString conta = cob::OnlyNumber(cedente->Conta());
      contaConfere = AContaCedente == conta.right(AContaCedente.size());
    }
    if (!agenciaConfere || !contaConfere)
      throw ECobException(CobErros::kAgenciaContaRetornoDivergente.arg(AAgencia, AContaCedente));
  }
  return true;
}
