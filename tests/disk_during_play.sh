#!/usr/bin/env bash
# Fills the disk while a level is played, and frees it again: the game must say that it cannot save, play on, leave
# the last finished store whole, and save again once there is room. The disk is a small tmpfs in a mount namespace of
# the test's own, as in disk_at_launch.sh.
#
# A disk that turns read-only is tested in read_only_during_play.sh, and one that is read-only at launch in
# disk_at_launch.sh.
set -euo pipefail
drive=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/own_disk.sh"
source "$(dirname "$(readlink -f "$0")")/during_play.sh"

play_on_through full "Cannot save the preferences: database or disk is full" free

until_awaiting full
head -c 32M /dev/zero >"$disk/filler" 2>/dev/null || true
touch "$signals/full"

until_awaiting free
# The game stands still between two stores: what it has stored so far must open whole, and be older than the win.
cp -a "$game" "$signals/copy"
rm "$disk/filler"
touch "$signals/free"
wait "$player" || fail "the game should have played on through a full disk"

output=$("$drive" --log --data-dir "$signals/copy" - <<<$'start\nexpect level below 7\nexpect coins above 776' 2>&1) ||
  fail "the save was not whole while the disk was full: $output"
[[ -z $(find "$game" "$signals/copy" -name '*.damaged*') ]] || fail "a save was found damaged"
reached=$(sed -n 's/^level \([0-9]*\)$/\1/p' "$signals/output")
((reached >= 7)) || fail "the game did not play on to level 7 but to \"$reached\""
output=$(play "start"$'\n'"expect level $reached") || fail "the stores after the disk was freed were lost: $output"
echo "The game said that the full disk kept it from saving, played on, kept its save whole and saved again later."
