// The issue road of the main window: checks, confirmation, filling the
// beneficiary, the title and its payer, and printing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariantList>
#include <cmath>
#include <span>

#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/BrFormat.h"
#include "boleto/base/CobValidador.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "desk/Edicao.h"
#include "desk/Principal.h"
#include "desk/PrincipalMensagens.h"
#include "desk/Tabelas.h"
#include "desk/TiposContribuicao.h"

namespace {

const QString kChaveContribuicao = QStringLiteral("CODIGO;DATACOBRANCA;TIPOCONTRIBUICAO");

const TField& Campo(const TSqlQuery* AConsulta, const char* ANome) {
  return AConsulta->FieldByName(QString::fromLatin1(ANome));
}

QString Texto(const TSqlQuery* AConsulta, const char* ANome) { return Campo(AConsulta, ANome).AsString(); }

// A column whose value the printed boleto is made of: empty (null, blanks,
// or with Digitos no digit at all) it would print a boleto the bank cannot
// take or that names no one (a nosso número of zeros, a blank payer, CEP
// 00000000), so the request stops there. A Numero column is a number the
// boleto prints digit for digit: beyond being there, it holds digits and
// separators only (a letter would be dropped and print another number),
// no more digits than MaxDigitos (more would be cut to another number) and
// not all of them zeros; a numeric field is a whole number above zero.
// A NossoNumero column is a Numero column whose digits beyond MaxDigitos
// are refused with the title's own text, which gives the bank's maximum.
// A Percentual column may be empty (none is charged) but never negative,
// above 100 or no number at all. A Documento column is a CPF (11 digits) or
// a CNPJ (14) whose check digits hold. A CodigoSicredi column is the
// beneficiary's code, which must pass the Sicredi rules' own check
// (TCobBancoSicredi::CampoBeneficiario: blanks around dropped, 1 to 5
// digits once leading zeros are set aside, not all zeros) so that a code
// the boleto would refuse after the confirmation is named here.
enum class TForma { Texto, Digitos, Numero, NossoNumero, Percentual, Documento, CodigoSicredi };

struct TColunaObrigatoria {
  const char* Tabela;
  const char* Coluna;
  const char* Uso;  // what it gives the boleto, as the message names it
  TForma Forma;
  int MaxDigitos;  // Numero: 0 no bound
};

// The contribution and its company, checked once the contribution is found.
constexpr TColunaObrigatoria kColunasContribuicao[] = {
    {"CONTRIBUICOES", "NOSSONUMERO", "nosso número", TForma::NossoNumero, TCobBancoSicredi::kTamanhoNossoNumero},
    {"CONTRIBUICOES", "NUMERODOC", "número do documento", TForma::Numero, 0},
    {"CONTRIBUICOES", "CODCEDENTE", "conta bancária", TForma::Texto, 0},
    {"EMPRESAS", "RAZAOSOCIAL", "nome do sacado", TForma::Texto, 0},
    {"EMPRESAS", "CNPJ", "CNPJ/CPF do sacado", TForma::Documento, 0},
    {"EMPRESAS", "ENDERECO", "endereço do sacado", TForma::Texto, 0},
    {"EMPRESAS", "CEP", "CEP do sacado", TForma::Numero, 8},
    // The company's city (no row when its CODCIDADE names none).
    {"CIDADES", "NOME", "cidade do sacado", TForma::Texto, 0},
};
// The bank account, checked once it is found: the cooperative, its posto
// and the beneficiary's code are digits of the barcode, the wallet is
// printed.
constexpr TColunaObrigatoria kColunasConta[] = {
    {"CONTABANCARIA", "AGENCIA", "cooperativa", TForma::Numero, 4},
    {"CONTABANCARIA", "DIGAGENCIA", "posto da cooperativa", TForma::Digitos, 0},
    {"CONTABANCARIA", "CONVENIO", "código do beneficiário do Sicredi (5 dígitos)", TForma::CodigoSicredi, 0},
    {"CONTABANCARIA", "CARTEIRA", "carteira", TForma::Digitos, 0},
    {"CONTABANCARIA", "PERCMORA", "juros de mora", TForma::Percentual, 0},
    {"CONTABANCARIA", "PERCMULTA", "multa", TForma::Percentual, 0},
};

bool Vazio(const TField& ACampo, TForma AForma) {
  if (AForma == TForma::Percentual) return false;
  if (ACampo.IsNull()) return true;
  const QString texto = ACampo.AsString();
  return AForma == TForma::Texto ? texto.trimmed().isEmpty() : cob::OnlyNumber(texto).isEmpty();
}

// What a Numero column that is not empty holds: a number the boleto can
// print as it is, one with more digits than it has room for, or no number
// it can print (a letter, a sign, all zeros, not a whole number).
enum class TNumero { Valido, Longo, Invalido };

TNumero LerNumero(const TField& ACampo, int AMaxDigitos) {
  if (ACampo.DataType() == ftFloat || ACampo.DataType() == ftInteger) {
    const double valor = ACampo.AsFloat();
    if (!(valor >= 1) || valor != std::floor(valor)) return TNumero::Invalido;
    return AMaxDigitos > 0 && valor >= std::pow(10.0, AMaxDigitos) ? TNumero::Longo : TNumero::Valido;
  }
  const QString texto = ACampo.AsString().trimmed();
  // A sign or a separator at either end is no part of a number.
  if (texto.isEmpty() || !texto.front().isDigit() || !texto.back().isDigit()) return TNumero::Invalido;
  int digitos = 0;
  bool significativo = false;
  for (QChar c : texto) {
    if (c.isDigit() && c.unicode() < 0x80) {
      ++digitos;
      significativo = significativo || c != QLatin1Char('0');
    } else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/') && c != QLatin1Char(' ')) {
      return TNumero::Invalido;
    }
  }
  // Leading zeros count: the title takes every digit.
  if (AMaxDigitos > 0 && digitos > AMaxDigitos) return TNumero::Longo;
  return significativo ? TNumero::Valido : TNumero::Invalido;
}

