# Compiler flags, ccache and the precompiled headers.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(DEFINED ENV{XDG_CACHE_HOME})
  set(CACHE_DIR $ENV{XDG_CACHE_HOME}/cloudmarch)
else()
  set(CACHE_DIR $ENV{HOME}/.cache/cloudmarch)
endif()

# Relative paths in the hash let every checkout share one cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# Thin archives: relinking after an edit copies no object file.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

set(COMMON_FLAGS -std=c++20 -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -pthread -rdynamic)

if(CLOUDMARCH_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  list(APPEND COMMON_FLAGS ${sanitizers} -gline-tables-only -gdwarf-4 -fno-omit-frame-pointer
       -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
  # Screens are many and cheap to run; the layers under them are few and run in every frame.
  set(OPTIMISE_hot -O1)
  set(OPTIMISE_cold -O0)
else()
  # g++ 12 reports these wrongly inside std::string and std::optional.
  list(APPEND COMMON_FLAGS -DNDEBUG -Wno-restrict -Wno-maybe-uninitialized)
  set(OPTIMISE_hot -O2)
  set(OPTIMISE_cold -O1)
endif()

# Gives `target` the common flags and cmake/<header> precompiled. The header is built once per compiler and
# set of flags, outside the build folder: its path is part of every object's hash, so one per checkout
# would defeat ccache.
function(use_toolchain target heat header)
  set(flags ${COMMON_FLAGS} ${OPTIMISE_${heat}})
  set(source ${CMAKE_SOURCE_DIR}/cmake/${header})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(suffix pch)
    set(build_flags -fpch-instantiate-templates -Xclang -fno-pch-timestamp)
  else()
    set(suffix gch)
    set(use_flags -fpch-preprocess)
  endif()

  get_property(folder GLOBAL PROPERTY pch_${heat}_${header})
  if(NOT folder)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -x c++ -E -P ${source}
                    OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    string(MD5 key "${CMAKE_CXX_COMPILER_VERSION} ${flags} ${expanded}")
    set(folder ${CACHE_DIR}/pch/${key})
    set_property(GLOBAL PROPERTY pch_${heat}_${header} ${folder})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/pch.h.${suffix})
      file(COPY_FILE ${source} ${folder}/pch.h)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${build_flags} -x c++-header ${folder}/pch.h
                              -o ${folder}/partial COMMAND_ERROR_IS_FATAL ANY)
      file(RENAME ${folder}/partial ${folder}/pch.h.${suffix})
    endif()
  endif()
  target_compile_options(${target} PRIVATE ${flags} ${use_flags} "SHELL:-include ${folder}/pch.h")
  get_target_property(type ${target} TYPE)
  if(CLOUDMARCH_SANITIZE AND type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  endif()
endfunction()
