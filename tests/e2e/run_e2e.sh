#!/usr/bin/env bash
# The real program in an X server of its own. It must refuse to start without a
# display (one clear line), come up with the shipped data beside it without an
# error box, and end with exit code 0 when its window is closed.
#
# Usage: run_e2e.sh PATH/TO/huefinder
# The screenshot goes beside the program, or into $E2E_OUTPUT_DIR.
# Needs the Debian packages xvfb, x11-utils (xwininfo), imagemagick (import) and
# python3-xlib (sends the close request a window manager would send).
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
  echo "usage: $0 PATH/TO/huefinder" >&2
  exit 2
fi
exe=$(realpath "$1")
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
title='Huefinder - Search for Alternative Thread Colour'
python=/usr/bin/python3  # Debian's, which has python3-xlib

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  if [[ -n $app_pid ]]; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "e2e: FAIL: $*" >&2
  if [[ -s $work/app.err ]]; then
    echo "--- program's standard error ---" >&2
    cat "$work/app.err" >&2
  fi
  exit 1
}

for tool in Xvfb xwininfo import "$python"; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
"$python" -c 'import Xlib' 2>/dev/null || fail "python3-xlib is not installed"

# 1. Without a display: one line saying so, and a non-zero exit.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" >/dev/null 2>"$work/nodisplay.err"
rc=$?
set -e
[[ $rc -ne 0 ]] || fail "the program started without a display"
[[ $(wc -l <"$work/nodisplay.err") -eq 1 ]] && grep -q 'no display' "$work/nodisplay.err" ||
  fail "unexpected message without a display: $(cat "$work/nodisplay.err")"
echo "e2e: without a display: $(cat "$work/nodisplay.err")"

# 2. An X server on a display number it picks itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 200); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# 3. Start the program and wait for its window; a message box comes first if
#    the data files are missing, and then the window never appears.
"$exe" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
window=
for _ in $(seq 300); do
  tree=$(xwininfo -root -tree 2>/dev/null || true)
  if grep -q '"Error": ' <<<"$tree"; then
    fail "an error box appeared (are the data files beside the program?)"
  fi
  window=$(awk -v t="\"$title\": " 'index($0, t) { print $1; exit }' <<<"$tree")
  if [[ -n $window ]] && xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
    break
  fi
  window=
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before showing its window"
  sleep 0.1
done
[[ -n $window ]] || fail "no window titled \"$title\" appeared"
width=$(xwininfo -id "$window" | awk '/^ *Width:/ { print $2 }')
[[ $width -eq 928 ]] || fail "window is $width pixels wide, not 928"
echo "e2e: window $window is up"

# 4. A picture for people: give the window a moment to paint first.
sleep 1
import -window root "$outdir/e2e_screenshot.png"
echo "e2e: screenshot in $outdir/e2e_screenshot.png"

# 5. Close it as a window manager would, and expect a clean end.
"$python" - "$window" <<'PY'
import sys
from Xlib import X, display, protocol

d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1], 16))
protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                     data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(event, event_mask=X.NoEventMask)
d.flush()
PY
for _ in $(seq 300); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after its window was closed"
set +e
wait "$app_pid"
rc=$?
set -e
app_pid=
[[ $rc -eq 0 ]] || fail "the program ended with exit code $rc"
echo "e2e: PASS"
