// Protest and negativation terms of a Sicredi title in each remittance
// form: CNAB 400 type A (157-160 protest, 193-196 negativation: "06" and
// the days, or zeros), CNAB 400 type C (no term fields: 157-160 blank,
// 193-196 zeros), CNAB 240 (P 221-223: "1" protest, "8" negativation, "3"
// neither, "9" the cancel of movements 75 and 76, and the days). The bank
// takes a term of 3 to 99 days after the due date, and one of the two only
// (CNAB 400 motive L7, the single code of P 221). One table, written by
// hand from the manuals, of days against the three forms.
#include <gtest/gtest.h>

#include <cstring>

#include "SicrediFixture.h"
#include "boleto/base/StringList.h"
#include "boleto/cnab/Campo.h"

namespace {

using cob::cnab::Recortar;

// Marks a case with no date. The loop turns it into an empty date (0) and never into the due date
// minus 999 days, so it cannot be confused with a real offset such as -1 or -4.
constexpr int kSemData = -999;

// A title's expected outcome: the fields ("06030000" for 157-160 and
// 193-196 of the CNAB 400, "103" for P 221-223), or the refusal in full.
bool EhRecusa(const char* AResultado) { return std::strlen(AResultado) > 8; }

// Fixture over Sicredi that writes the shared title into a CNAB 400 list. Every case reuses the
// same title and rules, so each setting made here stays until it is changed again.
class RemessaSicrediPrazos : public Sicredi {
 protected:
  // Chooses the form through the cedente's modalidade ("3" for type C, "1" for type A), selects
  // the CNAB 400 layout, and returns the list with whatever GerarRegistroTransacao400 appended
  // after the placeholder.
  QStringList Registro400(bool ATipoC) {
    Cedente().SetModalidade(ATipoC ? QStringLiteral("3") : QStringLiteral("1"));
    boleto.SetLayoutRemessa(c400);
    // The placeholder puts the title's record at index 1. It also lets a caller see that a refused
    // title appended nothing.
    QStringList remessa{QStringLiteral("header")};
    Regras().GerarRegistroTransacao400(titulo, remessa);
    return remessa;
  }
};

// For each case, sets both dates, then writes the title as CNAB 400 type A, type C and CNAB 240.
// It checks either the term fields or the exact refusal text for each.
TEST_F(RemessaSicrediPrazos, PrazosPorLayout) {
  struct Caso {
    const char* nome;
    // Zero is the due date itself, which asks for no term. Negative values fall before the due
    // date and must be refused.
    int protesto, negativacao;  // days after the due date (15/07/2024), or kSemData
    TCobTipoOcorrencia movimento;
    // Exactly eight characters when accepted. Anything longer is a refusal message, which is how
    // EhRecusa tells the two apart.
    const char* a400;  // 157-160 and 193-196, or the refusal
    const char* c400;
    const char* l240;  // P 221-223, or the refusal
  };
  // Type C: 157-160 blanks, 193-218 zeros (manual 9.3).
  const char* const kSemPrazoTipoC = "    0000";
  // Each row gives the expected result of all three forms for the same dates and movement. A type
  // C refusal therefore also skips building the dateless reference record.
  const Caso casos[] = {
      {"sem datas", kSemData, kSemData, toRemessaRegistrar, "00000000", kSemPrazoTipoC, "300"},
      // A date on the due date asks for nothing.
      {"protesto no vencimento", 0, kSemData, toRemessaRegistrar, "00000000", kSemPrazoTipoC, "300"},
      {"protesto um dia antes do vencimento", -1, kSemData, toRemessaRegistrar,
       "Data de protesto 14/07/2024 anterior ao vencimento (15/07/2024) não pode ir na remessa CNAB 400: o banco "
       "leva o prazo em dias após o vencimento. Documento: \"1001\"",
       "Data de protesto 14/07/2024 anterior ao vencimento (15/07/2024) não pode ir na remessa CNAB 400: o banco "
       "leva o prazo em dias após o vencimento. Documento: \"1001\"",
       "Data de protesto 14/07/2024 anterior ao vencimento (15/07/2024) não pode ir na remessa CNAB 240: o banco "
       "leva o prazo em dias após o vencimento. Documento: \"1001\""},
      {"protesto de 1 dia", 1, kSemData, toRemessaRegistrar,
       "Prazo de protesto de 1 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). Documento: \"1001\"",
       "Prazo de protesto de 1 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). Documento: \"1001\"",
       "Prazo de protesto de 1 dias não é aceito pelo banco na remessa CNAB 240 (mínimo 3 dias). Documento: \"1001\""},
      {"protesto de 2 dias", 2, kSemData, toRemessaRegistrar,
       "Prazo de protesto de 2 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). Documento: \"1001\"",
       "Prazo de protesto de 2 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). Documento: \"1001\"",
       "Prazo de protesto de 2 dias não é aceito pelo banco na remessa CNAB 240 (mínimo 3 dias). Documento: \"1001\""},
      {"protesto de 3 dias, o mínimo", 3, kSemData, toRemessaRegistrar, "06030000",
       "Título de cobrança sem registro (tipo C) não leva data de protesto na remessa CNAB 400. Documento: \"1001\"",
       "103"},
      {"protesto de 99 dias, o máximo", 99, kSemData, toRemessaRegistrar, "06990000",
       "Título de cobrança sem registro (tipo C) não leva data de protesto na remessa CNAB 400. Documento: \"1001\"",
       "199"},
      {"protesto de 100 dias", 100, kSemData, toRemessaRegistrar,
       "Prazo de protesto de 100 dias não cabe na remessa CNAB 400 (máximo 99 dias). Documento: \"1001\"",
       "Prazo de protesto de 100 dias não cabe na remessa CNAB 400 (máximo 99 dias). Documento: \"1001\"",
       "Prazo de protesto de 100 dias não cabe na remessa CNAB 240 (máximo 99 dias). Documento: \"1001\""},
      {"negativação três dias antes do vencimento", kSemData, -3, toRemessaRegistrar,
       "Data de negativação 12/07/2024 anterior ao vencimento (15/07/2024) não pode ir na remessa CNAB 400: o banco "
       "leva o prazo em dias após o vencimento. Documento: \"1001\"",
       "Data de negativação 12/07/2024 anterior ao vencimento (15/07/2024) não pode ir na remessa CNAB 400: o banco "
       "leva o prazo em dias após o vencimento. Documento: \"1001\"",
       "Data de negativação 12/07/2024 anterior ao vencimento (15/07/2024) não pode ir na remessa CNAB 240: o banco "
       "leva o prazo em dias após o vencimento. Documento: \"1001\""},
      {"negativação de 1 dia", kSemData, 1, toRemessaRegistrar,
       "Prazo de negativação de 1 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). "
       "Documento: \"1001\"",
       "Prazo de negativação de 1 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). "
       "Documento: \"1001\"",
       "Prazo de negativação de 1 dias não é aceito pelo banco na remessa CNAB 240 (mínimo 3 dias). "
       "Documento: \"1001\""},
      {"negativação de 2 dias", kSemData, 2, toRemessaRegistrar,
       "Prazo de negativação de 2 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). "
       "Documento: \"1001\"",
       "Prazo de negativação de 2 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). "
       "Documento: \"1001\"",
       "Prazo de negativação de 2 dias não é aceito pelo banco na remessa CNAB 240 (mínimo 3 dias). "
       "Documento: \"1001\""},
      {"negativação de 3 dias", kSemData, 3, toRemessaRegistrar, "00000603",
       "Título de cobrança sem registro (tipo C) não leva data de negativação na remessa CNAB 400. "
       "Documento: \"1001\"",
       "803"},
      {"negativação de 99 dias", kSemData, 99, toRemessaRegistrar, "00000699",
       "Título de cobrança sem registro (tipo C) não leva data de negativação na remessa CNAB 400. "
       "Documento: \"1001\"",
       "899"},
      {"negativação de 100 dias", kSemData, 100, toRemessaRegistrar,
       "Prazo de negativação de 100 dias não cabe na remessa CNAB 400 (máximo 99 dias). Documento: \"1001\"",
       "Prazo de negativação de 100 dias não cabe na remessa CNAB 400 (máximo 99 dias). Documento: \"1001\"",
       "Prazo de negativação de 100 dias não cabe na remessa CNAB 240 (máximo 99 dias). Documento: \"1001\""},
      // Motive L7 of the CNAB 400; P 221 has one code for either.
      {"protesto de 3 e negativação de 4 dias", 3, 4, toRemessaRegistrar,
       "Protesto e negativação no mesmo título não podem ir na remessa CNAB 400: o banco aceita um ou outro. "
       "Documento: \"1001\"",
       "Protesto e negativação no mesmo título não podem ir na remessa CNAB 400: o banco aceita um ou outro. "
       "Documento: \"1001\"",
       "Protesto e negativação no mesmo título não podem ir na remessa CNAB 240: o banco aceita um ou outro. "
       "Documento: \"1001\""},
      {"protesto no vencimento e negativação de 3 dias", 0, 3, toRemessaRegistrar, "00000603",
       "Título de cobrança sem registro (tipo C) não leva data de negativação na remessa CNAB 400. "
       "Documento: \"1001\"",
       "803"},
      // A protest request (movement 09) of a type C title carries no term:
      // its protest date is not read, whatever it is.
      {"pedido de protesto sem datas", kSemData, kSemData, toRemessaProtestar, "00000000", kSemPrazoTipoC, "300"},
      {"pedido de protesto de 1 dia", 1, kSemData, toRemessaProtestar,
       "Prazo de protesto de 1 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). Documento: \"1001\"",
       kSemPrazoTipoC,
       "Prazo de protesto de 1 dias não é aceito pelo banco na remessa CNAB 240 (mínimo 3 dias). Documento: \"1001\""},
      {"pedido de protesto de 3 dias", 3, kSemData, toRemessaProtestar, "06030000", kSemPrazoTipoC, "103"},
      {"pedido de protesto de 120 dias", 120, kSemData, toRemessaProtestar,
       "Prazo de protesto de 120 dias não cabe na remessa CNAB 400 (máximo 99 dias). Documento: \"1001\"", kSemPrazoTipoC,
       "Prazo de protesto de 120 dias não cabe na remessa CNAB 240 (máximo 99 dias). Documento: \"1001\""},
      {"pedido de protesto antes do vencimento", -4, kSemData, toRemessaProtestar,
       "Data de protesto 11/07/2024 anterior ao vencimento (15/07/2024) não pode ir na remessa CNAB 400: o banco "
       "leva o prazo em dias após o vencimento. Documento: \"1001\"",
       kSemPrazoTipoC,
       "Data de protesto 11/07/2024 anterior ao vencimento (15/07/2024) não pode ir na remessa CNAB 240: o banco "
       "leva o prazo em dias após o vencimento. Documento: \"1001\""},
      {"pedido de protesto com negativação de 12 dias", kSemData, 12, toRemessaProtestar, "00000612",
       "Título de cobrança sem registro (tipo C) não leva data de negativação na remessa CNAB 400. "
       "Documento: \"1001\"",
       "812"},
      // Movements 75 and 76 cancel a negativation: P 221 says so with 9.
      {"exclusão de negativação de 5 dias", kSemData, 5, toRemessaExcluirNegativacaoSerasa, "00000605",
       "Título de cobrança sem registro (tipo C) não leva data de negativação na remessa CNAB 400. "
       "Documento: \"1001\"",
       "905"},
      // A type C title takes neither movement (manual 9.3, 109-110).
      {"exclusão de negativação e baixa sem datas", kSemData, kSemData, toRemessaExcluirNegativacaoSerasaBaixar,
       "00000000",
       "Ocorrência \"toRemessaExcluirNegativacaoSerasaBaixar\" (Remessa Excluir Negativacao Serasa e Baixar, "
       "movimento 76) não pode ir na remessa CNAB 400 em título de cobrança sem registro (tipo C): o banco aceita "
       "nele só os movimentos 01, 02, 04, 05, 06, 09, 18 e 19. Documento: \"1001\"",
       "900"},
      {"exclusão de negativação e baixa com protesto de 7 dias", 7, kSemData,
       toRemessaExcluirNegativacaoSerasaBaixar, "06070000",
       "Título de cobrança sem registro (tipo C) não leva data de protesto na remessa CNAB 400. Documento: \"1001\"",
       "907"},
  };
  // Read once so every offset is counted from the same day. For example, 3 gives 18/07/2024,
  // written as "0603" in 157-160 of type A and as "103" in P 221-223.
  const cob::TDateTime vencimento = titulo->Vencimento();
  // A known value that the refusal branch checks afterwards, to prove that a refused write left
  // the title's interest code untouched.
  titulo->SetCodigoMora(QStringLiteral("1"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    titulo->OcorrenciaOriginal()->SetTipo(c.movimento);
    // Both dates are cleared before the reference record is built. This makes semDatas the type C
    // record of a title with no protest or negativation date.
    titulo->SetDataProtesto(0);
    titulo->SetDataNegativacao(0);
    // The type C record of the title without dates: a written type C title
    // is that record, whatever its dates.
    const QStringList semDatas = EhRecusa(c.c400) ? QStringList() : Registro400(true);
    // The empty date 0 stands for "no date". Any other offset becomes an absolute date relative to
    // the due date.
    titulo->SetDataProtesto(c.protesto == kSemData ? 0 : vencimento + c.protesto);
    titulo->SetDataNegativacao(c.negativacao == kSemData ? 0 : vencimento + c.negativacao);
    // Type A and type C are written from the same dates. Only the modalidade set in Registro400,
    // or just below, differs between the two passes.
    for (const bool tipoC : {false, true}) {
      SCOPED_TRACE(tipoC ? "400 tipo C" : "400 tipo A");
      const char* esperado = tipoC ? c.c400 : c.a400;
      if (EhRecusa(esperado)) {
        // Refused before anything is appended, the title as it was.
        QStringList remessa{QStringLiteral("header")};
        // Set directly rather than through Registro400, so the list stays in scope and can be
        // inspected after the refusal.
        Cedente().SetModalidade(tipoC ? QStringLiteral("3") : QStringLiteral("1"));
        // Compared as UTF-8 because the messages carry accented Portuguese letters and quoted
        // document numbers.
        EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }), QString::fromUtf8(esperado));
        // The refusal must come before anything is appended. It must also leave the title's
        // species and interest code as they were, so a retry sees the same title.
        EXPECT_EQ(remessa, QStringList{QStringLiteral("header")});
        EXPECT_EQ(titulo->EspecieDoc(), QStringLiteral("DM"));
        EXPECT_EQ(titulo->CodigoMora(), QStringLiteral("1"));
        continue;
      }
      const QStringList remessa = Registro400(tipoC);
      // Exactly one title record after the placeholder. An extra record, or none, stops this pass
      // before indexing remessa[1].
      ASSERT_EQ(remessa.size(), 2);
      // Recortar takes 1-based inclusive positions: 157-160 and 193-196 give four characters each.
      // Joined, they match the eight-character expectation, for example "00000603" for a 3-day
      // negativation.
      EXPECT_EQ(Recortar(remessa[1], 157, 160) + Recortar(remessa[1], 193, 196), QString::fromLatin1(esperado));
      // For type C the whole record must equal the dateless one. Accepted dates must change
      // nothing in it, only refused ones stop it.
      if (tipoC) {
        EXPECT_EQ(remessa, semDatas);
      }
    }
    SCOPED_TRACE("240");
    // Switches layout for the 240 pass. The layout stays set to CNAB 240 when the next case
    // begins.
    boleto.SetLayoutRemessa(c240);
    if (EhRecusa(c.l240)) {
      EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao240(titulo); }), QString::fromUtf8(c.l240));
    } else {
      // The first line of the 240 output is segment P. value(0) yields an empty string instead of
      // failing if nothing came back, so the comparison below fails cleanly.
      const QString p = cob::SplitLines(Regras().GerarRegistroTransacao240(titulo)).value(0);
      // Code then days: "1" protest, "8" negativation, "3" neither, "9" for movements 75 and 76.
      // For example, 99 days of protest gives "199", and a negativation exclusion without dates
      // gives "900".
      EXPECT_EQ(Recortar(p, 221, 223), QString::fromLatin1(c.l240));
    }
  }
}

}  // namespace
