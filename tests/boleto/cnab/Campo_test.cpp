/*
 * Tests the CNAB field writer. FormatarCampo turns one typed value into fixed-width text according
 * to its kind, fill and width. When it cannot write a value, it throws an ECobException that names
 * the field. Row tables of TCampo give each row a 1-based start and end, a fill, a kind, and
 * either a fixed text or a function of a context. MontarRegistro turns such a table into a whole
 * line, and so does a TModeloRegistro built once and reused; both paths must give the same line
 * and the same refusals. Recortar reads a 1-based range back out of a line, and ChecarForma
 * reports the first fault in a table's shape, which every generic 240 and 400 table must pass.
 */
#include "boleto/cnab/Campo.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>

#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/Cnab240.h"
#include "boleto/cnab/Cnab400.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"

namespace {

using cob::cnab::TCampo;
using cob::cnab::TCampoLeitura;
using cob::cnab::TData;
using cob::cnab::TPreenchimento;
using cob::cnab::TTipoCampo;
using cob::cnab::TValorCampo;
using TP = TPreenchimento;
using TT = TTipoCampo;

// Each case is one call of FormatarCampo. Texto is folded first, then padded by the fill, then cut
// to the width, keeping the left part. In "texto dobrado à direita", Çaß? folds to CaSS followed
// by a blank, five characters, and one blank on the left brings it to the width of six. Every
// number and amount here fits its width; refusals are tested further down.
TEST(CnabCampo, FormatsEachKindAndFillAndCutsToTheWidth) {
  struct Caso {
    const char* nome;
    int tamanho;
    TP preenchimento;
    TT tipo;
    const char* formato;
    TValorCampo valor;
    const char* esperado;
  };
  // Digitos drops leading zeros only while the text is wider than the field. So 000123 in three
  // places gives 123, 012345678 in eight gives 12345678, and a field of blanks stays blank.
  const Caso casos[] = {
      {"texto curto", 5, TP::BrancosDireita, TT::Texto, "", QStringLiteral("AB"), "AB   "},
      {"texto longo keeps the left", 3, TP::BrancosDireita, TT::Texto, "", QStringLiteral("ABCDE"), "ABC"},
      {"texto à direita", 4, TP::BrancosEsquerda, TT::Texto, "", QStringLiteral("7"), "   7"},
      {"texto com zeros", 6, TP::ZerosEsquerda, TT::Texto, "", QStringLiteral("12A"), "00012A"},
      {"texto zerado longo", 2, TP::ZerosEsquerda, TT::Texto, "", QStringLiteral("123"), "12"},
      // Folded before it is filled or cut: a letter that gives two keeps
      // the width.
      {"texto dobrado à direita", 6, TP::BrancosEsquerda, TT::Texto, "", QString::fromUtf8("Çaß?"), " CaSS "},
      {"texto dobrado cortado", 4, TP::BrancosDireita, TT::Texto, "", QString::fromUtf8("Rüß€x"), "RuSS"},
      {"texto exato", 5, TP::BrancosDireita, TT::TextoExato, "", QString::fromUtf8("Tx_é"), "Tx_é "},
      {"número", 5, TP::ZerosEsquerda, TT::Numero, "", std::int64_t{42}, "00042"},
      {"número que enche o campo", 3, TP::ZerosEsquerda, TT::Numero, "", std::int64_t{999}, "999"},
      {"dígitos", 6, TP::ZerosEsquerda, TT::Digitos, "", QStringLiteral("123"), "000123"},
      // Zeros on the left beyond the width are no digits of the number.
      {"dígitos com zeros além do campo", 3, TP::ZerosEsquerda, TT::Digitos, "", QStringLiteral("000123"), "123"},
      {"dígitos à esquerda", 8, TP::BrancosDireita, TT::Digitos, "", QStringLiteral("1234567"), "1234567 "},
      {"dígitos à esquerda com zero além do campo", 8, TP::BrancosDireita, TT::Digitos, "",
       QStringLiteral("012345678"), "12345678"},
      {"brancos num campo de dígitos", 4, TP::ZerosEsquerda, TT::Digitos, "", QStringLiteral("    "), "    "},
      {"centavos que enchem o campo", 5, TP::ZerosEsquerda, TT::Centavos, "", cob::Money::FromCentavos(99999),
       "99999"},
      {"número em branco", 4, TP::BrancosEsquerda, TT::Numero, "", std::int64_t{9}, "   9"},
      {"data", 6, TP::ZerosEsquerda, TT::Data, "ddmmyy", TData{cob::EncodeDate(2024, 7, 5)}, "050724"},
      {"data zero is 30/12/1899", 8, TP::ZerosEsquerda, TT::Data, "ddmmyyyy", TData{0}, "30121899"},
      {"hora", 6, TP::ZerosEsquerda, TT::Data, "hhnnss",
       TData{cob::EncodeDateTime(2024, 7, 5, 9, 8, 7)}, "090807"},
      {"centavos de Money", 8, TP::ZerosEsquerda, TT::Centavos, "", cob::Money::FromCentavos(12345), "00012345"},
      {"centavos de double, half to even down", 5, TP::ZerosEsquerda, TT::Centavos, "", 0.125, "00012"},
      {"centavos de double, half to even up", 5, TP::ZerosEsquerda, TT::Centavos, "", 0.135, "00014"},
  };
  for (const Caso& c : casos) {
    // The case name is also passed as the field name, so a refusal message would carry it too.
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(cob::cnab::FormatarCampo(c.nome, c.tamanho, c.preenchimento, c.tipo, c.formato, c.valor).toStdString(),
              c.esperado);
  }
}

// Marker that stands for a refused value. The reference returns it, and the comparison test stores
// it when FormatarCampo throws, so a refusal on only one side shows up as a mismatch.
const QString kRecusado = QStringLiteral("(recusado)");

// A field as the padding helpers make it from the value's text: the
// reference for the fields written straight into the line. A negative
// number or amount, and a number, an amount or digits wider than the
// field (leading zeros of digits aside), are refused.
QString CampoPelosAuxiliares(int ATamanho, TP APreenchimento, TT ATipo, const char* AFormato, const TValorCampo& AValor) {
  // Pads by the fill: blanks on the right, blanks on the left, or, for any other fill, zeros on
  // the left.
  const auto preencher = [&](const QString& ATexto) {
    if (APreenchimento == TP::BrancosDireita) return cob::PadRight(ATexto, ATamanho);
    if (APreenchimento == TP::BrancosEsquerda) return cob::PadLeft(ATexto, ATamanho);
    return cob::PadLeft(ATexto, ATamanho, QLatin1Char('0'));
  };
  // Refuses a negative number and any number whose decimal text is longer than the width. A width
  // of 0 or -1 therefore refuses even 0, whose text is one digit long. Zero fill goes through
  // IntToStrZero, while the blank fills pad the plain decimal text.
  const auto numero = [&](std::int64_t ANumero) {
    if (ANumero < 0 || QString::number(ANumero).size() > ATamanho) return kRecusado;
    return APreenchimento == TP::ZerosEsquerda ? cob::IntToStrZero(ANumero, ATamanho)
                                               : preencher(QString::number(ANumero));
  };
  // Strips leading zeros only while the text is wider than the field (a negative width counts as
  // 0), then refuses what is still too wide. For example, 00012345 at width 6 loses two zeros to
  // become 012345 and fits; at width 2 it shrinks to 12345 and is refused. Text that starts with a
  // blank, such as "  12", is never stripped.
  const auto digitos = [&](QString ATexto) {
    while (ATexto.size() > std::max(ATamanho, 0) && ATexto.startsWith(QLatin1Char('0'))) ATexto.remove(0, 1);
    return ATexto.size() > std::max(ATamanho, 0) ? kRecusado : preencher(cob::DobrarCnab(ATexto));
  };
  // Each kind reads its value through the accessor of the variant it expects. Every value in the
  // comparison table matches its kind.
  switch (ATipo) {
    case TT::Texto:
      // Texto is folded with DobrarCnab before padding; TextoExato keeps its characters as given,
      // so Tx_é stays as it is in the first test.
      return preencher(cob::DobrarCnab(*AValor.Texto()));
    case TT::TextoExato:
      return preencher(*AValor.Texto());
    case TT::Numero:
      return numero(*AValor.Numero());
    case TT::Digitos:
      return digitos(*AValor.Texto());
    case TT::Data:
      // The pattern arrives as UTF-8 bytes and may hold non-ASCII text. A date is formatted and
      // then padded, and it is never refused here.
      return preencher(cob::FormatDateTime(QString::fromUtf8(AFormato), AValor.Data()->Valor));
    case TT::Centavos:
      // A Money value gives its cents directly, and a double is turned into cents by ToCentavos.
      // Both then take the number path, so a negative or too-wide amount is refused the same way.
      if (const auto* valor = AValor.Dinheiro()) return numero(valor->ToCentavos());
      return numero(cob::ToCentavos(*AValor.Real()));
  }
  // Reached only by a kind that none of the cases above handles.
  return QString();
}

// Compares FormatarCampo with the reference for every value under each of the three fills and
// seven widths, which is 21 calls per value. The values cover widths -1 and 0, the int64 limits,
// negative zero, surrogate pairs, and date patterns with odd runs, quoted text or rounding into
// the next day.
TEST(CnabCampo, EveryFieldIsWhatThePaddingHelpersMakeOfItsValue) {
  struct Valor {
    TT tipo;
    const char* formato;
    TValorCampo valor;
  };
  const Valor valores[] = {
      {TT::Texto, "", QString()},
      {TT::Texto, "", QStringLiteral("A")},
      {TT::Texto, "", QString::fromUtf8("Joãozinho da Conceição")},
      {TT::Texto, "", QString::fromUtf8("😀x")},  // a surrogate pair: one blank
      {TT::Texto, "", QString::fromUtf8("Straße\t\"Æ\"")},  // folded before the cut: ß and Æ give two letters
      {TT::TextoExato, "", QString::fromUtf8("Joãozinho da Conceição")},
      {TT::TextoExato, "", QString::fromUtf8("😀x")},  // a surrogate pair, cut in two at width 1
      {TT::Texto, "", QStringLiteral(" 12345678901234567890 ")},
      {TT::Numero, "", std::int64_t{0}},
      {TT::Numero, "", std::int64_t{42}},
      {TT::Numero, "", std::int64_t{1234567890123}},
      {TT::Numero, "", std::int64_t{-5}},
      {TT::Numero, "", std::numeric_limits<std::int64_t>::min()},
      {TT::Numero, "", std::numeric_limits<std::int64_t>::max()},
      {TT::Digitos, "", QString()},
      {TT::Digitos, "", QStringLiteral("0")},
      {TT::Digitos, "", QStringLiteral("7")},
      {TT::Digitos, "", QStringLiteral("000000")},
      {TT::Digitos, "", QStringLiteral("00012345")},
      {TT::Digitos, "", QStringLiteral("12345678")},
      {TT::Digitos, "", QStringLiteral("0000000000012345678901234")},  // 25: fits 25 whole
      {TT::Digitos, "", QStringLiteral("123456789012345678901234567")},
      {TT::Digitos, "", QStringLiteral("  12")},
      {TT::Data, "ddmmyyyy", TData{0}},
      {TT::Data, "ddmmyy", TData{cob::EncodeDateTime(2024, 7, 5, 9, 8, 7)}},
      {TT::Data, "yyyymmdd", TData{cob::EncodeDate(2000, 2, 29)}},
      {TT::Data, "hhnnss", TData{cob::EncodeDateTime(2024, 12, 31, 23, 59, 59, 999)}},
      {TT::Data, "hhmmss", TData{cob::EncodeDateTime(2024, 7, 5, 9, 8, 7)}},  // mm after hh: minutes
      {TT::Data, "yyyddmmyyyyy", TData{cob::EncodeDate(2024, 7, 5)}},          // runs of three and five
      {TT::Data, "ddddmm", TData{cob::EncodeDate(2024, 7, 5)}},                // a weekday name
      {TT::Data, "ddmmyyyyhhnnss", TData{cob::EncodeDate(2024, 2, 29) + (86400000 - 0.4) / 86400000}},  // rounds to the next day
      {TT::Data, "ddmmyyyy", TData{-1.25}},
      {TT::Data, "dd/mm/yyyy hh:mm", TData{-1.25}},  // before day 0
      {TT::Data, "'em' d 'de' mmmm", TData{cob::EncodeDate(9999, 12, 31)}},
      {TT::Data, "dd \xC3\xA0s hh", TData{cob::EncodeDateTime(2024, 7, 5, 9, 0, 0)}},  // a pattern beyond ASCII
      {TT::Centavos, "", cob::Money()},
      {TT::Centavos, "", cob::Money::FromCentavos(12345)},
      {TT::Centavos, "", cob::Money::FromCentavos(-7)},
      {TT::Centavos, "", cob::Money::FromDouble(0.125)},
      {TT::Centavos, "", 0.0},
      {TT::Centavos, "", -0.0},
      {TT::Centavos, "", 0.125},
      {TT::Centavos, "", 0.135},
      {TT::Centavos, "", 1234567.891},
      {TT::Centavos, "", -2.5},
  };
  // Counts the calls. Divided by 21 in the failure message, it gives the index of the value under
  // test.
  int comparados = 0;
  for (const Valor& v : valores) {
    for (const TP preenchimento : {TP::BrancosDireita, TP::BrancosEsquerda, TP::ZerosEsquerda}) {
      for (const int tamanho : {-1, 0, 1, 2, 6, 8, 25}) {
        const QString esperado = CampoPelosAuxiliares(tamanho, preenchimento, v.tipo, v.formato, v.valor);
        QString obtido;
        try {
          obtido = cob::cnab::FormatarCampo("Campo", tamanho, preenchimento, v.tipo, v.formato, v.valor);
        } catch (const ECobException& e) {
          // Every refusal must begin with the "Campo <name>: " prefix. It is then replaced by the
          // marker, so it can match only a refusal by the reference.
          EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Campo Campo: "))) << e.what();
          obtido = kRecusado;
        }
        EXPECT_EQ(obtido, esperado) << "tipo " << static_cast<int>(v.tipo) << ", valor " << comparados / 21
                                    << ", preenchimento " << static_cast<int>(preenchimento) << ", tamanho " << tamanho;
        ++comparados;
      }
    }
  }
  // Proves that the loops ran every combination: 21 for each entry of the table.
  EXPECT_EQ(comparados, static_cast<int>(std::size(valores)) * 21);
}

// Each value belongs to a different variant than the one its kind reads. The message for this
// mismatch puts the field name last, unlike the "Campo X: " refusals. The width of 3 and the
// pattern "dd" are there only so that nothing but the mismatch could cause a refusal.
TEST(CnabCampo, AValueThatDoesNotSuitTheKindIsRefusedNamingTheField) {
  struct Caso {
    TT tipo;
    TValorCampo valor;
  };
  const Caso casos[] = {
      {TT::Texto, std::int64_t{1}},
      {TT::Numero, QStringLiteral("1")},
      {TT::Digitos, std::int64_t{1}},
      {TT::Data, 1.0},
      {TT::Centavos, TData{1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo));
    try {
      cob::cnab::FormatarCampo("Valor", 3, TP::ZerosEsquerda, c.tipo, "dd", c.valor);
      ADD_FAILURE() << "not refused";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Valor incompatível com o tipo do campo: Valor"));
    }
  }
}

// A record about a title: its numeric rows refuse what they cannot hold,
// never cutting it, and the refusal names the title when the context has
// one. The document field has room for 15 digits but takes 14, as a
// CPF/CNPJ has.
struct TContextoTitulo {
  // When set, every refusal is prefixed with the title's document number, as in Título "NF-9": in
  // the test below.
  const TCobTitulo* Titulo = nullptr;
  cob::Money Valor;
  std::int64_t Sequencia = 1;
  // Fourteen digits by default, so the rows fill exactly when no case overrides it.
  QString Documento = QStringLiteral("11222333000181");
};

// The widths are Tipo 1, ValorTitulo 5 (cents up to 99999), Sequencia 3 and CNPJCPF 15, with the
// digit limit of 14 given as the last member. Together they make the 24 checked at compile time
// below.
constexpr TCampo<TContextoTitulo> kRegistroTitulo[] = {
    {"Tipo", 1, 1, TP::BrancosDireita, TT::Texto, nullptr, "1"},
    {"ValorTitulo", 2, 6, TP::ZerosEsquerda, TT::Centavos,
     [](const TContextoTitulo& d) -> TValorCampo { return d.Valor; }},
    {"Sequencia", 7, 9, TP::ZerosEsquerda, TT::Numero,
     [](const TContextoTitulo& d) -> TValorCampo { return d.Sequencia; }},
    {"CNPJCPF", 10, 24, TP::ZerosEsquerda, TT::Digitos,
     [](const TContextoTitulo& d) -> TValorCampo { return d.Documento; }, "", "", 14},
};
// ChecarForma runs in a constant expression here, so a broken table fails the build rather than a
// test.
static_assert(cob::cnab::ChecarForma(kRegistroTitulo, 24).Ok());

TEST(CnabCampo, ANegativeOrTooWideNumberIsRefusedNamingTheFieldAndTheTitle) {
  TCobBoleto boleto;
  // The title comes from the boleto's own list. Its document number, NF-9, is what the prefix
  // shows.
  TCobTitulo* titulo = boleto.CriarTituloNaLista();
  titulo->SetNumeroDocumento(QStringLiteral("NF-9"));
  struct Caso {
    const char* nome;
    std::int64_t centavos;
    std::int64_t sequencia;
    QString documento;
    QString motivo;  // empty: written
  };
  const QString cnpj = QStringLiteral("11222333000181");
  // Money refusals show reais with a thousands dot and a decimal comma: 100000 cents is 1.000,00,
  // one digit more than the field's 5. Sequencia holds 999 in three digits but not 1000. The
  // 19-character CNPJ loses four of its five leading zeros, leaving 15 characters and 14 digits,
  // so it is written.
  const Caso casos[] = {
      {"cabe", 99999, 1, cnpj, QString()},
      {"zero", 0, 1, cnpj, QString()},
      {"negativo", -1, 1, cnpj,
       QStringLiteral("Campo ValorTitulo: valor negativo -0,01 não pode ser escrito num campo numérico do arquivo")},
      {"um dígito a mais", 100000, 1, cnpj,
       QStringLiteral("Campo ValorTitulo: o valor 1.000,00 não cabe nos 5 dígitos do campo")},
      {"número negativo", 5, -3, cnpj,
       QStringLiteral("Campo Sequencia: valor negativo -3 não pode ser escrito num campo numérico do arquivo")},
      {"sequência que enche o campo", 5, 999, cnpj, QString()},
      {"sequência de um dígito a mais", 5, 1000, cnpj,
       QStringLiteral("Campo Sequencia: o valor 1000 não cabe nos 3 dígitos do campo")},
      // Zeros typed before a CNPJ are no digits of it.
      {"CNPJ com zeros à esquerda", 5, 1, QStringLiteral("0000011222333000181"), QString()},
      {"CNPJ de 15 dígitos no campo de 15", 5, 1, QStringLiteral("112223330001810"),
       QStringLiteral("Campo CNPJCPF: o valor 112223330001810 não cabe nos 14 dígitos do campo")},
  };
  // Built once from the table and reused for every case and for both owners.
  const cob::cnab::TModeloRegistro<TContextoTitulo> modelo{std::span<const TCampo<TContextoTitulo>>(kRegistroTitulo)};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case runs with the title and without it, which checks that the prefix appears only when
    // the context has a title.
    for (const TCobTitulo* dono : {static_cast<const TCobTitulo*>(titulo), static_cast<const TCobTitulo*>(nullptr)}) {
      const TContextoTitulo contexto{dono, cob::Money::FromCentavos(c.centavos), c.sequencia, c.documento};
      const QString esperado = dono ? QStringLiteral("Título \"NF-9\": ") + c.motivo : c.motivo;
      // The model writes through a raw pointer into memory it is given, so its line must already
      // hold the 24 characters of the record. MontarRegistro builds pelaTabela itself.
      QString pelaTabela, peloModelo(24, u' ');
      // Runs one call and returns the refusal message, or an empty string when nothing was thrown.
      const auto recusa = [](const std::function<void()>& AChamada) {
        try {
          AChamada();
        } catch (const ECobException& e) {
          return e.Mensagem();
        }
        return QString();
      };
      // On a refusal, the table path and the model path must give the same message, prefix
      // included.
      EXPECT_EQ(recusa([&] { pelaTabela = cob::cnab::MontarRegistro(kRegistroTitulo, contexto); }),
                c.motivo.isEmpty() ? QString() : esperado);
      EXPECT_EQ(recusa([&] { modelo.Montar(contexto, peloModelo.data()); }), c.motivo.isEmpty() ? QString() : esperado);
      if (c.motivo.isEmpty()) {
        // A written line is 1, then the cents in five zero-filled digits, the sequence in three,
        // and the CNPJ zero-filled to 15. For 99999 and 1 this is 199999001011222333000181.
        EXPECT_EQ(pelaTabela, QStringLiteral("1%1%2")
                                      .arg(c.centavos, 5, 10, QLatin1Char('0'))
                                      .arg(c.sequencia, 3, 10, QLatin1Char('0')) +
                                  QStringLiteral("011222333000181"));
        EXPECT_EQ(peloModelo, pelaTabela);
      }
    }
  }
}

