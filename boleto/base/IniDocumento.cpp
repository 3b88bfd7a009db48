/*
 * Parses INI text into a vector of sections, each holding a vector of lines, and serializes it
 * back. The document and every section keep a hash from the case-folded name to a vector position,
 * so lookups ignore case while names keep their spelling. SecaoParaGravar and Acrescentar are the
 * only places that grow the vectors, and they update the hashes with them. Reads go through
 * AcharSecao, the section's key index and Valor. The typed reads pass through ValorPreenchido, so
 * an empty value gives the default, and a value in the wrong form ends in Recusar.
 */
#include "boleto/base/IniDocumento.h"

#include "boleto/base/BrFormat.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob {

namespace {

// Case folding makes "Banco", "BANCO" and "banco" one name in every index.
QString Dobrar(const QString& ANome) { return ANome.toCaseFolded(); }

QString Aspas(const QString& AValor) { return QLatin1Char('"') + AValor + QLatin1Char('"'); }

}  // namespace

IniDocumento::IniDocumento(const QString& AText) {
  // atual points into fSecoes. Only SecaoParaGravar grows that vector, and atual is taken from its
  // return each time, so no reallocation leaves it dangling.
  Secao* atual = nullptr;
  for (const QString& bruta : SplitLines(AText)) {
    const QString linha = bruta.trimmed();
    if (linha.isEmpty() || linha.startsWith(QLatin1Char(';'))) continue;
    // Requiring size 2 or more keeps "[" alone from counting as both brackets. "[]" opens a
    // section with an empty name, and "[a" falls through as an ordinary line.
    if (linha.size() >= 2 && linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
      const QString nome = linha.mid(1, linha.size() - 2).trimmed();
      // This is checked before SecaoParaGravar, which would otherwise return the earlier section
      // and merge the two silently.
      if (fIndice.contains(Dobrar(nome))) throw ECobException(CobErros::kIniSecaoRepetida.arg(nome));
      atual = &SecaoParaGravar(nome);
      continue;
    }
    if (!atual) continue;
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    // A line such as "#nota" is kept with its text in chave and written back as it stands.
    if (igual < 0) {
      Acrescentar(*atual, Linha{linha, QString(), false});
      continue;
    }
    // The split is at the first "=", so "a=b=c" gives key "a" and value "b=c".
    const QString chave = linha.left(igual).trimmed();
    if (atual->indice.contains(Dobrar(chave)))
      throw ECobException(CobErros::kIniChaveRepetida.arg(atual->nome, chave));
    Acrescentar(*atual, Linha{chave, linha.mid(igual + 1).trimmed(), true});
  }
}

// The position is recorded before the push, so it is the slot the line is about to take. Only the
// first line of a key is indexed, and lines without "=" are never indexed.
void IniDocumento::Acrescentar(Secao& ASecao, Linha ALinha) {
  if (ALinha.ehChave) {
    const QString dobrada = Dobrar(ALinha.chave);
    if (!ASecao.indice.contains(dobrada)) ASecao.indice.insert(dobrada, static_cast<int>(ASecao.linhas.size()));
  }
  ASecao.linhas.push_back(std::move(ALinha));
}

const IniDocumento::Secao* IniDocumento::AcharSecao(const QString& ASecao) const {
  const auto it = fIndice.constFind(Dobrar(ASecao.trimmed()));
  return it == fIndice.cend() ? nullptr : &fSecoes[static_cast<size_t>(*it)];
}

// Does not trim; its callers pass trimmed names. A new section keeps the name as spelled here, and
// later spellings that fold to it reuse it.
IniDocumento::Secao& IniDocumento::SecaoParaGravar(const QString& ASecao) {
  const QString dobrada = Dobrar(ASecao);
  const auto it = fIndice.constFind(dobrada);
  if (it != fIndice.cend()) return fSecoes[static_cast<size_t>(*it)];
  fIndice.insert(dobrada, static_cast<int>(fSecoes.size()));
  fSecoes.push_back(Secao{ASecao, {}, {}});
  return fSecoes.back();
}

bool IniDocumento::ExisteSecao(const QString& ASecao) const { return AcharSecao(ASecao) != nullptr; }

bool IniDocumento::ExisteChave(const QString& ASecao, const QString& AChave) const {
  return Valor(ASecao, AChave).has_value();
}

std::optional<QString> IniDocumento::Valor(const QString& ASecao, const QString& AChave) const {
  const Secao* secao = AcharSecao(ASecao);
  if (!secao) return std::nullopt;
  const auto it = secao->indice.constFind(Dobrar(AChave.trimmed()));
  if (it == secao->indice.cend()) return std::nullopt;
  return secao->linhas[static_cast<size_t>(*it)].valor;
}

QString IniDocumento::LerTexto(const QString& ASecao, const QString& AChave, const QString& ADefault) const {
  return Valor(ASecao, AChave).value_or(ADefault);
}

std::optional<QString> IniDocumento::ValorPreenchido(const QString& ASecao, const QString& AChave) const {
  std::optional<QString> valor = Valor(ASecao, AChave);
  if (valor && valor->isEmpty()) valor.reset();
  return valor;
}

