#!/usr/bin/env bash
# window-icon.sh DRIFT: the game's window carries its icon (the desktop's _NET_WM_ICON property,
# 64 x 64 pixels), as a task switcher and title bar show it. Runs its own X server (xvfb-run).
set -u
drift=$1
if [ -z "${DISPLAY_FOR_ICON_TEST:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" env DISPLAY_FOR_ICON_TEST=1 "$0" "$@"
fi
dir=$(mktemp -d)
trap 'kill "$game" 2>/dev/null; rm -rf "$dir"' EXIT
printf 'wait 30\n' > "$dir/stay.script"
"$drift" --data-dir "$dir" --script "$dir/stay.script" 2>"$dir/err" & game=$!
icon=
for _ in $(seq 150); do
  id=$(xwininfo -root -tree 2>/dev/null | awk '/"Drift Zones"/ { print $1; exit }')
  [ -n "$id" ] && icon=$(xprop -id "$id" -notype _NET_WM_ICON 2>/dev/null | head -c 200)
  case $icon in *"="*) break ;; esac
  sleep 0.2
done
# xprop draws the icon after its size ("Icon (64 x 64):"); a window without one has "not found".
case $icon in
  *"Icon (64 x 64)"*) echo "the window has its 64 x 64 icon" ;;
  *) echo "FAIL: no icon on the game's window (${icon:-no window}); game said: $(head -3 "$dir/err")"
     exit 1 ;;
esac
