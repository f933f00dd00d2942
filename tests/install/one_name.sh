#!/bin/sh
# The game has one name per language: the title screen and the promotion catalogue
# (gamename and game_TrickPath_name of each language file), the launcher entry and the
# AppStream metadata all say the same. Usage: one_name.sh SOURCE_DIR
src=$1
desktop=$src/packaging/com.quorgame.trickpath.desktop
metainfo=$src/packaging/com.quorgame.trickpath.metainfo.xml.in
status=0
value() { sed -n "s/^$2=//p" "$src/assets/Lang/$1.txt"; }
check() {  # language file, .desktop suffix, AppStream xml:lang attribute
  title=$(value "$1" gamename)
  promo=$(value "$1" game_TrickPath_name)
  launcher=$(sed -n "s/^Name$2=//p" "$desktop")
  appstream=$(sed -n "s|.*<name$3>\(.*\)</name>.*|\1|p" "$metainfo")
  for other in "$promo" "$launcher" "$appstream"; do
    if [ "$other" != "$title" ]; then
      echo "$1: title screen '$title', catalogue '$promo', launcher '$launcher', AppStream '$appstream'"
      status=1
      return
    fi
  done
}
check English "" ""
check Spanish "\[es\]" ' xml:lang="es"'
check Chinese "\[zh_CN\]" ' xml:lang="zh-CN"'
check ChineseT "\[zh_TW\]" ' xml:lang="zh-TW"'
exit $status
