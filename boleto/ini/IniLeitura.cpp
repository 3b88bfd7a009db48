// Readers of the configuration sections of the INI boleto document:
// [Cedente], [BoletoConfig], [Banco], [Conta], [ARQUIVOS] and [WEBSERVICE].
// A key whose default is the property's current value leaves it unchanged
// when missing.
#include "boleto/banco/CobBanco.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/ini/IniBoleto.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobWebService.h"

namespace cob {

namespace {

// TextoCedente pairs an INI key with a getter and a setter of TCobCedente, so that LerIniCedente
// can pass each property's current value as the key's default and then write the result back
// through the setter.
struct TextoCedente {
  const char* chave;
  const QString& (TCobCedente::*ler)() const;
  void (TCobCedente::*gravar)(const QString&);
};

// In the order of application: CNPJCPF validates and may raise.
constexpr TextoCedente kTextosCedente[] = {
    {"Nome", &TCobCedente::Nome, &TCobCedente::SetNome},
    {"FantasiaCedente", &TCobCedente::FantasiaCedente, &TCobCedente::SetFantasiaCedente},
    {"CNPJCPF", &TCobCedente::CNPJCPF, &TCobCedente::SetCNPJCPF},
    {"Logradouro", &TCobCedente::Logradouro, &TCobCedente::SetLogradouro},
    {"Numero", &TCobCedente::NumeroRes, &TCobCedente::SetNumeroRes},
    {"Bairro", &TCobCedente::Bairro, &TCobCedente::SetBairro},
    {"Cidade", &TCobCedente::Cidade, &TCobCedente::SetCidade},
    {"CEP", &TCobCedente::CEP, &TCobCedente::SetCEP},
    {"Complemento", &TCobCedente::Complemento, &TCobCedente::SetComplemento},
    {"UF", &TCobCedente::UF, &TCobCedente::SetUF},
    {"Telefone", &TCobCedente::Telefone, &TCobCedente::SetTelefone},
    {"CodigoCedente", &TCobCedente::CodigoCedente, &TCobCedente::SetCodigoCedente},
    {"MODALIDADE", &TCobCedente::Modalidade, &TCobCedente::SetModalidade},
    {"CODTRANSMISSAO", &TCobCedente::CodigoTransmissao, &TCobCedente::SetCodigoTransmissao},
    {"CONVENIO", &TCobCedente::Convenio, &TCobCedente::SetConvenio},
};

// ChaveBoleto pairs a boolean switch of TCobBoleto with its getter and setter. LerChavesBoleto
// uses it for both [BoletoConfig] and [Banco].
struct ChaveBoleto {
  const char* chave;
  bool (TCobBoleto::*ler)() const;
  void (TCobBoleto::*gravar)(bool);
};

constexpr ChaveBoleto kChavesBoleto[] = {
    {"Homologacao", &TCobBoleto::Homologacao, &TCobBoleto::SetHomologacao},
    {"ImprimirMensagemPadrao", &TCobBoleto::ImprimirMensagemPadrao, &TCobBoleto::SetImprimirMensagemPadrao},
    {"LeCedenteRetorno", &TCobBoleto::LeCedenteRetorno, &TCobBoleto::SetLeCedenteRetorno},
    {"LerNossoNumeroCompleto", &TCobBoleto::LerNossoNumeroCompleto, &TCobBoleto::SetLerNossoNumeroCompleto},
    {"RemoveAcentosArqRemessa", &TCobBoleto::RemoveAcentosArqRemessa, &TCobBoleto::SetRemoveAcentosArqRemessa},
};

// PrefixArqRemessa and the five switches; with ASoPresentes only the keys
// that the section holds.
void LerChavesBoleto(const IniSecaoLeitor& s, TCobBoleto& b, bool ASoPresentes) {
  // With ASoPresentes false, every key is written and a missing one gets its current value back.
  // With ASoPresentes true, a missing key's setter is never called. For example, a [Banco] section
  // holding only Homologacao=1 calls SetHomologacao and nothing else.
  const QString prefixo = QStringLiteral("PrefixArqRemessa");
  if (!ASoPresentes || s.Existe(prefixo)) b.SetPrefixArqRemessa(s.Texto(prefixo, b.PrefixArqRemessa()));
  for (const ChaveBoleto& c : kChavesBoleto) {
    const QString chave = QLatin1String(c.chave);
    if (!ASoPresentes || s.Existe(chave)) (b.*c.gravar)(s.Booleano(chave, (b.*c.ler)()));
  }
}

// Turns the ordinal read from LAYOUTBOL into a TCobBolLayOut. Only 0 through kBolLayOutCount-1
// pass the test. Any other value goes to Recusar with the value, the type name and the highest
// allowed ordinal.
TCobBolLayOut LayOutDeOrdinal(const IniSecaoLeitor& s, const QString& AChave, int AOrdinal) {
  if (AOrdinal < 0 || AOrdinal >= kBolLayOutCount)
    s.Recusar(AChave, CobErros::kValorForaDaEnumeracao.arg(QString::number(AOrdinal), QStringLiteral("TCobBolLayOut"),
                                                          QString::number(kBolLayOutCount - 1)));
  return static_cast<TCobBolLayOut>(AOrdinal);
}

}  // namespace

// Returns false and changes nothing when [Cedente] is absent. Otherwise it fills the beneficiary
// of ABoleto and, if a printer is linked, the printer's layout.
bool LerIniCedente(const IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  const IniSecaoLeitor s(ADocumento, QStringLiteral("Cedente"));
  if (!ADocumento.ExisteSecao(s.Secao())) return false;
  TCobCedente* c = ABoleto.Cedente();

  // TipoInscricao falls back to TipoPessoa, which falls back to 1. Only a result of 0 gives
  // pFisica; 1, 2 or -1 all give pJuridica. With neither key present the result is 1, so
  // pJuridica.
  const int tipoPessoa = s.Inteiro(QStringLiteral("TipoPessoa"), 1);
  c->SetTipoInscricao(s.Inteiro(QStringLiteral("TipoInscricao"), tipoPessoa) == 0 ? pFisica : pJuridica);
  // Keys are applied in table order. If SetCNPJCPF raises, the keys after it in the table
  // (Logradouro onward) are not reached.
  for (const TextoCedente& t : kTextosCedente)
    (c->*t.gravar)(s.Texto(QLatin1String(t.chave), (c->*t.ler)()));
  c->SetCaracTitulo(s.Enumeracao(QStringLiteral("CaracTitulo"), c->CaracTitulo()));
  c->SetTipoCarteira(s.Enumeracao(QStringLiteral("TipoCarteira"), c->TipoCarteira()));

  // The key holds the kind minus one: 0 for the kind 1, 1 for the kind 2.
  const QString tipoDocumento = QStringLiteral("TipoDocumento");
  // The default is the current kind minus one, so a missing key keeps the kind. For example, a
  // current kind of 2 gives a default of 1, and writing 1 + 1 stores 2 again. A key value of 2 is
  // outside 0..1 and goes to Recusar.
  const int documento = s.Inteiro(tipoDocumento, c->TipoDocumento() - 1);
  if (documento < 0 || documento > 1)
    s.Recusar(tipoDocumento, CobErros::kValorForaDaEnumeracao.arg(QString::number(documento), tipoDocumento,
                                                                  QStringLiteral("1")));
  c->SetTipoDocumento(documento + 1);

  c->SetDigitoVerificadorAgenciaConta(
      s.Texto(QStringLiteral("DigitoVerificadorAgenciaConta"), c->DigitoVerificadorAgenciaConta()));
  c->SetIdentDistribuicao(s.Enumeracao(QStringLiteral("IdentDistribuicao"), c->IdentDistribuicao()));
  c->SetOperacao(s.Texto(QStringLiteral("Operacao"), c->Operacao()));
  // Unlike the keys above, the PIX key and its type do not fall back to the current values. The
  // type falls back to tchNenhuma, so a section without them overwrites what the PIX object held.
  c->PIX()->SetChave(s.Texto(QStringLiteral("PIX.Chave")));
  c->PIX()->SetTipoChavePIX(s.Enumeracao(QStringLiteral("PIX.TipoChavePIX"), tchNenhuma));

  // The layout is read only while a printer is linked. The printer's current layout is the default
  // ordinal, and LayOutDeOrdinal checks its range.
  if (TCobBoletoFCClass* impressora = ABoleto.CobBoletoFC()) {
    const QString layout = QStringLiteral("LAYOUTBOL");
    impressora->SetLayOut(LayOutDeOrdinal(s, layout, s.Inteiro(layout, impressora->LayOut())));
  }
  // The writer names this key ResponEmissao; RespEmis wins when both are there.
  const TCobResponEmissao emissao = s.Enumeracao(QStringLiteral("ResponEmissao"), c->ResponEmissao());
  // ResponEmissao falls back to the current value and RespEmis falls back to that result, so with
  // neither key the responsibility stays as it was.
  c->SetResponEmissao(s.Enumeracao(QStringLiteral("RespEmis"), emissao));
  return true;
}

// Returns false when [BoletoConfig] is absent. Otherwise it writes all six settings of
// LerChavesBoleto, each missing key with its current value.
bool LerIniBoletoConfig(const IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  const IniSecaoLeitor s(ADocumento, QStringLiteral("BoletoConfig"));
  if (!ADocumento.ExisteSecao(s.Secao())) return false;
  LerChavesBoleto(s, ABoleto, false);
  return true;
}

// Returns false when [Banco] is absent. The numeric keys are read up front with 0 as default, and
// a value of 0 or below means "not given".
bool LerIniBanco(const IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  const IniSecaoLeitor s(ADocumento, QStringLiteral("Banco"));
  if (!ADocumento.ExisteSecao(s.Secao())) return false;
  TCobBanco* banco = ABoleto.Banco();

  const int numero = s.Inteiro(QStringLiteral("Numero"), 0);
  const QString indiceCob = QStringLiteral("IndiceCob");
  // IndiceCob wins over TipoCobranca, which is read only as its default. For example,
  // TipoCobranca=5 alone gives an index of 5.
  const int indice = s.Inteiro(indiceCob, s.Inteiro(QStringLiteral("TipoCobranca"), 0));
  const int numeroCorrespondente = s.Inteiro(QStringLiteral("NumeroCorrespondente"), 0);
  const int versaoArquivo = s.Inteiro(QStringLiteral("VersaoArquivo"), 0);
  const int versaoLote = s.Inteiro(QStringLiteral("VersaoLote"), 0);

  const QString localPagamento = s.Texto(QStringLiteral("LocalPagamento"));
  // An empty or missing LocalPagamento leaves the bank's current text.
  if (!localPagamento.isEmpty()) banco->SetLocalPagamento(localPagamento);
  banco->SetCIP(s.Texto(QStringLiteral("CIP"), banco->CIP()));
  LerChavesBoleto(s, ABoleto, true);
  const QString cnab = QStringLiteral("CNAB");
  // A CNAB of 0 selects c240 and any other number selects c400. The default mirrors the current
  // layout (0 for c240, 1 otherwise) for a key that is present but yields no number.
  if (s.Existe(cnab))
    ABoleto.SetLayoutRemessa(s.Inteiro(cnab, ABoleto.LayoutRemessa() == c240 ? 0 : 1) == 0 ? c240 : c400);

  // An explicit index wins over the bank number. EnumeracaoDeNumero receives the key that actually
  // supplied the index, so a refusal names that key. Only when the index is 0 or below and Numero
  // is above 0 is the type looked up from the number. With both at 0, the type is left unchanged.
  if (indice > 0)
    banco->SetTipoCobranca(s.EnumeracaoDeNumero<TCobTipoCobranca>(
        s.Existe(indiceCob) ? indiceCob : QStringLiteral("TipoCobranca"), indice));
  else if (numero > 0)
    banco->SetTipoCobranca(ABoleto.GetTipoCobranca(numero));
  // Runs after the type is chosen and before the remaining bank properties are set.
  ChecarBancoDefinido(ABoleto);

  // Each of these three values replaces the bank's value only when it is above 0. VersaoLote=0 or
  // a missing key keeps the current lot version.
  if (numeroCorrespondente > 0) banco->SetNumeroCorrespondente(numeroCorrespondente);
  if (versaoArquivo > 0) banco->SetLayoutVersaoArquivo(versaoArquivo);
  if (versaoLote > 0) banco->SetLayoutVersaoLote(versaoLote);
  // An empty or missing OrientacoesBanco keeps the bank's current lines.
  const QStringList orientacoes = s.Linhas(QStringLiteral("OrientacoesBanco"));
  if (!orientacoes.isEmpty()) banco->SetOrientacoesBanco(orientacoes);
  banco->SetCasasDecimaisMoraJuros(s.Inteiro(QStringLiteral("CasasDecimaisMoraJuros"), banco->CasasDecimaisMoraJuros()));
  banco->SetDensidadeGravacao(s.Texto(QStringLiteral("DensidadeGravacao"), banco->DensidadeGravacao()));
  return true;
}

// Returns false when [Conta] is absent. DigitoVerificadorAgenciaConta is also read by
// LerIniCedente, so whichever reader runs last sets it.
bool LerIniConta(const IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  const IniSecaoLeitor s(ADocumento, QStringLiteral("Conta"));
  if (!ADocumento.ExisteSecao(s.Secao())) return false;
  TCobCedente* c = ABoleto.Cedente();
  c->SetConta(s.Texto(QStringLiteral("Conta"), c->Conta()));
  c->SetContaDigito(s.Texto(QStringLiteral("DigitoConta"), c->ContaDigito()));
  c->SetAgencia(s.Texto(QStringLiteral("Agencia"), c->Agencia()));
  c->SetAgenciaDigito(s.Texto(QStringLiteral("DigitoAgencia"), c->AgenciaDigito()));
  c->SetDigitoVerificadorAgenciaConta(
      s.Texto(QStringLiteral("DigitoVerificadorAgenciaConta"), c->DigitoVerificadorAgenciaConta()));
  return true;
}

// Returns false when [ARQUIVOS] is absent. Every key falls back to the current value of the
// configuration's file settings.
bool LerIniArquivos(const IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  const IniSecaoLeitor s(ADocumento, QStringLiteral("ARQUIVOS"));
  if (!ADocumento.ExisteSecao(s.Secao())) return false;
  TCobArquivos* arquivos = ABoleto.Configuracoes()->Arquivos();
  arquivos->SetLogNivel(s.Enumeracao(QStringLiteral("LogNivel"), arquivos->LogNivel()));
  arquivos->SetPathGravarRegistro(s.Texto(QStringLiteral("PathGravarRegistro"), arquivos->PathGravarRegistro()));
  arquivos->SetNomeArquivoLog(s.Texto(QStringLiteral("NomeArquivoLog"), arquivos->NomeArquivoLog()));
  return true;
}

// Returns false when [WEBSERVICE] is absent. The credentials, scope, environment and HTTP library
// fall back to their current values.
bool LerIniWebService(const IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  const IniSecaoLeitor s(ADocumento, QStringLiteral("WEBSERVICE"));
  if (!ADocumento.ExisteSecao(s.Secao())) return false;
  TCobCedenteWS* ws = ABoleto.Cedente()->CedenteWS();
  ws->SetClientID(s.Texto(QStringLiteral("ClientID"), ws->ClientID()));
  ws->SetClientSecret(s.Texto(QStringLiteral("ClientSecret"), ws->ClientSecret()));
  ws->SetKeyUser(s.Texto(QStringLiteral("KeyUser"), ws->KeyUser()));
  ws->SetIndicadorPix(s.Booleano(QStringLiteral("IndicadorPix"), ws->IndicadorPix()));
  ws->SetScope(s.Texto(QStringLiteral("Scope"), ws->Scope()));

  TCobWebService* web = ABoleto.Configuracoes()->WebService();
  web->SetAmbiente(s.Enumeracao(QStringLiteral("Ambiente"), web->Ambiente()));
  web->SetSSLHttpLib(s.Enumeracao(QStringLiteral("SSLHttpLib"), web->SSLHttpLib()));
  // A certificate path is written only when its key is present, and then with no current-value
  // default.
  if (s.Existe(QStringLiteral("ArquivoCRT"))) web->SetArquivoCRT(s.Texto(QStringLiteral("ArquivoCRT")));
  if (s.Existe(QStringLiteral("ArquivoKEY"))) web->SetArquivoKEY(s.Texto(QStringLiteral("ArquivoKEY")));
  if (s.Existe(QStringLiteral("ArquivoPFX"))) web->SetArquivoPFX(s.Texto(QStringLiteral("ArquivoPFX")));
  return true;
}

}  // namespace cob
