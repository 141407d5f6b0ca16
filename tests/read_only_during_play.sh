#!/usr/bin/env bash
# Turns the disk read-only while a level is played, as the kernel does with a disk that fails: the game must say that
# it cannot save, play on, and leave the last finished store whole, byte for byte, for a relaunch once the disk is
# mended. A tmpfs cannot be turned read-only while files on it are open for writing, so the disk is an ext4 file
# system in a file, which the kernel turns read-only on an error that the test raises.
set -euo pipefail
drive=$(readlink -f "$1")
disk_kind=ext4
source "$(dirname "$(readlink -f "$0")")/own_disk.sh"

failure=/sys/fs/ext4/$(basename "$(findmnt -n -o SOURCE "$disk")")/trigger_fs_error
[[ -w $failure ]] || skip "this kernel cannot be told to fail a disk"
source "$(dirname "$(readlink -f "$0")")/during_play.sh"

# same_save: every file of the data folder but SQLite's shared-memory index (rebuilt on opening) is as it was copied.
same_save() {
  local file
  while read -r file; do
    cmp -s "$signals/copy/$file" "$game/$file" || fail "$file changed on the read-only disk ($1)"
  done < <(cd "$signals/copy" && find . -type f ! -name '*-shm')
}

play_on_through read-only "Cannot save the preferences: disk I/O error (Read-only file system)"

until_awaiting read-only
# What the game stored so far has reached the disk when it fails; what it stores later cannot.
sync -f "$disk"
cp -a "$game" "$signals/copy"
echo "a test of a failing disk" >"$failure"
! touch "$disk/written" 2>/dev/null || fail "the disk did not turn read-only"
touch "$signals/read-only"
wait "$player" || fail "the game should have played on when the disk turned read-only"
reached=$(sed -n 's/^level \([0-9]*\)$/\1/p' "$signals/output")
((reached >= 7)) || fail "the game did not play on to level 7 but to \"$reached\""
same_save "while the game played on"

# Mended as after a failure: checked, and mounted again writable.
umount "$disk"
status=0
e2fsck -fy "$image" >/dev/null 2>&1 || status=$?
((status <= 1)) || fail "the disk could not be mended: e2fsck gave $status"
mount -o loop "$image" "$disk"
same_save "once mended"
[[ -z $(find "$game" -name '*.damaged*') ]] || fail "a save was found damaged"
output=$(play $'start\nexpect level 5\nexpect coins 777\nwin') || fail "the last finished store was not found: $output"
output=$(play $'start\nexpect level 6') || fail "the game did not save again on the mended disk: $output"
echo "The game said that the read-only disk kept it from saving, played on, and kept its last store whole."
