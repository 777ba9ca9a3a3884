#!/usr/bin/env bash
# Builds the three programs and runs them on the example files of this
# folder.
# The runs take place in build/examples/, so the examples stay as shipped.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
programs=(talven quendar)
# decset needs nlohmann's JSON headers; without them it is not built.
if grep -q '^TQ_DECSET:INTERNAL=ON' "$root/build/CMakeCache.txt"; then
  programs+=(decset)
else
  echo "decset is left out: it needs nlohmann's JSON headers (Debian package nlohmann-json3-dev)"
fi
cmake --build "$root/build" --target "${programs[@]}"

out=$root/build/examples
rm -rf "$out"
mkdir -p "$out"
cp "$root"/examples/*.ctl "$root"/examples/*.lca "$root"/examples/*.rbt "$out"
cd "$out"
talven=$root/build/talven/talven
quendar=$root/build/quendar/quendar
decset=$root/build/decset/decset

run() {
  echo
  echo "\$ $*"
  "$@"
}

run "$talven" decoders.ctl decdemo3.lca
run "$talven" decoders.ctl decdemo5.lca -odecoders5.ebp
run "$quendar" demo.rbt
# The listing that goes with decoders.ebp, as firmware.asm includes both.
run "$quendar" decdemo3.rbt
run "$quendar" decdemo5.rbt
if [ -x "$decset" ]; then
  run "$decset" check decdemo3.rbt
  run "$decset" show decoders.ebp decdemo3.rbt
  run "$decset" lines decoders.ebp decdemo3.rbt
  run "$decset" set decoders.ebp decdemo3.rbt -o patched3.rbt \
    IOSEL_T1=complement ROM_R2=dontcare RAMSEL_T=01
  run "$decset" diff decoders.ebp decdemo3.rbt patched3.rbt || [ $? -eq 2 ]
  run "$decset" show decoders.ebp patched3.rbt --format settings \
    --signal IOSEL_T1 --signal ROM_R2
  run "$decset" show decoders5.ebp decdemo5.rbt --format=csv
  run "$decset" map decoders.ebp patched3.rbt -o decoders.svg \
    --title "DECDEMO board, XC4003: the decoder connections"
  run "$decset" table decoders.ebp -o decoders.h
fi
echo
echo "Outputs in $out:"
ls -l "$out"/*.ebp "$out"/*.asm "$out"/patched3.rbt "$out"/decoders.svg \
  "$out"/decoders.h \
  2>/dev/null || true
