// A program that starts as the desk does: a guard when started as one,
// then the start's look at an update left behind (PreparaPartida), before
// anything else. Its version is the text after the last "#versao " in its
// own file (the tests append it to copies of this program), and it decides
// what the program does next:
//   v1   leaves the marker "iniciado-v1" and, when an update started it,
//        confirms;
//   cai  leaves "iniciado-cai", waits for the file QUELVARO_TESTE_SEGUE,
//        then crashes (abort) a second later, never confirming;
//   bom  leaves "iniciado-bom", waits for QUELVARO_TESTE_SEGUE, confirms as
//        the desk does once its window is up, and leaves
//        "iniciado-bom-confirmado" (or "iniciado-bom-recusado" when its
//        install was undone meanwhile).
// Markers go to the folder QUELVARO_TESTE_MARCAS, one line per start.
// Arguments: "versao" prints the version; "verifica" runs one update check
// of itself with the desk's wired updater (error boxes are closed at once
// and their text printed) and prints the result's number. With
// QUELVARO_TESTE_PARA=N the process kills itself (SIGKILL) right after the
// N-th file-system step of the start's look, printing "parado N".
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "desk/AtualizacaoQt.h"

namespace {

// The local disk, killing the process after the chosen step.
class TArquivosParados : public TArquivosLocais {
 public:
  explicit TArquivosParados(int aParada) : fParada(aParada) {}
  void Remove(const QString& a) override {
    TArquivosLocais::Remove(a);
    Passo();
  }
  void Renomeia(const QString& a, const QString& b) override {
    TArquivosLocais::Renomeia(a, b);
    Passo();
  }
  void Vincula(const QString& a, const QString& b) override {
    TArquivosLocais::Vincula(a, b);
    Passo();
  }
  void Acrescenta(const QString& a, const QByteArray& d) override {
    TArquivosLocais::Acrescenta(a, d);
    Passo();
  }
  void CriaPasta(const QString& a) override {
    TArquivosLocais::CriaPasta(a);
    Passo();
  }
  void RemovePasta(const QString& a) override {
    TArquivosLocais::RemovePasta(a);
    Passo();
  }

 private:
  int fParada;
  int fPassos = 0;
  void Passo() {
    if (++fPassos != fParada) return;
    std::printf("parado %d\n", fPassos);
    std::fflush(stdout);
    ::raise(SIGKILL);
  }
};

QByteArray Versao() {
  QFile eu(QStringLiteral("/proc/self/exe"));
  if (!eu.open(QIODevice::ReadOnly)) return {};
  eu.seek(std::max<qint64>(0, eu.size() - 64));
  const QByteArray fim = eu.readAll();
  const qsizetype i = fim.lastIndexOf("#versao ");
  return i < 0 ? QByteArray() : fim.mid(i + 8).trimmed();
}

void Marca(const QByteArray& aNome) {
  QFile f(qEnvironmentVariable("QUELVARO_TESTE_MARCAS") + QStringLiteral("/iniciado-") + QString::fromLatin1(aNome));
  if (f.open(QIODevice::Append)) f.write(QByteArray::number(::getpid()) + '\n');
}

void AguardaSegue() {
  const QString segue = qEnvironmentVariable("QUELVARO_TESTE_SEGUE");
  for (int i = 0; i < 6000 && !QFile::exists(segue); ++i) QThread::msleep(10);
}

int Verifica(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget janela;
  auto* barra = new QProgressBar(&janela);
  barra->hide();
  janela.show();
  QTimer caixas;
  QObject::connect(&caixas, &QTimer::timeout, [] {
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::printf("erro: %s\n", caixa->text().toUtf8().constData());
      std::fflush(stdout);
      caixa->close();
    }
  });
  caixas.start(50);
  TAtualizador atualizador(&janela, barra, QCoreApplication::applicationFilePath());
  std::printf("verificando\n");
  std::fflush(stdout);
  const TResultadoAtualizacao r = atualizador.VerificaAtualizacao();
  std::printf("resultado %d\n", static_cast<int>(r));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int vigia = ExecutaVigia(argc, argv); vigia >= 0) return vigia;
  const int parada = std::atoi(qgetenv("QUELVARO_TESTE_PARA").constData());
  TArquivosParados arquivos(parada);
  PreparaPartida(argv, &arquivos);

  const QByteArray versao = Versao();
  const QByteArray acao = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (acao == "versao") {
    std::printf("%s\n", versao.constData());
    return 0;
  }
  if (acao == "verifica") return Verifica(argc, argv);
  Marca(versao);
  if (versao == "cai") {
    AguardaSegue();
    QThread::sleep(1);
    std::abort();
  }
  if (versao == "bom") AguardaSegue();
  if (versao == "bom" || versao == "v1") {
    const bool mantida = ConfirmaInicio();
    if (versao == "bom") Marca(mantida ? "bom-confirmado" : "bom-recusado");
    return mantida ? 0 : 1;
  }
  return 3;
}
