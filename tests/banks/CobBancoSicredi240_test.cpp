// Sicredi CNAB 240 remittance: whole remittances against hand-made golden
// files field by field, then the codes and rules of single fields.
#include <gtest/gtest.h>

#include <QBuffer>
#include <utility>
#include <vector>

#include "SicrediFixture.h"
#include "banks/CobBancoSicredi240.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/base/StringList.h"
#include "boleto/cnab/Cnab240.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"
#include "support/CnabGolden.h"

namespace {

using cob::EncodeDate;
using cob::Money;
using cob::cnab::Recortar;
using teste::RegistroIgual;

QStringList Linhas(const QString& ATexto) { return ATexto.split(QStringLiteral("\r\n")); }

class Sicredi240 : public Sicredi {
 protected:
  void SetUp() override {
    Sicredi::SetUp();
    boleto.SetLayoutRemessa(c240);
    titulo->SetNossoNumero(QStringLiteral("00012"));
  }

  // Two titles that between them set every field of P, Q and R: the first
  // with interest, discounts, abatement, protest, fine and a guarantor, the
  // second a write-off with negativation and little else.
  void DoisTitulos() {
    TCobTitulo* t = titulo;
    t->SetValorMoraJuros(0.05);
    t->SetDataMoraJuros(EncodeDate(2024, 7, 16));
    t->SetTipoDesconto(tdValorFixoAteDataInformada);
    t->SetValorDesconto(Money::FromCentavos(1000));
    t->SetDataDesconto(EncodeDate(2024, 7, 10));
    t->SetValorAbatimento(Money::FromCentavos(500));
    t->SetSeuNumero(QStringLiteral("sn-1"));
    t->SetDataProtesto(EncodeDate(2024, 7, 20));
    t->SetTipoDesconto2(tdPercentualAteDataInformada);
    t->SetValorDesconto2(Money::FromCentavos(500));
    t->SetDataDesconto2(EncodeDate(2024, 7, 12));
    t->SetDataDesconto3(EncodeDate(2024, 7, 13));  // no third discount: its date is not written
    t->SetDataMulta(EncodeDate(2024, 7, 16));
    t->SetPercentualMulta(2.0);
    TCobSacado* s = t->Sacado();
    s->SetNomeSacado(QStringLiteral("Maria da Conceição"));
    s->SetLogradouro(QStringLiteral("Rua São João"));
    s->SetBairro(QStringLiteral("Três Figueiras"));
    s->SacadoAvalista()->SetPessoa(pJuridica);
    s->SacadoAvalista()->SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    s->SacadoAvalista()->SetNomeAvalista(QStringLiteral("Comércio Ávila Ltda"));

    TCobTitulo* t2 = teste::NovoTitulo(boleto);
    t2->SetNossoNumero(QStringLiteral("00013"));
    t2->OcorrenciaOriginal()->SetTipo(toRemessaBaixar);
    t2->SetNumeroDocumento(QStringLiteral("DOC-2024-0000002-X"));
    t2->SetEspecieDoc(QStringLiteral("NPR"));
    t2->SetAceite(atSim);
    t2->SetDataNegativacao(EncodeDate(2024, 7, 20));
    TCobSacado* s2 = t2->Sacado();
    s2->SetPessoa(pJuridica);
    s2->SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    s2->SetNomeSacado(QStringLiteral("Padaria Pão Quente"));
    s2->SetLogradouro(QStringLiteral("Avenida Ipiranga"));
    s2->SetNumero(QString());
    s2->SetBairro(QStringLiteral("Azenha"));
    s2->SetCEP(QStringLiteral("90160-093"));
  }

  // The remittance as the front builds it: header text, one text per title,
  // trailer text; returned as lines.
  QStringList Remessa(int ANumero) {
    QStringList remessa{Regras().GerarRegistroHeader240(ANumero)};
    for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i)
      remessa << Regras().GerarRegistroTransacao240(boleto.ListadeBoletos()->Items(i));
    remessa << Regras().GerarRegistroTrailler240(remessa);
    return Linhas(remessa.join(QStringLiteral("\r\n")));
  }

