#include "desk/Dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

namespace {

// Plain message boxes carry the program's name as their title, as the
// application's own boxes do.
QString TituloPrograma() {
  const QString nome = QCoreApplication::applicationName();
  return nome.isEmpty() ? QStringLiteral("Quelvaro") : nome;
}

// One path, shortened to aMaximo characters: its start, "...", its end.
QString EncurtaCaminho(const QString& aCaminho, int aMaximo) {
  static const QString kReticencias = QStringLiteral("...");
  if (aCaminho.size() <= aMaximo) return aCaminho;
  int fim = std::max(1, (aMaximo - static_cast<int>(kReticencias.size())) * 2 / 3);
  int inicio = std::max(1, aMaximo - static_cast<int>(kReticencias.size()) - fim);
  // A character outside the BMP is two code units: never cut between them.
  if (aCaminho.at(inicio - 1).isHighSurrogate()) --inicio;
  if (aCaminho.at(aCaminho.size() - fim).isLowSurrogate()) --fim;
  return aCaminho.left(inicio) + kReticencias + aCaminho.right(fim);
}

}  // namespace

namespace cob {

QString EncurtaCaminhos(const QString& aTexto, int aMaximo) {
  // A path starts with "/" at the start of a word and runs to a space, a
  // quote or a closing parenthesis (a ":" or "," ending it is the text's).
  // It goes on past a space, as in a folder name with spaces, when within a
  // few words a word that does not start with "/" carries a "/" of its own.
  static const QRegularExpression kCaminho(QStringLiteral(
      "(?<![^\\s(\"'])/[^\\s\"')]*[^\\s\"'):,]"
      "(?:(?: [^\\s\"'()/:,]+){0,3} [^\\s\"'()/][^\\s\"')]*/[^\\s\"')]*[^\\s\"'):,])*"));
  QString resultado;
  qsizetype anterior = 0;
  for (auto it = kCaminho.globalMatch(aTexto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    resultado += aTexto.mid(anterior, m.capturedStart() - anterior) + EncurtaCaminho(m.captured(), aMaximo);
    anterior = m.capturedEnd();
  }
  return resultado + aTexto.mid(anterior);
}

}  // namespace cob

void TDialogosQt::Aviso(QWidget* APai, const QString& ATexto) {
  QMessageBox::warning(APai, QStringLiteral("Aviso"), cob::EncurtaCaminhos(ATexto), QMessageBox::Ok);
}

void TDialogosQt::Mensagem(QWidget* APai, const QString& ATexto) {
  QMessageBox caixa(QMessageBox::NoIcon, TituloPrograma(), cob::EncurtaCaminhos(ATexto), QMessageBox::Ok, APai);
  caixa.exec();
}

bool TDialogosQt::Confirma(QWidget* APai, const QString& ATexto) {
  QMessageBox caixa(QMessageBox::Question, QStringLiteral("Confirmação"), cob::EncurtaCaminhos(ATexto),
                    QMessageBox::Yes | QMessageBox::No, APai);
  // The operator's language, whatever the computer's.
  caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
  caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
  caixa.setDefaultButton(QMessageBox::Yes);
  caixa.setEscapeButton(QMessageBox::No);
  return caixa.exec() == QMessageBox::Yes;
}

void TDialogosQt::Erro(QWidget* APai, const QString& ATexto) {
  QMessageBox::critical(APai, QStringLiteral("Erro"), cob::EncurtaCaminhos(ATexto), QMessageBox::Ok);
}

void TDialogosQt::MostraFalhaBanco(QWidget* APai, const QString& ATexto) {
  if (!fFalhaBanco) {
    fFalhaBanco = new QMessageBox(QMessageBox::Critical, QStringLiteral("Erro"), ATexto, QMessageBox::Ok, APai);
    fFalhaBanco->setWindowModality(Qt::NonModal);
    QObject::connect(fFalhaBanco.data(), &QDialog::finished, fFalhaBanco.data(), &QObject::deleteLater);
    fFalhaBancoEspera = false;
  } else {
    fFalhaBanco->setText(ATexto);
  }
  MostraFalhaBancoLivre();
}

// A modal box blocks every other window: the failure box shown while it is
// open could be neither answered nor moved, and on a display without a
// window manager, where the newest window goes on top at the same place,
// it would cover the modal box's buttons, which then no click reaches. It
// shows once no modal box is open.
void TDialogosQt::MostraFalhaBancoLivre() {
  if (!fFalhaBanco || fFalhaBancoEspera) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == fFalhaBanco) {
    fFalhaBanco->show();
    return;
  }
  fFalhaBancoEspera = true;
  QTimer::singleShot(100, fFalhaBanco.data(), [this] {
    fFalhaBancoEspera = false;
    MostraFalhaBancoLivre();
  });
}

void TDialogosQt::FechaFalhaBanco() {
  if (fFalhaBanco) fFalhaBanco->done(QMessageBox::Ok);
}

IDialogos& DialogosPadrao() {
  static TDialogosQt dialogos;
  return dialogos;
}
