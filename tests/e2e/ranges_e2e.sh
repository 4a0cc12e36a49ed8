#!/usr/bin/env bash
# A floss range of the user's own in the real program, from the keyboard alone:
# Edit > Floss Ranges, Add… a table of three threads through the file dialog,
# its title typed; Choose Floss Range, the last item; File > Export Palette as
# a GIMP palette; Floss Ranges again and Remove, answered Yes. On the way: the
# range's lists in the user's data directory, its first thread's colour on
# screen, the palette's lines, and the lists gone again with the window back
# on the first range.
#
# Usage: ranges_e2e.sh PATH/TO/huefinder
# Screenshots go beside the program, or into $E2E_OUTPUT_DIR.
# Needs the Debian packages xvfb, x11-utils (xwininfo), xdotool and imagemagick.
set -euo pipefail
e2e_name="ranges e2e"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
outdir=${E2E_OUTPUT_DIR:-$(dirname "$exe")}
failure_screenshot=$outdir/ranges_e2e_failed.png
main_title='Huefinder - Search for Alternative Thread Colour'
ranges=$XDG_DATA_HOME/Huefinder/ranges
green='13 201 77'  # the first thread of the range

need_tools Xvfb xwininfo xdotool import

table=$work/cosmo.csv
printf 'number,name,R,G,B\n100,Leaf,13,201,77\n2212,Navy,10,20,70\n300,Red,200,40,60\n' >"$table"

# How many pixels of the left column show a colour "r g b".
column_pixels() {
  shoot
  screen_tool count "$client_x" "$client_y" 383 717 $1
}

# key_in TITLE KEYS...: waits for the window, gives it the keys.
key_in() {
  local title=$1 id
  shift
  id=$(wait_for_window "$title")
  [[ -n $id ]] || fail "no window titled \"$title\" appeared"
  sleep 0.5
  xdotool windowfocus --sync "$id"
  xdotool key --delay 120 "$@"
}

# type_in TITLE TEXT: replaces the focused field's text in that window.
type_in() {
  key_in "$1" ctrl+a
  xdotool type --delay 20 "$2"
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

# 1. Edit > Floss Ranges > Add…: the file, then the title.
key_in "$main_title" alt+e r
key_in 'Floss Ranges' alt+a
type_in 'Add a Floss Range' "$table"
type_in 'Title of the Floss Range' 'Cosmo Seasons'
sleep 1
[[ -f $ranges/CosmoSeasons.csv && -f $ranges/CosmoSeasonsBlend.csv ]] ||
  fail "the range's lists are not in $ranges: $(ls "$ranges" 2>&1)"
import -window root "$outdir/ranges_e2e_dialog.png"
key_in 'Floss Ranges' alt+c
wait_until_gone 'Floss Ranges' || fail "Close did not close the dialog"
echo "ranges e2e: added, its lists in $ranges"

# 2. Choose Floss Range: Up goes round to the last item, the range just added.
key_in "$main_title" alt+e f Up Return
for _ in $(seq 50); do
  [[ $(column_pixels "$green") -ge 2000 ]] && break
  sleep 0.1
done
[[ $(column_pixels "$green") -ge 2000 ]] || fail "the range's first thread does not show"
import -window root "$outdir/ranges_e2e_screenshot.png"
echo "ranges e2e: the range is on show"

# 3. File > Export Palette: a GIMP palette of it.
palette=$work/cosmo.gpl
key_in "$main_title" alt+f p
key_in 'Export Palette' Return
type_in 'Save the Palette' "$palette"
for _ in $(seq 30); do [[ -s $palette ]] && break; sleep 0.1; done
grep -q '^Name: Cosmo Seasons$' "$palette" || fail "the palette has no title line: $(cat "$palette" 2>&1)"
grep -qP '^ 13 201  77\tLeaf 100$' "$palette" || fail "the palette lacks 100 Leaf: $(cat "$palette")"
echo "ranges e2e: palette written"

# 4. Floss Ranges > Remove the range (its line the list's last), Yes.
key_in "$main_title" alt+e r
key_in 'Floss Ranges' shift+Tab End alt+m
sleep 1
xdotool key alt+y
for _ in $(seq 30); do [[ ! -e $ranges/CosmoSeasons.csv ]] && break; sleep 0.1; done
[[ ! -e $ranges/CosmoSeasons.csv && ! -e $ranges/CosmoSeasonsBlend.csv ]] ||
  fail "Remove left the range's lists"
key_in 'Floss Ranges' Escape
wait_until_gone 'Floss Ranges' || fail "Escape did not close the dialog"
[[ $(column_pixels "$green") -eq 0 ]] || fail "the removed range still shows"
echo "ranges e2e: removed"

xdotool windowfocus --sync "$main"
xdotool key ctrl+q
expect_clean_exit "Ctrl+Q did not end the program"
echo "ranges e2e: PASS"
