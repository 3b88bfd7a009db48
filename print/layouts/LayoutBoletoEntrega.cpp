// The delivery receipts that the standard page prints above the payer's
// receipt: RLBand4 (lPadraoEntrega) and rlbndComprovanteEntrega2
// (lPadraoEntrega2, which also carries the digitable line).
#include "boleto/banco/CobBanco.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "print/CobBoletoFCReport.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/CobPictureImagem.h"
#include "print/layouts/LayoutBoleto.h"
#include "print/layouts/TextosBoleto.h"

namespace cob::layouts {

using namespace report;

namespace {

// Every flag combination includes efFixedBox. They differ only in bold, centred or right
// alignment.
constexpr unsigned kFixo = efFixedBox;
constexpr unsigned kNegrito = efBold | efFixedBox;
constexpr unsigned kCentro = efCentre | efFixedBox;
constexpr unsigned kDireita = efRight | efFixedBox;

// Element table of RLBand4. Rows with a fixed text are static captions. The txt and img rows are
// filled by the band's print handler, which finds them by these names, so renaming a row means
// renaming the matching Element call too.
constexpr TElementRow kEntrega[] = {
    {"imgBanco4", ekImage, {1, 3, 179, 38}, 0, efScaled},
    {"imgLogoEmpresaBoleto", ekImage, {637, 3, 125, 39}, 0, efScaled | efCentred},
    {"txtNumeroBanco4", ekLabel, {183, 12, 102, 29}, 30, efBold | kCentro},
    {"RLLabel3", ekLabel, {291, 12, 192, 18}, 16, kDireita, "Comprovante de Entrega"},
    {"RLLabel2", ekLabel, {4, 46, 42, 10}, 8, 0, "Beneficiário"},
    {"RLLabel6", ekLabel, {289, 46, 103, 10}, 8, 0, "Agencia / Codigo Beneficiário"},
    {"RLLabel51", ekLabel, {496, 46, 219, 10}, 8, efBold, "Motivo de nao entrega. (Para uso da empresa entregadora)"},
    {"txtNomeCedente4", ekLabel, {5, 57, 275, 13}, 9, kFixo},
    {"txtCodigoCedente4", ekLabel, {289, 57, 168, 13}, 9, kDireita},
    {"RLLabel29", ekLabel, {466, 64, 48, 10}, 8, 0, "[   ] Mudou-se"},
    {"RLLabel35", ekLabel, {560, 64, 41, 10}, 8, 0, "[   ] Ausente"},
    {"RLLabel54", ekLabel, {655, 64, 90, 10}, 8, 0, "[   ] Não existe nº. indicado"},
    {"RLLabel25", ekLabel, {4, 73, 31, 10}, 8, 0, "Pagador"},
    {"RLLabel23", ekLabel, {289, 73, 53, 10}, 8, 0, "Nosso Número"},
    {"txtNomeSacado4", ekLabel, {9, 84, 275, 13}, 9, kNegrito},
    {"txtNossoNumero4", ekLabel, {289, 84, 168, 13}, 9, kDireita},
    {"RLLabel31", ekLabel, {466, 88, 48, 10}, 8, 0, "[   ] Recusado"},
    {"RLLabel37", ekLabel, {560, 88, 64, 10}, 8, 0, "[   ] Não procurado"},
    {"RLLabel55", ekLabel, {655, 88, 86, 10}, 8, 0, "[   ] Endereço insuficiente"},
    {"RLLabel21", ekLabel, {4, 100, 41, 10}, 8, 0, "Vencimento"},
    {"RLLabel11", ekLabel, {80, 100, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel14", ekLabel, {231, 100, 29, 10}, 8, 0, "Espécie"},
    {"RLLabel33", ekLabel, {289, 100, 70, 10}, 8, 0, "Valor do Documento"},
    {"RLLabel32", ekLabel, {466, 112, 62, 10}, 8, 0, "[   ] Desconhecido"},
    {"RLLabel50", ekLabel, {560, 112, 43, 10}, 8, 0, "[   ] Falecido"},
    {"RLLabel56", ekLabel, {655, 112, 96, 10}, 8, 0, "[   ] Outros (anotar no verso)"},
    {"txtDataVencimento4", ekLabel, {9, 113, 66, 13}, 9, kNegrito},
    {"txtNumeroDocumento4", ekLabel, {80, 113, 145, 13}, 9, kNegrito},
    {"txtEspecie4", ekLabel, {231, 113, 53, 13}, 9, kNegrito},
    {"txtValorDocumento4", ekLabel, {289, 113, 168, 13}, 9, kNegrito},
    {"RLLabel18", ekLabel, {4, 130, 89, 12}, 9, 0, "Recebemos o Titulo "},
    {"RLLabel8", ekLabel, {169, 130, 18, 10}, 8, 0, "Data"},
    {"RLLabel27", ekLabel, {256, 130, 38, 10}, 8, 0, "Assinatura"},
    {"RLLabel28", ekLabel, {463, 130, 18, 10}, 8, 0, "Data"},
    {"RLLabel30", ekLabel, {553, 130, 38, 10}, 8, 0, "Assinatura"},
    {"RLLabel20", ekLabel, {4, 143, 132, 11}, 9, efBold, "com as características acima"},
    {"RLLabel52", ekLabel, {4, 158, 70, 10}, 8, 0, "Local de Pagamento"},
    {"RLLabel4", ekLabel, {641, 158, 82, 10}, 8, 0, "Data do Processamento"},
    {"lblLocalPagto4", ekLabel, {9, 169, 496, 15}, 9, kNegrito},
    {"txtDataProcessamento4", ekLabel, {644, 169, 109, 15}, 9, kNegrito},
    {"RLLabel57", ekLabel, {0, 187, 26, 14}, 12, efSymbols, "\""},
    {"RLDraw11", ekHLine, {0, 36, 763, 17}},
    {"RLDraw10", ekHLine, {0, 63, 460, 17}},
    {"RLDraw5", ekHLine, {0, 90, 460, 17}},
    {"RLDraw3", ekHLine, {0, 120, 763, 17}},
    {"RLDraw13", ekHLine, {0, 148, 763, 17}},
    {"RLDraw4", ekHLine, {0, 176, 763, 17}},
    {"RLDraw73", ekHLine, {0, 186, 763, 16}, 0, efDotted},
    {"RLDraw2", ekVLine, {173, 3, 17, 41}},
    {"RLDraw14", ekVLine, {279, 3, 13, 126}},
    {"RLDraw12", ekVLine, {456, 44, 9, 113}},
    {"RLDraw9", ekVLine, {69, 99, 17, 29}},
    {"RLDraw6", ekVLine, {224, 99, 8, 29}},
    {"RLDraw7", ekVLine, {162, 128, 8, 29}},
    {"RLDraw8", ekVLine, {248, 128, 10, 29}},
    {"RLDraw72", ekVLine, {542, 128, 10, 29}},
    {"RLDraw15", ekVLine, {635, 156, 10, 29}},
};

// Element table of rlbndComprovanteEntrega2. Its handler fills the elements ending in 5, the
// digitable line and the two memos. It does not set txtDesconto4, txtMoraMulta5 or
// txtValorCobrado4.
constexpr TElementRow kEntrega2[] = {
    {"imgBanco5", ekImage, {1, 3, 179, 38}, 0, efScaled},
    {"RLLabel190", ekLabel, {291, 3, 476, 18}, 11, kDireita, "Comprovante de Entrega"},
    {"txtNumeroBanco5", ekLabel, {183, 12, 102, 29}, 30, efBold | kCentro},
    {"txtLinhaDigitavelComprovanteRec", ekLabel, {291, 23, 473, 19}, 16, kFixo},
    {"RLLabel66", ekLabel, {4, 46, 42, 10}, 8, 0, "Beneficiário"},
    {"rlmCedente5", ekMemo, {48, 46, 286, 34}, 9, kFixo},
    {"RLLabel191", ekLabel, {341, 46, 219, 10}, 8, efBold, "Motivo de nao entrega. (Para uso da empresa entregadora)"},
    {"RLLabel194", ekLabel, {574, 46, 41, 10}, 8, 0, "Vencimento"},
    {"txtDataVencimento5", ekLabel, {621, 48, 126, 13}, 11, efBold | kDireita},
    {"RLLabel203", ekLabel, {358, 59, 48, 10}, 8, 0, "[   ] Mudou-se"},
    {"RLLabel208", ekLabel, {450, 59, 43, 10}, 8, 0, "[   ] Falecido"},
    {"RLLabel185", ekLabel, {574, 65, 53, 10}, 8, 0, "Nosso Número"},
    {"RLLabel204", ekLabel, {358, 72, 48, 10}, 8, 0, "[   ] Recusado"},
    {"RLLabel209", ekLabel, {450, 72, 90, 10}, 8, 0, "[   ] Não existe nº. indicado"},
    {"txtNossoNumero5", ekLabel, {575, 74, 172, 13}, 9, kDireita},
    {"RLLabel198", ekLabel, {4, 83, 31, 10}, 8, 0, "Pagador"},
    {"rlmPagador5", ekMemo, {37, 83, 297, 45}, 9, kFixo},
    {"RLLabel205", ekLabel, {358, 85, 62, 10}, 8, 0, "[   ] Desconhecido"},
    {"RLLabel210", ekLabel, {450, 85, 86, 10}, 8, 0, "[   ] Endereço insuficiente"},
    {"RLLabel187", ekLabel, {574, 90, 70, 10}, 8, 0, "Valor do Documento"},
    {"txtValorDocumento5", ekLabel, {644, 93, 103, 13}, 9, efBold | kDireita},
    {"RLLabel206", ekLabel, {358, 98, 41, 10}, 8, 0, "[   ] Ausente"},
    {"RLLabel211", ekLabel, {450, 98, 96, 10}, 8, 0, "[   ] Outros (anotar no verso)"},
    {"RLLabel188", ekLabel, {574, 110, 93, 10}, 8, 0, "( - ) Desconto / Abatimento"},
    {"RLLabel207", ekLabel, {358, 111, 64, 10}, 8, 0, "[   ] Não procurado"},
    {"txtDesconto4", ekLabel, {667, 113, 80, 13}, 9, kDireita},
    {"RLLabel217", ekLabel, {574, 129, 87, 10}, 8, 0, "( + ) Mora / Multa / Juros"},
    {"RLLabel192", ekLabel, {3, 130, 69, 10}, 8, 0, "Data do Documento"},
    {"RLLabel175", ekLabel, {80, 130, 79, 10}, 8, 0, "Número do Documento"},
    {"RLLabel183", ekLabel, {172, 130, 29, 10}, 8, 0, "Espécie"},
    {"RLLabel102", ekLabel, {218, 130, 103, 10}, 8, 0, "Agencia / Codigo Beneficiário"},
    {"RLLabel201", ekLabel, {339, 130, 18, 10}, 8, 0, "Data"},
    {"RLLabel202", ekLabel, {406, 130, 38, 10}, 8, 0, "Assinatura"},
    {"txtMoraMulta5", ekLabel, {665, 132, 82, 13}, 9, kDireita},
    {"txtDataDocumento5", ekLabel, {9, 143, 66, 13}, 9, kNegrito},
    {"txtNumeroDocumento5", ekLabel, {79, 143, 88, 13}, 9, efBold | kCentro},
    {"txtEspecie5", ekLabel, {172, 143, 39, 13}, 9, efBold | kCentro},
    {"txtCodigoCedente5", ekLabel, {218, 143, 103, 11}, 9, efBold},
    {"RLLabel215", ekLabel, {574, 148, 85, 10}, 8, 0, "( + ) Outros Acrescimos"},
    {"RLLabel196", ekLabel, {4, 158, 89, 12}, 9, 0, "Recebemos o Titulo "},
    {"RLLabel165", ekLabel, {172, 158, 18, 10}, 8, 0, "Data"},
    {"RLLabel200", ekLabel, {248, 158, 38, 10}, 8, 0, "Assinatura"},
    {"RLLabel213", ekLabel, {457, 158, 82, 10}, 8, 0, "Data do Processamento"},
    {"RLLabel195", ekLabel, {574, 167, 68, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"txtDataProcessamento5", ekLabel, {460, 169, 109, 15}, 9, kNegrito},
    {"txtValorCobrado4", ekLabel, {648, 170, 99, 13}, 9, kDireita},
    {"RLLabel197", ekLabel, {4, 171, 132, 11}, 9, efBold, "com as características acima"},
    {"RLLabel212", ekLabel, {0, 187, 26, 14}, 12, efSymbols, "\""},
    {"RLDraw129", ekHLine, {0, 36, 763, 17}},
    {"RLDraw133", ekHLine, {570, 60, 194, 8}},
    {"RLDraw125", ekHLine, {0, 73, 336, 17}},
    {"RLDraw134", ekHLine, {570, 85, 194, 8}},
    {"RLDraw135", ekHLine, {570, 105, 194, 8}},
    {"RLDraw127", ekHLine, {0, 120, 571, 17}},
    {"RLDraw138", ekHLine, {570, 124, 194, 8}},
    {"RLDraw137", ekHLine, {570, 143, 194, 8}},
    {"RLDraw124", ekHLine, {0, 148, 571, 17}},
    {"RLDraw136", ekHLine, {570, 162, 194, 8}},
    {"RLDraw122", ekHLine, {0, 176, 763, 17}},
    {"RLDraw123", ekHLine, {0, 186, 763, 16}, 0, efDotted},
    {"RLDraw126", ekVLine, {173, 3, 17, 41}},
    {"RLDraw132", ekVLine, {279, 3, 13, 41}},
    {"RLDraw118", ekVLine, {562, 44, 17, 141}},
    {"RLDraw116", ekVLine, {327, 45, 17, 112}},
    {"RLDraw120", ekVLine, {69, 128, 17, 29}},
    {"RLDraw121", ekVLine, {165, 128, 8, 57}},
    {"RLDraw139", ekVLine, {211, 128, 8, 29}},
    {"RLDraw130", ekVLine, {398, 128, 10, 29}},
    {"RLDraw117", ekVLine, {240, 156, 10, 29}},
    {"RLDraw131", ekVLine, {451, 156, 10, 29}},
};

// Both delivery bands use this, so they print the same processing date. A title whose date is 0
// gets cob::Date() instead.
QString DataProcessamento(const TCobTitulo& ATitulo) {
  return Data(ATitulo.DataProcessamento() == 0 ? cob::Date() : ATitulo.DataProcessamento());
}

}  // namespace

// 768×203 and hidden. The form's constructor shows it only for lPadraoEntrega.
void CriarBandaComprovanteEntrega(TReport& ARelatorio, TCobBoletoFCReportFr& AForm) {
  TReportBand& banda = ARelatorio.AddBand(QStringLiteral("RLBand4"), 768, 203);
  banda.AddElements(kEntrega);
  banda.SetVisible(false);
  // Runs before the band prints for each title. The title comes from GetCobTitulo, which follows
  // the index set by the form's DataRecord. The bool argument is not used here.
  banda.OnBeforePrint = [&AForm](TReportBand& b, bool&) {
    TCobTitulo* titulo = AForm.GetCobTitulo();
    // This band prints no digitable line, so its fields come from CamposBancoSemBarras. The second
    // band, which prints campos.linhaDigitavel, calls CamposBanco instead.
    const TCamposBanco campos = CamposBancoSemBarras(*AForm.CobBoleto()->Banco(), *titulo);
    AForm.CarregaLogo(b.Element(QStringLiteral("imgBanco4")));
    // Small helper that looks an element up by name and sets its text. The value may be a QString
    // or text parts, as the calls below show.
    const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
    texto("txtNumeroBanco4", campos.numeroBanco);
    texto("lblLocalPagto4", titulo->LocalPagamento());
    texto("txtDataVencimento4", Data(titulo->Vencimento()));
    // The beneficiary line here is only the parts from PartesLinhaCedente, without an address. The
    // second band adds the address under it.
    texto("txtNomeCedente4", PartesLinhaCedente(*AForm.CobBoleto()->Cedente()));
    texto("txtCodigoCedente4", campos.codigoCedente);
    texto("txtNumeroDocumento4", titulo->NumeroDocumento());
    texto("txtDataProcessamento4", DataProcessamento(*titulo));
    texto("txtNossoNumero4", campos.nossoNumero);
    // The species is the fixed text R$, not a value read from the title.
    texto("txtEspecie4", QStringLiteral("R$"));
    texto("txtValorDocumento4", Dinheiro(titulo->ValorDocumento()));
    texto("txtNomeSacado4", titulo->Sacado()->NomeSacado());
    // The company logo goes through the title's CarregaLogoEmp. The picture is seeded with the
    // element's current image, so the element keeps that image when CarregaLogoEmp leaves the
    // picture unchanged.
    TReportElement& logoEmpresa = b.Element(QStringLiteral("imgLogoEmpresaBoleto"));
    TCobPictureImagem picture;
    picture.SetImagem(logoEmpresa.Image());
    titulo->CarregaLogoEmp(picture);
    logoEmpresa.SetImage(picture.Imagem());
  };
}

void CriarBandaComprovanteEntrega2(TReport& ARelatorio, TCobBoletoFCReportFr& AForm) {
  // Same size as RLBand4 and hidden. The form shows it only for lPadraoEntrega2.
  TReportBand& banda = ARelatorio.AddBand(QStringLiteral("rlbndComprovanteEntrega2"), 768, 203);
  banda.AddElements(kEntrega2);
  banda.SetVisible(false);
  banda.OnBeforePrint = [&AForm](TReportBand& b, bool&) {
    TCobTitulo* titulo = AForm.GetCobTitulo();
    const TCobCedente& cedente = *AForm.CobBoleto()->Cedente();
    const TCobSacado& sacado = *titulo->Sacado();
    // CamposBanco supplies the digitable line that this band prints at the top, together with the
    // bank number, beneficiary code and nosso número.
    const TCamposBanco campos = CamposBanco(*AForm.CobBoleto()->Banco(), *titulo);
    const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
    // The digitable line is set before the logo is loaded, though nothing in the handler depends
    // on that order.
    texto("txtLinhaDigitavelComprovanteRec", campos.linhaDigitavel);
    AForm.CarregaLogo(b.Element(QStringLiteral("imgBanco5")));
    texto("txtNumeroBanco5", campos.numeroBanco);
    texto("txtDataVencimento5", Data(titulo->Vencimento()));
    // The memo is built by a lambda called on the spot. It holds the beneficiary's name parts, a
    // line break, and then the address.
    b.Element(QStringLiteral("rlmCedente5"))
        .SetText([&] {
          TTextParts linhas = PartesLinhaCedente(cedente);
          // The address is handed to EnderecoEmPartes as ordered parts, each with its kind, a
          // separator and its value, from street through CEP.
          Acrescentar(linhas, QStringLiteral("\n"),
                      EnderecoEmPartes({{peRua, {}, cedente.Logradouro()},
                                        {peRua, QStringLiteral(" "), cedente.NumeroRes()},
                                        {peRua, QStringLiteral(" - "), cedente.Complemento()},
                                        {peBairro, QStringLiteral(" "), cedente.Bairro()},
                                        {peCidade, QStringLiteral(", "), cedente.Cidade()},
                                        {peUF, QStringLiteral(" / "), cedente.UF()},
                                        {peCEP, QStringLiteral(" - "), cedente.CEP()}}));
          return linhas;
        }());
    texto("txtCodigoCedente5", campos.codigoCedente);
    texto("txtNumeroDocumento5", titulo->NumeroDocumento());
    texto("txtDataDocumento5", Data(titulo->DataDocumento()));
    texto("txtDataProcessamento5", DataProcessamento(*titulo));
    texto("txtNossoNumero5", campos.nossoNumero);
    texto("txtEspecie5", QStringLiteral("R$"));
    texto("txtValorDocumento5", Dinheiro(titulo->ValorDocumento()));
    // The label depends only on the text's length: more than 11 characters gives "CNPJ: ", so a
    // 14-character document gets "CNPJ: " and an 11-character one "CPF: ".
    const QString rotulo = sacado.CNPJCPF().size() > 11 ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ");
    b.Element(QStringLiteral("rlmPagador5"))
        .SetText([&] {
          // Name, " - ", the label and the formatted document are joined into one string, which is
          // passed to NomeComDocumento together with the label. The payer's address parts follow
          // on a new line.
          TTextParts linhas =
              NomeComDocumento(sacado.NomeSacado() + QStringLiteral(" - ") + rotulo + FormatarCNPJouCPF(sacado.CNPJCPF()),
                               rotulo);
          Acrescentar(linhas, QStringLiteral("\n"), PartesEnderecoSacado(sacado));
          return linhas;
        }());
  };
}

}  // namespace cob::layouts
