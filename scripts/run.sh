#!/usr/bin/env bash
# Sets up on first use, then starts the game in a window. Extra arguments go to the game.
#   scripts/run.sh --store-sim --channel TapTap   the store web services answered by the
#   loopback store simulator inside the game (docs/game.md, "Store")
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
if [ ! -x "$BUILD_DIR/trickpath" ]; then
  scripts/setup.sh
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target trickpath
exec "$BUILD_DIR/trickpath" "$@"
