#include "desk/AtualizacaoInstalacao.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <exception>

#include "boleto/base/Error.h"
#include "desk/AtualizacaoErros.h"

namespace {

QString Texto(const std::exception& e) {
  if (auto* c = dynamic_cast<const ECobException*>(&e)) return c->Mensagem();
  return QString::fromLocal8Bit(e.what());
}

}  // namespace

TInstalacao::TInstalacao(IArquivos& aArquivos, QString aPreparo)
    : fArquivos(aArquivos), fPreparo(std::move(aPreparo)), fPastaPrograma(QFileInfo(fPreparo).path()) {}

QString TInstalacao::Caminho(const QString& aRelativo) const { return QDir(fPastaPrograma).filePath(aRelativo); }

QString TInstalacao::NoPreparo(const QString& aNome) const { return QDir(fPreparo).filePath(aNome); }

// The backup's new copy waits under a hidden name beside the backup, so that
// the rename over the backup stays on one file system.
QString TInstalacao::BackupNovo(const QString& aBackup) {
  const QFileInfo b(aBackup);
  return QDir(b.path()).filePath(QLatin1Char('.') + b.fileName() + QStringLiteral(".novo"));
}

void TInstalacao::Anota(QChar aTipo, const QString& aValor) {
  QByteArray linha(1, aTipo.toLatin1());
  if (!aValor.isEmpty()) linha += ' ' + QUrl::toPercentEncoding(aValor, "/");
  fArquivos.Acrescenta(NoPreparo(kDiario), linha + '\n');
}

QList<TInstalacao::TLinha> TInstalacao::Linhas() {
  QList<TLinha> linhas;
  if (!fArquivos.Existe(NoPreparo(kDiario))) return linhas;
  const QByteArray texto = fArquivos.Le(NoPreparo(kDiario));
  qsizetype inicio = 0;
  for (qsizetype fim; (fim = texto.indexOf('\n', inicio)) >= 0; inicio = fim + 1) {
    const QByteArray linha = texto.mid(inicio, fim - inicio);
    if (linha.isEmpty()) continue;
    linhas.append({QChar::fromLatin1(linha.at(0)), QUrl::fromPercentEncoding(linha.mid(2))});
  }
  return linhas;
}

void TInstalacao::Inicia(const QString& aBackup) { Anota(QLatin1Char('T'), aBackup); }

void TInstalacao::Comeca() { Anota(QLatin1Char('I')); }

void TInstalacao::CriaPasta(const QString& aRelativo) {
  const QString destino = Caminho(aRelativo);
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
  for (const QString& sobra : {novo, novo + QStringLiteral(".parcial")})
    if (fArquivos.Existe(sobra)) fArquivos.Remove(sobra);
  const bool havia = fArquivos.Existe(backup);
  Anota(QLatin1Char('B'), havia ? QStringLiteral("1") : QStringLiteral("0"));
  if (havia) fArquivos.Vincula(backup, NoPreparo(kBackupAnterior));
  fArquivos.Vincula(aPrograma, novo);
  fArquivos.Renomeia(novo, backup);
}

void TInstalacao::Confirma() { Anota(QLatin1Char('C')); }

void TInstalacao::DesfazBackup(const QString& aBackup, bool aHavia) {
  const QString novo = BackupNovo(aBackup);
  for (const QString& sobra : {novo, novo + QStringLiteral(".parcial")})
    if (fArquivos.Existe(sobra)) fArquivos.Remove(sobra);
  const QString anterior = NoPreparo(kBackupAnterior);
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
    linhas = Linhas();
  } catch (const std::exception& e) {
    return {Texto(e)};
  }
  QString backup;
  for (const TLinha& l : linhas)
    if (l.Tipo == QLatin1Char('T')) backup = l.Valor;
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

void TInstalacao::Recupera(IArquivos& aArquivos, const QString& aPreparo) {
  TInstalacao instalacao(aArquivos, aPreparo);
  bool comecou = false, confirmada = false;
  QStringList falhas;
  try {
    for (const TLinha& l : instalacao.Linhas()) {
      comecou = comecou || l.Tipo == QLatin1Char('I');
      confirmada = confirmada || l.Tipo == QLatin1Char('C');
    }
  } catch (const std::exception& e) {
    falhas << Texto(e);
  }
  if (falhas.isEmpty() && comecou && !confirmada) falhas = instalacao.Desfaz();
  if (falhas.isEmpty()) {
    try {
      aArquivos.RemovePasta(aPreparo);
      return;
    } catch (const std::exception& e) {
      falhas << Texto(e);
    }
  }
  throw ECobException(AtualizacaoErros::kRecuperacao.arg(aPreparo) + QLatin1Char('\n') +
                      falhas.join(QLatin1Char('\n')));
}
