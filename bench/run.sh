#!/usr/bin/env bash
# Benchmarks both programs against reference commands on generated inputs:
#   QUENDAR on a rawbits file of the largest length count, against `xxd -i`
#   on 2 MiB of bytes and `cat` copying the rawbits file;
#   TALVEN on a control file of a million records, against `wc -w` on it;
#   decset check and show on an XC4005 bitstream as long (its fill making
#   up the length), against QUENDAR on it, and the memory of show's JSON
#   report against its text, of show, set, table and map on a table of as
#   many record blocks as decset takes, and of the refusal of the table of
#   all the records where that is larger;
#   decset convert of the largest stream from binary to MCS and back,
#   against srec_cat doing the same with -bit_reverse;
#   the peak memory of decset check, set (to a file and to standard output)
#   and convert on a 2 MiB stream in every format, and on the largest input
#   of each format that decset reads (its limits, decset/input_limits.h):
#   figures to read, no goal.
# Each program and its reference run alternately; the medians, their ratios
# and the programs' peak memory are printed.
#
#   bash bench/run.sh [RUNS [RECORDS [LENGTH_COUNT]]]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
records=${2:-1000000}
length=${3:-16777215}
build=$root/build-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in xxd /usr/bin/time srec_cat; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "bench: $tool is missing (Debian packages xxd, time and srecord)" >&2
    exit 1
  fi
done

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" >/dev/null
cmake --build "$build" --target make_inputs >/dev/null
make_inputs=$build/bench/make_inputs
"$make_inputs" "$work" "$records" "$length"
talven=$build/talven/talven
quendar=$build/quendar/quendar
decset=$build/decset/decset
cd "$work"
# A small table for decset show over the XC4005 bitstream.
head -n 200 big.ctl >small.ctl
"$talven" small.ctl board.lca -w >/dev/null
# The stream of the largest length count in every format.
formats="rbt bit bin mcs exo tek hex"
for f in $formats; do
  [ "$f" = bin ] || "$decset" convert stream.bin -o "stream.$f"
done

# Runs "$@" and fails the benchmark unless it ends with status $expect: a
# crash or an error is never timed as if it were a run.
expect=0
run_expecting() {
  local status=0
  "$@" >"$out" 2>/dev/null || status=$?
  if [ "$status" != "$expect" ]; then
    echo "bench: '$*' ended with status $status, not $expect" >&2
    exit 1
  fi
}