// An amount beyond what Money holds, as a double gives it, is still named
// in reais.
TEST(CnabCampo, AnAmountBeyondMoneyIsNamedInReais) {
  try {
    // 1e15 reais is 1e17 cents, far beyond 13 digits. The message spells the amount in reais with
    // no thousands separator, unlike the Money refusals above.
    cob::cnab::FormatarCampo("Juros", 13, TP::ZerosEsquerda, TT::Centavos, "", 1e15);
    ADD_FAILURE() << "not refused";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Campo Juros: o valor 1000000000000000,00 não cabe nos 13 dígitos do campo"));
  }
}

// A floating-point amount that is no amount in cents (infinite, NaN, or
// beyond what cents are counted in) is refused naming the field, never as a
// bare range fault.
TEST(CnabCampo, AFloatingAmountWithNoCentsIsRefusedNamingTheField) {
  struct Caso {
    const char* nome;
    double valor;
    QString motivo;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // 1e20 is refused as too wide and shown as 1e+20, and +inf as out of range. A negative value is
  // reported as negative even when it is also too wide, as -1e20 and -inf show. NaN is refused as
  // no number.
  const Caso casos[] = {
      {"1e20", 1e20, QStringLiteral("Campo Juros: o valor 1e+20 não cabe nos 13 dígitos do campo")},
      {"infinito", inf, QStringLiteral("Campo Juros: o valor inf está fora do intervalo que um arquivo pode levar")},
      {"menos infinito", -inf,
       QStringLiteral("Campo Juros: valor negativo -inf não pode ser escrito num campo numérico do arquivo")},
      {"-1e20", -1e20,
       QStringLiteral("Campo Juros: valor negativo -1e+20 não pode ser escrito num campo numérico do arquivo")},
      {"NaN", std::numeric_limits<double>::quiet_NaN(),
       QStringLiteral("Campo Juros: o valor nan não é um número que possa ser escrito no arquivo")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      cob::cnab::FormatarCampo("Juros", 13, TP::ZerosEsquerda, TT::Centavos, "", c.valor);
      ADD_FAILURE() << "not refused";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.motivo);
    }
  }
}

