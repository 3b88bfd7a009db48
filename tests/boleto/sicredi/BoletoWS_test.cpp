// The web-service front of the boleto component through a scripted client
// registered for the Sicredi kind, and the default of the client factory.
#include "boleto/envio/BoletoWS.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobWebService.h"
#include "support/Builders.h"

namespace {

// Time the fixed clock reports in every fixture test. Token validity is measured against it, so a
// validity equal to kAgora already counts as expired.
constexpr double kAgora = 45500.5;

// What the scripted client does and what it saw.
struct TRoteiro {
  bool resultado = true;
  // Executar checks falhaPadrao before falha, so when both are set the standard exception is the
  // one raised.
  QString falha;              // Executar raises ECobException with it when not empty
  bool falhaPadrao = false;   // Executar raises a standard exception instead
  // Executar writes codigo and msgBanco into RetornoBanco before it raises anything. The failure
  // cases can therefore see the bank's answer next to the client's own error.
  int codigo = 0;             // the bank's answer left in RetornoBanco
  QString msgBanco;
  // The boleto's events append to this same list, so "antes", "autenticar", "depois:…" and
  // "executar" can be compared as one ordered sequence.
  QStringList diario;         // calls in order
  QString tokenUsado;
  // A value of -1 means Executar never ran.
  int listaAoExecutar = -1;   // ListaConsultaRetornoWeb's size when Executar began
  // criados is bumped by the constructor, and vivos by the constructor and destructor. vivos
  // returning to 0 shows that the component destroyed its client after the send, including when
  // Executar raised.
  int criados = 0;
  int vivos = 0;
};

// Client that the fixture's registration hands out for cobSicred. It keeps a reference to the
// TRoteiro, so the script must outlive every client made from it.
class TBoletoWSRoteirizado : public TBoletoWS {
 public:
  TBoletoWSRoteirizado(TCobBoleto* ABoleto, TRoteiro& ARoteiro) : TBoletoWS(ABoleto), r(ARoteiro) {
    ++r.criados;
    ++r.vivos;
  }
  ~TBoletoWSRoteirizado() override { --r.vivos; }

 protected:
  // Runs only when the before-event left no usable token. The validity kAgora + 1 satisfies the
  // after-event's EXPECT_GT.
  void Autenticar(QString& AToken, double& AValidade) override {
    r.diario << QStringLiteral("autenticar");
    AToken = QStringLiteral("token-do-banco");
    AValidade = kAgora + 1;
  }
  // Records the token and the list size before adding an answer of its own. A size of 0 here and 1
  // after the send shows the list was emptied before the client ran and holds only this answer.
  bool Executar(const QString& AToken) override {
    r.diario << QStringLiteral("executar");
    r.tokenUsado = AToken;
    r.listaAoExecutar = CobBoleto()->ListaConsultaRetornoWeb()->Count();
    CobBoleto()->CriarRetornoWebNaLista();
    RetornoBanco().CodRetorno = r.codigo;
    RetornoBanco().Msg = r.msgBanco;
    if (r.falhaPadrao) throw std::runtime_error("tempo esgotado");
    if (!r.falha.isEmpty()) throw ECobException(r.falha);
    return r.resultado;
  }