bool NumeroValido(const TField& ACampo, int AMaxDigitos) {
  return LerNumero(ACampo, AMaxDigitos) == TNumero::Valido;
}

bool DocumentoValido(const TField& ACampo) {
  if (!NumeroValido(ACampo, 14)) return false;
  const QString digitos = cob::OnlyNumber(ACampo.AsString());
  return digitos.size() == 11   ? cob::VerificarCPF(digitos).isEmpty()
         : digitos.size() == 14 ? cob::VerificarCNPJ(digitos).isEmpty()
                                : false;
}

bool CodigoSicrediValido(const TField& ACampo) {
  try {
    TCobBancoSicredi::CampoBeneficiario(TCobBancoSicredi::TCampoBeneficiario::Codigo, ACampo.AsString());
    return true;
  } catch (const ECobException&) {
    return false;
  }
}

bool PercentualValido(const TField& ACampo) {
  if (ACampo.IsNull()) return true;
  const double valor = ACampo.AsFloat();
  return std::isfinite(valor) && valor >= 0 && valor <= 100;
}

// The refusal naming the contribution and the first of AColunas that is
// empty, or not of its form, in the current rows; empty when none is.
QString ColunaVazia(const TArquivos& AArquivos, std::span<const TColunaObrigatoria> AColunas,
                    const QString& ACodigo, cob::TDateTime AVencimento) {
  for (const TColunaObrigatoria& c : AColunas) {
    const QString tabela = QString::fromLatin1(c.Tabela);
    const TSqlQuery* consulta = tabela == QLatin1String("CONTRIBUICOES") ? AArquivos.qContribuicoes
                                : tabela == QLatin1String("EMPRESAS")    ? AArquivos.qrEmpresas
                                : tabela == QLatin1String("CIDADES")     ? AArquivos.qrCidades
                                                                         : AArquivos.qContasBancaria;
    const TField& campo = Campo(consulta, c.Coluna);
    const QString matricula = Texto(AArquivos.qrEmpresas, "MATRICULA");
    if (Vazio(campo, c.Forma)) {
      return PrincipalMensagens::kColunaVazia.arg(ACodigo, matricula, cob::DateToStr(AVencimento),
                                                  QString::fromUtf8(c.Uso), QString::fromLatin1(c.Coluna), tabela);
    }
    if (c.Forma == TForma::NossoNumero && LerNumero(campo, c.MaxDigitos) == TNumero::Longo) {
      return PrincipalMensagens::kNossoNumeroLongo.arg(QString::number(c.MaxDigitos), ACodigo, matricula,
                                                       cob::DateToStr(AVencimento), campo.AsString(),
                                                       QString::fromLatin1(c.Coluna), tabela);
    }
    const bool valido = c.Forma == TForma::Numero || c.Forma == TForma::NossoNumero
                            ? NumeroValido(campo, c.MaxDigitos)
                        : c.Forma == TForma::Percentual ? PercentualValido(campo)
                        : c.Forma == TForma::Documento  ? DocumentoValido(campo)
                        : c.Forma == TForma::CodigoSicredi ? CodigoSicrediValido(campo)
                                                           : true;
    if (!valido) {
      return PrincipalMensagens::kColunaInvalida.arg(ACodigo, matricula, cob::DateToStr(AVencimento),
                                                     QString::fromUtf8(c.Uso), campo.AsString(),
                                                     QString::fromLatin1(c.Coluna), tabela);
    }
  }
  return QString();
}

}  // namespace

