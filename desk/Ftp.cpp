#include "desk/Ftp.h"

#include <curl/curl.h>

#include <QFile>
#include <QUrl>

#include "boleto/base/Error.h"
#include "desk/AtualizacaoErros.h"

namespace {

QString Variavel(const char* aNome, const QString& aPadrao) {
  return qEnvironmentVariableIsSet(aNome) ? qEnvironmentVariable(aNome) : aPadrao;
}

// What one download writes and reports, handed to the libcurl callbacks.
struct TDownload {
  QFile* Arquivo = nullptr;
  const TFtpProgresso* Progresso = nullptr;
  qint64 Recebidos = 0;
  qint64 Informados = -1;
  bool FalhaGravacao = false;
  bool Cancelado = false;
};

size_t AcumulaTexto(char* aDados, size_t aTam, size_t aQtd, void* aDestino) {
  static_cast<QByteArray*>(aDestino)->append(aDados, static_cast<qsizetype>(aTam * aQtd));
  return aTam * aQtd;
}

size_t GravaArquivo(char* aDados, size_t aTam, size_t aQtd, void* aContexto) {
  auto* d = static_cast<TDownload*>(aContexto);
  const qint64 n = static_cast<qint64>(aTam * aQtd);
  if (d->Arquivo->write(aDados, n) != n) {
    d->FalhaGravacao = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  d->Recebidos += n;
  return aTam * aQtd;
}

int ReportaProgresso(void* aContexto, curl_off_t, curl_off_t aRecebidos, curl_off_t, curl_off_t) {
  auto* d = static_cast<TDownload*>(aContexto);
  const qint64 agora = static_cast<qint64>(aRecebidos);
  if (agora == d->Informados) return 0;  // libcurl also calls while idle
  d->Informados = agora;
  if (*d->Progresso && !(*d->Progresso)(agora)) {
    d->Cancelado = true;
    return 1;
  }
  return 0;
}

}  // namespace

TConfigFtp ConfigFtpDoAmbiente() {
  return TConfigFtp{Variavel("QUELVARO_FTP_HOST", QStringLiteral(QUELVARO_DEFAULT_FTP_HOST)),
                    Variavel("QUELVARO_FTP_PORT", QString::number(QUELVARO_DEFAULT_FTP_PORT)),
                    Variavel("QUELVARO_FTP_USER", QStringLiteral(QUELVARO_DEFAULT_FTP_USER)),
                    Variavel("QUELVARO_FTP_PASSWORD", QStringLiteral(QUELVARO_DEFAULT_FTP_PASSWORD))};
}

struct TFtpCurl::TEstado {
  CURL* Curl = nullptr;
  char Erro[CURL_ERROR_SIZE] = {};
  QByteArray Usuario, Senha, UrlAtual;
};

TFtpCurl::TFtpCurl(TConfigFtp aConfig)
    : fConfig(std::move(aConfig)), fEstado(std::make_unique<TEstado>()) {}

TFtpCurl::~TFtpCurl() { Desconecta(); }

void TFtpCurl::Desconecta() {
  if (fEstado->Curl) {
    curl_easy_cleanup(fEstado->Curl);  // sends QUIT on a live connection
    fEstado->Curl = nullptr;
  }
}

[[noreturn]] void TFtpCurl::Falha(const QString& aCausa) const {
  throw ECobException(
      AtualizacaoErros::kServidorFtp.arg(fConfig.Host + QLatin1Char(':') + fConfig.Porta, aCausa));
}

QString TFtpCurl::Url(const QString& aPasta, const QString& aNome) const {
  bool ok = false;
  const int porta = fConfig.Porta.trimmed().toInt(&ok);
  if (!ok || porta < 1 || porta > 65535)
    throw ECobException(AtualizacaoErros::kPortaFtpInvalida + QLatin1Char('"') + fConfig.Porta +
                        QLatin1Char('"'));
  // "%2F" makes the first CWD go to the server's root, so the folder is
  // absolute whatever the login folder is.
  QString url = QStringLiteral("ftp://%1:%2/").arg(fConfig.Host).arg(porta);
  if (aPasta.startsWith(QLatin1Char('/'))) url += QStringLiteral("%2F");
  for (const QString& parte : aPasta.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    url += QString::fromLatin1(QUrl::toPercentEncoding(parte)) + QLatin1Char('/');
  if (!aNome.isEmpty()) url += QString::fromLatin1(QUrl::toPercentEncoding(aNome));
  return url;
}

// The shared handle, reset to the common options; the reset keeps a live
// connection, so one check uses one control connection.
void* TFtpCurl::Handle() {
  TEstado& e = *fEstado;
  if (!e.Curl) {
    e.Curl = curl_easy_init();
    if (!e.Curl) Falha(QStringLiteral("libcurl não inicializou"));
  }
  curl_easy_reset(e.Curl);
  e.Erro[0] = '\0';
  e.Usuario = fConfig.Usuario.toUtf8();
  e.Senha = fConfig.Senha.toUtf8();
  curl_easy_setopt(e.Curl, CURLOPT_ERRORBUFFER, e.Erro);
  curl_easy_setopt(e.Curl, CURLOPT_USERNAME, e.Usuario.constData());
  curl_easy_setopt(e.Curl, CURLOPT_PASSWORD, e.Senha.constData());
  curl_easy_setopt(e.Curl, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(e.Curl, CURLOPT_PROXY, "");
  curl_easy_setopt(e.Curl, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
  curl_easy_setopt(e.Curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
  curl_easy_setopt(e.Curl, CURLOPT_FTP_FILEMETHOD, CURLFTPMETHOD_MULTICWD);
  curl_easy_setopt(e.Curl, CURLOPT_CONNECTTIMEOUT, kTempoConexao);
  curl_easy_setopt(e.Curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kTempoParado);
  curl_easy_setopt(e.Curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e.Curl, CURLOPT_LOW_SPEED_TIME, kTempoParado);
  curl_easy_setopt(e.Curl, CURLOPT_NOSIGNAL, 1L);
  return e.Curl;
}

namespace {

QString CausaCurl(CURLcode aCodigo, const char* aErro) {
  return QString::fromUtf8(aErro[0] ? aErro : curl_easy_strerror(aCodigo));
}

}  // namespace

QStringList TFtpCurl::Lista(const QString& aPasta) {
  const QByteArray url = Url(aPasta, {}).toUtf8();
  CURL* c = static_cast<CURL*>(Handle());
  QByteArray texto;
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AcumulaTexto);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &texto);
  const CURLcode r = curl_easy_perform(c);
  if (r != CURLE_OK) Falha(CausaCurl(r, fEstado->Erro));
  QStringList nomes;
  for (const QByteArray& linha : texto.split('\n')) {
    const QString nome = QString::fromUtf8(linha).remove(QLatin1Char('\r'));
    if (!nome.isEmpty()) nomes << nome;
  }
  return nomes;
}

TFtpArquivo TFtpCurl::Detalhes(const QString& aPasta, const QString& aNome) {
  const QByteArray url = Url(aPasta, aNome).toUtf8();
  CURL* c = static_cast<CURL*>(Handle());
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);  // MDTM and SIZE, no transfer
  curl_easy_setopt(c, CURLOPT_FILETIME, 1L);
  const CURLcode r = curl_easy_perform(c);
  if (r != CURLE_OK) Falha(CausaCurl(r, fEstado->Erro));
  curl_off_t quando = -1, tamanho = -1;
  curl_easy_getinfo(c, CURLINFO_FILETIME_T, &quando);
  curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &tamanho);
  if (quando < 0) Falha(AtualizacaoErros::kFtpSemData + aNome);
  if (tamanho < 0) Falha(AtualizacaoErros::kFtpSemTamanho + aNome);
  return TFtpArquivo{aNome, QDateTime::fromSecsSinceEpoch(quando, QTimeZone::utc()),
                     static_cast<qint64>(tamanho)};
}

qint64 TFtpCurl::Baixa(const QString& aPasta, const QString& aNome, const QString& aDestino,
                       const TFtpProgresso& aProgresso) {
  const QByteArray url = Url(aPasta, aNome).toUtf8();
  QFile arquivo(aDestino);
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw ECobException(AtualizacaoErros::kGravarArquivo + aDestino + QStringLiteral(" (") +
                        arquivo.errorString() + QLatin1Char(')'));
  CURL* c = static_cast<CURL*>(Handle());
  TDownload d;
  d.Arquivo = &arquivo;
  d.Progresso = &aProgresso;
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, GravaArquivo);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &d);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, ReportaProgresso);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &d);
  const CURLcode r = curl_easy_perform(c);
  bool fechou = arquivo.flush();
  arquivo.close();
  fechou = fechou && arquivo.error() == QFileDevice::NoError;
  if (d.Cancelado) throw ECobException(AtualizacaoErros::kFtpDownloadInterrompido + aNome);
  if (d.FalhaGravacao || !fechou)
    throw ECobException(AtualizacaoErros::kGravarArquivo + aDestino + QStringLiteral(" (") +
                        arquivo.errorString() + QLatin1Char(')'));
  if (r != CURLE_OK) Falha(CausaCurl(r, fEstado->Erro));
  if (aProgresso && d.Informados != d.Recebidos) aProgresso(d.Recebidos);
  return d.Recebidos;
}
