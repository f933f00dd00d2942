# cmake -DSITE=dir -P WebSiteManifest.cmake: writes trickpath-files.json, the sizes of
# the game's downloads, which the page's loading bar counts against.
set(entries)
foreach(name trickpath.wasm trickpath.data)
  file(SIZE "${SITE}/${name}" size)
  list(APPEND entries "\"${name}\": ${size}")
endforeach()
list(JOIN entries ",\n  " body)
file(WRITE "${SITE}/trickpath-files.json" "{\n  ${body}\n}\n")
