// Sicredi remittances of many varied titles through the component's front:
// the bytes it builds as the records come against the bytes of the road it
// replaced, which kept every record in a list and passed the whole text
// through the character set several times; and the CNAB 240 segment
// sequences, which follow the title's place in the list whatever the order
// of the calls.
#include <gtest/gtest.h>

#include <QBuffer>
#include <memory>

#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Cp1252.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/StringList.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/Campo.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "support/Builders.h"
#include "support/TitulosVariados.h"

namespace {

// The former road, kept here as the reference: every record of the writers
// in one list, the list's whole text joined, passed through the file's
// character set (accents stripped, or to Windows-1252 and back), split into
// lines again and converted once more to be written.
QByteArray RemessaPelaListaInteira(TCobBoleto& ABoleto, int ANumero) {
  TCobBanco& banco = *ABoleto.Banco();
  const TListadeBoletos& titulos = *ABoleto.ListadeBoletos();
  QStringList remessa;
  if (ABoleto.LayoutRemessa() == c240) {
    remessa.append(banco.GerarRegistroHeader240(ANumero));
    for (int i = 0; i < titulos.Count(); ++i) remessa.append(banco.GerarRegistroTransacao240(titulos.Items(i)));
    remessa.append(banco.GerarRegistroTrailler240(remessa));
  } else {
    banco.GerarRegistroHeader400(ANumero, remessa);
    for (int i = 0; i < titulos.Count(); ++i) banco.GerarRegistroTransacao400(titulos.Items(i), remessa);
    banco.GerarRegistroTrailler400(remessa);
  }
  const QString texto = cob::JoinLines(remessa);
  const QStringList linhas = cob::SplitLines(ABoleto.RemoveAcentosArqRemessa() ? cob::TiraAcentos(texto)
                                                                                : cob::FromCp1252(cob::ToCp1252(texto)));
  return cob::LinesToBytes(linhas);
}

struct TRemessaGrande {
  TCobBoleto boleto;

  TRemessaGrande(int ATitulos, TCobLayoutRemessa ALayout, bool APix, bool ARemoverAcentos) {
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    if (APix) boleto.Cedente()->PIX()->SetChave(QStringLiteral("Contribuicao@Sindicato.org.br"));
    teste::AcrescentarTitulosVariados(boleto, ATitulos);
    boleto.SetLayoutRemessa(ALayout);
    boleto.SetRemoveAcentosArqRemessa(ARemoverAcentos);
  }

