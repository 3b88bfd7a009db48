/*
 * Supplies the base bank rules' defaults and the operations that need no bank-specific layout: the
 * nosso número check digit, the field builders, the default interest and fine, and the
 * mandatory-field checks on the beneficiary. The rules reach the beneficiary only through the
 * owning facade and its boleto component. The check digit goes through the one calculator owned
 * here, set up again on each call and fed whatever DefineNumeroDocumentoModulo returns. Occurrence
 * and record methods give empty text or fixed codes that a bank replaces.
 */
#include "boleto/banco/CobBancoClass.h"

#include "boleto/banco/CobBanco.h"
#include "boleto/barras/CobCalcDigito.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

// The default name shows in the payment place until a bank's constructor sets its own.
TCobBancoClass::TCobBancoClass(TCobBanco* AOwner)
    : fpNome(QStringLiteral("Não definido")),
      fpModulo(std::make_unique<TCobCalcDigito>()),
      fpAOwner(AOwner),
      fpCodigosMoraAceitos(QStringLiteral("12")),
      fpCodigosGeracaoAceitos(QStringLiteral("0123456789")) {}

TCobBancoClass::~TCobBancoClass() = default;

TCobBoleto* TCobBancoClass::CobBoleto() const { return fpAOwner->CobBoleto(); }

TCobCedente* TCobBancoClass::Cedente() const { return CobBoleto()->Cedente(); }

QString TCobBancoClass::GetLocalPagamento() {
  return QStringLiteral("Pagar preferencialmente nas agencias do %1").arg(fpNome);
}

// The check digit of the nosso número: modulo 11 over what
// DefineNumeroDocumentoModulo gives (wallet + nosso número in the base),
// weights 2 to 9 from the right unless these rules set their own.
QString TCobBancoClass::CalcularDigitoVerificador(TCobTitulo* CobTitulo) {
  // The calculator is kept across calls, so each call sets it up again. A multiplier of 0 in these
  // rules keeps the value CalculoPadrao set.
  fpModulo->CalculoPadrao();
  if (fpModuloMultiplicadorInicial > 0) fpModulo->SetMultiplicadorInicial(fpModuloMultiplicadorInicial);
  if (fpModuloMultiplicadorFinal > 0) fpModulo->SetMultiplicadorFinal(fpModuloMultiplicadorFinal);
  if (fpModuloMultiplicadorAtual > 0) fpModulo->SetMultiplicadorAtual(fpModuloMultiplicadorAtual);
  fpModulo->SetDocumento(DefineNumeroDocumentoModulo(CobTitulo));
  fpModulo->Calcular();
  return ConverterDigitoModuloFinal();
}

// The arguments are ignored. The width comes from the rules in force on the owning facade.
int TCobBancoClass::CalcularTamMaximoNossoNumero(const QString&, const QString&, const QString&) {
  return fpAOwner->TamanhoMaximoNossoNum();
}

QString TCobBancoClass::TipoDescontoToString(TCobTipoDesconto AValue) {
  const int ordinal = static_cast<int>(AValue);
  // Any value outside 0 to tdCancelamentoDesconto gives "0" instead of its ordinal.
  if (ordinal < 0 || ordinal > static_cast<int>(tdCancelamentoDesconto)) return QStringLiteral("0");
  return QString::number(ordinal);
}

// The base rules carry no occurrence codes of their own.
QString TCobBancoClass::TipoOcorrenciaToDescricao(TCobTipoOcorrencia) { return {}; }
TCobTipoOcorrencia TCobBancoClass::CodOcorrenciaToTipo(int) { return toRemessaRegistrar; }
QString TCobBancoClass::TipoOcorrenciaToCod(TCobTipoOcorrencia) { return {}; }
QString TCobBancoClass::CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia, int) { return {}; }
QString TCobBancoClass::CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia, const QString&) { return {}; }
QString TCobBancoClass::CompOcorrenciaOutrosDadosToDescricao(TCobComplementoOcorrenciaOutrosDados) {
  return {};
}
QString TCobBancoClass::CompOcorrenciaOutrosDadosToCodigo(TCobComplementoOcorrenciaOutrosDados) {
  return {};
}
TCobTipoOcorrencia TCobBancoClass::CodOcorrenciaToTipoRemessa(int) { return toRemessaRegistrar; }
// Every kind maps to the registration code "01", matching CodOcorrenciaToTipoRemessa above.
QString TCobBancoClass::TipoOcorrenciaToCodRemessa(TCobTipoOcorrencia) { return QStringLiteral("01"); }