void IniDocumento::Recusar(const QString& ASecao, const QString& AChave, const QString& AMotivo) {
  throw ECobException(CobErros::kIniValorRecusado.arg(ASecao, AChave, AMotivo));
}

int IniDocumento::LerInteiro(const QString& ASecao, const QString& AChave, int ADefault) const {
  const std::optional<QString> valor = ValorPreenchido(ASecao, AChave);
  if (!valor) return ADefault;
  int numero = 0;
  if (!TryStrToInt(*valor, numero)) Recusar(ASecao, AChave, CobErros::kNumeroInteiroInvalido + Aspas(*valor));
  return numero;
}

// The default is passed as 1 or 0, so a missing or empty key gives ADefault back. Any non-zero
// integer is true, and a value that is no integer is refused rather than read as false.
bool IniDocumento::LerBooleano(const QString& ASecao, const QString& AChave, bool ADefault) const {
  return LerInteiro(ASecao, AChave, ADefault ? 1 : 0) != 0;
}

namespace {

// The refusal of a number or an amount that LerDecimalBr did not read;
// AForma is the message of a text that is no number at all.
QString MotivoDecimal(TFalhaDecimalBr AFalha, const QString& AForma, const QString& AValor) {
  // Any other failure uses AForma, so each caller names its own kind of value in the refusal.
  switch (AFalha) {
    case TFalhaDecimalBr::Sinal: return CobErros::kValorComSinal + Aspas(AValor);
    case TFalhaDecimalBr::AlgarismosDemais: return CobErros::kValorComAlgarismosDemais + Aspas(AValor);
    case TFalhaDecimalBr::Intervalo: return CobErros::kValorForaDoIntervalo + Aspas(AValor);
    default: return AForma + Aspas(AValor);
  }
}

}  // namespace

double IniDocumento::LerNumero(const QString& ASecao, const QString& AChave, double ADefault) const {
  const std::optional<QString> valor = ValorPreenchido(ASecao, AChave);
  if (!valor) return ADefault;
  double numero = 0;
  const TFalhaDecimalBr falha = LerDecimalBrReal(*valor, false, numero);
  if (falha != TFalhaDecimalBr::Nenhuma) Recusar(ASecao, AChave, MotivoDecimal(falha, CobErros::kNumeroInvalido, *valor));
  return numero;
}

Money IniDocumento::LerDinheiro(const QString& ASecao, const QString& AChave, Money ADefault) const {
  const std::optional<QString> valor = ValorPreenchido(ASecao, AChave);
  if (!valor) return ADefault;
  std::int64_t dezMilesimos = 0;
  QStringView numero = QStringView(*valor);
  // Only a prefix at the very start is dropped, the value being already trimmed, so "R$1.500,50"
  // reads as 1500,50. The refusal still quotes the whole text with its "R$".
  if (numero.startsWith(u"R$")) numero = numero.sliced(2);
  const TFalhaDecimalBr falha = LerDecimalBr(numero, false, dezMilesimos);
  if (falha != TFalhaDecimalBr::Nenhuma)
    Recusar(ASecao, AChave, MotivoDecimal(falha, CobErros::kValorMonetarioInvalido, *valor));
  return Money::FromTenThousandths(dezMilesimos);
}

TDateTime IniDocumento::LerData(const QString& ASecao, const QString& AChave, TDateTime ADefault) const {
  const std::optional<QString> valor = ValorPreenchido(ASecao, AChave);
  if (!valor) return ADefault;
  TDateTime data = 0;
  if (!TryStrToDate(*valor, data)) Recusar(ASecao, AChave, CobErros::kDataInvalida + Aspas(*valor));
  return data;
}

void IniDocumento::GravarTexto(const QString& ASecao, const QString& AChave, const QString& AValor) {
  Secao& secao = SecaoParaGravar(ASecao.trimmed());
  const QString chave = AChave.trimmed();
  // A line break would end the line early and let the rest pass for keys.
  QString valor = AValor;
  // CR LF is replaced first so that the pair becomes one blank rather than two.
  valor.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  valor.replace(QLatin1Char('\r'), QLatin1Char(' '));
  valor.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const auto it = secao.indice.constFind(Dobrar(chave));
  if (it != secao.indice.cend()) {
    // The line keeps its place and its index entry, since the new spelling folds to the same key;
    // only the key's spelling and the value change.
    Linha& linha = secao.linhas[static_cast<size_t>(*it)];
    linha.chave = chave;
    linha.valor = valor;
  } else {
    Acrescentar(secao, Linha{chave, valor, true});
  }
}

QStringList IniDocumento::Secoes() const {
  QStringList nomes;
  for (const Secao& secao : fSecoes) nomes << secao.nome;
  return nomes;
}

// Every section, the last one too, is followed by an empty line. Comments, blank lines and lines
// before the first section were not kept by the parser, so they do not come back.
QStringList IniDocumento::Linhas() const {
  QStringList linhas;
  for (const Secao& secao : fSecoes) {
    linhas << QLatin1Char('[') + secao.nome + QLatin1Char(']');
    for (const Linha& linha : secao.linhas)
      linhas << (linha.ehChave ? linha.chave + QLatin1Char('=') + linha.valor : linha.chave);
    linhas << QString();
  }
  return linhas;
}

QString IniDocumento::Texto() const { return JoinLines(Linhas()); }

}  // namespace cob
