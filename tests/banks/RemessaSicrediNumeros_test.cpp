// A number never goes cut into a Sicredi remittance: a numeric field whose
// number, leading zeros aside, has more digits than the field (a CPF/CNPJ
// more than 14, in the CNAB 240's fields of 15 too) is refused naming the
// title and the field, or the file for a header or trailer, and nothing is
// written. A CEP is 8 digits, its leading zero one of them: one of more is
// refused, zeros first included; one of 7 lost its zero and gets it back. The record counts are numbers too: a CNAB 240 lot holds 99,999
// records (9-13), a CNAB 400 file 999,999 (395-400). And the beneficiary's
// code, which opens the file's name and the CNAB 400 records, is 1 to 5
// digits or the remittance is refused (the rule's every side in
// RemessaSicrediBeneficiario_test.cpp).
#include <QBuffer>
#include <QDirIterator>
#include <QTemporaryDir>

#include "SicrediFixture.h"
#include "boleto/base/CobErros.h"
#include "boleto/modelo/CobWebService.h"

namespace {

class RemessaNumeros : public Sicredi {
 protected:
  void SetUp() override {
    Sicredi::SetUp();
    Renovar();
  }

  void Renovar() { UmTitulo(QStringLiteral("DOC-77")); }
  QStringList Registros(TCobLayoutRemessa ALayout) { return RegistrosDoTitulo(ALayout); }

  // The whole remittance through the component: its refusal, with nothing
  // written to the stream.
  QString RecusaDaRemessa(TCobLayoutRemessa ALayout, int ANumero = 1) {
    boleto.SetLayoutRemessa(ALayout);
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    const QString mensagem = Recusa([&] { boleto.GerarRemessaStream(ANumero, &destino); });
    EXPECT_TRUE(destino.data().isEmpty());
    return mensagem;
  }

