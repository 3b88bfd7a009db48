#include "mail/CobMailMime.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/envio/Envio.h"

namespace cob {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

// Longest header line wanted, without its CR LF: RFC 2047's limit for a
// line with encoded words, within RFC 5322's 78.
constexpr qsizetype kLinhaCabecalho = 76;

// Longest mailbox: an SMTP path holds 256 bytes with its angle brackets
// (RFC 5321), which also keeps every address line far below 998 bytes.
constexpr qsizetype kMaxCaixa = 254;

QString EntreAspas(const QString& AValor) { return QLatin1Char('"') + AValor + QLatin1Char('"'); }

bool AsciiImprimivel(const QString& ATexto) {
  for (QChar c : ATexto)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  return true;
}

// A control character, C0 (CR, LF, NUL, tab...), DEL or C1 (NEL...), or
// the Unicode line or paragraph separator: each ends a line for some
// reader of a header or an SMTP command.
bool TemControle(const QString& ATexto) {
  for (QChar c : ATexto) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029) return true;
  }
  return false;
}

[[noreturn]] void EnderecoInvalido(const QString& ATexto) {
  throw ECobException(CobErros::kEmailEnderecoInvalido + EntreAspas(ATexto));
}

// The body in base64, lines of 76 characters.
QByteArray Base64EmLinhas(const QByteArray& ADados) {
  const QByteArray b64 = ADados.toBase64();
  QByteArray linhas;
  for (qsizetype i = 0; i < b64.size(); i += 76) linhas += b64.mid(i, 76) + kCrLf;
  return linhas;
}

