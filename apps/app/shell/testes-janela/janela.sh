#!/usr/bin/env bash
# Starts the real program and checks its window from outside.
#   janela.sh aparece  <program> <out-dir>: 1920x1080 screen: 1280x800, centred, the page drawn
#   janela.sh ajusta   <program> <out-dir>: 1366x728 screen: shrunk to 1280x728 and centred
#   janela.sh pequena  <program> <out-dir>: 960x540 screen: shrunk to the whole screen, which the
#                                            window's minimum (the page's, 880x480) allows
#   janela.sh menor    <program> <out-dir>: 800x440 screen: held at the page's own minimum, 880x480,
#                                            with the frame around it
#   janela.sh sem-tela <program> <out-dir>: no display: failure status and the message on stderr
set -euo pipefail

# Inside Xvfb: start the program, find its window, measure it and photograph the screen.
dentro() {
  local programa=$1 saida=$2 caso=$3 casa=$4
  "$programa" >"$casa/saida" 2>"$casa/erros" &
  local pid=$!
  local janela=""
  for _ in $(seq 600); do
    janela=$(xdotool search --onlyvisible --name '^Tessel Repair$' 2>/dev/null | head -1 || true)
    [ -n "$janela" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$casa/erros" >&2; echo "o programa terminou"; return 1; }
    sleep 0.1
  done
  [ -n "$janela" ] || { echo "janela não apareceu"; return 1; }
  # The page is drawn once the window holds more than a blank view's few colours and two
  # photographs in a row are the same (fonts loaded, first answers shown).
  local cores=0 foto="$saida/janela-$caso.png" anterior="$casa/anterior.png"
  for _ in $(seq 240); do
    sleep 0.5
    import -window "$janela" "$foto"
    cores=$(convert "$foto" -format %k info:)
    if [ "$cores" -gt 64 ] && [ -f "$anterior" ] &&
      [ "$(compare -metric AE "$foto" "$anterior" null: 2>&1 || true)" = 0 ]; then
      break
    fi
    cp "$foto" "$anterior"
  done
  xdotool getwindowgeometry --shell "$janela" >"$casa/geometria"
  echo "CORES=$cores" >>"$casa/geometria"
  # Asked to end, the program closes like the window does, and exits normally.
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  cat "$casa/erros" >&2
  [ "$status" -eq 0 ] || { echo "saiu com $status"; return 1; }
}
if [ "$1" = dentro ]; then
  shift
  dentro "$@"
  exit
fi

caso=$1 programa=$2 saida=$3

# A home of its own: the program keeps the page's storage under the user's data folder.
casa=$(mktemp -d)
trap 'rm -rf "$casa"' EXIT
export HOME=$casa XDG_DATA_HOME=$casa/dados XDG_CACHE_HOME=$casa/cache XDG_CONFIG_HOME=$casa/config

falha() { echo "FALHA: $*" >&2; exit 1; }

if [ "$caso" = sem-tela ]; then
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY "$programa" >"$casa/saida" 2>"$casa/erros"
  status=$?
  set -e
  cat "$casa/erros" >&2
  [ "$status" -ne 0 ] || falha "saiu com 0 sem tela"
  grep -q "^não foi possível abrir a janela do Tessel Repair: " "$casa/erros" || falha "mensagem ausente"
  exit 0
fi

case "$caso" in
  aparece) tela=1920x1080 largura=1280 altura=800 ;;
  ajusta) tela=1366x728 largura=1280 altura=728 ;;
  pequena) tela=960x540 largura=960 altura=540 ;;
  menor) tela=800x440 largura=880 altura=480 ;;
  *) falha "caso desconhecido: $caso" ;;
esac

"$(dirname "$0")/com-xvfb.sh" "$tela" "$0" dentro "$programa" "$saida" "$caso" "$casa" || falha "sob Xvfb"

# shellcheck disable=SC1091
source "$casa/geometria"
cat "$casa/geometria"
largura_tela=${tela%x*} altura_tela=${tela#*x}
# The X window holds the page plus the same client-side frame on every side.
moldura=$((WIDTH - largura))
[ "$moldura" -ge 0 ] && [ "$moldura" -le 20 ] || falha "largura $WIDTH, esperada $largura mais a moldura"
[ $((HEIGHT - altura)) -eq "$moldura" ] || falha "altura $HEIGHT, esperada $altura mais a moldura $moldura"
if [ "$caso" = menor ]; then
  # Larger than the screen: the page starts at the screen's corner, its title bar in sight.
  [ $((2 * X)) -eq $((-moldura)) ] && [ $((2 * Y)) -eq $((-moldura)) ] || falha "a página não começa no canto da tela ($X,$Y)"
else
  [ $((2 * X + WIDTH - largura_tela)) -le 1 ] && [ $((2 * X + WIDTH - largura_tela)) -ge -1 ] || falha "não está centrada na horizontal (x $X)"
  [ $((2 * Y + HEIGHT - altura_tela)) -le 1 ] && [ $((2 * Y + HEIGHT - altura_tela)) -ge -1 ] || falha "não está centrada na vertical (y $Y)"
fi
[ "$CORES" -gt 64 ] || falha "a página não foi desenhada ($CORES cores; veja $saida/janela-$caso.png)"
echo "ok: ${WIDTH}x${HEIGHT} em $X,$Y; $CORES cores"
