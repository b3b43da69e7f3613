#!/usr/bin/env bash
# Resident memory over a long headless run: the bot races lap after lap of game time, restarting
# each race from its finish screen and every few races going back through the menu to the next
# track, so scene loads, restarts, tyre marks, smoke and the HUD all run many times over. The
# resident set is read from /proc when each race ends (game time, not wall time, sets the pace) and
# the run fails unless every reading after the first few races stays within the band around their
# median (default ±2 %).
#
# usage: bench/memory_soak.sh [BUILD_DIR]
#   GAME_MINUTES=30   game time to cover at least
#   SETTLE=3          races left out before the band is checked (first loads fill caches)
#   BAND=2            allowed spread, per cent either side of the median
set -u
build=${1:-build}
drift=$build/drift
[ -x "$drift" ] || { echo "no $drift: build first (or give the build directory)" >&2; exit 2; }
minutes=${GAME_MINUTES:-30}
settle=${SETTLE:-3}
band=${BAND:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A race lasts well under two minutes of game time; ten extra races cover a slow one.
races=$((minutes / 2 + 10))
"$drift" prefs --data-dir "$work/data" levelActual=0 CocheActivar=0 Smoke=1 SmokeCanvasInt=1 npa=0 \
  moneyAmount=0 $(for t in 2 3 4 5 6 7; do printf 'IsTrack0%dSold=1 ' "$t"; done) >/dev/null || exit 2
{
  echo "until scene Race 5"
  echo "frames 2"
  for ((i = 1; i <= races; i++)); do
    echo "autodrive on"
    echo "until active FinishCanvas 400"
    echo "log soak race $i done"
    if ((i % 4 == 0)); then
      # Through the menu to the next track: a full scene load both ways.
      echo "tap ButtonMenu"
      echo "until scene Menu 5"
      echo "frames 2"
      echo "tap ButtonPlay"
      echo "tap ButtonTrack$(((i / 4) % 7 + 1))"
      echo "until scene Race 5"
    else
      echo "tap ButtonRestart"
    fi
    echo "frames 2"
  done
} >"$work/soak.script"

echo "race rss_mb"
start=$(date +%s.%N)
# The game's log lines arrive as it runs; each race's line is when its resident set is read.
"$drift" --headless --data-dir "$work/data" --scene Race --ad-fill-ms -1 --stats \
  --script "$work/soak.script" 2>&1 >"$work/stats" |
  while IFS= read -r line; do
    case $line in
      *"soak race "*" done"*)
        n=$(sed 's/.*soak race \([0-9]*\) done.*/\1/' <<<"$line")
        pid=$(pgrep -n -f "$work/soak.script") || continue
        rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null)
        echo "$n $rss" >>"$work/rss"
        echo "$n $rss"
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
tail -n +"$((settle + 1))" "$work/rss" | awk '{ print $2 }' | sort -g >"$work/settled"
m=$(wc -l <"$work/settled")
awk -v m="$m" -v band="$band" -v game="$game" -v minutes="$minutes" -v wall="$wall" \
  -v races="$(wc -l <"$work/rss")" -v settle="$settle" '
  { v[NR] = $1 }
  END {
    if (game < minutes * 60) { printf "only %.0f s of game time (want %d min)\n", game, minutes; exit 1 }
    if (m < 5) { print "too few races after settling"; exit 1 }
    med = v[int((m + 1) / 2)]; lo = v[1]; hi = v[m]
    printf "%d races, %.0f s of game time in %s s wall; after race %d: median %.1f MB, min %.1f, max %.1f (%+.2f %% / %+.2f %%)\n",
      races, game, wall, settle, med, lo, hi, 100 * (lo - med) / med, 100 * (hi - med) / med
    if (100 * (hi - med) / med > band || 100 * (med - lo) / med > band) { print "FAIL: outside the band"; exit 1 }
    print "resident memory flat within the band"
  }' "$work/settled"
