// The beneficiary's code, posto and cooperative go into both remittances as
// the slip carries them: blanks around dropped, zero-filled to 5, 2 and 4;
// more digits than the field, leading zeros aside, or anything but digits
// refuses the remittance, naming the field and the value, with nothing
// written. Where they go: the code in the CNAB 400 header (27-31),
// informative record (3-7) and trailer (6-10); the cooperative in the CNAB
// 240 file header (53-57), batch header (54-58) and segment P (18-22); all
// three in the nosso número's check digit (CNAB 400 record 1, 48-56; segment
// P, 38-46).
#include "SicrediFixture.h"
#include "boleto/base/Dates.h"

namespace {

// The builder's title: document date 2024-07-01, byte 2, sequence 00012.
struct CasoRemessa {
  const char* nome;
  const char* agencia;
  const char* posto;
  const char* codigo;
  const char* codigoNoArquivo;
  const char* agenciaNoArquivo;
  const char* nossoNumero;  // the nine digits: year, byte, sequence, check digit
};

const CasoRemessa kAceitos[] = {
    // 0101021234524200012: sum 147, remainder 4, digit 7.
    {"os do construtor", "0101", "02", "12345", "12345", "0101", "242000127"},
    // 0101023120724200012: sum 142, remainder 10, digit 1.
    {"codigo com branco antes", "0101", "02", " 31207", "31207", "0101", "242000121"},
    {"codigo com branco depois", "0101", "02", "31207 ", "31207", "0101", "242000121"},
    {"codigo de seis digitos com zero a esquerda", "0101", "02", "031207", "31207", "0101", "242000121"},
    {"codigo entre espacos sem quebra", "0101", "02", "\u00A031207\u00A0", "31207", "0101", "242000121"},
    // 0101020000724200012: sum 111, remainder 1, digit 0.
    {"codigo de um digito", "0101", "02", "7", "00007", "0101", "242000120"},
    // 0101051234524200012: sum 168, remainder 3, digit 8.
    {"posto 005", "0101", "005", "12345", "12345", "0101", "242000128"},
    {"posto 5", "0101", "5", "12345", "12345", "0101", "242000128"},
    // 0258021234524200012: sum 223, remainder 3, digit 8.
    {"cooperativa 0258", "0258", "02", "12345", "12345", "0258", "242000128"},
};

class RemessaBeneficiario : public Sicredi {
 protected:
  void SetUp() override {
    Sicredi::SetUp();
    UmTitulo(QStringLiteral("DOC-1"));
    titulo->Informativo().append(QStringLiteral("Contribuição de julho"));
  }

