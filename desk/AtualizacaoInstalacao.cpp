/*
 * Carries out the journaled install of TInstalacao: each step first appends its line to the
 * journal through Anota, then touches the program's folder. Linhas reads the journal back,
 * dropping voided and unfinished lines, and Estado folds them into a TEstado. Confirma and
 * Abandona both go through Decide, so each writes its verdict only after rereading the journal
 * under the staging folder's lock. Desfaz replays the lines backwards. Recupera chains Estado,
 * Abandona, Desfaz and the removal of the staging folder.
 */
#include "desk/AtualizacaoInstalacao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <exception>

#include "boleto/base/Error.h"
#include "desk/AtualizacaoErros.h"

namespace {

QString Texto(const std::exception& e) { return cob::TextoExcecao(e); }

}  // namespace

// The program's folder is the staging folder's parent: for "/app/.prog.novo-1" it is "/app", and
// Caminho resolves relative entries against it.
TInstalacao::TInstalacao(IArquivos& aArquivos, QString aPreparo)
    : fArquivos(aArquivos), fPreparo(std::move(aPreparo)), fPastaPrograma(QFileInfo(fPreparo).path()) {}

QString TInstalacao::Caminho(const QString& aRelativo) const { return QDir(fPastaPrograma).filePath(aRelativo); }

QString TInstalacao::NoPreparo(const QString& aNome) const { return QDir(fPreparo).filePath(aNome); }

// The backup's new copy waits under a hidden name beside the backup, so that
// the rename over the backup stays on one file system.
QString TInstalacao::BackupNovo(const QString& aBackup) {
  // For "/w/prog.BAK" this gives "/w/.prog.BAK.novo".
  const QFileInfo b(aBackup);
  return QDir(b.path()).filePath(QLatin1Char('.') + b.fileName() + QStringLiteral(".novo"));
}

void TInstalacao::Anota(QChar aTipo, const QString& aValor) {
  QByteArray linha(1, aTipo.toLatin1());
  // '/' stays unescaped and '*' becomes "%2A", so "a b/c*" is written as "R a%20b/c%2A"; the value
  // starts at column 2, which is where Linhas reads it from.
  if (!aValor.isEmpty()) linha += ' ' + QUrl::toPercentEncoding(aValor, "/");
  // A line cut short gets the void mark and its end first, so that it
  // counts for nothing whatever part of this write reaches the disk.
  const QString diario = NoPreparo(kDiario);
  // The whole journal is read on each append only to see its last byte. For "T x\nR a" (cut
  // short), this write becomes "*\nN b\n", which turns "R a" into "R a*" and so voids it.
  if (fArquivos.Existe(diario)) {
    const QByteArray ate = fArquivos.Le(diario);
    if (!ate.isEmpty() && !ate.endsWith('\n')) linha.prepend(QByteArray(1, kAnulada) + '\n');
  }
  fArquivos.Acrescenta(diario, linha + '\n');
}

QList<TInstalacao::TLinha> TInstalacao::Linhas() {
  QList<TLinha> linhas;
  if (!fArquivos.Existe(NoPreparo(kDiario))) return linhas;
  const QByteArray texto = fArquivos.Le(NoPreparo(kDiario));
  qsizetype inicio = 0;
  // Only bytes up to a '\n' are taken, so an unterminated tail is never parsed.
  for (qsizetype fim; (fim = texto.indexOf('\n', inicio)) >= 0; inicio = fim + 1) {
    const QByteArray linha = texto.mid(inicio, fim - inicio);
    if (linha.isEmpty() || linha.contains(kAnulada)) continue;
    linhas.append({QChar::fromLatin1(linha.at(0)), QUrl::fromPercentEncoding(linha.mid(2))});
  }
  return linhas;
}

void TInstalacao::Inicia(const QString& aBackup) { Anota(QLatin1Char('T'), aBackup); }

void TInstalacao::Comeca() { Anota(QLatin1Char('I')); }

void TInstalacao::CriaPasta(const QString& aRelativo) {
  const QString destino = Caminho(aRelativo);
  // A folder that already existed gets no line, so Desfaz can never remove it.
  if (fArquivos.Existe(destino)) return;
  Anota(QLatin1Char('D'), aRelativo);
  fArquivos.CriaPasta(destino);
}