// Start and end are 1-based and inclusive. A range that runs past the end gives the part that
// exists, while a start of 0, a start past the end, or an end before the start gives empty text.
TEST(CnabCampo, RecortarCountsFromOneAndGivesWhatAShortLineHas) {
  const QString linha = QStringLiteral("ABCDEFGH");
  struct Caso {
    int inicio, fim;
    const char* esperado;
  };
  const Caso casos[] = {
      {1, 1, "A"}, {3, 5, "CDE"}, {7, 12, "GH"},  // runs past the end
      {9, 10, ""},                                // starts past the end
      {0, 2, ""}, {5, 4, ""},                     // not a range
  };
  for (const Caso& c : casos) {
    // Each case has its own start, so the start alone identifies a failing case.
    SCOPED_TRACE(c.inicio);
    EXPECT_EQ(cob::cnab::Recortar(linha, c.inicio, c.fim).toStdString(), c.esperado);
  }
}

// Context that the value functions of the generic tables read: a name and a number.
struct TContexto {
  QString nome;
  std::int64_t numero = 0;
};

// Rows with neither a value function nor fixed text are filled by their fill alone: Brancos gives
// two blanks and Zeros gives two zeros. Joãozinho folds to Joaozinho and is cut to Joaoz, and 37
// becomes 0037, giving 9Joaoz  000037.
TEST(CnabCampo, MontarRegistroPlacesEveryRowAndFixedValues) {
  static constexpr TCampo<TContexto> kTabela[] = {
      {"Tipo", 1, 1, TP::BrancosDireita, TT::Texto, nullptr, "9"},
      {"Nome", 2, 6, TP::BrancosDireita, TT::Texto, [](const TContexto& c) -> TValorCampo { return c.nome; }},
      {"Brancos", 7, 8},
      {"Zeros", 9, 10, TP::ZerosEsquerda},
      {"Numero", 11, 14, TP::ZerosEsquerda, TT::Numero, [](const TContexto& c) -> TValorCampo { return c.numero; }},
  };
  EXPECT_EQ(cob::cnab::MontarRegistro(kTabela, TContexto{QStringLiteral("Joãozinho"), 37}).toStdString(),
            "9Joaoz  000037");
}

