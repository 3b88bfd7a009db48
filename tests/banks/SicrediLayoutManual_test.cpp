// Sicredi remittances against the bank's manuals, two ways.
//
// A table written by hand from the manuals' notes: a title per variant
// (each discount kind in each slot, with and without its date, under
// movements 01 and 31, pairs and trios of discounts, percentages of 100 %
// and more and with more than two decimals, the per-day discount of the
// CNAB 400, fines, interest from a later day, guarantors complete and
// lacking each mandatory field), and what each file does with it: refuses
// it with the whole text of the refusal, or writes the codes, letters and
// amounts the manual gives. The CNAB 400 rows hold for type A and type C
// alike, whose records carry the same discount, fine and interest fields
// and the same record 6.
//
// A matrix of titles over seven files (both layouts, collection types A
// and C, PIX on and off, issued by the bank or the beneficiary), with
// interest kinds, abatements, payers and texts with accents varying
// along: each title is refused naming its document number, or written so
// that the file passes the layout checker (SicrediLayoutManual.h) and the
// amounts, fine and terms of its fields are those the title holds. Which
// titles each kind of file refuses is a table written by hand
// (SicrediLayoutMatrizRecusas.h); a title whose fate differs from it is
// named.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>
#include <cstring>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "SicrediLayoutManual.h"
#include "SicrediLayoutMatrizRecusas.h"
#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/Money.h"
#include "boleto/base/StringList.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "support/Builders.h"

