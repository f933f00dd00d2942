#!/usr/bin/env bash
# Builds with warnings as errors and runs every test through ctest.
#   scripts/test.sh              the normal build in build/
#   scripts/test.sh --sanitize   ASan + UBSan build in build-sanitize/ (slower; see README)
# Runs scripts/setup.sh first when a package or the build folder is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
EXTRA_CMAKE=()
if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR="${BUILD_DIR:-build-sanitize}"
  EXTRA_CMAKE=(-DTRICKPATH_SANITIZE=ON -DTRICKPATH_BENCH=OFF)
fi
BUILD_DIR="${BUILD_DIR:-build}"
export BUILD_DIR
if [ ! -f "$BUILD_DIR/build.ninja" ] || ! scripts/setup.sh --check > /dev/null; then
  scripts/setup.sh
fi
# Every C and C++ file keeps the tree's one style (.clang-format); scripts/format.sh fixes it.
scripts/format.sh --check
cmake -S . -B "$BUILD_DIR" -G Ninja -DTRICKPATH_WERROR=ON "${EXTRA_CMAKE[@]}" > /dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
# No sound card or display is needed: OpenAL uses its null driver, SDL its dummy one.
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# Leaks of the engine's process-wide singletons at exit are not the bugs we hunt here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
