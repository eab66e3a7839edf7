#!/usr/bin/env bash
# The demonstration: every program driven by its demo script; pictures and
# printed pages land in out/demo.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/out/demo
mkdir -p "$out"
cd "$out"
for s in "$root"/demo/*.script; do
  [ -e "$s" ] || continue
  prog=$(basename "$s" .script)
  prog=${prog%%-*}
  echo "== $prog: $(basename "$s")"
  "$root/$build/bin/$prog" --script "$s"
done
echo "Demo output is in $out"
