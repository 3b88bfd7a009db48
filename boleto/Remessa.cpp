// Remittance front of the boleto component: checks the list and the
// beneficiary, names the file, asks the bank rules in force for the records
// and writes them in the file's character set. What each record holds is the
// rules' business.
//
// Records, in this order: the header, then for each title in list order its
// transaction, then the trailer. CNAB 400 writers append their lines to the
// list themselves (numbering them from its count); CNAB 240 writers return
// text, one item per call, several records joined by CR LF, so that the
// trailer is asked for with 1 + (number of titles) items in the list.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "boleto/CobBanco.h"
#include "boleto/CobBoleto.h"
#include "boleto/CobErros.h"
#include "boleto/base/Cp1252.h"
#include "boleto/base/Error.h"
#include "boleto/base/StringList.h"
#include "boleto/base/Text.h"

namespace {

// The name inside the folder; an empty folder is the current one.
QString CaminhoNaPasta(const QString& APasta, const QString& ANome) {
  if (APasta.isEmpty()) return ANome;
  if (APasta.endsWith(QLatin1Char('/')) || APasta.endsWith(QDir::separator())) return APasta + ANome;
  return APasta + QLatin1Char('/') + ANome;
}

QString Aspas(const QString& ATexto) { return QLatin1Char('"') + ATexto + QLatin1Char('"'); }

// The records in the file's character set: accents stripped, or every
// character that Windows-1252 cannot hold turned into its substitute. The
// text is split again, so CNAB 240 items become one line per record.
QStringList AjustarCaracteres(const QStringList& ARemessa, bool ARemoverAcentos) {
  const QString texto = cob::JoinLines(ARemessa);
  return cob::SplitLines(ARemoverAcentos ? cob::TiraAcentos(texto) : cob::FromCp1252(cob::ToCp1252(texto)));
}

// Writes AConteudo to AArquivo through a temporary file in the same folder,
// renamed over AArquivo only when everything was written.
void GravarArquivo(const QString& AArquivo, const QByteArray& AConteudo) {
  QSaveFile arquivo(AArquivo);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(AConteudo) != AConteudo.size() || !arquivo.commit()) {
    throw ECobException(CobErros::kArquivoNaoGravado + Aspas(AArquivo) + QStringLiteral(" (") +
                        arquivo.errorString() + QLatin1Char(')'));
  }
}

}  // namespace

QString TCobBoleto::GerarRemessaStream(int NumeroRemessa, QIODevice* Stream) {
  if (fListadeBoletos->Count() == 0) throw ECobException(CobErros::kListaBoletosVazia);
  ChecarDadosObrigatorios();
  if (!Stream) throw ECobException(CobErros::kStreamNulo);

  const QString nomeArquivo = fNomeArqRemessa.isEmpty() ? fBanco->CalcularNomeArquivoRemessa()
                                                         : CaminhoNaPasta(fDirArqRemessa, fNomeArqRemessa);

  QStringList remessa;
  if (fLayoutRemessa == c240) {
    remessa.append(fBanco->GerarRegistroHeader240(NumeroRemessa));
    for (int i = 0; i < fListadeBoletos->Count(); ++i)
      remessa.append(fBanco->GerarRegistroTransacao240(fListadeBoletos->Items(i)));
    remessa.append(fBanco->GerarRegistroTrailler240(remessa));
  } else {
    fBanco->GerarRegistroHeader400(NumeroRemessa, remessa);
    for (int i = 0; i < fListadeBoletos->Count(); ++i)
      fBanco->GerarRegistroTransacao400(fListadeBoletos->Items(i), remessa);
    fBanco->GerarRegistroTrailler400(remessa);
  }

  const QByteArray conteudo = cob::LinesToBytes(AjustarCaracteres(remessa, fRemoveAcentosArqRemessa));
  if (Stream->write(conteudo) != conteudo.size())
    throw ECobException(CobErros::kRemessaNaoGravadaNoStream + Stream->errorString());
  return nomeArquivo;
}

QString TCobBoleto::GerarRemessa(int NumeroRemessa) {
  if (fListadeBoletos->Count() == 0) throw ECobException(CobErros::kListaBoletosVazia);
  ChecarDadosObrigatorios();

  if (!fDirArqRemessa.isEmpty()) {
    QDir().mkpath(fDirArqRemessa);
    if (!QFileInfo(fDirArqRemessa).isDir())
      throw ECobException(CobErros::kDiretorioInvalido + QStringLiteral("\r\n") + fDirArqRemessa);
  }

  QBuffer conteudo;
  conteudo.open(QIODevice::WriteOnly);
  const QString nomeArquivo = GerarRemessaStream(NumeroRemessa, &conteudo);
  if (!nomeArquivo.isEmpty()) GravarArquivo(nomeArquivo, conteudo.data());
  return nomeArquivo;
}

TCobOcorrenciasRemessa TCobBoleto::GetOcorrenciasRemessa() { return ListarOcorrenciasRemessa(); }
