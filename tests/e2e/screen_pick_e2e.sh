#!/usr/bin/env bash
# The desktop's ways into the real program, in an X server of its own:
# `huefinder photo.png` shows the picture at start, and Edit > Pick from
# Screen (Ctrl+Shift+P) takes a colour from anywhere on the desktop: from the
# root window, filled with #123456, and from another program's window of
# another colour, each seen exactly in the entered-colour swatch; Escape and
# a right click leave the colour as it was, and the arrow keys and Enter
# pick too. Everything is checked on screenshots.
#
# Usage: screen_pick_e2e.sh PATH/TO/huefinder
# Screenshots go beside the program, or into $E2E_OUTPUT_DIR.
# Needs the Debian packages xvfb, x11-utils (xwininfo), imagemagick (import),
# python3-xlib and xdotool.
set -euo pipefail
e2e_name="screen pick e2e"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
failure_screenshot=$outdir/screen_pick_e2e_failed.png
title='Huefinder - Search for Alternative Thread Colour'
overlay_title='Pick from Screen'
python=/usr/bin/python3
root_colour='18 52 86'    # #123456
other_colour='200 60 30'  # the other program's window
# Where the other program's window lies: right of and below the main window,
# which comes up in the middle of the screen.
other_x=1110 other_y=900 other_w=160 other_h=110

need_tools Xvfb xwininfo import xdotool "$python"

