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
