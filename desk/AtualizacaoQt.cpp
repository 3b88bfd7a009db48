#include "desk/AtualizacaoQt.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QProcess>
#include <algorithm>
#include <limits>

#include "boleto/base/Error.h"
#include "desk/AtualizacaoErros.h"

void TProcessosQt::Inicia(const QString& aPrograma, const QString& aPasta) {
  QProcess processo;
  processo.setProgram(aPrograma);
  processo.setWorkingDirectory(aPasta);
  if (!processo.startDetached())
    throw ECobException(AtualizacaoErros::kProcessoIniciar + aPrograma + QStringLiteral(" (") +
                        processo.errorString() + QLatin1Char(')'));
}

TTelaQt::TTelaQt(QWidget* aJanela, QProgressBar* aBarra) : fJanela(aJanela), fBarra(aBarra) {}

void TTelaQt::MostraErro(const QString& aMensagem) {
  QMessageBox::critical(fJanela, QStringLiteral("Erro"), aMensagem, QMessageBox::Ok);
}

void TTelaQt::MostraProgresso(qint64 aMaximo) {
  constexpr qint64 kMaior = std::numeric_limits<int>::max();
  fEscala = aMaximo > kMaior ? aMaximo / kMaior + 1 : 1;
  if (!fBarra) return;
  fBarra->setRange(0, static_cast<int>(std::max<qint64>(1, aMaximo / fEscala)));
  fBarra->setValue(0);
  fBarra->show();
}

void TTelaQt::Progresso(qint64 aPosicao) {
  if (fBarra) {
    fBarra->setValue(static_cast<int>(std::clamp<qint64>(aPosicao / fEscala, 0, fBarra->maximum())));
    fBarra->repaint();
  }
  ProcessaMensagens();
}

void TTelaQt::ProcessaMensagens() { QCoreApplication::processEvents(); }

void TTelaQt::OcultaProgresso() {
  if (fBarra) fBarra->hide();
}

void TTelaQt::Encerra() {
  // Queued, so the current message (the activation) finishes first.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

TAtualizador::TAtualizador(QWidget* aJanela, QProgressBar* aBarra, QString aPrograma,
                           TConfigFtp aConfig, TLimitesFtp aLimites)
    : fFtp(std::move(aConfig), [this] { fTela.ProcessaMensagens(); }, aLimites),
      fTela(aJanela, aBarra),
      fAtualizacao(TServicosAtualizacao{fFtp, fZip, fArquivos, fProcessos, fTela}, std::move(aPrograma)) {}