  void Beneficiario(const char* AAgencia, const char* APosto, const char* ACodigo) {
    Cedente().SetAgencia(QString::fromUtf8(AAgencia));
    Cedente().SetAgenciaDigito(QString::fromUtf8(APosto));
    Cedente().SetCodigoCedente(QString::fromUtf8(ACodigo));
  }
};

TEST_F(RemessaBeneficiario, CodigoPostoECooperativaComoNoBoleto) {
  for (const CasoRemessa& c : kAceitos) {
    SCOPED_TRACE(c.nome);
    Beneficiario(c.agencia, c.posto, c.codigo);
    const QString codigo = QString::fromLatin1(c.codigoNoArquivo);
    const QString agencia = QString::fromLatin1(c.agenciaNoArquivo);
    const QString nosso = QString::fromLatin1(c.nossoNumero);

    boleto.SetLayoutRemessa(c400);
    QStringList remessa;
    Banco().GerarRegistroHeader400(1, remessa);
    Banco().GerarRegistroTransacao400(titulo, remessa);
    Banco().GerarRegistroTrailler400(remessa);
    ASSERT_EQ(remessa.size(), 4);
    EXPECT_EQ(remessa[0].mid(26, 5), codigo);
    EXPECT_EQ(remessa[1].left(1), QStringLiteral("1"));
    EXPECT_EQ(remessa[1].mid(47, 9), nosso);
    EXPECT_EQ(remessa[2].left(2), QStringLiteral("5E"));
    EXPECT_EQ(remessa[2].mid(2, 5), codigo);
    EXPECT_EQ(remessa[3].mid(5, 5), codigo);

    boleto.SetLayoutRemessa(c240);
    const QStringList headers = Banco().GerarRegistroHeader240(1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers[0].mid(52, 5), QLatin1Char('0') + agencia);
    EXPECT_EQ(headers[1].mid(53, 5), QLatin1Char('0') + agencia);
    const QStringList segmentos = Banco().GerarRegistroTransacao240(titulo).split(QStringLiteral("\r\n"));
    ASSERT_EQ(segmentos[0].mid(13, 1), QStringLiteral("P"));
    EXPECT_EQ(segmentos[0].mid(17, 5), QLatin1Char('0') + agencia);
    EXPECT_EQ(segmentos[0].mid(37, 20), nosso + QString(11, QLatin1Char(' ')));
  }
}

struct RecusaRemessa {
  const char* nome;
  const char* agencia;
  const char* posto;
  const char* codigo;
  const char* mensagem;
};

const RecusaRemessa kRecusados[] = {
    {"codigo de seis digitos", "0101", "02", "123456",
     "Código do beneficiário (CodigoCedente) \"123456\" não pode ir no boleto nem na remessa do Sicredi, que lê esse "
     "campo como um número de 5 dígitos: informe de 1 a 5 dígitos, sem outros caracteres (zeros à esquerda não "
     "contam)"},
    {"posto de tres digitos", "0101", "123", "12345",
     "Posto da cooperativa (AgenciaDigito) \"123\" não pode ir no boleto nem na remessa do Sicredi, que lê esse "
     "campo como um número de 2 dígitos: informe até 2 dígitos, sem outros caracteres (zeros à esquerda não "
     "contam)"},
    {"cooperativa com o digito do posto", "0258-05", "02", "12345",
     "Cooperativa (Agencia) \"0258-05\" não pode ir no boleto nem na remessa do Sicredi, que lê esse campo como um "
     "número de 4 dígitos: informe de 1 a 4 dígitos, sem outros caracteres (zeros à esquerda não contam)"},
    {"cooperativa de cinco digitos", "12345", "02", "12345",
     "Cooperativa (Agencia) \"12345\" não pode ir no boleto nem na remessa do Sicredi, que lê esse campo como um "
     "número de 4 dígitos: informe de 1 a 4 dígitos, sem outros caracteres (zeros à esquerda não contam)"},
    // Zeros name no beneficiary, on the slip as in the files.
    {"codigo de zeros", "0101", "02", "00000",
     "Código do beneficiário (CodigoCedente) \"00000\" não pode ir no boleto nem na remessa do Sicredi, que lê esse "
     "campo como um número de 5 dígitos: informe de 1 a 5 dígitos, sem outros caracteres (zeros à esquerda não "
     "contam)"},
    {"cooperativa zero", "0", "02", "12345",
     "Cooperativa (Agencia) \"0\" não pode ir no boleto nem na remessa do Sicredi, que lê esse campo como um "
     "número de 4 dígitos: informe de 1 a 4 dígitos, sem outros caracteres (zeros à esquerda não contam)"},
};

// Through the component the code is refused as the file's name opens with
// it; a posto or cooperative by the header, which names the file.
TEST_F(RemessaBeneficiario, RecusaOQueOBoletoRecusa) {
  cob::FixedClock relogio(cob::EncodeDate(2024, 12, 13));
  for (const RecusaRemessa& c : kRecusados) {
    SCOPED_TRACE(c.nome);
    Beneficiario(c.agencia, c.posto, c.codigo);
    const QString mensagem = QString::fromUtf8(c.mensagem);
    const QString peloComponente =
        c.codigo == QLatin1String("12345") ? QStringLiteral("Arquivo de remessa \"12345D13.crm\": ") + mensagem
                                           : mensagem;
    for (const TCobLayoutRemessa layout : {c400, c240}) {
      SCOPED_TRACE(layout == c400 ? "400" : "240");
      EXPECT_EQ(RecusaDaRemessa(layout), peloComponente);
      QStringList remessa;
      if (layout == c400) {
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroHeader400(1, remessa); }), mensagem);
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao400(titulo, remessa); }), mensagem);
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTrailler400(remessa); }), mensagem);
        EXPECT_TRUE(remessa.isEmpty());
      } else {
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroHeader240(1); }), mensagem);
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao240(titulo); }), mensagem);
      }
    }
  }
}

// The account goes only into the CNAB 240 headers (file 59-70, batch
// 60-71), twelve digits wide: one longer than Sicredi's five is written
// whole there, never cut to another account, and one of more than twelve
// refuses the file.
TEST_F(RemessaBeneficiario, ContaInteiraNoCnab240) {
  boleto.SetLayoutRemessa(c240);
  struct Caso {
    const char* conta;
    const char* noArquivo;  // empty: refused
  } casos[] = {
      {"123", "000000000123"},
      {"12345", "000000012345"},
      {"1234567", "000001234567"},
      {"012345678901", "012345678901"},
      {"1234567890123", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.conta);
    Cedente().SetConta(QString::fromLatin1(c.conta));
    if (*c.noArquivo == '\0') {
      EXPECT_EQ(Recusa([&] { Banco().GerarRegistroHeader240(1); }),
                QStringLiteral("Campo Conta: o valor 1234567890123 não cabe nos 12 dígitos do campo"));
      continue;
    }
    const QStringList headers = Banco().GerarRegistroHeader240(1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers[0].mid(58, 12), QLatin1String(c.noArquivo));
    EXPECT_EQ(headers[1].mid(59, 12), QLatin1String(c.noArquivo));
  }
}

}  // namespace
