// A realistic remittance in both layouts, through the component's front with
// accents stripped: a person paying by the day's amount, with a discount, a
// fine, a message and a PIX transaction id without payload; a company with
// a guarantor, a monthly interest rate, a protest, a second discount and a
// full PIX charge; a person without interest, protested after the bank's
// minimum of 3 days and sent by the bank. Each file is compared byte for
// byte and field by field with its hand-made golden file, and every record
// is checked against the manual's layout (SicrediLayoutManual.h); the
// printed interest instructions name the charges the files send. Then
// writing never changes the titles: the same titles written again, in
// either layout and order, give the same bytes.
#include <QBuffer>

#include "SicrediFixture.h"
#include "SicrediLayoutManual.h"
#include "banks/CobBancoSicredi240.h"
#include "banks/CobBancoSicredi400.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/base/StringList.h"
#include "boleto/cnab/Cnab240.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/MensagensPadrao.h"
#include "support/CnabGolden.h"

namespace {

using cob::EncodeDate;
using cob::Money;

class SicrediRemessaRealista : public Sicredi {
 protected:
  void SetUp() override {
    Sicredi::SetUp();
    boleto.ListadeBoletos()->Clear();  // the fixture's title
    titulo = nullptr;
    boleto.SetRemoveAcentosArqRemessa(true);
    Cedente().PIX()->SetChave(QStringLiteral("pix@sindicato.org.br"));

    // A person: interest of R$ 0,08 a day from the day after the due date,
    // R$ 10,00 off until 05/08, a fine of 2 %, a message, and a PIX
    // transaction id whose payload is not known yet.
    t1 = teste::NovoTitulo(boleto);
    t1->SetNumeroDocumento(QStringLiteral("000101"));
    t1->SetNossoNumero(QStringLiteral("101"));
    t1->SetVencimento(EncodeDate(2024, 8, 10));
    t1->setValorDocumento(Money::FromCentavos(25000));
    t1->SetCodigoMoraJuros(cjValorDia);
    t1->SetValorMoraJuros(0.08);
    t1->SetDataMoraJuros(EncodeDate(2024, 8, 11));
    t1->SetTipoDesconto(tdValorFixoAteDataInformada);
    t1->SetValorDesconto(Money::FromCentavos(1000));
    t1->SetDataDesconto(EncodeDate(2024, 8, 5));
    t1->SetPercentualMulta(2.0);
    t1->SetDataMulta(EncodeDate(2024, 8, 11));
    t1->Mensagem() << QStringLiteral("Contribuição assistencial de julho/2024");
    t1->QrCode()->SettxId(QStringLiteral("SindTx0001aBcD"));
    TCobSacado* s1 = t1->Sacado();
    s1->SetNomeSacado(QStringLiteral("João da Silva Araújo"));
    s1->SetCNPJCPF(QStringLiteral("123.456.789-09"));
    s1->SetLogradouro(QStringLiteral("Rua Duque de Caxias"));
    s1->SetNumero(QStringLiteral("1520"));
    s1->SetBairro(QStringLiteral("Centro Histórico"));
    s1->SetCEP(QStringLiteral("90010-282"));

    // A company with a guarantor: 2 % a month on 1.234,56 (R$ 0,82 a day),
    // protest 5 days after the due date, two discounts, a fine of 2,5 %, a
    // duplicata rural, and a full PIX charge.
    t2 = teste::NovoTitulo(boleto);
    t2->SetNumeroDocumento(QStringLiteral("000102"));
    t2->SetSeuNumero(QStringLiteral("CONTR-102"));
    t2->SetNossoNumero(QStringLiteral("102"));
    t2->SetVencimento(EncodeDate(2024, 8, 15));
    t2->setValorDocumento(Money::FromCentavos(123456));
    t2->SetEspecieDoc(QStringLiteral("DR"));
    t2->SetAceite(atSim);
    t2->SetCodigoMoraJuros(cjTaxaMensal);
    t2->SetValorMoraJuros(2.0);
    t2->SetDataMoraJuros(EncodeDate(2024, 8, 16));
    t2->SetDataProtesto(EncodeDate(2024, 8, 20));
    t2->SetTipoDesconto(tdValorFixoAteDataInformada);
    t2->SetValorDesconto(Money::FromCentavos(3000));
    t2->SetDataDesconto(EncodeDate(2024, 8, 5));
    t2->SetTipoDesconto2(tdValorFixoAteDataInformada);
    t2->SetValorDesconto2(Money::FromCentavos(2000));
    t2->SetDataDesconto2(EncodeDate(2024, 8, 10));
    t2->SetPercentualMulta(2.5);
    t2->QrCode()->Setemv(QStringLiteral("00020101021226930014br.gov.bcb.pix2571pix.sicredi.com.br/qr/v2/cobv/0102"));
    t2->QrCode()->SettxId(QStringLiteral("CobV0102XyZ"));
    TCobSacado* s2 = t2->Sacado();
    s2->SetPessoa(pJuridica);
    s2->SetNomeSacado(QStringLiteral("Padaria Pão Quente Ltda"));
    s2->SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    s2->SetLogradouro(QStringLiteral("Avenida Ipiranga"));
    s2->SetNumero(QStringLiteral("6681"));
    s2->SetBairro(QStringLiteral("Partenon"));
    s2->SetCEP(QStringLiteral("90619-900"));
    s2->SetAvalista(QStringLiteral("Ana Lúcia Fiadora"));
    TCobSacadoAvalista* a2 = s2->SacadoAvalista();
    a2->SetPessoa(pFisica);
    a2->SetNomeAvalista(QStringLiteral("Ana Lúcia Fiadora"));
    a2->SetCNPJCPF(QStringLiteral("529.982.247-25"));
    a2->SetLogradouro(QStringLiteral("Rua Ramiro Barcelos"));
    a2->SetNumero(QStringLiteral("2350"));
    a2->SetBairro(QStringLiteral("Rio Branco"));
    a2->SetComplemento(QStringLiteral("apto 301"));
    a2->SetCidade(QStringLiteral("Porto Alegre"));
    a2->SetUF(QStringLiteral("RS"));
    a2->SetCEP(QStringLiteral("90035-003"));

    // A person without interest, a promissory note sent by the bank,
    // protested 3 days after the due date, with an informative line.
    t3 = teste::NovoTitulo(boleto);
    t3->SetNumeroDocumento(QStringLiteral("000103"));
    t3->SetNossoNumero(QStringLiteral("103"));
    t3->SetVencimento(EncodeDate(2024, 9, 10));
    t3->setValorDocumento(Money::FromCentavos(8990));
    t3->SetEspecieDoc(QStringLiteral("NP"));
    t3->SetCarteiraEnvio(tceBanco);
    t3->SetDataProtesto(EncodeDate(2024, 9, 13));
    t3->Informativo() << QStringLiteral("Referente a 09/2024");
    TCobSacado* s3 = t3->Sacado();
    s3->SetNomeSacado(QStringLiteral("Maria das Graças Souza"));
    s3->SetCNPJCPF(QStringLiteral("987.654.321-00"));
    s3->SetLogradouro(QStringLiteral("Travessa São José"));
    s3->SetNumero(QString());
    s3->SetBairro(QStringLiteral("Menino Deus"));
    s3->SetCEP(QStringLiteral("90130-140"));
  }

