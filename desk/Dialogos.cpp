#include "desk/Dialogos.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QMessageBox>

namespace {

// Plain message boxes carry the program's name as their title, as the
// application's own boxes do.
QString TituloPrograma() {
  const QString nome = QCoreApplication::applicationName();
  return nome.isEmpty() ? QStringLiteral("Quelvaro") : nome;
}

}  // namespace

void TDialogosQt::Aviso(QWidget* APai, const QString& ATexto) {
  QMessageBox::warning(APai, QStringLiteral("Aviso"), ATexto, QMessageBox::Ok);
}

void TDialogosQt::Mensagem(QWidget* APai, const QString& ATexto) {
  QMessageBox caixa(QMessageBox::NoIcon, TituloPrograma(), ATexto, QMessageBox::Ok, APai);
  caixa.exec();
}

bool TDialogosQt::Confirma(QWidget* APai, const QString& ATexto) {
  QMessageBox caixa(QMessageBox::Question, QStringLiteral("Confirmação"), ATexto,
                    QMessageBox::Yes | QMessageBox::No, APai);
  // The operator's language, whatever the computer's.
  caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
  caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
  caixa.setDefaultButton(QMessageBox::Yes);
  caixa.setEscapeButton(QMessageBox::No);
  return caixa.exec() == QMessageBox::Yes;
}

void TDialogosQt::Erro(QWidget* APai, const QString& ATexto) {
  QMessageBox::critical(APai, QStringLiteral("Erro"), ATexto, QMessageBox::Ok);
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