namespace {

using cob::EncodeDate;
using cob::Money;

// The discount kinds the matrix runs through, in each slot and in pairs. Wherever a variant of the
// matrix takes tdCancelamentoDesconto in these loops, it gets an amount of zero.
constexpr TCobTipoDesconto kTodos[] = {
    tdNaoConcederDesconto,          tdValorFixoAteDataInformada,
    tdPercentualAteDataInformada,   tdValorAntecipacaoDiaCorrido,
    tdValorAntecipacaoDiaUtil,      tdPercentualSobreValorNominalDiaCorrido,
    tdPercentualSobreValorNominalDiaUtil, tdCancelamentoDesconto,
};
// The interest codes Preencher cycles through by title index. Title i takes kJuros[i % 5], so
// title 7 gets cjIsento and title 9 gets cjTaxaDiaria.
constexpr TCobCodigoJuros kJuros[] = {cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria};

// The guarantor Avalista builds. Nenhum leaves the payer without one and Completo fills every
// field. Each other value leaves out, or spoils, the field its name gives, and SoNome, SoDocumento
// and SoEndereco keep only that part.
enum class TAvalista {
  Nenhum, Completo, SemCidade, SoNome, SoDocumento, SemEndereco, SemCEP, CEPInvalido, SemUF, SoEndereco
};

// One discount slot. An amount of 15000 becomes 1,50 through Money::FromTenThousandths and is
// written as 150 cents. ComData false makes AplicarVariante give the slot the date 0 instead of
// its last day.
struct TDesconto {
  TCobTipoDesconto Tipo = tdNaoConcederDesconto;
  std::int64_t DezMilesimos = 0;  // the amount or percentage
  bool ComData = true;
};

// What a title holds besides its texts.
struct TVariante {
  QString Nome = {};
  // Slot 1 goes to the CNAB 400 title record or to segment P. Slots 2 and 3 go to record 7 or to
  // segment R, which is where Significado reads them back.
  TDesconto Descontos[3];
  // The CNAB 400 per-day discount, in cents. Significado multiplies it by 100, so 35 cents is
  // expected back as the field 0000000035.
  std::int64_t AntecipacaoCentavos = 0;
  // The fine as a percentage, or as an amount when MultaFixa is set. AplicarVariante gives it a
  // date only when it is above zero.
  double Multa = 0;
  bool MultaFixa = false;
  int DiasMulta = 0;  // the fine charged from the due date plus these days
  // Protest and negative-listing terms, in days after the due date. Zero sets no date, and a
  // negative value puts the date before the due date. Where both are set, Significado expects the
  // protest code.
  int DiasProtesto = 0, DiasNegativacao = 0;
  TAvalista Avalista = TAvalista::Nenhum;
  // Movement 31 sets the occurrence to toRemessaOutrasOcorrencias. When PedidoProtesto is also
  // true, AplicarVariante makes its call later, so the title goes as toRemessaProtestar.
  bool Movimento31 = false;
  bool PedidoProtesto = false;  // movement 09
  int DiasJuros = 1;            // interest charged from the due date plus these days
  double JurosDia = 0;          // the table's titles: interest per day (the matrix varies its own)
};

// Builds the matrix's variants in a fixed order. The matrix test uses a variant's position here as
// its title index and document number. The refusal table finds variants only by Nome, so renaming
// a variant here unpins it in SicrediLayoutMatrizRecusas.h, which
// ATabelaDeRecusasNomeiaVariantesDaMatriz reports.
std::vector<TVariante> Variantes() {
  std::vector<TVariante> v;
  // Everything inside this loop is built twice: once with the default movement and once with
  // movement 31. The second time, " mov 31" is added to each name.
  for (bool m31 : {false, true}) {
    const QString mov = m31 ? QStringLiteral(" mov 31") : QString();
    // Builds 3 slots times 8 kinds times with and without a date, which is 48 single-discount
    // variants per movement. The amount is 1,50, 2,50 or 3,50 by slot (15000 + 10000 * slot), and
    // 0 for a cancellation.
    for (int slot = 0; slot < 3; ++slot) {
      for (TCobTipoDesconto tipo : kTodos) {
        for (bool comData : {true, false}) {
          TVariante t;
          // The name carries the kind's enum value. For example, slot 2, a kind whose value is 3,
          // with no date, under movement 31 gives "desconto 2 tipo 3 sem data mov 31". Reordering
          // TCobTipoDesconto therefore renames these variants.
          t.Nome = QStringLiteral("desconto %1 tipo %2%3%4").arg(slot + 1).arg(int(tipo)).arg(comData ? "" : " sem data", mov);
          t.Descontos[slot] = {tipo, tipo == tdCancelamentoDesconto ? 0 : 15000 + 10000 * slot, comData};
          t.Movimento31 = m31;
          v.push_back(t);
        }
      }
    }
    // Builds every ordered pair of kinds, 64 per movement. Slot 1 gets 2,50 and slot 2 gets 1,25,
    // both dated, and a cancellation again gets 0.
    for (TCobTipoDesconto a : kTodos) {
      for (TCobTipoDesconto b : kTodos) {
        TVariante t;
        t.Nome = QStringLiteral("descontos tipos %1 e %2%3").arg(int(a)).arg(int(b)).arg(mov);
        t.Descontos[0] = {a, a == tdCancelamentoDesconto ? 0 : 25000, true};
        t.Descontos[1] = {b, b == tdCancelamentoDesconto ? 0 : 12500, true};
        t.Movimento31 = m31;
        v.push_back(t);
      }
    }
  }
  {
    TVariante t;
    t.Nome = QStringLiteral("três descontos percentuais");
    // The three slots get 3,00, 2,00 and 1,00 % (30000, 20000 and 10000 ten-thousandths), each
    // with its date.
    for (int k = 0; k < 3; ++k) t.Descontos[k] = {tdPercentualAteDataInformada, 30000 - 10000 * k, true};
    v.push_back(t);
    // t is not reset here. This variant and the next three keep slots 2 and 3 at 2,00 % and 1,00 %
    // and change only slot 1, to 1,125 %, 100 %, 150 % and 99,99 %.
    t.Nome = QStringLiteral("desconto de três casas");
    t.Descontos[0].DezMilesimos = 11250;
    v.push_back(t);
    t.Nome = QStringLiteral("desconto de 100 %");
    t.Descontos[0].DezMilesimos = 1000000;
    v.push_back(t);
    t.Nome = QStringLiteral("desconto de 150 %");
    t.Descontos[0].DezMilesimos = 1500000;
    v.push_back(t);
    t.Nome = QStringLiteral("desconto de 99,99 %");
    t.Descontos[0].DezMilesimos = 999900;
    v.push_back(t);
    // The reset to defaults keeps leftover percentage slots out of the fixed-amount variants.
    // 55553 ten-thousandths is 5,5553, which kDuasCasas writes as 556 cents.
    t = {};
    t.Nome = QStringLiteral("desconto de 5,5553");
    t.Descontos[0] = {tdValorFixoAteDataInformada, 55553, true};
    v.push_back(t);
    t.Nome = QStringLiteral("desconto acima do documento");
    // 50000000 ten-thousandths is 5.000,00. Preencher gives a title 1.000,00 plus 0,37 per index,
    // so this amount is above every document amount of the matrix's titles.
    t.Descontos[0] = {tdValorFixoAteDataInformada, 50000000, true};
    v.push_back(t);
    for (int slot = 0; slot < 3; ++slot) {
      t = {};
      // One cancellation that carries an amount (1,50) per slot, and only under movement 31.
      t.Nome = QStringLiteral("cancelamento do desconto %1 com valor mov 31").arg(slot + 1);
      t.Descontos[slot] = {tdCancelamentoDesconto, 15000, true};
      t.Movimento31 = true;
      v.push_back(t);
    }
    // After the reset comes the per-day discount of 35 cents on its own. The next variant keeps
    // those 35 cents and adds a fixed 1,00 as discount 1.
    t = {};
    t.Nome = QStringLiteral("só desconto por antecipação");
    t.AntecipacaoCentavos = 35;
    v.push_back(t);
    t.Nome = QStringLiteral("desconto por antecipação com desconto 1");
    t.Descontos[0] = {tdValorFixoAteDataInformada, 10000, true};
    v.push_back(t);
  }
  // The fines. dias defaults to 0 for rows that give three values, so their fine date is the due
  // date itself. The first two rows move it to the next day and to five days later.
  const struct {
    const char* nome;
    double multa;
    bool fixa;
    int dias = 0;
  } multas[] = {{"multa 2 % do dia seguinte", 2, false, 1}, {"multa 2 % após 5 dias", 2, false, 5},{"multa 2 %", 2, false},      {"multa 2,5 %", 2.5, false},   {"multa 99,99 %", 99.99, false},
                {"multa 100 %", 100, false},  {"multa 150 %", 150, false},   {"multa 1,125 %", 1.125, false},
                {"multa 2,125 %", 2.125, false}, {"multa 99,995 %", 99.995, false}, {"multa 99,994 %", 99.994, false},
                {"multa R$ 2,00", 2, true},   {"multa fixa zero", 0, true}};
  for (const auto& m : multas) {
    TVariante t;
    t.Nome = QString::fromUtf8(m.nome);
    t.Multa = m.multa;
    t.MultaFixa = m.fixa;
    t.DiasMulta = m.dias;
    v.push_back(t);
  }
  const struct {
    int protesto, negativacao;
  } prazos[] = {{3, 0}, {30, 0}, {99, 0}, {100, 0}, {1, 0}, {2, 0}, {0, 3},
                {0, 10}, {0, 99}, {0, 100}, {0, 1}, {0, 2}, {5, 10}, {10, 5}, {-2, 0}, {0, -5}};
  for (const auto& p : prazos) {
    TVariante t;
    t.Nome = QStringLiteral("protesto %1 negativação %2").arg(p.protesto).arg(p.negativacao);
    t.DiasProtesto = p.protesto;
    t.DiasNegativacao = p.negativacao;
    v.push_back(t);
  }
  // Protest requests (movement 09) with their terms. The term -2 puts the protest date two days
  // before the due date.
  for (int dias : {1, 2, 5, 120, -2}) {
    TVariante t;
    t.Nome = QStringLiteral("pedido de protesto %1").arg(dias);
    t.DiasProtesto = dias;
    t.PedidoProtesto = true;
    v.push_back(t);
  }
  // Interest starting on the due date, two days after it and ten days after it. All other variants
  // keep TVariante's default of one day.
  for (int dias : {0, 2, 10}) {
    TVariante t;
    t.Nome = QStringLiteral("juros a partir de %1 dias").arg(dias);
    t.DiasJuros = dias;
    v.push_back(t);
  }
  // One variant per guarantor kind, leaving out Nenhum. The name carries the enum value, so
  // reordering TAvalista renames these variants as well.
  for (TAvalista a : {TAvalista::Completo, TAvalista::SemCidade, TAvalista::SoNome, TAvalista::SoDocumento,
                      TAvalista::SemEndereco, TAvalista::SemCEP, TAvalista::CEPInvalido,
                      TAvalista::SemUF, TAvalista::SoEndereco}) {
    TVariante t;
    t.Nome = QStringLiteral("avalista %1").arg(int(a));
    t.Avalista = a;
    v.push_back(t);
  }
  return v;
}

// The due date of every matrix title. The table test keeps the builder's own due date instead.
// Significado computes its expected CNAB 240 discount dates from this constant, so it only fits
// matrix titles.
const cob::TDateTime kVencimento = EncodeDate(2024, 8, 20);

// Which titles of the matrix carry an abatement and which charge interest
// (Preencher).
bool ComAbatimento(int AIndice) { return AIndice % 6 == 0; }
// Title indices 4, 9, 14 and so on still get an interest code from kJuros, but no interest value
// or date.
bool ComJuros(int AIndice) { return AIndice % 5 != 4; }

// The matrix's amounts and percentages with more than two decimals, in
// ten-thousandths, and the cents their two-decimal fields hold, worked out
// by hand (a half goes to the even cent).
constexpr std::pair<std::int64_t, std::int64_t> kDuasCasas[] = {
    {11250, 112},     // 1,125: a half, 2 even, stays
    {21250, 212},     // 2,125: a half, 2 even, stays
    {55553, 556},     // 5,5553: past the half, up
    {999940, 9999},   // 99,994: below the half, down
    {999950, 10000},  // 99,995: a half, 9 odd, up to 100,00
};

// Ten-thousandths as the cents of the field: whole cents as they are, the
// others from kDuasCasas.
std::int64_t CentavosDoCampo(std::int64_t ADezMilesimos) {
  // Whole cents are divided out, so 15000 gives 150. Any other amount needs its row in kDuasCasas.
  // A missing row records a failure and returns -1, so the field built from it differs from any
  // digits written.
  if (ADezMilesimos % 100 == 0) return ADezMilesimos / 100;
  for (const auto& [valor, centavos] : kDuasCasas)
    if (valor == ADezMilesimos) return centavos;
  ADD_FAILURE() << ADezMilesimos << " ten-thousandths: no row in kDuasCasas";
  return -1;
}

// Fills in the guarantor the kind asks for. The parity of AIndice picks the kind of person: an
// even index gives a company with a CNPJ, an odd one a person with a CPF. The table passes index
// 1, which gives the CPF and the name "Açougue São Jorge 1" that its rows expect.
void Avalista(TCobSacado* ASacado, TAvalista AAvalista, int AIndice) {
  if (AAvalista == TAvalista::Nenhum) return;
  TCobSacadoAvalista* a = ASacado->SacadoAvalista();
  const bool empresa = AIndice % 2 == 0;
  a->SetPessoa(empresa ? pJuridica : pFisica);
  // SoEndereco sets neither the name nor the document, but does set every address field below.
  const bool endereco = AAvalista == TAvalista::SoEndereco;
  if (AAvalista != TAvalista::SoDocumento && !endereco)
    a->SetNomeAvalista(QStringLiteral("Açougue São Jorge %1").arg(AIndice));
  if (AAvalista != TAvalista::SoNome && !endereco)
    a->SetCNPJCPF(empresa ? QStringLiteral("11.444.777/0001-61") : QStringLiteral("529.982.247-25"));
  // SoNome and SoDocumento stop here, before any address field is set.
  if (AAvalista == TAvalista::SoNome || AAvalista == TAvalista::SoDocumento) return;
  // SemEndereco leaves out only the street. The number, district and complement are still set, so
  // the address is partly filled.
  if (AAvalista != TAvalista::SemEndereco) a->SetLogradouro(QStringLiteral("Avenida Łukasz Straße"));
  a->SetNumero(QString::number(AIndice));
  a->SetBairro(QStringLiteral("Praia de Belas"));
  a->SetComplemento(QStringLiteral("Sala 3"));
  if (AAvalista != TAvalista::SemCidade) a->SetCidade(QStringLiteral("Porto Alegre"));
  if (AAvalista != TAvalista::SemUF) a->SetUF(QStringLiteral("RS"));
  // CEPInvalido gives a CEP of four digits. The table expects the same CNAB 400 refusal for it as
  // for SemCEP.
  if (AAvalista == TAvalista::CEPInvalido)
    a->SetCEP(QStringLiteral("9016"));
  else if (AAvalista != TAvalista::SemCEP)
    a->SetCEP(QStringLiteral("90160-093"));
}

// What the variant holds, on a title due AVencimento: the discounts with
// their last days 5, 3 and 1 days before it, the per-day discount, the
// fine, the terms, the movement and the guarantor (AIndice picks its kind
// of person, Avalista).
void AplicarVariante(TCobTitulo* t, const TVariante& AVariante, cob::TDateTime AVencimento, int AIndice) {
  if (AVariante.Movimento31) t->OcorrenciaOriginal()->SetTipo(toRemessaOutrasOcorrencias);
  if (AVariante.PedidoProtesto) t->OcorrenciaOriginal()->SetTipo(toRemessaProtestar);
  // The last days of slots 1 to 3 are 5, 3 and 1 days before the due date. With the builder's due
  // date of 15/07/2024 that gives 10/07, 12/07 and 14/07.
  const cob::TDateTime datas[] = {AVencimento - 5, AVencimento - 3, AVencimento - 1};
  for (int k = 0; k < 3; ++k) {
    const TDesconto& d = AVariante.Descontos[k];
    // The amount goes on even for tdNaoConcederDesconto. The table expects such a slot with an
    // amount to be written as a fixed-amount discount.
    const Money valor = Money::FromTenThousandths(d.DezMilesimos);
    // A slot without its date gets 0, which the CNAB 400 writes as zeros at 174-179 and the CNAB
    // 240 refuses for codes 1 and 2.
    const cob::TDateTime data = d.ComData ? datas[k] : 0;
    if (k == 0) {
      t->SetTipoDesconto(d.Tipo), t->SetValorDesconto(valor), t->SetDataDesconto(data);
    } else if (k == 1) {
      t->SetTipoDesconto2(d.Tipo), t->SetValorDesconto2(valor), t->SetDataDesconto2(data);
    } else {
      t->SetTipoDesconto3(d.Tipo), t->SetValorDesconto3(valor), t->SetDataDesconto3(data);
    }
  }
  // This is set on every title, so a per-day discount of zero is written as zeros.
  t->SetValorDescontoAntDia(Money::FromCentavos(AVariante.AntecipacaoCentavos));
  t->SetPercentualMulta(AVariante.Multa);
  t->SetMultaValorFixo(AVariante.MultaFixa);
  // The fine date is the due date plus DiasMulta, and only for a positive fine. With due date
  // 15/07/2024 and 5 days this is 20/07/2024, the date named in the refusal. A fine of zero, even
  // a fixed one, gets no date.
  if (AVariante.Multa > 0) t->SetDataMulta(AVencimento + AVariante.DiasMulta);
  // Zero days set no protest or negative-listing date. A negative number sets a date before the
  // due date.
  if (AVariante.DiasProtesto) t->SetDataProtesto(AVencimento + AVariante.DiasProtesto);
  if (AVariante.DiasNegativacao) t->SetDataNegativacao(AVencimento + AVariante.DiasNegativacao);
  Avalista(t->Sacado(), AVariante.Avalista, AIndice);
}

// Fills matrix title i. Almost every field varies with i, so each variant meets a different mix of
// payer, interest, texts and numbers. The document number "Nº" followed by i is how the matrix
// test finds the variant again after the refusals.
void Preencher(TCobTitulo* t, const TVariante& AVariante, int i, bool ABancoEmite) {
  t->SetNumeroDocumento(QStringLiteral("Nº%1").arg(i));
  if (i % 2) t->SetSeuNumero(QStringLiteral("Ação-%1").arg(i));
  // When the bank issues, every third title has no nosso número. Otherwise i % 99999 + 1 keeps it
  // between 1 and 99999.
  t->SetNossoNumero(ABancoEmite && i % 3 == 0 ? QString() : QString::number(i % 99999 + 1));
  t->SetVencimento(kVencimento);
  // 1.000,00 plus 0,37 per index, so title 10 is worth 1.003,70.
  t->setValorDocumento(Money::FromCentavos(100000 + 37 * i));
  const TCobCodigoJuros juros = kJuros[i % std::size(kJuros)];
  t->SetCodigoMoraJuros(juros);
  if (ComJuros(i)) {
    // Rates (monthly and daily) get 1,5 and amounts get 0,35. cjIsento titles that charge interest
    // also get 0,35 and a date.
    t->SetValorMoraJuros(juros == cjTaxaMensal || juros == cjTaxaDiaria ? 1.5 : 0.35);
    t->SetDataMoraJuros(kVencimento + AVariante.DiasJuros);
  }
  // A 5,00 abatement on titles 0, 6, 12 and so on.
  if (ComAbatimento(i)) t->SetValorAbatimento(Money::FromCentavos(500));
  // Titles 3, 10, 17 and so on are carnê installments, numbered 1 + i % 12 of 12. Title 3 is
  // installment 4 and title 10 is installment 11.
  if (i % 7 == 3) {
    t->SetTipoImpressao(tipCarne);
    t->SetParcela(1 + i % 12);
    t->SetTotalParcelas(12);
  }
  t->QrCode()->SettxId(QStringLiteral("SindTx%1aBcD").arg(i));
  if (i % 3 == 0) t->Mensagem() << QStringLiteral("Contribuição de julho – não receber após o vencimento");
  if (i % 4 == 0) t->Informativo() << QStringLiteral("Atenção: dúvidas na secretaria") << QStringLiteral("Fim");
  TCobSacado* s = t->Sacado();
  // Odd indices make the payer a company, while Avalista makes odd indices a person. A title with
  // a guarantor therefore always pairs the two kinds the other way round.
  const bool empresa = i % 2 == 1;
  s->SetPessoa(empresa ? pJuridica : pFisica);
  s->SetCNPJCPF(empresa ? QStringLiteral("34.567.890/0001-23") : QStringLiteral("123.456.789-09"));
  s->SetNomeSacado(empresa ? QStringLiteral("Comércio de Peças Ltda") : QStringLiteral("José da Conceição"));
  s->SetLogradouro(QStringLiteral("Rua 1º de Maio “Fundos”"));
  s->SetBairro(QStringLiteral("Três Figueiras"));
  s->SetCidade(QStringLiteral("Ijuí"));
  // The variant's discounts, fine, terms, movement and guarantor are applied last, on the matrix
  // due date, with i picking the guarantor's kind.
  AplicarVariante(t, AVariante, kVencimento, i);
}

// The field's digits: the cents from CentavosDoCampo, zero-padded to ALargura. For example, 15000
// at width 15 gives 000000000000150.
QString Centavos(std::int64_t ADezMilesimos, int ALargura) {
  return QStringLiteral("%1").arg(CentavosDoCampo(ADezMilesimos), ALargura, 10, QLatin1Char('0'));
}

// The faults of a written title's fields against what it holds: the title
// record (CNAB 400) or segments P and R (CNAB 240) given, and for the CNAB
// 400 its record 7 (empty when it has none) and whether a record 6
// follows. Which codes and letters a title's discounts get is the table's
// to say; here each amount goes as the title holds it, a date beside the
// codes that take one (1 and 2), and the fine and the terms as the title
// has them.
QStringList Significado(const TVariante& t, TCobLayoutRemessa ALayout, const QString& ATitulo, const QString& AR,
                        const QString& ARegistro7, bool ARegistro6) {
  // Collects one entry per field that differs, each naming the field and giving the seen and
  // expected text. An empty list means the title was written as it holds.
  QStringList falhas;
  const auto igual = [&](const QString& AOnde, const QString& AVisto, const QString& AEsperado) {
    if (AVisto != AEsperado) falhas << QStringLiteral("%1: [%2], esperado [%3]").arg(AOnde, AVisto, AEsperado);
  };
  // The fine in whole ten-thousandths, rounded by llround, padded to 15 digits. 2,5 % gives 25000,
  // then 250 cents, then 000000000000250. 99,994 % gives 999940, which kDuasCasas turns into 9999.
  const QString multa = Centavos(static_cast<std::int64_t>(std::llround(t.Multa * 10000)), 15);
  if (ALayout == c240) {
    // The 1-based positions of the discount codes: discount 1 at P 142, discounts 2 and 3 at R 18
    // and R 42. Each code is followed by an 8-digit date and a 15-digit value, so P 142-165 reads
    // "1" + "10072024" + "000000000000150" for a fixed 1,50.
    const int posicoes[] = {142, 18, 42};
    for (int k = 0; k < 3; ++k) {
      const QString& linha = k == 0 ? ATitulo : AR;
      const TDesconto& d = t.Descontos[k];
      const QString codigo = linha.mid(posicoes[k] - 1, 1);
      igual(QStringLiteral("valor do desconto %1").arg(k + 1), linha.mid(posicoes[k] + 8, 15),
            Centavos(d.DezMilesimos, 15));
      // The date is expected only when the written code is 1 or 2; otherwise eight zeros are
      // expected. The code itself is read from the line and not checked here, because the table
      // holds that.
      const bool comData = codigo == QLatin1String("1") || codigo == QLatin1String("2");
      igual(QStringLiteral("data do desconto %1").arg(k + 1), linha.mid(posicoes[k], 8),
            comData ? cob::FormatDateTime(QStringLiteral("ddmmyyyy"), kVencimento - (k == 0 ? 5 : k == 1 ? 3 : 1))
                    : QStringLiteral("00000000"));
    }
    // Segment R 75-89 holds the fine. A title without a fine is expected to have 15 zeros there.
    igual(QStringLiteral("multa"), AR.mid(74, 15), t.Multa > 0 ? multa : QString(15, u'0'));
    // Protest takes precedence over negative listing. 5 days of protest gives "105", 10 days of
    // negative listing alone gives "810", and neither gives "300", read from P 221-223.
    const QString protesto = t.DiasProtesto ? QStringLiteral("1%1").arg(t.DiasProtesto, 2, 10, QLatin1Char('0'))
                             : t.DiasNegativacao ? QStringLiteral("8%1").arg(t.DiasNegativacao, 2, 10, QLatin1Char('0'))
                                                 : QStringLiteral("300");
    igual(QStringLiteral("protesto/negativação"), ATitulo.mid(220, 3), protesto);
    return falhas;
  }
  // The CNAB 400 title record keeps discount 1's value at 180-192. Its date at 174-179 and its
  // letter at 18 are left to the table's checks.
  igual(QStringLiteral("valor do desconto 1"), ATitulo.mid(179, 13), Centavos(t.Descontos[0].DezMilesimos, 13));
  // Multiplying the cents by 100 turns them into ten-thousandths, which CentavosDoCampo gives back
  // unchanged. So 35 becomes 3500 and is expected as 0000000035 at 83-92.
  igual(QStringLiteral("desconto por antecipação"), ATitulo.mid(82, 10), Centavos(t.AntecipacaoCentavos * 100, 10));
  // The last four digits of the 15-digit fine go in 93-96. 2 % gives "0200", and no fine gives
  // "0000".
  igual(QStringLiteral("multa"), ATitulo.mid(92, 4), multa.right(4));
  // Instruction 06 with a two-digit number of days: 5 days gives "0605", and zero days gives
  // "0000".
  const auto instrucao = [](int ADias) {
    return ADias ? QStringLiteral("06%1").arg(ADias, 2, 10, QLatin1Char('0')) : QStringLiteral("0000");
  };
  // Protest (157-160) and negative listing (193-196) are checked only when the record's second
  // character is "A".
  if (ATitulo.mid(1, 1) == QLatin1String("A")) {
    igual(QStringLiteral("protesto"), ATitulo.mid(156, 4), instrucao(t.DiasProtesto));
    igual(QStringLiteral("negativação"), ATitulo.mid(192, 4), instrucao(t.DiasNegativacao));
  }
  // Record 7 carries discounts 2 and 3, and only they call for it.
  const bool descontos7 = t.Descontos[1].DezMilesimos > 0 || t.Descontos[2].DezMilesimos > 0;
  // It is a fault when record 7 is present without amounts in slots 2 and 3, or absent with them.
  if (ARegistro7.isEmpty() == descontos7) falhas << QStringLiteral("registro 7");
  if (!ARegistro7.isEmpty()) {
    // Record 7 keeps discount 2's value at 61-73 and discount 3's value at 80-92. Each value
    // follows a six-digit date at 55-60 and 74-79.
    igual(QStringLiteral("valor do desconto 2"), ARegistro7.mid(60, 13), Centavos(t.Descontos[1].DezMilesimos, 13));
    igual(QStringLiteral("valor do desconto 3"), ARegistro7.mid(79, 13), Centavos(t.Descontos[2].DezMilesimos, 13));
  }
  // Record 6 must follow exactly when the variant has a guarantor, of any kind.
  if (ARegistro6 != (t.Avalista != TAvalista::Nenhum)) falhas << QStringLiteral("registro 6");
  return falhas;
}

// One kind of file. modalidade is the text given to the beneficiary ("1" or "3"), and
// FormaDoArquivo reads it back. pix decides whether a PIX key is set, and emissao says who issues
// the slips.
struct TArquivo {
  const char* nome;
  TCobLayoutRemessa layout;
  const char* modalidade;
  bool pix;
  TCobResponEmissao emissao;
};

// The file of a component, through its front.
QStringList Arquivo(TCobBoleto& ABoleto) {
  // Writes the whole remittance into an in-memory buffer, then splits its bytes into lines.
  QBuffer saida;
  saida.open(QIODevice::WriteOnly);
  ABoleto.GerarRemessaStream(7, &saida);
  return cob::LinesFromBytes(saida.data());
}

// The title alone through the facade's writer: its refusal, or empty.
QString RecusaDoTitulo(TCobBoleto& ABoleto, TCobTitulo* ATitulo) {
  // Runs the bank's single-title writer on its own and discards what it writes. For the CNAB 400
  // the records land in a throwaway list. Only ECobException is caught, and its message becomes
  // the refusal. Any other exception leaves the test.
  try {
    QStringList rascunho;
    if (ABoleto.LayoutRemessa() == c240)
      ABoleto.Banco()->GerarRegistroTransacao240(ATitulo);
    else
      ABoleto.Banco()->GerarRegistroTransacao400(ATitulo, rascunho);
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return {};
}

// The records of each title of a file, in order: CNAB 400 the title
// record and those after it up to the next title or the trailer; CNAB 240
// segments P to the next P or the lot's trailer.
std::vector<QStringList> RegistrosPorTitulo(const QStringList& ALinhas, TCobLayoutRemessa ALayout) {
  // A new list begins at each title's first record. Detail lines before the first such record are
  // dropped.
  std::vector<QStringList> titulos;
  for (int i = 0; i < ALinhas.size(); ++i) {
    const QString& l = ALinhas[i];
    // In the CNAB 400, every line but the first (the header) and those starting with 9 (the
    // trailer) is a detail line. In the CNAB 240, a detail line has record type 3 at position 8.
    const bool detalhe = ALayout == c400 ? i > 0 && !l.startsWith(u'9') : l.mid(7, 1) == QLatin1String("3");
    if (!detalhe) continue;
    // A title starts at a CNAB 400 record beginning with 1, or at a CNAB 240 segment P (letter at
    // position 14). Records 6 and 7, and segments Q and R, join the title before them.
    const bool inicio = ALayout == c400 ? l.startsWith(u'1') : l.mid(13, 1) == QLatin1String("P");
    if (inicio) titulos.emplace_back();
    if (!titulos.empty()) titulos.back() << l;
  }
  return titulos;
}

// A field of a written title's records: CNAB 400 record '1', '6' or '7';
// CNAB 240 segment 'P', 'Q' or 'R'.
struct TCampoEsperado {
  // Registro is the record's first character in the CNAB 400 or the segment letter in the CNAB
  // 240. Inicio and Fim are 1-based and inclusive, as in the manual, so 174-192 covers 19
  // characters.
  char Registro;
  int Inicio, Fim;
  const char* Valor;
};

// What a file does with a variant: refuses it with this text whole, or
// writes it, the CNAB 400 in these records ("1", "17", "16"), with these
// fields.
struct TResultado {
  // A null Recusa means the title is written; a refusal text must match whole. Registros is the
  // expected sequence of record types and is read only for the CNAB 400, because the CNAB 240
  // always expects PQR.
  const char* Recusa = nullptr;
  const char* Registros = nullptr;
  std::vector<TCampoEsperado> Campos = {};
};

// A table row. Nome shows in failure messages. C400 serves both the type A and the type C files.
struct TLinha {
  const char* Nome;
  TVariante Variante;
  TResultado C400, C240;
};

// Declared here because the table sits at the end of the file, after the tests that use it.
const std::vector<TLinha>& Linhas();

// Each row's title in a file of its own kind: refused with the row's text,
// or written with the row's fields; the file of those written passes the
// layout checker.
TEST(SicrediLayoutManual, CadaVarianteComoOManualDiz) {
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 10, 10, 30, 0));
  const std::vector<TLinha>& linhas = Linhas();
  // Three files. Type A and type C both read the rows' C400 results.
  const TArquivo arquivos[] = {
      {"400 tipo A", c400, "1", false, tbCliEmite},
      {"400 tipo C", c400, "3", false, tbCliEmite},
      {"240", c240, "1", false, tbCliEmite},
  };
  for (const TArquivo& a : arquivos) {
    SCOPED_TRACE(a.nome);
    TCobBoleto boleto;
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    boleto.Cedente()->SetModalidade(QString::fromLatin1(a.modalidade));
    boleto.SetLayoutRemessa(a.layout);
    std::vector<const TLinha*> escritas;
    // Each row becomes a title, in row order, with document NF-748 and nosso número i + 1. Index 1
    // makes any guarantor a person.
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      TCobTitulo* t = teste::NovoTitulo(boleto);
      t->SetNumeroDocumento(QStringLiteral("NF-748"));
      t->SetNossoNumero(QString::number(i + 1));
      AplicarVariante(t, linhas[i].Variante, t->Vencimento(), 1);
      // Only rows with JurosDia set replace the builder's interest, with a per-day amount due from
      // the due date plus DiasJuros.
      if (linhas[i].Variante.JurosDia > 0) {
        t->SetCodigoMoraJuros(cjValorDia);
        t->SetValorMoraJuros(linhas[i].Variante.JurosDia);
        t->SetDataMoraJuros(t->Vencimento() + linhas[i].Variante.DiasJuros);
      }
    }
    // Running back to front means Delete(i) never shifts a title still to be checked, so Items(i)
    // is always row i's title.
    for (int i = static_cast<int>(linhas.size()) - 1; i >= 0; --i) {
      const TLinha& linha = linhas[i];
      const TResultado& esperado = a.layout == c240 ? linha.C240 : linha.C400;
      EXPECT_EQ(RecusaDoTitulo(boleto, boleto.ListadeBoletos()->Items(i)),
                esperado.Recusa ? QString::fromUtf8(esperado.Recusa) : QString())
          << linha.Nome;
      // Refused titles are removed, so the file written next holds only the titles that passed.
      if (esperado.Recusa) boleto.ListadeBoletos()->Delete(i);
    }
    // The rows left, in row order, match the order the remaining titles keep in the list.
    for (const TLinha& linha : linhas)
      if (!(a.layout == c240 ? linha.C240 : linha.C400).Recusa) escritas.push_back(&linha);
    ASSERT_EQ(static_cast<int>(escritas.size()), boleto.ListadeBoletos()->Count());

