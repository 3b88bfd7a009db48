#include "desk/Dialogos.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <algorithm>
#include <QMessageBox>
#include <QRegularExpression>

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
  const int fim = std::max(1, (aMaximo - static_cast<int>(kReticencias.size())) * 2 / 3);
  const int inicio = std::max(1, aMaximo - static_cast<int>(kReticencias.size()) - fim);
  return aCaminho.left(inicio) + kReticencias + aCaminho.right(fim);
}

}  // namespace

namespace cob {

QString EncurtaCaminhos(const QString& aTexto, int aMaximo) {
  static const QRegularExpression kCaminho(QStringLiteral("(?<![^\\s(\"'])/[^\\s\"')]+"));
  QString resultado;
  qsizetype anterior = 0;
  for (auto it = kCaminho.globalMatch(aTexto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString caminho = m.captured();
    QString resto;
    while (!caminho.isEmpty() && (caminho.endsWith(QLatin1Char(':')) || caminho.endsWith(QLatin1Char(',')))) {
      resto.prepend(caminho.back());
      caminho.chop(1);
    }
    resultado += aTexto.mid(anterior, m.capturedStart() - anterior) + EncurtaCaminho(caminho, aMaximo) + resto;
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
  } else {
    fFalhaBanco->setText(ATexto);
  }
  fFalhaBanco->show();
}

void TDialogosQt::FechaFalhaBanco() {
  if (fFalhaBanco) fFalhaBanco->done(QMessageBox::Ok);
}

IDialogos& DialogosPadrao() {
  static TDialogosQt dialogos;
  return dialogos;
}
