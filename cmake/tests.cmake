# Every tests/**/*_test.cpp goes into one GoogleTest binary; CTest runs each case on its own.
# The browser build has no desktop tests or benchmarks (its own tests drive the page: web/).
if(STYLEDUEL_BACKEND STREQUAL "web")
  return()
endif()
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*_test.cpp)
file(GLOB_RECURSE TEST_SUPPORT CONFIGURE_DEPENDS tests/support/*.cpp)
add_executable(styleduel_tests ${TEST_SOURCES} ${TEST_SUPPORT})
target_include_directories(styleduel_tests PRIVATE tests)
target_link_libraries(styleduel_tests PRIVATE styleduel_app styleduel_game styleduel_engine styleduel_backend GTest::gtest GTest::gmock GTest::gtest_main)
target_compile_definitions(styleduel_tests PRIVATE
  STYLEDUEL_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
  STYLEDUEL_BINARY="$<TARGET_FILE:styleduel>")
add_dependencies(styleduel_tests styleduel)
# Table cases are listed by their names, never by a dump of their values.
gtest_discover_tests(styleduel_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
