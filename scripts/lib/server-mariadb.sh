#!/usr/bin/env bash
# Starts a private MariaDB server for the desk on a free loopback port and
# loads the union's database into it.
#
#   server-mariadb.sh <rundir> [data.sql ...]
#
# Everything lives under <rundir>/mariadb (data folder, socket, logs); an
# earlier server of the same <rundir> is stopped and its data wiped first.
# The schema comes from tests/data/sindicato-esquema.sql, the rows from the
# files given (tests/data/sindicato-dados.sql when none is). The program gets
# a user that may only SELECT; root keeps a random password for the tests.
#
# Writes <rundir>/mariadb.stop (stops the server) and <rundir>/mariadb.start
# (starts it again on the same data and port). On stdout it prints only
# `export` lines; messages go to stderr. With QUELVARO_DB_OWNER_PID set, the
# server stops by itself once that process is gone.
set -euo pipefail

rundir="${1:?uso: server-mariadb.sh <rundir> [dados.sql ...]}"
shift
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
schema="$root/tests/data/sindicato-esquema.sql"
data=("$@")
[ ${#data[@]} -gt 0 ] || data=("$root/tests/data/sindicato-dados.sql")
for f in "$schema" "${data[@]}"; do
  [ -f "$f" ] || { echo "server-mariadb: arquivo não encontrado: $f" >&2; exit 1; }
done

mkdir -p "$rundir"
rundir="$(cd "$rundir" && pwd)"
dir="$rundir/mariadb"
dbname="sindicato"
appuser="quelvaro"

if [ -f "$rundir/mariadb.stop" ]; then
  bash "$rundir/mariadb.stop" || true
fi
rm -rf "$dir"
mkdir -p "$dir/data" "$dir/tmp"

# A socket path must fit in 107 bytes; deep run folders use a short one.
sock="$dir/mysqld.sock"
if [ ${#sock} -gt 100 ]; then
  sock="$(mktemp -d /tmp/quelvaro-db.XXXXXX)/mysqld.sock"
fi

userarg=()
[ "$(id -u)" -ne 0 ] || userarg=(--user=root)
small=(--innodb-log-file-size=8M --innodb-buffer-pool-size=16M)

random_text() { head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n'; }
rootpw="$(random_text)"
apppw="$(random_text)"

# A private tmpdir: bootstraps running side by side collide on temporary
# table names in a shared /tmp.
if ! mariadb-install-db --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" "${userarg[@]}" \
    --auth-root-authentication-method=normal --skip-test-db --skip-name-resolve \
    "${small[@]}" >"$dir/install.log" 2>&1; then
  echo "server-mariadb: mariadb-install-db falhou; veja $dir/install.log" >&2
  grep -iE 'error|warning' "$dir/install.log" | head -n 20 >&2
  exit 1
fi

# The start script holds the server's whole command line; the port is filled
# in once a free one is found.
write_start() {
  local port="$1"
  cat >"$rundir/mariadb.start" <<START
#!/usr/bin/env bash
# Starts the test MariaDB server of $rundir and waits until it answers.
set -u
if [ -f "$dir/server.pid" ] && kill -0 "\$(cat "$dir/server.pid")" 2>/dev/null; then
  exit 0
fi
mkdir -p "$(dirname "$sock")"
: >"$dir/error.log"
setsid mariadbd --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" \\
  --socket="$sock" --port=$port --bind-address=127.0.0.1 \\
  --pid-file="$dir/mariadbd.pid" --log-error="$dir/error.log" \\
  --skip-name-resolve --skip-log-bin --character-set-server=utf8mb4 \\
  --collation-server=utf8mb4_general_ci ${userarg[*]} ${small[*]} \\
  </dev/null >>"$dir/stdout.log" 2>&1 &
pid=\$!
echo "\$pid" >"$dir/server.pid"
for _ in \$(seq 600); do
  # mariadb-admin ping succeeds whenever the server answers, even when it
  # refuses the login.
  if mariadb-admin --no-defaults --protocol=socket --socket="$sock" \\
      --connect-timeout=2 ping >/dev/null 2>&1 </dev/null; then
    exit 0
  fi
  if ! kill -0 "\$pid" 2>/dev/null; then
    rm -f "$dir/server.pid"
    exit 1
  fi
  sleep 0.05
done
kill -9 "\$pid" 2>/dev/null
rm -f "$dir/server.pid"
exit 1
START
}

cat >"$rundir/mariadb.stop" <<STOP
#!/usr/bin/env bash
# Stops the test MariaDB server of $rundir (does nothing when it is not running).
set -u
pidfile="$dir/server.pid"
[ -f "\$pidfile" ] || exit 0
pid="\$(cat "\$pidfile")"
if kill "\$pid" 2>/dev/null; then
  for _ in \$(seq 300); do
    kill -0 "\$pid" 2>/dev/null || break
    # Without a reaping init the finished server lingers as a zombie: it is
    # done when its main thread is a zombie and no other thread is left.
    if grep -q '^[0-9]* ([^)]*) Z' "/proc/\$pid/stat" 2>/dev/null \\
        && [ "\$(ls "/proc/\$pid/task" 2>/dev/null | wc -l)" -le 1 ]; then
      break
    fi
    sleep 0.05
  done
  kill -9 "\$pid" 2>/dev/null || true
fi
rm -f "\$pidfile"
case "$sock" in /tmp/quelvaro-db.*) rm -rf "$(dirname "$sock")" ;; esac
STOP

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

started=""
for _ in $(seq 20); do
  # Below the usual range of ephemeral ports (32768 and up).
  port=$((20000 + RANDOM % 12000))
  port_in_use "$port" && continue
  write_start "$port"
  if bash "$rundir/mariadb.start"; then
    started="$port"
    break
  fi
  # Another process took the port between the check and the bind: try another.
  grep -qiE 'address already in use|bind on tcp/ip port' "$dir/error.log" || break
done
if [ -z "$started" ]; then
  echo "server-mariadb: o servidor não iniciou; veja $dir/error.log" >&2
  tail -n 20 "$dir/error.log" >&2 || true
  exit 1
fi

admin=(mariadb --no-defaults --protocol=socket --socket="$sock" -uroot --default-character-set=utf8mb4)
{
  echo "CREATE DATABASE \`$dbname\` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;"
  echo "USE \`$dbname\`;"
  cat "$schema" "${data[@]}"
  echo "CREATE USER '$appuser'@'%' IDENTIFIED BY '$apppw';"
  echo "GRANT SELECT ON \`$dbname\`.* TO '$appuser'@'%';"
  echo "DELETE FROM mysql.global_priv WHERE User='root' AND Host NOT IN ('localhost','127.0.0.1','::1');"
  echo "ALTER USER 'root'@'localhost' IDENTIFIED BY '$rootpw';"
  echo "ALTER USER 'root'@'127.0.0.1' IDENTIFIED BY '$rootpw';"
  echo "ALTER USER 'root'@'::1' IDENTIFIED BY '$rootpw';"
  echo "FLUSH PRIVILEGES;"
} | "${admin[@]}" 2>"$dir/load.log" || {
  echo "server-mariadb: falha ao carregar o banco; veja $dir/load.log" >&2
  cat "$dir/load.log" >&2
  bash "$rundir/mariadb.stop"
  exit 1
}

if [ -n "${QUELVARO_DB_OWNER_PID:-}" ]; then
  owner="$QUELVARO_DB_OWNER_PID"
  setsid bash -c "while kill -0 $owner 2>/dev/null; do sleep 1; done; bash '$rundir/mariadb.stop'" \
    </dev/null >/dev/null 2>&1 &
fi

printf 'export %s=%q\n' \
  QUELVARO_DB_HOST 127.0.0.1 \
  QUELVARO_DB_PORT "$started" \
  QUELVARO_DB_NAME "$dbname" \
  QUELVARO_DB_USER "$appuser" \
  QUELVARO_DB_PASSWORD "$apppw" \
  QUELVARO_TEST_DB_ADMIN_USER root \
  QUELVARO_TEST_DB_ADMIN_PASSWORD "$rootpw" \
  QUELVARO_TEST_DB_ADMIN_SOCKET "$sock" \
  QUELVARO_TEST_DB_RUN "$rundir"
