# libFuzzer targets, built only on request with clang (-DSTYLEDUEL_FUZZ=ON, CXX=clang++):
#   build-fuzz/save_text_fuzz -dict=tests/fuzz/save_text.dict NEW_CORPUS_DIR tests/fuzz/corpus/save_text -max_total_time=600
option(STYLEDUEL_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(STYLEDUEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "STYLEDUEL_FUZZ needs clang; configure with CXX=clang++")
  endif()
  # The loader's own sources, compiled with the fuzzer's instrumentation and address checks.
  add_executable(save_text_fuzz
    tests/fuzz/save_text_fuzz.cpp
    src/core/save_codec.cpp src/core/save_data.cpp
    src/platform/storage/bounded_json.cpp src/platform/engine/log.cpp)
  target_include_directories(save_text_fuzz PRIVATE src tests)
  target_compile_options(save_text_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(save_text_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(save_text_fuzz PRIVATE nlohmann_json::nlohmann_json)
endif()
