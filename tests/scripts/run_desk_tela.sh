#!/usr/bin/env bash
# scripts/run-desk checks the display before it builds or starts anything:
# without the display Qt will use, it says so and stops. Each case runs the
# real script with a cmake on PATH that only says it was reached, so a
# display taken for good shows as that cmake's exit, and nothing is built
# or started.
#
#   run_desk_tela.sh <source folder>
set -uo pipefail
root="${1:?uso: run_desk_tela.sh <pasta do projeto>}"
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/bin"
printf '#!/bin/sh\necho "cmake alcançado"\nexit 97\n' >"$work/bin/cmake"
chmod +x "$work/bin/cmake"

# A display that answers, made here, and a number that nothing answers.
Xvfb -displayfd 5 -screen 0 640x480x24 -nolisten tcp 5>"$work/tela" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/tela" ] && break; sleep 0.05; done
viva=":$(head -n1 "$work/tela")"
morta=""
for n in $(seq 1700 1799); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] && ! DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
    morta=":$n"
    break
  fi
done
if [ "$viva" = ":" ] || [ -z "$morta" ]; then
  echo "sem tela de teste (Xvfb: '$viva', número livre: '$morta')"
  exit 1
fi

vazia="O programa precisa de uma tela, e nenhuma foi encontrada (DISPLAY está vazio)."
sem_servidor="Nenhum servidor X responde na tela DISPLAY=$morta (não está no ar, ou recusa a conexão)."
receita="Numa máquina sem tela, rode-o numa tela virtual do Xvfb com número próprio:"
passou=0
falhou=0
# caso <name> <expected exit> <expected first line> <DISPLAY> <WAYLAND_DISPLAY> <QT_QPA_PLATFORM>
caso() {
  local nome="$1" status="$2" linha="$3" saida s
  saida="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" \
    ${4:+DISPLAY="$4"} ${5:+WAYLAND_DISPLAY="$5"} ${6:+QT_QPA_PLATFORM="$6"} \
    bash "$root/scripts/run-desk" 2>&1)"
  s=$?
  local primeira
  primeira="$(printf '%s\n' "$saida" | head -n1)"
  if [ "$s" -eq "$status" ] && [ "$primeira" = "$linha" ] &&
     { [ "$status" -ne 1 ] || printf '%s\n' "$saida" | grep -qxF "$receita"; }; then
    passou=$((passou + 1))
  else
    falhou=$((falhou + 1))
    echo "FALHOU: $nome: saída $s (esperada $status)"
    printf '%s\n' "$saida" | sed 's/^/  | /'
  fi
}

caso "nenhuma tela" 1 "$vazia" "" "" ""
caso "X pedido sem DISPLAY" 1 "$vazia" "" "" xcb
caso "X pedido sem DISPLAY, com Wayland" 1 "$vazia" "" wayland-0 xcb
caso "X sem servidor" 1 "$sem_servidor" "$morta" "" ""
caso "X pedido sem servidor, com Wayland" 1 "$sem_servidor" "$morta" wayland-0 xcb
caso "X que responde" 97 "cmake alcançado" "$viva" "" ""
caso "X pedido, que responde" 97 "cmake alcançado" "$viva" "" xcb
caso "Wayland, deixado ao Qt" 97 "cmake alcançado" "" wayland-0 ""
caso "sem tela, plataforma offscreen" 97 "cmake alcançado" "" "" offscreen

echo "$passou passed, $falhou failed"
[ "$falhou" -eq 0 ]