  // The file the component writes in the layout.
  QByteArray Arquivo(TCobLayoutRemessa ALayout) {
    boleto.SetLayoutRemessa(ALayout);
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(15, &saida);
    return saida.data();
  }

  static QByteArray Golden(const char* ANome) {
    QFile arquivo(QStringLiteral(QUELVARO_TEST_DATA "/remessa/") + QString::fromLatin1(ANome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << ANome;
    return arquivo.readAll();
  }

  static std::span<const cob::cnab::TCampo<sicredi::TDadosRemessa400>> Tabela400(const QString& ALinha) {
    switch (ALinha.isEmpty() ? u' ' : ALinha[0].unicode()) {
      case u'0': return sicredi::Tabela400("header");
      case u'1': return sicredi::Tabela400(ALinha.mid(1, 1) == QLatin1String("C") ? "titulo C" : "titulo A");
      case u'2': return sicredi::Tabela400("mensagem");
      case u'5':
        return sicredi::Tabela400(ALinha.mid(18, 1) == QLatin1String("C") ? "informativo C" : "informativo A");
      case u'6': return sicredi::Tabela400("avalista");
      case u'7': return sicredi::Tabela400("descontos");
      case u'8': return sicredi::Tabela400("pix");
      default: return sicredi::Tabela400("trailer");
    }
  }

  static std::span<const cob::cnab::TCampo<sicredi::TDadosTitulo240>> Segmento240(const QString& ALinha) {
    const QString s = ALinha.mid(13, 1);
    if (s == QLatin1String("P")) return sicredi::TabelaSegmentoP240();
    if (s == QLatin1String("Q")) return sicredi::TabelaSegmentoQ240();
    if (s == QLatin1String("R")) return sicredi::TabelaSegmentoR240();
    return sicredi::TabelaSegmentoY240();
  }

  cob::FixedClock relogio{cob::EncodeDateTime(2024, 7, 10, 10, 30, 0)};
  TCobTitulo* t1 = nullptr;
  TCobTitulo* t2 = nullptr;
  TCobTitulo* t3 = nullptr;
};

TEST_F(SicrediRemessaRealista, Cnab400CampoACampoEPeloManual) {
  const QByteArray bytes = Arquivo(c400);
  const QStringList obtido = cob::LinesFromBytes(bytes);
  const QStringList esperado = teste::LinhasDeTeste(QStringLiteral("remessa/sicredi_400_realista.rem"));
  ASSERT_EQ(obtido.size(), esperado.size());
  for (int i = 0; i < esperado.size(); ++i)
    EXPECT_TRUE(teste::RegistroIgual(QStringLiteral("%1 (linha %2)").arg(esperado[i].left(2)).arg(i + 1),
                                     Tabela400(esperado[i]), esperado[i], obtido[i]));
  EXPECT_EQ(bytes, Golden("sicredi_400_realista.rem"));

  const QStringList falhas = manual::ConferirArquivo400(obtido, true);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
  // The golden file itself passes the manual's layout.
  EXPECT_EQ(manual::ConferirArquivo400(esperado, true), QStringList());
}

TEST_F(SicrediRemessaRealista, Cnab240CampoACampoEPeloManual) {
  const QByteArray bytes = Arquivo(c240);
  const QStringList obtido = cob::LinesFromBytes(bytes);
  const QStringList esperado = teste::LinhasDeTeste(QStringLiteral("remessa/sicredi_240_realista.rem"));
  ASSERT_EQ(obtido.size(), esperado.size());
  ASSERT_EQ(obtido.size(), 16);
  EXPECT_TRUE(teste::RegistroIgual(QStringLiteral("header de arquivo"), sicredi::TabelaHeaderArquivo240(),
                                   esperado[0], obtido[0]));
  EXPECT_TRUE(teste::RegistroIgual(QStringLiteral("header de lote"), sicredi::TabelaHeaderLote240(), esperado[1],
                                   obtido[1]));
  for (int i = 2; i < 14; ++i)
    EXPECT_TRUE(teste::RegistroIgual(QStringLiteral("%1 (linha %2)").arg(esperado[i].mid(13, 1)).arg(i + 1),
                                     Segmento240(esperado[i]), esperado[i], obtido[i]));
  EXPECT_TRUE(teste::RegistroIgual(QStringLiteral("trailer de lote"), cob::cnab::TabelaTrailerLote240(), esperado[14],
                                   obtido[14]));
  EXPECT_TRUE(teste::RegistroIgual(QStringLiteral("trailer de arquivo"), cob::cnab::TabelaTrailerArquivo240(),
                                   esperado[15], obtido[15]));
  EXPECT_EQ(bytes, Golden("sicredi_240_realista.rem"));

  // With a PIX key the segments keep their case (the key and the
  // transaction ids are case-sensitive); the headers are upper-case.
  const QStringList falhas = manual::ConferirArquivo240(obtido, false);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(manual::ConferirArquivo240(esperado, false), QStringList());
  EXPECT_EQ(
      manual::ConferirRegistro(QStringLiteral("header de arquivo"), manual::kHeaderArquivo240, obtido[0], 240, true),
      QStringList());
}

// The printed instructions describe the charges of the files: R$ 0,08 a
// day (400 "A" 8, 240 "1" 8); 2 % a month, R$ 0,82 a day on 1.234,56 (400
// "A" 82, 240 "2" 200); no interest, no line.
TEST_F(SicrediRemessaRealista, InstrucaoImpressaDescreveOsJurosDosArquivos) {
  const auto juros = [&](TCobTitulo* t) {
    QStringList linhas;
    boleto.AdicionarMensagensPadroes(t, linhas);
    return linhas.filter(QStringLiteral("juros"));
  };
  EXPECT_EQ(juros(t1), QStringList{"Cobrar juros de R$ 0,08 por dia de atraso para pagamento a partir de 11/08/2024."});
  EXPECT_EQ(juros(t2), QStringList{"Cobrar juros de 2% ao mês (R$ 0,82 por dia) de atraso para pagamento a partir "
                                   "de 16/08/2024."});
  EXPECT_EQ(juros(t3), QStringList());

  const QStringList l400 = cob::LinesFromBytes(Arquivo(c400));
  EXPECT_EQ(l400[1].mid(18, 1) + l400[1].mid(160, 13), QStringLiteral("A0000000000008"));
  EXPECT_EQ(l400[4].mid(18, 1) + l400[4].mid(160, 13), QStringLiteral("A0000000000082"));
  EXPECT_EQ(l400[8].mid(18, 1) + l400[8].mid(160, 13), QStringLiteral("A0000000000000"));
  const QStringList l240 = cob::LinesFromBytes(Arquivo(c240));
  EXPECT_EQ(l240[2].mid(117, 24), QStringLiteral("111082024000000000000008"));
  EXPECT_EQ(l240[6].mid(117, 24), QStringLiteral("216082024000000000000200"));
  EXPECT_EQ(l240[10].mid(117, 24), QStringLiteral("300000000000000000000000"));
}

// The manual's tables catch the values the bank would reject or misread:
// each line below is a record of the golden files with one old value put
// back.
TEST(SicrediLayoutManual, RecusaOsValoresQueOBancoNaoLe) {
  const QStringList c400 = teste::LinhasDeTeste(QStringLiteral("remessa/sicredi_400_realista.rem"));
  const QStringList c240 = teste::LinhasDeTeste(QStringLiteral("remessa/sicredi_240_realista.rem"));
  const auto trocar = [](QString ALinha, int APosicao, const char* ATexto) {
    return ALinha.replace(APosicao - 1, static_cast<int>(qstrlen(ATexto)), QString::fromLatin1(ATexto));
  };
  struct Caso {
    const char* nome;
    bool c400;
    int linha;  // from 0
    int posicao;
    const char* texto;
    const char* falha;  // a part of the fault's text
  };
  const Caso casos[] = {
      {"CPF do avalista alinhado à esquerda", true, 4, 340, "52998224725   ", "CPF/CNPJ do sacador avalista (340-353)"},
      {"CEP do avalista com 7 dígitos", true, 5, 152, "90035-00", "CEP do sacador avalista (152-159)"},
      {"protesto em 2 dias", true, 4, 157, "0602", "instrução 06 com 2 dias"},
      {"juros por código de 240", true, 1, 19, "1", "Tipo de juros"},
      {"minúsculas num campo do 400", true, 1, 235, "Joao", "minúscula"},
      {"nosso número zerado à direita", false, 2, 38, "24200101800000000000", "Nosso número"},
      {"emissão e distribuição em dois dígitos", false, 2, 61, "41", "Emissão do boleto (61-61)"},
      {"espécie 99 do DM", false, 2, 107, "9", "Espécie do título"},
      {"dias para baixa 000", false, 2, 225, "000", "Número de dias para baixa/devolução"},
      {"avalista CPF de zeros", false, 3, 154, "1", "tipo do sacador avalista"},
      {"dígito da agência do débito 0", false, 4, 216, "0", "Dígito da agência do débito"},
      {"protesto em 1 dia", false, 10, 221, "101", "protesto ou negativação com menos de 3 dias"},
      {"negativação em 2 dias", false, 10, 221, "802", "protesto ou negativação com menos de 3 dias"},
      {"percentual do valor nominal (7) como cancelamento", false, 2, 142, "7",
       "cancelamento de desconto (142) fora do movimento 31"},
      {"desconto 1 sem data", false, 2, 143, "00000000", "código do desconto 142 sem data"},
      {"desconto por dia (3) ao lado de outro", false, 6, 142, "3", "desconto por dia (3) ao lado de outro desconto"},
      {"multa de 150 %", false, 4, 75, "000000000015000", "multa de 100 % ou mais"},
      {"avalista sem UF", true, 5, 160, "  ", "UF do sacador avalista obrigatório vazio"},
      {"avalista sem CEP", true, 5, 152, "00000000", "CEP do sacador avalista obrigatório vazio"},
      {"registro 7 sem o desconto 1", true, 4, 180, "0000000000000", "registro 7 sem o desconto 1"},
      {"zeros em 340-353 sem avalista", true, 1, 340, "00000000000000", "zeros em 340-353 sem sacador avalista"},
      {"avalista sem o registro 6", true, 5, 1, "7", "sacador avalista sem o registro 6"},
      {"terceiro desconto sem data", true, 6, 80, "0000000000150", "data e valor desencontrados (74)"},
      {"acento no endereço do 240", false, 3, 74, "RUA SÃO", "caractere U+00C3 fora do conjunto do banco"},
      {"aspas no nome do 400", true, 1, 235, "\"JOAO\"", "Nome do pagador (235-274) [\"JOAO\""},
      {"sublinhado na mensagem do 400", true, 2, 22, "A_B", "caractere U+005F fora do conjunto do banco"},
      {"tabulação no nome do 240", false, 3, 34, "JOAO\tS", "caractere U+0009 fora do conjunto do banco"},
      {"TXID do 400 com hífen", true, 3, 71, "-", "TXID (41-75) [                     SindTx000-aBcD]: caractere U+002D"},
      {"desconto por dia útil (6)", false, 2, 142, "6", "Código do desconto 1 (142-142)"},
      {"terceiro desconto por dia útil (4)", false, 8, 42, "4", "Código do desconto 3 (42-42)"},
      {"código 0 com valor", false, 6, 142, "0", "código do desconto 142 com data/valor"},
      {"TXID do 400 à esquerda", true, 3, 41, "SindTx0001aBcD                     ", "TXID (41-75)"},
      {"TXID do 240 à direita", false, 5, 159, "                     SindTx0001aBcD", "TXID (159-193)"},
      // An empty date goes as day 0, 30/12/1899.
      {"vencimento vazio no 400", true, 1, 121, "301299", "Data de vencimento (121-126) [301299]"},
      {"emissão zerada no 400", true, 4, 151, "000000", "Data de emissão (151-156) [000000]"},
      {"vencimento vazio no 240", false, 2, 78, "30121899", "Data de vencimento (78-85) [30121899]"},
      {"emissão zerada no 240", false, 6, 110, "00000000", "Data de emissão (110-117) [00000000]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QStringList linhas = c.c400 ? c400 : c240;
    linhas[c.linha] = trocar(linhas[c.linha], c.posicao, c.texto);
    const QStringList falhas =
        c.c400 ? manual::ConferirArquivo400(linhas, true) : manual::ConferirArquivo240(linhas, false);
    EXPECT_TRUE(falhas.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.falha)))
        << falhas.join(QLatin1Char('\n')).toStdString();
  }
}

// Writing changes nothing in the titles: the second run of each layout,
// after runs of the other, writes the bytes of the first, and the titles
// keep their species, interest code and PIX data.
TEST_F(SicrediRemessaRealista, DuasExecucoesEmQualquerOrdemDaoOsMesmosBytes) {
  t1->SetCodigoMora(QStringLiteral("A"));  // the bank's CNAB 400 code, kept as it is
  const QByteArray primeiro400 = Arquivo(c400);
  const QByteArray primeiro240 = Arquivo(c240);
  EXPECT_EQ(Arquivo(c400), primeiro400);
  EXPECT_EQ(Arquivo(c240), primeiro240);
  EXPECT_EQ(Arquivo(c240), primeiro240);
  EXPECT_EQ(Arquivo(c400), primeiro400);

  EXPECT_EQ(t1->EspecieDoc(), QStringLiteral("DM"));
  EXPECT_EQ(t2->EspecieDoc(), QStringLiteral("DR"));
  EXPECT_EQ(t3->EspecieDoc(), QStringLiteral("NP"));
  EXPECT_EQ(t1->CodigoMora(), QStringLiteral("A"));
  EXPECT_EQ(t2->CodigoMora(), QString());
  EXPECT_EQ(t3->CodigoMora(), QString());
  EXPECT_EQ(t1->QrCode()->txId(), QStringLiteral("SindTx0001aBcD"));
  EXPECT_TRUE(t1->QrCode()->emv().isEmpty());
  EXPECT_EQ(t2->QrCode()->txId(), QStringLiteral("CobV0102XyZ"));

  // The DR title stays a DR in both layouts (400 "B", 240 "06"), and the
  // monthly rate a monthly rate in the 240 ("2").
  const QStringList l400 = cob::LinesFromBytes(primeiro400);
  const QStringList l240 = cob::LinesFromBytes(primeiro240);
  EXPECT_EQ(l400[4].mid(148, 1), QStringLiteral("B"));
  EXPECT_EQ(l240[6].mid(106, 2), QStringLiteral("06"));
  EXPECT_EQ(l240[6].mid(117, 1), QStringLiteral("2"));
  // The code "A" of the first title is an amount per day: "1" in the 240.
  EXPECT_EQ(l240[2].mid(117, 1), QStringLiteral("1"));
}

// The writers called directly, in the other layout's setting, write what
// they write under their own.
TEST_F(SicrediRemessaRealista, EscritoresNaoDependemDoLayoutDoComponente) {
  const auto registros400 = [&] {
    QStringList remessa;
    Regras().GerarRegistroHeader400(15, remessa);
    for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i)
      Regras().GerarRegistroTransacao400(boleto.ListadeBoletos()->Items(i), remessa);
    return remessa;
  };
  const auto segmentos240 = [&] {
    QStringList remessa;
    for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i)
      remessa << Regras().GerarRegistroTransacao240(boleto.ListadeBoletos()->Items(i));
    return remessa;
  };
  boleto.SetLayoutRemessa(c400);
  const QStringList proprio400 = registros400();
  const QStringList outro240 = segmentos240();
  boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(registros400(), proprio400);
  EXPECT_EQ(segmentos240(), outro240);
  // Discount letters in the 400, digits in the 240.
  EXPECT_EQ(proprio400[1].mid(17, 1), QStringLiteral("A"));
  EXPECT_EQ(outro240[0].mid(141, 1), QStringLiteral("1"));
}

}  // namespace
