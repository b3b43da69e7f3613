#!/usr/bin/env bash
# Resident memory over a long headless run: the bot races every track in turn, twice each (the
# second time by restarting from the finish screen), going back through the menu to the next track,
# so scene loads, restarts, tyre marks, smoke and the HUD all run many times over. The resident set
# and its peak so far are read from /proc when each race ends (game time, not wall time, sets the
# pace). The resident set differs from track to track, so the check is on the peak: after the first
# two rounds of the seven tracks (every scene has been built once on a fresh heap and once on the
# leftovers of the others) it may not rise by more than the band (default 2 %) over the later
# rounds, which must cover the game time asked for. Something that leaks a little every race or
# every load raises the peak round after round.
#
# usage: bench/memory_soak.sh [BUILD_DIR]
#   GAME_MINUTES=30   game time the checked rounds cover at least
#   BAND=2            allowed spread, per cent either side of the median
set -u
build=${1:-build}
drift=$build/drift
[ -x "$drift" ] || { echo "no $drift: build first (or give the build directory)" >&2; exit 2; }
minutes=${GAME_MINUTES:-30}
band=${BAND:-2}
per_track=2
round=$((7 * per_track))
settle=$((2 * round))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A round of the seven tracks takes over 15 minutes of game time: the two settling rounds and
# enough rounds after them to cover the minutes asked for.
rounds=$(((minutes + 14) / 15 + 2))
races=$((rounds * round))
"$drift" prefs --data-dir "$work/data" levelActual=0 CocheActivar=0 Smoke=1 SmokeCanvasInt=1 npa=0 \
  moneyAmount=0 $(for t in 2 3 4 5 6 7; do printf 'IsTrack0%dSold=1 ' "$t"; done) >/dev/null || exit 2
{
  echo "until scene Race 5"
  echo "frames 2"
  for ((i = 1; i <= races; i++)); do
    echo "autodrive on"
    echo "until active FinishCanvas 400"
    echo "log soak race $i done"
    if ((i % per_track == 0)); then
      # Through the menu to the next track: a full scene load both ways.
      echo "tap ButtonMenu"
      echo "until scene Menu 5"
      echo "frames 2"
      echo "tap ButtonPlay"
      echo "tap ButtonTrack$(((i / per_track) % 7 + 1))"
      echo "until scene Race 5"
    else
      echo "tap ButtonRestart"
    fi
    echo "frames 2"
  done
} >"$work/soak.script"

echo "race rss_mb peak_mb"
start=$(date +%s.%N)
# The game's log lines arrive as it runs; each race's line is when its resident set is read.
"$drift" --headless --data-dir "$work/data" --scene Race --ad-fill-ms -1 --stats \
  --script "$work/soak.script" 2>&1 >"$work/stats" |
  while IFS= read -r line; do
    case $line in
      *"soak race "*" done"*)
        n=$(sed 's/.*soak race \([0-9]*\) done.*/\1/' <<<"$line")
        pid=$(pgrep -n -f "$work/soak.script") || continue
        read -r rss peak < <(awk '/^VmRSS/ { r = $2 } /^VmHWM/ { h = $2 }
          END { printf "%.1f %.1f\n", r / 1024, h / 1024 }' "/proc/$pid/status" 2>/dev/null)
        echo "$n $rss $peak" >>"$work/rss"
        echo "$n $rss $peak"
        ;;
      *rror*) echo "$line" >&2 ;;
    esac
  done
status=${PIPESTATUS[0]}
wall=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.0f", e - s }')
if [ "$status" != 0 ]; then
  echo "the run failed (exit $status)" >&2
  exit 1
fi
game=$(sed -n 's/.*"game_seconds":\([0-9.]*\).*/\1/p' "$work/stats")
[ -s "$work/rss" ] || { echo "no resident-set readings" >&2; exit 1; }
awk -v band="$band" -v game="$game" -v minutes="$minutes" -v wall="$wall" -v settle="$settle" \
  -v rounds="$rounds" '
  { n++; rss[n] = $2; peak[n] = $3 }
  END {
    # Every round races the same tracks, so the checked rounds hold their share of the game time.
    checked = game * (rounds - 2) / rounds
    if (checked < minutes * 60) { printf "only %.0f s of game time checked (want %d min)\n", checked, minutes; exit 1 }
    if (n <= settle) { print "the settling rounds did not finish"; exit 1 }
    lo = hi = rss[settle + 1]
    for (i = settle + 1; i <= n; i++) { if (rss[i] < lo) lo = rss[i]; if (rss[i] > hi) hi = rss[i] }
    rise = 100 * (peak[n] - peak[settle]) / peak[settle]
    printf "%d races (%d rounds of the seven tracks), %.0f s of game time in %s s wall\n", n, rounds, game, wall
    printf "later rounds (about %.0f s of game time): resident %.1f-%.1f MB; peak %.1f MB after two rounds, %.1f MB at the end (%+.2f %%)\n",
      checked, lo, hi, peak[settle], peak[n], rise
    if (rise > band) { print "FAIL: the peak grew by more than the band"; exit 1 }
    print "resident memory flat: the peak stayed within the band"
  }' "$work/rss"
