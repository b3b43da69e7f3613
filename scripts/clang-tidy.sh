#!/usr/bin/env bash
# clang-tidy.sh [BUILD]: runs clang-tidy with the checks of .clang-tidy over every source of the
# game (not tests or benchmarks) in BUILD's compile database; any finding fails (exit 1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ -f "$build/compile_commands.json" ] || {
    echo "clang-tidy: no compile_commands.json in $build (configure it first)" >&2
    exit 2
}
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
[ -n "$runner" ] || { echo "clang-tidy: run-clang-tidy is not installed (make deps)" >&2; exit 2; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$runner" -quiet -p "$build" -j "$(nproc)" \
    "$root/(app|content|game|vehicle|touch|adnet|engine)/.*\.cpp$" >"$log" 2>&1; then
    grep -E "(warning|error):" "$log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u >&2 || cat "$log" >&2
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: clean"