  static QString NaoCabe(const char* ACampo, const char* AValor, int ADigitos) {
    return CobErros::kCampoValorNaoCabe.arg(ACampo, AValor).arg(ADigitos);
  }
};

// Each number a title gives, at the widest it may be and one digit more.
// Zeros typed before it are no digits of it and never push it out.
TEST_F(RemessaNumeros, NumeroDoTituloNuncaECortado) {
  struct Caso {
    const char* nome;
    TCobLayoutRemessa layout;
    void (*preparar)(TCobTitulo&);
    int registro;  // the record (the title's first, or the segment) and
    int inicio;    // where the field starts in it
    const char* esperado;  // the field as written; null: refused
    const char* campo;     // when refused: the field, the value and its
    const char* valor;     // most digits
    int digitos;
  };
  const Caso casos[] = {
      {"400 CNPJ do pagador de 15 dígitos", c400,
       [](TCobTitulo& t) { t.Sacado()->SetCNPJCPF(QStringLiteral("112.223.330/0018-10")); }, 0, 221, nullptr,
       "CNPJCPFSacado", "112223330001810", 14},
      {"400 CNPJ do pagador com zeros antes", c400,
       [](TCobTitulo& t) { t.Sacado()->SetCNPJCPF(QStringLiteral("00.011.222.333/0001-81")); }, 0, 221,
       "11222333000181", nullptr, nullptr, 0},
      // The field has room for 15, the CNPJ has 14.
      {"240 CNPJ do pagador de 15 dígitos", c240,
       [](TCobTitulo& t) { t.Sacado()->SetCNPJCPF(QStringLiteral("112.223.330/0018-10")); }, 1, 19, nullptr,
       "CNPJCPFSacado", "112223330001810", 14},
      {"240 CNPJ do pagador com zeros antes", c240,
       [](TCobTitulo& t) { t.Sacado()->SetCNPJCPF(QStringLiteral("00.011.222.333/0001-81")); }, 1, 19,
       "011222333000181", nullptr, nullptr, 0},
      {"240 CNPJ do avalista de 15 dígitos", c240,
       [](TCobTitulo& t) {
         t.Sacado()->SacadoAvalista()->SetNomeAvalista(QStringLiteral("Avalista"));
         t.Sacado()->SacadoAvalista()->SetCNPJCPF(QStringLiteral("112223330001810"));
       },
       1, 155, nullptr, "CNPJCPFAvalista", "112223330001810", 14},
      {"400 CEP de 9 dígitos", c400, [](TCobTitulo& t) { t.Sacado()->SetCEP(QStringLiteral("90020-0001")); }, 0, 327,
       nullptr, "CEPSacado", "900200001", 8},
      // A CEP's leading zero is one of its 8 digits: nine with a zero first
      // are no CEP, and without the zero another city's.
      {"400 CEP de 9 dígitos com zero antes", c400,
       [](TCobTitulo& t) { t.Sacado()->SetCEP(QStringLiteral("090020-000")); }, 0, 327, nullptr, "CEPSacado",
       "090020000", 8},
      {"240 CEP de 9 dígitos", c240, [](TCobTitulo& t) { t.Sacado()->SetCEP(QStringLiteral("90020-0001")); }, 1, 129,
       nullptr, "CEP", "900200001", 8},
      {"240 CEP de 9 dígitos com zero antes", c240,
       [](TCobTitulo& t) { t.Sacado()->SetCEP(QStringLiteral("090020-000")); }, 1, 129, nullptr, "CEP", "090020000",
       8},
      {"400 parcela 99 de 99", c400,
       [](TCobTitulo& t) {
         t.SetTipoImpressao(tipCarne);
         t.SetTotalParcelas(99);
         t.SetParcela(99);
       },
       0, 75, "9999", nullptr, nullptr, 0},
      {"400 parcela 100 de 100", c400,
       [](TCobTitulo& t) {
         t.SetTipoImpressao(tipCarne);
         t.SetTotalParcelas(100);
         t.SetParcela(100);
       },
       0, 75, nullptr, "NumeroParcela", "100", 2},
      {"400 parcela 1 de 100", c400,
       [](TCobTitulo& t) {
         t.SetTipoImpressao(tipCarne);
         t.SetTotalParcelas(100);
         t.SetParcela(1);
       },
       0, 75, nullptr, "TotalParcelas", "100", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Renovar();
    c.preparar(*titulo);
    if (c.esperado) {
      const QStringList registros = Registros(c.layout);
      ASSERT_GT(registros.size(), c.registro);
      EXPECT_EQ(registros.at(c.registro).mid(c.inicio - 1, static_cast<int>(qstrlen(c.esperado))),
                QLatin1String(c.esperado));
      continue;
    }
    const QString esperado = CobErros::kRegistroDoTitulo.arg("DOC-77", NaoCabe(c.campo, c.valor, c.digitos));
    EXPECT_EQ(Recusa([&] { Registros(c.layout); }), esperado);
    EXPECT_EQ(RecusaDaRemessa(c.layout), esperado);
  }
  // The text as the operator reads it.
  Renovar();
  titulo->Sacado()->SetCNPJCPF(QStringLiteral("112.223.330/0018-10"));
  EXPECT_EQ(RecusaDaRemessa(c240), QString::fromUtf8("Título \"DOC-77\": Campo CNPJCPFSacado: o valor 112223330001810 "
                                                     "não cabe nos 14 dígitos do campo"));
}

// A complete guarantor of the CNAB 400 record 6 with this CEP and CPF/CNPJ.
void Avalista(TCobTitulo& ATitulo, const char* ACEP, const char* ADocumento = "529.982.247-25") {
  TCobSacadoAvalista* a = ATitulo.Sacado()->SacadoAvalista();
  a->SetNomeAvalista(QStringLiteral("Ana Fiadora"));
  a->SetCNPJCPF(QString::fromUtf8(ADocumento));
  a->SetLogradouro(QStringLiteral("Rua A"));
  a->SetCidade(QStringLiteral("Porto Alegre"));
  a->SetUF(QStringLiteral("RS"));
  a->SetCEP(QString::fromUtf8(ACEP));
}

// The record of a title that starts with ATipo (CNAB 400: "1", "6") or
// the segment ATipo (CNAB 240: "Q"); empty when there is none.
QString Registro(const QStringList& ARegistros, TCobLayoutRemessa ALayout, char ATipo) {
  for (const QString& r : ARegistros)
    if ((ALayout == c400 ? r.left(1) : r.mid(13, 1)) == QLatin1Char(ATipo)) return r;
  return {};
}

// The payer's CEP in both layouts and both collection types, and the
// guarantor's (CNAB 400 record 6): 8 digits go as they are, a leading zero
// included; 7 lost their leading zero to a numeric column and get it back;
// more than 8 are refused naming the title, the field and the digits, a
// zero first among them: "013101000" is no CEP, and as 13101000 it would
// be another city's. A letter, or a digit of another script, among them is
// refused naming it: the records keep the digits 0-9 alone, and those left
// would be read as another CEP.
TEST_F(RemessaNumeros, CEPDeOitoDigitosContandoOZero) {
  struct Forma {
    const char* nome;
    TCobLayoutRemessa layout;
    const char* modalidade;
    bool avalista;  // the guarantor's CEP, else the payer's
    char registro;
    int inicio;
    const char* campo;
  };
  const Forma formas[] = {
      {"400 A, pagador", c400, "1", false, '1', 327, "CEPSacado"},
      {"400 C, pagador", c400, "3", false, '1', 327, "CEPSacado"},
      {"240, pagador", c240, "1", false, 'Q', 129, "CEP"},
      {"400 A, avalista", c400, "1", true, '6', 152, "CEPAvalista"},
      {"400 C, avalista", c400, "3", true, '6', 152, "CEPAvalista"},
  };
  struct Caso {
    const char* cep;
    const char* escrito;    // the 8 digits written; null: refused naming
    const char* digitos;    // these digits,
    const char* caractere;  // or this character, which is no digit 0-9
  };
  const Caso casos[] = {
      {"01310-100", "01310100", nullptr, nullptr},
      {"90020-000", "90020000", nullptr, nullptr},
      {"1310100", "01310100", nullptr, nullptr},
      {" 90020 000\r\n", "90020000", nullptr, nullptr},
      {"013101000", nullptr, "013101000", nullptr},
      {"90020-0001", nullptr, "900200001", nullptr},
      {"00.131-0100", nullptr, "001310100", nullptr},
      // A letter or another script's digit typed for a digit: without it
      // the digits left would be another CEP (09002000), or none at all.
      {"9002O-000", nullptr, nullptr, "O"},
      {"９００２０-０００", nullptr, nullptr, "９"},
      {"CEP 90020-000", nullptr, nullptr, "C"},
  };
  for (const Forma& f : formas) {
    SCOPED_TRACE(f.nome);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.cep);
      Renovar();
      Cedente().SetModalidade(QString::fromLatin1(f.modalidade));
      if (f.avalista)
        Avalista(*titulo, c.cep);
      else
        titulo->Sacado()->SetCEP(QString::fromUtf8(c.cep));
      if (c.escrito) {
        const QString registro = Registro(Registros(f.layout), f.layout, f.registro);
        EXPECT_EQ(registro.mid(f.inicio - 1, 8), QLatin1String(c.escrito));
        continue;
      }
      const QString motivo = c.caractere ? CobErros::kCEPComOutroCaractereRemessa.arg(
                                               f.campo, QString::fromUtf8(c.cep), QString::fromUtf8(c.caractere))
                                         : NaoCabe(f.campo, c.digitos, 8);
      const QString esperado = CobErros::kRegistroDoTitulo.arg("DOC-77", motivo);
      EXPECT_EQ(Recusa([&] { Registros(f.layout); }), esperado);
      EXPECT_EQ(RecusaDaRemessa(f.layout), esperado);
    }
  }
  // The text as the operator reads it.
  Renovar();
  Cedente().SetModalidade(QString());
  titulo->Sacado()->SetCEP(QStringLiteral("013101000"));
  EXPECT_EQ(RecusaDaRemessa(c240), QString::fromUtf8("Título \"DOC-77\": Campo CEP: o valor 013101000 não cabe nos 8 "
                                                     "dígitos do campo"));
  titulo->Sacado()->SetCEP(QStringLiteral("9002O-000"));
  EXPECT_EQ(RecusaDaRemessa(c400), QString::fromUtf8("Título \"DOC-77\": Campo CEPSacado: o CEP \"9002O-000\" tem "
                                                     "\"O\", que não é um dígito de 0 a 9: informe o CEP só com "
                                                     "dígitos (hífen, ponto e brancos podem ficar)"));
  // Record 6 requires a valid CEP: 6 digits, or 7 zeros, are none; nor are
  // 7 with a zero first, whose missing digit is no lost leading zero (a
  // numeric column drops a zero only where the CEP starts with one), and
  // zero-filled would be 00131100, no CEP at all.
  for (const char* cep : {"131010", "0000000", "0131100", "01310-10"}) {
    SCOPED_TRACE(cep);
    Renovar();
    Avalista(*titulo, cep);
    EXPECT_EQ(RecusaDaRemessa(c400),
              QString::fromUtf8("Avalista sem CEP válido não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, "
                                "nome, endereço, CEP válido e UF do avalista). Documento: \"DOC-77\""));
  }
}

