#!/usr/bin/env bash
# Sets up on first use, then starts the game in a window. Extra arguments go to the game.
#   scripts/run.sh --store-sim [game options]   also runs the store simulator on
#       127.0.0.1:8787 (the store's default hosts) for the game's run; it reads the
#       same settings file as the game (--settings FILE, else <data>/settings.json is
#       not read: pass --settings to share a client id or service key).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
store_sim=0
args=()
settings=()
while [ $# -gt 0 ]; do
  case "$1" in
    --store-sim) store_sim=1 ;;
    --settings) args+=("$1" "$2"); settings=(--settings "$2"); shift ;;
    *) args+=("$1") ;;
  esac
  shift
done
if [ ! -x "$BUILD_DIR/trickpath" ]; then
  scripts/setup.sh
fi
if [ "$store_sim" = 0 ]; then
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target trickpath
  exec "$BUILD_DIR/trickpath" "${args[@]}"
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target trickpath trickpath-storesim
"$BUILD_DIR/tools/storesim/trickpath-storesim" "${settings[@]}" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true' EXIT
"$BUILD_DIR/trickpath" "${args[@]}"
