#include <gtest/gtest.h>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/cnab/Retorno.h"

namespace {

// An amount field read as cents, checked digit by digit as it is summed:
// as wide a field as a file may hold is read exactly or refused naming the
// line and the field, never wrapped round.
TEST(RetornoValor, AmountsAreReadExactlyOrRefusedWhateverTheirWidth) {
  struct Caso {
    const char* texto;
    const char* lido;  // ten-thousandths, or nullptr when refused
  };
  const Caso casos[] = {
      {"000000000015050", "1505000"},
      {"   15050", "1505000"},
      {"               ", "0"},
      {"999999999999999", "99999999999999900"},            // the widest CNAB 240 amount
      {"92233720368547700", "9223372036854770000"},        // the most cents Money holds
      {"92233720368547701", nullptr},                      // one cent more
      {"99999999999999999999", nullptr},                   // 20 digits: the sum would overflow
      {"0000000000000000000000000012345", "1234500"},      // leading zeros are no size
      {"18446744073709551616", nullptr},                   // 2^64: wraps to 0 unchecked
      {"123 ", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const QString texto = QString::fromLatin1(c.texto);
    try {
      const cob::Money valor = cob::cnab::LerValor(texto, {7, "ValorPago"});
      ASSERT_NE(c.lido, nullptr) << "read as " << valor.ToString().toStdString();
      EXPECT_EQ(QString::number(valor.TenThousandths()), QString::fromLatin1(c.lido));
      EXPECT_EQ(cob::cnab::LerValorDouble(texto, {7, "ValorPago"}), double(valor.TenThousandths()) / 10000);
    } catch (const ECobException& e) {
      ASSERT_EQ(c.lido, nullptr) << e.what();
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Arquivo de retorno, linha 7, campo ValorPago: \"%1\" não é um valor "
                                             "(só dígitos)")
                                  .arg(texto));
    }
  }
}

}  // namespace
