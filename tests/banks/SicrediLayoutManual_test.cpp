// Remittances over a matrix of titles checked against the manual's layouts
// (SicrediLayoutManual.h) and against what each title means: both layouts,
// collection types A and C, PIX on and off; within each file every discount
// kind in every slot with and without its date, every pair of kinds in the
// first two slots, each under movements 01 and 31, a cancelling with an
// amount, discounts of 100 % and more and with more than two decimals, the
// per-day discount of CNAB 400 beside another, fines (percentages, a fixed
// amount, 100 % and more, three decimals), protest and negativation terms
// (1 to 100 days, both at once, and under a protest request), interest from
// a later day, guarantors complete and lacking each mandatory field;
// interest kinds, abatements, payers and texts with accents vary along.
// Each title is
// either refused, naming its document number, exactly when the manual
// leaves the bank no way to read it (Recusado, below, says so from the
// manual's notes), or written so that the file passes the layout checker
// and its discount, fine, protest and negativation fields say what the
// title holds.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>
#include <iterator>
#include <vector>

#include "SicrediLayoutManual.h"
#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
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

constexpr TCobTipoDesconto kTodos[] = {
    tdNaoConcederDesconto,          tdValorFixoAteDataInformada,
    tdPercentualAteDataInformada,   tdValorAntecipacaoDiaCorrido,
    tdValorAntecipacaoDiaUtil,      tdPercentualSobreValorNominalDiaCorrido,
    tdPercentualSobreValorNominalDiaUtil, tdCancelamentoDesconto,
};
constexpr TCobCodigoJuros kJuros[] = {cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria};

enum class TAvalista {
  Nenhum, Completo, SemCidade, SoNome, SoDocumento, SemEndereco, SemCEP, CEPInvalido, SemUF, SoEndereco
};

struct TDesconto {
  TCobTipoDesconto Tipo = tdNaoConcederDesconto;
  std::int64_t DezMilesimos = 0;  // the amount or percentage
  bool ComData = true;
};

// What a title of the matrix holds besides the varying texts.
struct TVariante {
  QString Nome;
  TDesconto Descontos[3];
  std::int64_t AntecipacaoCentavos = 0;
  double Multa = 0;
  bool MultaFixa = false;
  int DiasMulta = 0;  // the fine charged from the due date plus these days
  int DiasProtesto = 0, DiasNegativacao = 0;
  TAvalista Avalista = TAvalista::Nenhum;
  bool Movimento31 = false;
  bool PedidoProtesto = false;  // movement 09
  int DiasJuros = 1;            // interest charged from the due date plus these days
};

