#!/usr/bin/env bash
# sound-recording.sh DRIFT RAW_LEVELS: a bot race on track 1 recorded headless through SDL's disk
# audio driver (the run keeps real time so the recording is what a player hears): the peak stays
# under -1 dBFS and the level is far from silence.
set -u
drift=$1 levels=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$drift" prefs --data-dir "$dir/data" levelActual=0 CocheActivar=0 Smoke=1 SmokeCanvasInt=1 >/dev/null || exit 1
cat >"$dir/race.script" <<'SCRIPT'
expect scene Race
frames 2
autodrive on
until active FinishCanvas 400
wait 2
SCRIPT
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/race.raw" \
  "$drift" --headless --data-dir "$dir/data" --scene Race --script "$dir/race.script" 2>"$dir/log" ||
  { cat "$dir/log"; echo "the race did not run"; exit 1; }
rate=$(sed -n 's/.*audio: disk, \([0-9]*\) Hz.*/\1/p' "$dir/log")
[ -n "$rate" ] || { cat "$dir/log"; echo "no disk audio device was opened"; exit 1; }
read -r _ seconds _ peak _ rms _ _ <<<"$("$levels" "$dir/race.raw" "$rate")"
echo "recorded ${seconds} s at ${rate} Hz: peak ${peak} dBFS, RMS ${rms} dBFS"
awk -v s="$seconds" 'BEGIN { exit !(s >= 20) }' || { echo "recording too short"; exit 1; }
awk -v p="$peak" 'BEGIN { exit !(p < -1.0) }' || { echo "peak ${peak} dBFS is not under -1 dBFS"; exit 1; }
awk -v r="$rms" 'BEGIN { exit !(r > -40.0) }' || { echo "RMS ${rms} dBFS: next to silence"; exit 1; }
