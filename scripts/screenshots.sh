#!/usr/bin/env bash
# screenshots.sh [BUILD_DIR] [OUT_DIR]: the pictures of the README, taken from the game itself in
# a 1280x720 window under Xvfb by scripted runs (default OUT_DIR: docs/screenshots of the source
# tree): the consent screen, the garage, track selection, a race with each control set, a drift
# on the steering-wheel set and the finish screen. Every run starts from a fresh data dir.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$here/docs/screenshots}")
drift=$build/drift
[ -x "$drift" ] || { echo "no $drift: build first (or give the build directory)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (Debian package xvfb)" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0

# shot NAME "SEEDS" "ARGS" <<script: runs the script in a window; the script names its PNGs
# with $out in front.
shot() {
  local name=$1 seeds=$2 args=$3 dir=$work/$1
  mkdir -p "$dir"
  sed "s|@OUT@|$out|g" >"$dir/run.script"
  # At the High level: Auto's scale follows the machine's load, and the pictures show the game at
  # its best.
  # shellcheck disable=SC2086
  "$drift" prefs --data-dir "$dir/data" Quality=2 $seeds >/dev/null || exit 2
  # shellcheck disable=SC2086
  if ! xvfb-run -a -s "-screen 0 1280x720x24" "$drift" --data-dir "$dir/data" --size 1280x720 \
    --uncapped $args --script "$dir/run.script" 2>"$dir/log"; then
    echo "$name: the run failed"; tail -5 "$dir/log"; fails=1
  else
    echo "$name: done"
  fi
}

shot consent "" "" <<'EOF'
until active ButtonPersonalized 5
frames 10
screenshot @OUT@/consent.png
EOF

shot garage "npa=1 SmokeCanvasInt=1 moneyAmount=60000 IsCar03Sold=1" "" <<'EOF'
until scene Menu 5
frames 30
tap ButtonViewCar3
frames 90
screenshot @OUT@/garage.png
tap ButtonPlay
frames 10
screenshot @OUT@/tracks.png
EOF

shot race-arrows "levelActual=0 mobileControls=1 Smoke=1 ControlsHintShown=1" "--scene Race" <<'EOF'
frames 2
autodrive on
wait 14
screenshot @OUT@/race-arrows.png
EOF

shot race-wheel "levelActual=3 CocheActivar=6 mobileControls=2 Smoke=1 ControlsHintShown=1" "--scene Race" <<'EOF'
frames 2
autodrive on
wait 12.3
screenshot @OUT@/race-wheel.png
EOF

shot finish "levelActual=0 mobileControls=1 Smoke=1 ControlsHintShown=1 GlobalDriftPoints=12000 moneyAmount=800" "--scene Race" <<'EOF'
frames 2
autodrive on
until active FinishCanvas 400
frames 30
screenshot @OUT@/finish.png
EOF

ls -l "$out"/*.png
exit $fails
