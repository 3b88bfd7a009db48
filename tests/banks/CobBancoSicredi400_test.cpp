#include "banks/CobBancoSicredi400.h"

#include "SicrediFixture.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/modelo/CobWebService.h"
#include "support/CnabGolden.h"

namespace {

using cob::EncodeDate;
using cob::Money;
using cob::cnab::Recortar;

class Sicredi400 : public Sicredi {
 protected:
  // The record table of a line, told by its first characters.
  static std::span<const cob::cnab::TCampo<sicredi::TDadosRemessa400>> TabelaDaLinha(const QString& ALinha) {
    const QChar tipo = ALinha.isEmpty() ? QChar() : ALinha[0];
    if (tipo == u'0') return sicredi::Tabela400("header");
    if (tipo == u'1') return sicredi::Tabela400(ALinha.mid(1, 1) == QLatin1String("C") ? "titulo C" : "titulo A");
    if (tipo == u'2') return sicredi::Tabela400("mensagem");
    if (tipo == u'5')
      return sicredi::Tabela400(ALinha.mid(18, 1) == QLatin1String("C") ? "informativo C" : "informativo A");
    if (tipo == u'6') return sicredi::Tabela400("avalista");
    if (tipo == u'7') return sicredi::Tabela400("descontos");
    if (tipo == u'8') return sicredi::Tabela400("pix");
    return sicredi::Tabela400("trailer");
  }

  // The whole remittance as the front asks for it.
  QStringList Remessa(int ANumero) {
    QStringList remessa;
    Regras().GerarRegistroHeader400(ANumero, remessa);
    for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i)
      Regras().GerarRegistroTransacao400(boleto.ListadeBoletos()->Items(i), remessa);
    Regras().GerarRegistroTrailler400(remessa);
    return remessa;
  }

  void CompararComArquivo(const QStringList& ARemessa, const char* AArquivo) {
    const QStringList esperado = teste::LinhasDeTeste(QString::fromLatin1(AArquivo));
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(ARemessa.size(), esperado.size());
    for (int i = 0; i < std::min(ARemessa.size(), esperado.size()); ++i) {
      EXPECT_TRUE(teste::RegistroIgual(QStringLiteral("%1 (linha %2)").arg(esperado[i].left(2)).arg(i + 1),
                                       TabelaDaLinha(esperado[i]), esperado[i], ARemessa[i]));
    }
  }

  // Only the title record of the fixture's title, with the header before it.
  QString RegistroDoTitulo() {
    QStringList remessa{QStringLiteral("header")};
    Regras().GerarRegistroTransacao400(titulo, remessa);
    return remessa.value(1);
  }

  cob::FixedClock relogio{cob::EncodeDateTime(2024, 7, 10, 10, 30, 0)};
};

TEST(SicrediRemessa400Tabelas, CadaRegistroTemFormaDe400Posicoes) {
  for (const sicredi::TTabela400& tabela : sicredi::Tabelas400()) {
    SCOPED_TRACE(tabela.Nome);
    const cob::cnab::TFalhaForma falha = cob::cnab::ChecarForma(tabela.Campos, 400);
    EXPECT_TRUE(falha.Ok()) << "linha " << falha.Linha << ": " << falha.Motivo;
  }
  EXPECT_TRUE(sicredi::Tabela400("inexistente").empty());
}

// Two registered titles: the first with every optional record, the second
// a carnê change order with only its PIX record.
TEST_F(Sicredi400, RemessaCompletaDeTitulosRegistrados) {
  Cedente().PIX()->SetChave(QStringLiteral("sindicato@example.com"));

  titulo->SetNossoNumero(QStringLiteral("12"));
  titulo->SetPercentualMulta(2.0);
  titulo->SetValorMoraJuros(0.05);
  titulo->SetTipoDesconto(tdValorFixoAteDataInformada);
  titulo->SetValorDesconto(Money::FromCentavos(500));
  titulo->SetDataDesconto(EncodeDate(2024, 7, 10));
  titulo->SetDataProtesto(EncodeDate(2024, 7, 20));
  titulo->SetValorAbatimento(Money::FromCentavos(100));
  titulo->SetValorDesconto2(Money::FromCentavos(300));
  titulo->SetDataDesconto2(EncodeDate(2024, 7, 12));
  titulo->SetCarteiraEnvio(tceBanco);
  titulo->QrCode()->Setemv(QStringLiteral("00020101021226"));
  titulo->QrCode()->SettxId(QStringLiteral("TXID0001ABC"));
  titulo->Mensagem() << QStringLiteral("Não receber após o vencimento") << QStringLiteral("Multa de 2%");
  for (int i = 1; i <= 5; ++i) titulo->Informativo() << QStringLiteral("Linha %1").arg(i);
  TCobSacado* sacado = titulo->Sacado();
  sacado->SetLogradouro(QStringLiteral("Avenida Brasília"));
  TCobSacadoAvalista* avalista = sacado->SacadoAvalista();
  avalista->SetNomeAvalista(QStringLiteral("José Avalista Ltda"));
  avalista->SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
  avalista->SetLogradouro(QStringLiteral("Rua Um"));
  avalista->SetNumero(QStringLiteral("10"));
  avalista->SetBairro(QStringLiteral("Bairro Novo"));
  avalista->SetComplemento(QStringLiteral("Sala 2"));
  avalista->SetCidade(QStringLiteral("São Paulo"));
  avalista->SetUF(QStringLiteral("SP"));
  avalista->SetCEP(QStringLiteral("01001-000"));

  TCobTitulo* carne = boleto.CriarTituloNaLista();
  carne->SetNumeroDocumento(QStringLiteral("1002"));
  carne->SetSeuNumero(QStringLiteral("SN-0002"));
  carne->SetNossoNumero(QStringLiteral("345"));
  carne->SetCodigoGeracao(QStringLiteral("3"));
  carne->SetDataDocumento(EncodeDate(2023, 12, 20));
  carne->SetVencimento(EncodeDate(2024, 8, 10));
  carne->setValorDocumento(Money::FromCentavos(123456));
  carne->SetTipoImpressao(tipCarne);
  carne->SetParcela(2);
  carne->SetTotalParcelas(12);
  carne->SetCarteiraEnvio(tceCedente);
  carne->OcorrenciaOriginal()->SetTipo(toRemessaOutrasOcorrencias);
  carne->OcorrenciaOriginal()->SetComplementoOutrosDados(TCompDataLimiteDesconto);
  carne->SetTipoDesconto(tdPercentualAteDataInformada);
  carne->SetCodigoMora(QStringLiteral("B"));
  carne->SetEspecieDoc(QStringLiteral("NP"));
  carne->SetAceite(atSim);
  carne->SetDataProtesto(EncodeDate(2024, 8, 13));
  TCobSacado* empresa = carne->Sacado();
  empresa->SetNomeSacado(QStringLiteral("Comércio São José Ltda"));
  empresa->SetCNPJCPF(QStringLiteral("34.567.890/0001-23"));
  empresa->SetLogradouro(QStringLiteral("Rua das Palmeiras"));
  empresa->SetNumero(QStringLiteral("1234"));
  empresa->SetBairro(QStringLiteral("Jardim Botânico"));
  empresa->SetCidade(QStringLiteral("Curitiba"));
  empresa->SetUF(QStringLiteral("PR"));
  empresa->SetCEP(QStringLiteral("80010-000"));
  empresa->SetAvalista(QStringLiteral("Ana Fiadora"));
  empresa->SacadoAvalista()->SetCNPJCPF(QStringLiteral("123.456.789-09"));
  empresa->SacadoAvalista()->SetLogradouro(QStringLiteral("Rua das Flores"));
  empresa->SacadoAvalista()->SetNumero(QStringLiteral("55"));
  empresa->SacadoAvalista()->SetBairro(QStringLiteral("Centro"));
  empresa->SacadoAvalista()->SetCidade(QStringLiteral("Curitiba"));
  empresa->SacadoAvalista()->SetUF(QStringLiteral("PR"));
  empresa->SacadoAvalista()->SetCEP(QStringLiteral("80020-000"));

  CompararComArquivo(Remessa(37), "remessa/sicredi_400.rem");

  // The titles keep their own species and interest code.
  EXPECT_EQ(titulo->EspecieDoc(), QStringLiteral("DM"));
  EXPECT_EQ(titulo->CodigoMora(), QString());
  EXPECT_EQ(carne->EspecieDoc(), QStringLiteral("NP"));
  EXPECT_EQ(carne->CodigoMora(), QStringLiteral("B"));
}

