#!/usr/bin/env bash
# The bash completion that zorvath-cli writes from its declarations offers
# the commands, a command's options and the values of a choice option.
#   check_completion.sh ZORVATH_CLI
set -euo pipefail
cli=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
export LC_ALL=C.UTF-8
script=$("$cli" --bash-completion)
eval "$script"
complete -p zorvath-cli >/dev/null || fail "no completion registered for zorvath-cli"

# Completes the words of a command line whose last word is being typed.
offer() {
  COMP_WORDS=(zorvath-cli "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _zorvath_cli
  printf '%s\n' "${COMPREPLY[@]}"
}
has() { grep -qxF -- "$2" <<<"$1" || fail "$3: '$2' not offered (offered: $(tr '\n' ' ' <<<"$1"))"; }

all=$(offer "")
while read -r name; do has "$all" "$name" "commands"; done < <("$cli" --help | sed -n '/^命令：/,/^$/s/^  \([^ ]\+\) .*/\1/p')
has "$(offer st)" star-topic "commands starting st"
[ -z "$(grep -vx 'st.*' <<<"$(offer st)")" ] || fail "commands not starting st offered"
has "$(offer bazi --s)" --surname "bazi options"
has "$(offer bazi --s)" --sex "bazi options"
has "$(offer bazi --)" --json "bazi options"
sex=$(offer bazi --sex "")
has "$sex" 男 "values of --sex"
has "$sex" 女 "values of --sex"
[ "$(wc -l <<<"$sex")" = 2 ] || fail "--sex offers more than 男 and 女: $sex"
has "$(offer chart --hour 巳)" '巳\ 10' "values of --hour"
has "$(offer namechange 张 --length "")" 2 "values of --length"
has "$(offer almanac 2024-2-10 --tradition x)" xieji "values of --tradition"
echo "the completion offers the commands, options and choice values"
