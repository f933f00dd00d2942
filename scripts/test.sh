#!/usr/bin/env bash
# Builds with warnings as errors and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DTRICKPATH_WERROR=ON
else
  cmake -S . -B "$BUILD_DIR" -DTRICKPATH_WERROR=ON > /dev/null
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
# No sound card or display is needed: OpenAL uses its null driver, SDL its dummy one.
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
