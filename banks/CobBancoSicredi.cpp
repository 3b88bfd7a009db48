// Sicredi (bank 748): identity, nosso número, barcode, printed fields,
// discount codes, return-line nosso número and the remittance file name.
#include "banks/CobBancoSicredi.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "boleto/barras/CobCalcDigito.h"
#include "boleto/barras/CodigoBarras.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/TituloRemessa.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace {

// The parts of Sicredi's numbers are appended in place: a barcode is asked
// for every printed title, and these few characters should not cost an
// allocation each.

// The document date's year in two digits; a date of 0 is in 1899, "99".
void AcrescentarAno(QString& ADestino, const TCobTitulo* ATitulo) {
  const int ano = cob::YearOf(ATitulo->DataDocumento()) % 100;
  ADestino += QLatin1Char(static_cast<char>('0' + ano / 10));
  ADestino += QLatin1Char(static_cast<char>('0' + ano % 10));
}

// The sequence: the last characters of the title's nosso número, as many
// as the rules' width.
QStringView Sequencia(const TCobTitulo* ATitulo) {
  return QStringView(ATitulo->NossoNumero()).right(TCobBancoSicredi::kTamanhoNossoNumero);
}

// The month as one character: 1 to 9 themselves, then O, N, D.
QChar LetraDoMes(int AMes) {
  static constexpr char kMeses[] = "123456789OND";
  return QLatin1Char(kMeses[AMes - 1]);
}

}  // namespace

TCobBancoSicredi::TCobBancoSicredi(TCobBanco* AOwner) : TCobBancoClass(AOwner) {
  fpDigito = 10;
  fpNome = QStringLiteral("Sicredi");
  fpNumero = 748;
  fpTamanhoMaximoNossoNum = kTamanhoNossoNumero;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 5;
  fpTamanhoCarteira = 1;
  fpCodigosMoraAceitos = QStringLiteral("AB0123");
  fpCodigosGeracaoAceitos = QStringLiteral("23456789");
  fpLayoutVersaoArquivo = 81;
  fpLayoutVersaoLote = 40;
}

QString TCobBancoSicredi::GetLocalPagamento() {
  return QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do %1").arg(fpNome);
}

namespace {

using TCampo = TCobBancoSicredi::TCampoBeneficiario;

// Cooperative, posto and beneficiary code, appended as every Sicredi number
// carries them (4, 2 and 5 digits); raises for one that none can carry.
void AcrescentarBeneficiario(QString& ADestino, const TCobCedente* ACedente) {
  TCobBancoSicredi::AcrescentarCampoBeneficiario(ADestino, TCampo::Agencia, ACedente->Agencia());
  TCobBancoSicredi::AcrescentarCampoBeneficiario(ADestino, TCampo::Posto, ACedente->AgenciaDigito());
  TCobBancoSicredi::AcrescentarCampoBeneficiario(ADestino, TCampo::Codigo, ACedente->CodigoCedente());
}

// The text the nosso número's check digit is computed over, appended:
// cooperative, posto, beneficiary code, year, byte and sequence.
void AcrescentarDocumentoNossoNumero(QString& ADestino, const TCobCedente* ACedente, const TCobTitulo* ATitulo) {
  AcrescentarBeneficiario(ADestino, ACedente);
  AcrescentarAno(ADestino, ATitulo);
  ADestino += ATitulo->CodigoGeracao();
  ADestino += Sequencia(ATitulo);
}

// A bank-issued title whose number is empty or zeros alone ("00000" under
// these rules, ten zeros when it was set under the base rules) has none:
// the bank numbers it.
bool SemNossoNumero(const TCobCedente* ACedente, const TCobTitulo* ATitulo) {
  const QStringView numero = QStringView(ATitulo->NossoNumero()).trimmed();
  return ACedente->ResponEmissao() == tbBancoEmite &&
         std::all_of(numero.begin(), numero.end(), [](QChar c) { return c == u'0'; });
}

// The nosso número's check digit, cob::Modulo11 of the text above: the
// printed field and the records take it from here. One text per thread
// holds the document; its memory is reused.
int DigitoNossoNumero(const TCobCedente* ACedente, const TCobTitulo* ATitulo) {
  thread_local QString documento;
  documento.resize(0);
  AcrescentarDocumentoNossoNumero(documento, ACedente, ATitulo);
  return cob::Modulo11(documento);
}

}  // namespace

