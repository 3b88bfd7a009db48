// Return front of the boleto component: loads a return file (or a stream),
// tells CNAB 240 from CNAB 400 by its first line, makes sure the bank rules
// in force belong to the file's bank and hands the lines to the rules'
// reader, which creates one title per title record. The bank-code table
// that turns a compensation code into a bank kind lives here too.
//
// The file's bytes are read once and cut into lines as the front goes: the
// first line is checked (layout, bank) before the rest is cut, and every
// other record must have the first one's width (the file trailer may carry
// padding glued to it), so a malformed file is refused at its first bad
// line and never grows into a long list. Empty lines are line ends, not
// records: they stay in the list as empty lines, so that every line keeps
// its number in the file, and the readers pass over them. Nothing after
// the file trailer is kept: padding (Ctrl-Z, NUL, blanks and line ends) is
// dropped, and a record there refuses the file. The bytes are let go
// before the reader runs.
//
// The title list is emptied first, and a refused file leaves it empty: no
// title of the file before, nor half of this one's, for a caller to settle.
// LayoutRemessa is the layout detected, also when a later step fails. The
// rules of a bank switched to for the file (LeCedenteRetorno) give way
// again to the rules in force before, the same object, and the reader puts
// the beneficiary back.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/StringList.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/Retorno.h"
#include "boleto/modelo/CobBoleto.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// One bank code. A code with a wallet rule gives TipoComCarteira when the
// wallet, read as an integer, equals Carteira.
struct TBancoCodigo {
  int Codigo;
  TCobTipoCobranca Tipo;
  int Carteira = -1;
  TCobTipoCobranca TipoComCarteira = cobNenhum;
};

constexpr std::array<TBancoCodigo, 45> kBancos{{
    {1, cobBancoDoBrasil},
    {3, cobBancoDaAmazonia},
    {4, cobBancoDoNordeste},
    {8, cobSantander},
    {21, cobBanestes},
    {25, cobBancoAlfa},
    {33, cobSantander},
    {41, cobBanrisul},
    {47, cobBanese},
    {70, cobBRB},
    {77, cobBancoInter},
    {84, cobUniprimeNortePR},
    {85, cobBancoCECRED},
    {91, cobUnicredRS},
    {97, cobCrediSIS},
    {99, cobUniprime},
    {104, cobCaixaEconomica},
    {107, cobBancoBocomBBM},
    {133, cobBancoCresol},
    {136, cobUnicredES},
    {174, cobBancoPefisa},
    {208, cobBTGPactual},
    {212, cobBancoOriginal},
    {218, cobBS2},
    {224, cobBancoFibra},
    {237, cobBradesco},
    {246, cobBancoABCBrasil},
    {274, cobMoneyPlus},
    {329, cobBancoQITechSCD},
    {336, cobBancoC6},
    {341, cobItau},
    {353, cobSantander},
    {389, cobBancoMercantil},
    {399, cobHSBC},
    {422, cobBancoSafra},
    {457, cobBancoUY3},
    {604, cobBancoIndustrialBrasil},
    {633, cobBancoRendimento},
    {637, cobBancoSofisaSantander, 109, cobBancoSofisaItau},
    {643, cobBancoPine, 9, cobBancoPineBradesco},
    {655, cobBancoVotorantim},
    {707, cobDaycoval},
    {745, cobCitiBank},
    {748, cobSicred},
    {756, cobBancoob},
}};

// The name inside the folder; an empty folder is the current one.
QString CaminhoNaPasta(const QString& APasta, const QString& ANome) {
  if (APasta.isEmpty()) return ANome;
  if (APasta.endsWith(QLatin1Char('/')) || APasta.endsWith(QDir::separator())) return APasta + ANome;
  return APasta + QLatin1Char('/') + ANome;
}

bool EhArquivo(const QString& ACaminho) {
  const QFileInfo info(ACaminho);
  return info.exists() && !info.isDir();
}

