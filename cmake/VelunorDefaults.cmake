# Compile settings shared by every target of our own: strict warnings, sanitizers on request.

if(VELUNOR_SANITIZE)
  # float-cast-overflow is not part of "undefined": it catches a content number cast to an integer
  # it does not fit.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The fuzzers: every library carries libFuzzer's coverage hooks and the sanitizers; only the
# harnesses link libFuzzer's main.
if(VELUNOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELUNOR_FUZZ needs clang (configure with CC=clang-16 CXX=clang++-16)")
  endif()
  # UBSan stays recoverable here so fuzz/ubsan.supp can pass over a third-party fault;
  # scripts/fuzz.sh halts on every other report.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Our own code builds warning-free; third-party headers come in as system headers.
function(velunor_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # The gcc builds hold the line on warnings; a warning only clang gives must not stop fuzzing.
  if(VELUNOR_FUZZ)
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
endfunction()

# Where the game's content lives when the host runs from the build tree.
set(VELUNOR_RESOURCE_ROOT "${PROJECT_SOURCE_DIR}/res" CACHE PATH "Resource root the host uses by default")
