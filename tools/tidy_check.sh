#!/usr/bin/env bash
# The clang-tidy check: runs clang-tidy with the checks of the repository's
# .clang-tidy over every source file of src/ (several at once) and fails on any
# finding, in a .cpp file or in a header of src/ that it includes.
#   tools/tidy_check.sh              every src/**/*.cpp
#   tools/tidy_check.sh FILE...      only these
# It reads the compile commands of BUILD_DIR (default build/, which ./run build
# makes with compile_commands.json). CLANG_TIDY names the program (default
# clang-tidy, version 14 on Debian 12); JOBS the files checked at once (default:
# every core).
# Prints each finding once (a header's finding comes from every file that
# includes it) and the count per check. Exit 0 when there is none, 1 when there
# are findings or a file does not compile, 2 when it cannot run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

clang_tidy=${CLANG_TIDY:-clang-tidy}
build_dir=${BUILD_DIR:-build}
if ! command -v "$clang_tidy" >/dev/null 2>&1; then
  echo "tidy_check: $clang_tidy is not installed (./run installs it from tools/packages.txt)" >&2
  exit 2
fi
if [[ ! -f "$build_dir/compile_commands.json" ]]; then
  echo "tidy_check: $build_dir/compile_commands.json is missing: run ./run build first" >&2
  exit 2
fi

if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(find src -type f -name '*.cpp' | sort)
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One report per file, and a marker when clang-tidy itself failed (a file that
# does not compile, or one it cannot find). The build uses g++, whose switches
# clang may not know.
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" sh -c '
    name=$(printf "%s" "$4" | tr / _)
    "$0" -p "$1" --quiet --header-filter="^$2/src/" --extra-arg=-Wno-unknown-warning-option \
         "$4" >"$3/$name.log" 2>&1 || echo "$4" >"$3/$name.failed"
  ' "$clang_tidy" "$build_dir" "$root" "$out" || true

# Findings are "path:line:column: warning|error: message [check]" (a long
# message may run on over several lines before its [check]); a header's finding
# is printed once, with the lines that follow it in its first report. The check
# of each finding printed goes to $out/checks.
findings=$(cat "$out"/*.log 2>/dev/null | awk -v checks="$out/checks" '
  /^[^ ].*:[0-9]+:[0-9]+: (warning|error): / {
    keep = !seen[$0]++
    want = keep
  }
  /^[^ ].*:[0-9]+:[0-9]+: note: / { if (keep) print; next }
  /^[0-9]+ (warning|error)s? (generated|treated)/ { keep = 0; want = 0; next }
  /^Suppressed|^Use -header-filter|^Error while processing/ { keep = 0; want = 0; next }
  {
    if (!keep) next
    print
    if (want && match($0, /\[[a-z]+-[A-Za-z0-9.,-]+\]$/)) {
      print substr($0, RSTART + 1, RLENGTH - 2) > checks
      want = 0
    }
  }
')
failed=$(cat "$out"/*.failed 2>/dev/null || true)

count=$(printf '%s\n' "$findings" | grep -cE '^[^ ].*:[0-9]+:[0-9]+: (warning|error): ' || true)
if [[ "$count" -eq 0 && -z "$failed" ]]; then
  echo "tidy_check: no finding in ${#files[@]} files"
  exit 0
fi
printf '%s\n' "$findings"
echo >&2
echo "tidy_check: $count findings in ${#files[@]} files; by check:" >&2
cat "$out/checks" 2>/dev/null | tr "," "\n" | sort | uniq -c | sort -rn >&2 || true
if [[ -n "$failed" ]]; then
  echo "tidy_check: clang-tidy failed on:" >&2
  printf '%s\n' "$failed" | sed 's/^/  /' >&2
fi
exit 1
