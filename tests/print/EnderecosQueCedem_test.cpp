// Every address every layout prints gives way in one order when its box is
// too small for it: the street line first, then the district, then the
// city; the state and the CEP last. Each layout is printed with a long
// street, a long city, a long district and the other forms of the table
// below for the beneficiary, the payer and the guarantor, and every box that
// prints a piece of one of their addresses is read back from the pages;
// nothing of it may lie outside its box or over another text.
#include "BoletoImpressoFixture.h"
#include "TintaNaPagina.h"
#include "print/CobBoletoFCReportFr.h"
#include "support/QtPrinters.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

namespace {

using namespace boletoimpresso;
using namespace tintanapagina;
using cob::report::TReport;

// The text as a reader reads it: control characters and line or paragraph
// separators are blanks, and blanks and line breaks run together as one.
QString Corrido(QString texto) {
  for (QChar& c : texto)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
        c.category() == QChar::Separator_Paragraph)
      c = QLatin1Char(' ');
  return texto.simplified();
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
constexpr int kBairroLongo = 160;
const QString kMaisBairro = QStringLiteral("Loteamento Jardim das Araucárias Parque Industrial");

QString Q(const char* texto) { return QString::fromUtf8(texto); }

const TEndereco kCedente = {"beneficiário", Q("Rua Tiradentes"), Q("1187"), Q("Sala 204"),
                            Q("Niterói"),      Q("Canoas"),         Q("RS"),   Q("92010-260")};
const TEndereco kSacado = {"pagador",      Q("Rua Quinze de Novembro"), Q("321"), Q("Bloco B"),
                           Q("Bucarein"),  Q("Joinville"),              Q("SC"),  Q("89201-600")};
const TEndereco kAvalista = {"avalista", Q("Rua Marechal Deodoro"), Q("45"), QString(),
                             Q("Mercês"), Q("Curitiba"),             Q("PR"), Q("80045-150")};

void RuaLonga(TEndereco& e) { e.rua = Longo(e.rua, kMaisRua, kRuaLonga); }
void CidadeLonga(TEndereco& e) { e.cidade = Longo(e.cidade, kMaisCidade, kCidadeLonga); }
void BairroLongo(TEndereco& e) { e.bairro = Longo(e.bairro, kMaisBairro, kBairroLongo); }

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

// Whether `texto` (read as Corrido) holds the piece whole; an empty piece
// is held by no text.
bool Contem(const QString& texto, const TEndereco& e, int pedaco) {
  const QString* valores[] = {&e.rua, &e.bairro, &e.cidade, &e.uf, &e.cep};
  const QString valor = Corrido(*valores[pedaco]);
  if (valor.isEmpty()) return false;
  if (pedaco != kUF) return texto.contains(valor);
  // The state stands alone, not inside a word ("RS" in "Cursos").
  return texto.contains(QRegularExpression(QStringLiteral("(^|\\W)%1(\\W|$)").arg(QRegularExpression::escape(valor)),
                                           QRegularExpression::UseUnicodePropertiesOption));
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
  // Each form is made of the person's own values, so that the three
  // addresses stay apart.
  struct TCaso {
    const char* nome;
    std::function<void(TEndereco&)> altera;
    bool ufECepCabem;   // state and CEP short: every box that holds them prints them whole
    bool cidadeCabe;    // the city too, wherever the box holds it
    int minimoCortadas; // boxes that had to cut, at least
    bool todosOsPedacos = true;  // every piece filled: every address box prints
  };
  const QString tab = QStringLiteral("\t");
  const TCaso casos[] = {
      {"rua longa", RuaLonga, true, true, 20},
      {"cidade longa", CidadeLonga, true, false, 20},
      {"bairro longo", BairroLongo, true, true, 20},
      {"sem rua, bairro longo",
       [](TEndereco& e) {
         e.rua = e.numero = e.complemento = QString();
         BairroLongo(e);
       },
       true, true, 20, false},
      {"número e complemento longos",
       [](TEndereco& e) {
         e.numero = Longo(e.numero, QStringLiteral("Fundos"), 40);
         e.complemento = Longo(e.complemento, QStringLiteral("Bloco Norte Conjunto"), 160);
       },
       true, true, 20},
      {"cidade longa com barra",
       [](TEndereco& e) { e.cidade = Longo(e.cidade + QStringLiteral("/Ilha"), kMaisCidade, kCidadeLonga); }, true,
       false, 20},
      {"CEP com letras e sinais, rua longa",
       [](TEndereco& e) {
         e.cep = e.cep.left(2) + QLatin1Char('.') + e.cep.mid(2) + QStringLiteral("/BR-X");
         RuaLonga(e);
       },
       true, true, 20},
      {"UF longa",
       [](TEndereco& e) { e.uf = Longo(e.uf, QStringLiteral("Estado Federado da Região Sul"), 100); }, false, false,
       20},
      {"tudo longo",
       [](TEndereco& e) {
         RuaLonga(e);
         BairroLongo(e);
         CidadeLonga(e);
         e.uf = Longo(e.uf, QStringLiteral("Estado Federado"), 60);
         e.cep = Longo(e.cep, QStringLiteral("Caixa Postal 1234"), 60);
       },
       false, false, 20},
      // A street line of signs only: no letter or digit to keep before an
      // ellipsis.
      {"complemento só de sinais, sem rua",
       [](TEndereco& e) {
         e.rua = e.numero = QString();
         e.complemento = QString(30, QChar(0x2605)) + QString::fromUtf8("🏠🏢🏠🏢🏠🏢🏠🏢🏠🏢🏠🏢🏠🏢🏠🏢🏠🏢🏠🏢") +
                         QString(60, QLatin1Char('-'));
       },
       true, true, 20, false},
      {"emoji e escrita da direita para a esquerda",
       [](TEndereco& e) {
         e.rua = Longo(e.rua + QString::fromUtf8(" 🏠"), QString::fromUtf8("שדרות רוטשילד 🏢 شارع الملك"), kRuaLonga);
         e.bairro += QString::fromUtf8(" مركز");
       },
       true, true, 20},
      {"acentos combinados",
       [](TEndereco& e) {
         e.rua = Longo(e.rua, kMaisRua.normalized(QString::NormalizationForm_D), kRuaLonga);
         e.cidade = e.cidade + QString::fromUtf8(" de São João").normalized(QString::NormalizationForm_D);
       },
       true, true, 20},
      // Every piece with a control character or a separator inside, and a
      // CR or LF at its end.
      {"controles em cada pedaço",
       [tab](TEndereco& e) {
         RuaLonga(e);
         e.rua = e.rua.left(8) + tab + e.rua.mid(8, 10) + QLatin1Char('\n') + e.rua.mid(18) + QLatin1Char('\r');
         e.numero = e.numero.left(2) + QChar(0) + e.numero.mid(2);
         e.complemento = QStringLiteral("Fundos") + QChar(0x2028) + QStringLiteral("Casa") + QLatin1Char('\n');
         e.bairro = QStringLiteral("Vila") + QChar(0x2029) + e.bairro + QChar(0x0B);
         e.cidade = e.cidade + QLatin1Char('\r') + QStringLiteral("Sul") + QChar(0x85);
         e.uf = e.uf + QLatin1Char('\r');
         e.cep = e.cep + QChar(0x0C);
       },
       true, true, 20},
  };
  TCobSacado& sacado = *titulo->Sacado();
  sacado.SacadoAvalista()->SetNomeAvalista(QStringLiteral("Federação Exemplo"));
  sacado.SacadoAvalista()->SetPessoa(pJuridica);
  sacado.SacadoAvalista()->SetCNPJCPF(QStringLiteral("11222333000181"));
  titulo->SetVerso(true);  // the detailed invoice's back page: addressee and sender
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TEndereco enderecos[] = {kCedente, kSacado, kAvalista};
    for (TEndereco& e : enderecos) caso.altera(e);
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
      for (int p = 0; p < r.Pages().Count(); ++p) {
        SCOPED_TRACE(testing::Message() << "página " << p + 1);
        const auto& pagina = r.Pages().Page(p);
        EXPECT_EQ(Sobrepostos(pagina), QStringList());
        EXPECT_EQ(SobreFios(pagina), QStringList());
        EXPECT_EQ(Escondidos(pagina), QStringList());
        EXPECT_EQ(ForaDaPagina(pagina), QStringList());
      }
      // What each element printed, over every page, and whether it was cut.
      std::map<QString, QStringList> impresso;
      std::set<QString> cortados;
      for (int p = 0; p < r.Pages().Count(); ++p)
        for (const auto& item : r.Pages().Page(p).items) {
          if (item.kind != cob::report::pkText) continue;
          impresso[item.source] << item.text;
          // A control character or a separator is drawn as a blank: none
          // reaches the page, where the shaper would end the line at it.
          for (const QChar c : item.text)
            EXPECT_FALSE(c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                         c.category() == QChar::Separator_Paragraph)
                << item.source.toStdString() << ": U+" << std::hex << int(c.unicode());
          if (item.flags & cob::report::pfCut) cortados.insert(item.source);
        }
      std::set<QString> caixas;
      for (const auto& banda : r.Bands()) {
        if (!banda->Visible()) continue;
        for (const auto& e : banda->Elements()) {
          if (!e->Visible() || (e->Kind() != cob::report::ekLabel && e->Kind() != cob::report::ekMemo)) continue;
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
            for (int p = kUF; p < kPedacos; ++p) {
              if (tem[p] && caso.ufECepCabem) {
                EXPECT_TRUE(Contem(lido, endereco, p)) << kNomePedaco[p];
              }
            }
            if (caso.cidadeCabe && tem[kCidade]) {
              EXPECT_TRUE(Contem(lido, endereco, kCidade));
            }
            // A piece printed whole: every piece that gives after it is whole
            // (the state and the CEP give last, in no order between them).
            for (int p = kRua; p < kPedacos; ++p) {
              for (int depois = p + 1; depois < kPedacos; ++depois) {
                if (tem[p] && tem[depois] && p != kUF && Contem(lido, endereco, p)) {
                  EXPECT_TRUE(Contem(lido, endereco, depois))
                      << kNomePedaco[p] << " inteiro, " << kNomePedaco[depois] << " não";
                }
              }
            }
          }
        }
      }
      // An empty street leaves the boxes that print only the street line
      // empty.
      if (caso.todosOsPedacos)
        EXPECT_EQ(caixas, l.caixas);
      else
        EXPECT_TRUE(std::includes(l.caixas.begin(), l.caixas.end(), caixas.begin(), caixas.end()));
    }
    EXPECT_GT(cortadas, caso.minimoCortadas);  // the long pieces did not fit many boxes
  }
}

}  // namespace
