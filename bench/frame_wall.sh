#!/usr/bin/env bash
# The wall time of a window frame, per track: the game in a 1280x720 window under Xvfb on Mesa's
# software renderer, the bot driving, every frame as fast as it goes (--uncapped). The figure is the
# time between swaps as Mesa's frame-time probe records it (the same probe for any program), next to
# the game's own --stats figures (frame_wall_ms_* and frame_ms_*, the CPU time before present).
# When the Debian peer racing game is installed, it is measured with the same probe in its profile
# mode (4 karts) and the ratio of the two p50 figures is printed.
#
# usage: bench/frame_wall.sh [BUILD_DIR]
#   TRACKS="1 4 6"    tracks to measure (default all seven)
#   SIZE=1280x720     the game's window (at most the 1280x720 screen), to see what pixels cost
#   FRAMES=1200       frames per track (the first WARMUP are left out of the probe's figures)
#   WARMUP=120
#   LP_NUM_THREADS=5  llvmpipe's rasterizer threads
#   PEER_TRACK=lighthouse, PEER_SECONDS=30, PEER=0 to leave the peer out
set -u
build=${1:-build}
drift=$build/drift
[ -x "$drift" ] || { echo "no $drift: build first (or give the build directory)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (Debian package xvfb)" >&2; exit 2; }
tracks=${TRACKS:-"1 2 3 4 5 6 7"}
size=${SIZE:-1280x720}
frames=${FRAMES:-1200}
warmup=${WARMUP:-120}
export LP_NUM_THREADS=${LP_NUM_THREADS:-5}
export LIBGL_ALWAYS_SOFTWARE=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# p50 and p99 (nearest rank) of a frame-time dump, leaving out its first $2 lines.
percentiles() {
  tail -n +"$(($2 + 1))" "$1" | sort -g | awk '{v[NR] = $1}
    END { if (NR == 0) { print "- -"; exit }
          i50 = int(0.5 * (NR - 1) + 0.5) + 1; i99 = int(0.99 * (NR - 1) + 0.5) + 1
          printf "%.1f %.1f\n", v[i50], v[i99] }'
}

# Runs "$@" under Xvfb with the frame-time probe dumping into $1 (not drawn on screen).
probed() {
  local dump=$1; shift
  mkdir -p "$dump"
  GALLIUM_HUD=frametime GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_PERIOD=0 GALLIUM_HUD_DUMP_DIR="$dump" \
    xvfb-run -a -s "-screen 0 1280x720x24" "$@"
}

json() { sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p" <<<"$1"; }

echo "machine: $(nproc) cores, LP_NUM_THREADS=$LP_NUM_THREADS, window $size, $frames frames a track (probe leaves out the first $warmup)"
printf '%-8s %12s %12s %16s %16s %14s %12s\n' track wall_p50_ms wall_p99_ms stats_wall_p50 stats_wall_p99 stats_cpu_p50 startup_s
printf 'autodrive on\nframes %d\n' "$frames" >"$work/run.script"
worst50=0
for t in $tracks; do
  data="$work/data$t"
  "$drift" prefs --data-dir "$data" levelActual=$((t - 1)) >/dev/null || exit 2
  out=$(probed "$work/probe$t" "$drift" --data-dir "$data" --scene Race --size "$size" --uncapped --stats \
        --script "$work/run.script" 2>"$work/log$t")
  dump="$work/probe$t/frametime_(ms)"
  if [ ! -s "$dump" ]; then
    echo "track $t: no frame times recorded (is the software renderer in use?)"; cat "$work/log$t"; exit 1
  fi
  read -r p50 p99 < <(percentiles "$dump" "$warmup")
  printf '%-8s %12s %12s %16s %16s %14s %12s\n' "$t" "$p50" "$p99" "$(json "$out" frame_wall_ms_p50)" \
    "$(json "$out" frame_wall_ms_p99)" "$(json "$out" frame_ms_p50)" "$(json "$out" startup_seconds)"
  worst50=$(awk -v a="$worst50" -v b="$p50" 'BEGIN { print (b > a ? b : a) }')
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
  --track="${PEER_TRACK:-lighthouse}" --screensize=1280x720 --windowed --disable-dynamic-lights \
  --anisotropic=0 >"$work/peer.log" 2>&1
dump="$work/peerprobe/frametime_(ms)"
if [ ! -s "$dump" ]; then
  echo "peer: no frame times recorded"; tail -5 "$work/peer.log"; exit 1
fi
# Its loading screens swap too: the first tenth of its frames is left out.
lines=$(wc -l <"$dump")
read -r p50 p99 < <(percentiles "$dump" $((lines / 10)))
printf '%-8s %12s %12s   (%s, 4 karts, its profile mode)\n' peer "$p50" "$p99" "${PEER_TRACK:-lighthouse}"
awk -v a="$worst50" -v b="$p50" 'BEGIN { printf "ratio: slowest track p50 / peer p50 = %.2f (goal <= 0.25)\n", a / b }'