# Microseconds one run of "$@" takes, its standard output going to $out.
out=/dev/null
elapsed_us() {
  local start end
  start=$(date +%s%N)
  run_expecting "$@"
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The outputs of the previous run are removed first (and not timed): the
# converter always asks before it replaces its listing.
run_quendar() { rm -f big.asm; out=/dev/null elapsed_us "$quendar" big.rbt; }
run_xxd() { rm -f big.c; out=big.c elapsed_us xxd -i big.bin; }
run_cat() { rm -f copy.rbt; out=copy.rbt elapsed_us cat big.rbt; }
run_talven() { rm -f big.ebp; out=/dev/null elapsed_us "$talven" big.ctl board.lca -w; }
run_wc() { out=/dev/null elapsed_us wc -w big.ctl; }
run_board() { rm -f board.asm; out=/dev/null expect=2 elapsed_us "$quendar" board.rbt; }
run_check() { out=/dev/null elapsed_us "$decset" check board.rbt; }
run_show() { out=/dev/null elapsed_us "$decset" show small.ebp board.rbt; }
run_to_mcs() { out=/dev/null elapsed_us "$decset" convert stream.bin -o out.mcs; }
run_srec_to_mcs() {
  out=/dev/null elapsed_us srec_cat stream.bin -binary -bit_reverse -o ref.mcs -Intel
}
run_to_bin() { out=/dev/null elapsed_us "$decset" convert stream.mcs -o out.bin; }
run_srec_to_bin() {
  out=/dev/null elapsed_us srec_cat stream.mcs -Intel -bit_reverse -o ref.bin -binary
}

: >q.t; : >x.t; : >c.t; : >t.t; : >w.t; : >b.t; : >k.t; : >s.t
: >m.t; : >sm.t; : >n.t; : >sn.t
for ((i = 0; i < runs; i++)); do
  run_quendar >>q.t
  run_board >>b.t
  run_xxd >>x.t
  run_cat >>c.t
  run_talven >>t.t
  run_wc >>w.t
  run_check >>k.t
  run_show >>s.t
  run_to_mcs >>m.t
  run_srec_to_mcs >>sm.t
  run_to_bin >>n.t
  run_srec_to_bin >>sn.t
done
# Both write the same file.
cmp -s out.bin ref.bin || { echo "bench: decset and srec_cat wrote other binaries" >&2; exit 1; }
cmp -s out.bin stream.bin || { echo "bench: MCS and back is not the stream" >&2; exit 1; }

# Peak resident memory of one run, in KiB; the run must end with status
# $expect.
peak_kb() {
  out=/dev/null run_expecting /usr/bin/time -o "$work/peak" -f %M "$@"
  tail -n 1 "$work/peak"
}
rm -f big.asm big.ebp board.asm
q_peak=$(peak_kb "$quendar" big.rbt)
t_peak=$(peak_kb "$talven" big.ctl board.lca -w)
s_peak=$(peak_kb "$decset" show small.ebp board.rbt)
m_peak=$(peak_kb "$decset" convert stream.bin -o out.mcs)
n_peak=$(peak_kb "$decset" convert stream.mcs -o out.bin)

# A table of as many record blocks as decset takes, over the XC4005
# bitstream: show's JSON report is written as it goes, so it needs little
# more memory than its text. The table of all the records is refused as
# soon as its read passes that limit, where it is larger.
"$talven" limit.ctl board.lca -w >/dev/null
limit_blocks=$(grep -c "bit0 of" limit.ebp)
show_text_peak=$(peak_kb "$decset" show limit.ebp board.rbt)
show_json_peak=$(peak_kb "$decset" show limit.ebp board.rbt --format=json)
limit_set_peak=$(peak_kb "$decset" set limit.ebp board.rbt -o set.rbt S0=true)
limit_table_peak=$(peak_kb "$decset" table limit.ebp -o limit.h)
limit_map_peak=$(peak_kb "$decset" map limit.ebp board.rbt -o limit.svg)
rm -f limit.ebp set.rbt limit.h limit.svg
"$talven" big.ctl board.lca -w >/dev/null
big_status=0
[ "$records" -gt "$limit_blocks" ] && big_status=1
big_show_peak=$(expect=$big_status peak_kb "$decset" show big.ebp board.rbt)
rm -f big.ebp

# Memory stays the same for inputs ten times as large (where the rawbits
# file then holds more bits than its length count can announce, status 2).
x10_status=0
[ $((length * 10)) -gt 16777215 ] && x10_status=2
mkdir -p "$work/x10"
"$make_inputs" "$work/x10" $((records * 10)) $((length * 10))
(cd "$work/x10" && rm -f big.asm big.ebp)
q_peak10=$(cd "$work/x10" && expect=$x10_status peak_kb "$quendar" big.rbt)
t_peak10=$(cd "$work/x10" && peak_kb "$talven" big.ctl board.lca -w)
rm -rf "$work/x10"

q=$(median <q.t); x=$(median <x.t); c=$(median <c.t); b=$(median <b.t)
t=$(median <t.t); w=$(median <w.t); k=$(median <k.t); s=$(median <s.t)
m=$(median <m.t); sm=$(median <sm.t); n=$(median <n.t); sn=$(median <sn.t)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b > 0) ? a / b : 0 }'; }
# The goals are set for the full sizes (the defaults); below them, as the
# tests run the benchmark, the verdicts are for information only.
full_size=1
if [ "$runs" -lt 7 ] || [ "$records" -lt 1000000 ] || [ "$length" -lt 16777215 ]; then
  full_size=
fi
verdict() {
  local note=
  [ -n "$full_size" ] || note=", for information only at these sizes"
  awk -v r="$1" -v g="$2" -v note="$note" \
    'BEGIN { print ((r <= g) ? "met" : "NOT met") note }'
}

echo "inputs: $(wc -c <big.rbt) bytes of rawbits, $(wc -c <big.ctl) bytes of control file ($records records); $runs runs each"
printf '%-34s %10s\n' "median (microseconds)" ""
printf '%-34s %10s\n' "quendar big.rbt" "$q" "xxd -i (2 MiB)" "$x" "cat big.rbt" "$c" \
  "talven big.ctl board.lca -w" "$t" "wc -w big.ctl" "$w" \
  "quendar board.rbt" "$b" \
  "decset check board.rbt" "$k" "decset show small.ebp board.rbt" "$s" \
  "decset convert bin -> mcs" "$m" "srec_cat bin -> mcs" "$sm" \
  "decset convert mcs -> bin" "$n" "srec_cat mcs -> bin" "$sn"
