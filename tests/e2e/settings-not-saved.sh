#!/usr/bin/env bash
# settings-not-saved.sh DRIFT SCRIPT: runs the script while another copy of the game holds the data
# dir (its lock is an flock on the directory, held here by flock(1)), then checks that neither
# settings file was written.
set -u
drift=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$drift" prefs --data-dir "$dir" npa=0 SmokeCanvasInt=1 || exit 1
flock -n "$dir" "$drift" --headless --data-dir "$dir" --script "$script" || exit 1
for f in controls.json touch-layout.json; do
  [ ! -e "$dir/$f" ] || { echo "a second copy of the game wrote $f"; exit 1; }
done
echo "settings not saved by a second copy: all checks passed"
