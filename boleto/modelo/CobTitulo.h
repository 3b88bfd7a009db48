#pragma once
// TCobTitulo: one boleto, one amount owed by one payer to the beneficiary of
// a boleto component. It lives only in its component's title list: the
// component's CriarTituloNaLista creates it and the list frees it. It owns its
// payer (with the guarantor), its five text lists, its settlement and
// occurrence records, its invoice list, its PIX data and its web-return
// record.
//
// The payer, the guarantor, the settlement record, the invoice list, the PIX
// data and the web-return record are created empty on first access (a
// return file's titles mostly never reach them) and live as long as their
// title from then on: a getter always gives the same record, const getters
// included, so a title is not for use by two threads at once.
//
// Several setters read the bank rules in force at the moment of the
// assignment (widths, accepted codes); a later change of bank kind does not
// revisit values already stored. A setter that refuses raises ECobException
// and keeps the previous value.
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>

#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobTipos.h"
#include "boleto/modelo/CobTiposTitulo.h"
#include "boleto/modelo/Ocorrencias.h"

class TCobBoleto;
class TCobBoletoPIXQRCode;
class TCobListadeNFes;
class TCobDadosNFe;
class TCobBoletoRetornoWS;
class TCobPicture;

#define COB_PROPRIEDADE(tipo, nome)                   \
  tipo nome() const { return f##nome; }               \
  void Set##nome(tipo AValue) { f##nome = AValue; }
#define COB_TEXTO(nome)                               \
  const QString& nome() const { return f##nome; }     \
  void Set##nome(const QString& AValue) { f##nome = AValue; }

// Settlement data of a title, filled by return readers.
class TCobTituloLiquidacao {
 public:
  COB_PROPRIEDADE(int, Banco)
  COB_TEXTO(Agencia)
  COB_TEXTO(Origem)
  COB_TEXTO(FormaPagto)

 private:
  int fBanco = 0;
  QString fAgencia, fOrigem, fFormaPagto;
};

// The guarantor of a payer; every property stores its value as given.
class TCobSacadoAvalista {
 public:
  COB_PROPRIEDADE(TCobPessoa, Pessoa)
  COB_TEXTO(NomeAvalista)
  COB_TEXTO(CNPJCPF)
  COB_TEXTO(Logradouro)
  COB_TEXTO(Numero)
  COB_TEXTO(Complemento)
  COB_TEXTO(Bairro)
  COB_TEXTO(Cidade)
  COB_TEXTO(UF)
  COB_TEXTO(CEP)
  COB_TEXTO(Email)
  COB_TEXTO(Fone)
  COB_TEXTO(InscricaoNr)

 private:
  TCobPessoa fPessoa = pFisica;
  QString fNomeAvalista, fCNPJCPF, fLogradouro, fNumero, fComplemento, fBairro, fCidade, fUF,
      fCEP, fEmail, fFone, fInscricaoNr;
};

// The payer of a title; owns its guarantor. CNPJCPF is kept as given, with
// no validation and no punctuation.
class TCobSacado {
 public:
  TCobSacado();
  ~TCobSacado();
  TCobSacado(const TCobSacado&) = delete;
  TCobSacado& operator=(const TCobSacado&) = delete;

  COB_PROPRIEDADE(TCobPessoa, Pessoa)
  TCobSacadoAvalista* SacadoAvalista() const;
  // The guarantor when its record was ever created, else null; never
  // creates it (readers that only look at the guarantor).
  const TCobSacadoAvalista* SacadoAvalistaSeHouver() const { return fSacadoAvalista.get(); }
  // The guarantor's name.
  QString Avalista() const { return GetAvalista(); }
  QString GetAvalista() const;
  void SetAvalista(const QString& AValue);
  COB_TEXTO(NomeSacado)
  COB_TEXTO(CNPJCPF)
  COB_TEXTO(Logradouro)
  COB_TEXTO(Numero)
  COB_TEXTO(Complemento)
  COB_TEXTO(Bairro)
  COB_TEXTO(Cidade)
  COB_TEXTO(UF)
  COB_TEXTO(CEP)
  COB_TEXTO(Email)
  COB_TEXTO(Fone)
  COB_TEXTO(Mensagem)

 private:
  TCobPessoa fPessoa = pFisica;
  mutable std::unique_ptr<TCobSacadoAvalista> fSacadoAvalista;
  QString fNomeSacado, fCNPJCPF, fLogradouro, fNumero, fComplemento, fBairro, fCidade, fUF, fCEP,
      fEmail, fFone, fMensagem;
};

class TCobTitulo {
 public:
  // Only TCobBoleto::CriarTituloNaLista calls this. Takes LocalPagamento
  // from the facade, CaracTitulo and CarteiraEnvio from the beneficiary and
  // DataProcessamento from the clock, once.
  explicit TCobTitulo(TCobBoleto* ACobBoleto);
  ~TCobTitulo();
  TCobTitulo(const TCobTitulo&) = delete;
  TCobTitulo& operator=(const TCobTitulo&) = delete;

  TCobBoleto* CobBoleto() const { return fCobBoleto; }

  COB_TEXTO(LocalPagamento)
  cob::TDateTime Vencimento() const { return fVencimento; }
  // Recomputes the protest and negativation days or dates (see SetDataProtesto).
  void SetVencimento(cob::TDateTime AValue);
  COB_PROPRIEDADE(cob::TDateTime, DataDocumento)
  COB_TEXTO(NumeroDocumento)
  COB_TEXTO(EspecieDoc)
  COB_PROPRIEDADE(TCobAceiteTitulo, Aceite)
  COB_PROPRIEDADE(cob::TDateTime, DataProcessamento)
  const QString& NossoNumero() const { return fNossoNumero; }
  // Keeps the digits and zero-fills them to the facade's maximum for the
  // current wallet and the beneficiary's agreement. Raises
  // kTamanhoMaximoNossoNumero with the maximum when the digits are longer.
  void SetNossoNumero(const QString& AValue);
  COB_TEXTO(NossoNumeroCorrespondente)
  COB_TEXTO(UsoBanco)
  const QString& Carteira() const { return fCarteira; }
  // Stores the value; a whole number of 1 or more is stored zero-filled to
  // the rules' wallet width (when that width is above 0). Never raises.
  void SetCarteira(const QString& AValue);
  COB_PROPRIEDADE(TCobCarteiraEnvio, CarteiraEnvio)
  COB_PROPRIEDADE(TCobCodigoDesconto, CodigoDesconto)
  COB_PROPRIEDADE(TCobCodigoJuros, CodigoMoraJuros)
  COB_PROPRIEDADE(TCobCodigoMulta, CodigoMulta)
  COB_PROPRIEDADE(TCobCodigoNegativacao, CodigoNegativacao)
  COB_TEXTO(EspecieMod)
  cob::Money ValorDocumento() const { return fValorDocumento; }
  // Stores the value rounded to cents by ABNT NBR 5891.
  void setValorDocumento(cob::Money AValue);
  void SetValorDocumento(cob::Money AValue) { setValorDocumento(AValue); }
  QStringList& Mensagem() { return fMensagem; }
  const QStringList& Mensagem() const { return fMensagem; }
  QStringList& Informativo() { return fInformativo; }
  const QStringList& Informativo() const { return fInformativo; }
  COB_TEXTO(Instrucao1)
  COB_TEXTO(Instrucao2)
  COB_TEXTO(Instrucao3)
  TCobSacado* Sacado() const;
  int Parcela() const { return fParcela; }
  // With a carnê printer linked, raises kParcelaMaiorQueTotal above
  // TotalParcelas; otherwise stores any value.
  void SetParcela(int AValue);
  int TotalParcelas() const { return fTotalParcelas; }
  // With a carnê printer linked, raises kTotalMenorQueParcela below
  // Parcela; otherwise stores any value.
  void SetTotalParcelas(int AValue);
  COB_TEXTO(CodigoLiquidacao)
  COB_TEXTO(CodigoLiquidacaoDescricao)
  QStringList& Detalhamento() { return fDetalhamento; }
  const QStringList& Detalhamento() const { return fDetalhamento; }
  COB_PROPRIEDADE(bool, Verso)
  COB_TEXTO(ArquivoLogoEmp)
  COB_TEXTO(Competencia)
  TCobOcorrencia* OcorrenciaOriginal() const { return &fOcorrenciaOriginal; }
  COB_PROPRIEDADE(TCobTipoDesconto, TipoDesconto)
  COB_PROPRIEDADE(TCobTipoDesconto, TipoDesconto2)
  COB_PROPRIEDADE(TCobTipoDesconto, TipoDesconto3)
  QStringList& MotivoRejeicaoComando() { return fMotivoRejeicaoComando; }
  const QStringList& MotivoRejeicaoComando() const { return fMotivoRejeicaoComando; }
  QStringList& DescricaoMotivoRejeicaoComando() { return fDescricaoMotivoRejeicaoComando; }
  const QStringList& DescricaoMotivoRejeicaoComando() const { return fDescricaoMotivoRejeicaoComando; }
  COB_PROPRIEDADE(cob::TDateTime, DataOcorrencia)
  COB_PROPRIEDADE(cob::TDateTime, DataCredito)
  COB_PROPRIEDADE(cob::TDateTime, DataAbatimento)
  COB_PROPRIEDADE(cob::TDateTime, DataDesconto)
  COB_PROPRIEDADE(cob::TDateTime, DataDesconto2)
  COB_PROPRIEDADE(cob::TDateTime, DataDesconto3)
  COB_PROPRIEDADE(cob::TDateTime, DataMoraJuros)
  COB_PROPRIEDADE(cob::TDateTime, DataMulta)

  // Protest and negativation are each held as a date and as a number of days
  // after the due date, counted in calendar or working days; setting one
  // recomputes the other from the due date.
  cob::TDateTime DataProtesto() const { return fInstrucoes.DataProtesto; }
  // Under diUteis a Saturday or Sunday moves on to Monday; the days follow.
  void SetDataProtesto(cob::TDateTime AValue);
  // Not the term the remittance files carry: they count calendar days from
  // the due date to DataProtesto, whatever TipoDiasProtesto says, so under
  // diUteis these days and the file's differ. The days may set the term;
  // what the bank gets is read from the date.
  int DiasDeProtesto() const { return fInstrucoes.DiasDeProtesto; }
  // Clears the date, which then follows the days.
  void SetDiasDeProtesto(int AValue);
  cob::TDateTime DataNegativacao() const { return fInstrucoes.DataNegativacao; }
  void SetDataNegativacao(cob::TDateTime AValue);
  int DiasDeNegativacao() const { return fInstrucoes.DiasDeNegativacao; }
  void SetDiasDeNegativacao(int AValue);
  const QString& OrgaoNegativador() const { return fOrgaoNegativador; }
  void SetOrgaoNegativador(const QString& AValue) { fOrgaoNegativador = AValue; }
  COB_PROPRIEDADE(cob::TDateTime, DataBaixa)
  COB_PROPRIEDADE(cob::TDateTime, DataLimitePagto)
  COB_TEXTO(HoraBaixa)
  COB_PROPRIEDADE(cob::Money, ValorDespesaCobranca)
  COB_PROPRIEDADE(cob::Money, ValorAbatimento)
  COB_PROPRIEDADE(cob::Money, ValorDesconto)
  COB_PROPRIEDADE(cob::Money, ValorDesconto2)
  COB_PROPRIEDADE(cob::Money, ValorDesconto3)
  COB_PROPRIEDADE(double, ValorMoraJuros)
  COB_PROPRIEDADE(cob::Money, ValorIOF)
  COB_PROPRIEDADE(cob::Money, ValorOutrasDespesas)
  COB_PROPRIEDADE(cob::Money, ValorOutrosCreditos)
  COB_PROPRIEDADE(cob::Money, ValorPago)
  COB_PROPRIEDADE(cob::Money, ValorRecebido)
  COB_TEXTO(Referencia)
  COB_TEXTO(Versao)
  COB_TEXTO(SeuNumero)
  COB_PROPRIEDADE(double, PercentualMulta)
  COB_PROPRIEDADE(bool, MultaValorFixo)
  COB_PROPRIEDADE(cob::Money, ValorDescontoAntDia)
  COB_TEXTO(TextoLivre)
  const QString& CodigoMora() const { return fCodigoMora; }
  // Accepts a value found in the facade's CodigosMoraAceitos; raises
  // kCodigoMoraNaoPermitido otherwise. The value held is never re-checked.
  void SetCodigoMora(const QString& AValue);
  TCobTipoDiasIntrucao TipoDiasProtesto() const { return fInstrucoes.TipoDiasProtesto; }
  void SetTipoDiasProtesto(TCobTipoDiasIntrucao AValue);
  TCobTipoDiasIntrucao TipoDiasNegativacao() const { return fInstrucoes.TipoDiasNegativacao; }
  void SetTipoDiasNegativacao(TCobTipoDiasIntrucao AValue);
  COB_PROPRIEDADE(TCobTipoImpressao, TipoImpressao)
  const QString& LinhaDigitada() const { return fLinhaDigitada; }
  const QString& CodigoGeracao() const { return fCodigoGeracao; }
  // Accepts a value found in the facade's CodigosGeracaoAceitos; raises
  // kCodigoGeracaoInvalido otherwise.
  void SetCodigoGeracao(const QString& AValue);
  TCobTituloLiquidacao* Liquidacao() const;
  COB_PROPRIEDADE(TCobCaracTitulo, CaracTitulo)
  COB_PROPRIEDADE(TTipo_Pagamento, TipoPagamento)
  COB_PROPRIEDADE(int, QtdePagamentoParcial)
  COB_PROPRIEDADE(int, QtdeParcelas)
  COB_PROPRIEDADE(cob::Money, ValorMinPagamento)
  COB_PROPRIEDADE(cob::Money, ValorMaxPagamento)
  COB_PROPRIEDADE(cob::Money, PercentualMinPagamento)
  COB_PROPRIEDADE(cob::Money, PercentualMaxPagamento)
  TCobListadeNFes* ListaDadosNFe() const;
  // The title's PIX data; when its payload is empty, whatever the web
  // return holds of payload, URL and transaction id is copied in first (an
  // empty text of the web return leaves the title's own: a transaction id
  // set on a title without a payload stays).
  TCobBoletoPIXQRCode* QrCode() { return GetQrCode(); }
  TCobBoletoPIXQRCode* GetQrCode();
  // The transaction id that GetQrCode gives, read without copying anything
  // into the title (the remittance writers change no title).
  QString TxIdPix() const;
  // Takes AValue as the title's PIX record, freeing the one it replaces.
  void SetQrCode(TCobBoletoPIXQRCode* AValue);
  TCobBoletoRetornoWS* RetornoWeb() const;

  // Appends an empty invoice reference and returns it.
  TCobDadosNFe* CriarNFeNaLista();
  // When the file named by ArquivoLogoEmp exists, loads it into
  // PictureLogo (whose own errors pass through); otherwise leaves the
  // picture untouched.
  void CarregaLogoEmp(TCobPicture& PictureLogo) const;

  // Print or export this title alone through the component. Raise
  // kSemCobBoletoFC without a printer, kNenhumTituloNaLista with an empty
  // list; a title not in the list passes -1 (every title).
  void Imprimir();
  void Imprimir(QIODevice* AStream);
  QString GerarPDF();
  void GerarPDF(QIODevice* AStream);
  // Mails this title alone through the component's EnviarEmail. Raises
  // kSemCobBoletoFC without a printer, kNenhumTituloNaLista with an empty
  // list, kSemCobMail without a mail component; sets the printer's
  // IndiceImprimirIndividual to this title's index for the send and back
  // to -1 afterwards, also when the send fails.
  void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                   bool EnviaPDF, const QStringList* sCC = nullptr, const QStringList* Anexos = nullptr);

 private:
  // The protest and negativation fields. A setter changes a copy, runs the
  // shared step of the kinds it touches on the copy, and stores the copy
  // only when every step has run: a step that raises (a date outside the
  // calendar) leaves the title as it was.
  struct TInstrucoes {
    cob::TDateTime DataProtesto = 0;
    int DiasDeProtesto = 0;
    TCobTipoDiasIntrucao TipoDiasProtesto = diCorridos;
    cob::TDateTime DataNegativacao = 0;
    int DiasDeNegativacao = 0;
    TCobTipoDiasIntrucao TipoDiasNegativacao = diCorridos;
    // With a due date above 0: a date that is set gives the days; else
    // positive days give the date; else both stay. Days are counted as the
    // kind's TipoDias says.
    void AtualizaDadosProtesto(cob::TDateTime AVencimento);
    void AtualizaDadosNegativacao(cob::TDateTime AVencimento);
  };
  int IndiceNaLista() const;
  void ChecarImpressaoIndividual() const;
  bool ComCarne() const;

  TCobBoleto* fCobBoleto;
  QString fLocalPagamento;
  cob::TDateTime fVencimento = 0;
  cob::TDateTime fDataDocumento = 0;
  QString fNumeroDocumento;
  QString fEspecieDoc = QStringLiteral("DM");
  TCobAceiteTitulo fAceite = atNao;
  cob::TDateTime fDataProcessamento = 0;
  QString fNossoNumero, fNossoNumeroCorrespondente, fUsoBanco, fCarteira;
  TCobCarteiraEnvio fCarteiraEnvio = tceBanco;
  TCobCodigoDesconto fCodigoDesconto = cdSemDesconto;
  TCobCodigoJuros fCodigoMoraJuros = cjValorDia;
  TCobCodigoMulta fCodigoMulta = cmValorFixo;
  TCobCodigoNegativacao fCodigoNegativacao = cnNenhum;
  QString fEspecieMod;
  cob::Money fValorDocumento;
  QStringList fMensagem, fInformativo;
  QString fInstrucao1, fInstrucao2, fInstrucao3;
  mutable std::unique_ptr<TCobSacado> fSacado;
  int fParcela = 0;
  int fTotalParcelas = 0;
  QString fCodigoLiquidacao, fCodigoLiquidacaoDescricao;
  QStringList fDetalhamento;
  bool fVerso = false;
  QString fArquivoLogoEmp, fCompetencia;
  mutable TCobOcorrencia fOcorrenciaOriginal{this};
  TCobTipoDesconto fTipoDesconto = tdNaoConcederDesconto;
  TCobTipoDesconto fTipoDesconto2 = tdNaoConcederDesconto;
  TCobTipoDesconto fTipoDesconto3 = tdNaoConcederDesconto;
  QStringList fMotivoRejeicaoComando, fDescricaoMotivoRejeicaoComando;
  cob::TDateTime fDataOcorrencia = 0, fDataCredito = 0, fDataAbatimento = 0, fDataDesconto = 0,
                 fDataDesconto2 = 0, fDataDesconto3 = 0, fDataMoraJuros = 0, fDataMulta = 0;
  TInstrucoes fInstrucoes;
  QString fOrgaoNegativador;
  cob::TDateTime fDataBaixa = 0, fDataLimitePagto = 0;
  QString fHoraBaixa;
  cob::Money fValorDespesaCobranca, fValorAbatimento, fValorDesconto, fValorDesconto2,
      fValorDesconto3;
  double fValorMoraJuros = 0;
  cob::Money fValorIOF, fValorOutrasDespesas, fValorOutrosCreditos, fValorPago, fValorRecebido;
  QString fReferencia, fVersao, fSeuNumero;
  double fPercentualMulta = 0;
  bool fMultaValorFixo = false;
  cob::Money fValorDescontoAntDia;
  QString fTextoLivre, fCodigoMora;
  TCobTipoImpressao fTipoImpressao = tipNormal;
  QString fLinhaDigitada;
  QString fCodigoGeracao = QStringLiteral("2");
  mutable std::unique_ptr<TCobTituloLiquidacao> fLiquidacao;
  TCobCaracTitulo fCaracTitulo = tcSimples;
  TTipo_Pagamento fTipoPagamento = tpAceita_Qualquer_Valor;
  int fQtdePagamentoParcial = 0;
  int fQtdeParcelas = 0;
  cob::Money fValorMinPagamento, fValorMaxPagamento, fPercentualMinPagamento,
      fPercentualMaxPagamento;
  mutable std::unique_ptr<TCobListadeNFes> fListaDadosNFe;
  std::unique_ptr<TCobBoletoPIXQRCode> fQrCode;
  mutable std::unique_ptr<TCobBoletoRetornoWS> fRetornoWeb;
};

#undef COB_PROPRIEDADE
#undef COB_TEXTO
