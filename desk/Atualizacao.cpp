#include "desk/Atualizacao.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <exception>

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
  return QDir(PastaTrabalho()).filePath(QFileInfo(fPrograma).fileName() + QStringLiteral(".BAK"));
}

QString TAtualizacao::NomeArquivo() const {
  return QDir(PastaTrabalho()).filePath(QFileInfo(fPrograma).fileName() + QStringLiteral(".zip"));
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
  const QString nome = QFileInfo(fPrograma).fileName();
  const QString backup = NomeBackup();

  QString remoto;
  TFtpArquivo entrada;
  try {
    const QStringList lista = fServicos.Ftp.Lista(kPastaAtualizacoes);
    if (!cob::FindHostFileInfo(lista, nome + QStringLiteral(".zip"), remoto)) {
      Desconecta();
      return TResultadoAtualizacao::raSemAtualizacao;
    }
    entrada = fServicos.Ftp.Detalhes(kPastaAtualizacoes, remoto);
    if (!(cob::TextoMinuto(entrada.Modificacao) > cob::TextoMinuto(arquivos.DataModificacao(fPrograma)))) {
      Desconecta();
      return TResultadoAtualizacao::raSemAtualizacao;
    }
  } catch (const std::exception& e) {
    return Falha(Texto(e));
  }

  // A leftover backup is dropped; if that fails the rename below reports it.
  if (arquivos.Existe(backup)) SemFalha([&] { arquivos.Remove(backup); });
  try {
    arquivos.Renomeia(fPrograma, backup);
  } catch (const std::exception&) {
    return Falha(AtualizacaoErros::kRenomearAplicativo);
  }

  try {
    Instala(remoto, entrada, backup);
  } catch (...) {
    QString mensagem = AtualizacaoErros::kDescompactacao;
    try {
      arquivos.Renomeia(backup, fPrograma);
    } catch (const std::exception& e) {
      mensagem += QLatin1Char('\n') + Texto(e);  // the folder needs a hand now
    }
    return Falha(mensagem);
  }

  Desconecta();
  try {
    fServicos.Processos.Inicia(fPrograma, PastaTrabalho());
  } catch (const std::exception& e) {
    return Falha(AtualizacaoErros::kIniciarNovaVersao + Texto(e));
  }
  fServicos.Tela.Encerra();
  return TResultadoAtualizacao::raAtualizado;
}

// Download, unpack into a staging folder, check, and move into place with
// the program file last. Raises on any failure, leaving the program file
// absent (the caller restores the backup) and no staging folder or archive
// behind.
void TAtualizacao::Instala(const QString& aRemoto, const TFtpArquivo& aEntrada, const QString& aBackup) {
  IArquivos& arquivos = fServicos.Arquivos;
  const QFileInfo programa(fPrograma);
  const QString nome = programa.fileName();
  const QDir pastaPrograma = programa.absoluteDir();
  const QString arquivo = NomeArquivo();
  QString preparo;
  try {
    if (arquivos.Existe(arquivo)) SemFalha([&] { arquivos.Remove(arquivo); });
    fServicos.Tela.MostraProgresso(aEntrada.Tamanho);
    const qint64 recebidos = fServicos.Ftp.Baixa(kPastaAtualizacoes, aRemoto, arquivo,
                                                 [this](qint64 n) { return IdFTP1Work(n); });
    if (recebidos != aEntrada.Tamanho)
      throw ECobException(
          AtualizacaoErros::kFtpDownloadIncompleto.arg(aRemoto).arg(recebidos).arg(aEntrada.Tamanho));

    preparo = arquivos.CriaPastaTemporaria(pastaPrograma.path(), QLatin1Char('.') + nome + QStringLiteral(".novo-"));
    fServicos.Zip.Extrai(arquivo, preparo);
    const QList<TItemPasta> itens = arquivos.Conteudo(preparo);
    const bool temPrograma = std::any_of(itens.begin(), itens.end(), [&](const TItemPasta& i) {
      return i.Caminho == nome && !i.Pasta;
    });
    if (!temPrograma) throw ECobException(AtualizacaoErros::kZipSemPrograma + nome);

    const QDir pastaPreparo(preparo);
    const QString novo = pastaPreparo.filePath(nome);
    arquivos.DefineDataModificacao(novo, aEntrada.Modificacao);
    arquivos.CopiaPermissoes(aBackup, novo);  // runnable like the old one
    for (const TItemPasta& item : itens) {
      if (item.Caminho == nome) continue;
      const QString destino = pastaPrograma.filePath(item.Caminho);
      if (item.Pasta)
        arquivos.CriaPasta(destino);
      else
        arquivos.Renomeia(pastaPreparo.filePath(item.Caminho), destino);
    }
    arquivos.Renomeia(novo, fPrograma);
  } catch (...) {
    if (!preparo.isEmpty()) SemFalha([&] { arquivos.RemovePasta(preparo); });
    if (arquivos.Existe(arquivo)) SemFalha([&] { arquivos.Remove(arquivo); });
    throw;
  }
  // Installed: what is left to tidy cannot undo it.
  SemFalha([&] { arquivos.RemovePasta(preparo); });
  SemFalha([&] { arquivos.Remove(arquivo); });
}