    const QStringList arquivo = Arquivo(boleto);
    const QStringList falhas = a.layout == c400 ? manual::ConferirArquivo400(arquivo, true)
                                                : manual::ConferirArquivo240(arquivo, true);
    // Only the first 20 of the checker's faults are shown.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    const std::vector<QStringList> titulos = RegistrosPorTitulo(arquivo, a.layout);
    // One group of records per written row. A title splitting into more records of type 1 or P, or
    // losing its own, stops the test here.
    ASSERT_EQ(titulos.size(), escritas.size());
    for (std::size_t k = 0; k < titulos.size(); ++k) {
      const TLinha& linha = *escritas[k];
      SCOPED_TRACE(linha.Nome);
      const TResultado& esperado = a.layout == c240 ? linha.C240 : linha.C400;
      QString tipos;
      // Gathers the segment letters (CNAB 240) or first characters (CNAB 400) of the title's
      // records, for example "17" for a title with a record 7.
      for (const QString& r : titulos[k]) tipos += a.layout == c240 ? r.mid(13, 1) : r.left(1);
      EXPECT_EQ(tipos, QString::fromLatin1(a.layout == c240 ? "PQR" : esperado.Registros));
      // Each expected field is read from the last record of its type. When no record has that
      // type, the record is empty and the comparison fails.
      for (const TCampoEsperado& c : esperado.Campos) {
        QString registro;
        for (const QString& r : titulos[k])
          if ((a.layout == c240 ? r.mid(13, 1) : r.left(1)) == QLatin1Char(c.Registro)) registro = r;
        EXPECT_EQ(registro.mid(c.Inicio - 1, c.Fim - c.Inicio + 1), QString::fromUtf8(c.Valor))
            << c.Registro << " " << c.Inicio << "-" << c.Fim;
      }
    }
  }
}

