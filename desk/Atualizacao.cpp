#include "desk/Atualizacao.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <vector>

#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "desk/AtualizacaoErros.h"
#include "desk/AtualizacaoInstalacao.h"

namespace cob {

bool FindHostFileInfo(const QStringList& aLista, const QString& aNome, QString& aEncontrado) {
  const QString procurado = aNome.toUpper();
  for (const QString& nome : aLista) {
    if (nome.toUpper() == procurado) {
      aEncontrado = nome;
      return true;
    }
  }
  return false;
}

QString TrocaExtensao(const QString& aNome, const QString& aExtensao) {
  const qsizetype ponto = aNome.lastIndexOf(QLatin1Char('.'));
  return (ponto > 0 ? aNome.left(ponto) : aNome) + aExtensao;
}

QString TextoMinuto(const QDateTime& aData) {
  return aData.toLocalTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
}

QString TextoData(const QDateTime& aData) {
  return aData.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

}  // namespace cob

namespace {

QString Texto(const std::exception& e) { return cob::TextoExcecao(e); }

// Runs a clean-up step whose failure must not hide the one being handled.
template <typename F>
void SemFalha(F&& aPasso) {
  try {
    aPasso();
  } catch (const std::exception&) {
  }
}

// aCaminho is aBase or lies under it, letter case aside (the folder may be
// shared with systems that ignore it).
bool Dentro(const QString& aCaminho, const QString& aBase) {
  return aCaminho.compare(aBase, Qt::CaseInsensitive) == 0 ||
         aCaminho.startsWith(aBase + QLatin1Char('/'), Qt::CaseInsensitive);
}

// The failure's heading: aPadrao, or the disk's when the disk refused.
QString Cabecalho(const std::exception& e, const QString& aPadrao) {
  return (dynamic_cast<const EFalhaDisco*>(&e) ? AtualizacaoErros::kErroDisco : aPadrao) + QLatin1Char('\n') +
         Texto(e);
}

// Undoes the install after the failure aMensagem and gives the message to
// show. The staging folder goes only when the folder is as it was;
// otherwise the replaced files stay where they wait, the message names
// them, and the next check tries again.
QString Desfeito(IArquivos& aArquivos, TInstalacao& aInstalacao, const QString& aMensagem) {
  // Whatever the new program wrote: it is not running (never started, or
  // ended), and a "C" of its own must not keep a half-undone folder.
  SemFalha([&] { aInstalacao.Abandona(false); });
  const QStringList falhas = aInstalacao.Desfaz();
  if (falhas.isEmpty()) {
    SemFalha([&] { aArquivos.RemovePasta(aInstalacao.Preparo()); });
    return aMensagem;
  }
  return aMensagem + QLatin1Char('\n') + AtualizacaoErros::kRestauracaoIncompleta.arg(aInstalacao.Preparo()) +
         QLatin1Char('\n') + falhas.join(QLatin1Char('\n'));
}

// An install whose journal is still there, neither being undone nor
// cleaned up after it was kept: whoever concluded it did not finish. After
// a guard that died without a word (aSemPalavra), one being undone as well:
// it may have died halfway through the undo.
bool Indecisa(IArquivos& aArquivos, const QString& aPreparo, bool aSemPalavra) {
  try {
    if (!aArquivos.Existe(aPreparo)) return false;
    const TInstalacao::TEstado e = TInstalacao(aArquivos, aPreparo).Estado({});
    return e.Comecou && (aSemPalavra || !e.Desfazendo);
  } catch (const std::exception&) {
    return false;  // unreadable: the next check reports it
  }
}

// The check's file seam, counting the steps that change the disk and
// telling the hook after each one.
class TArquivosContados : public IArquivos {
 public:
  TArquivosContados(IArquivos& aReal, const std::function<void(int)>& aAposPasso)
      : fReal(aReal), fAposPasso(aAposPasso) {}

