#pragma once
// TCobBoleto: the boleto component, root of the engine. One instance holds
// everything needed to issue boletos for one beneficiary at one bank: the
// bank facade (Banco), the beneficiary (Cedente), the settings
// (Configuracoes) and the ordered list of titles (ListadeBoletos), all owned.
// It links to one printer and one mail component, which it does not own, and
// is the one entry point through which titles are printed or exported.
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "boleto/base/Component.h"
#include "boleto/modelo/CobTipos.h"
#include "boleto/modelo/Ocorrencias.h"

class TCobBanco;
class TCobCedente;
class TCobTitulo;
class TCobBoletoFCClass;
class TCobMail;
class TConfiguracoes;
class TCobBoletoRetornoWS;
class TListaCobBoletoRetornoWS;

// The titles of a boleto component, in insertion order; it owns them.
class TListadeBoletos {
 public:
  TListadeBoletos();
  ~TListadeBoletos();
  TListadeBoletos(const TListadeBoletos&) = delete;
  TListadeBoletos& operator=(const TListadeBoletos&) = delete;

  int Add(TCobTitulo* ATitulo);
  int Count() const { return static_cast<int>(fItens.size()); }
  // Raises the list's index error outside 0..Count-1.
  TCobTitulo* Items(int AIndex) const;
  // Replaces the title at AIndex, freeing the one it replaces.
  void SetItems(int AIndex, TCobTitulo* ATitulo);
  void Delete(int AIndex);
  void Clear();
  // The index of ATitulo, or -1 when it is not in the list. The search
  // starts after the title found last, so that asking for the titles in
  // list order finds each one at once.
  int IndexOf(const TCobTitulo* ATitulo) const;

 private:
  void ChecarIndice(int AIndex) const;
  std::vector<std::unique_ptr<TCobTitulo>> fItens;
  // The index IndexOf found last; at first none, so the search starts at 0.
  mutable std::size_t fUltimoEncontrado = static_cast<std::size_t>(-1);
};

class TCobBoleto : public TComponent {
 public:
  using TEventoAntesAutenticar = std::function<void(QString& aToken, double& aValidadeToken)>;
  using TEventoDepoisAutenticar = std::function<void(const QString& aToken, double aValidadeToken)>;

  explicit TCobBoleto(TComponent* AOwner = nullptr);
  ~TCobBoleto() override;

  TCobMail* MAIL() const { return fMAIL; }
  void SetMAIL(TCobMail* AValue);
  TCobBoletoFCClass* CobBoletoFC() const { return fCobBoletoFC; }
  // Links a printer; the printer's back link is set in turn. Either side may
  // be assigned; both end consistent and a former partner ends unlinked.
  void SetCobBoletoFC(TCobBoletoFCClass* AValue);

  TCobBanco* Banco() const { return fBanco; }
  TCobCedente* Cedente() const { return fCedente; }
  TConfiguracoes* Configuracoes() const { return fConfiguracoes; }
  TListadeBoletos* ListadeBoletos() const { return fListadeBoletos.get(); }
  TListaCobBoletoRetornoWS* ListaConsultaRetornoWeb() const { return fListaConsultaRetornoWeb.get(); }

