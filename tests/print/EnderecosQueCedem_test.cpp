// Every address every layout prints gives way in one order when its box is
// too small for it: the street line first, then the district, then the
// city; the state and the CEP last. Each layout is printed with a long
// street and with a long city for the beneficiary, the payer and the
// guarantor, and every box that prints a piece of one of their addresses is
// read back from the pages.
#include "BoletoImpressoFixture.h"
#include "print/CobBoletoFCReportFr.h"
#include "support/QtPrinters.h"

#include <QRegularExpression>
#include <map>
#include <set>
#include <type_traits>

namespace {

using namespace boletoimpresso;
using cob::report::TReport;

QString Corrido(QString texto) {
  return texto.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// `inicio` followed by `palavras` repeated, whole words up to `tamanho`
// characters.
QString Longo(const QString& inicio, const QString& palavras, int tamanho) {
  QString texto = inicio;
  while (texto.size() <= tamanho) texto += QLatin1Char(' ') + palavras;
  return texto.left(texto.lastIndexOf(QLatin1Char(' '), tamanho));
}

// One person's address; every value is its own, so a box shows whose
// address it prints.
struct TEndereco {
  const char* quem;
  QString rua, numero, complemento, bairro, cidade, uf, cep;
};

// Longer than any box's line holds at the smallest face, so that every
// fixed box must cut what gives first.
constexpr int kRuaLonga = 200;
constexpr int kCidadeLonga = 120;
const QString kMaisRua = QStringLiteral("Edifício Comercial Açoriano Conjunto Empresarial");
const QString kMaisCidade = QStringLiteral("do Alto Sertão da Serra Geral");

QString Q(const char* texto) { return QString::fromUtf8(texto); }

const TEndereco kCedente = {"beneficiário", Q("Rua Tiradentes"), Q("1187"), Q("Sala 204"),
                            Q("Niterói"),      Q("Canoas"),         Q("RS"),   Q("92010-260")};
const TEndereco kSacado = {"pagador",      Q("Rua Quinze de Novembro"), Q("321"), Q("Bloco B"),
                           Q("Bucarein"),  Q("Joinville"),              Q("SC"),  Q("89201-600")};
const TEndereco kAvalista = {"avalista", Q("Rua Marechal Deodoro"), Q("45"), QString(),
                             Q("Mercês"), Q("Curitiba"),             Q("PR"), Q("80045-150")};

// The address with its street or its city made long.
TEndereco Alongado(TEndereco e, bool ruaLonga, bool cidadeLonga) {
  if (ruaLonga) e.rua = Longo(e.rua, kMaisRua, kRuaLonga);
  if (cidadeLonga) e.cidade = Longo(e.cidade, kMaisCidade, kCidadeLonga);
  return e;
}

template <typename T>
void Preencher(T& a, const TEndereco& e) {
  a.SetLogradouro(e.rua);
  if constexpr (std::is_same_v<T, TCobCedente>)
    a.SetNumeroRes(e.numero);
  else
    a.SetNumero(e.numero);
  a.SetComplemento(e.complemento);
  a.SetBairro(e.bairro);
  a.SetCidade(e.cidade);
  a.SetUF(e.uf);
  a.SetCEP(e.cep);
}

// The pieces of an address in the order they give way; the state and the
// CEP give last and together.
enum TPedaco { kRua, kBairro, kCidade, kUF, kCEP, kPedacos };
constexpr const char* kNomePedaco[] = {"rua", "bairro", "cidade", "UF", "CEP"};
static_assert(std::size(kNomePedaco) == kPedacos);

// Whether `texto` holds the piece whole.
bool Contem(const QString& texto, const TEndereco& e, int pedaco) {
  switch (pedaco) {
    case kRua: return texto.contains(Corrido(e.rua));
    case kBairro: return texto.contains(e.bairro);
    case kCidade: return texto.contains(Corrido(e.cidade));
    case kUF: return texto.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(e.uf)));
    default: return texto.contains(e.cep);
  }
}

// The boxes that print a piece of somebody's address, by layout (copies of
// another box included): a box found that is not listed, or listed and not
// found, fails.
struct TLayout {
  TCobBolLayOut layout;
  const char* nome;
  std::set<QString> caixas;
};

