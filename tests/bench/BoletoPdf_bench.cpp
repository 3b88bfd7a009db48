// Printing boletos to PDF through the boleto printer: a run of many titles
// into one file, and one title from nothing (component, printer, report).
// Counters: time per page, peak resident memory of the process, file size
// per page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>

#include "boleto/banco/CobBanco.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "print/CobBoletoFCReport.h"
#include "support/Builders.h"

namespace {

// The application the print layer needs, created once, on Qt's offscreen
// platform; its creation time is the program's own start-up.
double gInicioAplicacaoMs = 0;
void Aplicacao() {
  static QApplication* app = [] {
    QElapsedTimer relogio;
    relogio.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "quelvaro_bench";
    static char* argv[] = {nome, nullptr};
    auto* a = new QApplication(argc, argv);
    gInicioAplicacaoMs = relogio.nsecsElapsed() / 1e6;
    return a;
  }();
  (void)app;
}

double PicoMemoriaMB() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// A boleto component with `titulos` Sicredi titles, each with its own PIX
// payload, linked to a printer that writes into `pasta`.
struct Lote {
  TCobBoletoFCReport impressora;
  TCobBoleto boleto;

  Lote(int titulos, const QString& arquivo) {
    boleto.SetCobBoletoFC(&impressora);
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    impressora.SetMostrarProgresso(false);
    impressora.SetMostrarSetup(false);
    impressora.SetNomeArquivo(arquivo);
    for (int i = 0; i < titulos; ++i) {
      TCobTitulo* t = teste::NovoTitulo(boleto);
      const QString numero = QString::number(10000 + i);
      t->SetNumeroDocumento(numero);
      t->SetNossoNumero(numero.right(5));
      t->SetPercentualMulta(2);
      t->SetValorMoraJuros(0.5);
      t->Mensagem().append(QStringLiteral("Contribuição assistencial ") + numero);
      t->QrCode()->PIXQRCodeDinamico(QStringLiteral("pix.example.com.br/qr/v2/cobv/") + numero,
                                     QStringLiteral("TX") + numero, t);
    }
  }
};

qint64 TamanhoPdf(int titulos, const QString& pasta) {
  Lote lote(titulos, QDir(pasta).filePath(QStringLiteral("tamanho%1").arg(titulos)));
  return QFileInfo(lote.boleto.GerarPDF()).size();
}

// The first PDF of the process, the application's creation included: what
// an operator waits for from start to a written boleto. Runs once, first.
void BM_PrimeiroPdfDoProcesso(benchmark::State& state) {
  for (auto _ : state) {
    Aplicacao();
    QTemporaryDir pasta;
    Lote lote(1, QDir(pasta.path()).filePath(QStringLiteral("primeiro")));
    benchmark::DoNotOptimize(lote.boleto.GerarPDF());
  }
  state.counters["inicio_aplicacao_ms"] = gInicioAplicacaoMs;
}
BENCHMARK(BM_PrimeiroPdfDoProcesso)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Many titles into one PDF. Run with growing counts: the peak memory after
// each shows whether it grows with the number of pages.
void BM_PdfDeUmLote(benchmark::State& state) {
  Aplicacao();
  const int titulos = int(state.range(0));
  QTemporaryDir pasta;
  Lote lote(titulos, QDir(pasta.path()).filePath(QStringLiteral("lote")));
  qint64 tamanho = 0;
  for (auto _ : state) {
    const QString pdf = lote.boleto.GerarPDF();
    tamanho = QFileInfo(pdf).size();
  }
  const qint64 primeira = TamanhoPdf(1, pasta.path());
  state.counters["tempo_por_pagina"] = benchmark::Counter(double(titulos) * double(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pico_MB"] = PicoMemoriaMB();
  state.counters["KB_por_pagina"] = double(tamanho) / titulos / 1024.0;
  state.counters["KB_por_pagina_apos_1a"] = titulos > 1 ? double(tamanho - primeira) / (titulos - 1) / 1024.0 : 0;
  state.counters["KB_primeira"] = double(primeira) / 1024.0;
}
BENCHMARK(BM_PdfDeUmLote)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One title from nothing: component, beneficiary, title, printer, report
// form and the PDF file. The first iteration also pays for the fonts.
void BM_PdfDeUmTituloDesdeOInicio(benchmark::State& state) {
  Aplicacao();
  QTemporaryDir pasta;
  const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("um"));
  for (auto _ : state) {
    Lote lote(1, arquivo);
    benchmark::DoNotOptimize(lote.boleto.GerarPDF());
  }
}
BENCHMARK(BM_PdfDeUmTituloDesdeOInicio)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
