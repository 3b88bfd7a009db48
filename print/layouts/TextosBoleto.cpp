#include "print/layouts/TextosBoleto.h"

#include "boleto/base/BrFormat.h"
#include "boleto/base/CobValidador.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"

#include <iterator>
#include <vector>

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

report::TTextParts Partes(const QString& ATexto, int AInicio,
                          std::initializer_list<std::pair<QString, int>> AAncoras) {
  std::vector<std::pair<qsizetype, int>> cortes;  // where each part starts, from the last
  qsizetype fim = ATexto.size();
  for (auto ancora = std::rbegin(AAncoras); ancora != std::rend(AAncoras); ++ancora) {
    if (ancora->first.isEmpty() || fim <= 0) continue;
    qsizetype em = ATexto.lastIndexOf(ancora->first, fim - 1);
    while (em > 0 && em + ancora->first.size() > fim) em = ATexto.lastIndexOf(ancora->first, em - 1);
    if (em < 0 || em + ancora->first.size() > fim) continue;
    while (em > 0 && !ATexto.at(em - 1).isLetterOrNumber()) --em;
    cortes.push_back({em, ancora->second});
    fim = em;
  }
  report::TTextParts partes;
  qsizetype de = 0;
  int manter = AInicio;
  for (auto corte = cortes.rbegin(); corte != cortes.rend(); ++corte) {
    if (corte->first > de) partes.push_back({ATexto.mid(de, corte->first - de), manter});
    de = corte->first;
    manter = corte->second;
  }
  partes.push_back({ATexto.mid(de), manter});
  return partes;
}

report::TTextParts NomeComDocumento(const QString& ATexto, const QString& ARotulo) {
  return Partes(ATexto, report::kpCutFirst, {{ARotulo, report::kpKeepLast}});
}

report::TTextParts EnderecoEmPartes(const QString& ATexto, const QString& ABairro, const QString& ACidade,
                                    const QString& AUF, const QString& ACEP) {
  // A city too long for the box is shortened before its state and CEP; an
  // empty city opens no part, so the state (or the CEP) then follows the
  // district.
  const QString& estado = !AUF.isEmpty() ? AUF : ACEP;
  return Partes(ATexto, report::kpCutFirst,
                {{ABairro, report::kpCutNext}, {ACidade, report::kpKeep}, {estado, report::kpKeepLast}});
}

report::TTextParts PartesEnderecoSacado(const TCobSacado& ASacado) {
  return EnderecoEmPartes(EnderecoSacado(ASacado), ASacado.Bairro(), ASacado.Cidade(), ASacado.UF(), ASacado.CEP());
}

report::TTextParts PartesEnderecoAvalista(const TCobSacadoAvalista& AAvalista) {
  return EnderecoEmPartes(EnderecoAvalista(AAvalista), AAvalista.Bairro(), AAvalista.Cidade(), AAvalista.UF(),
                          AAvalista.CEP());
}

report::TTextParts PartesLinhaCedente(const TCobCedente& ACedente) {
  return NomeComDocumento(LinhaCedente(ACedente), RotuloDocumento(ACedente.TipoInscricao()));
}

report::TTextParts PartesEnderecoCedente(const TCobCedente& ACedente) {
  return EnderecoEmPartes(EnderecoCedente(ACedente), ACedente.Bairro(), ACedente.Cidade(), ACedente.UF(),
                          ACedente.CEP());
}

report::TTextParts PartesLinhaAvalista(const TCobSacadoAvalista& AAvalista) {
  return NomeComDocumento(LinhaAvalista(AAvalista), RotuloDocumento(AAvalista.Pessoa()));
}

report::TTextParts PartesLinhaEnderecoAvalista(const TCobSacadoAvalista& AAvalista) {
  if (AAvalista.NomeAvalista().isEmpty()) return {};
  return PartesEnderecoAvalista(AAvalista);
}

void Acrescentar(report::TTextParts& AEm, const QString& ASeparador, report::TTextParts AParte) {
  if (AParte.empty()) AParte.push_back({QString(), report::kpKeep});
  AParte.front().text.prepend(ASeparador);
  AEm.insert(AEm.end(), AParte.begin(), AParte.end());
}

QString Data(TDateTime AData) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), AData); }

QString Dinheiro(Money AValor) { return FormatFloatBr(AValor, QStringLiteral(",0.00")); }

}  // namespace cob::layouts