QString TCobBancoClass::MontarCampoNossoNumero(TCobTitulo* CobTitulo) { return CobTitulo->NossoNumero(); }

QString TCobBancoClass::MontarCampoCarteira(TCobTitulo* CobTitulo) { return CobTitulo->Carteira(); }

// Example: agency "1234", digit "5", account "67890", digit "1" gives "1234-5/67890-1". Empty
// digits still leave their '-'.
QString TCobBancoClass::MontarCampoCodigoCedente(TCobTitulo*) {
  const TCobCedente* cedente = Cedente();
  return cedente->Agencia() + u'-' + cedente->AgenciaDigito() + u'/' + cedente->Conta() + u'-' +
         cedente->ContaDigito();
}

// A title record carries nothing in the base rules.
void TCobBancoClass::GerarRegistroTransacao400(TCobTitulo*, QStringList&) {}
QString TCobBancoClass::GerarRegistroTransacao240(TCobTitulo*) { return {}; }
void TCobBancoClass::DefineCanalLiquidacaoRetorno240(const QString&, TCobTitulo*&) {}

double TCobBancoClass::CalcularPadraoJuros(TCobTitulo* ATitulo) {
  const QString codigo = ATitulo->CodigoMora();
  // A monthly rate, a monthly value, or code "2" or "B" is taken as the amount itself. Otherwise
  // it is a percentage of the document value, so 2 on 150.00 gives 3.00.
  if (ATitulo->CodigoMoraJuros() == cjTaxaMensal || ATitulo->CodigoMoraJuros() == cjValorMensal ||
      codigo == QLatin1String("2") || codigo == QLatin1String("B"))
    return ATitulo->ValorMoraJuros();
  return cob::RoundABNT(ATitulo->ValorMoraJuros() / 100.0 * ATitulo->ValorDocumento().ToDouble(), 2);
}

double TCobBancoClass::CalcularPadraoMulta(TCobTitulo* ATitulo) {
  // A fixed fine is scaled by 100, so 1.5 gives 150.0. A percentage is returned unchanged.
  if (ATitulo->MultaValorFixo()) return ATitulo->PercentualMulta() * 100.0;
  return ATitulo->PercentualMulta();
}

// The mandatory fields of the beneficiary: an empty text is refused, a text
// of blanks is not empty.
namespace {
void Exigir(const QString& AValor, const QString& AMensagem) {
  if (AValor.isEmpty()) throw ECobException(AMensagem);
}
}  // namespace

// Each check raises ECobException carrying its own message when the field is empty.
void TCobBancoClass::EhObrigatorioAgencia() { Exigir(Cedente()->Agencia(), CobErros::kAgenciaNaoInformada); }
void TCobBancoClass::EhObrigatorioAgenciaDV() {
  Exigir(Cedente()->AgenciaDigito(), CobErros::kDigitoAgenciaNaoInformado);
}
void TCobBancoClass::EhObrigatorioConta() { Exigir(Cedente()->Conta(), CobErros::kContaNaoInformada); }
void TCobBancoClass::EhObrigatorioContaDV() {
  Exigir(Cedente()->ContaDigito(), CobErros::kDigitoContaNaoInformado);
}
void TCobBancoClass::EhObrigatorioNomeBeneficiario() {
  Exigir(Cedente()->Nome(), CobErros::kNomeCedenteNaoInformado);
}
