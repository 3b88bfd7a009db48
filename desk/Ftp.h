#pragma once
// The FTP side of the self-update: a narrow client interface and its libcurl
// implementation. A client holds at most one connection, opened by the first
// request and closed by Desconecta (or destruction). Every failure raises
// ECobException with a Portuguese message: the server and a Portuguese cause
// for a failed request (never libcurl's English text), the value for a bad
// setting; a local file that cannot be written raises EFalhaDisco, naming
// the file and the system's cause ("sem espaço em disco").
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "desk/Espera.h"

// Account of the update server. The port and the TLS switch are text so
// that a bad installation setting is reported, naming it, when the server
// is first used.
struct TConfigFtp {
  QString Host;
  QString Porta;
  QString Usuario;
  QString Senha;
  // "1": explicit FTPS is required (AUTH TLS before the login, the data
  // connections protected too) and the server's certificate is verified,
  // its name included; "0" or empty: plain FTP. Anything else is refused.
  QString Tls = {};
  // PEM file of the certificate authorities the server's certificate must
  // chain to; empty: the system's.
  QString Ca = {};
};

// QUELVARO_FTP_HOST, QUELVARO_FTP_PORT, QUELVARO_FTP_USER,
// QUELVARO_FTP_PASSWORD, QUELVARO_FTP_TLS and QUELVARO_FTP_CA, each falling
// back to the value compiled in when the variable is not set.
TConfigFtp ConfigFtpDoAmbiente();

// One file of a server folder: its name as the server spells it, its
// modification time (UTC) and size in bytes.
struct TFtpArquivo {
  QString Nome;
  QDateTime Modificacao;
  qint64 Tamanho = 0;
};

// Called with the count of bytes received so far, again with the same count
// while none arrives; returning false cancels the transfer, which then
// raises.
using TFtpProgresso = std::function<bool(qint64 aBytes)>;

class IFtp {
 public:
  virtual ~IFtp() = default;
  // Names in an absolute server folder (e.g. "/public_html/atualizacoes");
  // raises when the listing passes its bound.
  virtual QStringList Lista(const QString& aPasta) = 0;
  // Time and size of one file; raises when the server gives either not at
  // all or not in its form.
  virtual TFtpArquivo Detalhes(const QString& aPasta, const QString& aNome) = 0;
  // Binary download into aDestino, replacing it; gives the count of bytes
  // received. aTamanho: the size the server announced (Detalhes); a server
  // that sends more is cut there and refused (kFtpDownloadExcedente), and
  // fewer bytes are given as received. Raises when the transfer fails, is
  // cancelled or the file cannot be written. A partial aDestino may remain.
  virtual qint64 Baixa(const QString& aPasta, const QString& aNome, const QString& aDestino, qint64 aTamanho,
                       const TFtpProgresso& aProgresso) = 0;
  // Closes the connection; harmless when none is open. Never raises.
  virtual void Desconecta() = 0;
  // Asked while a request waits (window messages run meanwhile): true gives
  // up the request in course, and the ones after it, as soon as they can
  // stop, raising; false lets requests run again.
  virtual void DefineInterrupcao(bool aInterromper) { (void)aInterromper; }
};

// Bounds of one client's requests.
struct TLimitesFtp {
  // Seconds allowed to open the control connection and read the greeting.
  long Conexao = 15;
  // A reply awaited, or a transfer that brings no new byte, for this many
  // seconds is abandoned (libcurl averages a transfer's speed over a few
  // seconds, so a stall is seen up to five seconds later).
  long Parado = 60;
  // Bytes of a folder listing; a longer one is refused.
  qint64 Listagem = 1024 * 1024;
  // A download that brings fewer than VelocidadeMinima bytes a second, on
  // average over the last JanelaLentidaoMs, is given up as stalled (a server
  // that trickles bytes, steadily or in bursts).
  qint64 VelocidadeMinima = 1024;
  qint64 JanelaLentidaoMs = 60 * 1000;
};


// Called while a request waits on the server, at least every
// TFtpCurl::kIntervaloEsperaMs; the desk runs its pending window messages.
using TFtpEspera = std::function<void()>;

