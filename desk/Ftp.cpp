#include "desk/Ftp.h"

#include <curl/curl.h>

#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "boleto/base/Error.h"
#include "desk/Arquivos.h"
#include "desk/AtualizacaoErros.h"

namespace cob {

std::optional<QDateTime> MomentoMdtm(const QString& aTexto) {
  static const QRegularExpression kForma(
      QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})(\\d{2})(\\d{2})(\\d{2})(?:\\.(\\d{1,9}))?$"));
  const QRegularExpressionMatch m = kForma.match(aTexto);
  if (!m.hasMatch()) return std::nullopt;
  auto n = [&](int i) { return m.captured(i).toInt(); };
  const QDate dia(n(1), n(2), n(3));
  // QTime takes no 24:00 and no leap second, so 20240231 or 25:00 is refused
  // rather than moved to the next day.
  if (!dia.isValid() || !QTime::isValid(n(4), n(5), n(6))) return std::nullopt;
  const int ms = m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
  return QDateTime(dia, QTime(n(4), n(5), n(6), ms), QTimeZone::utc());
}

bool TMedidorLentidao::Registra(qint64 aAgoraMs, qint64 aBytes) {
  if (fJanelaMs <= 0 || fMinimo <= 0) return false;
  fAmostras.emplace_back(aAgoraMs, aBytes);
  while (fAmostras.size() >= 2 && aAgoraMs - fAmostras[1].first >= fJanelaMs) fAmostras.pop_front();
  const auto [desde, bytes] = fAmostras.front();
  const qint64 periodo = aAgoraMs - desde;
  if (periodo < fJanelaMs || (aBytes - bytes) * 1000 >= fMinimo * periodo) return false;
  fBytes = aBytes - bytes;
  fPeriodo = periodo;
  return true;
}

std::optional<qint64> TamanhoSize(const QString& aTexto) {
  static const QRegularExpression kDigitos(QStringLiteral("^\\d{1,18}$"));
  if (!kDigitos.match(aTexto).hasMatch()) return std::nullopt;
  return aTexto.toLongLong();
}

}  // namespace cob

