// A Sicredi remittance written through the component says what the title
// says, in both layouts and collection types, with and without a PIX key:
// every occurrence kind goes with its movement code or is refused naming
// the document and the kind (a CNAB 400 type C title takes fewer
// movements than the registered one); the payer's kind, its CEP, who
// issues and who sends the boleto, and the days of a protest or
// negativation are the title's; a refusal names the amount and the percentage as the title
// holds them. Expected fields are written by hand from the manual.
#include <QBuffer>
#include <map>
#include <set>

#include "SicrediFixture.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

using cob::EncodeDate;
using cob::Money;

// The ways a file can be written: layout, collection type ("A" registered,
// "C" by the modality 3) and the beneficiary's PIX key.
struct TForma {
  TCobLayoutRemessa Layout;
  bool TipoC;
  bool Pix;
  const char* Nome;
};

constexpr TForma kFormas[] = {
    {c400, false, false, "400 A"},
    {c400, true, true, "400 C com PIX"},
    {c400, false, true, "400 A com PIX"},
    {c240, false, false, "240 A"},
    {c240, true, true, "240 C com PIX"},
};

class RemessaDizOTitulo : public Sicredi {
 protected:
  void SetUp() override {
    Sicredi::SetUp();
    titulo->SetNumeroDocumento(QStringLiteral("DOC-88"));
    titulo->SetNossoNumero(QStringLiteral("00012"));
  }

  void Usar(const TForma& AForma) {
    boleto.SetLayoutRemessa(AForma.Layout);
    Cedente().SetModalidade(AForma.TipoC ? QStringLiteral("3") : QString());
    Cedente().PIX()->SetChave(AForma.Pix ? QStringLiteral("sindicato@exemplo.org.br") : QString());
  }

