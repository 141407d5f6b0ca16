# Sourced by the tests that need a disk of their own: runs the test again in a mount namespace of its own, which root,
# or a kernel that lets users have one, allows; elsewhere the test is skipped.
if [[ ${NUVORA_OWN_MOUNTS:-} != 1 ]]; then
  if ! unshare --map-root-user --mount true 2>/dev/null; then
    echo "SKIPPED: no mount namespace can be made here"
    exit 77
  fi
  NUVORA_OWN_MOUNTS=1 exec unshare --map-root-user --mount "$0" "$@"
fi

# own_disk DIR: mounts a small tmpfs on DIR, which goes when the namespace does.
own_disk() { mount -t tmpfs -o size=16m nuvora-test "$1"; }
