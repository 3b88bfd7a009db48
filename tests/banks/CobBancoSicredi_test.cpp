/*
 * Tests the Sicredi rules and the bank facade against worked examples: the fixed identity values,
 * the nosso número field with its check digit, the 44-digit barcode and the typed line, and how
 * beneficiary numbers are normalized or refused. It also covers discount codes and dates for the
 * CNAB 400 and 240 remittances, reading the nosso número back from a return line, mapping
 * occurrence codes, and naming remittance files. Each table row sets the fixture's beneficiary and
 * title, then compares the builders' output. The barcode is always built before the typed line,
 * because the line is made from that barcode string.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SicrediFixture.h"
#include "boleto/base/Dates.h"

namespace {

using cob::EncodeDate;

// Fixed values of the rules. The same payment-place text must come back through the rules, the
// facade and the title.
TEST_F(Sicredi, IdentidadeETamanhos) {
  TCobBancoSicredi& r = Regras();
  EXPECT_EQ(r.Digito(), 10);
  EXPECT_EQ(r.Nome(), QStringLiteral("Sicredi"));
  EXPECT_EQ(r.Numero(), 748);
  EXPECT_EQ(r.TamanhoMaximoNossoNum(), 5);
  EXPECT_EQ(r.TamanhoAgencia(), 4);
  EXPECT_EQ(r.TamanhoConta(), 5);
  EXPECT_EQ(r.TamanhoCarteira(), 1);
  // Each character is one accepted code, so the set is compared as a single string.
  EXPECT_EQ(r.CodigosMoraAceitos(), QStringLiteral("AB0123"));
  // The accepted generation bytes. The tables below use 2 and 9, and a run such as "23" gets past
  // the title's setter but is refused by the barcode.
  EXPECT_EQ(r.CodigosGeracaoAceitos(), QStringLiteral("23456789"));
  EXPECT_EQ(r.LayoutVersaoArquivo(), 81);
  EXPECT_EQ(r.LayoutVersaoLote(), 40);
  EXPECT_EQ(r.TamanhoNumeroDocumento(), 15);
  EXPECT_EQ(r.CasasDecimaisMoraJuros(), 2);
  const QString local = QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do Sicredi");
  EXPECT_EQ(r.GetLocalPagamento(), local);
  EXPECT_EQ(Banco().LocalPagamento(), local);
  EXPECT_EQ(titulo->LocalPagamento(), local);
}

// One row of the worked-example table: the beneficiary and title inputs, then the expected nosso
// número field (year/byte+sequence-digit), the 44-digit barcode and the typed line.
struct CasoSicredi {
  const char* nome;
  const char* posto;
  const char* codigoCedente;
  const char* modalidade;
  TCobResponEmissao respon;
  // 0 means no document date, and the field's year becomes 99, as the "sem data do documento" row
  // shows.
  double dataDocumento;
  const char* geracao;
  const char* nossoNumero;
  std::int64_t centavos;
  const char* campoNossoNumero;
  const char* codigoBarras;
  const char* linha;
};

// Cooperative 0101, due on 2024-04-10 (factor 9682) in every row.
const CasoSicredi kCasos[] = {
    {"exemplo: digito 1 (resto 10), campo livre 0 (resto 1), codigo 4 (resto 7)", "23", "45678", "", tbCliEmite,
     EncodeDate(2024, 3, 15), "2", "00012", 15000, "24/200012-1", "74894968200000150001124200012101012345678100",
     "74891.12420 00012.101010 23456.781006 4 96820000015000"},
    {"nosso numero resto 0 da digito 0", "23", "45678", "", tbCliEmite, EncodeDate(2024, 3, 15), "2", "00004",
     15000, "24/200004-0", "74897968200000150001124200004001012345678100",
     "74891.12420 00004.001012 23456.781006 7 96820000015000"},
    {"nosso numero resto 1 da digito 0", "23", "45678", "", tbCliEmite, EncodeDate(2024, 3, 15), "2", "00013",
     15000, "24/200013-0", "74897968200000150001124200013001012345678109",
     "74891.12420 00013.001011 23456.781097 7 96820000015000"},
    {"codigo de barras resto 0 da digito 1", "23", "45678", "", tbCliEmite, EncodeDate(2024, 3, 15), "2", "00008",
     15000, "24/200008-3", "74891968200000150001124200008301012345678101",
     "74891.12420 00008.301012 23456.781014 1 96820000015000"},
    {"codigo de barras resto 1 da digito 1", "23", "45678", "", tbCliEmite, EncodeDate(2024, 3, 15), "2", "00006",
     15000, "24/200006-7", "74891968200000150001124200006701012345678100",
     "74891.12420 00006.701015 23456.781006 1 96820000015000"},
    {"codigo de barras resto 10 da digito 1", "23", "45678", "", tbCliEmite, EncodeDate(2024, 3, 15), "2", "00020",
     15000, "24/200020-2", "74891968200000150001124200020201012345678100",
     "74891.12420 00020.201018 23456.781006 1 96820000015000"},
    {"sem data do documento: ano 99", "23", "45678", "", tbCliEmite, 0, "2", "00012", 15000, "99/200012-8",
     "74895968200000150001199200012801012345678103", "74891.19920 00012.801015 23456.781030 5 96820000015000"},
    {"modalidade 3 com brancos", "23", "45678", " 3 ", tbCliEmite, EncodeDate(2024, 3, 15), "2", "00012", 15000,
     "24/200012-1", "74895968200000150003124200012101012345678103",
     "74893.12426 00012.101010 23456.781030 5 96820000015000"},
    {"modalidade 31 usa o primeiro caractere", "23", "45678", "31", tbCliEmite, EncodeDate(2024, 3, 15), "2",
     "00012", 15000, "24/200012-1", "74895968200000150003124200012101012345678103",
     "74893.12426 00012.101010 23456.781030 5 96820000015000"},
    {"modalidade em branco vale 1", "23", "45678", "  ", tbCliEmite, EncodeDate(2024, 3, 15), "2", "00012", 15000,
     "24/200012-1", "74894968200000150001124200012101012345678100",
     "74891.12420 00012.101010 23456.781006 4 96820000015000"},
    {"valor zero", "23", "45678", "", tbCliEmite, EncodeDate(2024, 3, 15), "2", "00012", 0, "24/200012-1",
     "74898968200000000001124200012101012345678100", "74891.12420 00012.101010 23456.781006 8 96820000000000"},
    {"nosso numero vazio emitido pelo cliente vale 00000", "23", "45678", "", tbCliEmite, EncodeDate(2024, 3, 15),
     "2", "", 15000, "24/200000-8", "74897968200000150001124200000801012345678108",
     "74891.12420 00000.801019 23456.781089 7 96820000015000"},
    {"banco emite com nosso numero: campo completo", "23", "45678", "", tbBancoEmite, EncodeDate(2024, 3, 15), "2",
     "00012", 15000, "24/200012-1", "74894968200000150001124200012101012345678100",
     "74891.12420 00012.101010 23456.781006 4 96820000015000"},
    {"byte 9, posto e codigo curtos preenchidos com zeros", "2", "678", "", tbCliEmite, EncodeDate(2024, 3, 15),
     "9", "123", 15000, "24/900123-4", "74891968200000150001124900123401010200678104",
     "74891.12495 00123.401010 02006.781047 1 96820000015000"},
};

// The cooperative is never set here, so every row keeps the fixture's 0101, which shows up in the
// free field after the sequence and check digit.
TEST_F(Sicredi, NossoNumeroCodigoELinha) {
  for (const CasoSicredi& c : kCasos) {
    SCOPED_TRACE(c.nome);
    // The posto is stored in the agency digit, so each row writes it there.
    Cedente().SetAgenciaDigito(QString::fromLatin1(c.posto));
    Cedente().SetCodigoCedente(QString::fromLatin1(c.codigoCedente));
    Cedente().SetModalidade(QString::fromLatin1(c.modalidade));
    Cedente().SetResponEmissao(c.respon);
    titulo->SetDataDocumento(c.dataDocumento);
    titulo->SetCodigoGeracao(QString::fromLatin1(c.geracao));
    titulo->SetNossoNumero(QString::fromLatin1(c.nossoNumero));
    // A fixed due date keeps the due factor at 9682 in every row. In the barcode, that factor
    // follows the bank number 748, the digit 9 and the general check digit.
    titulo->SetVencimento(EncodeDate(2024, 4, 10));
    // The value goes into the barcode as ten digits after the factor: 15000 centavos prints as
    // 0000015000.
    titulo->setValorDocumento(cob::Money::FromCentavos(c.centavos));

    // In the modalidade rows, this field is unchanged while the free field's first digit moves
    // from 1 to 3. That digit comes from the first non-blank character, and a blank modalidade
    // counts as 1.
    const QString campo = QString::fromLatin1(c.campoNossoNumero);
    EXPECT_EQ(Banco().MontarCampoNossoNumero(titulo), campo);
    // The check digit must be the field's last character, so the two methods cannot drift apart.
    EXPECT_EQ(Banco().CalcularDigitoVerificador(titulo), campo.right(1));
    // The same built code is passed to the typed-line builder, which splits it into the three
    // blocks with their digits, the general digit and the factor with value.
    const QString codigo = Banco().MontarCodigoBarras(titulo);
    EXPECT_EQ(codigo, QString::fromLatin1(c.codigoBarras));
    EXPECT_EQ(Banco().MontarLinhaDigitavel(codigo, titulo), QString::fromLatin1(c.linha));
  }
}

// The cooperative, posto and beneficiary code as the slip carries them:
// blanks around dropped, zero-filled to 4, 2 and 5, never cut. The title of
// the worked example (2024-03-15, byte 2, sequence 00012, due on
// 2024-04-10, 150.00) in every row.
struct CasoBeneficiario {
  const char* nome;
  const char* agencia;
  const char* posto;
  const char* codigo;
  // The cooperative, posto and code joined with dots: "0101.23.45678" for the worked example.
  const char* campoCodigo;
  const char* campoNossoNumero;
  const char* codigoBarras;
  const char* linha;
};

// The worked example's code field, nosso número, barcode and line.
constexpr const char* kCampo = "0101.23.45678";
// Shared by every row whose inputs normalize back to the worked example, since only the
// beneficiary's numbers change there.
constexpr const char* kNosso = "24/200012-1";
constexpr const char* kBarras = "74894968200000150001124200012101012345678100";
constexpr const char* kLinha = "74891.12420 00012.101010 23456.781006 4 96820000015000";

// Only the last two rows change the numbers: an empty posto prints as 00, and "005"/"031207" lose
// their leading zeros down to 05 and 31207.
const CasoBeneficiario kBeneficiarios[] = {
    {"exemplo", "0101", "23", "45678", kCampo, kNosso, kBarras, kLinha},
    {"codigo com branco antes", "0101", "23", " 45678", kCampo, kNosso, kBarras, kLinha},
    {"codigo com branco depois", "0101", "23", "45678 ", kCampo, kNosso, kBarras, kLinha},
    {"codigo entre tabulacao e fim de linha", "0101", "23", "\t45678\r\n", kCampo, kNosso, kBarras, kLinha},
    // Six and ten digits whose extra ones are leading zeros.
    {"codigo com um zero a esquerda", "0101", "23", "045678", kCampo, kNosso, kBarras, kLinha},
    {"codigo com cinco zeros a esquerda", "0101", "23", "0000045678", kCampo, kNosso, kBarras, kLinha},
    {"posto com zero a esquerda", "0101", "023", "45678", kCampo, kNosso, kBarras, kLinha},
    {"posto com brancos", "0101", " 23 ", "45678", kCampo, kNosso, kBarras, kLinha},
    {"cooperativa de tres digitos", "101", "23", "45678", kCampo, kNosso, kBarras, kLinha},
    // Blanks that are not the ASCII space: no-break, figure and ideographic
    // spaces, a vertical tab, a form feed.
    {"codigo entre espacos sem quebra", "0101", "23", "\u00A045678\u00A0", kCampo, kNosso, kBarras, kLinha},
    {"posto e codigo entre outros brancos", "0101", "\u200723\v", "\u300045678\f", kCampo, kNosso, kBarras, kLinha},
    {"cooperativa com espaco sem quebra", "0101\u00A0", "23", "45678", kCampo, kNosso, kBarras, kLinha},
    // 0101004567824200012: sum 193, remainder 6, digit 5; free field
    // 112420001250101004567810: sum 306, remainder 9, digit 2; code sum 691,
    // remainder 9, digit 2.
    {"posto vazio vale 00", "0101", "", "45678", "0101.00.45678", "24/200012-5",
     "74892968200000150001124200012501010045678102", "74891.12420 00012.501011 00456.781020 2 96820000015000"},
    // 0258053120724200012: sum 239, remainder 8, digit 3; free field
    // 112420001230258053120710: sum 284, remainder 9, digit 2; code sum 628,
    // remainder 1, digit 1.
    {"posto 005 e codigo 031207", "0258", "005", "031207", "0258.05.31207", "24/200012-3",
     "74891968200000150001124200012302580531207102", "74891.12420 00012.302584 05312.071029 1 96820000015000"},
};

// What none of the slip's numbers can carry: each of them refuses it,
// naming the field and the value as given.
struct RecusaBeneficiario {
  const char* nome;
  const char* agencia;
  const char* posto;
  const char* codigo;
  const char* campo;  // the field in the message's words, with its property
  const char* valor;
  int largura;
  const char* aceita;
};

const RecusaBeneficiario kRecusas[] = {
    {"codigo de seis digitos", "0101", "23", "123456", "Código do beneficiário (CodigoCedente)", "123456", 5,
     "de 1 a 5 dígitos"},
    {"codigo de onze digitos", "0101", "23", "07101012345", "Código do beneficiário (CodigoCedente)", "07101012345",
     5, "de 1 a 5 dígitos"},
    {"codigo com branco no meio", "0101", "23", "456 78", "Código do beneficiário (CodigoCedente)", "456 78", 5,
     "de 1 a 5 dígitos"},
    {"codigo vazio", "0101", "23", "", "Código do beneficiário (CodigoCedente)", "", 5, "de 1 a 5 dígitos"},
    // Zeros name no beneficiary, as the empty code they would print as.
    {"codigo de zeros", "0101", "23", "00000", "Código do beneficiário (CodigoCedente)", "00000", 5,
     "de 1 a 5 dígitos"},
    {"codigo zero entre brancos", "0101", "23", " 0 ", "Código do beneficiário (CodigoCedente)", " 0 ", 5,
     "de 1 a 5 dígitos"},
    // Digits of other scripts and signs are no digits of the field.
    {"codigo em algarismos largos", "0101", "23", "４５６７８", "Código do beneficiário (CodigoCedente)", "４５６７８",
     5, "de 1 a 5 dígitos"},
    {"codigo em algarismos arabes", "0101", "23", "٤٥٦٧٨", "Código do beneficiário (CodigoCedente)", "٤٥٦٧٨", 5,
     "de 1 a 5 dígitos"},
    {"codigo com sinal", "0101", "23", "+45678", "Código do beneficiário (CodigoCedente)", "+45678", 5,
     "de 1 a 5 dígitos"},
    {"codigo com espaco de largura zero", "0101", "23", "\u200B45678", "Código do beneficiário (CodigoCedente)",
     "\u200B45678", 5, "de 1 a 5 dígitos"},
    {"posto com sinal", "0101", "-1", "45678", "Posto da cooperativa (AgenciaDigito)", "-1", 2, "até 2 dígitos"},
    {"posto de tres digitos", "0101", "123", "45678", "Posto da cooperativa (AgenciaDigito)", "123", 2,
     "até 2 dígitos"},
    {"posto com letra", "0101", "2A", "45678", "Posto da cooperativa (AgenciaDigito)", "2A", 2, "até 2 dígitos"},
    {"cooperativa com o digito do posto", "0258-05", "23", "45678", "Cooperativa (Agencia)", "0258-05", 4,
     "de 1 a 4 dígitos"},
    {"cooperativa de cinco digitos", "12345", "23", "45678", "Cooperativa (Agencia)", "12345", 4,
     "de 1 a 4 dígitos"},
    {"cooperativa vazia", "", "23", "45678", "Cooperativa (Agencia)", "", 4, "de 1 a 4 dígitos"},
    {"cooperativa zero", "0", "23", "45678", "Cooperativa (Agencia)", "0", 4, "de 1 a 4 dígitos"},
    {"cooperativa de zeros", "0000", "23", "45678", "Cooperativa (Agencia)", "0000", 4, "de 1 a 4 dígitos"},
    // The setter zero-fills a negative number too; it stays refused.
    {"cooperativa negativa", "-1", "23", "45678", "Cooperativa (Agencia)", "-001", 4, "de 1 a 4 dígitos"},
};

// The title is set once. Each row then changes only the cooperative, posto and code.
TEST_F(Sicredi, NumerosDoBeneficiarioNoBoleto) {
  titulo->SetDataDocumento(EncodeDate(2024, 3, 15));
  titulo->SetNossoNumero(QStringLiteral("00012"));
  titulo->SetVencimento(EncodeDate(2024, 4, 10));
  titulo->setValorDocumento(cob::Money::FromCentavos(15000));
  for (const CasoBeneficiario& c : kBeneficiarios) {
    SCOPED_TRACE(c.nome);
    // fromUtf8 rather than fromLatin1, because these rows carry non-ASCII blanks and digits that
    // Latin-1 would misread.
    Cedente().SetAgencia(QString::fromUtf8(c.agencia));
    Cedente().SetAgenciaDigito(QString::fromUtf8(c.posto));
    Cedente().SetCodigoCedente(QString::fromUtf8(c.codigo));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(titulo), QString::fromLatin1(c.campoCodigo));
    const QString campo = QString::fromLatin1(c.campoNossoNumero);
    EXPECT_EQ(Banco().MontarCampoNossoNumero(titulo), campo);
    // Every accepted form must give the same digit through both paths, including the changed
    // digits 5 and 3 in the last two rows.
    EXPECT_EQ(Banco().CalcularDigitoVerificador(titulo), campo.right(1));
    const QString codigo = Banco().MontarCodigoBarras(titulo);
    EXPECT_EQ(codigo, QString::fromLatin1(c.codigoBarras));
    EXPECT_EQ(Banco().MontarLinhaDigitavel(codigo, titulo), QString::fromLatin1(c.linha));
  }
  // Every refused value must stop each of the four builders with the same message. The typed line
  // is left out because it is built from a code that cannot be built here.
  for (const RecusaBeneficiario& c : kRecusas) {
    SCOPED_TRACE(c.nome);
    Cedente().SetAgencia(QString::fromUtf8(c.agencia));
    Cedente().SetAgenciaDigito(QString::fromUtf8(c.posto));
    Cedente().SetCodigoCedente(QString::fromUtf8(c.codigo));
    // The value is quoted as given, blanks and signs included. The only exception is the negative
    // cooperative, quoted as "-001" because its setter zero-fills it before the check.
    const QString recusa =
        QStringLiteral("%1 \"%2\" não pode ir no boleto nem na remessa do Sicredi, que lê esse campo como um número "
                       "de %3 dígitos: informe %4, sem outros caracteres (zeros à esquerda não contam)")
            .arg(QString::fromUtf8(c.campo), QString::fromUtf8(c.valor), QString::number(c.largura),
                 QString::fromUtf8(c.aceita));
    // Each builder is called inside a lambda so that its refusal can be caught, and the message it
    // carries compared.
    EXPECT_EQ(Recusa([&] { Banco().MontarCampoCodigoCedente(titulo); }), recusa);
    EXPECT_EQ(Recusa([&] { Banco().MontarCampoNossoNumero(titulo); }), recusa);
    EXPECT_EQ(Recusa([&] { Banco().CalcularDigitoVerificador(titulo); }), recusa);
    EXPECT_EQ(Recusa([&] { Banco().MontarCodigoBarras(titulo); }), recusa);
  }
  // One message whole, as the operator reads it.
  Cedente().SetAgencia(QStringLiteral("0101"));
  Cedente().SetAgenciaDigito(QStringLiteral("23"));
  // Six digits with no leading zero: one more than the five the field holds.
  Cedente().SetCodigoCedente(QStringLiteral("123456"));
  // The whole text, written out, so that the parts of the message template can be read in order.
  EXPECT_EQ(Recusa([&] { Banco().MontarCampoCodigoCedente(titulo); }),
            QStringLiteral("Código do beneficiário (CodigoCedente) \"123456\" não pode ir no boleto nem na remessa "
                           "do Sicredi, que lê esse campo como um número de 5 dígitos: informe de 1 a 5 dígitos, sem "
                           "outros caracteres (zeros à esquerda não contam)"));
}

// Refusals that are not about the beneficiary: a bank-issued title without a number, a generation
// code of more than one character, and a value too large for ten digits.
TEST_F(Sicredi, RecusaOQueNaoDaUmCodigoDeBarrasValido) {
  Cedente().SetAgenciaDigito(QStringLiteral("23"));
  Cedente().SetCodigoCedente(QStringLiteral("45678"));
  titulo->SetDataDocumento(EncodeDate(2024, 3, 15));
  titulo->SetNossoNumero(QStringLiteral("12"));

  // A bank-issued title without a number has neither field nor barcode.
  Cedente().SetResponEmissao(tbBancoEmite);
  // Bank-issued with no number: the title reads back "00000", yet the field comes out empty
  // instead of being built from those zeros.
  titulo->SetNossoNumero(QString());
  EXPECT_EQ(titulo->NossoNumero(), QStringLiteral("00000"));
  EXPECT_EQ(Banco().MontarCampoNossoNumero(titulo), QString());
  // The quoted document comes from the fixture's title, not from anything set in this test.
  const QString semNumero = QStringLiteral(
      "Boleto emitido pelo banco sem nosso número: não há código de barras nem linha digitável. "
      "Documento: \"1001\"");
  EXPECT_EQ(Recusa([&] { Banco().MontarCodigoBarras(titulo); }), semNumero);
  // The typed line is refused too, even when handed a valid barcode from the first table row,
  // because it checks the title and not only the code.
  EXPECT_EQ(Recusa([&] { Banco().MontarLinhaDigitavel(QString::fromLatin1(kCasos[0].codigoBarras), titulo); }),
            semNumero);
  // The client-issued state is restored so that the next checks fail only on the generation code
  // and then the value.
  Cedente().SetResponEmissao(tbCliEmite);
  titulo->SetNossoNumero(QStringLiteral("12"));

  // The title's setter lets a run of accepted codes through; the free field
  // takes one digit only.
  titulo->SetCodigoGeracao(QStringLiteral("23"));
  // The message quotes the whole run "23", since the free field has room for one digit only.
  EXPECT_EQ(Recusa([&] { Banco().MontarCodigoBarras(titulo); }), QStringLiteral("Código de Geração Inválido! \"23\""));
  titulo->SetCodigoGeracao(QStringLiteral("2"));

  // 10,000,000,000 centavos is R$ 100,000,000.00, one centavo above the largest value that ten
  // digits allow (9,999,999,999 centavos).
  titulo->setValorDocumento(cob::Money::FromCentavos(10'000'000'000));
  EXPECT_EQ(Recusa([&] { Banco().MontarCodigoBarras(titulo); }),
            QStringLiteral("Valor do documento não cabe no código de barras (de R$ 0,00 a R$ 99.999.999,99): "
                           "R$ 100.000.000,00"));
}

TEST_F(Sicredi, DescontoEmArquivos) {
  struct Caso {
    TCobTipoDesconto tipo;
    const char* c400;
    const char* c240;
  };
  // In CNAB 400, value types map to A and percentage types to B. In CNAB 240, the code is the
  // row's position from 0 to 7.
  const Caso casos[] = {
      {tdNaoConcederDesconto, "A", "0"},
      {tdValorFixoAteDataInformada, "A", "1"},
      {tdPercentualAteDataInformada, "B", "2"},
      {tdValorAntecipacaoDiaCorrido, "A", "3"},
      {tdValorAntecipacaoDiaUtil, "A", "4"},
      {tdPercentualSobreValorNominalDiaCorrido, "B", "5"},
      {tdPercentualSobreValorNominalDiaUtil, "B", "6"},
      {tdCancelamentoDesconto, "A", "7"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo));
    // The layout is switched before each lookup, because the same type gives a different code
    // depending on the facade's current layout.
    boleto.SetLayoutRemessa(c400);
    EXPECT_EQ(Regras().TipoDescontoToString(c.tipo), QString::fromLatin1(c.c400));
    boleto.SetLayoutRemessa(c240);
    EXPECT_EQ(Regras().TipoDescontoToString(c.tipo), QString::fromLatin1(c.c240));
  }

  struct CasoData {
    const char* nome;
    TCobTipoDesconto tipo;
    std::int64_t centavos;
    double data;
    const char* esperado;
  };
  // A date is written only for "until date" types that have both a non-zero value and a non-zero
  // date. Otherwise the field is filled with zeros.
  const CasoData datas[] = {
      {"valor fixo ate a data", tdValorFixoAteDataInformada, 500, EncodeDate(2024, 4, 5), "05042024"},
      {"percentual ate a data", tdPercentualAteDataInformada, 500, EncodeDate(2024, 4, 5), "05042024"},
      {"antecipacao nao leva data", tdValorAntecipacaoDiaCorrido, 500, EncodeDate(2024, 4, 5), "00000000"},
      {"sem valor", tdValorFixoAteDataInformada, 0, EncodeDate(2024, 4, 5), "00000000"},
      {"sem data", tdValorFixoAteDataInformada, 500, 0, "00000000"},
  };
  for (const CasoData& c : datas) {
    SCOPED_TRACE(c.nome);
    titulo->SetTipoDesconto(c.tipo);
    titulo->SetValorDesconto(cob::Money::FromCentavos(c.centavos));
    titulo->SetDataDesconto(c.data);
    EXPECT_EQ(Regras().DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy")), QString::fromLatin1(c.esperado));
  }
  titulo->SetTipoDesconto(tdNaoConcederDesconto);
  // The zero fill follows the width of the format given: six zeros for ddmmyy.
  EXPECT_EQ(Regras().DefineDataDesconto(titulo, QStringLiteral("ddmmyy")), QStringLiteral("000000"));
}

TEST_F(Sicredi, NossoNumeroDaLinhaDeRetorno) {
  // A return line with the nine-digit number "242000121" at 1-based columns 48-56, padded with
  // blanks on both sides.
  const QString linha = QString(47, QLatin1Char(' ')) + QStringLiteral("242000121") + QString(20, QLatin1Char(' '));
  EXPECT_EQ(Regras().DefinePosicaoNossoNumeroRetorno(), 48);
  boleto.SetLerNossoNumeroCompleto(true);
  // With a maximum of 5, a complete read takes 5 characters from position 48, and a read without
  // the check digit takes one fewer, "2420".
  EXPECT_EQ(Regras().DefineNossoNumeroRetorno(linha), QStringLiteral("24200"));
  boleto.SetLerNossoNumeroCompleto(false);
  EXPECT_EQ(Regras().DefineNossoNumeroRetorno(linha), QStringLiteral("2420"));
  // The CNAB 400 reader widens the number to 9 while it reads.
  Regras().SetTamanhoMaximoNossoNum(9);
  // Widened to 9, the non-complete read drops only the check digit, "24200012", and the complete
  // read gets all nine.
  EXPECT_EQ(Regras().DefineNossoNumeroRetorno(linha), QStringLiteral("24200012"));
  boleto.SetLerNossoNumeroCompleto(true);
  EXPECT_EQ(Regras().DefineNossoNumeroRetorno(linha), QStringLiteral("242000121"));
}

TEST_F(Sicredi, OcorrenciaDoBancoParaRemessa) {
  // The listed bank codes map to specific instructions. Every other code, including 1, 3, -1 and
  // 99, falls back to registering.
  const std::pair<int, TCobTipoOcorrencia> casos[] = {
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {9, toRemessaProtestar},
      {18, toRemessaCancelarInstrucaoProtestoBaixa},
      {19, toRemessaCancelarInstrucaoProtesto},
      {31, toRemessaOutrasOcorrencias},
      {1, toRemessaRegistrar},
      {3, toRemessaRegistrar},
      {-1, toRemessaRegistrar},
      {99, toRemessaRegistrar},
  };
  for (const auto& [codigo, tipo] : casos) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(codigo), tipo);
  }
}

// The name is the five-digit code, the month as one character, the two-digit day and an extension.
// It is placed in the remittance folder unless a name is given.
TEST_F(Sicredi, NomeDoArquivoDeRemessa) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString dir = pasta.path();
  boleto.SetDirArqRemessa(dir);
  Cedente().SetCodigoCedente(QStringLiteral("45678"));
  const auto caminho = [&](const char* nome) { return dir + QDir::separator() + QLatin1String(nome); };

  // The month as one character.
  const char* const meses = "123456789OND";
  // Months 1 to 9 use their digit, and October to December use O, N and D. Day 7 gives "07" every
  // month.
  for (int mes = 1; mes <= 12; ++mes) {
    SCOPED_TRACE(mes);
    cob::FixedClock relogio(cob::EncodeDateTime(2024, mes, 7, 15, 30, 0));
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(),
              dir + QDir::separator() + QStringLiteral("45678") + QLatin1Char(meses[mes - 1]) + QStringLiteral("07.crm"));
  }

  // October, so every candidate carries "O07".
  cob::FixedClock relogio(EncodeDate(2024, 10, 7));
  // Taken names, files or folders, are skipped in order.
  const char* const candidatos[] = {"45678O07.crm", "45678O07.rm2", "45678O07.rm3", "45678O07.rm4", "45678O07.rm5",
                                    "45678O07.rm6", "45678O07.rm7", "45678O07.rm8", "45678O07.rm9", "45678O07.rm0"};
  // Each call returns the first free name. The test then takes that name, so the next call must
  // move on: .crm, then .rm2 to .rm9, then .rm0.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(candidatos[i]);
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), caminho(candidatos[i]));
    // The fifth candidate is taken by a folder, to show that any existing entry, not only a file,
    // makes a name unavailable.
    if (i == 4) {
      ASSERT_TRUE(QDir(dir).mkdir(QLatin1String(candidatos[i])));
    } else {
      QFile arquivo(caminho(candidatos[i]));
      ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }
  }
  // With all ten names taken, the call is refused instead of overwriting one.
  EXPECT_EQ(Recusa([&] { Banco().CalcularNomeArquivoRemessa(); }),
            QStringLiteral("Número máximo de 10 arquivos de remessa alcançado"));

  // A given name is used with the folder even when it exists.
  boleto.SetNomeArqRemessa(QStringLiteral("45678O07.crm"));
  EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), caminho("45678O07.crm"));
  // A folder that already ends in a separator still gives a single separator.
  boleto.SetDirArqRemessa(dir + QDir::separator());
  EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), caminho("45678O07.crm"));
  // No folder: the current one.
  boleto.SetDirArqRemessa(QString());
  // Without a folder, the bare name is returned, so it is resolved against the current directory.
  EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), QStringLiteral("45678O07.crm"));
  boleto.SetNomeArqRemessa(QString());
  Cedente().SetCodigoCedente(QStringLiteral("7"));
  // Without a given name, a short code is zero-filled to five digits in the generated name: "7"
  // becomes 00007.
  EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), QStringLiteral("00007O07.crm"));
}

}  // namespace
