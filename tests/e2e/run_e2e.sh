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
e2e_name=e2e
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
title='Huefinder - Search for Alternative Thread Colour'
python=/usr/bin/python3  # Debian's, which has python3-xlib

need_tools Xvfb xwininfo import "$python"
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
start_x_server 1280x1024

# 3. Start the program and wait for its window; a message box comes first if
#    the data files are missing, and then the window never appears.
start_program
window=$(wait_for_window "$title" 300)
if [[ $(xwininfo -root -tree) == *'"Error": '* ]]; then
  fail "an error box appeared (are the data files beside the program?)"
fi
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
expect_clean_exit "the program did not end after its window was closed" 300
echo "e2e: PASS"
