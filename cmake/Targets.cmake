# The few words in which each folder's CMakeLists.txt says what it adds.

include(GoogleTest)

# Scenes, pictures, sounds and catalogues are staged here, beside the programs that read them.
set(DICEHAVEN_DATA_DIR ${PROJECT_BINARY_DIR}/data)
add_custom_target(dicehaven_data ALL)

function(_dicehaven_configure target)
  cmake_parse_arguments(ARG "OPTIMIZED;BATCHED" "" "SOURCES;LINKS" ${ARGN})
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  if(ARG_OPTIMIZED)
    target_compile_options(${target} PRIVATE -O2)
  endif()
  if(ARG_BATCHED)
    set_property(GLOBAL APPEND PROPERTY DICEHAVEN_BATCHED_LIBRARIES ${target})
  endif()
endfunction()

# dicehaven_library(NAME [OPTIMIZED] [BATCHED] SOURCES ... LINKS ...): plain C++ that knows neither scenes nor entities.
# BATCHED compiles its files a dozen to one, as the batched floors do (_dicehaven_batch).
function(dicehaven_library name)
  add_library(${name} STATIC)
  _dicehaven_configure(${name} ${ARGN})
endfunction()

# dicehaven_program(NAME [OPTIMIZED] SOURCES ... LINKS ...): an executable in the build folder.
function(dicehaven_program name)
  add_executable(${name})
  _dicehaven_configure(${name} ${ARGN})
endfunction()