 private:
  TRoteiro& r;
};

// Returns the ECobException's message, or "(não recusou)" when the action returns. Any other
// exception passes through.
QString Mensagem(const std::function<void()>& AAcao) {
  try {
    AAcao();
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(não recusou)");
}

// Members are built in declaration order: the clock, the script, the registration, then the
// component. The registration therefore exists before the component and is destroyed after it.
class WebService : public ::testing::Test {
 protected:
  cob::FixedClock relogio{kAgora};
  TRoteiro roteiro;
  // Captures this, not a copy of roteiro. Resetting roteiro with TRoteiro{} keeps the same object,
  // so every client made later sees the new script.
  TBoletoWSRegistrado registro{cobSicred, [this](TCobBoleto* b) {
                                 return std::make_unique<TBoletoWSRoteirizado>(b, roteiro);
                               }};
  TCobBoleto boleto;

  // The Sicredi kind, a filled beneficiary and one title let Enviar pass the list and beneficiary
  // checks unless a case undoes them.
  void SetUp() override {
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    teste::NovoTitulo(boleto);
  }
  // The operation decides whether an empty list is refused; see
  // ChecksTheListThenTheBeneficiaryBeforeCreatingTheClient.
  void Operacao(TOperacao AOperacao) { boleto.Configuracoes()->WebService()->SetOperacao(AOperacao); }
};

// Enviar and EnviarBoleto return whatever Executar returned, and both clear the stale query
// answers before the client runs.
TEST_F(WebService, ReturnsTheClientsResultAfterEmptyingTheQueryList) {
  struct Caso {
    const char* rotulo;
    bool resultado;
    bool enviarBoleto;
  };
  const Caso casos[] = {
      {"success", true, false},
      {"the bank says no", false, false},
      {"EnviarBoleto is Enviar", true, true},
      {"EnviarBoleto, the bank says no", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    // The component persists across cases while the script is reset. Each send empties the list,
    // so the two stale answers are added again each time.
    roteiro = TRoteiro{};
    roteiro.resultado = c.resultado;
    boleto.CriarRetornoWebNaLista();
    boleto.CriarRetornoWebNaLista();
    EXPECT_EQ(c.enviarBoleto ? boleto.EnviarBoleto() : boleto.Enviar(), c.resultado);
    EXPECT_EQ(roteiro.listaAoExecutar, 0);
    // The two stale answers are gone and the one Executar created remains.
    EXPECT_EQ(boleto.ListaConsultaRetornoWeb()->Count(), 1);  // the bank's answer only
    EXPECT_EQ(roteiro.criados, 1);
    EXPECT_EQ(roteiro.vivos, 0);
  }
}

// Only tpConsulta accepts an empty list, and it still needs a beneficiary name. An empty list is
// refused before the name is looked at.
TEST_F(WebService, ChecksTheListThenTheBeneficiaryBeforeCreatingTheClient) {
  struct Caso {
    const char* rotulo;
    TOperacao operacao;
    bool listaVazia;
    bool semNome;
    QString erro;  // empty: runs
  };
  const Caso casos[] = {
      {"registration of an empty list", tpInclui, true, false, QStringLiteral("Lista de Boletos está vazia")},
      {"write-off of an empty list, even without beneficiary", tpBaixa, true, true,
       QStringLiteral("Lista de Boletos está vazia")},
      {"query of an empty list goes on to the beneficiary", tpConsulta, true, true, CobErros::kNomeCedenteNaoInformado},
      {"query of an empty list runs", tpConsulta, true, false, {}},
      {"detailed query is not exempt", tpConsultaDetalhe, true, false, QStringLiteral("Lista de Boletos está vazia")},
      {"registration without beneficiary name", tpInclui, false, true, CobErros::kNomeCedenteNaoInformado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    roteiro = TRoteiro{};
    Operacao(c.operacao);
    // A title cleared by an earlier case is put back, because the component outlives the loop.
    if (c.listaVazia) boleto.ListadeBoletos()->Clear();
    else if (boleto.ListadeBoletos()->Count() == 0) teste::NovoTitulo(boleto);
    boleto.Cedente()->SetNome(c.semNome ? QString() : QStringLiteral("Sindicato"));
    EXPECT_EQ(Mensagem([&] { boleto.Enviar(); }), c.erro.isEmpty() ? QStringLiteral("(não recusou)") : c.erro);
    // No client is created when a check refuses, so the checks run before the factory.
    EXPECT_EQ(roteiro.criados, c.erro.isEmpty() ? 1 : 0);
  }
}

// Error text: with code 0 and a blank message the client's own error follows "Erro: ". Otherwise
// it is "Erro: " + code + CRLF + message + CRLF. Example: 503 and "" give "Erro: 503\r\n\r\n".
TEST_F(WebService, FailuresNameTheErrorOrTheBanksAnswer) {
  struct Caso {
    const char* rotulo;
    int codigo;
    const char* msgBanco;
    bool falhaPadrao;
    const char* erro;
  };
  const Caso casos[] = {
      {"no answer from the bank", 0, "", false, "Erro: certificado recusado"},
      {"a blank answer counts as none", 0, " \r\n ", false, "Erro: certificado recusado"},
      {"code and message", 400, "Título já registrado", false, "Erro: 400\r\nTítulo já registrado\r\n"},
      {"message without code", 0, "Serviço indisponível", false, "Erro: 0\r\nServiço indisponível\r\n"},
      {"code without message", 503, "", false, "Erro: 503\r\n\r\n"},
      {"a standard exception of the client", 0, "", true, "Erro: tempo esgotado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    roteiro = TRoteiro{};
    // falha is set in every case; falhaPadrao makes Executar raise the std::runtime_error before
    // reaching it.
    roteiro.falha = QStringLiteral("certificado recusado");
    roteiro.falhaPadrao = c.falhaPadrao;
    roteiro.codigo = c.codigo;
    roteiro.msgBanco = QString::fromUtf8(c.msgBanco);
    // A standard exception's what() comes back inside an ECobException with the same "Erro: "
    // prefix.
    EXPECT_EQ(Mensagem([&] { boleto.Enviar(); }), QString::fromUtf8(c.erro));
    EXPECT_EQ(roteiro.criados, 1);
    EXPECT_EQ(roteiro.vivos, 0);
  }
}

// The before-event may hand over a token and validity. The client authenticates when the token is
// empty or blank, or when its validity is not later than now. The after-event then sees the token
// that will be used.
TEST_F(WebService, EventsSurroundTheAuthentication) {
  struct Caso {
    const char* rotulo;
    bool comEventos;
    const char* tokenDado;
    double validadeDada;
    QStringList diario;
    const char* tokenUsado;
  };
  const Caso casos[] = {
      {"no token handed: the client authenticates", true, "", 0, {"antes", "autenticar", "depois:token-do-banco", "executar"}, "token-do-banco"},
      {"a valid token is used as handed", true, "meu-token", kAgora + 0.5, {"antes", "depois:meu-token", "executar"}, "meu-token"},
      {"an expired token is replaced", true, "velho", kAgora - 0.01, {"antes", "autenticar", "depois:token-do-banco", "executar"}, "token-do-banco"},
      {"a token that expires now is replaced", true, "agora", kAgora, {"antes", "autenticar", "depois:token-do-banco", "executar"}, "token-do-banco"},
      {"a blank token is replaced", true, "  ", kAgora + 1, {"antes", "autenticar", "depois:token-do-banco", "executar"}, "token-do-banco"},
      {"without events", false, "", 0, {"autenticar", "executar"}, "token-do-banco"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    roteiro = TRoteiro{};
    // Handlers from the previous case are removed, since the component persists.
    boleto.OnAntesAutenticar = nullptr;
    boleto.OnDepoisAutenticar = nullptr;
    if (c.comEventos) {
      boleto.OnAntesAutenticar = [&](QString& AToken, double& AValidade) {
        roteiro.diario << QStringLiteral("antes");
        AToken = QString::fromUtf8(c.tokenDado);
        AValidade = c.validadeDada;
      };
      boleto.OnDepoisAutenticar = [&](const QString& AToken, double AValidade) {
        roteiro.diario << QStringLiteral("depois:") + AToken;
        // Every token that reaches the after-event must still be valid; a handed one is only kept
        // under this condition.
        EXPECT_GT(AValidade, kAgora);
      };
    }
    EXPECT_TRUE(boleto.Enviar());
    EXPECT_EQ(roteiro.diario, c.diario);
    EXPECT_EQ(roteiro.tokenUsado, QString::fromUtf8(c.tokenUsado));
  }
}

// Without a registration the factory refuses, naming the bank with its number, or the missing bank
// when none is chosen.
TEST(WebServiceFabrica, BanksWithoutAClientAreNamed) {
  struct Caso {
    const char* rotulo;
    TCobTipoCobranca tipo;
    QString erro;
  };
  const Caso casos[] = {
      {"Sicredi has no client in this system", cobSicred,
       QStringLiteral("O banco Sicredi (748) não possui serviço web de cobrança neste sistema")},
      {"no bank chosen", cobNenhum, QStringLiteral("Banco não definido ou não implementado no CobBoleto!")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TCobBoleto boleto;
    boleto.Banco()->SetTipoCobranca(c.tipo);
    teste::PreencherCedente(*boleto.Cedente());
    teste::NovoTitulo(boleto);
    // This stale answer stays, because the list is only emptied once a client exists.
    boleto.CriarRetornoWebNaLista();
    EXPECT_EQ(Mensagem([&] { boleto.Enviar(); }), c.erro);
    EXPECT_EQ(boleto.ListaConsultaRetornoWeb()->Count(), 1);  // not emptied without a client
  }
}

// A TBoletoWSRegistrado holds its kind's factory only while it lives.
TEST(WebServiceFabrica, RegistrationLastsForTheGuardsLife) {
  TRoteiro roteiro;
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  {
    TBoletoWSRegistrado registro(cobSicred, [&](TCobBoleto* b) { return std::make_unique<TBoletoWSRoteirizado>(b, roteiro); });
    EXPECT_NE(CriarBoletoWS(&boleto), nullptr);
  }
  EXPECT_EQ(roteiro.criados, 1);
  // Once the guard is destroyed the kind falls back to the refusal for banks without a client.
  EXPECT_EQ(Mensagem([&] { CriarBoletoWS(&boleto); }),
            QStringLiteral("O banco Sicredi (748) não possui serviço web de cobrança neste sistema"));
}

}  // namespace