// The guarantor's CPF/CNPJ in the CNAB 400 (record 1 340-353 of a type A
// title, record 6 32-45) is judged as the payer's: zeros typed before it
// are no digits of it, so a 15-character number with a zero first goes as
// its 14 digits; a fifteenth digit besides them is refused naming the
// field and the value, never taken for a guarantor without a number.
// Zeros alone are a guarantor without one.
TEST_F(RemessaNumeros, DocumentoDoAvalistaComoODoPagador) {
  struct Caso {
    const char* documento;
    const char* escrito;  // null: refused naming the digits
    const char* digitos;
  };
  const Caso casos[] = {
      {"004252011000110", "04252011000110", nullptr},
      {"00.042.520.110/0011-0", "04252011000110", nullptr},
      {"11.222.333/0001-81", "11222333000181", nullptr},
      {"529.982.247-25", "00052998224725", nullptr},
      {"112.223.330/0018-10", nullptr, "112223330001810"},
      {"0112.223.330/0018-10", nullptr, "0112223330001810"},
  };
  for (const char* modalidade : {"1", "3"}) {
    const bool tipoA = *modalidade == '1';
    SCOPED_TRACE(tipoA ? "tipo A" : "tipo C");
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.documento);
      Renovar();
      Cedente().SetModalidade(QString::fromLatin1(modalidade));
      Avalista(*titulo, "90020-000", c.documento);
      if (c.escrito) {
        const QStringList registros = Registros(c400);
        EXPECT_EQ(Registro(registros, c400, '6').mid(31, 14), QLatin1String(c.escrito));
        if (tipoA) {
          EXPECT_EQ(Registro(registros, c400, '1').mid(339, 14), QLatin1String(c.escrito));
        }
        continue;
      }
      EXPECT_EQ(RecusaDaRemessa(c400),
                CobErros::kRegistroDoTitulo.arg("DOC-77", NaoCabe("CNPJCPFAvalista", c.digitos, 14)));
    }
  }
  Renovar();
  Avalista(*titulo, "90020-000", "112.223.330/0018-10");
  EXPECT_EQ(RecusaDaRemessa(c400), QString::fromUtf8("Título \"DOC-77\": Campo CNPJCPFAvalista: o valor "
                                                     "112223330001810 não cabe nos 14 dígitos do campo"));
  // Zeros alone are no number: the record's mandatory CPF/CNPJ would go as
  // zeros.
  for (const char* documento : {"000.000.000-00", "0", "00000000000000000"}) {
    SCOPED_TRACE(documento);
    Renovar();
    Avalista(*titulo, "90020-000", documento);
    EXPECT_EQ(RecusaDaRemessa(c400),
              QString::fromUtf8("Avalista sem CPF/CNPJ não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, "
                                "nome, endereço, CEP válido e UF do avalista). Documento: \"DOC-77\""));
  }
}

