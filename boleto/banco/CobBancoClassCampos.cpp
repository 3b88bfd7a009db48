// Field rules of the base rules: the small operations that turn one title or
// beneficiary value into the code a remittance record, a return line or the
// printed boleto needs, or cut one value out of a return line. A bank whose
// codes differ replaces the one operation concerned. None of them raises;
// texts too long for a field are cut by the filling rules.
#include <cmath>
#include <limits>

#include "boleto/banco/CobBanco.h"
#include "boleto/banco/CobBancoClass.h"
#include "boleto/barras/CobCalcDigito.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/Campo.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace {

// A row of a code table: the text compared and the code written for it.
struct TCodigoEspecie {
  const char* Especie;
  const char* Codigo;
};

constexpr TCodigoEspecie kEspecies240[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
};

constexpr TCodigoEspecie kEspecies400[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"},
};

template <std::size_t N>
const char* ProcurarEspecie(const TCodigoEspecie (&ATabela)[N], const QString& AEspecie) {
  for (const auto& linha : ATabela)
    if (AEspecie.compare(QLatin1String(linha.Especie), Qt::CaseInsensitive) == 0) return linha.Codigo;
  return nullptr;
}

QString Zeros(const QString& AFormat) { return QString(AFormat.size(), QLatin1Char('0')); }

// An instruction code: trimmed and zero-filled to 2 (a longer one cut).
QString CodigoInstrucao(const QString& AInstrucao) {
  return cob::PadLeft(AInstrucao.trimmed(), 2, QLatin1Char('0'));
}

QString DiasEntre(cob::TDateTime ADe, cob::TDateTime AAte) {
  return cob::IntToStrZero(cob::DaysBetween(ADe, AAte), 2);
}

// The whole number of the digits of a text, 0 when there are none (or too
// many to hold).
std::int64_t NumeroDosDigitos(const QString& ATexto) {
  return cob::StrToInt64Def(cob::OnlyNumber(ATexto), 0);
}

}  // namespace

// --- Interest amount and nosso número helpers ------------------------------

// The interest amount in the record's decimals: "1" followed by
// CasasDecimaisMoraJuros zeros is the multiplier (100 when that text no
// longer makes a 32-bit integer); the product is rounded halves to even.
QString TCobBancoClass::FormatarMoraJurosRemessa(int APosicoes, TCobTitulo* CobTitulo) {
  const int multiplicador =
      cob::StrToIntDef(QStringLiteral("1") + QString(std::max(fpCasasDecimaisMoraJuros, 0), QLatin1Char('0')), 100);
  double produto = std::nearbyint(multiplicador * CobTitulo->ValorMoraJuros());
  if (!std::isfinite(produto)) produto = 0;
  if (std::fabs(produto) < 9.0e18) return cob::IntToStrZero(static_cast<std::int64_t>(produto), APosicoes);
  return cob::PadLeft(QString::number(produto, 'f', 0), APosicoes, QLatin1Char('0'));
}

QString TCobBancoClass::DefineNumeroDocumentoModulo(TCobTitulo* CobTitulo) {
  return CobTitulo->Carteira() + CobTitulo->NossoNumero();
}

QString TCobBancoClass::ConverterDigitoModuloFinal() { return QString::number(fpModulo->DigitoFinal()); }

QString TCobBancoClass::DefineCampoLivreCodigoBarras(TCobTitulo*) { return {}; }

// When the bank numbers the titles the remittance carries zeros of the
// nosso número's width and the digit "0"; otherwise the title's nosso número
// and its check digit ("0" for an empty nosso número).
void TCobBancoClass::ValidaNossoNumeroResponsavel(QString& ANossoNumero, QString& ADigVerificador,
                                                  TCobTitulo* CobTitulo) {
  ANossoNumero = QStringLiteral("0");
  ADigVerificador = QStringLiteral("0");
  if (Cedente()->ResponEmissao() == tbBancoEmite) {
    const int tamanho = CalcularTamMaximoNossoNumero(CobTitulo->Carteira(), CobTitulo->NossoNumero(), QString());
    ANossoNumero = QString(std::max(tamanho, 0), QLatin1Char('0'));
    return;
  }
  ANossoNumero = CobTitulo->NossoNumero();
  if (!ANossoNumero.isEmpty()) ADigVerificador = CalcularDigitoVerificador(CobTitulo);
}

