# Benchmarks: every bench/*.cpp goes into one Google Benchmark binary, styleduel_bench, run by hand
# (never by CTest), e.g. build/styleduel_bench --benchmark_filter=Frame. The process benchmarks start the
# built game and bare_sdl_start (the cold-start baseline, bench/bare_start/) as child processes.
# The browser build has no desktop tests or benchmarks (its own tests drive the page: web/).
if(STYLEDUEL_BACKEND STREQUAL "web")
  return()
endif()
find_package(benchmark REQUIRED)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
if(BENCH_SOURCES)
  add_executable(bare_sdl_start bench/bare_start/bare_sdl_start.cpp)
  target_link_libraries(bare_sdl_start PRIVATE PkgConfig::SDL2)
  # The allocation counter is the test binary's own (it replaces the global operator new).
  add_executable(styleduel_bench ${BENCH_SOURCES} tests/support/allocation_count.cpp tests/support/component_types.cpp)
  target_include_directories(styleduel_bench PRIVATE bench tests)
  target_link_libraries(styleduel_bench PRIVATE styleduel_app styleduel_game styleduel_engine styleduel_backend benchmark::benchmark_main)
  target_compile_definitions(styleduel_bench PRIVATE
    STYLEDUEL_BINARY="$<TARGET_FILE:styleduel>" STYLEDUEL_BARE_START="$<TARGET_FILE:bare_sdl_start>"
    STYLEDUEL_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets" STYLEDUEL_BAKED_DIR="${CMAKE_BINARY_DIR}/baked")
  add_dependencies(styleduel_bench styleduel bare_sdl_start)
endif()
