#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) on the program's code: every file
# under src/ and tools/ that the build compiles, and the headers there they
# include. Prints each finding once, then the count of findings by check, and
# fails if there is any.
#
# Usage: scripts/run-clang-tidy.sh [BUILD_DIR] [FILE_REGEX]
# BUILD_DIR (default build) must be configured and built: clang-tidy reads its
# compile_commands.json and the files the build generates (Qt's moc). With
# FILE_REGEX, only the source files whose path matches it.
#
# Debian's clang-tidy-14 is the reference; CLANG_TIDY names another binary.
# The whole log is BUILD_DIR/clang-tidy.log.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
build=$(realpath -m "${1:-$root/build}")
only=${2:-}
cd "$root"

clang_tidy=${CLANG_TIDY:-clang-tidy-14}
if ! command -v "$clang_tidy" >/dev/null; then
  scripts/install-deps.sh clang-tidy-14
fi
if [[ ! -f $build/compile_commands.json ]]; then
  echo "run-clang-tidy: FAIL: no $build/compile_commands.json: configure and build first" \
    "(cmake --preset dev && cmake --build --preset dev)" >&2
  exit 1
fi

# The files of src/ and tools/ in the compile database, not those generated.
mapfile -t files < <(
  python3 - "$build/compile_commands.json" "$root" "$only" <<'EOF'
import json, os, re, sys
database, root, only = sys.argv[1], sys.argv[2], sys.argv[3]
seen = set()
for entry in json.load(open(database)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    relative = os.path.relpath(path, root)
    if relative.split(os.sep)[0] not in ("src", "tools") or path in seen:
        continue
    if only and not re.search(only, relative):
        continue
    seen.add(path)
    print(path)
EOF
)
if ((${#files[@]} == 0)); then
  echo "run-clang-tidy: FAIL: no file of src/ or tools/ in $build/compile_commands.json" >&2
  exit 1
fi

log=$build/clang-tidy.log
echo "run-clang-tidy: $("$clang_tidy" --version | grep -o 'version [0-9.]*') on" \
  "${#files[@]} files (log: $log)"
# One file a run, as many runs as cores; a header's findings come once for
# each file that includes it, and are counted once below.
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc 2>/dev/null || echo 2)" \
    "$clang_tidy" -p "$build" --quiet --use-color=false \
    --header-filter="^$root/(src|tools)/" >"$log" 2>"$log.stderr" || true

# A run that could not parse its file reports clang-diagnostic-error: that
# counts as a finding like the others.
findings=$(grep -E '^/.+:[0-9]+:[0-9]+: (warning|error): .* \[[^]]+\]$' "$log" | sort -u || true)
if [[ -z $findings ]]; then
  if grep -q 'error' "$log.stderr"; then
    cat "$log.stderr" >&2
    echo "run-clang-tidy: FAIL: clang-tidy failed" >&2
    exit 1
  fi
  echo "run-clang-tidy: no findings in ${#files[@]} files"
  exit 0
fi
echo "${findings//"$root/"/}"
echo
echo "Findings by check:"
sed -E 's/.*\[([^]]+)\]$/\1/' <<<"$findings" | tr ',' '\n' | sort | uniq -c | sort -rn
echo "run-clang-tidy: FAIL: $(wc -l <<<"$findings") findings in $(cut -d: -f1 <<<"$findings" |
  sort -u | wc -l) files" >&2
exit 1
