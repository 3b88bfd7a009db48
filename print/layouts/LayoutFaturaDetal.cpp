// The detailed invoice (LayoutFaturaDetal): for every title an A4 front of
// header, detail text, payer's receipt and compensation slip, and for a
// title with Verso set a mailing sheet on a page of its own. The element
// tables of the back page are in LayoutFaturaDetalVerso.cpp.
#include "boleto/banco/CobBanco.h"
#include "boleto/base/BrFormat.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "print/CobBoletoFCReport.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/LayoutFaturaDetal.h"
#include "print/layouts/OutrosLayouts.h"
#include "print/layouts/TextosBoleto.h"
#include "print/layouts/TextosTitulo.h"

namespace cob::layouts {

using namespace report;

namespace {

// Header band rows. The beneficiary's name and address lines sit right of the imgBancoTopDet
// image. Below them is a row of document date, competence, value, due date and document number,
// and then the payer's name, street and city lines, with the Código de Baixa cell at the right.
constexpr TElementRow kCabecalho[] = {
    {"txtNomeCedenteTopDet", ekLabel, {189, 5, 576, 20}, 13, efBold | kFixo},
    {"imgBancoTopDet", ekImage, {1, 7, 179, 42}, 0, efScaled},
    {"txtEnderecoCedenteTopDet", ekLabel, {190, 22, 575, 14}, 9, kFixo},
    {"txtCidadeCedenteTopDet", ekLabel, {190, 36, 575, 14}, 9, kFixo},
    {"RLLabel186", ekLabel, {292, 52, 71, 10}, 8, 0, "Valor do Documento"},
    {"RLLabel182", ekLabel, {6, 54, 68, 10}, 8, 0, "Data do Documento"},
    {"RLLabel235", ekLabel, {142, 54, 47, 10}, 8, 0, "Competência"},
    {"RLLabel193", ekLabel, {451, 54, 41, 10}, 8, 0, "Vencimento"},
    {"RLLabel184", ekLabel, {581, 54, 79, 10}, 8, 0, "Número do Documento"},
    {"txtDataDocumentoTopDet", ekLabel, {6, 64, 108, 14}, 12, kFixo},
    {"txtCompetenciaTopDet", ekLabel, {142, 64, 84, 14}, 12, kFixo},
    {"txtValorDocumentoTopDet", ekLabel, {279, 64, 132, 14}, 12, efBold | kCentro},
    {"txtNumeroDocumentoTopDet", ekLabel, {581, 64, 161, 14}, 12, efBold | kFixo},
    {"txtDataVencimentoTopDet", ekLabel, {451, 65, 106, 14}, 12, efBold | kFixo},
    {"txtNomeSacadoTopDet", ekLabel, {42, 83, 516, 13}, 12, efBold | kFixo},
    {"RLLabel239", ekLabel, {6, 85, 30, 10}, 8, 0, "Pagador"},
    {"RLLabel247", ekLabel, {582, 92, 57, 10}, 8, 0, "Código de Baixa"},
    {"txtEnderecoSacadoTopDet", ekLabel, {42, 98, 516, 14}, 9, kFixo},
    {"txtCodigoBaixaTopDet", ekLabel, {582, 103, 161, 14}, 12, kFixo},
    {"txtCidadeSacadoTopDet", ekLabel, {42, 111, 516, 14}, 9, kFixo},
    {"RLDraw140", ekHLine, {0, 43, 763, 17}},
    {"RLDraw181", ekHLine, {0, 74, 763, 13}},
    {"RLDraw141", ekHLine, {2, 120, 763, 13}},
    {"RLDraw128", ekVLine, {184, 3, 6, 50}},
    {"RLDraw182", ekVLine, {129, 51, 6, 30}},
    {"RLDraw183", ekVLine, {264, 51, 6, 30}},
    {"RLDraw184", ekVLine, {425, 51, 6, 30}},
    {"RLDraw142", ekVLine, {568, 51, 8, 77}},
};

// A caption plus one Courier New memo, 724 by 345, that takes the title's detail lines. The band
// is 364 high, so the memo ends at y 361.
constexpr TElementRow kDetalhamento[] = {
    {"RLLabel189", ekLabel, {9, 5, 83, 10}, 8, 0, "Detalhamento do Boleto:"},
    {"txtDetalhamento", ekMemo, {21, 16, 724, 345}, 9, kFixo, "", "Courier New"},
};

// Receipt rows. They end with the dotted RLDraw191 line at y 188 and the RLLabel283 symbol at its
// left end; txtSwHouseFaturaDetail sits just above that line at the right.
constexpr TElementRow kRecibo[] = {
    {"imgBancoRecPagDet", ekImage, {1, 2, 179, 40}, 0, efScaled},
    {"txtNumeroBancoRecPagDet", ekLabel, {186, 12, 78, 29}, 29, efBold | kCentro},
    {"RLLabel139", ekLabel, {618, 19, 129, 18}, 15, kDireita, "Recibo do Pagador"},
    {"RLLabel290", ekLabel, {552, 46, 41, 10}, 8, 0, "Vencimento"},
    {"RLLabel237", ekLabel, {4, 47, 70, 10}, 8, 0, "Local de Pagamento"},
    {"txtLocalPagamentoRecPagDet", ekMemo, {84, 47, 453, 18}, 9, kFixo},
    {"txtDataVencimentoRecPagDet", ekLabel, {599, 52, 145, 13}, 11, efBold | kDireita},
    {"RLLabel292", ekLabel, {552, 68, 53, 10}, 8, 0, "Nosso Número"},
    {"RLLabel287", ekLabel, {4, 69, 42, 10}, 8, 0, "Beneficiário"},
    {"txtNomeCedenteRecPagDet", ekLabel, {48, 69, 489, 13}, 11, kFixo},
    {"txtNossoNumeroRecPagDet", ekLabel, {553, 76, 191, 13}, 11, kDireita},
    {"txtEndCedenteRecPagDet", ekLabel, {3, 83, 534, 14}, 8, kFixo},
    {"RLLabel294", ekLabel, {552, 92, 70, 10}, 8, 0, "Valor do Documento"},
    {"txtValorDocumentoRecPagDet", ekLabel, {622, 95, 122, 13}, 11, efBold | kDireita},
    {"RLLabel257", ekLabel, {4, 100, 31, 10}, 8, 0, "Pagador"},
    {"txtNomePagadorRecPagDet", ekLabel, {48, 101, 489, 13}, 11, kFixo},
    {"RLLabel296", ekLabel, {552, 112, 93, 10}, 8, 0, "( - ) Desconto / Abatimento"},
    {"txtEndPagadorRecPagDet", ekLabel, {3, 115, 534, 14}, 8, kFixo},
    {"txtDescontoRecPagDet", ekLabel, {645, 115, 99, 13}, 11, kDireita},
    {"RLLabel291", ekLabel, {3, 131, 69, 10}, 8, 0, "Data do Documento"},
    {"RLLabel241", ekLabel, {101, 131, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel245", ekLabel, {235, 131, 47, 10}, 8, 0, "Espécie Doc."},
    {"RLLabel262", ekLabel, {306, 131, 30, 10}, 8, 0, "Carteira"},
    {"RLLabel304", ekLabel, {387, 131, 103, 10}, 8, 0, "Agencia / Codigo Beneficiário"},
    {"RLLabel300", ekLabel, {552, 131, 87, 10}, 8, 0, "( + ) Mora / Multa / Juros"},
    {"txtMoraMultaRecPagDet", ekLabel, {552, 143, 192, 12}, 11, kDireita},
    {"txtDataDocRecPagDet", ekLabel, {9, 144, 66, 11}, 9, efBold | kFixo},
    {"txtNumeroDocRecPagDet", ekLabel, {100, 144, 110, 11}, 9, efBold | kCentro},
    {"txtEspecieDocRecPagDet", ekLabel, {235, 144, 40, 11}, 9, efBold | kCentro},
    {"txtCarteiraRecPagDet", ekLabel, {311, 144, 40, 11}, 9, efBold | efCentre},
    {"txtCodigoCedenteRecPagDet", ekLabel, {387, 144, 103, 11}, 9, efBold},
    {"RLLabel297", ekLabel, {552, 158, 68, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"RLLabel253", ekLabel, {92, 159, 96, 10}, 8, 0, "Autenticação Mecânica"},
    {"txtValorCobradoRecPagDet", ekLabel, {552, 168, 192, 13}, 11, kDireita},
    {"txtSwHouseFaturaDetail", ekLabel, {538, 184, 227, 10}, 8, efRight},
    {"RLLabel283", ekLabel, {0, 188, 26, 14}, 12, efSymbols, "\""},
    {"RLDraw198", ekHLine, {0, 36, 763, 17}},
    {"RLDraw200", ekHLine, {0, 64, 763, 8}},
    {"RLDraw185", ekHLine, {540, 87, 224, 8}},
    {"RLDraw193", ekHLine, {0, 90, 539, 17}},
    {"RLDraw202", ekHLine, {539, 107, 224, 8}},
    {"RLDraw195", ekHLine, {0, 122, 763, 17}},
    {"RLDraw192", ekHLine, {0, 148, 763, 17}},
    {"RLDraw190", ekHLine, {0, 174, 763, 17}},
    {"RLDraw191", ekHLine, {0, 188, 763, 16}, 0, efDotted},
    {"RLDraw194", ekVLine, {179, 3, 7, 41}},
    {"RLDraw199", ekVLine, {263, 3, 11, 41}},
    {"RLDraw187", ekVLine, {531, 44, 17, 139}},
    {"RLDraw189", ekVLine, {216, 128, 8, 55}},
    {"RLDraw188", ekVLine, {82, 129, 17, 29}},
    {"RLDraw206", ekVLine, {297, 129, 8, 29}},
    {"RLDraw196", ekVLine, {372, 129, 10, 29}},
};

// Compensation slip rows. imgBancoDet starts at y -3, three pixels above the band top.
// txtCarteiraRecPagDet2 is in this table, but the receipt handler is the one that writes it.
constexpr TElementRow kFicha[] = {
    {"imgBancoDet", ekImage, {1, -3, 179, 40}, 0, efScaled},
    {"txtNumeroBancoDet", ekLabel, {187, 7, 78, 28}, 29, efBold | kCentro},
    {"txtLinhaDigitavelDet", ekLabel, {272, 16, 488, 19}, 15, kFixo},
    {"RLLabel227", ekLabel, {4, 39, 70, 10}, 8, 0, "Local de Pagamento"},
    {"RLLabel229", ekLabel, {552, 48, 41, 10}, 8, 0, "Vencimento"},
    {"txtLocalPagamentoDet", ekMemo, {3, 49, 533, 18}, 9, kFixo},
    {"txtDataVencimentoDet", ekLabel, {552, 57, 192, 13}, 11, efBold | kDireita},
    {"RLLabel230", ekLabel, {4, 73, 42, 10}, 8, 0, "Beneficiário"},
    {"txtNomeCedenteDet", ekLabel, {48, 73, 481, 13}, 11, kFixo},
    {"RLLabel232", ekLabel, {552, 76, 91, 10}, 8, 0, "Agência / Código Cedente"},
    {"txtCodigoCedenteDet", ekLabel, {552, 86, 192, 14}, 11, kDireita},
    // Kept inside its cell: smaller type for a long address (see PreencherFicha).
    {"txtEndCedenteDet", ekLabel, {3, 87, 526, 14}, 11, kFixo},
    {"RLLabel234", ekLabel, {4, 102, 68, 10}, 8, 0, "Data do Documento"},
    {"RLLabel236", ekLabel, {131, 102, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel238", ekLabel, {256, 102, 47, 10}, 8, 0, "Espécie Doc."},
    {"RLLabel240", ekLabel, {329, 102, 23, 10}, 8, 0, "Aceite"},
    {"RLLabel242", ekLabel, {403, 102, 82, 10}, 8, 0, "Data do Processamento"},
    {"RLLabel244", ekLabel, {552, 103, 53, 10}, 8, 0, "Nosso Número"},
    {"txtDataDocumentoDet", ekLabel, {4, 112, 124, 14}, 11, kCentro},
    {"txtNumeroDocumentoDet", ekLabel, {131, 112, 122, 14}, 11, kCentro},
    {"txtEspecieDocDet", ekLabel, {256, 112, 68, 13}, 11, kCentro},
    {"txtAceiteDet", ekLabel, {329, 112, 66, 14}, 11, kCentro},
    {"txtDataProcessamentoDet", ekLabel, {403, 112, 124, 13}, 11, kCentro},
    {"txtNossoNumeroDet", ekLabel, {552, 112, 192, 14}, 11, kDireita},
    {"RLLabel256", ekLabel, {552, 129, 87, 10}, 8, 0, "( = ) Valor do Documento"},
    {"RLLabel246", ekLabel, {4, 130, 49, 10}, 8, 0, "Uso do Banco"},
    {"lblCIP3", ekLabel, {93, 130, 15, 10}, 8, 0, "CIP"},
    {"RLLabel248", ekLabel, {131, 130, 30, 10}, 8, 0, "Carteira"},
    {"RLLabel250", ekLabel, {194, 130, 29, 10}, 8, 0, "Espécie"},
    {"RLLabel252", ekLabel, {256, 130, 40, 10}, 8, 0, "Quantidade"},
    {"RLLabel254", ekLabel, {403, 130, 20, 10}, 8, 0, "Valor"},
    {"txtValorDocumentoDet", ekLabel, {552, 138, 192, 14}, 11, efBold | kDireita},
    {"txtUsoBancoDet", ekLabel, {4, 139, 71, 13}, 11, kCentro},
    {"txtCIP3", ekLabel, {94, 139, 32, 13}, 11, kCentro},
    {"txtCarteiraRecPagDet2", ekLabel, {138, 139, 40, 11}, 9, efBold | efCentre},
    {"txtEspecieDet", ekLabel, {194, 139, 58, 14}, 11, kCentro},
    {"txtQuantidadeDet", ekLabel, {256, 139, 140, 14}, 11, kCentro},
    {"txtValorMoedaDet", ekLabel, {403, 139, 124, 14}, 11, kCentro},
    {"RLLabel259", ekLabel, {552, 156, 92, 10}, 8, 0, "( - ) Desconto / Abatimento"},
    {"RLLabel258", ekLabel, {4, 160, 185, 10}, 8, 0, "Instruções - Texto de responsabilidade do beneficiario."},
    {"txtDescontoDet", ekLabel, {552, 165, 192, 12}, 11, kDireita},
    {"txtInstrucoesDet", ekMemo, {5, 169, 428, 86}, 9, kFixo, "", "Courier New"},
    {"imgQrCodePixFaturaDetail", ekImage, {445, 169, 80, 80}, 0, kImagem},
    {"RLLabel261", ekLabel, {552, 180, 62, 10}, 8, 0, "( + ) Mora / Multa"},
    {"txtMoraMultaDet", ekLabel, {552, 189, 192, 12}, 11, kDireita},
    {"RLLabel243", ekLabel, {552, 208, 85, 10}, 8, 0, "( + ) Outros Acrescimos"},
    {"txtOutrosAcrescimosDet", ekLabel, {552, 217, 192, 12}, 11, kDireita},
    {"RLLabel263", ekLabel, {552, 233, 68, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"txtValorCobradoDet", ekLabel, {552, 242, 192, 12}, 11, kDireita},
    {"RLLabel265", ekLabel, {50, 257, 43, 14}, 11, 0, "Pagador"},
    {"txtNomeSacadoDet", ekLabel, {108, 257, 428, 14}, 11, kFixo},
    {"RLLabel267", ekLabel, {552, 257, 45, 10}, 8, 0, "CPF / CNPJ"},
    {"txtCpfCnpjSacadoDet", ekLabel, {552, 266, 204, 16}, 11, kFixo},
    {"txtEnderecoSacadoDet", ekLabel, {108, 270, 429, 14}, 9, kFixo},
    {"RLLabel270", ekLabel, {552, 282, 57, 10}, 8, 0, "Código de Baixa"},
    {"txtCidadeSacadodet", ekLabel, {108, 283, 429, 14}, 9, kFixo},
    {"txtCodigoBaixaDet", ekLabel, {552, 293, 204, 16}, 11, kFixo},
    {"RLLabel274", ekLabel, {4, 294, 89, 14}, 11, 0, "Beneficiário Final:"},
    {"txtSacadorAvalistaDet", ekLabel, {108, 294, 429, 14}, 11, kFixo},
    {"RLLabel273", ekLabel, {594, 314, 131, 10}, 8, 0, "Autenticação Mecânica - Ficha de Compensação"},
    {"imgCodigoBarraDet", ekBarcode, {10, 315, 414, 58}},
    {"RLDraw154", ekHLine, {0, 33, 763, 9}},
    {"RLDraw160", ekHLine, {0, 67, 763, 9}},
    {"RLDraw153", ekHLine, {0, 93, 763, 17}},
    {"RLDraw148", ekHLine, {0, 119, 763, 17}},
    {"RLDraw146", ekHLine, {0, 146, 763, 17}},
    {"RLDraw158", ekHLine, {539, 176, 225, 5}},
    {"RLDraw159", ekHLine, {540, 203, 224, 5}},
    {"RLDraw186", ekHLine, {540, 229, 224, 5}},
    {"RLDraw145", ekHLine, {0, 248, 763, 17}},
    {"RLDraw144", ekHLine, {0, 301, 763, 17}},
    {"RLDraw155", ekVLine, {179, 1, 7, 36}},
    {"RLDraw156", ekVLine, {263, 2, 11, 36}},
    {"RLDraw161", ekVLine, {531, 38, 17, 219}},
    {"RLDraw152", ekVLine, {121, 100, 17, 54}},
    {"RLDraw151", ekVLine, {245, 101, 17, 54}},
    {"RLDraw150", ekVLine, {318, 101, 17, 25}},
    {"RLDraw149", ekVLine, {391, 101, 17, 54}},
    {"RLDraw147", ekVLine, {183, 127, 17, 27}},
    {"rlCIP3", ekVLine, {82, 128, 17, 26}},
};

// The beneficiary's address in the slip: design width and type sizes.
constexpr double kLarguraEndCedente = 526;
// TextoQueCabe starts from 11 and may go down to 7. kLarguraEndCedente equals the 526-pixel width
// of txtEndCedenteDet in kFicha.
constexpr double kFonteEndCedente = 11;
constexpr double kMenorFonteEndCedente = 7;

// Interleaved 2 of 5: 1-pixel module, wide bars three modules; 5 mm of blank
// paper before the bars (so that they start at least 5 mm from the paper's
// edge even without page margins) and 1 mm after them; from print time on a
// fixed box 432 pixels wide.
constexpr double kModulo = 1.0;
constexpr double kRazao = 3.0;
constexpr double kMargemEsquerdaMm = 5.0;
constexpr double kMargemDireitaMm = 1.0;
// The table gives imgCodigoBarraDet 414 pixels, so each print widens it by 18 to this value.
constexpr double kLarguraBarras = 432;

// Compares against a default Money(). Zero and negative amounts therefore print as an empty cell,
// and positive ones are formatted with a two-decimal pattern.
QString Valor(Money AValor) {
  return AValor > Money() ? FormatFloatBr(AValor, QStringLiteral("###,###,##0.00")) : QString();
}

// Fills the header for the current title and also controls the back page. AVerso is passed in so
// that this handler can show or hide it and fill it.
void PreencherCabecalho(TReportBand& b, TCobBoletoFCReportFr& AForm, TReportBand& AVerso) {
  TCobTitulo& titulo = *AForm.GetCobTitulo();
  TCobBoleto& boleto = *AForm.CobBoleto();
  const TCobCedente& cedente = *boleto.Cedente();
  const TCobSacado& sacado = *titulo.Sacado();
  // The header image goes through CarregaLogoEmpresa with the title, whereas the receipt and slip
  // images use the form's CarregaLogo.
  CarregaLogoEmpresa(titulo, b.Element(QStringLiteral("imgBancoTopDet")));

  const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
  texto("txtNomeCedenteTopDet", PartesLinhaCedente(cedente));
  texto("txtEnderecoCedenteTopDet", PartesRuaCedente(cedente));
  texto("txtCidadeCedenteTopDet", PartesCidadeCedente(cedente, QStringLiteral(" - ")));
  texto("txtNomeSacadoTopDet", sacado.NomeSacado());
  texto("txtEnderecoSacadoTopDet", PartesRuaSacado(sacado));
  texto("txtCidadeSacadoTopDet", PartesCidadeSacado(sacado, QStringLiteral(" - ")));
  texto("txtDataDocumentoTopDet", Data(titulo.DataDocumento()));
  texto("txtCompetenciaTopDet", titulo.Competencia());
  // The value is printed with an R$ prefix and no zero check, unlike the Valor helper used in the
  // receipt and the slip.
  texto("txtValorDocumentoTopDet", FormatFloatBr(titulo.ValorDocumento(), QStringLiteral("R$ ###,###,##0.00")));
  texto("txtDataVencimentoTopDet", Data(titulo.Vencimento()));
  texto("txtNumeroDocumentoTopDet", titulo.NumeroDocumento());
  // Only nosso número is needed here, taken from CamposBancoSemBarras. PreencherFicha alone calls
  // CamposBanco, whose barcode and digitable line it writes.
  texto("txtCodigoBaixaTopDet", CamposBancoSemBarras(*boleto.Banco(), titulo).nossoNumero);

  // Set for every title, true or false. A back page shown for one title is therefore hidden again
  // for a later title without Verso.
  AVerso.SetVisible(titulo.Verso());
  // Filled only when shown; for a hidden back page, PreencherVerso is not called.
  if (titulo.Verso()) PreencherVerso(AVerso, titulo, cedente);
}

// Fills the receipt for the current title and also writes one cell of the slip band, which is
// passed in as AFicha.
void PreencherRecibo(TReportBand& b, TCobBoletoFCReportFr& AForm, TReportBand& AFicha) {
  TCobTitulo& titulo = *AForm.GetCobTitulo();
  TCobBoleto& boleto = *AForm.CobBoleto();
  TCobBanco& banco = *boleto.Banco();
  const TCobCedente& cedente = *boleto.Cedente();
  const TCobSacado& sacado = *titulo.Sacado();
  AForm.CarregaLogo(b.Element(QStringLiteral("imgBancoRecPagDet")));

  const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
  // Supplies the bank number, nosso número and beneficiary code for the receipt.
  const TCamposBanco campos = CamposBancoSemBarras(banco, titulo);
  texto("txtNumeroBancoRecPagDet", campos.numeroBanco);
  texto("txtLocalPagamentoRecPagDet", titulo.LocalPagamento());
  // Uses the same VencimentoOuVazio and Valor helpers as the slip, so the receipt and the slip
  // show the same due date and value.
  texto("txtDataVencimentoRecPagDet", VencimentoOuVazio(titulo));
  texto("txtNomeCedenteRecPagDet", PartesLinhaCedente(cedente));
  texto("txtNossoNumeroRecPagDet", campos.nossoNumero);
  texto("txtEndCedenteRecPagDet", PartesEnderecoCedenteComCEP(cedente));
  texto("txtValorDocumentoRecPagDet", Valor(titulo.ValorDocumento()));
  // The payer's name and document share one receipt line. The slip gives the document its own
  // cell, txtCpfCnpjSacadoDet.
  texto("txtNomePagadorRecPagDet", PartesLinhaSacadoComDocumento(sacado));
  texto("txtEndPagadorRecPagDet", PartesEnderecoSacadoComCEP(sacado));
  texto("txtDataDocRecPagDet", Data(titulo.DataDocumento()));
  texto("txtNumeroDocRecPagDet", titulo.NumeroDocumento());
  texto("txtEspecieDocRecPagDet", titulo.EspecieDoc());
  // Written straight from titulo.Carteira(), whereas the booklet's wallet cell uses
  // campos.carteira.
  texto("txtCarteiraRecPagDet", titulo.Carteira());
  // The slip's wallet cell is written here, not by the slip's handler.
  AFicha.Element(QStringLiteral("txtCarteiraRecPagDet2")).SetText(titulo.Carteira());
  texto("txtCodigoCedenteRecPagDet", campos.codigoCedente);
}

// Fills the slip for the current title. It is the only handler in this report that calls
// CamposBanco, and it writes that call's barcode and digitable line near its end.
void PreencherFicha(TReportBand& b, TCobBoletoFCReportFr& AForm) {
  TCobTitulo& titulo = *AForm.GetCobTitulo();
  TCobBoleto& boleto = *AForm.CobBoleto();
  TCobBanco& banco = *boleto.Banco();
  const TCobCedente& cedente = *boleto.Cedente();
  const TCobSacado& sacado = *titulo.Sacado();
  const TCamposBanco campos = CamposBanco(banco, titulo);
  // Rebuilt per title and written into txtInstrucoesDet further down, together with the count of
  // message entries.
  const QStringList& instrucoes = ReconstruirInstrucoes(AForm, titulo);
  AForm.CarregaLogo(b.Element(QStringLiteral("imgBancoDet")));

  const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
  texto("txtNumeroBancoDet", campos.numeroBanco);
  texto("txtLocalPagamentoDet", titulo.LocalPagamento());
  texto("txtDataVencimentoDet", VencimentoOuVazio(titulo));
  texto("txtNomeCedenteDet", PartesLinhaCedente(cedente));
  texto("txtCodigoCedenteDet", campos.codigoCedente);
  TReportElement& enderecoCedente = b.Element(QStringLiteral("txtEndCedenteDet"));
  // The pieces are the joined street parts, then the CEP after a space with a "CEP: " label, then
  // district, city and UF.
  const TTextParts endereco = EnderecoEmPartes({{peRua, {}, Joined(PartesRuaCedente(cedente))},
                                                {peCEP, QStringLiteral(" "), cedente.CEP(), QStringLiteral("CEP: ")},
                                                {peBairro, QStringLiteral(", "), cedente.Bairro()},
                                                {peCidade, QStringLiteral(", "), cedente.Cidade()},
                                                {peUF, QStringLiteral(" "), cedente.UF()}});
  // The type size is chosen from the whole address as plain text, between kFonteEndCedente 11 and
  // kMenorFonteEndCedente 7, against the 526-pixel width. The parts are set only afterwards, so
  // the sizing is based on the same words that will print.
  TextoQueCabe(enderecoCedente, Joined(endereco), kFonteEndCedente, kMenorFonteEndCedente, kLarguraEndCedente);
  enderecoCedente.SetText(endereco);
  texto("txtDataDocumentoDet", Data(titulo.DataDocumento()));
  texto("txtNumeroDocumentoDet", titulo.NumeroDocumento());
  texto("txtEspecieDocDet", titulo.EspecieDoc());
  // Acceptance comes from the BoletoFC rule, as in the booklet.
  texto("txtAceiteDet", AForm.BoletoFC()->DefineAceiteImpressao(&titulo));
  texto("txtDataProcessamentoDet", DataProcessamentoOuHoje(titulo));
  texto("txtNossoNumeroDet", campos.nossoNumero);
  texto("txtValorDocumentoDet", Valor(titulo.ValorDocumento()));
  texto("txtUsoBancoDet", titulo.UsoBanco());
  texto("txtCIP3", banco.CIP());
  texto("txtEspecieDet", EspecieMoeda(titulo));
  texto("txtNomeSacadoDet", sacado.NomeSacado());
  texto("txtCpfCnpjSacadoDet", FormatarCNPJouCPF(sacado.CNPJCPF()));
  texto("txtEnderecoSacadoDet", PartesRuaSacado(sacado));
  // The city line is joined with " " here, whereas the header uses " - ".
  texto("txtCidadeSacadodet", PartesCidadeSacado(sacado, QStringLiteral(" ")));
  // The slip takes the payer's Avalista() value directly rather than building text parts.
  texto("txtSacadorAvalistaDet", sacado.Avalista());
  b.Element(QStringLiteral("txtInstrucoesDet")).SetLines(instrucoes, titulo.Mensagem().size());
  TReportElement& barras = b.Element(QStringLiteral("imgCodigoBarraDet"));
  // On every print the box is fixed, then set to 432 pixels, and only then given the code.
  barras.SetFlag(efFixedBox, true);
  barras.SetWidth(kLarguraBarras);
  barras.SetText(campos.codigoBarras);
  texto("txtLinhaDigitavelDet", campos.linhaDigitavel);
  // QrCode() is dereferenced directly, so every title printed here needs one.
  AForm.printEMVPix(titulo.QrCode()->emv(), b, b.Element(QStringLiteral("imgQrCodePixFaturaDetail")));
}

}  // namespace

// Builds four front bands (header, detail, receipt and slip) plus the back-page band from
// CriarBandaVerso. The handlers capture AForm by reference, and the header and receipt handlers
// also capture the verso and ficha bands. The form and the report must therefore both stay alive
// while printing.
std::unique_ptr<TReport> CriarLayoutFaturaDetal(TCobBoletoFCReportFr& AForm) {
  auto relatorio = std::make_unique<TReport>(QStringLiteral("LayoutFaturaDetal"));
  relatorio->SetPaper(kPaperA4);
  // Design margins; the printer's own replace them when the report starts.
  relatorio->SetMarginsMm(4, 5, 3, 5);
  // The four front bands add up to 1084 pixels of height (129 + 364 + 203 + 388).
  TReportBand& cabecalho = relatorio->AddBand(QStringLiteral("RLBandReciboPagDetal"), 768, 129);
  cabecalho.AddElements(kCabecalho);
  TReportBand& detalhamento = relatorio->AddBand(QStringLiteral("RLBandDetalhamento"), 768, 364);
  detalhamento.AddElements(kDetalhamento);
  TReportBand& recibo = relatorio->AddBand(QStringLiteral("RLBand6"), 768, 203);
  recibo.AddElements(kRecibo);
  TReportBand& ficha = relatorio->AddBand(QStringLiteral("RLBand8"), 768, 388);
  ficha.AddElements(kFicha);
  // Must follow AddElements, which creates imgCodigoBarraDet. Unlike the booklet, the left and
  // right quiet zones differ here.
  ficha.Element(QStringLiteral("imgCodigoBarraDet")).SetBarcode(kModulo, kRazao, kMargemEsquerdaMm, kMargemDireitaMm);
  // Created after the front bands and captured by the header handler, which alone decides whether
  // it is visible.
  TReportBand& verso = CriarBandaVerso(*relatorio);

  cabecalho.OnBeforePrint = [&AForm, &verso](TReportBand& b, bool&) { PreencherCabecalho(b, AForm, verso); };
  // The detail lines come straight from the title's Detalhamento, with no count argument, unlike
  // the instruction memos.
  detalhamento.OnBeforePrint = [&AForm](TReportBand& b, bool&) {
    b.Element(QStringLiteral("txtDetalhamento")).SetLines(AForm.GetCobTitulo()->Detalhamento());
  };
  // The receipt handler gets the slip band so it can write the slip's wallet cell.
  recibo.OnBeforePrint = [&AForm, &ficha](TReportBand& b, bool&) { PreencherRecibo(b, AForm, ficha); };
  ficha.OnBeforePrint = [&AForm](TReportBand& b, bool&) { PreencherFicha(b, AForm); };

  // Passes the receipt's txtSwHouseFaturaDetail element name to the form's BeforePrint.
  relatorio->OnBeforePrint = [&AForm](TReport& rel) {
    AForm.BeforePrint(rel, QStringLiteral("txtSwHouseFaturaDetail"));
  };
  // The record count and record access delegate to the form, whose current title every band
  // handler reads.
  relatorio->OnDataCount = [&AForm] { return AForm.DataCount(); };
  relatorio->OnDataRecord = [&AForm](int recNo) { return AForm.DataRecord(recNo); };
  return relatorio;
}

}  // namespace cob::layouts
