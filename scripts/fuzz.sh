#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (ASan + UBSan, in build-fuzz/) and runs each
# for a given time on its seed corpus (fuzz/corpus/<name>/, copied to a work corpus).
#   scripts/fuzz.sh [SECONDS] [NAME...]   default 60 s each; names: template_loader
#                                         template_instance language_file script_parser
#                                         settings store_answer
# Exits 1 when a harness finds a crash; the input is kept in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
shift || true
NAMES=("$@")
if [ "${#NAMES[@]}" -eq 0 ]; then NAMES=(template_loader template_instance language_file script_parser settings store_answer); fi
FUZZ_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
JOBS="${JOBS:-$(nproc)}"

# Release: without debug info the build is much quicker, and the stack of a crash
# still names its functions.
if ! scripts/setup.sh --check > /dev/null; then BUILD_DIR=build scripts/setup.sh; fi
cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${FUZZ_BUILD_TYPE:-Release}" ${FUZZ_CMAKE_ARGS:-} \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTRICKPATH_FUZZ=ON -DTRICKPATH_BENCH=OFF > /dev/null
targets=()
for name in "${NAMES[@]}"; do targets+=("fuzz_$name"); done
cmake --build "$FUZZ_DIR" --parallel "$JOBS" --target "${targets[@]}"

# The instance harness runs the engine headless: no sound card or display.
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
status=0
for name in "${NAMES[@]}"; do
  work="$FUZZ_DIR/corpus/$name"
  crashes="$FUZZ_DIR/crashes"
  mkdir -p "$work" "$crashes"
  echo "fuzz: $name for ${SECONDS_EACH}s"
  if ! "$FUZZ_DIR/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$crashes/$name-" "$work" "fuzz/corpus/$name" \
       > "$FUZZ_DIR/fuzz-$name.log" 2>&1; then
    echo "fuzz: $name FAILED; see $FUZZ_DIR/fuzz-$name.log and $crashes/"
    tail -40 "$FUZZ_DIR/fuzz-$name.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|Done " "$FUZZ_DIR/fuzz-$name.log" | tail -2
  fi
done
exit $status