bool TFormPrin::ContribuicaoLiberada(int AIndice) const {
  const QString coluna = CampoLiberacaoTipoContribuicao(AIndice);
  return coluna.isEmpty() || fArquivos->qrEmpresas->FieldByName(coluna).AsString() == QLatin1String("T");
}

void TFormPrin::EmitirCobranca() {
  using namespace PrincipalMensagens;
  const TArquivos& a = *fArquivos;

  const cob::Money valor = EditValor->Value();
  if (valor <= cob::Money()) {
    CaixaMensagem(kValorInvalido);
    return;
  }
  const int indice = IndiceTipo();
  if (!ContribuicaoLiberada(indice)) {
    CaixaMensagem(kEmpresaNaoLiberada);
    return;
  }
  const QString codigo = CodigoTipoContribuicao(indice);
  const cob::TDateTime vencimento = cob::StrToDate(EditData->text());
  const QVariantList chave{Campo(a.qrEmpresas, "MATRICULA").AsFloat(), vencimento, codigo};
  if (!a.qContribuicoes->Locate(kChaveContribuicao, chave)) {
    CaixaAviso(kContribuicaoNaoGerada);
    return;
  }
  if (Campo(a.qContribuicoes, "DATARECEBIMENTO").AsDateTime() > 0) {
    CaixaAviso(kContribuicaoPaga);
    return;
  }
  a.qrCidades->Locate(QStringLiteral("CODIGO"), Campo(a.qrEmpresas, "CODCIDADE").AsFloat());
  if (const QString vazia = ColunaVazia(a, kColunasContribuicao, codigo, vencimento);
      !vazia.isEmpty()) {
    CaixaAviso(vazia);
    return;
  }
  // A boleto goes out only with the account the contribution names: never
  // with the agency and number of whichever account happens to be current.
  const double codCedente = Campo(a.qContribuicoes, "CODCEDENTE").AsFloat();
  if (!a.qContasBancaria->Locate(QStringLiteral("CODCEDENTE"), codCedente)) {
    CaixaAviso(kContaNaoEncontrada);
    return;
  }
  if (const QString vazia = ColunaVazia(a, kColunasConta, codigo, vencimento);
      !vazia.isEmpty()) {
    CaixaAviso(vazia);
    return;
  }
  if (!CaixaConfirma(kConfirmaImpressao)) return;

  // Timer ticks and the update check may have run while the box was open:
  // position the rows again before reading them.
  if (!a.qContribuicoes->Locate(kChaveContribuicao, chave)) {
    CaixaAviso(kContribuicaoNaoGerada);
    return;
  }
  if (!a.qContasBancaria->Locate(QStringLiteral("CODCEDENTE"), codCedente)) {
    CaixaAviso(kContaNaoEncontrada);
    return;
  }
  CobBoleto1->Banco()->SetTipoCobranca(cobSicred);
  PreencherCedente();

  CobBoleto1->ListadeBoletos()->Clear();
  a.qrCidades->Locate(QStringLiteral("CODIGO"), Campo(a.qrEmpresas, "CODCIDADE").AsFloat());
  TCobTitulo* titulo = CobBoleto1->CriarTituloNaLista();
  PreencherTitulo(titulo);

  CobBoleto1->Imprimir();

  EditCNPJ->clear();
  LabelEmpresa->clear();
  PainelContribuicao->setEnabled(false);
  EditCNPJ->setFocus();
}

