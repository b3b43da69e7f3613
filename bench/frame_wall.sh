#!/usr/bin/env bash
# The wall time of a window frame, per track and quality level: the game in a 1280x720 window under
# Xvfb on Mesa's software renderer, the bot driving, every frame as fast as it goes (--uncapped).
# The figure is the time between swaps as Mesa's frame-time probe records it (the same probe for
# any program), next to the game's own --stats figures (frame_wall_ms_*, the level's mean and lowest
# 3D render scale, draws and triangles a frame).
# When the Debian peer racing game is installed, it is measured in the same run with the same probe
# in its profile mode (4 karts), its race frames only (its loading screens swap too: a frame counts
# when it drew more than PEER_RACE_PRIMITIVES primitives, which no loading screen does), and the
# ratio of each level's slowest track p50 to the peer's p50 is printed.
# A benchmark: it prints figures and fails only when a run does not do its work (no frames, a run
# that does not finish); it never judges a time.
#
# usage: bench/frame_wall.sh [BUILD_DIR]
#   TRACKS="1 4 6"       tracks to measure (default all seven)
#   LEVELS="High Auto"   quality levels (default High Medium Low Auto)
#   CORES=10-14          pin every run (Xvfb, the game, the rasterizer threads, the peer) to these
#                        cores (taskset list; default: not pinned)
#   SIZE=1280x720        the game's and the peer's window (at most the 1280x720 screen), to see
#                        what pixels cost
#   FRAMES=1200          frames per run (the first WARMUP are left out of the probe's figures)
#   WARMUP=120
#   LP_NUM_THREADS=5     llvmpipe's rasterizer threads
#   PEER_TRACK=lighthouse, PEER_SECONDS=30, PEER=0 to leave the peer out
set -u
build=${1:-build}
drift=$build/drift
[ -x "$drift" ] || { echo "no $drift: build first (or give the build directory)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (Debian package xvfb)" >&2; exit 2; }
tracks=${TRACKS:-"1 2 3 4 5 6 7"}
levels=${LEVELS:-"High Medium Low Auto"}
size=${SIZE:-1280x720}
frames=${FRAMES:-1200}
warmup=${WARMUP:-120}
race_primitives=${PEER_RACE_PRIMITIVES:-5000}
export LP_NUM_THREADS=${LP_NUM_THREADS:-5}
export LIBGL_ALWAYS_SOFTWARE=1
pin=()
if [ -n "${CORES:-}" ]; then
  command -v taskset >/dev/null || { echo "CORES needs taskset (Debian package util-linux)" >&2; exit 2; }
  taskset -c "$CORES" true 2>/dev/null || { echo "CORES=$CORES: not cores this machine has" >&2; exit 2; }
  pin=(taskset -c "$CORES")
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

level_value() {
  case "${1,,}" in
    low) echo 0 ;; medium) echo 1 ;; high) echo 2 ;; auto) echo 3 ;;
    *) echo "unknown level \"$1\" (High, Medium, Low or Auto)" >&2; return 1 ;;
  esac
}
for l in $levels; do level_value "$l" >/dev/null || exit 2; done

# p50 and p99 (nearest rank) of a list of frame times on standard input.
percentiles() {
  sort -g | awk '{v[NR] = $1}
    END { if (NR == 0) { print "- -"; exit }
          i50 = int(0.5 * (NR - 1) + 0.5) + 1; i99 = int(0.99 * (NR - 1) + 0.5) + 1
          printf "%.1f %.1f\n", v[i50], v[i99] }'
}

# Runs "$@" under Xvfb with the frame-time and primitive probes dumping into $1 (not drawn).
probed() {
  local dump=$1; shift
  mkdir -p "$dump"
  GALLIUM_HUD=frametime,ia-primitives GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_PERIOD=0 \
    GALLIUM_HUD_DUMP_DIR="$dump" "${pin[@]}" xvfb-run -a -s "-screen 0 1280x720x24" "$@"
}

