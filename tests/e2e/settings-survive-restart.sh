#!/usr/bin/env bash
# settings-survive-restart.sh DRIFT RAW_LEVELS: a newcomer turns the music off and keeps the
# effects, and sets the display; after a restart every choice is still there, from the first
# frame: the recorded menu is silent between button presses (no music), and the presses are heard.
# A run with the music left on is the control: there the menu is never silent.
set -u
drift=$1 levels=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
"$drift" prefs --data-dir "$dir/data" npa=1 SmokeCanvasInt=1 >/dev/null || fail "seeding failed"
cat >"$dir/choose.script" <<'SCRIPT'
until scene Menu 5
frames 2
tap ButtonSettings
tap ButtonSoundSettings
expect text TextMusicVolume 70
expect text TextEffectsVolume 100
tap ButtonMusicVolumeDown
tap ButtonMusicVolumeDown
tap ButtonMusicVolumeDown
tap ButtonMusicVolumeDown
tap ButtonMusicVolumeDown
tap ButtonMusicVolumeDown
tap ButtonMusicVolumeDown
tap ButtonMusicVolumeDown
frames 1
expect text TextMusicVolume 0
tap ButtonMasterVolumeDown
frames 1
expect text TextMasterVolume 90
tap ButtonCloseSound
tap ButtonDisplaySettings
tap ButtonFrameRate30
tap ButtonVsyncOff
tap ButtonFullscreenOn
tap ButtonCloseDisplay
frames 2
SCRIPT
"$drift" --headless --data-dir "$dir/data" --script "$dir/choose.script" 2>"$dir/log1" ||
  { cat "$dir/log1"; fail "choosing the settings failed"; }
for kv in VolumeMusic=0 VolumeMaster=90 FrameRate=30 Vsync=0 Fullscreen=1; do
  got=$("$drift" prefs --data-dir "$dir/data" "${kv%%=*}")
  [ "$got" = "${kv#*=}" ] || fail "${kv%%=*} is '$got' after the run, wanted ${kv#*=}"
done
[ -z "$("$drift" prefs --data-dir "$dir/data" VolumeEffects)" ] || fail "the effects volume was touched"

# The restart: the pages show the stored choices, and the menu plays no music.
cat >"$dir/again.script" <<'SCRIPT'
until scene Menu 5
wait 3
tap ButtonSettings
tap ButtonSoundSettings
expect text TextMusicVolume 0
expect text TextMasterVolume 90
expect text TextEffectsVolume 100
expect sound menu-press
wait 0.5
tap ButtonCloseSound
tap ButtonDisplaySettings
expect pref FrameRate == 30
wait 0.5
SCRIPT
record() {  # record DATA_DIR RAW: the restart's script, its sound recorded
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$2" \
    "$drift" --headless --data-dir "$1" --script "$dir/again.script" 2>"$dir/log2" ||
    { cat "$dir/log2"; fail "the restart failed"; }
  rate=$(sed -n 's/.*audio: disk, \([0-9]*\) Hz.*/\1/p' "$dir/log2")
  [ -n "$rate" ] || { cat "$dir/log2"; fail "no disk audio device was opened"; }
  "$levels" "$2" "$rate"
}
read -r _ _ _ peak _ _ _ active <<<"$(record "$dir/data" "$dir/muted.raw")"
echo "music off: peak ${peak} dBFS, not silent ${active} of the time"
awk -v p="$peak" 'BEGIN { exit !(p > -45) }' || fail "the button presses were not heard"
awk -v a="$active" 'BEGIN { exit !(a < 0.3) }' || fail "the menu is not silent with the music off"

"$drift" prefs --data-dir "$dir/control" npa=1 SmokeCanvasInt=1 VolumeMaster=90 >/dev/null
sed -i '/expect text TextMusicVolume 0/d; /expect pref FrameRate/d' "$dir/again.script"
read -r _ _ _ peak _ _ _ active <<<"$(record "$dir/control" "$dir/music.raw")"
echo "music on: peak ${peak} dBFS, not silent ${active} of the time"
awk -v a="$active" 'BEGIN { exit !(a > 0.6) }' || fail "the control run's music was not heard"
