# Benchmarks: every bench/*.cpp goes into one Google Benchmark binary, styleduel_bench, run by hand
# (never by CTest), e.g. build/styleduel_bench --benchmark_filter=Frame.
find_package(benchmark REQUIRED)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
if(BENCH_SOURCES)
  add_executable(styleduel_bench ${BENCH_SOURCES})
  target_include_directories(styleduel_bench PRIVATE bench)
  target_link_libraries(styleduel_bench PRIVATE styleduel_app styleduel_game styleduel_engine benchmark::benchmark_main)
endif()