json() { sed -n "s/.*\"$2\":\"\{0,1\}\([0-9.A-Za-z]*\).*/\1/p" <<<"$1"; }

echo "machine: $(nproc) cores, cores used: ${CORES:-any (not pinned)}, LP_NUM_THREADS=$LP_NUM_THREADS,"\
     "window $size, $frames frames a run (probe leaves out the first $warmup)"
printf '%-7s %-6s %11s %11s %14s %11s %10s %8s %9s %10s\n' level track wall_p50_ms wall_p99_ms \
  stats_wall_p50 scale_mean scale_min draws triangles startup_s
printf 'autodrive on\nframes %d\n' "$frames" >"$work/run.script"
declare -A worst50
for level in $levels; do
  worst50[$level]=0
  for t in $tracks; do
    run="$level-$t"
    data="$work/data$run"
    "$drift" prefs --data-dir "$data" levelActual=$((t - 1)) Quality="$(level_value "$level")" \
      >/dev/null || exit 2
    out=$(probed "$work/probe$run" "$drift" --data-dir "$data" --scene Race --size "$size" \
          --uncapped --stats --script "$work/run.script" 2>"$work/log$run")
    dump="$work/probe$run/frametime_(ms)"
    if [ ! -s "$dump" ] || [ -z "$(json "$out" frames)" ]; then
      echo "$level track $t: no frames recorded (is the software renderer in use?)"; cat "$work/log$run"
      exit 1
    fi
    read -r p50 p99 < <(tail -n +"$((warmup + 1))" "$dump" | percentiles)
    printf '%-7s %-6s %11s %11s %14s %11s %10s %8s %9s %10s\n' "$level" "$t" "$p50" "$p99" \
      "$(json "$out" frame_wall_ms_p50)" "$(json "$out" render_scale_mean)" \
      "$(json "$out" render_scale_min)" "$(json "$out" draw_calls)" "$(json "$out" triangles)" \
      "$(json "$out" startup_seconds)"
    worst50[$level]=$(awk -v a="${worst50[$level]}" -v b="$p50" 'BEGIN { print (b > a ? b : a) }')
  done
done

[ "${PEER:-1}" = 0 ] && exit 0
peer=$(command -v supertuxkart || ls /usr/games/supertuxkart 2>/dev/null)
if [ -z "$peer" ]; then
  echo "peer: not installed (Debian package supertuxkart); no ratio"
  exit 0
fi
home="$work/peerhome"
mkdir -p "$home"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
  probed "$work/peerprobe" "$peer" --profile-time="${PEER_SECONDS:-30}" --numkarts=4 -N \
  --track="${PEER_TRACK:-lighthouse}" --screensize="$size" --windowed --disable-dynamic-lights \
  --anisotropic=0 >"$work/peer.log" 2>&1
dump="$work/peerprobe/frametime_(ms)"
prims="$work/peerprobe/ia_primitives"
if [ ! -s "$dump" ] || [ ! -s "$prims" ]; then
  echo "peer: no frame times recorded"; tail -5 "$work/peer.log"; exit 1
fi
race_frames() { paste "$dump" "$prims" | awk -v min="$race_primitives" '$2 > min { print $1 }'; }
count=$(race_frames | wc -l)
if [ "$count" -lt 10 ]; then
  echo "peer: only $count race frames recorded"; tail -5 "$work/peer.log"; exit 1
fi
read -r p50 p99 < <(race_frames | percentiles)
printf '%-14s %11s %11s   (%s, 4 karts, %s, its profile mode, %d race frames of %d)\n' peer \
  "$p50" "$p99" "${PEER_TRACK:-lighthouse}" "$size" "$count" "$(wc -l <"$dump")"
for level in $levels; do
  awk -v l="$level" -v a="${worst50[$level]}" -v b="$p50" \
    'BEGIN { printf "ratio %-7s slowest track p50 / peer p50 = %.2f\n", l, a / b }'
done
