#!/usr/bin/env bash
# settings-not-saved.sh DRIFT SCRIPT: runs the script while another copy of the game holds the data
# dir (its lock is an flock on the directory, held here by flock(1)), then checks that neither
# settings file was written and that the menu says progress is not being saved; then finishes a
# race the same way (the finish screen says it too) and checks that no run was saved beside the
# other copy's (its run list, rotation and best runs are that copy's).
set -u
drift=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$drift" prefs --data-dir "$dir" npa=0 SmokeCanvasInt=1 || exit 1
flock -n "$dir" "$drift" --headless --data-dir "$dir" --script "$script" || exit 1
for f in controls.json touch-layout.json; do
  [ ! -e "$dir/$f" ] || { echo "a second copy of the game wrote $f"; exit 1; }
done
"$drift" prefs --data-dir "$dir" levelActual=0 CocheActivar=0 ControlsHintShown=1 || exit 1
cat >"$dir/finish.script" <<'SCRIPT'
expect scene Race
frames 2
autodrive on
until active FinishCanvas 400
frames 1
expect active ButtonWatchReplay
expect text TextSaveNotice Progress is not being saved: the game is open twice
SCRIPT
flock -n "$dir" "$drift" --headless --data-dir "$dir" --scene Race --script "$dir/finish.script" ||
  exit 1
[ ! -e "$dir/replays" ] || { echo "a second copy of the game saved runs: $(ls "$dir/replays")"; exit 1; }
echo "settings and runs not saved by a second copy: all checks passed"
