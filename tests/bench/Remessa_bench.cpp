// Remittances of a bank's batch size, Sicredi titles in memory written to a
// file by the component in CNAB 400 and in CNAB 240, each batch within its
// layout's limits: a CNAB 400 file numbers its records in six digits
// (999,999 with the header and the trailer), a CNAB 240 lot in five (99,999
// segments). Two kinds of batch: "simples", the union's everyday titles
// (the builders' valid title with its number, amount and due date varied;
// no PIX key), one CNAB 400 record and three CNAB 240 segments per title,
// 10,000, 100,000 and 999,997 titles in the CNAB 400 and 10,000 and 33,333
// in the CNAB 240; and "variados", the titles of the large remittance tests
// (messages, informative lines, guarantors, discounts, accents) with a PIX
// key, about 3.4 CNAB 400 records (7 at most) and four segments per title,
// 10,000 and 100,000 titles in the CNAB 400 and 10,000 and 24,999 in the
// CNAB 240.
//
// BM_Remessa times GerarRemessaStream into a stream that takes the bytes and
// keeps none (the remittance built from the titles in memory); BM_RemessaArquivo
// times GerarRemessa, which also writes the file and has it synced to disk,
// so its figure depends on the disk. Reported per layout and size: the time
// of one remittance, titles per second, the file's bytes, the memory the
// titles take ("titulos_MB") and the peak memory that writing the file adds
// beyond them ("pico_MB", and "pico/arquivo" as a multiple of the file's
// size). The peak is measured in a child process forked with the titles
// already built: it hands its free heap back to the system, resets its
// high-water mark (/proc/self/clear_refs), runs GerarRemessa once and
// reports its peak resident size minus its resident size before.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "support/Builders.h"
#include "support/TitulosVariados.h"

namespace {

// A field of /proc/self/status in bytes (VmRSS, VmHWM); -1 when unreadable.
long long StatusBytes(const char* ACampo) {
  std::ifstream status("/proc/self/status");
  std::string linha;
  const std::string prefixo = std::string(ACampo) + ':';
  while (std::getline(status, linha)) {
    if (linha.rfind(prefixo, 0) == 0) return std::stoll(linha.substr(prefixo.size())) * 1024;
  }
  return -1;
}

void AcrescentarTitulosSimples(TCobBoleto& ABoleto, int AQuantidade) {
  for (int i = 0; i < AQuantidade; ++i) {
    TCobTitulo* titulo = teste::NovoTitulo(ABoleto);
    titulo->SetNumeroDocumento(QString::number(100000 + i));
    titulo->SetNossoNumero(QString::number(i % 99999 + 1));
    titulo->setValorDocumento(cob::Money::FromCentavos(1000 + (i * 7919LL) % 999999));
    titulo->SetVencimento(titulo->Vencimento() + i % 90);
  }
}

// A stream that takes every byte and keeps none, counting them.
class TDescarte : public QIODevice {
 public:
  TDescarte() { open(QIODevice::WriteOnly); }
  qint64 Bytes() const { return fBytes; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 ATamanho) override {
    fBytes += ATamanho;
    return ATamanho;
  }

 private:
  qint64 fBytes = 0;
};

struct TLote {
  int titulos = 0;
  bool variados = false;
  long long bytesTitulos = 0;
  TCobBoleto boleto;
  QTemporaryDir pasta;
};

// The titles of the last size asked for; a new size frees the old titles
// first, so that only one set is in memory.
TLote& Lote(int ATitulos, bool AVariados) {
  static std::unique_ptr<TLote> lote;
  if (!lote || lote->titulos != ATitulos || lote->variados != AVariados) {
    lote.reset();
    malloc_trim(0);
    const long long antes = StatusBytes("VmRSS");
    lote = std::make_unique<TLote>();
    lote->titulos = ATitulos;
    lote->variados = AVariados;
    lote->boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*lote->boleto.Cedente());
    if (AVariados) {
      lote->boleto.Cedente()->PIX()->SetChave(QStringLiteral("sindicato@exemplo.org.br"));
      teste::AcrescentarTitulosVariados(lote->boleto, ATitulos);
    } else {
      AcrescentarTitulosSimples(lote->boleto, ATitulos);
    }
    lote->boleto.SetDirArqRemessa(lote->pasta.path());
    lote->boleto.SetNomeArqRemessa(QStringLiteral("remessa.rem"));
    malloc_trim(0);
    lote->bytesTitulos = StatusBytes("VmRSS") - antes;
  }
  return *lote;
}