// The records' nosso número is the year, the byte and a sequence of five
// digits with its check digit. A title whose number has more (one read
// from the bank's return file, which gives year, byte and check digit, or
// one set before the component took Sicredi's rules) is refused naming it,
// never written as its last five, which name another title; a number
// with zeros before its five goes as those five. A byte that is not one
// digit from 2 to 9 is refused too; a bank-issued title without a number
// carries neither.
TEST_F(RemessaNumeros, NossoNumeroNuncaECortado) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  boleto.SetDirArqRemessa(pasta.path());
  boleto.SetNomeArqRemessa(QStringLiteral("remessa.rem"));
  const QString arquivo = pasta.filePath(QStringLiteral("remessa.rem"));

  // The bank's return file read, then a write-off for each of its titles.
  struct Lido {
    bool completo;
    const char* nossoNumero;  // of the first title, as the read keeps it
  };
  for (const Lido& l : {Lido{true, "242000127"}, Lido{false, "024200012"}}) {
    SCOPED_TRACE(l.nossoNumero);
    boleto.ListadeBoletos()->Clear();
    boleto.SetLerNossoNumeroCompleto(l.completo);
    boleto.SetNomeArqRetorno(QStringLiteral(QUELVARO_TEST_DATA "/retorno/sicredi_400.ret"));
    boleto.LerRetorno();
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 4);
    for (int i = 0; i < 4; ++i) {
      TCobTitulo* t = boleto.ListadeBoletos()->Items(i);
      t->SetDataDocumento(cob::EncodeDate(2024, 7, 1));
      t->SetVencimento(cob::EncodeDate(2024, 7, 31));
      t->OcorrenciaOriginal()->SetTipo(toRemessaBaixar);
    }
    for (const TCobLayoutRemessa layout : {c400, c240}) {
      SCOPED_TRACE(layout == c400 ? "400" : "240");
      boleto.SetLayoutRemessa(layout);
      EXPECT_EQ(Recusa([&] { boleto.GerarRemessa(1); }),
                QString::fromUtf8("Título \"1001      \": Campo NossoNumero: o valor %1 não cabe nos 5 dígitos do "
                                  "campo")
                    .arg(QLatin1String(l.nossoNumero)));
      EXPECT_FALSE(QFileInfo::exists(arquivo));
    }
  }

  // Numbers and bytes set under the base rules, which take ten digits and
  // any byte, before the component takes Sicredi's. The number written is
  // year 24, the byte, 12345 and the check digit of 0101 02 12345 24, the
  // byte and 12345 (weights 2 to 9 from the right): byte 2 sums 190,
  // remainder 3, digit 8; byte 9 sums 239, remainder 8, digit 3.
  struct Caso {
    const char* nome;
    const char* nossoNumero;
    const char* geracao;
    const char* recusa;  // null: goes as the title with number 12345 and this byte
    const char* escrito;  // when it goes: the nosso número's digits
  };
  const Caso casos[] = {
      {"dez dígitos", "1234567890", "2", "Campo NossoNumero: o valor 1234567890 não cabe nos 5 dígitos do campo",
       nullptr},
      {"seis dígitos", "123456", "2", "Campo NossoNumero: o valor 0000123456 não cabe nos 5 dígitos do campo",
       nullptr},
      {"zeros antes de cinco", "0000012345", "2", nullptr, "242123458"},
      {"byte 1", "12345", "1", "Código de Geração Inválido! \"1\"", nullptr},
      {"byte 0", "12345", "0", "Código de Geração Inválido! \"0\"", nullptr},
      // The highest byte the bank gives.
      {"byte 9", "12345", "9", nullptr, "249123453"},
  };
  boleto.SetNomeArqRemessa(QString());
  for (const TCobLayoutRemessa layout : {c400, c240}) {
    SCOPED_TRACE(layout == c400 ? "400" : "240");
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      QStringList esperados;
      if (!c.recusa) {
        Renovar();
        titulo->SetNossoNumero(QStringLiteral("12345"));
        titulo->SetCodigoGeracao(QString::fromUtf8(c.geracao));
        esperados = Registros(layout);
      }
      Banco().SetTipoCobranca(cobNenhum);
      Renovar();
      titulo->SetNossoNumero(QString::fromUtf8(c.nossoNumero));
      titulo->SetCodigoGeracao(QString::fromUtf8(c.geracao));
      Banco().SetTipoCobranca(cobSicred);
      teste::PreencherCedente(Cedente());
      if (!c.recusa) {
        const QStringList registros = Registros(layout);
        EXPECT_EQ(registros, esperados);
        // CNAB 400 048-056; CNAB 240 P 038-057, an alphanumeric field.
        const QString escrito = QString::fromLatin1(c.escrito);
        EXPECT_EQ(layout == c400 ? registros.value(0).mid(47, 9) : registros.value(0).mid(37, 20),
                  layout == c400 ? escrito : escrito.leftJustified(20));
        continue;
      }
      const QString recusa = QString::fromUtf8("Título \"DOC-77\": ") + QString::fromUtf8(c.recusa);
      EXPECT_EQ(Recusa([&] { Registros(layout); }), recusa);
      EXPECT_EQ(RecusaDaRemessa(layout), recusa);
    }
  }

  // Sicredi's rules take a byte of several digits that are all in their
  // list ("23"): the records refuse it rather than write a number of ten
  // digits.
  Renovar();
  titulo->SetCodigoGeracao(QStringLiteral("23"));
  for (const TCobLayoutRemessa layout : {c400, c240}) {
    EXPECT_EQ(Recusa([&] { Registros(layout); }),
              QString::fromUtf8("Título \"DOC-77\": Código de Geração Inválido! \"23\""));
  }

  // A bank-issued title without a number: no nosso número, whatever the byte.
  Banco().SetTipoCobranca(cobNenhum);
  Renovar();
  titulo->SetNossoNumero(QString());
  titulo->SetCodigoGeracao(QStringLiteral("1"));
  Banco().SetTipoCobranca(cobSicred);
  teste::PreencherCedente(Cedente());
  Cedente().SetResponEmissao(tbBancoEmite);
  EXPECT_EQ(Registros(c400).at(0).mid(47, 9), QStringLiteral("         "));
  EXPECT_EQ(Registros(c240).at(0).mid(37, 20), QString(20, QLatin1Char(' ')));
  EXPECT_FALSE(QFileInfo::exists(arquivo));
}

