#pragma once
// The FTP side of the self-update: a narrow client interface and its libcurl
// implementation. A client holds at most one connection, opened by the first
// request and closed by Desconecta (or destruction). Every failure raises
// ECobException with a Portuguese message: the server and the client's own
// text for a failed request, the value for a bad setting or local file.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <memory>

// Account of the update server. The port is text so that a bad installation
// setting is reported, naming it, when the server is first used.
struct TConfigFtp {
  QString Host;
  QString Porta;
  QString Usuario;
  QString Senha;
};

// QUELVARO_FTP_HOST, QUELVARO_FTP_PORT, QUELVARO_FTP_USER and
// QUELVARO_FTP_PASSWORD, each falling back to the value compiled in when the
// variable is not set.
TConfigFtp ConfigFtpDoAmbiente();

// One file of a server folder: its name as the server spells it, its
// modification time (UTC) and size in bytes.
struct TFtpArquivo {
  QString Nome;
  QDateTime Modificacao;
  qint64 Tamanho = 0;
};

// Called with the count of bytes received so far; returning false cancels
// the transfer, which then raises.
using TFtpProgresso = std::function<bool(qint64 aBytes)>;

class IFtp {
 public:
  virtual ~IFtp() = default;
  // Names in an absolute server folder (e.g. "/public_html/atualizacoes").
  virtual QStringList Lista(const QString& aPasta) = 0;
  // Time and size of one file; raises when the server gives neither.
  virtual TFtpArquivo Detalhes(const QString& aPasta, const QString& aNome) = 0;
  // Binary download into aDestino, replacing it; gives the count of bytes
  // received. Raises when the transfer fails, is cancelled or the file cannot
  // be written. A partial aDestino may remain.
  virtual qint64 Baixa(const QString& aPasta, const QString& aNome, const QString& aDestino,
                     const TFtpProgresso& aProgresso) = 0;
  // Closes the connection; harmless when none is open. Never raises.
  virtual void Desconecta() = 0;
};

// libcurl: passive mode with the data connection to the control host, IPv4,
// binary, no proxy, a bounded connect time and a stall limit.
class TFtpCurl : public IFtp {
 public:
  explicit TFtpCurl(TConfigFtp aConfig);
  ~TFtpCurl() override;
  TFtpCurl(const TFtpCurl&) = delete;
  TFtpCurl& operator=(const TFtpCurl&) = delete;

  QStringList Lista(const QString& aPasta) override;
  TFtpArquivo Detalhes(const QString& aPasta, const QString& aNome) override;
  qint64 Baixa(const QString& aPasta, const QString& aNome, const QString& aDestino,
               const TFtpProgresso& aProgresso) override;
  void Desconecta() override;

  // Seconds allowed to open the control connection.
  static constexpr long kTempoConexao = 15;
  // A transfer slower than 1 byte/s for this many seconds is abandoned.
  static constexpr long kTempoParado = 60;

 private:
  struct TEstado;
  TConfigFtp fConfig;
  std::unique_ptr<TEstado> fEstado;

  void* Handle();  // the CURL easy handle (CURL is void)
  QString Url(const QString& aPasta, const QString& aNome) const;
  [[noreturn]] void Falha(const QString& aCausa) const;
};
