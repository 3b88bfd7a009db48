#!/usr/bin/env bash
# Starts an FTP server for the self-update tests: Debian's pyftpdlib on
# 127.0.0.1, a free control port, passive data ports chosen by the system on
# loopback, one user whose home holds public_html/atualizacoes.
# A test shapes the server's answers about one file with files beside it:
#   <file>.mdtm, <file>.size   the text of the 213 reply to MDTM or SIZE;
#   <file>.sem-mdtm, <file>.sem-size
#                              MDTM or SIZE is answered 502, as by a server
#                              without the command;
#   <file>.ritmo               the download is sent at this many bytes/s;
#   <file>.parar-em            the download sends this many bytes, then
#                              nothing more, with the connection left open;
#   <file>.sem-226             the download is sent whole, but its end is
#                              never confirmed on the control connection.
# A second user, with the same password and home, gets a name listing
# that never ends.
# A second port serves the same users and home over explicit FTPS only
# (pyftpdlib's TLS handler, which needs python3-openssl): its certificate,
# for 127.0.0.1, is signed by a certificate authority made here with
# openssl (QUELVARO_TEST_FTPS_CA); another authority, which signed nothing
# of the server's, stands for one the server's certificate does not chain
# to (QUELVARO_TEST_FTPS_OTHER_CA).
# A third port takes TLS on the control connection the same way but keeps
# its data connections plain, whatever PROT the client asks for: a TLS
# handshake on a data connection fails (QUELVARO_TEST_FTPS_PLAIN_DATA_PORT).
# Usage: server-ftp.sh <rundir>. Prints only `export` lines; writes
# <rundir>/ftp.stop, which stops the server.
set -euo pipefail
run="${1:?uso: server-ftp.sh <pasta>}"
mkdir -p "$run"
run="$(cd "$run" && pwd)"
base="$run/ftp"
home="$base/home"
mkdir -p "$home/public_html/atualizacoes"
rm -f "$base/port" "$base/pid"

user="quelvaro"
password="$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')"

# The FTPS side's authorities and certificate, made anew on each start.
tls="$base/tls"
rm -rf "$tls"
mkdir -p "$tls"
new_ca() {  # <name> <common name>
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 3650 \
    -keyout "$tls/$1.key" -out "$tls/$1.pem" -subj "/CN=$2" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
}
new_ca ca "Quelvaro CA de testes"
new_ca outra-ca "Outra CA de testes"
openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes \
  -keyout "$tls/servidor.key" -out "$tls/servidor.csr" -subj "/CN=127.0.0.1" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >"$tls/servidor.ext"
openssl x509 -req -in "$tls/servidor.csr" -CA "$tls/ca.pem" -CAkey "$tls/ca.key" -CAcreateserial \
  -days 3650 -extfile "$tls/servidor.ext" -out "$tls/servidor.pem" 2>/dev/null

# Debian's interpreter: another python3 may come first on PATH without the
# package.
QUELVARO_FTP_HOME="$home" QUELVARO_FTP_USER="$user" QUELVARO_FTP_PASSWORD="$password" \
QUELVARO_FTP_ENDLESS_USER="$user-sem-fim" \
QUELVARO_FTP_PORTFILE="$base/port" \
QUELVARO_FTPS_CERT="$tls/servidor.pem" QUELVARO_FTPS_KEY="$tls/servidor.key" \
  nohup /usr/bin/python3 - >"$base/server.log" 2>&1 <<'PY' &
import itertools
import os
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import (BufferedIteratorProducer, FTPHandler, ThrottledDTPHandler, TLS_DTPHandler,
                                TLS_FTPHandler)
from pyftpdlib.servers import FTPServer

ENDLESS = os.environ["QUELVARO_FTP_ENDLESS_USER"]


def beside(path, suffix):
    """The stripped text of the file path + suffix, or None."""
    try:
        with open(path + suffix) as f:
            return f.read().strip()
    except OSError:
        return None


