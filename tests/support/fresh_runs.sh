#!/usr/bin/env bash
# Runs the game once per script, in order, on one fresh data folder that is removed
# afterwards, so that a later run sees what an earlier one stored:
#   fresh_runs.sh GAME [OPTION...] -- SCRIPT...
# Each run is `GAME --headless OPTION... --script SCRIPT --data-dir DIR`; the first
# run that fails ends the test with its status.
set -u
game=$1
shift
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  options+=("$1")
  shift
done
shift
dir=$(mktemp -d)
status=0
for script in "$@"; do
  "$game" --headless "${options[@]}" --script "$script" --data-dir "$dir" || { status=$?; break; }
done
rm -rf "$dir"
exit "$status"
