#!/usr/bin/env bash
# The program as a screen reader finds it: in an X server with a window
# manager and a D-Bus session of the test's own, with the accessibility bus
# (at-spi2-core) on it, atspi_walk.py walks the main window and each dialog
# and tool window over AT-SPI and checks names and roles.
#
# Usage: accessibility_e2e.sh PATH/TO/huefinder
# Needs the Debian packages xvfb, x11-utils, xdotool, openbox, dbus-daemon,
# at-spi2-core and python3-pyatspi.
set -euo pipefail
e2e_name="accessibility e2e"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
failure_screenshot=$outdir/accessibility_e2e_failed.png
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
title='Huefinder - Search for Alternative Thread Colour'

need_tools Xvfb xwininfo xdotool openbox dbus-daemon "$python" "$launcher"
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

# The accessibility bus's launcher starts a bus of its own and the registry
# on it: each is ended by its id, children first, with the session.
end_tree() {
  local child
  for child in $(pgrep -P "$1" || true); do end_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
bus_pid=
launcher_pid=
end_buses() {
  [[ -n $launcher_pid ]] && end_tree "$launcher_pid"
  [[ -n $bus_pid ]] && end_tree "$bus_pid"
  return 0
}
trap 'end_buses; session_cleanup' EXIT

start_x_server 1920x1080
start_window_manager

# A session bus of the test's own, and the accessibility bus on it.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/bus.err" &
bus_pid=$!
for _ in $(seq 100); do
  [[ -s $work/bus ]] && break
  sleep 0.1
done
[[ -s $work/bus ]] || fail "the session bus did not start: $(cat "$work/bus.err")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!

# Qt speaks to the accessibility bus whether or not a screen reader runs.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program
[[ -n $(wait_for_window "$title" 300) ]] || fail "no window titled \"$title\" appeared"

"$python" "$(dirname "$(readlink -f "$0")")/atspi_walk.py" Huefinder ||
  fail "the walk over AT-SPI found faults (above)"
echo "accessibility e2e: PASS"