# A picture in which every pixel tells where it is: red the column, green the row.
"$python" - "$work/photo.png" <<'PY'
import struct, sys, zlib
w, h = 250, 200
raw = b"".join(b"\0" + b"".join(bytes((x, y, 200)) for x in range(w)) for y in range(h))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(sys.argv[1], "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
PY

# 1. An X server; the root window filled with #123456, and another program's
#    window of another colour.
start_x_server 1280x1024
"$python" - "$other_x" "$other_y" "$other_w" "$other_h" <<'PY' &
import sys
from Xlib import X, display
x, y, w, h = (int(a) for a in sys.argv[1:5])
d = display.Display()
screen = d.screen()
colours = screen.default_colormap
root_pixel = colours.alloc_color(0x12 * 257, 0x34 * 257, 0x56 * 257).pixel
screen.root.change_attributes(background_pixel=root_pixel)
screen.root.clear_area(0, 0, 0, 0)
other = colours.alloc_color(200 * 257, 60 * 257, 30 * 257).pixel
window = screen.root.create_window(x, y, w, h, 0, screen.root_depth, X.InputOutput,
                                   X.CopyFromParent, background_pixel=other,
                                   override_redirect=True)
window.set_wm_name("Other program")
window.map()
d.sync()
while True:
    d.next_event()
PY
other_pids+=($!)
for _ in $(seq 50); do
  [[ -n $(window_titled "Other program") ]] && break
  sleep 0.1
done
[[ -n $(window_titled "Other program") ]] || fail "the other program's window did not show"

# 2. The program, given the picture: it shows in the view at start.
start_program "$work/photo.png"
window=$(wait_for_window "$title" 300)
[[ -n $window ]] || fail "no window titled \"$title\" appeared"
info=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
height=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
client_x=$left
client_y=$((top + height - 717))
view_x=$((client_x + 383))
view_y=$((client_y + 42))
echo "screen pick e2e: window at $left,$top, view at $view_x,$view_y"
seen=
for _ in $(seq 50); do
  shoot
  seen=$(screen_tool pixel "$view_x" "$view_y")
  [[ $seen == "0 0 200" ]] && break
  sleep 0.1
done
[[ $seen == "0 0 200" ]] || fail "the view's corner shows $seen, not the picture's first pixel"
[[ $(screen_tool pixel $((view_x + 249)) $((view_y + 199))) == "249 199 200" ]] ||
  fail "the picture given on the command line is not shown pixel for pixel"
import -window root "$outdir/screen_pick_e2e_start.png"
echo "screen pick e2e: the picture named on the command line is shown at start"

shoot
[[ $(screen_tool pixel 40 40) == "$root_colour" ]] || fail "the root window is not #123456"
[[ $(screen_tool pixel $((other_x + 20)) $((other_y + 20))) == "$other_colour" ]] ||
  fail "the other program's window does not show its colour"

# How many pixels of the left column (the entered-colour swatch among them) show a colour.
column_count() { screen_tool count "$client_x" "$client_y" 383 717 $1; }

# Ctrl+Shift+P in the main window; waits for the pick's window over the screen.
start_pick() {
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+shift+p
  [[ -n $(wait_for_window "$overlay_title" 50) ]] || fail "Ctrl+Shift+P showed no pick window"
  sleep 0.3
}

# wait_swatch COLOUR WHAT: until the left column shows 100 pixels or more of COLOUR.
wait_swatch() {
  local count=0
  for _ in $(seq 50); do
    shoot
    count=$(column_count "$1")
    [[ $count -ge 100 ]] && return 0
    sleep 0.1
  done
  fail "the swatch does not show $1 ($count pixels): $2"
}

# 3. Pick from the root window. The loupe beside the pointer shows the pixels
#    round it magnified, the middle one framed in white inside black.
[[ $(column_count "$root_colour") -eq 0 ]] || fail "the root colour is already in the window"
start_pick
xdotool mousemove 50 50
sleep 0.5
shoot
import -window root "$outdir/screen_pick_e2e_loupe.png"
loupe=$((50 + 24))
[[ $(screen_tool pixel "$loupe" "$loupe") == "0 0 0" ]] || fail "no loupe beside the pointer"
middle=$((loupe + 1 + 5 * 12))  # 11 cells of 12 pixels
[[ $(screen_tool pixel "$middle" $((middle + 5))) == "255 255 255" ]] ||
  fail "the loupe's middle pixel is not framed"
[[ $(screen_tool pixel $((middle + 6)) $((middle + 6))) == "$root_colour" ]] ||
  fail "the loupe does not show the root's colour"
xdotool click 1
wait_until_gone "$overlay_title" || fail "the pick window stayed after the click"
wait_swatch "$root_colour" "after a click on the root window"
echo "screen pick e2e: a click on the root window took $root_colour"

# 4. Pick from the other program's window.
start_pick
xdotool mousemove $((other_x + 80)) $((other_y + 55)) click 1
wait_until_gone "$overlay_title" || fail "the pick window stayed after the click"
wait_swatch "$other_colour" "after a click on the other program's window"
[[ $(column_count "$root_colour") -eq 0 ]] || fail "the root colour is still shown"
echo "screen pick e2e: a click on another program's window took $other_colour"

# 5. Escape, then a right click: the pick ends and the colour stays.
start_pick
xdotool mousemove 50 50
sleep 0.2
xdotool key Escape
wait_until_gone "$overlay_title" || fail "Escape did not end the pick"
start_pick
xdotool mousemove 60 60 click 3
wait_until_gone "$overlay_title" || fail "a right click did not end the pick"
sleep 0.3
shoot
[[ $(column_count "$other_colour") -ge 100 ]] || fail "cancelling changed the colour"
[[ $(column_count "$root_colour") -eq 0 ]] || fail "cancelling took the root's colour"
echo "screen pick e2e: Escape and a right click left the colour as it was"

# 6. The keys: over the picture, whose pixels tell where they are, the arrow
#    keys move the pick (Shift: ten pixels) and Enter takes it.
start_pick
xdotool mousemove $((view_x + 30)) $((view_y + 40))
sleep 0.2
xdotool key Right Right shift+Down Up Return
wait_until_gone "$overlay_title" || fail "Enter did not end the pick"
wait_swatch "32 49 200" "after the arrow keys and Enter over the picture"
echo "screen pick e2e: the arrow keys moved the pick and Enter took it"

import -window root "$outdir/screen_pick_e2e_screenshot.png"
echo "screen pick e2e: screenshot in $outdir/screen_pick_e2e_screenshot.png"
echo "screen pick e2e: PASS"
