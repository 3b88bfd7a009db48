// Barcode and digitable line of one Sicredi title, the way the print layout
// asks for them through the facade.
#include <benchmark/benchmark.h>

#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"
#include "support/Builders.h"

namespace {

void BM_SicrediCodigoBarrasELinha(benchmark::State& state) {
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  if (!dynamic_cast<TCobBancoSicredi*>(boleto.Banco()->BancoClass())) {
    state.SkipWithError("a fachada não criou as regras do Sicredi");
    return;
  }
  teste::PreencherCedente(*boleto.Cedente());
  TCobTitulo* titulo = teste::NovoTitulo(boleto);
  titulo->SetNossoNumero(QStringLiteral("12"));
  TCobBanco& banco = *boleto.Banco();
  for (auto _ : state) {
    const QString codigo = banco.MontarCodigoBarras(titulo);
    const QString linha = banco.MontarLinhaDigitavel(codigo, titulo);
    benchmark::DoNotOptimize(linha.constData());
  }
}
BENCHMARK(BM_SicrediCodigoBarrasELinha);

}  // namespace
