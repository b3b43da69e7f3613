# DRIFT_FUZZ: the fuzz targets (tests/fuzz/) become libFuzzer programs, and every library of the
# build is instrumented for the coverage libFuzzer steers by. Needs clang's libFuzzer; a compiler
# without it (GCC) warns and builds the targets as corpus replays only, as a build without
# DRIFT_FUZZ does. Use it with DRIFT_SANITIZE=address,undefined, so a fault stops the fuzzer at
# once instead of corrupting memory quietly (and its runtime serves the coverage hooks).
option(DRIFT_FUZZ "Build the fuzz targets with libFuzzer (clang)" OFF)
set(DRIFT_LIBFUZZER OFF)

if(DRIFT_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }"
    DRIFT_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT DRIFT_HAVE_LIBFUZZER)
    message(WARNING "DRIFT_FUZZ: ${CMAKE_CXX_COMPILER_ID} has no libFuzzer (build with clang); "
                    "the fuzz targets only replay their corpus")
  elseif(NOT DRIFT_SANITIZE)
    message(FATAL_ERROR "DRIFT_FUZZ wants DRIFT_SANITIZE=address,undefined as well")
  else()
    set(DRIFT_LIBFUZZER ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
