/*
 * The base printer keeps a two-way link with one boleto component, works out the output file name
 * and the bank-logo file, and wraps each export so that settings are changed only for its length.
 * GerarPDF, GerarHTML and GerarJPG take the resolved name and derive the export name from it. A
 * TConfiguracaoSalva guard switches the filter and turns off preview and setup, and for file
 * exports it also clears the printer name. The virtual Imprimir is then called, and the guards
 * restore the settings on the way out, even when an exception is raised. The index overloads set
 * IndiceImprimirIndividual only for that one call.
 */
#include "boleto/impressao/CobBoletoFCClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "boleto/banco/CobBanco.h"
#include "boleto/banco/CobBancoClass.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace {

// The name with its extension (from the last point of its last part)
// replaced by AExtensao; a name without one gains it.
QString TrocarExtensao(const QString& ANome, const QString& AExtensao) {
  // Only "/" counts as a folder separator, so a point in a folder name is not taken as an
  // extension: "pasta.v2/boleto" gives "pasta.v2/boleto.pdf", since the point at 5 lies before the
  // slash at 8.
  const int barra = ANome.lastIndexOf(u'/');
  const int ponto = ANome.lastIndexOf(u'.');
  const QString base = (ponto > barra) ? ANome.left(ponto) : ANome;
  return base + AExtensao;
}

QString ComBarraFinal(const QString& APasta) {
  return APasta.endsWith(u'/') ? APasta : APasta + u'/';
}

// Restores the export settings however the export ends.
class TConfiguracaoSalva {
 public:
  // Takes a snapshot of the four settings; ParaExportar must come after construction so that the
  // snapshot holds the caller's values.
  explicit TConfiguracaoSalva(TCobBoletoFCClass* AImpressora)
      : fImpressora(AImpressora),
        fFiltro(AImpressora->Filtro()),
        fMostrarPreview(AImpressora->MostrarPreview()),
        fMostrarSetup(AImpressora->MostrarSetup()),
        fPrinterName(AImpressora->PrinterName()) {}
  // Filter, preview and setup are always put back, but the printer name only when ParaExportar
  // cleared it; stream exports leave it alone.
  ~TConfiguracaoSalva() {
    fImpressora->SetFiltro(fFiltro);
    fImpressora->SetMostrarPreview(fMostrarPreview);
    fImpressora->SetMostrarSetup(fMostrarSetup);
    if (fRestaurarImpressora) fImpressora->SetPrinterName(fPrinterName);
  }
  void ParaExportar(TCobBoletoFCFiltro AFiltro, bool ALimparImpressora) {
    fImpressora->SetFiltro(AFiltro);
    fImpressora->SetMostrarPreview(false);
    fImpressora->SetMostrarSetup(false);
    fRestaurarImpressora = ALimparImpressora;
    if (ALimparImpressora) fImpressora->SetPrinterName(QString());
  }

 private:
  TCobBoletoFCClass* fImpressora;
  TCobBoletoFCFiltro fFiltro;
  bool fMostrarPreview;
  bool fMostrarSetup;
  QString fPrinterName;
  // False by default, so a guard whose ParaExportar was never called does not touch the printer
  // name.
  bool fRestaurarImpressora = false;
};

// Sets the single-title index for the length of a call.
class TIndiceSalvo {
 public:
  // The previous index is read before the new one is set, and the destructor puts it back even if
  // the export throws.
  TIndiceSalvo(TCobBoletoFCClass* AImpressora, int AIndice)
      : fImpressora(AImpressora), fAnterior(AImpressora->IndiceImprimirIndividual()) {
    AImpressora->SetIndiceImprimirIndividual(AIndice);
  }
  ~TIndiceSalvo() { fImpressora->SetIndiceImprimirIndividual(fAnterior); }

 private:
  TCobBoletoFCClass* fImpressora;
  int fAnterior;
};

}  // namespace

TCobBoletoFCClass::TCobBoletoFCClass(TComponent* AOwner) : TComponent(AOwner) {}

// Unlinks through the setter so that the boleto's back-link and free notification are dropped as
// well.
TCobBoletoFCClass::~TCobBoletoFCClass() {
  SetCobBoleto(nullptr);
  Destroying();
}

// Without an application object, the folder of the executable is read through the Linux /proc
// link; if that gives nothing, the current directory is used.
QString TCobBoletoFCClass::PastaPrograma() {
  QString pasta = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  if (pasta.isEmpty()) pasta = QDir::currentPath();
  return ComBarraFinal(pasta);
}