// Every line end as CR LF.
QString ComCrLf(QString ATexto) {
  ATexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  return ATexto.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

QString TextoDasLinhas(const QStringList& ALinhas) {
  QString texto;
  for (const QString& linha : ALinhas) texto += linha + QStringLiteral("\r\n");
  return texto;
}

QByteArray ParteTexto(const char* ASubtipo, const QString& ATexto) {
  return QByteArrayLiteral("Content-Type: text/") + ASubtipo + "; charset=UTF-8" + kCrLf +
         "Content-Transfer-Encoding: base64" + kCrLf + kCrLf + Base64EmLinhas(ComCrLf(ATexto).toUtf8());
}

QByteArray Multiparte(const char* ASubtipo, const QByteArray& AFronteira, const QList<QByteArray>& APartes) {
  QByteArray corpo = QByteArrayLiteral("Content-Type: multipart/") + ASubtipo + "; boundary=\"" + AFronteira +
                     "\"" + kCrLf + kCrLf;
  for (const QByteArray& parte : APartes) corpo += "--" + AFronteira + kCrLf + parte + kCrLf;
  return corpo + "--" + AFronteira + "--" + kCrLf;
}

// A header field in lines of at most kLinhaCabecalho characters wherever
// its pieces allow: every piece follows a blank, and a line breaks (CR LF,
// the blank going to the next line) only before a piece that does not fit
// where the line stands. A piece longer than a line stays whole on a line
// of its own.
class TCabecalho {
 public:
  explicit TCabecalho(const char* ANome) : fTexto(QByteArray(ANome) + ':'), fColuna(fTexto.size()) {}

  // Room for a piece on this line, after its blank.
  qsizetype Livre() const { return kLinhaCabecalho - fColuna - 1; }

  void Soma(const QByteArray& APeca) {
    if (!fLinhaVazia && APeca.size() > Livre()) Quebra();
    fTexto += ' ' + APeca;
    fColuna += 1 + APeca.size();
    fLinhaVazia = false;
  }

  // The next piece starts a line of its own.
  void Quebra() {
    fTexto += kCrLf;
    fColuna = 0;
    fLinhaVazia = true;
  }

  QByteArray Texto() const { return fTexto + kCrLf; }

 private:
  QByteArray fTexto;
  qsizetype fColuna;
  bool fLinhaVazia = true;  // no piece yet after the name or the last break
};

// The words of a plain text that can go as it is: printable ASCII without
// "=?" (which a reader would take for an encoded word), single blanks
// between words, none at the ends, the first word fitting where the header
// stands and every other on a line of its own. Empty when it cannot.
QList<QByteArray> PalavrasSimples(const QString& ATexto, qsizetype ALivre) {
  if (!AsciiImprimivel(ATexto) || ATexto.contains(QLatin1String("=?"))) return {};
  const QList<QByteArray> palavras = ATexto.toLatin1().split(' ');
  for (qsizetype i = 0; i < palavras.size(); ++i)
    if ((palavras[i].isEmpty() && palavras.size() > 1) || palavras[i].size() > (i ? kLinhaCabecalho - 1 : ALivre))
      return {};
  return palavras;
}

// ATexto (not empty) as UTF-8 encoded words, each a piece of at most 75
// characters (RFC 2047) holding whole characters only; the first one sized
// to the room left on the header's line when a character fits there.
void SomaPalavrasCodificadas(TCabecalho& ACabecalho, const QString& ATexto) {
  const qsizetype kMaxPalavra = kLinhaCabecalho - 1;  // 75
  const auto tamanho = [](qsizetype ABytes) { return 12 + (ABytes + 2) / 3 * 4; };  // =?UTF-8?B?...?=
  qsizetype limite = ACabecalho.Livre();
  QByteArray palavra;
  const auto fecha = [&] {
    ACabecalho.Soma("=?UTF-8?B?" + palavra.toBase64() + "?=");
    palavra.clear();
    limite = kMaxPalavra;
  };
  for (qsizetype i = 0; i < ATexto.size(); ++i) {
    const qsizetype tam = ATexto[i].isHighSurrogate() && i + 1 < ATexto.size() ? 2 : 1;
    const QByteArray caractere = ATexto.mid(i, tam).toUtf8();
    i += tam - 1;
    if (tamanho(palavra.size() + caractere.size()) > limite) {
      if (palavra.isEmpty())
        limite = kMaxPalavra;  // not even one character fits on this line: the word starts the next
      else
        fecha();
    }
    palavra += caractere;
  }
  if (!palavra.isEmpty()) fecha();
}

// A text as its plain words when it may go so, else as encoded words.
void SomaTexto(TCabecalho& ACabecalho, const QString& ATexto) {
  const QList<QByteArray> palavras = PalavrasSimples(ATexto, ACabecalho.Livre());
  if (palavras.isEmpty()) return SomaPalavrasCodificadas(ACabecalho, ATexto);
  for (const QByteArray& palavra : palavras) ACabecalho.Soma(palavra);
}

// One address: its name (quoted when it is plain ASCII that fits where the
// line stands, else encoded words), then the mailbox in angle brackets, with AFim (a comma between
// addresses) right after it.
void SomaEndereco(TCabecalho& ACabecalho, const TEnderecoEmail& AEndereco, const QByteArray& AFim) {
  const QByteArray caixa = AEndereco.Endereco.toUtf8();
  if (AEndereco.Nome.isEmpty()) return ACabecalho.Soma(caixa + AFim);
  QString escapado = AEndereco.Nome;
  escapado.replace(QStringLiteral("\\"), QStringLiteral("\\\\")).replace(QStringLiteral("\""), QStringLiteral("\\\""));
  if (AsciiImprimivel(AEndereco.Nome) && !AEndereco.Nome.contains(QLatin1String("=?")) &&
      escapado.size() + 2 <= ACabecalho.Livre())
    ACabecalho.Soma('"' + escapado.toLatin1() + '"');
  else
    SomaPalavrasCodificadas(ACabecalho, AEndereco.Nome);
  ACabecalho.Soma('<' + caixa + '>' + AFim);
}

// A MIME parameter, ANome with AValor: name="x" for a value of printable
// ASCII without quotes or backslashes, else the extended form
// name*=UTF-8''%xx (RFC 2231); a value whose parameter does not fit a line
// goes in numbered sections of whole characters, name*0*=UTF-8''%xx;
// name*1*=%xx..., one piece each.
void SomaParametro(TCabecalho& ACabecalho, const char* ANome, const QString& AValor) {
  const qsizetype kMaxPeca = kLinhaCabecalho - 1;  // 75, after the blank
  const QByteArray nome(ANome);
  if (AsciiImprimivel(AValor) && !AValor.contains(u'"') && !AValor.contains(u'\\')) {
    const QByteArray simples = nome + "=\"" + AValor.toLatin1() + '"';
    if (simples.size() <= kMaxPeca) return ACabecalho.Soma(simples);
  }
  const QByteArray estendido = nome + "*=UTF-8''" + QUrl::toPercentEncoding(AValor);
  if (estendido.size() <= kMaxPeca) return ACabecalho.Soma(estendido);

  QList<QByteArray> secoes;
  const auto inicio = [&] {
    return nome + '*' + QByteArray::number(secoes.size()) + "*=" + (secoes.isEmpty() ? "UTF-8''" : "");
  };
  QByteArray secao = inicio();
  qsizetype vazia = secao.size();
  for (qsizetype i = 0; i < AValor.size(); ++i) {
    const qsizetype tam = AValor[i].isHighSurrogate() && i + 1 < AValor.size() ? 2 : 1;
    const QByteArray caractere = QUrl::toPercentEncoding(AValor.mid(i, tam));
    i += tam - 1;
    if (secao.size() > vazia && secao.size() + caractere.size() + 1 > kMaxPeca) {  // and its ";"
      secoes << secao;
      secao = inicio();
      vazia = secao.size();
    }
    secao += caractere;
  }
  secoes << secao;
  for (qsizetype i = 0; i < secoes.size(); ++i)
    ACabecalho.Soma(i + 1 < secoes.size() ? secoes[i] + ';' : secoes[i]);
}

// "ACampo: AValor; AParametro=..." folded, with its CR LF.
QByteArray CabecalhoComParametro(const char* ACampo, const QByteArray& AValor, const char* AParametro,
                                 const QString& ANome) {
  TCabecalho cabecalho(ACampo);
  cabecalho.Soma(AValor + ';');
  SomaParametro(cabecalho, AParametro, ANome);
  return cabecalho.Texto();
}

QByteArray ParteAnexo(const TCobMailAnexo& AAnexo) {
  QFile arquivo(AAnexo.Arquivo);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw ECobException(CobErros::kEmailAnexoNaoLido + EntreAspas(AAnexo.Arquivo) + QStringLiteral(" (") +
                        arquivo.errorString() + QLatin1Char(')'));
  const QByteArray dados = arquivo.readAll();
  if (arquivo.error() != QFileDevice::NoError)
    throw ECobException(CobErros::kEmailAnexoNaoLido + EntreAspas(AAnexo.Arquivo) + QStringLiteral(" (") +
                        arquivo.errorString() + QLatin1Char(')'));
  const QString nome = AAnexo.Descricao.isEmpty() ? QFileInfo(AAnexo.Arquivo).fileName() : AAnexo.Descricao;
  return CabecalhoComParametro("Content-Type", TipoMime(nome), "name", nome) +
         CabecalhoComParametro("Content-Disposition", AAnexo.Disposicao == adInline ? "inline" : "attachment",
                               "filename", nome) +
         "Content-Transfer-Encoding: base64" + kCrLf + kCrLf + Base64EmLinhas(dados);
}

// An address header, one address to a line.
QByteArray CabecalhoEnderecos(const char* ANome, const QList<TEnderecoEmail>& AEnderecos) {
  TCabecalho cabecalho(ANome);
  for (qsizetype i = 0; i < AEnderecos.size(); ++i) {
    if (i) cabecalho.Quebra();
    SomaEndereco(cabecalho, AEnderecos[i], i + 1 < AEnderecos.size() ? QByteArray(",") : QByteArray());
  }
  return cabecalho.Texto();
}

QList<TEnderecoEmail> Enderecos(const QList<TCobMailEndereco>& ALista) {
  QList<TEnderecoEmail> enderecos;
  for (const TCobMailEndereco& e : ALista) {
    TEnderecoEmail lido = LerEnderecoEmail(e.Endereco, e.Nome);
    if (!lido.Endereco.isEmpty()) enderecos << lido;
  }
  return enderecos;
}

QByteArray Data(const QDateTime& AData) {
  const int minutos = AData.offsetFromUtc() / 60;
  const QString fuso = QString::asprintf("%c%02d%02d", minutos < 0 ? '-' : '+', qAbs(minutos) / 60, qAbs(minutos) % 60);
  return (QLocale::c().toString(AData, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + fuso).toLatin1();
}

}  // namespace

TEnderecoEmail LerEnderecoEmail(const QString& ATexto, const QString& ANome) {
  // Blanks and line breaks around the address go first, as the recipient
  // text's separators drop them; any control character left is refused
  // before anything else is trimmed or split: a line break inside would
  // end an SMTP command or a header, and turn the rest into another one.
  const QString aparado = AparaEnderecoEmail(ATexto);
  if (TemControle(aparado)) EnderecoInvalido(ATexto);
  if (TemControle(ANome)) EnderecoInvalido(ANome);
  const QString texto = aparado.trimmed();
  TEnderecoEmail endereco;
  endereco.Endereco = texto;
  const qsizetype abre = texto.lastIndexOf(u'<');
  if (abre >= 0 && texto.endsWith(u'>')) {
    endereco.Endereco = texto.mid(abre + 1, texto.size() - abre - 2).trimmed();
    endereco.Nome = texto.left(abre).trimmed();
    if (endereco.Nome.size() >= 2 && endereco.Nome.startsWith(u'"') && endereco.Nome.endsWith(u'"'))
      endereco.Nome = endereco.Nome.mid(1, endereco.Nome.size() - 2);
  }
  if (!ANome.trimmed().isEmpty()) endereco.Nome = ANome.trimmed();
  if (texto.isEmpty()) return {};
  const QString& caixa = endereco.Endereco;
  const qsizetype arroba = caixa.indexOf(u'@');
  if (arroba <= 0 || arroba == caixa.size() - 1 || caixa.indexOf(u'@', arroba + 1) >= 0 ||
      caixa.toUtf8().size() > kMaxCaixa)
    EnderecoInvalido(ATexto);
  for (QChar c : caixa)
    if (c.unicode() <= 32 || c.unicode() == 127 || QStringLiteral("<>,;\"").contains(c)) EnderecoInvalido(ATexto);
  return endereco;
}

QByteArray CabecalhoTexto(const char* ANome, const QString& ATexto) {
  TCabecalho cabecalho(ANome);
  SomaTexto(cabecalho, ATexto);
  return cabecalho.Texto();
}

QByteArray TipoMime(const QString& AArquivo) {
  struct TTipo {
    const char* Extensao;
    const char* Tipo;
  };
  static const TTipo kTipos[] = {
      {"pdf", "application/pdf"}, {"html", "text/html"},  {"htm", "text/html"},
      {"txt", "text/plain"},      {"jpg", "image/jpeg"},  {"jpeg", "image/jpeg"},
      {"png", "image/png"},       {"xml", "application/xml"}, {"zip", "application/zip"},
  };
  const QString extensao = QFileInfo(AArquivo).suffix().toLower();
  for (const TTipo& t : kTipos)
    if (extensao == QLatin1String(t.Extensao)) return t.Tipo;
  return "application/octet-stream";
}

TMensagemMime MontarMensagemMime(const TCobMailMensagem& AMensagem, const TCobMailEndereco& ARemetente,
                                 const QDateTime& AData, const QByteArray& AUnico) {
  const TEnderecoEmail remetente = LerEnderecoEmail(ARemetente.Endereco, ARemetente.Nome);
  if (remetente.Endereco.isEmpty()) throw ECobException(CobErros::kEmailSemRemetente);
  const QList<TEnderecoEmail> para = Enderecos(AMensagem.Para);
  const QList<TEnderecoEmail> copias = Enderecos(AMensagem.CC);
  if (para.isEmpty() && copias.isEmpty()) throw ECobException(CobErros::kEmailSemDestinatario);

  const bool temHtml = AMensagem.IsHTML && !AMensagem.Body.isEmpty();
  const QString texto = AMensagem.IsHTML || AMensagem.Body.isEmpty() ? AMensagem.AltBody
                                                                     : TextoDasLinhas(AMensagem.Body);
  const QByteArray fronteira = "=_quelvaro_" + AUnico + "_";
  QByteArray corpo;
  if (temHtml && !texto.isEmpty())
    corpo = Multiparte("alternative", fronteira + "alt",
                       {ParteTexto("plain", texto), ParteTexto("html", TextoDasLinhas(AMensagem.Body))});
  else if (temHtml)
    corpo = ParteTexto("html", TextoDasLinhas(AMensagem.Body));
  else
    corpo = ParteTexto("plain", texto);
  if (!AMensagem.Anexos.isEmpty()) {
    QList<QByteArray> partes{corpo};
    for (const TCobMailAnexo& anexo : AMensagem.Anexos) partes << ParteAnexo(anexo);
    corpo = Multiparte("mixed", fronteira + "mix", partes);
  }

  const QString dominio = remetente.Endereco.mid(remetente.Endereco.indexOf(u'@') + 1);
  QByteArray cabecalhos = "Date: " + Data(AData) + kCrLf + CabecalhoEnderecos("From", {remetente});
  if (!para.isEmpty()) cabecalhos += CabecalhoEnderecos("To", para);
  if (!copias.isEmpty()) cabecalhos += CabecalhoEnderecos("Cc", copias);
  cabecalhos += CabecalhoTexto("Subject", AMensagem.Subject);
  cabecalhos += "Message-ID: <" + AUnico + "@" + dominio.toUtf8() + ">" + kCrLf;
  cabecalhos += "MIME-Version: 1.0" + kCrLf;

  TMensagemMime mensagem;
  mensagem.Remetente = remetente.Endereco;
  for (const TEnderecoEmail& e : para) mensagem.Destinatarios << e.Endereco;
  for (const TEnderecoEmail& e : copias) mensagem.Destinatarios << e.Endereco;
  mensagem.Conteudo = cabecalhos + corpo;
  return mensagem;
}

}  // namespace cob
