#pragma once
// Helpers shared by the INI document tests.
#include <QString>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/Money.h"
#include "support/Mensagem.h"

namespace teste {

inline QString ArquivoIni(const char* ANome) {
  return QStringLiteral(QUELVARO_TEST_DATA "/ini/") + QString::fromUtf8(ANome);
}


// One property compared as text: the row's name appears in a failure.
struct Campo {
  const char* nome;
  QString obtido;
  QString esperado;
};

inline void ConferirCampos(const std::vector<Campo>& ACampos) {
  for (const Campo& c : ACampos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(c.obtido, c.esperado);
  }
}

// Values as text for comparison rows.
inline QString N(double AValor) { return QString::number(AValor, 'g', 15); }
inline QString D(cob::TDateTime AValor) { return cob::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), AValor); }
inline QString M(cob::Money AValor) { return AValor.ToString(); }

// The moment the tests fix as "now".
inline const cob::TDateTime kAgora = cob::EncodeDateTime(2024, 7, 10, 14, 30, 15);

}  // namespace teste
