#!/usr/bin/env bash
# Retakes the screenshots of the help pages from the real program, in an X
# server of its own:
#   images/window.png   the whole window with DMC 666 chosen, scaled to 640 wide
#   images/results.png  the left column after typing 200, 40, 60, at its own size
# Usage: help/make-screenshots.sh PATH/TO/huefinder
# Needs xvfb, x11-utils, xdotool and imagemagick.
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
  echo "usage: $0 PATH/TO/huefinder" >&2
  exit 2
fi
exe=$(realpath "$1")
images=$(dirname "$(readlink -f "$0")")/images
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR

"$exe" >/dev/null 2>&1 &
app_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^Huefinder - Search' 2>/dev/null | head -n 1 || true)
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "no Huefinder window appeared" >&2; exit 1; }
sleep 1

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

# Thread mode: type 666 into the search box.
click 287 34
xdotool type --delay 80 666
xdotool mousemove --window "$window" 900 700
sleep 0.5
import -window "$window" "$work/window.png"
convert "$work/window.png" -filter Lanczos -resize 640x "$images/window.png"

# Component mode: 200, 40, 60.
click 70 91
click 50 60
xdotool type --delay 80 200
click 134 60
xdotool type --delay 80 40
click 218 60
xdotool type --delay 80 60
xdotool mousemove --window "$window" 900 700
sleep 0.5
import -window "$window" "$work/results.png"
convert "$work/results.png" -crop 362x714+0+19 +repage "$images/results.png"
identify "$images/window.png" "$images/results.png"
