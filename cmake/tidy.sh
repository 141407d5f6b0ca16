#!/usr/bin/env bash
# Runs clang-tidy on one source file, from the root of the checkout. GCC's precompiled header is of no use to it,
# so the flags are given here instead of being taken from the compilation database. Any finding fails the run
# (.clang-tidy makes every warning an error); the count of warnings that it was told to ignore is left out.
set -euo pipefail
clang-tidy-16 --quiet "$1" -- -std=c++20 -w -Isrc -Itools -Itests \
  -DNUVORA_{VERSION,SOURCE_DIR,BRANCH,BUILD_TYPE,BUILD_TIME}='""' \
  $(pkg-config --cflags sdl2 harfbuzz librsvg-2.0 cpp-httplib spdlog | sed 's/\(^\| \)-I/ -isystem /g') \
  2> >(grep -v '^[0-9]* warnings\? generated\.$' >&2)
