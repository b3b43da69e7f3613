#!/usr/bin/env bash
# nitro-trace.sh DRIFT SCRIPT: runs the nitro script headless with --trace and checks the CSV: the
# header as documented, one line per frame, the boost on for about four seconds (the tank) while
# NITRO is held for six, the car faster at the end of the boost than when it started, and the
# left arrow steering left while the other two fingers hold GAS and NITRO.
set -u
drift=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$drift" prefs --data-dir "$dir" levelActual=0 CocheActivar=0 mobileControls=1 Smoke=1 || exit 1
"$drift" --headless --data-dir "$dir" --scene Race --script "$script" --trace "$dir/trace.csv" || exit 1
header="frame,t,x,y,z,speed_kmh,angle_deg,yaw_rate_dps,steer,throttle,brake,handbrake,nitro,gear,rpm,zone_armed,points"
got=$(head -1 "$dir/trace.csv")
[ "$got" = "$header" ] || { echo "header is: $got"; exit 1; }
awk -F, -v OFS=' ' '
NR == 1 { next }
NF != 17 { print "line " NR " has " NF " fields"; bad = 1 }
NR > 2 && $1 != prev + 1 { print "frame " $1 " follows " prev; bad = 1 }
{ prev = $1 }
$13 == 1 { boost++; if (!first) { first = $6 } last = $6 }
$9 < -0.5 && $10 == 1 && $13 == 1 { steered++ }
END {
  printf "frames %d, boost frames %d, %.1f -> %.1f km/h, %d frames steering left on gas and nitro\n", NR - 1, boost, first, last, steered
  if (bad) exit 1
  if (boost < 200 || boost > 280) { print "boost should last about 240 frames"; exit 1 }
  if (last < first + 30) { print "the boost should add speed"; exit 1 }
  if (steered < 10) { print "the third finger should steer while two hold GAS and NITRO"; exit 1 }
}' "$dir/trace.csv"
