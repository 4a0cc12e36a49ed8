#!/usr/bin/env bash
# Checks that the C++ files under src/, tools/, tests/ and bench/ are as
# clang-format leaves them (the style is .clang-format at the top of the tree).
# Lists each file it would change, with the number of lines, and fails if any.
#
# Usage: scripts/check-format.sh [--fix] [FILE...]
# --fix formats those files in place instead. FILE... checks only those files
# (paths from the top of the tree); by default every tracked file is checked.
#
# Debian's clang-format-14 is the reference: another version formats some
# lines differently. CLANG_FORMAT names another binary.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
cd "$root"

fix=
if [[ ${1:-} == --fix ]]; then
  fix=1
  shift
fi

clang_format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$clang_format" >/dev/null; then
  scripts/install-deps.sh clang-format-14
fi

files=()
if (($# > 0)); then
  files=("$@")
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' f; do
    # Deleted but not yet committed files are still listed.
    [[ -e $f ]] && files+=("$f")
  done < <(git ls-files -z --cached --others --exclude-standard -- \
    'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' \
    'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
else
  while IFS= read -r -d '' f; do files+=("$f"); done < <(
    find src tools tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi

if [[ -n $fix ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 16 -P "$(nproc 2>/dev/null || echo 2)" \
    "$clang_format" -i --style=file
  echo "check-format: formatted the ${#files[@]} files"
  exit 0
fi

# Each file against what clang-format makes of it; the lines a diff removes
# and adds. One line "COUNT FILE" a file that would change.
# shellcheck disable=SC2317  # xargs runs it
count_changes() {
  local f changed
  for f; do
    # The first two lines of the diff name the files.
    changed=$("$clang_format" --style=file "$f" | diff -U0 -- "$f" - | tail -n +3 |
      grep -c '^[-+]' || true)
    if ((changed > 0)); then printf '%s %s\n' "$changed" "$f"; fi
  done
}
export -f count_changes
export clang_format
report=$(printf '%s\0' "${files[@]}" |
  xargs -0 -r -n 8 -P "$(nproc 2>/dev/null || echo 2)" bash -c 'count_changes "$@"' _ |
  sort -k2)

if [[ -z $report ]]; then
  echo "check-format: all ${#files[@]} files are formatted"
  exit 0
fi
lines=0
while read -r n f; do
  echo "  $f: $n lines"
  lines=$((lines + n))
done <<<"$report"
nfiles=$(wc -l <<<"$report")
echo "check-format: FAIL: $nfiles of ${#files[@]} files are not formatted ($lines lines would" \
  "change); scripts/check-format.sh --fix formats them" >&2
exit 1