// This overload writes into an existing QString, which ends at the record width whatever it held
// before.
TEST(CnabCampo, MontarRegistroReusesTheLineAndWritesFixedValuesOfAnyText) {
  static const TCampo<TContexto> kTabela[] = {
      {"Tipo", 1, 2, TP::ZerosEsquerda, TT::Texto, nullptr, "7"},
      {"Acentos", 3, 8, TP::BrancosEsquerda, TT::Texto, nullptr, "Ação"},  // not plain ASCII: folded
      {"Vazio", 9, 9, TP::ZerosEsquerda, TT::Texto, nullptr, ""},
      {"Nome", 10, 13, TP::BrancosDireita, TT::Texto, [](const TContexto& c) -> TValorCampo { return c.nome; }},
      {"Numero", 14, 16, TP::BrancosEsquerda, TT::Numero,
       [](const TContexto& c) -> TValorCampo { return c.numero; }},
  };
  QString linha = QStringLiteral("o que havia antes, mais longo que o registro");
  cob::cnab::MontarRegistro(std::span<const TCampo<TContexto>>(kTabela), TContexto{QStringLiteral("Ana"), 5}, linha);
  // 7 is zero-filled to 07, Ação folds to Acao behind two blanks, the empty fixed text zero-filled
  // gives 0, Ana takes one trailing blank, and 5 gets two blanks on its left: 16 characters in
  // all.
  EXPECT_EQ(linha.toStdString(), "07  Acao0Ana   5");
  const QString copia = linha;  // shared: building again must not change the copy
  cob::cnab::MontarRegistro(std::span<const TCampo<TContexto>>(kTabela), TContexto{QStringLiteral("Beatriz"), 123},
                            linha);
  // Beatriz is cut to Beat, and 123 fills all three places of the number.
  EXPECT_EQ(linha.toStdString(), "07  Acao0Beat123");
  EXPECT_EQ(copia.toStdString(), "07  Acao0Ana   5");

  // A fixed value on a row of another kind does not suit it.
  static const TCampo<TContexto> kNumeroFixo[] = {{"Fixo", 1, 3, TP::ZerosEsquerda, TT::Numero, nullptr, "12"}};
  // Checked when the line is built, not when the table is declared, and refused with the same
  // message as a mismatched value.
  try {
    cob::cnab::MontarRegistro(kNumeroFixo, TContexto{});
    ADD_FAILURE() << "not refused";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Valor incompatível com o tipo do campo: Fixo"));
  }
}

