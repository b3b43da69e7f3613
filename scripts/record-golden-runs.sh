#!/usr/bin/env bash
# record-golden-runs.sh DRIFT: drives every golden run of tests/golden/runs.txt again with the given
# binary, replaces its NAME.dzr and writes the points and final state hash it now gives into the
# table. Run it on purpose, after a change meant to alter runs (physics, scoring, content):
#   scripts/record-golden-runs.sh build/drift
set -eu
drift=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
golden=$here/tests/golden
table=$golden/runs.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep '^#' "$table" >"$work/table"
while read -r name track car driver _; do
  case $name in '#'* | '') continue ;; esac
  dir=$work/$name
  "$drift" prefs --data-dir "$dir" levelActual=$((track - 1)) CocheActivar=$((car - 1)) \
    ControlsHintShown=1 Smoke=1 mobileControls=1 >/dev/null
  "$drift" --headless --data-dir "$dir" --scene Race --script "$golden/drive-$driver.script" \
    2>"$work/log" || { cat "$work/log"; echo "$name: the run did not finish"; exit 1; }
  file=$(ls "$dir"/replays/run-*.dzr | head -1)
  cp "$file" "$golden/$name.dzr"
  line=$("$drift" replay "$golden/$name.dzr" --headless --verify 2>/dev/null)
  points=$(sed -E 's/.* ([0-9]+) points.*/\1/' <<<"$line")
  state=$(sed -E 's/.*final state ([0-9a-f]+).*/\1/' <<<"$line")
  echo "$name $track $car $driver $points $state" >>"$work/table"
  echo "$name: $points points, final state $state"
done <"$table"
cp "$work/table" "$table"
