#!/usr/bin/env bash
# run_scenario.sh BINARY SCRIPT EXPECTED WORKDIR ROOT [CHECK]
# Runs the scenario in a fresh, short folder under /tmp, so a program that
# proposes its working folder as data path stays within 80 characters however
# deep the project lies; the folder's files are then copied to WORKDIR for
# inspection. A scenario that reads shared/ (the public files of
# ../shared/data) exits 77, which CTest counts as skipped, when they are absent.
set -u
bin=$1 script=$2 expected=$3 work=$4 root=$5 check=${6:-}
if [ ! -d "$root/../shared/data" ] &&
   grep -qE '(^|[^[:alnum:]_.-])shared/' "$script" ${check:+"$check"}; then
  echo "skipped: needs ../shared/data beside the project, which is absent"
  exit 77
fi
# The build folder, for CHECK scripts that run the project's tools.
export SCENARIO_BUILD
mkdir -p "$(dirname "$work")" || exit 1
SCENARIO_BUILD=$(cd "$(dirname "$work")/.." && pwd) || exit 1
tmp=$(mktemp -d /tmp/scn.XXXXXX) || exit 1
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
ln -s "$root/data" data
if [ -d "$root/../shared/data" ]; then ln -s "$root/../shared/data" shared; fi
"$bin" --script "$script" > transcript.txt 2> stderr.txt
echo "exit: $?" >> transcript.txt
status=0
if ! diff -u "$expected" transcript.txt; then
  echo "--- stderr:"; cat stderr.txt
  status=1
elif [ -n "$check" ]; then
  bash "$check" || { echo "check failed: $check"; status=1; }
fi
rm -rf "$work" && mkdir -p "$work" && cp -a . "$work/"
exit $status
