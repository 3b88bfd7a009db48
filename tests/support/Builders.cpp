/*
 * Builds the valid objects tests start from. One fills a beneficiary with fixed company data; the
 * other appends a title to a boleto's list and gives it fixed dates, an amount and a payer, for a
 * test to change afterwards.
 */
#include "Builders.h"

#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace teste {

void PreencherCedente(TCobCedente& ACedente) {
  ACedente.SetTipoInscricao(pJuridica);
  // The CNPJ is given with its punctuation, while the payer's CPF below is bare digits.
  ACedente.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
  ACedente.SetNome(QStringLiteral("Sindicato dos Trabalhadores de Exemplo"));
  ACedente.SetAgencia(QStringLiteral("0101"));
  ACedente.SetAgenciaDigito(QStringLiteral("02"));
  ACedente.SetConta(QStringLiteral("12345"));
  ACedente.SetContaDigito(QStringLiteral("6"));
  ACedente.SetCodigoCedente(QStringLiteral("12345"));
  ACedente.SetLogradouro(QStringLiteral("Rua das Flores"));
  ACedente.SetNumeroRes(QStringLiteral("100"));
  ACedente.SetBairro(QStringLiteral("Centro"));
  ACedente.SetCidade(QStringLiteral("Porto Alegre"));
  ACedente.SetUF(QStringLiteral("RS"));
  ACedente.SetCEP(QStringLiteral("90010-000"));
}

TCobTitulo* NovoTitulo(TCobBoleto& ABoleto) {
  TCobTitulo* titulo = ABoleto.CriarTituloNaLista();
  // Every call sets the same number, so two calls give two titles both numbered 1001.
  titulo->SetNumeroDocumento(QStringLiteral("1001"));
  titulo->SetDataDocumento(cob::EncodeDate(2024, 7, 1));
  // Falls due 14 days after the document date.
  titulo->SetVencimento(cob::EncodeDate(2024, 7, 15));
  // 15000 centavos is 150,00.
  titulo->setValorDocumento(cob::Money::FromCentavos(15000));
  TCobSacado* sacado = titulo->Sacado();
  sacado->SetPessoa(pFisica);
  sacado->SetNomeSacado(QStringLiteral("Maria da Silva"));
  sacado->SetCNPJCPF(QStringLiteral("12345678909"));
  sacado->SetLogradouro(QStringLiteral("Avenida Brasil"));
  sacado->SetNumero(QStringLiteral("50"));
  sacado->SetBairro(QStringLiteral("Centro"));
  sacado->SetCidade(QStringLiteral("Porto Alegre"));
  sacado->SetUF(QStringLiteral("RS"));
  sacado->SetCEP(QStringLiteral("90020-000"));
  return titulo;
}

}  // namespace teste
