#include "print/layouts/TextosBoleto.h"

#include "boleto/base/BrFormat.h"
#include "boleto/base/CobValidador.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

namespace cob::layouts {

QString NumeroBanco(int ANumero, int ADigito) {
  return IntToStrZero(ANumero, 3) + QLatin1Char('-') +
         (ADigito > 9 ? QStringLiteral("X") : QString::number(ADigito));
}

QString RotuloDocumento(TCobPessoa APessoa) {
  switch (APessoa) {
    case pFisica: return QStringLiteral("CPF: ");
    case pJuridica: return QStringLiteral("CNPJ: ");
    default: return QStringLiteral("DOC.: ");
  }
}

QString LinhaCedente(const TCobCedente& ACedente) {
  return ACedente.Nome() + QStringLiteral(" - ") + RotuloDocumento(ACedente.TipoInscricao()) + ACedente.CNPJCPF();
}

QString JuntarEndereco(std::initializer_list<TParteEndereco> APartes) {
  QString linha;
  for (const TParteEndereco& parte : APartes) {
    const QString valor = parte.valor.trimmed();
    if (valor.isEmpty()) continue;
    if (!linha.isEmpty()) linha += parte.separador;
    linha += parte.rotulo + valor;
  }
  return linha;
}

QString EnderecoCedente(const TCobCedente& ACedente) {
  return JuntarEndereco({{{}, ACedente.Logradouro()},
                         {QStringLiteral(","), ACedente.NumeroRes()},
                         {QStringLiteral(" "), ACedente.Complemento()},
                         {QStringLiteral(" "), ACedente.Bairro()},
                         {QStringLiteral(", "), ACedente.Cidade()},
                         {QStringLiteral("/"), ACedente.UF()},
                         {QStringLiteral(" "), ACedente.CEP()},
                         {QStringLiteral(" "), ACedente.Telefone(), QStringLiteral("Fone: ")}});
}

namespace {

template <typename T>
QString Endereco(const T& A) {
  return JuntarEndereco({{{}, A.Logradouro()},
                         {QStringLiteral(" "), A.Numero()},
                         {QStringLiteral(" "), A.Complemento()},
                         {QStringLiteral(" - "), A.Bairro()},
                         {QStringLiteral(", "), A.Cidade()},
                         {QStringLiteral(" / "), A.UF()},
                         {QStringLiteral(" - "), A.CEP()}});
}

}  // namespace

QString EnderecoSacado(const TCobSacado& ASacado) { return Endereco(ASacado); }
QString EnderecoAvalista(const TCobSacadoAvalista& AAvalista) { return Endereco(AAvalista); }

QString FormatarCNPJouCPF(const QString& ADocumento) {
  const QString digitos = OnlyNumber(ADocumento);
  if (digitos.isEmpty()) return QString();
  if (digitos.size() == 14) return FormatarCNPJ(digitos);
  return FormatarCPF(digitos.size() > 11 ? digitos.left(11) : PadLeft(digitos, 11, QLatin1Char('0')));
}

QString LinhaAvalista(const TCobSacadoAvalista& AAvalista) {
  if (AAvalista.NomeAvalista().isEmpty()) return QString();
  return AAvalista.NomeAvalista() + QStringLiteral(" - ") + RotuloDocumento(AAvalista.Pessoa()) + QLatin1Char(' ') +
         FormatarCNPJouCPF(AAvalista.CNPJCPF());
}

QString LinhaEnderecoAvalista(const TCobSacadoAvalista& AAvalista) {
  if (AAvalista.NomeAvalista().isEmpty()) return QString();
  return EnderecoAvalista(AAvalista);
}

QString Data(TDateTime AData) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), AData); }

QString Dinheiro(Money AValor) { return FormatFloatBr(AValor, QStringLiteral(",0.00")); }

}  // namespace cob::layouts
