# Sourced by the tests that need a disk of their own: runs the test again in a mount namespace of its own, which root,
# or a kernel that lets users have one, allows; elsewhere the test is skipped.
if [[ ${NUVORA_OWN_MOUNTS:-} != 1 ]]; then
  if ! unshare --map-root-user --mount true 2>/dev/null; then
    echo "SKIPPED: no mount namespace can be made here"
    exit 77
  fi
  NUVORA_OWN_MOUNTS=1 exec unshare --map-root-user --mount "$0" "$@"
fi

# A small tmpfs at $disk, with the game's data folder $game on it; release_disk takes it away, at the latest on exit.
disk=$(mktemp -d)
release_disk() { umount "$disk" 2>/dev/null || true; rm -rf "$disk"; }
trap release_disk EXIT
mount -t tmpfs -o size=16m nuvora-test "$disk"
game=$disk/game
