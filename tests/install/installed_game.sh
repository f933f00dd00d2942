#!/bin/sh
# Installs the build into a staging folder and plays a level solution with the
# installed game, started from another folder with no assets path in its environment:
# it must find the installed assets beside itself, and carry no build path.
#   installed_game.sh BUILD_DIR SOURCE_DIR LEVEL_SCRIPT [CMAKE]
set -eu
build=$1 source=$2 script=$3 cmake=${4:-cmake}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
"$cmake" --install "$build" --prefix "$stage/usr" >/dev/null

id=com.quorgame.trickpath
for f in games/trickpath share/trickpath/assets/BuildSettings.json share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png share/doc/trickpath/copyright \
         share/doc/trickpath/changelog.Debian.gz share/man/man6/trickpath.6.gz; do
  [ -s "$stage/usr/$f" ] || { echo "installed_game: missing $f"; exit 1; }
done
if grep -q -a -F "$source/assets" "$stage/usr/games/trickpath"; then
  echo "installed_game: the executable names the source tree's assets"
  exit 1
fi

cd "$stage"
env -u TRICKPATH_ASSETS "$stage/usr/games/trickpath" --headless --script "$script" --data-dir "$stage/data" --screenshot "$stage/shots"
[ -s "$stage/shots/L_First.png" ] || { echo "installed_game: no screenshot drawn"; exit 1; }
# Moved elsewhere the prefix still works: nothing points back at the staging path.
mv "$stage/usr" "$stage/moved"
env -u TRICKPATH_ASSETS "$stage/moved/games/trickpath" --version