namespace {

QString Variavel(const char* aNome, const QString& aPadrao) {
  return qEnvironmentVariableIsSet(aNome) ? qEnvironmentVariable(aNome) : aPadrao;
}

// A listing, kept up to its bound.
struct TListagem {
  QByteArray Texto;
  qint64 Limite = 0;
  bool Excedeu = false;
};

// What one download writes and reports, handed to the libcurl callbacks on
// the request's thread.
struct TDownload {
  QFile* Arquivo = nullptr;
  TSinalEspera* Sinal = nullptr;
  qint64 Recebidos = 0;
  qint64 Informados = -1;
  qint64 Limite = -1;     // the size announced; bytes past it are not written
  bool Excedeu = false;   // the server sent more than that
  int ErroGravacao = 0;  // errno of a failed write
  cob::TMedidorLentidao Medidor{0, 0};
  bool Lento = false;
};

qint64 AgoraMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// True when the bytes of the last window average less than the minimum.
bool Lento(TDownload& d, qint64 aRecebidos) {
  if (!d.Medidor.Registra(AgoraMs(), aRecebidos)) return false;
  d.Lento = true;
  return true;
}

// Portuguese causes of libcurl's failures; its own texts are English.
struct TErroCurl {
  CURLcode Codigo;
  const char* Texto;
};
constexpr TErroCurl kErrosCurl[] = {
    {CURLE_COULDNT_CONNECT, "o servidor recusou a conexão ou não está acessível"},
    {CURLE_COULDNT_RESOLVE_HOST, "o nome do servidor não foi encontrado"},
    {CURLE_URL_MALFORMAT, "endereço do servidor inválido"},
    {CURLE_LOGIN_DENIED, "usuário ou senha recusados pelo servidor"},
    {CURLE_REMOTE_ACCESS_DENIED, "o servidor negou acesso à pasta ou ao arquivo"},
    {CURLE_REMOTE_FILE_NOT_FOUND, "arquivo ou pasta não encontrado no servidor"},
    {CURLE_FTP_COULDNT_RETR_FILE, "o servidor não enviou o arquivo"},
    {CURLE_PARTIAL_FILE, "transferência incompleta: a conexão terminou antes do fim do arquivo"},
    {CURLE_RECV_ERROR, "a conexão caiu ao receber dados"},
    {CURLE_SEND_ERROR, "a conexão caiu ao enviar dados"},
    {CURLE_GOT_NOTHING, "o servidor fechou a conexão sem responder"},
    {CURLE_WEIRD_SERVER_REPLY, "resposta inesperada do servidor"},
    {CURLE_FTP_WEIRD_PASV_REPLY, "resposta inesperada do servidor ao pedido de modo passivo"},
    {CURLE_FTP_WEIRD_227_FORMAT, "resposta inesperada do servidor ao pedido de modo passivo"},
    {CURLE_FTP_CANT_GET_HOST, "não foi possível abrir a conexão de dados"},
    {CURLE_FTP_ACCEPT_FAILED, "não foi possível abrir a conexão de dados"},
    {CURLE_FTP_COULDNT_SET_TYPE, "o servidor recusou a transferência binária"},
    {CURLE_QUOTE_ERROR, "o servidor recusou um comando"},
    {CURLE_WRITE_ERROR, "não foi possível gravar o que foi recebido"},
    {CURLE_OUT_OF_MEMORY, "memória insuficiente"},
    {CURLE_ABORTED_BY_CALLBACK, "transferência interrompida"},
    {CURLE_FILESIZE_EXCEEDED, "arquivo maior que o permitido"},
    {CURLE_USE_SSL_FAILED, "o servidor não aceitou TLS, que a configuração exige (QUELVARO_FTP_TLS)"},
    {CURLE_PEER_FAILED_VERIFICATION,
     "o certificado do servidor não foi confirmado (autoridade não reconhecida, nome de outro servidor ou fora "
     "da validade)"},
    {CURLE_SSL_CONNECT_ERROR, "falha na negociação TLS com o servidor"},
    {CURLE_SSL_CACERT_BADFILE, "não foi possível ler o arquivo de autoridades certificadoras (QUELVARO_FTP_CA)"},
};

QString TextoCurl(CURLcode aCodigo) {
  for (const TErroCurl& e : kErrosCurl)
    if (e.Codigo == aCodigo) return QString::fromUtf8(e.Texto);
  return QStringLiteral("falha na comunicação com o servidor (erro %1 do libcurl)").arg(static_cast<int>(aCodigo));
}

// The final reply lines to MDTM and SIZE, paired with the commands as
// libcurl traces them, and whether the server gave a passive data port
// (a failure after it is the data connection's).
struct TRespostas {
  QByteArray Comando;
  QByteArray Mdtm, Size;
  bool Passivo = false;
};

// libcurl's failures of a TLS session. On a control connection set up
// with TLS before the login, they come from a data connection once the
// server has given its passive port.
constexpr CURLcode kErrosTls[] = {CURLE_SSL_CONNECT_ERROR, CURLE_PEER_FAILED_VERIFICATION, CURLE_SSL_CERTPROBLEM,
                                  CURLE_SSL_CIPHER, CURLE_SSL_ISSUER_ERROR, CURLE_SSL_INVALIDCERTSTATUS};
constexpr const char* kTlsDados =
    "falha na negociação TLS da conexão de dados (a conexão de controle já usava TLS): o servidor não protege "
    "as transferências como a configuração exige (QUELVARO_FTP_TLS)";

size_t Descarta(char*, size_t aTam, size_t aQtd, void*) { return aTam * aQtd; }

size_t AcumulaListagem(char* aDados, size_t aTam, size_t aQtd, void* aDestino) {
  auto* l = static_cast<TListagem*>(aDestino);
  const qsizetype n = static_cast<qsizetype>(aTam * aQtd);
  if (l->Texto.size() + n > l->Limite) {
    l->Excedeu = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  l->Texto.append(aDados, n);
  return aTam * aQtd;
}

size_t GravaArquivo(char* aDados, size_t aTam, size_t aQtd, void* aContexto) {
  auto* d = static_cast<TDownload*>(aContexto);
  size_t total = aTam * aQtd;
  const size_t chegou = total;
  if (d->Limite >= 0 && static_cast<qint64>(total) > d->Limite - d->Recebidos) {
    d->Excedeu = true;
    total = static_cast<size_t>(d->Limite - d->Recebidos);
  }
  for (size_t feito = 0; feito < total;) {
    const ssize_t n = ::write(d->Arquivo->handle(), aDados + feito, total - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      d->ErroGravacao = n < 0 ? errno : ENOSPC;
      return 0;
    }
    feito += static_cast<size_t>(n);
  }
  d->Recebidos += static_cast<qint64>(total);
  return d->Excedeu ? 0 : chegou;  // 0: libcurl ends the transfer
}

// Hands a new byte count to the caller's thread and waits for its answer;
// libcurl also calls while idle, and then only the answer is read.
int ReportaProgresso(void* aContexto, curl_off_t, curl_off_t aRecebidos, curl_off_t, curl_off_t) {
  auto* d = static_cast<TDownload*>(aContexto);
  if (Lento(*d, static_cast<qint64>(aRecebidos))) return 1;
  return cob::ReportaEspera(*d->Sinal, static_cast<qint64>(aRecebidos), d->Informados) ? 0 : 1;
}

int GuardaResposta(CURL*, curl_infotype aTipo, char* aDados, size_t aTam, void* aContexto) {
  if (aTipo != CURLINFO_HEADER_OUT && aTipo != CURLINFO_HEADER_IN) return 0;  // data and libcurl's notes
  auto* r = static_cast<TRespostas*>(aContexto);
  const QByteArray linha = QByteArray(aDados, static_cast<qsizetype>(aTam)).trimmed();
  if (aTipo == CURLINFO_HEADER_OUT) {
    const qsizetype espaco = linha.indexOf(' ');
    r->Comando = (espaco < 0 ? linha : linha.left(espaco)).toUpper();  // "PASV" has no argument
  } else if (aTipo == CURLINFO_HEADER_IN && linha.size() >= 3 && (linha.size() == 3 || linha.at(3) == ' ')) {
    // A reply's last line: its code, then a space or nothing ("213-" opens
    // a reply of several lines).
    if (r->Comando == "MDTM") r->Mdtm = linha;
    if (r->Comando == "SIZE") r->Size = linha;
    if (r->Comando == "PASV" && linha.startsWith("227")) r->Passivo = true;
    r->Comando.clear();
  }
  return 0;
}

// The text after "213 " of a positive reply; nothing for another reply.
std::optional<QString> Texto213(const QByteArray& aResposta) {
  if (!aResposta.startsWith("213")) return std::nullopt;
  return QString::fromUtf8(aResposta.mid(3)).trimmed();
}

}  // namespace

TConfigFtp ConfigFtpDoAmbiente() {
  return TConfigFtp{Variavel("QUELVARO_FTP_HOST", QStringLiteral(QUELVARO_DEFAULT_FTP_HOST)),
                    Variavel("QUELVARO_FTP_PORT", QString::number(QUELVARO_DEFAULT_FTP_PORT)),
                    Variavel("QUELVARO_FTP_USER", QStringLiteral(QUELVARO_DEFAULT_FTP_USER)),
                    Variavel("QUELVARO_FTP_PASSWORD", QStringLiteral(QUELVARO_DEFAULT_FTP_PASSWORD)),
                    Variavel("QUELVARO_FTP_TLS", QStringLiteral(QUELVARO_DEFAULT_FTP_TLS)),
                    Variavel("QUELVARO_FTP_CA", QStringLiteral(QUELVARO_DEFAULT_FTP_CA))};
}

// The multi handle keeps the connection between requests of one check; the
// easy handle is reset for each request. Only the request's thread uses
// them while a request runs.
struct TFtpCurl::TEstado {
  CURLM* Multi = nullptr;
  CURL* Curl = nullptr;
  char Erro[CURL_ERROR_SIZE] = {};
  QByteArray Usuario, Senha, Ca;
  TRespostas Respostas;   // of the request in course
  qint64 Esperado = -1;   // the bytes the download in course is to bring
};

TFtpCurl::TFtpCurl(TConfigFtp aConfig, TFtpEspera aEspera, TLimitesFtp aLimites)
    : fConfig(std::move(aConfig)),
      fEspera(std::move(aEspera)),
      fLimites(aLimites),
      fEstado(std::make_unique<TEstado>()) {}

namespace {

void Fecha(CURLM* aMulti, CURL* aCurl) {
  if (aCurl) curl_easy_cleanup(aCurl);
  if (aMulti) curl_multi_cleanup(aMulti);  // sends QUIT on a live connection
}

}  // namespace

TFtpCurl::~TFtpCurl() { Fecha(fEstado->Multi, fEstado->Curl); }

// The QUIT of a live connection is awaited like any reply.
void TFtpCurl::Desconecta() {
  CURLM* multi = std::exchange(fEstado->Multi, nullptr);
  CURL* c = std::exchange(fEstado->Curl, nullptr);
  if (!multi && !c) return;
  try {
    Espera([&] { Fecha(multi, c); }, nullptr);
  } catch (const std::exception&) {
  }
}

[[noreturn]] void TFtpCurl::Falha(const QString& aCausa) const {
  throw ECobException(
      AtualizacaoErros::kServidorFtp.arg(fConfig.Host + QLatin1Char(':') + fConfig.Porta, aCausa));
}

// A time-out gets a Portuguese cause: a transfer that had started and then
// stopped bringing bytes before its end, or a server that did not answer (at
// all, or after the last byte).
[[noreturn]] void TFtpCurl::FalhaCurl(int aCodigo) const {
  const auto codigo = static_cast<CURLcode>(aCodigo);
  if (codigo == CURLE_OPERATION_TIMEDOUT) {
    curl_off_t inicio = 0, recebidos = 0, tamanho = fEstado->Esperado;
    curl_easy_getinfo(fEstado->Curl, CURLINFO_STARTTRANSFER_TIME_T, &inicio);
    curl_easy_getinfo(fEstado->Curl, CURLINFO_SIZE_DOWNLOAD_T, &recebidos);
    if (tamanho < 0) curl_easy_getinfo(fEstado->Curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &tamanho);
    const bool parou = inicio > 0 && recebidos != tamanho;
    Falha(parou ? AtualizacaoErros::kFtpTransferenciaParada.arg(fLimites.Parado) : AtualizacaoErros::kFtpSemResposta);
  }
  if (fEstado->Respostas.Passivo && fConfig.Tls.trimmed() == QLatin1String("1") &&
      std::find(std::begin(kErrosTls), std::end(kErrosTls), codigo) != std::end(kErrosTls))
    Falha(QString::fromUtf8(kTlsDados));
  Falha(TextoCurl(codigo));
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
// connection, so one check uses one control connection. Whatever a request
// does not take is discarded, never written to standard output.
void* TFtpCurl::Handle() {
  TEstado& e = *fEstado;
  if (!e.Multi) {
    e.Multi = curl_multi_init();
    if (!e.Multi) Falha(QStringLiteral("libcurl não inicializou"));
  }
  if (!e.Curl) {
    e.Curl = curl_easy_init();
    if (!e.Curl) Falha(QStringLiteral("libcurl não inicializou"));
  }
  const QString tls = fConfig.Tls.trimmed();
  if (!tls.isEmpty() && tls != QLatin1String("0") && tls != QLatin1String("1"))
    throw ECobException(AtualizacaoErros::kTlsFtpInvalido + QLatin1Char('"') + fConfig.Tls + QLatin1Char('"'));
  curl_easy_reset(e.Curl);
  e.Erro[0] = '\0';
  e.Respostas = {};
  e.Esperado = -1;
  e.Usuario = fConfig.Usuario.toUtf8();
  e.Senha = fConfig.Senha.toUtf8();
  e.Ca = QFile::encodeName(fConfig.Ca);
  curl_easy_setopt(e.Curl, CURLOPT_ERRORBUFFER, e.Erro);
  curl_easy_setopt(e.Curl, CURLOPT_USERNAME, e.Usuario.constData());
  curl_easy_setopt(e.Curl, CURLOPT_PASSWORD, e.Senha.constData());
  curl_easy_setopt(e.Curl, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(e.Curl, CURLOPT_PROXY, "");
  curl_easy_setopt(e.Curl, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
  curl_easy_setopt(e.Curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
  // PASV only: after a failed EPSV data connection libcurl would try PASV
  // and report the reply of another command as a bad passive reply, hiding
  // the first failure (a TLS one, say).
  curl_easy_setopt(e.Curl, CURLOPT_FTP_USE_EPSV, 0L);
  curl_easy_setopt(e.Curl, CURLOPT_FTP_FILEMETHOD, CURLFTPMETHOD_MULTICWD);
  curl_easy_setopt(e.Curl, CURLOPT_CONNECTTIMEOUT, fLimites.Conexao);
  curl_easy_setopt(e.Curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, fLimites.Parado);
  curl_easy_setopt(e.Curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e.Curl, CURLOPT_LOW_SPEED_TIME, fLimites.Parado);
  curl_easy_setopt(e.Curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e.Curl, CURLOPT_WRITEFUNCTION, Descarta);
  // The replies of every request are read (MDTM, SIZE, PASV); traces go to
  // GuardaResposta only.
  curl_easy_setopt(e.Curl, CURLOPT_DEBUGFUNCTION, GuardaResposta);
  curl_easy_setopt(e.Curl, CURLOPT_DEBUGDATA, &e.Respostas);
  curl_easy_setopt(e.Curl, CURLOPT_VERBOSE, 1L);
  if (tls == QLatin1String("1")) {
    // Explicit FTPS: AUTH TLS before USER and PASS, or no connection; the
    // data connections are protected too (PROT P).
    curl_easy_setopt(e.Curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(e.Curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(e.Curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e.Curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!e.Ca.isEmpty()) curl_easy_setopt(e.Curl, CURLOPT_CAINFO, e.Ca.constData());
  }
  return e.Curl;
}

void TFtpCurl::Espera(const std::function<void()>& aPasso, const TFtpProgresso* aProgresso, TSinalEspera* aSinal) {
  TSinalEspera proprio;
  cob::EsperaPasso(aPasso, aSinal ? *aSinal : proprio, kIntervaloEsperaMs, fEspera, aProgresso,
                   [this] { return fInterromper; });
}

// The request's own loop polls its sockets at most kIntervaloEsperaMs at a
// time, so no wait inside libcurl stretches past the events it waits for.
int TFtpCurl::Executa(const TFtpProgresso* aProgresso, TSinalEspera* aSinal) {
  CURLM* multi = fEstado->Multi;
  CURL* c = fEstado->Curl;
  CURLcode resultado = CURLE_OK;
  if (curl_multi_add_handle(multi, c) != CURLM_OK) Falha(QStringLiteral("libcurl não iniciou a transferência"));
  struct TRetira {
    CURLM* Multi;
    CURL* Curl;
    ~TRetira() { curl_multi_remove_handle(Multi, Curl); }
  } retira{multi, c};
  // Asked to stop (an interruption, a cancelled download), the request ends
  // between two polls whatever it waits for.
  TSinalEspera proprio;
  TSinalEspera* sinal = aSinal ? aSinal : &proprio;
  Espera(
      [&] {
        for (;;) {
          {
            const std::lock_guard trava(sinal->Trava);
            if (sinal->Cancelar) {
              resultado = CURLE_ABORTED_BY_CALLBACK;
              return;
            }
          }
          int ativos = 0;
          const CURLMcode m = curl_multi_perform(multi, &ativos);
          if (m != CURLM_OK) {
            resultado = CURLE_FAILED_INIT;
            std::snprintf(fEstado->Erro, CURL_ERROR_SIZE, "%s", curl_multi_strerror(m));
            return;
          }
          int restantes = 0;
          while (CURLMsg* msg = curl_multi_info_read(multi, &restantes)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == c) {
              resultado = msg->data.result;
              return;
            }
          }
          curl_multi_poll(multi, nullptr, 0, kIntervaloEsperaMs, nullptr);
        }
      },
      aProgresso, sinal);
  return resultado;
}

void TFtpCurl::FalhaPedido(int aCodigo) const {
  if (fInterromper && aCodigo == CURLE_ABORTED_BY_CALLBACK) throw ECobException(AtualizacaoErros::kFtpInterrompido);
  FalhaCurl(aCodigo);
}

QStringList TFtpCurl::Lista(const QString& aPasta) {
  const QByteArray url = Url(aPasta, {}).toUtf8();
  CURL* c = Handle();
  TListagem listagem;
  listagem.Limite = fLimites.Listagem;
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AcumulaListagem);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &listagem);
  const int r = Executa();
  if (listagem.Excedeu) {
    Desconecta();  // the server may still be sending
    Falha(AtualizacaoErros::kFtpListagemGrande.arg(aPasta).arg(fLimites.Listagem));
  }
  if (r != CURLE_OK) FalhaPedido(r);
  QStringList nomes;
  for (const QByteArray& linha : listagem.Texto.split('\n')) {
    const QString nome = QString::fromUtf8(linha).remove(QLatin1Char('\r'));
    if (!nome.isEmpty()) nomes << nome;
  }
  return nomes;
}

TFtpArquivo TFtpCurl::Detalhes(const QString& aPasta, const QString& aNome) {
  const QByteArray url = Url(aPasta, aNome).toUtf8();
  CURL* c = Handle();
  const TRespostas& respostas = fEstado->Respostas;
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);  // MDTM and SIZE, no transfer
  curl_easy_setopt(c, CURLOPT_FILETIME, 1L);
  const int r = Executa();
  if (r != CURLE_OK) FalhaPedido(r);
  const std::optional<QString> mdtm = Texto213(respostas.Mdtm);
  const std::optional<QString> size = Texto213(respostas.Size);
  if (!mdtm) Falha(AtualizacaoErros::kFtpSemData + aNome);
  if (!size) Falha(AtualizacaoErros::kFtpSemTamanho + aNome);
  const std::optional<QDateTime> quando = cob::MomentoMdtm(*mdtm);
  if (!quando) Falha(AtualizacaoErros::kFtpDataInvalida.arg(aNome, QString::fromUtf8(respostas.Mdtm)));
  const std::optional<qint64> tamanho = cob::TamanhoSize(*size);
  if (!tamanho) Falha(AtualizacaoErros::kFtpTamanhoInvalido.arg(aNome, QString::fromUtf8(respostas.Size)));
  return TFtpArquivo{aNome, *quando, *tamanho};
}

qint64 TFtpCurl::Baixa(const QString& aPasta, const QString& aNome, const QString& aDestino, qint64 aTamanho,
                       const TFtpProgresso& aProgresso) {
  const QByteArray url = Url(aPasta, aNome).toUtf8();
  QFile arquivo(aDestino);
  const auto falhaDisco = [&](int aErrno) {
    throw EFalhaDisco(cob::ComErroSistema(AtualizacaoErros::kGravarArquivo + aDestino, aErrno));
  };
  errno = 0;
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    falhaDisco(errno ? errno : EACCES);
  CURL* c = Handle();
  TSinalEspera sinal;
  TDownload d;
  d.Arquivo = &arquivo;
  d.Sinal = &sinal;
  d.Medidor = cob::TMedidorLentidao(fLimites.VelocidadeMinima, fLimites.JanelaLentidaoMs);
  d.Limite = aTamanho;
  fEstado->Esperado = aTamanho;
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  // No SIZE of libcurl's own, and no byte count of the 150 reply: either
  // would end the transfer at that count, as if whole, however much the
  // server sends.
  curl_easy_setopt(c, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, GravaArquivo);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &d);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, ReportaProgresso);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &d);
  const int r = Executa(&aProgresso, &sinal);
  const int fechou = ::fsync(arquivo.handle()) == 0 ? 0 : errno;  // a full disk may show only here
  arquivo.close();
  if (sinal.Cancelar) throw ECobException(AtualizacaoErros::kFtpDownloadInterrompido + aNome);
  if (d.Excedeu) {
    Desconecta();  // the server may still be sending
    throw ECobException(AtualizacaoErros::kFtpDownloadExcedente.arg(aNome).arg(aTamanho));
  }
  if (d.ErroGravacao) falhaDisco(d.ErroGravacao);
  if (fechou && fechou != EINVAL) falhaDisco(fechou);
  if (d.Lento)
    Falha(AtualizacaoErros::kFtpLento.arg(d.Medidor.Bytes())
              .arg((d.Medidor.Periodo() + 500) / 1000)
              .arg(fLimites.VelocidadeMinima));
  if (r != CURLE_OK) FalhaCurl(r);
  if (aProgresso && d.Informados != d.Recebidos) aProgresso(d.Recebidos);
  return d.Recebidos;
}
