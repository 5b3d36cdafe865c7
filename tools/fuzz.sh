#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build, the given seconds shared among them:
#   tools/fuzz.sh BUILD_DIR SECONDS
# Each target starts from its seeds (fuzz/corpus/<target>, only read) and from
# what its earlier runs kept (BUILD_DIR/fuzz-corpus/<target>, where new inputs
# go), with its dictionary of tokens (fuzz/dictionaries/<target>.dict) if
# there is one. A crash, a broken check, a sanitizer report, a leak, an input
# slower than 10 s or a target that does not stop in time fails the run: the
# input is kept under BUILD_DIR/fuzz-artifacts/, the end of the target's log
# and the command that replays the input are printed, and the other targets
# still run.
set -uo pipefail

build=$(cd "$1" && pwd)
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)

# The targets the build configured, each a program fuzz_<target>.
programs=()
if [[ -f "$build/fuzz/fuzz_targets.txt" ]]; then
  while read -r name; do
    [[ -n "$name" ]] && programs+=("$build/fuzz/fuzz_$name")
  done <"$build/fuzz/fuzz_targets.txt"
fi
if [[ ${#programs[@]} -eq 0 ]]; then
  echo "fuzz: $build is not a fuzzing build (no fuzz/fuzz_targets.txt)" >&2
  exit 1
fi
share=$((seconds / ${#programs[@]}))
((share < 1)) && share=1

# The targets' scratch folders go under the build, and go when the run ends.
export TMPDIR="$build/fuzz-tmp"
mkdir -p "$TMPDIR" "$build/fuzz-artifacts" "$build/fuzz-logs"
trap 'rm -rf "$TMPDIR"' EXIT
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
if [[ -z "${ASAN_SYMBOLIZER_PATH:-}" ]] && command -v llvm-symbolizer >/dev/null 2>&1; then
  export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer)
fi

echo "fuzz: ${#programs[@]} targets, ${share} s each"
failed=()
for program in "${programs[@]}"; do
  name=${program##*/fuzz_}
  work="$build/fuzz-corpus/$name"
  log="$build/fuzz-logs/$name.log"
  mkdir -p "$work"
  extra=()
  dictionary="$root/fuzz/dictionaries/$name.dict"
  [[ -f "$dictionary" ]] && extra+=(-dict="$dictionary")
  # libFuzzer stops itself after its share, once it has replayed its corpus;
  # timeout is the backstop for a target that hangs outside an input. The
  # replay is not in the share, so the backstop allows for it (at the slowest
  # targets' 20 inputs a second) on top of two minutes.
  kept=$(find "$work" -type f | wc -l)
  timeout --kill-after=10 $((share + 120 + kept / 20)) "$program" \
    -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -use_value_profile=1 -artifact_prefix="$build/fuzz-artifacts/$name-" "${extra[@]}" \
    "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  kept=$(find "$work" -type f | wc -l)
  if [[ $status -eq 0 ]]; then
    printf 'fuzz: %-16s %10s runs, %5d inputs kept, clean\n' "$name" "${runs:-?}" "$kept"
  else
    printf 'fuzz: %-16s %10s runs, FAILED (exit %d)\n' "$name" "${runs:-?}" "$status"
    tail -n 60 "$log" | sed 's/^/  | /'
    artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    if [[ -n "$artifact" ]]; then
      echo "  replay: $program $artifact"
    elif [[ $status -eq 124 || $status -eq 137 ]]; then
      echo "  the target did not stop in time"
    fi
    failed+=("$name")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: failed: ${failed[*]} (logs in $build/fuzz-logs)" >&2
  exit 1
fi
echo "fuzz: every target ran clean"
