// The generic readers refuse a malformed return file whole, naming the line
// and the field: the hand-made files with one fault each.
#include <gtest/gtest.h>

#include "RetornoFixture.h"
#include "boleto/base/CobErros.h"

namespace {

// The refusals of a field, as Campo fills them in.
const QString kNaoEValor =
    QStringLiteral("Arquivo de retorno, linha %1, campo %2: \"%3\" não é um valor (só dígitos)");
const QString kNaoEData = QStringLiteral("Arquivo de retorno, linha %1, campo %2: \"%3\" não é uma data");

struct Caso {
  const char* nome;
  TCobLayoutRemessa layout;
  int linha, posicao;  // where the fault is written (line from 0)
  const char* texto;
  QString mensagem;
};

QString Campo(const QString& AMensagem, int ALinha, const char* ACampo, const char* ATexto) {
  return AMensagem.arg(ALinha).arg(QString::fromLatin1(ACampo), QString::fromUtf8(ATexto));
}

TEST_F(BaseReturn, MalformedFilesAreRefusedNamingLineAndField) {
  const Caso casos[] = {
      {"400 amount with a point", c400, 1, 153, "0000000150.00",
       Campo(kNaoEValor, 2, "ValorDocumento", "0000000150.00")},
      {"400 amount with a blank among the digits", c400, 1, 241, "00000001 5000",
       Campo(kNaoEValor, 2, "ValorDesconto", "00000001 5000")},
      // Read as zeros, blanks after the digits would make R$ 123.450,00.
      {"400 amount with blanks after the digits", c400, 1, 241, "     12345   ",
       Campo(kNaoEValor, 2, "ValorDesconto", "     12345   ")},
      {"400 amount in hexadecimal", c400, 3, 254, "$0000000000FF",
       Campo(kNaoEValor, 4, "ValorRecebido", "$0000000000FF")},
      {"400 due date 31/02", c400, 1, 147, "310224", Campo(kNaoEData, 2, "Vencimento", "310224")},
      {"400 credit date of the header with a letter", c400, 0, 380, "1O0724",
       Campo(kNaoEData, 1, "DataCredito", "1O0724")},
      {"400 nosso numero with a letter", c400, 1, 71, "00000001Z3",
       QStringLiteral("Arquivo de retorno, linha 2, campo NossoNumero: \"00000001Z3\" não é um nosso número "
                      "(só dígitos)")},
      {"400 line of 401", c400, 2, 400, "XX", CobErros::kRegistroRetornoLargura.arg(3).arg(401).arg(400)},
      // Codes hold digits (blanks before them allowed).
      {"400 occurrence code XX", c400, 3, 109, "XX", Campo(CobErros::kCodigoRetornoInvalido, 4, "CodigoOcorrencia", "XX")},
      {"400 inscription kind with a letter", c400, 1, 2, "O2",
       Campo(CobErros::kCodigoRetornoInvalido, 2, "TipoInscricao", "O2")},
      {"400 paying bank with a letter", c400, 1, 166, "7A8", Campo(CobErros::kCodigoRetornoInvalido, 2, "BancoCobrador", "7A8")},
      {"400 file number with a sign", c400, 0, 109, "-0042", Campo(CobErros::kCodigoRetornoInvalido, 1, "NumeroArquivo", "-0042")},
      {"240 file number with a letter", c240, 0, 158, "00004Z", Campo(CobErros::kCodigoRetornoInvalido, 1, "NumeroArquivo", "00004Z")},
      {"240 occurrence code with a blank after it", c240, 4, 16, "6 ",
       Campo(CobErros::kCodigoRetornoInvalido, 5, "CodigoOcorrencia", "6 ")},
      {"240 amount 0x", c240, 3, 78, "0x0000000003A98",
       Campo(kNaoEValor, 4, "ValorRecebido", "0x0000000003A98")},
      {"240 due date 31/02", c240, 2, 74, "31022024", Campo(kNaoEData, 3, "Vencimento", "31022024")},
      {"240 occurrence date with a letter", c240, 3, 138, "1O072024",
       Campo(kNaoEData, 4, "DataOcorrencia", "1O072024")},
      {"240 file date of the year 0", c240, 0, 144, "01010000",
       Campo(kNaoEData, 1, "DataArquivo", "01010000")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    UsarRegrasDeLeitura();
    boleto.SetLayoutRemessa(c.layout);
    QStringList arquivo = Arquivo(c.layout == c400 ? "retorno/base_400.ret" : "retorno/base_240.ret");
    Trocar(arquivo, c.linha, c.posicao, c.texto);
    if (c.layout == c400)
      EXPECT_EQ(Mensagem([&] { Regras().LerRetorno400(arquivo); }), c.mensagem);
    else
      EXPECT_EQ(Mensagem([&] { Regras().LerRetorno240(arquivo); }), c.mensagem);
  }
}

// Blanks before the digits of an amount, or in place of them all, read as
// zeros.
TEST_F(BaseReturn, BlanksBeforeAnAmountReadAsZeros) {
  UsarRegrasDeLeitura();
  QStringList arquivo = Arquivo("retorno/base_400.ret");
  Trocar(arquivo, 1, 241, "        12345");  // ValorDesconto
  Trocar(arquivo, 1, 254, "             ");  // ValorRecebido
  Regras().LerRetorno400(arquivo);
  EXPECT_EQ(boleto.ListadeBoletos()->Items(0)->ValorDesconto(), cob::Money::FromCentavos(12345));
  EXPECT_EQ(boleto.ListadeBoletos()->Items(0)->ValorRecebido(), cob::Money());
}

// A file cut short has no trailer: the last title is not lost in silence.
TEST_F(BaseReturn, FilesWithoutTheirTrailerAreRefused) {
  UsarRegrasDeLeitura();
  QStringList arquivo400 = Arquivo("retorno/base_400.ret");
  arquivo400.removeLast();
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno400(arquivo400); }), CobErros::kRetornoSemTrailer.arg(6));
  QStringList arquivo240 = Arquivo("retorno/base_240.ret");
  arquivo240.removeLast();
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno240(arquivo240); }), CobErros::kRetornoSemTrailer.arg(7));
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);  // a refused file leaves no title
}

}  // namespace

namespace {

// The lines a caller hands a reader stay the caller's: every line as it
// was after a read, whether the list is shared with a copy or not.
TEST_F(BaseReturn, ReadersLeaveTheCallersLinesAsTheyWere) {
  UsarRegrasDeLeitura();
  for (const char* nome : {"retorno/base_400.ret", "retorno/base_240.ret"}) {
    SCOPED_TRACE(nome);
    const QStringList original = Arquivo(nome);
    QStringList proprio = original;
    proprio.detach();
    if (original.first().size() == 400)
      Regras().LerRetorno400(proprio);
    else
      Regras().LerRetorno240(proprio);
    EXPECT_EQ(proprio, original);
    EXPECT_GT(boleto.ListadeBoletos()->Count(), 1);
  }
}

}  // namespace
