#include "desk/Atualizacao.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

#include "boleto/base/Error.h"
#include "desk/AtualizacaoErros.h"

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

}  // namespace cob

namespace {

QString Texto(const std::exception& e) {
  if (auto* c = dynamic_cast<const ECobException*>(&e)) return c->Mensagem();
  return QString::fromLocal8Bit(e.what());
}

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

// Moves staged files into the program's folder and keeps every file it
// replaces, so that Desfaz can put the folder back as it was.
class TMudanca {
 public:
  TMudanca(IArquivos& aArquivos, QString aGuardados) : fArquivos(aArquivos), fGuardados(std::move(aGuardados)) {}

  // A folder of the archive: made when missing.
  void CriaPasta(const QString& aDestino) {
    if (fArquivos.Existe(aDestino)) return;
    fArquivos.CriaPasta(aDestino);
    fPassos.push_back({aDestino, {}, true});
  }
  // aNovo takes the place of aDestino; a file there is first kept, under
  // the same relative path aRelativo.
  void Move(const QString& aNovo, const QString& aDestino, const QString& aRelativo) {
    if (!fArquivos.Existe(aDestino)) return Coloca(aNovo, aDestino, true);
    const QString guarda = QDir(fGuardados).filePath(aRelativo);
    fArquivos.CriaPasta(QFileInfo(guarda).path());
    Guarda(aDestino, guarda);
    Coloca(aNovo, aDestino, false);
  }
  // Moves aDestino to aGuarda, to come back on Desfaz.
  void Guarda(const QString& aDestino, const QString& aGuarda) {
    fArquivos.Renomeia(aDestino, aGuarda);
    fPassos.push_back({aDestino, aGuarda, false});
  }
  // Moves aNovo to aDestino; aLugarVazio: nothing was there, so Desfaz
  // removes it (otherwise what Guarda kept comes back over it).
  void Coloca(const QString& aNovo, const QString& aDestino, bool aLugarVazio) {
    fArquivos.Renomeia(aNovo, aDestino);
    if (aLugarVazio) fPassos.push_back({aDestino, {}, false});
  }
  // Undoes every move, the last first; gives the texts of the steps that
  // failed (empty when the folder is as it was). A kept file whose way back
  // failed still holds its place, so nothing is moved back over it (the old
  // program stays as the backup rather than be replaced by an older one).
  QStringList Desfaz() {
    QStringList falhas;
    QStringList ocupados;
    for (auto passo = fPassos.rbegin(); passo != fPassos.rend(); ++passo) {
      if (ocupados.contains(passo->Destino)) {
        falhas << AtualizacaoErros::kNaoRestaurado.arg(passo->Destino, passo->Guardado);
        continue;
      }
      try {
        if (passo->Pasta)
          fArquivos.RemovePasta(passo->Destino);
        else if (!passo->Guardado.isEmpty())
          fArquivos.Renomeia(passo->Guardado, passo->Destino);
        else
          fArquivos.Remove(passo->Destino);
      } catch (const std::exception& e) {
        falhas << Texto(e);
        if (!passo->Guardado.isEmpty()) ocupados << passo->Guardado;
      }
    }
    fPassos.clear();
    return falhas;
  }

 private:
  struct TPasso {
    QString Destino;
    QString Guardado;  // where the file it replaced waits; empty: none
    bool Pasta = false;
  };
  IArquivos& fArquivos;
  QString fGuardados;
  std::vector<TPasso> fPassos;
};

}  // namespace

TAtualizacao::TAtualizacao(TServicosAtualizacao aServicos, QString aPrograma, QString aPastaTrabalho)
    : fServicos(std::move(aServicos)),
      fPrograma(QFileInfo(aPrograma).absoluteFilePath()),
      fPastaTrabalho(std::move(aPastaTrabalho)) {}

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

void TAtualizacao::Desconecta() {
  fServicos.Ftp.Desconecta();
  fServicos.Tela.OcultaProgresso();
}

