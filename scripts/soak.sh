#!/usr/bin/env bash
# soak.sh DRIFT [GAME_MINUTES]: one headless run of the game that goes round menu -> race (the bot
# drives) -> finish -> race again or menu, for at least GAME_MINUTES of game time (default 30). A
# pass is eight races, cars 1 to 8 each once and every track at least once (the pairs shift by one
# track each pass). Interstitials fill quickly (--ad-fill-ms) and are closed whenever one shows.
# Resident memory is read while the menu idles before each race. A single reading swings by up to
# a tenth from race to race (where the allocator's heap ends, which scene was built last), so
# passes are compared, not readings: the run fails when the median reading of the last pass is
# more than 5 % above that of the reference pass (less is no leak): the second pass, or the middle
# one of a run of more than four passes (the first pass loads every track and car once and warms
# up, and the heap of a long run settles for longer), when the log holds a warning or an error, or when any step of the script fails. At
# least three passes are run.
#
#   scripts/soak.sh build/drift 60   the long soak (about a minute of wall time on one free core)
#   SOAK_CURVE=FILE  also write the memory curve (race, RSS MB) to FILE
#   SOAK_KEEP=DIR    keep the data dir, script and log in DIR
#   SOAK_PASSES=N    run at least N passes (default 3)
#   SOAK_TOLERANCE=P the growth allowed, in percent (default 5)
#   SOAK_MEMORY_CHECK=0  read the memory but do not judge it (a sanitizer's allocator holds freed
#                    memory back on purpose, so its resident size says nothing about leaks)
set -u
drift=$(realpath "$1")
minutes=${2:-30}
work=${SOAK_KEEP:-$(mktemp -d)}
mkdir -p "$work"
[ -n "${SOAK_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
data=$work/data
script=$work/soak.script
log=$work/log

# A race takes about this much game time on average, the menu idle and the second start included
# (the races are the same on every run); the run checks the game time it really had.
race_floor_s=115
pass=8
races=$(((minutes * 60 + race_floor_s - 1) / race_floor_s))
passes=${SOAK_PASSES:-3}
[ "$races" -ge $((passes * pass)) ] || races=$((passes * pass))
# The menu idles this long before each race, and longer after a whole pass, where the memory that
# the check compares is read (a busy machine may be slow to read the memory in a short idle).
race_idle_s=20
pass_idle_s=120

# Every track and car owned, the consent and smoke questions answered, the counter at zero.
seeds="npa=1 SmokeCanvasInt=1 Smoke=1 ContadorIntersticial=0 ControlsHintShown=1"
for n in 2 3 4 5 6 7; do seeds="$seeds IsTrack0${n}Sold=1"; done
for n in 2 3 4 5 6 7 8; do seeds="$seeds IsCar0${n}Sold=1"; done
# shellcheck disable=SC2086
"$drift" prefs --data-dir "$data" $seeds >/dev/null || { echo "soak: seeding failed"; exit 2; }

# The script is written out in full (scripts have no loops). The interstitial counter is followed
# here as the game keeps it, so the script knows which action brings up an ad: every third one of
# finish, race again and exit to the menu.
counter=0
counted() {
  if [ $counter -lt 2 ]; then counter=$((counter + 1)); return; fi
  counter=0
  cat <<EOF
until active InterstitialAd 2
until active ButtonCloseAd 5
tap ButtonCloseAd
frames 2
expect inactive InterstitialAd
EOF
}
# More than a pipe holds (64 KiB): after "sample N" the game cannot go on until the wrapper has
# read the sample line and most of this, so the memory is always read in the menu, however slow
# the machine.
padding=$(printf 'log soak padding %01000d\n' $(seq 72))
sample() {
  # The wrapper reads the memory right after the first line, while the menu idles.
  local idle=$race_idle_s
  (($1 % pass == 0)) && idle=$pass_idle_s
  printf 'log soak sample %d\n%s\nwait %d\nlog soak sampled %d\n' "$1" "$padding" "$idle" "$1"
}
{
  echo "until scene Menu 5"
  for ((i = 0; i < races; ++i)); do
    car=$((i % pass + 1)) track=$((i % 7 + 1))
    sample "$i"
    cat <<EOF
tap ButtonViewCar$car
frames 1
tap ButtonSelectCar$car
expect pref CocheActivar == $((car - 1))
tap ButtonPlay
tap ButtonTrack$track
until scene Race 5
frames 2
expect active Car0$car
autodrive on
until active FinishCanvas 400
EOF
    counted
    if ((i % 2)); then
      # Race again, drive a little, then leave through the pause screen.
      echo "tap ButtonRestart"
      counted
      printf 'until active GameCanvas 5\nautodrive on\nwait 15\ntap ButtonPause\ntap ButtonExitLevel\n'
    else
      echo "tap ButtonMenu"
    fi
    counted
    printf 'until scene Menu 5\nuntil active MainMenuCanvas 5\n'
  done
  sample "$races"
} >"$script"

# Memory while the menu idles: at "sample N" the game is stopped (SIGSTOP) and its resident memory
# read; the sample counts only when "sampled N" had not been written by then (the padding above
# sees to that on any ordinary pipe).
mkfifo "$work/err"
"$drift" --headless --data-dir "$data" --ad-fill-ms 100 --stats --script "$script" \
  >"$work/stats" 2>"$work/err" &
pid=$!
exec 3<"$work/err"
declare -a rss
: >"$log"
while IFS= read -r line <&3; do
  case $line in "soak padding "*) continue ;; esac
  echo "$line" >>"$log"
  case $line in
    "soak sample "*)
      n=${line#soak sample }
      kill -STOP "$pid"
      kb=$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")
      [ -z "${SOAK_SMAPS:-}" ] || cp "/proc/$pid/smaps" "$SOAK_SMAPS.$n"
      late=0
      while IFS= read -r -t 0.05 more <&3; do
        case $more in "soak padding "*) continue ;; esac
        echo "$more" >>"$log"
        [ "$more" = "soak sampled $n" ] && late=1
      done
      kill -CONT "$pid"
      if [ $late = 1 ]; then
        echo "soak: memory sample $n was read after the idle time; skipped"
      else
        rss[n]=$kb
      fi
      ;;
  esac
