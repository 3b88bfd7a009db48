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
  return ATitulo.Vencimento() > 0 ? Data(ATitulo.Vencimento()) : QString();
}

QString DataProcessamentoOuHoje(const TCobTitulo& ATitulo) {
  return Data(ATitulo.DataProcessamento() == 0 ? cob::Date() : ATitulo.DataProcessamento());
}

QString ValorOuVazio(Money AValor) { return AValor > Money() ? Dinheiro(AValor) : QString(); }

QString EspecieMoeda(const TCobTitulo& ATitulo) {
  return ATitulo.EspecieMod().trimmed().isEmpty() ? QStringLiteral("R$") : ATitulo.EspecieMod();
}

QString NumeroParcela(int ANumero) { return IntToStrZero(ANumero, 3); }

namespace {
bool SemParcelas(const TCobTitulo& ATitulo) { return ATitulo.Parcela() <= 0 && ATitulo.TotalParcelas() <= 0; }
}  // namespace

QString ParcelaComBarra(const TCobTitulo& ATitulo) {
  return SemParcelas(ATitulo) ? QString() : NumeroParcela(ATitulo.Parcela()) + QStringLiteral(" /");
}

QString TotalDeParcelas(const TCobTitulo& ATitulo) {
  return SemParcelas(ATitulo) ? QString() : NumeroParcela(ATitulo.TotalParcelas());
}

QString EnderecoCedenteEmLinha(const TCobCedente& ACedente) {
  const QString blank = QStringLiteral(" ");
  return JuntarEndereco({{blank, ACedente.Logradouro()},
                         {blank, ACedente.NumeroRes()},
                         {blank, ACedente.Complemento()},
                         {blank, ACedente.Bairro()},
                         {blank, ACedente.Cidade()},
                         {blank, ACedente.UF()},
                         {blank, ACedente.CEP()}});
}

QString EnderecoCedenteComCEP(const TCobCedente& ACedente) {
  return JuntarEndereco({{{}, ACedente.Logradouro()},
                         {QStringLiteral(" "), ACedente.NumeroRes()},
                         {QStringLiteral(" "), ACedente.Complemento()},
                         {QStringLiteral("  "), ACedente.CEP(), QStringLiteral("CEP: ")},
                         {QStringLiteral(",  "), ACedente.Bairro()},
                         {QStringLiteral(", "), ACedente.Cidade()},
                         {QStringLiteral(" "), ACedente.UF()}});
}

QString RuaCedente(const TCobCedente& ACedente) {
  return JuntarEndereco({{{}, ACedente.Logradouro()},
                         {QStringLiteral(" "), ACedente.NumeroRes()},
                         {QStringLiteral(" "), ACedente.Complemento()}});
}

QString CidadeCedente(const TCobCedente& ACedente, const QString& ASeparadorUF) {
  return JuntarEndereco({{{}, ACedente.CEP(), QStringLiteral("CEP: ")},
                         {QStringLiteral(", "), ACedente.Bairro()},
                         {QStringLiteral(", "), ACedente.Cidade()},
                         {ASeparadorUF, ACedente.UF()}});
}

QString LinhaSacadoComDocumento(const TCobSacado& ASacado) {
  const QString rotulo = ASacado.Pessoa() == pJuridica ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ");
  return ASacado.NomeSacado() + QStringLiteral("  ") + rotulo + FormatarCNPJouCPF(ASacado.CNPJCPF());
}

QString RuaSacado(const TCobSacado& ASacado) {
  return JuntarEndereco({{{}, ASacado.Logradouro()},
                         {QStringLiteral(" "), ASacado.Numero()},
                         {QStringLiteral(" "), ASacado.Complemento()}});
}

QString CidadeSacado(const TCobSacado& ASacado, const QString& ASeparadorUF) {
  return JuntarEndereco({{{}, ASacado.CEP(), QStringLiteral("CEP: ")},
                         {QStringLiteral(", "), ASacado.Bairro()},
                         {QStringLiteral(", "), ASacado.Cidade()},
                         {ASeparadorUF, ASacado.UF()}});
}

QString EnderecoSacadoComCEP(const TCobSacado& ASacado) {
  return JuntarEndereco({{{}, RuaSacado(ASacado)},
                         {QStringLiteral("  "), ASacado.CEP(), QStringLiteral("CEP: ")},
                         {QStringLiteral(", "), ASacado.Bairro()},
                         {QStringLiteral(", "), ASacado.Cidade()},
                         {QStringLiteral(" "), ASacado.UF()}});
}

report::TTextParts PartesEnderecoCedenteEmLinha(const TCobCedente& ACedente) {
  return EnderecoEmPartes(EnderecoCedenteEmLinha(ACedente), ACedente.Bairro(), ACedente.Cidade(), ACedente.UF(),
                          ACedente.CEP());
}

report::TTextParts PartesEnderecoCedenteComCEP(const TCobCedente& ACedente) {
  const QString& fixo = ACedente.Cidade().isEmpty() ? ACedente.UF() : ACedente.Cidade();
  return Partes(EnderecoCedenteComCEP(ACedente), report::kpCutFirst,
                {{QStringLiteral("CEP: "), report::kpKeep}, {ACedente.Bairro(), report::kpCutNext}, {fixo, report::kpKeep}});
}

report::TTextParts PartesLinhaSacadoComDocumento(const TCobSacado& ASacado) {
  const QString rotulo = ASacado.Pessoa() == pJuridica ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ");
  return NomeComDocumento(LinhaSacadoComDocumento(ASacado), rotulo);
}

report::TTextParts PartesCidadeSacado(const TCobSacado& ASacado, const QString& ASeparadorUF) {
  const QString& fixo = ASacado.Cidade().isEmpty() ? ASacado.UF() : ASacado.Cidade();
  return Partes(CidadeSacado(ASacado, ASeparadorUF), report::kpKeep,
                {{ASacado.Bairro(), report::kpCutFirst}, {fixo, report::kpKeep}});
}

QString CarteiraReciboTopo(const TCobTitulo& ATitulo, int ANumeroBanco, const QString& AModalidade) {
  constexpr int kBancoDoBrasil = 1;
  if (ANumeroBanco != kBancoDoBrasil || AModalidade.trimmed().isEmpty()) return ATitulo.Carteira();
  return ATitulo.Carteira() + QLatin1Char('/') + QString::number(StrToIntDef(AModalidade, 0));
}

const QStringList& ReconstruirInstrucoes(TCobBoletoFCReportFr& AForm, TCobTitulo& ATitulo) {
  QStringList& mensagem = AForm.MensagemPadrao();
  mensagem = ATitulo.Mensagem();
  AForm.CobBoleto()->AdicionarMensagensPadroes(&ATitulo, mensagem);
  return mensagem;
}

void CarregaLogoEmpresa(const TCobTitulo& ATitulo, report::TReportElement& AImagem) {
  TCobPictureImagem picture;
  picture.SetImagem(AImagem.Image());
  ATitulo.CarregaLogoEmp(picture);
  AImagem.SetImage(picture.Imagem());
}

}  // namespace cob::layouts
