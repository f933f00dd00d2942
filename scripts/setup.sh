#!/usr/bin/env bash
# Installs every Debian package the build and tests need, then configures the build.
# Idempotent and non-interactive; safe to run again.
#   scripts/setup.sh --check   exit 0 when every package is installed, 1 otherwise
#                              (installs and configures nothing)
#   scripts/setup.sh --web     what the browser build and its tests need instead
#                              (scripts/web.sh): emscripten, Chromium, node and npm, the
#                              header-only libraries, and playwright-core in tools/web/
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-wqy-microhei
  libbox2d-dev libopenal-dev libsndfile1-dev
  libglm-dev nlohmann-json3-dev libtweeny-dev
  libsqlite3-dev libcurl4-openssl-dev libssl-dev nettle-dev
  libfmt-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth x11-utils python3
  desktop-file-utils appstream file dpkg-dev lintian
  clang libclang-rt-14-dev clang-format
)

# The browser build: emscripten, the host tools that build the libraries from their
# Debian sources (dpkg-source, tclsh for SQLite's amalgamation), the header-only
# libraries and the font packed into the site, Chromium for the tests.
WEB_PACKAGES=(
  emscripten chromium
  build-essential cmake ninja-build dpkg-dev tcl ca-certificates
  nlohmann-json3-dev libglm-dev libtweeny-dev libfmt-dev libcli11-dev fonts-wqy-microhei
)
if [ "${1:-}" = "--web" ]; then
  PACKAGES=("${WEB_PACKAGES[@]}")
  # node and npm may come from elsewhere than Debian (the same commands serve).
  command -v node > /dev/null || PACKAGES+=(nodejs)
  command -v npm > /dev/null || PACKAGES+=(npm)
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${1:-}" = "--check" ]; then
  [ "${#missing[@]}" -eq 0 ] && exit 0
  echo "setup: missing ${missing[*]}"
  exit 1
fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup: all packages present"
fi

if [ "${1:-}" = "--web" ]; then
  # playwright-core drives the system Chromium: it downloads no browser of its own.
  export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
  (cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
  echo "setup: web tools ready (scripts/web.sh build)"
  exit 0
fi

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DTRICKPATH_WERROR=ON
