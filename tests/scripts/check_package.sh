#!/usr/bin/env bash
# The built Debian package: unpacked into a temporary folder, its
# zorvath-cli gives a reading; its control fields name the libraries and
# the font it needs; lintian finds no error in it.  Exits 77 (skipped) when
# no package has been built (`./dev package` builds one).
#   check_package.sh PACKAGE_DIR
set -euo pipefail
dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
shopt -s nullglob
debs=("$dir"/zorvath_*.deb)
[ ${#debs[@]} -gt 0 ] || { echo "no package in $dir: run ./dev package"; exit 77; }
[ ${#debs[@]} -eq 1 ] || fail "more than one package in $dir: ${debs[*]}"
deb=${debs[0]}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
cd "$root"
out=$(usr/bin/zorvath-cli bazi --surname 张 --given 三 --sex 男 --blood A型 --calendar lunar \
  --year 1989 --month 12 --day 5 --hour "子 0" --today 2024-01-01) || fail "zorvath-cli bazi exited with $?"
grep -q '^年柱：天德' <<<"$out" || fail "no spirit stars of the year pillar"
grep -q '你的骨重为：4两2钱' <<<"$out" || fail "no bone weight"
[ "$(usr/bin/zorvath-cli sign 1990-1-1)" = "摩羯座" ] || fail "zorvath-cli sign"
[ -f usr/lib/zorvath/manual/index.html ] || fail "no manual"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libsqlite3-0 libstdc++6 fonts-arphic-uming qt6-qpa-plugins; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
# Each field is read whole before it is matched: under pipefail a grep -q at
# the end of a pipe stops at the first match and the writer dies of SIGPIPE.
description=$(dpkg-deb -f "$deb" Description)
grep -q '周易算命' <<<"$description" || fail "no Chinese description: $description"

command -v lintian >/dev/null || fail "lintian is not installed (./dev package installs it)"
# lintian refuses to run as root without this.
report=$(lintian --allow-root --fail-on error --tag-display-limit 0 "$deb") || {
  echo "$report"; fail "lintian reports errors"; }
[ -z "$report" ] || echo "$report"
echo "package $(basename "$deb") is sound"