TResultadoAtualizacao TAtualizacao::Falha(const QString& aMensagem) {
  Desconecta();
  fPausaAte = Agora() + kPausaAposFalhaMs;
  fServicos.Tela.MostraErro(aMensagem);
  return TResultadoAtualizacao::raFalha;
}

bool TAtualizacao::IdFTP1Work(qint64 aBytes) {
  fServicos.Tela.Progresso(aBytes);
  return true;
}

TResultadoAtualizacao TAtualizacao::VerificaAtualizacao() {
  if (fOcupado || fEncerrando || (fPausaAte >= 0 && Agora() < fPausaAte))
    return TResultadoAtualizacao::raIgnorada;
  fOcupado = true;
  struct TLibera {
    bool& Ocupado;
    ~TLibera() { Ocupado = false; }
  } libera{fOcupado};
  TResultadoAtualizacao r = Executa();
  if (r == TResultadoAtualizacao::raAtualizado) fEncerrando = true;
  return r;
}

TResultadoAtualizacao TAtualizacao::Executa() {
  IArquivos& arquivos = fServicos.Arquivos;
  const QFileInfo programa(fPrograma);
  const QString nome = programa.fileName();
  const QDir pastaPrograma = programa.absoluteDir();
  const QString backup = NomeBackup();
  const QString arquivo = NomeArquivo();

  QString remoto;
  TFtpArquivo entrada;
  try {
    const QStringList lista = fServicos.Ftp.Lista(kPastaAtualizacoes);
    if (!cob::FindHostFileInfo(lista, QFileInfo(arquivo).fileName(), remoto)) {
      Desconecta();
      return TResultadoAtualizacao::raSemAtualizacao;
    }
    entrada = fServicos.Ftp.Detalhes(kPastaAtualizacoes, remoto);
    if (!(cob::TextoMinuto(entrada.Modificacao) > cob::TextoMinuto(arquivos.DataModificacao(fPrograma)))) {
      Desconecta();
      return TResultadoAtualizacao::raSemAtualizacao;
    }
    if (entrada.Tamanho > kTamanhoMaximoArquivo)
      throw ECobException(
          AtualizacaoErros::kArquivoGrandeDemais.arg(remoto).arg(entrada.Tamanho).arg(kTamanhoMaximoArquivo));
  } catch (const std::exception& e) {
    return Falha(Texto(e));
  }

  // Nothing in the program's folder changes until the archive is down,
  // unpacked and checked.
  QString preparo;
  QList<TItemPasta> itens;
  const auto limpa = [&] {
    if (!preparo.isEmpty()) SemFalha([&] { arquivos.RemovePasta(preparo); });
    if (arquivos.Existe(arquivo)) SemFalha([&] { arquivos.Remove(arquivo); });
  };
  try {
    if (arquivos.Existe(arquivo)) SemFalha([&] { arquivos.Remove(arquivo); });
    fServicos.Tela.MostraProgresso(entrada.Tamanho);
    const qint64 recebidos = fServicos.Ftp.Baixa(kPastaAtualizacoes, remoto, arquivo, [&](qint64 n) {
      return IdFTP1Work(n) && n <= entrada.Tamanho;  // a server that sends more is cut
    });
    if (recebidos != entrada.Tamanho)
      throw ECobException(
          AtualizacaoErros::kFtpDownloadIncompleto.arg(remoto).arg(recebidos).arg(entrada.Tamanho));
    preparo = arquivos.CriaPastaTemporaria(pastaPrograma.path(), QLatin1Char('.') + nome + QStringLiteral(".novo-"));
    itens = Prepara(entrada, preparo);
  } catch (const std::exception& e) {
    limpa();
    return Falha(AtualizacaoErros::kDescompactacao + QLatin1Char('\n') + Texto(e));
  }

  // Files first, the program last; whatever fails puts everything back.
  const QDir novos(QDir(preparo).filePath(QStringLiteral("novos")));
  TMudanca mudanca(arquivos, QDir(preparo).filePath(QStringLiteral("guardados")));
  const auto desfaz = [&](const QString& aMensagem) {
    const QStringList falhas = mudanca.Desfaz();
    if (falhas.isEmpty()) {
      limpa();
      return Falha(aMensagem);
    }
    // The folder needs a hand now: the replaced files stay where they wait.
    SemFalha([&] { arquivos.Remove(arquivo); });
    return Falha(aMensagem + QLatin1Char('\n') + AtualizacaoErros::kRestauracaoIncompleta.arg(preparo) +
                 QLatin1Char('\n') + falhas.join(QLatin1Char('\n')));
  };
  try {
    for (const TItemPasta& item : itens) {
      if (item.Caminho == nome) continue;
      const QString destino = pastaPrograma.filePath(item.Caminho);
      if (item.Pasta)
        mudanca.CriaPasta(destino);
      else
        mudanca.Move(novos.filePath(item.Caminho), destino, item.Caminho);
    }
  } catch (const std::exception& e) {
    return desfaz(AtualizacaoErros::kDescompactacao + QLatin1Char('\n') + Texto(e));
  }
  // A backup left by an earlier update waits with the replaced files, to
  // come back if this install is undone.
  try {
    if (arquivos.Existe(backup)) mudanca.Guarda(backup, QDir(preparo).filePath(QStringLiteral("backup-anterior")));
    mudanca.Guarda(fPrograma, backup);
  } catch (const std::exception&) {
    return desfaz(AtualizacaoErros::kRenomearAplicativo);
  }
  try {
    mudanca.Coloca(novos.filePath(nome), fPrograma, false);
  } catch (const std::exception& e) {
    return desfaz(AtualizacaoErros::kDescompactacao + QLatin1Char('\n') + Texto(e));
  }

  Desconecta();
  try {
    fServicos.Processos.Inicia(fPrograma, PastaTrabalho());
  } catch (const std::exception& e) {
    return desfaz(AtualizacaoErros::kIniciarNovaVersao + Texto(e));
  }
  limpa();
  fServicos.Tela.Encerra();
  return TResultadoAtualizacao::raAtualizado;
}

