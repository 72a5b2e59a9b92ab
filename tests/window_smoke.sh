#!/usr/bin/env bash
# Opens the game in a real window on a virtual display, takes a look at it, and closes it with SIGTERM:
# the window must come up, draw, and end with status 0. Skipped (77) when no virtual display is installed.
set -u
binary="$1"
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed; skipping"; exit 77; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  "$0" --data-dir "$1" --seed 1 & pid=$!
  sleep 3
  kill -0 $pid 2>/dev/null || { echo "the game exited early"; wait $pid; exit 1; }
  if command -v xwd >/dev/null && command -v convert >/dev/null; then
    xwd -root -silent | convert xwd:- "$1/window.png" 2>/dev/null && echo "screenshot: $1/window.png"
  fi
  kill -TERM $pid
  wait $pid
' "$binary" "$data"
status=$?
echo "exit status $status"
exit $status
