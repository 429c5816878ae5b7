#!/usr/bin/env bash
# Runs a command on an Xvfb screen of its own:  com-xvfb.sh <width>x<height> <command>...
# The server picks a free display itself (-displayfd), so runs side by side never race for one.
set -euo pipefail
tela=$1
shift
pasta=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${tela}x24" -nolisten tcp 3>"$pasta/numero" 2>"$pasta/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$pasta"' EXIT
for _ in $(seq 300); do
  [ -s "$pasta/numero" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$pasta/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$pasta/numero" ] || { echo "Xvfb não informou a tela" >&2; exit 1; }
DISPLAY=":$(tr -d '\n' <"$pasta/numero")" "$@"
