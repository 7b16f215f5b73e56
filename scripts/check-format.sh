#!/usr/bin/env bash
# check-format.sh [ROOT]: fails on any C++ file of the tree (.h, .cpp) that is
# not formatted as the repository's .clang-format says, naming each one.
# Exits with 77 (a skipped test for CTest) when clang-format is missing.
set -euo pipefail
here=${0%/*}
root=$(cd "${1:-$here/..}" && pwd)

if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: skipped, clang-format is not installed (scripts/bootstrap.sh installs it)"
  exit 77
fi

cd "$root"
# The files git knows or would add; outside a git checkout every file but the builds'.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')
else
  mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) \
                         -type f -print | sed 's|^\./||' | sort)
fi
existing=()
for f in "${files[@]}"; do
  [ -f "$f" ] && existing+=("$f") # not the ones deleted since the last commit
done
files=("${existing[@]}")

# One run over every file; each difference is reported as file:line:column.
if report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  echo "check-format: all ${#files[@]} C++ files are formatted ($(clang-format --version))"
  exit 0
fi
first_faults=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: error: ' <<<"$report" |
               awk -F: '!seen[$1]++ { print $1 ":" $2 ":" $3 ": not formatted" }' || true)
if [ -z "$first_faults" ]; then
  echo "$report" # clang-format itself failed: say why
  exit 1
fi
echo "$first_faults"
mapfile -t unformatted < <(cut -d: -f1 <<<"$first_faults")
echo "check-format: ${#unformatted[@]} of ${#files[@]} files are not formatted" \
     "($(clang-format --version)); run: clang-format -i ${unformatted[*]}"
exit 1