// The kind of file that decides a matrix title's fate: the layout and, in
// the CNAB 400, the collection type ("1" is type A).
matriz::TForma FormaDoArquivo(const TArquivo& AArquivo) {
  // Every CNAB 240 file counts as k240, type C included.
  if (AArquivo.layout == c240) return matriz::k240;
  // modalidade "1" gives k400A, and any other gives k400C.
  return std::strcmp(AArquivo.modalidade, "1") == 0 ? matriz::k400A : matriz::k400C;
}

// The names of the variants a kind of file refuses (SicrediLayoutMatrizRecusas.h).
std::set<QString> RecusadasNoArquivo(matriz::TForma AForma) {
  std::set<QString> nomes;
  // Arquivos is a set of bits. A group applies when it shares a bit with AForma.
  for (const matriz::TRecusadas& grupo : matriz::Recusadas())
    if (grupo.Arquivos & AForma)
      for (const char* nome : grupo.Variantes) nomes.insert(QString::fromUtf8(nome));
  return nomes;
}

// The table of refusals names each variant once, and only variants of the
// matrix (a name mistyped there would pin nothing).
TEST(SicrediLayoutManual, ATabelaDeRecusasNomeiaVariantesDaMatriz) {
  std::set<QString> nomes;
  // Every name Variantes builds, with duplicates collapsed.
  for (const TVariante& v : Variantes()) nomes.insert(v.Nome);
  std::set<QString> vistos;
  for (const matriz::TRecusadas& grupo : matriz::Recusadas()) {
    for (const char* nome : grupo.Variantes) {
      const QString n = QString::fromUtf8(nome);
      EXPECT_TRUE(nomes.contains(n)) << nome << ": não é variante da matriz";
      // A name listed twice, in the same group or in two groups, fails the test.
      EXPECT_TRUE(vistos.insert(n).second) << nome << ": em dois grupos";
    }
  }
}

