#!/usr/bin/env bash
# Starts the given program in a real window, lets it load, and closes it. Needs a display.
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

# refuses WHAT COMMAND...: the command must fail with exactly one line.
refuses() {
  local what=$1 output
  shift
  if output=$("$@" 2>&1) || [[ -z $output || $output == *$'\n'* ]]; then
    echo "FAILED: $what should be refused in one line, but gave: $output"
    exit 1
  fi
}

SDL_AUDIODRIVER=dummy "$program" --data-dir "$data/game" --size 450x800 >"$data/output" 2>&1 &
game=$!
timeout 60 xdotool search --sync --name '^Nuvora$' >/dev/null
sleep 5

refuses "a second copy" "$program" --data-dir "$data/game"
refuses "an unknown option" "$program" --fly
refuses "an unwritable data folder" "$program" --data-dir /proc/nuvora
refuses "a missing display" env -u DISPLAY -u WAYLAND_DISPLAY "$program" --data-dir "$data/other"

kill -TERM $game
wait $game || { cat "$data/output"; echo "FAILED: the game did not close cleanly"; exit 1; }
echo "The game opened its window, ran and closed."
