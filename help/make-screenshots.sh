#!/usr/bin/env bash
# Retakes the screenshots of the help pages from the real program, in an X
# server of its own, at scale 1 and again at scale 2 for high-density screens
# (the help window draws NAME@2x.png there in place of NAME.png):
#   images/window.png   the whole window with screenshot-picture.svg pasted and a
#                       poppy petal picked with the eyedropper, scaled to 640 wide
#   images/results.png  the left column after typing 200, 40, 60, at its own size
# and the README's docs/huefinder-window.png, the window shot at its own size.
# Usage: help/make-screenshots.sh PATH/TO/huefinder
# Needs xvfb, x11-utils, xdotool, xclip, librsvg2-bin and imagemagick.
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
  echo "usage: $0 PATH/TO/huefinder" >&2
  exit 2
fi
exe=$(realpath "$1")
here=$(dirname "$(readlink -f "$0")")
images=$here/images
work=$(mktemp -d)
rsvg-convert "$here/screenshot-picture.svg" -o "$work/picture.png"
xvfb_pid=
app_pid=
clip_pid=
stop() {
  if [[ -n $clip_pid ]]; then kill "$clip_pid" 2>/dev/null || true; wait "$clip_pid" 2>/dev/null || true; fi
  if [[ -n $app_pid ]]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  app_pid= xvfb_pid= clip_pid=
}
trap 'stop; rm -rf "$work"' EXIT

# shoot SCALE SUFFIX: both pictures at one scale; window positions are given at scale 1.
shoot() {
  local scale=$1 suffix=$2 window
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$((1280 * scale))x$((1024 * scale))x24" -nolisten tcp \
    3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
  QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb "$exe" >/dev/null 2>"$work/app.err" &
  app_pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Huefinder - Search' 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && break
    sleep 0.1
  done
  [[ -n $window ]] || { echo "no Huefinder window appeared on $DISPLAY:" >&2; cat "$work/app.err" >&2; exit 1; }
  sleep 1
  click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1; sleep 0.3; }
  away() { xdotool mousemove --window "$window" $((900 * scale)) $((700 * scale)); sleep 0.5; }

  # A picture pasted from another program, and a poppy petal picked from it
  # (picture pixel 100, 434 under the view's corner at 383, 42 of the client
  # area, below a menu bar of 19).
  xclip -selection clipboard -t image/png -i "$work/picture.png" &
  clip_pid=$!
  sleep 0.5
  click 401 39
  click 483 495
  away
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -filter Lanczos -resize "$((640 * scale))x" "$images/window$suffix.png"
  if [[ $scale -eq 1 ]]; then cp "$work/window.png" "$here/../docs/huefinder-window.png"; fi

  # The pick left the component mode on: type 200, 40, 60.
  click 50 60
  xdotool type --delay 80 200
  click 134 60
  xdotool type --delay 80 40
  click 218 60
  xdotool type --delay 80 60
  away
  import -window "$window" "$work/results.png"
  convert "$work/results.png" -crop "$((362 * scale))x$((714 * scale))+0+$((19 * scale))" +repage \
    "$images/results$suffix.png"
  stop
}

shoot 1 ""
shoot 2 "@2x"
identify "$images"/*.png