class DataChannel(ThrottledDTPHandler):
    """Paced or stopped by what the command channel set for this transfer."""

    def __init__(self, sock, cmd_channel):
        super().__init__(sock, cmd_channel)
        self.sent = 0
        self.stopped = False

    @property
    def write_limit(self):
        return getattr(self.cmd_channel, "pace", 0)

    def send(self, data):
        # The throttle sleeps only between sends, so a pace is kept only
        # when each send is a fraction of a second's bytes.
        pace = self.write_limit
        if pace:
            data = data[:max(1, pace // 4)]
        stop = getattr(self.cmd_channel, "stop_at", None)
        if stop is not None:
            if self.sent >= stop:
                if not self.stopped:
                    self.stopped = True
                    self.del_channel()  # never writable again
                return 0
            data = data[:stop - self.sent]
        sent = super().send(data)
        self.sent += sent
        return sent

    def close(self):
        if getattr(self.cmd_channel, "mute_end", False):
            self._resp = None
        super().close()


class Handler(FTPHandler):
    dtp_handler = DataChannel

    def pre_process_command(self, line, cmd, arg):
        self.pace, self.stop_at, self.mute_end = 0, None, False
        super().pre_process_command(line, cmd, arg)

    def ftp_MDTM(self, path):
        if beside(path, ".sem-mdtm") is not None:
            self.respond("502 Command not implemented.")
            return
        reply = beside(path, ".mdtm")
        if reply is None:
            return super().ftp_MDTM(path)
        self.respond("213 " + reply)
        return path

    def ftp_SIZE(self, path):
        if beside(path, ".sem-size") is not None:
            self.respond("502 Command not implemented.")
            return
        reply = beside(path, ".size")
        if reply is None:
            return super().ftp_SIZE(path)
        self.respond("213 " + reply)

    def ftp_RETR(self, file):
        self.pace = int(beside(file, ".ritmo") or 0)
        stop = beside(file, ".parar-em")
        self.stop_at = None if stop is None else int(stop)
        self.mute_end = beside(file, ".sem-226") is not None
        return super().ftp_RETR(file)

    def ftp_NLST(self, path):
        if self.username != ENDLESS:
            return super().ftp_NLST(path)
        names = (b"arquivo-%09d.zip\r\n" % i for i in itertools.count())
        self.push_dtp_data(BufferedIteratorProducer(names), isproducer=True, cmd="NLST")
        return path


authorizer = DummyAuthorizer()
for user in (os.environ["QUELVARO_FTP_USER"], ENDLESS):
    authorizer.add_user(user, os.environ["QUELVARO_FTP_PASSWORD"],
                        os.environ["QUELVARO_FTP_HOME"], perm="elradfmwMT")
handler = Handler
handler.authorizer = authorizer
handler.use_gmt_times = True
server = FTPServer(("127.0.0.1", 0), handler)
server.max_cons = 256


class TlsDataChannel(TLS_DTPHandler):
    """libcurl opens TLS on a data connection as soon as it connects, before
    it sends the transfer command; pyftpdlib's channel takes bytes arriving
    before a transfer for a hang-up, so the handshake is let through."""

    def readable(self):
        return self._ssl_accepting or super().readable()


class TlsHandler(TLS_FTPHandler):
    """Explicit FTPS only: no login and no transfer without TLS."""

    dtp_handler = TlsDataChannel
    tls_control_required = True
    tls_data_required = True


TlsHandler.authorizer = authorizer
TlsHandler.use_gmt_times = True
TlsHandler.certfile = os.environ["QUELVARO_FTPS_CERT"]
TlsHandler.keyfile = os.environ["QUELVARO_FTPS_KEY"]
tls_server = FTPServer(("127.0.0.1", 0), TlsHandler)  # same loop as server
tls_server.max_cons = 64


class TlsPlainDataHandler(TLS_FTPHandler):
    """TLS on the control connection only: data connections stay plain."""

    dtp_handler = DataChannel
    tls_control_required = True


TlsPlainDataHandler.authorizer = authorizer
TlsPlainDataHandler.use_gmt_times = True
TlsPlainDataHandler.certfile = TlsHandler.certfile
TlsPlainDataHandler.keyfile = TlsHandler.keyfile
plain_data_server = FTPServer(("127.0.0.1", 0), TlsPlainDataHandler)
plain_data_server.max_cons = 64

ports = "%d %d %d" % (server.socket.getsockname()[1], tls_server.socket.getsockname()[1],
                      plain_data_server.socket.getsockname()[1])
tmp = os.environ["QUELVARO_FTP_PORTFILE"] + ".tmp"
with open(tmp, "w") as f:
    f.write(ports)
os.rename(tmp, os.environ["QUELVARO_FTP_PORTFILE"])
server.serve_forever()
PY
pid=$!
echo "$pid" >"$base/pid"
cat >"$run/ftp.stop" <<EOF
kill $pid 2>/dev/null || true
rm -f "$run/ftp.stop"
EOF

for _ in $(seq 1 100); do
  [ -s "$base/port" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "O servidor FTP de testes não iniciou; veja $base/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$base/port" ]; then
  echo "O servidor FTP de testes não abriu a porta em 10 s; veja $base/server.log" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
read -r port tls_port plain_data_port <"$base/port" || true  # no end of line

echo "export QUELVARO_FTP_HOST=127.0.0.1"
echo "export QUELVARO_FTP_PORT=$port"
echo "export QUELVARO_FTP_USER=$user"
echo "export QUELVARO_FTP_PASSWORD=$password"
echo "export QUELVARO_TEST_FTP_ROOT=$home"
echo "export QUELVARO_TEST_FTP_ENDLESS_USER=$user-sem-fim"
echo "export QUELVARO_TEST_FTPS_PORT=$tls_port"
echo "export QUELVARO_TEST_FTPS_CA=$tls/ca.pem"
echo "export QUELVARO_TEST_FTPS_OTHER_CA=$tls/outra-ca.pem"
echo "export QUELVARO_TEST_FTPS_PLAIN_DATA_PORT=$plain_data_port"