const TLayout kLayouts[] = {
    {lPadrao, "lPadrao",
     {"txtEndCedente", "txtEndCedente1", "txtEndPagador2", "txtEndPagador3", "txtEndSacadorAval2",
      "txtEndSacadorAval3"}},
    {lCarne, "lCarne", {"txtEndCedenteCarne", "memoEndCedenteCarne", "mmEndSacadoCarne", "mmNomeSacadorAval4"}},
    {lFatura, "lFatura",
     {"txtEndCedente", "txtEndCedente1", "txtEndPagador2", "txtEndPagador3", "txtEndSacadorAval2",
      "txtEndSacadorAval3"}},
    {lPadraoEntrega, "lPadraoEntrega",
     {"txtEndCedente", "txtEndCedente1", "txtEndPagador2", "txtEndPagador3", "txtEndSacadorAval2",
      "txtEndSacadorAval3"}},
    {lReciboTopo, "lReciboTopo", {"txtEndCedenteRecTop1", "txtEnderecoSacadoRecTop1", "txtCidadeSacadoRecTop1"}},
    {lPadraoEntrega2, "lPadraoEntrega2",
     {"rlmCedente5", "rlmPagador5", "txtEndCedente", "txtEndCedente1", "txtEndPagador2", "txtEndPagador3",
      "txtEndSacadorAval2", "txtEndSacadorAval3"}},
    {lFaturaDetal, "lFaturaDetal",
     {"txtEnderecoCedenteTopDet", "txtCidadeCedenteTopDet", "txtEnderecoSacadoTopDet", "txtCidadeSacadoTopDet",
      "txtEndCedenteRecPagDet", "txtEndPagadorRecPagDet", "txtEndCedenteDet", "txtEnderecoSacadoDet",
      "txtCidadeSacadodet", "txtDestinatarioEndereco", "txtDestinatarioBairro", "txtDestinatarioCidade",
      "txtDestinatarioCEP", "txtRemetenteEndereco", "txtRemetenteBairro", "txtRemetenteCidade", "txtRemetenteCep"}},
    {lTermica80mm, "lTermica80mm", {"lTertxtEndCedente", "lTerMemoCedente", "lTertxtEndPagador"}},
    {lPadraoPIX, "lPadraoPIX",
     {"txtEnderecoPIX", "txtEndCedente", "txtEndCedente1", "txtEndPagador2", "txtEndPagador3", "txtEndSacadorAval2",
      "txtEndSacadorAval3"}},
    {lPrestaServicos, "lPrestaServicos",
     {"txtEnderecoCedenteTopServicos", "txtEnderecoSacadoTopServicos", "txtEnderecoSacadoServicos",
      "txtCidadeSacadoServicos"}},
    {lCarneA5, "lCarneA5",
     {"txtEnderecoPagador1CA5", "txtEnderecoCedente1CA5", "txtEnderecoCedente2CA5", "txtEnderecoPagador2CA5",
      "txtLogradouro2CA5"}},
};
static_assert(std::size(kLayouts) == kBolLayOutCount);

class EnderecosQueCedem : public BoletoImpresso {};

TEST_F(EnderecosQueCedem, RuaBairroECidadeCedemAntesDeUFeCEPEmTodaCaixaDeTodoLayout) {
  struct TCaso {
    const char* nome;
    bool ruaLonga;
    bool cidadeLonga;
  };
  const TCaso casos[] = {{"rua longa", true, false}, {"cidade longa", false, true}};
  TCobSacado& sacado = *titulo->Sacado();
  sacado.SacadoAvalista()->SetNomeAvalista(QStringLiteral("Federação Exemplo"));
  sacado.SacadoAvalista()->SetPessoa(pJuridica);
  sacado.SacadoAvalista()->SetCNPJCPF(QStringLiteral("11222333000181"));
  titulo->SetVerso(true);  // the detailed invoice's back page: addressee and sender
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const TEndereco enderecos[] = {Alongado(kCedente, caso.ruaLonga, caso.cidadeLonga),
                                   Alongado(kSacado, caso.ruaLonga, caso.cidadeLonga),
                                   Alongado(kAvalista, caso.ruaLonga, caso.cidadeLonga)};
    Preencher(*boleto.Cedente(), enderecos[0]);
    Preencher(sacado, enderecos[1]);
    Preencher(*sacado.SacadoAvalista(), enderecos[2]);
    int cortadas = 0;
    for (const TLayout& l : kLayouts) {
      SCOPED_TRACE(l.nome);
      impressora.SetLayOut(l.layout);
      auto form = std::make_unique<TCobBoletoFCReportFr>(&impressora);
      TReport& r = form->Relatorio(l.layout);
      ASSERT_TRUE(r.Prepare());
      // What each element printed, over every page, and whether it was cut.
      std::map<QString, QStringList> impresso;
      std::set<QString> cortados;
      for (int p = 0; p < r.Pages().Count(); ++p)
        for (const auto& item : r.Pages().Page(p).items) {
          if (item.kind != cob::report::pkText) continue;
          impresso[item.source] << item.text;
          if (item.flags & cob::report::pfCut) cortados.insert(item.source);
        }
      std::set<QString> caixas;
      for (const auto& banda : r.Bands()) {
        if (!banda->Visible()) continue;
        for (const auto& e : banda->Elements()) {
          if (!e->Visible() || e->Kind() != cob::report::ekLabel && e->Kind() != cob::report::ekMemo) continue;
          const QString texto = Corrido(e->Text());
          const QString lido = Corrido(impresso[e->Name()].join(QLatin1Char(' ')));
          for (const TEndereco& endereco : enderecos) {
            // The pieces of this address the box's text holds.
            bool tem[kPedacos];
            bool algum = false;
            for (int p = 0; p < kPedacos; ++p) algum |= tem[p] = Contem(texto, endereco, p);
            if (!algum) continue;
            SCOPED_TRACE(testing::Message() << e->Name().toStdString() << " (" << endereco.quem
                                            << "): " << lido.toStdString());
            caixas.insert(e->Name());
            if (cortados.count(e->Name())) ++cortadas;
            for (int p = kUF; p < kPedacos; ++p)
              if (tem[p]) EXPECT_TRUE(Contem(lido, endereco, p)) << kNomePedaco[p];
            if (caso.ruaLonga && tem[kCidade]) EXPECT_TRUE(Contem(lido, endereco, kCidade));
            // A piece printed whole: every piece that gives after it is whole.
            for (int p = kRua; p < kPedacos; ++p)
              for (int depois = p + 1; depois < kPedacos; ++depois)
                if (tem[p] && tem[depois] && Contem(lido, endereco, p))
                  EXPECT_TRUE(Contem(lido, endereco, depois))
                      << kNomePedaco[p] << " inteiro, " << kNomePedaco[depois] << " não";
          }
        }
      }
      EXPECT_EQ(caixas, l.caixas);
    }
    EXPECT_GT(cortadas, 20);  // the long pieces did not fit many boxes
  }
}

}  // namespace
