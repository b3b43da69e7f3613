#!/usr/bin/env bash
# run-script.sh DRIFT SCRIPT: seeds a fresh data dir from the script's "# seed:" lines, runs the
# script headless and checks the exit status against "# exit:" (default 0).
set -u
drift=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
seeds=$(sed -n 's/^# seed: //p' "$script" | tr '\n' ' ')
if [ -n "$seeds" ]; then
  # shellcheck disable=SC2086
  "$drift" prefs --data-dir "$dir" $seeds || { echo "seeding failed: $seeds"; exit 1; }
fi
args=$(sed -n 's/^# args: //p' "$script" | tr '\n' ' ')
want=$(sed -n 's/^# exit: //p' "$script" | head -1)
want=${want:-0}
# shellcheck disable=SC2086
"$drift" --headless --data-dir "$dir" --script "$script" $args
status=$?
if [ "$status" -ne "$want" ]; then
  echo "exit status $status, wanted $want"
  exit 1
fi
echo "stored after the run:"; "$drift" prefs --data-dir "$dir"
exit 0
