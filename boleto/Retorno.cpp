// Return front of the boleto component: loads a return file (or a stream),
// tells CNAB 240 from CNAB 400 by its first line, makes sure the bank rules
// in force belong to the file's bank and hands the lines to the rules'
// reader, which creates one title per title record. The bank-code table
// that turns a compensation code into a bank kind lives here too.
#include <QDir>
#include <QFileInfo>
#include <array>

#include "boleto/CobBanco.h"
#include "boleto/CobBoleto.h"
#include "boleto/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/StringList.h"
#include "boleto/base/Text.h"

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

QStringList LerLinhasDoStream(QIODevice* AStream) {
  if (!AStream->isReadable() || !AStream->seek(0))
    throw ECobException(CobErros::kRetornoNaoLidoDoStream + AStream->errorString());
  return cob::LinesFromBytes(AStream->readAll());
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
  fListadeBoletos->Clear();

  QString caminho;
  QStringList linhas;
  if (AStream) {
    linhas = LerLinhasDoStream(AStream);
  } else {
    if (fNomeArqRetorno.isEmpty()) throw ECobException(CobErros::kNomeArqRetornoNaoInformado);
    caminho = EhArquivo(fNomeArqRetorno) ? fNomeArqRetorno : CaminhoNaPasta(fDirArqRetorno, fNomeArqRetorno);
    if (!EhArquivo(caminho)) throw ECobException(CobErros::kArquivoNaoEncontrado + kCRLF + caminho);
    linhas = cob::LoadLinesFromFile(caminho);
  }

  if (linhas.isEmpty()) throw ECobException(CobErros::kArquivoRetornoVazio.arg(caminho));

  const QString& primeira = linhas.first();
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
    fBanco->SetTipoCobranca(GetTipoCobranca(cob::StrToIntDef(codigoBanco, 0), QString()));
  }

  if (fLayoutRemessa == c240)
    fBanco->LerRetorno240(linhas);
  else
    fBanco->LerRetorno400(linhas);
}
