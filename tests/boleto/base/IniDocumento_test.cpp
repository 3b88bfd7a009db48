#include "boleto/base/IniDocumento.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "boleto/IniTeste.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

namespace {

using cob::IniDocumento;

// One document with the quirks the parser must take in.
const QString kDocumento = QStringLiteral(
    "chave=antes de qualquer secao\r\n"
    "; comentario\r\n"
    "  [ Cedente ]  \r\n"
    "  Nome  =  Sindicato  \r\n"
    "Vazia=\r\n"
    "   ; comentario recuado\r\n"
    "\r\n"
    "linha sem igual\n"
    "Nome=segunda vez\r"
    "Igualdade= a=b \n"
    "[Banco]\r\n"
    "Numero=748\r\n"
    "[CEDENTE]\r\n"
    "UF=RS\r\n");

TEST(IniDocumento, ParsesSectionsKeysAndValues) {
  const IniDocumento d(kDocumento);
  struct Caso {
    const char* secao;
    const char* chave;
    std::optional<QString> valor;
  };
  const Caso casos[] = {
      {"Cedente", "Nome", QStringLiteral("Sindicato")},      // blanks around key and value dropped
      {"cedente", "NOME", QStringLiteral("Sindicato")},      // names without regard to case
      {" CEDENTE ", " nome ", QStringLiteral("Sindicato")},  // names looked up trimmed
      {"Cedente", "Vazia", QString()},                       // present with an empty value
      {"Cedente", "Igualdade", QStringLiteral("a=b")},       // split at the first "="
      {"Cedente", "UF", QStringLiteral("RS")},               // a section named again is the same
      {"Banco", "Numero", QStringLiteral("748")},
      {"Cedente", "linha sem igual", std::nullopt},          // no "=": no key
      {"Cedente", "; comentario recuado", std::nullopt},
      {"Cedente", "chave", std::nullopt},                    // lines before any section dropped
      {"Banco", "Nome", std::nullopt},
      {"Conta", "Conta", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.secao) + "/" + c.chave);
    EXPECT_EQ(d.Valor(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave)), c.valor);
    EXPECT_EQ(d.ExisteChave(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave)), c.valor.has_value());
  }
  EXPECT_EQ(d.Secoes(), QStringList({"Cedente", "Banco"}));
  EXPECT_TRUE(d.ExisteSecao("BANCO"));
  EXPECT_FALSE(d.ExisteSecao("Titulo1"));
}

