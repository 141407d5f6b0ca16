#!/usr/bin/env bash
# Starts the given program in a real window under a small window manager, works a popup with the real mouse, sees
# that it rests while minimised, and closes it; then starts a test play in the editor. Then checks how it refuses what
# it cannot run with. Needs a display.
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $1"
  exit 1
}

# refuses WHAT COMMAND...: the command must end by itself, with a failure and exactly one line.
refuses() {
  local what=$1 output status=0
  shift
  output=$(timeout 30 "$@" 2>&1) || status=$?
  [[ $status == 1 && $output == "nuvora: "* && $output != *$'\n'* ]] ||
    fail "$what should be refused in one line, but gave status $status and: $output"
}

logged() { grep -cF "$1" "$data/game/nuvora.log" || true; }

# click_until X Y TEXT: clicks that point, in canvas units from the centre, until the log has one more line with the text.
click_until() {
  local before
  before=$(logged "$3")
  eval "$(xdotool getwindowgeometry --shell "$window")"
  for _ in {1..90}; do
    xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * HEIGHT / 1920)) $((HEIGHT / 2 - $2 * HEIGHT / 1920)) click 1
    sleep 1
    (($(logged "$3") > before)) && return
  done
  cat "$data/output"
  fail "no click at $1,$2 led to \"$3\""
}

open_and_close_settings() {
  click_until 444 870 "HomeSettingsView[]View Did Appear"
  click_until 416 536 "HomeSettingsView[]View Will Close"
}

# The game's processor time so far, user and system, in clock ticks: the 12th and 13th fields after its name.
ticks() { sed 's/.*) //' "/proc/$game/stat" | awk '{ print $12 + $13 }'; }

# Its processor time over the next three seconds.
busy() {
  local before
  before=$(ticks)
  sleep 3
  echo $(($(ticks) - before))
}

# Minimised, the game draws nothing and wakes seldom; it must use a small part of what it uses when shown. Ratios
# over the same stretch of time keep this sound on a loaded machine.
rests_while_minimised() {
  local shown minimised restored
  shown=$(busy)
  timeout 10 xdotool windowminimize --sync "$window" || fail "the window manager did not minimise the game"
  sleep 1
  minimised=$(busy)
  timeout 10 xdotool windowmap --sync "$window" || fail "the window manager did not restore the game"
  sleep 1
  restored=$(busy)
  echo "Processor time over 3 s: $shown ticks shown, $minimised minimised, $restored restored"
  ((minimised * 10 < shown)) || fail "minimised, the game used $minimised ticks against $shown shown"
  ((restored * 3 > shown)) || fail "restored, the game used $restored ticks against $shown before: is it drawing?"
}

# A new player starts at home and not in the tutorial, over a preferences file that is rubbish.
mkdir -p "$data/game/server"
echo '{"misc_config": {"back_home_level": 0}}' >"$data/game/server/remote_config.json"
echo "This is long enough to be taken for the start of a database." >"$data/game/preferences.db"

# A small window manager, to minimise the game's window. It needs no fonts but the server's own, and places windows
# without asking.
printf '%s\n' RandomPlacement NoTitle IconifyByUnmapping >"$data/twmrc"
printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont >>"$data/twmrc"
LC_ALL=C twm -f "$data/twmrc" &

"$program" --data-dir "$data/game" --size 450x800 >"$data/output" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Nuvora$')
open_and_close_settings
xdotool windowsize --sync "$window" 360 640
open_and_close_settings
rests_while_minimised
open_and_close_settings
grep -q "long enough" "$data/game/preferences.db.damaged" || fail "the damaged preferences were not kept"
refuses "a second copy" "$program" --data-dir "$data/game"
kill -TERM $game
wait $game || fail "the game did not close cleanly: $(cat "$data/output")"
! grep -E '\[(error|critical)\]' "$data/output" || fail "the game logged errors"

# The editor's test play gets an upright window as large as the game's own, not a strip of the editor's height. Its
# controls scale with the window: the fractions are those of its Play button and of the OK of its warning.
"$program" --editor --data-dir "$data/editor" >"$data/editor-output" 2>&1 &
editor=$!
editor_log=$data/editor/editor/nuvora.log
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Nuvora Level Editor$')
for _ in {1..60}; do
  grep -qF "The first frame is on the screen." "$editor_log" 2>/dev/null && break
  sleep 1
done
eval "$(xdotool getwindowgeometry --shell "$window")"
editor_height=$HEIGHT
for _ in {1..30}; do
  xdotool mousemove --window "$window" $((WIDTH * 838 / 1000)) $((HEIGHT * 28 / 1000)) click 1
  sleep 1
  xdotool mousemove --window "$window" $((WIDTH * 617 / 1000)) $((HEIGHT * 568 / 1000)) click 1
  sleep 1
  grep -qF "GameView[]View Did Appear" "$editor_log" && break
done
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "The editor's window is ${editor_height} high; its test play ${WIDTH}x${HEIGHT}"
((HEIGHT > editor_height && WIDTH * 16 < HEIGHT * 10)) ||
  fail "the test play has a window of ${WIDTH}x${HEIGHT} after an editor ${editor_height} high"
kill -TERM $editor
wait $editor || fail "the editor did not close cleanly: $(cat "$data/editor-output")"

refuses "an unknown option" "$program" --fly
refuses "an unwritable data folder" "$program" --data-dir /proc/nuvora
refuses "a missing display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$program" --data-dir "$data/other"
refuses "an old OpenGL" env MESA_GLES_VERSION_OVERRIDE=2.0 "$program" --data-dir "$data/other"
mkdir "$data/copy"
cp "$program" "$data/copy/nuvora"
refuses "missing content" "$data/copy/nuvora" --data-dir "$data/other"
content=$(dirname "$program")/../share/nuvora
[[ -d $content ]] || content=$(dirname "$program")/content
cp -r "$content" "$data/copy/content"
rm "$data/copy/content/levels"
refuses "incomplete content" "$data/copy/nuvora" --data-dir "$data/other"
echo "The game opened its window, answered the mouse and closed."
