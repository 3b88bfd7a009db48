/*
 * Maps the contribution kind the operator picks or types to the code stored in TIPOCONTRIBUICAO
 * and to the company column that releases it, from one fixed table of four kinds.
 * IndiceTipoContribuicao turns text into an index, and the two lookups by index fall back to code
 * "8" and no release column for -1 or any index outside the table.
 */
#include "desk/TiposContribuicao.h"

#include <array>

#include "boleto/base/Text.h"

namespace {

constexpr std::array<TTipoContribuicao, 4> kTipos = {{
    {"Convênio Odontológico", "0", "ODONTO"},
    {"Contribuição Assistencial", "1", "ASSISTENCIAL"},
    {"Mensalidade Sindical", "9", "MENSALIDADE"},
    {"Negocial", "8", nullptr},
}};

// Typed text and anything outside the table.
constexpr const char* kCodigoOutros = "8";

const TTipoContribuicao* TipoNoIndice(int AIndice) {
  if (AIndice < 0 || AIndice >= static_cast<int>(kTipos.size())) return nullptr;
  return &kTipos[static_cast<size_t>(AIndice)];
}

// The form two texts share when they name the same kind.
QString FormaComparavel(const QString& ATexto) {
  // Composed form first, so a letter and a separate accent mark typed apart compare equal to the
  // precomposed letter; then accents are dropped, case is folded and blanks are collapsed.
  return cob::TiraAcentos(ATexto.normalized(QString::NormalizationForm_C)).toCaseFolded().simplified();
}

}  // namespace

std::span<const TTipoContribuicao> TiposContribuicao() { return kTipos; }

QStringList ItensTipoContribuicao() {
  QStringList itens;
  for (const TTipoContribuicao& tipo : kTipos) itens << QString::fromUtf8(tipo.Item);
  return itens;
}

int IndiceTipoContribuicao(const QString& ATexto) {
  const QString texto = FormaComparavel(ATexto);
  for (size_t i = 0; i < kTipos.size(); ++i)
    if (FormaComparavel(QString::fromUtf8(kTipos[i].Item)) == texto) return static_cast<int>(i);
  return -1;
}

QString CodigoTipoContribuicao(int AIndice) {
  const TTipoContribuicao* tipo = TipoNoIndice(AIndice);
  return QString::fromLatin1(tipo ? tipo->Codigo : kCodigoOutros);
}

QString CampoLiberacaoTipoContribuicao(int AIndice) {
  const TTipoContribuicao* tipo = TipoNoIndice(AIndice);
  return tipo && tipo->CampoLiberacao ? QString::fromLatin1(tipo->CampoLiberacao) : QString();
}