std::vector<TVariante> Variantes() {
  std::vector<TVariante> v;
  for (bool m31 : {false, true}) {
    const QString mov = m31 ? QStringLiteral(" mov 31") : QString();
    for (int slot = 0; slot < 3; ++slot) {
      for (TCobTipoDesconto tipo : kTodos) {
        for (bool comData : {true, false}) {
          TVariante t;
          t.Nome = QStringLiteral("desconto %1 tipo %2%3%4").arg(slot + 1).arg(int(tipo)).arg(comData ? "" : " sem data", mov);
          t.Descontos[slot] = {tipo, tipo == tdCancelamentoDesconto ? 0 : 15000 + 10000 * slot, comData};
          t.Movimento31 = m31;
          v.push_back(t);
        }
      }
    }
    for (TCobTipoDesconto a : kTodos) {
      for (TCobTipoDesconto b : kTodos) {
        TVariante t;
        t.Nome = QStringLiteral("descontos tipos %1 e %2%3").arg(int(a)).arg(int(b)).arg(mov);
        t.Descontos[0] = {a, a == tdCancelamentoDesconto ? 0 : 25000, true};
        t.Descontos[1] = {b, b == tdCancelamentoDesconto ? 0 : 12500, true};
        t.Movimento31 = m31;
        v.push_back(t);
      }
    }
  }
  {
    TVariante t;
    t.Nome = QStringLiteral("três descontos percentuais");
    for (int k = 0; k < 3; ++k) t.Descontos[k] = {tdPercentualAteDataInformada, 30000 - 10000 * k, true};
    v.push_back(t);
    t.Nome = QStringLiteral("desconto de três casas");
    t.Descontos[0].DezMilesimos = 11250;
    v.push_back(t);
    t.Nome = QStringLiteral("desconto de 100 %");
    t.Descontos[0].DezMilesimos = 1000000;
    v.push_back(t);
    t.Nome = QStringLiteral("desconto de 150 %");
    t.Descontos[0].DezMilesimos = 1500000;
    v.push_back(t);
    t.Nome = QStringLiteral("desconto de 99,99 %");
    t.Descontos[0].DezMilesimos = 999900;
    v.push_back(t);
    t = {};
    t.Nome = QStringLiteral("desconto de 5,5553");
    t.Descontos[0] = {tdValorFixoAteDataInformada, 55553, true};
    v.push_back(t);
    t.Nome = QStringLiteral("desconto acima do documento");
    t.Descontos[0] = {tdValorFixoAteDataInformada, 50000000, true};
    v.push_back(t);
    for (int slot = 0; slot < 3; ++slot) {
      t = {};
      t.Nome = QStringLiteral("cancelamento do desconto %1 com valor mov 31").arg(slot + 1);
      t.Descontos[slot] = {tdCancelamentoDesconto, 15000, true};
      t.Movimento31 = true;
      v.push_back(t);
    }
    t = {};
    t.Nome = QStringLiteral("só desconto por antecipação");
    t.AntecipacaoCentavos = 35;
    v.push_back(t);
    t.Nome = QStringLiteral("desconto por antecipação com desconto 1");
    t.Descontos[0] = {tdValorFixoAteDataInformada, 10000, true};
    v.push_back(t);
  }
  const struct {
    const char* nome;
    double multa;
    bool fixa;
    int dias = 0;
  } multas[] = {{"multa 2 % do dia seguinte", 2, false, 1}, {"multa 2 % após 5 dias", 2, false, 5},{"multa 2 %", 2, false},      {"multa 2,5 %", 2.5, false},   {"multa 99,99 %", 99.99, false},
                {"multa 100 %", 100, false},  {"multa 150 %", 150, false},   {"multa 1,125 %", 1.125, false},
                {"multa 2,125 %", 2.125, false}, {"multa 99,995 %", 99.995, false}, {"multa 99,994 %", 99.994, false},
                {"multa R$ 2,00", 2, true},   {"multa fixa zero", 0, true}};
  for (const auto& m : multas) {
    TVariante t;
    t.Nome = QString::fromUtf8(m.nome);
    t.Multa = m.multa;
    t.MultaFixa = m.fixa;
    t.DiasMulta = m.dias;
    v.push_back(t);
  }
  const struct {
    int protesto, negativacao;
  } prazos[] = {{3, 0}, {30, 0}, {99, 0}, {100, 0}, {1, 0}, {2, 0}, {0, 3},
                {0, 10}, {0, 99}, {0, 100}, {0, 1}, {0, 2}, {5, 10}, {10, 5}, {-2, 0}, {0, -5}};
  for (const auto& p : prazos) {
    TVariante t;
    t.Nome = QStringLiteral("protesto %1 negativação %2").arg(p.protesto).arg(p.negativacao);
    t.DiasProtesto = p.protesto;
    t.DiasNegativacao = p.negativacao;
    v.push_back(t);
  }
  for (int dias : {1, 2, 5, 120, -2}) {
    TVariante t;
    t.Nome = QStringLiteral("pedido de protesto %1").arg(dias);
    t.DiasProtesto = dias;
    t.PedidoProtesto = true;
    v.push_back(t);
  }
  for (int dias : {0, 2, 10}) {
    TVariante t;
    t.Nome = QStringLiteral("juros a partir de %1 dias").arg(dias);
    t.DiasJuros = dias;
    v.push_back(t);
  }
  for (TAvalista a : {TAvalista::Completo, TAvalista::SemCidade, TAvalista::SoNome, TAvalista::SoDocumento,
                      TAvalista::SemEndereco, TAvalista::SemCEP, TAvalista::CEPInvalido,
                      TAvalista::SemUF, TAvalista::SoEndereco}) {
    TVariante t;
    t.Nome = QStringLiteral("avalista %1").arg(int(a));
    t.Avalista = a;
    v.push_back(t);
  }
  return v;
}

