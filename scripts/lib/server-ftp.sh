#!/usr/bin/env bash
# Starts an FTP server for the self-update tests: Debian's pyftpdlib on
# 127.0.0.1, a free control port, passive data ports chosen by the system on
# loopback, one user whose home holds public_html/atualizacoes.
# A test shapes the server's answers about one file with files beside it:
#   <file>.mdtm, <file>.size   the text of the 213 reply to MDTM or SIZE;
#   <file>.ritmo               the download is sent at this many bytes/s;
#   <file>.parar-em            the download sends this many bytes, then
#                              nothing more, with the connection left open;
#   <file>.sem-226             the download is sent whole, but its end is
#                              never confirmed on the control connection.
# A second user, with the same password and home, gets a name listing
# that never ends.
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

# Debian's interpreter: another python3 may come first on PATH without the
# package.
QUELVARO_FTP_HOME="$home" QUELVARO_FTP_USER="$user" QUELVARO_FTP_PASSWORD="$password" \
QUELVARO_FTP_ENDLESS_USER="$user-sem-fim" \
QUELVARO_FTP_PORTFILE="$base/port" \
  nohup /usr/bin/python3 - >"$base/server.log" 2>&1 <<'PY' &
import itertools
import os
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import BufferedIteratorProducer, FTPHandler, ThrottledDTPHandler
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
        reply = beside(path, ".mdtm")
        if reply is None:
            return super().ftp_MDTM(path)
        self.respond("213 " + reply)
        return path

    def ftp_SIZE(self, path):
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
port = server.socket.getsockname()[1]
tmp = os.environ["QUELVARO_FTP_PORTFILE"] + ".tmp"
with open(tmp, "w") as f:
    f.write(str(port))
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
port="$(cat "$base/port")"

echo "export QUELVARO_FTP_HOST=127.0.0.1"
echo "export QUELVARO_FTP_PORT=$port"
echo "export QUELVARO_FTP_USER=$user"
echo "export QUELVARO_FTP_PASSWORD=$password"
echo "export QUELVARO_TEST_FTP_ROOT=$home"
echo "export QUELVARO_TEST_FTP_ENDLESS_USER=$user-sem-fim"
