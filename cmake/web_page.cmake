# The page around the browser version (web/). In the browser build, `web_site` stages it beside the game's
# files into ${CMAKE_BINARY_DIR}/site, the folder ./play-web serves; in the desktop build the page server's
# own test runs with the suite.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
if(EMSCRIPTEN)
  set(game_files ${CMAKE_BINARY_DIR}/styleduel.js ${CMAKE_BINARY_DIR}/styleduel.wasm ${CMAKE_BINARY_DIR}/styleduel.data)
  set(staged ${CMAKE_BINARY_DIR}/site.staged)
  add_custom_command(OUTPUT ${staged}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/stage_page.py --game ${game_files}
            --icon-svg ${STYLEDUEL_ART_SVG}/ui/app_icon.svg --out ${CMAKE_BINARY_DIR}/site
    COMMAND ${CMAKE_COMMAND} -E touch ${staged}
    DEPENDS styleduel ${page_sources} ${STYLEDUEL_ART_SVG}/ui/app_icon.svg
    VERBATIM)
  add_custom_target(web_site ALL DEPENDS ${staged})
  return()
endif()
add_test(NAME PageServer COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/serve_test.py)
set_tests_properties(PageServer PROPERTIES TIMEOUT 60)
add_test(NAME ShrinkArt COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/shrink_art_test.py)
set_tests_properties(ShrinkArt PROPERTIES TIMEOUT 60)

# The page's own browser tests run on a stand-in for the game (tests/web/page_probe.c) that emscripten
# builds here and stage_page.py stages in page-probe/site, as scripts/build-web does with the game.
find_program(STYLEDUEL_EMCC emcc REQUIRED)
set(probe ${CMAKE_BINARY_DIR}/page-probe)
set(probe_staged ${probe}/site.staged)
file(GLOB probe_package CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/probe-package/*)
add_custom_command(OUTPUT ${probe_staged}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${probe}
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${STYLEDUEL_EMCC} ${CMAKE_SOURCE_DIR}/tests/web/page_probe.c
          -O1 -o ${probe}/styleduel.js -sEXPORTED_RUNTIME_METHODS=ccall,cwrap -sMAX_WEBGL_VERSION=2 -sEXIT_RUNTIME=0
          --preload-file ${CMAKE_SOURCE_DIR}/tests/web/probe-package@/assets
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/stage_page.py
          --game ${probe}/styleduel.js ${probe}/styleduel.wasm ${probe}/styleduel.data
          --icon-svg ${STYLEDUEL_ART_SVG}/ui/app_icon.svg --out ${probe}/site
  COMMAND ${CMAKE_COMMAND} -E touch ${probe_staged}
  DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/page_probe.c ${probe_package} ${page_sources} ${STYLEDUEL_ART_SVG}/ui/app_icon.svg
  VERBATIM)
add_custom_target(page_probe ALL DEPENDS ${probe_staged})