// Modalidade 3: an unregistered title sent to the payer by the beneficiary
// (the default), its informative lines in two records (the second marked
// "A"), lines after the eighth left out.
TEST_F(Sicredi400, RemessaDeTituloSemRegistro) {
  Cedente().SetModalidade(QStringLiteral("3"));
  titulo->SetNossoNumero(QStringLiteral("77"));
  for (const char* linha : {"Primeira", "Segunda", "Terceira", "Quarta", "Quinta", "Sexta", "Setima", "Oitava",
                            "Nona"})
    titulo->Informativo() << QString::fromLatin1(linha);

  CompararComArquivo(Remessa(1), "remessa/sicredi_400_tipo_c.rem");
}

// The collection type is the beneficiary's Modalidade read as a whole
// number: 1 is a registered title (type "A", 002 "A" and 003 "A"), any
// other number one without registration (type "C", 002 "C" and 003
// blank); an empty Modalidade or one that is not a number counts as 1.
// Blanks around the number are no part of it, as on the slip, whose
// barcode takes 3 from " 3 " too.
TEST_F(Sicredi400, TipoDeCobrancaPelaModalidade) {
  struct Caso {
    const char* modalidade;
    const char* tipo;  // 002-003
  };
  const Caso casos[] = {
      {"", "AA"},   {"1", "AA"},  {"01", "AA"}, {"A1", "AA"}, {"1A", "AA"},
      {"0", "C "},  {"2", "C "},  {"3", "C "},  {" 3 ", "C "}, {"-1", "C "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("'") + c.modalidade + "'");
    Cedente().SetModalidade(QString::fromLatin1(c.modalidade));
    EXPECT_EQ(Recortar(RegistroDoTitulo(), 2, 3), QString::fromLatin1(c.tipo));
  }
}

// 071 names what a change order (movement 31) alters, here the collection
// portfolio ("F"); every other movement leaves it blank. The movement code
// of each occurrence kind is tested in RemessaSicrediDizOTitulo_test.cpp.
TEST_F(Sicredi400, CampoAlteradoSoNaOrdemDeAlteracao) {
  struct Caso {
    TCobTipoOcorrencia tipo;
    const char* alterado;
  };
  const Caso casos[] = {
      {toRemessaRegistrar, " "},
      {toRemessaBaixar, " "},
      {toRemessaAlterarVencimento, " "},
      {toRemessaOutrasOcorrencias, "F"},
  };
  titulo->OcorrenciaOriginal()->SetComplementoOutrosDados(TCompCarteiraCobranca);
  for (const Caso& c : casos) {
    SCOPED_TRACE(TipoOcorrenciaToNome(c.tipo).toStdString());
    titulo->OcorrenciaOriginal()->SetTipo(c.tipo);
    EXPECT_EQ(Recortar(RegistroDoTitulo(), 71, 71), QString::fromLatin1(c.alterado));
  }
}

// The type C record has no abatement field (193-218 zeros, manual 9.3): a
// type C title with an abatement is refused instead of losing it, whatever
// its movement; type A carries it in 206-218.
TEST_F(Sicredi400, AbatimentoSoNoTituloRegistrado) {
  titulo->SetValorAbatimento(Money::FromCentavos(1250));
  EXPECT_EQ(Recortar(RegistroDoTitulo(), 193, 218), QString(22, u'0') + QStringLiteral("1250"));
  Cedente().SetModalidade(QStringLiteral("3"));
  for (TCobTipoOcorrencia movimento : {toRemessaRegistrar, toRemessaConcederAbatimento}) {
    SCOPED_TRACE(static_cast<int>(movimento));
    titulo->OcorrenciaOriginal()->SetTipo(movimento);
    QStringList remessa;
    EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }),
              QStringLiteral("Abatimento de 12,50 não pode ir na remessa CNAB 400 em título de cobrança sem registro "
                             "(tipo C): o registro não tem campo para ele. Documento: \"1001\""));
    EXPECT_TRUE(remessa.isEmpty());
  }
  titulo->OcorrenciaOriginal()->SetTipo(toRemessaRegistrar);
  titulo->SetValorAbatimento(Money());
  EXPECT_EQ(Recortar(RegistroDoTitulo(), 193, 218), QString(26, u'0'));
}