  bool Homologacao() const { return fHomologacao; }
  void SetHomologacao(bool AValue) { fHomologacao = AValue; }
  const QString& PrefixArqRemessa() const { return fPrefixArqRemessa; }
  void SetPrefixArqRemessa(const QString& AValue) { fPrefixArqRemessa = AValue; }
  const QString& NomeArqRemessa() const { return fNomeArqRemessa; }
  void SetNomeArqRemessa(const QString& AValue) { fNomeArqRemessa = AValue; }
  const QString& DirArqRemessa() const { return fDirArqRemessa; }
  void SetDirArqRemessa(const QString& AValue) { fDirArqRemessa = AValue; }
  const QString& NomeArqRetorno() const { return fNomeArqRetorno; }
  void SetNomeArqRetorno(const QString& AValue) { fNomeArqRetorno = AValue; }
  const QString& DirArqRetorno() const { return fDirArqRetorno; }
  void SetDirArqRetorno(const QString& AValue) { fDirArqRetorno = AValue; }
  int NumeroArquivo() const { return fNumeroArquivo; }
  void SetNumeroArquivo(int AValue) { fNumeroArquivo = AValue; }
  double DataArquivo() const { return fDataArquivo; }
  void SetDataArquivo(double AValue) { fDataArquivo = AValue; }
  double DataCreditoLanc() const { return fDataCreditoLanc; }
  void SetDataCreditoLanc(double AValue) { fDataCreditoLanc = AValue; }
  bool LeCedenteRetorno() const { return fLeCedenteRetorno; }
  void SetLeCedenteRetorno(bool AValue) { fLeCedenteRetorno = AValue; }
  TCobLayoutRemessa LayoutRemessa() const { return fLayoutRemessa; }
  void SetLayoutRemessa(TCobLayoutRemessa AValue) { fLayoutRemessa = AValue; }
  bool ImprimirMensagemPadrao() const { return fImprimirMensagemPadrao; }
  void SetImprimirMensagemPadrao(bool AValue) { fImprimirMensagemPadrao = AValue; }
  bool RemoveAcentosArqRemessa() const { return fRemoveAcentosArqRemessa; }
  void SetRemoveAcentosArqRemessa(bool AValue) { fRemoveAcentosArqRemessa = AValue; }
  bool LerNossoNumeroCompleto() const { return fLerNossoNumeroCompleto; }
  void SetLerNossoNumeroCompleto(bool AValue) { fLerNossoNumeroCompleto = AValue; }
  TEventoAntesAutenticar OnAntesAutenticar;
  TEventoDepoisAutenticar OnDepoisAutenticar;

  // Creates a title that belongs to this component, appends it to the list
  // and returns it.
  TCobTitulo* CriarTituloNaLista();
  TCobBoletoRetornoWS* CriarRetornoWebNaLista();
  int TotalListaRetornoWeb() const;
  TCobBoletoRetornoWS* GetListaRetornoWeb(int Indice) const;

  // Print front: refuses a missing printer, then a bank number of 0, then
  // the beneficiary's mandatory fields; then hands over to the printer.
  void Imprimir();
  void Imprimir(int AIndice);
  void Imprimir(QIODevice* AStream);
  void Imprimir(int AIndice, QIODevice* AStream);
  // Export front: refuses a missing printer and the mandatory fields, then
  // asks the printer; the text results are the name of the file written.
  QString GerarPDF();
  QString GerarPDF(int AIndex);
  void GerarPDF(QIODevice* AStream);
  void GerarPDF(int AIndex, QIODevice* AStream);
  void GerarHTML();
  void GerarJPG();

  // The bank rules' mandatory-field checks, in print order.
  void ChecarDadosObrigatorios();
  void EhObrigatorioAgencia();
  void EhObrigatorioAgenciaDV();
  void EhObrigatorioConta();
  void EhObrigatorioContaDV();
  void EhObrigatorioNomeBeneficiario();

  // base x rate / 100.
  double CalcularPercentualValor(double AValor, double AValorBase);

  // Appends the standard instruction lines of the title (MensagensPadrao.h).
  void AdicionarMensagensPadroes(TCobTitulo* Titulo, QStringList& AStringList);

  // Remittance front (Remessa.cpp). Both writers refuse an empty title list,
  // then run ChecarDadosObrigatorios, then ask the bank rules for the header,
  // one transaction per title and the trailer of LayoutRemessa; the text is
  // written in Windows-1252 with CR LF after every record.
  // GerarRemessa creates DirArqRemessa (empty: the current folder) and
  // writes the file in one piece, replacing one of the same name; it returns
  // the file's path. GerarRemessaStream writes from the stream's current
  // position and returns the path the file would have; it creates nothing.
  QString GerarRemessa(int NumeroRemessa);
  QString GerarRemessaStream(int NumeroRemessa, QIODevice* Stream);
  // The remittance occurrence kinds, in order, with their descriptions.
  TCobOcorrenciasRemessa GetOcorrenciasRemessa();

  // Return front (Retorno.cpp). Reads the lines of AStream (from its
  // start) or of the file NomeArqRetorno (in DirArqRetorno when the name
  // alone is not a file), tells CNAB 240 from CNAB 400 by the first line's
  // length, sets LayoutRemessa, checks the file's bank against the rules in
  // force (or, with LeCedenteRetorno, switches to it) and hands the lines to
  // the rules' reader, which replaces the title list with the file's titles.
  // A file refused at any step leaves the component as it was: its titles,
  // beneficiary, file data, LayoutRemessa and bank rules (a bank switched to
  // for the file is switched back).
  void LerRetorno(QIODevice* AStream = nullptr);
  // True while the return front hands a reader the lines it read itself;
  // the reader may then let each line go once read. Lines a caller hands a
  // reader are the caller's and stay as they were.
  bool LinhasDoRetornoProprias() const { return fLinhasDoRetornoProprias; }
  // The bank kind of a compensation code; the wallet matters for 637 and
  // 643 only (read as an integer there). Raises for a code not known.
  TCobTipoCobranca GetTipoCobranca(int NumeroBanco, const QString& Carteira = QString());

