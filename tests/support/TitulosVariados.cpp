/*
 * Fills a boleto component with generated titles in which every field is chosen from the loop
 * index by modular arithmetic, so the same count always yields the same titles. Fixed tables of
 * names, places, species, messages, occurrence kinds and discount kinds are indexed cyclically
 * through Um, while Digitos and CPF build fixed-width numbers and a CPF with check digits.
 * Different moduli switch optional parts on and off, so their combinations spread across a large
 * remittance.
 */
#include "TitulosVariados.h"

#include <iterator>

#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"

namespace teste {

namespace {

// Names and places with accents, a letter outside Windows-1252, a
// surrogate pair and lower case; a few carry a line break.
const char* const kNomes[] = {
    "José Antônio da Conceição", "Maria da Silva", "Ângela Müller Ltda", "joão brandão & filhos",
    "Comércio de Peças Ñandú", "Łukasz Kowalski", "Café ☕ Boa Vista", "Ações 😀 Unidas",
};
const char* const kBairros[] = {"Centro", "São João", "Três Figueiras", "Petrópolis", "Vila\r\nNova", "Glória"};
const char* const kCidades[] = {"Porto Alegre", "Caxias do Sul", "Santa Maria", "Ijuí", "Passo Fundo", "Erechim"};
const char* const kLogradouros[] = {"Avenida Brasil", "Rua Conceição", "Travessa Açores", "rua da praia",
                                    "Estrada do Mar\nBravo"};
const char* const kUFs[] = {"RS", "SC", "PR", "rs"};
const char* const kEspecies[] = {"DM", "DMI", "NP", "DR", "RC", "NPR", "dm"};
const char* const kMensagens[] = {
    "Não receber após o vencimento", "Multa de 2% após o vencimento", "Juros de 1% ao mês",
    "Contribuição assistencial – ref. 07/2024", "Dúvidas: (51) 3333-4444", "Pagável em qualquer agência",
    "Linha com € e “aspas”", "Texto com\rretorno",
};
// toRemessaRegistrar appears three times among nine entries, so a third of the titles are
// registrations.
constexpr TCobTipoOcorrencia kOcorrencias[] = {
    toRemessaRegistrar, toRemessaRegistrar, toRemessaRegistrar, toRemessaBaixar,
    toRemessaAlterarVencimento, toRemessaProtestar, toRemessaOutrasOcorrencias,
    toRemessaExcluirNegativacaoSerasa, toRemessaConcederAbatimento,
};
constexpr TCobTipoDesconto kDescontos[] = {
    tdNaoConcederDesconto, tdValorFixoAteDataInformada, tdPercentualAteDataInformada, tdValorAntecipacaoDiaCorrido,
};

// Returns ATextos[AIndice % N], with N deduced from the array type, so a table can grow without
// changing callers: kUFs with index 5 gives "SC".
template <std::size_t N>
QString Um(const char* const (&ATextos)[N], int AIndice) {
  return QString::fromUtf8(ATextos[static_cast<std::size_t>(AIndice) % N]);
}

// Pads with zeros to ATamanho and keeps the rightmost ATamanho digits, so longer values lose their
// leading digits: Digitos(42, 5) gives 00042 and Digitos(1234567, 5) gives 34567.
QString Digitos(long long AValor, int ATamanho) {
  return QString::number(AValor).rightJustified(ATamanho, QLatin1Char('0')).right(ATamanho);
}

// A CPF with its two check digits after the nine digits of ABase (record 6
// takes only a valid one).
QString CPF(long long ABase) {
  // Each check digit weighs the digits so far from peso down to 2, takes the sum mod 11, and
  // writes 0 for a remainder below 2 and 11 minus the remainder otherwise. Base 123456789 gives a
  // sum of 210 and remainder 1, so the first digit is 0; then a sum of 255 and remainder 2 gives
  // 9, for 12345678909.
  QString cpf = Digitos(ABase, 9);
  for (int peso = 10; peso <= 11; ++peso) {
    int soma = 0;
    for (int k = 0; k < cpf.size(); ++k) soma += cpf[k].digitValue() * (peso - k);
    const int resto = soma % 11;
    cpf += QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
  }
  return cpf;
}

}  // namespace

void AcrescentarTitulosVariados(TCobBoleto& ABoleto, int AQuantidade) {
  // Issue dates are base plus 0 to 4, and due dates are base plus 10 to 69.
  const cob::TDateTime base = cob::EncodeDate(2024, 7, 1);
  for (int i = 0; i < AQuantidade; ++i) {
    TCobTitulo* t = ABoleto.CriarTituloNaLista();
    t->SetNumeroDocumento(QStringLiteral("D%1").arg(i));
    if (i % 3 != 0) t->SetSeuNumero(QStringLiteral("S%1/%2").arg(i).arg(i % 7));
    // Nosso número runs from 1 to 99999 and repeats after 99999 titles.
    t->SetNossoNumero(QString::number(i % 99999 + 1));
    t->SetDataDocumento(base + i % 5);
    t->SetVencimento(base + 10 + i % 60);
    // Values are in centavos, 1000 plus i·7919 mod 9999999: i = 1 gives 8919 (89.19), and no value
    // exceeds 10999998.
    t->setValorDocumento(cob::Money::FromCentavos(1000 + (i * 7919LL) % 9999999));
    t->SetEspecieDoc(Um(kEspecies, i));
    t->SetAceite(i % 2 ? atSim : atNao);
    t->SetCarteiraEnvio(i % 5 == 1 ? tceCedente : tceBanco);
    t->OcorrenciaOriginal()->SetTipo(kOcorrencias[i % std::size(kOcorrencias)]);
    if (i % 4 == 0) {
      t->SetValorMoraJuros(0.01 * (i % 500 + 1));
      t->SetDataMoraJuros(t->Vencimento() + 1);
    }
    if (i % 5 == 2) {
      t->SetPercentualMulta(2.0);
      t->SetDataMulta(t->Vencimento() + 1);
    }
    t->SetTipoDesconto(kDescontos[i % std::size(kDescontos)]);
    // Every sixth title gets a second discount one day after the first and still before the due
    // date.
    if (i % 6 == 0) {
      t->SetValorDesconto(cob::Money::FromCentavos(100 + i % 900));
      t->SetDataDesconto(t->Vencimento() - 2);
      // Of the first discount's kind: CNAB 400 reads record 7 with it.
      t->SetTipoDesconto2(t->TipoDesconto() == tdPercentualAteDataInformada ? tdPercentualAteDataInformada
                                                                            : tdValorFixoAteDataInformada);
      t->SetValorDesconto2(cob::Money::FromCentavos(50 + i % 50));
      t->SetDataDesconto2(t->Vencimento() - 1);
    }
    // Every twelfth title also gets a third discount on the due date, of the second discount's
    // kind.
    if (i % 12 == 0) {
      t->SetTipoDesconto3(t->TipoDesconto2());
      t->SetValorDesconto3(cob::Money::FromCentavos(25));
      t->SetDataDesconto3(t->Vencimento());
    }
    if (i % 9 == 4) t->SetValorAbatimento(cob::Money::FromCentavos(300));
    // Protest applies when i mod 8 = 3; i = 27 also has i mod 11 = 5 but, by the check below, gets
    // no negativation.
    if (i % 8 == 3) t->SetDataProtesto(t->Vencimento() + 3 + i % 40);
    // A title asks for a protest or a negativation, not both.
    if (i % 11 == 5 && i % 8 != 3) t->SetDataNegativacao(t->Vencimento() + 5 + i % 30);
    // Titles with i mod 10 = 7 are carnê instalments out of 12, numbered 1 + i mod 12: i = 17
    // gives instalment 6.
    if (i % 10 == 7) {
      t->SetTipoImpressao(tipCarne);
      t->SetParcela(1 + i % 12);
      t->SetTotalParcelas(12);
    }
    if (i % 3 == 1) t->SetCodigoMora(i % 2 ? QStringLiteral("B") : QStringLiteral("0"));
    // Five message lines when i mod 7 = 0, else i mod 3 of them; the text index moves with m, so
    // adjacent lines differ. Informative lines appear only when i mod 5 = 0, numbering 1 + i mod
    // 9.
    for (int m = 0; m < (i % 7 == 0 ? 5 : i % 3); ++m) t->Mensagem().append(Um(kMensagens, i + m));
    for (int m = 0; m < (i % 5 == 0 ? 1 + i % 9 : 0); ++m) t->Informativo().append(Um(kMensagens, i + 2 * m));
    // A payload keeps the transaction id from being replaced by the web
    // return's (empty) one when the writers read it.
    TCobBoletoPIXQRCode* pix = t->QrCode();
    pix->Setemv(QStringLiteral("00020101021226"));
    pix->SettxId(QStringLiteral("txId%1abcDEF").arg(i));

    TCobSacado* s = t->Sacado();
    // Titles with i mod 3 = 2 are companies with a 14-digit CNPJ, and the rest are persons with 11
    // digits; both add i to a fixed base, so each title's number differs.
    const bool empresa = i % 3 == 2;
    s->SetPessoa(empresa ? pJuridica : pFisica);
    s->SetNomeSacado(Um(kNomes, i));
    s->SetCNPJCPF(empresa ? Digitos(11222333000181LL + i, 14) : Digitos(12345678909LL + i, 11));
    s->SetLogradouro(Um(kLogradouros, i));
    // Titles with i mod 4 = 3 have no house number.
    if (i % 4 != 3) s->SetNumero(QString::number(10 + i % 990));
    s->SetBairro(Um(kBairros, i));
    s->SetCidade(Um(kCidades, i));
    s->SetUF(Um(kUFs, i));
    // The CEP is 9 followed by i mod 10000 in four digits: i = 42 gives 90042-000.
    s->SetCEP(QStringLiteral("9%1-000").arg(i % 10000, 4, 10, QLatin1Char('0')));
    // A guarantor is added when i mod 4 = 0 or i mod 9 = 1, so i = 10 qualifies by the second
    // test; companies (i mod 8 = 0) share a fixed CNPJ, and persons get a CPF with computed check
    // digits.
    if (i % 4 == 0 || i % 9 == 1) {
      TCobSacadoAvalista* a = s->SacadoAvalista();
      a->SetPessoa(i % 8 == 0 ? pJuridica : pFisica);
      a->SetNomeAvalista(Um(kNomes, i + 3));
      a->SetCNPJCPF(i % 8 == 0 ? QStringLiteral("11444777000161") : CPF(987654321LL + i));
      a->SetLogradouro(Um(kLogradouros, i + 1));
      a->SetNumero(QString::number(i % 300));
      a->SetBairro(Um(kBairros, i + 2));
      a->SetComplemento(i % 2 ? QStringLiteral("Sala 2") : QString());
      // Every ninth guarantor lacks its city; its record goes with the city blank.
      if (i % 9 != 1) a->SetCidade(Um(kCidades, i + 1));
      a->SetUF(QStringLiteral("RS"));
      a->SetCEP(QStringLiteral("95000-000"));
    }
  }
}

}  // namespace teste