void TInstalacao::Coloca(const QString& aRelativo) {
  const QString destino = Caminho(aRelativo);
  const QString novo = QDir(NoPreparo(kNovos)).filePath(aRelativo);
  if (!fArquivos.Existe(destino)) {
    Anota(QLatin1Char('N'), aRelativo);
    fArquivos.Renomeia(novo, destino);
    return;
  }
  // The line goes first, and the second name is made before the rename, so that Desfaz finds the
  // old file in guardados/ whenever the rename may have run. CriaPasta is needed because the
  // entries are nested relative paths.
  Anota(QLatin1Char('R'), aRelativo);
  const QString guardado = QDir(NoPreparo(kGuardados)).filePath(aRelativo);
  fArquivos.CriaPasta(QFileInfo(guardado).path());
  fArquivos.Vincula(destino, guardado);
  fArquivos.Renomeia(novo, destino);
}

void TInstalacao::TrocaBackup(const QString& aPrograma) {
  QString backup;
  for (const TLinha& l : Linhas())
    if (l.Tipo == QLatin1Char('T')) backup = l.Valor;
  const QString novo = BackupNovo(backup);
  // Leftovers from an earlier, cut-short attempt are removed before the new link is made under
  // that name.
  for (const QString& sobra : {novo, novo + QStringLiteral(".parcial")})
    if (fArquivos.Existe(sobra)) fArquivos.Remove(sobra);
  const bool havia = fArquivos.Existe(backup);
  // "1" tells DesfazBackup to restore the earlier backup, and "0" to delete the one this install
  // made.
  Anota(QLatin1Char('B'), havia ? QStringLiteral("1") : QStringLiteral("0"));
  if (havia) fArquivos.Vincula(backup, NoPreparo(kBackupAnterior));
  // Linking and then renaming means the backup's name only ever names a complete file.
  fArquivos.Vincula(aPrograma, novo);
  fArquivos.Renomeia(novo, backup);
}

void TInstalacao::Parte() { Anota(QLatin1Char('P')); }

TInstalacao::TEstado TInstalacao::Estado(const QString& aPrograma) {
  TEstado e;
  for (const TLinha& l : Linhas()) {
    switch (l.Tipo.toLatin1()) {
      case 'I': e.Comecou = true; break;
      case 'P': ++e.Partidas; break;
      case 'C': e.Confirmada = true; break;
      case 'X': e.Desfazendo = true; break;
      case 'R':
      case 'N':
        // Its line goes before the move: the move happened once the staged
        // copy is gone.
        if (!aPrograma.isEmpty() && l.Valor == aPrograma)
          e.Colocado = !fArquivos.Existe(QDir(NoPreparo(kNovos)).filePath(aPrograma));
        break;
      default: break;
    }
  }
  return e;
}

bool TInstalacao::Decide(const std::function<bool(const TEstado&)>& aPasso) {
  // Held for a read and a line: a few milliseconds at most.
  constexpr qint64 kEsperaMaximaMs = 10000;
  QElapsedTimer relogio;
  relogio.start();
  std::shared_ptr<void> trava;
  // The lock is the returned pointer. It is polled every 10 ms for at most 10 s and released when
  // trava goes out of scope, after aPasso has returned.
  while (!(trava = fArquivos.Trava(fPreparo))) {
    if (relogio.elapsed() > kEsperaMaximaMs) throw EFalhaDisco(AtualizacaoErros::kPastaTravar + fPreparo);
    QThread::msleep(10);
  }
  // Estado({}) is read inside the lock, so the verdict rests on the latest journal; with an empty
  // name, Colocado stays false.
  return aPasso(Estado({}));
}

bool TInstalacao::Confirma() {
  return Decide([this](const TEstado& e) {
    // An "X" already written means the undo has won. "C" is written at most once, and an already
    // confirmed install still gives true.
    if (e.Desfazendo) return false;
    if (!e.Confirmada) Anota(QLatin1Char('C'));
    return true;
  });
}

bool TInstalacao::Abandona(bool aSeNaoConfirmada) {
  return Decide([&](const TEstado& e) {
    // A second "X" is never written; an install already being undone gives true.
    if (aSeNaoConfirmada && e.Confirmada && !e.Desfazendo) return false;
    if (!e.Desfazendo) Anota(QLatin1Char('X'));
    return true;
  });
}

void TInstalacao::DesfazBackup(const QString& aBackup, bool aHavia) {
  const QString novo = BackupNovo(aBackup);
  for (const QString& sobra : {novo, novo + QStringLiteral(".parcial")})
    if (fArquivos.Existe(sobra)) fArquivos.Remove(sobra);
  const QString anterior = NoPreparo(kBackupAnterior);
  // Without a backup-anterior copy, the cut came before the backup was replaced, and nothing is
  // done.
  if (!aHavia) {
    if (fArquivos.Existe(aBackup)) fArquivos.Remove(aBackup);
  } else if (fArquivos.Existe(anterior)) {
    // Made before the backup was replaced: the backup may be either.
    fArquivos.Vincula(anterior, novo);
    fArquivos.Renomeia(novo, aBackup);
  }
}