# dicehaven_test(NAME SOURCES ... LINKS ...): a GoogleTest program; ctest runs each case in a process of its own. A
# program of more than one file compiles them a dozen to one (CMake's unity build), which parses the headers and
# instantiates the templates that they share once a batch, not once a file; scripts/batch_names.py fails the build, by
# file and line, on a name that one of them declares where the others of its batch would meet it.
function(dicehaven_test name)
  dicehaven_program(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY DICEHAVEN_TESTS ${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# dicehaven_runs(TARGET PROGRAM ...): TARGET starts or loads the programs as it runs, so it is linked after they are,
# while its files compile beside them; a library hands this on to what links it. A dependency of the target itself
# would hold back every one of its compilations until the programs are linked.
function(dicehaven_runs target)
  get_target_property(type ${target} TYPE)
  set(property LINK_DEPENDS)
  if(type STREQUAL "STATIC_LIBRARY")
    set(property INTERFACE_LINK_DEPENDS)
  endif()
  foreach(program IN LISTS ARGN)
    set_property(TARGET ${target} APPEND PROPERTY ${property} $<TARGET_FILE:${program}>)
  endforeach()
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
# briefly on mutations of its seeds; the `fuzz` preset builds it with libFuzzer for long runs. A file of the game among
# its SOURCES is not compiled again: the program links the object that the file's floor makes of it.
add_custom_target(fuzzers)
function(dicehaven_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  set(own)
  foreach(file IN LISTS ARG_SOURCES)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    if(file MATCHES "^${PROJECT_SOURCE_DIR}/src/")
      set_property(GLOBAL APPEND PROPERTY DICEHAVEN_FUZZED_FILES ${file})
      set_property(GLOBAL APPEND PROPERTY DICEHAVEN_FUZZED_BY fuzz-${name})
    else()
      list(APPEND own ${file})
    endif()
  endforeach()
  dicehaven_program(fuzz-${name} SOURCES ${own} LINKS ${ARG_LINKS})
  target_link_libraries(fuzz-${name} PRIVATE dicehaven_fuzz_main)
  add_dependencies(fuzzers fuzz-${name})
  if(NOT DICEHAVEN_FUZZ)
    add_test(NAME Fuzz.${name} COMMAND fuzz-${name})
  endif()
endfunction()

# game_sources(FILE ... [LINKS ...]): a feature's systems, views and QML. Every QML file becomes a type of the one
# module `Dicehaven`, so scenes use each other by name and import nothing of ours. Each C++ file goes to the target of
# its floor, which scripts/floors.py names, and LINKS to the targets of the call's files; a call of QML or LINKS alone
# gives its LINKS to the lowest floor, and so to all.
function(game_sources)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  set(sources)
  foreach(file IN LISTS ARG_UNPARSED_ARGUMENTS)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    if(file MATCHES "\\.qml$")
      set_property(GLOBAL APPEND PROPERTY DICEHAVEN_QML ${path})
    else()
      list(APPEND sources ${path})
    endif()
  endforeach()
  get_property(call GLOBAL PROPERTY DICEHAVEN_GAME_CALLS)
  list(LENGTH call index)
  set_property(GLOBAL APPEND PROPERTY DICEHAVEN_GAME_CALLS ${index})
  set_property(GLOBAL PROPERTY DICEHAVEN_GAME_SOURCES_${index} ${sources})
  set_property(GLOBAL PROPERTY DICEHAVEN_GAME_LINKS_${index} ${ARG_LINKS})
endfunction()

# The floors whose files are compiled a dozen to one, as the test programs' are (_dicehaven_batch).
set(DICEHAVEN_BATCHED_FLOORS app kit transport backend meta screens online)

# One object library a floor, dicehaven_floor_NAME, each linking the one below; `dicehaven_game` is all of them.
# Objects, so that the linker keeps views that only a scene names.
function(_dicehaven_floors)
  set(check ${PROJECT_SOURCE_DIR}/scripts/floors.py)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${check})
  execute_process(COMMAND python3 ${check} --floors OUTPUT_VARIABLE floors COMMAND_ERROR_IS_FATAL ANY)
  string(STRIP "${floors}" floors)
  string(REPLACE "\n" ";" floors "${floors}")

  # The floors of every call's files, asked of the script at once: a start of it for each call took longer than the
  # rest of configuring.
  get_property(calls GLOBAL PROPERTY DICEHAVEN_GAME_CALLS)
  set(lowest_links)
  set(all_sources)
  set(call_of)
  foreach(call IN LISTS calls)
    get_property(sources GLOBAL PROPERTY DICEHAVEN_GAME_SOURCES_${call})
    get_property(links GLOBAL PROPERTY DICEHAVEN_GAME_LINKS_${call})
    if(NOT sources)
      list(APPEND lowest_links ${links})
      continue()
    endif()
    foreach(source IN LISTS sources)
      list(APPEND all_sources ${source})
      list(APPEND call_of ${call})
    endforeach()
  endforeach()
  execute_process(COMMAND python3 ${check} --floor-of ${all_sources} OUTPUT_VARIABLE floors_of
                  COMMAND_ERROR_IS_FATAL ANY)
  string(STRIP "${floors_of}" floors_of)
  string(REPLACE "\n" ";" floors_of "${floors_of}")
  foreach(source floor call IN ZIP_LISTS all_sources floors_of call_of)
    if(NOT floor IN_LIST floors)
      message(FATAL_ERROR "${source} lies on no floor: give its folder one in scripts/floors.py")
    endif()
    get_property(links GLOBAL PROPERTY DICEHAVEN_GAME_LINKS_${call})
    list(APPEND sources_of_${floor} ${source})
    list(APPEND links_of_${floor} ${links})
  endforeach()

  # A fuzz target links the object of each of its files, which a batch would take in.
  get_property(fuzzed GLOBAL PROPERTY DICEHAVEN_FUZZED_FILES)
  get_property(fuzzers GLOBAL PROPERTY DICEHAVEN_FUZZED_BY)
  set(below)
  foreach(floor IN LISTS floors)
    if(NOT sources_of_${floor})
      continue()
    endif()
    set(target dicehaven_floor_${floor})
    add_library(${target} OBJECT ${sources_of_${floor}})
    if(below)
      target_link_libraries(${target} PUBLIC ${below} ${links_of_${floor}})
      target_precompile_headers(${target} REUSE_FROM ${lowest})
    else()
      set(lowest ${target})
      target_link_libraries(${target} PUBLIC dicehaven_base ${lowest_links} ${links_of_${floor}})
      target_precompile_headers(${target} PRIVATE <ecs/ecs.h> <fmt/core.h>)
    endif()
    target_sources(dicehaven_game INTERFACE $<TARGET_OBJECTS:${target}>)
    if(floor IN_LIST DICEHAVEN_BATCHED_FLOORS)
      _dicehaven_batch(${target} GAME SOURCES ${sources_of_${floor}} APART ${fuzzed})
    endif()
    set(below ${target})
  endforeach()
  target_link_libraries(dicehaven_game INTERFACE ${below})

  # The fuzz targets' files of the game, as their floors compile them.
  foreach(file fuzzer IN ZIP_LISTS fuzzed fuzzers)
    list(FIND all_sources ${file} at)
    if(at LESS 0)
      message(FATAL_ERROR "${fuzzer} takes ${file}, which no game_sources names")
    endif()
    list(GET floors_of ${at} floor)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE object)
    set(object ${PROJECT_BINARY_DIR}/CMakeFiles/dicehaven_floor_${floor}.dir/${object}.o)
    set_source_files_properties(${object} TARGET_DIRECTORY ${fuzzer} PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
    target_sources(${fuzzer} PRIVATE ${object})
  endforeach()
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
  # The words of the game's pages, singletons named ...Texts, and the singletons that import them are a module of their
  # own: Qt loads every singleton of a module that a file imports, and the loading screen, whose compiling the first
  # frame waits for, shows none of them.
  set(qmldir "module Dicehaven\n")
  set(texts_qmldir "module Dicehaven.Texts\n")
  set(kit_files)
  set(texts_files)
  set(texts)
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
    file(STRINGS ${file} imports_texts REGEX "^import Dicehaven\\.Texts$")
    if(singleton AND (type MATCHES "Texts$" OR imports_texts))
      string(APPEND texts_qmldir "singleton ${type} 1.0 ${type}.qml\n")
      list(APPEND texts_files ${file})
      list(APPEND texts ${type})
      continue()
    endif()
    if(singleton)
      string(APPEND qmldir "singleton ")
    endif()
    string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
    list(APPEND kit_files ${file})
  endforeach()
  # Without the import, a binding that names the words would only warn, once it runs.
  list(JOIN texts "|" any_texts)
  foreach(file IN LISTS kit_files)
    file(STRINGS ${file} named REGEX "(^|[^A-Za-z0-9_.])(${any_texts})([^A-Za-z0-9_]|$)")
    list(FILTER named EXCLUDE REGEX "^[ \t]*//")
    file(STRINGS ${file} imported REGEX "^import Dicehaven\\.Texts$")
    if(named AND NOT imported)
      message(FATAL_ERROR "${file} names the words of a page without \"import Dicehaven.Texts\"")
    endif()
  endforeach()
  set(qmldir_file ${DICEHAVEN_DATA_DIR}/qml/Dicehaven/qmldir)
  set(texts_qmldir_file ${DICEHAVEN_DATA_DIR}/qml/Dicehaven/Texts/qmldir)
  file(CONFIGURE OUTPUT ${qmldir_file} CONTENT "${qmldir}")
  file(CONFIGURE OUTPUT ${texts_qmldir_file} CONTENT "${texts_qmldir}")
  # A file that an older build staged in the other folder would be a second type of that name.
  set(folders qml/Dicehaven qml/Dicehaven/Texts)
  set(staged kit_files texts_files)
  foreach(folder staged_in IN ZIP_LISTS folders staged)
    file(GLOB present ${DICEHAVEN_DATA_DIR}/${folder}/*.qml)
    foreach(file IN LISTS ${staged_in})
      cmake_path(GET file FILENAME name)
      list(REMOVE_ITEM present ${DICEHAVEN_DATA_DIR}/${folder}/${name})
    endforeach()
    if(present)
      file(REMOVE ${present})
    endif()
  endforeach()
  stage_data(qml/Dicehaven ${kit_files})
  stage_data(qml/Dicehaven/Texts ${texts_files})

  # The digest of this form of the QML, by which the game keeps what Qt compiles of it apart (engine/qml_cache.h). The
  # types that the engine gives QML are part of it: a scene compiled while one of them lacked a property fails with it.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)
  list(FILTER headers EXCLUDE REGEX "/tests?/")
  set(qml_types)
  foreach(header IN LISTS headers)
    file(STRINGS ${header} meta REGEX "^[ \t]*(Q_OBJECT|Q_GADGET)")
    if(meta)
      list(APPEND qml_types ${header})
    endif()
  endforeach()
  set(digested ${files} ${qmldir_file} ${texts_qmldir_file} ${qml_types})
  list(JOIN digested "\n" digested_lines)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/qml_files.txt CONTENT "${digested_lines}\n")
  set(script ${PROJECT_SOURCE_DIR}/cmake/QmlDigest.cmake)
  set(digest ${DICEHAVEN_DATA_DIR}/qml/digest)
  add_custom_command(OUTPUT ${digest}
                     COMMAND ${CMAKE_COMMAND} -DFILES=${PROJECT_BINARY_DIR}/qml_files.txt -DOUTPUT=${digest} -P ${script}
                     DEPENDS ${script} ${digested} ${PROJECT_BINARY_DIR}/qml_files.txt
                     COMMENT "Taking the digest of the QML")
  add_custom_target(dicehaven_qml_digest DEPENDS ${digest})
  add_dependencies(dicehaven_data dicehaven_qml_digest)
endfunction()

# _dicehaven_batch(TARGET [GAME [LIBRARY]] SOURCES FILE... [APART FILE...]): TARGET compiles its C++ files a dozen to one (CMake's
# unity build), which parses the headers and instantiates the templates that they share once a batch, not once a file;
# the files of APART stay objects of their own. Before any is compiled, scripts/batch_names.py fails the build, by file
# and line, on a name that one of them declares where the others of its batch would meet it: a test file's outside its
# namespace, or for the GAME's floors, a name of a file's own that another file of the floor declares too.
function(_dicehaven_batch target)
  cmake_parse_arguments(ARG "GAME;LIBRARY" "" "SOURCES;APART" ${ARGN})
  get_target_property(folder ${target} SOURCE_DIR)
  set(files)
  set(paths)
  foreach(source IN LISTS ARG_SOURCES)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
    # A file compiled with flags of its own is no part of a batch.
    get_source_file_property(options ${source} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    get_source_file_property(own_header ${source} TARGET_DIRECTORY ${target} SKIP_PRECOMPILE_HEADERS)
    if(source IN_LIST ARG_APART OR options OR own_header)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    list(APPEND paths ${source})
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    list(APPEND files ${source})
  endforeach()
  list(LENGTH files count)
  if(count LESS 2)
    return()
  endif()
  # A dozen files a batch, dealt out in turn: the files of one folder, which are often alike in weight, then fall into
  # different batches, and no one batch outlasts the others by much.
  math(EXPR batches "(${count} + 11) / 12")
  set(index 0)
  foreach(path IN LISTS paths)
    math(EXPR batch "${index} % ${batches}")
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${batch})
    math(EXPR index "${index} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # Qt's keywords are macros, `slots` among them, which would reach every file after one that includes Qt in its batch.
  # A library of the game's own either has none of Qt, or Qt in every file, as the engine does through its header.
  if(NOT ARG_LIBRARY)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  endif()
  if(ARG_GAME AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC takes every file of a batch after the first for a header, where a class that holds a type of an unnamed
    # namespace, as a coroutine's frame does, would be one class of a different type in each file that includes it.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  set(check ${PROJECT_SOURCE_DIR}/scripts/batch_names.py)
  set(mode)
  if(ARG_GAME)
    set(mode --game)
  endif()
  set(stamp ${PROJECT_BINARY_DIR}/${target}.names)
  add_custom_command(OUTPUT ${stamp} COMMAND python3 ${check} ${mode} ${target} ${stamp} ${files}
                     DEPENDS ${check} ${files} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                     COMMENT "Checking the names in the batches of ${target}")
  add_custom_target(${target}_names DEPENDS ${stamp})
  add_dependencies(${target} ${target}_names)
endfunction()

# Batches for every test program of more than one C++ file, and for the libraries that ask for them.
function(_dicehaven_batches)
  get_property(targets GLOBAL PROPERTY DICEHAVEN_TESTS)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    _dicehaven_batch(${target} SOURCES ${sources})
  endforeach()
  get_property(targets GLOBAL PROPERTY DICEHAVEN_BATCHED_LIBRARIES)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    _dicehaven_batch(${target} GAME LIBRARY SOURCES ${sources})
  endforeach()
endfunction()

# Called once, after every folder has had its say.
function(dicehaven_finish)
  _dicehaven_floors()
  _dicehaven_batches()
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