// Unpacks the downloaded archive into aPreparo/novos and checks it: the
// program must be there as a file (it gets the archive's time and the old
// program's permissions), no entry may land on the backup, the archive or a
// staging folder, and none may put a file where the program's folder has a
// folder or the reverse. Gives the staged items; raises naming the entry.
QList<TItemPasta> TAtualizacao::Prepara(const TFtpArquivo& aEntrada, const QString& aPreparo) {
  IArquivos& arquivos = fServicos.Arquivos;
  const QString nome = QFileInfo(fPrograma).fileName();
  const QDir pastaPrograma = QFileInfo(fPrograma).absoluteDir();
  const QDir novos(QDir(aPreparo).filePath(QStringLiteral("novos")));
  arquivos.CriaPasta(novos.path());
  fServicos.Zip.Extrai(NomeArquivo(), novos.path());
  const QList<TItemPasta> itens = arquivos.Conteudo(novos.path());

  const QString prefixoPreparo = QLatin1Char('.') + nome + QStringLiteral(".novo-");
  const QStringList reservados = {QDir::cleanPath(NomeBackup()), QDir::cleanPath(NomeArquivo())};
  for (const TItemPasta& item : itens) {
    const QString destino = QDir::cleanPath(pastaPrograma.absoluteFilePath(item.Caminho));
    const bool reservado =
        item.Caminho.startsWith(prefixoPreparo, Qt::CaseInsensitive) ||
        std::any_of(reservados.begin(), reservados.end(), [&](const QString& r) { return Dentro(destino, r); });
    if (reservado) throw ECobException(AtualizacaoErros::kZipDestinoReservado + item.Caminho);
  }
  const bool temPrograma = std::any_of(itens.begin(), itens.end(), [&](const TItemPasta& i) {
    return i.Caminho == nome && !i.Pasta;
  });
  if (!temPrograma) throw ECobException(AtualizacaoErros::kZipSemPrograma + nome);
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
