#!/usr/bin/env bash
# Drags the given files from a window of another program onto the point x,y of the screen.
#   arrastar.sh <x> <y> <path>...
set -euo pipefail
x=$1 y=$2
shift 2
"$(dirname "$0")/origem_arraste.py" "$@" &
origem=$!
trap 'kill $origem 2>/dev/null || true' EXIT
xdotool search --sync --onlyvisible --name '^origem do arraste$' >/dev/null
xdotool mousemove 100 100
sleep 0.3
xdotool mousedown 1
# Past the drag threshold in small steps, then across to the target, lingering over it.
for passo in 5 10 20 40 80; do
  xdotool mousemove $((100 + passo)) $((100 + passo))
  sleep 0.1
done
for i in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove $((180 + (x - 180) * i / 10)) $((180 + (y - 180) * i / 10))
  sleep 0.1
done
xdotool mousemove $((x + 1)) $((y + 1))
sleep 0.3
xdotool mousemove "$x" "$y"
sleep 0.3
xdotool mouseup 1
sleep 1
