#!/usr/bin/env bash
# Installs the build into a folder of its own, and reads the desktop entry and the AppStream data as a German and a
# Chinese desktop would: each must be valid and speak the player's language.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAILED: $1"
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/games.nuvora.screws.desktop
metainfo=$prefix/share/metainfo/games.nuvora.screws.metainfo.xml
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
appstreamcli validate-tree --no-net "$prefix" >/dev/null || fail "the AppStream data is not valid"

# lookup KEY LOCALE: the value that a desktop in that locale shows, found the way desktops look it up:
# lang_COUNTRY, then lang, then the key alone.
lookup() {
  local key=$1 locale=${2%%.*} name
  for name in "$key[$locale]" "$key[${locale%%_*}]" "$key"; do
    awk -v name="$name" 'index($0, name "=") == 1 { print substr($0, length(name) + 2); found = 1; exit }
      END { exit !found }' "$entry" && return
  done
}

# shows LOCALE KEY VALUE
shows() {
  local value
  value=$(lookup "$2" "$1")
  [[ $value == "$3" ]] || fail "in $1, $2 is \"$value\" rather than \"$3\""
}

shows de_DE.UTF-8 Comment "Schraub die Platten ab und sortiere die Schrauben"
shows de_AT Keywords "Puzzle;Schraube;sortieren;Denkspiel;"
shows zh_CN.UTF-8 Comment "拧下板上的螺丝，按颜色分类"
shows zh_CN Keywords "益智;螺丝;分类;解谜;"
shows zh_CN Name "Nuvora"
shows en_GB Comment "Unscrew the planks and sort the screws"

# Every language has the summary and both paragraphs of the description.
for lang in de zh_CN; do
  grep -qF "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the AppStream summary has no $lang"
  (($(grep -c "<p xml:lang=\"$lang\">" "$metainfo") == 2)) || fail "the AppStream description lacks paragraphs in $lang"
done
grep -qF '<summary xml:lang="de">Schraub die Platten ab und sortiere die Schrauben</summary>' "$metainfo" ||
  fail "the German AppStream summary is not the German comment"
grep -qF '<p xml:lang="zh_CN">三种道具' "$metainfo" || fail "the Chinese description is not the table's"
echo "The installed entry speaks German and Chinese."
