/*
 * The report form of one print run. The constructor builds the standard report and the other
 * reports, shows the optional band of the current layout, sets the CIP fields, and rescales when
 * asked. Relatorio maps a layout to its report by name through kRelatorios. The data handlers step
 * fIndice through the titles, and GetCobTitulo reads it back for every band handler. printEMVPix
 * and CarregaLogo fill image elements. Every step reads the owning printer through fBoletoFC, so
 * the printer must outlive the form.
 */
#include "print/CobBoletoFCReportFr.h"

#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "print/CobBoletoFCReport.h"
#include "print/CobBoletoFCReportErros.h"
#include "print/CobPictureImagem.h"
#include "print/QrCode.h"
#include "print/layouts/LayoutBoleto.h"
#include "print/layouts/OutrosLayouts.h"

using namespace cob::report;

namespace {

// The report that prints each layout, in the order of TCobBolLayOut.
struct TRelatorioDoLayout {
  // Must equal the row's index in kRelatorios. OrdemDosLayouts enforces this at compile time.
  TCobBolLayOut layout;
  const char* nome;
  // Compared with TReport::Name to find the report. Several layouts share LayoutBoleto and differ
  // only in which optional band is shown.
  const char* relatorio;
};
constexpr TRelatorioDoLayout kRelatorios[] = {
    {lPadrao, "lPadrao", "LayoutBoleto"},
    {lCarne, "lCarne", "BoletoCarne"},
    {lFatura, "lFatura", "LayoutBoleto"},
    {lPadraoEntrega, "lPadraoEntrega", "LayoutBoleto"},
    {lReciboTopo, "lReciboTopo", "BoletoReciboTopo"},
    {lPadraoEntrega2, "lPadraoEntrega2", "LayoutBoleto"},
    {lFaturaDetal, "lFaturaDetal", "LayoutFaturaDetal"},
    {lTermica80mm, "lTermica80mm", "LayoutTermica"},
    {lPadraoPIX, "lPadraoPIX", "LayoutBoleto"},
    {lPrestaServicos, "lPrestaServicos", "LayoutServicos"},
    {lCarneA5, "lCarneA5", "LayoutCarneA5"},
};
static_assert(std::size(kRelatorios) == kBolLayOutCount);
// Checks that row i describes layout i, so that Relatorio can index kRelatorios directly by the
// layout value.
constexpr bool OrdemDosLayouts() {
  for (int i = 0; i < kBolLayOutCount; ++i)
    if (kRelatorios[i].layout != i) return false;
  return true;
}
static_assert(OrdemDosLayouts());

// The optional bands of the standard page and the layout that shows each.
constexpr std::pair<const char*, TCobBolLayOut> kBandasOpcionais[] = {
    {"RLBand4", lPadraoEntrega},
    {"rlbndComprovanteEntrega2", lPadraoEntrega2},
    {"RLBandPix", lPadraoPIX},
};

// Caption, value and rule of the CIP code, in every report that has them.
constexpr const char* kElementosCIP[] = {
    "lblCIP1", "txtCIP1", "rlCIP1", "lblCIP2", "txtCIP2", "rlCIP2",
    "lblCIP3", "txtCIP3", "rlCIP3", "lblCIP4", "txtCIP4", "rlCIP4",
};

// Pixels per inch at which the layouts are designed.
constexpr double kPixelsPorPolegada = 96.0;

// The QR code one pixel per module, with a quiet zone of one module, as a
// two-colour picture (index 0 black, 1 white), which PDF stores in one bit
// per pixel.
QImage ImagemQrCode(const QString& AConteudo) {
  const cob::TQrMatriz matriz = cob::QrCode(AConteudo);
  if (matriz.Vazia()) return QImage();
  // Two extra pixels give a one-module quiet zone on each side, so a 21-module code becomes a
  // 23×23 image.
  QImage imagem(matriz.Tamanho + 2, matriz.Tamanho + 2, QImage::Format_Mono);
  imagem.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  // The image starts white (index 1), and each dark module is set to black, offset by one for the
  // quiet zone.
  imagem.fill(1);
  for (int y = 0; y < matriz.Tamanho; ++y)
    for (int x = 0; x < matriz.Tamanho; ++x)
      if (matriz.Escuro(x, y)) imagem.setPixel(x + 1, y + 1, 0);
  return imagem;
}

}  // namespace

