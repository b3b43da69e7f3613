#!/usr/bin/env bash
# virtual-pad.sh DRIFT SCRIPT: runs the virtual-pad script headless with --trace and checks that
# the car's steering follows the stick in proportion (half stick, full stick, half the other way)
# and that the triggers are analog throttle and brake.
set -u
drift=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$drift" prefs --data-dir "$dir" levelActual=0 CocheActivar=0 mobileControls=1 Smoke=1 || exit 1
"$drift" --headless --data-dir "$dir" --scene Race --script "$script" --trace "$dir/trace.csv" || exit 1
# Stick and trigger after the dead zones: 0.5 -> (0.5-0.15)/0.85, triggers (v-0.05)/0.95.
awk -F, '
function near(a, b) { return a - b < 0.01 && b - a < 0.01 }
NR == 1 { next }
near($9, 0.412) && near($10, 0.474) { halfRightHalfGas++ }
near($9, 1.0) && near($10, 0.474) { fullRightHalfGas++ }
near($9, -0.412) && near($10, 1.0) { halfLeftFullGas++ }
near($9, 0) && near($10, 0) && near($11, 0.579) { brakeOnly++ }
END {
  printf "half right on half gas %d, full right %d, half left on full gas %d, brake 0.6 alone %d\n", halfRightHalfGas, fullRightHalfGas, halfLeftFullGas, brakeOnly
  if (halfRightHalfGas < 60 || fullRightHalfGas < 60 || halfLeftFullGas < 60 || brakeOnly < 60) {
    print "each stick and trigger setting should drive the car for most of its 90 frames"; exit 1
  }
}' "$dir/trace.csv"