  bool Existe(const QString& a) override { return fReal.Existe(a); }
  bool EhPasta(const QString& a) override { return fReal.EhPasta(a); }
  void Remove(const QString& a) override { Passo([&] { fReal.Remove(a); }); }
  void Renomeia(const QString& a, const QString& b) override { Passo([&] { fReal.Renomeia(a, b); }); }
  void Vincula(const QString& a, const QString& b) override { Passo([&] { fReal.Vincula(a, b); }); }
  void Acrescenta(const QString& a, const QByteArray& d) override { Passo([&] { fReal.Acrescenta(a, d); }); }
  QByteArray Le(const QString& a) override { return fReal.Le(a); }
  bool EhLink(const QString& a) override { return fReal.EhLink(a); }
  QStringList Nomes(const QString& a) override { return fReal.Nomes(a); }
  std::shared_ptr<void> Trava(const QString& a) override { return fReal.Trava(a); }
  QDateTime DataModificacao(const QString& a) override { return fReal.DataModificacao(a); }
  void DefineDataModificacao(const QString& a, const QDateTime& d) override {
    Passo([&] { fReal.DefineDataModificacao(a, d); });
  }
  void CopiaPermissoes(const QString& a, const QString& b) override { Passo([&] { fReal.CopiaPermissoes(a, b); }); }
  QString CriaPastaTemporaria(const QString& a, const QString& p) override {
    QString r;
    Passo([&] { r = fReal.CriaPastaTemporaria(a, p); });
    return r;
  }
  void CriaPasta(const QString& a) override { Passo([&] { fReal.CriaPasta(a); }); }
  void RemovePasta(const QString& a) override { Passo([&] { fReal.RemovePasta(a); }); }
  QList<TItemPasta> Conteudo(const QString& a) override { return fReal.Conteudo(a); }

 private:
  IArquivos& fReal;
  const std::function<void(int)>& fAposPasso;
  int fPassos = 0;

