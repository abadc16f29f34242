# libFuzzer targets, built only on request with clang (-DSTYLEDUEL_FUZZ=ON, CXX=clang++):
#   build-fuzz/save_text_fuzz -dict=tests/fuzz/save_text.dict NEW_CORPUS_DIR tests/fuzz/corpus/save_text -max_total_time=600
# (feed_text_fuzz and developer_file_fuzz likewise, with their own dictionaries and corpora.)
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
  # The promotion feed reader and the developer file reader, the same way.
  foreach(reader feed_text developer_file)
    add_executable(${reader}_fuzz tests/fuzz/${reader}_fuzz.cpp src/platform/storage/bounded_json.cpp src/platform/engine/log.cpp)
    target_include_directories(${reader}_fuzz PRIVATE src tests)
    target_compile_options(${reader}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(${reader}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${reader}_fuzz PRIVATE nlohmann_json::nlohmann_json pugixml::pugixml)
  endforeach()
  target_sources(feed_text_fuzz PRIVATE src/core/games_info.cpp)
  target_sources(developer_file_fuzz PRIVATE src/promo/developer_file.cpp)
endif()
