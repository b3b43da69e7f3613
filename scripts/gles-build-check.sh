#!/usr/bin/env bash
# gles-build-check.sh [BUILD_DIR]: the game built for OpenGL ES 3.0 only (-DDRIFT_GLES=ON, as the
# Android build is) in BUILD_DIR (default build-gles), then run under Xvfb on Mesa's ES driver
# without any option asking for ES: the menu and a race with the bot are drawn and screenshotted,
# and the log must name the ES context and hold no warning or error. CTest checks the same
# renderer in the normal build through `drift --gles`; this adds the build of its own (a few
# minutes, the game alone, no tests).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-gles}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRIFT_WERROR=ON \
  -DDRIFT_GLES=ON -DDRIFT_BUILD_TESTS=OFF -DDRIFT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target drift -j "${JOBS:-$(nproc)}"
"$here/tests/e2e/gles-screenshot.sh" "$build/drift" ""