const cob::TDateTime kVencimento = EncodeDate(2024, 8, 20);

// Which titles of the matrix carry an abatement and which charge interest
// (Preencher).
bool ComAbatimento(int AIndice) { return AIndice % 6 == 0; }
bool ComJuros(int AIndice) { return AIndice % 5 != 4; }

// Ten-thousandths as whole cents, a half going to the even cent.
std::int64_t CentavosPar(std::int64_t ADezMilesimos) {
  std::int64_t centavos = ADezMilesimos / 100;
  const std::int64_t resto = ADezMilesimos % 100;
  if (resto > 50 || (resto == 50 && centavos % 2)) ++centavos;
  return centavos;
}

void Avalista(TCobSacado* ASacado, TAvalista AAvalista, int AIndice) {
  if (AAvalista == TAvalista::Nenhum) return;
  TCobSacadoAvalista* a = ASacado->SacadoAvalista();
  const bool empresa = AIndice % 2 == 0;
  a->SetPessoa(empresa ? pJuridica : pFisica);
  const bool endereco = AAvalista == TAvalista::SoEndereco;
  if (AAvalista != TAvalista::SoDocumento && !endereco)
    a->SetNomeAvalista(QStringLiteral("Açougue São Jorge %1").arg(AIndice));
  if (AAvalista != TAvalista::SoNome && !endereco)
    a->SetCNPJCPF(empresa ? QStringLiteral("11.444.777/0001-61") : QStringLiteral("529.982.247-25"));
  if (AAvalista == TAvalista::SoNome || AAvalista == TAvalista::SoDocumento) return;
  if (AAvalista != TAvalista::SemEndereco) a->SetLogradouro(QStringLiteral("Avenida Łukasz Straße"));
  a->SetNumero(QString::number(AIndice));
  a->SetBairro(QStringLiteral("Praia de Belas"));
  a->SetComplemento(QStringLiteral("Sala 3"));
  if (AAvalista != TAvalista::SemCidade) a->SetCidade(QStringLiteral("Porto Alegre"));
  if (AAvalista != TAvalista::SemUF) a->SetUF(QStringLiteral("RS"));
  if (AAvalista == TAvalista::CEPInvalido)
    a->SetCEP(QStringLiteral("9016"));
  else if (AAvalista != TAvalista::SemCEP)
    a->SetCEP(QStringLiteral("90160-093"));
}

