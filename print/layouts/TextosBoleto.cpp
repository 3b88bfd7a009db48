/*
 * Builds the strings and text parts that boleto bands print: the bank number and the bank's fields
 * for a title, document labels, the beneficiary, payer and guarantor lines, and dates and money.
 * Address lines go through EnderecoEmPartes, which joins the non-blank pieces and merges
 * neighbours that share a keep class, so a fixed box shortens them in a set order. Partes splits a
 * finished line at anchor strings searched from its end, and NomeComDocumento uses it so that a
 * name gives before its document.
 */
#include "print/layouts/TextosBoleto.h"

#include "boleto/banco/CobBanco.h"
#include "boleto/base/BrFormat.h"
#include "boleto/base/CobValidador.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "print/report/ReportElement.h"

#include <iterator>
#include <vector>

namespace cob::layouts {

// A check digit above 9 prints as "X"; 1 and 5 give "001-5".
QString NumeroBanco(int ANumero, int ADigito) {
  return IntToStrZero(ANumero, 3) + QLatin1Char('-') +
         (ADigito > 9 ? QStringLiteral("X") : QString::number(ADigito));
}

TCamposBanco CamposBancoSemBarras(TCobBanco& ABanco, TCobTitulo& ATitulo) {
  TCamposBanco campos;
  campos.numeroBanco = NumeroBanco(ABanco.Numero(), ABanco.Digito());
  // CamposBanco starts from this, so both variants fill these three fields from the same facade
  // calls.
  campos.nossoNumero = ABanco.MontarCampoNossoNumero(&ATitulo);
  campos.codigoCedente = ABanco.MontarCampoCodigoCedente(&ATitulo);
  campos.carteira = ABanco.MontarCampoCarteira(&ATitulo);
  return campos;
}

TCamposBanco CamposBanco(TCobBanco& ABanco, TCobTitulo& ATitulo) {
  TCamposBanco campos = CamposBancoSemBarras(ABanco, ATitulo);
  // The digitable line is built from this barcode, so the barcode must be asked for first.
  campos.codigoBarras = ABanco.MontarCodigoBarras(&ATitulo);
  campos.linhaDigitavel = ABanco.MontarLinhaDigitavel(campos.codigoBarras, &ATitulo);
  return campos;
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

namespace {

// How long each kind of address piece holds out, by TPedacoEndereco.
constexpr int kMantemPedaco[] = {
    report::kpCutFirst,  // peRua
    report::kpCutNext,   // peBairro
    report::kpKeep,      // peCidade
    report::kpKeepLast,  // peUF
    report::kpKeepLast,  // peCEP
    report::kpKeep,      // peFone
};
// Indexed by TPedacoEndereco: adding a kind without a row here fails to compile.
static_assert(std::size(kMantemPedaco) == kPedacosEndereco);

}  // namespace

report::TTextParts EnderecoEmPartes(std::initializer_list<TParteEndereco> APartes) {
  report::TTextParts partes;
  for (const TParteEndereco& parte : APartes) {
    const QString valor = parte.valor.trimmed();
    // Control characters print as blanks: a value of nothing else is empty.
    if (report::PrintedLine(valor, false).trimmed().isEmpty()) continue;
    // The first piece printed drops its separator, so with a blank street part "Centro" prints
    // instead of " - Centro".
    const QString texto = (partes.empty() ? QString() : parte.separador) + parte.rotulo + valor;
    const int mantem = kMantemPedaco[parte.pedaco];
    // Pieces that hold out alike merge into one part: street, number and complement, all peRua,
    // become one part such as "Rua A 10 Casa".
    if (!partes.empty() && partes.back().keep == mantem)
      partes.back().text += texto;
    else
      partes.push_back({texto, mantem});
  }
  return partes;
}

namespace {

template <typename T>
report::TTextParts Endereco(const T& A) {
  // Shared by the payer and the guarantor, whose types both have these accessors.
  return EnderecoEmPartes({{peRua, {}, A.Logradouro()},
                           {peRua, QStringLiteral(" "), A.Numero()},
                           {peRua, QStringLiteral(" "), A.Complemento()},
                           {peBairro, QStringLiteral(" - "), A.Bairro()},
                           {peCidade, QStringLiteral(", "), A.Cidade()},
                           {peUF, QStringLiteral(" / "), A.UF()},
                           {peCEP, QStringLiteral(" - "), A.CEP()}});
}

}  // namespace

QString FormatarCNPJouCPF(const QString& ADocumento) {
  // Any punctuation is stripped first: "123.456" gives 6 digits, which are zero-filled to
  // 00000123456 and formatted as a CPF; 15 digits keep their first 11.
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

report::TTextParts Partes(const QString& ATexto, int AInicio,
                          std::initializer_list<std::pair<QString, int>> AAncoras) {
  std::vector<std::pair<qsizetype, int>> cortes;  // where each part starts, from the last
  qsizetype fim = ATexto.size();
  // Anchors are walked from the last one, and fim moves back to each cut, so every anchor is
  // searched only before the part opened by the anchor after it.
  for (auto ancora = std::rbegin(AAncoras); ancora != std::rend(AAncoras); ++ancora) {
    if (ancora->first.isEmpty() || fim <= 0) continue;
    // lastIndexOf from fim - 1 can return a match that starts before fim but runs past it; the
    // loop below steps back until a match ends at or before fim.
    qsizetype em = ATexto.lastIndexOf(ancora->first, fim - 1);
    while (em > 0 && em + ancora->first.size() > fim) em = ATexto.lastIndexOf(ancora->first, em - 1);
    // If the anchor is not found, or only an overrunning match at 0 is, no part opens. Otherwise
    // the cut moves back over the blanks and signs before the anchor: in "Loja X - CNPJ: 1" it
    // falls at the blank after "X", which gives "Loja X" and " - CNPJ: 1".
    if (em < 0 || em + ancora->first.size() > fim) continue;
    while (em > 0 && !ATexto.at(em - 1).isLetterOrNumber()) --em;
    cortes.push_back({em, ancora->second});
    fim = em;
  }
  report::TTextParts partes;
  qsizetype de = 0;
  int manter = AInicio;
  // Cuts are replayed from the start of the text. A cut at de adds no empty part, but its keep
  // still applies to the text after it.
  for (auto corte = cortes.rbegin(); corte != cortes.rend(); ++corte) {
    if (corte->first > de) partes.push_back({ATexto.mid(de, corte->first - de), manter});
    de = corte->first;
    manter = corte->second;
  }
  // A last part is always added, even for an empty text, so the result is never empty.
  partes.push_back({ATexto.mid(de), manter});
  return partes;
}

report::TTextParts NomeComDocumento(const QString& ATexto, const QString& ARotulo) {
  // The name before the label is cut first; the label and the number after it hold out last.
  return Partes(ATexto, report::kpCutFirst, {{ARotulo, report::kpKeepLast}});
}

report::TTextParts PartesEnderecoSacado(const TCobSacado& ASacado) { return Endereco(ASacado); }

report::TTextParts PartesEnderecoAvalista(const TCobSacadoAvalista& AAvalista) { return Endereco(AAvalista); }

report::TTextParts PartesLinhaCedente(const TCobCedente& ACedente) {
  return NomeComDocumento(LinhaCedente(ACedente), RotuloDocumento(ACedente.TipoInscricao()));
}

report::TTextParts PartesEnderecoCedente(const TCobCedente& ACedente) {
  // Unlike the payer's address, the number follows the street after a comma with no blank, and the
  // phone carries its "Fone: " label.
  return EnderecoEmPartes({{peRua, {}, ACedente.Logradouro()},
                           {peRua, QStringLiteral(","), ACedente.NumeroRes()},
                           {peRua, QStringLiteral(" "), ACedente.Complemento()},
                           {peBairro, QStringLiteral(" "), ACedente.Bairro()},
                           {peCidade, QStringLiteral(", "), ACedente.Cidade()},
                           {peUF, QStringLiteral("/"), ACedente.UF()},
                           {peCEP, QStringLiteral(" "), ACedente.CEP()},
                           {peFone, QStringLiteral(" "), ACedente.Telefone(), QStringLiteral("Fone: ")}});
}

report::TTextParts PartesLinhaAvalista(const TCobSacadoAvalista& AAvalista) {
  return NomeComDocumento(LinhaAvalista(AAvalista), RotuloDocumento(AAvalista.Pessoa()));
}

report::TTextParts PartesLinhaEnderecoAvalista(const TCobSacadoAvalista& AAvalista) {
  // Checked here because the guarantor's address pieces alone would still print without a name.
  if (AAvalista.NomeAvalista().isEmpty()) return {};
  return PartesEnderecoAvalista(AAvalista);
}

void Acrescentar(report::TTextParts& AEm, const QString& ASeparador, report::TTextParts AParte) {
  // An empty list gets one empty kpKeep part so the separator still lands. AParte is taken by
  // value, so the caller's list is not changed.
  if (AParte.empty()) AParte.push_back({QString(), report::kpKeep});
  AParte.front().text.prepend(ASeparador);
  AEm.insert(AEm.end(), AParte.begin(), AParte.end());
}

QString Data(TDateTime AData) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), AData); }

QString Dinheiro(Money AValor) { return FormatFloatBr(AValor, QStringLiteral(",0.00")); }

}  // namespace cob::layouts
