// Barcode and digitable line of one title, from its parts: the functions
// the Sicredi rules call for every printed title.
#include <benchmark/benchmark.h>

#include "boleto/barras/CodigoBarras.h"

namespace {

void BM_CodigoBarrasELinha(benchmark::State& state) {
  const double vencimento = cob::EncodeDate(2024, 7, 15);
  const cob::Money valor = cob::Money::FromTenThousandths(1'500'000);
  const QString campoLivre = QStringLiteral("3141592653589793238462643");
  for (auto _ : state) {
    const QString codigo = cob::MontarCodigoBarras(748, vencimento, valor, campoLivre);
    const QString linha = cob::LinhaDigitavel(codigo);
    benchmark::DoNotOptimize(linha.constData());
  }
}
BENCHMARK(BM_CodigoBarrasELinha);

}  // namespace