// The CNAB 400 message record "2": message lines 2 to 5 (the first line is
// not used here), then wallet, agency, account, nosso número and sequence.
// Empty when the title has fewer than two message lines. The record is 400
// characters long only when the account digit has 1 character, the nosso
// número 11 and its digit 1; nothing fills or cuts it.
QString TCobBancoClass::MontaInstrucoesCNAB400(TCobTitulo* CobTitulo, int nRegistro) {
  QString nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, CobTitulo);

  const QStringList& mensagem = CobTitulo->Mensagem();
  if (mensagem.size() < 2) return {};

  const auto linhaMensagem = [&mensagem](int AIndice) {
    const QString texto = AIndice < mensagem.size() ? cob::TiraAcentos(mensagem.at(AIndice)) : QString();
    return cob::PadRight(texto, 80);
  };
  const TCobCedente* cedente = Cedente();
  QString registro = QStringLiteral("2");
  for (int i = 1; i <= 4; ++i) registro += linhaMensagem(i);
  registro += QString(6 + 13 + 6 + 13, QLatin1Char('0'));
  registro += QString(7, QLatin1Char(' '));
  registro += cob::IntToStrZero(cob::StrToIntDef(CobTitulo->Carteira().trimmed(), 0), 3);
  registro += cob::IntToStrZero(NumeroDosDigitos(cedente->Agencia()), 5);
  registro += cob::IntToStrZero(NumeroDosDigitos(cedente->Conta()), 7);
  registro += cedente->ContaDigito();
  registro += nossoNumero;
  registro += digito;
  registro += cob::IntToStrZero(static_cast<std::int64_t>(nRegistro) + 1, 6);
  return registro;
}

// --- Codes from the title ---------------------------------------------------

// The document kind, compared without regard to case (not trimmed). CNAB 240
// gives "99" for an unlisted kind; CNAB 400 returns it unchanged.
QString TCobBancoClass::DefineEspecieDoc(TCobTitulo* CobTitulo) {
  const QString especie = CobTitulo->EspecieDoc();
  if (CobBoleto()->LayoutRemessa() == c240) {
    const char* codigo = ProcurarEspecie(kEspecies240, especie);
    return QLatin1String(codigo ? codigo : "99");
  }
  const char* codigo = ProcurarEspecie(kEspecies400, especie);
  return codigo ? QString(QLatin1String(codigo)) : especie;
}

QString TCobBancoClass::DefineTipoSacado(TCobTitulo* CobTitulo) {
  switch (CobTitulo->Sacado()->Pessoa()) {
    case pFisica:
      return QStringLiteral("01");
    case pJuridica:
      return QStringLiteral("02");
    default:
      return QStringLiteral("99");
  }
}

QString TCobBancoClass::DefineTipoSacadoAvalista(TCobTitulo* CobTitulo) {
  // A payer that never had a guarantor reads as the new record's person.
  const TCobSacadoAvalista* avalista = CobTitulo->Sacado()->SacadoAvalistaSeHouver();
  switch (avalista ? avalista->Pessoa() : TCobSacadoAvalista().Pessoa()) {
    case pFisica:
      return QStringLiteral("1");
    case pJuridica:
      return QStringLiteral("2");
    case pOutras:
      return QStringLiteral("9");
    default:
      return QStringLiteral("0");
  }
}

QString TCobBancoClass::DefineTipoBoleto(TCobTitulo* CobTitulo) {
  return CobTitulo->CarteiraEnvio() == tceCedente ? QStringLiteral("2") : QStringLiteral("1");
}

// Four characters: instruction code and day count. A protest date after the
// due date comes first ("06" when no instruction 1 is given), then the
// remittance code "31" ("9999"), then a write-off date after the due date;
// otherwise the two instruction codes. Day counts above 99 keep their first
// two digits.
QString TCobBancoClass::InstrucoesProtesto(TCobTitulo* CobTitulo) {
  const QString codigo1 = CodigoInstrucao(CobTitulo->Instrucao1());
  const QString codigo2 = CodigoInstrucao(CobTitulo->Instrucao2());
  const cob::TDateTime vencimento = CobTitulo->Vencimento();

  if (CobTitulo->DataProtesto() > 0 && CobTitulo->DataProtesto() > vencimento) {
    const QString codigo = codigo1 == QLatin1String("00") ? QStringLiteral("06") : codigo1;
    return codigo + DiasEntre(vencimento, CobTitulo->DataProtesto());
  }
  if (TipoOcorrenciaToCodRemessa(CobTitulo->OcorrenciaOriginal()->Tipo()) == QLatin1String("31"))
    return QStringLiteral("9999");
  if (CobTitulo->DataBaixa() > 0 && CobTitulo->DataBaixa() > vencimento)
    return codigo2 + DiasEntre(vencimento, CobTitulo->DataBaixa());
  return codigo1 + codigo2;
}

