#!/usr/bin/env bash
# prefs-keys-documented.sh DRIFT DOC KEYS_HEADER: the automation page's table of stored keys names
# every key the game stores and no other, and `drift prefs` accepts each of them.
set -u
drift=$1 doc=$2 header=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The page writes ranges as `BestLevel01` … `BestLevel07`; spell them out.
doc_keys=$(awk '/^## Stored keys/ { on = 1; next } /^## / { on = 0 }
    on && /^\| `/ { cell = $0; sub(/^\| /, "", cell); sub(/ \|.*/, "", cell); print cell }' "$doc" |
  while read -r row; do
    first=$(printf '%s' "$row" | sed -n 's/^`\([^`]*\)`.*/\1/p')
    last=$(printf '%s' "$row" | sed -n 's/.*… `\([^`]*\)`$/\1/p')
    if [ -z "$last" ]; then echo "$first"; continue; fi
    # BestLevel01 / IsTrack02Sold: the two digits are the counter, whatever stands around them.
    [[ $first =~ ^([A-Za-z]*)([0-9][0-9])([A-Za-z]*)$ ]] || { echo "bad range: $row" >&2; continue; }
    head=${BASH_REMATCH[1]} from=${BASH_REMATCH[2]} tail=${BASH_REMATCH[3]}
    [[ $last =~ ([0-9][0-9]) ]] && to=${BASH_REMATCH[1]}
    for n in $(seq "$((10#$from))" "$((10#$to))"); do printf '%s%02d%s\n' "$head" "$n" "$tail"; done
  done | sort -u)
game_keys=$(grep -o '"[A-Za-z0-9]*"' "$header" | tr -d '"' | sort -u)
fails=0
missing=$(comm -13 <(printf '%s\n' "$doc_keys") <(printf '%s\n' "$game_keys") | tr '\n' ' ')
[ -z "$missing" ] || { echo "FAIL: stored but not documented: $missing"; fails=1; }
extra=$(comm -23 <(printf '%s\n' "$doc_keys") <(printf '%s\n' "$game_keys") | tr '\n' ' ')
[ -z "$extra" ] || { echo "FAIL: documented but never stored: $extra"; fails=1; }
for k in $doc_keys; do
  "$drift" prefs --data-dir "$dir" "$k=0" || { echo "FAIL: drift prefs refused $k"; fails=1; }
done
[ $fails -eq 0 ] && echo "$(printf '%s\n' "$doc_keys" | wc -l) stored keys, all documented and accepted"
exit $fails
