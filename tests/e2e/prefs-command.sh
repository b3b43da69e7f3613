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
"$drift" prefs --data-dir "$dir" moneyAmount=1 GlobalDriftPoints=99999999999 2>/dev/null; check $? 2 "out of range exits 2"
set -e
check "$("$drift" prefs --data-dir "$dir" moneyAmount)" "250" "a bad command wrote nothing"

# A key the game never reads (a typo, mostly) is one line naming the nearest key, and nothing of
# the command is stored, not even its good keys; --force stores it.
for typo in monyAmount MoneyAmount; do
  set +e; out=$("$drift" prefs --data-dir "$dir" moneyAmount=7 "$typo=1000000" 2>&1); status=$?; set -e
  check "$status" 2 "$typo exits 2"
  check "$out" "drift prefs: the game never reads \"$typo\" (did you mean \"moneyAmount\"?); nothing stored (--force stores it anyway)" "$typo refused"
done
set +e; out=$("$drift" prefs --data-dir "$dir" zzz=1 2>&1); status=$?; set -e
check "$status:$out" "2:drift prefs: the game never reads \"zzz\"; nothing stored (--force stores it anyway)" "far from every key"
check "$("$drift" prefs --data-dir "$dir")" "$(printf 'IsTrack02Sold=1\nmoneyAmount=250\nnpa=-1')" "refused keys stored nothing"
"$drift" prefs --data-dir "$dir" --force monyAmount=5
check "$("$drift" prefs --data-dir "$dir" monyAmount)" "5" "--force stores an unread key"
"$drift" prefs --data-dir "$dir" --force moneyAmount=251
check "$("$drift" prefs --data-dir "$dir" moneyAmount)" "251" "--force with a known key"
[ "$(stat -c %a "$dir"/*.db)" = "600" ] || { echo "FAIL: store file mode"; exit 1; }

# A store that cannot be made, or one another copy of the game holds, is one line and exit 2 for
# a write (which writes nothing) and for reading what cannot be read; a held store still reads.
fails_in_one_line() {  # what command...
  local what=$1 out status; shift
  set +e; out=$("$@" 2>&1 >/dev/null); status=$?; set -e
  [ "$status" -eq 2 ] && [ "$(printf '%s\n' "$out" | grep -c .)" -eq 1 ] ||
    { echo "FAIL: $what: status $status: $out"; exit 1; }
}
touch "$dir/plain-file"
fails_in_one_line "write into a file as the data dir" "$drift" prefs --data-dir "$dir/plain-file" Smoke=1
fails_in_one_line "list a file as the data dir" "$drift" prefs --data-dir "$dir/plain-file"
flock "$dir" sleep 30 & holder=$!
for _ in $(seq 100); do flock -n "$dir" true || break; sleep 0.1; done
fails_in_one_line "write while the game holds the store" "$drift" prefs --data-dir "$dir" moneyAmount=9
check "$("$drift" prefs --data-dir "$dir" moneyAmount 2>&1)" "251" "read while the game holds the store"
kill "$holder"; wait "$holder" 2>/dev/null || true
check "$("$drift" prefs --data-dir "$dir" moneyAmount)" "251" "the held store kept its value"
echo "prefs command: all checks passed"
