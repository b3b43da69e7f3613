#!/usr/bin/env bash
# The prefs subcommand stores, reads and lists integers; bad values change nothing.
set -eu
drift=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
check() { if [ "$1" != "$2" ]; then echo "FAIL: $3: got '$1', wanted '$2'"; exit 1; fi; }

"$drift" prefs --data-dir "$dir" moneyAmount=250
check "$("$drift" prefs --data-dir "$dir" moneyAmount)" "250" "read back"
check "$("$drift" prefs --data-dir "$dir")" "moneyAmount=250" "list"
"$drift" prefs --data-dir "$dir" npa=-1 IsTrack02Sold=1
check "$("$drift" prefs --data-dir "$dir")" "$(printf 'IsTrack02Sold=1\nmoneyAmount=250\nnpa=-1')" "sorted list"

set +e
"$drift" prefs --data-dir "$dir" GlobalDriftPoints; check $? 1 "absent key exits 1"
"$drift" prefs --data-dir "$dir" moneyAmount=lots 2>/dev/null; check $? 2 "bad value exits 2"
"$drift" prefs --data-dir "$dir" moneyAmount=1 x=99999999999 2>/dev/null; check $? 2 "out of range exits 2"
set -e
check "$("$drift" prefs --data-dir "$dir" moneyAmount)" "250" "a bad command wrote nothing"
[ "$(stat -c %a "$dir"/*.db)" = "600" ] || { echo "FAIL: store file mode"; exit 1; }

# While the game runs on the data dir (its lock is an flock on the directory), reading shows what
# it has saved, quietly, and storing is refused in one line that says why.
running() { flock -n "$dir" "$@"; }
check "$(running "$drift" prefs --data-dir "$dir" moneyAmount 2>&1)" "250" "read while running"
set +e
said=$(running "$drift" prefs --data-dir "$dir" moneyAmount=9 2>&1); status=$?
set -e
check "$status" 2 "store while running exits 2"
check "$said" "drift prefs: the game is running on $dir; close it, then store again (nothing was stored)" "store while running"
check "$("$drift" prefs --data-dir "$dir" moneyAmount)" "250" "nothing stored while running"
echo "prefs command: all checks passed"
