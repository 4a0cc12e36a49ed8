#!/usr/bin/env bash
# Threads I own in the real program: Edit > My Threads from the keyboard, two
# threads checked in the dialog (310 Black and 321 Red), OK, then Edit > Only
# Threads I Own. The window must then show 321 as the nearest thread to the
# first thread of the list (Blanc, white) and the one blend of the two, both
# checked on a screenshot; the list is saved in the user's data directory and
# the choice in the user's settings.
#
# Usage: owned_e2e.sh PATH/TO/huefinder
# Screenshots go beside the program, or into $E2E_OUTPUT_DIR.
# Needs the Debian packages xvfb, x11-utils (xwininfo), xdotool and imagemagick.
set -euo pipefail
e2e_name="owned e2e"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
failure_screenshot=$outdir/owned_e2e_failed.png
main_title='Huefinder - Search for Alternative Thread Colour'
dialog_title='My Threads - DMC'
owned_list=$XDG_DATA_HOME/Huefinder/owned/DMCCottonFloss.txt
red='199 43 59'  # DMC 321

need_tools Xvfb xwininfo xdotool import convert

# The colour of the blend of 310 and 321, from the blend list beside the program.
blend=$(awk -F, '$2 == "Blend of 310 + 321" { print $3, $4, $5; exit }' \
  "$(dirname "$exe")/DMCCottonFlossBlend.csv")
[[ -n $blend ]] || fail "no blend of 310 and 321 in DMCCottonFlossBlend.csv beside the program"

# How many pixels of the left column (the results) show a colour "r g b".
column_pixels() {
  local rgb="rgb(${1// /,})"
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "383x717+${client_x}+${client_y}" +repage -alpha off \
    -fill black +opaque "$rgb" -fill white -opaque "$rgb" -format '%[fx:round(mean*w*h)]' info:
}

# Waits until the left column shows at least $2 pixels of colour $1.
wait_column_pixels() {
  local seen=0
  for _ in $(seq 50); do
    seen=$(column_pixels "$1")
    [[ $seen -ge $2 ]] && return 0
    sleep 0.1
  done
  fail "the results show $seen pixels of $1, not $2 or more: $3"
}

# Alt into the menu bar, over to Edit, open it; Up goes round to its last
# item that can be chosen, two more pass Equivalents and Thread Colours.
edit_menu_owned_item() {
  xdotool windowfocus --sync "$main"
  xdotool key alt
  sleep 0.3
  xdotool key Right Down Up Up Up
  sleep 0.3
  xdotool key Return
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
[[ $(column_pixels "$red") -eq 0 ]] || fail "321's red shows before anything is owned"
[[ $(column_pixels "$blend") -eq 0 ]] || fail "the blend of 310 and 321 shows before anything is owned"

# 1. Edit > My Threads (Only Threads I Own is disabled: nothing owned yet).
edit_menu_owned_item
dialog=$(wait_for_window "$dialog_title")
[[ -n $dialog ]] || fail "Edit > My Threads showed no window titled \"$dialog_title\""
sleep 0.5

# 2. Two threads found with the filter and checked with Space; Return is OK.
xdotool windowfocus --sync "$dialog"
for number in 310 321; do
  xdotool type --delay 30 "$number"
  sleep 0.2
  xdotool key Return space
  sleep 0.2
done
import -window root "$outdir/owned_e2e_dialog.png"
xdotool key Return
wait_until_gone "$dialog_title" || fail "Return did not close the dialog as OK"
[[ $(cat "$owned_list" 2>/dev/null) == $'310\n321' ]] ||
  fail "the owned list holds \"$(cat "$owned_list" 2>/dev/null)\", not 310 and 321"
echo "owned e2e: two threads checked and saved in $owned_list"

# 3. Edit > Only Threads I Own, now the owned item nearest the end that can
#    be chosen: the nearest thread becomes 321 and the one blend of the two is
#    listed.
edit_menu_owned_item
wait_column_pixels "$red" 9000 "the nearest owned thread, 321"
wait_column_pixels "$blend" 9000 "the blend of 310 and 321"
grep -q '^OnlyOwnedThreads=true' "$XDG_CONFIG_HOME/Huefinder/Huefinder.conf" ||
  fail "the choice was not remembered in the user's settings"
import -window root "$outdir/owned_e2e_screenshot.png"
echo "owned e2e: restricted results on screen: $outdir/owned_e2e_screenshot.png"

# 4. File > Exit ends the program.
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
expect_clean_exit "Ctrl+Q did not end the program"
echo "owned e2e: PASS"