  // The file's lines through the component, or its refusal in AErro (with
  // nothing written).
  QStringList Remessa(QString* AErro = nullptr) {
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    try {
      boleto.GerarRemessaStream(1, &destino);
    } catch (const ECobException& e) {
      EXPECT_TRUE(destino.data().isEmpty());
      if (AErro) *AErro = e.Mensagem();
      else ADD_FAILURE() << e.Mensagem().toStdString();
      return {};
    }
    if (AErro) *AErro = QString();
    return QString::fromLatin1(destino.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

  // The title's record (CNAB 400) or segment P (CNAB 240), or empty.
  QString PrimeiroRegistro() { return Remessa().value(boleto.LayoutRemessa() == c400 ? 1 : 2); }
};

// All 345 kinds, in every form of the file: the three kinds of a new title
// go as "01"; the kinds of each layout's table with their code (CNAB 400
// 109-110; CNAB 240 16-17 of P, Q and R); any other kind is refused
// naming the document and the kind, with the kind the bank knows for the
// same instruction when there is one. No kind reaches the file as "01"
// otherwise.
TEST_F(RemessaDizOTitulo, CadaTipoDeOcorrenciaComSeuCodigoOuRecusado) {
  const std::map<TCobTipoOcorrencia, const char*> codigos400 = {
      {toRemessaRegistrar, "01"},
      {toRemessaRegistrarDireta, "01"},
      {toRemessaHibrido, "01"},
      {toRemessaBaixar, "02"},
      {toRemessaConcederAbatimento, "04"},
      {toRemessaCancelarAbatimento, "05"},
      {toRemessaAlterarVencimento, "06"},
      {toRemessaProtestar, "09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
      {toRemessaCancelarInstrucaoProtesto, "19"},
      {toRemessaOutrasOcorrencias, "31"},
      {toRemessaNegativacaoSerasa, "45"},
      {toRemessaExcluirNegativacaoSerasa, "75"},
      {toRemessaExcluirNegativacaoSerasaBaixar, "76"},
  };
  const std::map<TCobTipoOcorrencia, const char*> codigos240 = {
      {toRemessaRegistrar, "01"},
      {toRemessaRegistrarDireta, "01"},
      {toRemessaHibrido, "01"},
      {toRemessaBaixar, "02"},
      {toRemessaConcederAbatimento, "04"},
      {toRemessaCancelarAbatimento, "05"},
      {toRemessaAlterarVencimento, "06"},
      {toRemessaConcederDesconto, "07"},
      {toRemessaCancelarDesconto, "08"},
      {toRemessaProtestar, "09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, "10"},
      {toRemessaCancelarInstrucaoProtesto, "11"},
      {toRemessaAlterarJurosMora, "12"},
      {toRemessaDispensarJuros, "13"},
      {toRemessaAlterarDesconto, "16"},
      {toRemessaNaoConcederDesconto, "17"},
      {toRemessaOutrasOcorrencias, "31"},
      {toRemessaNegativacaoSerasa, "45"},
      {toRemessaExcluirNegativacaoSerasa, "75"},
      {toRemessaExcluirNegativacaoSerasaBaixar, "76"},
  };
  // Kinds the bank knows under a kind of the table: that kind, and the
  // bank's name for the instruction.
  struct TGemeo {
    TCobTipoOcorrencia usar;
    const char* noBanco;
  };
  const std::map<TCobTipoOcorrencia, TGemeo> gemeos = {
      {toRemessaSustarProtestoBaixarTitulo, {toRemessaCancelarInstrucaoProtestoBaixa, "Sustar protesto e baixar título"}},
      {toRemessaSustarProtestoManterCarteira, {toRemessaCancelarInstrucaoProtesto, "Sustar protesto e manter em carteira"}},
      {toRemessaPedidoNegativacao, {toRemessaNegativacaoSerasa, "Pedido de negativação"}},
      {toRemessaNegativacaoSemProtesto, {toRemessaNegativacaoSerasa, "Pedido de negativação"}},
      {toRemessaExcluirNegativacaoManterEmCarteira,
       {toRemessaExcluirNegativacaoSerasa, "Excluir negativação e manter em carteira"}},
      {toRemessaExcluirNegativacaoBaixar, {toRemessaExcluirNegativacaoSerasaBaixar, "Excluir negativação e baixar"}},
      {toRemessaProrrogarVencimento, {toRemessaAlterarVencimento, "Alteração de vencimento"}},
      {toRemessaAlterarOutrosDados, {toRemessaOutrasOcorrencias, "Alteração de outros dados"}},
      {toRemessaNaoCobrarJurosMora, {toRemessaDispensarJuros, "Dispensar juros"}},
      {toRemessaCedenteSolicitaDispensaJuros, {toRemessaDispensarJuros, "Dispensar juros"}},
  };
  // The movements of a CNAB 400 type C title (manual 9.3, 109-110).
  const std::set<QString> tipoC = {"01", "02", "04", "05", "06", "09", "18", "19"};
  int escritos = 0, recusados = 0;
  for (const TForma& forma : kFormas) {
    SCOPED_TRACE(forma.Nome);
    Usar(forma);
    const bool cnab400 = forma.Layout == c400;
    const QString layout = cnab400 ? QStringLiteral("400") : QStringLiteral("240");
    const auto& codigos = cnab400 ? codigos400 : codigos240;
    // The codes this form takes.
    const auto aceito = [&](TCobTipoOcorrencia ATipo) {
      const auto codigo = codigos.find(ATipo);
      return codigo != codigos.end() && (!(cnab400 && forma.TipoC) || tipoC.count(QLatin1String(codigo->second)));
    };
    for (int k = 0; k < kTipoOcorrenciaCount; ++k) {
      const auto tipo = static_cast<TCobTipoOcorrencia>(k);
      const QString nome = TipoOcorrenciaToNome(tipo);
      SCOPED_TRACE(nome.toStdString());
      titulo->OcorrenciaOriginal()->SetTipo(tipo);
      QString erro;
      const QStringList linhas = Remessa(&erro);
      const QString descricao = cCobTipoOcorrenciaDecricao[tipo];
      if (const auto codigo = codigos.find(tipo); codigo != codigos.end() && !aceito(tipo)) {
        ++recusados;
        EXPECT_EQ(erro, CobErros::kOcorrenciaTipoCRemessa400.arg(nome, descricao, QLatin1String(codigo->second),
                                                                 "01, 02, 04, 05, 06, 09, 18 e 19", "DOC-88"));
        continue;
      }
      if (const auto codigo = codigos.find(tipo); codigo != codigos.end()) {
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
        ++escritos;
        if (cnab400) {
          EXPECT_EQ(linhas.value(1).mid(108, 2), QLatin1String(codigo->second));
        } else {
          for (int s = 2; s <= 4; ++s) EXPECT_EQ(linhas.value(s).mid(15, 2), QLatin1String(codigo->second)) << s;
        }
        continue;
      }
      ++recusados;
      const auto gemeo = gemeos.find(tipo);
      if (gemeo == gemeos.end() || !aceito(gemeo->second.usar)) {
        EXPECT_EQ(erro, CobErros::kOcorrenciaSemCodigoRemessa.arg(nome, descricao, layout, "DOC-88"));
        continue;
      }
      const TCobTipoOcorrencia usar = gemeo->second.usar;
      EXPECT_EQ(erro, CobErros::kOcorrenciaEquivalenteRemessa.arg(nome, descricao, layout, TipoOcorrenciaToNome(usar),
                                                                  QLatin1String(codigos.at(usar)),
                                                                  QString::fromUtf8(gemeo->second.noBanco), "DOC-88"));
    }
  }
  // Two forms of the CNAB 400 with 14 kinds, its type C form with 10, two
  // of the CNAB 240 with 20.
  EXPECT_EQ(escritos, 2 * 14 + 10 + 2 * 20);
  EXPECT_EQ(escritos + recusados, 5 * 345);
}

// CNAB 400 219 is "1" for a CPF and "2" for a CNPJ, and 221-234 the number
// zero-filled to 14. Zeros typed before a CPF do not make the payer a
// company; a number whose 14 digits are both a CPF (zero-filled) and a
// CNPJ goes as the payer's kind says.
TEST_F(RemessaDizOTitulo, TipoDoPagadorNoCnab400PeloNumero) {
  struct Caso {
    const char* numero;
    TCobPessoa pessoa;
    const char* esperado;  // 219 and 221-234
  };
  const Caso casos[] = {
      {"123.456.789-09", pFisica, "100012345678909"},
      {"000.123.456.789-09", pFisica, "100012345678909"},
      {"00012345678909", pOutras, "100012345678909"},
      {"0000012345678909", pJuridica, "100012345678909"},  // 00012345678909 is no valid CNPJ
      {"11.222.333/0001-81", pJuridica, "211222333000181"},
      {"0011222333000181", pOutras, "211222333000181"},
      {"11.222.333/0001-81", pFisica, "211222333000181"},  // 14 digits that are no CPF
      // 00.000.000/0001-91 is also the CPF 000.000.001-91.
      {"00.000.000/0001-91", pJuridica, "200000000000191"},
      {"00.000.000/0001-91", pOutras, "200000000000191"},
      // 000.047.514-93 zero-filled is also the CNPJ 00.000.004/7514-93.
      {"000.047.514-93", pFisica, "100000004751493"},
      {"00000004751493", pFisica, "100000004751493"},
      {"00000004751493", pJuridica, "200000004751493"},
  };
  for (const TForma& forma : kFormas) {
    if (forma.Layout != c400) continue;
    SCOPED_TRACE(forma.Nome);
    Usar(forma);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.numero) + " pessoa " + std::to_string(c.pessoa));
      titulo->Sacado()->SetPessoa(c.pessoa);
      titulo->Sacado()->SetCNPJCPF(QString::fromLatin1(c.numero));
      const QString registro = PrimeiroRegistro();
      EXPECT_EQ(registro.mid(218, 1) + registro.mid(220, 14), QLatin1String(c.esperado));
    }
  }
}

// A CEP is a number of 8 digits: one typed without its leading zero goes
// zero-filled in the CNAB 400 (327-334) as in the CNAB 240 (Q 129-136),
// never as another CEP with a blank after it.
TEST_F(RemessaDizOTitulo, CepDoPagadorZeroAEsquerda) {
  struct Caso {
    const char* cep;
    const char* esperado;
  };
  const Caso casos[] = {
      {"1310-100", "01310100"},
      {"01310-100", "01310100"},
      {"90.020-000", "90020000"},
      {"", "        "},  // none given: the CNAB 400 leaves it blank
  };
  for (const TForma& forma : kFormas) {
    SCOPED_TRACE(forma.Nome);
    Usar(forma);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.cep);
      titulo->Sacado()->SetCEP(QString::fromLatin1(c.cep));
      const QStringList linhas = Remessa();
      if (forma.Layout == c400) {
        EXPECT_EQ(linhas.value(1).mid(326, 8), QLatin1String(c.esperado));
      } else if (*c.cep) {
        EXPECT_EQ(linhas.value(3).mid(128, 8), QLatin1String(c.esperado));
      }
    }
  }
}

