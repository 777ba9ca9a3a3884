#!/usr/bin/env bash
# Builds both programs and runs them on the example files of this folder.
# The runs take place in build/examples/, so the examples stay as shipped.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target talven quendar

out=$root/build/examples
rm -rf "$out"
mkdir -p "$out"
cp "$root"/examples/*.ctl "$root"/examples/*.lca "$root"/examples/*.rbt "$out"
cd "$out"
talven=$root/build/talven/talven
quendar=$root/build/quendar/quendar

run() {
  echo
  echo "\$ $*"
  "$@"
}

run "$talven" decoders.ctl decdemo3.lca
run "$talven" decoders.ctl decdemo5.lca -odecoders5.ebp
run "$quendar" demo.rbt
run "$quendar" decdemo5.rbt
echo
echo "Outputs in $out:"
ls -l "$out"/*.ebp "$out"/*.asm