// The model writes the fixed rows once; every line built from it must be
// the line MontarRegistro builds, whatever was in the room before, and a
// view is read like the text it shows.
TEST(CnabCampo, ModeloRegistroBuildsTheLinesOfMontarRegistro) {
  // Inicial is a QStringView of the name's first letter, zero-filled to three places, so for
  // Beatriz it reads 00B.
  static const TCampo<TContexto> kTabela[] = {
      {"Tipo", 1, 2, TP::ZerosEsquerda, TT::Texto, nullptr, "7"},
      {"Acentos", 3, 8, TP::BrancosEsquerda, TT::Texto, nullptr, "Ação"},
      {"Nome", 9, 12, TP::BrancosDireita, TT::Texto, [](const TContexto& c) -> TValorCampo { return c.nome; }},
      {"Brancos", 13, 14},
      {"Inicial", 15, 17, TP::ZerosEsquerda, TT::Texto,
       [](const TContexto& c) -> TValorCampo { return QStringView(c.nome).first(1); }},
      {"Numero", 18, 20, TP::BrancosEsquerda, TT::Numero, [](const TContexto& c) -> TValorCampo { return c.numero; }},
  };
  const std::span<const TCampo<TContexto>> tabela(kTabela);
  const cob::cnab::TModeloRegistro<TContexto> modelo(tabela);
  // The width is the end of the last row, Numero's 20.
  ASSERT_EQ(modelo.Largura(), 20);
  // Filled with # so that any position the model leaves unwritten would show up in the comparison.
  QString linha(modelo.Largura(), QLatin1Char('#'));
  // Both contexts are built on the same line in turn, so the second must overwrite every field of
  // the first: 987 replaces Ana's blanks and 5.
  for (const TContexto& contexto : {TContexto{QStringLiteral("Ana"), 5}, TContexto{QStringLiteral("Beatriz"), 987}}) {
    SCOPED_TRACE(contexto.nome.toStdString());
    modelo.Montar(contexto, linha.data());
    EXPECT_EQ(linha, cob::cnab::MontarRegistro(tabela, contexto));
  }
  // The line after Beatriz, fixed rows and computed rows together.
  EXPECT_EQ(linha.toStdString(), "07  AcaoBeat  00B987");

  // Position 2 is skipped: after Tipo the line holds 1 character, but Nome starts at 3. The model
  // refuses this as it is built, with the same message MontarRegistro gives.
  static constexpr TCampo<TContexto> kForaDeLugar[] = {{"Tipo", 1, 1}, {"Nome", 3, 4}};
  try {
    cob::cnab::TModeloRegistro<TContexto> fora{std::span<const TCampo<TContexto>>(kForaDeLugar)};
    ADD_FAILURE() << "not refused";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Campo Nome fora de posição: começa em 3, mas o registro tem 1 caracteres"));
  }
}

