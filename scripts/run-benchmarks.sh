#!/usr/bin/env bash
# Runs every benchmark once, as briefly as each allows, so that they keep
# building and running: a smoke run, not a measurement. Fails when a program
# fails or a benchmark reports an error (SkipWithError).
#
# Usage: scripts/run-benchmarks.sh [BUILD_DIR]     (default: build)
# For real figures run the programs by hand, e.g. build/bench/huefinder-bench.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
build=$(realpath -m "${1:-$root/build}")
out=$build/bench/smoke
mkdir -p "$out"

# Google Benchmark 1.7 (Debian 12) takes the least time in seconds as a bare
# number; 1.8 and later also take "0.001s" or "10x", and still the bare number.
# Benchmarks that set their own time or iteration count keep it.
min_time=--benchmark_min_time=0.001

status=0
for program in huefinder-bench huefinder-picture-bench; do
  exe=$build/bench/$program
  if [[ ! -x $exe ]]; then
    echo "run-benchmarks: FAIL: $exe is missing (built with HUEFINDER_BENCH=OFF?)" >&2
    status=1
    continue
  fi
  json=$out/$program.json
  echo "-- $program"
  if ! QT_QPA_PLATFORM=offscreen "$exe" "$min_time" --benchmark_out="$json" \
    --benchmark_out_format=json; then
    echo "run-benchmarks: FAIL: $program exited with an error" >&2
    status=1
  elif grep -q '"error_occurred": true' "$json"; then
    echo "run-benchmarks: FAIL: $program: a benchmark reported an error (see $json)" >&2
    status=1
  fi
done
exit "$status"
