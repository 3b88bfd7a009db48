// Sicredi return files of 10,000, 100,000 and 1,000,000 titles read through
// the component's front (file on disk, CNAB 400 and CNAB 240). Each file is
// made once from the hand-made golden records, every title with its own
// nosso número, and every read is checked (title count, first and last
// nosso número and amount).
//
// Counters: titles per second; the file's bytes; the heap the titles hold
// after the read (titulos_MB); the heap beyond the titles at the read's
// peak (extra_MB) and that as a multiple of the file's size (extra_por_arquivo).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "ContagemMemoria.h"
#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/Cp1252.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"
#include "support/Builders.h"
#include "support/CnabGolden.h"

namespace {

QString Trocar(QString ALinha, int APosicao, const QString& ATexto) {
  return ALinha.replace(APosicao - 1, ATexto.size(), ATexto);
}

// The nosso número of title i (from 0): year 24, byte 2, a sequence, and a
// digit that the reader keeps as it is.
QString NossoNumero(int i) {
  return QStringLiteral("242") + cob::IntToStrZero(i % 100000, 5) + QString::number(i % 10);
}

// A trailer's count in its six digits (the rightmost ones of a larger
// count).
QString Contagem(int AValor) { return cob::IntToStrZero(AValor % 1000000, 6); }

// Writes the file of ATitulos titles in a layout and gives its size.
qint64 GerarArquivo(const QString& ACaminho, TCobLayoutRemessa ALayout, int ATitulos) {
  QFile arquivo(ACaminho);
  if (!arquivo.open(QIODevice::WriteOnly)) return -1;
  const auto gravar = [&](const QString& ALinha) { arquivo.write(cob::ToCp1252(ALinha) + "\r\n"); };
  if (ALayout == c400) {
    const QStringList golden = teste::LinhasDeTeste(QStringLiteral("retorno/sicredi_400.ret"));
    gravar(golden.first());
    for (int i = 0; i < ATitulos; ++i) {
      QString linha = Trocar(golden[1], 48, NossoNumero(i));
      linha = Trocar(linha, 395, Contagem(i + 2));  // the sequence runs from the header's 1
      gravar(Trocar(linha, 117, cob::IntToStrZero(i, 10)));
    }
    gravar(Trocar(golden.last(), 395, Contagem(ATitulos + 2)));
  } else {
    const QStringList golden = teste::LinhasDeTeste(QStringLiteral("retorno/sicredi_240.ret"));
    gravar(golden[0]);
    gravar(golden[1]);
    for (int i = 0; i < ATitulos; ++i) {
      // Record numbers run 1, 2, 3... within the lot.
      const QString t = Trocar(Trocar(golden[5], 38, NossoNumero(i)), 106, cob::IntToStrZero(i, 25));
      gravar(Trocar(t, 9, cob::IntToStrZero((2 * i + 1) % 100000, 5)));
      gravar(Trocar(golden[6], 9, cob::IntToStrZero((2 * i + 2) % 100000, 5)));
    }
    gravar(Trocar(golden[golden.size() - 2], 18, Contagem(2 * ATitulos + 2)));
    gravar(Trocar(Trocar(golden.last(), 18, Contagem(1)), 24, Contagem(2 * ATitulos + 4)));
  }
  return arquivo.size();
}

struct TArquivo {
  QString caminho;
  qint64 bytes;
};

// One file per layout and size, made on first use and kept for the run.
const TArquivo& Arquivo(TCobLayoutRemessa ALayout, int ATitulos) {
  static QTemporaryDir pasta;
  static std::map<std::pair<int, int>, TArquivo> arquivos;
  auto& a = arquivos[{ALayout, ATitulos}];
  if (a.caminho.isEmpty()) {
    a.caminho = pasta.filePath(QStringLiteral("retorno_%1_%2.ret").arg(ALayout == c400 ? 400 : 240).arg(ATitulos));
    a.bytes = GerarArquivo(a.caminho, ALayout, ATitulos);
  }
  return a;
}

std::string Conferir(TCobBoleto& ABoleto, int ATitulos, std::int64_t AValorCentavos) {
  TListadeBoletos& lista = *ABoleto.ListadeBoletos();
  if (lista.Count() != ATitulos) return "títulos lidos: " + std::to_string(lista.Count());
  for (int i : {0, ATitulos - 1}) {
    const TCobTitulo* t = lista.Items(i);
    if (t->NossoNumero() != cob::PadLeft(NossoNumero(i).left(8), 9, QLatin1Char('0')))
      return "nosso número do título " + std::to_string(i) + ": " + t->NossoNumero().toStdString();
    if (t->ValorDocumento() != cob::Money::FromCentavos(AValorCentavos))
      return "valor do título " + std::to_string(i) + ": " + t->ValorDocumento().ToString().toStdString();
  }
  return {};
}

void LerRetorno(benchmark::State& state, TCobLayoutRemessa ALayout, std::int64_t AValorCentavos) {
  const int titulos = static_cast<int>(state.range(0));
  const TArquivo& arquivo = Arquivo(ALayout, titulos);
  if (arquivo.bytes <= 0) {
    state.SkipWithError("o arquivo de retorno não foi gerado");
    return;
  }
  auto boleto = std::make_unique<TCobBoleto>();
  boleto->Banco()->SetTipoCobranca(cobSicred);
  teste::PreencherCedente(*boleto->Cedente());
  boleto->SetNomeArqRetorno(arquivo.caminho);

  for (auto _ : state) {
    state.PauseTiming();
    boleto->ListadeBoletos()->Clear();
    state.ResumeTiming();

    boleto->LerRetorno();

    state.PauseTiming();
    const std::string falha = Conferir(*boleto, titulos, AValorCentavos);
    if (!falha.empty()) {
      state.SkipWithError(falha.c_str());
      return;
    }
    state.ResumeTiming();
  }

  // Memory of one more read, counted apart from the timed ones: the peak
  // from an empty list, and what the titles hold when the read is over.
  boleto->ListadeBoletos()->Clear();
  bench::ContarMemoria(true);
  boleto->LerRetorno();
  const std::int64_t deTitulos = bench::MemoriaEmUso();
  const std::int64_t extra = bench::PicoDeMemoria() - deTitulos;
  bench::ContarMemoria(false);

  constexpr double kMB = 1024.0 * 1024.0;
  state.counters["titulos_por_s"] =
      benchmark::Counter(static_cast<double>(titulos), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes"] = static_cast<double>(arquivo.bytes);
  state.counters["titulos_MB"] = static_cast<double>(deTitulos) / kMB;
  state.counters["extra_MB"] = static_cast<double>(extra) / kMB;
  state.counters["extra_por_arquivo"] = static_cast<double>(extra) / static_cast<double>(arquivo.bytes);
}

// The floor under any reader: titles created in the list and nothing read
// into them (the same counters).
void BM_SoCriarTitulos(benchmark::State& state) {
  const int titulos = static_cast<int>(state.range(0));
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  for (auto _ : state) {
    state.PauseTiming();
    boleto.ListadeBoletos()->Clear();
    state.ResumeTiming();
    for (int i = 0; i < titulos; ++i) benchmark::DoNotOptimize(boleto.CriarTituloNaLista());
  }
  boleto.ListadeBoletos()->Clear();
  bench::ContarMemoria(true);
  for (int i = 0; i < titulos; ++i) boleto.CriarTituloNaLista();
  const std::int64_t deTitulos = bench::MemoriaEmUso();
  bench::ContarMemoria(false);
  state.counters["titulos_por_s"] =
      benchmark::Counter(static_cast<double>(titulos), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["titulos_MB"] = static_cast<double>(deTitulos) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SoCriarTitulos)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LerRetorno400(benchmark::State& state) { LerRetorno(state, c400, 15000); }
void BM_LerRetorno240(benchmark::State& state) { LerRetorno(state, c240, 20000); }

// A million titles takes some 3 GB and is read once.
BENCHMARK(BM_LerRetorno400)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerRetorno400)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerRetorno240)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerRetorno240)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
