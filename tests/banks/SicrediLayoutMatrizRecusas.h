#pragma once
// Which titles of the layout matrix (SicrediLayoutManual_test.cpp,
// Variantes) each kind of file refuses, by the variant's name, written by
// hand from the manuals' notes and from what a Sicredi remittance refuses.
// A variant no group names is written by every file.
//
// A title's fate depends on the layout and, in the CNAB 400, on the
// collection type; the PIX key and who issues the boleto change none. The
// matrix's titles vary besides their variant: the title of index i (its
// place in Variantes) carries an abatement of 5,00 when i is a multiple of
// 6, and charges interest of the kind kJuros[i % 5] from the day after the
// due date (the variant's day for "juros a partir de"), none when i % 5 is
// 4. Discounts: slot 1 of 1,50, slot 2 of 2,50, slot 3 of 3,50 (a
// cancelling of none), their dates before the due date; in the pairs slot 1
// of 2,50 and slot 2 of 1,25, both dated. Discount kinds by number: 0 "sem
// desconto" (with an amount, a fixed amount), 1 fixed amount, 2
// percentage, 3 amount per calendar day early, 4 per working day, 5 and 6
// percentage of the nominal amount per calendar or working day, 7
// cancelling.
#include <vector>

namespace matriz {

// The kinds of file, as bits of TRecusadas::Arquivos.
enum TForma : unsigned {
  k400A = 1,  // CNAB 400, collection type A (registered)
  k400C = 2,  // CNAB 400, collection type C (without registration)
  k240 = 4,   // CNAB 240
};
inline constexpr unsigned k400 = k400A | k400C;
inline constexpr unsigned kTodos = k400A | k400C | k240;

struct TRecusadas {
  unsigned Arquivos;  // the kinds of file that refuse these variants
  std::vector<const char*> Variantes;
};

inline const std::vector<TRecusadas>& Recusadas() {
  static const std::vector<TRecusadas> kRecusadas = {
      // Kinds neither layout has a code for: per working day (4) and the percentages of the nominal amount (5, 6),
      // in any slot, dated or not, in an entry or under movement 31.
      {kTodos,
       {"desconto 1 tipo 4", "desconto 1 tipo 4 sem data", "desconto 1 tipo 4 mov 31",
        "desconto 1 tipo 4 sem data mov 31", "desconto 1 tipo 5", "desconto 1 tipo 5 sem data",
        "desconto 1 tipo 5 mov 31", "desconto 1 tipo 5 sem data mov 31", "desconto 1 tipo 6",
        "desconto 1 tipo 6 sem data", "desconto 1 tipo 6 mov 31", "desconto 1 tipo 6 sem data mov 31",
        "desconto 2 tipo 4", "desconto 2 tipo 4 sem data", "desconto 2 tipo 4 mov 31",
        "desconto 2 tipo 4 sem data mov 31", "desconto 2 tipo 5", "desconto 2 tipo 5 sem data",
        "desconto 2 tipo 5 mov 31", "desconto 2 tipo 5 sem data mov 31", "desconto 2 tipo 6",
        "desconto 2 tipo 6 sem data", "desconto 2 tipo 6 mov 31", "desconto 2 tipo 6 sem data mov 31",
        "desconto 3 tipo 4", "desconto 3 tipo 4 sem data", "desconto 3 tipo 4 mov 31",
        "desconto 3 tipo 4 sem data mov 31", "desconto 3 tipo 5", "desconto 3 tipo 5 sem data",
        "desconto 3 tipo 5 mov 31", "desconto 3 tipo 5 sem data mov 31", "desconto 3 tipo 6",
        "desconto 3 tipo 6 sem data", "desconto 3 tipo 6 mov 31", "desconto 3 tipo 6 sem data mov 31"}},
      // A cancelling in an entry: the CNAB 400 has no code for it, the CNAB 240's 7 goes with movement 31 only.
      {kTodos,
       {"desconto 1 tipo 7", "desconto 1 tipo 7 sem data", "desconto 2 tipo 7", "desconto 2 tipo 7 sem data",
        "desconto 3 tipo 7", "desconto 3 tipo 7 sem data"}},
      // Discount 2 or 3 alone and undated: record 7 goes only with discount 1, and CNAB 240 codes 1 and 2 need
      // their date.
      {kTodos,
       {"desconto 2 tipo 0 sem data", "desconto 2 tipo 1 sem data", "desconto 2 tipo 2 sem data",
        "desconto 2 tipo 0 sem data mov 31", "desconto 2 tipo 1 sem data mov 31",
        "desconto 2 tipo 2 sem data mov 31", "desconto 3 tipo 0 sem data", "desconto 3 tipo 1 sem data",
        "desconto 3 tipo 2 sem data", "desconto 3 tipo 0 sem data mov 31", "desconto 3 tipo 1 sem data mov 31",
        "desconto 3 tipo 2 sem data mov 31"}},
      // Per calendar day (3): the CNAB 400 knows only "A" value and "B" percentage; the CNAB 240's code 3 goes
      // alone, dated or not.
      {k400,
       {"desconto 1 tipo 3", "desconto 1 tipo 3 sem data", "desconto 1 tipo 3 mov 31",
        "desconto 1 tipo 3 sem data mov 31", "desconto 2 tipo 3", "desconto 2 tipo 3 sem data",
        "desconto 2 tipo 3 mov 31", "desconto 2 tipo 3 sem data mov 31", "desconto 3 tipo 3",
        "desconto 3 tipo 3 sem data", "desconto 3 tipo 3 mov 31", "desconto 3 tipo 3 sem data mov 31"}},
      // A cancelling under movement 31: no CNAB 400 code; CNAB 240 code 7, with the amount the title gives it.
      {k400,
       {"desconto 1 tipo 7 mov 31", "desconto 1 tipo 7 sem data mov 31", "desconto 2 tipo 7 mov 31",
        "desconto 2 tipo 7 sem data mov 31", "desconto 3 tipo 7 mov 31", "desconto 3 tipo 7 sem data mov 31",
        "cancelamento do desconto 1 com valor mov 31", "cancelamento do desconto 2 com valor mov 31",
        "cancelamento do desconto 3 com valor mov 31"}},
      // Discount 2 or 3, dated, without discount 1: record 7 goes only with discount 1; segment R takes them.
      {k400,
       {"desconto 2 tipo 0", "desconto 2 tipo 1", "desconto 2 tipo 2", "desconto 2 tipo 0 mov 31",
        "desconto 2 tipo 1 mov 31", "desconto 2 tipo 2 mov 31", "desconto 3 tipo 0", "desconto 3 tipo 1",
        "desconto 3 tipo 2", "desconto 3 tipo 0 mov 31", "desconto 3 tipo 1 mov 31", "desconto 3 tipo 2 mov 31"}},
      // Discount 1 of code 1 or 2 undated: the CNAB 240 needs the date, the CNAB 400 takes zeros for it (174-179).
      {k240, {"desconto 1 tipo 0 sem data", "desconto 1 tipo 1 sem data", "desconto 1 tipo 2 sem data"}},
      // The same under movement 31, which a type C title does not take (only 01, 02, 04, 05, 06, 09, 18 and 19).
      {k400C | k240,
       {"desconto 1 tipo 0 sem data mov 31", "desconto 1 tipo 1 sem data mov 31",
        "desconto 1 tipo 2 sem data mov 31"}},
      // Titles both layouts write under movement 31, which a type C title does not take.
      {k400C,
       {"desconto 1 tipo 0 mov 31", "desconto 1 tipo 1 mov 31", "desconto 1 tipo 2 mov 31",
        "descontos tipos 0 e 0 mov 31", "descontos tipos 0 e 1 mov 31", "descontos tipos 1 e 0 mov 31",
        "descontos tipos 1 e 1 mov 31", "descontos tipos 2 e 2 mov 31"}},
      // Titles every file would write but for the abatement their place in the matrix gives them: the type C
      // record has no field for it (193-218 are zeros).
      {k400C,
       {"desconto 1 tipo 0", "descontos tipos 0 e 0", "descontos tipos 2 e 2", "desconto de 99,99 %",
        "multa 99,99 %", "multa 99,994 %", "juros a partir de 0 dias"}},
      // The per-day discount of 083-092 alone: the CNAB 240 has no field for it; the type A record carries it,
      // the type C title carries an abatement besides.
      {k400C | k240, {"só desconto por antecipação"}},
      // The per-day discount beside discount 1: the bank would ignore it in the CNAB 400; no CNAB 240 field.
      {kTodos, {"desconto por antecipação com desconto 1"}},
      // Pairs in an entry with a kind of 3 to 7: no CNAB 400 letter for any; in the CNAB 240 no code for 4 to
      // 6, 7 only under movement 31, and 3 only as the title's single discount.
      {kTodos,
       {"descontos tipos 0 e 3", "descontos tipos 0 e 4", "descontos tipos 0 e 5", "descontos tipos 0 e 6",
        "descontos tipos 0 e 7", "descontos tipos 1 e 3", "descontos tipos 1 e 4", "descontos tipos 1 e 5",
        "descontos tipos 1 e 6", "descontos tipos 1 e 7", "descontos tipos 2 e 3", "descontos tipos 2 e 4",
        "descontos tipos 2 e 5", "descontos tipos 2 e 6", "descontos tipos 2 e 7",
        "descontos tipos 3 e 0", "descontos tipos 3 e 1", "descontos tipos 3 e 2", "descontos tipos 3 e 3",
        "descontos tipos 3 e 4", "descontos tipos 3 e 5", "descontos tipos 3 e 6", "descontos tipos 3 e 7",
        "descontos tipos 4 e 0", "descontos tipos 4 e 1", "descontos tipos 4 e 2", "descontos tipos 4 e 3",
        "descontos tipos 4 e 4", "descontos tipos 4 e 5", "descontos tipos 4 e 6", "descontos tipos 4 e 7",
        "descontos tipos 5 e 0", "descontos tipos 5 e 1", "descontos tipos 5 e 2", "descontos tipos 5 e 3",
        "descontos tipos 5 e 4", "descontos tipos 5 e 5", "descontos tipos 5 e 6", "descontos tipos 5 e 7",
        "descontos tipos 6 e 0", "descontos tipos 6 e 1", "descontos tipos 6 e 2", "descontos tipos 6 e 3",
        "descontos tipos 6 e 4", "descontos tipos 6 e 5", "descontos tipos 6 e 6", "descontos tipos 6 e 7",
        "descontos tipos 7 e 0", "descontos tipos 7 e 1", "descontos tipos 7 e 2", "descontos tipos 7 e 3",
        "descontos tipos 7 e 4", "descontos tipos 7 e 5", "descontos tipos 7 e 6", "descontos tipos 7 e 7"}},
      // Pairs under movement 31 with a kind of 3 to 6: the same codes missing, 3 beside another discount.
      {kTodos,
       {"descontos tipos 0 e 3 mov 31", "descontos tipos 0 e 4 mov 31", "descontos tipos 0 e 5 mov 31",
        "descontos tipos 0 e 6 mov 31", "descontos tipos 1 e 3 mov 31", "descontos tipos 1 e 4 mov 31",
        "descontos tipos 1 e 5 mov 31", "descontos tipos 1 e 6 mov 31", "descontos tipos 2 e 3 mov 31",
        "descontos tipos 2 e 4 mov 31", "descontos tipos 2 e 5 mov 31", "descontos tipos 2 e 6 mov 31",
        "descontos tipos 7 e 3 mov 31", "descontos tipos 7 e 4 mov 31", "descontos tipos 7 e 5 mov 31",
        "descontos tipos 7 e 6 mov 31", "descontos tipos 3 e 0 mov 31", "descontos tipos 3 e 1 mov 31",
        "descontos tipos 3 e 2 mov 31", "descontos tipos 3 e 3 mov 31", "descontos tipos 3 e 4 mov 31",
        "descontos tipos 3 e 5 mov 31", "descontos tipos 3 e 6 mov 31", "descontos tipos 3 e 7 mov 31",
        "descontos tipos 4 e 0 mov 31", "descontos tipos 4 e 1 mov 31", "descontos tipos 4 e 2 mov 31",
        "descontos tipos 4 e 3 mov 31", "descontos tipos 4 e 4 mov 31", "descontos tipos 4 e 5 mov 31",
        "descontos tipos 4 e 6 mov 31", "descontos tipos 4 e 7 mov 31", "descontos tipos 5 e 0 mov 31",
        "descontos tipos 5 e 1 mov 31", "descontos tipos 5 e 2 mov 31", "descontos tipos 5 e 3 mov 31",
        "descontos tipos 5 e 4 mov 31", "descontos tipos 5 e 5 mov 31", "descontos tipos 5 e 6 mov 31",
        "descontos tipos 5 e 7 mov 31", "descontos tipos 6 e 0 mov 31", "descontos tipos 6 e 1 mov 31",
        "descontos tipos 6 e 2 mov 31", "descontos tipos 6 e 3 mov 31", "descontos tipos 6 e 4 mov 31",
        "descontos tipos 6 e 5 mov 31", "descontos tipos 6 e 6 mov 31", "descontos tipos 6 e 7 mov 31"}},
      // A value and a percentage together: the CNAB 400 reads record 7 with discount 1's letter (018); the CNAB
      // 240 gives each discount its code.
      {k400,
       {"descontos tipos 0 e 2", "descontos tipos 1 e 2", "descontos tipos 2 e 0", "descontos tipos 2 e 1",
        "descontos tipos 0 e 2 mov 31", "descontos tipos 1 e 2 mov 31", "descontos tipos 2 e 0 mov 31",
        "descontos tipos 2 e 1 mov 31"}},
      // A cancelling beside codes 1, 2 or 7 under movement 31: no CNAB 400 code; the CNAB 240 writes them.
      {k400,
       {"descontos tipos 0 e 7 mov 31", "descontos tipos 1 e 7 mov 31", "descontos tipos 2 e 7 mov 31",
        "descontos tipos 7 e 0 mov 31", "descontos tipos 7 e 1 mov 31", "descontos tipos 7 e 2 mov 31",
        "descontos tipos 7 e 7 mov 31"}},
      // Fines: from a later day than the day after the due date, 100 % or more once rounded to two decimals
      // (99,995 goes to 100,00), a fixed amount.
      {kTodos, {"multa 2 % após 5 dias", "multa 100 %", "multa 150 %", "multa 99,995 %", "multa R$ 2,00"}},
      // Protest and negativation: a term of 1 or 2 days or of more than 99, both at once, a date before the due
      // date.
      {kTodos,
       {"protesto 100 negativação 0", "protesto 1 negativação 0", "protesto 2 negativação 0",
        "protesto 0 negativação 100", "protesto 0 negativação 1", "protesto 0 negativação 2",
        "protesto 5 negativação 10", "protesto 10 negativação 5", "protesto -2 negativação 0",
        "protesto 0 negativação -5"}},
      // Terms of 3 to 99 days: the type C record has no field for them (157-160 and 193-196 blank).
      {k400C,
       {"protesto 3 negativação 0", "protesto 30 negativação 0", "protesto 99 negativação 0",
        "protesto 0 negativação 3", "protesto 0 negativação 10", "protesto 0 negativação 99"}},
      // A protest request (movement 09) with a term the type A record and segment P cannot carry; the type C
      // record carries no term with it, so its date is not sent.
      {k400A | k240,
       {"pedido de protesto 1", "pedido de protesto 2", "pedido de protesto 120", "pedido de protesto -2"}},
      // Interest from later than the day after the due date: 161-173 is interest per day late. The title of
      // "10 dias" is of the exempt kind but gives an amount, which is charged per day.
      {k400, {"juros a partir de 2 dias", "juros a partir de 10 dias"}},
      // Guarantors without a field record 6 requires: CPF/CNPJ, name, address, a valid CEP, the state (the city
      // is not); segment Q carries the number and the name as they are.
      {k400,
       {"avalista 3", "avalista 4", "avalista 5", "avalista 6", "avalista 7", "avalista 8", "avalista 9"}},
  };
  return kRecusadas;
}

}  // namespace matriz