void Preencher(TCobTitulo* t, const TVariante& AVariante, int i, bool ABancoEmite) {
  t->SetNumeroDocumento(QStringLiteral("Nº%1").arg(i));
  if (i % 2) t->SetSeuNumero(QStringLiteral("Ação-%1").arg(i));
  t->SetNossoNumero(ABancoEmite && i % 3 == 0 ? QString() : QString::number(i % 99999 + 1));
  t->SetVencimento(kVencimento);
  t->setValorDocumento(Money::FromCentavos(100000 + 37 * i));
  const TCobCodigoJuros juros = kJuros[i % std::size(kJuros)];
  t->SetCodigoMoraJuros(juros);
  if (ComJuros(i)) {
    t->SetValorMoraJuros(juros == cjTaxaMensal || juros == cjTaxaDiaria ? 1.5 : 0.35);
    t->SetDataMoraJuros(kVencimento + AVariante.DiasJuros);
  }
  if (AVariante.Movimento31) t->OcorrenciaOriginal()->SetTipo(toRemessaOutrasOcorrencias);
  if (AVariante.PedidoProtesto) t->OcorrenciaOriginal()->SetTipo(toRemessaProtestar);
  const cob::TDateTime datas[] = {kVencimento - 5, kVencimento - 3, kVencimento - 1};
  for (int k = 0; k < 3; ++k) {
    const TDesconto& d = AVariante.Descontos[k];
    const Money valor = Money::FromTenThousandths(d.DezMilesimos);
    const cob::TDateTime data = d.ComData ? datas[k] : 0;
    if (k == 0) {
      t->SetTipoDesconto(d.Tipo), t->SetValorDesconto(valor), t->SetDataDesconto(data);
    } else if (k == 1) {
      t->SetTipoDesconto2(d.Tipo), t->SetValorDesconto2(valor), t->SetDataDesconto2(data);
    } else {
      t->SetTipoDesconto3(d.Tipo), t->SetValorDesconto3(valor), t->SetDataDesconto3(data);
    }
  }
  t->SetValorDescontoAntDia(Money::FromCentavos(AVariante.AntecipacaoCentavos));
  t->SetPercentualMulta(AVariante.Multa);
  t->SetMultaValorFixo(AVariante.MultaFixa);
  if (AVariante.Multa > 0) t->SetDataMulta(kVencimento + AVariante.DiasMulta);
  if (AVariante.DiasProtesto) t->SetDataProtesto(kVencimento + AVariante.DiasProtesto);
  if (AVariante.DiasNegativacao) t->SetDataNegativacao(kVencimento + AVariante.DiasNegativacao);
  if (ComAbatimento(i)) t->SetValorAbatimento(Money::FromCentavos(500));
  if (i % 7 == 3) {
    t->SetTipoImpressao(tipCarne);
    t->SetParcela(1 + i % 12);
    t->SetTotalParcelas(12);
  }
  t->QrCode()->SettxId(QStringLiteral("SindTx%1aBcD").arg(i));
  if (i % 3 == 0) t->Mensagem() << QStringLiteral("Contribuição de julho – não receber após o vencimento");
  if (i % 4 == 0) t->Informativo() << QStringLiteral("Atenção: dúvidas na secretaria") << QStringLiteral("Fim");
  TCobSacado* s = t->Sacado();
  const bool empresa = i % 2 == 1;
  s->SetPessoa(empresa ? pJuridica : pFisica);
  s->SetCNPJCPF(empresa ? QStringLiteral("34.567.890/0001-23") : QStringLiteral("123.456.789-09"));
  s->SetNomeSacado(empresa ? QStringLiteral("Comércio de Peças Ltda") : QStringLiteral("José da Conceição"));
  s->SetLogradouro(QStringLiteral("Rua 1º de Maio “Fundos”"));
  s->SetBairro(QStringLiteral("Três Figueiras"));
  s->SetCidade(QStringLiteral("Ijuí"));
  Avalista(s, AVariante.Avalista, i);
}

bool Dado(const TDesconto& d) { return d.Tipo == tdCancelamentoDesconto || d.DezMilesimos > 0; }

// The CNAB 240 code the manual gives a discount: "0" none, 1 fixed, 2
// percentage, 3 per calendar day, 7 cancel; empty for a kind without one.
QString Codigo240(const TDesconto& d) {
  if (!Dado(d)) return QStringLiteral("0");
  switch (d.Tipo) {
    case tdNaoConcederDesconto:
    case tdValorFixoAteDataInformada: return QStringLiteral("1");
    case tdPercentualAteDataInformada: return QStringLiteral("2");
    case tdValorAntecipacaoDiaCorrido: return QStringLiteral("3");
    case tdCancelamentoDesconto: return QStringLiteral("7");
    default: return {};
  }
}

// The CNAB 400 kind (018) of a discount: "A" fixed, "B" percentage; empty
// for a kind the title record has no place for.
QString Letra400(const TDesconto& d) {
  if (d.Tipo == tdCancelamentoDesconto) return {};
  if (!Dado(d)) return QStringLiteral("A");
  switch (d.Tipo) {
    case tdNaoConcederDesconto:
    case tdValorFixoAteDataInformada: return QStringLiteral("A");
    case tdPercentualAteDataInformada: return QStringLiteral("B");
    default: return {};
  }
}

bool AvalistaIncompleto(TAvalista a) {
  return a == TAvalista::SoNome || a == TAvalista::SoDocumento || a == TAvalista::SemEndereco ||
         a == TAvalista::SemCEP || a == TAvalista::CEPInvalido || a == TAvalista::SemUF || a == TAvalista::SoEndereco;
}

