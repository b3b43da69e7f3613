#!/usr/bin/env bash
# SIGTERM and SIGINT end a scripted run at the next frame through the normal shutdown: exit status
# 128 + the signal, the store flushed and readable.
set -u
drift=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
printf 'frames 3\nlog racing\nframes 10000000\n' > "$dir/long.script"
for sig in TERM INT; do
  "$drift" prefs --data-dir "$dir" PuntosGanados=777 >/dev/null
  "$drift" --headless --scene Race --data-dir "$dir" --script "$dir/long.script" 2>"$dir/err" &
  pid=$!
  # Signal only once the race runs (the scene build takes a while on a busy machine).
  for _ in $(seq 600); do grep -q racing "$dir/err" && break; sleep 0.1; done
  kill -s "$sig" "$pid"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: SIG$sig did not end the run"; kill -9 "$pid"; fails=1; continue
  fi
  wait "$pid"; status=$?
  want=$((128 + $(kill -l "$sig")))
  [ "$status" -eq "$want" ] || { echo "FAIL: SIG$sig: exit $status, wanted $want"; fails=1; }
  # The race overwrote the seeded run points on its first frame; the shutdown saved that.
  got=$("$drift" prefs --data-dir "$dir" PuntosGanados)
  [ "$got" = "0" ] || { echo "FAIL: SIG$sig: PuntosGanados is '$got' after the run"; fails=1; }
done
[ $fails -eq 0 ] && echo "signals: all checks passed"
exit $fails
