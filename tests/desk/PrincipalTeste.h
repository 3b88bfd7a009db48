#pragma once
// Stand-ins for what the main window takes from outside (message boxes,
// update check, printer) and a fixture that starts the program against the
// test database the way main does, with the window shown and active.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <functional>
#include <utility>

#include "boleto/base/Error.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "desk/Edicao.h"
#include "desk/Principal.h"
#include "desk/Quelvaro.h"
#include "support/QtPrinters.h"
#include "support/TestDb.h"

namespace teste {

// Lets events run until the window is the active one, for at most 5 s.
inline bool EsperaAtiva(QWidget* AJanela) {
  const QDeadlineTimer prazo(5000);
  while (!AJanela->isActiveWindow() && !prazo.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return AJanela->isActiveWindow();
}

// Lets events run until ACondicao holds, for at most AMs; whether it holds.
inline bool EsperaAte(const std::function<bool()>& ACondicao, int AMs = 20000) {
  const QDeadlineTimer prazo(AMs);
  while (!ACondicao() && !prazo.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  return ACondicao();
}

// A key pressed and released on the widget, as the keyboard sends it.
inline void Tecla(QWidget* AAlvo, int ATecla, const QString& ATexto = {}) {
  QKeyEvent aperta(QEvent::KeyPress, ATecla, Qt::NoModifier, ATexto);
  QApplication::sendEvent(AAlvo, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, ATecla, Qt::NoModifier, ATexto);
  QApplication::sendEvent(AAlvo, &solta);
}

// Types the text one character at a time.
inline void Digita(QWidget* AAlvo, const QString& ATexto) {
  for (const QChar c : ATexto) {
    const int tecla = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode();
    Tecla(AAlvo, tecla, QString(c));
  }
}

// Every box shown, in order; the confirmation answers RespostaConfirmacao.
class TDialogosTeste : public IDialogos {
 public:
  struct TCaixa {
    QString Tipo;  // "Aviso", "Mensagem", "Confirma" or "Erro"
    QString Texto;
    bool operator==(const TCaixa&) const = default;
  };

  void Aviso(QWidget*, const QString& ATexto) override { Mostra(QStringLiteral("Aviso"), ATexto); }
  void Mensagem(QWidget*, const QString& ATexto) override { Mostra(QStringLiteral("Mensagem"), ATexto); }
  bool Confirma(QWidget*, const QString& ATexto) override {
    Mostra(QStringLiteral("Confirma"), ATexto);
    if (AoConfirmar) AoConfirmar();
    return RespostaConfirmacao;
  }
  void Erro(QWidget*, const QString& ATexto) override { Mostra(QStringLiteral("Erro"), ATexto); }
  // The database's loss is an error box too, one that stays open.
  void MostraFalhaBanco(QWidget*, const QString& ATexto) override {
    FalhaBancoAberta = true;
    Mostra(QStringLiteral("Erro"), ATexto);
  }
  void FechaFalhaBanco() override {
    if (std::exchange(FalhaBancoAberta, false)) ++FalhasBancoFechadas;
  }

  QStringList Textos(const QString& ATipo) const {
    QStringList textos;
    for (const TCaixa& c : Caixas)
      if (c.Tipo == ATipo) textos << c.Texto;
    return textos;
  }

  QList<TCaixa> Caixas;
  bool RespostaConfirmacao = true;
  bool FalhaBancoAberta = false;
  int FalhasBancoFechadas = 0;
  std::function<void()> AoConfirmar;
  // Runs while each box is "open", to read the window as the operator sees it.
  std::function<void(const TCaixa&)> AoMostrar;

 private:
  void Mostra(const QString& ATipo, const QString& ATexto) {
    Caixas << TCaixa{ATipo, ATexto};
    if (AoMostrar) AoMostrar(Caixas.last());
  }
};

inline void PrintTo(const TDialogosTeste::TCaixa& ACaixa, std::ostream* AOut) {
  *AOut << ACaixa.Tipo.toStdString() << ": \"" << ACaixa.Texto.toStdString() << '"';
}

// Counts the checks; AoVerificar runs inside one, as a download lets the
// window's messages run.
class TAtualizacaoTeste : public IAtualizacaoJanela {
 public:
  void VerificaAtualizacao() override {
    ++Verificacoes;
    if (!AoVerificar) return;
    EmUso = true;
    AoVerificar();
    EmUso = false;
  }
  bool Ocupado() const override { return EmUso; }
  bool Interrompivel() const override { return EmUso && !Instalando; }
  void Interrompe() override { ++Interrupcoes; }
  int Verificacoes = 0;
  int Interrupcoes = 0;
  bool EmUso = false;
  bool Instalando = false;  // the new version is being installed and started
  std::function<void()> AoVerificar;
};

// A printer that draws nothing: it runs the checks every printer runs and
// counts the print runs; Falha makes it raise like a failing report, Lanca
// raise anything else.
class TImpressoraTeste : public TCobBoletoFCClass {
 public:
  using TCobBoletoFCClass::TCobBoletoFCClass;
  using TCobBoletoFCClass::Imprimir;
  void Imprimir() override {
    TCobBoletoFCClass::Imprimir();
    if (!Falha.isEmpty()) throw ECobException(Falha);
    if (Lanca) Lanca();
    ++Impressoes;
  }
  int Impressoes = 0;
  QString Falha;
  std::function<void()> Lanca;
};

// The program started against the shared test database (or the given
// settings), its window shown and active.
class ProgramaTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(ReadTestDbEnv(&env)); }
  void TearDown() override { programa = {}; }

  TConfigBanco Config(const TestDbEnv& AEnv) const { return ConfigBancoDe(ProgramEnvironment(AEnv)); }

  TServicosPrin Servicos() {
    TServicosPrin servicos;
    servicos.Dialogos = &dialogos;
    servicos.CriarAtualizacao = [this](QWidget*, QProgressBar*) {
      auto nova = std::make_unique<TAtualizacaoTeste>();
      atualizacao = nova.get();
      return nova;
    };
    servicos.CriarImpressora = [this](TComponent* AOwner) {
      impressora = new TImpressoraTeste(AOwner);
      return impressora;
    };
    return servicos;
  }

  void Iniciar() { Iniciar(env); }
  void Iniciar(const TestDbEnv& AEnv) { Iniciar(AEnv, Servicos()); }
  void Iniciar(const TestDbEnv& AEnv, const TServicosPrin& AServicos) {
    programa = IniciarPrograma(Config(AEnv), AServicos);
    ASSERT_TRUE(programa.FormPrin) << "the program did not start";
    janela = programa.FormPrin.get();
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(EsperaAtiva(janela));
  }

  // Types the CNPJ as the operator does and presses Enter.
  void Localizar(const QString& ACNPJ) {
    janela->EditCNPJ->setFocus();
    janela->EditCNPJ->clear();
    Digita(janela->EditCNPJ, ACNPJ);
    Tecla(janela->EditCNPJ, Qt::Key_Return, QStringLiteral("\r"));
  }

  // Fills the contribution panel: ATipo is an item's text or a typed text.
  void Preencher(const QString& ATipo, const QString& AData, const QString& AValor) {
    janela->ComboTipo->setEditText(ATipo);
    janela->EditData->setText(AData);
    janela->EditValor->setText(AValor);
  }

  TestDbEnv env;
  TDialogosTeste dialogos;
  TAtualizacaoTeste* atualizacao = nullptr;
  TImpressoraTeste* impressora = nullptr;
  TPrograma programa;
  TFormPrin* janela = nullptr;
};

}  // namespace teste