  QByteArray PeloFront(int ANumero) {
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(ANumero, &saida);
    return saida.data();
  }
};

// Equal bytes, or the first line where they differ with both texts.
::testing::AssertionResult MesmosBytes(const QByteArray& AEsperado, const QByteArray& AObtido) {
  if (AEsperado == AObtido) return ::testing::AssertionSuccess();
  const QList<QByteArray> esperado = AEsperado.split('\n');
  const QList<QByteArray> obtido = AObtido.split('\n');
  for (qsizetype i = 0; i < std::min(esperado.size(), obtido.size()); ++i) {
    if (esperado[i] != obtido[i])
      return ::testing::AssertionFailure() << "linha " << i + 1 << "\n  esperado [" << esperado[i].toStdString()
                                           << "]\n  obtido   [" << obtido[i].toStdString() << "]";
  }
  return ::testing::AssertionFailure() << "linhas: esperado " << esperado.size() << ", obtido " << obtido.size();
}

TEST(RemessaSicrediGrande, OsBytesSaoOsDaListaInteira) {
  const cob::FixedClock relogio(cob::EncodeDateTime(2024, 7, 10, 23, 59, 58));
  constexpr int kTitulos = 1000;
  struct Caso {
    const char* nome;
    TCobLayoutRemessa layout;
    bool pix;
    bool removerAcentos;
    qsizetype registrosMinimos;  // lines of the file, at least
  };
  const Caso casos[] = {
      {"CNAB 400", c400, false, false, kTitulos + 2},
      {"CNAB 400 sem acentos", c400, false, true, kTitulos + 2},
      {"CNAB 400 com PIX", c400, true, false, 2 * kTitulos + 2},
      {"CNAB 400 com PIX, sem acentos", c400, true, true, 2 * kTitulos + 2},
      {"CNAB 240", c240, false, false, 3 * kTitulos + 4},
      {"CNAB 240 sem acentos", c240, false, true, 3 * kTitulos + 4},
      {"CNAB 240 com PIX", c240, true, false, 4 * kTitulos + 4},
      {"CNAB 240 com PIX, sem acentos", c240, true, true, 4 * kTitulos + 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each road gets titles of its own: the CNAB 400 writer changes the
    // species and the interest code of the titles it writes.
    TRemessaGrande antiga(kTitulos, c.layout, c.pix, c.removerAcentos);
    TRemessaGrande nova(kTitulos, c.layout, c.pix, c.removerAcentos);
    const QByteArray esperado = RemessaPelaListaInteira(antiga.boleto, 42);
    const QByteArray obtido = nova.PeloFront(42);
    EXPECT_GE(esperado.count('\n'), c.registrosMinimos);
    EXPECT_TRUE(MesmosBytes(esperado, obtido));
  }
}

class SequenciaCnab240 : public ::testing::Test {
 protected:
  void SetUp() override {
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    for (int i = 0; i < 5; ++i) teste::NovoTitulo(boleto)->SetNumeroDocumento(QStringLiteral("T%1").arg(i));
  }
  // The batch sequence of each segment the transaction writes.
  QStringList Sequencias(int AIndice) {
    const QStringList linhas = cob::SplitLines(boleto.Banco()->GerarRegistroTransacao240(Titulo(AIndice)));
    QStringList sequencias;
    for (const QString& linha : linhas) sequencias << cob::cnab::Recortar(linha, 9, 14);
    return sequencias;
  }
  TCobTitulo* Titulo(int AIndice) { return boleto.ListadeBoletos()->Items(AIndice); }

  TCobBoleto boleto;
};

TEST_F(SequenciaCnab240, SegueOLugarDoTituloNaListaEmQualquerOrdem) {
  // In list order, backwards, jumping about, the same title twice, and after
  // a title before it left the list.
  EXPECT_EQ(Sequencias(0), (QStringList{"00001P", "00002Q", "00003R"}));
  EXPECT_EQ(Sequencias(1), (QStringList{"00004P", "00005Q", "00006R"}));
  EXPECT_EQ(Sequencias(4), (QStringList{"00013P", "00014Q", "00015R"}));
  EXPECT_EQ(Sequencias(2), (QStringList{"00007P", "00008Q", "00009R"}));
  EXPECT_EQ(Sequencias(2), (QStringList{"00007P", "00008Q", "00009R"}));
  EXPECT_EQ(Sequencias(0), (QStringList{"00001P", "00002Q", "00003R"}));
  boleto.ListadeBoletos()->Delete(1);
  EXPECT_EQ(Sequencias(3), (QStringList{"00010P", "00011Q", "00012R"}));
  EXPECT_EQ(Sequencias(1), (QStringList{"00004P", "00005Q", "00006R"}));

  // With a PIX key, four segments a title.
  boleto.Cedente()->PIX()->SetChave(QStringLiteral("chave"));
  EXPECT_EQ(Sequencias(2), (QStringList{"00009P", "00010Q", "00011R", "00012Y"}));
}

TEST_F(SequenciaCnab240, TituloDeOutraListaERecusado) {
  Sequencias(3);  // the next search starts after the title found last
  TCobBoleto outro;
  outro.Banco()->SetTipoCobranca(cobSicred);
  TCobTitulo* estranho = teste::NovoTitulo(outro);
  try {
    boleto.Banco()->GerarRegistroTransacao240(estranho);
    ADD_FAILURE() << "não recusou";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), CobErros::kTituloForaDaLista.arg(QStringLiteral("1001")));
  }
}

}  // namespace
