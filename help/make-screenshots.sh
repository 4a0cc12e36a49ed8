#!/usr/bin/env bash
# Retakes the screenshots of the help pages from the real program, in an X
# server of its own, at scale 1 and again at scale 2 for high-density screens
# (the help window draws NAME@2x.png there in place of NAME.png):
#   images/window.png   the whole window with screenshot-picture.svg pasted and a
#                       poppy petal picked with the eyedropper, scaled to 640 wide
#   images/results.png  the left column after typing 200, 40, 60, at its own size
#   images/perceived.png  the same, matched by perceived difference
# and the README's docs/huefinder-window.png, the window shot at its own size.
# Usage: help/make-screenshots.sh PATH/TO/huefinder
# Needs xvfb, x11-utils, xdotool, xclip, librsvg2-bin and imagemagick.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
e2e_name=screenshots
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x11-session.sh
source "$here/../tests/e2e/x11-session.sh"

program_argument "$@"
images=$here/images
need_tools Xvfb xwininfo xdotool xclip rsvg-convert import convert
rsvg-convert "$here/screenshot-picture.svg" -o "$work/picture.png"

# open_window SCALE: the program in a new X server, its window as $window.
open_window() {
  local scale=$1
  start_x_server "$((1280 * scale))x$((1024 * scale))"
  QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb start_program
  window=$(wait_for_window 'Huefinder - Search for Alternative Thread Colour')
  [[ -n $window ]] || fail "no Huefinder window appeared on $DISPLAY"
  sleep 1
}

# shoot SCALE SUFFIX: the pictures at one scale; window positions are given at scale 1.
shoot() {
  local scale=$1 suffix=$2 window
  click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1; sleep 0.3; }
  away() { xdotool mousemove --window "$window" $((900 * scale)) $((700 * scale)); sleep 0.5; }
  # type_colour: 200, 40, 60 into the R, G and B boxes of the component mode.
  type_colour() {
    click 50 60
    xdotool type --delay 80 200
    click 134 60
    xdotool type --delay 80 40
    click 218 60
    xdotool type --delay 80 60
    away
  }
  # crop_column NAME: the left column, below the menu bar.
  crop_column() {
    import -window "$window" "$work/$1.png"
    convert "$work/$1.png" -crop "$((362 * scale))x$((714 * scale))+0+$((19 * scale))" +repage \
      "$images/$1$suffix.png"
  }

  open_window "$scale"
  # A picture pasted from another program, and a poppy petal picked from it
  # (picture pixel 100, 434 under the view's corner at 383, 42 of the client
  # area, below a menu bar of 19).
  xclip -selection clipboard -t image/png -i "$work/picture.png" &
  other_pids+=($!)
  sleep 0.5
  click 401 39
  click 483 495
  away
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -filter Lanczos -resize "$((640 * scale))x" "$images/window$suffix.png"
  if [[ $scale -eq 1 ]]; then cp "$work/window.png" "$here/../docs/huefinder-window.png"; fi

  # The pick left the component mode on.
  type_colour
  crop_column results
  stop_session

  # Matching by perceived difference, as the program remembers the choice
  # (in this session's own settings), from the thread mode it starts in.
  mkdir -p "$XDG_CONFIG_HOME/Huefinder"
  printf '[Matching]\nMatchBy=de2000\n' >"$XDG_CONFIG_HOME/Huefinder/Huefinder.conf"
  open_window "$scale"
  click 68 91
  type_colour
  crop_column perceived
  stop_session
  rm "$XDG_CONFIG_HOME/Huefinder/Huefinder.conf"
}

shoot 1 ""
shoot 2 "@2x"
identify "$images"/*.png