QStringList TInstalacao::Desfaz() {
  QStringList falhas;
  QList<TLinha> linhas;
  try {
    // An unreadable journal undoes nothing and gives its error as the only failure.
    linhas = Linhas();
  } catch (const std::exception& e) {
    return {Texto(e)};
  }
  QString backup;
  for (const TLinha& l : linhas)
    if (l.Tipo == QLatin1Char('T')) backup = l.Valor;
  // Undoing in reverse puts files back before the folders they sit in are checked. Each step has
  // its own try, so one failure does not stop the rest, and lines such as "T", "I", "P", "C" and
  // "X" are passed over.
  for (auto l = linhas.crbegin(); l != linhas.crend(); ++l) {
    try {
      const QString destino = Caminho(l->Valor);
      switch (l->Tipo.toLatin1()) {
        case 'R': {
          // Missing: the replaced file never got its second name, so it was
          // never replaced. Renaming a name over another name of the same
          // file changes nothing, which is right when the move never ran.
          const QString guardado = QDir(NoPreparo(kGuardados)).filePath(l->Valor);
          if (fArquivos.Existe(guardado)) fArquivos.Renomeia(guardado, destino);
          break;
        }
        case 'N':
          // Still staged: never moved in.
          if (!fArquivos.Existe(QDir(NoPreparo(kNovos)).filePath(l->Valor)) && fArquivos.Existe(destino))
            fArquivos.Remove(destino);
          break;
        case 'D':
          // A made folder is removed only while it is still a real, empty folder.
          if (fArquivos.Existe(destino) && fArquivos.EhPasta(destino) && !fArquivos.EhLink(destino) &&
              fArquivos.Conteudo(destino).isEmpty())
            fArquivos.RemovePasta(destino);
          break;
        case 'B':
          DesfazBackup(backup, l->Valor == QLatin1String("1"));
          break;
        default:
          break;
      }
    } catch (const std::exception& e) {
      falhas << Texto(e);
    }
  }
  return falhas;
}

bool TInstalacao::Recupera(IArquivos& aArquivos, const QString& aPreparo) {
  TInstalacao instalacao(aArquivos, aPreparo);
  bool mantida = false;
  QStringList falhas;
  try {
    // This first read is done without the lock; Abandona(true) reads again under it. Confirmed and
    // not undoing: Abandona is never called, and mantida is true. Unconfirmed: "X" is written
    // unless a "C" slipped in meanwhile, and in that case the install is kept.
    const TEstado e = instalacao.Estado({});
    // Unconfirmed: undone, unless the new program confirms first.
    const bool desfaz = e.Comecou && (e.Desfazendo || !e.Confirmada) && instalacao.Abandona(true);
    if (desfaz) falhas = instalacao.Desfaz();
    mantida = e.Comecou && !desfaz;
  } catch (const std::exception& e) {
    falhas << Texto(e);
  }
  // The staging folder is removed only when every undo step succeeded; otherwise the raise below
  // leaves it for the next try.
  if (falhas.isEmpty()) {
    try {
      // The journal first: a folder without one is never undone.
      const QString diario = instalacao.NoPreparo(kDiario);
      if (aArquivos.Existe(diario)) aArquivos.Remove(diario);
      aArquivos.RemovePasta(aPreparo);
      return mantida;
    } catch (const std::exception& e) {
      falhas << Texto(e);
    }
  }
  throw ECobException(AtualizacaoErros::kRecuperacao.arg(aPreparo) + QLatin1Char('\n') +
                      falhas.join(QLatin1Char('\n')));
}

QString TInstalacao::PrefixoPreparo(const QString& aPrograma) {
  // For "/app/prog.exe" this gives ".prog.exe.novo-".
  return QLatin1Char('.') + QFileInfo(aPrograma).fileName() + QStringLiteral(".novo-");
}

QStringList TInstalacao::Preparos(IArquivos& aArquivos, const QString& aPrograma) {
  const QString pasta = QFileInfo(aPrograma).absolutePath();
  QStringList preparos;
  for (const QString& nome : aArquivos.Nomes(pasta)) {
    const QString caminho = QDir(pasta).filePath(nome);
    // Only real folders count, not links, even when a link's name has the prefix.
    if (nome.startsWith(PrefixoPreparo(aPrograma)) && aArquivos.EhPasta(caminho) && !aArquivos.EhLink(caminho))
      preparos << caminho;
  }
  return preparos;
}
