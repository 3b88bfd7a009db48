#pragma once
// TCobBoletoFCClass: the base of boleto printers. A printer is linked to one
// boleto component; it holds the print settings, resolves the output file
// names and the bank-logo file, and declares the print and export
// operations. This base only checks preconditions and switches settings for
// an export; a concrete printer overrides the two Imprimir operations and
// draws.
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>

#include "boleto/base/Component.h"

class TCobBoleto;
class TCobTitulo;

enum TCobBolLayOut : uint8_t {
  lPadrao, lCarne, lFatura, lPadraoEntrega, lReciboTopo, lPadraoEntrega2,
  lFaturaDetal, lTermica80mm, lPadraoPIX, lPrestaServicos, lCarneA5
};
inline constexpr int kBolLayOutCount = 11;
static_assert(lCarneA5 + 1 == kBolLayOutCount);

enum TCobBoletoFCFiltro : uint8_t { fiNenhum, fiPDF, fiHTML, fiJPG };

// A picture to be filled with a bank logo. The engine does not decode
// images; the print layer supplies a picture that does.
class TCobPicture {
 public:
  virtual ~TCobPicture() = default;
  // Loads the file as the kind of picture its extension names; raises
  // ECobException naming the file when it cannot be read.
  virtual void LoadFromFile(const QString& AArquivo) = 0;
};

using TCobBoletoFCOnObterLogo = std::function<void(TCobPicture& PictureLogo, int NumeroBanco)>;

class TCobBoletoFCClass : public TComponent {
 public:
  explicit TCobBoletoFCClass(TComponent* AOwner = nullptr);
  ~TCobBoletoFCClass() override;

  TCobBoletoFCOnObterLogo OnObterLogo;

  TCobBoleto* CobBoleto() const { return fCobBoleto; }
  void SetCobBoleto(TCobBoleto* AValue);

  TCobBolLayOut LayOut() const { return fLayOut; }
  void SetLayOut(TCobBolLayOut AValue) { fLayOut = AValue; }
  bool MostrarPreview() const { return fMostrarPreview; }
  void SetMostrarPreview(bool AValue) { fMostrarPreview = AValue; }
  bool MostrarSetup() const { return fMostrarSetup; }
  void SetMostrarSetup(bool AValue) { fMostrarSetup = AValue; }
  bool MostrarProgresso() const { return fMostrarProgresso; }
  void SetMostrarProgresso(bool AValue) { fMostrarProgresso = AValue; }
  int NumCopias() const { return fNumCopias; }
  // Stores the larger of 0 and the value; 0 leaves the printer's own count.
  void SetNumCopias(int AValue);
  TCobBoletoFCFiltro Filtro() const { return fFiltro; }
  void SetFiltro(TCobBoletoFCFiltro AValue) { fFiltro = AValue; }
  const QString& SoftwareHouse() const { return fSoftwareHouse; }
  void SetSoftwareHouse(const QString& AValue) { fSoftwareHouse = AValue; }
  const QString& PrinterName() const { return fPrinterName; }
  void SetPrinterName(const QString& AValue) { fPrinterName = AValue; }
  // Empty reads as the program folder + "Logos", stored at the first read.
  QString GetDirLogo();
  QString DirLogo() { return GetDirLogo(); }
  // Stores the value trimmed, without trailing "\" and "/".
  void SetDirLogo(const QString& AValue);
  // The resolved output name: folder of the setting (or the program folder)
  // + its file name (or "boleto"); cached until the setting changes.
  QString GetNomeArquivo();
  QString NomeArquivo() { return GetNomeArquivo(); }
  void SetNomeArquivo(const QString& AValue);
  bool CalcularNomeArquivoPDFIndividual() const { return FCalcularNomeArquivoPDFIndividual; }
  void SetCalcularNomeArquivoPDFIndividual(bool AValue) { FCalcularNomeArquivoPDFIndividual = AValue; }
  const QString& PdfSenha() const { return FPdfSenha; }
  void SetPdfSenha(const QString& AValue) { FPdfSenha = AValue; }
  bool AlterarEscalaPadrao() const { return FAlterarEscalaPadrao; }
  void SetAlterarEscalaPadrao(bool AValue) { FAlterarEscalaPadrao = AValue; }
  int NovaEscala() const { return FNovaEscala; }
  void SetNovaEscala(int AValue) { FNovaEscala = AValue; }
  const QString& TituloPreview() const { return FTituloPreview; }
  void SetTituloPreview(const QString& AValue);
  double MargemInferior() const { return FMargemInferior; }
  void SetMargemInferior(double AValue) { FMargemInferior = AValue; }
  double MargemSuperior() const { return FMargemSuperior; }
  void SetMargemSuperior(double AValue) { FMargemSuperior = AValue; }
  double MargemEsquerda() const { return FMargemEsquerda; }
  void SetMargemEsquerda(double AValue) { FMargemEsquerda = AValue; }
  double MargemDireita() const { return FMargemDireita; }
  void SetMargemDireita(double AValue) { FMargemDireita = AValue; }