// The remittance number in each header: written whole up to the file
// header's width (7 digits in the CNAB 400, 6 in the CNAB 240, whose batch
// header has 8), refused one past it, naming the field and the file.
TEST_F(RemessaNumeros, NumeroDaRemessaNuncaECortado) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  boleto.SetDirArqRemessa(pasta.path());
  boleto.SetNomeArqRemessa(QStringLiteral("remessa.rem"));
  const QString arquivo = pasta.filePath(QStringLiteral("remessa.rem"));

  boleto.SetLayoutRemessa(c400);
  QStringList remessa;
  Banco().GerarRegistroHeader400(9'999'999, remessa);
  EXPECT_EQ(remessa.at(0).mid(110, 7), QStringLiteral("9999999"));
  remessa.clear();
  EXPECT_EQ(Recusa([&] { Banco().GerarRegistroHeader400(10'000'000, remessa); }),
            NaoCabe("NumeroRemessa", "10000000", 7));
  EXPECT_TRUE(remessa.isEmpty());
  EXPECT_EQ(RecusaDaRemessa(c400, 10'000'000),
            CobErros::kRegistroDoArquivoRemessa.arg(arquivo, NaoCabe("NumeroRemessa", "10000000", 7)));

  boleto.SetLayoutRemessa(c240);
  const QStringList headers = Banco().GerarRegistroHeader240(999'999).split(QStringLiteral("\r\n"));
  ASSERT_EQ(headers.size(), 2);
  EXPECT_EQ(headers.at(0).mid(157, 6), QStringLiteral("999999"));
  EXPECT_EQ(headers.at(1).mid(183, 8), QStringLiteral("00999999"));
  EXPECT_EQ(Recusa([&] { Banco().GerarRegistroHeader240(1'000'000); }), NaoCabe("NumeroRemessa", "1000000", 6));
  EXPECT_EQ(Recusa([&] { boleto.GerarRemessa(1'000'000); }),
            QString::fromUtf8("Arquivo de remessa \"%1\": Campo NumeroRemessa: o valor 1000000 não cabe nos 6 dígitos "
                              "do campo")
                .arg(arquivo));
  EXPECT_FALSE(QFileInfo::exists(arquivo));
}

