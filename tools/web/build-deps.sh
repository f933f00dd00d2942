#!/usr/bin/env bash
# Builds the game's C and C++ libraries for WebAssembly from Debian's source packages
# into one install prefix (include/, lib/, lib/cmake/, lib/pkgconfig/):
#   tools/web/build-deps.sh WORK PREFIX
# WORK holds the private apt state (WORK/apt), the unpacked sources (WORK/src) and the
# build folders (WORK/deps-build). Each library is built once: a stamp in PREFIX
# names the source it came from, and a later run skips it. The system's apt setup is
# only read (its Debian mirror and key), never changed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mkdir -p "$1" && cd "$1" && pwd)
prefix=$(mkdir -p "$2" && cd "$2" && pwd)
jobs=${WEB_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Source package names, one per library, and the stamp each leaves in the prefix.
packages=(libsdl2 freetype libsdl2-image libsdl2-ttf box2d sqlite3 nettle)

say() { echo "web-deps: $*"; }

stamp_of() { echo "$prefix/.built-$1"; }

all_built() {
  local p
  for p in "${packages[@]}"; do [ -f "$(stamp_of "$p")" ] || return 1; done
}

apt_private() {
  local apt="$work/apt"
  echo -o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null \
       -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" \
       -o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts=/dev/null
}

# apt-get as root hands downloads to the _apt user, which cannot write into a folder
# under a root-owned work tree; the sources here are checked by apt's signatures.
apt_sandbox() {
  if [ "$(id -u)" -eq 0 ]; then echo -o APT::Sandbox::User=root; fi
}

fetch_sources() {
  local apt="$work/apt" missing=() p
  for p in "${packages[@]}"; do
    [ -f "$(stamp_of "$p")" ] || [ -n "$(source_dir "$p")" ] || missing+=("$p")
  done
  [ "${#missing[@]}" -gt 0 ] || return 0
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$work/src"
  "$here/source-list.sh" > "$apt/sources.list"
  say "source list: $(cat "$apt/sources.list")"
  # shellcheck disable=SC2046
  apt-get $(apt_private) $(apt_sandbox) -q update
  say "fetching ${missing[*]}"
  # shellcheck disable=SC2046
  (cd "$work/src" && apt-get $(apt_private) $(apt_sandbox) -q source "${missing[@]}")
}

# The unpacked source folder of a source package (apt-get source names it
# NAME-UPSTREAMVERSION), empty when it is not there.
source_dir() {
  local d
  for d in "$work/src/$1"-[0-9]*; do
    [ -d "$d" ] && { echo "$d"; return; }
  done
}

emcmake_build() {
  local name=$1 src=$2
  shift 2
  local b="$work/deps-build/$name"
  rm -rf "$b" && mkdir -p "$work/deps-build"
  emcmake cmake -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "$@" > "$b.configure.log" 2>&1 ||
    { tail -40 "$b.configure.log"; say "$name: configure failed (log: $b.configure.log)"; return 1; }
  cmake --build "$b" -j "$jobs" > "$b.build.log" 2>&1 ||
    { tail -40 "$b.build.log"; say "$name: build failed (log: $b.build.log)"; return 1; }
  cmake --install "$b" > "$b.install.log" 2>&1 ||
    { tail -20 "$b.install.log"; say "$name: install failed"; return 1; }
}

build_libsdl2() {
  # No threads: the game runs on the browser's main loop and the page is not
  # cross-origin isolated (no SharedArrayBuffer).
  emcmake_build libsdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

build_freetype() {
  # Its own copy of zlib's inflate; no PNG, bzip2, Brotli or HarfBuzz.
  emcmake_build freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_libsdl2-image() {
  # PNG and JPEG through the bundled stb_image, SVG through the bundled nanosvg,
  # PNG saving through the bundled miniz: nothing outside the source package.
  emcmake_build libsdl2-image "$1" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
}

build_libsdl2-ttf() {
  emcmake_build libsdl2-ttf "$1" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
}

build_box2d() {
  emcmake_build box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_sqlite3() {
  # The source package is SQLite's full tree: its amalgamation (sqlite3.c) is made by
  # the tree's own host tools (a C compiler and tclsh), then compiled for wasm.
  local src=$1 b="$work/deps-build/sqlite3"
  rm -rf "$b" && mkdir -p "$b/host"
  (cd "$b/host" && "$src/configure" --disable-tcl > ../configure.log 2>&1 && make -j "$jobs" sqlite3.c > ../amalgamation.log 2>&1) ||
    { tail -30 "$b"/*.log; say "sqlite3: amalgamation failed (logs in $b)"; return 1; }
  # One thread, no extension loading: the page has neither threads nor dlopen.
  emcc -O2 -DNDEBUG -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_ENABLE_COLUMN_METADATA \
    -c "$b/host/sqlite3.c" -o "$b/sqlite3.o"
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/host/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$b/host/sqlite3.h" "$prefix/include/"
  local version
  version=$(cat "$src/VERSION")
  cat > "$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine (WebAssembly)
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}

build_nettle() {
  # libnettle alone (the digests), without hogweed's public-key part and its GMP.
  local src=$1 b="$work/deps-build/nettle"
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && emconfigure "$src/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
      --disable-shared --disable-assembler --disable-public-key --disable-documentation \
      --disable-openssl --disable-pic --disable-fat CC_FOR_BUILD=cc > configure.log 2>&1 &&
    emmake make -j "$jobs" libnettle.a > build.log 2>&1 && make install-headers > install.log 2>&1) ||
    { tail -30 "$b"/*.log; say "nettle: build failed (logs in $b)"; return 1; }
  mkdir -p "$prefix/lib"
  cp "$b/libnettle.a" "$prefix/lib/"
}

if all_built; then
  say "all libraries built in $prefix"
  exit 0
fi
for tool in emcc emcmake cmake ninja apt-get dpkg-source tclsh cc make; do
  command -v "$tool" > /dev/null || { say "missing $tool (run scripts/setup.sh --web)"; exit 1; }
done
fetch_sources
for p in "${packages[@]}"; do
  stamp=$(stamp_of "$p")
  [ -f "$stamp" ] && continue
  src=$(source_dir "$p")
  [ -n "$src" ] || { say "no unpacked source for $p in $work/src"; exit 1; }
  say "building $(basename "$src")"
  start=$SECONDS
  "build_$p" "$src"
  basename "$src" > "$stamp"
  say "$p built in $((SECONDS - start)) s"
done
say "all libraries built in $prefix"
