/*
 * Tests install RegrasDeLeitura into the component's bank through UsarRegrasDeLeitura before
 * reading, so the reader's bank-specific answers come from it. A test loads a file with Arquivo,
 * patches fields in place with Trocar, and calls a reader. It then compares each title against a
 * TituloLido row with ExpectTitulo, or captures a refusal's text with Mensagem. The bank takes
 * ownership of the rules object; the test keeps only a reference for reading Tipo4.
 */
#pragma once
// Rules for reading the hand-made return files: the base readers with a
// few answers a bank would give (occurrence kinds, motive descriptions, a
// 7-digit account, a 3-digit wallet) and the hooks recorded, so that every
// field a reader assigns can be seen.
#include <gtest/gtest.h>

#include <memory>

#include "BaseRulesFixture.h"
#include "boleto/modelo/Ocorrencias.h"
#include "boleto/base/Error.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "support/CnabGolden.h"

class RegrasDeLeitura : public TCobBancoClass {
 public:
  explicit RegrasDeLeitura(TCobBanco* AOwner) : TCobBancoClass(AOwner) {
    // Seven digits, matching the account 0012345 in the refusal messages, and three for the
    // wallet, as in 109.
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
  }
  // Any other code, such as 17, maps to toTipoOcorrenciaNenhum.
  TCobTipoOcorrencia CodOcorrenciaToTipo(int ACodigo) override {
    switch (ACodigo) {
      case 2:
        return toRetornoRegistroConfirmado;
      case 3:
        return toRetornoRegistroRecusado;
      case 6:
        return toRetornoLiquidado;
      case 19:
        return toRetornoRecebimentoInstrucaoProtestar;
      default:
        return toTipoOcorrenciaNenhum;
    }
  }
  // Every description the tests expect carries this texto prefix, never the número one below. That
  // shows which overload each reader call reached.
  QString CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia, const QString& ACodigo) override {
    return QStringLiteral("texto ") + ACodigo;
  }
  QString CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia, int ACodigo) override {
    return QStringLiteral("número ") + QString::number(ACodigo);
  }
  // A null title is recorded as "-".
  void LerRetorno400Transacao4(TCobTitulo* ATitulo, const QString& ALinha) override {
    Tipo4 << (ATitulo ? ATitulo->SeuNumero().trimmed() : QStringLiteral("-")) + u'|' + ALinha.mid(1, 15);
  }
  void DefineCanalLiquidacaoRetorno240(const QString& ALinha, TCobTitulo*& ATitulo) override {
    // Appends characters 9 to 13 of the line and a semicolon, so each call leaves a trace. The 400
    // rows expect an empty FormaPagto.
    ATitulo->Liquidacao()->SetFormaPagto(ATitulo->Liquidacao()->FormaPagto() + ALinha.mid(8, 5) + u';');
  }

  // One entry per type-4 line, in reading order.
  QStringList Tipo4;
};

// Every value a reader gives a title.
struct TituloLido {
  const char* seuNumero;
  const char* numeroDocumento;
  TCobTipoOcorrencia tipo;
  QStringList motivos;
  QStringList descricoes;
  cob::TDateTime ocorrencia;
  cob::TDateTime vencimento;
  // Compared through Money::FromCentavos, so 15000 must equal R$ 150,00 exactly.
  std::int64_t documento, iof, abatimento, desconto;  // cents
  double moraJuros;
  std::int64_t outrosCreditos, recebido, pago, despesaCobranca, outrasDespesas;
  const char* nossoNumero;
  const char* carteira;
  // -1 when the file leaves the paying bank blank.
  int bancoLiquidacao;
  const char* agenciaLiquidacao;
  const char* formaPagto;
  cob::TDateTime credito;
  TCobCaracTitulo carac;
};

// EXPECT throughout, so every mismatching field of a title is reported, not only the first.
inline void ExpectTitulo(const TituloLido& e, const TCobTitulo& t) {
  using cob::Money;
  EXPECT_EQ(t.SeuNumero().toStdString(), e.seuNumero);
  EXPECT_EQ(t.NumeroDocumento().toStdString(), e.numeroDocumento);
  EXPECT_EQ(t.OcorrenciaOriginal()->Tipo(), e.tipo);
  EXPECT_EQ(t.MotivoRejeicaoComando(), e.motivos);
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), e.descricoes);
  EXPECT_EQ(t.DataOcorrencia(), e.ocorrencia);
  EXPECT_EQ(t.Vencimento(), e.vencimento);
  EXPECT_EQ(t.ValorDocumento(), Money::FromCentavos(e.documento));
  EXPECT_EQ(t.ValorIOF(), Money::FromCentavos(e.iof));
  EXPECT_EQ(t.ValorAbatimento(), Money::FromCentavos(e.abatimento));
  EXPECT_EQ(t.ValorDesconto(), Money::FromCentavos(e.desconto));
  EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), e.moraJuros);
  EXPECT_EQ(t.ValorOutrosCreditos(), Money::FromCentavos(e.outrosCreditos));
  EXPECT_EQ(t.ValorRecebido(), Money::FromCentavos(e.recebido));
  EXPECT_EQ(t.ValorPago(), Money::FromCentavos(e.pago));
  EXPECT_EQ(t.ValorDespesaCobranca(), Money::FromCentavos(e.despesaCobranca));
  EXPECT_EQ(t.ValorOutrasDespesas(), Money::FromCentavos(e.outrasDespesas));
  EXPECT_EQ(t.NossoNumero().toStdString(), e.nossoNumero);
  EXPECT_EQ(t.Carteira().toStdString(), e.carteira);
  EXPECT_EQ(t.Liquidacao()->Banco(), e.bancoLiquidacao);
  EXPECT_EQ(t.Liquidacao()->Agencia().toStdString(), e.agenciaLiquidacao);
  // No row sets an origin; every title is expected to have an empty one.
  EXPECT_EQ(t.Liquidacao()->Origem(), QString());
  EXPECT_EQ(t.Liquidacao()->FormaPagto().toStdString(), e.formaPagto);
  EXPECT_EQ(t.DataCredito(), e.credito);
  EXPECT_EQ(t.CaracTitulo(), e.carac);
}

class BaseReturn : public BaseRules {
 protected:
  RegrasDeLeitura& UsarRegrasDeLeitura() {
    auto regras = std::make_unique<RegrasDeLeitura>(boleto.Banco());
    // The reference is taken before the move, because regras is empty once moved.
    RegrasDeLeitura& ref = *regras;
    boleto.Banco()->SubstituirBancoClass(std::move(regras));
    return ref;
  }
  static QStringList Arquivo(const char* ANome) { return teste::LinhasDeTeste(QString::fromLatin1(ANome)); }
  // Writes AText over the line at AIndex from position APos (from 1).
  static void Trocar(QStringList& AArquivo, int AIndex, int APos, const char* AText) {
    const QString texto = QString::fromUtf8(AText);
    // The same count of characters is overwritten, so length only grows past the end. For example,
    // "XX" at position 400 of a 400-character line replaces index 399 and appends one, giving the
    // 401-character line that the width refusal expects.
    AArquivo[AIndex].replace(APos - 1, texto.size(), texto);
  }
  // The message of the exception the call raises, or a failure.
  template <class F>
  static QString Mensagem(F&& AChamada) {
    // Only ECobException is caught; any other exception escapes and fails the test.
    try {
      AChamada();
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
    // With nothing raised, the empty string returned also fails the caller's comparison.
    ADD_FAILURE() << "nothing was raised";
    return {};
  }
};
