#!/usr/bin/env bash
# Bad usage, a bad script and a missing script each give exit 2 and one line naming the problem.
set -u
drift=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
expect2() {
  local what=$1; shift
  out=$("$@" 2>&1 >/dev/null); status=$?
  lines=$(printf '%s\n' "$out" | grep -c .)
  if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ]; then
    echo "FAIL: $what: status $status, $lines line(s): $out"; fails=1
  fi
}
printf 'frames 1\nwarp 9\n' > "$dir/bad.script"
expect2 "unknown option" "$drift" --frobnicate
expect2 "no display without --headless" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$drift" --data-dir "$dir"
# The line says how to get a window; --headless on its own would start a game nobody can see.
grep -q "xvfb-run" <<<"$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$drift" --data-dir "$dir" 2>&1)" ||
  { echo "FAIL: the no-display line does not say how to get a window"; fails=1; }
expect2 "bad size" "$drift" --size huge --headless
expect2 "missing script" "$drift" --headless --script "$dir/none.script"
expect2 "a folder as the script" "$drift" --headless --data-dir "$dir" --script "$dir"
printf 'frames 1\n' > "$dir/one.script"
expect2 "a trace that cannot be written" "$drift" --headless --data-dir "$dir" --trace "$dir/no/such/folder/t.csv" --script "$dir/one.script"
expect2 "an ad log that cannot be written" "$drift" --headless --data-dir "$dir" --ad-log "$dir/no/such/folder/ads.jsonl" --script "$dir/one.script"
expect2 "bad script line" "$drift" --headless --data-dir "$dir" --script "$dir/bad.script"
grep -q "line 2" <<<"$("$drift" --headless --data-dir "$dir" --script "$dir/bad.script" 2>&1)" ||
  { echo "FAIL: the bad line is not named"; fails=1; }
printf 'frames 1\nscreenshot shot.png\n' > "$dir/shot.script"
expect2 "screenshot without a window" "$drift" --headless --data-dir "$dir" --script "$dir/shot.script"
# A folder where a replay file should be: a sentence, not the stream library's exception.
expect2 "a folder as the replay" "$drift" replay "$dir"
grep -q "is a folder, not a file" <<<"$("$drift" replay "$dir" 2>&1)" ||
  { echo "FAIL: a folder given as the replay is not named as one"; fails=1; }
# A screenshot that cannot be written fails the run (exit 1) with one line besides the info lines.
if command -v xvfb-run >/dev/null; then
  printf 'frames 1\nscreenshot %s/no/such/folder/x.png\n' "$dir" > "$dir/badshot.script"
  out=$(xvfb-run -a -s "-screen 0 640x480x24" "$drift" --data-dir "$dir" --size 640x480 \
    --script "$dir/badshot.script" 2>&1 >/dev/null); status=$?
  lines=$(printf '%s\n' "$out" | grep -v ': info: ' | grep -c .)
  [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] ||
    { echo "FAIL: unwritable screenshot: status $status, $lines line(s): $out"; fails=1; }
fi
printf 'expect scene Nowhere\n' > "$dir/fail.script"
"$drift" --headless --data-dir "$dir" --script "$dir/fail.script" 2>/dev/null
[ $? -eq 1 ] || { echo "FAIL: a failed expectation must exit 1"; fails=1; }
[ $fails -eq 0 ] && echo "bad usage: all checks passed"
exit $fails
