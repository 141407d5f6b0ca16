#!/usr/bin/env bash
# Starts the game on a disk that is full, and on one that is read-only: it must refuse, or play without saving, in
# words that say so, log them where it can, and leave the last save whole. The disk is a small tmpfs in a mount
# namespace of the test's own, which root, or a kernel that lets users have one, allows; elsewhere it is skipped.
set -euo pipefail
drive=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/own_disk.sh"

fail() {
  echo "FAILED: $1"
  exit 1
}

# play SCRIPT: plays it on the data folder, with the game's log on the console.
play() { "$drive" --log --data-dir "$game" - <<<"$1" 2>&1; }

# refused WORDS: a launch must fail with these words, and the game's log must say why.
refused() {
  local output status=0
  output=$(play "start") || status=$?
  [[ $status != 0 && $output == *"$1"* ]] || fail "a launch should be refused with \"$1\", but gave $status and: $output"
  [[ $output == *"[error] Cannot open the preferences"* ]] || fail "the refusal was not logged: $output"
}

# keeps_save [LEVEL COINS]: the save opens whole, as it was made unless told otherwise.
keeps_save() {
  local output
  output=$(play "start"$'\n'"expect level ${1:-5}"$'\n'"expect coins ${2:-777}") || fail "the save was not kept: $output"
}

play "start level=5 coins=777" >/dev/null || fail "no save could be made"
keeps_save

# Full, after a clean close. SQLite needs room for its index of the log, so the launch is refused.
head -c 32M /dev/zero >"$disk/filler" 2>/dev/null || true
refused "Is the disk full?"
grep -qF "Cannot open the preferences" "$game/nuvora.log" || echo "(the log file had no room for the refusal)"
rm "$disk/filler"
keeps_save

# Read-only: the data folder itself is refused before anything is opened.
mount -o remount,ro "$disk"
output=$(play "start") && fail "a read-only data folder was accepted: $output"
[[ $output == *"Cannot write to the data folder"*"Read-only file system"* ]] ||
  fail "a read-only data folder should be refused as such, but gave: $output"
mount -o remount,rw "$disk"
keeps_save

# Full, after a kill. The index of the log is still there, so the game opens its save, plays, and says that it
# cannot save.
"$drive" --data-dir "$game" - <<<$'start\nwait 100000' >/dev/null 2>&1 &
for _ in {1..600}; do
  [[ -e $game/preferences.db-wal ]] && break
  sleep 0.1
done
launch=$(pgrep -P $!) || fail "the game did not start"
kill -9 "$launch" $!
wait $! 2>/dev/null || true
head -c 32M /dev/zero >"$disk/filler" 2>/dev/null || true
output=$(play $'allow-error "Cannot save the preferences"\nstart\nexpect level 5\nwin\nwait 1\nexpect level 6
expect log "Cannot save the preferences: database or disk is full"') ||
  fail "the game should play on a full disk after a kill, but gave: $output"
rm "$disk/filler"
# The log that SQLite had already grown may have left room for the win.
keeps_save "below 7" "above 776"
echo "The game refused or played on a full disk and refused a read-only one at launch, and kept the save."