// 161-173 is interest per day late, with no day for it to start: the bank
// charges from the day after the due date (15/07). A title whose interest
// starts later is refused rather than charged more than it says; one
// without interest, and the CNAB 240 (P 119-126 carries the date), go.
TEST_F(Sicredi400, JurosAPartirDeDiaPosteriorERecusado) {
  struct Caso {
    const char* nome;
    const char* codigoMora;
    double valor;
    cob::TDateTime data;
    const char* recusa;  // empty: written
  };
  const cob::TDateTime vencimento = titulo->Vencimento();
  const Caso casos[] = {
      {"do dia seguinte", "A", 1, vencimento + 1, ""},
      {"do dia seguinte, à tarde", "A", 1, vencimento + 1.75, ""},
      {"do vencimento", "A", 1, vencimento, ""},
      {"de antes do vencimento", "A", 1, vencimento - 5, ""},
      {"sem data", "A", 1, 0, ""},
      // R$ 1,00 a day from the 25th: paid on the 25th it would cost 9,00
      // more than the title says.
      {"do dia 25", "A", 1, EncodeDate(2024, 7, 25),
       "Juros a partir de 25/07/2024 não podem ir na remessa CNAB 400: o banco cobra os juros de cada dia de "
       "atraso após o vencimento (15/07/2024). Documento: \"1001\""},
      {"dois dias depois, taxa diária", "B", 0.5, vencimento + 2,
       "Juros a partir de 17/07/2024 não podem ir na remessa CNAB 400: o banco cobra os juros de cada dia de "
       "atraso após o vencimento (15/07/2024). Documento: \"1001\""},
      {"isento com data", "3", 1, vencimento + 10, ""},
      {"sem valor com data", "A", 0, vencimento + 10, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    titulo->SetCodigoMora(QString::fromLatin1(c.codigoMora));
    titulo->SetValorMoraJuros(c.valor);
    titulo->SetDataMoraJuros(c.data);
    QStringList remessa;
    if (*c.recusa) {
      EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }), QString::fromUtf8(c.recusa));
      EXPECT_TRUE(remessa.isEmpty());
      boleto.SetLayoutRemessa(c240);
      const QString p = Regras().GerarRegistroTransacao240(titulo).left(240);
      EXPECT_EQ(Recortar(p, 119, 126), cob::FormatDateTime(QStringLiteral("ddmmyyyy"), c.data));
      boleto.SetLayoutRemessa(c400);
    } else {
      Regras().GerarRegistroTransacao400(titulo, remessa);
      EXPECT_EQ(remessa.size(), 1);
    }
  }
}

// The record carries the bank's letters; the title keeps its own values.
TEST_F(Sicredi400, EspecieEJurosDoBancoSemTrocarOTitulo) {
  struct Caso {
    const char* especie;
    const char* mora;
    const char* letraEspecie;
    const char* letraMora;
  };
  const Caso casos[] = {
      {"DM", "1", "A", "A"}, {"dr", "2", "A", "A"}, {"DR", "0", "B", "A"},
      {"DSI", "B", "J", "B"}, {"BP", "A", "O", "A"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.especie);
    titulo->SetEspecieDoc(QString::fromLatin1(c.especie));
    titulo->SetCodigoMora(QString::fromLatin1(c.mora));
    const QString registro = RegistroDoTitulo();
    EXPECT_EQ(Recortar(registro, 149, 149), QString::fromLatin1(c.letraEspecie));
    EXPECT_EQ(Recortar(registro, 19, 19), QString::fromLatin1(c.letraMora));
    EXPECT_EQ(titulo->EspecieDoc(), QString::fromLatin1(c.especie));
    EXPECT_EQ(titulo->CodigoMora(), QString::fromLatin1(c.mora));
  }
}

// Which records follow the title record, by the data present.
TEST_F(Sicredi400, RegistrosOpcionaisSoComSeusDados) {
  struct Caso {
    const char* nome;
    std::function<void(TCobTitulo*, TCobCedente&)> preparar;
    const char* tipos;  // first characters of the title's lines
  };
  const auto avalistaCompleto = [](TCobTitulo* t) {
    TCobSacadoAvalista* a = t->Sacado()->SacadoAvalista();
    a->SetNomeAvalista(QStringLiteral("Avalista"));
    a->SetCNPJCPF(QStringLiteral("12345678909"));
    a->SetLogradouro(QStringLiteral("Rua"));
    a->SetCEP(QStringLiteral("90000000"));
    a->SetUF(QStringLiteral("RS"));
    a->SetCidade(QStringLiteral("Canoas"));
  };
  const Caso casos[] = {
      {"nada além do título", [](TCobTitulo*, TCobCedente&) {}, "1"},
      {"mensagens", [](TCobTitulo* t, TCobCedente&) { t->Mensagem() << QStringLiteral("m"); }, "12"},
      {"mensagens numa baixa",
       [](TCobTitulo* t, TCobCedente&) {
         t->Mensagem() << QStringLiteral("m");
         t->OcorrenciaOriginal()->SetTipo(toRemessaBaixar);
       },
       "1"},
      {"quatro informativos", [](TCobTitulo* t, TCobCedente&) { t->Informativo() << "a" << "b" << "c" << "d"; }, "15"},
      {"avalista completo", [&](TCobTitulo* t, TCobCedente&) { avalistaCompleto(t); }, "16"},
      // A guarantor named in the title record gets its record, address or not.
      {"avalista sem cidade",
       [&](TCobTitulo* t, TCobCedente&) {
         avalistaCompleto(t);
         t->Sacado()->SacadoAvalista()->SetCidade(QStringLiteral("  "));
       },
       "16"},
      {"avalista só com a máscara do CPF",
       [](TCobTitulo* t, TCobCedente&) { t->Sacado()->SacadoAvalista()->SetCNPJCPF(QStringLiteral("   .   .   -  ")); },
       "1"},
      // Blanks give no guarantor (one given by its address alone is refused:
      // AvalistaSemCampoObrigatorioERecusado).
      {"avalista só com brancos",
       [](TCobTitulo* t, TCobCedente&) {
         t->Sacado()->SacadoAvalista()->SetLogradouro(QStringLiteral("  "));
         t->Sacado()->SacadoAvalista()->SetCidade(QStringLiteral("\t"));
       },
       "1"},
      // Record 7 goes beside a first discount only (DescontosDoRegistro7).
      {"segundo desconto",
       [](TCobTitulo* t, TCobCedente&) {
         t->SetValorDesconto(Money::FromCentavos(2));
         t->SetValorDesconto2(Money::FromCentavos(1));
         t->SetDataDesconto2(EncodeDate(2024, 7, 1));
       },
       "17"},
      // Without its date a discount is refused (DescontoDoRegistro7SemDataERecusado).
      {"só o terceiro desconto",
       [](TCobTitulo* t, TCobCedente&) {
         t->SetValorDesconto(Money::FromCentavos(2));
         t->SetValorDesconto3(Money::FromCentavos(1));
         t->SetDataDesconto3(EncodeDate(2024, 7, 2));
       },
       "17"},
      {"chave PIX", [](TCobTitulo*, TCobCedente& c) { c.PIX()->SetChave(QStringLiteral("chave")); }, "18"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto outro;
    outro.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*outro.Cedente());
    TCobTitulo* t = teste::NovoTitulo(outro);
    c.preparar(t, *outro.Cedente());
    QStringList remessa;
    outro.Banco()->GerarRegistroTransacao400(t, remessa);
    QString tipos;
    for (const QString& linha : remessa) {
      EXPECT_EQ(linha.size(), 400);
      tipos += linha.left(1);
    }
    EXPECT_EQ(tipos, QString::fromLatin1(c.tipos));
  }
}

