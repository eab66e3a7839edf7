#!/usr/bin/env bash
# The demonstration: every program driven by its demo script; pictures and
# printed pages land in out/demo.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/out/demo
mkdir -p "$out"
cd "$out"
# The pipeline first, in the order its files flow: WAVEBENCH's wavelet is
# RAYFAN's, whose gather MOVEFLAT stacks; then every other script.
declare -A seen=()
scripts=()
for s in "$root"/demo/wavebench*.script "$root"/demo/rayfan*.script \
         "$root"/demo/moveflat*.script "$root"/demo/*.script; do
  [ -e "$s" ] && [ -z "${seen[$s]:-}" ] || continue
  seen[$s]=1
  scripts+=("$s")
done
for s in "${scripts[@]}"; do
  prog=$(basename "$s" .script)
  prog=${prog%%-*}
  echo "== $prog: $(basename "$s")"
  "$root/$build/bin/$prog" --script "$s"
done
# The command-line tools: velocity spectra of the gather PLOTWIN muted
# (thinfastM.sgy) and a single-frequency section, then PLOTWIN shows them.
echo "== velspec and bandsplit"
"$root/$build/bin/velspec" thinfastM.sgy -o thinfastMVS.sgy --quiet
"$root/$build/bin/velspec" thinfastM.sgy -o thinfastMRS.sgy --raw-stack --quiet
"$root/$build/bin/bandsplit" "$root/data/plsection.sgy" -o plsectionF30A.sgy --frequency 30 --quiet
"$root/$build/bin/plotwin" --script "$root/demo/analysis/plotwin-velspec.script"
echo "Demo output is in $out"
