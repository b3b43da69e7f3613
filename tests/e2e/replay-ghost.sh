#!/usr/bin/env bash
# replay-ghost.sh DRIFT: a finished run leaves its replay in replays/ of the data dir, the next race
# on that track shows GhostCar, the file passes --verify, "Watch replay" plays it without paying
# a second time, and with the ghost switched off the next race has none.
set -u
drift=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
"$drift" prefs --data-dir "$dir" levelActual=0 CocheActivar=0 ControlsHintShown=1 moneyAmount=0 || exit 1

cat >"$dir/finish.script" <<'SCRIPT'
expect scene Race
expect inactive GhostCar
frames 2
hold n 1
autodrive on
until active FinishCanvas 400
expect active ButtonWatchReplay
tap ButtonRestart
frames 2
expect active GhostCar
quit
SCRIPT
"$drift" --headless --data-dir "$dir" --scene Race --script "$dir/finish.script" || fail "finish run"
runs=("$dir"/replays/run-*-t0-c0.dzr)
[ -f "${runs[0]}" ] || fail "no run file in $dir/replays"
[ -f "$dir/replays/best-t0-c0.dzr" ] || fail "no best run for track 1, car 1"
# Private to the player, like saved progress.
[ "$(stat -c %a "$dir/replays")" = 700 ] || fail "replays/ has mode $(stat -c %a "$dir/replays")"
for f in "${runs[0]}" "$dir/replays/best-t0-c0.dzr"; do
  [ "$(stat -c %a "$f")" = 600 ] || fail "$f has mode $(stat -c %a "$f")"
done
"$drift" replay "${runs[0]}" --headless --verify || fail "--verify of ${runs[0]}"

# Watching the replay pays nothing: the balance stays what the run made it.
money=$("$drift" prefs --data-dir "$dir" moneyAmount)
cat >"$dir/watch.script" <<'SCRIPT'
frames 2
autodrive on
until active FinishCanvas 400
autodrive off
tap ButtonWatchReplay
frames 2
expect active ReplayCanvas
expect inactive GhostCar
until active FinishCanvas 400
SCRIPT
"$drift" --headless --data-dir "$dir" --scene Race --script "$dir/watch.script" || fail "watch run"
after=$("$drift" prefs --data-dir "$dir" moneyAmount)
points=$("$drift" prefs --data-dir "$dir" PuntosGanados)
[ "$after" -eq $((money + points / 5)) ] || fail "balance $after after the replay, wanted $money + $points / 5"

"$drift" prefs --data-dir "$dir" Ghost=0 || exit 1
cat >"$dir/off.script" <<'SCRIPT'
frames 2
expect inactive GhostCar
SCRIPT
"$drift" --headless --data-dir "$dir" --scene Race --script "$dir/off.script" || fail "ghost off"
echo "replay and ghost ok: ${runs[0]}"
