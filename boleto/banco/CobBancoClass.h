#pragma once
// TCobBancoClass: the bank-rules interface and, at the same time, the base
// rules used when no bank kind is chosen. It holds the constants of one bank
// (number, name, widths, accepted codes, layout versions), owns one
// check-digit calculator and one list of printing instructions, and declares
// the virtual operations every bank may replace. A bank's rules derive from
// it, set their own constants in their constructor and replace only what
// differs.
//
// Owned by the facade TCobBanco, which creates and frees it; it reads the
// beneficiary through the facade's boleto component.
#include <QString>
#include <QStringList>
#include <memory>

#include "boleto/modelo/CobTiposTitulo.h"
#include "boleto/modelo/Ocorrencias.h"

class TCobBanco;
class TCobBoleto;
class TCobCedente;
class TCobTitulo;
class TCobCalcDigito;

class TCobBancoClass {
 public:
  explicit TCobBancoClass(TCobBanco* AOwner);
  virtual ~TCobBancoClass();

  TCobBancoClass(const TCobBancoClass&) = delete;
  TCobBancoClass& operator=(const TCobBancoClass&) = delete;

  // Properties.
  TCobBanco* CobBanco() const { return fpAOwner; }
  int Numero() const { return fpNumero; }
  int Digito() const { return fpDigito; }
  const QString& Nome() const { return fpNome; }
  TCobCalcDigito* Modulo() const { return fpModulo.get(); }
  int TamanhoMaximoNossoNum() const { return fpTamanhoMaximoNossoNum; }
  int TamanhoNumeroDocumento() const { return fpTamanhoNumeroDocumento; }
  int TamanhoAgencia() const { return fpTamanhoAgencia; }
  int TamanhoConta() const { return fpTamanhoConta; }
  int TamanhoCarteira() const { return fpTamanhoCarteira; }
  QStringList& OrientacoesBanco() { return fpOrientacoesBanco; }
  const QString& CodigosMoraAceitos() const { return fpCodigosMoraAceitos; }
  const QString& CodigosGeracaoAceitos() const { return fpCodigosGeracaoAceitos; }
  QString LocalPagamento() { return GetLocalPagamento(); }
  int NumeroCorrespondente() const { return fpNumeroCorrespondente; }
  int LayoutVersaoArquivo() const { return fpLayoutVersaoArquivo; }
  int LayoutVersaoLote() const { return fpLayoutVersaoLote; }
  int CasasDecimaisMoraJuros() const { return fpCasasDecimaisMoraJuros; }
  int ModuloMultiplicadorInicial() const { return fpModuloMultiplicadorInicial; }
  int ModuloMultiplicadorFinal() const { return fpModuloMultiplicadorFinal; }
  int ModuloMultiplicadorAtual() const { return fpModuloMultiplicadorAtual; }
  const QString& CodParametroMovimento() const { return fpCodParametroMovimento; }
  const QString& DensidadeGravacao() const { return fpDensidadeGravacao; }
  int QtdRegsLote() const { return fpQtdRegsLote; }
  void SetQtdRegsLote(int AValue) { fpQtdRegsLote = AValue; }
  int QtdRegsCobranca() const { return fpQtdRegsCobranca; }
  void SetQtdRegsCobranca(int AValue) { fpQtdRegsCobranca = AValue; }
  double VlrRegsCobranca() const { return fpVlrRegsCobranca; }
  void SetVlrRegsCobranca(double AValue) { fpVlrRegsCobranca = AValue; }

  // Written through the facade.
  void SetTamanhoMaximoNossoNum(int AValue) { fpTamanhoMaximoNossoNum = AValue; }
  void SetLayoutVersaoArquivo(int AValue) { fpLayoutVersaoArquivo = AValue; }
  void SetLayoutVersaoLote(int AValue) { fpLayoutVersaoLote = AValue; }
  void SetCasasDecimaisMoraJuros(int AValue) { fpCasasDecimaisMoraJuros = AValue; }
  void SetDensidadeGravacao(const QString& AValue) { fpDensidadeGravacao = AValue; }

