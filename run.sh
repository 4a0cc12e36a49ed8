#!/usr/bin/env bash
# Installs what is missing, builds, and starts Huefinder.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target huefinder huefinder-match blendlist huefinder_ranges

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "Huefinder needs a display: none is set (DISPLAY is empty). To run without a screen, start it under Xvfb: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec build/huefinder "$@"