// Who issues the boleto (CNAB 240 P 61: "1" Sicredi, "2" the beneficiary)
// and who sends it (P 62: "1" Sicredi, "2" the beneficiary), for every
// ResponEmissao and CarteiraEnvio. A beneficiary that issues its own
// boletos but leaves a title to the bank (by post or e-mail) has the bank
// issue and send it, as the CNAB 400 says in 072 ("S" the bank posts it)
// and 074 ("A" Sicredi prints); every other title takes the codes of
// ResponEmissao.
TEST_F(RemessaDizOTitulo, QuemEmiteEQuemEnviaOBoleto) {
  struct Caso {
    TCobResponEmissao emissao;
    TCobCarteiraEnvio envio;
    const char* p61a62;
    const char* c072e074;
  };
  const Caso casos[] = {
      {tbCliEmite, tceCedente, "22", "N B"},        {tbCliEmite, tceBanco, "11", "S A"},
      {tbCliEmite, tceBancoEmail, "11", "N A"},     {tbBancoEmite, tceCedente, "11", "N A"},
      {tbBancoEmite, tceBanco, "11", "S A"},        {tbBancoEmite, tceBancoEmail, "11", "N A"},
      {tbBancoReemite, tceCedente, "11", "N A"},    {tbBancoReemite, tceBanco, "11", "S A"},
      {tbBancoReemite, tceBancoEmail, "11", "N A"}, {tbBancoNaoReemite, tceCedente, "22", "N A"},
      {tbBancoNaoReemite, tceBanco, "22", "S A"},   {tbBancoNaoReemite, tceBancoEmail, "22", "N A"},
      {tbBancoPreEmite, tceCedente, "12", "N A"},   {tbBancoPreEmite, tceBanco, "12", "S A"},
      {tbBancoPreEmite, tceBancoEmail, "12", "N A"},
  };
  for (const TForma& forma : kFormas) {
    if (forma.TipoC) continue;  // type C leaves 074 blank
    SCOPED_TRACE(forma.Nome);
    Usar(forma);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(c.emissao) + " " + std::to_string(c.envio));
      Cedente().SetResponEmissao(c.emissao);
      titulo->SetCarteiraEnvio(c.envio);
      const QString registro = PrimeiroRegistro();
      if (forma.Layout == c400)
        EXPECT_EQ(registro.mid(71, 3), QLatin1String(c.c072e074));
      else
        EXPECT_EQ(registro.mid(60, 2), QLatin1String(c.p61a62));
    }
  }
}

