// Field rules of the base rules, reached as the engine reaches them: through
// the facade's rules object of a boleto component with no bank chosen.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/banco/CobBanco.h"
#include "boleto/banco/CobBancoClass.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Ocorrencias.h"
#include "BaseRulesFixture.h"
#include "support/Builders.h"

namespace {

using cob::EncodeDate;
using cob::Money;

using Preparar = std::function<void(TCobTitulo&)>;
using Operacao = std::function<QString(TCobBancoClass&, TCobTitulo*)>;

// One case: an optional preparation of a fresh title, the rules operation to run on it and the
// text expected.
struct CasoTitulo {
  const char* nome;
  Preparar preparar;
  Operacao operacao;
  const char* esperado;
};

// Clears the list and builds a new title for each case, so settings of one case never reach the
// next. The operation runs on the bank's current rules object, as the engine reaches it.
void Verificar(TCobBoleto& ABoleto, const CasoTitulo& c) {
  SCOPED_TRACE(c.nome);
  ABoleto.ListadeBoletos()->Clear();
  TCobTitulo* titulo = teste::NovoTitulo(ABoleto);
  if (c.preparar) c.preparar(*titulo);
  EXPECT_EQ(c.operacao(*ABoleto.Banco()->BancoClass(), titulo).toStdString(), c.esperado);
}

// Wraps a TCobBancoClass member that takes a title into an Operacao.
#define OP(nome) [](TCobBancoClass& r, TCobTitulo* t) { return r.nome(t); }

TEST_F(BaseRules, CodesFromTheTitle) {
  // Each helper returns a preparation that sets one title property.
  const auto pessoa = [](TCobPessoa p) { return [p](TCobTitulo& t) { t.Sacado()->SetPessoa(p); }; };
  const auto avalista = [](TCobPessoa p) {
    return [p](TCobTitulo& t) { t.Sacado()->SacadoAvalista()->SetPessoa(p); };
  };
  const auto envio = [](TCobCarteiraEnvio e) { return [e](TCobTitulo& t) { t.SetCarteiraEnvio(e); }; };
  const auto carac = [](TCobCaracTitulo c) { return [c](TCobTitulo& t) { t.SetCaracTitulo(c); }; };
  const auto negativacao = [](TCobCodigoNegativacao n) { return [n](TCobTitulo& t) { t.SetCodigoNegativacao(n); }; };
  const auto dias = [](TCobTipoDiasIntrucao d) { return [d](TCobTitulo& t) { t.SetTipoDiasProtesto(d); }; };
  const auto aceite = [](TCobAceiteTitulo a) { return [a](TCobTitulo& t) { t.SetAceite(a); }; };

  // The payer gives 01, 02 or 99. The guarantor gives 1, 2, 9, or 0 for pNenhum, but a guarantor
  // never set on the title gives 1. Sending by the beneficiary gives 2, by the bank 1. Direta
  // shares 1 with simples. Cancelamento and negativar úteis give 0, like cnNenhum.
  const CasoTitulo casos[] = {
      {"sacado físico", pessoa(pFisica), OP(DefineTipoSacado), "01"},
      {"sacado jurídico", pessoa(pJuridica), OP(DefineTipoSacado), "02"},
      {"sacado outras", pessoa(pOutras), OP(DefineTipoSacado), "99"},
      {"sacado nenhum", pessoa(pNenhum), OP(DefineTipoSacado), "99"},
      {"avalista físico", avalista(pFisica), OP(DefineTipoSacadoAvalista), "1"},
      {"avalista jurídico", avalista(pJuridica), OP(DefineTipoSacadoAvalista), "2"},
      {"avalista outras", avalista(pOutras), OP(DefineTipoSacadoAvalista), "9"},
      {"avalista nenhum", avalista(pNenhum), OP(DefineTipoSacadoAvalista), "0"},
      {"avalista nunca criado", [](TCobTitulo&) {}, OP(DefineTipoSacadoAvalista), "1"},
      {"envio cedente", envio(tceCedente), OP(DefineTipoBoleto), "2"},
      {"envio banco", envio(tceBanco), OP(DefineTipoBoleto), "1"},
      {"envio banco e-mail", envio(tceBancoEmail), OP(DefineTipoBoleto), "1"},
      {"simples", carac(tcSimples), OP(DefineCaracTitulo), "1"},
      {"vinculada", carac(tcVinculada), OP(DefineCaracTitulo), "2"},
      {"caucionada", carac(tcCaucionada), OP(DefineCaracTitulo), "3"},
      {"descontada", carac(tcDescontada), OP(DefineCaracTitulo), "4"},
      {"vendor", carac(tcVendor), OP(DefineCaracTitulo), "5"},
      {"direta", carac(tcDireta), OP(DefineCaracTitulo), "1"},
      {"cnNenhum", negativacao(cnNenhum), OP(DefineCodigoProtesto), "0"},
      {"cnProtestarCorrido", negativacao(cnProtestarCorrido), OP(DefineCodigoProtesto), "1"},
      {"cnProtestarUteis", negativacao(cnProtestarUteis), OP(DefineCodigoProtesto), "2"},
      {"cnNaoProtestar", negativacao(cnNaoProtestar), OP(DefineCodigoProtesto), "3"},
      {"cnNegativar", negativacao(cnNegativar), OP(DefineCodigoProtesto), "7"},
      {"cnNaoNegativar", negativacao(cnNaoNegativar), OP(DefineCodigoProtesto), "8"},
      {"cnCancelamento", negativacao(cnCancelamento), OP(DefineCodigoProtesto), "0"},
      {"cnNegativarUteis", negativacao(cnNegativarUteis), OP(DefineCodigoProtesto), "0"},
      {"dias corridos", dias(diCorridos), OP(DefineTipoDiasProtesto), "1"},
      {"dias úteis", dias(diUteis), OP(DefineTipoDiasProtesto), "2"},
      {"aceite sim (arquivo)", aceite(atSim), OP(DefineAceite), "A"},
      {"aceite não (arquivo)", aceite(atNao), OP(DefineAceite), "N"},
      {"aceite sim (impressão)", aceite(atSim), OP(DefineAceiteImpressao), "S"},
      {"aceite não (impressão)", aceite(atNao), OP(DefineAceiteImpressao), "N"},
  };
  for (const CasoTitulo& c : casos) Verificar(boleto, c);
}

TEST_F(BaseRules, InterestDiscountAndFineCodes) {
  const auto mora = [](const char* codigo, double valor, TCobCodigoJuros tipo) {
    return [=](TCobTitulo& t) {
      t.SetValorMoraJuros(valor);
      t.SetCodigoMoraJuros(tipo);
      // The title's own code is set only for a non-empty text, so cases without one fall back to
      // the interest kind.
      if (*codigo) t.SetCodigoMora(QString::fromLatin1(codigo));
    };
  };
  const auto desconto = [](std::int64_t centavos, TCobTipoDesconto tipo) {
    return [=](TCobTitulo& t) {
      t.SetValorDesconto(Money::FromCentavos(centavos));
      t.SetTipoDesconto(tipo);
    };
  };
  const auto multa = [](double percentual) { return [=](TCobTitulo& t) { t.SetPercentualMulta(percentual); }; };

  // Without an own code, daily kinds give 1 and monthly ones 2, and cjIsento with an amount still
  // gives 1. A zero amount gives 3 whatever the kind. A discount above zero gives 2 for a
  // percentage and 1 otherwise, even for tdNaoConcederDesconto; zero gives 0. A fine gives 2 only
  // for a percentage above zero.
  const CasoTitulo casos[] = {
      // The title's own code wins whatever the amount.
      {"código 1 sem juros", mora("1", 0, cjValorDia), OP(DefineCodigoMoraJuros), "1"},
      {"código 2 com juros diários", mora("2", 1.5, cjValorDia), OP(DefineCodigoMoraJuros), "2"},
      {"juros por dia", mora("", 1.5, cjValorDia), OP(DefineCodigoMoraJuros), "1"},
      {"taxa mensal", mora("", 1.5, cjTaxaMensal), OP(DefineCodigoMoraJuros), "2"},
      {"valor mensal", mora("", 1.5, cjValorMensal), OP(DefineCodigoMoraJuros), "2"},
      {"taxa diária", mora("", 1.5, cjTaxaDiaria), OP(DefineCodigoMoraJuros), "1"},
      {"isento com valor", mora("", 1.5, cjIsento), OP(DefineCodigoMoraJuros), "1"},
      {"sem juros", mora("", 0, cjTaxaMensal), OP(DefineCodigoMoraJuros), "3"},
      {"desconto percentual", desconto(500, tdPercentualAteDataInformada), OP(DefineCodigoDesconto), "2"},
      {"desconto fixo", desconto(500, tdValorFixoAteDataInformada), OP(DefineCodigoDesconto), "1"},
      {"desconto por dia útil", desconto(500, tdValorAntecipacaoDiaUtil), OP(DefineCodigoDesconto), "1"},
      {"desconto não concedido com valor", desconto(1, tdNaoConcederDesconto), OP(DefineCodigoDesconto), "1"},
      {"sem valor de desconto", desconto(0, tdPercentualAteDataInformada), OP(DefineCodigoDesconto), "0"},
      {"com multa", multa(2), OP(DefineCodigoMulta), "2"},
      {"sem multa", multa(0), OP(DefineCodigoMulta), "0"},
      {"multa negativa", multa(-1), OP(DefineCodigoMulta), "0"},
  };
  for (const CasoTitulo& c : casos) Verificar(boleto, c);
}

TEST_F(BaseRules, DatesOrZerosOfTheFormatsLength) {
  // Binds a date operation to a format, so each case can pass its own; mm is the month here.
  const auto comFormato = [](QString (TCobBancoClass::*op)(TCobTitulo*, const QString&), const char* formato) {
    return [op, formato](TCobBancoClass& r, TCobTitulo* t) { return (r.*op)(t, QString::fromLatin1(formato)); };
  };
  const auto mora = comFormato(&TCobBancoClass::DefineDataMoraJuros, "ddmmyyyy");
  const auto desconto = comFormato(&TCobBancoClass::DefineDataDesconto, "ddmmyy");
  const auto multa = comFormato(&TCobBancoClass::DefineDataMulta, "ddmmyyyy");
  const auto multaIso = comFormato(&TCobBancoClass::DefineDataMulta, "yyyy-mm-dd");

  // A date is printed only when its amount is set too. Otherwise the result is zeros the length of
  // the format, which for yyyy-mm-dd means ten zeros with no dashes. A fine without a date uses
  // the day after the due date, across month ends: 29/02/2024 gives 01/03/2024.
  const CasoTitulo casos[] = {
      {"juros com data", [](TCobTitulo& t) { t.SetValorMoraJuros(0.5); t.SetDataMoraJuros(EncodeDate(2024, 7, 16)); },
       mora, "16072024"},
      {"juros sem data", [](TCobTitulo& t) { t.SetValorMoraJuros(0.5); }, mora, "00000000"},
      {"data sem juros", [](TCobTitulo& t) { t.SetDataMoraJuros(EncodeDate(2024, 7, 16)); }, mora, "00000000"},
      {"desconto com data",
       [](TCobTitulo& t) { t.SetValorDesconto(Money::FromCentavos(100)); t.SetDataDesconto(EncodeDate(2024, 7, 10)); },
       desconto, "100724"},
      {"desconto sem data", [](TCobTitulo& t) { t.SetValorDesconto(Money::FromCentavos(100)); }, desconto, "000000"},
      {"data sem desconto", [](TCobTitulo& t) { t.SetDataDesconto(EncodeDate(2024, 7, 10)); }, desconto, "000000"},
      {"multa com data", [](TCobTitulo& t) { t.SetPercentualMulta(2); t.SetDataMulta(EncodeDate(2024, 7, 20)); },
       multa, "20072024"},
      // No fine date: the day after the due date (15/07/2024).
      {"multa sem data", [](TCobTitulo& t) { t.SetPercentualMulta(2); }, multa, "16072024"},
      {"multa sem data, fim do mês",
       [](TCobTitulo& t) { t.SetPercentualMulta(2); t.SetVencimento(EncodeDate(2024, 2, 29)); }, multa, "01032024"},
      {"multa em outro formato", [](TCobTitulo& t) { t.SetPercentualMulta(2); }, multaIso, "2024-07-16"},
      {"sem multa", [](TCobTitulo& t) { t.SetDataMulta(EncodeDate(2024, 7, 20)); }, multaIso, "0000000000"},
  };
  for (const CasoTitulo& c : casos) Verificar(boleto, c);
}

TEST_F(BaseRules, DocumentKindByLayout) {
  struct Caso {
    TCobLayoutRemessa layout;
    const char* especie;
    const char* esperado;
  };
  // In 240 the kind is matched ignoring case but not trimmed, and unknown kinds give 99. The 400
  // table is shorter. A kind it does not list, even DMI, which 240 knows, comes back unchanged,
  // including an empty one.
  const Caso casos[] = {
      {c240, "CH", "01"},  {c240, "DM", "02"},  {c240, "dm", "02"},   {c240, "DMI", "03"}, {c240, "DS", "04"},
      {c240, "DSI", "05"}, {c240, "DR", "06"},  {c240, "LC", "07"},   {c240, "NCC", "08"}, {c240, "NCE", "09"},
      {c240, "NCI", "10"}, {c240, "NCR", "11"}, {c240, "NP", "12"},   {c240, "NPR", "13"}, {c240, "TM", "14"},
      {c240, "TS", "15"},  {c240, "NS", "16"},  {c240, "RC", "17"},   {c240, "FAT", "18"}, {c240, "ND", "19"},
      {c240, "AP", "20"},  {c240, "ME", "21"},  {c240, "PC", "22"},   {c240, "NF", "23"},  {c240, "DD", "24"},
      {c240, "CPR", "25"}, {c240, "XYZ", "99"}, {c240, "", "99"},
      {c240, " DM", "99"},  // not trimmed
      {c400, "DM", "01"},  {c400, "dm", "01"},  {c400, "NP", "02"},   {c400, "NS", "03"},  {c400, "CS", "04"},
      {c400, "REC", "05"}, {c400, "LC", "10"},  {c400, "ND", "11"},   {c400, "DS", "12"},  {c400, "BDP", "32"},
      {c400, "OU", "99"},  {c400, "ou", "99"},
      {c400, "DMI", "DMI"}, {c400, "xy", "xy"}, {c400, "", ""},  // unlisted kinds come back unchanged
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.layout == c240 ? "240 " : "400 ") + c.especie);
    // The kind table depends on the component's layout, so the layout is set per case.
    boleto.SetLayoutRemessa(c.layout);
    titulo->SetEspecieDoc(QString::fromLatin1(c.especie));
    EXPECT_EQ(Regras().DefineEspecieDoc(titulo).toStdString(), c.esperado);
  }
}