done
exec 3<&-
wait "$pid"
status=$?

fails=0
if [ $status -ne 0 ]; then
  echo "soak: the run ended with status $status"
  tail -20 "$log"
  fails=1
fi
if grep -E '^drift: (warn|error)' "$log"; then
  echo "soak: the log above holds warnings or errors"
  fails=1
fi
stats=$(cat "$work/stats")
game_s=$(sed -n 's/.*"game_seconds":\([0-9.]*\).*/\1/p' <<<"$stats")
wall_s=$(sed -n 's/.*"wall_seconds":\([0-9.]*\).*/\1/p' <<<"$stats")
peak=$(sed -n 's/.*"peak_rss_mb":\([0-9.]*\).*/\1/p' <<<"$stats")
ads=$(grep -c "tap ButtonCloseAd" "$script")
echo "soak: $races races, $ads interstitials closed, ${game_s:-?} game seconds in ${wall_s:-?} wall seconds, peak ${peak:-?} MB"
if [ -n "$game_s" ] && awk -v g="$game_s" -v m="$minutes" 'BEGIN { exit !(g < m * 60) }'; then
  echo "soak: only $game_s game seconds, wanted $((minutes * 60)): lower race_floor_s in $0"
  fails=1
fi

# The curve: memory after each race.
[ -n "${SOAK_CURVE:-}" ] && : >"$SOAK_CURVE"
echo "race  rss_mb"
for ((k = 0; k <= races; ++k)); do
  [ -n "${rss[k]:-}" ] || continue
  mb=$(awk -v kb="${rss[k]}" 'BEGIN { printf "%.1f", kb / 1024 }')
  printf '%4d  %6s\n' "$k" "$mb"
  [ -n "${SOAK_CURVE:-}" ] && echo "$k $mb" >>"$SOAK_CURVE"
done
# Median of the readings taken after races FROM+1 .. TO (those that were read).
median_after() {
  local k
  for ((k = $1 + 1; k <= $2; ++k)); do [ -n "${rss[k]:-}" ] && echo "${rss[k]}"; done |
    sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'
}
# The reference pass: the second in a short run; in a long one the middle pass, since the heap
# of a run of hours is still settling in its second pass, which made a flat run look like a leak
# (a leak still shows as growth over the second half of the run).
passes_run=$((races / pass))
ref=$(((passes_run + 1) / 2))
[ "$ref" -ge 2 ] || ref=2
first=$(median_after $(((ref - 1) * pass)) $((ref * pass))) last=$(median_after $((races - pass)) "$races")
if [ "${SOAK_MEMORY_CHECK:-1}" = 0 ]; then
  echo "soak: the memory is not judged in this run (SOAK_MEMORY_CHECK=0)"
elif [ "$races" -lt $((3 * pass)) ]; then
  echo "soak: the memory is judged over three passes or more; this run had $((races / pass))"
  fails=1
elif [ -z "$first" ] || [ -z "$last" ]; then
  echo "soak: no memory was read in the second or the last pass"
  fails=1
elif awk -v a="$first" -v b="$last" -v p="${SOAK_TOLERANCE:-5}" 'BEGIN { exit !((b - a) / a > p / 100) }'; then
  echo "soak: resident memory went from $((first / 1024)) MB in pass $ref to $((last / 1024)) MB in the last (medians)"
  fails=1
else
  awk -v a="$first" -v b="$last" \
    -v r="$ref" 'BEGIN { printf "soak: memory in the last pass is %+.1f %% off pass %d (medians %.1f and %.1f MB)\n", 100 * (b - a) / a, r, a / 1024, b / 1024 }'
fi
[ $fails -eq 0 ] && echo "soak: passed"
exit $fails