// Record 2 holds four message lines of 80 in 022-341, each in its own
// slot, then the seu número; a fifth line has no slot and is not written.
TEST_F(Sicredi400, CincoMensagensNoRegistro2) {
  titulo->SetNossoNumero(QStringLiteral("12"));  // 0101 02 12345 24 2 00012: sum 147, digit 7
  titulo->SetSeuNumero(QStringLiteral("SN-1"));
  for (const char* linha : {"Primeira linha", "Segunda linha", "Terceira linha", "Quarta linha", "Quinta linha"})
    titulo->Mensagem() << QString::fromLatin1(linha);
  QStringList remessa;
  Regras().GerarRegistroTransacao400(titulo, remessa);
  ASSERT_EQ(remessa.size(), 2);
  const QString& registro = remessa[1];
  EXPECT_EQ(Recortar(registro, 1, 1), QStringLiteral("2"));
  EXPECT_EQ(Recortar(registro, 13, 21), QStringLiteral("242000127"));
  EXPECT_EQ(Recortar(registro, 22, 101), QStringLiteral("PRIMEIRA LINHA").leftJustified(80));
  EXPECT_EQ(Recortar(registro, 102, 181), QStringLiteral("SEGUNDA LINHA").leftJustified(80));
  EXPECT_EQ(Recortar(registro, 182, 261), QStringLiteral("TERCEIRA LINHA").leftJustified(80));
  EXPECT_EQ(Recortar(registro, 262, 341), QStringLiteral("QUARTA LINHA").leftJustified(80));
  EXPECT_EQ(Recortar(registro, 342, 351), QStringLiteral("SN-1      "));
  EXPECT_EQ(Recortar(registro, 352, 394), QString(43, u' '));
  EXPECT_EQ(Recortar(registro, 395, 400), QStringLiteral("000002"));
  EXPECT_FALSE(remessa.join(QString()).contains(QStringLiteral("QUINTA")));
}

// A line break inside a field would split the record in the file; it is
// written as a blank and the record stays one 400-character line.
TEST_F(Sicredi400, QuebraDeLinhaNumCampoViraBranco) {
  titulo->Mensagem() << QStringLiteral("primeira\r\nsegunda\nterceira");
  titulo->Sacado()->SetNomeSacado(QStringLiteral("Maria\nda Silva"));
  QStringList remessa;
  Regras().GerarRegistroTransacao400(titulo, remessa);
  ASSERT_EQ(remessa.size(), 2);
  EXPECT_EQ(Recortar(remessa[0], 235, 248), QStringLiteral("MARIA DA SILVA"));
  EXPECT_EQ(Recortar(remessa[1], 22, 48), QStringLiteral("PRIMEIRA  SEGUNDA TERCEIRA "));
  EXPECT_EQ(Recortar(remessa[1], 395, 400), QStringLiteral("000002"));
  for (const QString& linha : remessa) {
    EXPECT_EQ(linha.size(), 400);
    EXPECT_FALSE(linha.contains(u'\n') || linha.contains(u'\r'));
  }
}

// Texts longer than their fields keep their leftmost characters (a number
// is refused instead: RemessaSicrediNumeros_test.cpp).
TEST_F(Sicredi400, ValoresLongosSaoCortados) {
  titulo->SetSeuNumero(QStringLiteral("ABCDEFGHIJKLMN"));
  titulo->Sacado()->SetNomeSacado(QString(45, u'x'));
  titulo->SetTipoImpressao(tipCarne);
  titulo->SetParcela(3);
  titulo->SetTotalParcelas(12);
  const QString registro = RegistroDoTitulo();
  EXPECT_EQ(Recortar(registro, 111, 120), QStringLiteral("ABCDEFGHIJ"));
  EXPECT_EQ(Recortar(registro, 235, 274), QString(40, u'X'));
  EXPECT_EQ(Recortar(registro, 75, 78), QStringLiteral("0312"));
  EXPECT_EQ(Recortar(registro, 395, 400), QStringLiteral("000002"));
}

// 340-353: the guarantor's CPF or CNPJ right-aligned and zero-filled, as in
// records 6 and 7; blanks without a guarantor (an address alone names
// none).
TEST_F(Sicredi400, DocumentoDoAvalistaNoRegistroDoTitulo) {
  struct Caso {
    const char* nome;
    const char* documento;
    const char* campo;
  };
  const Caso casos[] = {
      {"", "", "              "},
      {"  ", " ", "              "},
      {"Ana Fiadora", "123.456.789-09", "00012345678909"},
      {"Ana Fiadora", "11.444.777/0001-61", "11444777000161"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + "/" + c.documento);
    TCobSacadoAvalista* avalista = titulo->Sacado()->SacadoAvalista();
    avalista->SetNomeAvalista(QString::fromUtf8(c.nome));
    avalista->SetCNPJCPF(QString::fromLatin1(c.documento));
    if (*c.nome == 'A') {
      avalista->SetLogradouro(QStringLiteral("Rua Um"));
      avalista->SetCEP(QStringLiteral("90000-000"));
      avalista->SetUF(QStringLiteral("RS"));
    }
    EXPECT_EQ(Recortar(RegistroDoTitulo(), 340, 353), QString::fromLatin1(c.campo));
  }
}

