// The beneficiary's cooperative, posto and code as every Sicredi number
// carries them: the nosso número's check digit, the barcode's free field,
// the printed beneficiary-code field, the remittance records and the
// remittance file name all take them from here, so that the slip and the
// files never disagree and none of them carries a number cut to its width.
#include <QLatin1StringView>
#include <algorithm>
#include <iterator>

#include "banks/CobBancoSicredi.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobCedente.h"

namespace {

using TCampo = TCobBancoSicredi::TCampoBeneficiario;

struct TRegraCampo {
  TCampo Campo;
  const char* Nome;         // in words, as the refusal opens
  const char* Propriedade;  // the beneficiary's property that holds it
  int Largura;
  bool ZeroPermitido;       // zeros, or no digit at all, are a value of it
  const char* Aceita;       // the digits it takes, as the refusal names them
};

constexpr TRegraCampo kRegras[] = {
    {TCampo::Agencia, "Cooperativa", "Agencia", 4, false, "de 1 a 4 dígitos"},
    {TCampo::Posto, "Posto da cooperativa", "AgenciaDigito", 2, true, "até 2 dígitos"},
    {TCampo::Codigo, "Código do beneficiário", "CodigoCedente", 5, false, "de 1 a 5 dígitos"},
};
static_assert(std::size(kRegras) == 3);

const TRegraCampo& Regra(TCampo ACampo) {
  for (const TRegraCampo& r : kRegras) {
    if (r.Campo == ACampo) return r;
  }
  return kRegras[0];
}

bool SoZeros(QStringView ADigitos) {
  return std::all_of(ADigitos.begin(), ADigitos.end(), [](QChar c) { return c == u'0'; });
}

// The digits of the value that are the number: blanks around it (any
// Unicode space, the no-break one of a copied cell among them) and the
// leading zeros beyond the width dropped. Raises for the rest, and for a
// cooperative or code of zeros: it names no one, as the empty value that
// would print the same.
QStringView Digitos(const TRegraCampo& ARegra, QStringView AValor) {
  QStringView digitos = AValor.trimmed();
  while (digitos.size() > ARegra.Largura && digitos.front() == u'0') digitos = digitos.sliced(1);
  if (!cob::SoDigitos(digitos) || digitos.size() > ARegra.Largura || (!ARegra.ZeroPermitido && SoZeros(digitos))) {
    throw ECobException(CobErros::kCampoBeneficiarioSicredi.arg(
        QString::fromUtf8(ARegra.Nome), QLatin1StringView(ARegra.Propriedade), AValor.toString(),
        QString::number(ARegra.Largura), QString::fromUtf8(ARegra.Aceita)));
  }
  return digitos;
}

QStringView ValorDe(const TCobCedente& ACedente, TCampo ACampo) {
  switch (ACampo) {
    case TCampo::Agencia: return ACedente.Agencia();
    case TCampo::Posto: return ACedente.AgenciaDigito();
    case TCampo::Codigo: break;
  }
  return ACedente.CodigoCedente();
}

}  // namespace

void TCobBancoSicredi::AcrescentarCampoBeneficiario(QString& ADestino, TCampoBeneficiario ACampo,
                                                    QStringView AValor) {
  const TRegraCampo& regra = Regra(ACampo);
  const QStringView digitos = Digitos(regra, AValor);
  for (qsizetype i = digitos.size(); i < regra.Largura; ++i) ADestino += QLatin1Char('0');
  ADestino += digitos;
}

QString TCobBancoSicredi::CampoBeneficiario(TCampoBeneficiario ACampo, QStringView AValor) {
  QString campo;
  AcrescentarCampoBeneficiario(campo, ACampo, AValor);
  return campo;
}

void TCobBancoSicredi::AcrescentarCampoBeneficiario(QString& ADestino, TCampoBeneficiario ACampo) const {
  AcrescentarCampoBeneficiario(ADestino, ACampo, ValorDe(*Cedente(), ACampo));
}

QString TCobBancoSicredi::CampoBeneficiario(TCampoBeneficiario ACampo) const {
  return CampoBeneficiario(ACampo, ValorDe(*Cedente(), ACampo));
}

void TCobBancoSicredi::ChecarBeneficiario() const {
  for (const TRegraCampo& r : kRegras) Digitos(r, ValorDe(*Cedente(), r.Campo));
}
