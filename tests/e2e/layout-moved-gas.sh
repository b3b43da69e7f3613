#!/usr/bin/env bash
# layout-moved-gas.sh DRIFT SCRIPT: moves GAS in the touch-layout editor, then checks in the race
# trace that only a finger at the new place works the throttle, and that the layout is kept in a
# private file beside saved progress.
set -u
drift=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$drift" prefs --data-dir "$dir" npa=0 SmokeCanvasInt=1 levelActual=0 CocheActivar=0 mobileControls=1 || exit 1
"$drift" --headless --data-dir "$dir" --script "$script" --trace "$dir/trace.csv" || exit 1
mode=$(stat -c %a "$dir/touch-layout.json") || exit 1
[ "$mode" = 600 ] || { echo "touch-layout.json has mode $mode"; exit 1; }
awk -F, '
NR == 1 { next }
$10 == 1 { gas++ }
END {
  printf "frames on full throttle %d (a finger on the new place for 120, on the old for 60)\n", gas
  if (gas < 110 || gas > 130) { print "only the moved GAS should drive"; exit 1 }
}' "$dir/trace.csv"
