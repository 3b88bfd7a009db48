#include "boleto/base/IniDocumento.h"

#include <gtest/gtest.h>

#include <optional>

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

TEST(IniDocumento, TypedReadsFallBackToTheDefault) {
  const IniDocumento d(QStringLiteral(
      "[S]\nInt=42\nNeg=-7\nHex=0x1F\nDolar=$10\nTexto=abc\nVazio=\nGrande=99999999999\n"
      "Num=1234,5\nPonto=1234.5\nGrupo=1.234,5\nExp=1,5E3\n"
      "Data=05/03/2024\nDataCurta= 5/3/2024 \nDataRuim=31/02/2024\nDataIso=2024-03-05\n"));
  struct CasoInteiro {
    const char* chave;
    int esperado;
  };
  const CasoInteiro inteiros[] = {
      {"Int", 42}, {"Neg", -7}, {"Hex", 31}, {"Dolar", 16},
      {"Texto", 99}, {"Vazio", 99}, {"Grande", 99}, {"Falta", 99},
  };
  for (const CasoInteiro& c : inteiros) {
    SCOPED_TRACE(c.chave);
    EXPECT_EQ(d.LerInteiro("S", c.chave, 99), c.esperado);
  }
  EXPECT_TRUE(d.LerBooleano("S", "Neg", false));
  EXPECT_TRUE(d.LerBooleano("S", "Int", false));
  EXPECT_TRUE(d.LerBooleano("S", "Texto", true));   // not a number: default
  EXPECT_FALSE(d.LerBooleano("S", "Falta", false));

  struct CasoNumero {
    const char* chave;
    double esperado;
  };
  const CasoNumero numeros[] = {
      {"Num", 1234.5}, {"Exp", 1500}, {"Ponto", -1}, {"Grupo", -1}, {"Vazio", -1}, {"Falta", -1},
  };
  for (const CasoNumero& c : numeros) {
    SCOPED_TRACE(c.chave);
    EXPECT_DOUBLE_EQ(d.LerNumero("S", c.chave, -1), c.esperado);
  }

  const cob::TDateTime marco = cob::EncodeDate(2024, 3, 5);
  struct CasoData {
    const char* chave;
    cob::TDateTime esperado;
  };
  const CasoData datas[] = {
      {"Data", marco}, {"DataCurta", marco}, {"DataRuim", -1}, {"DataIso", -1}, {"Vazio", -1}, {"Falta", -1},
  };
  for (const CasoData& c : datas) {
    SCOPED_TRACE(c.chave);
    EXPECT_EQ(d.LerData("S", c.chave, -1), c.esperado);
  }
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
