#include "boleto/modelo/CobCedente.h"

#include <algorithm>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/CobValidador.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobWebService.h"

TCobCedente::TCobCedente(TComponent* AOwner)
    : TComponent(AOwner), fCobBoleto(dynamic_cast<TCobBoleto*>(AOwner)) {
  fCedenteWS = new TCobCedenteWS(this);
  fCedenteWS->SetName(QStringLiteral("CedenteWS"));
  fCedenteWS->SetSubComponent(true);
  fPIX = new TCobBoletoChavePIX(this);
  fPIX->SetName(QStringLiteral("PIX"));
  fPIX->SetSubComponent(true);
}

TCobCedente::~TCobCedente() = default;  // the sub-components go with the owner list

// In the order of TValores.
TCobCedente::TValores TCobCedente::Valores() const {
  return TValores{fNome, fFantasiaCedente, fCodigoCedente, fCodigoTransmissao, fAgencia, fAgenciaDigito, fConta,
                  fContaDigito, fModalidade, fConvenio, fCNPJCPF, fLogradouro, fNumeroRes, fComplemento, fBairro,
                  fCidade, fUF, fCEP, fTelefone, fDigitoVerificadorAgenciaConta, fOperacao, fTipoCarteira,
                  fResponEmissao, fCaracTitulo, fTipoInscricao, fIdentDistribuicao, fTipoDocumento};
}

void TCobCedente::RestaurarValores(const TValores& AValores) {
  fNome = AValores.Nome;
  fFantasiaCedente = AValores.FantasiaCedente;
  fCodigoCedente = AValores.CodigoCedente;
  fCodigoTransmissao = AValores.CodigoTransmissao;
  fAgencia = AValores.Agencia;
  fAgenciaDigito = AValores.AgenciaDigito;
  fConta = AValores.Conta;
  fContaDigito = AValores.ContaDigito;
  fModalidade = AValores.Modalidade;
  fConvenio = AValores.Convenio;
  fCNPJCPF = AValores.CNPJCPF;
  fLogradouro = AValores.Logradouro;
  fNumeroRes = AValores.NumeroRes;
  fComplemento = AValores.Complemento;
  fBairro = AValores.Bairro;
  fCidade = AValores.Cidade;
  fUF = AValores.UF;
  fCEP = AValores.CEP;
  fTelefone = AValores.Telefone;
  fDigitoVerificadorAgenciaConta = AValores.DigitoVerificadorAgenciaConta;
  fOperacao = AValores.Operacao;
  fTipoCarteira = AValores.TipoCarteira;
  fResponEmissao = AValores.ResponEmissao;
  fCaracTitulo = AValores.CaracTitulo;
  fTipoInscricao = AValores.TipoInscricao;
  fIdentDistribuicao = AValores.IdentDistribuicao;
  fTipoDocumento = AValores.TipoDocumento;
}

// A whole number other than 0 becomes zero-filled to the width; anything
// else, and a number of more digits than the width, stays as given.
QString TCobCedente::AjustarNumero(const QString& AValue, int ATamanho) const {
  const int numero = cob::StrToIntDef(AValue.trimmed(), 0);
  if (numero == 0 || QString::number(numero).size() > ATamanho) return AValue;
  return cob::IntToStrZero(numero, ATamanho);
}

// An agency or account longer than the width, cut, would be another
// cooperative or account on the slip and in the files: it stays as given,
// for the bank rules and the files' fields to refuse or carry whole.
void TCobCedente::SetAgencia(const QString& AValue) {
  if (AValue == fAgencia) return;
  fAgencia = AjustarNumero(AValue, fCobBoleto->Banco()->TamanhoAgencia());
}

void TCobCedente::SetConta(const QString& AValue) {
  if (AValue == fConta) return;
  fConta = AjustarNumero(AValue, fCobBoleto->Banco()->TamanhoConta());
}

void TCobCedente::SetCNPJCPF(const QString& AValue) {
  if (AValue == fCNPJCPF) return;
  const QString digitos = cob::OnlyNumber(AValue);
  if (digitos.isEmpty()) {
    fCNPJCPF.clear();
    return;
  }
  // The number is its rightmost 11 (CPF) or 14 (CNPJ) digits; those before
  // them may only be zeros typed in front, never digits of another number.
  const bool cpf = fTipoInscricao == pFisica || digitos.size() == 11;
  const qsizetype largura = cpf ? 11 : 14;
  const QStringView antes = QStringView(digitos).first(std::max<qsizetype>(digitos.size() - largura, 0));
  if (!std::all_of(antes.begin(), antes.end(), [](QChar c) { return c == u'0'; }))
    throw ECobException(cpf ? CobErros::kCPFTamanho : CobErros::kCNPJTamanho);
  fCNPJCPF = cpf ? cob::ValidarCPF(digitos.right(11)) : cob::ValidarCNPJ(digitos.right(14));
}
