# Compiler settings of the browser build (STYLEDUEL_BACKEND=web), configured with Debian's emscripten:
#   NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DSTYLEDUEL_BACKEND=web -DCMAKE_BUILD_TYPE=Release
# (emcc finds Debian's JavaScript packages only through NODE_PATH.)
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "The web backend builds with emscripten: NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web "
    "-DSTYLEDUEL_BACKEND=web")
endif()
# (The toolchain's clang takes the coroutine shim below but warns about it at every routine.)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# The toolchain's own shims (cmake/web/include): <coroutine>, and an SDL.h that refuses to be included.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)
# nlohmann's headers in a folder of their own: adding /usr/include would pull in glibc's headers.
set(STYLEDUEL_WEB_JSON_INCLUDE ${CMAKE_BINARY_DIR}/include-json)
file(MAKE_DIRECTORY ${STYLEDUEL_WEB_JSON_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${STYLEDUEL_WEB_JSON_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${STYLEDUEL_WEB_JSON_INCLUDE})
