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
//
// The file's bytes are built once, as the records come: after every call the
// list's new items go straight into the bytes (Windows-1252, accents
// stripped or substituted on the way, CR LF after every record) and are
// emptied, so that the list keeps its count, which is all the writers read
// of it, but not the text of a whole file. The bytes are written in one
// piece at the end, and nothing is written when a writer refuses: a
// title's records name the title, the header's and trailer's the file.
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/StringList.h"
#include "boleto/modelo/CobBoleto.h"

namespace {

// The name inside the folder; an empty folder is the current one.
QString CaminhoNaPasta(const QString& APasta, const QString& ANome) {
  if (APasta.isEmpty()) return ANome;
  if (APasta.endsWith(QLatin1Char('/')) || APasta.endsWith(QDir::separator())) return APasta + ANome;
  return APasta + QLatin1Char('/') + ANome;
}

QString Aspas(const QString& ATexto) { return QLatin1Char('"') + ATexto + QLatin1Char('"'); }

// Writes AConteudo to AArquivo through a temporary file in the same folder,
// renamed over AArquivo only when everything was written.
void GravarArquivo(const QString& AArquivo, const QByteArray& AConteudo) {
  QSaveFile arquivo(AArquivo);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(AConteudo) != AConteudo.size() || !arquivo.commit()) {
    throw ECobException(CobErros::kArquivoNaoGravado + Aspas(AArquivo) + QStringLiteral(" (") +
                        arquivo.errorString() + QLatin1Char(')'));
  }
}

// The list the writers append to and the bytes of the file so far.
class TRemessaEmBytes {
 public:
  TRemessaEmBytes(bool ARemoverAcentos, qsizetype ATitulos, qsizetype AReservaBytes)
      : fRemoverAcentos(ARemoverAcentos) {
    fLista.reserve(ATitulos + 2);
    fBytes.reserve(AReservaBytes);
  }

  QStringList& Lista() { return fLista; }

  // The items added since the last call go into the bytes and are emptied.
  void Escrever() {
    for (; fEscritos < fLista.size(); ++fEscritos) {
      cob::AppendLineBytes(fBytes, fLista[fEscritos], fRemoverAcentos);
      fLista[fEscritos] = QString();
    }
  }

  void Acrescentar(QString&& AItem) {
    fLista.append(std::move(AItem));
    Escrever();
  }

  // Before title AFeitos (counted from 0) of ATitulos. After the first
  // titles, and whenever the room left may not hold two more, room for the
  // rest of the file at the mean size of the titles so far and a quarter
  // more: room never written costs no memory, while bytes that outgrow
  // their block late are held twice while they move.
  void PrepararTitulo(qsizetype AFeitos, qsizetype ATitulos) {
    constexpr qsizetype kTitulosDaEstimativa = 64;
    if (AFeitos == 0) {
      fInicioTitulos = fBytes.size();
      return;
    }
    const qsizetype media = (fBytes.size() - fInicioTitulos) / AFeitos;
    if (AFeitos != kTitulosDaEstimativa && fBytes.capacity() - fBytes.size() >= 2 * media + 4096) return;
    fBytes.reserve(fBytes.size() + (ATitulos - AFeitos) * media / 4 * 5 + 2 * media + 8192);
  }

  QByteArray& Bytes() { return fBytes; }

 private:
  bool fRemoverAcentos;
  QStringList fLista;
  qsizetype fEscritos = 0;
  QByteArray fBytes;
  qsizetype fInicioTitulos = 0;  // the bytes before the first title
};

// NomeArqRemessa in DirArqRemessa, or the name the bank rules choose.
QString NomeDaRemessa(const TCobBoleto& ABoleto) {
  if (ABoleto.NomeArqRemessa().isEmpty()) return ABoleto.Banco()->CalcularNomeArquivoRemessa();
  return CaminhoNaPasta(ABoleto.DirArqRemessa(), ABoleto.NomeArqRemessa());
}

// Runs a writer of the file's header or trailer; a refusal names the file
// (AArquivo), as a title's records name the title.
template <class TEscritor>
decltype(auto) RegistroDoArquivo(const QString& AArquivo, TEscritor&& AEscritor) {
  try {
    return AEscritor();
  } catch (const ECobException& e) {
    throw ECobException(CobErros::kRegistroDoArquivoRemessa.arg(AArquivo, e.Mensagem()));
  }
}

