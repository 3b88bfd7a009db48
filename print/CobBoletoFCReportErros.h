#pragma once
// Messages raised by the boleto printer and its report form, one named
// constant each. Where a value follows, the caller appends it in double
// quotes.
#include "boleto/base/CobErros.h"

namespace CobErros {
inline const QString kStreamApenasPDF = QStringLiteral("Impressão por Stream apenas para o Filtro PDF.");
// The layout's name follows, e.g. Layout de impressão ainda não disponível: "lCarne (BoletoCarne)"
inline const QString kLayoutNaoDisponivel = QStringLiteral("Layout de impressão ainda não disponível: ");
// The file follows.
inline const QString kImagemInvalida = QStringLiteral("Arquivo de imagem inválido ou ilegível: ");
}  // namespace CobErros

namespace CobErros {
// The scale follows.
inline const QString kEscalaInvalida = QStringLiteral("Escala de impressão inválida (deve ser maior que 0): ");
}  // namespace CobErros
