// Word wrapping of memo text: time to wrap one paragraph as it grows, for
// an unbroken word and for ordinary words. Linear wrapping shows as a time
// per character that stays the same from 1,000 to 64,000 characters.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "print/report/ElementLayout.h"
#include "print/report/ReportFonts.h"

namespace {

// The fonts need an application; the first benchmark to want one makes it.
void Aplicacao() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nome[] = "quelvaro_bench";
  static char* argv[] = {nome, nullptr};
  new QApplication(argc, argv);
}

void Quebrar(benchmark::State& state, const QString& AUnidade) {
  Aplicacao();
  const QFont fonte = cob::report::ReportFont(QStringLiteral("Arial"), 12, false, false);
  QString texto;
  while (texto.size() < state.range(0)) texto += AUnidade;
  texto.truncate(state.range(0));
  std::size_t linhas = 0;
  for (auto _ : state) linhas = cob::report::WrapText(texto, fonte, 300, false).size();
  state.counters["linhas"] = double(linhas);
  state.counters["tempo_por_mil_caracteres"] = benchmark::Counter(
      double(state.range(0)) / 1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(state.range(0));
}

void BM_QuebraPalavraLonga(benchmark::State& state) { Quebrar(state, QStringLiteral("abcdefghijWMil0123.")); }
void BM_QuebraPalavras(benchmark::State& state) {
  Quebrar(state, QStringLiteral("Pagável em qualquer banco até o vencimento; depois, só no Sicredi. "));
}

BENCHMARK(BM_QuebraPalavraLonga)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_QuebraPalavras)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
