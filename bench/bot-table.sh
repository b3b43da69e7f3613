#!/usr/bin/env bash
# bot-table.sh DRIFT [JOBS]: the driving bot on every track x car from a fresh data dir each; prints
# one line per cell (track, car, finished or not, drift points) and a table of points. A benchmark
# of the bot's driving, not a test: compare tables before and after a change to the car physics.
set -u
drift=$1 jobs=${2:-4}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/run.script" <<'SCRIPT'
frames 2
autodrive on
until active FinishCanvas 400
SCRIPT
cell() {
  local t=$1 c=$2 dir="$tmp/t$1c$2"
  mkdir -p "$dir"
  "$drift" prefs --data-dir "$dir" levelActual=$t CocheActivar=$c Smoke=0 >/dev/null
  if "$drift" --headless --data-dir "$dir" --scene Race --script "$tmp/run.script" >/dev/null 2>"$dir/err"; then
    echo "$t $c finished $("$drift" prefs --data-dir "$dir" PuntosGanados)"
  else
    echo "$t $c FAILED 0"
  fi
}
export -f cell
export drift tmp
for t in 0 1 2 3 4 5 6; do for c in 0 1 2 3 4 5 6 7; do echo "$t $c"; done; done |
  xargs -P "$jobs" -n 2 bash -c 'cell "$0" "$1"' | sort -n -k1 -k2 >"$tmp/cells"
cat "$tmp/cells"
awk '{ p[$1, $2] = $4; if ($3 != "finished") bad++ }
END {
  printf "track |"; for (c = 0; c < 8; ++c) printf " car%d", c + 1; printf " | sum\n"
  for (t = 0; t < 7; ++t) {
    s = 0; printf "%5d |", t + 1
    for (c = 0; c < 8; ++c) { printf " %5d", p[t, c]; s += p[t, c] }
    printf " | %d\n", s
  }
  printf "not finished: %d\n", bad
}' "$tmp/cells"