// Record 6 is mandatory for a guarantor, and the bank requires its CPF/CNPJ,
// name, address, a valid CEP and its state: a guarantor lacking any of them
// refuses the title, naming the field, before any line is written. The city
// may be blank.
TEST_F(Sicredi400, AvalistaSemCampoObrigatorioERecusado) {
  struct Caso {
    const char* nome;
    void (*tirar)(TCobSacadoAvalista*);
    const char* campo;  // empty: written
    const char* recusa = nullptr;  // a refusal other than a missing field
  };
  const Caso casos[] = {
      {"completo", [](TCobSacadoAvalista*) {}, ""},
      {"sem cidade", [](TCobSacadoAvalista* a) { a->SetCidade(QString()); }, ""},
      {"sem CPF", [](TCobSacadoAvalista* a) { a->SetCNPJCPF(QStringLiteral("   .   .   -  ")); }, "CPF/CNPJ"},
      {"sem nome", [](TCobSacadoAvalista* a) { a->SetNomeAvalista(QStringLiteral("  ")); }, "nome"},
      {"sem endereço", [](TCobSacadoAvalista* a) { a->SetLogradouro(QString()); }, "endereço"},
      {"sem CEP", [](TCobSacadoAvalista* a) { a->SetCEP(QStringLiteral("-")); }, "CEP válido"},
      {"CEP de 6 dígitos", [](TCobSacadoAvalista* a) { a->SetCEP(QStringLiteral("901-000")); }, "CEP válido"},
      {"CEP zerado", [](TCobSacadoAvalista* a) { a->SetCEP(QStringLiteral("00000-000")); }, "CEP válido"},
      {"sem UF", [](TCobSacadoAvalista* a) { a->SetUF(QString()); }, "UF"},
      // A number 032-045 would cut loses a digit: refused naming its field,
      // as the payer's; a number is sent as the title holds it otherwise
      // (its check digits are the title's own).
      {"CNPJ de 15 dígitos", [](TCobSacadoAvalista* a) { a->SetCNPJCPF(QStringLiteral("911.444.777/0001-61")); },
       "", "Título \"1001\": Campo CNPJCPFAvalista: o valor 911444777000161 não cabe nos 14 dígitos do campo"},
      {"CPF com dígito errado", [](TCobSacadoAvalista* a) { a->SetCNPJCPF(QStringLiteral("123.456.789-08")); }, ""},
      {"UF em minúsculas", [](TCobSacadoAvalista* a) { a->SetUF(QStringLiteral("rs")); }, ""},
      // A guarantor given by its address alone is not dropped.
      {"só o endereço",
       [](TCobSacadoAvalista* a) {
         a->SetNomeAvalista(QStringLiteral("😀"));
         a->SetCNPJCPF(QString());
       },
       "CPF/CNPJ"},
      {"só a cidade",
       [](TCobSacadoAvalista* a) {
         *a = TCobSacadoAvalista();
         a->SetCidade(QStringLiteral("Gravataí"));
       },
       "CPF/CNPJ"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
    a->SetNomeAvalista(QStringLiteral("Ana Fiadora"));
    a->SetCNPJCPF(QStringLiteral("123.456.789-09"));
    a->SetLogradouro(QStringLiteral("Rua Um"));
    a->SetCidade(QStringLiteral("Canoas"));
    a->SetCEP(QStringLiteral("92010-000"));
    a->SetUF(QStringLiteral("RS"));
    c.tirar(a);
    QStringList remessa;
    if (*c.campo || c.recusa) {
      EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }),
                c.recusa ? QString::fromUtf8(c.recusa)
                         : CobErros::kAvalistaIncompletoRemessa400.arg(QString::fromUtf8(c.campo),
                                                                       QStringLiteral("1001")));
      EXPECT_TRUE(remessa.isEmpty());
      continue;
    }
    Regras().GerarRegistroTransacao400(titulo, remessa);
    ASSERT_EQ(remessa.size(), 2);
    EXPECT_EQ(Recortar(remessa[1], 1, 1), QStringLiteral("6"));
    QString digitos;
    for (const QChar ch : a->CNPJCPF()) {
      if (ch.isDigit()) digitos += ch;
    }
    EXPECT_EQ(Recortar(remessa[1], 32, 86), (digitos.rightJustified(14, u'0') + QStringLiteral("ANA FIADORA")).leftJustified(55));
    EXPECT_EQ(Recortar(remessa[1], 152, 161), QStringLiteral("92010000RS"));
  }
}

// Record 7, 074-092: the third discount's date (ddmmyy) and value beside the
// second's; a discount of 0 has a date of zeros whatever the title holds.
TEST_F(Sicredi400, TerceiroDescontoNoRegistro7) {
  struct Caso {
    const char* nome;
    std::int64_t centavos2;
    std::int64_t centavos3;
    const char* campo;  // 55-92
  };
  const Caso casos[] = {
      {"os dois", 300, 150, "1207240000000000300130724" "0000000000150"},
      {"só o segundo", 300, 0, "1207240000000000300000000" "0000000000000"},
      {"só o terceiro", 0, 150, "0000000000000000000130724" "0000000000150"},
  };
  titulo->SetValorDesconto(Money::FromCentavos(500));  // record 7 goes beside a first discount
  titulo->SetDataDesconto2(EncodeDate(2024, 7, 12));
  titulo->SetDataDesconto3(EncodeDate(2024, 7, 13));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    titulo->SetValorDesconto2(Money::FromCentavos(c.centavos2));
    titulo->SetValorDesconto3(Money::FromCentavos(c.centavos3));
    QStringList remessa;
    Regras().GerarRegistroTransacao400(titulo, remessa);
    ASSERT_EQ(remessa.size(), 2);
    EXPECT_EQ(Recortar(remessa[1], 1, 1), QStringLiteral("7"));
    EXPECT_EQ(Recortar(remessa[1], 55, 92), QString::fromLatin1(c.campo));
  }
}

