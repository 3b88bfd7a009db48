// The payer's receipt of the standard page (RLBand1): the title's data as
// the bank rules print them, its instruction lines and the payer.
#include "boleto/banco/CobBanco.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "print/CobBoletoFCReport.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/LayoutBoleto.h"
#include "print/layouts/TextosBoleto.h"

namespace cob::layouts {

using namespace report;

namespace {

// The same alignment shorthands as the slip uses, each combined with efFixedBox.
constexpr unsigned kFixo = efFixedBox;
constexpr unsigned kCentro = efCentre | efFixedBox;
constexpr unsigned kDireita = efRight | efFixedBox;

// Rows follow the same layout as the slip's table. Elements ending in 2, plus lblLocalPagto and
// txtEndCedente, are read by the slip's handler through kCopiasDoRecibo, so renaming one here
// means renaming it there too. The handler below sets no text for txtValorMoeda2, txtQuantidade2,
// txtDesconto2, txtMoraMulta2, txtValorCobrado2, txtCodigoBaixa2, txtReferencia2 or
// txtSwHousePadrao.
constexpr TElementRow kRecibo[] = {
    {"imgBanco2", ekImage, {1, 3, 179, 38}, 0, efScaled},
    {"txtNumeroBanco2", ekLabel, {184, 12, 102, 29}, 30, efBold | kCentro},
    {"RLLabel67", ekLabel, {289, 19, 465, 18}, 16, kDireita, "Recibo do Pagador"},
    {"RLLabel68", ekLabel, {4, 45, 70, 10}, 8, 0, "Local de Pagamento"},
    {"RLLabel81", ekLabel, {574, 50, 41, 10}, 8, 0, "Vencimento"},
    {"lblLocalPagto", ekMemo, {9, 54, 557, 12}, 9, kFixo},
    {"txtDataVencimento2", ekLabel, {575, 57, 172, 13}, 12, efBold | kDireita},
    {"txtNomeCedente2", ekLabel, {49, 72, 519, 14}, 9, kFixo},
    {"RLLabel69", ekLabel, {4, 73, 44, 10}, 8, 0, "Beneficiário"},
    {"RLLabel82", ekLabel, {574, 74, 103, 10}, 8, 0, "Agência / Código Beneficiário"},
    {"txtEndCedente", ekMemo, {51, 83, 503, 22}, 9, kFixo},
    {"txtCodigoCedente2", ekLabel, {575, 87, 172, 14}, 12, kDireita},
    {"RLLabel73", ekLabel, {322, 106, 23, 10}, 8, 0, "Aceite"},
    {"RLLabel83", ekLabel, {574, 106, 53, 10}, 8, 0, "Nosso Número"},
    {"RLLabel70", ekLabel, {4, 107, 68, 10}, 8, 0, "Data do Documento"},
    {"RLLabel71", ekLabel, {127, 107, 79, 10}, 8, 0, "Numero do Documento"},
    {"RLLabel72", ekLabel, {252, 107, 47, 10}, 8, 0, "Especie Doc."},
    {"RLLabel74", ekLabel, {399, 107, 82, 10}, 8, 0, "Data do Processamento"},
    {"txtNossoNumero2", ekLabel, {575, 115, 172, 15}, 12, kDireita},
    {"txtDataDocumento2", ekLabel, {4, 116, 120, 14}, 12, kCentro},
    {"txtDataProcessamento2", ekLabel, {399, 116, 124, 14}, 12, kCentro},
    {"txtNumeroDocumento2", ekLabel, {127, 117, 122, 13}, 12, kCentro},
    {"txtEspecieDoc2", ekLabel, {252, 117, 68, 13}, 12, kCentro},
    {"txtAceite2", ekLabel, {322, 117, 66, 13}, 12, kCentro},
    {"RLLabel75", ekLabel, {4, 131, 49, 10}, 8, 0, "Uso do Banco"},
    {"RLLabel76", ekLabel, {127, 131, 30, 10}, 8, 0, "Carteira"},
    {"RLLabel77", ekLabel, {188, 131, 29, 10}, 8, 0, "Especie"},
    {"RLLabel78", ekLabel, {252, 131, 40, 10}, 8, 0, "Quantidade"},
    {"RLLabel84", ekLabel, {574, 133, 87, 10}, 8, 0, "( = ) Valor do Documento"},
    {"RLLabel79", ekLabel, {399, 135, 20, 10}, 8, 0, "Valor"},
    {"txtCarteira2", ekLabel, {127, 140, 58, 13}, 12, kCentro},
    {"txtUsoBanco2", ekLabel, {4, 141, 120, 12}, 12, kCentro},
    {"txtEspecie2", ekLabel, {190, 141, 58, 14}, 12, kCentro},
    {"txtQuantidade2", ekLabel, {252, 141, 140, 14}, 12, kCentro},
    {"txtValorDocumento2", ekLabel, {575, 144, 172, 13}, 12, efBold | kDireita},
    {"txtValorMoeda2", ekLabel, {399, 145, 124, 13}, 12, kCentro},
    {"RLLabel80", ekMemo, {4, 161, 461, 13}, 8, efGrows, "Instruções (Texto de responsabilidade do beneficiário.)"},
    {"RLLabel85", ekLabel, {573, 162, 49, 10}, 8, 0, "( - ) Desconto"},
    {"txtDesconto2", ekLabel, {575, 170, 172, 16}, 12, kDireita},
    {"txtInstrucoes2", ekMemo, {4, 171, 560, 96}, 9, kFixo, "", "Courier New"},
    {"RLLabel92", ekLabel, {575, 187, 120, 10}, 8, 0, "( - ) Outras Deducoes / Abatimento"},
    {"RLLabel86", ekLabel, {574, 212, 87, 10}, 8, 0, "( + ) Mora / Multa / Juros"},
    {"txtMoraMulta2", ekLabel, {575, 223, 172, 14}, 12, kDireita},
    {"RLLabel96", ekLabel, {575, 240, 84, 10}, 8, 0, "( + ) Outros Acrescimos"},
    {"RLLabel87", ekLabel, {575, 264, 68, 10}, 8, 0, "( = ) Valor Cobrado"},
    {"txtValorCobrado2", ekLabel, {575, 270, 172, 13}, 12, kDireita},
    {"lblPagador2", ekLabel, {3, 285, 46, 15}, 11, 0, "Pagador:"},
    {"txtNomePagador2", ekLabel, {53, 285, 514, 13}, 11, kFixo},
    {"RLLabel89", ekLabel, {573, 292, 45, 10}, 8, 0, "CPF / CNPJ"},
    {"txtEndPagador2", ekMemo, {52, 297, 513, 23}, 9, efGrows},
    {"txtCpfCnpjPagador2", ekLabel, {574, 304, 181, 14}, 12, kFixo},
    {"txtReferencia2", ekLabel, {638, 318, 116, 14}, 12, kFixo | efHidden},
    {"lblSacador2a", ekLabel, {3, 321, 63, 14}, 11, 0, "Beneficiário"},
    {"txtNomeSacadorAval2", ekLabel, {72, 321, 495, 12}, 11, kFixo},
    {"RLLabel90", ekLabel, {574, 323, 57, 10}, 8, 0, "Código de Baixa"},
    {"txtCodigoBaixa2", ekLabel, {574, 334, 181, 14}, 12, kFixo},
    {"lblSacador2b", ekLabel, {3, 335, 33, 14}, 11, 0, "Final:"},
    {"txtEndSacadorAval2", ekLabel, {42, 335, 526, 14}, 9, kFixo},
    {"txtOrientacoesBanco", ekMemo, {3, 351, 480, 50}, 8, kCentro},
    {"RLLabel91", ekLabel, {660, 351, 96, 10}, 8, 0, "Autenticação Mecânica"},
    {"txtSwHousePadrao", ekLabel, {3, 392, 209, 10}, 8},
    {"RLLabel98", ekLabel, {1, 399, 26, 14}, 12, efSymbols, "\""},
    {"RLDraw18", ekHLine, {0, 38, 763, 13}},
    {"RLDraw20", ekHLine, {0, 63, 763, 17}},
    {"RLDraw19", ekHLine, {0, 97, 763, 17}},
    {"RLDraw22", ekHLine, {1, 122, 763, 17}},
    {"RLDraw23", ekHLine, {0, 154, 763, 13}},
    {"RLDraw74", ekHLine, {570, 184, 193, 5}},
    {"RLDraw34", ekHLine, {570, 203, 193, 17}},
    {"RLDraw37", ekHLine, {570, 229, 193, 17}},
    {"RLDraw75", ekHLine, {570, 259, 193, 5}},
    {"RLDraw38", ekHLine, {0, 276, 763, 17}},
    {"RLDraw39", ekHLine, {0, 346, 763, 8}},
    {"RLDraw29", ekHLine, {4, 400, 763, 16}, 0, efDotted},
    {"RLDraw16", ekVLine, {173, 8, 17, 36}},
    {"RLDraw17", ekVLine, {279, 8, 17, 36}},
    {"RLDraw28", ekVLine, {562, 44, 17, 241}},
    {"RLDraw24", ekVLine, {241, 105, 17, 57}},
    {"RLDraw25", ekVLine, {387, 105, 17, 56}},
    {"RLDraw21", ekVLine, {117, 106, 17, 56}},
    {"RLDraw27", ekVLine, {312, 107, 17, 25}},
    {"RLDraw26", ekVLine, {179, 131, 17, 29}},
    {"rlBarraOrientbanco", ekVLine, {482, 349, 10, 56}},
};

}  // namespace

// Builds the receipt band (768 wide, 425 high) from kRecibo and registers the handler that fills
// it from the current title. It must be called before CriarBandaFichaCompensacao, which looks up
// RLBand1 when it builds and then copies this band's texts.
void CriarBandaRecibo(TReport& ARelatorio, TCobBoletoFCReportFr& AForm) {
  TReportBand& banda = ARelatorio.AddBand(QStringLiteral("RLBand1"), 768, 425);
  banda.AddElements(kRecibo);
  // ARelatorio is captured because txtCIP1 belongs to the slip band and cannot be reached through
  // b.
  banda.OnBeforePrint = [&AForm, &ARelatorio](TReportBand& b, bool&) {
    TCobTitulo* titulo = AForm.GetCobTitulo();
    TCobBoleto* boleto = AForm.CobBoleto();
    TCobBanco* banco = boleto->Banco();
    const TCobCedente& cedente = *titulo->CobBoleto()->Cedente();
    const TCobSacado& sacado = *titulo->Sacado();
    // Only numeroBanco, codigoCedente, nossoNumero and carteira are used here; the barcode fields
    // are computed by the slip's handler.
    const TCamposBanco campos = CamposBancoSemBarras(*banco, *titulo);

    // The message list lives in the form and persists between prints. Assigning the title's own
    // messages first resets it, so the defaults appended by AdicionarMensagensPadroes do not pile
    // up from one title to the next.
    QStringList& mensagem = AForm.MensagemPadrao();
    mensagem = titulo->Mensagem();
    boleto->AdicionarMensagensPadroes(titulo, mensagem);

    AForm.CarregaLogo(b.Element(QStringLiteral("imgBanco2")));

    // A generic helper so that both plain strings and the multi-part values from the Partes*
    // helpers can be assigned by element name.
    const auto texto = [&b](const char* nome, const auto& valor) { b.Element(QLatin1String(nome)).SetText(valor); };
    texto("txtNumeroBanco2", campos.numeroBanco);
    texto("lblLocalPagto", titulo->LocalPagamento());
    // A due date of zero or less prints as an empty field instead of a formatted date.
    texto("txtDataVencimento2", titulo->Vencimento() > 0 ? Data(titulo->Vencimento()) : QString());
    texto("txtNomeCedente2", PartesLinhaCedente(*boleto->Cedente()));
    texto("txtCodigoCedente2", campos.codigoCedente);
    texto("txtDataDocumento2", Data(titulo->DataDocumento()));
    texto("txtNumeroDocumento2", titulo->NumeroDocumento());
    texto("txtEspecieDoc2", titulo->EspecieDoc());
    texto("txtAceite2", AForm.BoletoFC()->DefineAceiteImpressao(titulo));
    // When the processing date is zero, a default-constructed cob::Date is formatted instead.
    texto("txtDataProcessamento2",
          Data(titulo->DataProcessamento() == 0 ? cob::Date() : titulo->DataProcessamento()));
    texto("txtNossoNumero2", campos.nossoNumero);
    texto("txtUsoBanco2", titulo->UsoBanco());
    texto("txtCarteira2", campos.carteira);
    // An empty or all-blank currency kind prints as "R$"; otherwise the stored text is printed
    // untrimmed.
    texto("txtEspecie2", titulo->EspecieMod().trimmed().isEmpty() ? QStringLiteral("R$") : titulo->EspecieMod());
    // A document value that is zero or negative (not greater than a default Money) leaves the
    // field blank.
    texto("txtValorDocumento2", titulo->ValorDocumento() > Money() ? Dinheiro(titulo->ValorDocumento()) : QString());
    // txtCIP1 sits on the slip band and is not in the slip's copy list, so this is where it gets
    // its text, found through the report rather than through b.
    ARelatorio.Element(QStringLiteral("txtCIP1")).SetText(banco->CIP());
    texto("txtNomePagador2", sacado.NomeSacado());
    texto("txtEndPagador2", PartesEnderecoSacado(sacado));
    texto("txtCpfCnpjPagador2", FormatarCNPJouCPF(sacado.CNPJCPF()));
    texto("txtNomeSacadorAval2", PartesLinhaAvalista(*sacado.SacadoAvalista()));
    texto("txtEndSacadorAval2", PartesLinhaEnderecoAvalista(*sacado.SacadoAvalista()));
    // Also passes how many leading lines come from the title itself; any lines after them were
    // appended by AdicionarMensagensPadroes.
    b.Element(QStringLiteral("txtInstrucoes2")).SetLines(mensagem, titulo->Mensagem().size());
    const QStringList& orientacoes = banco->OrientacoesBanco();
    b.Element(QStringLiteral("txtOrientacoesBanco")).SetLines(orientacoes);
    // The divider next to the bank's guidance is hidden when the bank has no guidance lines, so an
    // empty column has no bar beside it.
    b.Element(QStringLiteral("rlBarraOrientbanco")).SetVisible(!orientacoes.isEmpty());
    // The beneficiary's address is set last; the slip's handler copies it into txtEndCedente1.
    texto("txtEndCedente", PartesEnderecoCedente(cedente));
  };
}

}  // namespace cob::layouts
