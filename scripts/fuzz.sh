#!/usr/bin/env bash
# fuzz.sh BUILD_DIR [SECONDS]: fuzzes every fuzz target of BUILD_DIR (configured with
# -DDRIFT_FUZZ=ON and clang) for SECONDS each (default 60), FUZZ_JOBS of them at once (default:
# half the cores), each in its own scratch directory. A slow target gets a multiple of SECONDS
# (slow_weight below) and starts first, so that it runs beside the others: the store target
# judges a SQLite file per input, about 200 a second, and needed six minutes to reach a fault
# that a minute never found. The checked-in corpus (tests/fuzz/corpus/)
# seeds the run and is never written. Exit 1 when a target finds a fault: the input that caused it
# is kept and named, to be added to the corpus with the fix.
set -uo pipefail
build=${1:?usage: fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${FUZZ_JOBS:-$((($(nproc) + 1) / 2))}

# Multiples of SECONDS for the slow targets (FUZZ_WEIGHT_<name> overrides one).
slow_weight() {
  local name=$1 var="FUZZ_WEIGHT_$1"
  if [ -n "${!var:-}" ]; then echo "${!var}"; return; fi
  case $name in
    store) echo 6 ;;
    *) echo 1 ;;
  esac
}

targets=()
for bin in "$build"/tests/fuzz/fuzz_store "$build"/tests/fuzz/fuzz_*; do
    case " ${targets[*]} " in *" $bin "*) continue ;; esac
    [ -x "$bin" ] || continue
    # A target built without libFuzzer (GCC) only replays inputs; it cannot fuzz.
    grep -q LLVMFuzzerRunDriver "$bin" || {
        echo "fuzz: $bin is not a libFuzzer program (configure with clang and -DDRIFT_FUZZ=ON)" >&2
        exit 2
    }
    targets+=("$bin")
done
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no fuzz targets in $build/tests/fuzz" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/drift-fuzz-XXXXXX")

fuzz_one() {
    local bin=$1 name=${1##*/fuzz_}
    local dir=$scratch/$name
    mkdir -p "$dir/corpus" "$dir/found" "$dir/tmp"
    local dict=()
    [ -f "$root/tests/fuzz/$name.dict" ] && dict=(-dict="$root/tests/fuzz/$name.dict")
    local start=$SECONDS
    local budget=$((seconds * $(slow_weight "$name")))
    DRIFT_FUZZ_SCRATCH=$dir/tmp "$bin" -max_total_time="$budget" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$dir/found/" "${dict[@]}" \
        "$dir/corpus" "$root/tests/fuzz/corpus/$name" >"$dir/log" 2>&1
    local status=$?
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
    local grown
    grown=$(find "$dir/corpus" -type f | wc -l)
    if [ "$status" -eq 0 ]; then
        echo "fuzz $name: $((SECONDS - start)) s, ${runs:-?} runs, $grown new inputs, no fault"
    else
        echo "fuzz $name: FAULT after $((SECONDS - start)) s (exit $status); input kept in $dir/found/"
        grep -E "ERROR|SUMMARY|fuzz: |runtime error" "$dir/log" | head -5
        echo "  whole log: $dir/log"
    fi
    return "$status"
}

failed=0
running=0
for bin in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    fuzz_one "$bin" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done

if [ "$failed" -ne 0 ]; then
    echo "fuzz: a target found a fault; the scratch directory $scratch is kept"
    exit 1
fi
rm -rf "$scratch"