  template <typename F>
  void Passo(F&& aPasso) {
    aPasso();
    ++fPassos;
    if (fAposPasso) fAposPasso(fPassos);
  }
};

}  // namespace

TAtualizacao::TAtualizacao(TServicosAtualizacao aServicos, QString aPrograma, QString aPastaTrabalho)
    : fServicos(std::move(aServicos)),
      fPrograma(QFileInfo(aPrograma).absoluteFilePath()),
      fPastaTrabalho(std::move(aPastaTrabalho)),
      fArquivos(std::make_unique<TArquivosContados>(fServicos.Arquivos, fServicos.AposPasso)) {}

TAtualizacao::~TAtualizacao() = default;

qint64 TAtualizacao::Agora() const {
  if (fServicos.RelogioMs) return fServicos.RelogioMs();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

QString TAtualizacao::PastaTrabalho() const {
  return fPastaTrabalho.isEmpty() ? QDir::currentPath() : fPastaTrabalho;
}

QString TAtualizacao::NomeBackup() const {
  return QDir(PastaTrabalho())
      .absoluteFilePath(cob::TrocaExtensao(QFileInfo(fPrograma).fileName(), QStringLiteral(".BAK")));
}

QString TAtualizacao::NomeArquivo() const {
  return QDir(PastaTrabalho())
      .absoluteFilePath(cob::TrocaExtensao(QFileInfo(fPrograma).fileName(), QStringLiteral(".zip")));
}

QString TAtualizacao::PrefixoPreparo() const { return TInstalacao::PrefixoPreparo(fPrograma); }

void TAtualizacao::Desconecta() {
  fServicos.Ftp.Desconecta();
  fServicos.Tela.OcultaProgresso();
}

TResultadoAtualizacao TAtualizacao::Interrompida() {
  Desconecta();
  return TResultadoAtualizacao::raInterrompida;
}

TResultadoAtualizacao TAtualizacao::Falha(const QString& aMensagem) {
  Desconecta();
  fPausaAte = Agora() + kPausaAposFalhaMs;
  fServicos.Tela.MostraErro(aMensagem);
  return TResultadoAtualizacao::raFalha;
}

bool TAtualizacao::IdFTP1Work(qint64 aBytes) {
  fServicos.Tela.Progresso(aBytes);
  return !fInterromper;
}

TResultadoAtualizacao TAtualizacao::VerificaAtualizacao() {
  if (fOcupado || fEncerrando || (fPausaAte >= 0 && Agora() < fPausaAte))
    return TResultadoAtualizacao::raIgnorada;
  fOcupado = true;
  fInterromper = false;
  fServicos.Ftp.DefineInterrupcao(false);
  fArquivos = std::make_unique<TArquivosContados>(fServicos.Arquivos, fServicos.AposPasso);  // steps counted from 1
  struct TLibera {
    bool& Ocupado;
    bool& Interromper;
    bool& Instalando;
    ~TLibera() { Ocupado = Interromper = Instalando = false; }
  } libera{fOcupado, fInterromper, fInstalando};
  TResultadoAtualizacao r = Executa();
  if (r == TResultadoAtualizacao::raAtualizado) fEncerrando = true;
  return r;
}

// Every staging folder a desk left behind, with what it had moved in.
void TAtualizacao::Recupera() {
  for (const QString& preparo : TInstalacao::Preparos(*fArquivos, fPrograma)) TInstalacao::Recupera(*fArquivos, preparo);
}

TResultadoAtualizacao TAtualizacao::Executa() {
  IArquivos& arquivos = *fArquivos;
  const QFileInfo programa(fPrograma);
  const QString nome = programa.fileName();
  const QDir pastaPrograma = programa.absoluteDir();

  // Another desk updating this folder: its check is the one that counts.
  std::shared_ptr<void> trava;
  try {
    trava = arquivos.Trava(pastaPrograma.path());
    if (!trava) return TResultadoAtualizacao::raIgnorada;
    Recupera();
  } catch (const std::exception& e) {
    return Falha(Texto(e));
  }

  QString remoto, remotoAssinatura;
  TFtpArquivo entrada;
  const auto recusa = [&](const QString& aCausa) {
    return Falha(AtualizacaoErros::kErroAssinatura + QLatin1Char('\n') + aCausa);
  };
  try {
    const QStringList lista = fServicos.Ftp.Lista(kPastaAtualizacoes);
    if (!cob::FindHostFileInfo(lista, QFileInfo(NomeArquivo()).fileName(), remoto)) {
      Desconecta();
      return TResultadoAtualizacao::raSemAtualizacao;
    }
    entrada = fServicos.Ftp.Detalhes(kPastaAtualizacoes, remoto);
    if (!(cob::TextoMinuto(entrada.Modificacao) > cob::TextoMinuto(arquivos.DataModificacao(fPrograma)))) {
      Desconecta();
      return TResultadoAtualizacao::raSemAtualizacao;
    }
    // Installed, the archive's date becomes the program's, and no archive
    // dated before it would install again: a date from the future (a server
    // that says so, or this computer's clock behind) is refused.
    const QDateTime agora = cob::ToQDateTime(cob::Now());
    if (entrada.Modificacao > agora.addSecs(kToleranciaDataFutura))
      return Falha(AtualizacaoErros::kDataFutura.arg(remoto, cob::TextoData(entrada.Modificacao), cob::TextoData(agora)));
    if (entrada.Tamanho > kTamanhoMaximoArquivo)
      throw ECobException(
          AtualizacaoErros::kArquivoGrandeDemais.arg(remoto).arg(entrada.Tamanho).arg(kTamanhoMaximoArquivo));
    if (fServicos.Assinatura) {
      // Refused before anything is downloaded: no signature, or one whose
      // size no Ed25519 signature has.
      if (!cob::FindHostFileInfo(lista, remoto + kExtensaoAssinatura, remotoAssinatura))
        return recusa(AtualizacaoErros::kAssinaturaAusente + remoto + kExtensaoAssinatura);
      // Listed, but not a file the server gives a size of (a folder of
      // that name): no signature either.
      qint64 tamanho = -1;
      try {
        tamanho = fServicos.Ftp.Detalhes(kPastaAtualizacoes, remotoAssinatura).Tamanho;
      } catch (const std::exception& e) {
        if (fInterromper) return Interrompida();
        return recusa(Texto(e));
      }
      if (tamanho != TAssinaturaEd25519::kTamanhoAssinatura)
        return recusa(AtualizacaoErros::kAssinaturaTamanho.arg(tamanho));
    }
  } catch (const std::exception& e) {
    if (fInterromper) return Interrompida();  // the operator left while the server was asked
    return Falha(Texto(e));
  }
  if (fInterromper) return Interrompida();

  // Nothing in the program's folder but the staging folder changes until
  // the archive is down, unpacked and checked.
  QString preparo;
  const auto limpa = [&] {
    if (!preparo.isEmpty()) SemFalha([&] { arquivos.RemovePasta(preparo); });
  };
  QList<TItemPasta> itens;
  try {
    preparo = arquivos.CriaPastaTemporaria(pastaPrograma.path(), PrefixoPreparo());
    TInstalacao(arquivos, preparo).Inicia(NomeBackup());
  } catch (const std::exception& e) {
    limpa();
    return Falha(Cabecalho(e, AtualizacaoErros::kErroDisco));
  }
  const QString arquivo = QDir(preparo).filePath(QFileInfo(NomeArquivo()).fileName());
  const QString assinatura = arquivo + kExtensaoAssinatura;
  // Downloads aRemoto, of aTamanho bytes by the server's word, into
  // aDestino; aMostra: its progress moves the bar. A client that let more
  // through than announced is refused here all the same.
  const auto baixa = [&](const QString& aRemoto, qint64 aTamanho, const QString& aDestino, bool aMostra) {
    const qint64 recebidos = fServicos.Ftp.Baixa(kPastaAtualizacoes, aRemoto, aDestino, aTamanho, [&](qint64 n) {
      return aMostra ? IdFTP1Work(n) : !fInterromper;
    });
    if (recebidos > aTamanho)
      throw ECobException(AtualizacaoErros::kFtpDownloadExcedente.arg(aRemoto).arg(aTamanho));
    if (recebidos != aTamanho)
      throw ECobException(AtualizacaoErros::kFtpDownloadIncompleto.arg(aRemoto).arg(recebidos).arg(aTamanho));
  };
  try {
    fServicos.Tela.MostraProgresso(entrada.Tamanho);
    baixa(remoto, entrada.Tamanho, arquivo, true);
    if (fServicos.Assinatura) baixa(remotoAssinatura, TAssinaturaEd25519::kTamanhoAssinatura, assinatura, false);
  } catch (const std::exception& e) {
    limpa();
    if (fInterromper) return Interrompida();
    return Falha(Cabecalho(e, AtualizacaoErros::kErroDownload));
  }
  // The archive is read once: the bytes verified are the bytes unpacked,
  // whatever happens to the file on disk in between.
  QByteArray dados;
  try {
    dados = arquivos.Le(arquivo);
  } catch (const std::exception& e) {
    limpa();
    return Falha(Cabecalho(e, AtualizacaoErros::kErroDownload));
  }
  // Nothing of the archive is unpacked, let alone run, before this.
  if (fServicos.Assinatura) {
    try {
      VerificaAssinatura(dados, assinatura);
    } catch (const std::exception& e) {
      limpa();
      if (fInterromper) return Interrompida();
      return Falha(Cabecalho(e, AtualizacaoErros::kErroAssinatura));
    }
    if (fInterromper) {
      limpa();
      return Interrompida();
    }
  }
  try {
    itens = Prepara(entrada, preparo, arquivo, dados);
    dados = QByteArray();  // not kept in memory through the install
  } catch (const std::exception& e) {
    limpa();
    if (fInterromper) return Interrompida();
    return Falha(Cabecalho(e, AtualizacaoErros::kDescompactacao));
  }
  if (fInterromper) {  // asked as the unpacking ended
    limpa();
    return Interrompida();
  }

  // Files first, the program last; whatever fails puts everything back.
  TInstalacao instalacao(arquivos, preparo);
  const auto desfaz = [&](const QString& aMensagem) { return Falha(Desfeito(arquivos, instalacao, aMensagem)); };
  fInstalando = true;
  try {
    instalacao.Comeca();
    for (const TItemPasta& item : itens) {
      if (item.Caminho == nome) continue;
      if (item.Pasta)
        instalacao.CriaPasta(item.Caminho);
      else
        instalacao.Coloca(item.Caminho);
    }
  } catch (const std::exception& e) {
    return desfaz(AtualizacaoErros::kErroDisco + QLatin1Char('\n') + Texto(e));
  }
  try {
    instalacao.TrocaBackup(fPrograma);
  } catch (const std::exception& e) {
    return desfaz(AtualizacaoErros::kRenomearAplicativo + QLatin1Char('\n') + Texto(e));  // and why
  }
  try {
    instalacao.Coloca(nome);
  } catch (const std::exception& e) {
    return desfaz(AtualizacaoErros::kErroDisco + QLatin1Char('\n') + Texto(e));
  }

  Desconecta();
  const TConclusao conclusao{fPrograma, PastaTrabalho(), preparo, fServicos.PrazoConfirmacaoMs, trava};
  const QString erro = fServicos.Processos.Conclui(arquivos, conclusao, [this] { fServicos.Tela.Aguarda(); });
  if (!erro.isEmpty() && Indecisa(arquivos, preparo, erro == AtualizacaoErros::kVigiaSemResposta)) {
    // A guard that died without a word left the journal undecided: this
    // check, which still holds the lock, ends it now rather than the next
    // one after the pause: kept if the new program confirmed on its own,
    // undone otherwise (the rest of an undo the guard began included).
    try {
      if (!TInstalacao::Recupera(arquivos, preparo))
        return Falha(erro + QLatin1Char('\n') + AtualizacaoErros::kVersaoAnteriorRestaurada);
    } catch (const std::exception& e) {
      return Falha(erro + QLatin1Char('\n') + Texto(e));
    }
  } else if (!erro.isEmpty()) {
    return Falha(erro);
  }
  fServicos.Tela.Encerra();
  return TResultadoAtualizacao::raAtualizado;
}

QString ConcluiInstalacao(IArquivos& aArquivos, IProcessos& aProcessos, const TConclusao& aConclusao,
                          const std::function<void()>& aEspera) {
  TInstalacao instalacao(aArquivos, aConclusao.Preparo);
  // Counted before it runs: a start that finds this line and no guard
  // knows that the new program has had its chance.
  SemFalha([&] { instalacao.Parte(); });
  try {
    aProcessos.Inicia(aConclusao.Programa, aConclusao.Pasta, aConclusao.PrazoMs, aEspera);
  } catch (const std::exception& e) {
    return Desfeito(aArquivos, instalacao, AtualizacaoErros::kIniciarNovaVersao + Texto(e));
  }
  // The new program runs: from here the update is kept, whatever happens.
  // The journal goes before the rest of the staging folder: a folder without
  // one is never undone, so a clean-up cut short (or a confirmation line the
  // disk refused) cannot bring back old files under the running program.
  SemFalha([&] { instalacao.Confirma(); });
  SemFalha([&] { aArquivos.Remove(QDir(aConclusao.Preparo).filePath(TInstalacao::kDiario)); });
  SemFalha([&] { aArquivos.RemovePasta(aConclusao.Preparo); });
  return {};
}

// The unpacking runs on a thread of its own, as the FTP requests do: this
// (the window's) thread shows its progress, as a phase of the bar of its
// own, and runs the window's messages meanwhile; Interrompe stops it
// between two blocks, and it then raises.
void TAtualizacao::Extrai(const QByteArray& aDados, const QString& aArquivo, const QString& aPasta) {
  TSinalEspera sinal;
  std::atomic<qint64> total{0};
  qint64 informado = -1;  // on the unpacking's thread
  const TZipProgresso aoExtrair = [&](qint64 aFeitos, qint64 aTotal) {
    total.store(aTotal);
    // Some thousand steps of the bar: each one waits for the window's thread.
    const qint64 degrau = std::max<qint64>(aTotal / 1000, 1);
    const bool novo = informado < 0 || aFeitos == aTotal || aFeitos / degrau != informado / degrau;
    return cob::ReportaEspera(sinal, novo ? aFeitos : informado, informado);
  };
  qint64 mostrado = -1;
  const std::function<bool(qint64)> progresso = [&](qint64 aFeitos) {
    if (total.load() != mostrado) {
      mostrado = total.load();
      fServicos.Tela.MostraProgresso(mostrado);
    }
    fServicos.Tela.Progresso(aFeitos);
    return !fInterromper;
  };
  cob::EsperaPasso([&] { fServicos.Zip.Extrai(aDados, aArquivo, aPasta, aoExtrair); }, sinal, TFtpCurl::kIntervaloEsperaMs,
                   [this] { fServicos.Tela.Aguarda(); }, &progresso, [this] { return fInterromper; });
}

void TAtualizacao::VerificaAssinatura(const QByteArray& aDados, const QString& aAssinatura) {
  const QByteArray bytes = fArquivos->Le(aAssinatura);
  TSinalEspera sinal;
  cob::EsperaPasso([&] { fServicos.Assinatura->Verifica(aDados, bytes); }, sinal, TFtpCurl::kIntervaloEsperaMs,
                   [this] { fServicos.Tela.Aguarda(); }, nullptr, [this] { return fInterromper; });
}

// The first folder of aRelativo, under the program's folder, that is a
// symbolic link, the entry's own path included; empty when none is.
static QString LinkNoCaminho(IArquivos& aArquivos, const QDir& aPasta, const QString& aRelativo) {
  QString parcial;
  for (const QString& parte : aRelativo.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    parcial = parcial.isEmpty() ? parte : parcial + QLatin1Char('/') + parte;
    const QString caminho = aPasta.filePath(parcial);
    if (aArquivos.EhLink(caminho)) return caminho;
    if (!aArquivos.Existe(caminho)) return {};
  }
  return {};
}

// Unpacks the downloaded archive (the file aArquivo, read into aDados) into
// aPreparo/novos and checks it: the program must be there as a file (it
// gets the archive's time and the old program's permissions), no entry may
// land on the backup, the archive or a
// staging folder, none may put a file where the program's folder has a
// folder or the reverse, and none may be written through a symbolic link.
// Gives the staged items; raises naming the entry or the link.
QList<TItemPasta> TAtualizacao::Prepara(const TFtpArquivo& aEntrada, const QString& aPreparo,
                                        const QString& aArquivo, const QByteArray& aDados) {
  IArquivos& arquivos = *fArquivos;
  const QString nome = QFileInfo(fPrograma).fileName();
  const QDir pastaPrograma = QFileInfo(fPrograma).absoluteDir();
  const QDir novos(QDir(aPreparo).filePath(TInstalacao::kNovos));
  arquivos.CriaPasta(novos.path());
  Extrai(aDados, aArquivo, novos.path());
  const QList<TItemPasta> itens = arquivos.Conteudo(novos.path());

  const QString backup = QDir::cleanPath(NomeBackup());
  const QString backupNovo = QFileInfo(backup).path() + QStringLiteral("/.") + QFileInfo(backup).fileName();
  const QStringList reservados = {backup, QDir::cleanPath(NomeArquivo())};
  for (const TItemPasta& item : itens) {
    const QString destino = QDir::cleanPath(pastaPrograma.absoluteFilePath(item.Caminho));
    const bool reservado =
        item.Caminho.startsWith(PrefixoPreparo(), Qt::CaseInsensitive) ||
        destino.startsWith(backupNovo, Qt::CaseInsensitive) ||
        std::any_of(reservados.begin(), reservados.end(), [&](const QString& r) { return Dentro(destino, r); });
    if (reservado) throw ECobException(AtualizacaoErros::kZipDestinoReservado + item.Caminho);
  }
  const bool temPrograma = std::any_of(itens.begin(), itens.end(), [&](const TItemPasta& i) {
    return i.Caminho == nome && !i.Pasta;
  });
  if (!temPrograma) throw ECobException(AtualizacaoErros::kZipSemPrograma + nome);
  for (const TItemPasta& item : itens) {
    const QString link = LinkNoCaminho(arquivos, pastaPrograma, item.Caminho);
    if (!link.isEmpty()) throw ECobException(AtualizacaoErros::kLinkNaPasta.arg(link));
  }
  for (const TItemPasta& item : itens) {
    if (item.Caminho == nome) continue;
    const QString destino = pastaPrograma.filePath(item.Caminho);
    if (arquivos.Existe(destino) && arquivos.EhPasta(destino) != item.Pasta)
      throw ECobException(AtualizacaoErros::kZipConflito + item.Caminho);
  }

  const QString novo = novos.filePath(nome);
  arquivos.DefineDataModificacao(novo, aEntrada.Modificacao);
  arquivos.CopiaPermissoes(fPrograma, novo);  // runnable like the old one
  return itens;
}