TEST_F(BaseRules, BeneficiaryFields) {
  struct Caso {
    const char* nome;
    std::function<void(TCobCedente&)> preparar;
    std::function<QString(TCobBancoClass&)> operacao;
    const char* esperado;
  };
  const auto inscricao = [](TCobBancoClass& r) { return r.DefineTipoInscricao(); };
  const auto respons = [](TCobResponEmissao e) { return [e](TCobCedente& c) { c.SetResponEmissao(e); }; };
  const auto responsEmissao = [](TCobBancoClass& r) { return r.DefineResponsEmissao(); };
  const auto documento = [](TCobBancoClass& r) { return r.DefineTipoDocumento(); };
  // Each call passes its own width to DefineCampoConvenio.
  const auto convenio = [](int tam) { return [tam](TCobBancoClass& r) { return r.DefineCampoConvenio(tam); }; };
  const auto digAgencia = [](TCobBancoClass& r) { return r.DefineCampoDigitoAgencia(); };
  const auto digConta = [](TCobBancoClass& r) { return r.DefineCampoDigitoConta(); };
  const auto digAgConta = [](TCobBancoClass& r) { return r.DefineCampoDigitoAgenciaConta(); };
  const auto texto = [](void (TCobCedente::*set)(const QString&), const char* v) {
    return [set, v](TCobCedente& c) { (c.*set)(QString::fromLatin1(v)); };
  };

  // Inscription type gives 1 or 2. Issuing responsibility gives 1 for the bank, 4 for reissue, 5
  // for no reissue, and 2 for client and pre-issue. Document type 2 stays 2; any other value gives
  // 1. Convênio is zero-padded on the left, or cut keeping its first digits. Digit fields keep
  // their first character, or 0 when empty. The agency/account digit is a space when empty. The
  // base header carries no beneficiary code.
  const Caso casos[] = {
      {"pessoa física", [](TCobCedente& c) { c.SetTipoInscricao(pFisica); }, inscricao, "1"},
      {"pessoa jurídica", [](TCobCedente& c) { c.SetTipoInscricao(pJuridica); }, inscricao, "2"},
      {"banco emite", respons(tbBancoEmite), responsEmissao, "1"},
      {"banco reemite", respons(tbBancoReemite), responsEmissao, "4"},
      {"banco não reemite", respons(tbBancoNaoReemite), responsEmissao, "5"},
      {"cliente emite", respons(tbCliEmite), responsEmissao, "2"},
      {"banco pré-emite", respons(tbBancoPreEmite), responsEmissao, "2"},
      {"documento 2", [](TCobCedente& c) { c.SetTipoDocumento(2); }, documento, "2"},
      {"documento 1", [](TCobCedente& c) { c.SetTipoDocumento(1); }, documento, "1"},
      {"documento 3", [](TCobCedente& c) { c.SetTipoDocumento(3); }, documento, "1"},
      {"convênio preenchido", texto(&TCobCedente::SetConvenio, "1234"), convenio(7), "0001234"},
      {"convênio cortado à esquerda", texto(&TCobCedente::SetConvenio, "123456789"), convenio(4), "1234"},
      {"convênio vazio", texto(&TCobCedente::SetConvenio, ""), convenio(3), "000"},
      {"dígito da agência", texto(&TCobCedente::SetAgenciaDigito, "7"), digAgencia, "7"},
      {"dígito da agência longo", texto(&TCobCedente::SetAgenciaDigito, "02"), digAgencia, "0"},
      {"dígito da agência vazio", texto(&TCobCedente::SetAgenciaDigito, ""), digAgencia, "0"},
      {"dígito da conta", texto(&TCobCedente::SetContaDigito, "X"), digConta, "X"},
      {"dígito da conta longo", texto(&TCobCedente::SetContaDigito, "12"), digConta, "1"},
      {"dígito da conta vazio", texto(&TCobCedente::SetContaDigito, ""), digConta, "0"},
      {"dígito agência/conta", texto(&TCobCedente::SetDigitoVerificadorAgenciaConta, "9"), digAgConta, "9"},
      {"dígito agência/conta vazio", texto(&TCobCedente::SetDigitoVerificadorAgenciaConta, ""), digAgConta, " "},
      {"código do beneficiário no header", nullptr, [](TCobBancoClass& r) { return r.DefineCodBeneficiarioHeader(); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The beneficiary is refilled every time, so only the case's own preparation differs from the
    // standard data.
    teste::PreencherCedente(Cedente());
    if (c.preparar) c.preparar(Cedente());
    EXPECT_EQ(c.operacao(Regras()).toStdString(), c.esperado);
  }
}

TEST_F(BaseRules, ReservedStretchOfTheFileHeader) {
  const QString uso = Regras().DefinePosicaoUsoExclusivo();
  // 69 characters: 20 spaces, REMESSA-PRODUCAO, then 33 spaces.
  EXPECT_EQ(uso.size(), 69);
  EXPECT_EQ(uso.mid(20, 16), QStringLiteral("REMESSA-PRODUCAO"));
  EXPECT_EQ(uso, QString(20, u' ') + QStringLiteral("REMESSA-PRODUCAO") + QString(33, u' '));
}

TEST_F(BaseRules, WidthsAreReadThroughTheFacade) {
  // Base widths are 10 for the account and 4 for the agency. The return nosso número width follows
  // TamanhoMaximoNossoNum set on the bank.
  EXPECT_EQ(Regras().DefineTamanhoContaRemessa(), 10);
  EXPECT_EQ(Regras().DefineTamanhoAgenciaRemessa(), 4);
  boleto.Banco()->SetTamanhoMaximoNossoNum(12);
  EXPECT_EQ(Regras().DefineTamanhoNossoNumeroRetorno(), 12);
}

}  // namespace
