#!/usr/bin/env bash
# The windows on the screens stitchers have, under a window manager (openbox):
# 1366x768, 1920x1080 and 2560x1440, each at scale 1 and 2. The main window
# keeps its client size of 928 by 717 below the menu bar, centred, where the
# screen holds it, and is maximised where it does not, its title bar and
# menus on the screen. The navigator, Equivalents, the help, About, Thread
# Colours, My Threads and the open dialog each lie on the screen; Equivalents
# is not over the navigator where the screen has room for it elsewhere, and
# the help does not open at the screen's corner.
#
# Usage: screen_fit_e2e.sh PATH/TO/huefinder [WIDTHxHEIGHT:SCALE...]
# With E2E_SCREENSHOTS=1 a screenshot of each window goes beside the program
# (or into $E2E_OUTPUT_DIR), to look at.
# Needs the Debian packages xvfb, x11-utils (xwininfo, xprop), xdotool,
# imagemagick (import) and openbox.
set -euo pipefail
e2e_name="screen fit e2e"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$1"
shift
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
failure_screenshot=$outdir/screen_fit_e2e_failed.png
title='Huefinder - Search for Alternative Thread Colour'
screens=("$@")
((${#screens[@]})) || screens=(1366x768:1 1366x768:2 1920x1080:1 1920x1080:2 2560x1440:1 2560x1440:2)

need_tools Xvfb xwininfo xprop xdotool import openbox python3

# The picture a person would look at, when asked for.
snap() {
  [[ ${E2E_SCREENSHOTS:-} == 1 ]] || return 0
  import -window root "$outdir/screen_fit_${size}_${scale}_$1.png"
}

# on_screen NAME X Y W H: the rectangle lies on the screen.
on_screen() {
  ((${2} >= 0 && ${3} >= 0 && ${2} + ${4} <= width && ${3} + ${5} <= height)) ||
    fail "$size at scale $scale: $1 leaves the screen ($4x$5 at $2,$3)"
}

# open_window KEYS TITLE: the keys in the main window, then the id of the
# window of that title once it shows.
open_window() {
  local id
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  xdotool key --delay 150 $1
  id=$(wait_for_window "$2" 50)
  [[ -n $id ]] || fail "$size at scale $scale: the keys $1 opened no window \"$2\""
  sleep 0.6 # the window manager frames and places it
  echo "$id"
}

# close_window ID TITLE: Escape in it, and gone.
close_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key Escape
  wait_until_gone "$2" || fail "$size at scale $scale: Escape left \"$2\" open"
}

check_screen() {
  size=${1%%:*} scale=${1##*:}
  width=${size%%x*} height=${size##*x}
  stop_session
  rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
  start_x_server "$size"
  start_window_manager
  QT_SCALE_FACTOR=$scale start_program
  main=$(wait_for_window "$title" 300)
  [[ -n $main ]] || fail "$size at scale $scale: no main window"
  sleep 1 # framed, and placed again with the frame's size

  # 1. The main window: centred at its size at scale 1, maximised at scale 2,
  #    where none of the three screens holds 928 by 717 logical pixels.
  local x y w h client_w client_h state
  read -r x y w h < <(frame_geometry "$main")
  on_screen "the main window" "$x" "$y" "$w" "$h"
  read -r client_w client_h < <(xwininfo -id "$main" | awk '/^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print w, h}')
  state=$(xprop -id "$main" _NET_WM_STATE)
  if ((scale == 1)); then
    [[ $state != *MAXIMIZED* ]] || fail "$size: the main window is maximised though the screen holds it"
    ((client_w == 928)) || fail "$size: the main window is $client_w wide, not 928"
    # The menu bar above the 717 rows of the client area.
    ((client_h - 717 >= 15 && client_h - 717 <= 40)) ||
      fail "$size: the main window is $client_h high: no 717 rows below a menu bar"
    ((x - (width - x - w) <= 2 && (width - x - w) - x <= 2)) ||
      fail "$size: the main window is not centred across ($w wide at $x)"
    ((y - (height - y - h) <= 2 && (height - y - h) - y <= 2)) ||
      fail "$size: the main window is not centred down ($h high at $y)"
  else
    [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]] ||
      fail "$size at scale 2: the main window is not maximised ($state)"
  fi
  snap main

  # 2. The navigator, then Equivalents beside it.
  local nav eq nx ny nw nh ex ey ew eh room
  nav=$(open_window "alt+e n" "Navigator")
  read -r nx ny nw nh < <(frame_geometry "$nav")
  on_screen "the navigator" "$nx" "$ny" "$nw" "$nh"
  eq=$(open_window "alt+e e" "Equivalents")
  read -r ex ey ew eh < <(frame_geometry "$eq")
  on_screen "Equivalents" "$ex" "$ey" "$ew" "$eh"
  # Is there a place on the screen for Equivalents clear of the navigator?
  room=$(python3 -c '
import sys
W, H, nx, ny, nw, nh, ew, eh = map(int, sys.argv[1:])
free = any(x + ew <= nx or x >= nx + nw or y + eh <= ny or y >= ny + nh
           for x in range(0, W - ew + 1, 4) for y in range(0, H - eh + 1, 4))
print("yes" if free else "no")' "$width" "$height" "$nx" "$ny" "$nw" "$nh" "$ew" "$eh")
  if [[ $room == yes ]]; then
    ((ex + ew <= nx || ex >= nx + nw || ey + eh <= ny || ey >= ny + nh)) ||
      fail "$size at scale $scale: Equivalents ($ew x $eh at $ex,$ey) covers the navigator ($nw x $nh at $nx,$ny) though there is room elsewhere"
  fi
  snap tools
  close_window "$eq" "Equivalents"
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  xdotool key --delay 150 alt+e n
  wait_until_gone "Navigator" || fail "$size at scale $scale: the navigator stayed"

  # 3. The help: on the screen, and not at its corner unless it fills the
  #    screen's width or height (but for the rounding of a frame at scale 2).
  local help hx hy hw hh
  help=$(open_window F1 "Huefinder Help")
  read -r hx hy hw hh < <(frame_geometry "$help")
  on_screen "the help" "$hx" "$hy" "$hw" "$hh"
  if ((hw < width - 4 && hh < height - 4 && hx == 0 && hy == 0)); then
    fail "$size at scale $scale: the help opens at the screen's corner"
  fi
  snap help
  close_window "$help" "Huefinder Help"

  # 4. The dialogs: each on the screen.
  local keys dialog id dx dy dw dh
  for keys_dialog in "alt+h a:Huefinder - 17 June 2020" "alt+e l:Thread Colours - DMC" \
    "alt+e t:My Threads - DMC" "ctrl+o:Open Image"; do
    keys=${keys_dialog%%:*} dialog=${keys_dialog#*:}
    id=$(open_window "$keys" "$dialog")
    read -r dx dy dw dh < <(frame_geometry "$id")
    on_screen "\"$dialog\"" "$dx" "$dy" "$dw" "$dh"
    snap "${keys// /_}"
    close_window "$id" "$dialog"
  done
  echo "screen fit e2e: $size at scale $scale: every window on the screen"
}

for screen in "${screens[@]}"; do check_screen "$screen"; done