// Worked example: cooperative 0101, posto 23, code 45678, document of 2024,
// byte 2, sequence 00012 check "0101234567824200012": weights 2 to 9 from the
// right give the sum 230, 230 mod 11 = 10, digit 11 - 10 = 1. Remainders 0
// and 1 give 0. The beneficiary's parts are refused rather than cut or
// counted 0 (AcrescentarCampoBeneficiario); in the title's, a non-digit
// counts 0. The rules' calculator is not used.
QString TCobBancoSicredi::CalcularDigitoVerificador(TCobTitulo* CobTitulo) {
  return QString::number(DigitoNossoNumero(Cedente(), CobTitulo));
}

QString TCobBancoSicredi::MontarCampoNossoNumero(TCobTitulo* CobTitulo) {
  if (SemNossoNumero(Cedente(), CobTitulo)) return {};
  QString campo;
  campo.reserve(12);
  AcrescentarAno(campo, CobTitulo);
  campo += QLatin1Char('/');
  campo += CobTitulo->CodigoGeracao();
  campo += Sequencia(CobTitulo);
  campo += QLatin1Char('-');
  campo += CalcularDigitoVerificador(CobTitulo);
  return campo;
}

// The same digits as OnlyNumber(MontarCampoNossoNumero), the same check
// digit (DigitoNossoNumero).
void TCobBancoSicredi::AcrescentarDigitosNossoNumero(const TCobTitulo* CobTitulo, QString& ADestino) const {
  const TCobCedente* cedente = Cedente();
  if (SemNossoNumero(cedente, CobTitulo)) return;
  AcrescentarAno(ADestino, CobTitulo);
  cob::AppendDigits(ADestino, CobTitulo->CodigoGeracao());
  cob::AppendDigits(ADestino, Sequencia(CobTitulo));
  ADestino += QLatin1Char(static_cast<char>('0' + DigitoNossoNumero(cedente, CobTitulo)));
}

bool TCobBancoSicredi::ComNossoNumero(const TCobTitulo& ATitulo) const { return !SemNossoNumero(Cedente(), &ATitulo); }

bool TCobBancoSicredi::CodigoGeracaoValido(const QString& ACodigoGeracao) {
  return ACodigoGeracao.size() == 1 && ACodigoGeracao[0] >= u'2' && ACodigoGeracao[0] <= u'9';
}

// The same cooperative, posto and code as the barcode carries.
QString TCobBancoSicredi::MontarCampoCodigoCedente(TCobTitulo*) {
  QString campo;
  campo.reserve(13);
  AcrescentarCampoBeneficiario(campo, TCampo::Agencia);
  campo += QLatin1Char('.');
  AcrescentarCampoBeneficiario(campo, TCampo::Posto);
  campo += QLatin1Char('.');
  AcrescentarCampoBeneficiario(campo, TCampo::Codigo);
  return campo;
}

// Free field, 25 digits: collection type, "1", the nosso número field's nine
// digits (year, byte, sequence, digit), cooperative, posto, beneficiary
// code, "1", "0", and the modulo-11 digit of those 24 (0 for remainders 0
// and 1). Worked example: "112420001210101234567810" sums to 309, remainder
// 1, digit 0.
QString TCobBancoSicredi::MontarCampoLivre(TCobTitulo* CobTitulo) {
  const QString& geracao = CobTitulo->CodigoGeracao();
  if (!CodigoGeracaoValido(geracao)) {
    throw ECobException(CobErros::kCodigoGeracaoInvalido + QStringLiteral(" \"") + geracao + QLatin1Char('"'));
  }
  const QString campoNossoNumero = MontarCampoNossoNumero(CobTitulo);
  if (campoNossoNumero.isEmpty()) {
    throw ECobException(CobErros::kBoletoSemNossoNumero + QLatin1Char('"') + CobTitulo->NumeroDocumento() +
                        QLatin1Char('"'));
  }
  const TCobCedente* cedente = Cedente();

  QString campo;
  campo.reserve(25);
  campo += TipoCobrancaCampoLivre();
  campo += QLatin1Char('1');
  for (QChar c : campoNossoNumero) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) campo += c;
  }
  AcrescentarBeneficiario(campo, cedente);
  campo += QLatin1String("10");
  campo += QLatin1Char(static_cast<char>('0' + cob::Modulo11(campo)));
  return campo;
}

QChar TCobBancoSicredi::TipoCobrancaCampoLivre() const {
  const QStringView modalidade = QStringView(Cedente()->Modalidade()).trimmed();
  return modalidade.isEmpty() ? QChar(u'1') : modalidade.front();
}

bool TCobBancoSicredi::CobrancaTipoC() const { return cob::StrToIntDef(Cedente()->Modalidade(), 1) != 1; }