QString TCobBancoClass::DefineCaracTitulo(TCobTitulo* CobTitulo) {
  switch (CobTitulo->CaracTitulo()) {
    case tcVinculada:
      return QStringLiteral("2");
    case tcCaucionada:
      return QStringLiteral("3");
    case tcDescontada:
      return QStringLiteral("4");
    case tcVendor:
      return QStringLiteral("5");
    default:
      return QStringLiteral("1");
  }
}

QString TCobBancoClass::DefineCodigoProtesto(TCobTitulo* CobTitulo) {
  switch (CobTitulo->CodigoNegativacao()) {
    case cnProtestarCorrido:
      return QStringLiteral("1");
    case cnProtestarUteis:
      return QStringLiteral("2");
    case cnNaoProtestar:
      return QStringLiteral("3");
    case cnNegativar:
      return QStringLiteral("7");
    case cnNaoNegativar:
      return QStringLiteral("8");
    default:  // cnNenhum, cnCancelamento, cnNegativarUteis
      return QStringLiteral("0");
  }
}

QString TCobBancoClass::DefineTipoDiasProtesto(TCobTitulo* CobTitulo) {
  return CobTitulo->TipoDiasProtesto() == diUteis ? QStringLiteral("2") : QStringLiteral("1");
}

QString TCobBancoClass::DefineAceite(TCobTitulo* CobTitulo) {
  return CobTitulo->Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
}

QString TCobBancoClass::DefineAceiteImpressao(TCobTitulo* CobTitulo) {
  return CobTitulo->Aceite() == atSim ? QStringLiteral("S") : QStringLiteral("N");
}

// The title's own interest code when it has one; else "2" for monthly kinds
// and "1" for the others when there is interest, "3" when there is none.
QString TCobBancoClass::DefineCodigoMoraJuros(TCobTitulo* CobTitulo) {
  if (!CobTitulo->CodigoMora().isEmpty()) return CobTitulo->CodigoMora();
  if (CobTitulo->ValorMoraJuros() > 0) {
    const TCobCodigoJuros codigo = CobTitulo->CodigoMoraJuros();
    return codigo == cjTaxaMensal || codigo == cjValorMensal ? QStringLiteral("2") : QStringLiteral("1");
  }
  return QStringLiteral("3");
}

QString TCobBancoClass::DefineCodigoDesconto(TCobTitulo* CobTitulo) {
  if (CobTitulo->ValorDesconto() > cob::Money())
    return CobTitulo->TipoDesconto() == tdPercentualAteDataInformada ? QStringLiteral("2") : QStringLiteral("1");
  return QStringLiteral("0");
}

QString TCobBancoClass::DefineCodigoMulta(TCobTitulo* CobTitulo) {
  return CobTitulo->PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0");
}

// --- Dates from the title: the date formatted with AFormat, or as many "0"
// characters as AFormat has ---------------------------------------------------

QString TCobBancoClass::DefineDataMoraJuros(TCobTitulo* CobTitulo, const QString& AFormat) {
  if (CobTitulo->ValorMoraJuros() > 0 && CobTitulo->DataMoraJuros() > 0)
    return cob::FormatDateTime(AFormat, CobTitulo->DataMoraJuros());
  return Zeros(AFormat);
}

QString TCobBancoClass::DefineDataDesconto(TCobTitulo* CobTitulo, const QString& AFormat) {
  if (CobTitulo->ValorDesconto() > cob::Money() && CobTitulo->DataDesconto() > 0)
    return cob::FormatDateTime(AFormat, CobTitulo->DataDesconto());
  return Zeros(AFormat);
}

// With a fine and no fine date, the fine runs from the day after the due date.
QString TCobBancoClass::DefineDataMulta(TCobTitulo* CobTitulo, const QString& AFormat) {
  if (CobTitulo->PercentualMulta() <= 0) return Zeros(AFormat);
  const cob::TDateTime data =
      CobTitulo->DataMulta() > 0 ? CobTitulo->DataMulta() : cob::IncDay(CobTitulo->Vencimento(), 1);
  return cob::FormatDateTime(AFormat, data);
}

// --- Return-line rules (positions from 1; a short line gives what it has) ---

QString TCobBancoClass::DefineNossoNumeroRetorno(const QString& Retorno) {
  const int tamanho = CobBoleto()->LerNossoNumeroCompleto() ? fpTamanhoMaximoNossoNum : DefineTamanhoNossoNumeroRetorno();
  const int inicio = DefinePosicaoNossoNumeroRetorno();
  return cob::cnab::Recortar(Retorno, inicio, inicio + tamanho - 1);
}