// A second or third discount with an amount but no date (or one before
// 2000, which 055-060 and 074-079 cannot hold) would be left out with its
// record 7, or read without its date: the title is refused, naming the
// discount, its amount and the title, before any line is written.
TEST_F(Sicredi400, DescontoDoRegistro7SemDataERecusado) {
  struct Caso {
    const char* nome;
    std::int64_t centavos2;
    cob::TDateTime data2;
    std::int64_t centavos3;
    cob::TDateTime data3;
    int recusado;  // 0: written
  };
  const cob::TDateTime d = EncodeDate(2024, 7, 12);
  const cob::TDateTime antiga = EncodeDate(1999, 12, 31);
  const Caso casos[] = {
      {"segundo sem data, sem terceiro", 250, 0, 0, 0, 2},
      {"segundo sem data, terceiro datado", 250, 0, 150, d, 2},
      {"terceiro sem data, segundo datado", 250, d, 150, 0, 3},
      {"terceiro sem data, sem segundo", 0, 0, 150, 0, 3},
      {"terceiro com data antes de 2000", 0, 0, 150, antiga, 3},
      {"sem valor a data nao importa", 0, 0, 0, antiga, 0},
      {"os dois datados", 250, d, 150, d, 0},
  };
  titulo->SetValorDesconto(Money::FromCentavos(500));  // record 7 goes beside a first discount
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    titulo->SetValorDesconto2(Money::FromCentavos(c.centavos2));
    titulo->SetDataDesconto2(c.data2);
    titulo->SetValorDesconto3(Money::FromCentavos(c.centavos3));
    titulo->SetDataDesconto3(c.data3);
    QStringList remessa;
    if (c.recusado) {
      EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }),
                CobErros::kDescontoSemDataRemessa400.arg(c.recusado).arg(
                    QLatin1String(c.recusado == 2 ? "2,50" : "1,50"), QStringLiteral("1001")));
      EXPECT_TRUE(remessa.isEmpty());
    } else {
      Regras().GerarRegistroTransacao400(titulo, remessa);
      EXPECT_EQ(remessa.size(), c.centavos2 || c.centavos3 ? 2 : 1);
    }
  }
}

// Record 7 carries no kind: the bank reads its discounts with 018's, the
// first discount's ("A" a fixed amount, "B" a percentage). A second or
// third discount of the other kind, or of a kind the record has no place
// for (per day, of the nominal value, cancelling), is refused naming it,
// its kind and the title; so is one without a first discount. "No
// discount" with an amount is a fixed amount; any kind without an amount
// writes nothing (cancelling excepted, which is refused in any slot).
TEST_F(Sicredi400, DescontosDoRegistro7ComOTipoDoPrimeiro) {
  struct Lugar {
    int desconto;
    void (*definir)(TCobTitulo*, TCobTipoDesconto, std::int64_t);
  };
  const Lugar lugares[] = {
      {2, [](TCobTitulo* t, TCobTipoDesconto d, std::int64_t v) {
         t->SetTipoDesconto2(d);
         t->SetValorDesconto2(Money::FromCentavos(v));
         t->SetDataDesconto2(EncodeDate(2024, 7, 12));
       }},
      {3, [](TCobTitulo* t, TCobTipoDesconto d, std::int64_t v) {
         t->SetTipoDesconto3(d);
         t->SetValorDesconto3(Money::FromCentavos(v));
         t->SetDataDesconto3(EncodeDate(2024, 7, 12));
       }},
  };
  const QString doc = QStringLiteral("1001");
  for (TCobTipoDesconto primeiro : {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}) {
    titulo->SetTipoDesconto(primeiro);
    titulo->SetValorDesconto(Money::FromCentavos(500));
    titulo->SetDataDesconto(EncodeDate(2024, 7, 10));
    const bool percentual = primeiro == tdPercentualAteDataInformada;
    for (const Lugar& l : lugares) {
      for (int k = 0; k < kTipoDescontoCount; ++k) {
        const auto tipo = static_cast<TCobTipoDesconto>(k);
        SCOPED_TRACE(std::to_string(percentual) + " " + std::to_string(l.desconto) + " " +
                     TCobBancoSicredi::NomeTipoDesconto(tipo).toStdString());
        QStringList remessa;
        l.definir(titulo, tipo, 0);
        if (tipo == tdCancelamentoDesconto) {
          EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }),
                    CobErros::kDescontoTipoRemessa400.arg(l.desconto).arg(TCobBancoSicredi::NomeTipoDesconto(tipo), doc));
          continue;
        }
        Regras().GerarRegistroTransacao400(titulo, remessa);
        EXPECT_EQ(remessa.size(), 1);
        remessa.clear();
        l.definir(titulo, tipo, 250);
        const bool fixo = tipo == tdNaoConcederDesconto || tipo == tdValorFixoAteDataInformada;
        const bool mesmoTipo = percentual ? tipo == tdPercentualAteDataInformada : fixo;
        if (mesmoTipo) {
          Regras().GerarRegistroTransacao400(titulo, remessa);
          ASSERT_EQ(remessa.size(), 2);
          EXPECT_EQ(Recortar(remessa[0], 18, 18), QLatin1String(percentual ? "B" : "A"));
          EXPECT_EQ(Recortar(remessa[1], l.desconto == 2 ? 55 : 74, l.desconto == 2 ? 73 : 92),
                    QStringLiteral("1207240000000000250"));
        } else if (fixo || tipo == tdPercentualAteDataInformada) {
          EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }),
                    CobErros::kDescontoTipoDiferenteRemessa400.arg(l.desconto).arg(
                        TCobBancoSicredi::NomeTipoDesconto(tipo), TCobBancoSicredi::NomeTipoDesconto(primeiro), doc));
          EXPECT_TRUE(remessa.isEmpty());
        } else {
          EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }),
                    CobErros::kDescontoTipoRemessa400.arg(l.desconto).arg(TCobBancoSicredi::NomeTipoDesconto(tipo), doc));
          EXPECT_TRUE(remessa.isEmpty());
        }
      }
      l.definir(titulo, tdNaoConcederDesconto, 0);
    }
  }
  // Without a first discount record 7 cannot go.
  titulo->SetValorDesconto(Money());
  titulo->SetTipoDesconto(tdNaoConcederDesconto);
  titulo->SetValorDesconto3(Money::FromCentavos(500));
  titulo->SetDataDesconto3(EncodeDate(2024, 7, 12));
  QStringList remessa;
  EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }),
            QStringLiteral("Desconto 3 de 5,00 sem o desconto 1 não pode ir na remessa CNAB 400 (o registro 7 só vai "
                           "com o desconto 1). Documento: \"1001\""));
}

