# Bakes the game's art and sounds into ${CMAKE_BINARY_DIR}/baked, the first asset root the game searches.
# Art: tools/art/generate.py turns the data files under assets/art/ into SVG sources (at configure time, and
# again whenever a generator script or data file changes), with the manifest and the girl's scene template
# (baked/art/girl.json: her layer images at their slot rects, in layer order); each SVG then bakes to PNG
# with rsvg-convert as its own build rule, so only changed sources re-bake and the bake runs in parallel.
# Recolouring: the generator also draws every wardrobe item twice more in two probe greys (SVGs under
# recolour-svg/, with the recolour table baked/art/recolour.json); each pair bakes to PNG and
# tools/art/recolour.py splits it into the item's base and fabric layers (baked/recolour/<...>-base.png and
# -fabric.png), one rule per item.
# Sounds: tools/audio/synth.py renders each recipe of assets/audio/sounds.json to baked/audio/<name>.wav.
# Fonts: the Quicksand family is copied to baked/fonts/.
# `contact_sheets` (not built by default) renders the review sheets into ${CMAKE_BINARY_DIR}/contact_sheets;
# `entry_sheets` (not built by default) has the game photograph every list through the entry button template
# into the same folder (entries_<mode>.png).

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(STYLEDUEL_BAKED ${CMAKE_BINARY_DIR}/baked)
set(STYLEDUEL_ART_SVG ${CMAKE_BINARY_DIR}/art-svg)
set(STYLEDUEL_SHEET_SVG ${CMAKE_BINARY_DIR}/contact-sheets-svg)
set(STYLEDUEL_RECOLOUR_SVG ${CMAKE_BINARY_DIR}/recolour-svg)
set(STYLEDUEL_RECOLOUR_PROBES ${CMAKE_BINARY_DIR}/recolour-probes)

