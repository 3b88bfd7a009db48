#!/usr/bin/env bash
# Starts an SMTP server for the mail tests: Debian's aiosmtpd on 127.0.0.1,
# a free port, no TLS. Login is optional; when a client logs in (PLAIN or
# LOGIN) any user is accepted whose password is "senha-de-teste", any other
# password is refused with 535.
#
# Every message received is kept in <rundir>/smtp/<sequence>/, a folder that
# appears whole (written aside, then renamed):
#   mensagem.eml   the message exactly as received
#   resumo.json    envelope (mail_from, rcpt_tos, login) and, as Python's
#                  e-mail parser reads the message: subject, from, to, cc
#                  (headers decoded), addresses (from, to and cc as lists of
#                  [name, mailbox], the names decoded by RFC 2047) and parts,
#                  one per leaf part with content_type, charset,
#                  disposition, filename and file
#   parte-<n>.bin  the decoded content of leaf part n (from 1)
#
# Usage: server-smtp.sh <rundir>. Prints only `export` lines; writes
# <rundir>/smtp.stop, which stops the server.
set -euo pipefail
run="${1:?uso: server-smtp.sh <pasta>}"
mkdir -p "$run"
run="$(cd "$run" && pwd)"
dir="$run/smtp"
state="$run/smtp-server"
mkdir -p "$dir" "$state"
# Messages of an earlier run go; each run starts with an empty folder.
find "$dir" -mindepth 1 -delete
rm -f "$state/port" "$state/pid"

# Debian's interpreter: another python3 may come first on PATH without the
# package.
QUELVARO_SMTP_DIR="$dir" QUELVARO_SMTP_PORTFILE="$state/port" \
  nohup /usr/bin/python3 - >"$state/server.log" 2>&1 <<'PY' &
import asyncio
import email
import email.policy
import email.utils
import itertools
import json
import os

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
from email.header import decode_header, make_header

PASTA = os.environ["QUELVARO_SMTP_DIR"]
SENHA = b"senha-de-teste"
sequencia = itertools.count(1)


def autentica(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.password == SENHA
    return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)


def texto(valor):
    return None if valor is None else str(valor)


# The address parser of the default policy keeps the blank between two
# encoded words of a name, against RFC 2047; the older functions drop it.
def enderecos(bruto, nome):
    lista = email.message_from_bytes(bruto).get_all(nome, [])
    return [[str(make_header(decode_header(n))), a] for n, a in email.utils.getaddresses(lista)]


def salva(session, envelope):
    n = next(sequencia)
    final = os.path.join(PASTA, "%06d-%d" % (n, os.getpid()))
    tmp = os.path.join(PASTA, ".tmp-%06d" % n)
    os.makedirs(tmp)
    bruto = envelope.original_content or envelope.content
    with open(os.path.join(tmp, "mensagem.eml"), "wb") as f:
        f.write(bruto)
    msg = email.message_from_bytes(bruto, policy=email.policy.default)
    partes = []
    for parte in msg.walk():
        if parte.is_multipart():
            continue
        nome = "parte-%d.bin" % (len(partes) + 1)
        with open(os.path.join(tmp, nome), "wb") as f:
            f.write(parte.get_payload(decode=True) or b"")
        partes.append({
            "content_type": parte.get_content_type(),
            "charset": parte.get_content_charset(),
            "disposition": parte.get_content_disposition(),
            "filename": parte.get_filename(),
            "file": nome,
        })
    login = getattr(session, "login_data", None)
    resumo = {
        "mail_from": envelope.mail_from,
        "rcpt_tos": list(envelope.rcpt_tos),
        "login": login.decode("utf-8", "replace") if login else None,
        "subject": texto(msg["subject"]),
        "from": texto(msg["from"]),
        "to": texto(msg["to"]),
        "cc": texto(msg["cc"]),
        "addresses": {h.lower(): enderecos(bruto, h) for h in ("From", "To", "Cc")},
        "parts": partes,
    }
    with open(os.path.join(tmp, "resumo.json"), "w", encoding="utf-8") as f:
        json.dump(resumo, f, ensure_ascii=False, indent=1)
    os.rename(tmp, final)


class Guarda:
    async def handle_DATA(self, server, session, envelope):
        try:
            salva(session, envelope)
        except Exception as e:  # the client is told; the server goes on
            return "451 nao foi possivel guardar a mensagem: %s" % e
        return "250 Message accepted for delivery"


async def principal():
    loop = asyncio.get_running_loop()
    servidor = await loop.create_server(
        lambda: SMTP(Guarda(), hostname="quelvaro-teste", auth_require_tls=False,
                     authenticator=autentica, enable_SMTPUTF8=True),
        "127.0.0.1", 0)
    porta = servidor.sockets[0].getsockname()[1]
    arquivo = os.environ["QUELVARO_SMTP_PORTFILE"]
    with open(arquivo + ".tmp", "w") as f:
        f.write(str(porta))
    os.rename(arquivo + ".tmp", arquivo)
    async with servidor:
        await servidor.serve_forever()


asyncio.run(principal())
PY
pid=$!
echo "$pid" >"$state/pid"
cat >"$run/smtp.stop" <<EOF
kill $pid 2>/dev/null || true
rm -f "$run/smtp.stop"
EOF

for _ in $(seq 1 100); do
  [ -s "$state/port" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "O servidor SMTP de testes não iniciou; veja $state/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$state/port" ]; then
  echo "O servidor SMTP de testes não abriu a porta em 10 s; veja $state/server.log" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
port="$(cat "$state/port")"

echo "export QUELVARO_TEST_SMTP_PORT=$port"
echo "export QUELVARO_TEST_SMTP_DIR=$dir"
