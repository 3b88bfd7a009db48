// The lookup of a return line's motive code in Sicredi's tables (the order
// of the steps is in CobBancoSicrediMotivos.h).
#include "banks/CobBancoSicrediMotivos.h"

#include "banks/CobBancoSicredi.h"
#include "boleto/CobBoleto.h"
#include "boleto/base/Text.h"

namespace sicredi {

namespace {

QString Sufixo(TSufixoMotivo ASufixo) {
  switch (ASufixo) {
    case TSufixoMotivo::OutrosMotivos240:
      return QStringLiteral(" - Outros motivos");
    case TSufixoMotivo::OutrosMotivos400:
      return QStringLiteral(" - Outros Motivos");
    case TSufixoMotivo::MotivosNaoIdentificados:
      break;
  }
  return QStringLiteral(" - Motivos não identificados");
}

QString Sobra(const QString& ACodigo, TSufixoMotivo ASufixo) {
  return cob::PadLeft(ACodigo, 2, QLatin1Char('0')) + Sufixo(ASufixo);
}

const TTabelaMotivos* TabelaDoTipo(std::span<const TTabelaMotivos> ATabelas, TCobTipoOcorrencia ATipo) {
  for (const TTabelaMotivos& tabela : ATabelas) {
    for (TCobTipoOcorrencia tipo : tabela.Tipos) {
      if (tipo == ATipo) return &tabela;
    }
  }
  return nullptr;
}

const char* ProcurarNumero(std::span<const TMotivoNumero> ALinhas, int ACodigo) {
  for (const TMotivoNumero& linha : ALinhas) {
    if (linha.Codigo == ACodigo) return linha.Descricao;
  }
  return nullptr;
}

}  // namespace

TSufixoMotivo SufixoSemTabela(TCobLayoutRemessa ALayout) {
  return ALayout == c240 ? TSufixoMotivo::OutrosMotivos240 : TSufixoMotivo::MotivosNaoIdentificados;
}

QString DescricaoMotivo(TCobLayoutRemessa ALayout, TCobTipoOcorrencia ATipo, const QString& ACodigo) {
  const TTabelaMotivos* tabela = TabelaDoTipo(ALayout == c240 ? TabelasMotivos240() : TabelasMotivos400(), ATipo);
  if (!tabela) return Sobra(ACodigo, SufixoSemTabela(ALayout));

  for (const TMotivoChave& chave : tabela->Chaves) {
    if (ACodigo == QLatin1String(chave.Chave)) return QString::fromUtf8(chave.Descricao);
  }
  const int numero = cob::StrToIntDef(ACodigo, tabela->PadraoInteiro);
  if (tabela->NaoInteiroSemTexto && numero == tabela->PadraoInteiro) return {};
  const char* descricao = ProcurarNumero(tabela->Numeros, numero);
  if (!descricao) descricao = ProcurarNumero(tabela->MaisNumeros, numero);
  if (descricao) return QString::fromUtf8(descricao);
  return Sobra(ACodigo, tabela->Sufixo);
}

}  // namespace sicredi

QString TCobBancoSicredi::CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) {
  return sicredi::DescricaoMotivo(CobBoleto()->LayoutRemessa(), TipoOcorrencia, CodMotivo);
}