TCobBoletoFCReportFr::TCobBoletoFCReportFr(TCobBoletoFCReport* AOwner) : fBoletoFC(AOwner) {
  fLayoutBoleto = cob::layouts::CriarLayoutBoleto(*this);
  fOutrosLayouts = cob::layouts::CriarOutrosLayouts(*this);
  const TCobBolLayOut layout = fBoletoFC->LayOut();
  // Only the band whose layout matches is shown. For any other layout all three optional bands
  // stay hidden.
  for (const auto& [banda, mostrarEm] : kBandasOpcionais)
    fLayoutBoleto->Band(QLatin1String(banda)).SetVisible(layout == mostrarEm);
  ValidarCIP();
  if (fBoletoFC->AlterarEscalaPadrao()) {
    // A scale of 0 raises kEscalaInvalida followed by "0" in double quotes.
    if (fBoletoFC->NovaEscala() <= 0)
      throw ECobException(CobErros::kEscalaInvalida + QStringLiteral("\"%1\"").arg(fBoletoFC->NovaEscala()));
    // The scale is pixels per inch over the design's 96. A NovaEscala of 120 gives a factor of
    // 1.25 for every report.
    const double fator = fBoletoFC->NovaEscala() / kPixelsPorPolegada;
    fLayoutBoleto->Scale(fator);
    for (const auto& relatorio : fOutrosLayouts) relatorio->Scale(fator);
  }
}

TCobBoletoFCReportFr::~TCobBoletoFCReportFr() = default;

TReport& TCobBoletoFCReportFr::Relatorio(TCobBolLayOut ALayOut) {
  const TRelatorioDoLayout& r = kRelatorios[ALayOut];
  // The standard report is searched first, then the others. When no report has the name, the error
  // names both the layout and its report, for example "lCarne (BoletoCarne)".
  if (QLatin1String(r.relatorio) == fLayoutBoleto->Name()) return *fLayoutBoleto;
  for (const auto& relatorio : fOutrosLayouts)
    if (QLatin1String(r.relatorio) == relatorio->Name()) return *relatorio;
  throw ECobException(CobErros::kLayoutNaoDisponivel +
                      QStringLiteral("\"%1 (%2)\"").arg(QLatin1String(r.nome), QLatin1String(r.relatorio)));
}

TCobBoleto* TCobBoletoFCReportFr::CobBoleto() const { return fBoletoFC->CobBoleto(); }

TCobTitulo* TCobBoletoFCReportFr::GetCobTitulo() const {
  const int individual = fBoletoFC->IndiceImprimirIndividual();
  // A single-title index of 0 or more overrides the current record.
  return CobBoleto()->ListadeBoletos()->Items(individual >= 0 ? individual : fIndice);
}

int TCobBoletoFCReportFr::DataCount() const { return CobBoleto()->ListadeBoletos()->Count(); }

bool TCobBoletoFCReportFr::DataRecord(int ARecNo) {
  // Report record numbers start at 1, while fIndice starts at 0.
  fIndice = ARecNo - 1;
  // When one title is printed alone, only record 1 exists. Otherwise records 1 to DataCount exist,
  // so with 3 titles record 4 ends the run.
  const bool fim = fBoletoFC->IndiceImprimirIndividual() >= 0 ? ARecNo > 1 : ARecNo > DataCount();
  return !fim;
}

void TCobBoletoFCReportFr::BeforePrint(TReport& ARelatorio, const QString& AElementoSwHouse) {
  // Resets the index at the start of every run, before any record is read.
  fIndice = 0;
  ARelatorio.Element(AElementoSwHouse).SetText(fBoletoFC->SoftwareHouse());
  AjustarMargem(ARelatorio);
}

void TCobBoletoFCReportFr::AjustarMargem(TReport& ARelatorio) {
  ARelatorio.SetMarginsMm(fBoletoFC->MargemEsquerda(), fBoletoFC->MargemSuperior(), fBoletoFC->MargemDireita(),
                          fBoletoFC->MargemInferior());
}

void TCobBoletoFCReportFr::ValidarCIP() {
  // The bank type is read once. The result is then applied to every band of every report, and a
  // band without a given CIP element is skipped.
  const TCobTipoCobranca tipo = CobBoleto()->Banco()->TipoCobranca();
  const bool visivel = tipo == cobBradesco || tipo == cobBradescoSICOOB;
  const auto validar = [visivel](TReport& relatorio) {
    for (const auto& banda : relatorio.Bands())
      for (const char* nome : kElementosCIP)
        if (TReportElement* elemento = banda->Find(QLatin1String(nome))) elemento->SetVisible(visivel);
  };
  validar(*fLayoutBoleto);
  for (const auto& relatorio : fOutrosLayouts) validar(*relatorio);
}

void TCobBoletoFCReportFr::printEMVPix(const QString& AEMV, TReportBand& ABanda, TReportElement& AImagem) {
  // Blank or whitespace-only text hides the element. A payload too long for any QR version still
  // shows the element, but with a null image.
  if (AEMV.trimmed().isEmpty()) {
    AImagem.SetVisible(false);
    return;
  }
  AImagem.SetVisible(true);
  AImagem.SetText(AEMV);
  AImagem.SetImage(ImagemQrCode(AEMV));
  ABanda.BringToFront(AImagem);
}

void TCobBoletoFCReportFr::CarregaLogo(TReportElement& AImagem) {
  TCobPictureImagem picture;
  picture.SetImagem(AImagem.Image());
  // The logo is looked up by the bank's number. The picture starts with the element's current
  // image.
  fBoletoFC->CarregaLogo(picture, CobBoleto()->Banco()->Numero());
  AImagem.SetImage(picture.Imagem());
}
