// The printed lines split into the parts a fixed box cuts in order: the
// parts joined are the line, each anchor opens a part with the blanks and
// signs before it, and what the payer and cashier need holds out longest.
#include "print/layouts/TextosBoleto.h"

#include "boleto/modelo/CobTitulo.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace cob::layouts;
using namespace cob::report;

QString Descrito(const TTextParts& partes) {
  QStringList d;
  for (const TTextPart& p : partes) d << QStringLiteral("%1:[%2]").arg(p.keep).arg(p.text);
  return d.join(QLatin1Char(' '));
}

TEST(TextosBoletoPartes, AnchorsOpenPartsFromTheEnd) {
  struct Case {
    const char* name;
    QString texto;
    int inicio;
    std::vector<std::pair<QString, int>> ancoras;
    const char* esperado;
  };
  const QString endereco = QStringLiteral("Rua Centro 12 - Centro, Porto Alegre / RS - 90010-000");
  const Case cases[] = {
      {"name and CNPJ: the separator goes with the number", QStringLiteral("Sindicato - CNPJ: 11.222.333/0001-81"),
       kpCutFirst, {{QStringLiteral("CNPJ: "), kpKeep}}, "0:[Sindicato] 2:[ - CNPJ: 11.222.333/0001-81]"},
      // The district's name also in the street: the last one before the city is taken.
      {"address", endereco, kpCutFirst, {{QStringLiteral("Centro"), kpCutNext}, {QStringLiteral("Porto Alegre"), kpKeep}},
       "0:[Rua Centro 12] 1:[ - Centro] 2:[, Porto Alegre / RS - 90010-000]"},
      {"an empty anchor opens nothing", endereco, kpCutFirst, {{QString(), kpCutNext}, {QStringLiteral("Porto Alegre"), kpKeep}},
       "0:[Rua Centro 12 - Centro] 2:[, Porto Alegre / RS - 90010-000]"},
      {"an anchor not found opens nothing", endereco, kpCutFirst, {{QStringLiteral("Canoas"), kpKeep}},
       "0:[Rua Centro 12 - Centro, Porto Alegre / RS - 90010-000]"},
      {"an anchor at the start: no empty part", QStringLiteral(" - CNPJ: 1"), kpCutFirst,
       {{QStringLiteral("CNPJ: "), kpKeep}}, "2:[ - CNPJ: 1]"},
      {"the start holding out", QStringLiteral("CEP: 90010-000, Centro, Porto Alegre RS"), kpKeep,
       {{QStringLiteral("Centro"), kpCutFirst}, {QStringLiteral("Porto Alegre"), kpKeep}},
       "2:[CEP: 90010-000] 0:[, Centro] 2:[, Porto Alegre RS]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTextParts partes;
    switch (c.ancoras.size()) {
      case 1: partes = Partes(c.texto, c.inicio, {c.ancoras[0]}); break;
      case 2: partes = Partes(c.texto, c.inicio, {c.ancoras[0], c.ancoras[1]}); break;
      default: FAIL();
    }
    EXPECT_EQ(Joined(partes), c.texto);
    EXPECT_EQ(Descrito(partes), QString::fromUtf8(c.esperado));
  }
}

// Every address is built from pieces that say what they are: the street
// line gives first, the district next, the city after them, state and CEP
// last, wherever each piece stands in the line; neighbours that hold out
// alike are one part, and an empty piece opens none.
TEST(TextosBoletoPartes, AddressPiecesHoldOutByWhatTheyAre) {
  struct Case {
    const char* name;
    TTextParts partes;
    const char* esperado;
  };
  const QString rua = QStringLiteral("Rua A");
  const Case cases[] = {
      {"CEP before the district (receipt of the detailed invoice)",
       EnderecoEmPartes({{peRua, {}, rua},
                         {peRua, QStringLiteral(" "), QStringLiteral("1")},
                         {peCEP, QStringLiteral("  "), QStringLiteral("90010-000"), QStringLiteral("CEP: ")},
                         {peBairro, QStringLiteral(", "), QStringLiteral("Centro")},
                         {peCidade, QStringLiteral(", "), QStringLiteral("Canoas")},
                         {peUF, QStringLiteral(" "), QStringLiteral("RS")}}),
       "0:[Rua A 1] 3:[  CEP: 90010-000] 1:[, Centro] 2:[, Canoas] 3:[ RS]"},
      {"phone after the CEP: holds out like the city",
       EnderecoEmPartes({{peRua, {}, rua},
                         {peCidade, QStringLiteral(", "), QStringLiteral("Canoas")},
                         {peUF, QStringLiteral("/"), QStringLiteral("RS")},
                         {peCEP, QStringLiteral(" "), QStringLiteral("92010-260")},
                         {peFone, QStringLiteral(" "), QStringLiteral("5133334444"), QStringLiteral("Fone: ")}}),
       "0:[Rua A] 2:[, Canoas] 3:[/RS 92010-260] 2:[ Fone: 5133334444]"},
      {"empty street and district: the city opens the line without its separator",
       EnderecoEmPartes({{peRua, {}, QStringLiteral("  ")},
                         {peBairro, QStringLiteral(" - "), QString()},
                         {peCidade, QStringLiteral(", "), QStringLiteral("Canoas")},
                         {peUF, QStringLiteral(" / "), QStringLiteral("RS")}}),
       "2:[Canoas] 3:[ / RS]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Descrito(c.partes), QString::fromUtf8(c.esperado));
  }
}

TEST(TextosBoletoPartes, PayerAndGuarantorLinesKeepTheirDocumentsAndCity) {
  TCobSacado sacado;
  sacado.SetNomeSacado(QStringLiteral("Companhia - CNPJ Ltda"));
  sacado.SetLogradouro(QStringLiteral("Rua A"));
  sacado.SetNumero(QStringLiteral("1"));
  sacado.SetBairro(QStringLiteral("Centro"));
  sacado.SetCidade(QString());  // no city: the state and CEP stay
  sacado.SetUF(QStringLiteral("RS"));
  sacado.SetCEP(QStringLiteral("90010-000"));
  const TTextParts endereco = PartesEnderecoSacado(sacado);
  EXPECT_EQ(Joined(endereco), QStringLiteral("Rua A 1 - Centro / RS - 90010-000"));
  ASSERT_FALSE(endereco.empty());
  EXPECT_EQ(endereco.back().keep, kpKeepLast);
  EXPECT_TRUE(endereco.back().text.endsWith(QStringLiteral("RS - 90010-000")));
  EXPECT_FALSE(endereco.back().text.contains(QStringLiteral("Centro")));

  // With a city, the city gives before the state and CEP.
  sacado.SetCidade(QStringLiteral("Santo Antônio da Patrulha"));
  EXPECT_EQ(Descrito(PartesEnderecoSacado(sacado)),
            QStringLiteral("0:[Rua A 1] 1:[ - Centro] 2:[, Santo Antônio da Patrulha] 3:[ / RS - 90010-000]"));
  sacado.SetUF(QString());
  EXPECT_EQ(Descrito(PartesEnderecoSacado(sacado)),
            QStringLiteral("0:[Rua A 1] 1:[ - Centro] 2:[, Santo Antônio da Patrulha] 3:[ - 90010-000]"));

  TCobSacadoAvalista& avalista = *sacado.SacadoAvalista();
  avalista.SetNomeAvalista(QStringLiteral("Federação - CNPJ: falso"));
  avalista.SetPessoa(pJuridica);
  avalista.SetCNPJCPF(QStringLiteral("11222333000181"));
  const TTextParts linha = PartesLinhaAvalista(avalista);
  EXPECT_EQ(Joined(linha), LinhaAvalista(avalista));
  EXPECT_EQ(Descrito(linha), QStringLiteral("0:[Federação - CNPJ: falso] 3:[ - CNPJ:  11.222.333/0001-81]"));
  avalista.SetNomeAvalista(QString());
  EXPECT_TRUE(Joined(PartesLinhaAvalista(avalista)).isEmpty());
  EXPECT_TRUE(PartesLinhaEnderecoAvalista(avalista).empty());
}

}  // namespace
