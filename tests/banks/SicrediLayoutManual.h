#pragma once
// Sicredi's remittance layouts as the bank's CNAB 400 and CNAB 240 manuals
// give them, written out here apart from the writers' tables: each field's
// positions and what the bank accepts in it. ConferirArquivo400 / 240 check every
// record of a file against them, field by field, and the file's sequences
// and counts; a fault names the line, the field and its positions.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace manual {

enum class TRegra {
  Fixo,         // exactly Valor
  Opcoes,       // one of the texts of Valor, separated by "|"
  Num,          // digits only
  NumOuBrancos, // digits only, or blanks only
  NumDireita,   // digits aligned on the right, blanks before them (or all blanks); at most Valor digits
  NumEsquerda,  // digits aligned on the left, blanks after them (or all blanks); at most Valor digits
  Alfa,         // the bank's character set (NoConjuntoDoBanco); upper-case where the layout asks for it
  Livre,        // any printable character, case kept (PIX key, transaction id)
  LivreDireita, // the same aligned on the right: blanks only before it
  LivreEsquerda,// the same aligned on the left: blanks only after it
  TxId,         // a PIX transaction id: ASCII letters and digits, case kept, aligned on the side Valor names
                // ("direita" or "esquerda") with blanks only on the other
  Brancos,      // blanks only
  DataDDMMAA,   // a valid date, or zeros
  DataDDMMAAAA, // a valid date, or zeros
  DataAAAAMMDD, // a valid date
  DataDDMMAAObrigatoria,    // a valid date, never zeros nor 30/12/(18)99, the form of an empty date
  DataDDMMAAAAObrigatoria,  // the same in ddmmaaaa
  Hora,         // hhmmss
};

struct TCampo {
  int Inicio;
  int Fim;
  const char* Nome;
  TRegra Regra;
  const char* Valor = "";
};

using TLayout = std::vector<TCampo>;

