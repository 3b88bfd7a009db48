#include "boleto/cnab/TituloRemessa.h"

#include <cmath>

#include "boleto/barras/CodigoBarras.h"
#include "boleto/base/BrFormat.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobTitulo.h"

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

void ChecarTituloParaRemessa(const TCobTitulo& ATitulo) {
  ChecarVencimentoDoTitulo(ATitulo);
  for (const TValorDoTitulo& v : kValoresDoTitulo) {
    if (v.Dinheiro) {
      const Money valor = (ATitulo.*v.Dinheiro)();
      if (valor < Money())
        RecusarTitulo(ATitulo, CobErros::kCampoValorNegativo.arg(QString::fromUtf8(v.Nome), FormatFloatBr(valor)));
    } else {
      const double valor = (ATitulo.*v.Real)();
      // NaN and an infinity are no amount: they are shown as they are.
      if (!std::isfinite(valor))
        RecusarTitulo(ATitulo, CobErros::kCampoValorNaoNumerico.arg(QString::fromUtf8(v.Nome), QString::number(valor)));
      if (valor < 0)
        RecusarTitulo(ATitulo, CobErros::kCampoValorNegativo.arg(QString::fromUtf8(v.Nome), FormatFloatBr(valor)));
    }
  }
}

}  // namespace cob