// Whether the manual leaves the bank no way to read the title as it means.
// AIndice is the title's place in the matrix (Preencher).
bool Recusado(const TVariante& t, TCobLayoutRemessa ALayout, bool ATipoC, int AIndice) {
  // The fine is a percentage under 100 once rounded to two decimals.
  if (t.Multa > 0 && (t.MultaFixa || CentavosPar(std::llround(t.Multa * 10000)) >= 10000)) return true;
  if (t.Multa > 0 && t.DiasMulta > 1) return true;  // the bank charges it from the day after the due date
  // A type C protest request carries no term: its protest date is not read.
  const bool semPrazo = ALayout == c400 && ATipoC && t.PedidoProtesto;
  const int p = semPrazo ? 0 : t.DiasProtesto, n = t.DiasNegativacao;
  if (p < 0 || n < 0) return true;  // a date before the due date is no term
  if (p > 99 || n > 99 || p == 1 || p == 2 || n == 1 || n == 2 || (p && n)) return true;
  if (ALayout == c240) {
    // Segment Q carries the guarantor's number, which must be one; no
    // segment has a field for the per-day discount of CNAB 400's 083-092.
    if (t.AntecipacaoCentavos) return true;
    int dados = 0;
    bool porDia = false;
    for (const TDesconto& d : t.Descontos) {
      const QString codigo = Codigo240(d);
      if (codigo.isEmpty()) return true;
      if (codigo == QLatin1String("7") && !t.Movimento31) return true;
      if ((codigo == QLatin1String("1") || codigo == QLatin1String("2")) && !d.ComData) return true;
      dados += codigo != QLatin1String("0");
      porDia = porDia || codigo == QLatin1String("3");
    }
    return porDia && dados > 1;
  }
  // 161-173 is interest per day late: the bank charges from the day after
  // the due date.
  if (ComJuros(AIndice) && t.DiasJuros > 1) return true;
  for (const TDesconto& d : t.Descontos)
    if (Letra400(d).isEmpty()) return true;
  for (int k = 1; k < 3; ++k) {
    const TDesconto& d = t.Descontos[k];
    if (!Dado(d)) continue;
    if (!Dado(t.Descontos[0]) || Letra400(d) != Letra400(t.Descontos[0]) || !d.ComData) return true;
  }
  const bool algumDesconto = Dado(t.Descontos[0]) || Dado(t.Descontos[1]) || Dado(t.Descontos[2]);
  if (t.AntecipacaoCentavos && algumDesconto) return true;
  // The type C record has no term fields and no abatement field.
  if (ATipoC && (p || n || ComAbatimento(AIndice))) return true;
  return AvalistaIncompleto(t.Avalista);
}

QString Centavos(std::int64_t ADezMilesimos, int ALargura) {
  return QStringLiteral("%1").arg(CentavosPar(ADezMilesimos), ALargura, 10, QLatin1Char('0'));
}

