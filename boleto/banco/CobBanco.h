#pragma once
// TCobBanco: the bank facade, sub-component "Banco" of a boleto component.
// It holds exactly one rules object, chosen by the bank kind, shows the
// rules' constants as its own properties, keeps the payment-place text and
// forwards the bank operations to the rules in force.
#include <QString>
#include <QStringList>
#include <memory>

#include "boleto/banco/CobBancoClass.h"
#include "boleto/base/Component.h"
#include "boleto/modelo/CobTipos.h"

class TCobBoleto;
class TCobBanco;

// Creates the rules of one bank kind for a facade, which owns them.
using TCriarBancoClass = std::unique_ptr<TCobBancoClass> (*)(TCobBanco* AOwner);

class TCobBanco : public TComponent {
 public:
  // The creation table that every facade consults: the libraries of bank
  // rules put their kinds into it while the program starts (the banks
  // library carries the Sicredi rules and links itself in whole, so that
  // every program that links it has them). A kind that no library put here
  // gets the base rules, except a kind whose rules the system carries
  // (Sicredi): see SetTipoCobranca. Raises kTipoCobrancaInvalido for a kind
  // outside the enumeration; a later entry for a kind replaces the earlier
  // one.
  static void RegistrarBancoClass(TCobTipoCobranca ATipo, TCriarBancoClass ACriar);
  // The creator put into the table for a kind; nullptr when none was.
  static TCriarBancoClass CriadorBancoClass(TCobTipoCobranca ATipo);

  // Raises kAOwnerCobBoleto when AOwner is not a boleto component.
  explicit TCobBanco(TComponent* AOwner);
  ~TCobBanco() override;

  TCobBoleto* CobBoleto() const { return fCobBoleto; }
  TCobBancoClass* BancoClass() const { return fBancoClass.get(); }

  // Read from the rules in force; writing them does nothing.
  int Numero() const { return fBancoClass->Numero(); }
  void SetNumero(int) {}
  int Digito() const { return fBancoClass->Digito(); }
  void SetDigito(int) {}
  QString Nome() const { return fBancoClass->Nome(); }
  void SetNome(const QString&) {}
  int NumeroCorrespondente() const { return fBancoClass->NumeroCorrespondente(); }
  void SetNumeroCorrespondente(int) {}

  // Read from and written into the rules in force.
  int TamanhoMaximoNossoNum() const { return fBancoClass->TamanhoMaximoNossoNum(); }
  void SetTamanhoMaximoNossoNum(int AValue) { fBancoClass->SetTamanhoMaximoNossoNum(AValue); }
  int LayoutVersaoArquivo() const { return fBancoClass->LayoutVersaoArquivo(); }
  void SetLayoutVersaoArquivo(int AValue) { fBancoClass->SetLayoutVersaoArquivo(AValue); }
  int LayoutVersaoLote() const { return fBancoClass->LayoutVersaoLote(); }
  void SetLayoutVersaoLote(int AValue) { fBancoClass->SetLayoutVersaoLote(AValue); }
  int CasasDecimaisMoraJuros() const { return fBancoClass->CasasDecimaisMoraJuros(); }
  void SetCasasDecimaisMoraJuros(int AValue) { fBancoClass->SetCasasDecimaisMoraJuros(AValue); }
  QString DensidadeGravacao() const { return fBancoClass->DensidadeGravacao(); }
  void SetDensidadeGravacao(const QString& AValue) { fBancoClass->SetDensidadeGravacao(AValue); }
  // The rules' own list: callers may change it in place. The setter copies
  // the given lines; the caller keeps its list.
  QStringList& OrientacoesBanco() { return fBancoClass->OrientacoesBanco(); }
  void SetOrientacoesBanco(const QStringList& AValue) { fBancoClass->OrientacoesBanco() = AValue; }

  // Read-only constants of the rules in force.
  int TamanhoAgencia() const { return fBancoClass->TamanhoAgencia(); }
  int TamanhoConta() const { return fBancoClass->TamanhoConta(); }
  int TamanhoCarteira() const { return fBancoClass->TamanhoCarteira(); }
  int TamanhoNumeroDocumento() const { return fBancoClass->TamanhoNumeroDocumento(); }
  QString CodigosMoraAceitos() const { return fBancoClass->CodigosMoraAceitos(); }
  QString CodigosGeracaoAceitos() const { return fBancoClass->CodigosGeracaoAceitos(); }

