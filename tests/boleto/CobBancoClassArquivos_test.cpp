// Generic remittance records of the base rules, compared with hand-made
// golden files field by field, and the default remittance file name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "BaseRulesFixture.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/Money.h"
#include "boleto/cnab/Cnab240.h"
#include "boleto/cnab/Cnab400.h"
#include "support/CnabGolden.h"

namespace {

using cob::EncodeDate;
using teste::RegistroIgual;

// The CNAB 240 header and trailer operations each return two records joined by CR LF. Splitting on
// that pair gives one entry per record, which is why the 240 tests check for a size of two before
// comparing fields.
QStringList Linhas(const QString& ATexto) { return ATexto.split(QStringLiteral("\r\n")); }

class BaseRemittance : public BaseRules {
 protected:
  void SetUp() override {
    BaseRules::SetUp();
    teste::NovoTitulo(boleto);  // two titles
  }
  // The CNAB 240 remittance as the front builds it: the header text, one
  // item per title, then the trailer text.
  QStringList Remessa240(int ANumero) {
    // The header text goes first, then one entry per title. The trailer is not appended here, so
    // each test passes the returned list to GerarRegistroTrailler240 itself.
    QStringList remessa{Regras().GerarRegistroHeader240(ANumero)};
    for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i)
      remessa << Regras().GerarRegistroTransacao240(boleto.ListadeBoletos()->Items(i));
    return remessa;
  }

  // The header and file-name tests read today from this clock. 05/07/2024 makes the default file
  // names start with cb0507, day then month.
  cob::FixedClock relogio{cob::EncodeDateTime(2024, 7, 5, 9, 8, 7)};
};

TEST_F(BaseRemittance, Cnab400HoldsOnlyHeaderAndTrailer) {
  // With a file date set, the header date comes from it and not from the clock.
  boleto.SetDataArquivo(EncodeDate(2024, 7, 5));  // a past date is used as it is
  QStringList remessa;
  // The 400 operations append to the list they are given, while the 240 ones return text. The base
  // rules add no transaction line, so only the header and trailer remain.
  Regras().GerarRegistroHeader400(12, remessa);
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i)
    Regras().GerarRegistroTransacao400(boleto.ListadeBoletos()->Items(i), remessa);
  Regras().GerarRegistroTrailler400(remessa);

  const QStringList esperado = teste::LinhasDeTeste(QStringLiteral("remessa/base_400.rem"));
  ASSERT_EQ(remessa.size(), 2);
  // Each comparison takes a label and the field table of its record kind, so a mismatch is
  // reported against the field table rather than as a plain string difference.
  EXPECT_TRUE(RegistroIgual(QStringLiteral("header 400"), cob::cnab::TabelaHeader400(), esperado[0], remessa[0]));
  EXPECT_TRUE(RegistroIgual(QStringLiteral("trailer 400"), cob::cnab::TabelaTrailer400(), esperado[1], remessa[1]));
}

TEST_F(BaseRemittance, Cnab400HeaderTakesTodayWhenNoFileDate) {
  relogio.Set(cob::EncodeDateTime(2031, 12, 30, 23, 59, 59));
  QStringList remessa{QStringLiteral("linha anterior")};
  Regras().GerarRegistroHeader400(1, remessa);
  ASSERT_EQ(remessa.size(), 2);
  // No file date is set, so the header takes the clock's date. 30/12/2031 becomes 301231 at
  // positions 95 to 100: day, month, two-digit year.
  EXPECT_EQ(cob::cnab::Recortar(remessa[1], 95, 100), QStringLiteral("301231"));
  // The trailer's sequence counts the lines before it.
  Regras().GerarRegistroTrailler400(remessa);
  // One existing line and the header come before the trailer, so its own sequence is 3.
  EXPECT_EQ(cob::cnab::Recortar(remessa[2], 395, 400), QStringLiteral("000003"));
}

TEST_F(BaseRemittance, Cnab240RecordsAndCountersReset) {
  QStringList remessa = Remessa240(12);
  // One header entry plus two title entries.
  ASSERT_EQ(remessa.size(), 3);
  EXPECT_EQ(remessa[1], QString());  // the base rules write no title records
  const QString trailer = Regras().GerarRegistroTrailler240(remessa);

  const QStringList cabecalhos = Linhas(remessa[0]);
  const QStringList trailers = Linhas(trailer);
  const QStringList esperado = teste::LinhasDeTeste(QStringLiteral("remessa/base_240.rem"));
  ASSERT_EQ(cabecalhos.size(), 2);
  ASSERT_EQ(trailers.size(), 2);
  EXPECT_TRUE(RegistroIgual(QStringLiteral("header de arquivo"), cob::cnab::TabelaHeaderArquivo240(), esperado[0],
                            cabecalhos[0]));
  EXPECT_TRUE(
      RegistroIgual(QStringLiteral("header de lote"), cob::cnab::TabelaHeaderLote240(), esperado[1], cabecalhos[1]));
  EXPECT_TRUE(
      RegistroIgual(QStringLiteral("trailer de lote"), cob::cnab::TabelaTrailerLote240(), esperado[2], trailers[0]));
  EXPECT_TRUE(RegistroIgual(QStringLiteral("trailer de arquivo"), cob::cnab::TabelaTrailerArquivo240(), esperado[3],
                            trailers[1]));
  // Generating the trailer sets the lot record counter back to zero.
  EXPECT_EQ(Regras().QtdRegsLote(), 0);
}