// A CNAB 400 file numbers its records in 395-400: 999,999 at most. The
// writers read nothing of the list but its count, so a list of empty
// items stands for the records before. A title refused for its sequence
// leaves none of its records behind; the trailer past the limit is refused.
TEST_F(RemessaNumeros, ArquivoCnab400DeAte999999Registros) {
  boleto.SetLayoutRemessa(c400);
  QStringList remessa;
  remessa.resize(999'998);
  Banco().GerarRegistroTransacao400(titulo, remessa);
  ASSERT_EQ(remessa.size(), 999'999);
  EXPECT_EQ(remessa.last().mid(394, 6), QStringLiteral("999999"));

  const QString recusa =
      CobErros::kRegistroDoTitulo.arg("DOC-77", NaoCabe("Sequencia", "1000000", 6));
  EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao400(titulo, remessa); }), recusa);
  EXPECT_EQ(remessa.size(), 999'999);

  // Two records, the second past the limit: neither stays.
  titulo->Mensagem().append(QStringLiteral("Pague em dia"));
  remessa.resize(999'998);
  EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao400(titulo, remessa); }), recusa);
  EXPECT_EQ(remessa.size(), 999'998);
  EXPECT_TRUE(remessa.last().isEmpty());

  Banco().GerarRegistroTrailler400(remessa);
  EXPECT_EQ(remessa.last().left(1) + remessa.last().mid(394, 6), QStringLiteral("9999999"));
  EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTrailler400(remessa); }), NaoCabe("Sequencia", "1000000", 6));
  EXPECT_EQ(remessa.size(), 999'999);
}

