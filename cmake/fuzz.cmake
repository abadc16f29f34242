# libFuzzer targets, built only on request with clang (-DSTYLEDUEL_FUZZ=ON, CXX=clang++):
#   build-fuzz/save_text_fuzz -dict=tests/fuzz/save_text.dict NEW_CORPUS_DIR tests/fuzz/corpus/save_text -max_total_time=600
# (feed_text_fuzz, developer_file_fuzz, preferences_fuzz, sound_length_fuzz, store_account_fuzz,
# scene_loader_fuzz and driver_line_fuzz likewise, with their own dictionaries and corpora; README.md has the commands.)
# The browser build has no desktop tests or benchmarks (its own tests drive the page: web/).
if(STYLEDUEL_BACKEND STREQUAL "web")
  return()
endif()
option(STYLEDUEL_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(STYLEDUEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "STYLEDUEL_FUZZ needs clang; configure with CXX=clang++")
  endif()
  # The loader's own sources, compiled with the fuzzer's instrumentation and address checks.
  add_executable(save_text_fuzz
    tests/fuzz/save_text_fuzz.cpp
    src/core/save_codec.cpp src/core/save_data.cpp
    src/engine/storage/bounded_json.cpp src/backend/log.cpp)
  target_include_directories(save_text_fuzz PRIVATE src tests)
  target_compile_options(save_text_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(save_text_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(save_text_fuzz PRIVATE nlohmann_json::nlohmann_json)
  # The promotion feed reader and the developer file reader, the same way.
  foreach(reader feed_text developer_file)
    add_executable(${reader}_fuzz tests/fuzz/${reader}_fuzz.cpp src/engine/storage/bounded_json.cpp src/backend/log.cpp
      src/backend/sdl/pugixml_reader.cpp)
    target_include_directories(${reader}_fuzz PRIVATE src tests)
    target_compile_options(${reader}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(${reader}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${reader}_fuzz PRIVATE nlohmann_json::nlohmann_json pugixml::pugixml)
  endforeach()
  target_sources(feed_text_fuzz PRIVATE src/core/games_info.cpp)
  # The kept-colours reader.
  add_executable(colours_text_fuzz tests/fuzz/colours_text_fuzz.cpp src/core/kept_colours.cpp
    src/engine/storage/bounded_json.cpp src/engine/storage/text_file.cpp src/engine/storage/data_folder.cpp
    src/engine/log.cpp)
  target_include_directories(colours_text_fuzz PRIVATE src tests)
  target_compile_options(colours_text_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(colours_text_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(colours_text_fuzz PRIVATE nlohmann_json::nlohmann_json PkgConfig::SDL2)
  target_sources(developer_file_fuzz PRIVATE src/promo/developer_file.cpp)

  # Readers that need little: the preference store, the sound-length reader and the store account.
  add_executable(preferences_fuzz tests/fuzz/preferences_fuzz.cpp
    src/engine/storage/preferences.cpp src/engine/storage/text_file.cpp src/engine/storage/data_folder.cpp
    src/engine/storage/bounded_json.cpp src/backend/log.cpp src/backend/sdl/sdl_data_folder.cpp)
  add_executable(sound_length_fuzz tests/fuzz/sound_length_fuzz.cpp
    src/engine/audio/sound_duration.cpp src/engine/audio/wav_header.cpp)
  add_executable(store_account_fuzz tests/fuzz/store_account_fuzz.cpp
    src/standins/store/account.cpp src/engine/storage/text_file.cpp src/engine/storage/data_folder.cpp
    src/engine/storage/bounded_json.cpp src/backend/log.cpp src/backend/sdl/sdl_data_folder.cpp)
  foreach(target preferences_fuzz sound_length_fuzz store_account_fuzz)
    target_include_directories(${target} PRIVATE src tests)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json PkgConfig::SDL2)
  endforeach()

  # The scene loader and the driver need the whole engine (every component type registered), and the
  # driver the game too: their own instrumented copies of the engine, game and app objects.
  set(FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_library(fuzz_engine OBJECT ${ENGINE_SOURCES} ${BACKEND_SOURCES})
  target_compile_definitions(fuzz_engine PRIVATE
    STYLEDUEL_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets" STYLEDUEL_BAKED_DIR="${CMAKE_BINARY_DIR}/baked")
  target_link_libraries(fuzz_engine PUBLIC PkgConfig::SDL2 PkgConfig::PNG PkgConfig::MIXER PkgConfig::CURL ${CMAKE_DL_LIBS} nlohmann_json::nlohmann_json
    OpenSSL::Crypto pugixml::pugixml Threads::Threads)
  add_library(fuzz_game OBJECT ${GAME_SOURCES})
  add_library(fuzz_app OBJECT ${APP_SOURCES})
  foreach(library fuzz_engine fuzz_game fuzz_app)
    target_include_directories(${library} PUBLIC src)
    target_compile_options(${library} PRIVATE ${FUZZ_FLAGS})
  endforeach()
  target_link_libraries(fuzz_game PUBLIC fuzz_engine)
  target_link_libraries(fuzz_app PUBLIC fuzz_game)
  add_executable(scene_loader_fuzz tests/fuzz/scene_loader_fuzz.cpp)
  target_link_libraries(scene_loader_fuzz PRIVATE fuzz_engine)
  add_executable(driver_line_fuzz tests/fuzz/driver_line_fuzz.cpp)
  target_link_libraries(driver_line_fuzz PRIVATE fuzz_app fuzz_game fuzz_engine)
  foreach(target scene_loader_fuzz driver_line_fuzz)
    target_include_directories(${target} PRIVATE src tests)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  endforeach()
endif()
