// The main window: its controls, its components, the lookup, the keys and
// focus rules, the keep-alive ping, activation and closing. The issue road
// is in PrincipalEmissao.cpp.
#include "desk/Principal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <exception>
#include <utility>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobWebService.h"
#include "desk/AtualizacaoErros.h"
#include "desk/AtualizacaoQt.h"
#include "desk/DadosErros.h"
#include "desk/Edicao.h"
#include "desk/ImpressoraBoleto.h"
#include "desk/PrincipalMensagens.h"
#include "desk/Tabelas.h"
#include "desk/TiposContribuicao.h"

namespace {

// The self-update over the real FTP server.
class TAtualizacaoFtp : public IAtualizacaoJanela {
 public:
  TAtualizacaoFtp(QWidget* AJanela, QProgressBar* ABarra) : fAtualizador(AJanela, ABarra) {}
  void VerificaAtualizacao() override { fAtualizador.VerificaAtualizacao(); }
  bool Ocupado() const override { return fAtualizador.Ocupado(); }
  bool Interrompivel() const override { return fAtualizador.Interrompivel(); }
  void Interrompe() override { fAtualizador.Interrompe(); }

 private:
  TAtualizador fAtualizador;
};

bool TeclaEnter(QEvent* AEvento) {
  if (AEvento->type() != QEvent::KeyPress) return false;
  const int tecla = static_cast<QKeyEvent*>(AEvento)->key();
  return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// Swallows the user's input to the widgets of a window, but for one
// button's.
class TFiltroEntrada : public QObject {
 public:
  TFiltroEntrada(QWidget* AJanela, QWidget* ALivre) : fJanela(AJanela), fLivre(ALivre) {}

 protected:
  bool eventFilter(QObject* AObjeto, QEvent* AEvento) override {
    if (!AObjeto->isWidgetType() || AObjeto == fLivre) return false;
    auto* widget = static_cast<QWidget*>(AObjeto);
    if (widget->window() != fJanela) return false;
    switch (AEvento->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::TabletMove:
      case QEvent::ContextMenu:
      case QEvent::InputMethod:
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget* const fJanela;
  QWidget* const fLivre;
};

QLabel* NovoRotulo(const QString& ATexto, QWidget* APai, int AX, int AY) {
  auto* rotulo = new QLabel(ATexto, APai);
  rotulo->move(AX, AY);
  rotulo->adjustSize();
  return rotulo;
}

}  // namespace

TFormPrin::TFormPrin(TArquivos* AArquivos, TServicosPrin AServicos, QWidget* AParent)
    : QWidget(AParent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      fArquivos(AArquivos),
      fDialogos(AServicos.Dialogos ? AServicos.Dialogos : &DialogosPadrao()) {
  CriarControles();
  CriarComponentes(AServicos);
  FormCreate();
}

TFormPrin::~TFormPrin() {
  if (!LabelEspera->isHidden()) QApplication::restoreOverrideCursor();
  // The printer and the component go before the controls they never touch.
  fComponentes.reset();
}

void TFormPrin::CriarControles() {
  setObjectName(QStringLiteral("FormPrin"));
  setWindowTitle(PrincipalMensagens::kCaption);
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setPointSize(8);
  setFont(fonte);
  setFixedSize(488, 219);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 0, 488, 57);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setAutoFillBackground(true);
  QPalette branco = Panel1->palette();
  branco.setColor(QPalette::Window, Qt::white);
  Panel1->setPalette(branco);

  Label1 = NovoRotulo(QStringLiteral("CNPJ/MF"), Panel1, 10, 4);
  EditCNPJ = new TEditMascarado(Panel1);
  EditCNPJ->setObjectName(QStringLiteral("EditCNPJ"));
  EditCNPJ->setInputMask(QStringLiteral("00.000.000/0000-00;_"));
  EditCNPJ->setMaxLength(18);
  EditCNPJ->setGeometry(10, 18, 130, 21);
  BotaoOK = new QToolButton(Panel1);
  BotaoOK->setObjectName(QStringLiteral("BotaoOK"));
  BotaoOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BotaoOK->setToolTip(QStringLiteral("OK"));
  BotaoOK->setFocusPolicy(Qt::NoFocus);
  BotaoOK->setAutoRaise(true);
  BotaoOK->setGeometry(144, 17, 23, 23);
  LabelEmpresa = new QLabel(Panel1);
  LabelEmpresa->setObjectName(QStringLiteral("LabelEmpresa"));
  LabelEmpresa->setGeometry(10, 40, 380, 15);
  LabelEspera = new QLabel(PrincipalMensagens::kAguardandoBanco, Panel1);
  LabelEspera->setObjectName(QStringLiteral("LabelEspera"));
  LabelEspera->setGeometry(176, 21, 220, 15);
  LabelEspera->hide();
  BotaoSair = new QPushButton(QStringLiteral("Sair"), Panel1);
  BotaoSair->setObjectName(QStringLiteral("BotaoSair"));
  BotaoSair->setGeometry(400, 16, 75, 25);

  PainelContribuicao = new QFrame(this);
  PainelContribuicao->setObjectName(QStringLiteral("PainelContribuicao"));
  PainelContribuicao->setGeometry(0, 57, 488, 162);
  PainelContribuicao->setAutoFillBackground(true);
  QPalette azul = PainelContribuicao->palette();
  azul.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));
  PainelContribuicao->setPalette(azul);
  PainelContribuicao->setEnabled(false);

  Label2 = NovoRotulo(QStringLiteral("Tipo de Contribuição"), PainelContribuicao, 16, 16);
  ComboTipo = new QComboBox(PainelContribuicao);
  ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
  ComboTipo->setEditable(true);
  ComboTipo->setInsertPolicy(QComboBox::NoInsert);
  ComboTipo->addItems(ItensTipoContribuicao());
  ComboTipo->setCurrentIndex(0);
  ComboTipo->setGeometry(16, 32, 190, 22);
  Label3 = NovoRotulo(QStringLiteral("Data de Vencimento"), PainelContribuicao, 222, 16);
  EditData = new TEditData(PainelContribuicao);
  EditData->setObjectName(QStringLiteral("EditData"));
  EditData->setGeometry(222, 32, 110, 22);
  Label4 = NovoRotulo(QStringLiteral("Valor do Título"), PainelContribuicao, 348, 16);
  EditValor = new TEditValor(PainelContribuicao);
  EditValor->setObjectName(QStringLiteral("EditValor"));
  EditValor->setGeometry(348, 32, 124, 22);
  Button1 = new QPushButton(QStringLiteral("Imprimir Cobrança"), PainelContribuicao);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(16, 76, 456, 34);
  // As on every button of the system, Enter presses the focused button.
  Button1->setAutoDefault(true);
  BotaoSair->setAutoDefault(true);
  ProgressBar = new QProgressBar(PainelContribuicao);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setGeometry(0, 145, 488, 17);
  ProgressBar->setTextVisible(false);
  ProgressBar->hide();

  QWidget::setTabOrder(EditCNPJ, BotaoSair);
  QWidget::setTabOrder(BotaoSair, ComboTipo);
  QWidget::setTabOrder(ComboTipo, EditData);
  QWidget::setTabOrder(EditData, EditValor);
  QWidget::setTabOrder(EditValor, Button1);

  EditCNPJ->installEventFilter(this);
  for (QObject* campo : {static_cast<QObject*>(ComboTipo), static_cast<QObject*>(ComboTipo->lineEdit()),
                         static_cast<QObject*>(EditData), static_cast<QObject*>(EditValor)})
    campo->installEventFilter(this);
  connect(BotaoOK, &QToolButton::clicked, this, [this] { BotaoOKClick(); });
  connect(BotaoSair, &QPushButton::clicked, this, [this] { BotaoSairClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kIntervaloPing);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  EditCNPJ->setFocus();
}

void TFormPrin::CriarComponentes(const TServicosPrin& AServicos) {
  fComponentes = std::make_unique<TComponent>();
  CobBoleto1 = new TCobBoleto(fComponentes.get());
  CobBoleto1->SetName(QStringLiteral("CobBoleto1"));
  CobBoletoFCReport1 = AServicos.CriarImpressora ? AServicos.CriarImpressora(fComponentes.get())
                                                 : CriarImpressoraBoleto(fComponentes.get());
  CobBoletoFCReport1->SetName(QStringLiteral("CobBoletoFCReport1"));

  // The component's stored settings; the facade's go to the base rules in
  // force now and are replaced with them when the bank kind changes.
  CobBoleto1->SetCobBoletoFC(CobBoletoFCReport1);
  TCobBanco* banco = CobBoleto1->Banco();
  banco->SetTipoCobranca(cobNenhum);
  banco->SetTamanhoMaximoNossoNum(10);
  banco->SetLayoutVersaoArquivo(0);
  banco->SetLayoutVersaoLote(0);
  banco->SetCasasDecimaisMoraJuros(2);
  CobBoleto1->Cedente()->SetTipoInscricao(pJuridica);
  CobBoleto1->Cedente()->PIX()->SetTipoChavePIX(tchNenhuma);
  CobBoleto1->SetNumeroArquivo(0);
  CobBoleto1->Configuracoes()->Arquivos()->SetLogNivel(logNenhum);
  TCobWebService* ws = CobBoleto1->Configuracoes()->WebService();
  ws->SetSSLHttpLib(httpOpenSSL);
  ws->SetStoreName(QStringLiteral("My"));
  ws->SetAmbiente(taHomologacao);
  ws->SetOperacao(tpInclui);
  ws->SetVersaoDF(QStringLiteral("1.2"));

  CobBoletoFCReport1->SetMostrarSetup(false);
  CobBoletoFCReport1->SetSoftwareHouse(PrincipalMensagens::kSoftwareHouse);
  CobBoletoFCReport1->SetNomeArquivo(PrincipalMensagens::kNomeArquivo);

  fAtualizacao = AServicos.CriarAtualizacao ? AServicos.CriarAtualizacao(this, ProgressBar)
                                            : std::make_unique<TAtualizacaoFtp>(this, ProgressBar);
}

template <typename F>
void TFormPrin::Protegido(F&& AAcao) {
  ++fAcoes;
  try {
    AAcao();
  } catch (const ECobException& e) {
    CaixaErro(e.Mensagem());
  } catch (const std::exception& e) {
    const QString texto = QString::fromUtf8(e.what());
    CaixaErro(texto.isEmpty() ? PrincipalMensagens::kErroDesconhecido : texto);
  } catch (...) {
    CaixaErro(PrincipalMensagens::kErroDesconhecido);
  }
  // "Sair" pressed while a reading was waited for, read as a box opened:
  // the window closes once the action, its box answered, is over.
  if (--fAcoes == 0 && std::exchange(fSairPendente, false)) close();
}

void TFormPrin::FormCreate() {
  // The data module may outlive the window or go before it.
  TSqlConnection* conexao = fArquivos->IBSindicato;
  conexao->OnWait = [janela = QPointer<TFormPrin>(this)](bool AEsperando) {
    if (janela) janela->EsperaBanco(AEsperando);
  };
  conexao->OnAnswer = [janela = QPointer<TFormPrin>(this)](bool ARespondeu) {
    if (janela) janela->BancoRespondeu(ARespondeu);
  };
  Protegido([this] {
    Timer1->start();
    fArquivos->AbrirConsultas();
    LabelEmpresa->clear();
  });
}

void TFormPrin::FormActivate() {
  // A reading waited for lets window events run: an activation then is no
  // moment to start the update, which lets the operator's input run.
  if (fArquivos->IBSindicato->Waiting()) return;
  Protegido([this] {
    if (fAtualizacao) fAtualizacao->VerificaAtualizacao();
  });
  // The operator chose to leave while the check ran.
  if (fSairAposAtualizacao && !(fAtualizacao && fAtualizacao->Ocupado())) close();
}

void TFormPrin::FormClose() {
  Protegido([this] {
    Timer1->stop();
    fDialogos->FechaFalhaBanco();
    fArquivos->FecharConsultas();
  });
}

void TFormPrin::EditCNPJEnter() { PainelContribuicao->setEnabled(false); }

void TFormPrin::BotaoOKClick() {
  Protegido([this] { LocalizarEmpresa(); });
}

void TFormPrin::Button1Click() {
  Protegido([this] { EmitirCobranca(); });
}

void TFormPrin::BotaoSairClick() { close(); }

void TFormPrin::Timer1Timer() {
  TSqlConnection* conexao = fArquivos->IBSindicato;
  if (fPingEmCurso || conexao->Busy()) return;
  fPingEmCurso = true;
  QString falha;
  try {
    conexao->Ping(true);
  } catch (const ECobException& e) {
    falha = e.Mensagem();
  }
  fPingEmCurso = false;
  // A lost connection is reported once; the ping goes on, and once the
  // server answers again a new loss is reported again.
  if (falha.isEmpty() || std::exchange(fFalhaPingMostrada, true)) return;
  // Whatever failed (the question or a new link), the box says first that
  // the database does not answer.
  const QString prefixo = DadosErros::kFalhaPing.arg(QString());
  if (!falha.startsWith(prefixo)) falha = DadosErros::kFalhaPing.arg(falha);
  Protegido([&] { fDialogos->MostraFalhaBanco(this, falha); });
}

void TFormPrin::BancoRespondeu(bool ARespondeu) {
  if (!ARespondeu) return;
  fFalhaPingMostrada = false;
  fDialogos->FechaFalhaBanco();
}

void TFormPrin::EsperaBanco(bool AEsperando) {
  LabelEspera->setVisible(AEsperando);
  if (AEsperando)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void TFormPrin::LerEntradaRetida() {
  if (fLendoEntradaRetida) return;
  // A modal box blocks, and so drops, the input that reaches the window
  // while it is open, a click or a key that came during a reading of the
  // database waited for among it: such input is read before the box. All
  // but "Sair" is dropped, as the box would; the timers wait (a ping now
  // would hold the box back).
  TFiltroEntrada filtro(this, BotaoSair);
  qApp->installEventFilter(&filtro);
  fLendoEntradaRetida = true;
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
  fLendoEntradaRetida = false;
  qApp->removeEventFilter(&filtro);
}

void TFormPrin::CaixaAviso(const QString& ATexto) {
  LerEntradaRetida();
  fDialogos->Aviso(this, ATexto);
}

void TFormPrin::CaixaMensagem(const QString& ATexto) {
  LerEntradaRetida();
  fDialogos->Mensagem(this, ATexto);
}

bool TFormPrin::CaixaConfirma(const QString& ATexto) {
  LerEntradaRetida();
  return fDialogos->Confirma(this, ATexto);
}

void TFormPrin::CaixaErro(const QString& ATexto) {
  LerEntradaRetida();
  fDialogos->Erro(this, ATexto);
}

QString TFormPrin::SoNumero(const QString& Campo, int Tam) {
  const QString digitos = cob::OnlyNumber(Campo);
  return Tam < 0 ? digitos : cob::PadLeft(digitos, Tam, QLatin1Char('0'));
}

int TFormPrin::IndiceTipo() const { return IndiceTipoContribuicao(ComboTipo->currentText()); }

void TFormPrin::LocalizarEmpresa() {
  // The name shown is always that of the CNPJ typed: the company found
  // before goes first, so neither the warning below nor a failure of the
  // search (its contributions read from a lost database) leaves it there.
  LabelEmpresa->clear();
  PainelContribuicao->setEnabled(false);
  const QString digitos = SoNumero(EditCNPJ->text().trimmed(), -1);
  // No digits name no company, even one stored without a CNPJ.
  if (!digitos.isEmpty() && fArquivos->qrEmpresas->Locate(QStringLiteral("CNPJCPF"), digitos)) {
    LabelEmpresa->setText(fArquivos->qrEmpresas->FieldByName(QStringLiteral("RAZAOSOCIAL")).AsString());
    PainelContribuicao->setEnabled(true);
    ComboTipo->setFocus();
    return;
  }
  CaixaAviso(PrincipalMensagens::kCNPJNaoCadastrado);
  LimparEmpresa();
}

void TFormPrin::LimparEmpresa() {
  PainelContribuicao->setEnabled(false);
  LabelEmpresa->clear();
  EditCNPJ->clear();
  EditCNPJ->setFocus();
}

bool TFormPrin::eventFilter(QObject* AObjeto, QEvent* AEvento) {
  if (AObjeto == EditCNPJ) {
    if (AEvento->type() == QEvent::FocusIn) {
      // Coming back to the window or from a popup is no entering of the field.
      const Qt::FocusReason razao = static_cast<QFocusEvent*>(AEvento)->reason();
      if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) EditCNPJEnter();
    } else if (TeclaEnter(AEvento)) {
      BotaoOKClick();
    }
    return false;
  }
  if (TeclaEnter(AEvento)) {
    focusNextChild();
    return true;
  }
  return QWidget::eventFilter(AObjeto, AEvento);
}

void TFormPrin::changeEvent(QEvent* AEvento) {
  QWidget::changeEvent(AEvento);
  if (AEvento->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TFormPrin::closeEvent(QCloseEvent* AEvento) {
  // Asked while the input is read before a box: the window closes once
  // the action that shows the box is over.
  if (fLendoEntradaRetida) {
    fSairPendente = true;
    AEvento->ignore();
    return;
  }
  // A reading waited for lets window events run, a close among them: the
  // window closes once the reading is over, never under it.
  if (fArquivos->IBSindicato->Waiting()) {
    AEvento->ignore();
    QTimer::singleShot(100, this, [this] { close(); });
    return;
  }
  // A running update check lets window messages run during its download
  // and its unpacking: asked, it stops, and the window closes once the
  // check has returned.
  if (fAtualizacao && fAtualizacao->Ocupado()) {
    AEvento->ignore();
    // The new version is being installed and started: nothing to ask, the
    // window closes once that has ended (if the update is kept, the desk
    // ends anyway).
    if (!fAtualizacao->Interrompivel()) {
      fSairAposAtualizacao = true;
      return;
    }
    if (!fSairAposAtualizacao && fDialogos->Confirma(this, AtualizacaoErros::kConfirmaInterromper)) {
      fSairAposAtualizacao = true;
      fAtualizacao->Interrompe();
    }
    return;
  }
  if (!fFechada) {
    fFechada = true;
    FormClose();
  }
  AEvento->accept();
}