TEST_F(BaseRemittance, Cnab240TrailersUseTheCountersOfTheBanksWriterOnce) {
  QStringList remessa = Remessa240(12);
  // A bank's writer would set these while writing titles. The trailers print them instead of
  // counting, then all three go back to zero.
  Regras().SetQtdRegsLote(7);
  Regras().SetQtdRegsCobranca(2);
  Regras().SetVlrRegsCobranca(300.50);
  const QStringList trailers = Linhas(Regras().GerarRegistroTrailler240(remessa));
  const QStringList esperado = teste::LinhasDeTeste(QStringLiteral("remessa/base_240_trailer_contado.rem"));
  ASSERT_EQ(trailers.size(), 2);
  EXPECT_TRUE(
      RegistroIgual(QStringLiteral("trailer de lote"), cob::cnab::TabelaTrailerLote240(), esperado[0], trailers[0]));
  EXPECT_TRUE(RegistroIgual(QStringLiteral("trailer de arquivo"), cob::cnab::TabelaTrailerArquivo240(), esperado[1],
                            trailers[1]));
  EXPECT_EQ(Regras().QtdRegsLote(), 0);
  EXPECT_EQ(Regras().QtdRegsCobranca(), 0);
  EXPECT_EQ(Regras().VlrRegsCobranca(), 0);

  // Nobody counted this time: three records per title again.
  const QStringList depois = Linhas(Regras().GerarRegistroTrailler240(remessa));
  // With the counters at zero the lot is counted. 2 titles × 3 records + lot header + lot trailer
  // = 8 at positions 18 to 23, and the amount at 30 to 46 is all zeros.
  EXPECT_EQ(cob::cnab::Recortar(depois[0], 18, 29), QStringLiteral("000008000000"));
  EXPECT_EQ(cob::cnab::Recortar(depois[0], 30, 46), QString(17, u'0'));
  // The file count adds the file header and file trailer: 8 + 2 = 10.
  EXPECT_EQ(cob::cnab::Recortar(depois[1], 24, 29), QStringLiteral("000010"));
}

