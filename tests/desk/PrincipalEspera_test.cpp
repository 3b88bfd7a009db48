// The window while the database hangs: a server suspended with SIGSTOP
// keeps its port and its links but answers nothing. The window must go on
// painting, a lookup must say that it waits and give up with a message in
// Portuguese, and the box of the ping's failure must close by itself once
// the server answers again. Each test hangs a server of its own.
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <iostream>
#include <qpa/qwindowsysteminterface.h>

#include "PrincipalTeste.h"
#include "desk/Tabelas.h"

namespace {

using teste::EsperaAte;

// Counts the paints of the window's widgets, with the time of each, while
// a timer asks the window to paint again every 20 ms.
class TPinturas : public QObject {
 public:
  explicit TPinturas(QWidget* AJanela) : fJanela(AJanela) {
    qApp->installEventFilter(this);
    fPedido.setInterval(20);
    // The window's own area is all under its opaque panels: they are the
    // ones to paint again.
    QObject::connect(&fPedido, &QTimer::timeout, fJanela, [this] {
      for (QWidget* filho : fJanela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) filho->update();
    });
    fRelogio.start();
    fPedido.start();
  }
  ~TPinturas() override { qApp->removeEventFilter(this); }

  qint64 Agora() const { return fRelogio.elapsed(); }
  // The paints between ADe and AAte (ms of this object's clock).
  QList<qint64> Entre(qint64 ADe, qint64 AAte) const {
    QList<qint64> lista;
    for (qint64 t : fTempos)
      if (t >= ADe && t <= AAte) lista << t;
    return lista;
  }
  // The longest time without a paint between ADe and AAte.
  qint64 MaiorIntervalo(qint64 ADe, qint64 AAte) const {
    qint64 anterior = ADe, maior = 0;
    for (qint64 t : Entre(ADe, AAte)) {
      maior = std::max(maior, t - anterior);
      anterior = t;
    }
    return std::max(maior, AAte - anterior);
  }

 protected:
  bool eventFilter(QObject* AObjeto, QEvent* AEvento) override {
    if (AEvento->type() != QEvent::Paint || !AObjeto->isWidgetType()) return false;
    // One time per round of painting, whichever widget of the window it reaches first.
    if (static_cast<QWidget*>(AObjeto)->window() == fJanela &&
        (fTempos.isEmpty() || fTempos.last() != fRelogio.elapsed()))
      fTempos << fRelogio.elapsed();
    return false;
  }