  // The first line of the title's segment (0 P, 1 Q, 2 R, 3 Y).
  QString Segmento(int AIndice, TCobTitulo* ATitulo = nullptr) {
    return Linhas(Regras().GerarRegistroTransacao240(ATitulo ? ATitulo : titulo)).value(AIndice);
  }

  cob::FixedClock relogio{cob::EncodeDateTime(2024, 7, 5, 9, 8, 7)};
};

struct Registro {
  const char* nome;
  std::span<const cob::cnab::TCampo<sicredi::TDadosTitulo240>> campos;
};

// Compares a whole remittance with its golden file: two headers, the
// segments named in ASegmentos, two trailers.
void CompararComGolden(const QStringList& AObtido, const QString& AArquivo, const std::vector<Registro>& ASegmentos) {
  const QStringList esperado = teste::LinhasDeTeste(AArquivo);
  ASSERT_EQ(esperado.size(), static_cast<int>(ASegmentos.size()) + 4);
  ASSERT_EQ(AObtido.size(), esperado.size());
  EXPECT_TRUE(RegistroIgual(QStringLiteral("header de arquivo"), sicredi::TabelaHeaderArquivo240(), esperado[0],
                            AObtido[0]));
  EXPECT_TRUE(
      RegistroIgual(QStringLiteral("header de lote"), sicredi::TabelaHeaderLote240(), esperado[1], AObtido[1]));
  for (std::size_t i = 0; i < ASegmentos.size(); ++i) {
    const int linha = static_cast<int>(i) + 2;
    EXPECT_TRUE(RegistroIgual(QStringLiteral("%1 (linha %2)").arg(QLatin1String(ASegmentos[i].nome)).arg(linha + 1),
                              ASegmentos[i].campos, esperado[linha], AObtido[linha]));
  }
  const int n = static_cast<int>(esperado.size());
  EXPECT_TRUE(RegistroIgual(QStringLiteral("trailer de lote"), cob::cnab::TabelaTrailerLote240(), esperado[n - 2],
                            AObtido[n - 2]));
  EXPECT_TRUE(RegistroIgual(QStringLiteral("trailer de arquivo"), cob::cnab::TabelaTrailerArquivo240(),
                            esperado[n - 1], AObtido[n - 1]));
}

const Registro kP{"segmento P", sicredi::TabelaSegmentoP240()};
const Registro kQ{"segmento Q", sicredi::TabelaSegmentoQ240()};
const Registro kR{"segmento R", sicredi::TabelaSegmentoR240()};
const Registro kY{"segmento Y", sicredi::TabelaSegmentoY240()};

TEST_F(Sicredi240, RemessaSemChavePixEmMaiusculas) {
  DoisTitulos();
  CompararComGolden(Remessa(12), QStringLiteral("remessa/sicredi_240.rem"), {kP, kQ, kR, kP, kQ, kR});
  // The segments per title stay with the rules after the run.
  EXPECT_EQ(Regras().QtdRegsCobranca(), 3);
}

TEST_F(Sicredi240, RemessaComChavePixGuardaMaiusculasEMinusculas) {
  DoisTitulos();
  Cedente().PIX()->SetChave(QStringLiteral("chave.Pix@Exemplo.com"));
  titulo->QrCode()->SettxId(QStringLiteral("TxId0001aBc"));  // no payload yet: the transaction id goes all the same
  CompararComGolden(Remessa(12), QStringLiteral("remessa/sicredi_240_pix.rem"), {kP, kQ, kR, kY, kP, kQ, kR, kY});
  EXPECT_EQ(Regras().QtdRegsCobranca(), 4);
}

