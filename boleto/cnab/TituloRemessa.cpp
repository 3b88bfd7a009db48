#include "boleto/cnab/TituloRemessa.h"

#include <QLocale>
#include <cmath>

#include "boleto/barras/CodigoBarras.h"
#include "boleto/base/BrFormat.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Juros.h"

namespace cob {

namespace {

// The amounts of a title that a remittance may carry, by property name.
struct TValorDoTitulo {
  const char* Nome;
  Money (TCobTitulo::*Dinheiro)() const;
  double (TCobTitulo::*Real)() const;
};

constexpr TValorDoTitulo kValoresDoTitulo[] = {
    {"ValorDocumento", &TCobTitulo::ValorDocumento, nullptr},
    {"ValorAbatimento", &TCobTitulo::ValorAbatimento, nullptr},
    {"ValorDesconto", &TCobTitulo::ValorDesconto, nullptr},
    {"ValorDesconto2", &TCobTitulo::ValorDesconto2, nullptr},
    {"ValorDesconto3", &TCobTitulo::ValorDesconto3, nullptr},
    {"ValorDescontoAntDia", &TCobTitulo::ValorDescontoAntDia, nullptr},
    {"ValorMoraJuros", nullptr, &TCobTitulo::ValorMoraJuros},
    {"PercentualMulta", nullptr, &TCobTitulo::PercentualMulta},
    {"ValorIOF", &TCobTitulo::ValorIOF, nullptr},
    {"ValorOutrasDespesas", &TCobTitulo::ValorOutrasDespesas, nullptr},
    {"ValorMinPagamento", &TCobTitulo::ValorMinPagamento, nullptr},
    {"ValorMaxPagamento", &TCobTitulo::ValorMaxPagamento, nullptr},
};

// A value shown with more decimals than this keeps the general form.
constexpr qsizetype kMaisDecimaisMostrados = 17;

// True when the value reads as whole cents within what Money holds.
bool CabeEmCentavos(double AValor) {
  if (!std::isfinite(AValor)) return false;
  if (AValor > -9e14 && AValor < 9e14) return true;  // well within Money
  try {
    Money::FromCentavos(ToCentavos(AValor));
  } catch (const ECobException&) {
    return false;
  }
  return true;
}

[[noreturn]] void RecusarTitulo(const TCobTitulo& ATitulo, const QString& AMotivo) {
  throw ECobException(CobErros::kRegistroDoTitulo.arg(ATitulo.NumeroDocumento(), AMotivo));
}

}  // namespace

QString ValorMostrado(double AValor) {
  if (CabeEmCentavos(AValor)) {
    // The shortest decimals that read back as this very double, in the
    // Brazilian form: points between thousands, a comma, two decimals at
    // least.
    const QString curto = QString::number(AValor, 'f', QLocale::FloatingPointShortest);
    const qsizetype ponto = curto.indexOf(u'.');
    const QString decimais = ponto < 0 ? QString() : curto.mid(ponto + 1);
    if (decimais.size() <= kMaisDecimaisMostrados) {
      const bool negativo = AValor < 0;  // -0 shows as 0,00
      const qsizetype sinal = curto.startsWith(u'-') ? 1 : 0;
      QString inteiro = curto.mid(sinal, (ponto < 0 ? curto.size() : ponto) - sinal);
      for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, u'.');
      return (negativo ? QStringLiteral("-") : QString()) + inteiro + u',' + decimais.leftJustified(2, u'0');
    }
  }
  return QString::number(AValor, 'g', 17).replace(u'.', u',');
}

QString ValorMostrado(Money AValor) { return FormatFloatBr(AValor, QStringLiteral(",0.00##")); }

void ChecarVencimentoDoTitulo(const TCobTitulo& ATitulo) {
  if (VencimentoNoFator(ATitulo.Vencimento())) return;
  try {
    ChecarVencimentoNoFator(ATitulo.Vencimento());
  } catch (const ECobException& e) {
    RecusarTitulo(ATitulo, e.Mensagem());
  }
}

TJuros ChecarTituloParaRemessa(const TCobTitulo& ATitulo) {
  ChecarVencimentoDoTitulo(ATitulo);
  for (const TValorDoTitulo& v : kValoresDoTitulo) {
    if (v.Dinheiro) {
      const Money valor = (ATitulo.*v.Dinheiro)();
      if (valor < Money())
        RecusarTitulo(ATitulo,
                      CobErros::kCampoValorNegativo.arg(QString::fromUtf8(v.Nome), ValorMostrado(valor)));
    } else {
      const double valor = (ATitulo.*v.Real)();
      // The name is made only for a refusal.
      const auto nome = [&v] { return QString::fromUtf8(v.Nome); };
      // NaN is no number at all.
      if (std::isnan(valor))
        RecusarTitulo(ATitulo, CobErros::kCampoValorNaoNumerico.arg(nome(), ValorMostrado(valor)));
      if (valor < 0) RecusarTitulo(ATitulo, CobErros::kCampoValorNegativo.arg(nome(), ValorMostrado(valor)));
      if (!CabeEmCentavos(valor))
        RecusarTitulo(ATitulo, CobErros::kCampoValorForaDoIntervalo.arg(nome(), ValorMostrado(valor)));
    }
  }
  // The charge per day the writers send is worked out from the rate and the
  // document's amount: a rate that fits can still give none.
  if (ATitulo.ValorMoraJuros() == 0) return JurosDoTitulo(ATitulo);  // no charge: nothing to refuse
  try {
    return JurosDoTitulo(ATitulo);
  } catch (const ECobException&) {
    RecusarTitulo(ATitulo, CobErros::kCampoValorForaDoIntervalo.arg(QStringLiteral("ValorMoraJuros"),
                                                                    ValorMostrado(ATitulo.ValorMoraJuros())));
  }
}

}  // namespace cob
