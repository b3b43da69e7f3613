#!/usr/bin/env bash
# performance-report.sh [BUILD_DIR] [OUT]: measures the game and writes the performance report
# (default docs/performance.md of the source tree): the machine, every benchmark of BUILD_DIR/bench,
# the run statistics (--stats) of the bot driving each track headless and in a window, start-up
# and scene load times. Anyone can run it on a built tree; it takes about ten minutes.
#
#   scripts/performance-report.sh build
#   CPUS=10-14          cores every run is pinned to (default: none, all cores)
#   LP_NUM_THREADS=5    the software rasterizer's threads (default: Mesa's choice)
#   TRACKS="1 4"        tracks to measure (default all seven)
#   WINDOW_FRAMES=900   frames of each window run
#   BENCH=0             leave the benchmarks out
#   SOAK_MINUTES=60     game minutes of the soak run (0 leaves it out)
#   QUALITY=High        the quality level of the window runs (Low, Medium, High or Auto)
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-build}")
out=${2:-$here/docs/performance.md}
drift=$build/drift
[ -x "$drift" ] || { echo "no $drift: build first (or give the build directory)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (Debian package xvfb)" >&2; exit 2; }
tracks=${TRACKS:-"1 2 3 4 5 6 7"}
quality=${QUALITY:-High}
case "${quality,,}" in
  low) quality_value=0 ;; medium) quality_value=1 ;; high) quality_value=2 ;; auto) quality_value=3 ;;
  *) echo "QUALITY=$quality: Low, Medium, High or Auto" >&2; exit 2 ;;
esac
window_frames=${WINDOW_FRAMES:-900}
pin=()
[ -n "${CPUS:-}" ] && pin=(taskset -c "$CPUS")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
report=$work/report.md
fails=0

json() { sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p" <<<"$1"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) printf "%.3f", v[int((NR + 1) / 2)] }'; }
# A fresh data dir holding track T (1-7), the starter car and the first-race hint already seen.
data_for() {
  local dir=$work/data-$1-$RANDOM
  "$drift" prefs --data-dir "$dir" levelActual=$(($1 - 1)) CocheActivar=0 ControlsHintShown=1 DriftGuideShown=1 \
    Smoke=1 npa=1 SmokeCanvasInt=1 Quality="$quality_value" >/dev/null || exit 2
  echo "$dir"
}
windowed() { xvfb-run -a -s "-screen 0 1280x720x24" "${pin[@]}" "$@"; }

# --- the machine --------------------------------------------------------------------------------
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
mem=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
os=$(. /etc/os-release 2>/dev/null && echo "$PRETTY_NAME")
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
compiler_version=$("$compiler" --version 2>/dev/null | head -1)
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
commit=$(git -C "$here" rev-parse --short HEAD 2>/dev/null)
dirty=$(git -C "$here" status --porcelain --untracked-files=no 2>/dev/null | grep -q . && echo " (with local changes)")
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# --- headless runs: the bot drives each track from the grid to the finish ------------------------
printf 'frames 2\nautodrive on\nuntil active FinishCanvas 400\n' >"$work/race.script"
headless_rows=""
for t in $tracks; do
  dir=$(data_for "$t")
  line=$("${pin[@]}" "$drift" --headless --data-dir "$dir" --scene Race --stats --script "$work/race.script" \
    2>"$work/headless$t.log") || { echo "track $t: the headless run failed"; cat "$work/headless$t.log"; fails=1; continue; }
  game=$(json "$line" game_seconds) wall=$(json "$line" wall_seconds)
  headless_rows+=$(printf '| %s | %s | %s | %s | %s | %.0f | %s |' "$t" "$(json "$line" frames)" \
    "$game" "$(json "$line" frame_ms_p50)" "$(json "$line" frame_ms_p99)" \
    "$(awk -v g="$game" -v w="$wall" 'BEGIN { print g / w }')" "$(json "$line" peak_rss_mb)")$'\n'
done

# --- window runs: 1280x720 under Xvfb, the bot driving, every frame as fast as it goes -----------
printf 'frames 2\nautodrive on\nframes %d\n' "$window_frames" >"$work/window.script"
window_rows=""
graphics=""
for t in $tracks; do
  dir=$(data_for "$t")
  line=$(windowed "$drift" --data-dir "$dir" --scene Race --size 1280x720 --uncapped --stats \
    --script "$work/window.script" 2>"$work/window$t.log") ||
    { echo "track $t: the window run failed"; cat "$work/window$t.log"; fails=1; continue; }
  [ -n "$graphics" ] || graphics=$(sed -n 's/^drift: info: graphics: //p' "$work/window$t.log")
  game=$(json "$line" game_seconds) wall=$(json "$line" wall_seconds)
  window_rows+=$(printf '| %s | %s | %s | %s | %s | %s | %s | %.1f | %s |' "$t" "$(json "$line" frames)" \
    "$(json "$line" frame_ms_p50)" "$(json "$line" frame_ms_p99)" "$(json "$line" frame_wall_ms_p50)" \
    "$(json "$line" frame_wall_ms_p99)" "$(json "$line" frame_wall_ms_max)" \
    "$(awk -v g="$game" -v w="$wall" 'BEGIN { print g / w }')" "$(json "$line" peak_rss_mb)")$'\n'
done

# --- start-up and scene loads: process start to the first frame of a scene, median of three -----
printf 'frames 1\n' >"$work/one.script"
startup() {  # mode (headless|window) scene [track]
  local mode=$1 scene=$2 t=${3:-1} runs=() dir line
  for _ in 1 2 3 4 5; do
    dir=$(data_for "$t")
    if [ "$mode" = headless ]; then
      line=$("${pin[@]}" "$drift" --headless --data-dir "$dir" --scene "$scene" --stats \
        --script "$work/one.script" 2>/dev/null)
    else
      line=$(windowed "$drift" --data-dir "$dir" --scene "$scene" --size 1280x720 --stats \
        --script "$work/one.script" 2>/dev/null)
    fi
    runs+=("$(json "$line" startup_seconds)")
  done
  printf '%s\n' "${runs[@]}" | median
}
startup_rows=""
base_headless=$(startup headless Start) base_window=$(startup window Start)
startup_rows+="| Start (the game's first scene) | $base_headless | $base_window | | |"$'\n'
scene_row() {  # label scene [track]
  local h w
  h=$(startup headless "$2" "${3:-1}") w=$(startup window "$2" "${3:-1}")
  startup_rows+=$(printf '| %s | %s | %s | %.3f | %.3f |' "$1" "$h" "$w" \
    "$(awk -v a="$h" -v b="$base_headless" 'BEGIN { print a - b }')" \
    "$(awk -v a="$w" -v b="$base_window" 'BEGIN { print a - b }')")$'\n'
}
scene_row "Menu" Menu
for t in $tracks; do scene_row "Race, track $t" Race "$t"; done

# --- benchmarks ---------------------------------------------------------------------------------
bench_rows=""
if [ "${BENCH:-1}" != 0 ]; then
  for b in "$build"/bench/bench_*; do
    [ -x "$b" ] || continue
    name=$(basename "$b")
    # The render benchmarks draw into a window.
    run=("${pin[@]}" "$b")
    [[ $name == *render* ]] && run=(xvfb-run -a -s "-screen 0 1280x720x24" "${pin[@]}" "$b")
    if ! "${run[@]}" --benchmark_format=csv >"$work/$name.csv" 2>"$work/$name.err"; then
      echo "$name failed"; tail -5 "$work/$name.err"; fails=1; continue
    fi
    # name,iterations,real_time,cpu_time,time_unit,...,error_occurred,error_message; a benchmark
    # that could not do its work says so in the last two columns.
    if grep -q ',true,' "$work/$name.csv"; then
      echo "$name: a benchmark failed"; grep ',true,' "$work/$name.csv"; fails=1
    fi
    bench_rows+=$(awk -F, -v prog="$name" 'function num(v) { return v >= 100 ? sprintf("%.0f", v) : sprintf("%.3g", v) }
      /^"/ && $9 != "true" {
        n = $1; gsub(/"/, "", n); printf "| %s | %s | %s %s | %s %s |\n", prog, n, num($3), $5, num($4), $5 }' \
      "$work/$name.csv")$'\n'
  done
fi
# --- the soak: memory over an hour of play in one process --------------------------------------
soak_minutes=${SOAK_MINUTES:-60}
soak_section=""
if [ "$soak_minutes" != 0 ]; then
  SOAK_CURVE=$work/curve "${pin[@]}" "$here/scripts/soak.sh" "$drift" "$soak_minutes" >"$work/soak.out" 2>&1 ||
    { echo "the soak failed"; tail -20 "$work/soak.out"; fails=1; }
  summary=$(grep '^soak: ' "$work/soak.out" | sed 's/^soak: //' | sed 's/$/  /')
  # Every reading, eight races (a pass) to a row.
  curve=$(awk '{ v[$1] = $2; if ($1 > n) n = $1 }
    END { for (p = 0; p * 8 < n; ++p) { printf "| %d | %d-%d |", p + 1, p * 8 + 1, p * 8 + 8
            for (k = p * 8 + 1; k <= p * 8 + 8; ++k) printf " %s", (k in v ? v[k] : "-"); printf " |\n" } }' \
    "$work/curve" 2>/dev/null)
  soak_section="## Soak

\`scripts/soak.sh build/drift $soak_minutes\`: one headless process going menu → race (the bot
drives) → finish → race again or menu, cars 1 to 8 over all seven tracks in passes of eight races,
the interstitial filling and being closed every third counted action. Resident memory is read
while the menu idles before each race; the run fails when the median reading of the last pass is
more than 5 % above that of the second (the first loads every track and car once), or on any
warning or error in the log.

$summary

| pass | races | resident memory MB after each race |
|---|---|---|
$curve
"
fi
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# --- the report ---------------------------------------------------------------------------------
{
  cat <<EOF
# Performance

Written by \`scripts/performance-report.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'); run it again for
figures of your own machine (it overwrites this file). Times in milliseconds unless marked.

## Quality levels

Settings → Display → Picture quality (stored as the key \`Quality\`, see
[automation.md](automation.md)); Auto is the default. A level only changes how the frame is drawn:
nothing the game simulates reads it, so races and replays are the same at every level. The UI is
always drawn at the window's own size after the 3D view, so text and buttons stay sharp.

| | Low | Medium | High | Auto |
|---|---|---|---|---|
| 3D render scale (of the window's width and height) | 0.5 | 0.75 | 1.0 | 0.5 to 1.0, in steps of 1/8 |
| upscale to the window | filtered | edges smoothed on the smaller picture, then filtered | none | as Medium below 1.0 |
| edge smoothing (multisampling on a GPU that offers it) | off | on | on | on |
| soft smoke (fades into walls and ground) | off | on | on | on |
| headlight pools on the road | off | on | on | on |
| far detail: distance at which scenery switches to its coarser meshes | half | three quarters | full | full |
| blob shadows of cars and props | to 40 m | to 100 m | any distance | any distance |

Nothing is cut at any level: hills and cliffs stay on the horizon, only drawn coarser sooner.
Shadows fade out over the last fifth of their distance, and a mesh changes to its coarser stand-in
only 6 m past the switch distance (and back 6 m inside it), so neither pops.

Auto measures every whole frame (less the pacer's sleep) against the frame budget, 16.7 ms at 60
frames a second (33.3 ms at 30), and decides once per 20 frames on the slow end of them (their 90th
percentile): over 90 % of the budget it lowers the scale a step at once (two when over 150 %); it
raises it a step only after three windows in a row in which the frame, costed as if it all grew
with the pixels, would still be under 75 % of the budget at the next step. The gap between the two
keeps it from hunting. Frames over 250 ms (scene loads) are left out. With vsync on, a swap that
waits for the display counts as frame time, so Auto reads a display-bound frame as a full one and
does not raise the scale past it.

\`--stats\` reports the level (\`quality\`) and the mean and lowest scale of the run
(\`render_scale_mean\`, \`render_scale_min\`); \`bench/frame_wall.sh\` measures every level. The
developer switches (\`DRIFT_AA\`, \`DRIFT_SOFT_SMOKE\`, \`DRIFT_HEADLIGHT_POOLS\`) still switch an effect
off at every level.

## Machine

| | |
|---|---|
| processor | ${cpu:-unknown}, $(nproc) cores available |
| memory | $mem |
| system | ${os:-unknown}, Linux $(uname -r) |
| graphics (window runs) | ${graphics:-unknown} under Xvfb, LP_NUM_THREADS=${LP_NUM_THREADS:-unset} |
| runs pinned to cores | ${CPUS:-none (all cores)} |
| build | $build_type, $compiler_version, commit ${commit:-unknown}$dirty |
| load average before / after | $load_before / $load_after |

The machine may be shared: the load average says how busy it was while the figures were taken.

## Headless runs

\`drift --headless --scene Race --stats\`, the driving bot from the grid to the finish, each frame
1/60 s of game time as fast as it goes (no window, no GPU; the figures are the game's own CPU cost:
input, physics, game, UI layout). "game s / wall s" is how many seconds of play one second of the
run covers.

| track | frames | game s | frame p50 | frame p99 | game s / wall s | peak memory MB |
|---|---|---|---|---|---|---|
${headless_rows}
## Window runs

\`drift --scene Race --size 1280x720 --uncapped --stats\` under Xvfb with the bot driving,
$window_frames frames a track, at the $quality level. "CPU" is the time of a frame up to presenting it, "wall" the whole
frame including the swap (Mesa's software rasterizer draws inside the swap).

| track | frames | CPU p50 | CPU p99 | wall p50 | wall p99 | wall max | game s / wall s | peak memory MB |
|---|---|---|---|---|---|---|---|---|
${window_rows}
## Start-up and scene loads

Seconds from the process start to the first frame of the scene given by \`--scene\` (median of
five runs from a fresh data dir). The start scene is nearly empty, so the time of another scene
less the start scene's is the time that scene takes to build (the window figure includes uploading
its meshes and textures).

| first scene | headless s | window s | scene load, headless s | scene load, window s |
|---|---|---|---|---|
${startup_rows}
EOF
  [ -z "$soak_section" ] || printf '%s\n' "$soak_section"
  if [ -n "$bench_rows" ]; then
    cat <<EOF
## Benchmarks

Every program in \`build/bench\` (Google Benchmark, default settings); wall and CPU time per
iteration.

| program | benchmark | wall | CPU |
|---|---|---|---|
${bench_rows}
EOF
  fi
} | sed '/^$/N;/^\n$/D' >"$report"
mkdir -p "$(dirname "$out")"
cp "$report" "$out"
echo "wrote $out"
exit $fails
