#pragma once
// An INI document held in memory: sections in their order, each with its
// lines in their order.
//
// Reading text: a line is trimmed; empty lines and lines that begin with
// ";" are skipped; "[name]" opens a section (the name trimmed); any other
// line belongs to the section above it and is split at its first "=" into a
// key and a value, both trimmed. A line without "=" is kept but is no key;
// lines before the first section are dropped. Section and key names are
// compared without regard to case; a section named twice, or a key written
// twice in a section, is refused (kIniSecaoRepetida, kIniChaveRepetida):
// which of two values was meant cannot be told.
//
// Writing a key replaces the value of its line in place (the line takes the
// key as now written) or appends a line; a new section is appended. A line
// break inside a written value becomes a blank, so that no value can end
// its line and pass for other keys or sections.
// Texto() gives "[name]", then "key=value" per line, then an empty line
// for every section, each line ended by CR LF.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"

namespace cob {

class IniDocumento {
 public:
  IniDocumento() = default;
  // Parses AText (lines split at CR LF, CR or LF) as the rules above;
  // raises ECobException naming a repeated section or key.
  explicit IniDocumento(const QString& AText);

  bool ExisteSecao(const QString& ASecao) const;
  // A key present with an empty value exists.
  bool ExisteChave(const QString& ASecao, const QString& AChave) const;
  // The value of the key, or nothing when the key is not in the section.
  std::optional<QString> Valor(const QString& ASecao, const QString& AChave) const;

  // Typed reads. A missing key or an empty value gives the default; a value
  // that cannot be read in its form is refused: ECobException with
  // kIniValorRecusado, naming the section, the key and the value (never a
  // silent default, since a value read as 0 or as today moves money).
  // Integers are decimal, or hexadecimal after "0x" or "$"; Booleans are
  // integers, 0 False and anything else True; numbers and money are read
  // digit by digit (LerDecimalBr, LerDecimalBrReal): a decimal comma, the
  // whole part not grouped or grouped by points in threes before a comma
  // ("1500,5", "1.500,50"), an optional "+" (a negative number or amount is
  // refused); both may carry an exponent when they are not grouped ("1E-5",
  // "2,5E-7", "1,5E20"); money is read exactly on its digits, however many,
  // and keeps four decimals, more (after the exponent) rounded to four, a
  // dropped half going to the even neighbour ("0,12345" is 0,1234,
  // "0,12355" is 0,1236, "1,5E3" is 1500, "2,5E-5" is 0); a number is the
  // nearest double to its text, of at most 17 significant digits; dates
  // are dd/mm/yyyy (or dd/mm/yy).
  QString LerTexto(const QString& ASecao, const QString& AChave, const QString& ADefault) const;
  int LerInteiro(const QString& ASecao, const QString& AChave, int ADefault) const;
  bool LerBooleano(const QString& ASecao, const QString& AChave, bool ADefault) const;
  double LerNumero(const QString& ASecao, const QString& AChave, double ADefault) const;
  Money LerDinheiro(const QString& ASecao, const QString& AChave, Money ADefault) const;
  TDateTime LerData(const QString& ASecao, const QString& AChave, TDateTime ADefault) const;

  // Raises kIniValorRecusado naming ASecao, AChave and AMotivo.
  [[noreturn]] static void Recusar(const QString& ASecao, const QString& AChave, const QString& AMotivo);

  void GravarTexto(const QString& ASecao, const QString& AChave, const QString& AValor);

  // Section names as first written, in document order.
  QStringList Secoes() const;
  QStringList Linhas() const;
  QString Texto() const;

 private:
  struct Linha {
    QString chave;
    QString valor;
    bool ehChave = true;  // false: a line without "=", kept as written in chave
  };
  struct Secao {
    QString nome;
    std::vector<Linha> linhas;
    QHash<QString, int> indice;  // folded key -> first line with it
  };

  const Secao* AcharSecao(const QString& ASecao) const;
  // The value to be read in a form: nothing when the key is missing or its
  // value is empty.
  std::optional<QString> ValorPreenchido(const QString& ASecao, const QString& AChave) const;
  Secao& SecaoParaGravar(const QString& ASecao);
  static void Acrescentar(Secao& ASecao, Linha ALinha);

  std::vector<Secao> fSecoes;
  QHash<QString, int> fIndice;  // folded section name -> position
};

}  // namespace cob
