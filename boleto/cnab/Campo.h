#pragma once
// Fixed-width records as tables. A record kind is a constant array of rows
// (TCampo): field name, first and last position counted from 1 as bank
// layouts print them, fill, kind and value source. MontarRegistro fills
// every row of a table into one line (a text cut to its field, a number too
// long refused: FormatarCampo), each field written straight into the line;
// Recortar cuts a field back out of a line. ChecarForma proves a
// table's shape (rows in order, contiguous, starting at 1 and ending exactly
// at the record width, names unique, fixed values of the bank's character
// set); it is constexpr, so a table file can
// assert its own shape at compile time.
//
// The rows of a writer table carry a source that reads the record's context
// (a struct the writer fills before building the line). Reader tables use
// TCampoLeitura: the same row with no context and no source.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/Money.h"
#include "boleto/base/Text.h"

namespace cob::cnab {

// How a value shorter than its field is filled; a longer text keeps its
// leftmost characters in all three, while a number is never cut (see
// FormatarCampo). A text is folded before it is filled or cut, so a letter
// that folds into two still leaves the field its width.
enum class TPreenchimento : std::uint8_t {
  BrancosDireita,   // text followed by blanks
  BrancosEsquerda,  // blanks, then the text
  ZerosEsquerda,    // "0" characters, then the text or number
};

// What the source gives and how it becomes text.
enum class TTipoCampo : std::uint8_t {
  Texto,       // a text folded into the bank's character set (cob::DobrarCnab)
  TextoExato,  // a text as given, character for character: a value that a
               // changed character would make another (a PIX key); the
               // writer refuses beforehand one the file cannot carry
  Numero,    // a whole number in decimal
  Digitos,   // a number given as its digits, a text (a CPF/CNPJ, a CEP, an
             // account, a date already written as digits): folded and
             // filled like a text, but never cut
  Data,      // a date formatted with the row's pattern
  Centavos,  // an amount written as whole cents, halves to the even cent
};

// True for the kinds that write a number (Numero, Digitos, Centavos, and
// Data, whose patterns are digits): the only kinds a field zero-filled on
// the left may hold, the layouts' numeric fields.
constexpr bool TipoNumerico(TTipoCampo ATipo) {
  return ATipo == TTipoCampo::Numero || ATipo == TTipoCampo::Digitos || ATipo == TTipoCampo::Centavos ||
         ATipo == TTipoCampo::Data;
}

// A date as a source gives it (distinct from a floating-point amount).
struct TData {
  TDateTime Valor = 0;
};

// The value of one field, as a source gives it. A text the source names,
// which lives on after the call (a member of the context or of a title), is
// read where it is, with no copy; a text the source makes is kept here. A
// view (QStringView) is read where it points and must outlive the field's
// writing: for texts a writer keeps in memory of its own, or constants.
// Centavos take a Money or a double amount.
class TValorCampo {
 public:
  TValorCampo(const QString& ATexto) : fValor(&ATexto) {}
  TValorCampo(QString&& ATexto) : fValor(std::move(ATexto)) {}
  // A constant temporary cannot be moved from and would be gone before the
  // field is written.
  TValorCampo(const QString&&) = delete;
  TValorCampo(QStringView ATexto) : fValor(ATexto) {}
  TValorCampo(std::int64_t ANumero) : fValor(ANumero) {}
  TValorCampo(TData AData) : fValor(AData) {}
  TValorCampo(Money AValor) : fValor(AValor) {}
  TValorCampo(double AValor) : fValor(AValor) {}

  // The value of each kind, or null when it is of another kind.
  const QString* Texto() const {
    if (const auto* emprestado = std::get_if<const QString*>(&fValor)) return *emprestado;
    return std::get_if<QString>(&fValor);
  }
  const QStringView* Vista() const { return std::get_if<QStringView>(&fValor); }
  const std::int64_t* Numero() const { return std::get_if<std::int64_t>(&fValor); }
  const TData* Data() const { return std::get_if<TData>(&fValor); }
  const Money* Dinheiro() const { return std::get_if<Money>(&fValor); }
  const double* Real() const { return std::get_if<double>(&fValor); }

