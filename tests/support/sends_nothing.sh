#!/usr/bin/env bash
# Runs the game once on a fresh data folder and fails when an outside service was
# started, asked or told anything: an "ad" or "analytics" line in the output, or an
# analytics file in the data folder.
#   sends_nothing.sh GAME [OPTION...] -- SCRIPT
set -u
game=$1
shift
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  options+=("$1")
  shift
done
shift
script=$1
dir=$(mktemp -d)
out="$dir/output.jsonl"
"$game" --headless "${options[@]}" --script "$script" --data-dir "$dir/data" > "$out" 2>&1
status=$?
if [ "$status" -eq 0 ] && grep -E '"event":"(ad|analytics)"' "$out"; then
  echo "sends_nothing: the run above asked an ad network or analytics"
  status=1
fi
if [ "$status" -eq 0 ] && [ -e "$dir/data/analytics.jsonl" ]; then
  echo "sends_nothing: the run recorded analytics:"
  cat "$dir/data/analytics.jsonl"
  status=1
fi
[ "$status" -eq 0 ] || tail -n 40 "$out"
rm -rf "$dir"
exit "$status"
