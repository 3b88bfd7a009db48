#pragma once
// TFormPrin: the program's main window. The operator types a company's CNPJ
// (or CPF); the window finds the active company among the rows of the data
// module, and for the kind, due date and amount typed it checks the
// contribution, asks for confirmation, fills the boleto component and has
// it printed. It reads the database and writes nothing.
//
// The window owns the boleto component CobBoleto1 and its printer, linked
// both ways; it refers to the data module, which must outlive it. Every
// handler catches what it raises and shows it in the general error box, so
// no failure leaves an event handler; refusals are shown in their own boxes.
// Each activation of the window runs the self-update check.
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include <QWidget>

#include "boleto/base/Component.h"
#include "desk/Dialogos.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class TArquivos;
class TCobBoleto;
class TCobBoletoFCClass;
class TCobTitulo;
class TEditData;
class TEditMascarado;
class TEditValor;

// The self-update as the window sees it: the check run on each activation,
// whether a check is running, and stopping it (the operator leaves: the
// window closes once the check has returned).
class IAtualizacaoJanela {
 public:
  virtual ~IAtualizacaoJanela() = default;
  virtual void VerificaAtualizacao() = 0;
  virtual bool Ocupado() const = 0;
  // False once the new version is being installed and started: that runs
  // to its end, and asking the operator to stop it would be a lie.
  virtual bool Interrompivel() const { return Ocupado(); }
  virtual void Interrompe() = 0;
};

// What the window takes from outside; an empty member means the real one.
struct TServicosPrin {
  IDialogos* Dialogos = nullptr;
  // Builds the update check for the window and its progress bar.
  std::function<std::unique_ptr<IAtualizacaoJanela>(QWidget* AJanela, QProgressBar* ABarra)>
      CriarAtualizacao;
  // Builds the printer, owned by AOwner.
  std::function<TCobBoletoFCClass*(TComponent* AOwner)> CriarImpressora;
};

class TFormPrin : public QWidget {
 public:
  static constexpr int kIntervaloPing = 5000;

  // Builds the window and runs its create handler. AArquivos must outlive
  // the window.
  explicit TFormPrin(TArquivos* AArquivos, TServicosPrin AServicos = {}, QWidget* AParent = nullptr);
  ~TFormPrin() override;

  // Handlers, each with the name of the event it serves. None raises.
  void FormCreate();
  void FormActivate();
  void FormClose();
  void EditCNPJEnter();
  void BotaoOKClick();
  void Button1Click();
  void BotaoSairClick();
  // The keep-alive ping, waited for with the window's events, the user's
  // input among them, running; skipped while another call to the database
  // is on its way. A failure is shown once, in a box that lets the window
  // go on and that closes as soon as the database answers again (a ping
  // or any reading).
  void Timer1Timer();

  // The digits of Campo in order; with Tam 0 or more, zero-filled on the
  // left to Tam characters (a longer result keeps its first Tam).
  static QString SoNumero(const QString& Campo, int Tam);

  // The combo box's item index of the kind typed or chosen, the item's text
  // read without regard to case or accents; -1 for a text that names no
  // item.
  int IndiceTipo() const;

  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  TEditMascarado* EditCNPJ = nullptr;
  QToolButton* BotaoOK = nullptr;
  QLabel* LabelEmpresa = nullptr;
  // Shown while a reading of the database has been waited for a moment.
  QLabel* LabelEspera = nullptr;
  QPushButton* BotaoSair = nullptr;
  QFrame* PainelContribuicao = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* ComboTipo = nullptr;
  QLabel* Label3 = nullptr;
  TEditData* EditData = nullptr;
  QLabel* Label4 = nullptr;
  TEditValor* EditValor = nullptr;
  QPushButton* Button1 = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QTimer* Timer1 = nullptr;

  TCobBoleto* CobBoleto1 = nullptr;
  TCobBoletoFCClass* CobBoletoFCReport1 = nullptr;

 protected:
  bool eventFilter(QObject* AObjeto, QEvent* AEvento) override;
  void changeEvent(QEvent* AEvento) override;
  void closeEvent(QCloseEvent* AEvento) override;

 private:
  void CriarControles();
  void CriarComponentes(const TServicosPrin& AServicos);
  template <typename F>
  void Protegido(F&& AAcao);
  void LocalizarEmpresa();
  void EmitirCobranca();
  bool ContribuicaoLiberada(int AIndice) const;
  void PreencherCedente();
  void PreencherTitulo(TCobTitulo* ATitulo);
  void LimparEmpresa();
  void EsperaBanco(bool AEsperando);
  void BancoRespondeu(bool ARespondeu);
  // The modal boxes of the handlers. Each first reads the user's input
  // that reached the window and was not handled yet (held back while a
  // reading of the database was waited for), which the box would block:
  // of it only "Sair" and the close box count, and they close the window
  // once the action is over.
  void LerEntradaRetida();
  void CaixaAviso(const QString& ATexto);
  void CaixaMensagem(const QString& ATexto);
  bool CaixaConfirma(const QString& ATexto);
  void CaixaErro(const QString& ATexto);

  TArquivos* fArquivos;
  IDialogos* fDialogos;
  std::unique_ptr<TComponent> fComponentes;
  std::unique_ptr<IAtualizacaoJanela> fAtualizacao;
  bool fFalhaPingMostrada = false;
  bool fPingEmCurso = false;
  bool fFechada = false;
  bool fSairAposAtualizacao = false;
  // Handlers running (Protegido), input being read before a box, and a
  // close asked meanwhile.
  int fAcoes = 0;
  bool fLendoEntradaRetida = false;
  bool fSairPendente = false;
};