TEST(SicrediLayoutManual, CadaTituloDeUmaMatrizRecusadoNomeandoOOuEscritoComoOManualDiz) {
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 10, 10, 30, 0));
  const TArquivo arquivos[] = {
      {"400 tipo A", c400, "1", false, tbCliEmite},
      {"400 tipo A com PIX, o banco emite", c400, "1", true, tbBancoEmite},
      {"400 tipo C", c400, "3", false, tbCliEmite},
      {"400 tipo C com PIX", c400, "3", true, tbCliEmite},
      {"240", c240, "1", false, tbCliEmite},
      {"240 com PIX, o banco emite", c240, "1", true, tbBancoEmite},
      {"240 tipo C com PIX", c240, "3", true, tbCliEmite},
  };
  // Built once. Variant i becomes title i, with document "Nº" followed by i.
  const std::vector<TVariante> variantes = Variantes();
  for (const TArquivo& a : arquivos) {
    SCOPED_TRACE(a.nome);
    TCobBoleto boleto;
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    boleto.Cedente()->SetModalidade(QString::fromLatin1(a.modalidade));
    // With tbBancoEmite, Preencher also leaves every third nosso número empty.
    boleto.Cedente()->SetResponEmissao(a.emissao);
    // Only the PIX files have a key. The CNAB 240 checker later gets !a.pix for its second
    // argument.
    if (a.pix) boleto.Cedente()->PIX()->SetChave(QStringLiteral("pix@sindicato.org.br"));
    boleto.SetLayoutRemessa(a.layout);
    boleto.SetRemoveAcentosArqRemessa(false);  // the writers strip accents whatever it says
    // Titles are added in variant order, so each list index equals its variant index until the
    // first deletion.
    for (std::size_t i = 0; i < variantes.size(); ++i)
      Preencher(teste::NovoTitulo(boleto), variantes[i], static_cast<int>(i), a.emissao == tbBancoEmite);

    // Each title alone first: refused naming its own document, or kept;
    // refused exactly when the hand-written table says so for this kind
    // of file.
    std::vector<const TVariante*> escritos;
    std::vector<bool> recusada(variantes.size());
    // Running back to front means a deletion only shifts titles already seen, so index i still
    // names variant i.
    for (int i = boleto.ListadeBoletos()->Count() - 1; i >= 0; --i) {
      TCobTitulo* titulo = boleto.ListadeBoletos()->Items(i);
      const QString recusa = RecusaDoTitulo(boleto, titulo);
      if (recusa.isEmpty()) continue;
      recusada[i] = true;
      // The refusal must end with the title's own document, for example Documento: "Nº12".
      EXPECT_TRUE(recusa.endsWith(QStringLiteral("Documento: \"%1\"").arg(titulo->NumeroDocumento())))
          << variantes[i].Nome.toStdString() << ": " << recusa.toStdString();
      boleto.ListadeBoletos()->Delete(i);
    }
    const std::set<QString> esperadas = RecusadasNoArquivo(FormaDoArquivo(a));
    QStringList viradas;
    for (std::size_t i = 0; i < variantes.size(); ++i) {
      // A variant is named when its fate differs from the table: refused but not listed, or listed
      // but written.
      if (recusada[i] != esperadas.contains(variantes[i].Nome))
        viradas << variantes[i].Nome + (recusada[i] ? QStringLiteral(": recusada, devia ser escrita")
                                                    : QStringLiteral(": escrita, devia ser recusada"));
    }
    EXPECT_TRUE(viradas.isEmpty()) << viradas.size() << " variantes fora da tabela de recusas:\n"
                                   << viradas.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) {
      // "Nº" is two characters, so mid(2) leaves the index: "Nº17" gives 17.
      const int indice = boleto.ListadeBoletos()->Items(i)->NumeroDocumento().mid(2).toInt();
      escritos.push_back(&variantes[indice]);
    }

    const QStringList linhas = Arquivo(boleto);
    const QStringList falhas = a.layout == c400 ? manual::ConferirArquivo400(linhas, true)
                                                : manual::ConferirArquivo240(linhas, !a.pix);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 20).join(QLatin1Char('\n')).toStdString();

    // What each written title's fields say.
    const std::vector<QStringList> titulos = RegistrosPorTitulo(linhas, a.layout);
    ASSERT_EQ(titulos.size(), escritos.size());
    for (std::size_t k = 0; k < titulos.size(); ++k) {
      const TVariante& v = *escritos[k];
      const QStringList& registros = titulos[k];
      QString registro7;
      bool registro6 = false;
      // registro7 keeps the last record starting with 7, and registro6 notes any record starting
      // with 6.
      for (const QString& r : registros) {
        if (r.startsWith(u'7')) registro7 = r;
        registro6 = registro6 || r.startsWith(u'6');
      }
      // For the CNAB 240, registros[0] is segment P and the third record is R (P, Q, R). value(2)
      // gives an empty string when there is no third record. For the CNAB 400, registros[0] is the
      // title record.
      const QStringList significado = Significado(v, a.layout, registros[0],
                                                  a.layout == c240 ? registros.value(2) : QString(), registro7,
                                                  registro6);
      EXPECT_TRUE(significado.isEmpty()) << v.Nome.toStdString() << ": "
                                         << significado.join(QStringLiteral("; ")).toStdString();
    }
  }
}

// The checker finds an abatement in the type C record's filler (193-218
// are zeros, manual 9.3), which the bank would not read.
TEST(SicrediLayoutManual, OConferidorAchaAbatimentoNoTipoC) {
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 10, 10, 30, 0));
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  teste::PreencherCedente(*boleto.Cedente());
  boleto.Cedente()->SetModalidade(QStringLiteral("3"));
  // A single title in a type C file, with nosso número 77.
  teste::NovoTitulo(boleto)->SetNossoNumero(QStringLiteral("77"));
  QBuffer saida;
  saida.open(QIODevice::WriteOnly);
  boleto.GerarRemessaStream(1, &saida);
  QStringList linhas = cob::LinesFromBytes(saida.data());
  // The file as written must pass before it is spoiled, so the fault found next comes only from
  // the change.
  ASSERT_EQ(manual::ConferirArquivo400(linhas, true), QStringList());
  linhas[1].replace(214, 4, QStringLiteral("1250"));
  const QString falhas = manual::ConferirArquivo400(linhas, true).join(QLatin1Char('\n'));
  EXPECT_TRUE(falhas.contains(QStringLiteral("linha 2 (1C): Filler (197-218) [0000000000000000001250]")))
      << falhas.toStdString();
}