 private:
  std::variant<const QString*, QString, QStringView, std::int64_t, TData, Money, double> fValor;
};

struct TSemContexto {};

template <class TContexto>
struct TCampo {
  using TFonte = TValorCampo (*)(const TContexto&);

  const char* Nome = "";
  int Inicio = 0;
  int Fim = 0;
  TPreenchimento Preenchimento = TPreenchimento::BrancosDireita;
  TTipoCampo Tipo = TTipoCampo::Texto;
  // The value; when absent the field holds Fixo (or only its fill).
  TFonte Fonte = nullptr;
  const char* Fixo = "";
  // Date pattern of a Data field (FormatDateTime letters).
  const char* Formato = "";
  // The most digits, leading zeros aside, a Numero or Digitos field takes
  // when the layout's number is shorter than the field (a CPF/CNPJ of 14
  // digits in a field of 15); 0: as many as the field's width.
  int Algarismos = 0;

  constexpr int Tamanho() const { return Fim - Inicio + 1; }
};

using TCampoLeitura = TCampo<TSemContexto>;

// The first fault of a table's shape, or an empty Motivo when there is none.
struct TFalhaForma {
  int Linha = -1;            // index of the offending row
  std::string_view Motivo;   // what is wrong
  constexpr bool Ok() const { return Motivo.empty(); }
};

// True when every character of a fixed value is of the bank's character
// set: fixed values are written without folding.
constexpr bool FixoNoConjuntoCnab(std::string_view AFixo) {
  for (const char c : AFixo)
    if (!NoConjuntoCnab(static_cast<unsigned char>(c))) return false;
  return true;
}

template <class TContexto>
constexpr TFalhaForma ChecarForma(std::span<const TCampo<TContexto>> ACampos, int ALargura) {
  if (ACampos.empty()) return {0, "tabela vazia"};
  int esperado = 1;
  for (std::size_t i = 0; i < ACampos.size(); ++i) {
    const auto& c = ACampos[i];
    const int linha = static_cast<int>(i);
    if (std::string_view(c.Nome).empty()) return {linha, "campo sem nome"};
    if (c.Fim < c.Inicio) return {linha, "fim antes do início"};
    if (c.Inicio < esperado) return {linha, "sobrepõe o campo anterior"};
    if (c.Inicio > esperado) return {linha, "lacuna antes do campo"};
    if (c.Tipo == TTipoCampo::Data && c.Fonte && std::string_view(c.Formato).empty())
      return {linha, "data sem formato"};
    if (!c.Fonte && static_cast<int>(std::string_view(c.Fixo).size()) > c.Tamanho())
      return {linha, "valor fixo maior que o campo"};
    if (!c.Fonte && !FixoNoConjuntoCnab(c.Fixo)) return {linha, "valor fixo fora do conjunto de caracteres"};
    // A zero-filled field is a number: the row says which kind, so that
    // the field is refused rather than cut when the number is too long.
    if (c.Fonte && c.Preenchimento == TPreenchimento::ZerosEsquerda && !TipoNumerico(c.Tipo))
      return {linha, "campo preenchido com zeros sem tipo numérico"};
    if (c.Algarismos != 0 && (c.Algarismos < 0 || c.Algarismos > c.Tamanho() ||
                              (c.Tipo != TTipoCampo::Numero && c.Tipo != TTipoCampo::Digitos)))
      return {linha, "limite de algarismos inválido"};
    for (std::size_t j = 0; j < i; ++j)
      if (std::string_view(ACampos[j].Nome) == std::string_view(c.Nome)) return {linha, "nome repetido"};
    esperado = c.Fim + 1;
  }
  if (esperado - 1 != ALargura) return {static_cast<int>(ACampos.size()) - 1, "não termina na largura do registro"};
  return {};
}

template <class TContexto, std::size_t N>
constexpr TFalhaForma ChecarForma(const TCampo<TContexto> (&ACampos)[N], int ALargura) {
  return ChecarForma(std::span<const TCampo<TContexto>>(ACampos, N), ALargura);
}

// Not constexpr: a constant evaluation that reaches it stops the build
// (LarguraDoCampo).
inline void CampoAusenteDaTabela() {}

// The width of the row named ANome, worked out at compile time, for a rule
// that judges a value by the field that will hold it: a table without the
// row does not compile (the call reaches CampoAusenteDaTabela), so renaming
// a row cannot leave such a rule with no width.
template <class TContexto>
consteval int LarguraDoCampo(std::span<const TCampo<TContexto>> ACampos, std::string_view ANome) {
  for (const auto& c : ACampos)
    if (std::string_view(c.Nome) == ANome) return c.Tamanho();
  CampoAusenteDaTabela();
  return 0;
}

template <class TContexto, std::size_t N>
consteval int LarguraDoCampo(const TCampo<TContexto> (&ACampos)[N], std::string_view ANome) {
  return LarguraDoCampo(std::span<const TCampo<TContexto>>(ACampos, N), ANome);
}

// One value made into the text of its field, filled and cut to the width.
// Raises ECobException naming the field when the value does not suit the
// row's kind (a fault of the table, never of the data); when a number or
// an amount is negative (kCampoValorNegativo: a numeric field has no room
// for a sign); and when a number, an amount or the digits of a Digitos
// field, leading zeros aside, are more than the field's width or than
// AAlgarismos when that is above 0 (kCampoValorNaoCabe: cut, it would read
// as another number). Leading zeros beyond the width are dropped. A text
// keeps its leftmost characters.
QString FormatarCampo(const char* ANome, int ATamanho, TPreenchimento APreenchimento, TTipoCampo ATipo,
                      const char* AFormato, const TValorCampo& AValor, int AAlgarismos = 0);

// The same text written at ADestino: exactly ATamanho characters (none for
// a width below 1).
void EscreverCampo(QChar* ADestino, const char* ANome, int ATamanho, TPreenchimento APreenchimento,
                   TTipoCampo ATipo, const char* AFormato, const TValorCampo& AValor, int AAlgarismos = 0);

// The fixed value of a row without a source, written like a text; raises
// as FormatarCampo when the row's kind is not a text.
void EscreverFixo(QChar* ADestino, const char* ANome, int ATamanho, TPreenchimento APreenchimento,
                  TTipoCampo ATipo, const char* AFixo);

// Raises ECobException: a row that does not start where the line so far
// ends.
[[noreturn]] void FalhaPosicao(const char* ANome, int AInicio, int ATamanhoAtual);

// Characters AInicio to AFim (from 1) of a line; a line that ends earlier
// gives what there is, possibly an empty text.
QString Recortar(const QString& ALinha, int AInicio, int AFim);

template <class TContexto>
QString Recortar(const QString& ALinha, const TCampo<TContexto>& ACampo) {
  return Recortar(ALinha, ACampo.Inicio, ACampo.Fim);
}

// When the record's context is about a title, raises AErro again with the
// title's document number first (kRegistroDoTitulo), so that a refused
// field names both; otherwise returns and the caller raises AErro as it
// was.
template <class TContexto>
void NomearTitulo(const TContexto& AContexto, const ECobException& AErro) {
  if constexpr (requires { AContexto.Titulo->NumeroDocumento(); }) {
    if (AContexto.Titulo)
      throw ECobException(CobErros::kRegistroDoTitulo.arg(AContexto.Titulo->NumeroDocumento(), AErro.Mensagem()));
  }
}

// The width of a table's line: the widths of its rows summed.
template <class TContexto>
int LarguraRegistro(std::span<const TCampo<TContexto>> ACampos) {
  int largura = 0;
  for (const auto& c : ACampos) largura += std::max(c.Tamanho(), 0);
  return largura;
}

// Builds the line of a table at ADestino, which has room for
// LarguraRegistro(ACampos) characters: every row filled to its width as
// FormatarCampo says and written at its first position. A row that does
// not start where the rows before it end raises ECobException naming the
// field. A field's refusal names the title when the context is about one
// (NomearTitulo); the title itself is checked once by its writer, before
// its first record.
template <class TContexto>
void MontarRegistro(std::span<const TCampo<TContexto>> ACampos, const TContexto& AContexto, QChar* ADestino) {
  try {
    int posicao = 0;
    for (const auto& c : ACampos) {
      if (posicao != c.Inicio - 1) FalhaPosicao(c.Nome, c.Inicio, posicao);
      if (c.Fonte)
        EscreverCampo(ADestino + posicao, c.Nome, c.Tamanho(), c.Preenchimento, c.Tipo, c.Formato,
                      c.Fonte(AContexto), c.Algarismos);
      else
        EscreverFixo(ADestino + posicao, c.Nome, c.Tamanho(), c.Preenchimento, c.Tipo, c.Fixo);
      posicao += std::max(c.Tamanho(), 0);
    }
  } catch (const ECobException& e) {
    NomearTitulo(AContexto, e);
    throw;
  }
}

// The same line built into ALinha, replacing what it held (its memory is
// reused).
template <class TContexto>
void MontarRegistro(std::span<const TCampo<TContexto>> ACampos, const TContexto& AContexto, QString& ALinha) {
  ALinha.resize(LarguraRegistro(ACampos));
  MontarRegistro(ACampos, AContexto, ALinha.data());
}

// A table's line with the rows that have no source written once: each line
// then starts as a copy of it and only the rows with a source are written,
// giving what MontarRegistro gives. The constructor raises as MontarRegistro
// does for a row out of place or a fixed value of a kind other than text.
// Keeps the table's rows by reference (tables are constants).
template <class TContexto>
class TModeloRegistro {
 public:
  explicit TModeloRegistro(std::span<const TCampo<TContexto>> ACampos) : fCampos(ACampos) {
    fFixos.resize(LarguraRegistro(ACampos));
    int posicao = 0;
    for (const auto& c : ACampos) {
      if (posicao != c.Inicio - 1) FalhaPosicao(c.Nome, c.Inicio, posicao);
      if (!c.Fonte) EscreverFixo(fFixos.data() + posicao, c.Nome, c.Tamanho(), c.Preenchimento, c.Tipo, c.Fixo);
      posicao += std::max(c.Tamanho(), 0);
    }
  }

