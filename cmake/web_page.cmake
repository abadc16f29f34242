# The page around the browser version (web/): its server's own test runs with the desktop suite.
if(EMSCRIPTEN)
  return()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME PageServer COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/serve_test.py)
set_tests_properties(PageServer PROPERTIES TIMEOUT 60)
