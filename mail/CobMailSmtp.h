#pragma once
// The SMTP transport of the mail component, over libcurl: one connection
// per message, closed after it. Every failure raises ECobException with a
// Portuguese message: kSmtpFalha with the server and libcurl's text (and
// the server's reply code when there is one) for a failed exchange, the
// setting or value at fault otherwise. No recipient gets the message unless
// the server accepted all of them.
#include <QString>
#include <cstdint>

#include "boleto/envio/CobMail.h"

enum TSegurancaSmtp : uint8_t {
  smtpSemTls,        // plain text; for servers on this machine only
  smtpStartTls,      // STARTTLS required before anything else is sent
  smtpTlsImplicito,  // TLS from the first byte (SMTPS, usually port 465)
};

struct TConfigSmtp {
  QString Host;
  int Porta = 587;
  QString Usuario;  // empty: no login
  QString Senha;
  QString De;      // sender: "a@b.com" or "Name <a@b.com>"
  QString NomeDe;  // display name of the sender; wins over one in De
  TSegurancaSmtp Seguranca = smtpStartTls;
};

class TCobMailSmtp : public TCobMailTransporte {
 public:
  explicit TCobMailSmtp(TConfigSmtp AConfig);

  // Builds the message (CobMailMime.h), which reads the attachments, then
  // connects, logs in when a user is set and sends.
  void Enviar(const TCobMailMensagem& AMensagem) override;

  const TConfigSmtp& Config() const { return fConfig; }

  // Seconds allowed to open the connection.
  static constexpr long kTempoConexao = 15;
  // An exchange slower than 1 byte/s for this many seconds is abandoned.
  static constexpr long kTempoParado = 60;

 private:
  TConfigSmtp fConfig;
};
