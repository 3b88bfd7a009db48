// The PIX block that lPadraoPIX prints above the payer's receipt
// (RLBandPix): beneficiary, amount and the title's QR code with its
// copy-and-paste text.
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/LayoutBoleto.h"
#include "print/layouts/OutrosLayouts.h"
#include "print/layouts/TextosBoleto.h"
#include "print/layouts/TextosTitulo.h"
#include "print/report/ReportFonts.h"

#include <QFontMetricsF>

namespace cob::layouts {

using namespace report;

namespace {

// The copy-and-paste code prints whole, so that copying it from the page
// gives the payload with its CRC: at its design size when it fits the box's
// width, else at the size that fits, down to kMenorFonte; a code longer
// still is cut into lines between characters (blanks kept) and the memo
// grows, pushing the band's foot down.
constexpr double kLarguraCopiaECola = 762;
constexpr double kFonteCopiaECola = 8;
constexpr double kMenorFonte = 6;

void CopiaECola(TReportElement& AMemo, const QString& AEmv) {
  if (TextoQueCabe(AMemo, AEmv, kFonteCopiaECola, kMenorFonte, kLarguraCopiaECola)) return;
  const double largura = AMemo.Box().width();
  const QFontMetricsF metricas(AMemo.Font());
  QStringList linhas;
  QString linha;
  for (const QChar c : AEmv) {
    if (!linha.isEmpty() && !c.isLowSurrogate() && metricas.horizontalAdvance(linha + c) / kTextScale > largura) {
      linhas << linha;
      linha.clear();
    }
    linha += c;
  }
  linhas << linha;
  AMemo.SetLines(linhas);
}

constexpr TElementRow kPix[] = {
    {"txtCedentePix", ekLabel, {15, 20, 527, 16}, 13, efBold | efFixedBox},
    {"txtCNPJCedentePix", ekLabel, {546, 20, 183, 16}, 13, efBold | efRight | efFixedBox},
    {"txtEnderecoPIX", ekLabel, {17, 42, 739, 13}, 11, efFixedBox},
    {"imgQRCodePix", ekImage, {455, 75, 92, 92}, 0, efScaled | efCentred},
    {"lblValorPix", ekLabel, {592, 112, 137, 16}, 13, efBold | efRight, "Valor do Documento"},
    {"txtValorPix", ekLabel, {665, 136, 67, 22}, 19, efBold | efRight},
    {"lblPaguePix", ekLabel, {3, 159, 173, 13}, 11, efBold, "Pague esta cobrança com PIX"},
    // A memo that grows, so the whole code prints (see CopiaECola).
    {"lblCopiaeCola", ekMemo, {3, 178, 762, 10}, 8, efGrows},
    {"RLDraw231", ekHLine, {5, 65, 763, 10}, 0, efDotted},
    {"RLDraw224", ekHLine, {0, 186, 763, 16}, 0, efDotted},
    {"RLDraw227", ekHLine, {577, 103, 173, 1}},
    {"RLDraw228", ekHLine, {577, 162, 173, 1}},
    {"RLDraw226", ekVLine, {569, 104, 17, 59}},
    {"RLDraw225", ekVLine, {741, 104, 17, 59}},
};

}  // namespace

void CriarBandaPix(TReport& ARelatorio, TCobBoletoFCReportFr& AForm) {
  TReportBand& banda = ARelatorio.AddBand(QStringLiteral("RLBandPix"), 768, 205);
  banda.AddElements(kPix);
  banda.SetVisible(false);
  banda.OnBeforePrint = [&AForm](TReportBand& b, bool&) {
    TCobTitulo* titulo = AForm.GetCobTitulo();
    const TCobCedente& cedente = *AForm.CobBoleto()->Cedente();
    b.Element(QStringLiteral("txtCedentePix")).SetText(cedente.Nome().toUpper());
    b.Element(QStringLiteral("txtCNPJCedentePix")).SetText(cedente.CNPJCPF());
    b.Element(QStringLiteral("txtEnderecoPIX")).SetText(PartesEnderecoCedenteComCEP(cedente));
    b.Element(QStringLiteral("txtValorPix")).SetText(QStringLiteral("R$ ") + Dinheiro(titulo->ValorDocumento()));
    const QString emv = titulo->QrCode()->emv();
    TReportElement& copiaECola = b.Element(QStringLiteral("lblCopiaeCola"));
    copiaECola.SetVisible(!emv.isEmpty());
    CopiaECola(copiaECola, emv);
    AForm.printEMVPix(emv, b, b.Element(QStringLiteral("imgQRCodePix")));
  };
}

}  // namespace cob::layouts
