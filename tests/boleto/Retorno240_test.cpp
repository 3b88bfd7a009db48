// The generic CNAB 240 return reader on a hand-made file, every field of
// every title asserted, its refusals, and the beneficiary check shared by
// the readers.
#include <gtest/gtest.h>

#include "RetornoFixture.h"
#include "boleto/base/CobErros.h"

namespace {

using cob::EncodeDate;

// The file is handed to Arquivo, which returns its lines for each test to change with Trocar
// before reading.
const char* const kArquivo = "retorno/base_240.ret";

// Reads the unchanged file, then checks the header's file number and date and every field of both
// titles; the beneficiary name stays as it was before the read.
TEST_F(BaseReturn, Cnab240FileGivesEveryTitleField) {
  UsarRegrasDeLeitura();
  boleto.SetLayoutRemessa(c240);  // as the return front sets it
  // The expected titles below carry "SEU-0002" and "SEU-0003", not this value.
  titulo->SetSeuNumero(QStringLiteral("anterior"));
  QStringList arquivo = Arquivo(kArquivo);
  Regras().LerRetorno240(arquivo);

  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 7, 5));
  EXPECT_EQ(Cedente().Nome(), QStringLiteral("Sindicato dos Trabalhadores de Exemplo"));  // not read

  const QString n = QStringLiteral("número ");
  // Text fields keep the blanks that pad them in the file: the first two are 25 and 15 characters
  // long.
  const TituloLido esperados[] = {
      // Its U segment fills the amounts and dates; the motives go through
      // the facade.
      {"SEU-0002                 ", "DOC-0002       ", toRetornoLiquidado, {QStringLiteral("A1"), QStringLiteral("07")},
       {n + u'0', n + u'7'}, EncodeDate(2024, 7, 11), EncodeDate(2024, 7, 15), 15000, 12, 500, 300, 0.50, 7, 14450, 0,
       250, 100, "0000000456", "109", 0, "", "00002;", EncodeDate(2024, 7, 12), tcVinculada},
      // Zero dates are not set, 0 at 58 keeps the kind.
      {"SEU-0003                 ", "DOC-0003       ", toRetornoRegistroConfirmado, {}, {}, 0, 0, 2000, 1, 0, 0, 0, 0,
       2000, 0, 0, 0, "0000000457", "110", 0, "", "00004;", 0, tcSimples},
  };
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(esperados[i].seuNumero);
    // ExpectTitulo compares every field of the expected title with the title read.
    ExpectTitulo(esperados[i], *boleto.ListadeBoletos()->Items(i));
  }
}

TEST_F(BaseReturn, Cnab240KindOfCollectionAtPosition58) {
  UsarRegrasDeLeitura();
  struct Caso {
    const char* digito;
    TCobCaracTitulo esperado;
  };
  const Caso casos[] = {{"1", tcSimples},    {"2", tcVinculada}, {"3", tcCaucionada}, {"4", tcDescontada},
                        {"5", tcVendor},     {"6", tcDireta},    {"9", tcDireta},     {"0", tcDireta}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digito);
    // Reset before each read, so a digit that leaves the kind untouched shows tcDireta and not the
    // kind from the case before.
    Cedente().SetCaracTitulo(tcDireta);  // the default of new titles
    QStringList arquivo = Arquivo(kArquivo);
    // Each case starts from a fresh copy of the file, so only this one character differs.
    Trocar(arquivo, 2, 58, c.digito);
    Regras().LerRetorno240(arquivo);
    EXPECT_EQ(boleto.ListadeBoletos()->Items(0)->CaracTitulo(), c.esperado);
  }

  // Not a digit: the file is refused and the list stays as it was.
  boleto.ListadeBoletos()->Clear();
  QStringList arquivo = Arquivo(kArquivo);
  // Changed at line index 4; the expected message names 5 as the line, then the field and the
  // character found.
  Trocar(arquivo, 4, 58, "X");
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno240(arquivo); }),
            CobErros::kCodigoRetornoInvalido.arg(5).arg(QStringLiteral("CaracTitulo"), QStringLiteral("X")));
  // The list was cleared above, so a count of 0 shows the refused file added no title.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
}

TEST_F(BaseReturn, Cnab240Refusals) {
  UsarRegrasDeLeitura();
  // The file name set here appears quoted in the first refusal.
  boleto.SetNomeArqRetorno(QStringLiteral("base_240.ret"));
  struct Caso {
    const char* nome;
    int posicao;
    const char* texto;
    QString mensagem;
  };
  const Caso casos[] = {
      {"banco 748", 1, "748", QStringLiteral("\"base_240.ret\" não é um arquivo de retorno do Não definido")},
      {"outro CNPJ", 19, "11444777000161",
       QStringLiteral("CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QStringList arquivo = Arquivo(kArquivo);
    Trocar(arquivo, 0, c.posicao, c.texto);
    EXPECT_EQ(Mensagem([&] { Regras().LerRetorno240(arquivo); }), c.mensagem);
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);  // a refused file leaves no title
  }
  QStringList vazio;
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno240(vazio); }), QStringLiteral("Índice fora dos limites da lista: 0"));
}

TEST_F(BaseReturn, Cnab240AcceptsTheZeroFilledCpfOfItsBeneficiary) {
  UsarRegrasDeLeitura();
  Cedente().SetTipoInscricao(pFisica);
  Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
  QStringList arquivo = Arquivo(kArquivo);
  // Type 1, then 14 digits: the 11-digit CPF 12345678909 after three zeros; the read accepts it
  // and both titles.
  Trocar(arquivo, 0, 18, "100012345678909");
  Regras().LerRetorno240(arquivo);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
}