if [ -z "$full_size" ]; then
  echo "goals: below the full sizes (7 runs, 1000000 records, length count 16777215) they are for information only; bash bench/run.sh gives the real figures"
fi
r1=$(ratio "$q" "$x"); r2=$(ratio "$q" "$c"); r3=$(ratio "$t" "$w")
echo "quendar / xxd -i : $r1 (goal <= 0.2: $(verdict "$r1" 0.2))"
echo "quendar / cat    : $r2 (goal <= 3.0: $(verdict "$r2" 3.0))"
echo "talven / wc -w   : $r3 (goal <= 1.0: $(verdict "$r3" 1.0))"
r4=$(ratio "$k" "$b"); r5=$(ratio "$s" "$b")
echo "decset check / quendar : $r4 (goal <= 2.0: $(verdict "$r4" 2.0))"
echo "decset show / quendar  : $r5 (goal <= 2.0: $(verdict "$r5" 2.0))"
r7=$(ratio "$m" "$sm"); r8=$(ratio "$n" "$sn")
echo "decset / srec_cat, bin -> mcs : $r7 (goal <= 0.5: $(verdict "$r7" 0.5))"
echo "decset / srec_cat, mcs -> bin : $r8 (goal <= 0.5: $(verdict "$r8" 0.5))"
echo "peak memory: decset show $s_peak KiB (goal <= 16384 KiB)"
echo "peak memory: decset convert bin -> mcs $m_peak KiB, mcs -> bin $n_peak KiB (goal < 16384 KiB)"
echo "peak memory: quendar $q_peak KiB, talven $t_peak KiB (goal <= 8192 KiB)"
r6=$(ratio "$show_json_peak" "$show_text_peak")
echo "peak memory, table of $limit_blocks record blocks: show text $show_text_peak KiB, json $show_json_peak KiB, set $limit_set_peak KiB, table $limit_table_peak KiB, map $limit_map_peak KiB"
if [ "$big_status" = 1 ]; then
  echo "peak memory, show of the table of $records records (refused): $big_show_peak KiB"
else
  echo "peak memory, show of the table of $records records: $big_show_peak KiB"
fi
echo "show json / text memory : $r6 (goal <= 1.5: $(verdict "$r6" 1.5))"
echo "peak memory, inputs ten times as large: quendar $q_peak10 KiB, talven $t_peak10 KiB"

# decset's memory on every format: check and set on the XC4005 board with
# fill up to 2 MiB of stream (board.F) and up to the limits (limit.F),
# convert on the stream of the largest length count and on limit.F.
echo "peak memory of decset (KiB)        check      set  set -o -  convert     diff"
decset_peaks() {
  local label=$1 file=$2 convert_from=$3 f=${2##*.}
  local to=rbt
  [ "$f" = rbt ] && to=bin
  printf '%-32s %7s %8s %9s %8s %8s\n' "$label" \
    "$(peak_kb "$decset" check "$file")" \
    "$(peak_kb "$decset" set small.ebp "$file" -o "set.$f" S0=true)" \
    "$(peak_kb "$decset" set small.ebp "$file" -o - S0=true)" \
    "$(peak_kb "$decset" convert "$convert_from" -o "converted.$to")" \
    "$(peak_kb "$decset" diff "$file" "$file")"
  rm -f "set.$f" "converted.$to"
}
for f in $formats; do
  decset_peaks "stream of $length bits, $f" "board.$f" "stream.$f"
done
for f in $formats; do
  decset_peaks "at the limit, $f ($(($(wc -c <"limit.$f") >> 10)) KiB)" \
    "limit.$f" "limit.$f"
done
decset_peaks "at both PROM limits, hex" lines.hex lines.hex
# An input without end is refused at the limit.
zero_peak=$(expect=1 peak_kb "$decset" check /dev/zero --input-format=bin)
echo "peak memory of decset check /dev/zero --input-format=bin (refused): $zero_peak KiB"
