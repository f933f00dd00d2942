#!/usr/bin/env bash
# The real game against faults of its data folder:
#   storage_faults.sh GAME LEVEL_SCRIPT CASE
# CASE is one of
#   settings_ignored  a damaged settings.json: the game starts, warns (line, column), shows a fly tip
#   lock_kept         everything in a running game's folder deleted: a second game is still refused
#   read_only         a read-only data folder: its own message and status 4
#   full_disk         a win on a full disk: said not stored, told to the player, lost at exit with a
#                     log line; analytics.jsonl keeps whole lines only
# read_only and full_disk mount a small tmpfs; where mounting is not allowed they are
# skipped (status 77, with a message).
set -u
game=$1
level_script=$2
case_name=$3
work=$(mktemp -d)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
  [ -n "${runner:-}" ] && kill "$runner" 2>/dev/null && wait "$runner" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "storage_faults $case_name: $*"
  exit 1
}
mount_small_tmpfs() {  # DIR OPTIONS
  mkdir -p "$1"
  if ! mount -t tmpfs -o "$2" tmpfs "$1" 2>"$work/mount.err"; then
    echo "storage_faults $case_name: skipped, a tmpfs cannot be mounted here: $(cat "$work/mount.err")"
    exit 77
  fi
  mounted=$1
}
fill_disk() {  # FILE
  python3 - "$1" <<'PY'
import sys
with open(sys.argv[1], "wb", buffering=0) as f:
    for chunk in (1 << 16, 1 << 12, 1):
        try:
            while f.write(b"\0" * chunk):
                pass
        except OSError:
            pass
PY
}
printf 'wait 0.5\n' >"$work/wait.script"

case $case_name in
settings_ignored)
  data=$work/data
  mkdir -p "$data"
  printf '{\n  "channel": "oppo",\n  "urls": {' >"$data/settings.json"
  "$game" --headless --script "$work/wait.script" --data-dir "$data" >"$work/out" 2>"$work/err" || fail "exit $?"
  grep -q 'settings.json: not a JSON object: .*line 3, column' "$work/err" || fail "no warning naming line and column: $(cat "$work/err")"
  grep -q '"event":"flytip".*ignored' "$work/out" || fail "no fly tip"
  "$game" --headless --script "$work/wait.script" --data-dir "$data" --settings "$data/settings.json" >/dev/null 2>&1
  status=$?
  [ $status -eq 2 ] || fail "a damaged file given with --settings exits with $status, not 2"
  ;;
lock_kept)
  data=$work/data
  printf 'wait 3600\n' >"$work/long.script"
  "$game" --headless --script "$work/long.script" --data-dir "$data" >/dev/null 2>&1 &
  runner=$!
  for _ in $(seq 100); do [ -e "$data/prefs.db" ] && break; sleep 0.05; done
  [ -e "$data/prefs.db" ] || fail "the first game did not start"
  rm -rf "${data:?}"/* "$data"/.[!.]* 2>/dev/null
  "$game" --headless --script "$work/wait.script" --data-dir "$data" >/dev/null 2>"$work/err"
  status=$?
  grep -q 'already running' "$work/err" && [ $status -eq 3 ] || fail "second game: status $status, $(cat "$work/err")"
  ;;
read_only)
  mount_small_tmpfs "$work/ro" size=1m,ro
  for data in "$work/ro" "$work/ro/inner"; do
    "$game" --headless --script "$work/wait.script" --data-dir "$data" >/dev/null 2>"$work/err"
    status=$?
    grep -q 'read-only' "$work/err" && [ $status -eq 4 ] || fail "$data: status $status, $(cat "$work/err")"
  done
  ;;
full_disk)
  mount_small_tmpfs "$work/disk" size=2m
  data=$work/disk/data
  "$game" --headless --script "$work/wait.script" --data-dir "$data" >/dev/null 2>&1 || fail "boot run failed"
  fill_disk "$work/disk/filler"
  "$game" --headless --script "$level_script" --data-dir "$data" --screenshot "$work/shots" >"$work/out" 2>&1
  grep -q '"event":"result".*"stored":false' "$work/out" || fail "the win did not say it was not stored"
  grep -q '"event":"screen","frame":[0-9]*,"name":"MessageBoxUI".*"shown":true' "$work/out" || fail "the player was not told"
  grep -q 'at exit, the pending progress to level [0-9]* could still not be stored' "$work/out" || fail "no last try at exit"
  python3 -c 'import json, sys; [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]' "$data/analytics.jsonl" ||
    fail "analytics.jsonl holds a torn line"
  rm "$work/disk/filler"
  "$game" --headless --script "$level_script" --data-dir "$data" --screenshot "$work/shots" >"$work/out" 2>&1 || fail "the run with room failed"
  grep -q '"event":"result".*"stored":true' "$work/out" || fail "with room again the win was not stored"
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "storage_faults $case_name: ok"