void TFormPrin::PreencherCedente() {
  const TSqlQuery* conta = fArquivos->qContasBancaria;
  const TSqlQuery* sindicato = fArquivos->qSindicato;
  TCobCedente* cedente = CobBoleto1->Cedente();

  // The names cross on purpose: the union's table keeps Sicredi's 5-digit
  // beneficiary code in CONVENIO and the account's own key in CODCEDENTE.
  // Do not swap them back.
  cedente->SetCodigoCedente(Texto(conta, "CONVENIO"));
  cedente->SetConvenio(cob::FormatFloat(QStringLiteral("0"), Campo(conta, "CODCEDENTE").AsFloat()));
  CobBoletoFCReport1->SetDirLogo(TCobBoletoFCClass::PastaPrograma());

  cedente->SetLogradouro(Texto(sindicato, "ENDERECO"));
  cedente->SetNumeroRes(Texto(sindicato, "NUMEROEND"));
  cedente->SetBairro(Texto(sindicato, "BAIRRO"));
  cedente->SetCidade(Texto(sindicato, "CIDADE"));
  cedente->SetUF(Texto(sindicato, "ESTADO"));
  cedente->SetCEP(Texto(sindicato, "CEP"));

  cedente->SetAgencia(Texto(conta, "AGENCIA"));
  cedente->SetAgenciaDigito(Texto(conta, "DIGAGENCIA"));
  cedente->SetConta(Texto(conta, "CONTA"));
  cedente->SetContaDigito(Texto(conta, "DIGCONTA"));
  cedente->SetNome(Texto(conta, "TITULAR"));
  cedente->SetCNPJCPF(Texto(conta, "CNPJAGENCIA"));
}

void TFormPrin::PreencherTitulo(TCobTitulo* ATitulo) {
  const TSqlQuery* conta = fArquivos->qContasBancaria;
  const TSqlQuery* contribuicao = fArquivos->qContribuicoes;
  const TSqlQuery* empresa = fArquivos->qrEmpresas;
  const cob::Money valor = EditValor->Value();
  const cob::TDateTime vencimento = Campo(contribuicao, "DATACOBRANCA").AsDateTime();

  ATitulo->SetLocalPagamento(Texto(conta, "LOCALPAGTO"));
  ATitulo->SetVencimento(vencimento);
  ATitulo->SetDataDocumento(cob::Date());
  ATitulo->SetNumeroDocumento(
      cob::FormatFloat(QStringLiteral("000000"), Campo(contribuicao, "NUMERODOC").AsFloat()));
  ATitulo->SetCarteira(Texto(conta, "CARTEIRA"));
  ATitulo->SetEspecieDoc(QStringLiteral("DM"));
  ATitulo->SetAceite(atNao);
  ATitulo->SetDataProcessamento(cob::Now());
  ATitulo->SetNossoNumero(Texto(contribuicao, "NOSSONUMERO"));
  ATitulo->SetValorMoraJuros(valor.ToDouble() * Campo(conta, "PERCMORA").AsFloat() / 100);
  ATitulo->SetCodigoMoraJuros(cjValorDia);
  ATitulo->SetDataMoraJuros(cob::IncDay(vencimento));
  ATitulo->SetValorDesconto(cob::Money());
  ATitulo->SetValorAbatimento(cob::Money());
  ATitulo->SetDataDesconto(0);
  ATitulo->SetDataAbatimento(0);
  ATitulo->SetDataProtesto(0);
  ATitulo->SetPercentualMulta(Campo(conta, "PERCMULTA").AsFloat());
  ATitulo->SetInstrucao1(QStringLiteral("00"));
  ATitulo->SetInstrucao2(QStringLiteral("00"));
  ATitulo->setValorDocumento(valor);

  const bool odontologico = Texto(contribuicao, "TIPOCONTRIBUICAO") == QLatin1String("0");
  ATitulo->Mensagem() = cob::SplitLines(Texto(conta, odontologico ? "OBSERVACOES1" : "OBSERVACOES"));
  ATitulo->Mensagem() << QStringLiteral("Escritorio: ") +
                             cob::FormatFloat(QStringLiteral("0000"), Campo(empresa, "CONTABILIDADE").AsFloat()) +
                             QStringLiteral(" Empresa: ") +
                             cob::FormatFloat(QStringLiteral("0000"), Campo(empresa, "MATRICULA").AsFloat());

  TCobSacado* sacado = ATitulo->Sacado();
  sacado->SetNomeSacado(Texto(empresa, "RAZAOSOCIAL").left(40));
  sacado->SetCNPJCPF(cob::OnlyNumber(Texto(empresa, "CNPJ")));
  sacado->SetLogradouro(Texto(empresa, "ENDERECO"));
  sacado->SetBairro(Texto(empresa, "BAIRRO").left(15));
  sacado->SetCidade(Texto(fArquivos->qrCidades, "NOME").left(15));
  sacado->SetUF(QStringLiteral("SP"));
  sacado->SetCEP(SoNumero(Texto(empresa, "CEP"), 8));
  // A payer registered by CPF is a person: the slip and the files show its
  // document as a CPF.
  sacado->SetPessoa(sacado->CNPJCPF().size() == 11 ? pFisica : pJuridica);
}
