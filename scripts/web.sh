#!/usr/bin/env bash
# The browser build of the game.
#   scripts/web.sh build         libraries for wasm (once), the game, and the static site
#                                in build-web/site/ (index.html, trickpath.js/.wasm/.data)
#   scripts/web.sh serve [PORT]  serves the site on http://127.0.0.1:PORT/ (8080)
#   scripts/web.sh test          the browser tests (headless Chromium), against a fresh server
#   scripts/web.sh bench         the browser benchmark against the native build (bench/web/)
# Environment: WEB_BUILD_DIR (build-web), TRICKPATH_WEB_DEPS (an install prefix of
# libraries built before, instead of WEB_BUILD_DIR/deps), WEB_JOBS (parallel jobs),
# WEB_PROFILING=1 (function names kept in the wasm, for bench/web/profile.mjs).
# The tools come from scripts/setup.sh --web.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_dir=${WEB_BUILD_DIR:-build-web}
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
site="$build_dir/site"
jobs=${WEB_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
export WEB_JOBS=$jobs
# emcc runs parts of itself under node, which does not look in Debian's module folder.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

die() { echo "web: $*" >&2; exit 1; }

need() {
  local t
  for t in "$@"; do
    command -v "$t" > /dev/null || die "$t is missing: run scripts/setup.sh --web"
  done
}

node_modules() {
  [ -d tools/web/node_modules/playwright-core ] ||
    die "tools/web/node_modules is missing: run scripts/setup.sh --web (npm ci in tools/web)"
}

build() {
  need emcc emcmake cmake ninja node
  local deps=${TRICKPATH_WEB_DEPS:-}
  if [ -z "$deps" ]; then
    deps="$build_dir/deps"
    tools/web/build-deps.sh "$build_dir" "$deps"
  fi
  [ -f "$deps/lib/libSDL2.a" ] || die "TRICKPATH_WEB_DEPS=$deps holds no libraries built for the web"
  local launcher=()
  if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  local profiling=OFF
  [ -z "${WEB_PROFILING:-}" ] || profiling=ON
  emcmake cmake -S . -B "$build_dir/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTRICKPATH_WEB_DEPS="$deps" -DTRICKPATH_WEB_SITE="$site" -DTRICKPATH_WEB_PROFILING=$profiling \
    "${launcher[@]}" > "$build_dir/configure.log" 2>&1 ||
    { cat "$build_dir/configure.log"; die "configuring the web build failed"; }
  cmake --build "$build_dir/game" -j "$jobs"
  echo "web: site in $site ($(du -sh "$site" | cut -f1))"
}

serve() {
  need node
  [ -f "$site/index.html" ] || die "no site in $site: run scripts/web.sh build"
  exec node tools/web/serve.mjs "$site" "${1:-8080}"
}

run_tests() {
  need node chromium
  node_modules
  [ -f "$site/trickpath.wasm" ] || die "no site in $site: run scripts/web.sh build"
  node tools/web/test/run.mjs --site "$site" --root "$root" "$@"
}

bench() {
  need node chromium
  node_modules
  [ -f "$site/trickpath.wasm" ] || die "no site in $site: run scripts/web.sh build"
  node bench/web/run.mjs --site "$site" --root "$root" "$@"
}

case "${1:-}" in
  build) build ;;
  serve) shift; serve "$@" ;;
  test) shift; run_tests "$@" ;;
  bench) shift; bench "$@" ;;
  *) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