TEST(CnabCampo, MontarRegistroRefusesARowOutOfPlace) {
  static constexpr TCampo<TContexto> kTabela[] = {
      {"Tipo", 1, 1, TP::BrancosDireita, TT::Texto, nullptr, "9"},
      {"Nome", 3, 4},
  };
  try {
    cob::cnab::MontarRegistro(kTabela, TContexto{});
    ADD_FAILURE() << "not refused";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Campo Nome fora de posição: começa em 3, mas o registro tem 1 caracteres"));
  }
}

// ChecarForma returns the index of the first faulty row (-1 when there is none) and a reason, here
// against a width of 5.
TEST(CnabCampo, ChecarFormaFindsTheFirstFaultOfATable) {
  static constexpr TCampoLeitura kBoa[] = {{"A", 1, 2}, {"B", 3, 5}};
  static constexpr TCampoLeitura kLacuna[] = {{"A", 1, 2}, {"B", 4, 5}};
  static constexpr TCampoLeitura kSobreposta[] = {{"A", 1, 3}, {"B", 3, 5}};
  // A table out of order fails at row 0, because its first row does not start at 1.
  static constexpr TCampoLeitura kForaDeOrdem[] = {{"B", 3, 5}, {"A", 1, 2}};
  static constexpr TCampoLeitura kNaoComecaEm1[] = {{"A", 2, 5}};
  static constexpr TCampoLeitura kCurta[] = {{"A", 1, 2}, {"B", 3, 4}};
  static constexpr TCampoLeitura kLonga[] = {{"A", 1, 2}, {"B", 3, 6}};
  static constexpr TCampoLeitura kInvertida[] = {{"A", 1, 2}, {"B", 5, 3}};
  static constexpr TCampoLeitura kNomeRepetido[] = {{"A", 1, 2}, {"A", 3, 5}};
  static constexpr TCampoLeitura kSemNome[] = {{"A", 1, 2}, {"", 3, 5}};
  // A fixed text of three characters in a two-place row.
  static constexpr TCampoLeitura kFixoLongo[] = {{"A", 1, 2, TP::BrancosDireita, TT::Texto, nullptr, "XYZ"}, {"B", 3, 5}};
  // The character-set check refuses a_b here but accepts a\= in the next table.
  static constexpr TCampoLeitura kFixoForaDoConjunto[] = {{"A", 1, 2}, {"B", 3, 5, TP::BrancosDireita, TT::Texto, nullptr, "a_b"}};
  static constexpr TCampoLeitura kFixoNoConjunto[] = {{"A", 1, 2}, {"B", 3, 5, TP::BrancosDireita, TT::Texto, nullptr, "a\\="}};
  // A Data row needs a pattern; this one has an empty one.
  static constexpr TCampoLeitura kDataSemFormato[] = {
      {"A", 1, 2}, {"B", 3, 5, TP::ZerosEsquerda, TT::Data, [](const cob::cnab::TSemContexto&) -> TValorCampo { return TData{}; }}};
  // A constant-expression value function giving a view of 12, so that the tables that use it can
  // stay constexpr.
  constexpr auto texto = [](const cob::cnab::TSemContexto&) -> TValorCampo { return QStringView(u"12"); };
  // A zero-filled field holds a number: a text there would be cut.
  static constexpr TCampoLeitura kTextoZerado[] = {{"A", 1, 2}, {"B", 3, 5, TP::ZerosEsquerda, TT::Texto, texto}};
  static constexpr TCampoLeitura kDigitosZerados[] = {{"A", 1, 2, TP::ZerosEsquerda, TT::Texto, nullptr, "00"},
                                                      {"B", 3, 5, TP::ZerosEsquerda, TT::Digitos, texto, "", "", 2}};
  // A digit limit is refused on a Texto row, and in the next table a limit of 4 is refused because
  // it exceeds the three places of its row.
  static constexpr TCampoLeitura kLimiteNoTexto[] = {{"A", 1, 2, TP::BrancosDireita, TT::Texto, texto, "", "", 1},
                                                     {"B", 3, 5}};
  static constexpr TCampoLeitura kLimiteAlemDoCampo[] = {{"A", 1, 2},
                                                         {"B", 3, 5, TP::ZerosEsquerda, TT::Digitos, texto, "", "", 4}};

  struct Caso {
    const char* nome;
    std::span<const TCampoLeitura> tabela;
    int linha;
    const char* motivo;
  };
  const Caso casos[] = {
      {"boa", kBoa, -1, ""},
      {"lacuna", kLacuna, 1, "lacuna antes do campo"},
      {"sobreposta", kSobreposta, 1, "sobrepõe o campo anterior"},
      {"fora de ordem", kForaDeOrdem, 0, "lacuna antes do campo"},
      {"não começa em 1", kNaoComecaEm1, 0, "lacuna antes do campo"},
      {"curta", kCurta, 1, "não termina na largura do registro"},
      {"longa", kLonga, 1, "não termina na largura do registro"},
      {"invertida", kInvertida, 1, "fim antes do início"},
      {"nome repetido", kNomeRepetido, 1, "nome repetido"},
      {"sem nome", kSemNome, 1, "campo sem nome"},
      {"fixo longo", kFixoLongo, 0, "valor fixo maior que o campo"},
      {"fixo fora do conjunto do banco", kFixoForaDoConjunto, 1, "valor fixo fora do conjunto de caracteres"},
      {"fixo com sinais do conjunto", kFixoNoConjunto, -1, ""},
      {"data sem formato", kDataSemFormato, 1, "data sem formato"},
      {"texto preenchido com zeros", kTextoZerado, 1, "campo preenchido com zeros sem tipo numérico"},
      {"dígitos preenchidos com zeros, com limite", kDigitosZerados, -1, ""},
      {"limite de algarismos num texto", kLimiteNoTexto, 0, "limite de algarismos inválido"},
      {"limite de algarismos além do campo", kLimiteAlemDoCampo, 1, "limite de algarismos inválido"},
      {"vazia", {}, 0, "tabela vazia"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Every table is checked against the same width of 5.
    const auto falha = cob::cnab::ChecarForma(c.tabela, 5);
    EXPECT_EQ(falha.Linha, c.linha);
    EXPECT_EQ(std::string(falha.Motivo), c.motivo);
  }
}

template <class T>
void ExpectForma(const char* ANome, std::span<const TCampo<T>> ATabela, int ALargura) {
  SCOPED_TRACE(ANome);
  const auto falha = cob::cnab::ChecarForma(ATabela, ALargura);
  // On failure, prints the row index and that row's name. An index of -1 is guarded so that no row
  // is read.
  EXPECT_TRUE(falha.Ok()) << "linha " << falha.Linha << " (" << (falha.Linha >= 0 ? ATabela[falha.Linha].Nome : "")
                          << "): " << falha.Motivo;
}

// Each generic table must fit its record width exactly: 400 for the two 400 tables, 240 for the
// four 240 tables.
TEST(CnabCampo, EveryGenericTableHasItsShape) {
  ExpectForma("header 400", cob::cnab::TabelaHeader400(), 400);
  ExpectForma("trailer 400", cob::cnab::TabelaTrailer400(), 400);
  ExpectForma("header de arquivo 240", cob::cnab::TabelaHeaderArquivo240(), 240);
  ExpectForma("header de lote 240", cob::cnab::TabelaHeaderLote240(), 240);
  ExpectForma("trailer de lote 240", cob::cnab::TabelaTrailerLote240(), 240);
  ExpectForma("trailer de arquivo 240", cob::cnab::TabelaTrailerArquivo240(), 240);
}

}  // namespace
