// The desk against the large union database (DadosGrandes.h), on Qt's
// offscreen platform:
//  - Arranque: the data module and the main window created (connection,
//    the five queries opened), the window shown, active and painted;
//  - ProcessoAteJanela: the same in a new process of this program, from its
//    launch to the usable window (libraries, application object, plug-ins);
//  - LocalizarCnpj: Enter in the CNPJ field with a typed CNPJ, until the
//    company is found and its contributions and city are refreshed (or the
//    warning of an unknown CNPJ is shown).
// The database comes from the environment (QUELVARO_DB_*), as the program
// reads it; scripts/bench starts a private server loaded with the data.
// Message boxes and the update check are stand-ins; the printer is real.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <memory>

#include "DadosGrandes.h"
#include "boleto/base/CobValidador.h"
#include "boleto/base/Error.h"
#include "desk/Dataset.h"
#include "desk/Edicao.h"
#include "desk/Principal.h"
#include "desk/PrincipalMensagens.h"
#include "desk/Quelvaro.h"
#include "desk/Tabelas.h"

namespace {

constexpr char kFilho[] = "--processo-ate-janela";
constexpr char kPronto[] = "janela pronta";

class TDialogosBench : public IDialogos {
 public:
  void Aviso(QWidget*, const QString& ATexto) override { Avisos << ATexto; }
  void Mensagem(QWidget*, const QString& ATexto) override { Outros << ATexto; }
  bool Confirma(QWidget*, const QString& ATexto) override {
    Outros << ATexto;
    return false;
  }
  void Erro(QWidget*, const QString& ATexto) override { Erros << ATexto; }
  QStringList Avisos, Erros, Outros;
};

class TAtualizacaoNula : public IAtualizacaoJanela {
 public:
  void VerificaAtualizacao() override {}
  bool Ocupado() const override { return false; }
  void Interrompe() override {}
};

TServicosPrin Servicos(TDialogosBench* ADialogos) {
  TServicosPrin servicos;
  servicos.Dialogos = ADialogos;
  servicos.CriarAtualizacao = [](QWidget*, QProgressBar*) { return std::make_unique<TAtualizacaoNula>(); };
  return servicos;  // the real printer
}

// Shows the window and lets events run until it is active, exposed and
// painted; false after 10 s.
bool MostrarAteUtilizavel(TFormPrin* AJanela) {
  AJanela->show();
  AJanela->activateWindow();
  const QDeadlineTimer prazo(10000);
  while (!(AJanela->isActiveWindow() && AJanela->windowHandle() && AJanela->windowHandle()->isExposed())) {
    if (prazo.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  QCoreApplication::processEvents();
  return true;
}

void Fechar(TPrograma& APrograma) {
  if (APrograma.FormPrin) APrograma.FormPrin->close();
  APrograma = {};
  QCoreApplication::processEvents();
}

QString Primeira(const QStringList& ATextos) { return ATextos.isEmpty() ? QString() : ATextos.first(); }

void Arranque(benchmark::State& state) {
  TConfigBanco config;
  try {
    config = ConfigBancoDoAmbiente();
  } catch (const ECobException& e) {
    state.SkipWithError(qPrintable(e.Mensagem()));
    return;
  }
  double msModulo = 0, msJanela = 0, msMostrar = 0;
  int empresas = 0;
  for (auto _ : state) {
    TDialogosBench dialogos;
    TPrograma programa;
    QElapsedTimer relogio;
    relogio.start();
    // IniciarPrograma's two steps, timed apart.
    programa.Arquivos = CriarArquivos(config, [&](const QString& t) { dialogos.Erro(nullptr, t); });
    const qint64 modulo = relogio.nsecsElapsed();
    if (programa.Arquivos)
      programa.FormPrin = std::make_unique<TFormPrin>(programa.Arquivos.get(), Servicos(&dialogos));
    const qint64 janela = relogio.nsecsElapsed();
    const bool mostrada = programa.FormPrin && MostrarAteUtilizavel(programa.FormPrin.get());
    const qint64 total = relogio.nsecsElapsed();
    state.SetIterationTime(total / 1e9);

    if (!dialogos.Erros.isEmpty() || !mostrada) {
      state.SkipWithError(qPrintable(QStringLiteral("o programa não iniciou: %1").arg(Primeira(dialogos.Erros))));
      Fechar(programa);
      break;
    }
    msModulo += modulo / 1e6;
    msJanela += (janela - modulo) / 1e6;
    msMostrar += (total - janela) / 1e6;
    empresas = programa.Arquivos->qrEmpresas->RecordCount();
    Fechar(programa);
  }
  using benchmark::Counter;
  state.counters["modulo_ms"] = Counter(msModulo, Counter::kAvgIterations);
  state.counters["janela_ms"] = Counter(msJanela, Counter::kAvgIterations);
  state.counters["mostrar_ms"] = Counter(msMostrar, Counter::kAvgIterations);
  state.counters["empresas"] = empresas;
}
BENCHMARK(Arranque)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The child: start-up as main does it, then one line on stdout once the
// window is usable.
int ProcessoFilho(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quelvaro"));
  TDialogosBench dialogos;
  TPrograma programa = IniciarPrograma(Servicos(&dialogos));
  if (!programa.FormPrin || !dialogos.Erros.isEmpty() || !MostrarAteUtilizavel(programa.FormPrin.get())) {
    std::fprintf(stderr, "o programa não iniciou: %s\n", qPrintable(Primeira(dialogos.Erros)));
    return 1;
  }
  std::printf("%s\n", kPronto);
  std::fflush(stdout);
  Fechar(programa);
  return 0;
}

void ProcessoAteJanela(benchmark::State& state) {
  for (auto _ : state) {
    QProcess filho;
    filho.setProgram(QCoreApplication::applicationFilePath());
    filho.setArguments({QString::fromLatin1(kFilho)});
    QElapsedTimer relogio;
    relogio.start();
    filho.start();
    // The line may arrive in pieces.
    QByteArray saida;
    bool pronto = false;
    while (!pronto && filho.waitForReadyRead(30000)) {
      saida += filho.readAllStandardOutput();
      pronto = saida.contains(kPronto);
    }
    state.SetIterationTime(relogio.nsecsElapsed() / 1e9);
    filho.waitForFinished(30000);
    if (!pronto || filho.exitStatus() != QProcess::NormalExit || filho.exitCode() != 0) {
      state.SkipWithError(qPrintable(QStringLiteral("o processo filho falhou: %1")
                                         .arg(QString::fromLocal8Bit(filho.readAllStandardError()).trimmed())));
      break;
    }
  }
}
BENCHMARK(ProcessoAteJanela)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The program started once for every lookup measurement.
struct TDeskAberto {
  TDialogosBench dialogos;
  TPrograma programa;
  QString erro;
};
std::unique_ptr<TDeskAberto> gDesk;

TDeskAberto* DeskAberto() {
  if (!gDesk) {
    gDesk = std::make_unique<TDeskAberto>();
    try {
      gDesk->programa = IniciarPrograma(ConfigBancoDoAmbiente(), Servicos(&gDesk->dialogos));
    } catch (const ECobException& e) {
      gDesk->erro = e.Mensagem();
    }
    if (gDesk->erro.isEmpty() && (!gDesk->programa.FormPrin || !gDesk->dialogos.Erros.isEmpty() ||
                                  !MostrarAteUtilizavel(gDesk->programa.FormPrin.get())))
      gDesk->erro = QStringLiteral("o programa não iniciou: %1").arg(Primeira(gDesk->dialogos.Erros));
  }
  return gDesk.get();
}

void Enter(QWidget* AAlvo) {
  QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(AAlvo, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(AAlvo, &solta);
}

enum TBusca { bEspalhadas, bUltimas, bInexistente };

// Active companies registered with a CNPJ, ATotal of them: spread over the
// whole table, or the last ones (the far end of the loaded rows).
std::vector<dadosgrandes::TEmpresa> Escolhidas(TBusca ABusca, int ATotal) {
  const dadosgrandes::TTamanho tamanho;
  std::vector<dadosgrandes::TEmpresa> empresas;
  if (ABusca == bUltimas) {
    for (int i = tamanho.Empresas - 1; i >= 0 && static_cast<int>(empresas.size()) < ATotal; --i)
      if (auto e = dadosgrandes::Empresa(i); e.Ativa && !e.CPF) empresas.push_back(e);
    return empresas;
  }
  for (int k = 0; static_cast<int>(empresas.size()) < ATotal && k < tamanho.Empresas; ++k)
    if (auto e = dadosgrandes::Empresa((k * 7907) % tamanho.Empresas); e.Ativa && !e.CPF)
      empresas.push_back(e);
  return empresas;
}

// What the window must show after a lookup of AEmpresa; empty when it does.
QString Conferir(TDeskAberto* ADesk, const dadosgrandes::TEmpresa& AEmpresa) {
  TFormPrin* janela = ADesk->programa.FormPrin.get();
  TArquivos* arquivos = ADesk->programa.Arquivos.get();
  if (!ADesk->dialogos.Avisos.isEmpty() || !ADesk->dialogos.Erros.isEmpty())
    return QStringLiteral("%1: %2").arg(AEmpresa.Digitos,
                                        Primeira(ADesk->dialogos.Avisos + ADesk->dialogos.Erros));
  if (janela->LabelEmpresa->text() != AEmpresa.RazaoSocial)
    return QStringLiteral("%1: mostrou \"%2\"").arg(AEmpresa.Digitos, janela->LabelEmpresa->text());
  if (arquivos->qContribuicoes->RecordCount() != AEmpresa.Contribuicoes ||
      arquivos->qContribuicoes->FieldByName(QStringLiteral("CODIGO")).AsInteger() != AEmpresa.Matricula)
    return QStringLiteral("%1: %2 contribuições, esperadas %3")
        .arg(AEmpresa.Digitos)
        .arg(arquivos->qContribuicoes->RecordCount())
        .arg(AEmpresa.Contribuicoes);
  if (arquivos->qrCidades->FieldByName(QStringLiteral("NOME")).AsString() !=
      dadosgrandes::NomeCidade(AEmpresa.CodCidade))
    return QStringLiteral("%1: cidade \"%2\"")
        .arg(AEmpresa.Digitos, arquivos->qrCidades->FieldByName(QStringLiteral("NOME")).AsString());
  return QString();
}

void LocalizarCnpj(benchmark::State& state, TBusca busca) {
  TDeskAberto* desk = DeskAberto();
  if (!desk->erro.isEmpty()) {
    state.SkipWithError(qPrintable(desk->erro));
    return;
  }
  TFormPrin* janela = desk->programa.FormPrin.get();
  // A valid CNPJ of no company: a root the generator never gives.
  const QString inexistente = dadosgrandes::CNPJCompleto(59999999, 1);
  const std::vector<dadosgrandes::TEmpresa> empresas =
      Escolhidas(busca, busca == bUltimas ? 2 : 64);  // two: every lookup moves to another company
  size_t proxima = 0;
  for (auto _ : state) {
    const dadosgrandes::TEmpresa* empresa =
        busca == bInexistente ? nullptr : &empresas[proxima++ % empresas.size()];
    const QString digitos = empresa ? empresa->Digitos : inexistente;
    // As the operator: into the field (which disables the panel), the
    // CNPJ typed in full, then Enter.
    janela->EditCNPJ->setFocus();
    janela->EditCNPJ->setText(cob::FormatarCNPJ(digitos));
    desk->dialogos.Avisos.clear();
    if (TFormPrin::SoNumero(janela->EditCNPJ->text(), -1) != digitos) {
      state.SkipWithError(qPrintable(QStringLiteral("o campo não aceitou %1: \"%2\"")
                                         .arg(digitos, janela->EditCNPJ->text())));
      break;
    }

    QElapsedTimer relogio;
    relogio.start();
    Enter(janela->EditCNPJ);
    state.SetIterationTime(relogio.nsecsElapsed() / 1e9);

    QString erro;
    if (empresa)
      erro = Conferir(desk, *empresa);
    else if (desk->dialogos.Avisos != QStringList{PrincipalMensagens::kCNPJNaoCadastrado})
      erro = QStringLiteral("sem o aviso de CNPJ não cadastrado");
    if (!erro.isEmpty()) {
      state.SkipWithError(qPrintable(erro));
      break;
    }
  }
}
BENCHMARK_CAPTURE(LocalizarCnpj, espalhadas, bEspalhadas)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LocalizarCnpj, ultimas, bUltimas)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LocalizarCnpj, inexistente, bInexistente)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The key search alone: the companies' query opened on its own, with no
// details to refresh, searched for the last companies in turn.
void LocateSemDetalhes(benchmark::State& state) {
  TDeskAberto* desk = DeskAberto();
  if (!desk->erro.isEmpty()) {
    state.SkipWithError(qPrintable(desk->erro));
    return;
  }
  TSqlQuery empresas;
  empresas.SetName(QStringLiteral("qrEmpresasAvulsa"));
  empresas.SetConnection(desk->programa.Arquivos->IBSindicato);
  for (const TConsultaDef& def : ConsultasDoSindicato())
    if (QLatin1String(def.Nome) == QLatin1String("qrEmpresas")) {
      empresas.SetSQL(def.SQL);
      empresas.SetFieldDefs({def.Campos.begin(), def.Campos.end()});
    }
  try {
    empresas.Open();
  } catch (const ECobException& e) {
    state.SkipWithError(qPrintable(e.Mensagem()));
    return;
  }
  const std::vector<dadosgrandes::TEmpresa> ultimas = Escolhidas(bUltimas, 2);
  size_t proxima = 0;
  for (auto _ : state) {
    const dadosgrandes::TEmpresa& e = ultimas[proxima++ % ultimas.size()];
    if (!empresas.Locate(QStringLiteral("CNPJCPF"), e.Digitos)) {
      state.SkipWithError(qPrintable(QStringLiteral("%1 não encontrado").arg(e.Digitos)));
      break;
    }
  }
  state.counters["linhas"] = empresas.RecordCount();
}
BENCHMARK(LocateSemDetalhes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Always the offscreen platform, in this process and in its children.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc >= 2 && std::strcmp(argv[1], kFilho) == 0) return ProcessoFilho(argc, argv);
  if (qEnvironmentVariableIsEmpty("QUELVARO_DB_PORT")) {
    std::fprintf(stderr,
                 "%s: QUELVARO_DB_* não definidas; rode por scripts/bench, que inicia o servidor com a "
                 "base grande\n",
                 argv[0]);
    return 2;
  }
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gDesk.reset();
  return 0;
}
