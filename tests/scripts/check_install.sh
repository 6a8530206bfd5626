#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the layout, then
# runs the installed zorvath-cli through its link in bin/ from another
# working folder: the program must find its databases and its rule files
# beside its own executable file, not beside the link or in the working
# folder.
#   check_install.sh BUILD_DIR WITH_WINDOW(0|1)
set -euo pipefail
build=$1 window=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
prog=usr/lib/zorvath
expected=("$prog/zorvath-cli" "$prog/VelFile.dll" "$prog/VelBirth.dll" "$prog/dream.dll"
  "$prog/Tgcode.dll" "$prog/manifest.sha256" "$prog/manual/index.html"
  usr/share/man/man1/zorvath-cli.1.gz usr/share/bash-completion/completions/zorvath-cli
  usr/share/doc/zorvath/copyright
  usr/share/doc/zorvath/changelog.gz)
for f in niangan nianzhi yuezhi rigan rizhi rizhu rizhus; do expected+=("$prog/shensha/$f.txt"); done
links=(zorvath-cli)
if [ "$window" = 1 ]; then
  expected+=("$prog/zorvath" usr/share/applications/zorvath.desktop
    usr/share/metainfo/example.zorvath.Zorvath.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/zorvath.svg usr/share/man/man1/zorvath.1.gz)
  for s in 16 22 24 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${s}x${s}/apps/zorvath.png"); done
  links+=(zorvath)
fi
for f in "${expected[@]}"; do [ -f "$root/$f" ] || fail "$f not installed"; done
for l in "${links[@]}"; do
  [ -L "$root/usr/bin/$l" ] || fail "usr/bin/$l is not a link"
  [ "$(readlink "$root/usr/bin/$l")" = "../lib/zorvath/$l" ] || fail "usr/bin/$l points elsewhere"
  [ -x "$root/usr/bin/$l" ] || fail "usr/bin/$l does not reach an executable"
done
# Nothing of the build tree but what belongs to the program.
extra=$(cd "$root/$prog" && ls | grep -Ev '^(zorvath|zorvath-cli|VelFile\.dll|VelBirth\.dll|dream\.dll|Tgcode\.dll|manifest\.sha256|shensha|manual)$' || true)
[ -z "$extra" ] || fail "unexpected files in $prog: $extra"

# The installed tool, started through its link from an unrelated folder.
# A cut-short report can still exit 0, so the last section's line is
# looked for as well: it needs every database and the rule files.
cd "$root"
out=$(usr/bin/zorvath-cli bazi --surname 张 --given 三 --sex 男 --blood A型 --year 1990 \
  --month 1 --day 1 --hour "子 0" --today 2024-01-01) || fail "zorvath-cli bazi exited with $?"
grep -q '^年柱：天德' <<<"$out" || fail "no spirit stars of the year pillar (shensha/ not found?)"
grep -q '你的骨重为：4两2钱' <<<"$out" || fail "no bone weight (dream.dll not found?)"
[ "$(usr/bin/zorvath-cli sign 1990-1-1)" = "摩羯座" ] || fail "zorvath-cli sign"

# The installed completion is the one the tool writes from its declarations,
# and bash-completion's own loader finds it under the prefix on the first
# completion of the command.
cmp -s usr/share/bash-completion/completions/zorvath-cli <(usr/bin/zorvath-cli --bash-completion) ||
  fail "the installed completion differs from zorvath-cli --bash-completion"
loader=/usr/share/bash-completion/bash_completion
[ -r "$loader" ] || fail "bash-completion is not installed (./dev installs it)"
sex=$(XDG_DATA_DIRS="$root/usr/share" BASH_COMPLETION_USER_DIR=/nonexistent LC_ALL=C.UTF-8 bash -c '
  source "$1" || exit 1
  __load_completion zorvath-cli || exit 1
  COMP_WORDS=(zorvath-cli bazi --sex ""); COMP_CWORD=3; COMPREPLY=()
  _zorvath_cli && printf "%s\n" "${COMPREPLY[@]}"' bash "$loader") || fail "bash-completion does not load the completion"
[ "$sex" = $'男\n女' ] || fail "the loaded completion offers for --sex: $sex"
echo "installed layout and the linked start are sound"