// 748, 9, the check digit, the factor, the amount and the free field, put
// together by cob::MontarCodigoBarras once the due date is checked naming
// the title. The worked example above, due on 2024-04-10 for 150.00, gives
// factor 9682 and the check digit 4 (remainder 7).
QString TCobBancoSicredi::MontarCodigoBarras(TCobTitulo* CobTitulo) {
  cob::ChecarVencimentoDoTitulo(*CobTitulo);
  const QString campoLivre = MontarCampoLivre(CobTitulo);
  return cob::MontarCodigoBarras(fpNumero, CobTitulo->Vencimento(), CobTitulo->ValorDocumento(), campoLivre);
}

// Only a discount up to a given date carries its date.
QString TCobBancoSicredi::DefineDataDesconto(TCobTitulo* CobTitulo, const QString& AFormat) {
  const cob::TDateTime data = DataDoDesconto(CobTitulo);
  if (data > 0) return cob::FormatDateTime(AFormat, data);
  return QString(AFormat.size(), QLatin1Char('0'));
}

cob::TDateTime TCobBancoSicredi::DataDoDesconto(const TCobTitulo* CobTitulo) {
  const TCobTipoDesconto tipo = CobTitulo->TipoDesconto();
  if (CobTitulo->ValorDesconto() > cob::Money() && CobTitulo->DataDesconto() > 0 &&
      (tipo == tdValorFixoAteDataInformada || tipo == tdPercentualAteDataInformada)) {
    return CobTitulo->DataDesconto();
  }
  return 0;
}

// CNAB 240 keeps the base digit; CNAB 400 writes A for an amount and B for a
// percentage.
QString TCobBancoSicredi::TipoDescontoToString(TCobTipoDesconto AValue) {
  if (CobBoleto()->LayoutRemessa() != c400) return TCobBancoClass::TipoDescontoToString(AValue);
  return LetraValorOuPercentual400(AValue);
}

QString TCobBancoSicredi::LetraValorOuPercentual400(TCobTipoDesconto AValue) {
  switch (AValue) {
    case tdPercentualAteDataInformada:
    case tdPercentualSobreValorNominalDiaCorrido:
    case tdPercentualSobreValorNominalDiaUtil:
      return QStringLiteral("B");
    default:
      return QStringLiteral("A");
  }
}

QStringView TCobBancoSicredi::LetraDesconto400(TCobTipoDesconto ATipo, cob::Money AValor) {
  switch (ATipo) {
    case tdNaoConcederDesconto:
    case tdValorFixoAteDataInformada: return u"A";
    case tdPercentualAteDataInformada: return u"B";
    case tdCancelamentoDesconto: return {};
    default: return AValor > cob::Money() ? QStringView() : QStringView(u"A");
  }
}

int TCobBancoSicredi::DefinePosicaoNossoNumeroRetorno() { return 48; }

// The nosso número of a return line, without its check digit unless the
// component reads it whole.
QString TCobBancoSicredi::DefineNossoNumeroRetorno(const QString& Retorno) {
  int tamanho = fpTamanhoMaximoNossoNum;
  if (!CobBoleto()->LerNossoNumeroCompleto()) --tamanho;
  return Retorno.mid(DefinePosicaoNossoNumeroRetorno() - 1, qMax(tamanho, 0));
}

// A given NomeArqRemessa is used as it is. Otherwise the name of the day is
// the beneficiary code (5 digits), the month's character and the day
// ("45678O07" on 7 October), and the first of ".crm", ".rm2" to ".rm9" and
// ".rm0" that names nothing in the folder is taken.
QString TCobBancoSicredi::CalcularNomeArquivoRemessa() {
  const TCobBoleto* boleto = CobBoleto();
  if (!boleto->NomeArqRemessa().isEmpty()) return CaminhoRemessa(boleto->DirArqRemessa(), boleto->NomeArqRemessa());

  // The code opens the name: one that is not digits could name another
  // folder ("../ab"); it is refused before anything else.
  QString base = CampoBeneficiario(TCampo::Codigo);
  const cob::TDateTime hoje = cob::Date();
  base += LetraDoMes(cob::MonthOf(hoje));
  base += cob::FormatDateTime(QStringLiteral("dd"), hoje);
  static const char* const kExtensoes[] = {".crm", ".rm2", ".rm3", ".rm4", ".rm5",
                                           ".rm6", ".rm7", ".rm8", ".rm9", ".rm0"};
  for (const char* extensao : kExtensoes) {
    const QString caminho = CaminhoRemessa(boleto->DirArqRemessa(), base + QLatin1String(extensao));
    if (!QFileInfo::exists(caminho)) return caminho;
  }
  throw ECobException(CobErros::kMaximoArquivosRemessaSicredi);
}
