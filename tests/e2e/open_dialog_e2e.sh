#!/usr/bin/env bash
# File > Open under a window manager, as a person uses it: a file name typed
# into the dialog's name field and taken with Enter opens the picture, the
# dialog closes and leaves nothing behind (its name completion list once
# stayed over the main window and took the next click), and the next click
# reaches the main window. Twice: typed at once, and with a pause in which
# the completion list shows.
#
# Usage: open_dialog_e2e.sh PATH/TO/huefinder
# Needs the Debian packages xvfb, x11-utils (xwininfo, xprop), xdotool,
# imagemagick and openbox.
set -euo pipefail
e2e_name="open dialog e2e"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
failure_screenshot=$outdir/open_dialog_e2e_failed.png
thread_title='Huefinder - Search for Alternative Thread Colour'
component_title='Huefinder - Search for Nearest Thread Colour'

need_tools Xvfb xwininfo xprop xdotool convert openbox

mkdir -p "$work/pictures"
convert -size 40x30 xc:'#c81e32' "$work/pictures/photo.png"
convert -size 40x30 xc:'#1e64c8' "$work/pictures/other.png"

start_x_server 1920x1080
start_window_manager
start_program
main=$(wait_for_window "$thread_title" 300)
[[ -n $main ]] || fail "no window titled \"$thread_title\" appeared"

# The windows of the program that lie straight on the root window (popups,
# which no window manager frames) and show now.
shown_popups() {
  local id
  for id in $(xwininfo -root -children | awk '/"Huefinder": \(/ { print $1 }'); do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && echo "$id"
  done
  return 0
}

# open_typed FILE PAUSE: Ctrl+O, FILE typed into the name field, PAUSE
# seconds, Enter.
open_typed() {
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+o
  [[ -n $(wait_for_window "Open Image" 50) ]] || fail "Ctrl+O showed no open dialog"
  sleep 0.5
  xdotool type --delay 30 "$1"
  sleep "$2"
  xdotool key Return
  wait_until_gone "Open Image" || fail "the open dialog stayed after Enter"
  # The folder of the name is read as the dialog closes; time for what follows.
  sleep 1.5
  local left
  left=$(shown_popups)
  [[ -z $left ]] || fail "a popup of the program stayed on the screen after the dialog: $left"
}

open_typed "$work/pictures/photo.png" 0
open_typed "$work/pictures/other.png" 1.5
echo "open dialog e2e: a typed name and Enter leave no popup behind"

# The next click reaches the window: Swap Entry Method, at the left of the
# column below the thread chooser, switches to the components.
read -r x y _ < <(xwininfo -id "$main" | awk '
  /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
xdotool mousemove $((x + 60)) $((y + 92)) click 1
[[ -n $(wait_for_window "$component_title" 30) ]] ||
  fail "the click after the dialog did not reach Swap Entry Method"
echo "open dialog e2e: the next click reaches the main window"
