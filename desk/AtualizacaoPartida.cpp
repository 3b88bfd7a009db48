#include "desk/AtualizacaoPartida.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstdio>

#include "desk/AtualizacaoErros.h"
#include "desk/AtualizacaoInstalacao.h"
#include "desk/AtualizacaoQt.h"

namespace {

// What a start that an update awaits keeps until its window is up.
struct TPendente {
  QString Programa;
  std::shared_ptr<void> Trava;  // a trial start's lock of the program's folder
  bool Aguardada = false;
} gPendente;

QString ProgramaProprio() {
  char caminho[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", caminho, sizeof caminho - 1);
  return n > 0 ? QFile::decodeName(QByteArray(caminho, n)) : QString();
}

// This process runs the bytes of the file aPrograma.
bool Proprio(const QString& aPrograma) {
  struct stat eu{}, arquivo{};
  return ::stat("/proc/self/exe", &eu) == 0 && ::stat(QFile::encodeName(aPrograma).constData(), &arquivo) == 0 &&
         eu.st_dev == arquivo.st_dev && eu.st_ino == arquivo.st_ino;
}

void Avisa(const QString& aTexto) { std::fprintf(stderr, "%s\n", aTexto.toLocal8Bit().constData()); }

}  // namespace

TResultadoPartida VerificaPartida(IArquivos& aArquivos, const QString& aPrograma, bool aProprio, bool aPelaGuarda) {
  TResultadoPartida r;
  try {
    const QStringList preparos = TInstalacao::Preparos(aArquivos, aPrograma);
    if (preparos.isEmpty()) return r;
    std::shared_ptr<void> trava = aArquivos.Trava(QFileInfo(aPrograma).absolutePath());
    if (!trava) return r;  // a guard, or a desk that updates: theirs to end
    const QString nome = QFileInfo(aPrograma).fileName();
    bool experimental = false, desfeita = false;
    for (const QString& preparo : preparos) {
      TInstalacao instalacao(aArquivos, preparo);
      const TInstalacao::TEstado e = instalacao.Estado(nome);
      const bool aJulgar = e.Comecou && e.Colocado && !e.Confirmada && !e.Desfazendo;
      if (aJulgar && !aProprio) continue;  // only the new program itself is its trial
      if (aJulgar && (aPelaGuarda || e.Partidas == 0)) {
        if (!aPelaGuarda) instalacao.Parte();
        experimental = true;
        continue;
      }
      // Tried once without a word, being undone, confirmed, or never in
      // place: ended as the update check ends it.
      if (!TInstalacao::Recupera(aArquivos, preparo) && e.Comecou) desfeita = true;
    }
    if (experimental) {
      r.Partida = TPartida::ppExperimental;
      r.Trava = std::move(trava);
    } else if (desfeita) {
      r.Partida = TPartida::ppDesfeita;
    }
  } catch (const std::exception& e) {
    r = {};
    r.Falha = cob::TextoExcecao(e);
  }
  return r;
}

bool ConfirmaPartida(IArquivos& aArquivos, const QString& aPrograma) {
  try {
    const QString nome = QFileInfo(aPrograma).fileName();
    for (const QString& preparo : TInstalacao::Preparos(aArquivos, aPrograma)) {
      TInstalacao instalacao(aArquivos, preparo);
      const TInstalacao::TEstado e = instalacao.Estado(nome);
      if (e.Desfazendo) return false;
      if (e.Comecou && e.Colocado && !instalacao.Confirma()) return false;
    }
  } catch (const std::exception& e) {
    // A journal that cannot be read or marked: the guard, if any, decides.
    Avisa(cob::TextoExcecao(e));
  }
  return true;
}

void PreparaPartida(char** argv, IArquivos* aArquivos) {
  TArquivosLocais locais;
  IArquivos& arquivos = aArquivos ? *aArquivos : locais;
  const QString programa = ProgramaProprio();
  if (programa.isEmpty()) return;
  const QByteArray descritor = qgetenv(kVariavelConfirmacao);
  gPendente.Programa = programa;
  TResultadoPartida r = VerificaPartida(arquivos, programa, Proprio(programa), !descritor.isEmpty());
  if (!r.Falha.isEmpty()) Avisa(r.Falha);
  gPendente.Aguardada = !descritor.isEmpty() || r.Partida == TPartida::ppExperimental;
  gPendente.Trava = std::move(r.Trava);
  if (r.Partida != TPartida::ppDesfeita || Proprio(programa)) return;
  // The old program is back under its name: it runs in this one's place,
  // and owes no guard a word.
  if (!descritor.isEmpty()) {
    qunsetenv(kVariavelConfirmacao);
    bool ok = false;
    const int fd = descritor.toInt(&ok);
    if (ok && fd >= 0) ::close(fd);
  }
  ::execv(QFile::encodeName(programa).constData(), argv);
  Avisa(cob::ComErroSistema(AtualizacaoErros::kProcessoIniciar + programa, errno));
}

bool ConfirmacaoPendente() { return gPendente.Aguardada; }

bool ConfirmaInicio() {
  const QByteArray valor = qgetenv(kVariavelConfirmacao);
  bool mantida = true;
  if (gPendente.Aguardada || !valor.isEmpty()) {
    const QString programa = gPendente.Programa.isEmpty() ? ProgramaProprio() : gPendente.Programa;
    TArquivosLocais arquivos;
    mantida = Proprio(programa) && ConfirmaPartida(arquivos, programa);
    // A trial start ends what it holds: the journal says "C" now.
    if (mantida && gPendente.Trava) {
      try {
        for (const QString& preparo : TInstalacao::Preparos(arquivos, programa)) TInstalacao::Recupera(arquivos, preparo);
      } catch (const std::exception& e) {
        Avisa(cob::TextoExcecao(e));
      }
    }
    gPendente.Trava.reset();
    gPendente.Aguardada = false;
  }
  if (valor.isEmpty()) return mantida;
  qunsetenv(kVariavelConfirmacao);
  bool ok = false;
  const int fd = valor.toInt(&ok);
  if (!ok || fd < 0) return mantida;
  // MSG_NOSIGNAL: an updater that is gone is no reason to die.
  if (mantida) ::send(fd, kConfirmacaoInicio, sizeof kConfirmacaoInicio - 1, MSG_NOSIGNAL);
  ::close(fd);
  return mantida;
}
