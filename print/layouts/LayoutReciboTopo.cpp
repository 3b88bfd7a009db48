// Receipt on top (BoletoReciboTopo): two boletos per A4 page, each the
// payer's receipt with the delivery company's boxes above the compensation
// slip, and a dotted cut line printed on every page between the two.
#include "boleto/banco/CobBanco.h"
#include "boleto/base/BrFormat.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "print/CobBoletoFCReport.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/OutrosLayouts.h"
#include "print/layouts/TextosBoleto.h"
#include "print/layouts/TextosTitulo.h"

namespace cob::layouts {

using namespace report;

namespace {

// Band coordinates in design pixels. Rows from y 5 to 156 form the payer's receipt, with the
// delivery boxes at x 466 and up. The dotted line RLDraw95 at y 158 separates it from the
// compensation slip, which starts at y 174 and ends with the barcode at 464 + 50 = 514, inside the
// band's 519. txtReferenciaRecTop1 carries efHidden, and the print handler never sets its text.
constexpr TElementRow kReciboTopo[] = {
    {"RLLabel58", ekLabel, {655, 5, 94, 14}, 11, kDireita, "Recibo do pagador"},
    {"imgBancoRecTop", ekImage, {5, 6, 160, 33}, 0, efScaled},
    {"txtNumeroBancoRecTop", ekLabel, {179, 6, 78, 29}, 29, efBold | kCentro},
    {"txtLinhaDigitavelRecTopRecPag", ekLabel, {264, 20, 490, 19}, 15, kFixo},
    {"RLLabel59", ekLabel, {496, 43, 219, 10}, 8, efBold, "Motivo de não entrega. (Para uso da empresa entregadora)"},
    {"RLLabel12", ekLabel, {4, 45, 42, 10}, 8, 0, "Beneficiário"},
    {"RLLabel17", ekLabel, {344, 45, 103, 10}, 8, 0, "Agencia / Codigo Beneficiário"},
    {"RLLabel93", ekLabel, {466, 55, 48, 10}, 8, 0, "[   ] Mudou-se"},
    {"RLLabel106", ekLabel, {560, 55, 41, 10}, 8, 0, "[   ] Ausente"},
    {"RLLabel112", ekLabel, {649, 55, 98, 10}, 8, 0, "[   ] Não existe nº. indicado"},
    {"txtNomeCedenteRecTop", ekLabel, {6, 56, 325, 13}, 9, kFixo},
    {"txtCodigoCedenteRecTop", ekLabel, {350, 56, 108, 13}, 9, kDireita},
    {"RLLabel100", ekLabel, {466, 66, 48, 10}, 8, 0, "[   ] Recusado"},
    {"RLLabel108", ekLabel, {560, 66, 64, 10}, 8, 0, "[   ] Não procurado"},
    {"RLLabel114", ekLabel, {649, 66, 98, 10}, 8, 0, "[   ] Endereço insuficiente"},
    {"RLLabel63", ekLabel, {4, 72, 31, 10}, 8, 0, "Pagador"},
    {"RLLabel34", ekLabel, {344, 72, 53, 10}, 8, 0, "Nosso Número"},
    {"RLLabel104", ekLabel, {466, 77, 62, 10}, 8, 0, "[   ] Desconhecido"},
    {"RLLabel110", ekLabel, {560, 77, 43, 10}, 8, 0, "[   ] Falecido"},
    {"RLLabel116", ekLabel, {649, 77, 98, 10}, 8, 0, "[   ] Outros (anotar no verso)"},
    {"txtNomeSacadoRecTop", ekLabel, {6, 83, 325, 13}, 9, efBold | kFixo},
    {"txtNossoNumeroRecTop", ekLabel, {350, 83, 108, 13}, 9, kDireita},
    {"RLLabel60", ekLabel, {4, 99, 41, 10}, 8, 0, "Vencimento"},
    {"RLLabel65", ekLabel, {82, 99, 64, 10}, 8, 0, "Para uso do banco"},
    {"RLLabel24", ekLabel, {201, 99, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel26", ekLabel, {290, 99, 29, 10}, 8, 0, "Espécie"},
    {"RLLabel53", ekLabel, {344, 99, 70, 10}, 8, 0, "Valor do Documento"},
    {"txtOrientacoesBancoRecTop1", ekMemo, {466, 99, 286, 49}, 8, kCentro},
    {"txtDataVencimentoRecTop", ekLabel, {6, 112, 69, 13}, 9, efBold | kFixo},
    {"txtNumeroDocumentoRecTop", ekLabel, {201, 112, 79, 13}, 9, efBold | kFixo},
    {"txtEspecieRecTop", ekLabel, {290, 112, 44, 13}, 9, efBold | kFixo},
    {"txtValorDocumentoRecTop", ekLabel, {350, 112, 108, 13}, 9, efBold | kDireita},
    {"RLLabel61", ekLabel, {4, 129, 130, 12}, 9, 0, "Recebemos o Título / Ausente"},
    {"RLLabel22", ekLabel, {169, 129, 18, 10}, 8, 0, "Data"},
    {"RLLabel64", ekLabel, {256, 129, 38, 10}, 8, 0, "Assinatura"},
    {"RLLabel62", ekLabel, {6, 142, 132, 11}, 9, efBold, "com as caracteristícas acima"},
    {"txtSwHouseReciboTopo", ekLabel, {577, 155, 175, 10}, 8, efRight},
    {"RLLabel118", ekLabel, {0, 159, 26, 14}, 12, efSymbols, "\""},
    {"imgBancoRecTop1", ekImage, {5, 174, 160, 33}, 0, efScaled},
    {"txtNumeroBancoRecTop1", ekLabel, {179, 174, 78, 29}, 29, efBold | kCentro},
    {"txtLinhaDigitavelRecTop", ekLabel, {264, 188, 490, 19}, 15, kFixo},
    {"RLLabel120", ekLabel, {4, 213, 70, 10}, 8, 0, "Local de Pagamento"},
    {"RLLabel122", ekLabel, {552, 218, 56, 10}, 8, 0, "Vencimento"},
    {"txtLocalPagamentoRecTop1", ekMemo, {4, 223, 529, 12}, 9, kFixo},
    {"txtDataVencimentoRecTop1", ekLabel, {552, 228, 172, 13}, 12, efBold | kDireita},
    {"RLLabel125", ekLabel, {4, 243, 52, 12}, 9, 0, "Beneficiário"},
    {"txtNomeCedenteRecTop1", ekLabel, {62, 243, 464, 11}, 9, kFixo},
    {"RLLabel127", ekLabel, {552, 244, 103, 10}, 8, 0, "Agência / Código Beneficiário"},
    {"txtEndCedenteRecTop1", ekMemo, {63, 252, 463, 19}, 9, efGrows},
    {"txtCodigoCedenteRecTop1", ekLabel, {552, 255, 172, 14}, 12, kDireita},
    {"RLLabel129", ekLabel, {4, 276, 68, 10}, 8, 0, "Data do Documento"},
    {"RLLabel131", ekLabel, {131, 276, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel133", ekLabel, {256, 276, 47, 10}, 8, 0, "Espécie Doc."},
    {"RLLabel134", ekLabel, {329, 276, 23, 10}, 8, 0, "Aceite"},
    {"RLLabel136", ekLabel, {403, 276, 82, 10}, 8, 0, "Data do Processamento"},
    {"RLLabel137", ekLabel, {552, 276, 68, 10}, 8, 0, "Nosso Número"},
    {"txtDataDocumentoRecTop1", ekLabel, {4, 284, 124, 14}, 12, kCentro},
    {"txtNumeroDocumentoRecTop1", ekLabel, {131, 284, 122, 14}, 12, kCentro},
    {"txtEspecieDocRecTop1", ekLabel, {256, 284, 68, 13}, 12, kCentro},
    {"txtAceiteRecTop1", ekLabel, {329, 284, 66, 14}, 12, kCentro},
    {"txtDataProcessamentoRecTop1", ekLabel, {403, 284, 124, 13}, 12, kCentro},
    {"txtNossoNumeroRecTop1", ekLabel, {553, 284, 172, 14}, 12, kDireita},
    {"RLLabel249", ekLabel, {4, 302, 49, 10}, 8, 0, "Uso do Banco"},
    {"lblCIP2", ekLabel, {91, 302, 15, 10}, 8, 0, "CIP"},
    {"RLLabel140", ekLabel, {131, 302, 30, 10}, 8, 0, "Carteira"},
    {"RLLabel141", ekLabel, {194, 302, 29, 10}, 8, 0, "Espécie"},
    {"RLLabel142", ekLabel, {256, 302, 40, 10}, 8, 0, "Quantidade"},
    {"RLLabel143", ekLabel, {403, 302, 20, 10}, 8, 0, "Valor"},
    {"RLLabel144", ekLabel, {552, 302, 102, 10}, 8, 0, "( = ) Valor do Documento"},
    {"txtUsoBancoRecTop1", ekLabel, {5, 313, 79, 13}, 12, kFixo},
    {"txtCIP2", ekLabel, {92, 313, 33, 13}, 12, kFixo},
    {"txtCarteiraRecTop1", ekLabel, {131, 313, 58, 15}, 12, kCentro},
    {"txtEspecieRecTop1", ekLabel, {194, 313, 58, 14}, 12, kCentro},
    {"txtQuantidadeRecTop1", ekLabel, {256, 313, 140, 13}, 12, kCentro},
    {"txtValorMoedaRecTop1", ekLabel, {403, 313, 124, 14}, 12, kCentro},
    {"txtValorDocumentoRecTop1", ekLabel, {551, 315, 175, 14}, 12, efBold | kDireita},
    {"RLLabel170", ekLabel, {4, 333, 338, 10}, 8, 0,
     "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
    {"RLLabel172", ekLabel, {552, 334, 107, 10}, 8, 0, "( - ) Desconto / Abatimento"},
    {"imgQrCodePixReciboTopo", ekImage, {451, 337, 65, 65}, 0, kImagem},
    {"txtDescontoRecTop1", ekLabel, {551, 342, 175, 12}, 12, kDireita},
    {"mIntrucoesRecTop1", ekMemo, {8, 344, 419, 59}, 9, kFixo},
    {"RLLabel173", ekLabel, {552, 358, 63, 10}, 8, 0, "( + ) Juros / Multa"},
    {"txtMoraMultaRecTop1", ekLabel, {551, 369, 175, 12}, 12, kDireita},
    {"RLLabel174", ekLabel, {552, 384, 83, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"txtValorCobradoRecTop1", ekLabel, {551, 393, 175, 12}, 12, kDireita},
    {"RLLabel176", ekLabel, {51, 409, 37, 12}, 9, 0, "Pagador"},
    {"txtNomeSacadoRecTop1", ekLabel, {101, 409, 429, 14}, 9, kFixo},
    {"RLLabel177", ekLabel, {552, 409, 60, 10}, 8, 0, "CPF / CNPJ"},
    {"txtCpfCnpjSacadoRecTop1", ekLabel, {550, 419, 204, 16}, 12, kFixo},
    {"txtEnderecoSacadoRecTop1", ekLabel, {101, 422, 429, 14}, 9, kFixo},
    {"txtReferenciaRecTop1", ekLabel, {550, 432, 204, 16}, 12, kFixo | efHidden},
    {"txtCidadeSacadoRecTop1", ekLabel, {101, 435, 429, 14}, 9, kFixo},
    {"RLLabel178", ekLabel, {551, 435, 57, 10}, 8, 0, "Código de Baixa"},
    {"txtCodigoBaixaRecTop1", ekLabel, {550, 445, 204, 16}, 12, kFixo},
    {"RLLabel180", ekLabel, {6, 446, 78, 12}, 9, 0, "Beneficiário Final:"},
    {"txtSacadorAvalistaRecTop1", ekLabel, {101, 446, 428, 14}, 9, kFixo},
    {"imgBarrasRecTop1", ekBarcode, {4, 464, 432, 50}, 0, kFixo},
    {"RLLabel179", ekLabel, {572, 466, 166, 10}, 8, 0, "Autenticação Mecânica - Ficha de Compensação"},
    {"RLDraw95", ekHLine, {1, 158, 754, 16}, 0, efDotted},
    {"RLDraw93", ekHLine, {-18, 33, 773, 17}},
    {"RLDraw89", ekHLine, {0, 62, 461, 17}},
    {"RLDraw115", ekHLine, {461, 87, 294, 10}},
    {"RLDraw92", ekHLine, {0, 89, 461, 17}},
    {"RLDraw91", ekHLine, {-18, 119, 478, 17}},
    {"RLDraw88", ekHLine, {-18, 147, 772, 17}},
    {"RLDraw108", ekHLine, {-18, 204, 773, 16}},
    {"RLDraw109", ekHLine, {-18, 234, 773, 17}},
    {"RLDraw107", ekHLine, {-18, 266, 773, 17}},
    {"RLDraw102", ekHLine, {-18, 292, 773, 17}},
    {"RLDraw100", ekHLine, {-18, 324, 773, 17}},
    {"RLDraw99", ekHLine, {538, 351, 217, 12}},
    {"RLDraw98", ekHLine, {538, 378, 217, 12}},
    {"RLDraw97", ekHLine, {-12, 398, 768, 17}},
    {"RLDraw96", ekHLine, {-18, 453, 773, 17}},
    {"RLDraw90", ekVLine, {165, 5, 11, 36}},
    {"RLDraw114", ekVLine, {256, 5, 11, 36}},
    {"RLDraw79", ekVLine, {333, 41, 17, 87}},
    {"RLDraw84", ekVLine, {456, 41, 9, 115}},
    {"RLDraw86", ekVLine, {69, 97, 17, 31}},
    {"RLDraw85", ekVLine, {195, 97, 8, 31}},
    {"RLDraw94", ekVLine, {283, 97, 8, 31}},
    {"RLDraw87", ekVLine, {162, 127, 8, 29}},
    {"RLDraw80", ekVLine, {248, 127, 10, 29}},
    {"RLDraw110", ekVLine, {165, 175, 11, 36}},
    {"RLDraw111", ekVLine, {256, 175, 11, 36}},
    {"RLDraw112", ekVLine, {530, 211, 17, 250}},
    {"RLDraw106", ekVLine, {121, 274, 17, 59}},
    {"RLDraw105", ekVLine, {245, 274, 17, 59}},
    {"RLDraw104", ekVLine, {318, 274, 17, 27}},
    {"RLDraw103", ekVLine, {391, 274, 17, 59}},
    {"RLDraw101", ekVLine, {183, 300, 17, 33}},
    {"rlCIP2", ekVLine, {81, 301, 17, 31}},
};

// Printed on every page, from the paper's top-left corner: the cut line
// between the two boletos of a page; it moves down with the first boleto of
// the page when that one grows.
constexpr TElementRow kPagina[] = {
    {"RLDraw113", ekHLine, {21, 534, 754, 16}, 0, efDotted},
    {"RLLabel181", ekLabel, {30, 535, 26, 14}, 12, efSymbols, "\""},
};

// Interleaved 2 of 5: 1-pixel module, wide bars three modules, 5 mm quiet
// zone on the left and 1 mm on the right; 432 pixels wide when printed.
constexpr double kModulo = 1.0;
// Ratio of wide bar to narrow bar, in modules.
constexpr double kRazao = 3.0;
constexpr double kMargemEsquerdaMm = 5.0;
constexpr double kMargemDireitaMm = 1.0;
// Matches the width of the imgBarrasRecTop1 row; the print handler applies it again before each
// barcode is drawn.
constexpr double kLarguraBarras = 432;

// The beneficiary address is printed in 7 points, whatever the scale.
constexpr double kFonteEndereco = 7.0 * kDesignDpi / 72.0;

// The pattern keeps at least one integer digit, groups thousands and always prints two decimals,
// so 0.5 prints as 0, the decimal separator and 50.
QString ValorReciboTopo(Money AValor) { return FormatFloatBr(AValor, QStringLiteral("###,###,##0.00")); }

}  // namespace

// The report is owned by the returned pointer, while every handler captures AForm by reference, so
// AForm must outlive the report and any printing of it.
std::unique_ptr<TReport> CriarBoletoReciboTopo(TCobBoletoFCReportFr& AForm) {
  auto relatorio = std::make_unique<TReport>(QStringLiteral("BoletoReciboTopo"));
  relatorio->SetPaper(kPaperA4);
  // These margins stay: the printer's margin settings do not apply here.
  relatorio->SetMarginsMm(4, 5, 3, 5);
  // One boleto per band, 768 x 519 design pixels.
  TReportBand& banda = relatorio->AddBand(QStringLiteral("RLBand5"), 768, 519);
  banda.AddElements(kReciboTopo);
  // The barcode's module, ratio and quiet zones are set once at build time; the handler then sets
  // only width, text and left margin on each print.
  banda.Element(QStringLiteral("imgBarrasRecTop1")).SetBarcode(kModulo, kRazao, kMargemEsquerdaMm, kMargemDireitaMm);
  // RLBand9 gets no elements here; it adds 16 pixels after each boleto, so each boleto takes 519 +
  // 16 = 535 pixels of page.
  relatorio->AddBand(QStringLiteral("RLBand9"), 768, 16);
  relatorio->AddPageElements(kPagina);
  // Needed because txtEndCedenteRecTop1 carries efGrows: when it grows the band grows, and the cut
  // line in kPagina moves down with it instead of crossing the first boleto.
  relatorio->PageElementsFollowGrowth = true;

  // Runs before each printing of the band, once per record, and reads the current title from
  // AForm; the bool out-parameter is left untouched.
  banda.OnBeforePrint = [&AForm](TReportBand& b, bool&) {
    // Preconditions: the form's title, boleto, bank, beneficiary and payer must all be non-null,
    // since each is dereferenced without a check.
    TCobTitulo& titulo = *AForm.GetCobTitulo();
    TCobBoleto& boleto = *AForm.CobBoleto();
    TCobBanco& banco = *boleto.Banco();
    const TCobCedente& cedente = *boleto.Cedente();
    const TCobSacado& sacado = *titulo.Sacado();
    // The bank fields are computed once and shared by both halves, so the receipt and the slip
    // show the same bank number, code, nosso número and digitable line.
    const TCamposBanco campos = CamposBanco(banco, titulo);
    const QStringList& instrucoes = ReconstruirInstrucoes(AForm, titulo);
    const TTextParts linhaCedente = PartesLinhaCedente(cedente);
    // The due date and the document value are formatted once and printed in both halves.
    const QString vencimento = Data(titulo.Vencimento());
    const QString valorDocumento = ValorReciboTopo(titulo.ValorDocumento());

    const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
    AForm.CarregaLogo(b.Element(QStringLiteral("imgBancoRecTop")));
    texto("txtNumeroBancoRecTop", campos.numeroBanco);
    texto("txtNomeCedenteRecTop", linhaCedente);
    texto("txtNomeSacadoRecTop", sacado.NomeSacado());
    TReportElement& endereco = b.Element(QStringLiteral("txtEndCedenteRecTop1"));
    // The height is set before the text so that any fitting or growth of this element is measured
    // at the fixed 7 points: 7/72 inch converted to design pixels through kDesignDpi.
    endereco.SetFontHeight(kFonteEndereco);
    endereco.SetText(PartesEnderecoCedenteEmLinha(cedente));
    texto("txtCodigoCedenteRecTop", campos.codigoCedente);
    texto("txtNossoNumeroRecTop", campos.nossoNumero);
    texto("txtValorDocumentoRecTop", valorDocumento);
    texto("txtDataVencimentoRecTop", vencimento);
    texto("txtNumeroDocumentoRecTop", titulo.NumeroDocumento());
    texto("txtEspecieRecTop", titulo.EspecieDoc());

    AForm.CarregaLogo(b.Element(QStringLiteral("imgBancoRecTop1")));
    texto("txtNumeroBancoRecTop1", campos.numeroBanco);
    texto("txtDataVencimentoRecTop1", vencimento);
    texto("txtCodigoCedenteRecTop1", campos.codigoCedente);
    texto("txtValorDocumentoRecTop1", valorDocumento);
    texto("txtNossoNumeroRecTop1", campos.nossoNumero);
    texto("txtNomeSacadoRecTop1", sacado.NomeSacado());
    texto("txtLocalPagamentoRecTop1", titulo.LocalPagamento());
    texto("txtNomeCedenteRecTop1", linhaCedente);
    texto("txtSacadorAvalistaRecTop1", sacado.Avalista());
    texto("txtDataDocumentoRecTop1", Data(titulo.DataDocumento()));
    texto("txtNumeroDocumentoRecTop1", titulo.NumeroDocumento());
    texto("txtEspecieDocRecTop1", titulo.EspecieDoc());
    // The aceite text is decided by the form's BoletoFC for this title.
    texto("txtAceiteRecTop1", AForm.BoletoFC()->DefineAceiteImpressao(&titulo));
    texto("txtDataProcessamentoRecTop1", Data(titulo.DataProcessamento()));
    texto("txtUsoBancoRecTop1", titulo.UsoBanco());
    texto("txtCIP2", banco.CIP());
    // The carteira depends on the title, the bank number and the beneficiary's modality.
    texto("txtCarteiraRecTop1", CarteiraReciboTopo(titulo, banco.Numero(), cedente.Modalidade()));
    texto("txtEspecieRecTop1", EspecieMoeda(titulo));
    // Quantity and currency value are set empty on purpose, so those boxes print blank on every
    // boleto.
    texto("txtQuantidadeRecTop1", QString());
    texto("txtValorMoedaRecTop1", QString());
    // A single space is the separator for every part of the payer's two address lines.
    const QString blank = QStringLiteral(" ");
    // Street, number, complement and district share the first payer line; CEP, city and UF follow
    // on the next.
    texto("txtEnderecoSacadoRecTop1", EnderecoEmPartes({{peRua, blank, sacado.Logradouro()},
                                                        {peRua, blank, sacado.Numero()},
                                                        {peRua, blank, sacado.Complemento()},
                                                        {peBairro, blank, sacado.Bairro()}}));
    texto("txtCidadeSacadoRecTop1",
          EnderecoEmPartes(
              {{peCEP, blank, sacado.CEP()}, {peCidade, blank, sacado.Cidade()}, {peUF, blank, sacado.UF()}}));
    texto("txtCpfCnpjSacadoRecTop1", FormatarCNPJouCPF(sacado.CNPJCPF()));
    // Passes the rebuilt instructions together with the number of message lines the title carries.
    b.Element(QStringLiteral("mIntrucoesRecTop1")).SetLines(instrucoes, titulo.Mensagem().size());
    b.Element(QStringLiteral("txtOrientacoesBancoRecTop1")).SetLines(banco.OrientacoesBanco());
    texto("txtLinhaDigitavelRecTop", campos.linhaDigitavel);
    texto("txtLinhaDigitavelRecTopRecPag", campos.linhaDigitavel);
    // Width, then code, then left quiet zone are applied on each print, so the barcode is 432
    // pixels wide with a 5 mm left margin on every boleto.
    TReportElement& barras = b.Element(QStringLiteral("imgBarrasRecTop1"));
    barras.SetWidth(kLarguraBarras);
    barras.SetText(campos.codigoBarras);
    barras.SetMarginLeftMm(kMargemEsquerdaMm);
    // Precondition: QrCode() must not be null; its EMV payload is drawn as the Pix code into
    // imgQrCodePixReciboTopo on this band.
    AForm.printEMVPix(titulo.QrCode()->emv(), b, b.Element(QStringLiteral("imgQrCodePixReciboTopo")));
  };

  // The margins must be read before AForm.BeforePrint runs; read afterwards they would already be
  // the printer's, and the 4, 5, 3, 5 mm set at build time would be lost.
  relatorio->OnBeforePrint = [&AForm](TReport& rel) {
    // The start handler applies the printer's margins; this report keeps
    // its own.
    const QMarginsF margens = rel.MarginsMm();
    // Also gives BeforePrint the name of the label that shows the software house text at the foot
    // of the receipt.
    AForm.BeforePrint(rel, QStringLiteral("txtSwHouseReciboTopo"));
    // Restores exactly the margins read before the call, in left, top, right, bottom order.
    rel.SetMarginsMm(margens.left(), margens.top(), margens.right(), margens.bottom());
  };
  // Record count and record fetch both go to the form, which therefore decides how many boletos
  // the report prints and which title each band shows.
  relatorio->OnDataCount = [&AForm] { return AForm.DataCount(); };
  relatorio->OnDataRecord = [&AForm](int recNo) { return AForm.DataRecord(recNo); };
  return relatorio;
}

}  // namespace cob::layouts
