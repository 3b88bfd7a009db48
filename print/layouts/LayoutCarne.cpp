// The booklet (BoletoCarne): one band per title, three to an A4 page; the
// stub left of the dotted vertical line keeps the title's key figures, the
// compensation slip at its right carries the digitable line and the barcode.
#include "boleto/banco/CobBanco.h"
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

// Each row gives an element name, its kind, its box as left, top, width and height in band pixels,
// a type size, flags and, for fixed captions, the caption text. The handler below finds elements
// by these names, so a renamed row must be renamed in its lookup too. Rows left of the dotted line
// RLDraw71 at x 140 form the stub. Most stub values reappear on the slip's right column at x 572;
// for example, txtVencCanhoto and txtVencCarne2 both get the same due date.
constexpr TElementRow kCarne[] = {
    {"ImgLoja", ekImage, {5, 0, 140, 41}, 0, kImagem},
    {"imgBancoCarne", ekImage, {152, 0, 101, 41}, 0, kImagem},
    {"txtNumeroBanco", ekLabel, {254, 12, 72, 27}, 24, efBold | kCentro},
    // Not cut at its box: the 54 characters of the line need a few pixels
    // more than its 418 at this size, and a cut line cannot be typed in.
    {"txtLinhaDigitavelCarne", ekLabel, {326, 19, 418, 18}, 15},
    {"RLLabel19", ekLabel, {0, 43, 28, 10}, 8, 0, "Parcela"},
    {"RLLabel36", ekLabel, {66, 43, 41, 10}, 8, 0, "Vencimento"},
    {"RLLabel1", ekLabel, {154, 43, 70, 10}, 8, 0, "Local de Pagamento"},
    {"RLLabel94", ekLabel, {572, 43, 41, 10}, 8, 0, "Vencimento"},
    {"txtParcela", ekLabel, {1, 52, 29, 14}, 9, kDireita},
    {"txtTotPar", ekLabel, {31, 52, 24, 14}, 9, kFixo},
    {"txtVencCanhoto", ekLabel, {56, 52, 82, 13}, 11, efBold | kCentro},
    {"txtLocal", ekMemo, {154, 52, 409, 14}, 11, kFixo},
    {"txtVencCarne2", ekLabel, {572, 53, 172, 13}, 11, efBold | kDireita},
    {"txtNomeCedente", ekLabel, {200, 70, 363, 13}, 9, kFixo},
    {"RLLabel38", ekLabel, {0, 71, 103, 10}, 8, 0, "Agência / Código Beneficiário"},
    {"RLLabel95", ekLabel, {154, 71, 42, 10}, 8, 0, "Beneficiário"},
    {"RLLabel97", ekLabel, {572, 71, 91, 10}, 8, 0, "Agência / Código Beneficiario"},
    {"txtCodCedenteCarne", ekLabel, {5, 79, 129, 13}, 11, kDireita},
    {"txtEndCedenteCarne", ekLabel, {154, 80, 365, 12}, 9, kFixo},
    {"txtCodCedenteCarne2", ekLabel, {572, 80, 172, 13}, 11, kDireita},
    {"RLLabel39", ekLabel, {0, 95, 29, 10}, 8, 0, "Espécie"},
    {"RLLabel41", ekLabel, {58, 95, 40, 10}, 8, 0, "Quantidade"},
    {"RLLabel99", ekLabel, {152, 96, 68, 10}, 8, 0, "Data do Documento"},
    {"RLLabel101", ekLabel, {247, 96, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel103", ekLabel, {347, 96, 47, 10}, 8, 0, "Espécie Doc."},
    {"RLLabel105", ekLabel, {418, 96, 23, 10}, 8, 0, "Aceite"},
    {"RLLabel107", ekLabel, {479, 96, 82, 10}, 8, 0, "Data do Processamento"},
    {"RLLabel109", ekLabel, {572, 96, 53, 10}, 8, 0, "Nosso Número"},
    {"RLLabel40", ekLabel, {0, 105, 42, 13}, 11, kCentro, "R$"},
    {"txtDataDocto", ekLabel, {152, 106, 84, 13}, 11, kCentro},
    {"txtNumeroDocto", ekLabel, {247, 106, 94, 13}, 11, kCentro},
    {"txtEspecieDoc", ekLabel, {347, 106, 68, 13}, 11, kCentro},
    {"txtAceite", ekLabel, {418, 106, 56, 13}, 11, kCentro},
    {"txtDataProces", ekLabel, {479, 106, 86, 13}, 11, kCentro},
    {"txtNossoNumCan", ekLabel, {572, 106, 172, 13}, 11, kDireita},
    {"RLLabel42", ekLabel, {0, 121, 87, 10}, 8, 0, "( = ) Valor do Documento"},
    {"RLLabel111", ekLabel, {152, 121, 49, 10}, 8, 0, "Uso do Banco"},
    {"lblCIP4", ekLabel, {216, 121, 15, 10}, 8, 0, "CIP"},
    {"RLLabel113", ekLabel, {247, 121, 30, 10}, 8, 0, "Carteira"},
    {"RLLabel115", ekLabel, {298, 121, 29, 10}, 8, 0, "Espécie"},
    {"RLLabel117", ekLabel, {348, 121, 40, 10}, 8, 0, "Quantidade"},
    {"RLLabel119", ekLabel, {479, 121, 20, 10}, 8, 0, "Valor"},
    {"RLLabel121", ekLabel, {572, 121, 87, 10}, 8, 0, "( = ) Valor do Documento"},
    {"txtValorCarne", ekLabel, {0, 131, 137, 13}, 11, efBold | kDireita},
    {"txtUsoBanco", ekLabel, {155, 131, 50, 13}, 11, kCentro},
    {"txtCIP4", ekLabel, {216, 131, 28, 13}, 11, kCentro},
    {"txtCarteira", ekLabel, {247, 131, 50, 13}, 11, kCentro},
    {"RLLabel5", ekLabel, {298, 131, 44, 13}, 11, kCentro, "R$"},
    {"txtValorCar", ekLabel, {572, 131, 172, 13}, 11, efBold | kDireita},
    {"RLLabel10", ekLabel, {474, 132, 5, 10}, 8, 0, "x"},
    {"RLLabel43", ekLabel, {0, 146, 92, 10}, 8, 0, "( - ) Desconto / Abatimento"},
    {"RLLabel123", ekMemo, {152, 146, 328, 15}, 8, efGrows, "Instruções (Texto de responsabilidade do beneficiário.)"},
    {"RLLabel124", ekLabel, {572, 146, 92, 10}, 8, 0, "( - ) Desconto / Abatimento"},
    {"imgQRCodePixCarne", ekImage, {486, 150, 75, 68}, 0, kImagem},
    {"mIntrucoes", ekMemo, {154, 155, 327, 63}, 8, kFixo},
    {"RLLabel44", ekLabel, {0, 159, 62, 10}, 8, 0, "( + ) Mora / Multa"},
    {"RLLabel45", ekLabel, {0, 171, 68, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"RLLabel126", ekLabel, {572, 173, 62, 10}, 8, 0, "( + ) Mora / Multa"},
    {"RLLabel88", ekLabel, {0, 182, 69, 10}, 8, 0, "Número Documento"},
    {"txtNumeroDocumentoCarne", ekLabel, {3, 190, 136, 12}, 9, kDireita},
    {"RLLabel128", ekLabel, {572, 200, 68, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"RLLabel46", ekLabel, {0, 202, 53, 10}, 8, 0, "Nosso Número"},
    {"txtNossoNumeroCarne", ekLabel, {4, 211, 136, 12}, 9, kDireita},
    {"memoEndCedenteCarne", ekMemo, {0, 225, 139, 42}, 8, kFixo},
    {"txtNomeSacado", ekLabel, {188, 227, 377, 13}, 9, kFixo},
    {"RLLabel130", ekLabel, {152, 228, 31, 10}, 8, 0, "Pagador"},
    {"RLLabel132", ekLabel, {571, 228, 82, 10}, 8, 0, "CPF / CNPJ do Sacado"},
    {"mmEndSacadoCarne", ekMemo, {153, 237, 412, 24}, 9, efGrows},
    {"txtCPFCarne2", ekLabel, {570, 238, 204, 13}, 9, kFixo},
    {"RLLabel15", ekLabel, {151, 260, 78, 12}, 9, 0, "Beneficiário Final:"},
    {"mmNomeSacadorAval4", ekMemo, {235, 260, 318, 25}, 8, kFixo},
    {"RLLabel135", ekLabel, {571, 260, 57, 10}, 8, 0, "Código de Baixa"},
    {"RLDBText17", ekLabel, {235, 262, 324, 13}, 9, kFixo},
    {"RLDBText18", ekLabel, {570, 273, 204, 13}, 11, kFixo},
    {"txtNomeSacadoCarne", ekMemo, {0, 275, 139, 20}, 8, kFixo},
    {"RLLabel138", ekLabel, {643, 292, 80, 10}, 8, 0, "Autenticação Mecânica"},
    {"imgBarrasCarne", ekBarcode, {156, 293, 432, 48}, 0, kFixo},
    {"txtCPF", ekLabel, {0, 294, 139, 16}, 8, kFixo},
    {"RLLabel16", ekLabel, {642, 305, 101, 10}, 8, efBold, "Ficha de Compensação"},
    {"txtOrientacoesBancoCarne", ekMemo, {0, 310, 139, 20}, 7, kFixo},
    {"RLLabel48", ekLabel, {0, 331, 64, 7}, 7, 0, "Recibo do Pagador"},
    {"RLLabel49", ekLabel, {69, 331, 66, 7}, 7, 0, "Autenticar no Verso"},
    // Kept clear of the scissors at its left: a longer text is cut there.
    {"txtSwHouseCarne", ekLabel, {16, 342, 123, 10}, 8, kDireita},
    {"RLLabel13", ekLabel, {0, 344, 26, 14}, 12, efSymbols, "\""},
    {"RLDraw71", ekVLine, {140, 0, 11, 353}, 0, efDotted},
    {"RLDraw62", ekHLine, {0, 345, 756, 15}, 0, efDotted},
    {"RLDraw60", ekHLine, {0, 34, 756, 16}},
    {"RLDraw61", ekHLine, {-1, 67, 757, 1}},
    {"RLDraw59", ekHLine, {-1, 94, 757, 1}},
    {"RLDraw54", ekHLine, {-1, 120, 757, 1}},
    {"RLDraw52", ekHLine, {-3, 145, 759, 1}},
    {"RLDraw68", ekHLine, {0, 157, 141, 1}},
    {"RLDraw69", ekHLine, {0, 169, 141, 1}},
    {"RLDraw51", ekHLine, {567, 172, 189, 1}},
    {"RLDraw119", ekHLine, {0, 181, 141, 1}},
    {"RLDraw32", ekHLine, {567, 199, 189, 1}},
    {"RLDraw70", ekHLine, {0, 202, 141, 1}},
    {"RLDraw303", ekHLine, {152, 223, 604, 1}},
    {"RLDraw298", ekHLine, {0, 224, 141, 1}},
    {"RLDraw302", ekHLine, {0, 275, 141, 1}},
    {"RLDraw30", ekHLine, {149, 280, 604, 17}},
    {"RLDraw63", ekVLine, {253, 1, 1, 41}},
    {"RLDraw64", ekVLine, {325, 1, 1, 41}},
    {"RLDraw66", ekVLine, {56, 41, 1, 25}},
    {"RLDraw65", ekVLine, {567, 41, 1, 183}},
    {"RLDraw67", ekVLine, {55, 94, 1, 27}},
    {"RLDraw58", ekVLine, {245, 94, 1, 52}},
    {"RLDraw57", ekVLine, {344, 94, 1, 52}},
    {"RLDraw56", ekVLine, {415, 94, 1, 27}},
    {"RLDraw55", ekVLine, {476, 94, 1, 52}},
    {"RLDraw53", ekVLine, {296, 120, 1, 26}},
    {"rlCIP4", ekVLine, {214, 120, 1, 26}},
};

// Interleaved 2 of 5: 1-pixel module, wide bars three modules, 1 mm quiet
// zones; the element is widened to 432 pixels when printed.
constexpr double kModulo = 1.0;
// Wide bars are three times the narrow module, so with kModulo at 1.0 a wide bar is 3 pixels.
constexpr double kRazao = 3.0;
constexpr double kMargemMm = 1.0;
// Equal to the width of imgBarrasCarne in kCarne. The handler applies it again on every print,
// before it sets the barcode text.
constexpr double kLarguraBarras = 432;

}  // namespace

// Builds the booklet report around one band whose callbacks all capture AForm by reference. The
// form must therefore outlive the returned report, because every print callback reads the current
// title, the record count and the records through it. The caller owns the report.
std::unique_ptr<TReport> CriarBoletoCarne(TCobBoletoFCReportFr& AForm) {
  auto relatorio = std::make_unique<TReport>(QStringLiteral("BoletoCarne"));
  relatorio->SetPaper(kPaperA4);
  // Design margins; the printer's own replace them when the report starts.
  relatorio->SetMarginsMm(5, 2, 5, 0);
  // A single 756 by 358 band. The scissors symbol RLLabel13, at y 344 with height 14, reaches the
  // band's bottom edge.
  TReportBand& banda = relatorio->AddBand(QStringLiteral("RLBand3"), 756, 358);
  banda.SetLeft(19);
  banda.AddElements(kCarne);
  // Needs the element that AddElements has just created, so it must come after it. Both quiet
  // zones use kMargemMm, 1 mm on each side.
  banda.Element(QStringLiteral("imgBarrasCarne")).SetBarcode(kModulo, kRazao, kMargemMm, kMargemMm);

  // Runs before each band print, using the form's current title. Every pointer below is
  // dereferenced without a check, so the form must already hold a title, boleto, bank, beneficiary
  // and payer. The bool flag is left untouched.
  banda.OnBeforePrint = [&AForm](TReportBand& b, bool&) {
    TCobTitulo& titulo = *AForm.GetCobTitulo();
    TCobBoleto& boleto = *AForm.CobBoleto();
    TCobBanco& banco = *boleto.Banco();
    const TCobCedente& cedente = *boleto.Cedente();
    const TCobSacado& sacado = *titulo.Sacado();
    // Bank fields computed once per title. They are shared by the bank number, both beneficiary
    // codes, both nosso número cells, the wallet, the digitable line and the barcode.
    const TCamposBanco campos = CamposBanco(banco, titulo);
    const QStringList& instrucoes = ReconstruirInstrucoes(AForm, titulo);
    // A caption chosen from the beneficiary's registration type, prefixed to the beneficiary's
    // CNPJ/CPF in the stub text further down.
    const QString rotulo = RotuloDocumento(cedente.TipoInscricao());
    // Both image elements, ImgLoja and imgBancoCarne, go through the same CarregaLogo call.
    AForm.CarregaLogo(b.Element(QStringLiteral("ImgLoja")));
    AForm.CarregaLogo(b.Element(QStringLiteral("imgBancoCarne")));

    // Looks an element up by name and sets its text. Because valor is generic, one helper takes
    // both plain strings and TTextParts.
    const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
    // Formatted once and written to both the stub cell and its slip twin, so the two halves of a
    // band show the same text.
    const QString vencimento = Data(titulo.Vencimento());
    const QString valor = Dinheiro(titulo.ValorDocumento());
    const QString documento = FormatarCNPJouCPF(sacado.CNPJCPF());
    texto("txtNumeroBanco", campos.numeroBanco);
    texto("txtVencCanhoto", vencimento);
    texto("txtVencCarne2", vencimento);
    texto("txtCodCedenteCarne", campos.codigoCedente);
    texto("txtCodCedenteCarne2", campos.codigoCedente);
    texto("txtValorCarne", valor);
    texto("txtValorCar", valor);
    texto("txtNossoNumeroCarne", campos.nossoNumero);
    texto("txtNossoNumCan", campos.nossoNumero);
    texto("txtNumeroDocumentoCarne", titulo.NumeroDocumento());
    texto("txtNomeSacado", sacado.NomeSacado());
    // Only the stub copy gets the "Pagador: " prefix. On the slip, the RLLabel130 caption at its
    // left already names the field.
    texto("txtNomeSacadoCarne", QStringLiteral("Pagador: ") + sacado.NomeSacado());
    texto("txtLocal", titulo.LocalPagamento());
    texto("txtNomeCedente", PartesLinhaCedente(cedente));
    texto("txtEndCedenteCarne", PartesEnderecoCedenteEmLinha(cedente));
    // The stub's beneficiary: the address gives as every address does,
    // the name with the district, the document last.
    TTextParts beneficiario = {{QStringLiteral("Beneficiário: "), kpKeep}, {cedente.Nome(), kpCutNext}};
    Acrescentar(beneficiario, QStringLiteral(" - "), PartesEnderecoCedenteEmLinha(cedente));
    // The caption and the raw CNPJCPF are joined into one part with no formatting, whereas the
    // payer's document goes through FormatarCNPJouCPF.
    Acrescentar(beneficiario, QStringLiteral(" "), {{rotulo + cedente.CNPJCPF(), kpKeepLast}});
    texto("memoEndCedenteCarne", beneficiario);
    texto("txtDataDocto", Data(titulo.DataDocumento()));
    texto("txtNumeroDocto", titulo.NumeroDocumento());
    texto("txtEspecieDoc", titulo.EspecieDoc());
    // Acceptance comes from the BoletoFC rule for this title, unlike the A5 layout, which reads
    // the title's own Aceite.
    texto("txtAceite", AForm.BoletoFC()->DefineAceiteImpressao(&titulo));
    texto("txtDataProces", DataProcessamentoOuHoje(titulo));
    texto("txtUsoBanco", titulo.UsoBanco());
    texto("txtCIP4", banco.CIP());
    texto("txtCarteira", campos.carteira);
    // The parcel number and the total go to two boxes side by side in the stub: txtParcela,
    // right-aligned in 29 pixels, and txtTotPar in 24.
    texto("txtParcela", ParcelaComBarra(titulo));
    texto("txtTotPar", TotalDeParcelas(titulo));
    // Each piece carries its kind and the separator placed before it. The number follows the
    // street after a bare comma, while UF and CEP each follow after "- ".
    texto("mmEndSacadoCarne", EnderecoEmPartes({{peRua, {}, sacado.Logradouro()},
                                                {peRua, QStringLiteral(","), sacado.Numero()},
                                                {peRua, QStringLiteral(", "), sacado.Complemento()},
                                                {peBairro, QStringLiteral(", "), sacado.Bairro()},
                                                {peCidade, QStringLiteral(", "), sacado.Cidade()},
                                                {peUF, QStringLiteral("- "), sacado.UF()},
                                                {peCEP, QStringLiteral("- "), sacado.CEP()}}));
    // documento is formatted once. The stub gets it with a caption, and the slip cell txtCPFCarne2
    // gets it bare under its RLLabel132 caption.
    texto("txtCPF", QStringLiteral("CPF/CNPJ: ") + documento);
    texto("txtCPFCarne2", documento);
    // Passes the rebuilt instruction lines together with the number of entries in the title's
    // message list.
    b.Element(QStringLiteral("mIntrucoes")).SetLines(instrucoes, titulo.Mensagem().size());
    texto("txtLinhaDigitavelCarne", campos.linhaDigitavel);
    // Width first, then text: on every print the box is set back to kLarguraBarras before the new
    // code goes in.
    TReportElement& barras = b.Element(QStringLiteral("imgBarrasCarne"));
    barras.SetWidth(kLarguraBarras);
    barras.SetText(campos.codigoBarras);
    // The bank's orientation lines go into the small memo in the lower part of the stub.
    b.Element(QStringLiteral("txtOrientacoesBancoCarne")).SetLines(banco.OrientacoesBanco());
    // The QR image element is handed over together with its band. titulo.QrCode() is dereferenced
    // directly, so every title printed here needs one.
    AForm.printEMVPix(titulo.QrCode()->emv(), b, b.Element(QStringLiteral("imgQRCodePixCarne")));
    const TCobSacadoAvalista& avalista = *sacado.SacadoAvalista();
    TTextParts sacadorAvalista;
    // With no NomeAvalista, sacadorAvalista stays empty, and it is still written below. The memo
    // is therefore set on every print, whether or not a name exists.
    if (!avalista.NomeAvalista().isEmpty()) {
      // The name gives after the street and the district, the CPF/CNPJ and
      // city last.
      sacadorAvalista = PartesLinhaAvalista(avalista);
      // Raises every part's keep level to at least kpCutNext. A part already at a higher value
      // keeps its own.
      for (TTextPart& parte : sacadorAvalista) parte.keep = qMax(parte.keep, int(kpCutNext));
      Acrescentar(sacadorAvalista, QStringLiteral(" "), PartesEnderecoAvalista(avalista));
    }
    texto("mmNomeSacadorAval4", sacadorAvalista);
  };

  // The report-level hook passes the name of the stub's bottom text element, txtSwHouseCarne, to
  // the form's BeforePrint.
  relatorio->OnBeforePrint = [&AForm](TReport& rel) { AForm.BeforePrint(rel, QStringLiteral("txtSwHouseCarne")); };
  // The record count and record access both delegate to the form, which also serves the band
  // handler's current title.
  relatorio->OnDataCount = [&AForm] { return AForm.DataCount(); };
  relatorio->OnDataRecord = [&AForm](int recNo) { return AForm.DataRecord(recNo); };
  return relatorio;
}

}  // namespace cob::layouts
