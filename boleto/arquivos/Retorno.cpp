// Return front of the boleto component: loads a return file (or a stream),
// tells CNAB 240 from CNAB 400 by its first line, makes sure the bank rules
// in force belong to the file's bank and hands the lines to the rules'
// reader, which creates one title per title record. The bank-code table
// that turns a compensation code into a bank kind lives here too.
//
// The file's bytes are read once and cut into lines as the front goes: the
// first line is checked (layout, bank) before the rest is cut, and every
// other line must have the first one's width, so a malformed file is
// refused at its first bad line and never grows into a long list. Empty
// lines (and an end-of-file mark, Ctrl-Z) after the last record are not
// records. The bytes are let go before the reader runs.
//
// A file refused at any step leaves the component as it was: the title
// list is not touched before the reader ends well, LayoutRemessa is put
// back, and the rules of a bank switched to for the file (LeCedenteRetorno)
// give way again to the rules in force before, the same object.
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

// A line that stands after the last record without being one.
bool FimDoArquivo(const QString& ALinha) { return ALinha.isEmpty() || ALinha == QStringLiteral("\x1A"); }

// The lines of a return file. AChecarPrimeira checks the first line and
// gives the layout; every later line must have the layout's width.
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

  int numero = 1;
  QString fim;          // the first line after the records, if any
  int numeroFim = 0;
  while (leitor.Next(linha)) {
    ++numero;
    if (FimDoArquivo(linha)) {
      if (numeroFim == 0) {
        fim = linha;
        numeroFim = numero;
      }
      continue;
    }
    // A record after an empty line: that line was a record of no width.
    if (numeroFim != 0) cob::cnab::ChecarLarguraRegistro(fim, numeroFim, layout);
    cob::cnab::ChecarLarguraRegistro(linha, numero, layout);
    linhas.append(std::move(linha));
  }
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

  const TCobLayoutRemessa layoutAnterior = fLayoutRemessa;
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
    fLayoutRemessa = layoutAnterior;
    fBanco->Restaurar(std::move(bancoAnterior));
    throw;
  }
}
