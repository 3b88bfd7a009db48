#include "boleto/cnab/TituloRemessa.h"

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

// A refused amount as the message shows it: in reais, with the decimals
// beyond the cent that it has ("-150,50", "-0,004"), so a fraction of a
// cent below zero never shows as "0,00".
const QString kMostrado = QStringLiteral(",0.00##");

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
                      CobErros::kCampoValorNegativo.arg(QString::fromUtf8(v.Nome), FormatFloatBr(valor, kMostrado)));
    } else {
      const double valor = (ATitulo.*v.Real)();
      // The name is made only for a refusal.
      const auto nome = [&v] { return QString::fromUtf8(v.Nome); };
      // NaN is no number at all; a negative too small for the ten-thousandth
      // and an infinity are shown by their own digits.
      if (std::isnan(valor))
        RecusarTitulo(ATitulo, CobErros::kCampoValorNaoNumerico.arg(nome(), QString::number(valor)));
      const auto texto = [valor] {
        const QString reais = std::isfinite(valor) ? FormatFloatBr(valor, kMostrado) : QString();
        return reais.startsWith(u'-') ? reais : QString::number(valor, 'g', 17);
      };
      if (valor < 0) RecusarTitulo(ATitulo, CobErros::kCampoValorNegativo.arg(nome(), texto()));
      if (!CabeEmCentavos(valor))
        RecusarTitulo(ATitulo, CobErros::kCampoValorForaDoIntervalo.arg(nome(), QString::number(valor, 'g', 17)));
    }
  }
  // The charge per day the writers send is worked out from the rate and the
  // document's amount: a rate that fits can still give none.
  if (ATitulo.ValorMoraJuros() == 0) return JurosDoTitulo(ATitulo);  // no charge: nothing to refuse
  try {
    return JurosDoTitulo(ATitulo);
  } catch (const ECobException&) {
    RecusarTitulo(ATitulo, CobErros::kCampoValorForaDoIntervalo.arg(
                               QStringLiteral("ValorMoraJuros"), QString::number(ATitulo.ValorMoraJuros(), 'g', 17)));
  }
}

}  // namespace cob