// A date with a time of day counts by its day: a protest on the fifth day
// after a due date goes as 5 days, whatever hours the two dates carry, and
// a fine from the day after the due date is that day.
TEST_F(RemessaDizOTitulo, DatasComHoraContamPeloDia) {
  titulo->SetVencimento(EncodeDate(2024, 7, 15) + 15.0 / 24);  // Monday, 15:00
  titulo->SetDataProtesto(EncodeDate(2024, 7, 20) + 10.0 / 24);  // Saturday, 10:00
  for (const TForma& forma : kFormas) {
    if (forma.TipoC) continue;  // no protest term in a type C record
    SCOPED_TRACE(forma.Nome);
    Usar(forma);
    const QString registro = PrimeiroRegistro();
    if (forma.Layout == c400)
      EXPECT_EQ(registro.mid(156, 4), QStringLiteral("0605"));
    else
      EXPECT_EQ(registro.mid(220, 3), QStringLiteral("105"));
  }
  // The same with a negativation instead.
  titulo->SetDataProtesto(0);
  titulo->SetDataNegativacao(EncodeDate(2024, 7, 20) + 10.0 / 24);
  Usar(kFormas[0]);
  EXPECT_EQ(PrimeiroRegistro().mid(192, 4), QStringLiteral("0605"));
  Usar(kFormas[3]);
  EXPECT_EQ(PrimeiroRegistro().mid(220, 3), QStringLiteral("805"));

  // A fine from 10:00 of the day after a due date at midnight.
  titulo->SetDataNegativacao(0);
  titulo->SetVencimento(EncodeDate(2024, 7, 15));
  titulo->SetPercentualMulta(2);
  titulo->SetDataMulta(EncodeDate(2024, 7, 16) + 10.0 / 24);
  Usar(kFormas[0]);
  EXPECT_EQ(PrimeiroRegistro().mid(92, 4), QStringLiteral("0200"));
  Usar(kFormas[3]);
  EXPECT_EQ(Remessa().value(4).mid(65, 24), QStringLiteral("216072024000000000000200"));
}

// A refusal shows the amount and the percentage as the title holds them,
// in Brazilian form: a fine of 99,995 % (100,00 % once rounded), an
// abatement of 0,005 on a type C title.
TEST_F(RemessaDizOTitulo, RecusaMostraOValorDoTitulo) {
  titulo->SetPercentualMulta(99.995);
  Usar(kFormas[0]);
  QString erro;
  Remessa(&erro);
  EXPECT_EQ(erro, QString::fromUtf8("Multa de 99,995 % não pode ir na remessa CNAB 400: o banco aceita multa abaixo "
                                    "de 100 %. Documento: \"DOC-88\""));
  titulo->SetPercentualMulta(0);
  titulo->SetValorAbatimento(Money::FromTenThousandths(50));
  Usar(kFormas[1]);
  Remessa(&erro);
  EXPECT_EQ(erro, QString::fromUtf8("Abatimento de 0,005 não pode ir na remessa CNAB 400 em título de cobrança sem "
                                    "registro (tipo C): o registro não tem campo para ele. Documento: \"DOC-88\""));
}

}  // namespace
