#pragma once
// The modal message boxes of the desk behind one narrow interface, so that
// tests can read every text shown and answer the confirmation. TDialogosQt
// shows real Qt message boxes; every call returns when the box is closed.
#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

class IDialogos {
 public:
  virtual ~IDialogos() = default;
  // A warning box with an OK button.
  virtual void Aviso(QWidget* APai, const QString& ATexto) = 0;
  // A plain message box with an OK button.
  virtual void Mensagem(QWidget* APai, const QString& ATexto) = 0;
  // A question with Yes and No, Yes the default; true only for Yes.
  virtual bool Confirma(QWidget* APai, const QString& ATexto) = 0;
  // The application's general error box: a failure that ended an action.
  virtual void Erro(QWidget* APai, const QString& ATexto) = 0;
  // The database found lost with nobody waiting for it (the keep-alive
  // ping): an error box that lets the window go on, shown until the
  // operator closes it or FechaFalhaBanco is called once the database
  // answers again. Shown again while open, it only takes the new text.
  // While a modal box is open (which blocks every other window) it waits
  // for that box to close before it shows. By default the general error
  // box.
  virtual void MostraFalhaBanco(QWidget* APai, const QString& ATexto) { Erro(APai, ATexto); }
  // Closes that box; nothing when it is not open.
  virtual void FechaFalhaBanco() {}
};

class TDialogosQt : public IDialogos {
 public:
  void Aviso(QWidget* APai, const QString& ATexto) override;
  void Mensagem(QWidget* APai, const QString& ATexto) override;
  bool Confirma(QWidget* APai, const QString& ATexto) override;
  void Erro(QWidget* APai, const QString& ATexto) override;
  void MostraFalhaBanco(QWidget* APai, const QString& ATexto) override;
  void FechaFalhaBanco() override;

 private:
  QPointer<QMessageBox> fFalhaBanco;
  // A check for the modal box's closing is pending.
  bool fFalhaBancoEspera = false;
  void MostraFalhaBancoLivre();
};

// The message boxes of the running program.
IDialogos& DialogosPadrao();

namespace cob {
// aTexto with every absolute path longer than aMaximo characters shortened
// in the middle to aMaximo characters: its start, "...", and its end (two
// thirds of the room, so the file name stays), so that a dialog stays
// readable. A path runs from a "/" that starts a word to the next blank,
// quote or closing parenthesis; a colon or comma ending it is no part of it.
QString EncurtaCaminhos(const QString& aTexto, int aMaximo = 60);
}  // namespace cob
