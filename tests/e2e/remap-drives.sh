#!/usr/bin/env bash
# remap-drives.sh DRIFT SCRIPT: remaps a key and a pad button on the settings page, then checks in
# the race trace that the new key drives, the old one no longer does, and the pad button pulls the
# handbrake; the bindings are kept in a private file beside saved progress.
set -u
drift=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$drift" prefs --data-dir "$dir" npa=0 SmokeCanvasInt=1 levelActual=0 CocheActivar=0 || exit 1
"$drift" --headless --data-dir "$dir" --script "$script" --trace "$dir/trace.csv" || exit 1
mode=$(stat -c %a "$dir/controls.json") || exit 1
[ "$mode" = 600 ] || { echo "controls.json has mode $mode"; exit 1; }
grep -q '"i"' "$dir/controls.json" || { echo "controls.json lacks the new key"; exit 1; }
awk -F, '
NR == 1 { next }
$10 == 1 { gas++ }
$12 == 1 { hand++ }
END {
  printf "frames on full throttle %d (I held 120), on the handbrake %d (d-pad up held 60)\n", gas, hand
  if (gas < 110 || gas > 130) { print "only the remapped key should drive, for its 2 s"; exit 1 }
  if (hand < 55 || hand > 65) { print "the remapped pad button should pull the handbrake"; exit 1 }
}' "$dir/trace.csv"