TEST(IniDocumento, TypedReadsTakeTheDefaultOrRefuse) {
  const IniDocumento d(QStringLiteral(
      "[S]\nInt=42\nNeg=-7\nHex=0x1F\nDolar=$10\nTexto=abc\nVazio=\nGrande=99999999999\n"
      "Num=1234,5\nPonto=1234.5\nGrupo=1.234,5\nExp=1,5E3\nDinheiro=R$ 1.234,56\nMeioCentavo=0,00005\n"
      "Data=05/03/2024\nDataCurta= 5/3/2024 \nDataRuim=31/02/2024\nDataIso=2024-03-05\n"));
  const QString sem = QStringLiteral("(recusado)");
  // The value read, or sem when it is refused with the message naming
  // section, key and value.
  auto lido = [&](const char* AChave, const QString& AMotivo, const std::function<QString()>& ALer) {
    try {
      return ALer();
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), CobErros::kIniValorRecusado.arg("S", AChave, AMotivo + u'"' +
                                                              d.Valor("S", AChave).value_or("?") + u'"'));
      return sem;
    }
  };
  struct Caso {
    const char* chave;
    QString inteiro, numero, dinheiro, data;
  };
  const QString marco = teste::D(cob::EncodeDate(2024, 3, 5));
  const QString padrao = QStringLiteral("padrão");
  const Caso casos[] = {
      {"Int", "42", "42", "42", sem},
      {"Neg", "-7", "-7", "-7", sem},
      {"Hex", "31", sem, sem, sem},
      {"Dolar", "16", sem, sem, sem},
      {"Texto", sem, sem, sem, sem},
      {"Vazio", padrao, padrao, padrao, padrao},  // present, but empty: the default
      {"Falta", padrao, padrao, padrao, padrao},
      {"Grande", sem, "99999999999", "99999999999", sem},
      {"Num", sem, "1234.5", "1234.5", sem},
      {"Ponto", sem, sem, sem, sem},  // a decimal point is no Brazilian number
      {"Grupo", sem, "1234.5", "1234.5", sem},
      {"Exp", sem, "1500", "1500", sem},
      {"Dinheiro", sem, "1234.56", "1234.56", sem},
      {"MeioCentavo", sem, "5e-05", "0", sem},  // money keeps four decimals, halves to even
      {"Data", sem, sem, sem, marco},
      {"DataCurta", sem, sem, sem, marco},
      {"DataRuim", sem, sem, sem, sem},
      {"DataIso", sem, sem, sem, sem},
  };
  const double kPadrao = -1;
  auto n = [&](double v) { return v == kPadrao ? padrao : teste::N(v); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    EXPECT_EQ(lido(c.chave, CobErros::kNumeroInteiroInvalido,
                   [&] { return n(d.LerInteiro("S", c.chave, int(kPadrao))); }),
              c.inteiro);
    EXPECT_EQ(lido(c.chave, CobErros::kNumeroInvalido, [&] { return n(d.LerNumero("S", c.chave, kPadrao)); }),
              c.numero);
    EXPECT_EQ(lido(c.chave, CobErros::kValorMonetarioInvalido,
                   [&] { return n(d.LerDinheiro("S", c.chave, cob::Money::FromDouble(kPadrao)).ToDouble()); }),
              c.dinheiro);
    EXPECT_EQ(lido(c.chave, CobErros::kDataInvalida, [&] {
                const cob::TDateTime data = d.LerData("S", c.chave, kPadrao);
                return data == kPadrao ? padrao : teste::D(data);
              }),
              c.data);
  }
  EXPECT_TRUE(d.LerBooleano("S", "Neg", false));
  EXPECT_TRUE(d.LerBooleano("S", "Int", false));
  EXPECT_TRUE(d.LerBooleano("S", "Vazio", true));
  EXPECT_FALSE(d.LerBooleano("S", "Falta", false));
  EXPECT_EQ(d.LerTexto("S", "Falta", "padrão"), "padrão");
  EXPECT_EQ(d.LerTexto("S", "Vazio", "padrão"), "");
}

TEST(IniDocumento, WritesInPlaceAndAppends) {
  IniDocumento d(QStringLiteral("[Extra]\nA=1\n[cedente]\nnome=Antigo\nlinha solta\nUF=SP\n"));
  d.GravarTexto("CEDENTE", "Nome", "Novo");
  d.GravarTexto("CEDENTE", "CEP", "90010000");
  d.GravarTexto("Conta", "Conta", "12345");
  d.GravarTexto("Conta", "Nota", "quebra\r\n[Titulo1]\rNumeroDocumento=X\nfim");
  EXPECT_EQ(d.Texto(),
            "[Extra]\r\nA=1\r\n\r\n"
            "[cedente]\r\nNome=Novo\r\nlinha solta\r\nUF=SP\r\nCEP=90010000\r\n\r\n"
            "[Conta]\r\nConta=12345\r\nNota=quebra [Titulo1] NumeroDocumento=X fim\r\n\r\n");
  EXPECT_FALSE(IniDocumento(d.Texto()).ExisteSecao("Titulo1"));
}

TEST(IniDocumento, EmptyDocumentWritesNothing) {
  EXPECT_EQ(IniDocumento().Texto(), "");
  EXPECT_EQ(IniDocumento(QStringLiteral("; so comentario\r\n")).Secoes(), QStringList());
  IniDocumento d;
  d.GravarTexto("Vazia", "Chave", "");
  EXPECT_EQ(d.Texto(), "[Vazia]\r\nChave=\r\n\r\n");
}

}  // namespace