  TCobTipoCobranca TipoCobranca() const { return fTipoCobranca; }
  // The factory: replaces the rules when the kind changes. Raises
  // kRegrasDoBancoAusentes, naming the bank, for a kind whose rules the
  // system carries when the program lacks them (the Sicredi kind without
  // the banks library); the facade then keeps its kind and rules. cobNenhum
  // and the kinds of banks the system does not carry get the base rules.
  void SetTipoCobranca(TCobTipoCobranca AValue);

  QString LocalPagamento() { return GetLocalPagamento(); }
  void SetLocalPagamento(const QString& AValue);
  QString GetLocalPagamento();

  const QString& CIP() const { return FCIP; }
  void SetCIP(const QString& AValue) { FCIP = AValue; }

  // What a change of kind replaces: the kind, the rules object and the
  // payment place held then.
  struct TRegrasAnteriores {
    TCobTipoCobranca Tipo = cobNenhum;
    std::unique_ptr<TCobBancoClass> Regras;
    QString LocalPagamento;
  };
  // SetTipoCobranca that keeps what it replaces, so that the change can be
  // undone: Restaurar puts the same rules object (with whatever was written
  // into it) back. Holds no rules when the kind was already AValue.
  TRegrasAnteriores TrocarTipoCobranca(TCobTipoCobranca AValue);
  void Restaurar(TRegrasAnteriores&& AAnteriores);

  // Puts a rules object of the caller's into the facade in place of the
  // rules in force, keeping the kind; it must have been created for this
  // facade. Lets tests run the real setters with widths no carried bank has.
  void SubstituirBancoClass(std::unique_ptr<TCobBancoClass> ARules);

  // The digitable line of a 44-digit barcode as 47 bare digits.
  QString ConverterCodigoBarrasITF25ParaLinhaDigitavel(const QString& ACodigoBarras);

  // Forwarders to the rules in force.
  QString TipoOcorrenciaToDescricao(TCobTipoOcorrencia TipoOcorrencia);
  TCobTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia);
  QString TipoOcorrenciaToCod(TCobTipoOcorrencia TipoOcorrencia);
  QString CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia TipoOcorrencia, int CodMotivo);
  virtual QString CompOcorrenciaOutrosDadosToDescricao(TCobComplementoOcorrenciaOutrosDados CompOcorrencia);
  virtual QString CompOcorrenciaOutrosDadosToCodigo(TCobComplementoOcorrenciaOutrosDados CompOcorrencia);
  TCobTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia);
  QString TipoOcorrenciaToCodRemessa(TCobTipoOcorrencia TipoOcorrencia);
  QString CalcularDigitoVerificador(TCobTitulo* CobTitulo);
  int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                   const QString& Convenio);
  QString MontarCampoCarteira(TCobTitulo* CobTitulo);
  QString MontarCampoNossoNumero(TCobTitulo* CobTitulo);
  QString MontarCodigoBarras(TCobTitulo* CobTitulo);
  QString MontarLinhaDigitavel(const QString& CodigoBarras, TCobTitulo* CobTitulo);
  QString MontarCampoCodigoCedente(TCobTitulo* CobTitulo);
  void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa);
  QString GerarRegistroHeader240(int NumeroRemessa);
  void GerarRegistroTransacao400(TCobTitulo* CobTitulo, QStringList& aRemessa);
  QString GerarRegistroTransacao240(TCobTitulo* CobTitulo);
  void GerarRegistroTrailler400(QStringList& ARemessa);
  QString GerarRegistroTrailler240(QStringList& ARemessa);
  void LerRetorno400(QStringList& ARetorno);
  void LerRetorno240(QStringList& ARetorno);
  QString CalcularNomeArquivoRemessa();
  bool ValidarDadosRetorno(const QString& AAgencia, const QString& AContaCedente,
                           const QString& ACNPJCPF, bool AValidaCodCedente = false);

 private:
  TCobBoleto* fCobBoleto = nullptr;
  TCobTipoCobranca fTipoCobranca = cobNenhum;
  std::unique_ptr<TCobBancoClass> fBancoClass;
  QString fLocalPagamento;
  QString FCIP;
};