// The faults of a written title's fields against what it holds: the title
// record (CNAB 400) or segments P and R (CNAB 240) given.
QStringList Significado(const TVariante& t, TCobLayoutRemessa ALayout, const QString& ATitulo, const QString& AR,
                        bool ARegistro7, bool ARegistro6) {
  QStringList falhas;
  const auto igual = [&](const QString& AOnde, const QString& AVisto, const QString& AEsperado) {
    if (AVisto != AEsperado) falhas << QStringLiteral("%1: [%2], esperado [%3]").arg(AOnde, AVisto, AEsperado);
  };
  const QString multa = Centavos(static_cast<std::int64_t>(std::llround(t.Multa * 10000)), 15);
  if (ALayout == c240) {
    const int posicoes[] = {142, 18, 42};
    for (int k = 0; k < 3; ++k) {
      const QString& linha = k == 0 ? ATitulo : AR;
      const TDesconto& d = t.Descontos[k];
      const QString codigo = Codigo240(d);
      igual(QStringLiteral("código do desconto %1").arg(k + 1), linha.mid(posicoes[k] - 1, 1), codigo);
      // A cancelling goes with the amount the title gives it.
      const bool leva = codigo == QLatin1String("1") || codigo == QLatin1String("2") || codigo == QLatin1String("3") ||
                        codigo == QLatin1String("7");
      igual(QStringLiteral("valor do desconto %1").arg(k + 1), linha.mid(posicoes[k] + 8, 15),
            Centavos(leva ? d.DezMilesimos : 0, 15));
      if (codigo == QLatin1String("1") || codigo == QLatin1String("2"))
        igual(QStringLiteral("data do desconto %1").arg(k + 1), linha.mid(posicoes[k], 8),
              cob::FormatDateTime(QStringLiteral("ddmmyyyy"), kVencimento - (k == 0 ? 5 : k == 1 ? 3 : 1)));
    }
    igual(QStringLiteral("multa"), AR.mid(74, 15), t.Multa > 0 ? multa : QString(15, u'0'));
    const QString protesto = t.DiasProtesto ? QStringLiteral("1%1").arg(t.DiasProtesto, 2, 10, QLatin1Char('0'))
                             : t.DiasNegativacao ? QStringLiteral("8%1").arg(t.DiasNegativacao, 2, 10, QLatin1Char('0'))
                                                 : QStringLiteral("300");
    igual(QStringLiteral("protesto/negativação"), ATitulo.mid(220, 3), protesto);
    return falhas;
  }
  igual(QStringLiteral("tipo do desconto"), ATitulo.mid(17, 1), Letra400(t.Descontos[0]));
  igual(QStringLiteral("valor do desconto 1"), ATitulo.mid(179, 13), Centavos(t.Descontos[0].DezMilesimos, 13));
  igual(QStringLiteral("desconto por antecipação"), ATitulo.mid(82, 10), Centavos(t.AntecipacaoCentavos * 100, 10));
  igual(QStringLiteral("multa"), ATitulo.mid(92, 4), multa.right(4));
  const auto instrucao = [](int ADias) {
    return ADias ? QStringLiteral("06%1").arg(ADias, 2, 10, QLatin1Char('0')) : QStringLiteral("0000");
  };
  if (ATitulo.mid(1, 1) == QLatin1String("A")) {
    igual(QStringLiteral("protesto"), ATitulo.mid(156, 4), instrucao(t.DiasProtesto));
    igual(QStringLiteral("negativação"), ATitulo.mid(192, 4), instrucao(t.DiasNegativacao));
  }
  if (ARegistro7 != (Dado(t.Descontos[1]) || Dado(t.Descontos[2]))) falhas << QStringLiteral("registro 7");
  if (ARegistro6 != (t.Avalista != TAvalista::Nenhum)) falhas << QStringLiteral("registro 6");
  return falhas;
}

struct TArquivo {
  const char* nome;
  TCobLayoutRemessa layout;
  const char* modalidade;
  bool pix;
  TCobResponEmissao emissao;
};

