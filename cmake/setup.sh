# What ./run, ./test and CI share. Expects $root; everything it prints goes to standard error.

game_targets=(nuvora content)

# install_packages [EXTRA...]
install_packages() {
  local missing=() package sudo=
  for package in $(grep -v '^#' "$root/packages.txt") "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=sudo
  echo "Installing ${missing[*]}"
  $sudo apt-get update -qq </dev/null &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
} >&2

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_packages || exit
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" || exit
  cmake --build "$root/build/$preset" ${1:+--target "$@"} </dev/null || exit
} >&2

# Every C++ file, each name ended by NUL.
sources() {
  find "$root"/{src,tools,tests,bench,cmake} \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null || true
}
