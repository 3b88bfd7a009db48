// The thermal strip (LayoutTermica): 270 x 80 mm per title, the payer's
// stub at the left behind a dotted cut line and a compact compensation slip
// with a double-width barcode for thermal printers.
#include "boleto/banco/CobBanco.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "print/CobBoletoFCReport.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/OutrosLayouts.h"
#include "print/layouts/TextosBoleto.h"
#include "print/layouts/TextosTitulo.h"
#include "print/report/ReportFonts.h"

#include <QFontMetricsF>
#include <cmath>

namespace cob::layouts {

using namespace report;

namespace {

constexpr unsigned kN = efBold;

constexpr TElementRow kTermica[] = {
    {"lTerImgBanco2", ekImage, {10, 8, 158, 42}, 0, kImagem},
    {"lTerImgBanco", ekImage, {172, 11, 174, 38}, 0, efScaled},
    {"lTertxtNumeroBanco", ekLabel, {350, 23, 64, 25}, 24, kN | kCentro},
    {"lTertxtLinhaDigitavel", ekLabel, {418, 27, 738, 19}, 16, kN},
    {"RLLabel255", ekLabel, {10, 51, 28, 10}, 8, kN, "Parcela"},
    {"RLLabel269", ekLabel, {92, 51, 46, 10}, 8, kN, "Vencimento"},
    {"lTertxtDataVencimento", ekLabel, {851, 53, 121, 13}, 12, kN | kDireita},
    {"RLLabel251", ekLabel, {172, 54, 77, 10}, 8, kN, "Local de Pagamento"},
    {"lTerlblLocalPagto", ekMemo, {255, 54, 442, 12}, 9, kFixo},
    {"RLLabel260", ekLabel, {766, 54, 53, 10}, 8, kN, "Vencimento"},
    {"lTertxtParcela", ekLabel, {-8, 60, 69, 14}, 11, efRight},
    {"lTertxtTotPar", ekLabel, {61, 60, 13, 14}, 11},
    {"lTertxtDataVencimento2", ekLabel, {88, 60, 80, 13}, 11, kN | kCentro},
    {"lTertxtNomeCedente", ekLabel, {219, 69, 479, 13}, 9, kFixo},
    {"RLLabel264", ekLabel, {172, 70, 46, 10}, 8, kN, "Beneficiário"},
    {"lTertxtCodCedente", ekLabel, {851, 72, 121, 14}, 12, kDireita},
    {"RLLabel268", ekLabel, {766, 74, 53, 10}, 8, kN, "Ag./Cód. Ben."},
    {"lTertxtCodCedente2", ekLabel, {60, 78, 108, 13}, 9, kDireita},
    {"RLLabel272", ekLabel, {10, 79, 53, 10}, 8, kN, "Ag./Cód. Ben."},
    {"lTertxtEndCedente", ekMemo, {219, 80, 479, 10}, 9, kFixo},
    {"RLLabel282", ekLabel, {29, 90, 34, 13}, 11, kN | kCentro, "R$"},
    {"RLLabel284", ekLabel, {512, 91, 24, 10}, 8, kN, "Aceite"},
    {"RLLabel286", ekLabel, {595, 91, 90, 10}, 8, kN, "Data do Processamento"},
    {"RLLabel280", ekLabel, {10, 92, 18, 10}, 8, kN, "Esp."},
    {"lTertxtQuantidade2", ekLabel, {92, 92, 21, 10}, 8},
    {"RLLabel271", ekLabel, {172, 92, 77, 10}, 8, kN, "Data do Documento"},
    {"RLLabel275", ekLabel, {305, 92, 90, 10}, 8, kN, "Número do Documento"},
    {"RLLabel281", ekLabel, {438, 92, 49, 10}, 8, kN, "Espécie Doc."},
    {"RLLabel289", ekLabel, {766, 93, 48, 10}, 8, kN, "Nosso Núm."},
    {"lTertxtDataDocumento", ekLabel, {172, 102, 124, 14}, 12, kDireita},
    {"lTertxtNumeroDocumento", ekLabel, {305, 102, 122, 14}, 12, kCentro},
    {"lTertxtAceite", ekLabel, {512, 102, 66, 14}, 12, kDireita},
    {"ltertxtValorDocumento2", ekLabel, {72, 103, 96, 13}, 11, kN | kDireita},
    {"lTertxtEspecieDoc", ekLabel, {438, 103, 60, 13}, 12, kDireita},
    {"lTertxtDataProcessamento", ekLabel, {595, 103, 124, 13}, 12, kCentro},
    {"lTertxtNossoNumero", ekLabel, {810, 103, 162, 14}, 12, kN | kDireita},
    {"RLLabel288", ekLabel, {10, 106, 63, 10}, 8, kN, "(=)Valor do Doc."},
    {"lTertxtEspecie", ekLabel, {399, 120, 27, 14}, 12, kDireita},
    {"RLLabel309", ekLabel, {766, 120, 96, 10}, 8, kN, "( = ) Valor do Documento"},
    {"ltertxtValorDocumento", ekLabel, {894, 120, 78, 14}, 12, kN | kDireita},
    {"lTertxtUsoBanco", ekLabel, {226, 121, 70, 13}, 12, kDireita},
    {"lTertxtCarteira", ekLabel, {333, 121, 29, 13}, 12, kDireita},
    {"lTertxtQuantidade", ekLabel, {485, 121, 94, 13}, 12, kDireita},
    {"RLLabel308", ekLabel, {632, 121, 87, 13}, 12, kDireita},
    {"RLLabel293", ekLabel, {10, 122, 52, 10}, 8, kN, "(-)Desc./Abat."},
    {"RLLabel295", ekLabel, {171, 122, 55, 10}, 8, kN, "Uso do Banco"},
    {"RLLabel299", ekLabel, {304, 122, 31, 10}, 8, kN, "Carteira"},
    {"RLLabel302", ekLabel, {368, 122, 27, 10}, 8, kN, "Moeda"},
    {"RLLabel305", ekLabel, {439, 122, 45, 10}, 8, kN, "Quantidade"},
    {"RLLabel307", ekLabel, {595, 122, 20, 10}, 8, 0, "Valor"},
    {"RLLabel298", ekLabel, {10, 136, 55, 10}, 8, kN, "(+)Mora/Multa"},
    {"RLMemo3", ekMemo, {172, 136, 491, 10}, 8, kN | efGrows, "Instruções (Texto de responsabilidade do beneficiário.)"},
    {"RLLabel312", ekLabel, {927, 137, 45, 12}, 12, kDireita},
    {"RLLabel311", ekLabel, {766, 138, 102, 10}, 8, kN, "( - ) Desconto / Abatimento"},
    {"lTertxtInstrucoes", ekMemo, {173, 145, 572, 50}, 8, kN | kFixo, "", "Courier New"},
    {"RLLabel301", ekLabel, {10, 152, 67, 10}, 8, kN, "(=)Valor Cobrado"},
    {"RLLabel331", ekLabel, {766, 154, 81, 10}, 8, kN, "( - ) Outras Deducoes"},
    {"RLLabel338", ekLabel, {10, 168, 41, 10}, 8, kN, "Núm. Doc."},
    {"lTertxtNumeroDocumento2", ekLabel, {54, 168, 114, 12}, 9, kDireita},
    {"RLLabel314", ekLabel, {893, 168, 79, 12}, 12, kDireita},
    {"RLLabel313", ekLabel, {766, 169, 92, 10}, 8, kN, "( + ) Mora / Multa / Juros"},
    {"lTertxtNossoNumero2", ekLabel, {53, 184, 115, 12}, 9, kDireita},
    {"RLLabel303", ekLabel, {10, 185, 48, 10}, 8, kN, "Nosso Núm."},
    {"RLLabel332", ekLabel, {766, 185, 89, 10}, 8, kN, "( + ) Outros Acrescimos"},
    {"lTerMemoCedente", ekMemo, {10, 198, 158, 32}, 8, kN | efVCentre | kFixo},
    {"RLLabel317", ekLabel, {172, 199, 43, 14}, 11, 0, "Pagador"},
    {"lTertxtNomePagador", ekLabel, {221, 199, 517, 14}, 11, kFixo},
    {"RLLabel315", ekLabel, {766, 201, 73, 10}, 8, kN, "( = ) Valor Cobrado"},
    {"RLLabel316", ekLabel, {872, 201, 100, 12}, 12, kDireita},
    {"lTertxtEndPagador", ekLabel, {221, 211, 517, 14}, 9, kFixo},
    {"lTertxtCpfCnpjPagador", ekLabel, {843, 215, 129, 14}, 12, kN | kDireita},
    {"RLLabel319", ekLabel, {766, 216, 45, 10}, 8, kN, "CPF / CNPJ"},
    {"RLLabel333", ekLabel, {172, 223, 91, 14}, 11, 0, "Beneficiário Final:"},
    {"lTertxtNomeSacado", ekLabel, {268, 225, 469, 13}, 9, kFixo},
    {"RLLabel326", ekLabel, {857, 228, 36, 16}, 12, kFixo | efHidden},
    {"RLLabel324", ekLabel, {928, 228, 37, 16}, 12, kFixo},
    {"lTertxtNomePagador2", ekMemo, {10, 229, 158, 15}, 8, kN | kFixo},
    {"RLLabel322", ekLabel, {766, 232, 63, 10}, 8, kN, "Código de Baixa"},
    {"lTertxtCpfCnpjPagador2", ekLabel, {10, 243, 158, 11}, 8, kN | kFixo},
    // Ten modules of blank paper on either side of the bars: clear of the
    // stub's edge and of the caption at their right, which ends at the
    // band's edge; they end 5 mm above the strip's edge.
    {"lTertxtCodBarras", ekBarcode, {187, 244, 641, 39}, 0, kFixo},
    {"RLLabel325", ekLabel, {844, 248, 160, 10}, 8, kN | efRight, "Autent.Mecânica - Ficha de Compensação"},
    {"lTertxtOrientacoesBanco", ekMemo, {10, 254, 158, 22}, 7, kN | kFixo},
    {"RLLabel310", ekLabel, {10, 276, 73, 10}, 8, kN, "Recibo do Pagador"},
    // Ends short of the stub's dotted edge at 170 (its bold text is wider
    // than the designed box).
    {"RLLabel318", ekLabel, {88, 276, 78, 10}, 8, kN | efRight, "Autenticar no Verso"},
    {"RLDraw216", ekHLine, {174, 60, 798, 17}},
    {"RLDraw223", ekHLine, {10, 76, 158, 1}},
    {"RLDraw214", ekHLine, {10, 82, 962, 17}},
    {"RLDraw215", ekHLine, {10, 102, 158, 1}},
    {"RLDraw209", ekHLine, {10, 111, 962, 17}},
    {"RLDraw207", ekHLine, {8, 127, 964, 17}},
    {"RLDraw232", ekHLine, {10, 150, 158, 1}},
    {"RLDraw205", ekHLine, {752, 150, 220, 5}},
    {"RLDraw235", ekHLine, {10, 165, 158, 1}},
    {"RLDraw197", ekHLine, {753, 165, 218, 5}},
    {"RLDraw204", ekHLine, {760, 181, 212, 5}},
    {"RLDraw222", ekHLine, {10, 182, 158, 1}},
    {"RLDraw221", ekHLine, {10, 195, 866, 4}},
    {"RLDraw203", ekHLine, {752, 206, 220, 17}},
    {"RLDraw201", ekHLine, {174, 235, 798, 17}},
    {"RLDraw234", ekVLine, {169, 11, 2, 272}, 0, efDotted},
    {"RLDraw217", ekVLine, {341, 15, 17, 36}},
    {"RLDraw218", ekVLine, {409, 16, 11, 36}},
    {"RLDraw229", ekVLine, {88, 49, 1, 25}},
    {"RLDraw219", ekVLine, {744, 55, 17, 188}},
    {"RLDraw213", ekVLine, {293, 90, 17, 46}},
    {"RLDraw212", ekVLine, {425, 90, 17, 46}},
    {"RLDraw211", ekVLine, {498, 90, 17, 30}},
    {"RLDraw210", ekVLine, {577, 90, 17, 46}},
    {"RLDraw230", ekVLine, {88, 91, 1, 12}},
    {"RLDraw208", ekVLine, {357, 118, 17, 17}},
};

// Printed on every strip, from the paper's top-left corner, reading upwards
// along the left edge; placed in the strip's margin when the report starts
// (see PosicionarAssinatura).
constexpr TElementRow kPagina[] = {
    {"txtSwHouse80mm", ekAngleLabel, {8, 195, 12, 80}, 9, efCentre},
};

// Interleaved 2 of 5 for thermal heads: 2-pixel module, wide bars twice
// the narrow, 1 mm quiet zones; 641 pixels wide when printed.
constexpr double kModulo = 2.0;
constexpr double kRazao = 2.0;
constexpr double kMargemMm = 1.0;
constexpr double kLarguraBarras = 641;

// Paper of the roll: 80 mm wide, laid sideways.
constexpr QSizeF kPapelTermico{80, 270};

// Design width of the band, where the stub's cells start in it (its first
// rule), the blank the maker's caption leaves before them and the smallest
// face it takes along the strip.
constexpr double kLarguraBanda = 1004;
constexpr double kInicioCanhoto = 8;
constexpr double kFolgaCanhoto = 1;
constexpr double kMenorFonte = 8;

// The maker's caption stays in the strip's left margin, between the paper's
// edge and the stub's cells: across, in a face no larger than that room
// allows (without page margins the room is narrower than the smallest
// legible face, and the caption takes the room's size); along, centred on
// its design place but moved to stay on the strip, in a smaller face when
// the strip is too short for it, cut with an ellipsis when even the smallest
// is.
void PosicionarAssinatura(TReport& ARelatorio) {
  TReportElement& assinatura = ARelatorio.Element(QStringLiteral("txtSwHouse80mm"));
  const TReportBand& banda = ARelatorio.Band(QStringLiteral("RLBand7"));
  const TElementRow& desenho = kPagina[0];
  const double escala = banda.Width() / kLarguraBanda;
  const QRectF area = ARelatorio.PrintableRect();
  const double canhoto = qMax(0.0, area.left() + banda.Left() + (kInicioCanhoto - kFolgaCanhoto) * escala);
  const double menor = kMenorFonte * escala;
  const QString texto = assinatura.Text();

  double fonte = desenho.fontHeight * escala;
  assinatura.SetFontHeight(fonte);
  if (assinatura.LineHeight() > canhoto)
    assinatura.SetFontHeight(fonte = std::floor(fonte * canhoto / assinatura.LineHeight() * 4) / 4);
  if (assinatura.TextWidth() > area.height())
    assinatura.SetFontHeight(qMin(fonte, qMax(menor, fonte * area.height() / assinatura.TextWidth())));
  if (assinatura.TextWidth() > area.height()) {
    const QFontMetricsF medidas(assinatura.Font());
    for (double largura = area.height(); assinatura.TextWidth() > area.height(); largura -= 1)
      assinatura.SetText(medidas.elidedText(texto, Qt::ElideRight, largura * kTextScale));
  }

  const double comprimento = assinatura.TextWidth();
  const double centro = desenho.box.center().y() * escala;
  const double topo = qBound(area.top(), centro - comprimento / 2, area.bottom() - comprimento);
  const double altura = assinatura.LineHeight();
  assinatura.SetBox(QRectF(qMax(0.0, canhoto - altura), topo, altura, comprimento));
}

}  // namespace

std::unique_ptr<TReport> CriarLayoutTermica(TCobBoletoFCReportFr& AForm) {
  auto relatorio = std::make_unique<TReport>(QStringLiteral("LayoutTermica"));
  relatorio->SetPaper(kPapelTermico, true);
  // Design margins; the printer's own replace them when the report starts.
  relatorio->SetMarginsMm(2, 2, 2, 0);
  TReportBand& banda = relatorio->AddBand(QStringLiteral("RLBand7"), 1004, 291);
  banda.AddElements(kTermica);
  banda.Element(QStringLiteral("lTertxtCodBarras")).SetBarcode(kModulo, kRazao, kMargemMm, kMargemMm);
  relatorio->AddPageElements(kPagina);

  banda.OnBeforePrint = [&AForm](TReportBand& b, bool&) {
    TCobTitulo& titulo = *AForm.GetCobTitulo();
    TCobBoleto& boleto = *AForm.CobBoleto();
    TCobBanco& banco = *boleto.Banco();
    const TCobCedente& cedente = *boleto.Cedente();
    const TCobSacado& sacado = *titulo.Sacado();
    const TCamposBanco campos = CamposBanco(banco, titulo);
    const TTextParts linhaCedente = PartesLinhaCedente(cedente);

    const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
    texto("lTertxtLinhaDigitavel", campos.linhaDigitavel);
    TReportElement& barras = b.Element(QStringLiteral("lTertxtCodBarras"));
    barras.SetWidth(kLarguraBarras);
    barras.SetText(campos.codigoBarras);
    const QStringList& instrucoes = ReconstruirInstrucoes(AForm, titulo);
    AForm.CarregaLogo(b.Element(QStringLiteral("lTerImgBanco")));
    AForm.CarregaLogo(b.Element(QStringLiteral("lTerImgBanco2")));

    texto("lTertxtNumeroBanco", campos.numeroBanco);
    texto("lTerlblLocalPagto", titulo.LocalPagamento());
    texto("lTertxtDataVencimento", VencimentoOuVazio(titulo));
    texto("lTertxtNomeCedente", linhaCedente);
    texto("lTertxtCodCedente", campos.codigoCedente);
    texto("lTertxtDataDocumento", Data(titulo.DataDocumento()));
    texto("lTertxtNumeroDocumento", titulo.NumeroDocumento());
    texto("lTertxtEspecieDoc", titulo.EspecieDoc());
    texto("lTertxtAceite", AForm.BoletoFC()->DefineAceiteImpressao(&titulo));
    texto("lTertxtDataProcessamento", DataProcessamentoOuHoje(titulo));
    texto("lTertxtNossoNumero", campos.nossoNumero);
    texto("lTertxtUsoBanco", titulo.UsoBanco());
    texto("lTertxtCarteira", campos.carteira);
    texto("lTertxtEspecie", EspecieMoeda(titulo));
    texto("ltertxtValorDocumento", ValorOuVazio(titulo.ValorDocumento()));
    texto("lTertxtNomePagador", sacado.NomeSacado());
    texto("lTertxtEndPagador", PartesEnderecoSacado(sacado));
    texto("lTertxtCpfCnpjPagador", FormatarCNPJouCPF(sacado.CNPJCPF()));
    texto("lTertxtNomeSacado", PartesLinhaAvalista(*sacado.SacadoAvalista()));
    b.Element(QStringLiteral("lTertxtInstrucoes")).SetLines(instrucoes, titulo.Mensagem().size());
    b.Element(QStringLiteral("lTertxtOrientacoesBanco")).SetLines(banco.OrientacoesBanco());

    // The stub repeats the slip's texts.
    texto("lTertxtParcela", ParcelaComBarra(titulo));
    texto("lTertxtTotPar", TotalDeParcelas(titulo));
    const auto copia = [&b](const char* destino, const char* origem) {
      b.Element(QLatin1String(destino)).SetText(b.Element(QLatin1String(origem)).Parts());
    };
    copia("lTertxtDataVencimento2", "lTertxtDataVencimento");
    copia("lTertxtCodCedente2", "lTertxtCodCedente");
    copia("ltertxtValorDocumento2", "ltertxtValorDocumento");
    copia("lTertxtNumeroDocumento2", "lTertxtNumeroDocumento");
    copia("lTertxtNossoNumero2", "lTertxtNossoNumero");
    copia("lTertxtNomePagador2", "lTertxtNomePagador");
    copia("lTertxtCpfCnpjPagador2", "lTertxtCpfCnpjPagador");

    const TTextParts endereco = PartesEnderecoCedenteEmLinha(cedente);
    texto("lTertxtEndCedente", endereco);
    // On the stub the beneficiary's name gives with the district of its
    // address, after the street; the address keeps its city, state and CEP
    // as every address does, and the CNPJ stays.
    TTextParts memo = linhaCedente;
    for (TTextPart& parte : memo) parte.keep = qMax(parte.keep, int(kpCutNext));
    Acrescentar(memo, QStringLiteral(" "), endereco);
    texto("lTerMemoCedente", memo);
  };

  relatorio->OnBeforePrint = [&AForm](TReport& rel) {
    AForm.BeforePrint(rel, QStringLiteral("txtSwHouse80mm"));
    PosicionarAssinatura(rel);
  };
  relatorio->OnDataCount = [&AForm] { return AForm.DataCount(); };
  relatorio->OnDataRecord = [&AForm](int recNo) { return AForm.DataRecord(recNo); };
  return relatorio;
}

}  // namespace cob::layouts
