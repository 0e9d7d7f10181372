# The few words in which each folder's CMakeLists.txt says what it adds.

include(GoogleTest)

# Scenes, pictures, sounds and catalogues are staged here, beside the programs that read them.
set(DICEHAVEN_DATA_DIR ${PROJECT_BINARY_DIR}/data)
add_custom_target(dicehaven_data ALL)

function(_dicehaven_configure target)
  cmake_parse_arguments(ARG "OPTIMIZED" "" "SOURCES;LINKS" ${ARGN})
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  if(ARG_OPTIMIZED)
    target_compile_options(${target} PRIVATE -O2)
  endif()
endfunction()

# dicehaven_library(NAME [OPTIMIZED] SOURCES ... LINKS ...): plain C++ that knows neither scenes nor entities.
function(dicehaven_library name)
  add_library(${name} STATIC)
  _dicehaven_configure(${name} ${ARGN})
endfunction()

# dicehaven_program(NAME [OPTIMIZED] SOURCES ... LINKS ...): an executable in the build folder.
function(dicehaven_program name)
  add_executable(${name})
  _dicehaven_configure(${name} ${ARGN})
endfunction()

# dicehaven_test(NAME SOURCES ... LINKS ...): a GoogleTest program; ctest runs each case in a process of its own.
function(dicehaven_test name)
  dicehaven_program(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# dicehaven_benchmark(NAME SOURCES ... LINKS ...): a Google Benchmark program, built by the target `benchmarks`.
add_custom_target(benchmarks)
function(dicehaven_benchmark name)
  dicehaven_program(${name} OPTIMIZED ${ARGN})
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
  add_dependencies(benchmarks ${name})
endfunction()

# dicehaven_fuzzer(NAME SOURCES ... LINKS ...): a target of tests/fuzz/fuzz.h, as the program fuzz-NAME. ctest runs it
# briefly on mutations of its seeds; the `fuzz` preset builds it with libFuzzer for long runs.
add_custom_target(fuzzers)
function(dicehaven_fuzzer name)
  dicehaven_program(fuzz-${name} ${ARGN})
  target_link_libraries(fuzz-${name} PRIVATE dicehaven_fuzz_main)
  add_dependencies(fuzzers fuzz-${name})
  if(NOT DICEHAVEN_FUZZ)
    add_test(NAME Fuzz.${name} COMMAND fuzz-${name})
  endif()
endfunction()

# game_sources(FILE ... [LINKS ...]): a feature's systems, views and QML. Every QML file becomes a type of the one
# module `Dicehaven`, so scenes use each other by name and import nothing of ours.
function(game_sources)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  foreach(file IN LISTS ARG_UNPARSED_ARGUMENTS)
    if(file MATCHES "\\.qml$")
      set_property(GLOBAL APPEND PROPERTY DICEHAVEN_QML ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    else()
      target_sources(dicehaven_game PRIVATE ${file})
    endif()
  endforeach()
  target_link_libraries(dicehaven_game PUBLIC ${ARG_LINKS})
endfunction()

# game_tests(FILE ...): tests that need the game's features, all in one program.
function(game_tests)
  target_sources(game-tests PRIVATE ${ARGN})
endfunction()

# stage_data(FOLDER FILE ...): copies files into a folder of the game's data.
function(stage_data folder)
  foreach(file IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH file)
    cmake_path(GET file FILENAME name)
    set_property(GLOBAL APPEND PROPERTY DICEHAVEN_STAGED_FROM ${file})
    set_property(GLOBAL APPEND PROPERTY DICEHAVEN_STAGED_TO ${DICEHAVEN_DATA_DIR}/${folder}/${name})
  endforeach()
endfunction()

function(_dicehaven_qml_module)
  get_property(files GLOBAL PROPERTY DICEHAVEN_QML)
  set(qmldir "module Dicehaven\n")
  foreach(file IN LISTS files)
    cmake_path(GET file STEM type)
    if(DEFINED owner_of_${type})
      message(FATAL_ERROR "Two QML types are named ${type}: ${owner_of_${type}} and ${file}")
    endif()
    set(owner_of_${type} ${file})
    # Qt 6.4 does not take such a file from its cache of compiled QML, and compiles it again at every start.
    file(STRINGS ${file} inline REGEX "^[ \t]*component [A-Za-z0-9_]+[ \t]*:")
    if(inline)
      message(FATAL_ERROR "${file} has an inline component: give it a file of its own")
    endif()
    file(STRINGS ${file} singleton REGEX "^pragma Singleton")
    if(singleton)
      string(APPEND qmldir "singleton ")
    endif()
    string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
  endforeach()
  file(CONFIGURE OUTPUT ${DICEHAVEN_DATA_DIR}/qml/Dicehaven/qmldir CONTENT "${qmldir}")
  stage_data(qml/Dicehaven ${files})
endfunction()

# Called once, after every folder has had its say.
function(dicehaven_finish)
  _dicehaven_qml_module()
  get_property(sources GLOBAL PROPERTY DICEHAVEN_STAGED_FROM)
  get_property(copies GLOBAL PROPERTY DICEHAVEN_STAGED_TO)
  foreach(source copy IN ZIP_LISTS sources copies)
    cmake_path(GET copy FILENAME name)
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMENT "Staging ${name}")
  endforeach()
  add_custom_target(dicehaven_staged_files DEPENDS ${copies})
  add_dependencies(dicehaven_data dicehaven_staged_files)
endfunction()
