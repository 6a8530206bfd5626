#!/usr/bin/env bash
# The manual page of zorvath-cli: every command that `zorvath-cli --help`
# lists (under "命令：", up to the first blank line) has its section, and man formats the page without a warning.
#   check_manpage.sh ZORVATH_CLI PAGE.gz
set -euo pipefail
cli=$1 page=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
text=$(zcat "$page")
n=0
while read -r name; do
  n=$((n + 1))
  roff=${name//-/\\-}
  grep -qxF ".SS $roff" <<<"$text" || fail "command $name missing from the manual page"
done < <("$cli" --help | sed -n '/^命令：/,/^$/s/^  \([^ ]\+\) .*/\1/p')
[ "$n" -gt 0 ] || fail "no command read from zorvath-cli --help"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
echo "manual page lists all $n commands"
