#!/usr/bin/env bash
# The picture area of the real program in an X server of its own: a picture put
# on the clipboard by another program is pasted with the Paste tool button, a
# click with the eyedropper shows that pixel's colour in the entered-colour
# swatch, a pan drag moves the picture, and File > Open opens a file typed into
# the open dialog, keeping the pan. Everything is checked on screenshots.
#
# Usage: run_e2e_picture.sh PATH/TO/huefinder
# Screenshots go beside the program, or into $E2E_OUTPUT_DIR.
# Needs the Debian packages xvfb, x11-utils (xwininfo), imagemagick (import),
# xclip and xdotool.
set -euo pipefail
e2e_name="e2e picture"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
failure_screenshot=$outdir/e2e_picture_failed.png
title='Huefinder - Search for Alternative Thread Colour'
python=/usr/bin/python3

# What the screen showed when it went wrong.
need_tools Xvfb xwininfo import xclip xdotool "$python"

# Pictures in which every pixel tells where it is: red is the column, green
# the row, blue tells the two apart. The pasted one as PNG, the opened one as
# a bitmap.
"$python" - "$work" <<'PY'
import struct, sys, zlib

def pixel(x, y, blue):
    return bytes((x, y, blue))

def png(path, w, h, blue):
    raw = b"".join(b"\0" + b"".join(pixel(x, y, blue) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))

def bmp(path, w, h, blue):
    stride = (w * 3 + 3) // 4 * 4
    rows = b"".join(b"".join(pixel(x, y, blue)[::-1] for x in range(w)).ljust(stride, b"\0")
                    for y in reversed(range(h)))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + rows)

png(sys.argv[1] + "/pasted.png", 250, 200, 77)
bmp(sys.argv[1] + "/opened.bmp", 240, 180, 150)
PY

# 1. An X server, then the program.
start_x_server 1280x1024
start_program
window=$(wait_for_window "$title" 300)
[[ -n $window ]] || fail "no window titled \"$title\" appeared"
sleep 1

# The client area starts below the menu bar, which is what the window has above
# its 717 designed rows. The picture view lies 383 pixels right and 42 down from
# the client area's corner; the tool buttons sit in the strip above it.
info=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
height=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
menu=$((height - 717))
client_x=$left
client_y=$((top + menu))
view_x=$((client_x + 383))
view_y=$((client_y + 42))
echo "e2e picture: window at $left,$top, menu bar $menu, view at $view_x,$view_y"
click() { xdotool mousemove "$1" "$2" click 1; }
tool_button() { click $((client_x + 383 + $1 + 12)) $((client_y + 8 + 12)); }
# The colour of the view's pixel (x, y).
view_pixel() { screen_tool pixel $((view_x + $1)) $((view_y + $2)); }
# Waits until the view's pixel (x, y) shows "r g b".
wait_view_pixel() {
  local want=$3 seen=
  for _ in $(seq 50); do
    shoot
    seen=$(view_pixel "$1" "$2")
    [[ $seen == "$want" ]] && return 0
    sleep 0.1
  done
  fail "view pixel ($1, $2) shows $seen, not $want: $4"
}

# 2. Another program offers a picture on the clipboard; the Paste tool button
#    takes it: picture pixel (0, 0) at the view's corner.
xclip -quiet -selection clipboard -t image/png -i "$work/pasted.png" 2>/dev/null &
other_pids+=($!)
sleep 0.5
tool_button 6
wait_view_pixel 0 0 "0 0 77" "the pasted picture"
[[ $(view_pixel 249 199) == "249 199 77" ]] || fail "the pasted picture is not shown pixel for pixel"
echo "e2e picture: pasted through the clipboard"

# 3. The eyedropper (the tool at start) picks view pixel (120, 80): the
#    entered-colour swatch in the left column shows exactly that colour.
shoot
[[ $(screen_tool count "$client_x" "$client_y" 383 717 120 80 77) -eq 0 ]] ||
  fail "the colour to pick is already on the screen"
click $((view_x + 120)) $((view_y + 80))
swatch=0
for _ in $(seq 50); do
  shoot
  swatch=$(screen_tool count "$client_x" "$client_y" 383 717 120 80 77)
  [[ $swatch -ge 100 ]] && break
  sleep 0.1
done
[[ $swatch -ge 100 ]] || fail "the swatch does not show the picked colour 120 80 77"
echo "e2e picture: a pick shows 120 80 77 in the swatch ($swatch pixels)"

# 4. The pan tool: a drag 50 pixels left and 40 up moves the picture with the
#    pointer, so picture pixel (50, 40) comes to the view's corner.
tool_button 40
xdotool mousemove $((view_x + 200)) $((view_y + 150)) mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove $((view_x + 200 - 10 * step)) $((view_y + 150 - 8 * step))
  sleep 0.05
done
xdotool mouseup 1
wait_view_pixel 0 0 "50 40 77" "after the pan drag"
echo "e2e picture: a pan drag moved the picture"
tool_button 66  # back to the eyedropper

# 5. File > Open, the path typed into the dialog: the bitmap is opened at the
#    same offsets, so its pixel (50, 40) is at the view's corner.
click $((client_x + 15)) $((top + menu / 2))
sleep 0.5
xdotool key Down Return
dialog=$(wait_for_window "Open Image")
[[ -n $dialog ]] || fail "File > Open showed no dialog titled \"Open Image\""
sleep 0.5
xdotool type --delay 20 "$work/opened.bmp"
sleep 0.3
xdotool key Return
for _ in $(seq 30); do
  xwininfo -id "$dialog" 2>/dev/null | grep -q 'Map State: IsViewable' || break
  # A completion list may take the first Return.
  xdotool key Return
  sleep 0.3
done
wait_view_pixel 0 0 "50 40 150" "the opened bitmap at the kept offsets"
echo "e2e picture: File > Open opened the typed file at the same offsets"

import -window root "$outdir/e2e_picture_screenshot.png"
echo "e2e picture: screenshot in $outdir/e2e_picture_screenshot.png"
echo "e2e picture: PASS"
