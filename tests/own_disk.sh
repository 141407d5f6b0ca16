# Sourced by the tests that need a disk of their own: runs the test again in a mount namespace of its own, which root,
# or a kernel that lets users have one, allows; elsewhere the test is skipped. A test that sets disk_kind=ext4 first
# gets an ext4 file system in a file of its own instead of a tmpfs. Only root can mount that.
skip() {
  echo "SKIPPED: $1"
  exit 77
}

if [[ ${NUVORA_OWN_MOUNTS:-} != 1 ]]; then
  namespace=(--map-root-user --mount)
  [[ ${disk_kind:-} != ext4 ]] || namespace=(--mount)
  unshare "${namespace[@]}" true 2>/dev/null || skip "no mount namespace can be made here"
  NUVORA_OWN_MOUNTS=1 exec unshare "${namespace[@]}" "$0" "$@"
fi

# A small disk at $disk, with the game's data folder $game on it; release_disk takes it away, at the latest on exit.
disk=$(mktemp -d)
if [[ ${disk_kind:-} == ext4 ]]; then
  image=$(mktemp)
  release_disk() {
    umount "$disk" 2>/dev/null || umount --lazy "$disk" 2>/dev/null || true
    rmdir "$disk" 2>/dev/null || true
    rm -f "$image"
  }
  trap release_disk EXIT
  truncate -s 32M "$image"
  mkfs.ext4 -q -F "$image" || skip "no ext4 file system can be made here"
  # As a disk that fails: the kernel turns the file system read-only on its first error.
  mount -o loop,errors=remount-ro "$image" "$disk" 2>/dev/null || skip "no loop device can be mounted here"
else
  release_disk() { umount "$disk" 2>/dev/null || true; rm -rf "$disk"; }
  trap release_disk EXIT
  mount -t tmpfs -o size=16m nuvora-test "$disk"
fi
game=$disk/game
