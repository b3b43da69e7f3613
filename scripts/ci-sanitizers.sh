#!/usr/bin/env bash
# ci-sanitizers.sh: the sanitizer and fuzzing part of CI, run by .ci/run after the normal build.
#  1. build-asan: every test built with AddressSanitizer + UndefinedBehaviorSanitizer (and the fuzz
#     targets with libFuzzer), all of CTest run, the golden runs included;
#  2. build-tsan: the saved-progress tests built with ThreadSanitizer and run;
#  3. each fuzz target fuzzed for FUZZ_SECONDS (60; the slow store target six times as long) in a
#     scratch directory (scripts/fuzz.sh).
# Needs clang, its runtime and llvm-symbolizer (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-env.sh
jobs=${JOBS:-$(nproc)}
fuzz_seconds=${FUZZ_SECONDS:-60}
export CC=${SANITIZE_CC:-clang} CXX=${SANITIZE_CXX:-clang++}

configure() {  # configure DIR SANITIZERS [OPTIONS...]
    local dir=$1 sanitize=$2
    shift 2
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRIFT_WERROR=ON \
        -DDRIFT_BUILD_BENCH=OFF -DDRIFT_SANITIZE="$sanitize" "$@" >/dev/null
}

# The kill trials race the whole game, several times slower under a sanitizer: fewer of them here
# (the normal build runs the full count); the broken writer's share is still enough to judge.
export DRIFT_KILL_TRIALS=${DRIFT_KILL_TRIALS:-20}
# SDL unloads the GL driver at exit, before the leak check: preloaded, it stays, and the leaks it
# keeps are named and matched by tests/sanitizers/lsan.supp instead of showing as unknown code.
mesa_driver=
for d in /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so /usr/lib/*/dri/swrast_dri.so; do
    [ -f "$d" ] && mesa_driver=$d && break
done

echo "== address,undefined sanitizers: build-asan"
configure build-asan address,undefined -DDRIFT_FUZZ=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && LD_PRELOAD=$mesa_driver ctest --output-on-failure -j "$jobs" --timeout 900)

echo "== thread sanitizer: build-tsan, the saved-progress tests"
configure build-tsan thread
cmake --build build-tsan -j "$jobs" --target prefs_tests
(cd build-tsan && ctest --output-on-failure -j "$jobs" --timeout 900 -R '^Prefs')

echo "== fuzzing, ${fuzz_seconds} s per target"
scripts/fuzz.sh build-asan "$fuzz_seconds"