// 018 and 180-192 carry the first discount as a fixed amount ("A") or a
// percentage ("B") to the date, the date possibly zeros; the kinds the
// title record has no place for are refused, and so is the per-day
// discount of 083-092 beside a discount the bank would take instead.
TEST_F(Sicredi400, PrimeiroDescontoEDescontoPorAntecipacao) {
  const QString doc = QStringLiteral("1001");
  for (int k = 0; k < kTipoDescontoCount; ++k) {
    const auto tipo = static_cast<TCobTipoDesconto>(k);
    SCOPED_TRACE(TCobBancoSicredi::NomeTipoDesconto(tipo).toStdString());
    titulo->SetTipoDesconto(tipo);
    titulo->SetValorDesconto(Money::FromCentavos(tipo == tdCancelamentoDesconto ? 0 : 250));
    titulo->SetDataDesconto(0);
    QStringList remessa;
    if (tipo == tdNaoConcederDesconto || tipo == tdValorFixoAteDataInformada || tipo == tdPercentualAteDataInformada) {
      const QString registro = RegistroDoTitulo();
      EXPECT_EQ(Recortar(registro, 18, 18), QLatin1String(tipo == tdPercentualAteDataInformada ? "B" : "A"));
      EXPECT_EQ(Recortar(registro, 174, 192), QStringLiteral("0000000000000000250"));
    } else {
      EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }),
                CobErros::kDescontoTipoRemessa400.arg(1).arg(TCobBancoSicredi::NomeTipoDesconto(tipo), doc));
    }
  }
  titulo->SetTipoDesconto(tdValorFixoAteDataInformada);
  titulo->SetValorDesconto(Money::FromCentavos(250));
  titulo->SetValorDescontoAntDia(Money::FromCentavos(35));
  QStringList remessa;
  EXPECT_EQ(Recusa([&] { Regras().GerarRegistroTransacao400(titulo, remessa); }),
            CobErros::kDescontoAntecipacaoComDescontoRemessa400.arg(QStringLiteral("0,35"), doc));
  titulo->SetValorDesconto(Money());
  EXPECT_EQ(Recortar(RegistroDoTitulo(), 83, 92), QStringLiteral("0000000035"));
}

// 174-179: the first discount's date as ddmmyy from 1 January 2000 on;
// a date before it (none included) goes as zeros.
TEST_F(Sicredi400, DataDoPrimeiroDescontoDesde2000) {
  struct Caso {
    const char* nome;
    cob::TDateTime data;
    const char* campo;  // 174-192
  };
  const Caso casos[] = {
      {"sem data", 0, "0000000000000000250"},
      {"31/12/1999 às 23h", EncodeDate(1999, 12, 31) + 23.0 / 24, "0000000000000000250"},
      {"01/01/2000", EncodeDate(2000, 1, 1), "0101000000000000250"},
      {"01/01/2000 às 10h", EncodeDate(2000, 1, 1) + 10.0 / 24, "0101000000000000250"},
      {"10/07/2024", EncodeDate(2024, 7, 10), "1007240000000000250"},
  };
  titulo->SetTipoDesconto(tdValorFixoAteDataInformada);
  titulo->SetValorDesconto(Money::FromCentavos(250));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    titulo->SetDataDesconto(c.data);
    EXPECT_EQ(Recortar(RegistroDoTitulo(), 174, 192), QString::fromLatin1(c.campo));
  }
}

// Record 6, 152-159: the guarantor's CEP as its eight digits.
TEST_F(Sicredi400, CepDoAvalistaComOitoDigitos) {
  TCobSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  a->SetNomeAvalista(QStringLiteral("Avalista"));
  a->SetCNPJCPF(QStringLiteral("12345678909"));
  a->SetLogradouro(QStringLiteral("Rua"));
  a->SetUF(QStringLiteral("RS"));
  a->SetCidade(QStringLiteral("Passo Fundo"));
  a->SetCEP(QStringLiteral("99010-001"));
  QStringList remessa;
  Regras().GerarRegistroTransacao400(titulo, remessa);
  ASSERT_EQ(remessa.size(), 2);
  EXPECT_EQ(Recortar(remessa[1], 152, 161), QStringLiteral("99010001RS"));
}

// A bank-issued title without a number leaves its nosso número blank
// wherever a record carries it: 1 048-056, 2 013-021, 5E of type "C"
// 008-016, and 6, 7 and 8.
TEST_F(Sicredi400, TituloDoBancoSemNossoNumero) {
  Cedente().SetResponEmissao(tbBancoEmite);
  Cedente().PIX()->SetChave(QStringLiteral("chave"));
  titulo->SetNossoNumero(QString());
  titulo->Mensagem() << QStringLiteral("m");
  titulo->Informativo() << QStringLiteral("i");
  TCobSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  a->SetNomeAvalista(QStringLiteral("Ana"));
  a->SetCNPJCPF(QStringLiteral("123.456.789-09"));
  a->SetLogradouro(QStringLiteral("Rua Um"));
  a->SetCEP(QStringLiteral("92010-000"));
  a->SetUF(QStringLiteral("RS"));
  titulo->SetValorDesconto(Money::FromCentavos(2));
  titulo->SetValorDesconto2(Money::FromCentavos(1));
  titulo->SetDataDesconto2(EncodeDate(2024, 7, 1));
  for (const char* modalidade : {"1", "3"}) {
    SCOPED_TRACE(modalidade);
    Cedente().SetModalidade(QString::fromLatin1(modalidade));
    QStringList remessa;
    Regras().GerarRegistroTransacao400(titulo, remessa);
    ASSERT_EQ(remessa.size(), 6);
    EXPECT_EQ(Recortar(remessa[0], 48, 56), QString(9, u' '));
    EXPECT_EQ(Recortar(remessa[1], 13, 21), QString(9, u' '));
    if (modalidade[0] == '3') {
      EXPECT_EQ(Recortar(remessa[2], 8, 16), QString(9, u' '));
    }
    for (int i : {3, 4, 5}) EXPECT_EQ(Recortar(remessa[i], 2, 16), QString(15, u' '));
    for (const QString& linha : remessa) EXPECT_EQ(linha.size(), 400);
  }
}

