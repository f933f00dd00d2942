# The libraries of the WebAssembly build, under the target names the desktop build
# gets from pkg-config and CMake packages, so the libraries link the same way on both.
# Compiled libraries come from one install prefix built from Debian's source packages
# (tools/web/build-deps.sh: TRICKPATH_WEB_DEPS); header-only ones are Debian's own
# packages under /usr/include, seen through links to their folders alone (the whole
# of /usr/include would bring the host's C library headers along).
set(TRICKPATH_WEB_DEPS "" CACHE PATH "Install prefix of the libraries built for WebAssembly")
if(NOT TRICKPATH_WEB_DEPS OR NOT EXISTS "${TRICKPATH_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "TRICKPATH_WEB_DEPS='${TRICKPATH_WEB_DEPS}' holds no libraries built for the web: "
                      "build them with scripts/web.sh build (or tools/web/build-deps.sh)")
endif()

function(tp_web_library target)
  cmake_parse_arguments(L "" "" "LIBS;INCLUDES;DEFINES;LINK" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${L_LIBS})
    set(file "${TRICKPATH_WEB_DEPS}/lib/lib${lib}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: rebuild the web libraries (rm -rf ${TRICKPATH_WEB_DEPS})")
    endif()
    list(APPEND libs "${file}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${L_DEFINES}"
    INTERFACE_LINK_LIBRARIES "${libs};${L_LINK}")
endfunction()

set(dep_include "${TRICKPATH_WEB_DEPS}/include")
tp_web_library(PkgConfig::SDL2 LIBS SDL2_ttf freetype SDL2_image SDL2
  INCLUDES "${dep_include}" "${dep_include}/SDL2")
# OpenAL is emscripten's own (Web Audio).
tp_web_library(PkgConfig::AUDIO LINK -lopenal)
tp_web_library(PkgConfig::SQLITE LIBS sqlite3 INCLUDES "${dep_include}")
tp_web_library(box2d::box2d LIBS box2d INCLUDES "${dep_include}")
tp_web_library(PkgConfig::NETTLE LIBS nettle INCLUDES "${dep_include}")

set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(dir nlohmann glm tweeny fmt CLI)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: install the header packages (scripts/setup.sh --web)")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${host_headers}/${dir}" SYMBOLIC)
endforeach()
tp_web_library(nlohmann_json::nlohmann_json INCLUDES "${host_headers}")
tp_web_library(glm::glm INCLUDES "${host_headers}")
tp_web_library(CLI11::CLI11 INCLUDES "${host_headers}")
tp_web_library(fmt::fmt INCLUDES "${host_headers}" DEFINES FMT_HEADER_ONLY)
# No threads in the page: the game's main-thread paths stand in.
tp_web_library(Threads::Threads)

# Emscripten 3.1.6's libc++ predates <coroutine> and has only <experimental/coroutine>,
# which clang 14 accepts for C++20 coroutines with a deprecation warning. The same
# header with its names moved into std, and resume and destroy callable on a const
# handle as in C++20, is the <coroutine> the game's code expects.
set(web_compat "${CMAKE_BINARY_DIR}/compat-include")
find_file(TP_EXPERIMENTAL_COROUTINE experimental/coroutine
  PATHS "${EMSCRIPTEN_SYSROOT}/include/c++/v1" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TP_EXPERIMENTAL_COROUTINE)
  message(FATAL_ERROR "emscripten's libc++ has no experimental/coroutine under ${EMSCRIPTEN_SYSROOT}")
endif()
file(READ "${TP_EXPERIMENTAL_COROUTINE}" coroutine_text)
foreach(pair "_LIBCPP_BEGIN_NAMESPACE_EXPERIMENTAL_COROUTINES|_LIBCPP_BEGIN_NAMESPACE_STD"
             "_LIBCPP_END_NAMESPACE_EXPERIMENTAL_COROUTINES|_LIBCPP_END_NAMESPACE_STD"
             "_VSTD_CORO::|std::" "_LIBCPP_EXPERIMENTAL_COROUTINE|TP_WEB_STD_COROUTINE"
             "void operator()() {|void operator()() const {" "void resume() {|void resume() const {"
             "void destroy() {|void destroy() const {")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" coroutine_text "${coroutine_text}")
endforeach()
file(WRITE "${web_compat}/coroutine.new" "${coroutine_text}")
file(COPY_FILE "${web_compat}/coroutine.new" "${web_compat}/coroutine" ONLY_IF_DIFFERENT)
include_directories(BEFORE SYSTEM "${web_compat}")
