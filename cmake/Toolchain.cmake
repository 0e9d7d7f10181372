# Compiler, linker and cache settings shared by every target.

option(DICEHAVEN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DICEHAVEN_FUZZ "Build the fuzz targets with libFuzzer, which needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Most of the game is glue between systems and views, where -O1 runs as fast as -O2 and builds a third sooner.
# Targets whose speed matters ask for more with OPTIMIZED.
add_compile_options(-O1 -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside std::string and std::optional for correct code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(DICEHAVEN_SANITIZE)
  add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(DICEHAVEN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# moc reads only the target's own headers, so it need not wait, as it would by default, until every library that the
# target links is built: every file of the floors above the engine waits for the engine's moc.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need. The script
  # clears a precompiled header away before it is compiled again, which the cache would otherwise take for its input.
  set(CMAKE_CXX_COMPILER_LAUNCHER sh ${PROJECT_SOURCE_DIR}/cmake/cached_compile.sh
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  # Without these the cache cannot see what a precompiled header holds, and hands back objects built against an older
  # one: a changed layout of the entity framework then corrupts the heap.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()
