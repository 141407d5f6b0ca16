# shellcheck shell=bash
# Sourced, after own_disk.sh, by the tests that change the disk under a game that plays on: $signals holds the files
# that the game awaits and the output of the game that runs in the background, $player.

signals=$(mktemp -d)
# The script driver plays each launch in a child process of its own, which outlives it unless it is stopped too.
trap 'for job in $(jobs -p); do kill $(pgrep -P "$job") "$job" 2>/dev/null || true; done; wait; release_disk
  rm -rf "$signals"' EXIT

fail() {
  echo "FAILED: $1"
  [[ -f $signals/output ]] && tail -n 40 "$signals/output"
  exit 1
}

# play SCRIPT: plays it on the data folder, with the game's log on the console.
play() { "$drive" --log --data-dir "$game" - <<<"$1" 2>&1; }

# until_awaiting NAME: waits for the running game to stand still at `await-file $signals/NAME`.
until_awaiting() {
  for _ in {1..4800}; do
    grep -qF "awaiting $signals/$1" "$signals/output" && return 0
    kill -0 "$player" 2>/dev/null || fail "the game ended before it reached $1"
    sleep 0.05
  done
  fail "the game did not reach $1"
}

# play_on_through NAME COMPLAINT [LATER]: saves level 5 with 777 coins, then plays it in the background as $player.
# Three moves in, the game stands still at `await-file $signals/NAME`; once that file is there, it wins the level, its
# log must say COMPLAINT, it stands still again at LATER if one is named, and it plays on to level 7 and prints it.
play_on_through() {
  play "start level=5 coins=777" >/dev/null || fail "no save could be made"
  local script=('allow-error "Cannot save the preferences"' start "expect level 5" "take best times=3"
    "await-file $signals/$1" win "wait 1" "expect log \"$2\"")
  [[ -z ${3:-} ]] || script+=("await-file $signals/$3")
  script+=("play-to 7" "print level")
  "$drive" --log --data-dir "$game" - >"$signals/output" 2>&1 < <(printf '%s\n' "${script[@]}") &
  player=$!
}
