#pragma once
// Messages raised by the report layer, one named constant each. Where a value
// follows, the caller appends it in double quotes, e.g.
// Elemento não encontrado no relatório: "txtNome"
#include "boleto/base/CobErros.h"

namespace CobErros {
inline const QString kElementoNaoEncontrado = QStringLiteral("Elemento não encontrado no relatório: ");
inline const QString kBandaNaoEncontrada = QStringLiteral("Banda não encontrada no relatório: ");
inline const QString kNomeElementoRepetido = QStringLiteral("Nome de elemento repetido no relatório: ");
inline const QString kPapelInvalido = QStringLiteral("Tamanho de papel inválido (milímetros): ");
inline const QString kImpressaoFalhou = QStringLiteral("Não foi possível iniciar a impressão na impressora: ");
inline const QString kNenhumaImpressora = QStringLiteral("Nenhuma impressora configurada");
inline const QString kJpegNaoGerado = QStringLiteral("Não foi possível gerar a imagem JPEG da página: ");
inline const QString kFluxoNaoGravavel = QStringLiteral("Não foi possível gravar o PDF no fluxo de saída");
}  // namespace CobErros