  int Largura() const { return static_cast<int>(fFixos.size()); }

  // Writes the line at ADestino, which has room for Largura() characters.
  void Montar(const TContexto& AContexto, QChar* ADestino) const {
    std::copy_n(fFixos.constData(), fFixos.size(), ADestino);
    try {
      for (const auto& c : fCampos) {
        if (c.Fonte)
          EscreverCampo(ADestino + (c.Inicio - 1), c.Nome, c.Tamanho(), c.Preenchimento, c.Tipo, c.Formato,
                        c.Fonte(AContexto), c.Algarismos);
      }
    } catch (const ECobException& e) {
      NomearTitulo(AContexto, e);
      throw;
    }
  }

 private:
  std::span<const TCampo<TContexto>> fCampos;
  QString fFixos;
};

// The line of a table as a new text.
template <class TContexto>
QString MontarRegistro(std::span<const TCampo<TContexto>> ACampos, const TContexto& AContexto) {
  QString linha;
  MontarRegistro(ACampos, AContexto, linha);
  return linha;
}

template <class TContexto, std::size_t N>
QString MontarRegistro(const TCampo<TContexto> (&ACampos)[N], const TContexto& AContexto) {
  return MontarRegistro(std::span<const TCampo<TContexto>>(ACampos, N), AContexto);
}

}  // namespace cob::cnab
