#pragma once
// TCobCedente: the beneficiary of a boleto component, sub-component
// "Cedente". Its CNPJ or CPF is validated and stored punctuated; a numeric
// agency and account are zero-filled to the widths of the bank rules in
// force when they are set. Owns its web-service credentials and PIX key.
#include <QString>

#include "boleto/base/Component.h"
#include "boleto/modelo/CobTipos.h"

class TCobBoleto;
class TCobCedenteWS;
class TCobBoletoChavePIX;

class TCobCedente : public TComponent {
 public:
  // AOwner must be the boleto component; it becomes CobBoleto.
  explicit TCobCedente(TComponent* AOwner);
  ~TCobCedente() override;

  TCobBoleto* CobBoleto() const { return fCobBoleto; }

#define COB_TEXTO(nome)                               \
  const QString& nome() const { return f##nome; }     \
  void Set##nome(const QString& AValue) { f##nome = AValue; }
  COB_TEXTO(Nome)
  COB_TEXTO(FantasiaCedente)
  COB_TEXTO(CodigoCedente)
  COB_TEXTO(CodigoTransmissao)
  COB_TEXTO(AgenciaDigito)
  COB_TEXTO(ContaDigito)
  COB_TEXTO(Modalidade)
  COB_TEXTO(Convenio)
  COB_TEXTO(Logradouro)
  COB_TEXTO(NumeroRes)
  COB_TEXTO(Complemento)
  COB_TEXTO(Bairro)
  COB_TEXTO(Cidade)
  COB_TEXTO(UF)
  COB_TEXTO(CEP)
  COB_TEXTO(Telefone)
  COB_TEXTO(DigitoVerificadorAgenciaConta)
  COB_TEXTO(Operacao)
#undef COB_TEXTO

  const QString& Agencia() const { return fAgencia; }
  // Stores the value; a whole number other than 0 is stored zero-filled to
  // the agency width of the rules in force, and one with more digits than
  // that width as given. Never raises.
  void SetAgencia(const QString& AValue);
  const QString& Conta() const { return fConta; }
  // As SetAgencia, with the account width, but a longer number keeps its
  // leftmost digits.
  void SetConta(const QString& AValue);
  const QString& CNPJCPF() const { return fCNPJCPF; }
  // Validates the digits as a CPF (pFisica or 11 digits) or a CNPJ and stores
  // the punctuated form; raises the validator's message and keeps the old
  // value on failure. Text without digits stores the empty text.
  void SetCNPJCPF(const QString& AValue);
  TCobPessoaCedente TipoInscricao() const { return fTipoInscricao; }
  void SetTipoInscricao(TCobPessoaCedente AValue) { fTipoInscricao = AValue; }

  TCobTipoCarteira TipoCarteira() const { return fTipoCarteira; }
  void SetTipoCarteira(TCobTipoCarteira AValue) { fTipoCarteira = AValue; }
  TCobResponEmissao ResponEmissao() const { return fResponEmissao; }
  void SetResponEmissao(TCobResponEmissao AValue) { fResponEmissao = AValue; }
  TCobCaracTitulo CaracTitulo() const { return fCaracTitulo; }
  void SetCaracTitulo(TCobCaracTitulo AValue) { fCaracTitulo = AValue; }
  TCobIdentDistribuicao IdentDistribuicao() const { return fIdentDistribuicao; }
  void SetIdentDistribuicao(TCobIdentDistribuicao AValue) { fIdentDistribuicao = AValue; }
  // Kind of document: 1 or 2.
  int TipoDocumento() const { return fTipoDocumento; }
  void SetTipoDocumento(int AValue) { fTipoDocumento = AValue; }

  // Every value of the beneficiary (its owned credentials and PIX key
  // aside), taken and put back whole, setters bypassed: a refused return
  // file leaves the beneficiary as it was.
  struct TValores {
    QString Nome, FantasiaCedente, CodigoCedente, CodigoTransmissao, Agencia, AgenciaDigito, Conta, ContaDigito,
        Modalidade, Convenio, CNPJCPF, Logradouro, NumeroRes, Complemento, Bairro, Cidade, UF, CEP, Telefone,
        DigitoVerificadorAgenciaConta, Operacao;
    TCobTipoCarteira TipoCarteira;
    TCobResponEmissao ResponEmissao;
    TCobCaracTitulo CaracTitulo;
    TCobPessoaCedente TipoInscricao;
    TCobIdentDistribuicao IdentDistribuicao;
    int TipoDocumento;
  };
  TValores Valores() const;
  void RestaurarValores(const TValores& AValores);

  TCobCedenteWS* CedenteWS() const { return fCedenteWS; }
  TCobBoletoChavePIX* PIX() const { return fPIX; }

 private:
  QString AjustarNumero(const QString& AValue, int ATamanho) const;

  TCobBoleto* fCobBoleto = nullptr;
  QString fNome, fFantasiaCedente, fCodigoCedente, fCodigoTransmissao, fAgencia, fAgenciaDigito,
      fConta, fContaDigito, fModalidade, fConvenio, fCNPJCPF, fLogradouro, fNumeroRes,
      fComplemento, fBairro, fCidade, fUF, fCEP, fTelefone, fDigitoVerificadorAgenciaConta,
      fOperacao;
  TCobTipoCarteira fTipoCarteira = tctSimples;
  TCobResponEmissao fResponEmissao = tbCliEmite;
  TCobCaracTitulo fCaracTitulo = tcSimples;
  TCobPessoaCedente fTipoInscricao = pJuridica;
  TCobIdentDistribuicao fIdentDistribuicao = tbClienteDistribui;
  int fTipoDocumento = 1;
  TCobCedenteWS* fCedenteWS = nullptr;
  TCobBoletoChavePIX* fPIX = nullptr;
};