// The same remittance through the component's front: every record and
// the file's bytes (Windows-1252, CR LF after every line) as the golden file.
TEST_F(Sicredi240, RemessaPeloComponente) {
  DoisTitulos();
  QBuffer saida;
  ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
  boleto.GerarRemessaStream(12, &saida);
  CompararComGolden(cob::LinesFromBytes(saida.data()), QStringLiteral("remessa/sicredi_240.rem"),
                    {kP, kQ, kR, kP, kQ, kR});
  QFile golden(QStringLiteral(QUELVARO_TEST_DATA "/remessa/sicredi_240.rem"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  EXPECT_EQ(saida.data(), golden.readAll());
}

// Segment Y goes with movement "01" whatever the title's movement in P, Q
// and R (tested for every occurrence kind in
// RemessaSicrediDizOTitulo_test.cpp).
TEST_F(Sicredi240, SegmentoYSempreComMovimento01) {
  Cedente().PIX()->SetChave(QStringLiteral("chave"));
  for (const auto& [tipo, codigo] : {std::pair{toRemessaBaixar, "02"}, std::pair{toRemessaProtestar, "09"}}) {
    SCOPED_TRACE(codigo);
    titulo->OcorrenciaOriginal()->SetTipo(tipo);
    const QStringList segmentos = Linhas(Regras().GerarRegistroTransacao240(titulo));
    ASSERT_EQ(segmentos.size(), 4);
    EXPECT_EQ(Recortar(segmentos[0], 16, 17).toStdString(), codigo);
    EXPECT_EQ(Recortar(segmentos[3], 16, 17), QStringLiteral("01"));
  }
}

TEST_F(Sicredi240, EspecieDoDocumento) {
  struct Caso {
    const char* especie;
    const char* codigo;
  };
  const Caso casos[] = {
      {"DMI", "03"}, {"DSI", "05"}, {"DR", "06"}, {"LC", "07"}, {"NP", "12"}, {"NPR", "13"}, {"NS", "16"},
      {"RC", "17"},  {"ND", "19"},  {"BP", "32"}, {"DM", "03"}, {"dm", "99"}, {"np", "99"}, {"", "99"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.especie);
    titulo->SetEspecieDoc(QString::fromLatin1(c.especie));
    EXPECT_EQ(Recortar(Segmento(0), 107, 108).toStdString(), c.codigo);
  }
}

// P 61-62: who issues and who distributes. A beneficiary that issues its
// own boletos but leaves a title's to the bank (CarteiraEnvio tceBanco or
// tceBancoEmail, the CNAB 400's "A" in 074: Sicredi prints) has the bank
// issue and distribute it, "11"; the other kinds of ResponEmissao keep their
// codes whatever the title's CarteiraEnvio.
TEST_F(Sicredi240, CodigosDoCedenteDoSacadoEDoAvalista) {
  struct Caso {
    const char* nome;
    TCobResponEmissao emissao;
    TCobCarteiraEnvio carteira;
    TCobPessoa pessoa;  // beneficiary, payer and guarantor
    const char* emissaoP;
    const char* inscricao;
    const char* sacado;
    const char* avalista;
  };
  const Caso casos[] = {
      {"cliente emite, pessoas fisicas", tbCliEmite, tceCedente, pFisica, "22", "1", "1", "1"},
      {"cliente emite, o banco envia este", tbCliEmite, tceBanco, pFisica, "11", "1", "1", "1"},
      {"cliente emite, o banco envia por e-mail", tbCliEmite, tceBancoEmail, pFisica, "11", "1", "1", "1"},
      {"banco emite, pessoas juridicas", tbBancoEmite, tceBanco, pJuridica, "11", "2", "2", "2"},
      {"banco emite, o cliente envia", tbBancoEmite, tceCedente, pJuridica, "11", "2", "2", "2"},
      {"banco reemite, outras", tbBancoReemite, tceBanco, pOutras, "11", "9", "9", "0"},
      {"banco nao reemite, nenhuma", tbBancoNaoReemite, tceBanco, pNenhum, "22", "9", "9", "0"},
      {"banco nao reemite, o cliente envia", tbBancoNaoReemite, tceCedente, pNenhum, "22", "9", "9", "0"},
      {"banco pre-emite, cliente distribui", tbBancoPreEmite, tceBanco, pFisica, "12", "1", "1", "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cedente().SetResponEmissao(c.emissao);
    titulo->SetCarteiraEnvio(c.carteira);
    Cedente().SetTipoInscricao(c.pessoa);
    titulo->Sacado()->SetPessoa(c.pessoa);
    // The guarantor's number of its kind; none for another kind.
    titulo->Sacado()->SacadoAvalista()->SetPessoa(c.pessoa);
    titulo->Sacado()->SacadoAvalista()->SetCNPJCPF(c.pessoa == pFisica     ? QStringLiteral("12345678909")
                                                   : c.pessoa == pJuridica ? QStringLiteral("11444777000161")
                                                                           : QString());
    const QStringList cabecalhos = Linhas(Regras().GerarRegistroHeader240(1));
    EXPECT_EQ(Recortar(cabecalhos[0], 18, 18).toStdString(), c.inscricao);
    EXPECT_EQ(Recortar(cabecalhos[1], 18, 18).toStdString(), c.inscricao);
    EXPECT_EQ(Recortar(Segmento(0), 61, 62).toStdString(), c.emissaoP);
    EXPECT_EQ(Recortar(Segmento(1), 18, 18).toStdString(), c.sacado);
    EXPECT_EQ(Recortar(Segmento(1), 154, 154).toStdString(), c.avalista);
  }
}

TEST_F(Sicredi240, DigitoDaContaVazioETipoDeDocumento) {
  Cedente().SetContaDigito(QString());
  Cedente().SetTipoDocumento(2);
  const QStringList cabecalhos = Linhas(Regras().GerarRegistroHeader240(1));
  EXPECT_EQ(Recortar(cabecalhos[0], 71, 71), QStringLiteral("0"));
  EXPECT_EQ(Recortar(cabecalhos[1], 72, 72), QStringLiteral(" "));
  EXPECT_EQ(Recortar(Segmento(0), 36, 36), QStringLiteral(" "));
  EXPECT_EQ(Recortar(Segmento(0), 60, 60), QStringLiteral("2"));
}

TEST_F(Sicredi240, DescontoSoComDataQuandoAteDataInformada) {
  struct Caso {
    const char* nome;
    TCobTipoDesconto tipo;
    std::int64_t centavos;
    const char* campo;  // positions 142-165
  };
  const Caso casos[] = {
      {"valor fixo ate a data", tdValorFixoAteDataInformada, 250, "110072024000000000000250"},
      {"percentual ate a data", tdPercentualAteDataInformada, 250, "210072024000000000000250"},
      {"antecipacao nao leva data", tdValorAntecipacaoDiaCorrido, 250, "300000000000000000000250"},
      {"sem valor e nenhum desconto: 0 e zeros", tdValorFixoAteDataInformada, 0, "000000000000000000000000"},
  };
  titulo->SetDataDesconto(EncodeDate(2024, 7, 10));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    titulo->SetTipoDesconto(c.tipo);
    titulo->SetValorDesconto(Money::FromCentavos(c.centavos));
    EXPECT_EQ(Recortar(Segmento(0), 142, 165).toStdString(), c.campo);
  }
}

// P 142, R 18 and R 42 carry the bank's discount codes: 0 for none, then 1
// (fixed amount up to the date), 2 (percentage up to the date), 3 (amount
// per calendar day of early payment) and 7 (cancel the discount, with
// movement 31 only). A kind the bank has no code for (working days, a
// percentage of the nominal value) refuses the title, naming the discount,
// its kind and the title, in whichever of the three it stands; so does a
// cancelling under another movement.
TEST_F(Sicredi240, CodigosDeDescontoDoBanco) {
  struct Caso {
    TCobTipoDesconto tipo;
    bool movimento31;
    const char* codigo;  // empty: refused
    const char* nome;
  };
  const Caso casos[] = {
      {tdNaoConcederDesconto, false, "1", "sem desconto"},  // with an amount: a fixed amount, as in CNAB 400
      {tdValorFixoAteDataInformada, false, "1", "valor fixo até a data informada"},
      {tdPercentualAteDataInformada, false, "2", "percentual até a data informada"},
      {tdValorAntecipacaoDiaCorrido, false, "3", "valor por antecipação dia corrido"},
      {tdValorAntecipacaoDiaUtil, false, "", "valor por antecipação dia útil"},
      {tdPercentualSobreValorNominalDiaCorrido, false, "", "percentual sobre o valor nominal dia corrido"},
      {tdPercentualSobreValorNominalDiaUtil, false, "", "percentual sobre o valor nominal dia útil"},
      {tdCancelamentoDesconto, true, "7", "cancelamento de desconto"},
      {tdCancelamentoDesconto, false, "", "cancelamento de desconto"},
  };
  struct Lugar {
    int desconto;
    int segmento;
    int posicao;
    void (*definir)(TCobTitulo*, TCobTipoDesconto, Money);
  };
  const Lugar lugares[] = {
      {1, 0, 142,
       [](TCobTitulo* t, TCobTipoDesconto d, Money v) {
         t->SetTipoDesconto(d), t->SetValorDesconto(v), t->SetDataDesconto(EncodeDate(2024, 7, 10));
       }},
      {2, 2, 18,
       [](TCobTitulo* t, TCobTipoDesconto d, Money v) {
         t->SetTipoDesconto2(d), t->SetValorDesconto2(v), t->SetDataDesconto2(EncodeDate(2024, 7, 10));
       }},
      {3, 2, 42,
       [](TCobTitulo* t, TCobTipoDesconto d, Money v) {
         t->SetTipoDesconto3(d), t->SetValorDesconto3(v), t->SetDataDesconto3(EncodeDate(2024, 7, 10));
       }},
  };
  for (const Lugar& l : lugares) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(l.desconto) + ": " + c.nome + (c.movimento31 ? " (31)" : ""));
      titulo->OcorrenciaOriginal()->SetTipo(c.movimento31 ? toRemessaOutrasOcorrencias : toRemessaRegistrar);
      l.definir(titulo, c.tipo, c.tipo == tdCancelamentoDesconto ? Money() : Money::FromCentavos(100));
      if (*c.codigo) {
        EXPECT_EQ(Recortar(Segmento(l.segmento), l.posicao, l.posicao), QString::fromLatin1(c.codigo));
      } else if (c.tipo == tdCancelamentoDesconto) {
        EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao240(titulo); }),
                  CobErros::kDescontoCancelamentoRemessa240.arg(l.desconto).arg(QStringLiteral("1001")));
      } else {
        EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao240(titulo); }),
                  CobErros::kDescontoSemCodigoRemessa240.arg(l.desconto).arg(QString::fromUtf8(c.nome),
                                                                             QStringLiteral("1001")));
      }
    }
    // A cancelling that still carries an amount goes as code 7 with that
    // amount, its date zeros (P 142-165, R 18-41, R 42-65).
    titulo->OcorrenciaOriginal()->SetTipo(toRemessaOutrasOcorrencias);
    l.definir(titulo, tdCancelamentoDesconto, Money::FromCentavos(100));
    EXPECT_EQ(Recortar(Segmento(l.segmento), l.posicao, l.posicao + 23), QStringLiteral("700000000000000000000100"));
    l.definir(titulo, tdNaoConcederDesconto, Money());
  }
  titulo->OcorrenciaOriginal()->SetTipo(toRemessaRegistrar);
  // "No discount" goes as 0 only without an amount; with one, code 0 would
  // be read as no discount: it goes as a fixed amount up to the title's date.
  titulo->SetValorDesconto(Money::FromCentavos(100));
  titulo->SetValorDesconto2(Money::FromCentavos(100));
  titulo->SetValorDesconto3(Money::FromCentavos(100));
  titulo->SetDataDesconto(EncodeDate(2024, 7, 10));
  titulo->SetDataDesconto2(EncodeDate(2024, 7, 11));
  titulo->SetDataDesconto3(EncodeDate(2024, 7, 12));
  EXPECT_EQ(Recortar(Segmento(0), 142, 165), QStringLiteral("110072024000000000000100"));
  EXPECT_EQ(Recortar(Segmento(2), 18, 65),
            QStringLiteral("111072024000000000000100112072024000000000000100"));
  // With an amount per day the bank takes no other discount.
  titulo->SetTipoDesconto3(tdValorAntecipacaoDiaCorrido);
  EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao240(titulo); }),
            CobErros::kDescontoPorDiaUnicoRemessa240.arg(3).arg(1).arg(QStringLiteral("1001")));
  titulo->SetTipoDesconto3(tdNaoConcederDesconto);
  titulo->SetValorDesconto(Money());
  titulo->SetValorDesconto2(Money());
  titulo->SetValorDesconto3(Money());
  EXPECT_EQ(Recortar(Segmento(0), 142, 165), QStringLiteral("000000000000000000000000"));
  EXPECT_EQ(Recortar(Segmento(2), 18, 65),
            QStringLiteral("000000000000000000000000000000000000000000000000"));
  // The message names the title and the kind in words.
  titulo->SetTipoDesconto2(tdValorAntecipacaoDiaUtil);
  titulo->SetValorDesconto2(Money::FromCentavos(100));
  EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao240(titulo); }),
            QStringLiteral("Desconto 2 do tipo \"valor por antecipação dia útil\" não é aceito pelo banco na remessa "
                           "CNAB 240 (aceitos: valor fixo ou percentual até a data informada, valor por antecipação "
                           "dia corrido e, com o código de movimento 31, cancelamento de desconto). Documento: "
                           "\"1001\""));
}

