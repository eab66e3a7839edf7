#!/usr/bin/env bash
# fuzz/run.sh BUILD SECONDS: runs every harness of BUILD/fuzz for SECONDS
# each, its corpus in BUILD/fuzz-corpus/NAME seeded from the sample files of
# data/ of its kind. A crash leaves its input in BUILD/fuzz-artifacts/ and
# makes the run fail; each harness's last status line is printed.
set -u
build=$1 seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
seeds_for() {
  case $1 in
    segy) echo "sgy dat" ;;
    signal | rc_series) echo "sig" ;;
    spectrum) echo "fdt" ;;
    earth_model | geo_model) echo "mod" ;;
    gather) echo "cmp" ;;
    log) echo "sdt" ;;
    pick) echo "tvd" ;;
    *) echo "" ;;
  esac
}
mkdir -p "$build/fuzz-artifacts"
status=0
for h in "$build"/fuzz/*_fuzz; do
  [ -x "$h" ] || continue
  name=$(basename "$h" _fuzz)
  corpus=$build/fuzz-corpus/$name
  mkdir -p "$corpus"
  for ext in $(seeds_for "$name"); do
    for f in "$root"/data/*."$ext"; do [ -f "$f" ] && cp -n "$f" "$corpus/"; done
  done
  log=$build/fuzz-artifacts/$name.log
  start=$(date +%s)
  "$h" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=65536 \
       -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$name-" "$corpus" > "$log" 2>&1
  rc=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  echo "$name: exit $rc after $(( $(date +%s) - start )) s, ${runs:-?} runs, corpus $(ls "$corpus" | wc -l) files"
  if [ $rc -ne 0 ]; then
    status=1
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -5
  fi
done
exit $status