// The table: a title per variant and what each file does with it, written
// from the manuals' notes. The title is the builder's (150,00, due
// 15/07/2024), document "NF-748"; its discounts' last days are 10/07, 12/07
// and 14/07; a guarantor is a person, CPF 529.982.247-25, named "Açougue
// São Jorge 1", CEP 90160-093, in Porto Alegre, RS.
const std::vector<TLinha>& Linhas() {
  // Built on the first call and kept for the program's lifetime. Rows use designated initializers,
  // so any field not named keeps TVariante's default: DiasJuros stays 1 and JurosDia stays 0
  // outside the interest rows. For example, "desconto 1 de valor fixo" gives P 142-165 "1" +
  // "10072024" (15/07 minus 5 days) + "000000000000150". In the CNAB 400 it gives 174-192 "100724"
  // + "0000000000150".
  static const std::vector<TLinha> kLinhas = {
      // Each kind in slot 1 with its date: CNAB 240 codes 1 fixed, 2 percentage, 3 per calendar day, 7 cancel
      // (movement 31 only), no other; CNAB 400 018 "A" value or "B" percentage, no other. "Sem desconto" with an
      // amount is a fixed amount.
      {"desconto 1 \"sem desconto\" com valor: um valor fixo", {.Descontos = {{tdNaoConcederDesconto, 15000, true}}},
       {nullptr, "1", {{'1', 18, 18, "A"}, {'1', 174, 192, "1007240000000000150"}}},
       {nullptr, nullptr, {{'P', 142, 165, "110072024000000000000150"},
                           {'R', 18, 65, "000000000000000000000000000000000000000000000000"}}}},
      {"desconto 1 de valor fixo", {.Descontos = {{tdValorFixoAteDataInformada, 15000, true}}},
       {nullptr, "1", {{'1', 18, 18, "A"}, {'1', 174, 192, "1007240000000000150"}}},
       {nullptr, nullptr, {{'P', 142, 165, "110072024000000000000150"}}}},
      {"desconto 1 percentual", {.Descontos = {{tdPercentualAteDataInformada, 15000, true}}},
       {nullptr, "1", {{'1', 18, 18, "B"}, {'1', 174, 192, "1007240000000000150"}}},
       {nullptr, nullptr, {{'P', 142, 165, "210072024000000000000150"}}}},
      {"desconto 1 por dia corrido de antecipação", {.Descontos = {{tdValorAntecipacaoDiaCorrido, 15000, true}}},
       {"Desconto 1 do tipo \"valor por antecipação dia corrido\" não é aceito pelo banco na remessa CNAB 400 "
        "(aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 142, 165, "300000000000000000000150"}}}},
      {"desconto 1 por dia útil de antecipação", {.Descontos = {{tdValorAntecipacaoDiaUtil, 15000, true}}},
       {"Desconto 1 do tipo \"valor por antecipação dia útil\" não é aceito pelo banco na remessa CNAB 400 "
        "(aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 1 do tipo \"valor por antecipação dia útil\" não é aceito pelo banco na remessa CNAB 240 "
        "(aceitos: valor fixo ou percentual até a data informada, valor por antecipação dia corrido e, com o "
        "código de movimento 31, cancelamento de desconto). Documento: \"NF-748\""}},
      {"desconto 1 percentual sobre o valor nominal, dia corrido",
       {.Descontos = {{tdPercentualSobreValorNominalDiaCorrido, 15000, true}}},
       {"Desconto 1 do tipo \"percentual sobre o valor nominal dia corrido\" não é aceito pelo banco na remessa "
        "CNAB 400 (aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 1 do tipo \"percentual sobre o valor nominal dia corrido\" não é aceito pelo banco na remessa "
        "CNAB 240 (aceitos: valor fixo ou percentual até a data informada, valor por antecipação dia corrido e, "
        "com o código de movimento 31, cancelamento de desconto). Documento: \"NF-748\""}},
      {"desconto 1 percentual sobre o valor nominal, dia útil",
       {.Descontos = {{tdPercentualSobreValorNominalDiaUtil, 15000, true}}},
       {"Desconto 1 do tipo \"percentual sobre o valor nominal dia útil\" não é aceito pelo banco na remessa CNAB "
        "400 (aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 1 do tipo \"percentual sobre o valor nominal dia útil\" não é aceito pelo banco na remessa CNAB "
        "240 (aceitos: valor fixo ou percentual até a data informada, valor por antecipação dia corrido e, com o "
        "código de movimento 31, cancelamento de desconto). Documento: \"NF-748\""}},
      {"cancelamento do desconto 1 numa entrada", {.Descontos = {{tdCancelamentoDesconto, 0, true}}},
       {"Desconto 1 do tipo \"cancelamento de desconto\" não é aceito pelo banco na remessa CNAB 400 (aceitos: "
        "valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 1 do tipo \"cancelamento de desconto\" só vai na remessa CNAB 240 com o código de movimento 31 "
        "(alteração de outros dados). Documento: \"NF-748\""}},
      {"cancelamento do desconto 1, movimento 31",
       {.Descontos = {{tdCancelamentoDesconto, 0, true}}, .Movimento31 = true},
       {"Desconto 1 do tipo \"cancelamento de desconto\" não é aceito pelo banco na remessa CNAB 400 (aceitos: "
        "valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 142, 165, "700000000000000000000000"}}}},
      {"cancelamento do desconto 1 com valor, movimento 31",
       {.Descontos = {{tdCancelamentoDesconto, 15000, true}}, .Movimento31 = true},
       {"Desconto 1 do tipo \"cancelamento de desconto\" não é aceito pelo banco na remessa CNAB 400 (aceitos: "
        "valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 142, 165, "700000000000000000000150"}}}},
      // Slot 1 without its date: the CNAB 400 takes zeros for it (174-179), CNAB 240 codes 1 and 2 require it.
      {"desconto 1 de valor fixo sem data", {.Descontos = {{tdValorFixoAteDataInformada, 15000, false}}},
       {nullptr, "1", {{'1', 18, 18, "A"}, {'1', 174, 192, "0000000000000000150"}}},
       {"Desconto 1 de 1,50 do tipo \"valor fixo até a data informada\" sem data não pode ir na remessa CNAB 240: "
        "informe a data do desconto. Documento: \"NF-748\""}},
      {"desconto 1 \"sem desconto\" com valor, sem data", {.Descontos = {{tdNaoConcederDesconto, 15000, false}}},
       {nullptr, "1", {{'1', 18, 18, "A"}, {'1', 174, 192, "0000000000000000150"}}},
       {"Desconto 1 de 1,50 do tipo \"valor fixo até a data informada\" sem data não pode ir na remessa CNAB 240: "
        "informe a data do desconto. Documento: \"NF-748\""}},
      {"desconto 1 percentual sem data", {.Descontos = {{tdPercentualAteDataInformada, 15000, false}}},
       {nullptr, "1", {{'1', 18, 18, "B"}, {'1', 174, 192, "0000000000000000150"}}},
       {"Desconto 1 de 1,50 do tipo \"percentual até a data informada\" sem data não pode ir na remessa CNAB 240: "
        "informe a data do desconto. Documento: \"NF-748\""}},
      {"desconto 1 por dia corrido sem data", {.Descontos = {{tdValorAntecipacaoDiaCorrido, 15000, false}}},
       {"Desconto 1 do tipo \"valor por antecipação dia corrido\" não é aceito pelo banco na remessa CNAB 400 "
        "(aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 142, 165, "300000000000000000000150"}}}},
      // Slots 2 and 3 without slot 1: record 7 goes only with discount 1; segment R takes them.
      {"desconto 2 de valor fixo sem o desconto 1", {.Descontos = {{}, {tdValorFixoAteDataInformada, 25000}}},
       {"Desconto 2 de 2,50 sem o desconto 1 não pode ir na remessa CNAB 400 (o registro 7 só vai com o desconto "
        "1). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 142, 165, "000000000000000000000000"},
                           {'R', 18, 65, "112072024000000000000250000000000000000000000000"}}}},
      {"desconto 3 percentual sem o desconto 1", {.Descontos = {{}, {}, {tdPercentualAteDataInformada, 35000}}},
       {"Desconto 3 de 3,50 sem o desconto 1 não pode ir na remessa CNAB 400 (o registro 7 só vai com o desconto "
        "1). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 142, 165, "000000000000000000000000"},
                           {'R', 18, 65, "000000000000000000000000214072024000000000000350"}}}},
      {"desconto 2 de valor fixo sem data e sem o desconto 1",
       {.Descontos = {{}, {tdValorFixoAteDataInformada, 25000, false}}},
       {"Desconto 2 de 2,50 sem o desconto 1 não pode ir na remessa CNAB 400 (o registro 7 só vai com o desconto "
        "1). Documento: \"NF-748\""},
       {"Desconto 2 de 2,50 do tipo \"valor fixo até a data informada\" sem data não pode ir na remessa CNAB 240: "
        "informe a data do desconto. Documento: \"NF-748\""}},
      {"desconto 3 por dia corrido", {.Descontos = {{}, {}, {tdValorAntecipacaoDiaCorrido, 35000}}},
       {"Desconto 3 do tipo \"valor por antecipação dia corrido\" não é aceito pelo banco na remessa CNAB 400 "
        "(aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'R', 42, 65, "300000000000000000000350"}}}},
      {"desconto 2 por dia útil", {.Descontos = {{}, {tdValorAntecipacaoDiaUtil, 25000}}},
       {"Desconto 2 do tipo \"valor por antecipação dia útil\" não é aceito pelo banco na remessa CNAB 400 "
        "(aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 2 do tipo \"valor por antecipação dia útil\" não é aceito pelo banco na remessa CNAB 240 "
        "(aceitos: valor fixo ou percentual até a data informada, valor por antecipação dia corrido e, com o "
        "código de movimento 31, cancelamento de desconto). Documento: \"NF-748\""}},
      {"cancelamento do desconto 3, movimento 31",
       {.Descontos = {{}, {}, {tdCancelamentoDesconto, 0}}, .Movimento31 = true},
       {"Desconto 3 do tipo \"cancelamento de desconto\" não é aceito pelo banco na remessa CNAB 400 (aceitos: "
        "valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'R', 42, 65, "700000000000000000000000"}}}},
      {"cancelamento do desconto 2 numa entrada", {.Descontos = {{}, {tdCancelamentoDesconto, 0}}},
       {"Desconto 2 do tipo \"cancelamento de desconto\" não é aceito pelo banco na remessa CNAB 400 (aceitos: "
        "valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 2 do tipo \"cancelamento de desconto\" só vai na remessa CNAB 240 com o código de movimento 31 "
        "(alteração de outros dados). Documento: \"NF-748\""}},
      // A kind without an amount is no discount: CNAB 240 code 0 and zeros; CNAB 400 "A" and no record 7 (174-179
      // keeps the date the title gives slot 1).
      {"desconto 2 do tipo dia útil sem valor", {.Descontos = {{}, {tdValorAntecipacaoDiaUtil, 0}}},
       {nullptr, "1", {{'1', 18, 18, "A"}, {'1', 174, 192, "1007240000000000000"}}},
       {nullptr, nullptr, {{'P', 142, 165, "000000000000000000000000"},
                           {'R', 18, 65, "000000000000000000000000000000000000000000000000"}}}},
      // Pairs of 2,50 and 1,25: record 7 is read with 018, the first discount's kind; with code 3 the bank takes a
      // single discount rule.
      {"descontos 1 e 2 de valor fixo",
       {.Descontos = {{tdValorFixoAteDataInformada, 25000}, {tdValorFixoAteDataInformada, 12500}}},
       {nullptr, "17", {{'1', 18, 18, "A"},
                        {'1', 174, 192, "1007240000000000250"},
                        {'7', 55, 92, "12072400000000001250000000000000000000"}}},
       {nullptr, nullptr, {{'P', 142, 165, "110072024000000000000250"},
                           {'R', 18, 65, "112072024000000000000125000000000000000000000000"}}}},
      {"descontos 1 e 2 percentuais",
       {.Descontos = {{tdPercentualAteDataInformada, 25000}, {tdPercentualAteDataInformada, 12500}}},
       {nullptr, "17", {{'1', 18, 18, "B"},
                        {'1', 174, 192, "1007240000000000250"},
                        {'7', 55, 92, "12072400000000001250000000000000000000"}}},
       {nullptr, nullptr, {{'P', 142, 165, "210072024000000000000250"},
                           {'R', 18, 65, "212072024000000000000125000000000000000000000000"}}}},
      {"desconto 1 de valor fixo e desconto 2 percentual",
       {.Descontos = {{tdValorFixoAteDataInformada, 25000}, {tdPercentualAteDataInformada, 12500}}},
       {"Desconto 2 do tipo \"percentual até a data informada\" não pode ir com o desconto 1 do tipo \"valor fixo "
        "até a data informada\" na remessa CNAB 400: o banco lê os descontos 2 e 3 (registro 7) com o tipo do "
        "desconto 1. Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 142, 165, "110072024000000000000250"},
                           {'R', 18, 65, "212072024000000000000125000000000000000000000000"}}}},
      {"desconto 1 percentual e desconto 2 \"sem desconto\" com valor",
       {.Descontos = {{tdPercentualAteDataInformada, 25000}, {tdNaoConcederDesconto, 12500}}},
       {"Desconto 2 do tipo \"sem desconto\" não pode ir com o desconto 1 do tipo \"percentual até a data "
        "informada\" na remessa CNAB 400: o banco lê os descontos 2 e 3 (registro 7) com o tipo do desconto 1. "
        "Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 142, 165, "210072024000000000000250"},
                           {'R', 18, 65, "112072024000000000000125000000000000000000000000"}}}},
      {"desconto 1 \"sem desconto\" com valor e desconto 2 de valor fixo",
       {.Descontos = {{tdNaoConcederDesconto, 25000}, {tdValorFixoAteDataInformada, 12500}}},
       {nullptr, "17", {{'1', 18, 18, "A"},
                        {'1', 174, 192, "1007240000000000250"},
                        {'7', 55, 92, "12072400000000001250000000000000000000"}}},
       {nullptr, nullptr, {{'P', 142, 165, "110072024000000000000250"},
                           {'R', 18, 65, "112072024000000000000125000000000000000000000000"}}}},
      {"desconto 1 por dia corrido e desconto 2 de valor fixo",
       {.Descontos = {{tdValorAntecipacaoDiaCorrido, 25000}, {tdValorFixoAteDataInformada, 12500}}},
       {"Desconto 1 do tipo \"valor por antecipação dia corrido\" não é aceito pelo banco na remessa CNAB 400 "
        "(aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 1 do tipo \"valor por antecipação dia corrido\" não pode ir com o desconto 2 na remessa CNAB "
        "240 (com ele o banco aceita uma só regra de desconto). Documento: \"NF-748\""}},
      {"desconto 1 de valor fixo e desconto 2 por dia corrido",
       {.Descontos = {{tdValorFixoAteDataInformada, 25000}, {tdValorAntecipacaoDiaCorrido, 12500}}},
       {"Desconto 2 do tipo \"valor por antecipação dia corrido\" não é aceito pelo banco na remessa CNAB 400 "
        "(aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 2 do tipo \"valor por antecipação dia corrido\" não pode ir com o desconto 1 na remessa CNAB "
        "240 (com ele o banco aceita uma só regra de desconto). Documento: \"NF-748\""}},
      {"descontos 1 e 2 por dia corrido",
       {.Descontos = {{tdValorAntecipacaoDiaCorrido, 25000}, {tdValorAntecipacaoDiaCorrido, 12500}}},
       {"Desconto 1 do tipo \"valor por antecipação dia corrido\" não é aceito pelo banco na remessa CNAB 400 "
        "(aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 1 do tipo \"valor por antecipação dia corrido\" não pode ir com o desconto 2 na remessa CNAB "
        "240 (com ele o banco aceita uma só regra de desconto). Documento: \"NF-748\""}},
      {"cancelamento do desconto 1 e desconto 2 de valor fixo, movimento 31",
       {.Descontos = {{tdCancelamentoDesconto, 0}, {tdValorFixoAteDataInformada, 12500}}, .Movimento31 = true},
       {"Desconto 1 do tipo \"cancelamento de desconto\" não é aceito pelo banco na remessa CNAB 400 (aceitos: "
        "valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 142, 165, "700000000000000000000000"},
                           {'R', 18, 65, "112072024000000000000125000000000000000000000000"}}}},
      {"desconto 1 de valor fixo e desconto 2 por dia útil",
       {.Descontos = {{tdValorFixoAteDataInformada, 25000}, {tdValorAntecipacaoDiaUtil, 12500}}},
       {"Desconto 2 do tipo \"valor por antecipação dia útil\" não é aceito pelo banco na remessa CNAB 400 "
        "(aceitos: valor fixo ou percentual até a data informada). Documento: \"NF-748\""},
       {"Desconto 2 do tipo \"valor por antecipação dia útil\" não é aceito pelo banco na remessa CNAB 240 "
        "(aceitos: valor fixo ou percentual até a data informada, valor por antecipação dia corrido e, com o "
        "código de movimento 31, cancelamento de desconto). Documento: \"NF-748\""}},
      {"desconto 2 de valor fixo sem data, com o desconto 1",
       {.Descontos = {{tdValorFixoAteDataInformada, 25000}, {tdValorFixoAteDataInformada, 12500, false}}},
       {"Desconto 2 de 1,25 sem data (ou com data anterior a 2000) não pode ir na remessa CNAB 400: informe a "
        "data do desconto. Documento: \"NF-748\""},
       {"Desconto 2 de 1,25 do tipo \"valor fixo até a data informada\" sem data não pode ir na remessa CNAB 240: "
        "informe a data do desconto. Documento: \"NF-748\""}},
      {"três descontos percentuais",
       {.Descontos = {{tdPercentualAteDataInformada, 30000},
                      {tdPercentualAteDataInformada, 20000},
                      {tdPercentualAteDataInformada, 10000}}},
       {nullptr, "17", {{'1', 18, 18, "B"},
                        {'1', 174, 192, "1007240000000000300"},
                        {'7', 55, 92, "12072400000000002001407240000000000100"}}},
       {nullptr, nullptr, {{'P', 142, 165, "210072024000000000000300"},
                           {'R', 18, 65, "212072024000000000000200214072024000000000000100"}}}},
      // Amounts to two decimals, halves to the even cent; 100 % and more, or more than the document, go as they are
      // (the bank answers them, motive 29).
      {"desconto de 1,125 %", {.Descontos = {{tdPercentualAteDataInformada, 11250, true}}},
       {nullptr, "1", {{'1', 18, 18, "B"}, {'1', 174, 192, "1007240000000000112"}}},
       {nullptr, nullptr, {{'P', 142, 165, "210072024000000000000112"}}}},
      {"desconto de 99,99 %", {.Descontos = {{tdPercentualAteDataInformada, 999900, true}}},
       {nullptr, "1", {{'1', 174, 192, "1007240000000009999"}}},
       {nullptr, nullptr, {{'P', 142, 165, "210072024000000000009999"}}}},
      {"desconto de 100 %", {.Descontos = {{tdPercentualAteDataInformada, 1000000, true}}},
       {nullptr, "1", {{'1', 174, 192, "1007240000000010000"}}},
       {nullptr, nullptr, {{'P', 142, 165, "210072024000000000010000"}}}},
      {"desconto de 150 %", {.Descontos = {{tdPercentualAteDataInformada, 1500000, true}}},
       {nullptr, "1", {{'1', 174, 192, "1007240000000015000"}}},
       {nullptr, nullptr, {{'P', 142, 165, "210072024000000000015000"}}}},
      {"desconto de 5,5553", {.Descontos = {{tdValorFixoAteDataInformada, 55553, true}}},
       {nullptr, "1", {{'1', 174, 192, "1007240000000000556"}}},
       {nullptr, nullptr, {{'P', 142, 165, "110072024000000000000556"}}}},
      {"desconto de 5.000,00, acima do documento", {.Descontos = {{tdValorFixoAteDataInformada, 50000000, true}}},
       {nullptr, "1", {{'1', 174, 192, "1007240000000500000"}}},
       {nullptr, nullptr, {{'P', 142, 165, "110072024000000000500000"}}}},
      // The per-day discount of CNAB 400 083-092, which the bank ignores beside discounts 1 to 3 and the CNAB 240 has
      // no field for.
      {"só o desconto por dia de antecipação", {.Descontos = {}, .AntecipacaoCentavos = 35},
       {nullptr, "1", {{'1', 18, 18, "A"}, {'1', 83, 92, "0000000035"}, {'1', 174, 192, "1007240000000000000"}}},
       {"Desconto por dia de antecipação (ValorDescontoAntDia) de 0,35 não cabe na remessa CNAB 240, que não tem "
        "campo para ele: informe-o como desconto do tipo \"valor por antecipação dia corrido\". Documento: "
        "\"NF-748\""}},
      {"desconto por dia de antecipação com desconto 1",
       {.Descontos = {{tdValorFixoAteDataInformada, 10000}}, .AntecipacaoCentavos = 35},
       {"Desconto por dia de antecipação de 0,35 não pode ir com o desconto 1, 2 ou 3 na remessa CNAB 400 (o "
        "banco o ignoraria). Documento: \"NF-748\""},
       {"Desconto por dia de antecipação (ValorDescontoAntDia) de 0,35 não cabe na remessa CNAB 240, que não tem "
        "campo para ele: informe-o como desconto do tipo \"valor por antecipação dia corrido\". Documento: "
        "\"NF-748\""}},
      // Fines: a percentage under 100 % once rounded to two decimals (99,995 rounds to 100,00), charged on any payment
      // after the due date.
      {"multa de 2 %", {.Descontos = {}, .Multa = 2},
       {nullptr, "1", {{'1', 93, 96, "0200"}}},
       {nullptr, nullptr, {{'R', 66, 89, "215072024000000000000200"}}}},
      {"multa de 2 % do dia seguinte ao vencimento", {.Descontos = {}, .Multa = 2, .DiasMulta = 1},
       {nullptr, "1", {{'1', 93, 96, "0200"}}},
       {nullptr, nullptr, {{'R', 66, 66, "2"}, {'R', 75, 89, "000000000000200"}}}},
      {"multa de 2 % cinco dias após o vencimento", {.Descontos = {}, .Multa = 2, .DiasMulta = 5},
       {"Multa a partir de 20/07/2024 não pode ir na remessa CNAB 400: o banco cobra a multa de todo pagamento "
        "após o vencimento (15/07/2024). Documento: \"NF-748\""},
       {"Multa a partir de 20/07/2024 não pode ir na remessa CNAB 240: o banco cobra a multa de todo pagamento "
        "após o vencimento (15/07/2024). Documento: \"NF-748\""}},
      {"multa de 2,5 %", {.Descontos = {}, .Multa = 2.5},
       {nullptr, "1", {{'1', 93, 96, "0250"}}},
       {nullptr, nullptr, {{'R', 75, 89, "000000000000250"}}}},
      {"multa de 1,125 %", {.Descontos = {}, .Multa = 1.125},
       {nullptr, "1", {{'1', 93, 96, "0112"}}},
       {nullptr, nullptr, {{'R', 75, 89, "000000000000112"}}}},
      {"multa de 2,125 %", {.Descontos = {}, .Multa = 2.125},
       {nullptr, "1", {{'1', 93, 96, "0212"}}},
       {nullptr, nullptr, {{'R', 75, 89, "000000000000212"}}}},
      {"multa de 99,99 %", {.Descontos = {}, .Multa = 99.99},
       {nullptr, "1", {{'1', 93, 96, "9999"}}},
       {nullptr, nullptr, {{'R', 75, 89, "000000000009999"}}}},
      {"multa de 99,994 %", {.Descontos = {}, .Multa = 99.994},
       {nullptr, "1", {{'1', 93, 96, "9999"}}},
       {nullptr, nullptr, {{'R', 75, 89, "000000000009999"}}}},
      {"multa de 99,995 %", {.Descontos = {}, .Multa = 99.995},
       {"Multa de 99,995 % não pode ir na remessa CNAB 400: o banco aceita multa abaixo de 100 %. Documento: "
        "\"NF-748\""},
       {"Multa de 99,995 % não pode ir na remessa CNAB 240: o banco aceita multa abaixo de 100 %. Documento: "
        "\"NF-748\""}},
      {"multa de 100 %", {.Descontos = {}, .Multa = 100},
       {"Multa de 100,00 % não pode ir na remessa CNAB 400: o banco aceita multa abaixo de 100 %. Documento: "
        "\"NF-748\""},
       {"Multa de 100,00 % não pode ir na remessa CNAB 240: o banco aceita multa abaixo de 100 %. Documento: "
        "\"NF-748\""}},
      {"multa de 150 %", {.Descontos = {}, .Multa = 150},
       {"Multa de 150,00 % não pode ir na remessa CNAB 400: o banco aceita multa abaixo de 100 %. Documento: "
        "\"NF-748\""},
       {"Multa de 150,00 % não pode ir na remessa CNAB 240: o banco aceita multa abaixo de 100 %. Documento: "
        "\"NF-748\""}},
      {"multa fixa de R$ 2,00", {.Descontos = {}, .Multa = 2, .MultaFixa = true},
       {"Multa em valor fixo de 2,00 não pode ir na remessa CNAB 400: o banco aceita a multa só como percentual. "
        "Documento: \"NF-748\""},
       {"Multa em valor fixo de 2,00 não pode ir na remessa CNAB 240: o banco aceita a multa só como percentual. "
        "Documento: \"NF-748\""}},
      {"multa fixa zero", {.Descontos = {}, .Multa = 0, .MultaFixa = true},
       {nullptr, "1", {{'1', 93, 96, "0000"}}},
       {nullptr, nullptr, {{'R', 66, 89, "200000000000000000000000"}}}},
      // Interest per day: CNAB 400 161-173 has no day for it to start, P 119-126 has.
      {"juros de 0,35 ao dia a partir do vencimento", {.Descontos = {}, .DiasJuros = 0, .JurosDia = 0.35},
       {nullptr, "1", {{'1', 19, 19, "A"}, {'1', 161, 173, "0000000000035"}}},
       {nullptr, nullptr, {{'P', 118, 141, "115072024000000000000035"}}}},
      {"juros de 0,35 ao dia a partir do dia seguinte", {.Descontos = {}, .DiasJuros = 1, .JurosDia = 0.35},
       {nullptr, "1", {{'1', 19, 19, "A"}, {'1', 161, 173, "0000000000035"}}},
       {nullptr, nullptr, {{'P', 118, 141, "116072024000000000000035"}}}},
      {"juros de 0,35 ao dia a partir de dois dias após o vencimento",
       {.Descontos = {}, .DiasJuros = 2, .JurosDia = 0.35},
       {"Juros a partir de 17/07/2024 não podem ir na remessa CNAB 400: o banco cobra os juros de cada dia de "
        "atraso após o vencimento (15/07/2024). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'P', 118, 141, "117072024000000000000035"}}}},
      // Guarantors: record 6 requires CPF/CNPJ, name, address, a valid CEP and the state (CNAB 400 9.7), the city not;
      // segment Q carries the number and the name as they are.
      {"avalista completo", {.Descontos = {}, .Avalista = TAvalista::Completo},
       {nullptr, "16", {{'6', 32, 86, "00052998224725ACOUGUE SAO JORGE 1                      "},
                        {'6', 132, 161, "PORTO ALEGRE        90160093RS"}}},
       {nullptr, nullptr, {{'Q', 154, 169, "1000052998224725"},
                           {'Q', 170, 209, "ACOUGUE SAO JORGE 1                     "}}}},
      {"avalista sem cidade, que o registro 6 não exige", {.Descontos = {}, .Avalista = TAvalista::SemCidade},
       {nullptr, "16", {{'6', 32, 86, "00052998224725ACOUGUE SAO JORGE 1                      "},
                        {'6', 132, 161, "                    90160093RS"}}},
       {nullptr, nullptr, {{'Q', 154, 169, "1000052998224725"},
                           {'Q', 170, 209, "ACOUGUE SAO JORGE 1                     "}}}},
      {"avalista só com nome", {.Descontos = {}, .Avalista = TAvalista::SoNome},
       {"Avalista sem CPF/CNPJ não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, nome, endereço, CEP "
        "válido e UF do avalista). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'Q', 154, 169, "0000000000000000"},
                           {'Q', 170, 209, "ACOUGUE SAO JORGE 1                     "}}}},
      {"avalista só com documento", {.Descontos = {}, .Avalista = TAvalista::SoDocumento},
       {"Avalista sem nome não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, nome, endereço, CEP "
        "válido e UF do avalista). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'Q', 154, 169, "1000052998224725"},
                           {'Q', 170, 209, "                                        "}}}},
      {"avalista sem endereço", {.Descontos = {}, .Avalista = TAvalista::SemEndereco},
       {"Avalista sem endereço não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, nome, endereço, CEP "
        "válido e UF do avalista). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'Q', 154, 169, "1000052998224725"}}}},
      {"avalista sem CEP", {.Descontos = {}, .Avalista = TAvalista::SemCEP},
       {"Avalista sem CEP válido não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, nome, endereço, "
        "CEP válido e UF do avalista). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'Q', 154, 169, "1000052998224725"}}}},
      {"avalista com CEP de 4 dígitos", {.Descontos = {}, .Avalista = TAvalista::CEPInvalido},
       {"Avalista sem CEP válido não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, nome, endereço, "
        "CEP válido e UF do avalista). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'Q', 154, 169, "1000052998224725"}}}},
      {"avalista sem UF", {.Descontos = {}, .Avalista = TAvalista::SemUF},
       {"Avalista sem UF não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, nome, endereço, CEP válido "
        "e UF do avalista). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'Q', 154, 169, "1000052998224725"}}}},
      {"avalista só com endereço", {.Descontos = {}, .Avalista = TAvalista::SoEndereco},
       {"Avalista sem CPF/CNPJ não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, nome, endereço, CEP "
        "válido e UF do avalista). Documento: \"NF-748\""},
       {nullptr, nullptr, {{'Q', 154, 169, "0000000000000000"}}}},
  };
  // The same vector on every call, so the table test can hold row pointers into it.
  return kLinhas;
}

}  // namespace
