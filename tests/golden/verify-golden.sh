#!/usr/bin/env bash
# verify-golden.sh DRIFT FILE POINTS STATE: the recorded run re-drives to the end with every state
# matching, and gives the points and final state hash of the table. DRIFT_EMULATOR, when set, is
# the command that runs DRIFT (a cross build's: "qemu-aarch64-static -L /").
set -u
# shellcheck disable=SC2086 # the emulator is a command with its arguments
out=$(${DRIFT_EMULATOR:-} "$1" replay "$2" --headless --verify 2>&1)
status=$?
echo "$out"
[ "$status" -eq 0 ] || { echo "--verify exit status $status"; exit 1; }
grep -q " $3 points" <<<"$out" || { echo "wanted $3 points"; exit 1; }
grep -q "final state $4\$" <<<"$out" || { echo "wanted final state $4"; exit 1; }
