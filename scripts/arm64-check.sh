#!/usr/bin/env bash
# arm64-check.sh [BUILD_DIR]: the game for 64-bit ARM, the phones' CPU, built with Debian's cross
# toolchain and checked under qemu's user-mode emulator:
#   1. installs the cross toolchain, qemu and the :arm64 -dev packages (root; otherwise it names
#      what is missing);
#   2. configures BUILD_DIR (default build-arm64) with cmake/toolchains/aarch64-linux-gnu.cmake,
#      which compiles Bullet from Debian's source without fused multiply-adds;
#   3. builds only what the checks need: the game and the unit tests that open no window;
#   4. runs those unit tests, the simulation-maths check and every golden run recorded on x86-64
#      (tests/golden) under `qemu-aarch64-static -L /`: each must re-drive bit for bit;
#   5. races the bot on a track headless on arm64 and, when an x86-64 build is given in
#      HOST_DRIFT (CI passes build/drift), re-drives that arm64 recording on x86-64 too.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-arm64}
jobs=${JOBS:-$(nproc)}
started=$(date +%s)
stage() { echo "== arm64: $* ($(($(date +%s) - started)) s)"; }

stage "packages"
arm64_packages=(libsdl2-dev:arm64 libepoxy-dev:arm64 libsqlite3-dev:arm64 libimgui-dev:arm64
  libstb-dev:arm64 libmeshoptimizer-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64)
host_packages=(crossbuild-essential-arm64 qemu-user-static dpkg-dev)
missing=()
for p in "${host_packages[@]}" "${arm64_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "arm64-check.sh: missing packages: ${missing[*]}" >&2
    echo "  sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx arm64 || dpkg --add-architecture arm64
  apt-get update -q >/dev/null
  apt-get install -y -q -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
fi
emulator=(qemu-aarch64-static -L /)

stage "configure $build"
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRIFT_WERROR=ON -DDRIFT_BUILD_BENCH=OFF >/dev/null
grep -q '^DRIFT_BULLET_FROM_SOURCE:BOOL=ON' "$build/CMakeCache.txt" || {
  echo "arm64-check.sh: the arm64 build must compile Bullet itself" >&2
  exit 1
}

# The unit tests that need neither a window nor a second program of their own.
unit_tests=(core_tests scene_tests physics_tests vehicle_tests game_tests controls_tests run_tests)
stage "build drift ${unit_tests[*]}"
cmake --build "$build" -j "$jobs" --target drift determinism_relapse_fixture "${unit_tests[@]}"

stage "no fused multiply-adds in the game's or Bullet's code"
# Only Dear ImGui's drawing (Debian's library) may fuse; a car step, a tyre or a Bullet solver
# that does parts runs between CPUs. Catches a lost -ffp-contract=off.
fused=$(aarch64-linux-gnu-objdump -d --no-show-raw-insn -C "$build/drift" |
  awk '/^[0-9a-f]+ <.*>:$/ { f = $0 } /\t(fmadd|fmsub|fnmadd|fnmsub|fmla|fmls)\t/ { print f }' |
  grep -E '[< ](vehicle|engine|game|content|app|touch|adnet|gjkepa2_impl)::|[< ]bt[A-Z]' | sort -u || true)
if [ -n "$fused" ]; then
  echo "arm64-check.sh: fused multiply-adds in simulation code:" >&2
  echo "$fused" | head -20 >&2
  exit 1
fi

stage "unit tests under qemu"
# Discovery already ran each executable under the emulator; CTest labels its tests by executable.
labels=$(IFS='|'; echo "^(${unit_tests[*]})\$")
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 900 -L "$labels")

stage "simulation maths and the golden runs recorded on x86-64, under qemu"
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 900 -R '^(golden_|simulation_)')

stage "a headless bot race on arm64"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drift=("${emulator[@]}" "$build/drift")
"${drift[@]}" prefs --data-dir "$work/data" levelActual=2 CocheActivar=4 ControlsHintShown=1 \
  Smoke=1 mobileControls=1 >/dev/null
"${drift[@]}" --headless --data-dir "$work/data" --scene Race \
  --script "$here/tests/golden/drive-bot.script" 2>"$work/race.log" ||
  { cat "$work/race.log"; echo "arm64-check.sh: the bot did not finish the race on arm64" >&2; exit 1; }
recording=$(ls "$work"/data/replays/run-*.dzr | head -1)
arm64_says=$("${drift[@]}" replay "$recording" --headless --verify 2>/dev/null)
echo "arm64 re-drives its own run: $arm64_says"
if [ -n "${HOST_DRIFT:-}" ]; then
  host_says=$("$HOST_DRIFT" replay "$recording" --headless --verify 2>/dev/null) || {
    echo "arm64-check.sh: x86-64 cannot re-drive the arm64 run: $host_says" >&2
    exit 1
  }
  echo "x86-64 re-drives the arm64 run: $host_says"
  [ "$host_says" = "$arm64_says" ] || {
    echo "arm64-check.sh: the two CPUs end the arm64 run differently" >&2
    exit 1
  }
fi
stage "done"
