#!/usr/bin/env bash
# hostile-files.sh DRIFT: files that are not regular files, given on the command line or found in
# the data dir, are refused at once with one line (a pipe used to block for ever, /dev/zero to eat
# memory, /dev/full to take an ad log silently); a settings file that is a pipe costs one warning
# and the game plays on.
set -u
drift=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
mkfifo "$dir/pipe"
printf 'frames 2\n' > "$dir/one.script"

# case | expected status | command...
refused() {
  local what=$1 want=$2; shift 2
  out=$(timeout 30 "$@" 2>&1 >/dev/null); status=$?
  lines=$(printf '%s\n' "$out" | grep -v ': info: ' | grep -c .)
  if [ "$status" -eq 124 ]; then
    echo "FAIL: $what: still running after 30 s"; fails=1
  elif [ "$status" -ne "$want" ] || [ "$lines" -ne 1 ]; then
    echo "FAIL: $what: status $status (wanted $want), $lines line(s): $out"; fails=1
  fi
}
refused "a pipe as the replay" 2 "$drift" replay "$dir/pipe"
refused "a device as the replay" 2 "$drift" replay /dev/zero
refused "a pipe as the save to import" 2 "$drift" save --data-dir "$dir/d1" import "$dir/pipe"
refused "a pipe as the script" 2 "$drift" --headless --data-dir "$dir/d2" --script "$dir/pipe"
refused "a pipe as the ad log" 2 "$drift" --headless --data-dir "$dir/d3" --ad-log "$dir/pipe" --script "$dir/one.script"
refused "/dev/full as the ad log" 2 "$drift" --headless --data-dir "$dir/d4" --ad-log /dev/full --script "$dir/one.script"
mkdir -p "$dir/d8" && mkfifo "$dir/d8/progress.db"
refused "a pipe as the saved progress" 2 "$drift" prefs --data-dir "$dir/d8"
refused "a pipe as the trace" 2 "$drift" --headless --data-dir "$dir/d5" --trace "$dir/pipe" --script "$dir/one.script"

# Settings files that are a pipe and a device: one warning each, defaults, exit 0.
mkdir -p "$dir/d6"
mkfifo "$dir/d6/controls.json"
ln -s /dev/zero "$dir/d6/touch-layout.json"
out=$(timeout 60 "$drift" --headless --data-dir "$dir/d6" --script "$dir/one.script" 2>&1); status=$?
warnings=$(printf '%s\n' "$out" | grep -c ': warning: ')
[ "$status" -eq 0 ] && [ "$warnings" -eq 2 ] ||
  { echo "FAIL: settings files that are not files: status $status, $warnings warning(s): $out"; fails=1; }

[ $fails -eq 0 ] && echo "hostile files: all checks passed"
exit $fails