// Type "C": 193-196 zeros; the informative records hold the nine-digit
// nosso número in 008-016 and the title's collection type in 019, the
// second one too.
TEST_F(Sicredi400, TituloSemRegistroNosInformativos) {
  Cedente().SetModalidade(QStringLiteral("3"));
  titulo->SetNossoNumero(QStringLiteral("77"));
  for (int i = 1; i <= 5; ++i) titulo->Informativo() << QStringLiteral("Linha %1").arg(i);
  QStringList remessa;
  Regras().GerarRegistroTransacao400(titulo, remessa);
  ASSERT_EQ(remessa.size(), 3);
  EXPECT_EQ(Recortar(remessa[0], 193, 196), QStringLiteral("0000"));
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Recortar(remessa[i], 1, 21), QStringLiteral("5E12345242000771  C0") + QString::number(i == 1 ? 1 : 5));
  }
}

// Every text field goes without accents and upper-case, whatever the
// component's accent switch says; the PIX transaction id keeps its case.
TEST_F(Sicredi400, SemAcentosTudoEmMaiusculasMenosOTxId) {
  Cedente().PIX()->SetChave(QStringLiteral("chave@exemplo.com"));
  Cedente().SetModalidade(QStringLiteral("3"));
  titulo->Mensagem() << QStringLiteral("Não receber após o vencimento");
  titulo->Informativo() << QStringLiteral("Atenção: juros à parte");
  TCobSacado* sacado = titulo->Sacado();
  sacado->SetNomeSacado(QStringLiteral("Conceição Ávila"));
  sacado->SetLogradouro(QStringLiteral("Praça da Sé"));
  sacado->SetCidade(QStringLiteral("São Paulo"));
  sacado->SacadoAvalista()->SetNomeAvalista(QStringLiteral("Açougue Ômega"));
  sacado->SacadoAvalista()->SetBairro(QStringLiteral("Jardim Botânico"));
  sacado->SacadoAvalista()->SetLogradouro(QStringLiteral("Praça Ômega"));
  sacado->SacadoAvalista()->SetCNPJCPF(QStringLiteral("123.456.789-09"));
  sacado->SacadoAvalista()->SetCEP(QStringLiteral("01001-000"));
  sacado->SacadoAvalista()->SetUF(QStringLiteral("SP"));
  titulo->QrCode()->SettxId(QStringLiteral("TxId0001aBc"));
  for (bool semAcentos : {true, false}) {
    SCOPED_TRACE(semAcentos);
    boleto.SetRemoveAcentosArqRemessa(semAcentos);
    QStringList remessa;
    Regras().GerarRegistroTransacao400(titulo, remessa);
    ASSERT_EQ(remessa.size(), 5);
    EXPECT_EQ(Recortar(remessa[0], 235, 249), QStringLiteral("CONCEICAO AVILA"));
    EXPECT_EQ(Recortar(remessa[0], 275, 295), QStringLiteral("PRACA DA SE,50,CENTRO"));
    EXPECT_EQ(Recortar(remessa[0], 335, 343), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(Recortar(remessa[1], 22, 50), QStringLiteral("NAO RECEBER APOS O VENCIMENTO"));
    EXPECT_EQ(Recortar(remessa[2], 22, 43), QStringLiteral("ATENCAO: JUROS A PARTE"));
    EXPECT_EQ(Recortar(remessa[3], 46, 58), QStringLiteral("ACOUGUE OMEGA"));
    EXPECT_EQ(Recortar(remessa[3], 87, 115), QStringLiteral("PRACA OMEGA,,JARDIM BOTANICO,"));
    EXPECT_EQ(Recortar(remessa[4], 41, 75), QStringLiteral("TxId0001aBc").rightJustified(35));
    for (int i = 0; i < 4; ++i) {
      for (QChar c : remessa[i]) EXPECT_TRUE(c.unicode() < 0x80 && !c.isLower()) << remessa[i].toStdString();
    }
  }
}

// A transaction id set on a title without a PIX payload is written, and the
// title keeps it.
TEST_F(Sicredi400, TxIdSemPayloadEEscrito) {
  Cedente().PIX()->SetChave(QStringLiteral("chave"));
  titulo->QrCode()->SettxId(QStringLiteral("SoOTxId"));
  QStringList remessa;
  Regras().GerarRegistroTransacao400(titulo, remessa);
  ASSERT_EQ(remessa.size(), 2);
  EXPECT_EQ(Recortar(remessa[1], 69, 75), QStringLiteral("SoOTxId"));
  EXPECT_EQ(titulo->QrCode()->txId(), QStringLiteral("SoOTxId"));
}

// A payer that never had a guarantor gets none from the writer, and its
// records are those of a payer with an empty guarantor.
TEST_F(Sicredi400, SemAvalistaNenhumECriado) {
  Cedente().PIX()->SetChave(QStringLiteral("chave"));
  titulo->Informativo() << QStringLiteral("Linha 1");
  ASSERT_EQ(titulo->Sacado()->SacadoAvalistaSeHouver(), nullptr);
  QStringList semRegistro;
  Regras().GerarRegistroTransacao400(titulo, semRegistro);
  EXPECT_EQ(titulo->Sacado()->SacadoAvalistaSeHouver(), nullptr);
  ASSERT_EQ(semRegistro.size(), 3);

  titulo->Sacado()->SacadoAvalista();
  ASSERT_NE(titulo->Sacado()->SacadoAvalistaSeHouver(), nullptr);
  QStringList comRegistroVazio;
  Regras().GerarRegistroTransacao400(titulo, comRegistroVazio);
  EXPECT_EQ(semRegistro, comRegistroVazio);
}

// A DR title written twice gives the same record ("B"), and stays a DR.
TEST_F(Sicredi400, DuasVezesOMesmoRegistro) {
  titulo->SetEspecieDoc(QStringLiteral("DR"));
  titulo->SetCodigoMoraJuros(cjTaxaMensal);
  titulo->SetValorMoraJuros(2.0);
  const QString primeiro = RegistroDoTitulo();
  EXPECT_EQ(RegistroDoTitulo(), primeiro);
  EXPECT_EQ(Recortar(primeiro, 149, 149), QStringLiteral("B"));
  EXPECT_EQ(titulo->EspecieDoc(), QStringLiteral("DR"));
  EXPECT_EQ(titulo->CodigoMora(), QString());
}

}  // namespace
