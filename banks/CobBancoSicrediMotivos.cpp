// The lookup of a return line's motive code in Sicredi's tables and the
// bank's manual tables (the order of the steps is in
// CobBancoSicrediMotivos.h).
#include "banks/CobBancoSicrediMotivos.h"

#include <QHash>

#include "banks/CobBancoSicredi.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"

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

// The descriptions as texts, each made once: a return file gives the same
// few motives over and over. Built on first use and never changed, so every
// thread may read it.
QString Texto(const char* ADescricao) {
  static const QHash<const char*, QString> textos = [] {
    QHash<const char*, QString> h;
    for (const auto tabelas : {TabelasMotivos240(), TabelasMotivos400()}) {
      for (const TTabelaMotivos& tabela : tabelas) {
        for (const TMotivoChave& c : tabela.Chaves) h.insert(c.Descricao, QString::fromUtf8(c.Descricao));
        for (const auto linhas : {tabela.Numeros, tabela.MaisNumeros})
          for (const TMotivoNumero& n : linhas) h.insert(n.Descricao, QString::fromUtf8(n.Descricao));
      }
    }
    return h;
  }();
  const auto it = textos.constFind(ADescricao);
  return it != textos.cend() ? *it : QString::fromUtf8(ADescricao);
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

namespace {

QString Procurar(TCobLayoutRemessa ALayout, TCobTipoOcorrencia ATipo, const QString& ACodigo) {
  const TTabelaMotivos* tabela = TabelaDoTipo(ALayout == c240 ? TabelasMotivos240() : TabelasMotivos400(), ATipo);
  int numero = 0;
  if (tabela) {
    for (const TMotivoChave& chave : tabela->Chaves) {
      if (ACodigo == QLatin1String(chave.Chave)) return Texto(chave.Descricao);
    }
    numero = cob::StrToIntDef(ACodigo, tabela->PadraoInteiro);
    const char* descricao = ProcurarNumero(tabela->Numeros, numero);
    if (!descricao) descricao = ProcurarNumero(tabela->MaisNumeros, numero);
    if (descricao) return Texto(descricao);
  }
  QString doManual = DescricaoDoManual(ALayout, ATipo, ACodigo);
  if (!doManual.isNull()) return doManual;
  if (!tabela) return Sobra(ACodigo, SufixoSemTabela(ALayout));
  if (tabela->NaoInteiroSemTexto && numero == tabela->PadraoInteiro) return {};
  return Sobra(ACodigo, tabela->Sufixo);
}

}  // namespace

QString DescricaoMotivo(TCobLayoutRemessa ALayout, TCobTipoOcorrencia ATipo, const QString& ACodigo) {
  // The answer before, kept per thread: a return file gives the same motive
  // under the same occurrence title after title.
  struct TUltima {
    TCobLayoutRemessa layout = c400;
    TCobTipoOcorrencia tipo = toTipoOcorrenciaNenhum;
    QString codigo;
    QString descricao;
    bool valida = false;
  };
  thread_local TUltima ultima;
  if (ultima.valida && ultima.layout == ALayout && ultima.tipo == ATipo && ultima.codigo == ACodigo)
    return ultima.descricao;
  ultima = {ALayout, ATipo, ACodigo, Procurar(ALayout, ATipo, ACodigo), true};
  return ultima.descricao;
}

}  // namespace sicredi

QString TCobBancoSicredi::CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) {
  return sicredi::DescricaoMotivo(CobBoleto()->LayoutRemessa(), TipoOcorrencia, CodMotivo);
}