  // The helpers below that read the linked boleto component raise
  // kComponenteSemCobBoleto when the printer is not linked to one.

  // The logo file of the linked component's bank: DirLogo + three-digit bank
  // number + ".png" when that file exists, else ".bmp".
  QString GetArquivoLogo();
  QString ArquivoLogo() { return GetArquivoLogo(); }
  int IndiceImprimirIndividual() const { return FIndiceImprimirIndividual; }
  void SetIndiceImprimirIndividual(int AValue) { FIndiceImprimirIndividual = AValue; }

  // Acceptance text of the title as the bank rules in force print it.
  QString DefineAceiteImpressao(TCobTitulo* ATitulo);
  // "Boleto - <bank> Ag:<agency>-<digit> Conta:<account>-<digit>".
  QString TituloRelatorio();
  // Fills the picture through OnObterLogo (no link needed), or from
  // ArquivoLogo when it exists.
  void CarregaLogo(TCobPicture& PictureLogo, int NumeroBanco);
  // The base name without its extension + "_" + the digits of the title's
  // NumeroDocumento + ".pdf"; an empty base gives the program folder + the
  // digits + ".pdf".
  QString GetNomeArquivoPdfIndividual(const QString& ANomeArquivo, int AIndex);

  // Refuse a missing link and an empty title list; a concrete printer calls
  // these first and then prints.
  virtual void Imprimir();
  virtual void Imprimir(QIODevice* AStream);
  virtual QString GerarPDF();
  virtual QString GerarPDF(int AIndex);
  virtual void GerarPDF(QIODevice* AStream);
  virtual void GerarPDF(int AIndex, QIODevice* AStream);
  virtual void GerarHTML();
  virtual void GerarJPG();

  // The folder of the running program, with a trailing separator.
  static QString PastaPrograma();

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

  TCobBoleto* fCobBoleto = nullptr;

 private:
  void ChecarLink() const;
  void ChecarListaNaoVazia() const;
  void ExportarComo(TCobBoletoFCFiltro AFiltro, const QString& AExtensao);

  QString fDirLogo;
  TCobBoletoFCFiltro fFiltro = fiNenhum;
  TCobBolLayOut fLayOut = lPadrao;
  bool fMostrarPreview = true;
  bool fMostrarProgresso = true;
  bool fMostrarSetup = true;
  QString fNomeArquivo;
  QString fPathNomeArquivo;
  int fNumCopias = 1;
  QString fPrinterName;
  QString fSoftwareHouse;
  QString FPdfSenha;
  QString FTituloPreview;
  bool FAlterarEscalaPadrao = false;
  int FNovaEscala = 96;
  int FIndiceImprimirIndividual = -1;
  bool FCalcularNomeArquivoPDFIndividual = true;
  double FMargemEsquerda = 0, FMargemDireita = 0, FMargemSuperior = 0, FMargemInferior = 0;
};
