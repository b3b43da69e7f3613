#!/usr/bin/env bash
# run-script.sh DRIFT SCRIPT: seeds a fresh data dir from the script's "# seed:" lines, runs the
# script headless (with the variables of its "# env:" lines) and checks the exit status against
# "# exit:" (default 0). Every run logs its ad requests to a file in the data dir; "# adlog:" lines
# check it after the run.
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
adlog=$dir/ad-requests.jsonl
# "# env: NAME=VALUE ..." sets variables for the run (a phone's insets, DRIFT_SAFE_INSETS=...).
envs=$(sed -n 's/^# env: //p' "$script" | tr '\n' ' ')
# shellcheck disable=SC2086
env $envs "$drift" --headless --data-dir "$dir" --ad-log "$adlog" --script "$script" $args
status=$?
if [ "$status" -ne "$want" ]; then
  echo "exit status $status, wanted $want"
  exit 1
fi
stored=$("$drift" prefs --data-dir "$dir")
echo "stored after the run:"; echo "$stored"
# "# post: EXPR" lines: integer expressions over stored keys (absent keys are 0), checked after the
# run, for relations a script cannot state (money grew by exactly points / 5).
fails=0
while IFS= read -r expr; do
  [ -z "$expr" ] && continue
  subst=$expr
  for key in $(grep -oE '[A-Za-z][A-Za-z0-9]*' <<<"$expr" | sort -u); do
    value=$(sed -n "s/^$key=//p" <<<"$stored")
    subst=$(sed -E "s/\b$key\b/(${value:-0})/g" <<<"$subst")
  done
  if (( subst )); then echo "post ok: $expr"; else echo "post FAILED: $expr  ($subst)"; fails=1; fi
done < <(sed -n 's/^# post: //p' "$script")
# "# adlog: N TEXT": the N-th ad request (one JSON line each) is exactly TEXT; "# adlog: count N":
# exactly N requests were made.
[ -f "$adlog" ] || : >"$adlog"
while IFS= read -r check; do
  [ -z "$check" ] && continue
  n=${check%% *} text=${check#* }
  if [ "$n" = count ]; then
    got=$(wc -l <"$adlog")
    if [ "$got" -eq "$text" ]; then echo "adlog ok: $got requests"; else echo "adlog FAILED: $got requests, wanted $text"; fails=1; fi
  else
    got=$(sed -n "${n}p" "$adlog")
    if [ "$got" = "$text" ]; then echo "adlog ok: $n $text"; else echo "adlog FAILED: request $n is \"$got\", wanted \"$text\""; fails=1; fi
  fi
done < <(sed -n 's/^# adlog: //p' "$script")
exit $fails
