// The generic readers refuse a malformed return file whole, naming the line
// and the field: the hand-made files with one fault each.
#include <gtest/gtest.h>

#include "RetornoFixture.h"
#include "boleto/base/CobErros.h"

namespace {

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
       Campo(CobErros::kValorRetornoInvalido, 2, "ValorDocumento", "0000000150.00")},
      {"400 amount with a blank among the digits", c400, 1, 241, "00000001 5000",
       Campo(CobErros::kValorRetornoInvalido, 2, "ValorDesconto", "00000001 5000")},
      // Read as zeros, blanks after the digits would make R$ 123.450,00.
      {"400 amount with blanks after the digits", c400, 1, 241, "     12345   ",
       Campo(CobErros::kValorRetornoInvalido, 2, "ValorDesconto", "     12345   ")},
      {"400 amount in hexadecimal", c400, 3, 254, "$0000000000FF",
       Campo(CobErros::kValorRetornoInvalido, 4, "ValorRecebido", "$0000000000FF")},
      {"400 due date 31/02", c400, 1, 147, "310224", Campo(CobErros::kDataRetornoInvalida, 2, "Vencimento", "310224")},
      {"400 credit date of the header with a letter", c400, 0, 380, "1O0724",
       Campo(CobErros::kDataRetornoInvalida, 1, "DataCredito", "1O0724")},
      {"400 nosso numero with a letter", c400, 1, 71, "00000001Z3",
       Campo(CobErros::kNossoNumeroRetornoInvalido, 2, "NossoNumero", "00000001Z3")},
      {"400 line of 401", c400, 2, 400, "XX", CobErros::kRegistroRetornoLargura.arg(3).arg(401).arg(400)},
      {"240 amount 0x", c240, 4, 78, "0x0000000003A98",
       Campo(CobErros::kValorRetornoInvalido, 5, "ValorRecebido", "0x0000000003A98")},
      {"240 due date 31/02", c240, 3, 74, "31022024", Campo(CobErros::kDataRetornoInvalida, 4, "Vencimento", "31022024")},
      {"240 occurrence date with a letter", c240, 4, 138, "1O072024",
       Campo(CobErros::kDataRetornoInvalida, 5, "DataOcorrencia", "1O072024")},
      {"240 file date of the year 0", c240, 0, 144, "01010000",
       Campo(CobErros::kDataRetornoInvalida, 1, "DataArquivo", "01010000")},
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
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno400(arquivo400); }), CobErros::kRetornoSemTrailer.arg(7));
  QStringList arquivo240 = Arquivo("retorno/base_240.ret");
  arquivo240.removeLast();
  EXPECT_EQ(Mensagem([&] { Regras().LerRetorno240(arquivo240); }), CobErros::kRetornoSemTrailer.arg(9));
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);  // refused before the list is touched
}

}  // namespace

namespace {

// A reader lets go of each line once read, so that a file's text never sits
// beside all of its titles: a list of its own is emptied but for the first
// two lines and the last two; a list shared with a copy is left whole.
TEST_F(BaseReturn, ReadersLetGoOfTheLinesTheyRead) {
  UsarRegrasDeLeitura();
  QStringList proprio = Arquivo("retorno/base_400.ret");
  const QStringList original = proprio;
  proprio.detach();
  Regras().LerRetorno400(proprio);
  ASSERT_EQ(proprio.size(), original.size());
  for (int i = 0; i < proprio.size(); ++i) {
    SCOPED_TRACE(i);
    const bool mantida = i < 2 || i >= proprio.size() - 2;
    EXPECT_EQ(proprio[i], mantida ? original[i] : QString());
  }
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 4);

  QStringList compartilhado = original;
  Regras().LerRetorno400(compartilhado);
  EXPECT_EQ(compartilhado, original);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 4);
}

}  // namespace