TEST(SicrediLayoutManual, CadaTituloDeUmaMatrizEscritoComoOBancoLeOuRecusadoNomeandoO) {
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 10, 10, 30, 0));
  const TArquivo arquivos[] = {
      {"400 tipo A", c400, "1", false, tbCliEmite},
      {"400 tipo A com PIX, o banco emite", c400, "1", true, tbBancoEmite},
      {"400 tipo C", c400, "3", false, tbCliEmite},
      {"400 tipo C com PIX", c400, "3", true, tbCliEmite},
      {"240", c240, "1", false, tbCliEmite},
      {"240 com PIX, o banco emite", c240, "1", true, tbBancoEmite},
      {"240 tipo C com PIX", c240, "3", true, tbCliEmite},
  };
  const std::vector<TVariante> variantes = Variantes();
  for (const TArquivo& a : arquivos) {
    SCOPED_TRACE(a.nome);
    const bool tipoC = QLatin1String(a.modalidade) != QLatin1String("1");
    TCobBoleto boleto;
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    boleto.Cedente()->SetModalidade(QString::fromLatin1(a.modalidade));
    boleto.Cedente()->SetResponEmissao(a.emissao);
    if (a.pix) boleto.Cedente()->PIX()->SetChave(QStringLiteral("pix@sindicato.org.br"));
    boleto.SetLayoutRemessa(a.layout);
    boleto.SetRemoveAcentosArqRemessa(false);  // the writers strip accents whatever it says
    for (std::size_t i = 0; i < variantes.size(); ++i)
      Preencher(teste::NovoTitulo(boleto), variantes[i], static_cast<int>(i), a.emissao == tbBancoEmite);

    // Each title alone first: refused, naming its document, exactly as the
    // manual has it.
    std::vector<const TVariante*> escritos;
    int recusados = 0;
    for (int i = boleto.ListadeBoletos()->Count() - 1; i >= 0; --i) {
      TCobTitulo* titulo = boleto.ListadeBoletos()->Items(i);
      const TVariante& v = variantes[i];
      QString recusa;
      try {
        QStringList rascunho;
        if (a.layout == c240)
          boleto.Banco()->GerarRegistroTransacao240(titulo);
        else
          boleto.Banco()->GerarRegistroTransacao400(titulo, rascunho);
      } catch (const ECobException& e) {
        recusa = e.Mensagem();
      }
      EXPECT_EQ(!recusa.isEmpty(), Recusado(v, a.layout, tipoC, i)) << v.Nome.toStdString() << ": "
                                                                    << recusa.toStdString();
      if (recusa.isEmpty()) continue;
      ++recusados;
      EXPECT_TRUE(recusa.contains(QStringLiteral("\"%1\"").arg(titulo->NumeroDocumento())))
          << v.Nome.toStdString() << ": " << recusa.toStdString();
      boleto.ListadeBoletos()->Delete(i);
    }
    for (std::size_t i = 0; i < variantes.size(); ++i)
      if (!Recusado(variantes[i], a.layout, tipoC, static_cast<int>(i))) escritos.push_back(&variantes[i]);
    ASSERT_EQ(static_cast<int>(escritos.size()), boleto.ListadeBoletos()->Count());
    EXPECT_GT(recusados, 50);
    EXPECT_GT(escritos.size(), 25u);

    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(7, &saida);
    const QStringList linhas = cob::LinesFromBytes(saida.data());
    const QStringList falhas = a.layout == c400 ? manual::ConferirArquivo400(linhas, true)
                                                : manual::ConferirArquivo240(linhas, !a.pix);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 20).join(QLatin1Char('\n')).toStdString();

    // What each written title's fields say.
    std::size_t proximo = 0;
    for (int i = 0; i < linhas.size(); ++i) {
      const QString& l = linhas[i];
      const bool inicio = a.layout == c400 ? i > 0 && l.startsWith(u'1') : l.mid(7, 1) == QLatin1String("3") &&
                                                                                  l.mid(13, 1) == QLatin1String("P");
      if (!inicio) continue;
      ASSERT_LT(proximo, escritos.size());
      const TVariante& v = *escritos[proximo++];
      bool registro7 = false, registro6 = false;
      for (int j = i + 1; j < linhas.size() && !linhas[j].startsWith(u'1') && !linhas[j].startsWith(u'9'); ++j) {
        registro7 = registro7 || linhas[j].startsWith(u'7');
        registro6 = registro6 || linhas[j].startsWith(u'6');
      }
      const QStringList significado =
          Significado(v, a.layout, l, a.layout == c240 ? linhas.value(i + 2) : QString(), registro7, registro6);
      EXPECT_TRUE(significado.isEmpty()) << v.Nome.toStdString() << ": "
                                         << significado.join(QStringLiteral("; ")).toStdString();
    }
    EXPECT_EQ(proximo, escritos.size());
  }
}

// The checker finds an abatement in the type C record's filler (193-218
// are zeros, manual 9.3), which the bank would not read.
TEST(SicrediLayoutManual, OConferidorAchaAbatimentoNoTipoC) {
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 10, 10, 30, 0));
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  teste::PreencherCedente(*boleto.Cedente());
  boleto.Cedente()->SetModalidade(QStringLiteral("3"));
  teste::NovoTitulo(boleto)->SetNossoNumero(QStringLiteral("77"));
  QBuffer saida;
  saida.open(QIODevice::WriteOnly);
  boleto.GerarRemessaStream(1, &saida);
  QStringList linhas = cob::LinesFromBytes(saida.data());
  ASSERT_EQ(manual::ConferirArquivo400(linhas, true), QStringList());
  linhas[1].replace(214, 4, QStringLiteral("1250"));
  const QString falhas = manual::ConferirArquivo400(linhas, true).join(QLatin1Char('\n'));
  EXPECT_TRUE(falhas.contains(QStringLiteral("linha 2 (1C): Filler (197-218) [0000000000000000001250]")))
      << falhas.toStdString();
}

}  // namespace
