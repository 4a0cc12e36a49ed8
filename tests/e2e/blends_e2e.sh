#!/usr/bin/env bash
# Three strands in the real program: Edit > Blends > Three Strands chosen from
# the keyboard by the menus' underlined letters, Swap Entry Method, then the
# grey-blue 187, 190, 200 typed. Components of Blend must then show the first
# mix of the nearest line as three swatches, one a strand, each the colour of
# its thread; huefinder-match beside the program names that mix. The choice is
# remembered in the user's settings.
#
# Usage: blends_e2e.sh PATH/TO/huefinder
# Screenshots go beside the program, or into $E2E_OUTPUT_DIR.
# Needs the Debian packages xvfb, x11-utils (xwininfo), xdotool, imagemagick
# and python3.
set -euo pipefail
e2e_name="blends e2e"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
failure_screenshot=$outdir/blends_e2e_failed.png
main_title='Huefinder - Search for Alternative Thread Colour'
match=$(dirname "$exe")/huefinder-match
colour=(187 190 200)

need_tools Xvfb xwininfo xdotool import convert python3
[[ -x $match ]] || fail "no huefinder-match beside the program"

# The first mix of the nearest line of three strands: its threads' colours,
# one line a strand ("r g b").
strands=$("$match" --strands 3 --limit 1 --json "${colour[@]}" | python3 -c '
import json, sys
out = json.load(sys.stdin)
mix = out["blends"][0]["combinations"][0]
rows = {}
for line in open(sys.argv[1], encoding="cp1252"):
    parts = line.rstrip("\r\n").split(",")
    if len(parts) >= 5 and not line.startswith("#"):
        rows.setdefault(parts[0], " ".join(parts[2:5]))
for thread in mix:
    for _ in range(thread["strands"]):
        print(rows[thread["number"]])
' "$(dirname "$exe")/DMCCottonFloss.csv")
mapfile -t strand_colours <<<"$strands"
[[ ${#strand_colours[@]} -eq 3 ]] || fail "huefinder-match named no mix of three strands: $strands"

# How many pixels of the left column (the results) show a colour "r g b".
column_pixels() {
  local rgb="rgb(${1// /,})"
  convert "$work/shot.png" -crop "383x717+${client_x}+${client_y}" +repage -alpha off \
    -fill black +opaque "$rgb" -fill white -opaque "$rgb" -format '%[fx:round(mean*w*h)]' info:
}

# A swatch of Components of Blend is 65 by 44 with three strands (100 by 44
# with two); framed, some 2,600 pixels of a strand's colour.
swatches_shown() {
  import -window root "$work/shot.png"
  local rgb seen expected
  for rgb in $(printf '%s\n' "${strand_colours[@]}" | sort | uniq | tr ' ' ','); do
    expected=$(printf '%s\n' "${strand_colours[@]}" | tr ' ' ',' | grep -cx "$rgb")
    seen=$(column_pixels "${rgb//,/ }")
    ((seen >= 2300 * expected && seen <= 3100 * expected)) || return 1
  done
}

click_at() {  # x y in the window's client area
  xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click 1
  sleep 0.2
}

type_into() {  # x y text
  click_at "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 30 "$3"
}

start_x_server 1280x1024
start_program
main=$(wait_for_window "$main_title" 300)
[[ -n $main ]] || fail "no window titled \"$main_title\" appeared"
sleep 1
info=$(xwininfo -id "$main")
client_x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
client_y=$(( $(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info") +
             $(awk '/^ *Height:/ { print $2 }' <<<"$info") - 717 ))

# 1. Edit > Blends > Three Strands: Alt+E, B, H.
xdotool windowfocus --sync "$main"
xdotool key alt+e
sleep 0.3
xdotool key b
sleep 0.3
xdotool key h
sleep 0.3

# 2. Swap Entry Method, then red, green and blue.
click_at 60 72
type_into 50 41 "${colour[0]}"
type_into 134 41 "${colour[1]}"
type_into 218 41 "${colour[2]}"

shown=
for _ in $(seq 50); do
  if swatches_shown; then
    shown=1
    break
  fi
  sleep 0.1
done
[[ -n $shown ]] || fail "Components of Blend does not show the three strands $(printf '(%s) ' "${strand_colours[@]}")"
import -window root "$outdir/blends_e2e_screenshot.png"
echo "blends e2e: three swatches for $(printf '(%s) ' "${strand_colours[@]}"): $outdir/blends_e2e_screenshot.png"
grep -q '^BlendStrands=3' "$XDG_CONFIG_HOME/Huefinder/Huefinder.conf" ||
  fail "the choice of three strands was not remembered in the user's settings"

# 3. Ctrl+Q ends the program.
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
expect_clean_exit "Ctrl+Q did not end the program"
echo "blends e2e: PASS"