  // The virtual operations, in their fixed order. The first ones, up to
  // EhObrigatorioNomeBeneficiario, are used inside the engine.
  virtual QString GetLocalPagamento();
  virtual QString CalcularFatorVencimento(double DataVencimento);
  virtual QString CalcularDigitoCodigoBarras(const QString& CodigoBarras);
  virtual QString FormatarMoraJurosRemessa(int APosicoes, TCobTitulo* CobTitulo);
  virtual QString DefineNumeroDocumentoModulo(TCobTitulo* CobTitulo);
  virtual QString ConverterDigitoModuloFinal();
  virtual QString DefineCampoLivreCodigoBarras(TCobTitulo* CobTitulo);
  virtual void ValidaNossoNumeroResponsavel(QString& ANossoNumero, QString& ADigVerificador,
                                            TCobTitulo* CobTitulo);
  virtual QString MontaInstrucoesCNAB400(TCobTitulo* CobTitulo, int nRegistro);
  virtual QString DefineEspecieDoc(TCobTitulo* CobTitulo);
  virtual QString DefineTipoSacado(TCobTitulo* CobTitulo);
  virtual QString DefineTipoSacadoAvalista(TCobTitulo* CobTitulo);
  virtual QString DefineTipoBoleto(TCobTitulo* CobTitulo);
  virtual QString InstrucoesProtesto(TCobTitulo* CobTitulo);
  virtual QString DefineCaracTitulo(TCobTitulo* CobTitulo);
  virtual QString DefineCodigoProtesto(TCobTitulo* CobTitulo);
  virtual QString DefineTipoDiasProtesto(TCobTitulo* CobTitulo);
  virtual QString DefineAceite(TCobTitulo* CobTitulo);
  virtual QString DefineCodigoMoraJuros(TCobTitulo* CobTitulo);
  virtual QString DefineDataMoraJuros(TCobTitulo* CobTitulo, const QString& AFormat);
  virtual QString DefineCodigoDesconto(TCobTitulo* CobTitulo);
  virtual QString DefineDataDesconto(TCobTitulo* CobTitulo, const QString& AFormat);
  virtual QString DefineCodigoMulta(TCobTitulo* CobTitulo);
  virtual QString DefineDataMulta(TCobTitulo* CobTitulo, const QString& AFormat);
  virtual QString DefineNossoNumeroRetorno(const QString& Retorno);
  virtual int DefineTamanhoContaRemessa();
  virtual int DefineTamanhoAgenciaRemessa();
  virtual int DefinePosicaoNossoNumeroRetorno();
  virtual int DefineTamanhoNossoNumeroRetorno();
  virtual int DefinePosicaoCarteiraRetorno();
  virtual QString DefineDataOcorrencia(const QString& ALinha);
  virtual QString DefineSeuNumeroRetorno(const QString& ALinha);
  virtual QString DefinerCnpjCPFRetorno240(const QString& ALinha);
  virtual QString DefineNumeroDocumentoRetorno(const QString& ALinha);
  virtual void DefineRejeicaoComplementoRetorno(const QString& ALinha, TCobTitulo*& ATitulo);
  virtual void DefineCanalLiquidacaoRetorno240(const QString& ALinha, TCobTitulo*& ATitulo);
  virtual QString DefineTipoInscricao();
  virtual QString DefineResponsEmissao();
  virtual QString DefineCampoConvenio(int ATam);
  virtual QString DefineCampoDigitoAgencia();
  virtual QString DefineCampoDigitoConta();
  virtual QString DefineCampoDigitoAgenciaConta();
  virtual QString DefinePosicaoUsoExclusivo();
  virtual QString DefineCodBeneficiarioHeader();
  virtual QString DefineTipoDocumento();
  virtual QString DefineAceiteImpressao(TCobTitulo* CobTitulo);
  virtual void EhObrigatorioAgencia();
  virtual void EhObrigatorioAgenciaDV();
  virtual void EhObrigatorioConta();
  virtual void EhObrigatorioContaDV();
  virtual void EhObrigatorioNomeBeneficiario();
  // Public operations.
  virtual QString CalcularDigitoVerificador(TCobTitulo* CobTitulo);
  virtual int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                           const QString& Convenio);
  virtual QString TipoDescontoToString(TCobTipoDesconto AValue);
  virtual QString TipoOcorrenciaToDescricao(TCobTipoOcorrencia TipoOcorrencia);
  virtual TCobTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia);
  virtual QString TipoOcorrenciaToCod(TCobTipoOcorrencia TipoOcorrencia);
  virtual QString CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia TipoOcorrencia, int CodMotivo);
  virtual QString CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia TipoOcorrencia, const QString& CodMotivo);
  virtual QString CompOcorrenciaOutrosDadosToDescricao(TCobComplementoOcorrenciaOutrosDados CompOcorrencia);
  virtual QString CompOcorrenciaOutrosDadosToCodigo(TCobComplementoOcorrenciaOutrosDados CompOcorrencia);
  virtual TCobTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia);
  virtual QString TipoOcorrenciaToCodRemessa(TCobTipoOcorrencia TipoOcorrencia);
  virtual QString MontarCodigoBarras(TCobTitulo* CobTitulo);
  virtual QString MontarCampoNossoNumero(TCobTitulo* CobTitulo);
  virtual QString MontarLinhaDigitavel(const QString& CodigoBarras, TCobTitulo* CobTitulo);
  virtual QString MontarCampoCodigoCedente(TCobTitulo* CobTitulo);
  virtual QString MontarCampoCarteira(TCobTitulo* CobTitulo);
  virtual void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa);
  virtual QString GerarRegistroHeader240(int NumeroRemessa);
  virtual void GerarRegistroTransacao400(TCobTitulo* CobTitulo, QStringList& aRemessa);
  virtual QString GerarRegistroTransacao240(TCobTitulo* CobTitulo);
  virtual void GerarRegistroTrailler400(QStringList& ARemessa);
  virtual QString GerarRegistroTrailler240(QStringList& ARemessa);
  // The return readers; ARetorno holds the file's lines. A file is read
  // whole or refused naming the line and field (the shape first,
  // cob::cnab::ChecarArquivoRetorno400/240); a refused file leaves the
  // component as it was (cob::cnab::TLeituraRetorno). The lines stay as
  // they were, unless the return front handed its own
  // (TCobBoleto::LinhasDoRetornoProprias).
  virtual void LerRetorno400(QStringList& ARetorno);
  virtual void LerRetorno240(QStringList& ARetorno);
  virtual void LerRetorno400Transacao4(TCobTitulo* CobTitulo, const QString& ALinha);
  virtual double CalcularPadraoJuros(TCobTitulo* ATitulo);
  virtual double CalcularPadraoMulta(TCobTitulo* ATitulo);
  virtual QString CalcularNomeArquivoRemessa();
  virtual bool ValidarDadosRetorno(const QString& AAgencia, const QString& AContaCedente,
                                   const QString& ACNPJCPF, bool AValidaCodCedente);

 protected:
  // A remittance file name in a folder: an empty folder means the current
  // folder, never the filesystem root.
  static QString CaminhoRemessa(const QString& APasta, const QString& ANome);

  // Refuses a return file whose header names another bank (ABanco is the
  // header's bank-number field).
  void ChecarBancoRetorno(const QString& ABanco) const;

  // The boleto component and the beneficiary these rules serve.
  TCobBoleto* CobBoleto() const;
  TCobCedente* Cedente() const;

  int fpDigito = 0;
  QString fpNome;
  int fpNumero = 0;
  std::unique_ptr<TCobCalcDigito> fpModulo;
  int fpTamanhoAgencia = 4;
  int fpTamanhoCarteira = 0;
  int fpTamanhoConta = 10;
  TCobBanco* fpAOwner = nullptr;
  int fpTamanhoMaximoNossoNum = 10;
  int fpTamanhoNumeroDocumento = 15;
  QStringList fpOrientacoesBanco;
  QString fpCodigosMoraAceitos;
  QString fpCodigosGeracaoAceitos;
  int fpNumeroCorrespondente = 0;
  int fpLayoutVersaoArquivo = 0;
  int fpLayoutVersaoLote = 0;
  int fpCasasDecimaisMoraJuros = 2;
  int fpModuloMultiplicadorInicial = 0;
  int fpModuloMultiplicadorFinal = 0;
  int fpModuloMultiplicadorAtual = 0;
  QString fpCodParametroMovimento;
  QString fpDensidadeGravacao;
  int fpQtdRegsLote = 0;
  // Two counts under one name, by who writes the CNAB 240 file. The generic
  // trailer prints it as the titles of the batch (0 unless set through
  // SetQtdRegsCobranca) and then sets it back to 0 with the other counters.
  // The Sicredi writer leaves in it the segments per title of the title it
  // wrote last (3, or 4 with a PIX key), by which its own trailer multiplies
  // the titles; nothing resets it, so it keeps that value after the run.
  int fpQtdRegsCobranca = 0;
  double fpVlrRegsCobranca = 0;
};