void TCobBoletoFCClass::SetCobBoleto(TCobBoleto* AValue) {
  // Setting the same boleto again does nothing, which keeps repeated links from being registered
  // twice.
  if (AValue == fCobBoleto) return;
  TCobBoleto* antigo = fCobBoleto;
  if (antigo) antigo->RemoveFreeNotification(this);
  fCobBoleto = AValue;
  // The field is replaced first, and the old boleto's back-link is cleared only while it still
  // points somewhere.
  if (antigo && antigo->CobBoletoFC()) antigo->SetCobBoletoFC(nullptr);
  if (AValue) {
    AValue->FreeNotification(this);
    AValue->SetCobBoletoFC(this);
  }
}

void TCobBoletoFCClass::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Only the linked boleto component clears the link when it goes.
  if (Operation == opRemove && fCobBoleto && AComponent == fCobBoleto) fCobBoleto = nullptr;
}

// Negative counts are stored as 0.
void TCobBoletoFCClass::SetNumCopias(int AValue) { fNumCopias = std::max(0, AValue); }

void TCobBoletoFCClass::SetTituloPreview(const QString& AValue) {
  if (AValue != FTituloPreview) FTituloPreview = AValue;
}

QString TCobBoletoFCClass::GetDirLogo() {
  // Stored without a trailing separator, the same form SetDirLogo keeps; GetArquivoLogo adds the
  // "/".
  if (fDirLogo.isEmpty()) fDirLogo = PastaPrograma() + QStringLiteral("Logos");
  return fDirLogo;
}

// Example: " /opt/app/Logos/ " is stored as "/opt/app/Logos"; an empty value brings back the
// default on the next read.
void TCobBoletoFCClass::SetDirLogo(const QString& AValue) {
  QString pasta = AValue.trimmed();
  while (pasta.endsWith(u'\\') || pasta.endsWith(u'/')) pasta.chop(1);
  fDirLogo = pasta;
}

QString TCobBoletoFCClass::GetNomeArquivo() {
  // Examples: "saida/x.txt" gives "saida/x.txt", "x" gives program folder + "x", and empty gives
  // program folder + "boleto". A name with only "\" separators counts as having no folder.
  if (fPathNomeArquivo.isEmpty()) {
    const QFileInfo info(fNomeArquivo);
    const bool temPasta = fNomeArquivo.contains(u'/');
    const QString pasta = temPasta ? ComBarraFinal(info.path()) : PastaPrograma();
    const QString nome = info.fileName().isEmpty() ? QStringLiteral("boleto") : info.fileName();
    fPathNomeArquivo = (pasta + nome).trimmed();
  }
  return fPathNomeArquivo;
}

void TCobBoletoFCClass::SetNomeArquivo(const QString& AValue) {
  // Clearing the cache makes the next GetNomeArquivo resolve the new setting.
  fNomeArquivo = AValue.trimmed();
  fPathNomeArquivo.clear();
}

QString TCobBoletoFCClass::GetArquivoLogo() {
  ChecarLink();
  const QString base = ComBarraFinal(GetDirLogo()) + cob::IntToStrZero(fCobBoleto->Banco()->Numero(), 3);
  const QString png = base + QStringLiteral(".png");
  // For bank 1 this tries ".../Logos/001.png" and otherwise returns the ".bmp" name even when that
  // file does not exist.
  if (QFileInfo::exists(png)) return png;
  return base + QStringLiteral(".bmp");
}

QString TCobBoletoFCClass::DefineAceiteImpressao(TCobTitulo* ATitulo) {
  ChecarLink();
  return fCobBoleto->Banco()->BancoClass()->DefineAceiteImpressao(ATitulo);
}

QString TCobBoletoFCClass::TituloRelatorio() {
  ChecarLink();
  const TCobCedente* cedente = fCobBoleto->Cedente();
  return QStringLiteral("Boleto - ") + fCobBoleto->Banco()->Nome() + QStringLiteral(" Ag:") +
         cedente->Agencia() + u'-' + cedente->AgenciaDigito() + QStringLiteral(" Conta:") +
         cedente->Conta() + u'-' + cedente->ContaDigito();
}

void TCobBoletoFCClass::CarregaLogo(TCobPicture& PictureLogo, int NumeroBanco) {
  // The handler takes priority and needs no link; the file branch uses the linked boleto's bank
  // number, not NumeroBanco.
  if (OnObterLogo) {
    OnObterLogo(PictureLogo, NumeroBanco);
    return;
  }
  const QString arquivo = GetArquivoLogo();
  if (QFileInfo::exists(arquivo)) PictureLogo.LoadFromFile(arquivo);
}

