#include "boleto/cnab/Retorno.h"

#include <cmath>
#include <limits>

#include "boleto/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob::cnab {

const QString& LinhaDoRetorno(const QStringList& ARetorno, int AIndice) {
  if (AIndice < 0 || AIndice >= ARetorno.size())
    throw ECobException(CobErros::kIndiceListaForaDosLimites + QString::number(AIndice));
  return ARetorno.at(AIndice);
}

int LerInteiro(const QString& ATexto, int ADefault) { return StrToIntDef(ATexto, ADefault); }

Money LerValor(const QString& ATexto) {
  std::int64_t centavos = 0;
  if (TryStrToInt64(ATexto, centavos)) {
    // A field holds at most 15 digits; anything that would not fit as money
    // is no amount.
    constexpr std::int64_t kMaximo = std::numeric_limits<std::int64_t>::max() / 100;
    return centavos > kMaximo || centavos < -kMaximo ? Money() : Money::FromCentavos(centavos);
  }
  Money valor;
  if (!Money::TryParse(ATexto, valor)) return Money();
  // Divided by 100, to four decimals, halves to the even neighbour.
  const std::int64_t v = valor.TenThousandths();
  std::int64_t q = v / 100;
  const std::int64_t resto = v % 100 < 0 ? -(v % 100) : v % 100;
  if (resto > 50 || (resto == 50 && q % 2 != 0)) q += v < 0 ? -1 : 1;
  return Money::FromTenThousandths(q);
}

double LerValorDouble(const QString& ATexto) {
  bool ok = false;
  const double valor = ATexto.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(valor)) return 0;
  return valor / 100;
}

TDateTime LerData(const QString& ADia, const QString& AMes, const QString& AAno) {
  return StrToDateDef(ADia + u'/' + AMes + u'/' + AAno, 0);
}

}  // namespace cob::cnab
