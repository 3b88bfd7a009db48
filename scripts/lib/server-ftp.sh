#!/usr/bin/env bash
# Starts an FTP server for the self-update tests: Debian's pyftpdlib on
# 127.0.0.1, a free control port, passive data ports chosen by the system on
# loopback, one user whose home holds public_html/atualizacoes.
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
QUELVARO_FTP_PORTFILE="$base/port" \
  nohup /usr/bin/python3 - >"$base/server.log" 2>&1 <<'PY' &
import os
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

authorizer = DummyAuthorizer()
authorizer.add_user(os.environ["QUELVARO_FTP_USER"], os.environ["QUELVARO_FTP_PASSWORD"],
                    os.environ["QUELVARO_FTP_HOME"], perm="elradfmwMT")
handler = FTPHandler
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
