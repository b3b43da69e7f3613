# DRIFT_SANITIZE: sanitizers for every target of the build, as -fsanitize= takes them
# ("address,undefined" or "thread"). Any finding stops the program (no recovery), so a test that
# trips one fails. The Debian libraries are not instrumented; leaks they keep until exit are listed
# in tests/sanitizers/lsan.supp (only their own frames, never ours).
set(DRIFT_SANITIZE "" CACHE STRING "Sanitizers for the whole build: address,undefined or thread")

if(DRIFT_SANITIZE)
  add_compile_options(-fsanitize=${DRIFT_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${DRIFT_SANITIZE})
  if(DRIFT_SANITIZE MATCHES "thread" AND DRIFT_SANITIZE MATCHES "address")
    message(FATAL_ERROR "DRIFT_SANITIZE: thread cannot be combined with address")
  endif()
endif()

# Runs are re-simulated from their inputs and must give the same floats bit for bit in every build
# type, with every compiler and on every CPU the game ships on. Fused multiply-adds round once
# where a multiply and an add round twice, and a compiler may fuse (clang does by default where
# the target has FMA, e.g. arm64), so contraction is off everywhere. Fast-math reorders and
# approximates arithmetic; a build asking for it is refused rather than silently drifting.
add_compile_options(-ffp-contract=off)
foreach(flags CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${CMAKE_BUILD_TYPE} CMAKE_C_FLAGS)
  string(TOUPPER "${flags}" flags)
  if("${${flags}}" MATCHES "-ffast-math|-Ofast|-funsafe-math-optimizations|-ffp-contract=fast")
    message(FATAL_ERROR "${flags} holds '${CMAKE_MATCH_0}': recorded runs would not replay")
  endif()
endforeach()
