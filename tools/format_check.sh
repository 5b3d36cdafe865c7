#!/usr/bin/env bash
# The format check: fails when clang-format (with the repository's .clang-format)
# would change any C++ file of src/, tests/, bench/ or the tools' own sources.
# It changes nothing; it names each file that is not clean and counts them.
#   tools/format_check.sh              every file
#   tools/format_check.sh FILE...      only these
# CLANG_FORMAT names the program (default clang-format, version 14 on Debian 12);
# JOBS the files checked at once (default: every core).
# Exit 0 when every file is clean, 1 when some are not, 2 when it cannot run.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "format_check: $clang_format is not installed (./run installs it from tools/packages.txt)" >&2
  exit 2
fi

if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort
                       find tools -maxdepth 1 -type f -name '*.cpp' | sort)
fi

# One line per file that is not clean: with -Werror clang-format exits non-zero
# at the first change it would make (what it would change: --dry-run FILE).
unclean=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" sh -c \
    '"$0" --dry-run -Werror --ferror-limit=1 "$1" >/dev/null 2>&1 || printf "%s\n" "$1"' \
    "$clang_format" | sort)

if [[ -z "$unclean" ]]; then
  echo "format_check: all ${#files[@]} files are formatted"
  exit 0
fi
printf '%s\n' "$unclean"
count=$(printf '%s\n' "$unclean" | wc -l)
echo "format_check: $count of ${#files[@]} files are not formatted; see what would change with" \
     "$clang_format --dry-run FILE, or fix one with $clang_format -i FILE" >&2
exit 1
