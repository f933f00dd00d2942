# Links the game for the browser and gathers the static site: the page of web/,
# trickpath.js and trickpath.wasm, and trickpath.data with the assets packed at /assets
# and the font at the path the game looks for it. emcc's own HTML output is not used
# (its step fails in the minifier of Debian's emscripten); the page is web/index.html.
set(TRICKPATH_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Folder of the static web site")
set(TRICKPATH_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
    "Font packed into the site, at the same path inside the page")
if(NOT EXISTS "${TRICKPATH_WEB_FONT}")
  message(FATAL_ERROR "${TRICKPATH_WEB_FONT} is missing: install fonts-wqy-microhei (scripts/setup.sh --web)")
endif()

# The memory the game starts with holds a level and its textures; it may grow.
set(TP_WEB_LINK_OPTIONS
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # The page mounts IndexedDB and reads it before it calls main, and learns the
  # exit status of a driver run.
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=1
  "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','ENV']"
  # Named, so the linker takes the device-motion entry point out of the engine library
  # although nothing in the game calls it.
  "-sEXPORTED_FUNCTIONS=['_main','_trickpath_set_acceleration']"
  -sENVIRONMENT=web -sMAX_WEBGL_VERSION=2
  # Our SDL2 is in the link; emscripten's own SDL 1 emulation must stay out of it.
  -sUSE_SDL=0
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${TRICKPATH_WEB_FONT}@${TRICKPATH_WEB_FONT}")
option(TRICKPATH_WEB_PROFILING "Keep the function names in the wasm, for profiles" OFF)
if(TRICKPATH_WEB_PROFILING)
  list(APPEND TP_WEB_LINK_OPTIONS --profiling-funcs)
endif()
target_link_options(trickpath PRIVATE ${TP_WEB_LINK_OPTIONS})
# A change of an asset must repack the data file.
file(GLOB_RECURSE tp_web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET trickpath APPEND PROPERTY LINK_DEPENDS ${tp_web_assets})

file(GLOB tp_web_page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TRICKPATH_WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRICKPATH_WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${tp_web_page} ${TRICKPATH_WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:trickpath>/trickpath.js
          $<TARGET_FILE_DIR:trickpath>/trickpath.wasm $<TARGET_FILE_DIR:trickpath>/trickpath.data
          ${TRICKPATH_WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -DSITE=${TRICKPATH_WEB_SITE} -P ${CMAKE_SOURCE_DIR}/cmake/WebSiteManifest.cmake
  DEPENDS trickpath ${tp_web_page}
  COMMENT "Web site in ${TRICKPATH_WEB_SITE}")

# Every source file reads nlohmann/json, fmt and glm through the engine's headers;
# parsed once into a precompiled header, the browser build compiles in about half the
# time (CI builds it from scratch on two cores).
target_precompile_headers(tp_engine PRIVATE
  <nlohmann/json.hpp> <fmt/format.h> <glm/glm.hpp> <functional> <map> <memory> <string> <vector>)
foreach(target ${TP_GAME_LIBS} trickpath)
  if(NOT target STREQUAL "tp_engine")
    target_precompile_headers(${target} REUSE_FROM tp_engine)
  endif()
endforeach()