// libcurl: passive mode (PASV) with the data connection to the control host,
// IPv4, binary, no proxy, the bounds above; explicit FTPS when the account
// asks for TLS. A download goes by the caller's announced size alone:
// libcurl's own reading of it (its SIZE, the 150 reply) would silently cut a
// server that sends more, which is refused instead. Each request (and the QUIT of
// Desconecta) runs on a thread of its own while the calling thread waits
// for it, calling aEspera at least every kIntervaloEsperaMs and the
// download's progress for each new byte count; so the caller's window never
// waits for the server longer than that, wherever libcurl blocks. Nothing
// is written to standard output. The MDTM and SIZE replies are read as the
// server sent them and refused, naming the reply, when they are not a valid
// moment or a number.
class TFtpCurl : public IFtp {
 public:
  explicit TFtpCurl(TConfigFtp aConfig, TFtpEspera aEspera = {}, TLimitesFtp aLimites = {});
  ~TFtpCurl() override;
  TFtpCurl(const TFtpCurl&) = delete;
  TFtpCurl& operator=(const TFtpCurl&) = delete;

  QStringList Lista(const QString& aPasta) override;
  TFtpArquivo Detalhes(const QString& aPasta, const QString& aNome) override;
  qint64 Baixa(const QString& aPasta, const QString& aNome, const QString& aDestino, qint64 aTamanho,
               const TFtpProgresso& aProgresso) override;
  void Desconecta() override;
  void DefineInterrupcao(bool aInterromper) override { fInterromper = aInterromper; }

  static constexpr int kIntervaloEsperaMs = 50;

 private:
  struct TEstado;
  TConfigFtp fConfig;
  TFtpEspera fEspera;
  TLimitesFtp fLimites;
  std::unique_ptr<TEstado> fEstado;
  bool fInterromper = false;  // set and read on the caller's thread only

  [[noreturn]] void FalhaPedido(int aCodigo) const;  // FalhaCurl, or the interruption

  void* Handle();  // the CURL easy handle (CURL is void)
  // Runs aPasso on a thread of its own and waits for its end, calling
  // fEspera at least every kIntervaloEsperaMs and aProgresso (may be null)
  // with each byte count the step hands over through aSinal; a false answer
  // is handed back as a cancellation.
  void Espera(const std::function<void()>& aPasso, const TFtpProgresso* aProgresso, TSinalEspera* aSinal = nullptr);
  // Runs the request set up on the handle to its end; gives libcurl's
  // result.
  int Executa(const TFtpProgresso* aProgresso = nullptr, TSinalEspera* aSinal = nullptr);
  QString Url(const QString& aPasta, const QString& aNome) const;
  [[noreturn]] void Falha(const QString& aCausa) const;
  [[noreturn]] void FalhaCurl(int aCodigo) const;
};

namespace cob {
// Tells a transfer too slow: fed the bytes received so far with the moment
// (ms of a clock that never goes back), it answers true once the bytes of
// the last aJanelaMs average fewer than aMinimo a second, the transfer
// being at least that old. Bursts count by their average, so a server that
// sends a little now and then is slow all the same.
class TMedidorLentidao {
 public:
  TMedidorLentidao(qint64 aMinimo, qint64 aJanelaMs) : fMinimo(aMinimo), fJanelaMs(aJanelaMs) {}
  bool Registra(qint64 aAgoraMs, qint64 aBytes);
  // Of the window that was found slow: its bytes and its length.
  qint64 Bytes() const { return fBytes; }
  qint64 Periodo() const { return fPeriodo; }

 private:
  qint64 fMinimo, fJanelaMs;
  std::deque<std::pair<qint64, qint64>> fAmostras;  // oldest first
  qint64 fBytes = 0, fPeriodo = 0;
};

// The moment of an MDTM reply's text, "YYYYMMDDhhmmss" with an optional
// fraction of a second (UTC); nothing when the text is not that or not a
// valid moment ("20240231120000").
std::optional<QDateTime> MomentoMdtm(const QString& aTexto);
// The byte count of a SIZE reply's text: decimal digits only, fitting 63
// bits; nothing otherwise.
std::optional<qint64> TamanhoSize(const QString& aTexto);
}  // namespace cob
