// The services layout (LayoutServicos): one A4 page per title, the payer's
// receipt with the company logo and the detail text above the compensation
// slip.
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/MensagensPadrao.h"
#include "print/CobBoletoFCReport.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/OutrosLayouts.h"
#include "print/layouts/TextosBoleto.h"
#include "print/layouts/TextosTitulo.h"

namespace cob::layouts {

using namespace report;

namespace {

// Element rows of the payer's receipt band, each giving a name, kind, design box, font height and
// flags, with optional text and font face. The named txt and img rows are looked up by name in
// PreencherRecibo, so a renamed row must be renamed there too. Rows with fixed text are printed
// captions. The ekHLine and ekVLine rows draw the form's rules. The detail memo, 523 by 403, fills
// most of the space between the rules at 188 and 616.
constexpr TElementRow kReciboServicos[] = {
    {"imgBancoTopServicos", ekImage, {4, 3, 179, 40}, 0, efScaled},
    {"RLLabel320", ekLabel, {554, 4, 61, 10}, 8, 0, "Logo da Empresa"},
    {"txtNumeroBancoTopServicos", ekLabel, {196, 8, 78, 29}, 29, efBold | kCentro},
    {"RLLabel428", ekLabel, {288, 14, 172, 23}, 16, efBold | efRight, "Recibo do Pagador", "Arial Black"},
    {"imgLogoEmpresaServicos", ekImage, {546, 14, 213, 114}, 0, kImagem},
    {"txtNomeCedenteTopServicos", ekLabel, {53, 49, 477, 16}, 11, kFixo},
    {"RLLabel285", ekLabel, {4, 52, 42, 10}, 8, 0, "Beneficiário"},
    {"txtEnderecoCedenteTopServicos", ekMemo, {53, 65, 476, 24}, 9, efGrows},
    {"txtNomeSacadoTopServicos", ekLabel, {50, 94, 480, 13}, 11, kFixo},
    {"RLLabel344", ekLabel, {4, 97, 30, 10}, 8, 0, "Pagador"},
    {"txtEnderecoSacadoTopServicos", ekMemo, {47, 108, 481, 23}, 9, efGrows},
    {"RLLabel436", ekLabel, {4, 137, 70, 10}, 8, 0, "Local de Pagamento"},
    {"RLLabel414", ekLabel, {552, 143, 41, 10}, 8, 0, "Vencimento"},
    {"txtDataVencimentoTopServicos", ekLabel, {610, 148, 145, 13}, 11, efBold | kDireita},
    {"txtLocalPagamentoTopServicos", ekMemo, {45, 147, 480, 18}, 9, kFixo},
    {"RLLabel415", ekLabel, {5, 166, 69, 10}, 8, 0, "Data do Documento"},
    {"RLLabel405", ekLabel, {103, 166, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel407", ekLabel, {237, 166, 47, 10}, 8, 0, "Espécie Doc."},
    {"RLLabel411", ekLabel, {308, 166, 30, 10}, 8, 0, "Carteira"},
    {"RLLabel426", ekLabel, {389, 166, 103, 10}, 8, 0, "Agencia / Codigo Beneficiário"},
    {"RLLabel435", ekLabel, {552, 166, 53, 10}, 8, 0, "Nosso Número"},
    {"txtNossoNumeroTopServicos", ekLabel, {564, 175, 191, 13}, 11, kDireita},
    {"txtDataDocumentoTopServicos", ekLabel, {5, 179, 66, 11}, 9, efBold | kFixo},
    {"txtNumeroDocumentoTopServicos", ekLabel, {102, 179, 110, 11}, 9, efBold | kCentro},
    {"txtEspecieDocTopServicos", ekLabel, {237, 179, 40, 11}, 9, efBold | kCentro},
    {"txtCarteiraTopServicos", ekLabel, {308, 179, 40, 11}, 9, efBold | efCentre},
    {"txtCodigoCedenteTopServicos", ekLabel, {389, 179, 103, 11}, 9, efBold},
    {"RLLabel417", ekLabel, {552, 195, 70, 10}, 8, 0, "Valor do Documento"},
    {"RLLabel439", ekLabel, {10, 199, 83, 10}, 8, 0, "Detalhamento do Boleto:"},
    {"txtValorDocumentoTopServicos", ekLabel, {610, 206, 145, 13}, 11, efBold | kDireita},
    {"txtDetalhamentoServicos", ekMemo, {11, 213, 523, 403}, 9, kFixo, "", "Courier New"},
    {"RLLabel419", ekLabel, {552, 231, 93, 10}, 8, 0, "( - ) Desconto / Abatimento"},
    {"txtDescontoTopServicos", ekLabel, {610, 241, 145, 13}, 11, kDireita},
    {"RLLabel422", ekLabel, {552, 263, 87, 10}, 8, 0, "( + ) Mora / Multa / Juros"},
    {"txtMultaTopServicos", ekLabel, {610, 276, 145, 12}, 11, kDireita},
    {"RLLabel420", ekLabel, {552, 296, 68, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"txtValorCobradoTopServicos", ekLabel, {610, 309, 145, 13}, 11, kDireita},
    {"RLLabel306", ekLabel, {228, 626, 104, 12}, 9, 0, "Data do Processamento"},
    {"RLLabel335", ekLabel, {364, 626, 65, 12}, 9, 0, "Linha Digitável"},
    {"RLLabel47", ekLabel, {4, 627, 87, 12}, 9, 0, "Data do Documento"},
    {"RLLabel266", ekLabel, {102, 627, 100, 12}, 9, 0, "Número do Documento"},
    {"txtDataDocumentoTopServicos2", ekLabel, {4, 639, 66, 11}, 9, efBold | kFixo},
    {"txtNumeroDocumentoTopServicos2", ekLabel, {102, 639, 110, 11}, 9, efBold | kCentro},
    {"txtDataProcessamentoTopServicos", ekLabel, {228, 639, 124, 13}, 9, efBold | kFixo},
    {"txtLinhaDigitavelTopServicos", ekLabel, {364, 639, 254, 11}, 9, efBold},
    // Designed as an angle label at angle 0: it reads across.
    {"txtSwHouseServicos", ekLabel, {533, 660, 226, 12}, 9, efRight | efVCentre},
    {"RLLabel437", ekLabel, {1, 669, 26, 14}, 12, efSymbols, "\""},
    {"RLDraw233", ekHLine, {0, 42, 540, 13}},
    {"RLDraw238", ekHLine, {0, 86, 540, 13}},
    {"RLDraw237", ekHLine, {0, 128, 763, 13}},
    {"RLDraw269", ekHLine, {0, 161, 763, 8}},
    {"RLDraw263", ekHLine, {0, 188, 763, 14}},
    {"RLDraw242", ekHLine, {539, 223, 223, 8}},
    {"RLDraw240", ekHLine, {539, 254, 223, 8}},
    {"RLDraw260", ekHLine, {539, 289, 223, 8}},
    {"RLDraw257", ekHLine, {539, 325, 223, 8}},
    {"RLDraw241", ekHLine, {0, 616, 763, 17}},
    {"RLDraw268", ekHLine, {0, 652, 763, 14}},
    {"RLDraw261", ekHLine, {23, 668, 742, 16}, 0, efDotted},
    {"RLDraw236", ekVLine, {184, 2, 6, 47}},
    {"RLDraw239", ekVLine, {271, 2, 11, 47}},
    {"RLDraw256", ekVLine, {531, 3, 17, 620}},
    {"RLDraw258", ekVLine, {80, 164, 17, 31}},
    {"RLDraw259", ekVLine, {218, 164, 8, 31}},
    {"RLDraw271", ekVLine, {290, 164, 8, 31}},
    {"RLDraw266", ekVLine, {366, 164, 10, 31}},
    {"RLDraw267", ekVLine, {86, 624, 17, 35}},
    {"RLDraw265", ekVLine, {218, 624, 8, 35}},
    {"RLDraw262", ekVLine, {353, 624, 10, 35}},
};

// Element rows of the compensation slip band, laid out like kReciboServicos. The names are looked
// up in PreencherFicha, and imgCodigoBarraServicos is also looked up in CriarLayoutServicos to
// configure its barcode. The bank image starts at -3, slightly above the band's top. The Pix QR
// code image, 80 by 80 at 443, sits inside the instructions area to the right of the 420-wide
// instructions memo.
constexpr TElementRow kFichaServicos[] = {
    {"imgBancoServicos", ekImage, {1, -3, 179, 40}, 0, efScaled},
    {"txtNumeroBancoServicos", ekLabel, {187, 7, 78, 28}, 29, efBold | kCentro},
    {"txtLinhaDigitavelServicos", ekLabel, {272, 16, 488, 19}, 15, kFixo},
    {"RLLabel397", ekLabel, {4, 39, 70, 10}, 8, 0, "Local de Pagamento"},
    {"RLLabel400", ekLabel, {552, 48, 41, 10}, 8, 0, "Vencimento"},
    {"txtLocalPagamentoServicos", ekMemo, {3, 49, 533, 18}, 11, kFixo},
    {"txtDataVencimentoServicos", ekLabel, {554, 57, 192, 13}, 11, efBold | kDireita},
    {"RLLabel398", ekLabel, {4, 73, 42, 10}, 8, 0, "Beneficiário"},
    {"RLLabel402", ekLabel, {552, 76, 91, 10}, 8, 0, "Agência / Código Cedente"},
    {"txtNomeCedenteServicos", ekLabel, {3, 84, 533, 13}, 11, kFixo},
    {"txtCodigoCedenteServicos", ekLabel, {552, 86, 192, 14}, 11, kDireita},
    {"RLLabel349", ekLabel, {4, 102, 68, 10}, 8, 0, "Data do Documento"},
    {"RLLabel351", ekLabel, {131, 102, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel353", ekLabel, {256, 102, 47, 10}, 8, 0, "Espécie Doc."},
    {"RLLabel355", ekLabel, {329, 102, 23, 10}, 8, 0, "Aceite"},
    {"RLLabel357", ekLabel, {403, 102, 82, 10}, 8, 0, "Data do Processamento"},
    {"RLLabel359", ekLabel, {552, 103, 53, 10}, 8, 0, "Nosso Número"},
    {"txtDataDocumentoServicos", ekLabel, {3, 111, 124, 14}, 11, kCentro},
    {"txtNumeroDocumentoServicos", ekLabel, {131, 112, 122, 14}, 11, kCentro},
    {"txtEspecieDocServicos", ekLabel, {256, 112, 68, 13}, 11, kCentro},
    {"txtAceiteServicos", ekLabel, {329, 112, 66, 14}, 11, kCentro},
    {"txtDataProcessamentoServicos", ekLabel, {403, 112, 124, 13}, 11, kCentro},
    {"txtNossoNumeroServicos", ekLabel, {552, 112, 192, 14}, 11, kDireita},
    {"RLLabel371", ekLabel, {552, 129, 87, 10}, 8, 0, "( = ) Valor do Documento"},
    {"RLLabel361", ekLabel, {4, 130, 49, 10}, 8, 0, "Uso do Banco"},
    {"RLLabel363", ekLabel, {131, 130, 30, 10}, 8, 0, "Carteira"},
    {"RLLabel365", ekLabel, {194, 130, 29, 10}, 8, 0, "Espécie"},
    {"RLLabel367", ekLabel, {256, 130, 40, 10}, 8, 0, "Quantidade"},
    {"RLLabel369", ekLabel, {403, 130, 20, 10}, 8, 0, "Valor"},
    {"txtValorDocumentoServicos", ekLabel, {554, 136, 192, 14}, 11, efBold | kDireita},
    {"txtCarteiraServicos", ekLabel, {131, 139, 58, 14}, 11, kCentro},
    {"txtEspecieServicos", ekLabel, {194, 139, 58, 14}, 11, kCentro},
    {"txtQuantidadeServicos", ekLabel, {256, 139, 140, 14}, 11, kCentro},
    {"txtValorServicos", ekLabel, {403, 139, 124, 14}, 11, kCentro},
    {"RLLabel374", ekLabel, {552, 156, 92, 10}, 8, 0, "( - ) Desconto / Abatimento"},
    {"RLLabel373", ekLabel, {4, 160, 185, 10}, 8, 0, "Instruções - Texto de responsabilidade do beneficiario."},
    {"txtValorDescontoServicos", ekLabel, {552, 165, 192, 12}, 11, kDireita},
    {"imgQrCodePixServicos", ekImage, {443, 168, 80, 80}, 0, kImagem},
    {"txtInstrucoesServicos", ekMemo, {5, 173, 420, 82}, 9, kFixo, "", "Courier New"},
    {"RLLabel376", ekLabel, {552, 180, 62, 10}, 8, 0, "( + ) Mora / Multa"},
    {"txtValorMoraMultaServicos", ekLabel, {552, 189, 192, 12}, 11, kDireita},
    {"RLLabel403", ekLabel, {552, 208, 85, 10}, 8, 0, "( + ) Outros Acrescimos"},
    {"txtOutrosAcrescimosServicos", ekLabel, {552, 217, 192, 12}, 11, kDireita},
    {"RLLabel378", ekLabel, {552, 233, 68, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"txtValorCobradoServicos", ekLabel, {552, 242, 192, 12}, 11, kDireita},
    {"RLLabel380", ekLabel, {4, 257, 43, 14}, 11, 0, "Pagador"},
    {"RLLabel382", ekLabel, {552, 257, 45, 10}, 8, 0, "CPF / CNPJ"},
    {"txtNomeSacadoServicos", ekLabel, {53, 260, 488, 14}, 9, kFixo},
    {"txtCPFCNPJSacadoServicos", ekLabel, {552, 266, 204, 16}, 11, kFixo},
    {"txtEnderecoSacadoServicos", ekLabel, {53, 273, 488, 14}, 9, kFixo},
    {"RLLabel385", ekLabel, {552, 282, 57, 10}, 8, 0, "Código de Baixa"},
    {"txtCidadeSacadoServicos", ekLabel, {53, 286, 488, 14}, 9, kFixo},
    {"txtCodigoBaixaServicos", ekLabel, {552, 293, 204, 16}, 11, kFixo},
    {"imgCodigoBarraServicos", ekBarcode, {6, 313, 414, 58}},
    {"RLLabel388", ekLabel, {594, 314, 131, 10}, 8, 0, "Autenticação - Ficha de Compensação"},
    {"RLDraw254", ekHLine, {0, 33, 763, 9}},
    {"RLDraw274", ekHLine, {0, 67, 763, 9}},
    {"RLDraw253", ekHLine, {0, 93, 763, 17}},
    {"RLDraw248", ekHLine, {0, 119, 763, 17}},
    {"RLDraw246", ekHLine, {0, 146, 763, 17}},
    {"RLDraw272", ekHLine, {539, 176, 225, 5}},
    {"RLDraw273", ekHLine, {539, 203, 225, 5}},
    {"RLDraw243", ekHLine, {539, 229, 225, 5}},
    {"RLDraw245", ekHLine, {0, 248, 763, 17}},
    {"RLDraw244", ekHLine, {0, 300, 763, 17}},
    {"RLDraw255", ekVLine, {179, 2, 7, 36}},
    {"RLDraw264", ekVLine, {263, 2, 11, 36}},
    {"RLDraw275", ekVLine, {531, 37, 17, 220}},
    {"RLDraw252", ekVLine, {121, 101, 17, 54}},
    {"RLDraw251", ekVLine, {245, 101, 17, 54}},
    {"RLDraw250", ekVLine, {318, 101, 17, 25}},
    {"RLDraw249", ekVLine, {391, 101, 17, 54}},
    {"RLDraw247", ekVLine, {183, 127, 17, 27}},
};

// Interleaved 2 of 5: 1-pixel module, wide bars three modules; 5 mm of blank
// paper before the bars (so that they start at least 5 mm from the paper's
// edge even without page margins) and 1 mm after them; from print time on a
// fixed box 432 pixels wide.
constexpr double kModulo = 1.0;
// Wide bars are three modules wide, so with the 1-pixel module a wide bar is 3 pixels and a narrow
// one is 1.
constexpr double kRazao = 3.0;
// Passed to SetBarcode as its third argument, next to the right margin below.
constexpr double kMargemEsquerdaMm = 5.0;
constexpr double kMargemDireitaMm = 1.0;
// Replaces the designed barcode width of 414. PreencherFicha applies it to the element, after
// setting efFixedBox and before giving it the bar code text.
constexpr double kLarguraBarras = 432;

// Fills the receipt band for the title the form currently exposes, on every print of the band.
// Bank-derived strings come from a single CamposBanco call: bank number, beneficiary code, our
// number and the typeable line. Title, boleto, beneficiary and payer are dereferenced without
// checks, so the form must supply all of them.
void PreencherRecibo(TReportBand& b, TCobBoletoFCReportFr& AForm) {
  TCobTitulo& titulo = *AForm.GetCobTitulo();
  TCobBoleto& boleto = *AForm.CobBoleto();
  const TCobCedente& cedente = *boleto.Cedente();
  const TCobSacado& sacado = *titulo.Sacado();
  const TCamposBanco campos = CamposBanco(*boleto.Banco(), titulo);
  // The bank logo goes through the form's own loader, while the company logo is taken from the
  // title.
  AForm.CarregaLogo(b.Element(QStringLiteral("imgBancoTopServicos")));
  CarregaLogoEmpresa(titulo, b.Element(QStringLiteral("imgLogoEmpresaServicos")));

  // Sets the named element's text. The generic valor accepts both plain strings and the text-part
  // lists built by the Partes helpers.
  const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
  texto("txtNumeroBancoTopServicos", campos.numeroBanco);
  texto("txtLocalPagamentoTopServicos", titulo.LocalPagamento());
  texto("txtDataVencimentoTopServicos", VencimentoOuVazio(titulo));
  // The beneficiary's name line goes in the top cell, and its address with CEP goes into the
  // growing memo below it.
  texto("txtNomeCedenteTopServicos", PartesLinhaCedente(cedente));
  texto("txtEnderecoCedenteTopServicos", PartesEnderecoCedenteComCEP(cedente));
  texto("txtCodigoCedenteTopServicos", campos.codigoCedente);
  texto("txtDataDocumentoTopServicos", Data(titulo.DataDocumento()));
  texto("txtNumeroDocumentoTopServicos", titulo.NumeroDocumento());
  texto("txtEspecieDocTopServicos", titulo.EspecieDoc());
  texto("txtNossoNumeroTopServicos", campos.nossoNumero);
  texto("txtCarteiraTopServicos", titulo.Carteira());
  texto("txtValorDocumentoTopServicos", ValorOuVazio(titulo.ValorDocumento()));
  // The receipt's late-charge and amount-charged cells are always set empty.
  texto("txtMultaTopServicos", QString());
  texto("txtValorCobradoTopServicos", QString());
  // The amount the discount gives, as the instruction line states it (a
  // rate becomes its share of the document value).
  texto("txtDescontoTopServicos",
        ValorOuVazio(Money::FromDouble(
            ValorDoDesconto(boleto, titulo.TipoDesconto(), titulo.ValorDesconto().ToDouble(), titulo))));
  // The payer's line includes the payer's document, unlike the slip, which prints name and
  // CPF/CNPJ in separate cells.
  texto("txtNomeSacadoTopServicos", PartesLinhaSacadoComDocumento(sacado));
  texto("txtEnderecoSacadoTopServicos", PartesEnderecoSacadoComCEP(sacado));
  // The bottom strip of the receipt repeats the same document date and number shown at 197 and
  // 198.
  texto("txtDataDocumentoTopServicos2", Data(titulo.DataDocumento()));
  texto("txtNumeroDocumentoTopServicos2", titulo.NumeroDocumento());
  texto("txtDataProcessamentoTopServicos", DataProcessamentoOuHoje(titulo));
  texto("txtLinhaDigitavelTopServicos", campos.linhaDigitavel);
  // The detail text is given as lines to the Courier New memo rather than as a single string.
  b.Element(QStringLiteral("txtDetalhamentoServicos")).SetLines(titulo.Detalhamento());
}

// Fills the compensation slip band for the current title, following the same pattern as
// PreencherRecibo. Instructions are rebuilt by ReconstruirInstrucoes first, and the slip's fields
// are then set one by one.
void PreencherFicha(TReportBand& b, TCobBoletoFCReportFr& AForm) {
  TCobTitulo& titulo = *AForm.GetCobTitulo();
  TCobBoleto& boleto = *AForm.CobBoleto();
  const TCobCedente& cedente = *boleto.Cedente();
  const TCobSacado& sacado = *titulo.Sacado();
  const TCamposBanco campos = CamposBanco(*boleto.Banco(), titulo);
  QStringList instrucoes = ReconstruirInstrucoes(AForm, titulo);
  AForm.CarregaLogo(b.Element(QStringLiteral("imgBancoServicos")));

  const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
  texto("txtNumeroBancoServicos", campos.numeroBanco);
  texto("txtLocalPagamentoServicos", titulo.LocalPagamento());
  texto("txtDataVencimentoServicos", VencimentoOuVazio(titulo));
  texto("txtNomeCedenteServicos", PartesLinhaCedente(cedente));
  texto("txtCodigoCedenteServicos", campos.codigoCedente);
  texto("txtDataDocumentoServicos", Data(titulo.DataDocumento()));
  texto("txtNumeroDocumentoServicos", titulo.NumeroDocumento());
  texto("txtEspecieDocServicos", titulo.EspecieDoc());
  // The acceptance mark printed is whatever the boleto form's DefineAceiteImpressao returns for
  // this title.
  texto("txtAceiteServicos", AForm.BoletoFC()->DefineAceiteImpressao(&titulo));
  texto("txtDataProcessamentoServicos", DataProcessamentoOuHoje(titulo));
  texto("txtNossoNumeroServicos", campos.nossoNumero);
  texto("txtValorDocumentoServicos", ValorOuVazio(titulo.ValorDocumento()));
  texto("txtCarteiraServicos", titulo.Carteira());
  texto("txtEspecieServicos", EspecieMoeda(titulo));
  texto("txtNomeSacadoServicos", sacado.NomeSacado());
  // The payer's CPF or CNPJ is passed through FormatarCNPJouCPF before printing.
  texto("txtCPFCNPJSacadoServicos", FormatarCNPJouCPF(sacado.CNPJCPF()));
  texto("txtEnderecoSacadoServicos", PartesRuaSacado(sacado));
  // The city parts are joined with a single space as separator.
  texto("txtCidadeSacadoServicos", PartesCidadeSacado(sacado, QStringLiteral(" ")));

  // Appends the title's three instruction fields after the rebuilt instructions, in order,
  // skipping any empty one. For example, with only Instrucao2 set, exactly one line is added after
  // the rebuilt list.
  for (const QString& instrucao : {titulo.Instrucao1(), titulo.Instrucao2(), titulo.Instrucao3()})
    if (!instrucao.isEmpty()) instrucoes << instrucao;
  // The size of the title's message list is passed along with the lines.
  b.Element(QStringLiteral("txtInstrucoesServicos")).SetLines(instrucoes, titulo.Mensagem().size());
  // Quantity and value cells on the slip are always left blank.
  texto("txtQuantidadeServicos", QString());
  texto("txtValorServicos", QString());
  // The barcode element is switched to a fixed box and widened from the design 414 to 432 before
  // its bar code text is set.
  TReportElement& barras = b.Element(QStringLiteral("imgCodigoBarraServicos"));
  barras.SetFlag(efFixedBox, true);
  barras.SetWidth(kLarguraBarras);
  barras.SetText(campos.codigoBarras);
  texto("txtLinhaDigitavelServicos", campos.linhaDigitavel);
  // The Pix QR code is drawn from the title's EMV payload into its image element by the form,
  // which also receives the band. The title's QrCode() is dereferenced without a check.
  AForm.printEMVPix(titulo.QrCode()->emv(), b, b.Element(QStringLiteral("imgQrCodePixServicos")));
}

}  // namespace

// Builds the services report on A4 paper with two bands, the receipt followed by the slip, and
// attaches all callbacks. Every handler captures AForm by reference, so the form must outlive the
// returned report. The caller takes ownership through the unique_ptr.
std::unique_ptr<TReport> CriarLayoutServicos(TCobBoletoFCReportFr& AForm) {
  auto relatorio = std::make_unique<TReport>(QStringLiteral("LayoutServicos"));
  relatorio->SetPaper(kPaperA4);
  // Design margins; the printer's own replace them when the report starts.
  relatorio->SetMarginsMm(4, 5, 3, 5);
  // The receipt band is added first so it prints above the slip. The two bands are 703 and 384
  // high, 1087 in total, both 768 wide.
  TReportBand& recibo = relatorio->AddBand(QStringLiteral("RLBandServicosTopo"), 768, 703);
  // AddElements takes the whole constexpr table, so adding a row to kReciboServicos is enough to
  // place a new element.
  recibo.AddElements(kReciboServicos);
  TReportBand& ficha = relatorio->AddBand(QStringLiteral("RLBandTituloServicos"), 768, 384);
  ficha.AddElements(kFichaServicos);
  // The barcode parameters are set once here at build time. PreencherFicha only adjusts the width
  // and the text on each print.
  ficha.Element(QStringLiteral("imgCodigoBarraServicos"))
      .SetBarcode(kModulo, kRazao, kMargemEsquerdaMm, kMargemDireitaMm);

  // Both band handlers ignore the bool& argument and only fill text.
  recibo.OnBeforePrint = [&AForm](TReportBand& b, bool&) { PreencherRecibo(b, AForm); };
  ficha.OnBeforePrint = [&AForm](TReportBand& b, bool&) { PreencherFicha(b, AForm); };
  // Before printing starts, the form's BeforePrint receives the report and the name of the
  // receipt's txtSwHouseServicos label.
  relatorio->OnBeforePrint = [&AForm](TReport& rel) { AForm.BeforePrint(rel, QStringLiteral("txtSwHouseServicos")); };
  // Record count and record selection are delegated to the form, which determines the title that
  // GetCobTitulo returns while each band is filled.
  relatorio->OnDataCount = [&AForm] { return AForm.DataCount(); };
  relatorio->OnDataRecord = [&AForm](int recNo) { return AForm.DataRecord(recNo); };
  return relatorio;
}

}  // namespace cob::layouts