TEST_F(BaseRemittance, AccountDigitOfTwoCharactersSplitsIntoTheTwoDigits) {
  struct Caso {
    const char* nome;
    const char* contaDigito;
    const char* digitoAgenciaConta;
    const char* bloco;           // account block, 14 characters
    const char* guardado;        // the beneficiary's agency/account digit afterwards
  };
  // With a two-character account digit, the first character fills the account digit position. The
  // second fills the agency/account digit position unless a non-blank value is already there. A
  // single digit, or a missing one written as 0, leaves a space in that position.
  const Caso casos[] = {
      {"dois dígitos, vazio", "12", "", "00000001234512", "2"},
      {"dois dígitos, em branco", "12", " ", "00000001234512", "2"},
      {"dois dígitos, já informado", "12", "9", "00000001234519", "9"},
      {"um dígito", "6", "", "000000012345" "6 ", ""},
      {"sem dígito", "", "", "000000012345" "0 ", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cedente().SetContaDigito(QString::fromLatin1(c.contaDigito));
    // This digit is set anew in each case because generating the header writes the split digit
    // back into the beneficiary. Without the reset it would carry into the next case.
    Cedente().SetDigitoVerificadorAgenciaConta(QString::fromLatin1(c.digitoAgenciaConta));
    const QStringList cabecalhos = Linhas(Regras().GerarRegistroHeader240(1));
    // The same 14-character block sits at 59 to 72 in the file header and one position later, 60
    // to 73, in the lot header.
    EXPECT_EQ(cob::cnab::Recortar(cabecalhos[0], 59, 72).toStdString(), c.bloco);
    EXPECT_EQ(cob::cnab::Recortar(cabecalhos[1], 60, 73).toStdString(), c.bloco);
    EXPECT_EQ(Cedente().DigitoVerificadorAgenciaConta().toStdString(), c.guardado);
    // The split leaves the account digit itself unchanged.
    EXPECT_EQ(Cedente().ContaDigito().toStdString(), c.contaDigito);
  }
}

// Rules whose CNAB 240 header carries a beneficiary code in place of the
// account.
class RegrasComCodigo : public TCobBancoClass {
 public:
  using TCobBancoClass::TCobBancoClass;
  // Returned with surrounding spaces; the headers show it trimmed and zero-padded to the
  // 14-character block.
  QString DefineCodBeneficiarioHeader() override { return QStringLiteral(" 98765 "); }
};

TEST_F(BaseRemittance, BeneficiaryCodeReplacesTheAccountBlock) {
  // The headers below must come from RegrasComCodigo once it replaces the bank's rules object.
  boleto.Banco()->SubstituirBancoClass(std::make_unique<RegrasComCodigo>(boleto.Banco()));
  const QStringList cabecalhos = Linhas(Regras().GerarRegistroHeader240(1));
  EXPECT_EQ(cob::cnab::Recortar(cabecalhos[0], 59, 72), QStringLiteral("00000000098765"));
  EXPECT_EQ(cob::cnab::Recortar(cabecalhos[1], 60, 73), QStringLiteral("00000000098765"));
}

TEST_F(BaseRemittance, RemittanceNumberInEachHeader) {
  QStringList remessa;
  Regras().GerarRegistroHeader400(12, remessa);
  const QStringList cabecalhos = Linhas(Regras().GerarRegistroHeader240(12));
  // The remittance number 12 is padded to each field's width: 7 digits in the 400 header, 6 in the
  // 240 file header and 8 in the lot header.
  EXPECT_EQ(cob::cnab::Recortar(remessa[0], 111, 117), QStringLiteral("0000012"));
  EXPECT_EQ(cob::cnab::Recortar(cabecalhos[0], 158, 163), QStringLiteral("000012"));
  EXPECT_EQ(cob::cnab::Recortar(cabecalhos[1], 184, 191), QStringLiteral("00000012"));
}

TEST_F(BaseRemittance, ConstantsOfTheRulesReachTheHeaders) {
  boleto.Banco()->SetLayoutVersaoArquivo(81);
  boleto.Banco()->SetLayoutVersaoLote(40);
  boleto.Banco()->SetDensidadeGravacao(QStringLiteral("1600"));
  const QStringList cabecalhos = Linhas(Regras().GerarRegistroHeader240(1));
  // File layout version 81 is padded to 081, followed by density 1600, in positions 164 to 171.
  // Lot version 40 becomes 040 at 14 to 16.
  EXPECT_EQ(cob::cnab::Recortar(cabecalhos[0], 164, 171), QStringLiteral("08101600"));
  EXPECT_EQ(cob::cnab::Recortar(cabecalhos[1], 14, 16), QStringLiteral("040"));
}

TEST_F(BaseRemittance, FileNameGivenOrFirstFreeOfTheDay) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString sep = QDir::separator();
  boleto.SetDirArqRemessa(pasta.path());
  const QString base = pasta.path() + sep + QStringLiteral("cb0507");
  const auto criar = [](const QString& ANome) {
    QFile arquivo(ANome);
    // A failing ASSERT here returns only from the lambda, so the test goes on after a file that
    // could not be created.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  };

  // With no name given, the result is the folder, the separator, cb, day and month from the clock,
  // then the first two-digit sequence whose file does not exist yet.
  EXPECT_EQ(Regras().CalcularNomeArquivoRemessa(), base + QStringLiteral("01.rem"));
  criar(base + QStringLiteral("01.rem"));
  criar(base + QStringLiteral("02.rem"));
  criar(pasta.path() + sep + QStringLiteral("cb060701.rem"));  // another day
  // 01 and 02 are taken and the other day's file takes no sequence of this day, so 03 is next.
  EXPECT_EQ(Regras().CalcularNomeArquivoRemessa(), base + QStringLiteral("03.rem"));

  // A given name is joined to the folder and returned without looking at the folder. It is cleared
  // afterwards so the search runs again.
  boleto.SetNomeArqRemessa(QStringLiteral("cb050701.rem"));  // existing: not looked at
  EXPECT_EQ(Regras().CalcularNomeArquivoRemessa(), base + QStringLiteral("01.rem"));
  boleto.SetNomeArqRemessa(QString());

  // Together with 01 and 02, filling 03 to 99 leaves no free sequence. The search must then throw
  // ECobException instead of giving a 100th name, and ADD_FAILURE records the case where nothing
  // is thrown.
  for (int i = 3; i <= 99; ++i) criar(base + QStringLiteral("%1.rem").arg(i, 2, 10, QLatin1Char('0')));
  try {
    Regras().CalcularNomeArquivoRemessa();
    ADD_FAILURE() << "a 100th name of the day was given";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(),
              QStringLiteral("Os 99 nomes de arquivo de remessa do dia já existem na pasta: \"%1\"").arg(pasta.path()));
  }
}

TEST_F(BaseRemittance, EmptyFolderMeansTheCurrentFolderNotTheRoot) {
  boleto.SetDirArqRemessa(QString());
  // An empty folder gives a bare name, relative to the current folder. A folder that already ends
  // in a slash gets no second separator.
  EXPECT_EQ(Regras().CalcularNomeArquivoRemessa(), QStringLiteral("cb050701.rem"));
  boleto.SetNomeArqRemessa(QStringLiteral("lote.rem"));
  EXPECT_EQ(Regras().CalcularNomeArquivoRemessa(), QStringLiteral("lote.rem"));
  boleto.SetDirArqRemessa(QStringLiteral("saida/"));
  EXPECT_EQ(Regras().CalcularNomeArquivoRemessa(), QStringLiteral("saida/lote.rem"));
}

}  // namespace