// Codes 1 and 2 need their date, in every slot: an amount without one is
// refused, not sent with a zero date.
TEST_F(Sicredi240, DescontoSemDataERecusado) {
  titulo->SetValorDesconto(Money::FromCentavos(100));
  titulo->SetDataDesconto(0);
  EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao240(titulo); }),
            CobErros::kDescontoSemDataRemessa240.arg(1).arg(QStringLiteral("1,00"),
                                                           QStringLiteral("valor fixo até a data informada"),
                                                           QStringLiteral("1001")));
  titulo->SetValorDesconto(Money());
  titulo->SetTipoDesconto2(tdPercentualAteDataInformada);
  titulo->SetValorDesconto2(Money::FromCentavos(100));
  titulo->SetDataDesconto2(0);
  EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao240(titulo); }),
            CobErros::kDescontoSemDataRemessa240.arg(2).arg(QStringLiteral("1,00"),
                                                           QStringLiteral("percentual até a data informada"),
                                                           QStringLiteral("1001")));
  // The refusal names the value with every decimal it has: 99,995 % is not
  // 100 %.
  titulo->SetValorDesconto2(Money::FromTenThousandths(999'950));
  EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao240(titulo); }),
            CobErros::kDescontoSemDataRemessa240.arg(2).arg(QStringLiteral("99,995"),
                                                           QStringLiteral("percentual até a data informada"),
                                                           QStringLiteral("1001")));
}

