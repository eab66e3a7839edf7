#!/usr/bin/env bash
# Writes WAVEBENCH's sample spectrum files into data/ (run from the project
# root): a small hand-sized example and a long file that WAVEBENCH thins.
set -euo pipefail
out=${1:-data}
crlf() { sed 's/$/\r/'; }
{
  echo "Example spectrum: 10 to 90 Hz, phase -90"
  echo "9"
  i=0
  for a in 0 30 60 100 100 100 100 60 30; do
    i=$((i + 1))
    echo "$((10 * i))   $a   -90"
  done
} | crlf > "$out/wavebench_example.fdt"
{
  echo "Long spectrum: 250 lines from 2 to 500 Hz, peak near 40 Hz"
  echo "250"
  awk 'BEGIN { for (i = 1; i <= 250; i++) { f = 2 * i; x = f / 40;
               printf "%d   %.4f   %d\n", f, 100 * x * x * exp(1 - x * x), 0 } }'
} | crlf > "$out/wavebench_250lines.fdt"
