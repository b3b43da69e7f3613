#!/usr/bin/env bash
# plays-kept.sh DRIFT FIXTURES: a finished race is saved (its lifetime points are on disk after
# the game quits) in each of the ways saving used to lose it: a data dir reached through a linked
# folder, a damaged store that passes a quick check (the newest backup is put back), a second copy
# of the game (it takes over once the first copy closes) and a disk that is read-only while the
# race is driven (it saves once the disk takes writes again). The menu says meanwhile that
# progress is not being saved.
set -u
drift=$1 fixtures=$2
dir=$(mktemp -d)
cleanup() {
  mountpoint -q "$dir/ro" 2>/dev/null && umount "$dir/ro"
  rm -rf "$dir"
}
trap cleanup EXIT
[ -n "${KEEP:-}" ] && trap - EXIT
fails=0

seed() { "$drift" prefs --data-dir "$1" npa=0 SmokeCanvasInt=1 levelActual=0 CocheActivar=0 ControlsHintShown=1 >/dev/null; }
points() { "$drift" prefs --data-dir "$1" GlobalDriftPoints 2>/dev/null || echo 0; }

# A finished race; "wait": back in the menu, the run waits there until saving works again.
race_script() {  # FILE plain|wait|restored
  {
    printf 'expect scene Race\nframes 2\nautodrive on\nuntil active FinishCanvas 400\nframes 2\n'
    case $2 in
      plain) printf 'expect inactive TextSaveNotice\n' ;;
      restored) printf 'expect text TextSaveNotice Saved progress was damaged; its last good backup was put back\n' ;;
      wait)
        printf 'expect active TextSaveNotice\nlog finished the race\ntap ButtonMenu\nuntil scene Menu 30\n'
        printf 'frames 2\nexpect active TextSaveNotice\n'
        printf 'until inactive TextSaveNotice 36000\n' ;;
    esac
  } >"$1"
}
race_script "$dir/race.script" plain
race_script "$dir/restored.script" restored
race_script "$dir/wait.script" wait

check() {  # CASE DATA_DIR BEFORE
  local got
  got=$(points "$2")
  [ "$got" -gt "$3" ] 2>/dev/null || { echo "FAIL: $1: lifetime points $got after the race (were $3)"; fails=1; }
}

# 1. A linked folder in the path.
mkdir -p "$dir/real"
ln -s "$dir/real" "$dir/home"
seed "$dir/home/drift"
"$drift" --headless --data-dir "$dir/home/drift" --scene Race --script "$dir/race.script" 2>"$dir/err1" ||
  { echo "FAIL: linked folder: the run failed: $(cat "$dir/err1")"; fails=1; }
check "linked folder" "$dir/home/drift" 0

# 2. Damage that passes a quick check; a good backup of an earlier session lies beside it.
seed "$dir/dmg"
"$drift" prefs --data-dir "$dir/dmg" GlobalDriftPoints=100 >/dev/null
cp "$fixtures/store-passes-quick-check-refuses-writes.db" "$dir/dmg/progress.db"
chmod 600 "$dir/dmg/progress.db"
rm -f "$dir/dmg/progress.db-wal" "$dir/dmg/progress.db-shm"
"$drift" --headless --data-dir "$dir/dmg" --scene Race --script "$dir/restored.script" 2>"$dir/err2" ||
  { echo "FAIL: damaged store: the run failed: $(cat "$dir/err2")"; fails=1; }
check "quick-check damage" "$dir/dmg" 100
ls "$dir/dmg" | grep -q 'progress.db.corrupt-' || { echo "FAIL: damaged store: not moved aside"; fails=1; }

# 3. A second copy: the first holds the data dir until the second has finished its race.
seed "$dir/two"
( flock -n 9 || exit 1
  for _ in $(seq 1200); do grep -q "finished the race" "$dir/err3" 2>/dev/null && break; sleep 0.1; done
) 9<"$dir/two" &
holder=$!
sleep 0.5
"$drift" --headless --data-dir "$dir/two" --scene Race --script "$dir/wait.script" 2>"$dir/err3" ||
  { echo "FAIL: second copy: the run failed: $(cat "$dir/err3")"; fails=1; }
wait "$holder"
grep -q "in use by another copy" "$dir/err3" || { echo "FAIL: second copy: the first copy did not hold the dir"; fails=1; }
check "second copy" "$dir/two" 0

# 4. A read-only disk while the race is driven (needs a tmpfs: root).
mkdir -p "$dir/ro"
if mount -t tmpfs -o size=16m tmpfs "$dir/ro" 2>/dev/null; then
  seed "$dir/ro"
  mount -o remount,ro "$dir/ro"
  "$drift" --headless --data-dir "$dir/ro" --scene Race --script "$dir/wait.script" 2>"$dir/err4" &
  pid=$!
  for _ in $(seq 1200); do grep -q "finished the race" "$dir/err4" 2>/dev/null && break; sleep 0.1; done
  mount -o remount,rw "$dir/ro"
  wait "$pid" || { echo "FAIL: read-only disk: the run failed: $(cat "$dir/err4")"; fails=1; }
  check "read-only disk" "$dir/ro" 0
else
  echo "read-only disk: skipped (cannot mount a tmpfs here)"
fi

[ $fails -eq 0 ] && echo "plays kept: all checks passed"
exit $fails