// The peak that one remittance adds, measured in a child process; -1 when
// it cannot be measured.
long long PicoDaRemessa(TCobBoleto& ABoleto) {
  int canal[2];
  if (pipe(canal) != 0) return -1;
  const pid_t filho = fork();
  if (filho < 0) return -1;
  if (filho == 0) {
    close(canal[0]);
    long long pico = -1;
    malloc_trim(0);
    std::FILE* limpar = std::fopen("/proc/self/clear_refs", "w");
    if (limpar && std::fputs("5", limpar) >= 0 && std::fclose(limpar) == 0) {
      const long long antes = StatusBytes("VmRSS");
      ABoleto.GerarRemessa(1);
      pico = StatusBytes("VmHWM") - antes;
    }
    [[maybe_unused]] const auto escrito = write(canal[1], &pico, sizeof pico);
    _exit(0);
  }
  close(canal[1]);
  long long pico = -1;
  if (read(canal[0], &pico, sizeof pico) != sizeof pico) pico = -1;
  close(canal[0]);
  int estado = 0;
  waitpid(filho, &estado, 0);
  return pico;
}

// The titles of the run's size and kind, under the run's layout; null
// (the run skipped) when the facade did not make the Sicredi rules.
TCobBoleto* Boleto(benchmark::State& state) {
  TLote& lote = Lote(static_cast<int>(state.range(0)), state.range(2) != 0);
  TCobBoleto& boleto = lote.boleto;
  if (!dynamic_cast<TCobBancoSicredi*>(boleto.Banco()->BancoClass())) {
    state.SkipWithError("a fachada não criou as regras do Sicredi");
    return nullptr;
  }
  boleto.SetLayoutRemessa(state.range(1) == 240 ? c240 : c400);
  return &boleto;
}

void Contadores(benchmark::State& state, double ABytes) {
  constexpr double kMB = 1024.0 * 1024.0;
  state.counters["titulos/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes"] = ABytes;
  state.counters["titulos_MB"] = static_cast<double>(Lote(static_cast<int>(state.range(0)), state.range(2) != 0).bytesTitulos) / kMB;
}

void BM_Remessa(benchmark::State& state) {
  TCobBoleto* boleto = Boleto(state);
  if (!boleto) return;
  qint64 bytes = 0;
  for (auto _ : state) {
    TDescarte destino;
    boleto->GerarRemessaStream(1, &destino);
    bytes = destino.Bytes();
  }
  Contadores(state, static_cast<double>(bytes));
}

void BM_RemessaArquivo(benchmark::State& state) {
  TCobBoleto* boleto = Boleto(state);
  if (!boleto) return;
  const long long pico = PicoDaRemessa(*boleto);
  QString nome;
  for (auto _ : state) {
    nome = boleto->GerarRemessa(1);
    benchmark::DoNotOptimize(nome.constData());
  }
  const double bytes = static_cast<double>(QFileInfo(nome).size());
  Contadores(state, bytes);
  state.counters["pico_MB"] = static_cast<double>(pico) / (1024.0 * 1024.0);
  state.counters["pico/arquivo"] = pico >= 0 && bytes > 0 ? static_cast<double>(pico) / bytes : -1;
}

// The largest batches each layout's record numbers hold.
constexpr int kMaiorArquivo400 = 999'999 - 2;  // one record a title, the header and the trailer
constexpr int kMaiorLote240 = 99'999 / 3;      // three segments a title
constexpr int kMaiorLote240Pix = 99'999 / 4;   // four with a PIX key

void Tamanhos(benchmark::internal::Benchmark* b) {
  b->ArgNames({"titulos", "layout", "variados"})
      ->ArgsProduct({{10'000, 100'000, kMaiorArquivo400}, {400}, {0}})
      ->ArgsProduct({{10'000, kMaiorLote240}, {240}, {0}})
      ->ArgsProduct({{10'000, 100'000}, {400}, {1}})
      ->ArgsProduct({{10'000, kMaiorLote240Pix}, {240}, {1}})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}
BENCHMARK(BM_Remessa)->Apply(Tamanhos);
BENCHMARK(BM_RemessaArquivo)->Apply(Tamanhos);

}  // namespace
