#!/usr/bin/env bash
# gles-screenshot.sh DRIFT [OPTION]: the whole game drawn through OpenGL ES 3.0 (as on a phone) by
# Mesa under Xvfb: from the menu into a race with the bot driving, then a screenshot. OPTION is
# --gles (the default) for a desktop build; a -DDRIFT_GLES=ON build is run with "" and must ask for
# ES by itself. Every shader has to
# compile and link for ES (a failure is logged as an error), the log names the ES context, and the
# picture is a drawn race, not one flat colour (a flat 1280x720 PNG is a few kB).
set -u
drift=$1
option=${2---gles}
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 0; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$drift" prefs --data-dir "$dir/data" npa=1 SmokeCanvasInt=1 ControlsHintShown=1 DriftGuideShown=1 Smoke=1 >/dev/null
cat >"$dir/run.script" <<SCRIPT
until scene Menu 5
frames 5
screenshot $dir/menu.png
tap ButtonPlay
tap ButtonTrack1
until scene Race 5
frames 2
expect active GameCanvas
autodrive on
wait 4
screenshot $dir/race.png
SCRIPT
fails=0
# shellcheck disable=SC2086
if ! xvfb-run -a -s "-screen 0 1280x720x24" "$drift" $option --uncapped --size 1280x720 \
  --data-dir "$dir/data" --script "$dir/run.script" 2>"$dir/log"; then
  echo "FAIL: the run failed"; fails=1
fi
cat "$dir/log"
grep -q '^drift: info: graphics: .*OpenGL ES 3' "$dir/log" || { echo "FAIL: no OpenGL ES 3 context in the log"; fails=1; }
if grep -E '^drift: (warn|error)' "$dir/log"; then echo "FAIL: warnings or errors above"; fails=1; fi
for shot in menu race; do
  size=$(stat -c %s "$dir/$shot.png" 2>/dev/null || echo 0)
  [ "$size" -gt 60000 ] || { echo "FAIL: $shot.png is $size bytes: nothing drawn"; fails=1; }
done
[ $fails -eq 0 ] && echo "gles: the game draws through OpenGL ES 3.0"
exit $fails
