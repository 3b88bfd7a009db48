// Remittance writers of the base rules: the generic CNAB 400 header and
// trailer, the generic CNAB 240 headers and trailers, and the default
// remittance file name. The records themselves are tables in boleto/cnab/;
// this file gathers their values from the beneficiary, the rules' constants
// and the field rules, which a bank may replace one by one. The writers
// never validate: a missing value gives blanks or zeros, a long one is cut.
#include <QDir>
#include <QFileInfo>

#include "boleto/banco/CobBanco.h"
#include "boleto/banco/CobBancoClass.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/Cnab240.h"
#include "boleto/cnab/Cnab400.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"

void TCobBancoClass::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
  const TCobCedente* cedente = Cedente();
  cob::cnab::TDadosHeader400 dados;
  dados.CodigoCedente = cedente->CodigoCedente();
  dados.NomeCedente = cedente->Nome();
  dados.NumeroBanco = fpNumero;
  dados.NomeBanco = fpNome;
  dados.DataArquivo = CobBoleto()->DataArquivo() != 0 ? CobBoleto()->DataArquivo() : cob::Now();
  dados.CodParametroMovimento = fpCodParametroMovimento;
  dados.NumeroRemessa = NumeroRemessa;
  ARemessa.append(cob::cnab::MontarHeader400(dados));
}

void TCobBancoClass::GerarRegistroTrailler400(QStringList& ARemessa) {
  ARemessa.append(cob::cnab::MontarTrailer400({static_cast<int>(ARemessa.size()) + 1}));
}

// The file header and the batch header joined by CR LF. A beneficiary whose
// account digit has more than one character and whose agency/account digit
// is blank gets the last character of the account digit as its
// agency/account digit (kept on the beneficiary); the headers then carry the
// first character as account digit.
QString TCobBancoClass::GerarRegistroHeader240(int NumeroRemessa) {
  TCobCedente* cedente = Cedente();
  if (cedente->ContaDigito().size() > 1 && cedente->DigitoVerificadorAgenciaConta().trimmed().isEmpty())
    cedente->SetDigitoVerificadorAgenciaConta(cedente->ContaDigito().right(1));

  cob::cnab::TDadosHeader240 dados;
  dados.NumeroBanco = fpNumero;
  dados.TipoInscricao = DefineTipoInscricao();
  dados.CNPJCPF = cob::OnlyNumber(cedente->CNPJCPF());
  dados.Convenio = DefineCampoConvenio(20);
  dados.AgenciaDigitos = cob::OnlyNumber(cedente->Agencia());
  dados.Agencia = cedente->Agencia();
  dados.DigitoAgencia = DefineCampoDigitoAgencia();
  const QString codigoBeneficiario = DefineCodBeneficiarioHeader().trimmed();
  dados.BlocoConta = !codigoBeneficiario.isEmpty()
                         ? cob::PadLeft(codigoBeneficiario, 14, QLatin1Char('0'))
                         : cob::PadLeft(cedente->Conta(), 12, QLatin1Char('0')) + DefineCampoDigitoConta() +
                               DefineCampoDigitoAgenciaConta();
  dados.NomeCedente = cedente->Nome();
  dados.NomeBanco = fpNome;
  // One reading of the clock for the date and the time of both headers, so
  // that they cannot straddle midnight.
  dados.Agora = cob::Now();
  dados.NumeroRemessa = NumeroRemessa;
  dados.VersaoArquivo = fpLayoutVersaoArquivo;
  dados.DensidadeGravacao = fpDensidadeGravacao;
  dados.UsoExclusivo = DefinePosicaoUsoExclusivo();
  dados.VersaoLote = fpLayoutVersaoLote;
  return cob::cnab::MontarHeaderArquivo240(dados) + QStringLiteral("\r\n") + cob::cnab::MontarHeaderLote240(dados);
}

// The batch trailer and the file trailer joined by CR LF. ARemessa holds the
// header text and one item per title; when no writer counted the batch's
// records, three per title are assumed. The counters start afresh for the
// next remittance whatever happens here.
QString TCobBancoClass::GerarRegistroTrailler240(QStringList& ARemessa) {
  struct TZerarContadores {
    TCobBancoClass* Regras;
    ~TZerarContadores() {
      Regras->fpQtdRegsLote = 0;
      Regras->fpQtdRegsCobranca = 0;
      Regras->fpVlrRegsCobranca = 0;
    }
  } zerar{this};

  if (fpQtdRegsLote == 0) fpQtdRegsLote = 3 * static_cast<int>(ARemessa.size()) - 3;
  const cob::cnab::TDadosTrailer240 dados{fpNumero, fpQtdRegsLote, fpQtdRegsCobranca, fpVlrRegsCobranca};
  return cob::cnab::MontarTrailerLote240(dados) + QStringLiteral("\r\n") + cob::cnab::MontarTrailerArquivo240(dados);
}

// NomeArqRemessa in DirArqRemessa when it is given (an existing file is not
// looked at); otherwise the first free name of the day, "cb" + ddmm + 01 to
// 99 + ".rem". When all 99 exist the name is refused rather than repeated.
QString TCobBancoClass::CaminhoRemessa(const QString& APasta, const QString& ANome) {
  if (APasta.isEmpty()) return ANome;
  const QChar ultimo = APasta.back();
  if (ultimo == QLatin1Char('/') || ultimo == QLatin1Char('\\') || ultimo == QDir::separator())
    return APasta + ANome;
  return APasta + QDir::separator() + ANome;
}

QString TCobBancoClass::CalcularNomeArquivoRemessa() {
  const TCobBoleto* boleto = CobBoleto();
  const QString pasta = boleto->DirArqRemessa();
  if (!boleto->NomeArqRemessa().isEmpty()) return CaminhoRemessa(pasta, boleto->NomeArqRemessa());

  const QString base = QStringLiteral("cb") + cob::FormatDateTime(QStringLiteral("ddmm"), cob::Now());
  for (int sequencia = 1; sequencia <= 99; ++sequencia) {
    const QString candidato =
        CaminhoRemessa(pasta, base + cob::IntToStrZero(sequencia, 2) + QStringLiteral(".rem"));
    if (!QFileInfo::exists(candidato)) return candidato;
  }
  throw ECobException(CobErros::kSemNomeLivreRemessa + u'"' + pasta + u'"');
}
