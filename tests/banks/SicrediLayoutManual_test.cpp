// Every record of remittances over a matrix of titles checked against the
// manual's layouts (SicrediLayoutManual.h): both layouts, collection types
// A and C, PIX on and off, the beneficiary or the bank issuing (bank-issued
// titles without a number among them), and within each file every discount
// kind the layout can send in each of the three discounts, every interest
// kind, person and company payers, no guarantor or a guarantor complete,
// named only or known only by its number, protest and negativation, with
// accents and other characters outside ASCII (º, dashes, quotes, Ł, ß) in
// the texts. The CNAB 240 refuses the discount kinds the
// bank has no code for; those titles are written in CNAB 400 only.
#include <gtest/gtest.h>

#include <QBuffer>
#include <iterator>
#include <span>

#include "SicrediLayoutManual.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/base/StringList.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "support/Builders.h"

namespace {

using cob::EncodeDate;
using cob::Money;

constexpr TCobTipoDesconto kDescontos240[] = {
    tdNaoConcederDesconto, tdValorFixoAteDataInformada, tdPercentualAteDataInformada,
    tdValorAntecipacaoDiaCorrido, tdPercentualSobreValorNominalDiaCorrido,
};
constexpr TCobCodigoJuros kJuros[] = {cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria};

enum class TAvalista { Nenhum, Completo, SoNome, SoDocumento };
constexpr TAvalista kAvalistas[] = {TAvalista::Nenhum, TAvalista::Completo, TAvalista::SoNome,
                                    TAvalista::SoDocumento};

// The discount AIndice of the kinds a layout sends: an amount or a
// percentage with its date, nothing for "no discount".
void Desconto(TCobTitulo* ATitulo, int ANumero, TCobTipoDesconto ATipo, cob::TDateTime AData) {
  const Money valor = ATipo == tdNaoConcederDesconto ? Money() : Money::FromCentavos(100 * ANumero + 50);
  switch (ANumero) {
    case 1:
      ATitulo->SetTipoDesconto(ATipo);
      ATitulo->SetValorDesconto(valor);
      ATitulo->SetDataDesconto(AData);
      break;
    case 2:
      ATitulo->SetTipoDesconto2(ATipo);
      ATitulo->SetValorDesconto2(valor);
      ATitulo->SetDataDesconto2(AData);
      break;
    default:
      ATitulo->SetTipoDesconto3(ATipo);
      ATitulo->SetValorDesconto3(valor);
      ATitulo->SetDataDesconto3(AData);
  }
}

void Avalista(TCobSacado* ASacado, TAvalista AAvalista, int AIndice) {
  if (AAvalista == TAvalista::Nenhum) return;
  TCobSacadoAvalista* a = ASacado->SacadoAvalista();
  const bool empresa = AIndice % 2 == 0;
  a->SetPessoa(empresa ? pJuridica : pFisica);
  if (AAvalista != TAvalista::SoDocumento) a->SetNomeAvalista(QStringLiteral("Açougue São Jorge %1").arg(AIndice));
  if (AAvalista != TAvalista::SoNome)
    a->SetCNPJCPF(empresa ? QStringLiteral("11.444.777/0001-61") : QStringLiteral("529.982.247-25"));
  if (AAvalista == TAvalista::Completo) {
    a->SetLogradouro(QStringLiteral("Avenida Łukasz Straße"));
    a->SetNumero(QString::number(AIndice));
    a->SetBairro(QStringLiteral("Praia de Belas"));
    a->SetComplemento(QStringLiteral("Sala 3"));
    a->SetCidade(QStringLiteral("Porto Alegre"));
    a->SetUF(QStringLiteral("RS"));
    a->SetCEP(QStringLiteral("90160-093"));
  }
}

// The matrix of one file: one title per combination of the layout's
// discount kinds (the first discount; the second and third take the kinds
// of ASeguintes in turn), interest kinds, payer kinds and guarantors.
void Titulos(TCobBoleto& ABoleto, std::span<const TCobTipoDesconto> ADescontos,
             std::span<const TCobTipoDesconto> ASeguintes, bool ABancoEmite) {
  const cob::TDateTime vencimento = EncodeDate(2024, 8, 20);
  int i = 0;
  for (TCobTipoDesconto desconto : ADescontos) {
    for (TCobCodigoJuros juros : kJuros) {
      for (bool empresa : {false, true}) {
        for (TAvalista avalista : kAvalistas) {
          TCobTitulo* t = teste::NovoTitulo(ABoleto);
          t->SetNumeroDocumento(QStringLiteral("Nº%1").arg(i));
          if (i % 2) t->SetSeuNumero(QStringLiteral("Ação-%1").arg(i));
          // Some bank-issued titles have no number yet.
          t->SetNossoNumero(ABancoEmite && i % 3 == 0 ? QString() : QString::number(i + 1));
          t->SetVencimento(vencimento);
          t->setValorDocumento(Money::FromCentavos(100000 + 37 * i));
          t->SetCodigoMoraJuros(juros);
          if (i % 5 != 4) {
            t->SetValorMoraJuros(juros == cjTaxaMensal || juros == cjTaxaDiaria ? 1.5 : 0.35);
            t->SetDataMoraJuros(vencimento + 1);
          }
          if (i % 3 == 1) {
            t->SetPercentualMulta(2.0);
            t->SetDataMulta(vencimento + 1);
          }
          Desconto(t, 1, desconto, vencimento - 5);
          Desconto(t, 2, ASeguintes[(i + 1) % ASeguintes.size()], vencimento - 3);
          Desconto(t, 3, ASeguintes[(i / 2 + 1) % ASeguintes.size()], vencimento - 1);
          if (i % 4 == 1) t->SetDataProtesto(vencimento + 3 + i % 30);
          if (i % 4 == 2) t->SetDataNegativacao(vencimento + 10);
          if (i % 6 == 0) t->SetValorAbatimento(Money::FromCentavos(500));
          if (i % 7 == 3) {
            t->SetTipoImpressao(tipCarne);
            t->SetParcela(1 + i % 12);
            t->SetTotalParcelas(12);
          }
          t->QrCode()->SettxId(QStringLiteral("SindTx%1aBcD").arg(i));
          if (i % 3 == 0) t->Mensagem() << QStringLiteral("Contribuição de julho – não receber após o vencimento");
          if (i % 4 == 0) t->Informativo() << QStringLiteral("Atenção: dúvidas na secretaria") << QStringLiteral("Fim");
          TCobSacado* s = t->Sacado();
          s->SetPessoa(empresa ? pJuridica : pFisica);
          s->SetCNPJCPF(empresa ? QStringLiteral("34.567.890/0001-23") : QStringLiteral("123.456.789-09"));
          s->SetNomeSacado(empresa ? QStringLiteral("Comércio de Peças Ltda") : QStringLiteral("José da Conceição"));
          s->SetLogradouro(QStringLiteral("Rua 1º de Maio “Fundos”"));
          s->SetBairro(QStringLiteral("Três Figueiras"));
          s->SetCidade(QStringLiteral("Ijuí"));
          Avalista(s, avalista, i);
          ++i;
        }
      }
    }
  }
}

struct TArquivo {
  const char* nome;
  TCobLayoutRemessa layout;
  const char* modalidade;
  bool pix;
  TCobResponEmissao emissao;
};

QStringList Remessa(const TArquivo& AArquivo) {
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  teste::PreencherCedente(*boleto.Cedente());
  boleto.Cedente()->SetModalidade(QString::fromLatin1(AArquivo.modalidade));
  boleto.Cedente()->SetResponEmissao(AArquivo.emissao);
  if (AArquivo.pix) boleto.Cedente()->PIX()->SetChave(QStringLiteral("pix@sindicato.org.br"));
  boleto.SetLayoutRemessa(AArquivo.layout);
  boleto.SetRemoveAcentosArqRemessa(false);  // the writers strip accents whatever it says
  constexpr TCobTipoDesconto kTodos[] = {
      tdNaoConcederDesconto,          tdValorFixoAteDataInformada,
      tdPercentualAteDataInformada,   tdValorAntecipacaoDiaCorrido,
      tdValorAntecipacaoDiaUtil,      tdPercentualSobreValorNominalDiaCorrido,
      tdPercentualSobreValorNominalDiaUtil, tdCancelamentoDesconto,
  };
  // CNAB 400's record 7 carries the second and third discounts with no
  // kind, as fixed amounts up to their dates.
  constexpr TCobTipoDesconto kRegistro7[] = {tdNaoConcederDesconto, tdValorFixoAteDataInformada};
  if (AArquivo.layout == c240)
    Titulos(boleto, kDescontos240, kDescontos240, AArquivo.emissao == tbBancoEmite);
  else
    Titulos(boleto, kTodos, kRegistro7, AArquivo.emissao == tbBancoEmite);
  QBuffer saida;
  saida.open(QIODevice::WriteOnly);
  boleto.GerarRemessaStream(7, &saida);
  return cob::LinesFromBytes(saida.data());
}

TEST(SicrediLayoutManual, CadaRegistroDeUmaMatrizDeTitulosSegueOManual) {
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 10, 10, 30, 0));
  const TArquivo arquivos[] = {
      {"400 tipo A", c400, "1", false, tbCliEmite},
      {"400 tipo A com PIX", c400, "1", true, tbCliEmite},
      {"400 tipo A, o banco emite", c400, "1", false, tbBancoEmite},
      {"400 tipo C", c400, "3", false, tbCliEmite},
      {"400 tipo C com PIX", c400, "3", true, tbCliEmite},
      {"400 tipo C, o banco emite", c400, "3", true, tbBancoEmite},
      {"240", c240, "1", false, tbCliEmite},
      {"240 com PIX", c240, "1", true, tbCliEmite},
      {"240, o banco emite", c240, "1", false, tbBancoEmite},
      {"240 tipo C com PIX", c240, "3", true, tbCliEmite},
  };
  for (const TArquivo& a : arquivos) {
    SCOPED_TRACE(a.nome);
    const QStringList linhas = Remessa(a);
    const int titulos = static_cast<int>(std::size(kJuros)) * 2 * static_cast<int>(std::size(kAvalistas)) *
                        (a.layout == c240 ? static_cast<int>(std::size(kDescontos240)) : kTipoDescontoCount);
    int registrosTitulo = 0, avalistas = 0, descontos = 0;
    for (const QString& l : linhas) {
      if (a.layout == c400) {
        registrosTitulo += l.startsWith(u'1');
        avalistas += l.startsWith(u'6');
        descontos += l.startsWith(u'7');
      } else {
        registrosTitulo += l.mid(13, 1) == QLatin1String("P");
      }
    }
    EXPECT_EQ(registrosTitulo, titulos);
    if (a.layout == c400) {
      EXPECT_EQ(avalistas, titulos * 3 / 4);  // every guarantor named, with or without an address
      EXPECT_GT(descontos, titulos / 2);
    }
    const QStringList falhas = a.layout == c400 ? manual::ConferirArquivo400(linhas, true)
                                                : manual::ConferirArquivo240(linhas, !a.pix);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 20).join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