// The file's bytes: the records the bank rules write for the titles of the
// list, in the file's character set. AArquivo is the file's name, which a
// refused header or trailer names.
QByteArray BytesDaRemessa(const TCobBoleto& ABoleto, int ANumeroRemessa, const QString& AArquivo) {
  TCobBanco* banco = ABoleto.Banco();
  const TListadeBoletos* titulos = ABoleto.ListadeBoletos();
  const int quantidade = titulos->Count();
  const bool cnab240 = ABoleto.LayoutRemessa() == c240;
  // Room for the fewest records per title of the layout and some slack;
  // more records make the bytes grow.
  const qsizetype reserva =
      (cnab240 ? (3 * qsizetype{quantidade} + 4) * 242 : (qsizetype{quantidade} + 2) * 402) + 4096;
  TRemessaEmBytes remessa(ABoleto.RemoveAcentosArqRemessa(), quantidade, reserva);
  QStringList& lista = remessa.Lista();

  if (cnab240) {
    remessa.Acrescentar(RegistroDoArquivo(AArquivo, [&] { return banco->GerarRegistroHeader240(ANumeroRemessa); }));
    for (int i = 0; i < quantidade; ++i) {
      remessa.PrepararTitulo(i, quantidade);
      remessa.Acrescentar(banco->GerarRegistroTransacao240(titulos->Items(i)));
    }
    remessa.Acrescentar(RegistroDoArquivo(AArquivo, [&] { return banco->GerarRegistroTrailler240(lista); }));
  } else {
    RegistroDoArquivo(AArquivo, [&] { banco->GerarRegistroHeader400(ANumeroRemessa, lista); });
    remessa.Escrever();
    for (int i = 0; i < quantidade; ++i) {
      remessa.PrepararTitulo(i, quantidade);
      banco->GerarRegistroTransacao400(titulos->Items(i), lista);
      remessa.Escrever();
    }
    RegistroDoArquivo(AArquivo, [&] { banco->GerarRegistroTrailler400(lista); });
    remessa.Escrever();
  }
  return std::move(remessa.Bytes());
}

}  // namespace

QString TCobBoleto::GerarRemessaStream(int NumeroRemessa, QIODevice* Stream) {
  if (fListadeBoletos->Count() == 0) throw ECobException(CobErros::kListaBoletosVazia);
  ChecarDadosObrigatorios();
  if (!Stream) throw ECobException(CobErros::kStreamNulo);

  const QString nomeArquivo = NomeDaRemessa(*this);
  const QByteArray conteudo = BytesDaRemessa(*this, NumeroRemessa, nomeArquivo);
  if (Stream->write(conteudo) != conteudo.size())
    throw ECobException(CobErros::kRemessaNaoGravadaNoStream + Stream->errorString());
  return nomeArquivo;
}

// The steps of GerarRemessaStream (its checks run a second time after the
// folder), with the bytes written to the file itself rather than through a
// stream in memory.
QString TCobBoleto::GerarRemessa(int NumeroRemessa) {
  if (fListadeBoletos->Count() == 0) throw ECobException(CobErros::kListaBoletosVazia);
  ChecarDadosObrigatorios();

  if (!fDirArqRemessa.isEmpty()) {
    QDir().mkpath(fDirArqRemessa);
    if (!QFileInfo(fDirArqRemessa).isDir())
      throw ECobException(CobErros::kDiretorioInvalido + QStringLiteral("\r\n") + fDirArqRemessa);
  }

  ChecarDadosObrigatorios();
  const QString nomeArquivo = NomeDaRemessa(*this);
  const QByteArray conteudo = BytesDaRemessa(*this, NumeroRemessa, nomeArquivo);
  if (!nomeArquivo.isEmpty()) GravarArquivo(nomeArquivo, conteudo);
  return nomeArquivo;
}

TCobOcorrenciasRemessa TCobBoleto::GetOcorrenciasRemessa() { return ListarOcorrenciasRemessa(); }