QString TCobBoletoFCClass::GetNomeArquivoPdfIndividual(const QString& ANomeArquivo, int AIndex) {
  ChecarLink();
  const QString digitos =
      cob::OnlyNumber(fCobBoleto->ListadeBoletos()->Items(AIndex)->NumeroDocumento());
  if (ANomeArquivo.isEmpty()) return PastaPrograma() + digitos + QStringLiteral(".pdf");
  // The stem keeps every point it has ("lote.2024.txt" gives "lote.2024_<digits>.pdf"): the
  // extension is taken off once, before the digits are joined.
  return TrocarExtensao(ANomeArquivo, QString()) + u'_' + digitos + QStringLiteral(".pdf");
}

void TCobBoletoFCClass::ChecarLink() const {
  if (!fCobBoleto) throw ECobException(CobErros::kComponenteSemCobBoleto);
}

void TCobBoletoFCClass::ChecarListaNaoVazia() const {
  // Reads fCobBoleto without a check, so ChecarLink must run first.
  if (fCobBoleto->ListadeBoletos()->Count() == 0) throw ECobException(CobErros::kListaBoletosVazia);
}

void TCobBoletoFCClass::Imprimir() {
  ChecarLink();
  ChecarListaNaoVazia();
}

// Checks run in this order: link, stream, list.
void TCobBoletoFCClass::Imprimir(QIODevice* AStream) {
  ChecarLink();
  if (!AStream) throw ECobException(CobErros::kStreamNulo);
  ChecarListaNaoVazia();
}

QString TCobBoletoFCClass::GerarPDF() {
  // Resolved before the link check, so that TVoltarNome can restore it in the individual case.
  const QString resolvido = GetNomeArquivo();
  ChecarLink();
  TConfiguracaoSalva salva(this);
  salva.ParaExportar(fiPDF, true);
  const bool individual = FIndiceImprimirIndividual >= 0 && FCalcularNomeArquivoPDFIndividual;
  // Declared after the settings guard, so it is destroyed first; in the whole-list case the ".pdf"
  // name stays set after the call.
  struct TVoltarNome {
    TCobBoletoFCClass* impressora;
    bool ativo;
    QString nome;
    ~TVoltarNome() {
      if (ativo) impressora->SetNomeArquivo(nome);
    }
  } voltar{this, individual, resolvido};
  // An empty list raises an exception here, after the guards exist, so the settings go back.
  ChecarListaNaoVazia();
  if (individual) {
    fPathNomeArquivo.clear();
    SetNomeArquivo(GetNomeArquivoPdfIndividual(resolvido, FIndiceImprimirIndividual));
  } else {
    SetNomeArquivo(TrocarExtensao(resolvido, QStringLiteral(".pdf")));
  }
  Imprimir();
  // Read before the guards' destructors run. With "/tmp/lote.txt", index 0 and NumeroDocumento
  // "A-15", the result is "/tmp/lote_15.pdf", and afterwards the setting returns to
  // "/tmp/lote.txt".
  return GetNomeArquivo();
}

QString TCobBoletoFCClass::GerarPDF(int AIndex) {
  // A negative AIndex leaves the call a whole-list export.
  TIndiceSalvo indice(this, AIndex);
  return GerarPDF();
}

void TCobBoletoFCClass::GerarPDF(QIODevice* AStream) {
  ChecarLink();
  // Stream exports keep the printer name and the file name.
  TConfiguracaoSalva salva(this);
  salva.ParaExportar(fiPDF, false);
  Imprimir(AStream);
}

void TCobBoletoFCClass::GerarPDF(int AIndex, QIODevice* AStream) {
  TIndiceSalvo indice(this, AIndex);
  GerarPDF(AStream);
}

void TCobBoletoFCClass::ExportarComo(TCobBoletoFCFiltro AFiltro, const QString& AExtensao) {
  // The name is changed before the guard and is never restored; "/tmp/lote.pdf" becomes
  // "/tmp/lote.html". The link and the list are checked only inside Imprimir.
  SetNomeArquivo(TrocarExtensao(GetNomeArquivo(), AExtensao));
  TConfiguracaoSalva salva(this);
  salva.ParaExportar(AFiltro, true);
  Imprimir();
}

void TCobBoletoFCClass::GerarHTML() { ExportarComo(fiHTML, QStringLiteral(".html")); }

void TCobBoletoFCClass::GerarJPG() { ExportarComo(fiJPG, QStringLiteral(".jpg")); }