  // INI boleto document (IniBoleto.h). AIniBoletos is INI text (it holds
  // "[", "]" and "=") or the path of an INI file. Applies, in this order,
  // [Cedente], [BoletoConfig], [Banco], [Conta], [ARQUIVOS], [WEBSERVICE],
  // the titles [Titulo1], [Titulo2]... (or [Titulo]) with their invoices and
  // [ConsultaAPI]. Returns true when any of them but [BoletoConfig] and
  // [ARQUIVOS] was read. Raises for a missing file, text that is neither,
  // no bank chosen, a number outside its enumeration (naming section, key
  // and value) and whatever the setters raise; what was applied before a
  // failure stays applied. LerConfiguracao does the same.
  bool LerArqIni(const QString& AIniBoletos);
  bool LerConfiguracao(const QString& AIniBoletos);
  // The configuration and, unless SomenteConfig, one [Titulo<n>] section
  // of return data per title, as INI text. The file DirIniRetorno +
  // NomeArquivo ("Retorno.ini" when empty), when it exists, is the starting
  // document: its sections and keys stay where they are. Nothing is written.
  QString GravarArqIni(const QString& DirIniRetorno, const QString& NomeArquivo, bool SomenteConfig);
  // Saves GravarArqIni("", "", true) to DirIniRetorno + NomeArquivo in
  // Windows-1252, replacing that file only when all was written. Raises
  // when the file cannot be written.
  bool GravarConfiguracao(const QString& DirIniRetorno, const QString& NomeArquivo);

  // E-mail front (Envio.cpp). Refuses a missing mail component
  // (kCobMailNaoAssociado); clears it; adds the recipients of sPara
  // (cob::SepararEnderecosEmail), the subject and, when sMensagem is given,
  // its lines as the HTML body (only when the mail component is set to
  // HTML) and its text without HTML tags as the plain body; exports the PDF
  // (EnviaPDF) or the HTML through the printer and attaches the file
  // written; adds the copies of sCC and the files of Anexos; sends. Every
  // attachment is inline and described by its file name. The exports' and
  // the mail component's errors pass through; the message stays as built.
  void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                   bool EnviaPDF, const QStringList* sCC = nullptr, const QStringList* Anexos = nullptr);
  // Web-service front (Envio.cpp): runs Configuracoes.WebService.Operacao
  // through the client of the bank kind (BoletoWS.h). Refuses an empty
  // title list (unless the operation is tpConsulta), then the mandatory
  // fields; empties ListaConsultaRetornoWeb and returns the client's
  // result. A client failure raises kErroWebService + its message, or
  // + the bank's code, CR LF, the bank's message and CR LF when the bank
  // answered. The client is freed in every case.
  bool Enviar();
  bool EnviarBoleto();

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void ChecarImpressora() const;
  void ChecarAntesDeImprimir();
  void ChecarAntesDeExportar();
  template <typename F>
  void ComIndiceIndividual(int AIndice, F&& imprimir);

  TCobBoletoFCClass* fCobBoletoFC = nullptr;
  TCobMail* fMAIL = nullptr;
  bool fHomologacao = false;
  TCobBanco* fBanco = nullptr;
  TCobCedente* fCedente = nullptr;
  TConfiguracoes* fConfiguracoes = nullptr;
  std::unique_ptr<TListadeBoletos> fListadeBoletos;
  std::unique_ptr<TListaCobBoletoRetornoWS> fListaConsultaRetornoWeb;
  QString fPrefixArqRemessa, fNomeArqRemessa, fDirArqRemessa, fNomeArqRetorno, fDirArqRetorno;
  int fNumeroArquivo = 0;
  double fDataArquivo = 0;
  double fDataCreditoLanc = 0;
  bool fLeCedenteRetorno = false;
  TCobLayoutRemessa fLayoutRemessa = c400;
  bool fLinhasDoRetornoProprias = false;
  bool fImprimirMensagemPadrao = true;
  bool fRemoveAcentosArqRemessa = false;
  bool fLerNossoNumeroCompleto = false;
};