QByteArray LerBytesDoStream(QIODevice* AStream) {
  if (!AStream->isReadable() || !AStream->seek(0))
    throw ECobException(CobErros::kRetornoNaoLidoDoStream + AStream->errorString());
  return AStream->readAll();
}

// Lines of padding between two records, as the reader needs them: the
// empty ones (line ends) before the first that is not empty, and that
// one. A reader refuses the file at that line (a record of another width,
// with a control character, or of no type the layout has there:
// Retorno.h), so the lines after it are dropped: megabytes of padding take
// a few bytes, not a string each.
class TEnchimento {
 public:
  void Acrescentar(QString ALinha) {
    if (fCheia) return;
    if (ALinha.isEmpty()) {
      ++fVazias;
    } else {
      fPrimeiraCheia = std::move(ALinha);
      fCheia = true;
    }
  }
  // Appends the lines kept to ALinhas and forgets them.
  void Passar(QStringList& ALinhas) {
    for (qsizetype i = 0; i < fVazias; ++i) ALinhas.append(QString());
    if (fCheia) ALinhas.append(std::move(fPrimeiraCheia));
    fVazias = 0;
    fCheia = false;
    fPrimeiraCheia = QString();
  }

 private:
  qsizetype fVazias = 0;
  bool fCheia = false;
  QString fPrimeiraCheia;
};

// The lines of a return file. AChecarPrimeira checks the first line and
// gives the layout; every later line must have the layout's width.
//
// The file trailer is the first record after the header with the
// trailer's type ("9" at 1 in CNAB 400, at 8 in CNAB 240), as the readers
// take it. Nothing after it is kept: padding is dropped, and a record
// after it refuses the file here, as the readers would refuse it
// (RecusarRegistroDepoisDoTrailer), once every later line has had its
// width checked, so the message names the file's last record. Like a
// record of the wrong width, it is refused before a reader looks at the
// records before it.
template <class TChecagem>
QStringList LinhasDoRetorno(QByteArray ABytes, const QString& ACaminho, TChecagem AChecarPrimeira) {
  // One line per record and its CR LF at most: the list never grows.
  const qsizetype tamanho = ABytes.size();
  cob::LineReader leitor(std::move(ABytes));
  QString linha;
  if (!leitor.Next(linha)) throw ECobException(CobErros::kArquivoRetornoVazio.arg(ACaminho));
  const TCobLayoutRemessa layout = AChecarPrimeira(linha);
  QStringList linhas;
  linhas.reserve(tamanho / (cob::cnab::LarguraDoLayout(layout) + 1) + 1);
  linhas.append(std::move(linha));

  TEnchimento enchimento;
  const int largura = cob::cnab::LarguraDoLayout(layout);
  const int posicaoTipo = layout == c240 ? 8 : 1;
  int numero = 1;
  int trailer = 0;                // the line of the file trailer; 0 until it comes
  int depoisDoTrailer = 0;        // the line of the first record after it...
  QString registroDepois;         // ...and that record
  int ultimo = 1;                 // the line of the last record
  while (leitor.Next(linha)) {
    ++numero;
    if (cob::cnab::LinhaDeEnchimento(linha)) {
      if (!trailer) enchimento.Acrescentar(std::move(linha));
      continue;
    }
    // A record, or the trailer with padding glued to it (the readers tell
    // which).
    if (linha.size() <= largura || !cob::cnab::LinhaDeEnchimento(QStringView(linha).sliced(largura)))
      cob::cnab::ChecarLarguraRegistro(linha, numero, layout);
    ultimo = numero;
    if (trailer) {
      if (!depoisDoTrailer) {
        depoisDoTrailer = numero;
        registroDepois = std::move(linha);
      }
      continue;
    }
    // The lines of padding before a record that the reader needs
    // (TEnchimento) stay for it to judge: an empty one is a line end, any
    // other a record of another width.
    enchimento.Passar(linhas);
    if (linha.at(posicaoTipo - 1) == u'9') trailer = numero;
    linhas.append(std::move(linha));
  }
  if (depoisDoTrailer)
    cob::cnab::RecusarRegistroDepoisDoTrailer(registroDepois, depoisDoTrailer, posicaoTipo, trailer, ultimo);
  return linhas;
}

}  // namespace

