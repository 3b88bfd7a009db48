/*
 * Reads the INI boleto document into the boleto component. The input is taken as INI text or as a
 * file path depending on its content, and "\x" escapes in text become Windows-1252 characters.
 * LerArqIni then runs each section reader in a fixed order on one document. Also builds the
 * default Retorno.ini path and splits "|" values into lines.
 */
#include "boleto/ini/IniBoleto.h"

#include <QFileInfo>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/Cp1252.h"
#include "boleto/base/StringList.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"

namespace cob {

namespace {

// -1 marks a non-hex character, which makes the caller keep the escape as typed.
int ValorHexadecimal(QChar c) {
  const ushort u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

// The three characters may appear anywhere, so "a=b" without brackets is taken as a path.
bool EhTextoIni(const QString& AText) {
  return AText.contains(QLatin1Char('[')) && AText.contains(QLatin1Char(']')) &&
         AText.contains(QLatin1Char('='));
}

bool EhXml(const QString& AText) {
  return AText.contains(QLatin1Char('<')) && AText.contains(QLatin1Char('>'));
}

}  // namespace

QString TrocarEscapesHexadecimais(const QString& AText) {
  QString resultado;
  resultado.reserve(AText.size());
  for (qsizetype i = 0; i < AText.size(); ++i) {
    // The i + 3 bound makes sure both digits exist, so a "\x4" at the end stays as it is; a valid
    // escape skips four characters: i += 3 plus the loop step.
    if (AText.at(i) == QLatin1Char('\\') && i + 3 < AText.size() && AText.at(i + 1) == QLatin1Char('x')) {
      const int alto = ValorHexadecimal(AText.at(i + 2));
      const int baixo = ValorHexadecimal(AText.at(i + 3));
      if (alto >= 0 && baixo >= 0) {
        resultado += FromCp1252(QByteArray(1, static_cast<char>(alto * 16 + baixo)));
        i += 3;
        continue;
      }
    }
    resultado += AText.at(i);
  }
  return resultado;
}

IniDocumento LerIniArquivoOuString(const QString& AIniOuArquivo) {
  // The text test comes first, so a path containing "[", "]" and "=" is read as text.
  if (EhTextoIni(AIniOuArquivo)) return IniDocumento(TrocarEscapesHexadecimais(AIniOuArquivo));
  if (AIniOuArquivo.isEmpty() || AIniOuArquivo.size() >= 255 || EhXml(AIniOuArquivo))
    throw ECobException(CobErros::kStringIniInvalida);
  const QFileInfo arquivo(AIniOuArquivo);
  if (!arquivo.exists() || arquivo.isDir())
    throw ECobException(CobErros::kArquivoIniNaoEncontrado.arg(AIniOuArquivo));
  // File content is not passed through TrocarEscapesHexadecimais; only inline text is.
  return IniDocumento(JoinLines(LoadLinesFromFile(AIniOuArquivo)));
}

QString CaminhoArquivoIni(const QString& ADiretorio, const QString& ANome) {
  QString diretorio = ADiretorio.trimmed();
  if (!diretorio.isEmpty() && !diretorio.endsWith(QLatin1Char('/'))) diretorio += QLatin1Char('/');
  return diretorio + (ANome.isEmpty() ? QStringLiteral("Retorno.ini") : ANome);
}

QStringList IniSecaoLeitor::Linhas(const QString& AChave) const {
  QString texto = Texto(AChave);
  // Each "|" becomes a line break before splitting.
  texto.replace(QLatin1Char('|'), QStringLiteral("\r\n"));
  return SplitLines(texto);
}

void ChecarBancoDefinido(TCobBoleto& ABoleto) {
  if (ABoleto.Banco()->Nome().trimmed() == QStringLiteral("Não definido"))
    throw ECobException(CobErros::kBancoNaoDefinidoOuNaoImplementado);
}

}  // namespace cob

bool TCobBoleto::LerArqIni(const QString& AIniBoletos) {
  const cob::IniDocumento documento = cob::LerIniArquivoOuString(AIniBoletos);
  // |= does not short-circuit, so every reader runs. The results of LerIniBoletoConfig and
  // LerIniArquivos are ignored, so a document holding only those sections returns false.
  bool lido = false;
  lido |= cob::LerIniCedente(documento, *this);
  cob::LerIniBoletoConfig(documento, *this);
  lido |= cob::LerIniBanco(documento, *this);
  lido |= cob::LerIniConta(documento, *this);
  cob::LerIniArquivos(documento, *this);
  lido |= cob::LerIniWebService(documento, *this);
  lido |= cob::LerIniTitulos(documento, *this);
  lido |= cob::LerIniConsultaAPI(documento, *this);
  return lido;
}

bool TCobBoleto::LerConfiguracao(const QString& AIniBoletos) { return LerArqIni(AIniBoletos); }
