#pragma once
// The INI boleto document: how the boleto component's LerArqIni takes in a
// document and reads its values, and the section readers and writers that
// IniLeitura.cpp, IniLeituraTitulo.cpp and IniGravacao.cpp share.
//
// Value forms of a key: text as written; integer (decimal, hexadecimal
// after "0x"); Boolean (an integer, 0 False); number (decimal comma, the
// whole part not grouped or grouped by points in threes before the comma,
// an optional "+" but no "-", at most 17 significant digits, read as the
// nearest double; ungrouped, it may carry an exponent: "1E-5", "1,5E20");
// money (a number of that form, exponent included, read on its digits
// with no limit of significant digits and kept with four decimals: more,
// once the exponent is applied, are rounded to four on the digits, a
// dropped half to the even neighbour; beyond Money's range it is refused);
// date (dd/mm/yyyy); lines ("|" between lines). A missing key, or one
// with an empty value, gives the key's default; a value that cannot be read
// in its form is refused with kIniValorRecusado, naming section, key and
// value (IniDocumento). An integer that stands for an enumeration must lie
// within it: another number is refused the same way.
#include <QString>
#include <QStringList>

#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/IniDocumento.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobBoletoConversao.h"

class TCobBoleto;

namespace cob {

// Every "\x" followed by two hexadecimal digits becomes the Windows-1252
// character of that code ("\xE9" -> "é"); anything else is kept.
QString TrocarEscapesHexadecimais(const QString& AText);

// The document of AIniOuArquivo: INI text when it holds "[", "]" and "="
// (escapes replaced); else the path of a file when it is not empty, shorter
// than 255 characters and not XML-like (both "<" and ">"); the file is read
// with its byte-order mark deciding the encoding, Windows-1252 without one.
// Raises kArquivoIniNaoEncontrado for a missing file, kStringIniInvalida
// for anything else, and the read error of an unreadable file.
IniDocumento LerIniArquivoOuString(const QString& AIniOuArquivo);

// "Retorno.ini" in ADiretorio: the folder trimmed, with "/" appended when it
// is not empty and does not end in one; ANome or "Retorno.ini".
QString CaminhoArquivoIni(const QString& ADiretorio, const QString& ANome);

// The value forms of one section, with the section's name in refusals.
class IniSecaoLeitor {
 public:
  IniSecaoLeitor(const IniDocumento& ADocumento, QString ASecao)
      : fDocumento(ADocumento), fSecao(std::move(ASecao)) {}

  const QString& Secao() const { return fSecao; }
  bool Existe(const QString& AChave) const { return fDocumento.ExisteChave(fSecao, AChave); }
  QString Texto(const QString& AChave, const QString& ADefault = QString()) const {
    return fDocumento.LerTexto(fSecao, AChave, ADefault);
  }
  int Inteiro(const QString& AChave, int ADefault) const { return fDocumento.LerInteiro(fSecao, AChave, ADefault); }
  bool Booleano(const QString& AChave, bool ADefault) const {
    return fDocumento.LerBooleano(fSecao, AChave, ADefault);
  }
  double Numero(const QString& AChave, double ADefault) const {
    return fDocumento.LerNumero(fSecao, AChave, ADefault);
  }
  TDateTime Data(const QString& AChave, TDateTime ADefault) const {
    return fDocumento.LerData(fSecao, AChave, ADefault);
  }
  // Four decimals, as Money holds them; a property that keeps fewer (the
  // document's amount keeps cents) rounds in its own setter.
  Money Dinheiro(const QString& AChave, Money ADefault) const {
    return fDocumento.LerDinheiro(fSecao, AChave, ADefault);
  }
  // Empty when the key is missing.
  QStringList Linhas(const QString& AChave) const;

  // The enumeration value at the key's number (ADefault when missing or not
  // a number); a number outside E is refused.
  template <typename E>
  E Enumeracao(const QString& AChave, E ADefault) const {
    return EnumeracaoDeNumero<E>(AChave, Inteiro(AChave, static_cast<int>(ADefault)));
  }
  // The value of E at ANumero, a number read under AChave.
  template <typename E>
  E EnumeracaoDeNumero(const QString& AChave, int64_t ANumero) const {
    try {
      return EnumeracaoDeOrdinal<E>(ANumero);
    } catch (const ECobException& e) {
      Recusar(AChave, e.Mensagem());
    }
  }

  // Raises kIniValorRecusado with this section, AChave and AMotivo.
  [[noreturn]] void Recusar(const QString& AChave, const QString& AMotivo) const {
    IniDocumento::Recusar(fSecao, AChave, AMotivo);
  }

 private:
  const IniDocumento& fDocumento;
  QString fSecao;
};

// Section readers, in the order LerArqIni applies them. Each returns
// whether its section was there (and so was read).
bool LerIniCedente(const IniDocumento& ADocumento, TCobBoleto& ABoleto);
bool LerIniBoletoConfig(const IniDocumento& ADocumento, TCobBoleto& ABoleto);
bool LerIniBanco(const IniDocumento& ADocumento, TCobBoleto& ABoleto);
bool LerIniConta(const IniDocumento& ADocumento, TCobBoleto& ABoleto);
bool LerIniArquivos(const IniDocumento& ADocumento, TCobBoleto& ABoleto);
bool LerIniWebService(const IniDocumento& ADocumento, TCobBoleto& ABoleto);
// True when at least one title was created.
bool LerIniTitulos(const IniDocumento& ADocumento, TCobBoleto& ABoleto);
bool LerIniConsultaAPI(const IniDocumento& ADocumento, TCobBoleto& ABoleto);

// Raises kBancoNaoDefinidoOuNaoImplementado while the facade holds the base
// rules.
void ChecarBancoDefinido(TCobBoleto& ABoleto);

// Writers of the configuration sections and of the titles' return data.
void GravarIniConfiguracao(IniDocumento& ADocumento, TCobBoleto& ABoleto);
void GravarIniTitulos(IniDocumento& ADocumento, TCobBoleto& ABoleto);

}  // namespace cob
