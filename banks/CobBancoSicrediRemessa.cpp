// What Sicredi's two remittance layouts share beyond their records: the
// movement code of a title's occurrence kind and the beneficiary's PIX
// key.
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "banks/CobBancoSicredi.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"

namespace {

// The kinds of a new title: a registration, direct or hybrid (boleto and
// PIX), all of them entries to the bank.
constexpr TCobTipoOcorrencia kEntradas[] = {toRemessaRegistrar, toRemessaRegistrarDireta, toRemessaHibrido};

// Kinds without a code of their own whose instruction the bank knows under
// a kind of the tables, with the bank's name for it. A pair is named only
// where the layout's table holds the kind to use (and, for a type C title,
// only when its code is one that title takes).
struct TEquivalente {
  TCobTipoOcorrencia Tipo;
  TCobTipoOcorrencia Usar;
  const char* NoBanco;
};
constexpr TEquivalente kEquivalentes[] = {
    {toRemessaSustarProtestoBaixarTitulo, toRemessaCancelarInstrucaoProtestoBaixa, "Sustar protesto e baixar título"},
    {toRemessaSustarProtestoManterCarteira, toRemessaCancelarInstrucaoProtesto,
     "Sustar protesto e manter em carteira"},
    {toRemessaPedidoNegativacao, toRemessaNegativacaoSerasa, "Pedido de negativação"},
    {toRemessaNegativacaoSemProtesto, toRemessaNegativacaoSerasa, "Pedido de negativação"},
    {toRemessaExcluirNegativacaoManterEmCarteira, toRemessaExcluirNegativacaoSerasa,
     "Excluir negativação e manter em carteira"},
    {toRemessaExcluirNegativacaoBaixar, toRemessaExcluirNegativacaoSerasaBaixar, "Excluir negativação e baixar"},
    {toRemessaProrrogarVencimento, toRemessaAlterarVencimento, "Alteração de vencimento"},
    {toRemessaAlterarOutrosDados, toRemessaOutrasOcorrencias, "Alteração de outros dados"},
    {toRemessaNaoCobrarJurosMora, toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaCedenteSolicitaDispensaJuros, toRemessaDispensarJuros, "Dispensar juros"},
};

const TCodigoOcorrenciaRemessa* Procurar(std::span<const TCodigoOcorrenciaRemessa> ACodigos, TCobTipoOcorrencia ATipo) {
  const auto it = std::find_if(ACodigos.begin(), ACodigos.end(),
                               [ATipo](const TCodigoOcorrenciaRemessa& c) { return c.Tipo == ATipo; });
  return it != ACodigos.end() ? &*it : nullptr;
}

// True when ASoEstes is empty (every code of the table goes) or holds
// ACodigo.
bool CodigoAceito(std::span<const char16_t* const> ASoEstes, QStringView ACodigo) {
  return ASoEstes.empty() || std::any_of(ASoEstes.begin(), ASoEstes.end(),
                                         [ACodigo](const char16_t* c) { return QStringView(c) == ACodigo; });
}

// "01, 02 e 04".
QString ListaDeCodigos(std::span<const char16_t* const> ACodigos) {
  QString lista;
  for (std::size_t k = 0; k < ACodigos.size(); ++k) {
    if (k > 0) lista += k + 1 == ACodigos.size() ? QStringLiteral(" e ") : QStringLiteral(", ");
    lista += QStringView(ACodigos[k]);
  }
  return lista;
}

}  // namespace

// Each layout's writer holds its own table of movement codes. A kind the
// table does not name must not fall to "01": that is a new entry, and the
// bank would refuse it for a title it has (motive 63, "Entrada para título
// já cadastrado") or register a title it numbers itself a second time,
// losing the instruction either way. Only the kinds that ask for a new
// title go as "01"; any other is refused, naming the kind of the table
// that means the same to the bank when there is one (kEquivalentes).
//
// A CNAB 400 title of type C (collection without registration) takes fewer
// movements than its layout's table holds; its writer gives them in
// AMovimentosTipoC. A kind of the table whose code is not among them is
// refused naming the title, the kind and its movement, and the codes the
// bank takes; a kind without a code names its twin only when the twin's
// code is among them.
QStringView TCobBancoSicredi::CodigoOcorrenciaRemessa(const TCobTitulo& ATitulo, TCobLayoutRemessa ALayout,
                                                      std::span<const TCodigoOcorrenciaRemessa> ACodigos,
                                                      std::span<const char16_t* const> AMovimentosTipoC) {
  const TCobTipoOcorrencia tipo = ATitulo.OcorrenciaOriginal()->Tipo();
  const QString nome = TipoOcorrenciaToNome(tipo);
  const QString descricao = cCobTipoOcorrenciaDecricao[tipo];
  if (const TCodigoOcorrenciaRemessa* codigo = Procurar(ACodigos, tipo)) {
    if (CodigoAceito(AMovimentosTipoC, codigo->Codigo)) return codigo->Codigo;
    throw ECobException(CobErros::kOcorrenciaTipoCRemessa400.arg(
        nome, descricao, QString::fromUtf16(codigo->Codigo), ListaDeCodigos(AMovimentosTipoC),
        ATitulo.NumeroDocumento()));
  }
  if (std::find(std::begin(kEntradas), std::end(kEntradas), tipo) != std::end(kEntradas)) return u"01";

  for (const TEquivalente& e : kEquivalentes) {
    if (e.Tipo != tipo) continue;
    const TCodigoOcorrenciaRemessa* usar = Procurar(ACodigos, e.Usar);
    if (usar && CodigoAceito(AMovimentosTipoC, usar->Codigo)) {
      throw ECobException(CobErros::kOcorrenciaEquivalenteRemessa.arg(
          nome, descricao, NomeLayout(ALayout), TipoOcorrenciaToNome(e.Usar), QString::fromUtf16(usar->Codigo),
          QString::fromUtf8(e.NoBanco), ATitulo.NumeroDocumento()));
    }
  }
  throw ECobException(
      CobErros::kOcorrenciaSemCodigoRemessa.arg(nome, descricao, NomeLayout(ALayout), ATitulo.NumeroDocumento()));
}

QString TCobBancoSicredi::NomeLayout(TCobLayoutRemessa ALayout) {
  return ALayout == c240 ? QStringLiteral("240") : QStringLiteral("400");
}

// The beneficiary owns its key's object from its construction on.
const QString& TCobBancoSicredi::ChavePix() const { return Cedente()->PIX()->Chave(); }

bool TCobBancoSicredi::ComChavePix() const { return !ChavePix().isEmpty(); }