// Rules whose header carries a beneficiary code in place of the account.
class RegrasDeLeituraComCodigo : public RegrasDeLeitura {
 public:
  using RegrasDeLeitura::RegrasDeLeitura;
  // A non-empty code makes the header give the beneficiary code in place of the account, as the
  // third case below expects.
  QString DefineCodBeneficiarioHeader() override { return QStringLiteral("X"); }
};

TEST_F(BaseReturn, Cnab240OverwritesTheBeneficiaryUnderLeCedenteRetorno) {
  struct Caso {
    const char* nome;
    bool comCodigo;
    const char* inscricao;  // positions 18 to 32
    TCobPessoa pessoa;
    const char* cnpjCpf;
    const char* conta;
    const char* contaDigito;
    const char* codigo;
  };
  const Caso casos[] = {
      {"empresa, conta", false, "211444777000161", pJuridica, "11.444.777/0001-61", "0054321", "6", "12345"},
      {"pessoa, conta", false, "100012345678909", pFisica, "123.456.789-09", "0054321", "6", "12345"},
      {"empresa, código", true, "211444777000161", pJuridica, "11.444.777/0001-61", "0012345", "6",
       "0000000543216"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Refills the beneficiary before each case, so values written by the previous read do not
    // carry over.
    teste::PreencherCedente(Cedente());
    if (c.comCodigo)
      boleto.Banco()->SubstituirBancoClass(std::make_unique<RegrasDeLeituraComCodigo>(boleto.Banco()));
    else
      UsarRegrasDeLeitura();
    boleto.SetLeCedenteRetorno(true);
    QStringList arquivo = Arquivo(kArquivo);
    Trocar(arquivo, 0, 18, c.inscricao);
    // "0202" and two blanks: the expected agency is 0202 with an empty digit.
    Trocar(arquivo, 0, 53, "0202  ");
    Trocar(arquivo, 0, 59, "000000054321");
    Regras().LerRetorno240(arquivo);
    EXPECT_EQ(Cedente().Nome(), QStringLiteral("SINDICATO DOS TRABALHADORES"));
    EXPECT_EQ(Cedente().CNPJCPF().toStdString(), c.cnpjCpf);
    EXPECT_EQ(Cedente().Convenio(), QStringLiteral("CONV123"));
    EXPECT_EQ(Cedente().Agencia(), QStringLiteral("0202"));
    EXPECT_EQ(Cedente().AgenciaDigito(), QString());
    EXPECT_EQ(Cedente().Conta().toStdString(), c.conta);
    EXPECT_EQ(Cedente().ContaDigito().toStdString(), c.contaDigito);
    EXPECT_EQ(Cedente().CodigoCedente().toStdString(), c.codigo);
    EXPECT_EQ(Cedente().TipoInscricao(), c.pessoa);
  }
}

// With LeCedenteRetorno on, an invalid CNPJ in the header refuses the file: the beneficiary keeps
// its CNPJ and no title is read.
TEST_F(BaseReturn, Cnab240InvalidCnpjUnderLeCedenteRetornoEndsTheRead) {
  UsarRegrasDeLeitura();
  boleto.SetLeCedenteRetorno(true);
  QStringList arquivo = Arquivo(kArquivo);
  Trocar(arquivo, 0, 19, "11444777000199");
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno240(arquivo); }), CobErros::kCNPJInvalido);
  EXPECT_EQ(Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
}

// ValidarDadosRetorno compares a file's agency and account, or code, or CNPJ with the beneficiary;
// each case runs with LeCedenteRetorno off and then on.
TEST_F(BaseReturn, BeneficiaryCheckOfAReturnFile) {
  struct Caso {
    const char* nome;
    const char* agencia;
    const char* conta;
    const char* cnpj;
    bool codigo;
    bool aceito;
  };
  // The beneficiary: agency 0101, account 0000012345, code 12345, CNPJ
  // 11.222.333/0001-81.
  const Caso casos[] = {
      {"nada a comparar", "", "", "", false, true},
      {"conta pelos dígitos da direita", "0101", "12345", "", false, true},
      {"agência como número", "101", "0000012345", "", false, true},
      {"conta mais longa que a do cedente", "0101", "000000012345", "", false, false},
      {"conta diferente", "0101", "12346", "", false, false},
      {"agência diferente", "0102", "12345", "", false, false},
      {"agência sem conta não é comparada", "9999", "", "", false, true},
      {"código como número", "0101", "0012345", "", true, true},
      {"código diferente", "0101", "12346", "", true, false},
      {"CNPJ igual", "", "", "11222333000181", false, true},
      {"CNPJ diferente", "", "", "11444777000161", false, false},
      {"CNPJ com zeros à esquerda", "", "", "0011222333000181", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString agencia = QString::fromLatin1(c.agencia), conta = QString::fromLatin1(c.conta),
                  cnpj = QString::fromLatin1(c.cnpj);
    for (bool leCedente : {false, true}) {
      boleto.SetLeCedenteRetorno(leCedente);
      // With LeCedenteRetorno on, every case is accepted, mismatches included.
      if (c.aceito || leCedente) {
        EXPECT_TRUE(Regras().ValidarDadosRetorno(agencia, conta, cnpj, c.codigo));
      } else {
        // A non-empty CNPJ gives the CNPJ message; otherwise the message names the agency and
        // account as passed.
        const QString esperada =
            !cnpj.isEmpty()
                ? QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!").arg(cnpj)
                : QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do Cedente!")
                      .arg(agencia, conta);
        EXPECT_EQ(Mensagem([&] { Regras().ValidarDadosRetorno(agencia, conta, cnpj, c.codigo); }), esperada);
      }
    }
  }
}

}  // namespace
