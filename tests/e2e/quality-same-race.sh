#!/usr/bin/env bash
# The quality level changes only the picture: the bot's race in a window is the same frame for
# frame (the per-frame trace byte for byte) at High, Low and Auto, and --stats names the level and
# the scale each drew at. Skips without xvfb-run.
set -u
drift=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 0; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'frames 2\nautodrive on\nframes 480\n' >"$dir/run.script"
fails=0
for level in 2:High:1.000 0:Low:0.500 3:Auto:; do
  IFS=: read -r value name scale <<<"$level"
  "$drift" prefs --data-dir "$dir/data$value" levelActual=3 Quality="$value" ControlsHintShown=1 \
    >/dev/null || exit 1
  if ! out=$(xvfb-run -a -s "-screen 0 640x360x24" "$drift" --data-dir "$dir/data$value" \
      --scene Race --size 640x360 --uncapped --stats --trace "$dir/trace$value.csv" \
      --script "$dir/run.script" 2>"$dir/log$value"); then
    echo "FAIL: the $name run failed"; cat "$dir/log$value"; fails=1; continue
  fi
  grep -q "\"quality\":\"$name\"" <<<"$out" || { echo "FAIL: $name not reported: $out"; fails=1; }
  if [ -n "$scale" ]; then
    grep -q "\"render_scale_mean\":$scale,\"render_scale_min\":$scale" <<<"$out" ||
      { echo "FAIL: $name did not draw at $scale: $out"; fails=1; }
  fi
done
lines=$(wc -l <"$dir/trace2.csv" 2>/dev/null || echo 0)
[ "$lines" -gt 400 ] || { echo "FAIL: the High run traced $lines lines"; fails=1; }
for value in 0 3; do
  cmp -s "$dir/trace2.csv" "$dir/trace$value.csv" ||
    { echo "FAIL: the race at level $value differs from High's:"; diff "$dir/trace2.csv" "$dir/trace$value.csv" | head -4; fails=1; }
done
[ $fails -eq 0 ] && echo "the race is the same at every level"
exit $fails
