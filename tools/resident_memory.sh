#!/usr/bin/env bash
# Resident memory of an offscreen run after a number of frames.
#   tools/resident_memory.sh [frames...]        (default: 10 600 10000)
# For each count, runs build/clayspin offscreen on the sandbox scene at a fixed
# frame time and prints the highest resident set of the run (VmHWM, read from
# /proc while it runs), in MiB. CLAYSPIN names another executable;
# CLAYSPIN_ARGS adds options (e.g. "--size 1080x1920").
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${CLAYSPIN:-build/clayspin}
counts=("$@")
[[ ${#counts[@]} -eq 0 ]] && counts=(10 600 10000)

kib() { awk '/^'"$1"':/ { print $2 }' "/proc/$2/status" 2>/dev/null || true; }

printf '%8s %14s\n' frames 'resident MiB'
for n in "${counts[@]}"; do
  # shellcheck disable=SC2086
  "$exe" --offscreen --fixed-dt 0.02 --frames "$n" --scene sandbox ${CLAYSPIN_ARGS:-} \
    >/dev/null 2>&1 &
  pid=$!
  peak=0
  while kill -0 "$pid" 2>/dev/null; do
    hwm=$(kib VmHWM "$pid")
    [[ -n "$hwm" ]] && peak=$hwm
    sleep 0.02
  done
  wait "$pid" || echo "run of $n frames exited with $?" >&2
  awk -v n="$n" -v p="$peak" 'BEGIN { printf "%8s %14.1f\n", n, p / 1024 }'
done
