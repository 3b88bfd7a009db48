# The display the desk needs, checked before anything starts. Sourced by
# scripts/run-desk.
#
# quelvaro_check_display: returns 0 when the display Qt will use is there;
# otherwise says why on stderr, with how to get a virtual display of Xvfb
# that other terminals can reach, and returns 1. Qt uses X (xcb) when
# QT_QPA_PLATFORM asks for it, and when neither QT_QPA_PLATFORM nor
# WAYLAND_DISPLAY is set: X then needs DISPLAY, and a server that answers
# there (an Xvfb not started or gone, a closed ssh -X session are found
# here, with a few seconds' grace for a display just started). Any other
# platform is left to Qt.

quelvaro_display_recipe() {
  cat >&2 <<'MSG'
Numa máquina sem tela, rode-o numa tela virtual do Xvfb com número próprio:

  Xvfb :99 -screen 0 1280x1024x24 &
  DISPLAY=:99 scripts/run-desk

e veja a tela de outro terminal:

  DISPLAY=:99 import -window root tela.png

Para ver e digitar: um servidor VNC (apt-get install x11vnc;
x11vnc -display :99 -localhost -forever -nopw) e um cliente VNC na porta 5900.
Sem gerenciador de janelas, o teclado vai para a janela sob o ponteiro: ao
fechar a visualização, ponha o ponteiro na janela principal (ou clique nela).
O README mostra como.
MSG
}

quelvaro_check_display() {
  local platform="${QT_QPA_PLATFORM:-}"
  if [ -z "$platform" ]; then
    [ -n "${WAYLAND_DISPLAY:-}" ] && return 0
    platform=xcb
  fi
  [[ "$platform" == xcb* ]] || return 0
  if [ -z "${DISPLAY:-}" ]; then
    echo "O programa precisa de uma tela, e nenhuma foi encontrada (DISPLAY está vazio)." >&2
    quelvaro_display_recipe
    return 1
  fi
  local _
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.5
  done
  xdpyinfo >/dev/null 2>&1 && return 0
  echo "Nenhum servidor X responde na tela DISPLAY=$DISPLAY (não está no ar, ou recusa a conexão)." >&2
  quelvaro_display_recipe
  return 1
}