namespace detail {

inline bool SoDigitos(const QString& s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

inline bool SoBrancos(const QString& s) {
  for (QChar c : s)
    if (c != u' ') return false;
  return true;
}

inline bool Data(const QString& s, const char* AFormato, bool AZerosValem) {
  if (AZerosValem && s == QString(s.size(), u'0')) return true;
  if (!SoDigitos(s)) return false;
  const QString formato = QString::fromLatin1(AFormato);
  QDate d = QDate::fromString(s, formato);
  if (formato == QLatin1String("ddMMyy") && d.isValid()) d = d.addYears(100);  // 20yy
  return d.isValid();
}

// ---- The bank's character set (CNAB 400 8.10, CNAB 240 5.7) ----------------
// An alphanumeric field carries only the digits, the letters A to Z (lower
// case is accepted and upper-cased by the bank), the blank and 22 signs.
// The PIX fields, which the manuals predate, go as they are: a transaction
// id is ASCII letters and digits.
inline constexpr const char* kSinaisDoBanco = "!*-$()[]{},.;:/\\#%&@+=";

inline bool LetraOuDigitoAscii(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

inline bool NoConjuntoDoBanco(QChar c) {
  return LetraOuDigitoAscii(c) || c == u' ' || (c.unicode() < 0x80 && c.unicode() > 0 &&
                                                std::strchr(kSinaisDoBanco, static_cast<char>(c.unicode())));
}

// The first character of v outside the set as a fault (its code, as it
// may not print); empty when there is none.
inline QString ForaDoConjunto(const QString& v, bool (*ANoConjunto)(QChar)) {
  for (QChar ch : v) {
    if (!ANoConjunto(ch))
      return QStringLiteral("caractere U+%1 fora do conjunto do banco")
          .arg(QString::number(ch.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
  }
  return {};
}
// ---- end of the character set ------------------------------------------------

inline QString Conferir(const TCampo& c, const QString& v, bool AMaiusculas) {
  const QString valor = QString::fromUtf8(c.Valor);
  switch (c.Regra) {
    case TRegra::Fixo:
      return v == valor ? QString() : QStringLiteral("deve ser [%1]").arg(valor);
    case TRegra::Opcoes:
      return valor.split(u'|').contains(v) ? QString() : QStringLiteral("fora de [%1]").arg(valor);
    case TRegra::Num:
      return SoDigitos(v) ? QString() : QStringLiteral("numérico");
    case TRegra::NumOuBrancos:
      return SoDigitos(v) || SoBrancos(v) ? QString() : QStringLiteral("numérico ou brancos");
    case TRegra::NumDireita:
    case TRegra::NumEsquerda: {
      const QString t = v.trimmed();
      const bool direita = c.Regra == TRegra::NumDireita;
      const bool alinhado = direita ? v.endsWith(t) : v.startsWith(t);
      const bool cabe = valor.isEmpty() || t.size() <= valor.toInt();
      if (SoDigitos(t) && alinhado && cabe) return {};
      return QStringLiteral("até %1 dígitos à %2")
          .arg(valor, direita ? QStringLiteral("direita") : QStringLiteral("esquerda"));
    }
    case TRegra::Alfa:
      if (const QString falha = ForaDoConjunto(v, NoConjuntoDoBanco); !falha.isEmpty()) return falha;
      if (AMaiusculas && std::any_of(v.begin(), v.end(), [](QChar ch) { return ch >= u'a' && ch <= u'z'; }))
        return QStringLiteral("minúscula num campo em maiúsculas");
      return {};
    case TRegra::TxId: {
      const QString t = v.trimmed();
      const bool direita = valor == QLatin1String("direita");
      if (!(direita ? v.endsWith(t) : v.startsWith(t)))
        return QStringLiteral("alinhado à %1").arg(direita ? "direita" : "esquerda");
      return ForaDoConjunto(t, LetraOuDigitoAscii);
    }
    case TRegra::LivreDireita:
    case TRegra::LivreEsquerda: {
      const QString t = v.trimmed();
      const bool alinhado = c.Regra == TRegra::LivreDireita ? v.endsWith(t) : v.startsWith(t);
      if (!alinhado) return QStringLiteral("alinhado à %1").arg(c.Regra == TRegra::LivreDireita ? "direita" : "esquerda");
      [[fallthrough]];
    }
    case TRegra::Livre:
      for (QChar ch : v) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E) return QStringLiteral("caractere fora do ASCII imprimível");
      }
      return {};
    case TRegra::Brancos:
      return SoBrancos(v) ? QString() : QStringLiteral("brancos");
    case TRegra::DataDDMMAA:
      return Data(v, "ddMMyy", true) ? QString() : QStringLiteral("data ddmmaa");
    case TRegra::DataDDMMAAAA:
      return Data(v, "ddMMyyyy", true) ? QString() : QStringLiteral("data ddmmaaaa");
    case TRegra::DataAAAAMMDD:
      return Data(v, "yyyyMMdd", false) ? QString() : QStringLiteral("data aaaammdd");
    case TRegra::DataDDMMAAObrigatoria:
      return Data(v, "ddMMyy", false) && v != QLatin1String("301299") ? QString()
                                                                       : QStringLiteral("data ddmmaa obrigatória");
    case TRegra::DataDDMMAAAAObrigatoria:
      return Data(v, "ddMMyyyy", false) && v != QLatin1String("30121899")
                 ? QString()
                 : QStringLiteral("data ddmmaaaa obrigatória");
    case TRegra::Hora:
      return QTime::fromString(v, QStringLiteral("HHmmss")).isValid() ? QString() : QStringLiteral("hora hhmmss");
  }
  return QStringLiteral("regra desconhecida");
}

}  // namespace detail

// The faults of one record against its layout; ALinha names it. The layout
// itself must cover 1 to ALargura without gaps.
inline QStringList ConferirRegistro(const QString& ANome, const TLayout& ALayout, const QString& ALinha, int ALargura,
                                    bool AMaiusculas) {
  QStringList falhas;
  if (ALinha.size() != ALargura) falhas << QStringLiteral("%1: tamanho %2").arg(ANome).arg(ALinha.size());
  int esperado = 1;
  for (const TCampo& c : ALayout) {
    if (c.Inicio != esperado) falhas << QStringLiteral("%1: layout com lacuna em %2").arg(ANome).arg(c.Inicio);
    esperado = c.Fim + 1;
    const QString v = ALinha.mid(c.Inicio - 1, c.Fim - c.Inicio + 1);
    const QString falha = detail::Conferir(c, v, AMaiusculas);
    if (!falha.isEmpty())
      falhas << QStringLiteral("%1: %2 (%3-%4) [%5]: %6")
                    .arg(ANome, QString::fromUtf8(c.Nome))
                    .arg(c.Inicio)
                    .arg(c.Fim)
                    .arg(v, falha);
  }
  if (esperado - 1 != ALargura) falhas << QStringLiteral("%1: layout termina em %2").arg(ANome).arg(esperado - 1);
  return falhas;
}

using R = TRegra;

// ---- CNAB 400 ---------------------------------------------------------------

inline const TLayout kHeader400 = {
    {1, 11, "Identificação do arquivo", R::Fixo, "01REMESSA01"},
    {12, 26, "Literal cobrança", R::Fixo, "COBRANCA       "},
    {27, 31, "Código do beneficiário", R::Num},
    {32, 45, "CPF/CNPJ do beneficiário", R::Num},
    {46, 76, "Filler", R::Brancos},
    {77, 79, "Número do Sicredi", R::Fixo, "748"},
    {80, 94, "Literal Sicredi", R::Fixo, "SICREDI        "},
    {95, 102, "Data de gravação", R::DataAAAAMMDD},
    {103, 110, "Filler", R::Brancos},
    {111, 117, "Número da remessa", R::Num},
    {118, 390, "Filler", R::Brancos},
    {391, 394, "Versão do sistema", R::Fixo, "2.00"},
    {395, 400, "Sequencial", R::Num},
};

inline const char* const kEspecies400 = "A|B|C|D|E|G|H|I|J|K|O";
inline const char* const kOcorrencias400 = "01|02|04|05|06|09|18|19|31|45|75|76";
// The type C record takes fewer (9.3).
inline const char* const kOcorrencias400C = "01|02|04|05|06|09|18|19";

inline const TLayout kTitulo400A = {
    {1, 1, "Identificação do registro", R::Fixo, "1"},
    {2, 2, "Tipo de cobrança", R::Fixo, "A"},
    {3, 3, "Tipo de carteira", R::Fixo, "A"},
    {4, 4, "Tipo de impressão", R::Opcoes, "A|B"},
    {5, 5, "Filler", R::Brancos},
    {6, 6, "Boleto híbrido (PIX)", R::Opcoes, " |H"},
    {7, 16, "Filler", R::Brancos},
    {17, 17, "Tipo de moeda", R::Fixo, "A"},
    {18, 18, "Tipo de desconto", R::Opcoes, "A|B"},
    {19, 19, "Tipo de juros (por dia de atraso)", R::Opcoes, "A|B"},
    {20, 47, "Filler", R::Brancos},
    {48, 56, "Nosso número", R::NumOuBrancos},
    {57, 62, "Filler", R::Brancos},
    {63, 70, "Data da instrução", R::DataAAAAMMDD},
    {71, 71, "Campo alterado", R::Opcoes, " |A|B|C|D|E|F|G"},
    {72, 72, "Postagem do título", R::Opcoes, "S|N"},
    {73, 73, "Filler", R::Brancos},
    {74, 74, "Emissão do boleto", R::Opcoes, "A|B"},
    {75, 76, "Número da parcela do carnê", R::NumOuBrancos},
    {77, 78, "Total de parcelas do carnê", R::NumOuBrancos},
    {79, 82, "Filler", R::Brancos},
    {83, 92, "Desconto por dia de antecipação", R::Num},
    {93, 96, "Percentual de multa", R::Num},
    {97, 108, "Filler", R::Brancos},
    {109, 110, "Instrução", R::Opcoes, kOcorrencias400},
    {111, 120, "Seu número", R::Alfa},
    {121, 126, "Data de vencimento", R::DataDDMMAAObrigatoria},
    {127, 139, "Valor do título", R::Num},
    {140, 148, "Filler", R::Brancos},
    {149, 149, "Espécie de documento", R::Opcoes, kEspecies400},
    {150, 150, "Aceite", R::Opcoes, "S|N"},
    {151, 156, "Data de emissão", R::DataDDMMAAObrigatoria},
    {157, 158, "Instrução de protesto", R::Opcoes, "00|06"},
    {159, 160, "Dias para protesto", R::Num},
    {161, 173, "Valor/% de juros por dia de atraso", R::Num},
    {174, 179, "Data limite para desconto", R::DataDDMMAA},
    {180, 192, "Valor/% do desconto", R::Num},
    {193, 194, "Instrução de negativação", R::Opcoes, "00|06"},
    {195, 196, "Dias para negativação", R::Num},
    {197, 205, "Filler", R::Fixo, "000000000"},
    {206, 218, "Valor do abatimento", R::Num},
    {219, 219, "Tipo de pessoa do pagador", R::Opcoes, "1|2"},
    {220, 220, "Filler", R::Fixo, "0"},
    {221, 234, "CPF/CNPJ do pagador", R::Num},
    {235, 274, "Nome do pagador", R::Alfa},
    {275, 314, "Endereço do pagador", R::Alfa},
    {315, 319, "Código do pagador na cooperativa", R::Num},
    {320, 325, "Filler", R::Num},
    {326, 326, "Filler", R::Brancos},
    {327, 334, "CEP do pagador", R::Num},
    {335, 339, "Código do pagador junto ao cliente", R::Num},
    // Blanks without a guarantor; a guarantor named without a number, zeros.
    {340, 353, "CPF/CNPJ do sacador avalista", R::NumOuBrancos},
    {354, 394, "Nome do sacador avalista", R::Alfa},
    {395, 400, "Sequencial", R::Num},
};

inline const TLayout kTitulo400C = {
    {1, 1, "Identificação do registro", R::Fixo, "1"},
    {2, 2, "Tipo de cobrança", R::Fixo, "C"},
    {3, 3, "Tipo de carteira", R::Brancos},
    {4, 4, "Tipo de impressão", R::Opcoes, "A|B"},
    {5, 5, "Filler", R::Brancos},
    {6, 6, "Boleto híbrido (PIX)", R::Opcoes, " |H"},
    {7, 16, "Filler", R::Brancos},
    {17, 17, "Tipo de moeda", R::Fixo, "A"},
    {18, 18, "Tipo de desconto", R::Opcoes, "A|B"},
    {19, 19, "Tipo de juros (por dia de atraso)", R::Opcoes, "A|B"},
    {20, 47, "Filler", R::Brancos},
    {48, 56, "Nosso número", R::NumOuBrancos},
    {57, 57, "Filler", R::Brancos},
    {58, 58, "Tipo de boleto", R::Fixo, "B"},
    {59, 71, "Filler", R::Brancos},
    {72, 72, "Postagem do título", R::Opcoes, "S|N"},
    {73, 74, "Filler", R::Brancos},
    {75, 76, "Número da parcela do carnê", R::NumOuBrancos},
    {77, 78, "Total de parcelas do carnê", R::NumOuBrancos},
    {79, 82, "Filler", R::Brancos},
    {83, 92, "Desconto por dia de antecipação", R::Num},
    {93, 96, "Percentual de multa", R::Num},
    {97, 108, "Filler", R::Brancos},
    {109, 110, "Instrução", R::Opcoes, kOcorrencias400C},
    {111, 120, "Seu número", R::Alfa},
    {121, 126, "Data de vencimento", R::DataDDMMAAObrigatoria},
    {127, 139, "Valor do título", R::Num},
    {140, 148, "Filler", R::Brancos},
    {149, 149, "Espécie de documento", R::Opcoes, kEspecies400},
    {150, 150, "Filler", R::Brancos},
    {151, 156, "Data de emissão", R::DataDDMMAAObrigatoria},
    {157, 160, "Filler", R::Brancos},
    {161, 173, "Valor/% de juros por dia de atraso", R::Num},
    {174, 179, "Data limite para desconto", R::DataDDMMAA},
    {180, 192, "Valor/% do desconto", R::Num},
    // No negativation term nor abatement in this form (manual 9.3).
    {193, 196, "Filler", R::Fixo, "0000"},
    {197, 218, "Filler", R::Fixo, "0000000000000000000000"},
    {219, 219, "Tipo de pessoa do pagador", R::Opcoes, "1|2"},
    {220, 220, "Filler", R::Brancos},
    {221, 234, "CPF/CNPJ do pagador", R::Num},
    {235, 274, "Nome do pagador", R::Alfa},
    {275, 314, "Endereço do pagador", R::Alfa},
    {315, 319, "Código do pagador na cooperativa", R::Num},
    {320, 325, "Filler", R::Num},
    {326, 326, "Filler", R::Brancos},
    {327, 334, "CEP do pagador", R::Num},
    {335, 359, "Cidade do pagador", R::Alfa},
    {360, 361, "UF do pagador", R::Alfa},
    {362, 366, "Filler", R::Num},
    {367, 394, "Filler", R::Brancos},
    {395, 400, "Sequencial", R::Num},
};

inline const TLayout kMensagem400 = {
    {1, 1, "Identificação do registro", R::Fixo, "2"},
    {2, 12, "Filler", R::Brancos},
    {13, 21, "Nosso número", R::NumOuBrancos},
    {22, 101, "Mensagem 1", R::Alfa},
    {102, 181, "Mensagem 2", R::Alfa},
    {182, 261, "Mensagem 3", R::Alfa},
    {262, 341, "Mensagem 4", R::Alfa},
    {342, 351, "Seu número", R::Alfa},
    {352, 394, "Filler", R::Brancos},
    {395, 400, "Sequencial", R::Num},
};

inline TLayout Informativo400(bool ARegistrada) {
  TLayout l = {
      {1, 2, "Identificação do registro", R::Fixo, "5E"},
      {3, 7, "Código do beneficiário", R::Num},
  };
  if (ARegistrada) {
    l.push_back({8, 17, "Seu número", R::Alfa});
    l.push_back({18, 18, "Filler", R::Brancos});
    l.push_back({19, 19, "Tipo de cobrança", R::Fixo, "A"});
  } else {
    // Blanks for a bank-issued title without a number.
    l.push_back({8, 16, "Nosso número", R::NumOuBrancos});
    l.push_back({17, 18, "Filler", R::Brancos});
    l.push_back({19, 19, "Tipo de cobrança", R::Fixo, "C"});
  }
  for (int i = 0; i < 4; ++i) {
    const int inicio = 20 + i * 82;
    l.push_back({inicio, inicio + 1, "Número da linha", R::Num});
    l.push_back({inicio + 2, inicio + 81, "Linha informativa", R::Alfa});
  }
  l.push_back({348, 394, "Filler", R::Brancos});
  l.push_back({395, 400, "Sequencial", R::Num});
  return l;
}

inline const TLayout kAvalista400 = {
    {1, 1, "Identificação do registro", R::Fixo, "6"},
    {2, 16, "Nosso número", R::NumDireita, "9"},
    {17, 26, "Seu número", R::Alfa},
    {27, 31, "Filler", R::Fixo, "00000"},
    // Mandatory: CPF/CNPJ, name, address, a valid CEP and the state
    // (ConferirArquivo400 checks they are filled); the city may be blank.
    {32, 45, "CPF/CNPJ do sacador avalista", R::Num},
    {46, 86, "Nome do sacador avalista", R::Alfa},
    {87, 131, "Endereço do sacador avalista", R::Alfa},
    {132, 151, "Cidade do sacador avalista", R::Alfa},
    {152, 159, "CEP do sacador avalista", R::Num},
    {160, 161, "UF do sacador avalista", R::Alfa},
    {162, 394, "Filler", R::Brancos},
    {395, 400, "Sequencial", R::Num},
};

inline const TLayout kDesconto400 = {
    {1, 1, "Identificação do registro", R::Fixo, "7"},
    {2, 16, "Nosso número", R::NumDireita, "9"},
    {17, 26, "Seu número", R::Alfa},
    {27, 40, "CPF/CNPJ do pagador", R::Num},
    {41, 54, "CPF/CNPJ do sacador avalista", R::Num},
    {55, 60, "Data do segundo desconto", R::DataDDMMAA},
    {61, 73, "Valor do segundo desconto", R::Num},
    {74, 79, "Data do terceiro desconto", R::DataDDMMAA},
    {80, 92, "Valor do terceiro desconto", R::Num},
    {93, 394, "Filler", R::Brancos},
    {395, 400, "Sequencial", R::Num},
};

inline const TLayout kPix400 = {
    {1, 1, "Identificação do registro", R::Fixo, "8"},
    {2, 16, "Nosso número", R::NumEsquerda, "9"},
    {17, 17, "Filler", R::Brancos},
    {18, 18, "Boleto híbrido", R::Fixo, "H"},
    {19, 30, "Filler", R::Brancos},
    {31, 40, "Seu número", R::Alfa},
    {41, 75, "TXID", R::TxId, "direita"},
    {76, 394, "Filler", R::Brancos},
    {395, 400, "Sequencial", R::Num},
};

inline const TLayout kTrailer400 = {
    {1, 1, "Identificação do registro", R::Fixo, "9"},
    {2, 2, "Identificação do arquivo", R::Fixo, "1"},
    {3, 5, "Número do Sicredi", R::Fixo, "748"},
    {6, 10, "Código do beneficiário", R::Num},
    {11, 394, "Filler", R::Brancos},
    {395, 400, "Sequencial", R::Num},
};

// Every record of a CNAB 400 file, with AMaiusculas for a file written with
// its accents stripped (no lower-case letter outside the PIX transaction
// id). Besides the fields: the sequences run 1, 2, 3...; a protest or
// negativation instruction "06" carries 3 to 99 days and "00" none; a
// guarantor's name in a title record comes with its CPF/CNPJ field filled,
// and a title record that names a guarantor (CPF/CNPJ field not blank) is
// followed by its record "6", whose CPF/CNPJ, name, address, CEP and state
// are filled; a record "7" follows a title record with a first discount
// (180-192), carries a second or third discount, and each of its
// discounts has a date exactly when it has a value.
inline QStringList ConferirArquivo400(const QStringList& ALinhas, bool AMaiusculas) {
  QStringList falhas;
  QString tituloComAvalista;  // the last title record that named a guarantor, until its record "6"
  bool comPrimeiroDesconto = false;  // the last title record carries a first discount
  const auto fechar = [&] {
    if (!tituloComAvalista.isEmpty())
      falhas << tituloComAvalista + QStringLiteral(": sacador avalista sem o registro 6");
    tituloComAvalista.clear();
  };
  for (int i = 0; i < ALinhas.size(); ++i) {
    const QString& l = ALinhas[i];
    const QString nome = QStringLiteral("linha %1 (%2)").arg(i + 1).arg(l.left(2));
    const TLayout* layout = nullptr;
    TLayout informativo;
    if (i == 0) layout = &kHeader400;
    else if (i == ALinhas.size() - 1) layout = &kTrailer400;
    else if (l.startsWith(u'1')) layout = l.mid(1, 1) == QLatin1String("C") ? &kTitulo400C : &kTitulo400A;
    else if (l.startsWith(u'2')) layout = &kMensagem400;
    else if (l.startsWith(QLatin1String("5E")))
      layout = &(informativo = Informativo400(l.mid(18, 1) != QLatin1String("C")));
    else if (l.startsWith(u'6')) layout = &kAvalista400;
    else if (l.startsWith(u'7')) layout = &kDesconto400;
    else if (l.startsWith(u'8')) layout = &kPix400;
    if (!layout) {
      falhas << nome + QStringLiteral(": registro desconhecido");
      continue;
    }
    falhas << ConferirRegistro(nome, *layout, l, 400, AMaiusculas);
    if (l.mid(394, 6) != QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')))
      falhas << nome + QStringLiteral(": sequencial fora de ordem");
    if (l.startsWith(u'1') || i == ALinhas.size() - 1) fechar();
    if (l.startsWith(u'1')) comPrimeiroDesconto = l.mid(179, 13) != QString(13, u'0');
    if (l.startsWith(u'6')) {
      tituloComAvalista.clear();
      const struct {
        int Inicio, Fim;
        const char* Nome;
      } obrigatorios[] = {{32, 45, "CPF/CNPJ"}, {46, 86, "nome"}, {87, 131, "endereço"}, {152, 159, "CEP"},
                          {160, 161, "UF"}};
      for (const auto& o : obrigatorios) {
        const QString v = l.mid(o.Inicio - 1, o.Fim - o.Inicio + 1);
        if (detail::SoBrancos(v) || v == QString(v.size(), u'0'))
          falhas << nome + QStringLiteral(": %1 do sacador avalista obrigatório vazio (%2-%3)")
                               .arg(QString::fromUtf8(o.Nome))
                               .arg(o.Inicio)
                               .arg(o.Fim);
      }
    }
    if (l.startsWith(u'7')) {
      if (!comPrimeiroDesconto) falhas << nome + QStringLiteral(": registro 7 sem o desconto 1 no registro do título");
      bool algum = false;
      for (int p : {55, 74}) {
        const bool semData = l.mid(p - 1, 6) == QStringLiteral("000000");
        const bool semValor = l.mid(p + 5, 13) == QString(13, u'0');
        algum = algum || !semValor;
        if (semData != semValor)
          falhas << nome + QStringLiteral(": desconto com data e valor desencontrados (%1)").arg(p);
      }
      if (!algum) falhas << nome + QStringLiteral(": registro 7 sem segundo nem terceiro desconto");
    }
    if (l.startsWith(u'1') && l.mid(1, 1) == QLatin1String("A")) {
      const bool semDocumento = detail::SoBrancos(l.mid(339, 14));
      const bool semNome = detail::SoBrancos(l.mid(353, 41));
      if (semDocumento && !semNome) falhas << nome + QStringLiteral(": sacador avalista sem CPF/CNPJ (340-353)");
      if (semNome && l.mid(339, 14) == QString(14, u'0'))
        falhas << nome + QStringLiteral(": zeros em 340-353 sem sacador avalista (brancos)");
      if (!semDocumento) tituloComAvalista = nome;
      for (int p : {157, 193}) {
        const QString codigo = l.mid(p - 1, 2);
        const int dias = l.mid(p + 1, 2).toInt();
        if ((codigo == QLatin1String("06") && dias < 3) || (codigo == QLatin1String("00") && dias != 0))
          falhas << nome + QStringLiteral(": instrução %1 com %2 dias (%3)").arg(codigo).arg(dias).arg(p);
      }
    }
  }
  return falhas;
}

// ---- CNAB 240 ---------------------------------------------------------------

// Positions 1-15 of a detail segment.
inline TLayout Cabecalho240(const char* ASegmento) {
  return {
      {1, 3, "Código do banco", R::Fixo, "748"},
      {4, 7, "Lote", R::Fixo, "0001"},
      {8, 8, "Tipo de registro", R::Fixo, "3"},
      {9, 13, "Sequencial do registro no lote", R::Num},
      {14, 14, "Segmento", R::Fixo, ASegmento},
      {15, 15, "Filler", R::Brancos},
  };
}

inline TLayout Junto(TLayout AInicio, std::initializer_list<TCampo> AResto) {
  AInicio.insert(AInicio.end(), AResto);
  return AInicio;
}

inline const char* const kMovimentos240 = "01|02|04|05|06|07|08|09|10|11|12|13|16|17|31|45|75|76";
// The manual's discount codes: 1 a fixed amount up to the date, 2 a
// percentage up to the date, 3 an amount per calendar day of early payment,
// 7 cancel the discount (movement 31 only); the bank refuses any other
// (motive 28). A discount field that grants nothing holds 0, its date and
// value zeros; 1 and 2 carry their date; beside a 3 the title's other
// discounts are 0 (ConferirArquivo240 checks these).
inline const char* const kDescontos240 = "0|1|2|3|7";

inline const TLayout kHeaderArquivo240 = {
    {1, 3, "Código do banco", R::Fixo, "748"},
    {4, 7, "Lote", R::Fixo, "0000"},
    {8, 8, "Tipo de registro", R::Fixo, "0"},
    {9, 17, "Filler", R::Brancos},
    {18, 18, "Tipo de inscrição", R::Opcoes, "1|2"},
    {19, 32, "CPF/CNPJ", R::Num},
    {33, 52, "Código do convênio", R::Brancos},
    {53, 57, "Agência", R::Num},
    {58, 58, "Dígito da agência", R::Brancos},
    {59, 70, "Conta corrente", R::Num},
    {71, 71, "Dígito da conta", R::Num},
    {72, 72, "Dígito da agência/conta", R::Alfa},
    {73, 102, "Nome do beneficiário", R::Alfa},
    {103, 132, "Nome do banco", R::Fixo, "SICREDI                       "},
    {133, 142, "Filler", R::Brancos},
    {143, 143, "Código remessa", R::Fixo, "1"},
    {144, 151, "Data de geração", R::DataDDMMAAAA},
    {152, 157, "Hora de geração", R::Hora},
    {158, 163, "Sequencial do arquivo", R::Num},
    {164, 166, "Versão do layout do arquivo", R::Fixo, "081"},
    {167, 171, "Densidade", R::Fixo, "01600"},
    {172, 240, "Filler", R::Brancos},
};

inline const TLayout kHeaderLote240 = {
    {1, 3, "Código do banco", R::Fixo, "748"},
    {4, 7, "Lote", R::Fixo, "0001"},
    {8, 8, "Tipo de registro", R::Fixo, "1"},
    {9, 9, "Tipo de operação", R::Fixo, "R"},
    {10, 11, "Tipo de serviço", R::Fixo, "01"},
    {12, 13, "Filler", R::Brancos},
    {14, 16, "Versão do layout do lote", R::Fixo, "040"},
    {17, 17, "Filler", R::Brancos},
    {18, 18, "Tipo de inscrição", R::Opcoes, "1|2"},
    {19, 33, "CPF/CNPJ", R::Num},
    {34, 53, "Código do convênio", R::Brancos},
    {54, 58, "Agência", R::Num},
    {59, 59, "Dígito da agência", R::Brancos},
    {60, 71, "Conta corrente", R::Num},
    {72, 72, "Dígito da conta", R::Alfa},
    {73, 73, "Dígito da agência/conta", R::Alfa},
    {74, 103, "Nome do beneficiário", R::Alfa},
    {104, 183, "Mensagens 1 e 2", R::Brancos},
    {184, 191, "Número remessa", R::Num},
    {192, 199, "Data de gravação", R::DataDDMMAAAA},
    {200, 207, "Data do crédito", R::Fixo, "00000000"},
    {208, 240, "Filler", R::Brancos},
};

inline const TLayout kSegmentoP240 = Junto(Cabecalho240("P"), {
    {16, 17, "Código de movimento", R::Opcoes, kMovimentos240},
    {18, 22, "Agência", R::Num},
    {23, 23, "Dígito da agência", R::Brancos},
    {24, 35, "Conta corrente", R::Num},
    {36, 36, "Dígito da conta", R::Alfa},
    {37, 37, "Dígito da agência/conta", R::Brancos},
    {38, 57, "Nosso número (alfanumérico, à esquerda)", R::NumEsquerda, "9"},
    {58, 58, "Carteira", R::Fixo, "1"},
    {59, 59, "Forma de cadastramento", R::Fixo, "1"},
    {60, 60, "Tipo de documento", R::Opcoes, "1|2"},
    {61, 61, "Emissão do boleto", R::Opcoes, "1|2"},
    {62, 62, "Distribuição do boleto", R::Opcoes, "1|2"},
    {63, 77, "Número do documento", R::Alfa},
    {78, 85, "Data de vencimento", R::DataDDMMAAAAObrigatoria},
    {86, 100, "Valor nominal", R::Num},
    {101, 105, "Agência cobradora", R::Fixo, "00000"},
    {106, 106, "Dígito da agência cobradora", R::Brancos},
    {107, 108, "Espécie do título", R::Opcoes, "03|05|06|07|12|13|16|17|19|32|99"},
    {109, 109, "Aceite", R::Opcoes, "A|N"},
    {110, 117, "Data de emissão", R::DataDDMMAAAAObrigatoria},
    {118, 118, "Código dos juros de mora", R::Opcoes, "1|2|3"},
    {119, 126, "Data dos juros de mora", R::DataDDMMAAAA},
    {127, 141, "Juros de mora por dia/taxa", R::Num},
    {142, 142, "Código do desconto 1", R::Opcoes, kDescontos240},
    {143, 150, "Data do desconto 1", R::DataDDMMAAAA},
    {151, 165, "Valor/percentual do desconto 1", R::Num},
    {166, 180, "Valor do IOF", R::Num},
    {181, 195, "Valor do abatimento", R::Num},
    {196, 220, "Uso da empresa beneficiária", R::Alfa},
    {221, 221, "Código para protesto", R::Opcoes, "1|3|8|9"},
    {222, 223, "Número de dias para protesto", R::Num},
    {224, 224, "Código para baixa/devolução", R::Fixo, "1"},
    {225, 227, "Número de dias para baixa/devolução", R::Fixo, "060"},
    {228, 229, "Código da moeda", R::Fixo, "09"},
    {230, 239, "Número do contrato", R::Num},
    {240, 240, "Filler", R::Brancos},
});

inline const TLayout kSegmentoQ240 = Junto(Cabecalho240("Q"), {
    {16, 17, "Código de movimento", R::Opcoes, kMovimentos240},
    {18, 18, "Tipo de inscrição do pagador", R::Opcoes, "1|2"},
    {19, 33, "CPF/CNPJ do pagador", R::Num},
    {34, 73, "Nome do pagador", R::Alfa},
    {74, 113, "Endereço do pagador", R::Alfa},
    {114, 128, "Bairro do pagador", R::Alfa},
    {129, 133, "CEP do pagador", R::Num},
    {134, 136, "Sufixo do CEP", R::Num},
    {137, 151, "Cidade do pagador", R::Alfa},
    {152, 153, "UF do pagador", R::Alfa},
    {154, 154, "Tipo de inscrição do sacador avalista", R::Opcoes, "0|1|2"},
    {155, 169, "CPF/CNPJ do sacador avalista", R::Num},
    {170, 209, "Nome do sacador avalista", R::Alfa},
    {210, 212, "Banco correspondente", R::Fixo, "000"},
    {213, 240, "Filler", R::Brancos},
});

inline const TLayout kSegmentoR240 = Junto(Cabecalho240("R"), {
    {16, 17, "Código de movimento", R::Opcoes, kMovimentos240},
    {18, 18, "Código do desconto 2", R::Opcoes, kDescontos240},
    {19, 26, "Data do desconto 2", R::DataDDMMAAAA},
    {27, 41, "Valor/percentual do desconto 2", R::Num},
    {42, 42, "Código do desconto 3", R::Opcoes, kDescontos240},
    {43, 50, "Data do desconto 3", R::DataDDMMAAAA},
    {51, 65, "Valor/percentual do desconto 3", R::Num},
    {66, 66, "Código da multa", R::Fixo, "2"},
    {67, 74, "Data da multa", R::DataDDMMAAAA},
    {75, 89, "Percentual da multa", R::Num},
    {90, 199, "Filler", R::Brancos},
    {200, 207, "Código de ocorrência do pagador", R::Num},
    {208, 210, "Banco da conta do débito", R::Num},
    {211, 215, "Agência do débito", R::Num},
    {216, 216, "Dígito da agência do débito", R::Brancos},
    {217, 228, "Conta corrente do débito", R::Num},
    {229, 230, "Dígitos da conta do débito", R::Brancos},
    {231, 231, "Aviso para débito automático", R::Num},
    {232, 240, "Filler", R::Brancos},
});

inline const TLayout kSegmentoY240 = Junto(Cabecalho240("Y"), {
    {16, 17, "Código de movimento", R::Fixo, "01"},
    {18, 19, "Identificação do registro opcional", R::Fixo, "04"},
    {20, 81, "Filler", R::Brancos},
    {82, 158, "Chave PIX", R::LivreEsquerda},
    {159, 193, "TXID", R::TxId, "esquerda"},
    {194, 240, "Filler", R::Brancos},
});

inline const TLayout kTrailerLote240 = {
    {1, 3, "Código do banco", R::Fixo, "748"},
    {4, 7, "Lote", R::Fixo, "0001"},
    {8, 8, "Tipo de registro", R::Fixo, "5"},
    {9, 17, "Filler", R::Brancos},
    {18, 23, "Quantidade de registros do lote", R::Num},
    {24, 115, "Totalizações", R::Num},
    {116, 240, "Filler", R::Brancos},
};

inline const TLayout kTrailerArquivo240 = {
    {1, 3, "Código do banco", R::Fixo, "748"},
    {4, 7, "Lote", R::Fixo, "9999"},
    {8, 8, "Tipo de registro", R::Fixo, "9"},
    {9, 17, "Filler", R::Brancos},
    {18, 23, "Quantidade de lotes", R::Fixo, "000001"},
    {24, 29, "Quantidade de registros", R::Num},
    {30, 35, "Quantidade de contas", R::Num},
    {36, 240, "Filler", R::Brancos},
};

// Every record of a CNAB 240 file, with AMaiusculas when its texts must be
// upper-case. Besides the fields: the segments are numbered 1, 2, 3... in
// the batch, a title's segments come P, Q, R (and Y), the trailers count
// the records, a guarantor's kind is "0" exactly when there is no
// guarantor's number, a protest "1" or negativation "8" carries 3 to 99
// days, the discount codes pair with their dates, values and movement
// (kDescontos240), and the fine (R 75-89) is a percentage under 100.
inline QStringList ConferirArquivo240(const QStringList& ALinhas, bool AMaiusculas) {
  QStringList falhas;
  const int n = static_cast<int>(ALinhas.size());
  if (n < 4) return {QStringLiteral("arquivo sem headers e trailers")};
  QStringList codigosDoTitulo;  // the discount codes of the title's P and R so far
  falhas << ConferirRegistro(QStringLiteral("header de arquivo"), kHeaderArquivo240, ALinhas[0], 240, AMaiusculas);
  falhas << ConferirRegistro(QStringLiteral("header de lote"), kHeaderLote240, ALinhas[1], 240, AMaiusculas);
  for (int i = 2; i < n - 2; ++i) {
    const QString& l = ALinhas[i];
    const QString segmento = l.mid(13, 1);
    const QString nome = QStringLiteral("linha %1 (%2)").arg(i + 1).arg(segmento);
    const TLayout* layout = segmento == QLatin1String("P")   ? &kSegmentoP240
                            : segmento == QLatin1String("Q") ? &kSegmentoQ240
                            : segmento == QLatin1String("R") ? &kSegmentoR240
                            : segmento == QLatin1String("Y") ? &kSegmentoY240
                                                             : nullptr;
    if (!layout) {
      falhas << nome + QStringLiteral(": segmento desconhecido");
      continue;
    }
    falhas << ConferirRegistro(nome, *layout, l, 240, AMaiusculas);
    if (l.mid(8, 5).toInt() != i - 1) falhas << nome + QStringLiteral(": sequencial fora de ordem");
    const QString anterior = i > 2 ? ALinhas[i - 1].mid(13, 1) : QString();
    const bool ordem = segmento == QLatin1String("P")   ? (anterior.isEmpty() || anterior == QLatin1String("R") ||
                                                           anterior == QLatin1String("Y"))
                       : segmento == QLatin1String("Q") ? anterior == QLatin1String("P")
                       : segmento == QLatin1String("R") ? anterior == QLatin1String("Q")
                                                        : anterior == QLatin1String("R");
    if (!ordem) falhas << nome + QStringLiteral(": segmento fora de ordem depois de ") + anterior;
    if (segmento == QLatin1String("Q") &&
        (l.mid(153, 1) == QLatin1String("0")) != (l.mid(154, 15) == QString(15, u'0')))
      falhas << nome + QStringLiteral(": tipo do sacador avalista não condiz com o seu número");
    if (segmento == QLatin1String("P") && (l.mid(220, 1) == QLatin1String("1") || l.mid(220, 1) == QLatin1String("8")) &&
        l.mid(221, 2).toInt() < 3)
      falhas << nome + QStringLiteral(": protesto ou negativação com menos de 3 dias");
    if (segmento == QLatin1String("R") && l.mid(74, 11) != QString(11, u'0'))
      falhas << nome + QStringLiteral(": multa de 100 % ou mais (75-89)");
    // Code, date and value of each discount (P 142, R 18 and R 42): a "0"
    // grants nothing, so its date and value are zeros.
    const std::vector<int> descontos = segmento == QLatin1String("P")   ? std::vector<int>{142}
                                       : segmento == QLatin1String("R") ? std::vector<int>{18, 42}
                                                                        : std::vector<int>{};
    if (segmento == QLatin1String("P")) codigosDoTitulo.clear();
    for (int p : descontos) {
      const QString codigo = l.mid(p - 1, 1);
      codigosDoTitulo << codigo;
      const bool nenhum = codigo == QLatin1String("0");
      const bool zerado = l.mid(p, 23) == QString(23, u'0');
      if (nenhum && !zerado) falhas << nome + QStringLiteral(": código do desconto %1 com data/valor").arg(p);
      if ((codigo == QLatin1String("1") || codigo == QLatin1String("2")) && l.mid(p, 8) == QString(8, u'0'))
        falhas << nome + QStringLiteral(": código do desconto %1 sem data").arg(p);
      if (codigo == QLatin1String("7") && l.mid(15, 2) != QLatin1String("31"))
        falhas << nome + QStringLiteral(": cancelamento de desconto (%1) fora do movimento 31").arg(p);
    }
    if (segmento == QLatin1String("R") && codigosDoTitulo.contains(QStringLiteral("3")) &&
        codigosDoTitulo.count(QStringLiteral("0")) != 2)
      falhas << nome + QStringLiteral(": desconto por dia (3) ao lado de outro desconto");
  }
  falhas << ConferirRegistro(QStringLiteral("trailer de lote"), kTrailerLote240, ALinhas[n - 2], 240, AMaiusculas);
  falhas << ConferirRegistro(QStringLiteral("trailer de arquivo"), kTrailerArquivo240, ALinhas[n - 1], 240,
                             AMaiusculas);
  if (ALinhas[n - 2].mid(17, 6).toInt() != n - 2) falhas << QStringLiteral("trailer de lote: registros do lote");
  if (ALinhas[n - 1].mid(23, 6).toInt() != n) falhas << QStringLiteral("trailer de arquivo: registros do arquivo");
  return falhas;
}

}  // namespace manual
