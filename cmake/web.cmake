# The browser version (STYLEDUEL_BACKEND=web): styleduel.js, styleduel.wasm and styleduel.data in the build
# folder. The data package holds assets/ at /assets and the baked art, sounds and fonts at /baked, the art
# re-encoded to palettes for the download (web/shrink_art.py into <build>/baked-web). The
# backend's JavaScript (src/backend/web/styleduel_web.js) is linked in as a library; SHA-256 comes from
# @noble/hashes, installed from npm into <build>/npm at build time (cmake/web/package-lock.json pins it)
# and bundled into one script by esbuild (for ES2017, which the toolchain's JavaScript optimizer reads).
if(NOT STYLEDUEL_BACKEND STREQUAL "web")
  return()
endif()

find_program(NPM npm REQUIRED)
set(STYLEDUEL_NPM ${CMAKE_BINARY_DIR}/npm)
set(STYLEDUEL_HASHES_JS ${STYLEDUEL_NPM}/hashes.js)
add_custom_command(OUTPUT ${STYLEDUEL_HASHES_JS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${STYLEDUEL_NPM}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/cmake/web/package.json ${CMAKE_SOURCE_DIR}/cmake/web/package-lock.json
          ${CMAKE_SOURCE_DIR}/cmake/web/hashes_entry.js ${STYLEDUEL_NPM}/
  COMMAND ${NPM} ci --prefix ${STYLEDUEL_NPM} --no-audit --no-fund --loglevel=error
  COMMAND ${STYLEDUEL_NPM}/node_modules/.bin/esbuild ${STYLEDUEL_NPM}/hashes_entry.js --bundle --format=iife
          --global-name=StyleDuelHashes --target=es2017 --log-level=warning --outfile=${STYLEDUEL_HASHES_JS}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web/package.json ${CMAKE_SOURCE_DIR}/cmake/web/package-lock.json
          ${CMAKE_SOURCE_DIR}/cmake/web/hashes_entry.js
  VERBATIM)
add_custom_target(styleduel_web_scripts DEPENDS ${STYLEDUEL_HASHES_JS})
add_dependencies(styleduel styleduel_web_scripts)

# The art for the download: only what changed since the last run is re-encoded (a second or two when one
# picture changed). The generator's tables under baked/art are written at configure time.
set(STYLEDUEL_BAKED_WEB ${CMAKE_BINARY_DIR}/baked-web)
set(STYLEDUEL_BAKED_WEB_STAMP ${CMAKE_BINARY_DIR}/baked-web.stamp)
file(GLOB baked_tables ${STYLEDUEL_BAKED}/art/*.json)
add_custom_command(OUTPUT ${STYLEDUEL_BAKED_WEB_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/shrink_art.py ${STYLEDUEL_BAKED} ${STYLEDUEL_BAKED_WEB}
  COMMAND ${CMAKE_COMMAND} -E touch ${STYLEDUEL_BAKED_WEB_STAMP}
  DEPENDS ${STYLEDUEL_BAKED_PNGS} ${STYLEDUEL_RECOLOUR_PNGS} ${STYLEDUEL_BAKED_SOUNDS} ${STYLEDUEL_BAKED_FONTS}
          ${baked_tables} ${CMAKE_SOURCE_DIR}/web/shrink_art.py
  VERBATIM)
add_custom_target(styleduel_web_art DEPENDS ${STYLEDUEL_BAKED_WEB_STAMP})
add_dependencies(styleduel_web_art styleduel_assets)
add_dependencies(styleduel styleduel_web_art)

set(STYLEDUEL_WEB_LIBRARY ${CMAKE_SOURCE_DIR}/src/backend/web/styleduel_web.js)
set_target_properties(styleduel PROPERTIES SUFFIX ".js" LINK_DEPENDS "${STYLEDUEL_WEB_LIBRARY};${STYLEDUEL_HASHES_JS};${STYLEDUEL_BAKED_WEB_STAMP}")
target_link_options(styleduel PRIVATE
  "SHELL:--js-library ${STYLEDUEL_WEB_LIBRARY}"
  "SHELL:--pre-js ${STYLEDUEL_HASHES_JS}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${STYLEDUEL_BAKED_WEB}@/baked"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_styleduel_drive,_styleduel_web_frame,_styleduel_web_fetched
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap)