TEST_F(Sicredi240, TituloForaDaListaERecusado) {
  TCobBoleto outro;
  outro.Banco()->SetTipoCobranca(cobSicred);
  TCobTitulo* estranho = teste::NovoTitulo(outro);
  EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao240(estranho); }),
            CobErros::kTituloForaDaLista.arg(QStringLiteral("1001")));
}

TEST_F(Sicredi240, TrailerSemTitulos) {
  QStringList remessa{Regras().GerarRegistroHeader240(1)};
  const QStringList trailers = Linhas(Regras().GerarRegistroTrailler240(remessa));
  ASSERT_EQ(trailers.size(), 2);
  EXPECT_EQ(Recortar(trailers[0], 18, 23), QStringLiteral("000002"));
  EXPECT_EQ(Recortar(trailers[1], 24, 29), QStringLiteral("000004"));
}

// Q 154: "0" without a guarantor, whatever kind of person the empty
// guarantor is; the kind of a guarantor with a number.
TEST_F(Sicredi240, TipoDoAvalistaSoComAvalista) {
  TCobSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  for (TCobPessoa p : {pFisica, pJuridica}) {
    a->SetPessoa(p);
    a->SetCNPJCPF(QString());
    EXPECT_EQ(Recortar(Segmento(1), 154, 169), QStringLiteral("0") + QString(15, u'0'));
  }
  a->SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
  EXPECT_EQ(Recortar(Segmento(1), 154, 169), QStringLiteral("2011444777000161"));
}