// A CNAB 240 lot numbers its records in 9-13: 99,999 at most, so 33,333
// titles of three segments or 24,999 of four (with PIX). A title's
// number in the lot is its place in the component's list, so titles with
// nothing set stand for those before it.
TEST_F(RemessaNumeros, LoteCnab240DeAte99999Registros) {
  boleto.SetLayoutRemessa(c240);
  TListadeBoletos* lista = boleto.ListadeBoletos();
  lista->Clear();
  const auto ate = [&](int AIndice) {
    while (lista->Count() < AIndice) boleto.CriarTituloNaLista();
  };
  const auto completo = [&](int AIndice) {
    ate(AIndice);
    TCobTitulo* t = teste::NovoTitulo(boleto);
    t->SetNumeroDocumento(QStringLiteral("DOC-%1").arg(AIndice + 1));
    t->SetNossoNumero(QStringLiteral("00012"));
    return t;
  };
  TCobTitulo* ultimoComPix = completo(24'998);
  TCobTitulo* alemComPix = completo(24'999);
  TCobTitulo* ultimo = completo(33'332);
  TCobTitulo* alem = completo(33'333);
  ASSERT_EQ(lista->Count(), 33'334);

  const auto sequencias = [](const QString& ASegmentos) {
    QStringList numeros;
    for (const QString& s : ASegmentos.split(QStringLiteral("\r\n"))) numeros << s.mid(8, 5) + s.mid(13, 1);
    return numeros.join(u' ');
  };
  EXPECT_EQ(sequencias(Banco().GerarRegistroTransacao240(ultimo)), QStringLiteral("99997P 99998Q 99999R"));
  EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao240(alem); }),
            CobErros::kRegistroDoTitulo.arg("DOC-33334", NaoCabe("Sequencia", "100000", 5)));

  // The batch's records with its header and trailer (18-23), and the
  // file's (24-29): six digits hold them.
  Banco().GerarRegistroTransacao240(ultimo);
  QStringList remessa;
  remessa.resize(33'334);  // the headers and 33,333 titles
  const QStringList trailers = Banco().GerarRegistroTrailler240(remessa).split(QStringLiteral("\r\n"));
  ASSERT_EQ(trailers.size(), 2);
  EXPECT_EQ(trailers.at(0).mid(17, 6), QStringLiteral("100001"));
  EXPECT_EQ(trailers.at(1).mid(23, 6), QStringLiteral("100003"));

  Cedente().PIX()->SetChave(QStringLiteral("sindicato@exemplo.org.br"));
  EXPECT_EQ(sequencias(Banco().GerarRegistroTransacao240(ultimoComPix)),
            QStringLiteral("99993P 99994Q 99995R 99996Y"));
  EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao240(alemComPix); }),
            CobErros::kRegistroDoTitulo.arg("DOC-25000", NaoCabe("Sequencia", "100000", 5)));
}