TCobTipoCobranca TCobBoleto::GetTipoCobranca(int NumeroBanco, const QString& Carteira) {
  for (const TBancoCodigo& banco : kBancos) {
    if (banco.Codigo != NumeroBanco) continue;
    if (banco.Carteira >= 0 && cob::StrToInt(Carteira) == banco.Carteira) return banco.TipoComCarteira;
    return banco.Tipo;
  }
  throw ECobException(CobErros::kNumeroBancoInvalido + QString::number(NumeroBanco));
}

void TCobBoleto::LerRetorno(QIODevice* AStream) {
  ListadeBoletos()->Clear();
  QString caminho;
  QByteArray bytes;
  QFile arquivo;
  const uchar* mapa = nullptr;
  if (AStream) {
    bytes = LerBytesDoStream(AStream);
  } else {
    if (fNomeArqRetorno.isEmpty()) throw ECobException(CobErros::kNomeArqRetornoNaoInformado);
    caminho = EhArquivo(fNomeArqRetorno) ? fNomeArqRetorno : CaminhoNaPasta(fDirArqRetorno, fNomeArqRetorno);
    if (!EhArquivo(caminho)) throw ECobException(CobErros::kArquivoNaoEncontrado + kCRLF + caminho);
    // A file is mapped and cut where it lies; read into memory only when
    // the system cannot map it.
    arquivo.setFileName(caminho);
    if (arquivo.open(QIODevice::ReadOnly) && arquivo.size() > 0) mapa = arquivo.map(0, arquivo.size());
    bytes = mapa ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapa), arquivo.size())
                 : cob::LoadBytesFromFile(caminho);
  }

  TCobBanco::TRegrasAnteriores bancoAnterior;
  const auto checarPrimeira = [&](const QString& primeira) {
    QString codigoBanco;
    switch (primeira.size()) {
      case 240:
        if (primeira.at(142) != QLatin1Char('2'))
          throw ECobException(caminho + kCRLF + CobErros::kNaoERetornoCNAB240);
        codigoBanco = primeira.left(3);
        fLayoutRemessa = c240;
        break;
      case 400:
        if (!primeira.startsWith(QLatin1String("02RETORNO")))
          throw ECobException(caminho + kCRLF + CobErros::kNaoERetornoCNAB400);
        codigoBanco = primeira.mid(76, 3);
        fLayoutRemessa = c400;
        break;
      default:
        throw ECobException(caminho + kCRLF + CobErros::kNaoERetornoCNAB);
    }

    if (codigoBanco != cob::IntToStrZero(fBanco->Numero(), 3) &&
        codigoBanco != cob::IntToStrZero(fBanco->NumeroCorrespondente(), 3)) {
      if (!fLeCedenteRetorno) throw ECobException(CobErros::kRetornoBancoDiferente);
      bancoAnterior = fBanco->TrocarTipoCobranca(GetTipoCobranca(cob::StrToIntDef(codigoBanco, 0), QString()));
    }
    return fLayoutRemessa;
  };
  try {
    QStringList linhas = LinhasDoRetorno(std::move(bytes), caminho, checarPrimeira);
    if (mapa) arquivo.unmap(const_cast<uchar*>(mapa));
    arquivo.close();

    // The lines are the front's own: the reader may let each go once read.
    fLinhasDoRetornoProprias = true;
    if (fLayoutRemessa == c240)
      fBanco->LerRetorno240(linhas);
    else
      fBanco->LerRetorno400(linhas);
    fLinhasDoRetornoProprias = false;
  } catch (...) {
    fLinhasDoRetornoProprias = false;
    fBanco->Restaurar(std::move(bancoAnterior));
    throw;
  }
}
