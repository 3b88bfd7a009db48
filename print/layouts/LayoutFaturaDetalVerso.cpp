/*
 * Builds the rlVerso band from the kVerso element table and fills it for one title.
 * CriarBandaVerso is called once, while the report is built; PreencherVerso is called on that same
 * band for each title to be printed. The page repeats the beneficiary's logo and trade name in two
 * blocks, one above each dotted fold line. The lower part holds the payer as addressee, the
 * beneficiary as sender, and the postal return boxes, whose texts are fixed in the table.
 */
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "print/layouts/LayoutFaturaDetal.h"
#include "print/layouts/OutrosLayouts.h"
#include "print/layouts/TextosBoleto.h"
#include "print/layouts/TextosTitulo.h"

namespace cob::layouts {

using namespace report;

namespace {

// The addressee's and the sender's lines keep to the inside of their
// frames: they fit there (TextFitting.h) instead of running across them.
constexpr TElementRow kVerso[] = {
    {"imgVersoBancoTopDet", ekImage, {42, 78, 161, 42}, 0, efScaled},
    {"txtEmpNome", ekLabel, {208, 90, 520, 22}, 16, kFixo},
    {"imgVersoBancoTopDet2", ekImage, {42, 382, 161, 42}, 0, efScaled},
    {"txtEmpNome2", ekLabel, {208, 394, 520, 22}, 16, kFixo},
    {"txtDestinatarioNome", ekLabel, {56, 490, 486, 16}, 13, kFixo},
    {"txtDestinatarioEndereco", ekLabel, {56, 511, 660, 16}, 13, kFixo},
    {"txtDestinatarioBairro", ekLabel, {56, 535, 660, 16}, 13, kFixo},
    {"txtDestinatarioCidade", ekLabel, {56, 559, 660, 16}, 13, kFixo},
    {"txtDestinatarioCEP", ekLabel, {56, 583, 660, 16}, 13, kFixo},
    {"RLLabel199", ekLabel, {20, 740, 722, 22}, 16, kCentro, "Remetente"},
    {"txtRemententeNome", ekLabel, {48, 775, 486, 16}, 13, kFixo},
    {"txtRemetenteEndereco", ekLabel, {48, 796, 680, 16}, 13, kFixo},
    {"txtRemetenteBairro", ekLabel, {48, 820, 680, 16}, 13, kFixo},
    {"txtRemetenteCidade", ekLabel, {48, 844, 680, 16}, 13, kFixo},
    {"txtRemetenteCep", ekLabel, {48, 868, 680, 16}, 13, kFixo},
    {"RLLabel214", ekLabel, {23, 895, 714, 22}, 16, kCentro, "Para uso dos Correios"},
    {"RLLabel228", ekLabel, {477, 925, 256, 16}, 11, kCentro, "Reintegrado ao Serviço Postal em:"},
    {"RLLabel216", ekLabel, {61, 931, 51, 14}, 11, 0, "Mudou-se"},
    {"RLLabel223", ekLabel, {269, 931, 75, 14}, 11, 0, "Não procurado"},
    {"RLLabel219", ekLabel, {61, 952, 107, 14}, 11, 0, "Endereço insuficiente"},
    {"RLLabel224", ekLabel, {269, 952, 44, 14}, 11, 0, "Ausente"},
    {"RLLabel231", ekLabel, {580, 959, 48, 24}, 21, efBold | efCentre, "/     /"},
    {"RLLabel221", ekLabel, {61, 973, 120, 14}, 11, 0, "Não existe o nº indicado"},
    {"RLLabel225", ekLabel, {269, 973, 43, 14}, 11, 0, "Falecido"},
    {"RLLabel233", ekLabel, {478, 986, 254, 16}, 11, kCentro, "Responsável / Visto"},
    {"RLLabel220", ekLabel, {61, 994, 72, 14}, 11, 0, "Desconhecido"},
    {"RLLabel226", ekLabel, {269, 994, 160, 14}, 11, 0, "Inf. escrita pelo porteiro / síndico"},
    {"RLLabel222", ekLabel, {61, 1015, 52, 14}, 11, 0, "Recusado"},
    {"RLDraw180", ekHLine, {-2, 346, 790, 16}, 0, efDotted},
    {"RLDraw179", ekHLine, {-2, 720, 790, 16}, 0, efDotted},
    {"RLDraw177", ekFrame, {18, 23, 728, 296}},
    {"RLDraw175", ekFrame, {16, 371, 728, 324}},
    {"RLDraw176", ekFrame, {30, 480, 698, 134}},
    {"RLDraw162", ekFrame, {19, 765, 719, 125}},
    {"RLDraw163", ekFrame, {20, 918, 719, 124}},
    {"RLDraw174", ekFrame, {471, 918, 268, 124}},
    {"RLDraw164", ekFrame, {27, 929, 28, 18}},
    {"RLDraw169", ekFrame, {235, 929, 28, 18}},
    {"RLDraw165", ekFrame, {27, 950, 28, 18}},
    {"RLDraw170", ekFrame, {235, 950, 28, 18}},
    {"RLDraw167", ekFrame, {27, 971, 28, 18}},
    {"RLDraw171", ekFrame, {235, 971, 28, 18}},
    {"RLDraw178", ekFrame, {471, 985, 268, 57}},
    {"RLDraw166", ekFrame, {27, 992, 28, 18}},
    {"RLDraw172", ekFrame, {235, 992, 28, 18}},
    {"RLDraw168", ekFrame, {27, 1013, 28, 18}},
    {"RLDraw173", ekFrame, {235, 1013, 28, 18}},
};

}  // namespace

// The returned band is the one PreencherVerso expects as AVerso, so the caller keeps this
// reference for filling.
TReportBand& CriarBandaVerso(TReport& ARelatorio) {
  // The 768 x 1049 band holds every row of kVerso; the lowest frames, RLDraw163 and RLDraw174, end
  // at y 918 + 124 = 1042.
  TReportBand& banda = ARelatorio.AddBand(QStringLiteral("rlVerso"), 768, 1049);
  // All elements come from the table, so the names that PreencherVerso looks up must match these
  // rows exactly.
  banda.AddElements(kVerso);
  // Hidden only after its elements are in place; visibility belongs to the band, so one call
  // covers all of them.
  banda.SetVisible(false);
  return banda;
}

void PreencherVerso(TReportBand& AVerso, const TCobTitulo& ATitulo, const TCobCedente& ACedente) {
  // Looks each element up by name and sets its text; the names are used as the table spells them,
  // e.g. txtRemententeNome.
  const auto texto = [&AVerso](const char* nome, const auto& valor) {
    AVerso.Element(QLatin1String(nome)).SetText(valor);
  };
  // The same logo goes into both image slots: the upper copy at y 78 and the lower one at y 382,
  // below the dotted line RLDraw180 at y 346.
  CarregaLogoEmpresa(ATitulo, AVerso.Element(QStringLiteral("imgVersoBancoTopDet")));
  texto("txtEmpNome", ACedente.FantasiaCedente());
  CarregaLogoEmpresa(ATitulo, AVerso.Element(QStringLiteral("imgVersoBancoTopDet2")));
  texto("txtEmpNome2", ACedente.FantasiaCedente());

  // Precondition: the title's Sacado() must not be null, since it is dereferenced here with no
  // check.
  const TCobSacado& sacado = *ATitulo.Sacado();
  texto("txtDestinatarioNome", sacado.NomeSacado());
  // The street line joins three parts, all of kind peRua; the first has no separator and the
  // number and complement each get two spaces, so Logradouro "Rua A", Numero "10" and Complemento
  // "Ap 2" are meant to read as "Rua A  10  Ap 2".
  texto("txtDestinatarioEndereco", EnderecoEmPartes({{peRua, {}, sacado.Logradouro()},
                                                     {peRua, QStringLiteral("  "), sacado.Numero()},
                                                     {peRua, QStringLiteral("  "), sacado.Complemento()}}));
  texto("txtDestinatarioBairro", sacado.Bairro());
  // City and UF share one line with a single space before the UF.
  texto("txtDestinatarioCidade",
        EnderecoEmPartes({{peCidade, {}, sacado.Cidade()}, {peUF, QStringLiteral(" "), sacado.UF()}}));
  texto("txtDestinatarioCEP", sacado.CEP());

  // The name line is the trade name, two spaces and the phone; the phone is also passed as a part
  // marked kpKeep and the whole line as kpCutFirst, so which text gives way in a narrow frame is
  // settled inside Partes.
  texto("txtRemententeNome", Partes(ACedente.FantasiaCedente() + QStringLiteral("  ") + ACedente.Telefone(), kpCutFirst,
                                    {{ACedente.Telefone(), kpKeep}}));
  // Unlike the payer's street, which is assembled here, the sender's street comes ready from
  // PartesRuaCedente.
  texto("txtRemetenteEndereco", PartesRuaCedente(ACedente));
  texto("txtRemetenteBairro", ACedente.Bairro());
  texto("txtRemetenteCidade",
        EnderecoEmPartes({{peCidade, {}, ACedente.Cidade()}, {peUF, QStringLiteral(" "), ACedente.UF()}}));
  texto("txtRemetenteCep", ACedente.CEP());
}

}  // namespace cob::layouts
