/*
 * Sends one message over SMTP with libcurl, opening one connection per call. Enviar first checks
 * the host and port, then builds the whole MIME message with MontarMensagemMime before any network
 * work, so a failure there raises before a connection is tried. It then turns the settings into a
 * URL, an envelope sender and a recipient list, and points an easy handle at the in-memory message
 * through LeMensagem and a TLeitura cursor on the stack. Finally it performs one transfer. The
 * handle and the list have unique_ptr deleters, so they are freed on return and on every throw.
 */
#include "mail/CobMailSmtp.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>
#include <cstring>
#include <memory>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "mail/CobMailMime.h"

namespace {

// Read cursor over the message bytes. Dados must stay alive until curl_easy_perform returns, and
// Posicao counts the bytes already handed to libcurl.
struct TLeitura {
  const QByteArray* Dados;
  qsizetype Posicao = 0;
};

// libcurl read callback: copies at most ATam*AQtd bytes from the cursor and advances it. It
// returns 0 once everything is sent, which libcurl takes as the end of the upload. For a 100-byte
// message and a 64-byte buffer, the calls return 64, 36, then 0.
size_t LeMensagem(char* ADestino, size_t ATam, size_t AQtd, void* AContexto) {
  auto* l = static_cast<TLeitura*>(AContexto);
  const size_t n = std::min(ATam * AQtd, static_cast<size_t>(l->Dados->size() - l->Posicao));
  std::memcpy(ADestino, l->Dados->constData() + l->Posicao, n);
  l->Posicao += static_cast<qsizetype>(n);
  return n;
}

// Swallows any body that libcurl receives and reports the full count as taken, because returning
// less makes libcurl abort the transfer.
size_t Descarta(char*, size_t ATam, size_t AQtd, void*) { return ATam * AQtd; }

// Deleters for unique_ptr, so the easy handle and the slist are released even when Enviar throws
// halfway through setup.
struct TLiberaCurl {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct TLiberaLista {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// A token made of the millisecond time and a 64-bit system random number, both in base 36 and
// joined by '.'. It is passed as the last argument to MontarMensagemMime.
QByteArray Unico() {
  return QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '.' +
         QByteArray::number(QRandomGenerator::system()->generate64(), 36);
}

}  // namespace

TCobMailSmtp::TCobMailSmtp(TConfigSmtp AConfig) : fConfig(std::move(AConfig)) {}

void TCobMailSmtp::Enviar(const TCobMailMensagem& AMensagem) {
  // The host is checked after trimming, so a host made only of spaces counts as missing.
  if (fConfig.Host.trimmed().isEmpty()) throw ECobException(CobErros::kSmtpSemServidor);
  // Port 0 raises kSmtpPortaInvalida followed by "0" in double quotes.
  if (fConfig.Porta < 1 || fConfig.Porta > 65535)
    throw ECobException(CobErros::kSmtpPortaInvalida + QLatin1Char('"') + QString::number(fConfig.Porta) +
                        QLatin1Char('"'));
  const cob::TMensagemMime mime = cob::MontarMensagemMime(AMensagem, {fConfig.De, fConfig.NomeDe},
                                                          QDateTime::currentDateTime(), Unico());

  const QString servidor = fConfig.Host.trimmed() + QLatin1Char(':') + QString::number(fConfig.Porta);
  const QByteArray url = ((fConfig.Seguranca == smtpTlsImplicito ? QStringLiteral("smtps://")
                                                                  : QStringLiteral("smtp://")) +
                          servidor)
                             .toUtf8();
  const QByteArray de = '<' + mime.Remetente.toUtf8() + '>';
  const QByteArray usuario = fConfig.Usuario.toUtf8();
  const QByteArray senha = fConfig.Senha.toUtf8();

  std::unique_ptr<CURL, TLiberaCurl> curl(curl_easy_init());
  if (!curl) throw ECobException(CobErros::kSmtpFalha.arg(servidor, QStringLiteral("libcurl não inicializou")));
  std::unique_ptr<curl_slist, TLiberaLista> destinatarios;
  for (const QString& d : mime.Destinatarios) {
    // curl_slist_append returns the head of the list, or null on failure while leaving the old
    // list intact. That old list is still owned and is freed by the deleter. The head is released
    // before reset because append usually returns the same head, and reset with the pointer
    // already held would free the list just extended.
    curl_slist* lista = curl_slist_append(destinatarios.get(), ('<' + d.toUtf8() + '>').constData());
    if (!lista) throw ECobException(CobErros::kSmtpFalha.arg(servidor, QStringLiteral("sem memória")));
    destinatarios.release();
    destinatarios.reset(lista);
  }
  // libcurl writes a NUL-terminated text here on failure. Zero-filling the buffer lets erro[0]
  // tell whether anything was written.
  char erro[CURL_ERROR_SIZE] = {};
  TLeitura leitura{&mime.Conteudo};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // An empty proxy string turns proxies off, including any set through environment variables.
  curl_easy_setopt(c, CURLOPT_PROXY, "");
  // Timeouts then work without signals, as libcurl requires when other threads are running.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kTempoConexao);
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, kTempoParado);
  // A transfer below 1 byte per second for kTempoParado seconds is aborted.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kTempoParado);
  // CURLUSESSL_ALL makes the transfer fail unless TLS is in use. For smtps the connection is
  // already TLS from the start.
  curl_easy_setopt(c, CURLOPT_USE_SSL, fConfig.Seguranca == smtpSemTls ? CURLUSESSL_NONE : CURLUSESSL_ALL);
  // An empty user means no login, and the password is not passed at all.
  if (!usuario.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
  }
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.get());
  // Upload mode makes the transfer send the message data, whose exact length is given by
  // INFILESIZE_LARGE.
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, LeMensagem);
  curl_easy_setopt(c, CURLOPT_READDATA, &leitura);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mime.Conteudo.size()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Descarta);

  const CURLcode r = curl_easy_perform(c);
  if (r == CURLE_OK) return;
  // The detailed text from the buffer is preferred; the generic text for the code is used only
  // when libcurl wrote nothing.
  QString causa = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(r));
  long resposta = 0;
  // The last SMTP reply code stays 0 when no reply arrived (for example on a refused connection),
  // so the suffix " (resposta do servidor: 550)" is added only for a real reply.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta);
  if (resposta > 0) causa += QStringLiteral(" (resposta do servidor: %1)").arg(resposta);
  throw ECobException(CobErros::kSmtpFalha.arg(servidor, causa));
}