int TCobBancoClass::DefineTamanhoContaRemessa() { return fpAOwner->TamanhoConta(); }

int TCobBancoClass::DefineTamanhoAgenciaRemessa() { return fpAOwner->TamanhoAgencia(); }

int TCobBancoClass::DefinePosicaoNossoNumeroRetorno() { return CobBoleto()->LayoutRemessa() == c240 ? 46 : 71; }

int TCobBancoClass::DefineTamanhoNossoNumeroRetorno() { return fpTamanhoMaximoNossoNum; }

int TCobBancoClass::DefinePosicaoCarteiraRetorno() { return CobBoleto()->LayoutRemessa() == c240 ? 39 : 22; }

// Day, month and year of a CNAB 240 line as dd/mm/yyyy.
QString TCobBancoClass::DefineDataOcorrencia(const QString& ALinha) {
  return cob::cnab::Recortar(ALinha, 138, 139) + u'/' + cob::cnab::Recortar(ALinha, 140, 141) + u'/' +
         cob::cnab::Recortar(ALinha, 142, 145);
}

QString TCobBancoClass::DefineSeuNumeroRetorno(const QString& ALinha) { return cob::cnab::Recortar(ALinha, 106, 130); }

QString TCobBancoClass::DefinerCnpjCPFRetorno240(const QString& ALinha) {
  return cob::OnlyNumber(cob::cnab::Recortar(ALinha, 19, 32));
}

QString TCobBancoClass::DefineNumeroDocumentoRetorno(const QString& ALinha) {
  return cob::cnab::Recortar(ALinha, 59, 59 + fpTamanhoNumeroDocumento - 1);
}

// The five two-character motive codes at 214 to 223. A code blank or "00"
// after trimming is skipped; every other one goes, untrimmed, to the title's
// motives with the description the rules in force give for it (as a number,
// 0 when it is not one), so the two lists grow in step.
void TCobBancoClass::DefineRejeicaoComplementoRetorno(const QString& ALinha, TCobTitulo*& ATitulo) {
  for (int inicio = 214; inicio <= 222; inicio += 2) {
    const QString motivo = cob::cnab::Recortar(ALinha, inicio, inicio + 1);
    const QString aparado = motivo.trimmed();
    if (aparado.isEmpty() || aparado == QLatin1String("00")) continue;
    ATitulo->MotivoRejeicaoComando().append(motivo);
    ATitulo->DescricaoMotivoRejeicaoComando().append(
        fpAOwner->CodMotivoRejeicaoToDescricao(ATitulo->OcorrenciaOriginal()->Tipo(), cob::StrToIntDef(motivo, 0)));
  }
}

// --- Beneficiary fields -----------------------------------------------------

QString TCobBancoClass::DefineTipoInscricao() {
  return Cedente()->TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

QString TCobBancoClass::DefineResponsEmissao() {
  switch (Cedente()->ResponEmissao()) {
    case tbBancoEmite:
      return QStringLiteral("1");
    case tbBancoReemite:
      return QStringLiteral("4");
    case tbBancoNaoReemite:
      return QStringLiteral("5");
    default:  // tbCliEmite, tbBancoPreEmite
      return QStringLiteral("2");
  }
}

QString TCobBancoClass::DefineCampoConvenio(int ATam) {
  return cob::PadLeft(Cedente()->Convenio(), ATam, QLatin1Char('0'));
}

QString TCobBancoClass::DefineCampoDigitoAgencia() {
  return cob::PadLeft(Cedente()->AgenciaDigito(), 1, QLatin1Char('0'));
}

QString TCobBancoClass::DefineCampoDigitoConta() { return cob::PadLeft(Cedente()->ContaDigito(), 1, QLatin1Char('0')); }

QString TCobBancoClass::DefineCampoDigitoAgenciaConta() {
  return cob::PadLeft(Cedente()->DigitoVerificadorAgenciaConta(), 1, QLatin1Char(' '));
}

// The reserved stretch of the CNAB 240 file header: 69 characters.
QString TCobBancoClass::DefinePosicaoUsoExclusivo() {
  return QString(20, QLatin1Char(' ')) + cob::PadRight(QStringLiteral("REMESSA-PRODUCAO"), 20) +
         QString(29, QLatin1Char(' '));
}

QString TCobBancoClass::DefineCodBeneficiarioHeader() { return {}; }

QString TCobBancoClass::DefineTipoDocumento() {
  return Cedente()->TipoDocumento() == 2 ? QStringLiteral("2") : QStringLiteral("1");
}
