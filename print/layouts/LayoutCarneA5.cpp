// The A5 carnê (LayoutCarneA5): one A5 landscape page per title, the
// payer's receipt above a dotted cut line and the compensation slip below.
#include "boleto/banco/CobBanco.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/OutrosLayouts.h"
#include "print/layouts/TextosBoleto.h"
#include "print/layouts/TextosTitulo.h"

namespace cob::layouts {

using namespace report;

namespace {

// Rows have the same shape as the booklet table: name, kind, box, type size, flags, caption and,
// for a few rows, a font. The dotted RLDraw313 at y 180 separates the receipt rows above it from
// the slip rows below. Most values appear twice, as a 1CA5 element in the receipt and a 2CA5
// element in the slip, and the handler writes each pair from one variable.
constexpr TElementRow kCarneA5[] = {
    {"RLLabel368", ekLabel, {292, 0, 465, 18}, 11, kDireita, "Recibo do Pagador"},
    {"logoBanco1CA5", ekImage, {3, 2, 180, 29}, 0, efScaled},
    {"txtNumBanco1CA5", ekLabel, {191, 4, 102, 29}, 21, efBold | kCentro},
    {"linhaDigitavel1CA5", ekLabel, {296, 14, 466, 19}, 16, kFixo},
    {"RLLabel406", ekLabel, {2, 34, 46, 14}, 11, 0, "Pagador:"},
    {"txtNomePagador1CA5", ekLabel, {52, 34, 340, 12}, 11, kFixo},
    {"RLLabel409", ekLabel, {584, 36, 45, 10}, 8, 0, "CPF / CNPJ"},
    {"txtCPF1CA5", ekLabel, {584, 44, 168, 14}, 11, kFixo},
    {"txtEnderecoPagador1CA5", ekMemo, {52, 45, 516, 25}, 11, kFixo},
    {"RLLabel396", ekLabel, {3, 77, 53, 9}, 8, 0, "Nosso Número"},
    {"RLLabel337", ekLabel, {127, 77, 79, 10}, 8, 0, "Numero do Documento"},
    {"RLLabel347", ekLabel, {420, 78, 71, 10}, 8, 0, "Valor do Documento"},
    {"RLLabel404", ekLabel, {584, 78, 56, 10}, 8, 0, "( = ) Valor Pago"},
    {"RLLabel345", ekLabel, {289, 79, 41, 10}, 8, 0, "Vencimento"},
    {"txtNossNum1CA5", ekLabel, {3, 86, 113, 14}, 11, kDireita},
    {"txtNumDoc1CA5", ekLabel, {143, 86, 120, 13}, 11, kCentro},
    {"txtValDoc1CA5", ekLabel, {449, 86, 113, 13}, 11, efBold | kDireita},
    {"txtVenc1CA5", ekLabel, {291, 87, 99, 13}, 11, efBold | kDireita},
    {"txtValCobrado1CA5", ekLabel, {615, 88, 130, 12}, 11, kDireita},
    {"RLLabel370", ekLabel, {6, 108, 44, 10}, 8, 0, "Beneficiário"},
    {"txtCedente1CA5", ekLabel, {4, 116, 384, 14}, 11, kFixo},
    {"txtEnderecoCedente1CA5", ekMemo, {3, 130, 750, 11}, 9, kFixo | efOneLine},
    {"RLLabel340", ekLabel, {7, 150, 103, 10}, 8, 0, "Agência / Código Beneficiário"},
    {"txtAgenciaCedente1CA5", ekLabel, {116, 150, 221, 14}, 11, kDireita},
    {"RLLabel413", ekLabel, {524, 153, 96, 10}, 8, 0, "Autenticação Mecânica"},
    // Designed as an angle label at angle 0: it reads across.
    {"txtCA5Sw", ekLabel, {6, 172, 199, 12}, 9, efJustify | efVCentre | kFixo},
    {"RLLabel356", ekLabel, {739, 180, 26, 14}, 12, efSymbols, "\"", "Wingdings"},
    {"logoBanco2CA5", ekImage, {4, 194, 178, 29}, 0, efScaled},
    {"txtNumBanco2CA5", ekLabel, {186, 200, 80, 23}, 21, efBold | kCentro},
    {"linhaDigitavel2CA5", ekLabel, {272, 204, 488, 19}, 16, kFixo},
    {"RLLabel424", ekLabel, {4, 224, 70, 10}, 8, 0, "Local de Pagamento"},
    {"RLLabel321", ekLabel, {574, 224, 41, 10}, 8, 0, "Vencimento"},
    {"txtVenc2CA5", ekLabel, {575, 232, 172, 13}, 12, efBold | kDireita},
    {"txtLocalPGCA5", ekMemo, {4, 233, 533, 17}, 9, kFixo},
    {"RLLabel427", ekLabel, {4, 250, 42, 10}, 8, 0, "Beneficiário"},
    {"txtNomeCedente2CA5", ekLabel, {50, 250, 518, 13}, 9, kFixo},
    {"RLLabel429", ekLabel, {574, 250, 103, 10}, 8, 0, "Agência / Código Beneficiário"},
    {"txtAgenciaCedente2CA5", ekLabel, {575, 258, 172, 14}, 11, kDireita},
    {"txtEnderecoCedente2CA5", ekMemo, {50, 260, 504, 11}, 9, kFixo | efOneLine},
    {"RLLabel431", ekLabel, {4, 274, 68, 10}, 8, 0, "Data do Documento"},
    {"RLLabel433", ekLabel, {131, 274, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel323", ekLabel, {256, 274, 47, 10}, 8, 0, "Espécie Doc."},
    {"RLLabel334", ekLabel, {329, 274, 23, 10}, 8, 0, "Aceite"},
    {"RLLabel336", ekLabel, {403, 274, 82, 10}, 8, 0, "Data do Processamento"},
    {"RLLabel441", ekLabel, {574, 274, 53, 10}, 8, 0, "Nosso Número"},
    {"txtDtDoc2CA5", ekLabel, {4, 283, 124, 14}, 11, kCentro},
    {"txtNunDoc2CA5", ekLabel, {133, 283, 120, 14}, 12, kCentro},
    {"txtEspecDoc2CA5", ekLabel, {258, 283, 65, 13}, 12, kCentro},
    {"txtAceite2CA5", ekLabel, {329, 283, 66, 14}, 11, kCentro},
    {"txtDtProc2CA5", ekLabel, {403, 283, 124, 13}, 11, kCentro},
    {"txtNossoNum2CA5", ekLabel, {575, 283, 172, 14}, 12, kDireita},
    {"RLLabel443", ekLabel, {4, 298, 49, 10}, 8, 0, "Uso do Banco"},
    {"RLLabel481", ekLabel, {99, 298, 15, 10}, 8, 0, "CIP"},
    {"RLLabel445", ekLabel, {131, 298, 30, 10}, 8, 0, "Carteira"},
    {"RLLabel447", ekLabel, {194, 298, 54, 10}, 8, 0, "Espécie Moeda"},
    {"RLLabel449", ekLabel, {256, 298, 40, 10}, 8, 0, "Quantidade"},
    {"RLLabel451", ekLabel, {403, 298, 20, 10}, 8, 0, "Valor"},
    {"RLLabel453", ekLabel, {574, 298, 87, 10}, 8, 0, "( = ) Valor do Documento"},
    {"txtUsoBanco2CA5", ekLabel, {4, 306, 84, 12}, 12, kCentro},
    {"txtCIP2CA5", ekLabel, {99, 306, 26, 12}, 11, kCentro},
    {"txtCarteira2CA5", ekLabel, {131, 306, 58, 12}, 11, kCentro},
    {"txtEspec2CA5", ekLabel, {194, 306, 58, 12}, 12, kCentro},
    {"txtQtd2CA5", ekLabel, {256, 306, 140, 12}, 12, kCentro},
    {"txtValor2CA5", ekLabel, {403, 306, 124, 12}, 12, kCentro},
    {"txtValDoc2CA5", ekLabel, {575, 306, 172, 12}, 12, efBold | kDireita},
    {"RLLabel455", ekLabel, {574, 321, 92, 10}, 8, 0, "( - ) Desconto / Abatimento"},
    {"RLMemo10", ekMemo, {4, 321, 477, 17}, 8, efGrows, "Instruções (Texto de responsabilidade do beneficiário.)"},
    {"imgQrCodePixCarneA5", ekImage, {494, 325, 65, 65}, 0, kImagem},
    {"txtDesconto2CA5", ekLabel, {651, 329, 96, 12}, 11, kDireita},
    {"txtLinhaDigitavel2CA5", ekMemo, {3, 331, 478, 55}, 9, kFixo, "", "Courier New"},
    {"RLLabel457", ekLabel, {573, 344, 87, 12}, 8, 0, "( + ) Mora / Multa / Juros"},
    {"txtMulta2CA5", ekLabel, {648, 352, 98, 13}, 12, kDireita},
    {"RLLabel459", ekLabel, {574, 369, 68, 12}, 8, 0, "( = ) Valor Cobrado"},
    {"txtValCobrado2CA5", ekLabel, {574, 378, 172, 12}, 12, kDireita},
    {"RLLabel461", ekLabel, {3, 395, 43, 13}, 11, 0, "Pagador"},
    {"txtNomePagador2CA5", ekLabel, {53, 396, 356, 14}, 11, kFixo},
    {"RLLabel463", ekLabel, {420, 396, 45, 10}, 8, 0, "CPF / CNPJ"},
    {"txtCPF2CA5", ekLabel, {420, 405, 147, 16}, 11, kFixo},
    {"txtEnderecoPagador2CA5", ekMemo, {3, 407, 398, 25}, 9, kFixo},
    {"RLLabel478", ekLabel, {3, 431, 60, 14}, 11, 0, "Beneficiário"},
    {"txtBenefeciario2CA5", ekLabel, {72, 433, 337, 11}, 9, kFixo},
    {"RLLabel466", ekLabel, {423, 433, 57, 10}, 8, 0, "Código de Baixa"},
    {"RLLabel479", ekLabel, {3, 442, 45, 13}, 11, 0, "Final:"},
    {"txtCodBaixa2CA5", ekLabel, {420, 443, 121, 16}, 11, kFixo},
    {"txtLogradouro2CA5", ekLabel, {72, 444, 337, 14}, 9, kFixo},
    {"RLLabel469", ekLabel, {561, 466, 175, 10}, 8, 0, "Autenticação Mecânica - Ficha de Compensação"},
    {"txtBarCodeCA5", ekBarcode, {2, 469, 414, 37}},
    {"RLDraw309", ekHLine, {0, 27, 766, 13}},
    {"RLDraw308", ekHLine, {0, 67, 766, 17}},
    {"RLDraw307", ekHLine, {3, 102, 764, 16}},
    {"RLDraw279", ekHLine, {4, 140, 764, 16}},
    {"RLDraw313", ekHLine, {0, 180, 767, 16}, 0, efDotted},
    {"RLDraw289", ekHLine, {0, 216, 766, 16}},
    {"RLDraw290", ekHLine, {0, 241, 766, 17}},
    {"RLDraw288", ekHLine, {0, 265, 766, 17}},
    {"RLDraw283", ekHLine, {0, 289, 766, 17}},
    {"RLDraw281", ekHLine, {0, 312, 766, 17}},
    {"RLDraw280", ekHLine, {570, 340, 196, 5}},
    {"RLDraw277", ekHLine, {570, 365, 196, 5}},
    {"RLDraw278", ekHLine, {1, 386, 765, 17}},
    {"RLDraw276", ekHLine, {0, 458, 765, 13}},
    {"RLDraw311", ekVLine, {181, 0, 17, 34}},
    {"RLDraw310", ekVLine, {285, 0, 17, 34}},
    {"RLDraw301", ekVLine, {265, 74, 17, 34}},
    {"RLDraw300", ekVLine, {113, 75, 17, 34}},
    {"RLDraw295", ekVLine, {399, 76, 17, 33}},
    {"RLDraw299", ekVLine, {561, 76, 17, 33}},
    {"RLDraw297", ekVLine, {335, 148, 17, 28}},
    {"RLDraw291", ekVLine, {176, 195, 17, 29}},
    {"RLDraw292", ekVLine, {261, 195, 11, 29}},
    {"RLDraw293", ekVLine, {562, 223, 17, 172}},
    {"RLDraw287", ekVLine, {121, 273, 17, 48}},
    {"RLDraw286", ekVLine, {245, 273, 17, 48}},
    {"RLDraw285", ekVLine, {318, 273, 17, 25}},
    {"RLDraw284", ekVLine, {391, 273, 17, 48}},
    {"RLDraw296", ekVLine, {88, 297, 17, 24}},
    {"RLDraw282", ekVLine, {183, 297, 17, 25}},
};

// Interleaved 2 of 5: 1-pixel module, wide bars three modules; 5 mm of blank
// paper before the bars (so that they start at least 5 mm from the paper's
// edge even without page margins) and 1 mm after them; the element takes the
// width of the drawn code.
constexpr double kModulo = 1.0;
// Wide bars are three modules, so 3 pixels with kModulo at 1.0.
constexpr double kRazao = 3.0;
constexpr double kMargemEsquerdaMm = 5.0;
constexpr double kMargemDireitaMm = 1.0;

}  // namespace

// Uses the same wiring as the booklet: one band, with callbacks that capture AForm by reference.
// The form must therefore outlive the returned report, which the caller owns.
std::unique_ptr<TReport> CriarLayoutCarneA5(TCobBoletoFCReportFr& AForm) {
  auto relatorio = std::make_unique<TReport>(QStringLiteral("LayoutCarneA5"));
  relatorio->SetPaper(kPaperA5, true);
  // Design margins; the printer's own replace them when the report starts.
  relatorio->SetMarginsMm(4, 5, 3, 5);
  // One 768 by 510 band holds both halves of the page. The barcode row ends at y 506 (469 plus
  // 37), inside the band.
  TReportBand& banda = relatorio->AddBand(QStringLiteral("RLBandCarneA5Topo"), 768, 510);
  banda.AddElements(kCarneA5);
  // Must come after AddElements, which creates txtBarCodeCA5. Unlike the booklet, no width is set
  // on this element at print time.
  banda.Element(QStringLiteral("txtBarCodeCA5")).SetBarcode(kModulo, kRazao, kMargemEsquerdaMm, kMargemDireitaMm);

  // Fills the page for the form's current title. The pointers are dereferenced unchecked, so the
  // title, boleto, bank, beneficiary and payer must all be set.
  banda.OnBeforePrint = [&AForm](TReportBand& b, bool&) {
    TCobTitulo& titulo = *AForm.GetCobTitulo();
    TCobBoleto& boleto = *AForm.CobBoleto();
    TCobBanco& banco = *boleto.Banco();
    const TCobCedente& cedente = *boleto.Cedente();
    const TCobSacado& sacado = *titulo.Sacado();
    // Computed once per title. The same digitable line, bank number, beneficiary code, nosso
    // número and wallet come from here for both halves.
    const TCamposBanco campos = CamposBanco(banco, titulo);

    const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
    texto("linhaDigitavel1CA5", campos.linhaDigitavel);
    texto("linhaDigitavel2CA5", campos.linhaDigitavel);
    texto("txtBarCodeCA5", campos.codigoBarras);
    // The rebuilt instructions are written at the end of the handler into the slip's instructions
    // memo.
    const QStringList& instrucoes = ReconstruirInstrucoes(AForm, titulo);
    AForm.CarregaLogo(b.Element(QStringLiteral("logoBanco1CA5")));
    AForm.CarregaLogo(b.Element(QStringLiteral("logoBanco2CA5")));
    texto("txtNumBanco1CA5", campos.numeroBanco);
    texto("txtNumBanco2CA5", campos.numeroBanco);

    // The due date and the value go through the -OuVazio helpers, and each resulting string feeds
    // the receipt cell and the slip cell alike.
    const QString vencimento = VencimentoOuVazio(titulo);
    const QString valor = ValorOuVazio(titulo.ValorDocumento());
    // Each of these four is built once and shared by a receipt element and its slip twin.
    const TTextParts linhaCedente = PartesLinhaCedente(cedente);
    const TTextParts enderecoCedente = PartesEnderecoCedente(cedente);
    const QString documento = FormatarCNPJouCPF(sacado.CNPJCPF());
    const TTextParts enderecoSacado = PartesEnderecoSacado(sacado);
    texto("txtLocalPGCA5", titulo.LocalPagamento());
    texto("txtVenc1CA5", vencimento);
    texto("txtVenc2CA5", vencimento);
    texto("txtCedente1CA5", linhaCedente);
    texto("txtNomeCedente2CA5", linhaCedente);
    texto("txtEnderecoCedente1CA5", enderecoCedente);
    texto("txtEnderecoCedente2CA5", enderecoCedente);
    texto("txtEspecDoc2CA5", titulo.EspecieDoc());
    texto("txtAgenciaCedente1CA5", campos.codigoCedente);
    texto("txtAgenciaCedente2CA5", campos.codigoCedente);
    texto("txtDtDoc2CA5", Data(titulo.DataDocumento()));
    texto("txtNumDoc1CA5", titulo.NumeroDocumento());
    texto("txtNunDoc2CA5", titulo.NumeroDocumento());
    // Taken from the title itself, not asked of the bank rules.
    texto("txtAceite2CA5", titulo.Aceite() == atSim ? QStringLiteral("S") : QStringLiteral("N"));
    texto("txtDtProc2CA5", DataProcessamentoOuHoje(titulo));
    texto("txtNossNum1CA5", campos.nossoNumero);
    texto("txtNossoNum2CA5", campos.nossoNumero);
    texto("txtUsoBanco2CA5", titulo.UsoBanco());
    texto("txtCarteira2CA5", campos.carteira);
    // Fills the cell under the "Espécie Moeda" caption.
    texto("txtEspec2CA5", EspecieMoeda(titulo));
    texto("txtValDoc1CA5", valor);
    texto("txtValDoc2CA5", valor);
    texto("txtCIP2CA5", banco.CIP());
    texto("txtNomePagador1CA5", sacado.NomeSacado());
    texto("txtNomePagador2CA5", sacado.NomeSacado());
    texto("txtEnderecoPagador1CA5", enderecoSacado);
    texto("txtEnderecoPagador2CA5", enderecoSacado);
    texto("txtCPF1CA5", documento);
    texto("txtCPF2CA5", documento);
    // SacadoAvalista() is dereferenced for every title, with no name check like the booklet's. Its
    // line and its address line go to the two rows beside the Beneficiário and Final: captions.
    texto("txtBenefeciario2CA5", PartesLinhaAvalista(*sacado.SacadoAvalista()));
    texto("txtLogradouro2CA5", PartesLinhaEnderecoAvalista(*sacado.SacadoAvalista()));
    // The instructions go into txtLinhaDigitavel2CA5, the Courier New memo at y 331 below the
    // RLMemo10 caption, together with the count of the title's message entries.
    b.Element(QStringLiteral("txtLinhaDigitavel2CA5")).SetLines(instrucoes, titulo.Mensagem().size());
    // QrCode() is dereferenced directly, so every title printed with this layout needs one.
    AForm.printEMVPix(titulo.QrCode()->emv(), b, b.Element(QStringLiteral("imgQrCodePixCarneA5")));
  };

  // Passes txtCA5Sw, the text element in the receipt's lower left, to the form's BeforePrint.
  relatorio->OnBeforePrint = [&AForm](TReport& rel) { AForm.BeforePrint(rel, QStringLiteral("txtCA5Sw")); };
  // The record count and record access delegate to the form, whose current title the band handler
  // reads.
  relatorio->OnDataCount = [&AForm] { return AForm.DataCount(); };
  relatorio->OnDataRecord = [&AForm](int recNo) { return AForm.DataRecord(recNo); };
  return relatorio;
}

}  // namespace cob::layouts