// The same through the component with real titles: a full lot is written
// whole; one title more is refused, naming it.
TEST_F(RemessaNumeros, RemessaCnab240DeUmLoteCheio) {
  boleto.ListadeBoletos()->Clear();
  for (int i = 1; i <= 33'333; ++i) {
    TCobTitulo* t = teste::NovoTitulo(boleto);
    t->SetNumeroDocumento(QStringLiteral("DOC-%1").arg(i));
    t->SetNossoNumero(QString::number(i % 99'999 + 1));
  }
  boleto.SetLayoutRemessa(c240);
  QBuffer destino;
  destino.open(QIODevice::WriteOnly);
  boleto.GerarRemessaStream(1, &destino);
  const QList<QByteArray> linhas = destino.data().split('\n');
  ASSERT_EQ(linhas.size(), 100'003 + 1);  // the last line end leaves an empty piece
  EXPECT_EQ(linhas.at(100'000).mid(8, 6), QByteArray("99999R"));
  EXPECT_EQ(linhas.at(100'001).mid(17, 6), QByteArray("100001"));
  EXPECT_EQ(linhas.at(100'002).mid(23, 6), QByteArray("100003"));

  TCobTitulo* alem = teste::NovoTitulo(boleto);
  alem->SetNumeroDocumento(QStringLiteral("DOC-33334"));
  EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao240(alem); }),
            CobErros::kRegistroDoTitulo.arg("DOC-33334", NaoCabe("Sequencia", "100000", 5)));
}

// The beneficiary's code opens the file's name and goes into the CNAB 400
// header, informative records and trailer, and in both layouts into the
// nosso número's check digit: 1 to 5 digits, or every writer refuses it
// naming it, and no file is written, in the folder or above it (a name of
// "../ab" would be a file above it).
TEST_F(RemessaNumeros, CodigoDoBeneficiarioSoDeDigitos) {
  QTemporaryDir raiz;
  ASSERT_TRUE(raiz.isValid());
  const QString pasta = raiz.filePath(QStringLiteral("remessas"));
  cob::FixedClock relogio(cob::EncodeDate(2024, 12, 13));

  const char* const recusados[] = {"../ab", "4567890", "", "1234a", "12 34", "٣٤٥"};
  for (const char* codigo : recusados) {
    SCOPED_TRACE(codigo);
    Cedente().SetCodigoCedente(QString::fromUtf8(codigo));
    boleto.SetDirArqRemessa(pasta);
    boleto.SetNomeArqRemessa(QString());
    const QString esperado = CobErros::kCampoBeneficiarioSicredi.arg(
        QStringLiteral("Código do beneficiário"), QStringLiteral("CodigoCedente"), QString::fromUtf8(codigo),
        QStringLiteral("5"), QStringLiteral("de 1 a 5 dígitos"));
    EXPECT_EQ(Recusa([&] { Banco().CalcularNomeArquivoRemessa(); }), esperado);
    for (const TCobLayoutRemessa layout : {c400, c240}) {
      SCOPED_TRACE(layout == c400 ? "400" : "240");
      boleto.SetLayoutRemessa(layout);
      EXPECT_EQ(Recusa([&] { boleto.GerarRemessa(1); }), esperado);
      QStringList remessa;
      if (layout == c400) {
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroHeader400(1, remessa); }), esperado);
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao400(titulo, remessa); }), esperado);
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTrailler400(remessa); }), esperado);
        EXPECT_TRUE(remessa.isEmpty());
      } else {
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroHeader240(1); }), esperado);
        EXPECT_EQ(Recusa([&] { Banco().GerarRegistroTransacao240(titulo); }), esperado);
      }
      // A name given: the file's first record refuses the code, naming the
      // file.
      boleto.SetNomeArqRemessa(QStringLiteral("remessa.rem"));
      const QString arquivo = pasta + QStringLiteral("/remessa.rem");
      EXPECT_EQ(Recusa([&] { boleto.GerarRemessa(1); }), CobErros::kRegistroDoArquivoRemessa.arg(arquivo, esperado));
      boleto.SetNomeArqRemessa(QString());
    }
    QDirIterator arquivos(raiz.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(arquivos.hasNext()) << arquivos.next().toStdString();
  }
  Cedente().SetCodigoCedente(QStringLiteral("../ab"));
  EXPECT_EQ(Recusa([&] { Banco().CalcularNomeArquivoRemessa(); }),
            QString::fromUtf8("Código do beneficiário (CodigoCedente) \"../ab\" não pode ir no boleto nem na remessa "
                              "do Sicredi, que lê esse campo como um número de 5 dígitos: informe de 1 a 5 dígitos, "
                              "sem outros caracteres (zeros à esquerda não contam)"));

  // A short code is zero-filled, in the name and in the records.
  Cedente().SetCodigoCedente(QStringLiteral("7"));
  boleto.SetDirArqRemessa(pasta);
  boleto.SetLayoutRemessa(c400);
  const QString nome = boleto.GerarRemessa(1);
  EXPECT_EQ(QFileInfo(nome).fileName(), QStringLiteral("00007D13.crm"));
  EXPECT_EQ(QFileInfo(nome).absolutePath(), QFileInfo(pasta).absoluteFilePath());
  QFile arquivo(nome);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QList<QByteArray> linhas = arquivo.readAll().split('\n');
  EXPECT_EQ(linhas.value(0).mid(26, 5), QByteArray("00007"));
  EXPECT_EQ(linhas.value(2).mid(5, 5), QByteArray("00007"));
}

}  // namespace
