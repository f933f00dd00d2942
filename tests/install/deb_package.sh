#!/bin/sh
# Builds the .deb with CPack and checks what Debian needs of it: the runtime packages
# of the libraries and the font as dependencies, and the installed files under /usr.
#   deb_package.sh BUILD_DIR [CPACK]
set -eu
build=$1 cpack=${2:-cpack}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libopenal1 libsqlite3-0 fonts-wqy-microhei; do
  case "$depends" in
    *"$p"*) ;;
    *) echo "deb_package: $p missing from Depends"; exit 1 ;;
  esac
done
files=$(dpkg-deb -c "$deb")
for f in ./usr/games/trickpath ./usr/share/trickpath/assets/BuildSettings.json \
         ./usr/share/applications/com.quorgame.trickpath.desktop; do
  echo "$files" | grep -q -F " $f" || { echo "deb_package: $f not in the package"; exit 1; }
done
# Debian's own judgement of the package: any error fails (warnings are printed).
if command -v lintian >/dev/null 2>&1; then
  report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root privileges" || true)
  [ -n "$report" ] && echo "$report"
  if echo "$report" | grep -q "^E: "; then
    echo "deb_package: lintian reports errors"
    exit 1
  fi
else
  echo "deb_package: lintian is not installed (scripts/setup.sh installs it)"
  exit 1
fi