 private:
  QWidget* fJanela;
  QTimer fPedido;
  QElapsedTimer fRelogio;
  QList<qint64> fTempos;
};

// A click on the button or the close box of its window as the window
// system hands them over: queued, so that a reading of the database waited
// for holds them back with the rest of the user's input.
using Entrega = QWindowSystemInterface::AsynchronousDelivery;

void CliqueNaFila(QWidget* ABotao) {
  QWindow* janela = ABotao->window()->windowHandle();
  const QPoint centro = ABotao->rect().center();
  const QPointF local = ABotao->mapTo(ABotao->window(), centro);
  const QPointF global = ABotao->mapToGlobal(centro);
  QWindowSystemInterface::handleMouseEvent<Entrega>(janela, local, global, Qt::LeftButton, Qt::LeftButton,
                                                    QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<Entrega>(janela, local, global, Qt::NoButton, Qt::LeftButton,
                                                    QEvent::MouseButtonRelease);
}

void FecharNaFila(QWidget* AJanela) { QWindowSystemInterface::handleCloseEvent<Entrega>(AJanela->windowHandle()); }

class PrincipalEsperaTest : public teste::ProgramaTest {
 protected:
  void SetUp() override {
    ProgramaTest::SetUp();
    ASSERT_EQ(servidor.Error(), QString());
    ASSERT_NO_FATAL_FAILURE(Iniciar(servidor.Env()));
    // A company found while the server answers: the next lookup of another
    // one reads that one's contributions and city.
    Localizar(QStringLiteral("11.222.333/0001-81"));
    ASSERT_EQ(janela->LabelEmpresa->text(), QStringLiteral("COMERCIAL BOA VISTA LTDA"));
    dialogos.Caixas.clear();
  }

  // Hangs the server and lets the window run until the ping's failure is
  // shown (the timer pings every 5 s; a ping gives up within seconds).
  void PendurarAteAFalhaDoPing() {
    ASSERT_TRUE(servidor.Freeze());
    ASSERT_TRUE(EsperaAte([this] { return dialogos.FalhaBancoAberta; }, 30000))
        << "no failure of the ping shown while the server hangs";
    const QStringList erros = dialogos.Textos(QStringLiteral("Erro"));
    ASSERT_FALSE(erros.isEmpty());
    EXPECT_TRUE(erros.last().startsWith(QStringLiteral("O banco de dados não responde: "))) << erros.last().toStdString();
  }

  teste::TestDbServer servidor;
};

TEST_F(PrincipalEsperaTest, TheWindowPaintsAndTheLookupWaitsVisiblyWhileTheDatabaseHangs) {
  TPinturas pinturas(janela);
  bool esperaMostrada = false;
  QString textoEspera;
  QTimer observador;
  QObject::connect(&observador, &QTimer::timeout, janela, [&] {
    if (janela->LabelEspera->isHidden()) return;
    esperaMostrada = true;
    textoEspera = janela->LabelEspera->text();
  });
  observador.start(20);

  // For comparison: the same painting while the server answers.
  EsperaAte([&] { return pinturas.Agora() >= 2000; }, 5000);
  std::cout << "[ medida  ] banco respondendo: " << pinturas.Entre(0, pinturas.Agora()).size()
            << " pinturas em " << pinturas.Agora() << " ms; maior intervalo sem pintura: "
            << pinturas.MaiorIntervalo(0, pinturas.Agora()) << " ms" << std::endl;

  const qint64 inicio = pinturas.Agora();
  ASSERT_TRUE(servidor.Freeze());
  // The lookup waits for the hung server with the window's events running,
  // then gives up with one error box in Portuguese.
  Localizar(QStringLiteral("55.888.999/0001-49"));
  EXPECT_TRUE(esperaMostrada) << "the window never said that it waits";
  EXPECT_EQ(textoEspera, QStringLiteral("Aguardando o banco de dados..."));
  EXPECT_TRUE(janela->LabelEspera->isHidden());
  const QStringList erros = dialogos.Textos(QStringLiteral("Erro"));
  ASSERT_EQ(erros.size(), 1);
  // The reading of the company's city or contributions on the link that
  // hangs, or a new link to the hung server.
  EXPECT_TRUE((erros[0].startsWith(QStringLiteral("Falha na consulta ")) &&
               erros[0].contains(QStringLiteral(": o banco de dados não responde"))) ||
              erros[0].startsWith(QStringLiteral("Falha ao conectar ao banco de dados sindicato")))
      << erros[0].toStdString();
  // The client library's English is not shown as it is.
  EXPECT_FALSE(erros[0].contains(QRegularExpression(QStringLiteral("[Cc]onnect|[Ss]erver|[Qq]uery"))))
      << erros[0].toStdString();
  EXPECT_EQ(janela->LabelEmpresa->text(), QString());
  EXPECT_FALSE(janela->PainelContribuicao->isEnabled());

  // The pings of the hang fail without stopping the window; their failure
  // is shown once, in a box that stays open.
  ASSERT_TRUE(EsperaAte([this] { return dialogos.FalhaBancoAberta; }, 30000));
  EXPECT_TRUE(dialogos.Textos(QStringLiteral("Erro")).last().startsWith(QStringLiteral("O banco de dados não responde: ")))
      << dialogos.Textos(QStringLiteral("Erro")).last().toStdString();
  ASSERT_TRUE(EsperaAte([&] { return pinturas.Agora() - inicio >= 15000; }, 30000));
  const qint64 fim = pinturas.Agora();
  EXPECT_EQ(dialogos.Textos(QStringLiteral("Erro")).size(), 2);

  const qint64 maior = pinturas.MaiorIntervalo(inicio, fim);
  std::cout << "[ medida  ] " << pinturas.Entre(inicio, fim).size() << " pinturas em " << (fim - inicio)
            << " ms de banco parado; maior intervalo sem pintura: " << maior << " ms" << std::endl;
  RecordProperty("maior_intervalo_sem_pintura_ms", static_cast<int>(maior));
  // Painting goes on all through the hang: every two seconds of it see the
  // window painted, where a call waited for on the window's thread stops it
  // for three to five seconds at each ping.
  for (qint64 de = inicio; de + 2000 <= fim; de += 2000) {
    SCOPED_TRACE(de - inicio);
    EXPECT_FALSE(pinturas.Entre(de, de + 2000).isEmpty());
  }

  // Back again: the next ping closes the stale box, and lookups work.
  ASSERT_TRUE(servidor.Thaw());
  EXPECT_TRUE(EsperaAte([this] { return !dialogos.FalhaBancoAberta; }, 30000))
      << "the box of the ping's failure stayed after the server came back";
  EXPECT_EQ(dialogos.FalhasBancoFechadas, 1);
  Localizar(QStringLiteral("55.888.999/0001-49"));
  EXPECT_EQ(janela->LabelEmpresa->text(), QStringLiteral("PAPELARIA ESTRELA LTDA"));
  EXPECT_EQ(dialogos.Textos(QStringLiteral("Erro")).size(), 2);
}

// With no ping in between, the first reading that the server answers closes
// the stale box too.
TEST_F(PrincipalEsperaTest, TheFirstLookupAnsweredClosesTheStaleBoxOfThePing) {
  ASSERT_NO_FATAL_FAILURE(PendurarAteAFalhaDoPing());
  janela->Timer1->stop();
  ASSERT_TRUE(dialogos.FalhaBancoAberta);
  ASSERT_TRUE(servidor.Thaw());
  Localizar(QStringLiteral("55.888.999/0001-49"));
  EXPECT_EQ(janela->LabelEmpresa->text(), QStringLiteral("PAPELARIA ESTRELA LTDA"));
  EXPECT_FALSE(dialogos.FalhaBancoAberta);
  EXPECT_EQ(dialogos.FalhasBancoFechadas, 1);
  EXPECT_EQ(dialogos.Textos(QStringLiteral("Erro")).size(), 1);
}

// "Sair" (or the close box) pressed while a lookup waits for the database
// is held back until the lookup ends, with the rest of the user's input.
// The window then closes, whether the database answered or failed: a
// failure's box is modal, and the click must not be lost to it. The box
// is answered first, the window closing after it.
TEST_F(PrincipalEsperaTest, SairPressedWhileALookupWaitsClosesTheWindowOnceTheLookupEnds) {
  struct Caso {
    const char* rotulo;
    bool responde;  // the server comes back during the lookup
    bool caixaDeFechar;  // the close box instead of "Sair"
  };
  const Caso casos[] = {
      {"the database answers", true, false},
      {"the database fails", false, false},
      {"the database fails, the close box", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    if (janela->isHidden()) {
      ASSERT_NO_FATAL_FAILURE(Iniciar(servidor.Env()));
      Localizar(QStringLiteral("11.222.333/0001-81"));
      dialogos.Caixas.clear();
    }
    // A lookup gives up after 3 s without a sign of the server.
    programa.Arquivos->IBSindicato->SetSilencioMaximo(3000);
    // Each box shown is a real modal dialog for a moment: it blocks the
    // input that reaches the window meanwhile.
    bool visivelNaCaixa = false;
    dialogos.AoMostrar = [&](const teste::TDialogosTeste::TCaixa&) {
      visivelNaCaixa = janela->isVisible();
      QDialog caixa(janela);
      caixa.setModal(true);
      QTimer::singleShot(300, &caixa, &QDialog::accept);
      caixa.exec();
    };
    ASSERT_TRUE(servidor.Freeze());
    bool pedido = false;
    QTimer::singleShot(700, janela, [&] {
      pedido = true;
      if (c.caixaDeFechar)
        FecharNaFila(janela);
      else
        CliqueNaFila(janela->BotaoSair);
    });
    if (c.responde) QTimer::singleShot(1500, janela, [&] { servidor.Thaw(); });
    // The company found before moves: its contributions and city are read
    // from the hung server.
    Localizar(QStringLiteral("55.888.999/0001-49"));
    EXPECT_TRUE(pedido) << "the lookup did not wait";
    if (c.responde) {
      EXPECT_EQ(dialogos.Caixas, (QList<teste::TDialogosTeste::TCaixa>{}));
      EXPECT_TRUE(teste::EsperaAte([&] { return janela->isHidden(); }, 5000));
    } else {
      ASSERT_TRUE(servidor.Thaw());
      const QStringList erros = dialogos.Textos(QStringLiteral("Erro"));
      ASSERT_EQ(erros.size(), 1);
      EXPECT_EQ(dialogos.Caixas.size(), 1);
      EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Falha "))) << erros[0].toStdString();
      EXPECT_TRUE(visivelNaCaixa);
      EXPECT_TRUE(janela->isHidden());
      // Nothing left to close it later.
      teste::EsperaAte([&] { return false; }, 300);
    }
    EXPECT_TRUE(janela->isHidden());
    EXPECT_FALSE(janela->Timer1->isActive());
    EXPECT_FALSE(programa.Arquivos->qrEmpresas->Active());
    dialogos.AoMostrar = nullptr;
  }
}

}  // namespace
