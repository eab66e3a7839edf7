#!/usr/bin/env bash
# run_scenario.sh BINARY SCRIPT EXPECTED WORKDIR ROOT [CHECK]
set -u
bin=$1 script=$2 expected=$3 work=$4 root=$5 check=${6:-}
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
ln -s "$root/data" data
ln -s "$root/../shared/data" shared
"$bin" --script "$script" > transcript.txt 2> stderr.txt
echo "exit: $?" >> transcript.txt
if ! diff -u "$expected" transcript.txt; then
  echo "--- stderr:"; cat stderr.txt
  exit 1
fi
if [ -n "$check" ]; then
  bash "$check" || { echo "check failed: $check"; exit 1; }
fi
exit 0
