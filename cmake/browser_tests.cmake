# The browser tests (tests/web/*.test.mjs): a staged page served on 127.0.0.1 and played in Debian's
# chromium as a phone through puppeteer-core, which the first test installs from npm into this build
# folder. The page's own tests (page, offline) run on the stand-in game of cmake/web_page.cmake; the game's
# (first visit, touch, look, feed, saves, back) on the browser build of the game (scripts/build-web, which
# ./test runs before CTest), with look_compare holding the browser's frames against the desktop's.
if(EMSCRIPTEN)
  return()
endif()
option(STYLEDUEL_BROWSER_TESTS "Register the browser tests of the game (they serve the browser build, scripts/build-web)" ON)
set(STYLEDUEL_WEB_BUILD "${CMAKE_SOURCE_DIR}/build-web" CACHE PATH "the browser build the browser tests serve")
find_program(STYLEDUEL_NODE node REQUIRED)
find_program(STYLEDUEL_CHROMIUM chromium REQUIRED)

set(browser_packages "${CMAKE_BINARY_DIR}/browser-tests")
add_test(NAME Browser.packages COMMAND ${CMAKE_SOURCE_DIR}/tests/web/install-packages ${browser_packages})
set_tests_properties(Browser.packages PROPERTIES FIXTURES_SETUP browser_packages TIMEOUT 300)

# One CTest test per test file, serving `site`.
function(styleduel_browser_test name site)
  add_test(NAME Browser.${name} COMMAND ${STYLEDUEL_NODE} --test --test-reporter=tap
           ${CMAKE_SOURCE_DIR}/tests/web/${name}.test.mjs)
  set_tests_properties(Browser.${name} PROPERTIES FIXTURES_REQUIRED browser_packages TIMEOUT 900 PROCESSORS 2
    ENVIRONMENT "STYLEDUEL_WEB_SITE=${site};STYLEDUEL_NODE_MODULES=${browser_packages}/node_modules;STYLEDUEL_CHROMIUM=${STYLEDUEL_CHROMIUM};STYLEDUEL_BINARY=$<TARGET_FILE:styleduel>;STYLEDUEL_LOOK_COMPARE=$<TARGET_FILE:look_compare>;STYLEDUEL_LOOK_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
endfunction()

add_executable(look_compare tests/web/look_compare.cpp tests/support/frame_cells.cpp tests/support/png_image.cpp)
target_include_directories(look_compare PRIVATE tests)
target_link_libraries(look_compare PRIVATE styleduel_backend nlohmann_json::nlohmann_json)

foreach(name page offline)
  styleduel_browser_test(${name} ${CMAKE_BINARY_DIR}/page-probe/site)
endforeach()
if(STYLEDUEL_BROWSER_TESTS)
  foreach(name first_visit touch look feed saves back)
    styleduel_browser_test(${name} ${STYLEDUEL_WEB_BUILD}/site)
  endforeach()
endif()
