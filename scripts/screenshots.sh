#!/usr/bin/env bash
# screenshots.sh [BUILD_DIR] [OUT_DIR]: every screen of the game, taken from the game itself by
# scripted runs in a window under Xvfb (default OUT_DIR: docs/screenshots of the source tree), once
# in a 1280x720 landscape window and once in a 720x1280 portrait one (the same names with
# "-portrait"): the consent screen, the garage, the paint panel, track selection, the settings,
# the keys page, the controls help, a race on each of the seven tracks and the practice pad, a
# drift on the steering-wheel set, the pause screen and the finish screen. Every run starts from a
# fresh data dir. SHOTS="garage finish" takes only those runs.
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
only=${SHOTS:-}

# shot NAME "SEEDS" "ARGS" <<script: runs the script in a window of each shape; the script names
# its PNGs @OUT@/NAME@SUFFIX@.png, the suffix empty in landscape and "-portrait" in portrait.
shot() {
  local name=$1 seeds=$2 args=$3 body
  body=$(cat)
  if [ -n "$only" ] && [[ " $only " != *" $name "* ]]; then return; fi
  local shape size suffix dir
  for shape in landscape portrait; do
    if [ $shape = landscape ]; then size=1280x720; suffix=""; else size=720x1280; suffix="-portrait"; fi
    dir=$work/$name-$shape
    mkdir -p "$dir"
    printf '%s\n' "$body" | sed -e "s|@OUT@|$out|g" -e "s|@SUFFIX@|$suffix|g" >"$dir/run.script"
    # At the High level: Auto's scale follows the machine's load, and the pictures show the game
    # at its best.
    # shellcheck disable=SC2086
    "$drift" prefs --data-dir "$dir/data" Quality=2 $seeds >/dev/null || exit 2
    # shellcheck disable=SC2086
    if ! xvfb-run -a -s "-screen 0 1280x1280x24" "$drift" --data-dir "$dir/data" --size $size \
      --uncapped $args --script "$dir/run.script" 2>"$dir/log"; then
      echo "$name ($shape): the run failed"; tail -5 "$dir/log"; fails=1
    else
      echo "$name ($shape): done"
    fi
  done
}

shot consent "" "" <<'EOF'
until active ButtonPersonalized 5
frames 10
screenshot @OUT@/consent@SUFFIX@.png
EOF

shot garage "npa=1 SmokeCanvasInt=1 moneyAmount=60000 IsCar03Sold=1" "" <<'EOF'
until scene Menu 5
frames 30
tap ButtonViewCar3
frames 20
screenshot @OUT@/garage@SUFFIX@.png
tap ButtonViewCar8
frames 30
screenshot @OUT@/garage-locked@SUFFIX@.png
tap ButtonOpenPaints
frames 40
screenshot @OUT@/paint@SUFFIX@.png
tap ButtonCollapsePaint
frames 40
tap ButtonPlay
frames 10
screenshot @OUT@/tracks@SUFFIX@.png
EOF

shot settings "npa=1 SmokeCanvasInt=1" "--scene Menu" <<'EOF'
frames 2
tap ButtonSettings
frames 5
screenshot @OUT@/settings@SUFFIX@.png
tap ButtonRemapControls
frames 5
screenshot @OUT@/keys@SUFFIX@.png
tap ButtonCloseControlsRemap
frames 2
tap ButtonControlsHelp
frames 5
screenshot @OUT@/controls-help@SUFFIX@.png
EOF

# One race a track: the bot drives into its first seconds.
for t in 1 2 3 4 5 6 7 8; do
  shot "track$t" "levelActual=$((t - 1)) mobileControls=1 Smoke=1 ControlsHintShown=1 DriftGuideShown=1 npa=1" "--scene Race" <<EOF
frames 2
autodrive on
wait 9
screenshot @OUT@/track$t@SUFFIX@.png
EOF
done

shot race-arrows "levelActual=0 mobileControls=1 Smoke=1 ControlsHintShown=1" "--scene Race" <<'EOF'
frames 2
autodrive on
wait 14
screenshot @OUT@/race-arrows@SUFFIX@.png
tap ButtonPause
frames 5
screenshot @OUT@/pause@SUFFIX@.png
EOF

shot race-wheel "levelActual=3 CocheActivar=6 mobileControls=2 Smoke=1 ControlsHintShown=1" "--scene Race" <<'EOF'
frames 2
autodrive on
wait 12.3
screenshot @OUT@/race-wheel@SUFFIX@.png
EOF

shot finish "levelActual=0 mobileControls=1 Smoke=1 ControlsHintShown=1 GlobalDriftPoints=12000 moneyAmount=800" "--scene Race" <<'EOF'
frames 2
autodrive on
until active FinishCanvas 400
frames 30
screenshot @OUT@/finish@SUFFIX@.png
EOF

ls -l "$out"/*.png
exit $fails
