#!/usr/bin/env bash
# A thread's own colour in the real program: Edit > Thread Colours from the
# keyboard, 321 Red found with the filter and given the colour of the first
# thread of the list (Blanc, 252,251,248) typed in, then OK. 321 must then be
# the nearest thread, its swatch showing that colour on a screenshot, and the
# colour saved in the user's data directory.
#
# Usage: colours_e2e.sh PATH/TO/huefinder
# Screenshots go beside the program, or into $E2E_OUTPUT_DIR.
# Needs the Debian packages xvfb, x11-utils (xwininfo), xdotool and imagemagick.
set -euo pipefail
e2e_name="colours e2e"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
failure_screenshot=$outdir/colours_e2e_failed.png
main_title='Huefinder - Search for Alternative Thread Colour'
dialog_title='Thread Colours - DMC'
colours_file=$XDG_DATA_HOME/Huefinder/colours/DMCCottonFloss.csv
blanc='252 251 248'  # DMC Blanc, the colour searched for

need_tools Xvfb xwininfo xdotool import convert

# How many pixels inside the nearest thread's swatch show a colour "r g b".
swatch_pixels() {
  local rgb="rgb(${1// /,})"
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "80x80+$((client_x + 17))+$((client_y + 196))" +repage -alpha off \
    -fill black +opaque "$rgb" -fill white -opaque "$rgb" -format '%[fx:round(mean*w*h)]' info:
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
# The nearest thread is another white (B5200, 255,255,255).
before=$(swatch_pixels "$blanc")
[[ $before -lt 100 ]] || fail "the nearest swatch shows Blanc before 321 has its colour"

# 1. Edit > Thread Colours: Alt into the menu bar, over to Edit, open it; Up
#    goes round to Equivalents, once more to Thread Colours.
xdotool windowfocus --sync "$main"
xdotool key alt
sleep 0.3
xdotool key Right Down Up Up
sleep 0.3
xdotool key Return
dialog=$(wait_for_window "$dialog_title")
[[ -n $dialog ]] || fail "Edit > Thread Colours showed no window titled \"$dialog_title\""
sleep 0.5

# 2. The filter has the focus: 321, Return goes to its line, Tab to the colour
#    box, where Return sets the colour typed; back on the list Return is OK.
xdotool windowfocus --sync "$dialog"
xdotool type --delay 30 321
sleep 0.2
xdotool key Return Tab ctrl+a
xdotool type --delay 30 "${blanc// /,}"
xdotool key Return
sleep 0.3
import -window root "$outdir/colours_e2e_dialog.png"
xdotool key shift+Tab Return
wait_until_gone "$dialog_title" || fail "Return on the list did not close the dialog as OK"
grep -q '^321,252,251,248,' "$colours_file" 2>/dev/null ||
  fail "the colours file holds \"$(cat "$colours_file" 2>/dev/null)\", not 321 as 252,251,248"
echo "colours e2e: 321's colour saved in $colours_file"

# 3. 321 is now the nearest thread: its swatch shows Blanc too.
seen=0
for _ in $(seq 50); do
  seen=$(swatch_pixels "$blanc")
  [[ $seen -ge 6000 ]] && break
  sleep 0.1
done
[[ $seen -ge 6000 ]] || fail "the nearest swatch shows $seen pixels of $blanc, not 6000 or more"
import -window root "$outdir/colours_e2e_screenshot.png"
echo "colours e2e: 321 with your colour is the nearest thread: $outdir/colours_e2e_screenshot.png"

# 4. Ctrl+Q ends the program.
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
expect_clean_exit "Ctrl+Q did not end the program"
echo "colours e2e: PASS"
