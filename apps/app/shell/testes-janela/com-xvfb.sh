#!/usr/bin/env bash
# Runs a command on an Xvfb screen of its own:  com-xvfb.sh <width>x<height> <command>...
#
# The display number is one of our own range, held under a lock file for the server's whole life
# (Xvfb inherits the lock, so it stays taken even if this script is killed first). A number is
# only taken again once the server that had it has exited: a server still shutting down removes
# its socket files, and would remove those of a new server that took its number too early. A
# server of somebody else's already on a number makes ours fail at once; the next number is tried.
# The command starts only once the display accepts a connection, not merely when Xvfb names it.
set -euo pipefail
tela=$1
shift

PRIMEIRA_TELA=110
TENTATIVAS=60
travas="${TMPDIR:-/tmp}/tessel-telas-xvfb"
mkdir -p "$travas"

pasta=$(mktemp -d)
xvfb=""
encerrar() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$pasta"
}
trap encerrar EXIT

# Answers once the display takes a client (xdotool opens a connection and asks for the screen).
aceita() { DISPLAY=":$1" xdotool getdisplaygeometry >/dev/null 2>&1; }

# Starts Xvfb on display $1 and waits until it is ready; fails when the server ends first.
iniciar() {
  local numero=$1
  : >"$pasta/pronta"
  # -displayfd writes the number once the server listens; the lock's descriptor goes with it.
  # -noreset: the server keeps its state when its last client leaves (the probe below, the tests'
  # short xdotool clients) instead of tearing it down and building it again between them.
  Xvfb ":$numero" -displayfd 3 -screen 0 "${tela}x24" -nolisten tcp -noreset \
    3>"$pasta/pronta" 2>"$pasta/xvfb.log" &
  xvfb=$!
  for _ in $(seq 600); do
    if [ -s "$pasta/pronta" ] && aceita "$numero"; then return 0; fi
    if ! kill -0 "$xvfb" 2>/dev/null; then
      wait "$xvfb" 2>/dev/null || true
      xvfb=""
      return 1
    fi
    sleep 0.1
  done
  echo "a tela :$numero não aceitou conexões em 60 s" >&2
  cat "$pasta/xvfb.log" >&2
  exit 1
}

tela_pronta=""
for ((i = 0; i < TENTATIVAS; i++)); do
  numero=$((PRIMEIRA_TELA + i))
  exec {trava}>"$travas/$numero.trava"
  if flock -n "$trava" && iniciar "$numero"; then
    tela_pronta=$numero
    break
  fi
  exec {trava}>&-
done
if [ -z "$tela_pronta" ]; then
  echo "nenhuma tela livre entre :$PRIMEIRA_TELA e :$((PRIMEIRA_TELA + TENTATIVAS - 1))" >&2
  cat "$pasta/xvfb.log" >&2 2>/dev/null || true
  exit 1
fi

# The command does not keep the lock: only this script and the server hold it.
status=0
DISPLAY=":$tela_pronta" "$@" {trava}>&- || status=$?
# A failure is reported with what the display looked like then, for whoever reads the log.
if [ "$status" -ne 0 ]; then
  if aceita "$tela_pronta"; then estado="aceita conexões"; else estado="não aceita conexões"; fi
  echo "com-xvfb: o comando saiu com $status; a tela :$tela_pronta $estado agora" >&2
  if [ -s "$pasta/xvfb.log" ]; then
    echo "com-xvfb: registro do Xvfb:" >&2
    cat "$pasta/xvfb.log" >&2
  fi
fi
exit "$status"
