#!/usr/bin/env bash
# decset's bash completion in a plain bash: `bash --norc` with extglob off,
# without the bash-completion package, the completion file sourced alone.
# Each row of the table below gives the words of a command line, the last
# one being completed, and the replies expected (in any order), in a
# scratch folder of the test's own with a few files.
#
# Given decset and the tool that reads its description, each command's
# options are checked against what decset --describe says it takes too.
#
#   bash tests/completion_test.sh [COMPLETION_FILE [DECSET INTERFACE_FILES]]
set -uo pipefail

completion=${1:-$(cd "$(dirname "$0")/.." && pwd)/packaging/decset.bash-completion}
completion=$(cd "$(dirname "$completion")" && pwd)/$(basename "$completion")
[ -f "$completion" ] || { echo "no completion file $completion" >&2; exit 2; }
decset=
interface_files=
if [ $# -ge 3 ]; then
  decset=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
  interface_files=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 2
touch x.ebp y.rbt z.mcs W.HEX m.svg notes.txt 'my board.rbt' t.h t.JSON t.csv
mkdir sub
touch sub/w.bit
# x.ebp: two record blocks, as talven writes them (CR LF).
printf '%s\r\n' '; Device type    : XC4003 chip' 'TOPTAB label  byte ' \
  '         DB      16H,  0f6H,   46H       ; bit0 of RAMSEL_T Signal. ' \
  '         DB      16H,  0f6H,   45H       ; bit1 ' \
  '         DB      14H,  0eeH,   07H       ; bit0 of IOSEL_T1 Signal. ' \
  '         DB      14H,  0efH,   00H       ; bit1 ' >x.ebp

# The replies of the completion for the words "$@", one a line, sorted;
# a last line "extglob is on" where the completion turned it on.
replies() {
  # shellcheck disable=SC2016
  env -i HOME="$scratch" PATH="$PATH" bash --norc --noprofile -c '
    shopt -u extglob
    source "$1" || exit 1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    if declare -F _init_completion _filedir >/dev/null; then
      echo "the bash-completion helpers are defined"
    fi
    _decset
    if [ ${#COMPREPLY[@]} -gt 0 ]; then printf "%s\n" "${COMPREPLY[@]}"; fi
    if shopt -q extglob; then echo "extglob is on"; fi
  ' _ "$completion" "$@" | LC_ALL=C sort
}

failures=0
cases=0
# expect 'REPLY|REPLY|...' WORD...: the replies, separated by "|".
expect() {
  local wanted=$1 got
  shift
  cases=$((cases + 1))
  wanted=$(tr '|' '\n' <<<"$wanted" | sed '/^$/d' | LC_ALL=C sort)
  got=$(replies "$@")
  if [ "$got" != "$wanted" ]; then
    failures=$((failures + 1))
    printf 'FAIL: %s\n  expected: %s\n  offered:  %s\n' "$(printf '[%s] ' "$@")" \
      "$(tr '\n' '|' <<<"$wanted")" "$(tr '\n' '|' <<<"$got")"
  fi
}

all_files='W.HEX|m.svg|my board.rbt|notes.txt|sub|t.JSON|t.csv|t.h|x.ebp|y.rbt|z.mcs'

# The commands, and what the first word takes.
expect 'check|convert|diff|help|lines|map|set|show|table|--describe|--help|--version' decset ''
expect 'set|show' decset s
expect 'help' decset h
expect 'set|show' decset help s
expect 'table' decset help t
expect '--describe|--help|--version' decset --
# Operands: every file, with its extension, and the directories.
expect "$all_files" decset show ''
expect "$all_files" decset show x.ebp ''
expect "$all_files" decset diff x.ebp y.rbt ''
expect 'y.rbt' decset check y
expect 'my board.rbt' decset check my
expect 'sub' decset show s
expect 'sub/w.bit' decset check sub/
expect "$all_files" decset show --format json ''
expect "$all_files" decset --format = json show ''
expect "$all_files" decset show --input-format = rbt x.ebp ''
# Options of each command.
expect '--bit-order|--device|--format|--help|--input-format' decset check --
expect '--bit-order|--format|--help|--input-format|--no-file-names|--signal' decset show --
expect '--bit-order|--format|--help|--input-format|--signal' decset lines --
expect '--bit-order|--format|--help|--input-format' decset diff --
expect '--bit-order|--force|--help|--input-format|--output|--settings|--to' decset set x.ebp y.rbt --
expect '--bit-order|--help|--input-format|--output|--title' decset map --
expect '--bit-order|--help|--input-format|--name|--output|--to' decset convert --
expect '--force' decset set --f
expect '--bit-order|--format|--help|--input-format|--no-file-names|--signal' decset --format = json show --
expect '--help|--output|--to' decset table x.ebp --
# After "--" a word that begins with "-" is an operand too.
expect '' decset show -- --
# The names an option takes, after a blank and after "=".
expect 'csv|json|settings|text' decset show --format ''
expect 'csv|json|settings|text' decset diff --format =
expect 'csv|json|text' decset lines --format ''
expect 'json|text' decset check --format ''
expect 'json|text' decset check --format =
expect 'json' decset check --format = j
# Before the command, the names that any command takes.
expect 'csv|json|settings|text' decset --format ''
expect 'bin|bit|c|exo|hex|mcs|rbt|tek' decset convert y.rbt --to ''
expect 'bin|bit|c|exo|hex|mcs|rbt|tek' decset convert y.rbt --to =
expect 'mcs' decset convert y.rbt --to = m
# table's --to names the table's formats.
expect 'c|csv|json' decset table x.ebp --to ''
expect 'c|csv' decset table x.ebp --to = c
expect '--to=json' decset table x.ebp --to=j
expect 'bin|bit|exo|hex|mcs|rbt|tek' decset show --input-format ''
expect 'bin|bit' decset check --input-format = b
expect 'XC4003|XC4003A|XC4003H|XC4005|XC4005A|XC4005H' decset check --device ''
expect 'XC4005|XC4005A|XC4005H' decset check --device = XC4005
expect 'lsb|msb' decset convert y.rbt --bit-order ''
# Where COMP_WORDBREAKS holds no "=", the option and its value are one word.
expect '--to=mcs' decset convert y.rbt --to=m
expect '--device=XC4003|--device=XC4003A|--device=XC4003H' decset check --device=XC4003
# The files an output takes: of its command's formats, and directories.
expect 'm.svg|sub' decset map x.ebp y.rbt -o ''
expect 'W.HEX|my board.rbt|sub|t.h|y.rbt|z.mcs' decset convert y.rbt -o ''
expect 'W.HEX|my board.rbt|sub|t.h|y.rbt|z.mcs' decset convert y.rbt --output = ''
expect 'W.HEX|my board.rbt|sub|y.rbt|z.mcs' decset set x.ebp y.rbt -o ''
expect '-oz.mcs' decset convert y.rbt -oz
expect 'sub|t.JSON|t.csv|t.h' decset table x.ebp -o ''
expect 't.JSON|t.csv|t.h' decset table x.ebp --output = t
# The signals of the table on the command line: after --signal, and as
# set's assignments once its table and bitstream are given, with the
# settings after "SIGNAL=" (three words where COMP_WORDBREAKS holds "=").
expect 'IOSEL_T1|RAMSEL_T' decset show x.ebp y.rbt --signal ''
expect 'RAMSEL_T' decset lines x.ebp y.rbt --signal = R
expect '--signal=IOSEL_T1' decset show x.ebp --signal=I
expect 'IOSEL_T1=|RAMSEL_T=' decset set x.ebp y.rbt ''
expect 'IOSEL_T1=' decset set x.ebp y.rbt -o new.rbt RAMSEL_T = 01 I
expect 'IOSEL_T1=' decset set --to = mcs x.ebp y.rbt RAMSEL_T=01 I
expect '00|01|10|11|complement|dontcare|true' decset set x.ebp y.rbt IOSEL_T1 =
expect 'complement' decset set x.ebp y.rbt IOSEL_T1 = c
expect 'IOSEL_T1=dontcare' decset set x.ebp y.rbt IOSEL_T1=d
expect "$all_files" decset set x.ebp ''
expect '' decset set no.ebp y.rbt ''
expect "$all_files" decset set x.ebp y.rbt --settings ''
# Free text takes no completion.
expect '' decset map x.ebp y.rbt --title ''
expect '' decset convert y.rbt --name ''

# Each command's options as decset --describe gives them, and its
# commands: the completion offers no other and none less.
if [ -n "$decset" ]; then
  "$decset" --describe >"$scratch/describe.json" || exit 2
  "$interface_files" "$scratch/describe.json" --options >"$scratch/options" || exit 2
  commands=
  while read -r command options; do
    commands+="$command|"
    expect "$(tr ' ' '|' <<<"$options --help")" decset "$command" --
  done <"$scratch/options"
  expect "$commands" decset help ''
fi

echo "completion: $((cases - failures)) of $cases cases as expected"
[ "$failures" -eq 0 ]
