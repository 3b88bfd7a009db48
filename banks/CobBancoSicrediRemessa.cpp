// What Sicredi's two remittance layouts share beyond their records: the
// movement code of a title's occurrence kind, the beneficiary's code and
// its PIX key.
#include <algorithm>
#include <iterator>

#include "banks/CobBancoSicredi.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"

namespace {

// The kinds of a new title: a registration, direct or hybrid (boleto and
// PIX), all of them entries to the bank.
constexpr TCobTipoOcorrencia kEntradas[] = {toRemessaRegistrar, toRemessaRegistrarDireta, toRemessaHibrido};

// Kinds without a code of their own whose instruction the bank knows under
// a kind of the tables, with the bank's name for it.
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
    {toRemessaProrrogarVencimento, toRemessaAlterarVencimento, "Alteração de vencimento"},
};

const TCodigoOcorrenciaRemessa* Procurar(std::span<const TCodigoOcorrenciaRemessa> ACodigos, TCobTipoOcorrencia ATipo) {
  const auto it = std::find_if(ACodigos.begin(), ACodigos.end(),
                               [ATipo](const TCodigoOcorrenciaRemessa& c) { return c.Tipo == ATipo; });
  return it != ACodigos.end() ? &*it : nullptr;
}

}  // namespace

// Each layout's writer holds its own table of movement codes. A kind the
// table does not name must not fall to "01": that is a new entry, and the
// bank would refuse it for a title it has (motive 63, "Entrada para título
// já cadastrado") or register a title it numbers itself a second time,
// losing the instruction either way. Only the kinds that ask for a new
// title go as "01"; any other is refused, naming the kind of the table
// that means the same to the bank when there is one.
QStringView TCobBancoSicredi::CodigoOcorrenciaRemessa(const TCobTitulo& ATitulo, TCobLayoutRemessa ALayout,
                                                      std::span<const TCodigoOcorrenciaRemessa> ACodigos) {
  const TCobTipoOcorrencia tipo = ATitulo.OcorrenciaOriginal()->Tipo();
  if (const TCodigoOcorrenciaRemessa* codigo = Procurar(ACodigos, tipo)) return codigo->Codigo;
  if (std::find(std::begin(kEntradas), std::end(kEntradas), tipo) != std::end(kEntradas)) return u"01";

  const QString nome = TipoOcorrenciaToNome(tipo);
  const QString descricao = cCobTipoOcorrenciaDecricao[tipo];
  for (const TEquivalente& e : kEquivalentes) {
    if (e.Tipo != tipo) continue;
    if (const TCodigoOcorrenciaRemessa* usar = Procurar(ACodigos, e.Usar)) {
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

void TCobBancoSicredi::ChecarCodigoCedenteRemessa() const {
  const QString& codigo = Cedente()->CodigoCedente();
  if (codigo.isEmpty() || codigo.size() > 5 || !cob::SoDigitos(codigo))
    throw ECobException(CobErros::kCodigoCedenteRemessa.arg(codigo));
}

// The beneficiary owns its key's object from its construction on.
const QString& TCobBancoSicredi::ChavePix() const { return Cedente()->PIX()->Chave(); }

bool TCobBancoSicredi::ComChavePix() const { return !ChavePix().isEmpty(); }
