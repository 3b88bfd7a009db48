/*
 * Formats a title's dates, amounts, currency and instalments for the other layouts, and builds the
 * beneficiary's and payer's address and name lines in the piece orders those layouts print. It
 * also fills form state: the instruction lines kept in the form, and an image element with the
 * company logo. Every address builder goes through EnderecoEmPartes, so blank pieces drop out with
 * their separators and labels, and each piece keeps the cut order of its kind even when the CEP is
 * printed before the district.
 */
#include "print/layouts/TextosTitulo.h"

#include "boleto/base/BrFormat.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/CobPictureImagem.h"
#include "print/layouts/TextosBoleto.h"

namespace cob::layouts {

QString VencimentoOuVazio(const TCobTitulo& ATitulo) {
  // Only a positive due date is formatted; 0 or a negative one leaves the field blank.
  return ATitulo.Vencimento() > 0 ? Data(ATitulo.Vencimento()) : QString();
}

QString DataProcessamentoOuHoje(const TCobTitulo& ATitulo) {
  // A zero processing date falls back to cob::Date(), so this field is never blank.
  return Data(ATitulo.DataProcessamento() == 0 ? cob::Date() : ATitulo.DataProcessamento());
}

// Compared with a default Money, so zero and negative amounts both print blank.
QString ValorOuVazio(Money AValor) { return AValor > Money() ? Dinheiro(AValor) : QString(); }

QString EspecieMoeda(const TCobTitulo& ATitulo) {
  // The blank test trims the value, but a non-blank value is returned as stored, surrounding
  // blanks included.
  return ATitulo.EspecieMod().trimmed().isEmpty() ? QStringLiteral("R$") : ATitulo.EspecieMod();
}

QString NumeroParcela(int ANumero) { return IntToStrZero(ANumero, 3); }

namespace {
// True only when both numbers are 0 or less: instalment 0 of 12 still prints "000 /" and "012".
bool SemParcelas(const TCobTitulo& ATitulo) { return ATitulo.Parcela() <= 0 && ATitulo.TotalParcelas() <= 0; }
}  // namespace

QString ParcelaComBarra(const TCobTitulo& ATitulo) {
  return SemParcelas(ATitulo) ? QString() : NumeroParcela(ATitulo.Parcela()) + QStringLiteral(" /");
}

QString TotalDeParcelas(const TCobTitulo& ATitulo) {
  return SemParcelas(ATitulo) ? QString() : NumeroParcela(ATitulo.TotalParcelas());
}

report::TTextParts PartesEnderecoCedenteEmLinha(const TCobCedente& ACedente) {
  const QString blank = QStringLiteral(" ");
  return EnderecoEmPartes({{peRua, blank, ACedente.Logradouro()},
                           {peRua, blank, ACedente.NumeroRes()},
                           {peRua, blank, ACedente.Complemento()},
                           {peBairro, blank, ACedente.Bairro()},
                           {peCidade, blank, ACedente.Cidade()},
                           {peUF, blank, ACedente.UF()},
                           {peCEP, blank, ACedente.CEP()}});
}

report::TTextParts PartesEnderecoCedenteComCEP(const TCobCedente& ACedente) {
  // The CEP follows the street here but still holds out as a CEP, so a short box shortens the
  // street, district and city before it.
  return EnderecoEmPartes({{peRua, {}, ACedente.Logradouro()},
                           {peRua, QStringLiteral(" "), ACedente.NumeroRes()},
                           {peRua, QStringLiteral(" "), ACedente.Complemento()},
                           {peCEP, QStringLiteral("  "), ACedente.CEP(), QStringLiteral("CEP: ")},
                           {peBairro, QStringLiteral(",  "), ACedente.Bairro()},
                           {peCidade, QStringLiteral(", "), ACedente.Cidade()},
                           {peUF, QStringLiteral(" "), ACedente.UF()}});
}

report::TTextParts PartesRuaCedente(const TCobCedente& ACedente) {
  return EnderecoEmPartes({{peRua, {}, ACedente.Logradouro()},
                           {peRua, QStringLiteral(" "), ACedente.NumeroRes()},
                           {peRua, QStringLiteral(" "), ACedente.Complemento()}});
}

report::TTextParts PartesCidadeCedente(const TCobCedente& ACedente, const QString& ASeparadorUF) {
  // The CEP opens this line, so it has no separator; when the CEP is blank the district comes
  // first and its ", " is dropped.
  return EnderecoEmPartes({{peCEP, {}, ACedente.CEP(), QStringLiteral("CEP: ")},
                           {peBairro, QStringLiteral(", "), ACedente.Bairro()},
                           {peCidade, QStringLiteral(", "), ACedente.Cidade()},
                           {peUF, ASeparadorUF, ACedente.UF()}});
}

QString LinhaSacadoComDocumento(const TCobSacado& ASacado) {
  // Any kind other than pJuridica gets "CPF: ", unlike RotuloDocumento, which gives "DOC.: " for
  // other kinds.
  const QString rotulo = ASacado.Pessoa() == pJuridica ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ");
  return ASacado.NomeSacado() + QStringLiteral("  ") + rotulo + FormatarCNPJouCPF(ASacado.CNPJCPF());
}

report::TTextParts PartesLinhaSacadoComDocumento(const TCobSacado& ASacado) {
  const QString rotulo = ASacado.Pessoa() == pJuridica ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ");
  // The same label serves as the anchor. The cut steps back over the two blanks before it, so the
  // name alone forms the first part and is cut first.
  return NomeComDocumento(LinhaSacadoComDocumento(ASacado), rotulo);
}

report::TTextParts PartesRuaSacado(const TCobSacado& ASacado) {
  return EnderecoEmPartes({{peRua, {}, ASacado.Logradouro()},
                           {peRua, QStringLiteral(" "), ASacado.Numero()},
                           {peRua, QStringLiteral(" "), ASacado.Complemento()}});
}

report::TTextParts PartesCidadeSacado(const TCobSacado& ASacado, const QString& ASeparadorUF) {
  return EnderecoEmPartes({{peCEP, {}, ASacado.CEP(), QStringLiteral("CEP: ")},
                           {peBairro, QStringLiteral(", "), ASacado.Bairro()},
                           {peCidade, QStringLiteral(", "), ASacado.Cidade()},
                           {peUF, ASeparadorUF, ASacado.UF()}});
}

report::TTextParts PartesEnderecoSacadoComCEP(const TCobSacado& ASacado) {
  // The same order as PartesEnderecoSacado's pieces with the CEP moved after the street, and only
  // one blank after the district's comma, unlike the beneficiary's version.
  return EnderecoEmPartes({{peRua, {}, ASacado.Logradouro()},
                           {peRua, QStringLiteral(" "), ASacado.Numero()},
                           {peRua, QStringLiteral(" "), ASacado.Complemento()},
                           {peCEP, QStringLiteral("  "), ASacado.CEP(), QStringLiteral("CEP: ")},
                           {peBairro, QStringLiteral(", "), ASacado.Bairro()},
                           {peCidade, QStringLiteral(", "), ASacado.Cidade()},
                           {peUF, QStringLiteral(" "), ASacado.UF()}});
}

QString CarteiraReciboTopo(const TCobTitulo& ATitulo, int ANumeroBanco, const QString& AModalidade) {
  constexpr int kBancoDoBrasil = 1;
  // Bank 1 with wallet "17" and modality "19" gives "17/19"; any other bank, or a blank modality,
  // gives the wallet alone.
  if (ANumeroBanco != kBancoDoBrasil || AModalidade.trimmed().isEmpty()) return ATitulo.Carteira();
  return ATitulo.Carteira() + QLatin1Char('/') + QString::number(StrToIntDef(AModalidade, 0));
}

const QStringList& ReconstruirInstrucoes(TCobBoletoFCReportFr& AForm, TCobTitulo& ATitulo) {
  // Writes into the form's own list, so each call replaces the previous title's lines and the
  // returned reference refers to that list. The title's lines go in first, and the component then
  // adds its standard messages to the same list.
  QStringList& mensagem = AForm.MensagemPadrao();
  mensagem = ATitulo.Mensagem();
  AForm.CobBoleto()->AdicionarMensagensPadroes(&ATitulo, mensagem);
  return mensagem;
}

void CarregaLogoEmpresa(const TCobTitulo& ATitulo, report::TReportElement& AImagem) {
  TCobPictureImagem picture;
  // The picture starts from the element's current image and is always written back, so a title
  // that loads no logo leaves the element showing what it had.
  picture.SetImagem(AImagem.Image());
  ATitulo.CarregaLogoEmp(picture);
  AImagem.SetImage(picture.Imagem());
}

}  // namespace cob::layouts
