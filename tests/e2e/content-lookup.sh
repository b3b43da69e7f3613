#!/usr/bin/env bash
# content-lookup.sh DRIFT BUILD_DATA GOLDEN_RUN SOURCE_DIR: the game finds its data files from its
# own folder, never from a path compiled in: copied into an installed layout (bin/drift with
# share/drift-zones/data) and started from another folder it re-drives a recorded run;
# DRIFT_CONTENT_DIR still wins over what it finds; the font is the shipped one; with no data anywhere it stops with one clear
# line; and no path of the source tree is in the binary.
set -u
drift=$1 data=$2 run=$3 source=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

mkdir -p "$work/game/bin" "$work/game/share/drift-zones"
cp "$drift" "$work/game/bin/drift"
cp -r "$data" "$work/game/share/drift-zones/data"
out=$(cd "$work" && "$work/game/bin/drift" replay "$run" --headless --verify 2>&1) ||
  fail "installed layout: $out"
grep -q "states match" <<<"$out" || fail "installed layout did not re-drive: $out"
grep -qi "font" <<<"$out" && fail "installed layout: the shipped font was not used: $out"
echo "installed layout: ok"

# The font is the game's own: without data/fonts/ the text falls back with one clear error, even
# though this machine has DejaVu Sans among its system fonts (they are never searched), and the
# run still re-drives.
cp -r "$data" "$work/nofont"
rm -rf "$work/nofont/fonts"
out=$(cd "$work" && DRIFT_CONTENT_DIR="$work/nofont" "$work/game/bin/drift" replay "$run" \
  --headless --verify 2>&1) || fail "no font: the run stopped: $out"
[ "$(grep -c "font" <<<"$out")" -eq 1 ] || fail "no font: wanted one line about the font: $out"
grep -q "error: ui: the game's font $work/nofont/fonts/DejaVuSans.ttf cannot be read" <<<"$out" ||
  fail "no font: $out"
echo "no font: ok"

# The override: a copy without the run's track is what the game reads, and says so.
cp -r "$data" "$work/override"
rm "$work/override/tracks/track02.json"
out=$(cd "$work" && DRIFT_CONTENT_DIR="$work/override" "$work/game/bin/drift" replay "$run" \
  --headless --verify 2>&1) && fail "DRIFT_CONTENT_DIR ignored: $out"
grep -q "$work/override/tracks/track02.json: cannot be read" <<<"$out" ||
  fail "DRIFT_CONTENT_DIR: wanted the missing track named, got: $out"
echo "override: ok"

# No data beside the game nor in the working folder: one line naming the file, no crash.
rm -rf "$work/game/share"
out=$(cd "$work" && "$work/game/bin/drift" replay "$run" --headless --verify 2>&1)
status=$?
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "no data: exit status $status: $out"
grep -q "tracks/track[0-9]*.json: cannot be read" <<<"$out" || fail "no data: $out"
echo "no data: ok"

# A sanitizer build carries its sources' paths for its reports; only a plain build must not.
if [ -n "${DRIFT_SANITIZED:-}" ]; then
  echo "no source path in the binary: not checked in a sanitizer build"
elif strings "$drift" | grep -F -q "$source"; then
  fail "the binary holds the source tree's path: $(strings "$drift" | grep -F "$source" | head -3)"
else
  echo "no source path in the binary: ok"
fi
