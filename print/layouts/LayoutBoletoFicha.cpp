// The compensation slip of the standard page (RLBand2): the digitable line
// and the barcode computed by the bank rules, the receipt's texts repeated,
// and the title's PIX QR code.
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "print/CobBoletoFCReport.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/LayoutBoleto.h"
#include "print/layouts/TextosBoleto.h"

namespace cob::layouts {

using namespace report;

namespace {

// Flag shorthands that combine efFixedBox with an alignment, so each row of the table below states
// its alignment in one token.
constexpr unsigned kFixo = efFixedBox;
constexpr unsigned kCentro = efCentre | efFixedBox;
constexpr unsigned kDireita = efRight | efFixedBox;

// Each row gives the element's name, kind, box (position and size), font size, flags and, where
// needed, a fixed caption and a font family. Elements ending in 3 (plus txtEndCedente1) are filled
// by copying from the receipt through kCopiasDoRecibo. txtCIP1 is written by the receipt's handler
// through the report. This band's handler sets no text for txtValorMoeda3, txtQuantidade3,
// txtDesconto3, txtMoraMulta3, txtValorCobrado3, txtCodigoBaixa3 or txtReferencia3.
constexpr TElementRow kFicha[] = {
    {"imgBanco3", ekImage, {4, 11, 179, 38}, 0, efScaled},
    {"txtNumeroBanco3", ekLabel, {186, 18, 80, 31}, 30, efBold | kCentro},
    {"txtLinhaDigitavel", ekLabel, {270, 30, 488, 19}, 17, kFixo},
    {"RLLabel145", ekLabel, {4, 54, 70, 10}, 8, 0, "Local de Pagamento"},
    {"RLLabel146", ekLabel, {574, 59, 41, 10}, 8, 0, "Vencimento"},
    {"txtLocalPagamento3", ekMemo, {4, 64, 552, 12}, 9, kFixo},
    {"txtDataVencimento3", ekLabel, {574, 67, 172, 13}, 12, efBold | kDireita},
    {"txtNomeCedente3", ekLabel, {48, 82, 518, 13}, 9, kFixo},
    {"RLLabel147", ekLabel, {4, 83, 42, 10}, 8, 0, "Beneficiário"},
    {"RLLabel148", ekLabel, {574, 85, 103, 10}, 8, 0, "Agência / Código Beneficiário"},
    {"txtEndCedente1", ekMemo, {50, 93, 504, 22}, 9, kFixo},
    {"txtCodigoCedente3", ekLabel, {574, 97, 172, 14}, 12, kDireita},
    {"RLLabel152", ekLabel, {329, 116, 23, 10}, 8, 0, "Aceite"},
    {"RLLabel153", ekLabel, {403, 116, 82, 10}, 8, 0, "Data do Processamento"},
    {"RLLabel149", ekLabel, {4, 117, 68, 10}, 8, 0, "Data do Documento"},
    {"RLLabel150", ekLabel, {131, 117, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel151", ekLabel, {256, 117, 47, 10}, 8, 0, "Espécie Doc."},
    {"RLLabel154", ekLabel, {574, 117, 53, 10}, 8, 0, "Nosso Número"},
    {"txtDataDocumento3", ekLabel, {4, 125, 124, 14}, 12, kCentro},
    {"txtNumeroDocumento3", ekLabel, {131, 125, 122, 14}, 12, kCentro},
    {"txtEspecieDoc3", ekLabel, {256, 125, 68, 13}, 12, kCentro},
    {"txtAceite3", ekLabel, {329, 125, 66, 14}, 12, kCentro},
    {"txtDataProcessamento3", ekLabel, {403, 125, 124, 13}, 12, kCentro},
    {"txtNossoNumero3", ekLabel, {574, 126, 172, 14}, 12, kDireita},
    {"RLLabel155", ekLabel, {4, 142, 49, 10}, 8, 0, "Uso do Banco"},
    {"lblCIP1", ekLabel, {99, 142, 15, 10}, 8, 0, "CIP"},
    {"RLLabel156", ekLabel, {131, 142, 30, 10}, 8, 0, "Carteira"},
    {"RLLabel157", ekLabel, {194, 142, 54, 10}, 8, 0, "Espécie Moeda"},
    {"RLLabel158", ekLabel, {256, 142, 40, 10}, 8, 0, "Quantidade"},
    {"RLLabel160", ekLabel, {574, 144, 87, 10}, 8, 0, "( = ) Valor do Documento"},
    {"RLLabel159", ekLabel, {403, 148, 20, 10}, 8, 0, "Valor"},
    {"txtUsoBanco3", ekLabel, {4, 152, 84, 13}, 12, kCentro},
    {"txtCIP1", ekLabel, {99, 152, 26, 13}, 12, kCentro},
    {"txtCarteira3", ekLabel, {131, 153, 58, 15}, 12, kCentro},
    {"txtEspecie3", ekLabel, {194, 154, 58, 14}, 12, kCentro},
    {"txtValorDocumento3", ekLabel, {574, 155, 172, 14}, 12, efBold | kDireita},
    {"txtValorMoeda3", ekLabel, {403, 158, 124, 14}, 12, kCentro},
    {"txtQuantidade3", ekLabel, {256, 159, 140, 13}, 12, kCentro},
    {"RLLabel161", ekMemo, {4, 174, 461, 17}, 8, efGrows, "Instruções (Texto de responsabilidade do beneficiário.)"},
    {"RLLabel162", ekLabel, {574, 175, 49, 10}, 8, 0, "( - ) Desconto"},
    {"txtDesconto3", ekLabel, {650, 179, 96, 12}, 12, kDireita},
    {"txtInstrucoes3", ekMemo, {3, 184, 454, 95}, 9, kFixo, "", "Courier New"},
    {"imgQrCodePixLayoutBoleto", ekImage, {466, 189, 90, 90}, 0, efScaled | efCentred},
    {"RLLabel7", ekLabel, {574, 193, 120, 10}, 8, 0, "( - ) Outras Deducoes / Abatimento"},
    {"RLLabel163", ekLabel, {574, 218, 87, 10}, 8, 0, "( + ) Mora / Multa / Juros"},
    {"txtMoraMulta3", ekLabel, {574, 226, 172, 12}, 12, kDireita},
    {"RLLabel9", ekLabel, {574, 242, 84, 10}, 8, 0, "( + ) Outros Acrescimos"},
    {"RLLabel164", ekLabel, {574, 267, 68, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"txtValorCobrado3", ekLabel, {574, 275, 172, 12}, 12, kDireita},
    {"txtNomePagador3", ekLabel, {53, 289, 514, 13}, 9, kFixo},
    {"lblPagador3", ekLabel, {3, 290, 37, 12}, 9, 0, "Pagador"},
    {"RLLabel166", ekLabel, {573, 293, 45, 10}, 8, 0, "CPF / CNPJ"},
    {"txtEndPagador3", ekMemo, {53, 298, 511, 21}, 9, efGrows},
    {"txtCpfCnpjPagador3", ekLabel, {573, 302, 187, 16}, 12, kFixo},
    {"txtReferencia3", ekLabel, {638, 316, 121, 16}, 12, kFixo | efHidden},
    {"lblSacador3a", ekLabel, {3, 319, 52, 11}, 9, 0, "Beneficiário"},
    {"RLLabel167", ekLabel, {573, 319, 57, 10}, 8, 0, "Código de Baixa"},
    {"txtNomeSacadorAval3", ekLabel, {72, 320, 495, 13}, 9, kFixo},
    {"txtCodigoBaixa3", ekLabel, {573, 329, 185, 16}, 12, kFixo},
    {"lblSacador3b", ekLabel, {3, 330, 26, 13}, 9, 0, "Final:"},
    {"txtEndSacadorAval3", ekLabel, {33, 330, 532, 15}, 9, kFixo},
    {"imgCodigoBarra", ekBarcode, {0, 350, 432, 58}, 0, kFixo},
    {"RLLabel168", ekLabel, {577, 351, 168, 10}, 8, 0, "Autenticação Mecânica - Ficha de Compensação"},
    {"RLDraw35", ekHLine, {0, 45, 763, 16}},
    {"RLDraw33", ekHLine, {0, 73, 763, 17}},
    {"RLDraw36", ekHLine, {0, 107, 763, 17}},
    {"RLDraw44", ekHLine, {0, 133, 763, 17}},
    {"RLDraw46", ekHLine, {0, 165, 763, 17}},
    {"RLDraw47", ekHLine, {570, 190, 193, 5}},
    {"RLDraw76", ekHLine, {570, 214, 193, 5}},
    {"RLDraw48", ekHLine, {570, 238, 193, 5}},
    {"RLDraw78", ekHLine, {570, 263, 193, 5}},
    {"RLDraw49", ekHLine, {0, 280, 763, 17}},
    {"RLDraw50", ekHLine, {0, 338, 763, 17}},
    {"RLDraw81", ekVLine, {176, 15, 17, 37}},
    {"RLDraw82", ekVLine, {261, 16, 11, 36}},
    {"RLDraw83", ekVLine, {562, 49, 17, 239}},
    {"RLDraw40", ekVLine, {121, 115, 17, 59}},
    {"RLDraw41", ekVLine, {245, 115, 17, 59}},
    {"RLDraw43", ekVLine, {391, 115, 17, 59}},
    {"RLDraw42", ekVLine, {318, 116, 17, 25}},
    {"RLDraw45", ekVLine, {183, 140, 17, 33}},
    {"rlCIP1", ekVLine, {88, 142, 17, 31}},
};

// Receipt element -> its counterpart on the slip, in the order they are
// copied.
constexpr std::pair<const char*, const char*> kCopiasDoRecibo[] = {
    {"txtNumeroBanco2", "txtNumeroBanco3"},
    {"lblLocalPagto", "txtLocalPagamento3"},
    {"txtDataVencimento2", "txtDataVencimento3"},
    {"txtNomeCedente2", "txtNomeCedente3"},
    {"txtEndCedente", "txtEndCedente1"},
    {"txtCodigoCedente2", "txtCodigoCedente3"},
    {"txtDataDocumento2", "txtDataDocumento3"},
    {"txtNumeroDocumento2", "txtNumeroDocumento3"},
    {"txtEspecie2", "txtEspecie3"},
    {"txtAceite2", "txtAceite3"},
    {"txtDataProcessamento2", "txtDataProcessamento3"},
    {"txtNossoNumero2", "txtNossoNumero3"},
    {"txtUsoBanco2", "txtUsoBanco3"},
    {"txtCarteira2", "txtCarteira3"},
    {"txtEspecieDoc2", "txtEspecieDoc3"},
    {"txtValorDocumento2", "txtValorDocumento3"},
    {"txtNomePagador2", "txtNomePagador3"},
    {"txtEndPagador2", "txtEndPagador3"},
    {"txtCpfCnpjPagador2", "txtCpfCnpjPagador3"},
    {"txtNomeSacadorAval2", "txtNomeSacadorAval3"},
    {"txtEndSacadorAval2", "txtEndSacadorAval3"},
    {"txtInstrucoes2", "txtInstrucoes3"},
};

// Interleaved 2 of 5: 1-pixel module, wide bars three modules, 5 mm quiet
// zone on the left and 1 mm on the right.
constexpr double kModulo = 1.0;
// Width of a wide bar in modules: with kModulo at 1, a wide bar is 3 pixels and a narrow one is 1.
constexpr double kRazao = 3.0;
constexpr double kMargemEsquerdaMm = 5.0;
constexpr double kMargemDireitaMm = 1.0;

}  // namespace

// Builds the slip band (768 wide, 413 high) from kFicha, sets up its barcode and registers the
// handler that fills it before each print. It looks up RLBand1 right away, so CriarBandaRecibo
// must already have added that band to ARelatorio. RLBandPix, by contrast, is looked up only
// inside the handler, so it only has to exist by the time the report prints.
void CriarBandaFichaCompensacao(TReport& ARelatorio, TCobBoletoFCReportFr& AForm) {
  TReportBand& banda = ARelatorio.AddBand(QStringLiteral("RLBand2"), 768, 413);
  banda.AddElements(kFicha);
  // Arguments go in this order: module, wide-to-narrow ratio, then the left and right quiet zones
  // in millimetres. The text that sets which bars are drawn is assigned later, by the handler.
  banda.Element(QStringLiteral("imgCodigoBarra")).SetBarcode(kModulo, kRazao, kMargemEsquerdaMm, kMargemDireitaMm);
  // The receipt band is resolved once, at build time, and the handler below keeps it by reference.
  TReportBand& recibo = ARelatorio.Band(QStringLiteral("RLBand1"));
  // Everything is captured by reference, so the form and the report must still be alive when the
  // band prints. The bool& argument is not used.
  banda.OnBeforePrint = [&AForm, &ARelatorio, &recibo](TReportBand& b, bool&) {
    // The title is fetched again on every print, so the slip always follows whichever title the
    // form currently holds.
    TCobTitulo* titulo = AForm.GetCobTitulo();
    // Unlike the receipt, which calls CamposBancoSemBarras, the slip needs CamposBanco because it
    // prints codigoBarras and linhaDigitavel.
    const TCamposBanco campos = CamposBanco(*AForm.CobBoleto()->Banco(), *titulo);

    // The logo starts from the image the receipt's logo element currently holds. It is then handed
    // to CarregaLogo, just as the receipt's handler does with imgBanco2.
    TReportElement& logo = b.Element(QStringLiteral("imgBanco3"));
    logo.SetImage(recibo.Element(QStringLiteral("imgBanco2")).Image());
    AForm.CarregaLogo(logo);

    // The slip's texts are read from the receipt's elements, not recomputed from the title. So the
    // receipt's handler must already have run for this same title; otherwise the slip repeats
    // stale or empty values. Parts() is copied so that multi-part texts keep their parts.
    for (const auto& [origem, destino] : kCopiasDoRecibo)
      b.Element(QLatin1String(destino)).SetText(recibo.Element(QLatin1String(origem)).Parts());

    // The barcode element takes its digits as text; how they are drawn comes from the SetBarcode
    // settings made at build time.
    b.Element(QStringLiteral("imgCodigoBarra")).SetText(campos.codigoBarras);
    b.Element(QStringLiteral("txtLinhaDigitavel")).SetText(campos.linhaDigitavel);

    // With the PIX band on the page the code is printed there instead.
    if (!ARelatorio.Band(QStringLiteral("RLBandPix")).Visible())
      AForm.printEMVPix(titulo->QrCode()->emv(), b, b.Element(QStringLiteral("imgQrCodePixLayoutBoleto")));
  };
}

}  // namespace cob::layouts