// Q 154-209: the guarantor's kind by its Pessoa, its number and its name.
TEST_F(Sicredi240, AvalistaNoSegmentoQComoOTituloOTem) {
  struct Caso {
    const char* nome;
    TCobPessoa pessoa;
    const char* numero;
    const char* escrito;  // Q 154-169
  };
  const Caso casos[] = {
      {"CPF de pessoa física", pFisica, "529.982.247-25", "1000052998224725"},
      {"CNPJ de pessoa jurídica", pJuridica, "11.444.777/0001-61", "2011444777000161"},
      {"só o nome", pFisica, "", "0000000000000000"},
      // The check digits are the title's own: the number goes as it holds it.
      {"CPF com dígito errado", pFisica, "529.982.247-26", "1000052998224726"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
    a->SetPessoa(c.pessoa);
    a->SetCNPJCPF(QString::fromUtf8(c.numero));
    a->SetNomeAvalista(QStringLiteral("Ana Fiadora"));
    EXPECT_EQ(Recortar(Segmento(1), 154, 169), QString::fromLatin1(c.escrito));
    EXPECT_EQ(Recortar(Segmento(1), 170, 209), QStringLiteral("ANA FIADORA").leftJustified(40));
  }
}

// P 38-57: the nosso número's digits left-aligned, blank-filled; blanks
// for a bank-issued title without a number.
TEST_F(Sicredi240, NossoNumeroAlfanumerico) {
  EXPECT_EQ(Recortar(Segmento(0), 38, 57), QStringLiteral("242000127           "));
  Cedente().SetResponEmissao(tbBancoEmite);
  titulo->SetNossoNumero(QString());
  EXPECT_EQ(Recortar(Segmento(0), 38, 57), QString(20, u' '));
  EXPECT_EQ(Recortar(Segmento(0), 61, 62), QStringLiteral("11"));
}

// P 225-227 and R 216.
TEST_F(Sicredi240, PrazoDeBaixaEDigitoDaAgenciaDeDebito) {
  EXPECT_EQ(Recortar(Segmento(0), 224, 227), QStringLiteral("1060"));
  EXPECT_EQ(Recortar(Segmento(2), 211, 217), QStringLiteral("00000 0"));
}

// A line break inside a text field is written as a blank: every record
// stays one 240-character line.
TEST_F(Sicredi240, QuebraDeLinhaNumCampoViraBranco) {
  Cedente().SetNome(QStringLiteral("Sindicato\r\nde Exemplo"));
  titulo->SetNumeroDocumento(QStringLiteral("10\n01"));
  titulo->Sacado()->SetNomeSacado(QStringLiteral("Maria\nda Silva"));
  titulo->Sacado()->SetLogradouro(QStringLiteral("Rua\r\nUm"));
  titulo->Sacado()->SacadoAvalista()->SetNomeAvalista(QStringLiteral("Ana\rFiadora"));
  for (bool pix : {false, true}) {
    SCOPED_TRACE(pix);
    Cedente().PIX()->SetChave(pix ? QStringLiteral("chave") : QString());
    const QStringList cabecalhos = Linhas(Regras().GerarRegistroHeader240(1));
    ASSERT_EQ(cabecalhos.size(), 2);
    EXPECT_EQ(Recortar(cabecalhos[0], 73, 93), QStringLiteral("SINDICATO  DE EXEMPLO"));
    EXPECT_EQ(Recortar(cabecalhos[1], 74, 94), QStringLiteral("SINDICATO  DE EXEMPLO"));
    const QStringList segmentos = Linhas(Regras().GerarRegistroTransacao240(titulo));
    ASSERT_EQ(segmentos.size(), pix ? 4 : 3);
    for (const QString& s : segmentos) EXPECT_EQ(s.size(), 240);
    EXPECT_EQ(Recortar(segmentos[0], 63, 67).toUpper(), QStringLiteral("10 01"));
    EXPECT_EQ(Recortar(segmentos[1], 34, 47).toUpper(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(Recortar(segmentos[1], 74, 84).toUpper(), QStringLiteral("RUA  UM, 50"));
    EXPECT_EQ(Recortar(segmentos[1], 170, 180).toUpper(), QStringLiteral("ANA FIADORA"));
  }
}

// A transaction id set on a title without a PIX payload goes in segment Y.
TEST_F(Sicredi240, TxIdSemPayloadEEscrito) {
  Cedente().PIX()->SetChave(QStringLiteral("chave"));
  titulo->QrCode()->SettxId(QStringLiteral("SoOTxId"));
  EXPECT_EQ(Recortar(Segmento(3), 159, 193), QStringLiteral("SoOTxId").leftJustified(35));
  EXPECT_EQ(titulo->QrCode()->txId(), QStringLiteral("SoOTxId"));
}

}  // namespace

namespace {

// Every text field goes without accents, whatever the component's accent
// switch: the headers' beneficiary name, the document and seu número of P,
// the payer's name, address, district and city and the guarantor's name of
// Q; with a PIX key the case is kept, the key's and the transaction id's
// too.
TEST_F(Sicredi240, TextosSemAcentos) {
  boleto.SetRemoveAcentosArqRemessa(false);
  Cedente().SetNome(QStringLiteral("Sindicato dos Trabalhadores em Educação"));
  titulo->SetNumeroDocumento(QStringLiteral("Ação-1"));
  titulo->SetSeuNumero(QStringLiteral("Contribuição"));
  TCobSacado* s = titulo->Sacado();
  s->SetNomeSacado(QStringLiteral("João Brandão"));
  s->SetLogradouro(QStringLiteral("Praça da Sé"));
  s->SetNumero(QStringLiteral("10"));
  s->SetBairro(QStringLiteral("Glória"));
  s->SetCidade(QStringLiteral("Ijuí"));
  s->SacadoAvalista()->SetNomeAvalista(QStringLiteral("Açougue Ômega"));
  for (bool pix : {false, true}) {
    SCOPED_TRACE(pix);
    Cedente().PIX()->SetChave(pix ? QStringLiteral("Chave@Sindicato.org") : QString());
    titulo->QrCode()->SettxId(QStringLiteral("TxId1"));
    const QStringList cabecalhos = Linhas(Regras().GerarRegistroHeader240(1));
    EXPECT_EQ(Recortar(cabecalhos[0], 73, 102), QStringLiteral("SINDICATO DOS TRABALHADORES EM"));
    EXPECT_EQ(Recortar(cabecalhos[1], 74, 103), QStringLiteral("SINDICATO DOS TRABALHADORES EM"));
    const QString p = Segmento(0), q = Segmento(1);
    const auto caixa = [&](const char* ATexto) {
      const QString texto = QString::fromUtf8(ATexto);
      return pix ? texto : texto.toUpper();
    };
    EXPECT_EQ(Recortar(p, 63, 68), caixa("Acao-1"));
    EXPECT_EQ(Recortar(p, 196, 207), caixa("Contribuicao"));
    EXPECT_EQ(Recortar(q, 34, 45), caixa("Joao Brandao"));
    EXPECT_EQ(Recortar(q, 74, 89), caixa("Praca da Se, 10 "));
    EXPECT_EQ(Recortar(q, 114, 119), caixa("Gloria"));
    EXPECT_EQ(Recortar(q, 137, 140), caixa("Ijui"));
    EXPECT_EQ(Recortar(q, 170, 182), caixa("Acougue Omega"));
    if (pix) {
      const QString y = Segmento(3);
      EXPECT_EQ(Recortar(y, 82, 100), QStringLiteral("Chave@Sindicato.org"));
      EXPECT_EQ(Recortar(y, 159, 163), QStringLiteral("TxId1"));
    }
  }
}

}  // namespace
