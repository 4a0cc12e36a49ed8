#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check: the code's format,
# the build with warnings as errors, the core, window and end-to-end tests, the
# installed program from a temporary prefix, one short run of each benchmark,
# the core and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (a build whose layers are shared libraries that
# must link all they use), the picture loader's thread under ThreadSanitizer
# with a canary race that must be reported, every fuzz target under libFuzzer
# for a bounded time, and clang-tidy. Prints how long each step took at the
# end.
#
# The builds are the CMake presets dev, asan, tsan and fuzz
# (CMakePresets.json).
# Switches, in the environment:
#   HUEFINDER_SKIP_FORMAT=1   skip the format check (scripts/check-format.sh)
#   HUEFINDER_SKIP_TIDY=1     skip clang-tidy (scripts/run-clang-tidy.sh)
# A failing format check or clang-tidy does not stop the other steps, but
# fails the run; any other failing step ends the run.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
jobs=$(nproc 2>/dev/null || echo 2)

# ccache, when there is one, for the second and later runs.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# ---- each step timed, and a table of them at the end ----
step_names=()
step_times=()
step_results=()
failed=
run_start=$SECONDS

summary() {
  local i total=$((SECONDS - run_start))
  echo
  echo "== steps"
  for i in "${!step_names[@]}"; do
    printf '  %-44s %3d:%02d  %s\n' "${step_names[$i]}" $((step_times[i] / 60)) \
      $((step_times[i] % 60)) "${step_results[$i]}"
  done
  printf '  %-44s %3d:%02d\n' "total" $((total / 60)) $((total % 60))
}
trap summary EXIT

# Runs one step in a subshell of its own, where set -e holds, and records its
# time and result. Usage: step [--keep-going] NAME COMMAND...
step() {
  local keep_going=
  if [[ $1 == --keep-going ]]; then
    keep_going=1
    shift
  fi
  local name=$1 start=$SECONDS status
  shift
  echo "== $name"
  set +e
  (
    set -e
    "$@"
  )
  status=$?
  set -e
  step_names+=("$name")
  step_times+=($((SECONDS - start)))
  if ((status == 0)); then
    step_results+=(ok)
  else
    step_results+=("FAIL ($status)")
    failed=1
    [[ -n $keep_going ]] || exit 1
  fi
}

skipped() {
  step_names+=("$1")
  step_times+=(0)
  step_results+=("skipped ($2)")
}

# ---- the steps ----
build() {
  cmake --preset "$1" "${launcher[@]}" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

dev_build() { build dev; }
dev_tests() { ctest --preset dev -j "$jobs"; }
installed() { tests/install/check_install.sh build; }
benchmarks() { scripts/run-benchmarks.sh build; }
asan_build() { build asan; }
asan_tests() { ctest --preset asan -j "$jobs"; }
tsan_build() { build tsan; }
tsan_tests() { ctest --preset tsan; }
fuzz_build() { build fuzz; }
fuzz_run() { ctest --preset fuzz -j "$jobs"; }

step "install missing packages" scripts/install-deps.sh
if [[ ${HUEFINDER_SKIP_FORMAT:-} == 1 ]]; then
  skipped "format (clang-format)" HUEFINDER_SKIP_FORMAT=1
else
  step --keep-going "format (clang-format)" scripts/check-format.sh
fi
step "build (dev preset, build/)" dev_build
step "tests (core, window, desktop, end-to-end)" dev_tests
step "installed into a temporary prefix" installed
step "benchmarks, one short run" benchmarks
step "ASan+UBSan build (build-asan/)" asan_build
step "core and window tests under ASan+UBSan" asan_tests
step "TSan build (build-tsan/)" tsan_build
step "picture loader under TSan, and its canary" tsan_tests
step "fuzz build, clang (build-fuzz/)" fuzz_build
step "fuzz targets under libFuzzer+ASan+UBSan" fuzz_run
if [[ ${HUEFINDER_SKIP_TIDY:-} == 1 ]]; then
  skipped "clang-tidy" HUEFINDER_SKIP_TIDY=1
else
  step --keep-going "clang-tidy" scripts/run-clang-tidy.sh build
fi

[[ -z $failed ]]