file(GLOB_RECURSE STYLEDUEL_ART_INPUTS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/art/*.py ${CMAKE_SOURCE_DIR}/assets/art/*.json ${CMAKE_SOURCE_DIR}/assets/audio/sounds.json)
list(FILTER STYLEDUEL_ART_INPUTS EXCLUDE REGEX "/manifest\\.json$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${STYLEDUEL_ART_INPUTS})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/generate.py
          --out ${STYLEDUEL_ART_SVG} --sheets ${STYLEDUEL_SHEET_SVG}
          --manifest ${STYLEDUEL_BAKED}/art/manifest.json --girl ${STYLEDUEL_BAKED}/art/girl.json
          --recolour ${STYLEDUEL_RECOLOUR_SVG} --recolour-table ${STYLEDUEL_BAKED}/art/recolour.json
  RESULT_VARIABLE art_result OUTPUT_VARIABLE art_output ERROR_VARIABLE art_error)
if(NOT art_result EQUAL 0)
  message(FATAL_ERROR "Art generator failed:\n${art_output}${art_error}")
endif()
message(STATUS "${art_output}")
file(READ ${STYLEDUEL_BAKED}/art/manifest.json art_manifest_built)
file(READ ${CMAKE_SOURCE_DIR}/assets/art/manifest.json art_manifest_committed)
if(NOT art_manifest_built STREQUAL art_manifest_committed)
  message(WARNING "assets/art/manifest.json is out of date; refresh it with: "
    "python3 tools/art/generate.py --out build/art-svg --manifest assets/art/manifest.json")
endif()

# One rule per SVG: <svg dir>/<rel>.svg -> <out dir>/<rel>.png
function(styleduel_bake_svgs svg_dir out_dir result)
  file(GLOB_RECURSE svgs ${svg_dir}/*.svg)
  set(pngs)
  foreach(svg ${svgs})
    file(RELATIVE_PATH rel ${svg_dir} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel ${rel})
    set(png ${out_dir}/${rel})
    get_filename_component(dir ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(${result} ${pngs} PARENT_SCOPE)
endfunction()

styleduel_bake_svgs(${STYLEDUEL_ART_SVG} ${STYLEDUEL_BAKED} STYLEDUEL_BAKED_PNGS)

# One rule per item: its two probe drawings -> its base and fabric layers.
file(GLOB_RECURSE recolour_probes ${STYLEDUEL_RECOLOUR_SVG}/*-low.svg)
set(STYLEDUEL_RECOLOUR_PNGS)
foreach(low ${recolour_probes})
  file(RELATIVE_PATH rel ${STYLEDUEL_RECOLOUR_SVG} ${low})
  string(REGEX REPLACE "-low\\.svg$" "" rel ${rel})
  set(probe ${STYLEDUEL_RECOLOUR_PROBES}/${rel})
  set(layer ${STYLEDUEL_BAKED}/recolour/${rel})
  get_filename_component(probe_dir ${probe} DIRECTORY)
  add_custom_command(OUTPUT ${layer}-base.png ${layer}-fabric.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${probe_dir}
    COMMAND ${RSVG_CONVERT} --format=png --output=${probe}-low.png ${STYLEDUEL_RECOLOUR_SVG}/${rel}-low.svg
    COMMAND ${RSVG_CONVERT} --format=png --output=${probe}-high.png ${STYLEDUEL_RECOLOUR_SVG}/${rel}-high.svg
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/recolour.py
            ${probe}-low.png ${probe}-high.png ${layer}-base.png ${layer}-fabric.png
    DEPENDS ${STYLEDUEL_RECOLOUR_SVG}/${rel}-low.svg ${STYLEDUEL_RECOLOUR_SVG}/${rel}-high.svg
            ${CMAKE_SOURCE_DIR}/tools/art/recolour.py ${CMAKE_SOURCE_DIR}/tools/art/pngio.py
    VERBATIM)
  list(APPEND STYLEDUEL_RECOLOUR_PNGS ${layer}-base.png ${layer}-fabric.png)
endforeach()

execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/audio/synth.py --list
  OUTPUT_VARIABLE sound_names OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE "\n" ";" sound_names "${sound_names}")
set(STYLEDUEL_BAKED_SOUNDS)
foreach(name ${sound_names})
  set(wav ${STYLEDUEL_BAKED}/audio/${name}.wav)
  add_custom_command(OUTPUT ${wav}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/audio/synth.py ${name} ${wav}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/audio/synth.py ${CMAKE_SOURCE_DIR}/assets/audio/sounds.json
    VERBATIM)
  list(APPEND STYLEDUEL_BAKED_SOUNDS ${wav})
endforeach()

file(GLOB STYLEDUEL_FONT_SOURCES /usr/share/fonts/truetype/quicksand/*.ttf)
if(NOT STYLEDUEL_FONT_SOURCES)
  message(FATAL_ERROR "Quicksand fonts not found: install fonts-quicksand (scripts/install-deps)")
endif()
set(STYLEDUEL_BAKED_FONTS)
foreach(font ${STYLEDUEL_FONT_SOURCES})
  get_filename_component(name ${font} NAME)
  set(out ${STYLEDUEL_BAKED}/fonts/${name})
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${font} ${out} DEPENDS ${font} VERBATIM)
  list(APPEND STYLEDUEL_BAKED_FONTS ${out})
endforeach()

add_custom_target(styleduel_assets ALL
  DEPENDS ${STYLEDUEL_BAKED_PNGS} ${STYLEDUEL_RECOLOUR_PNGS} ${STYLEDUEL_BAKED_SOUNDS} ${STYLEDUEL_BAKED_FONTS})
# The game and the tests may be defined after this file (fragments load in name order): wire them up at
# the end of the directory.
# Screenshot tests read their stored expectations from tests/assets/expected and leave what they saw on a
# mismatch in ${CMAKE_BINARY_DIR}/test-output.
function(styleduel_assets_wire)
  foreach(target styleduel styleduel_tests)
    if(TARGET ${target})
      add_dependencies(${target} styleduel_assets)
    endif()
  endforeach()
  if(TARGET styleduel)
    add_custom_target(entry_sheets
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/entry_sheets.py --game $<TARGET_FILE:styleduel>
              --baked ${STYLEDUEL_BAKED} --out ${CMAKE_BINARY_DIR}/contact_sheets
      VERBATIM)
    add_dependencies(entry_sheets styleduel styleduel_assets)
  endif()
  if(TARGET styleduel_tests)
    target_compile_definitions(styleduel_tests PRIVATE
      STYLEDUEL_EXPECTED_DIR="${CMAKE_SOURCE_DIR}/tests/assets/expected"
      STYLEDUEL_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  endif()
endfunction()
cmake_language(DEFER CALL styleduel_assets_wire)

styleduel_bake_svgs(${STYLEDUEL_SHEET_SVG} ${CMAKE_BINARY_DIR}/contact_sheets STYLEDUEL_SHEET_PNGS)
add_custom_target(contact_sheets DEPENDS ${STYLEDUEL_SHEET_PNGS})
