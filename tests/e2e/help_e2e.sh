#!/usr/bin/env bash
# The help in the real program, in an X server of its own: F1 and Help > Help
# (reached from the keyboard, as a person without a mouse would) each open the
# help window, found by its title, showing the first page of Huefinder.chm;
# there is only ever one; Help > About opens the About box and Esc closes it;
# File > Exit ends the program with the help window open.
#
# Usage: help_e2e.sh PATH/TO/huefinder
# Works on the program in the build tree and on an installed one alike.
# Needs the Debian packages xvfb, x11-utils (xwininfo), xdotool and imagemagick.
set -euo pipefail
e2e_name="help e2e"
# shellcheck source-path=SCRIPTDIR source=x11-session.sh
source "$(dirname "$(readlink -f "$0")")/x11-session.sh"

program_argument "$@"
main_title='Huefinder - Search for Alternative Thread Colour'
help_title='Huefinder Help'
about_title='Huefinder - 17 June 2020'
heading='#6B2750'  # the colour of the help pages' headings

# Screenshots of the help window; kept after a failure.
outdir=${E2E_OUTPUT_DIR:-$work}
keep_work_on_failure=1

need_tools Xvfb xwininfo xdotool import convert

windows_showing() {
  local count=0 id
  for id in $(xwininfo -root -tree | awk -v t="\"$1\": " 'index($0, t) { print $1 }'); do
    if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then count=$((count + 1)); fi
  done
  echo "$count"
}

# The help window must show a page of the help file, not an empty frame.
check_page_shown() {
  sleep 0.5
  import -window "$1" "$outdir/$2"
  local count
  count=$(convert "$outdir/$2" -alpha off -fill black +opaque "$heading" -fill white -opaque "$heading" \
    -format '%[fx:round(mean*w*h)]' info:)
  [[ $count -gt 20 ]] || fail "the help window shows no page ($count heading pixels, see $outdir/$2)"
}

start_x_server 1280x1024
start_program
main=$(wait_for_window "$main_title")
[[ -n $main ]] || fail "no window titled \"$main_title\" appeared"
[[ -z $(window_titled "$help_title") ]] || fail "a help window is open before any was asked for"

# 1. F1.
xdotool windowfocus --sync "$main"
xdotool key F1
help=$(wait_for_window "$help_title")
[[ -n $help ]] || fail "F1 opened no window titled \"$help_title\""
check_page_shown "$help" help_f1.png
echo "help e2e: F1 opened the help window $help"

# Closed with Esc, it goes away.
xdotool windowfocus --sync "$help"
xdotool key Escape
wait_until_gone "$help_title" || fail "Esc did not close the help window"

# 2. Help > Help from the keyboard: Alt into the menu bar, over to Help, down
#    to its first item.
xdotool windowfocus --sync "$main"
xdotool key alt
sleep 0.3
xdotool key Right Right Down
sleep 0.3
xdotool key Return
help2=$(wait_for_window "$help_title")
[[ -n $help2 ]] || fail "Help > Help opened no window titled \"$help_title\""
check_page_shown "$help2" help_menu.png
count=$(windows_showing "$help_title")
[[ $count -eq 1 ]] || fail "$count help windows are showing"
echo "help e2e: Help > Help opened the help window again"

# 3. F1 while it is open: still the one window.
xdotool windowfocus --sync "$main"
xdotool key F1
sleep 0.5
count=$(windows_showing "$help_title")
[[ $count -eq 1 ]] || fail "after a second F1, $count help windows are showing"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"

# 4. Help > About opens the About box; Esc closes it and the program goes on.
xdotool windowfocus --sync "$main"
xdotool key alt
sleep 0.3
xdotool key Right Right Down Down
sleep 0.3
xdotool key Return
about=$(wait_for_window "$about_title")
[[ -n $about ]] || fail "Help > About opened no window titled \"$about_title\""
import -window "$about" "$outdir/about.png"
xdotool windowfocus --sync "$about"
xdotool key Escape
wait_until_gone "$about_title" || fail "Esc did not close the About box"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended with the About box"
echo "help e2e: Help > About opened the About box and Esc closed it"

# 5. File > Exit with the help window still open ends the program, help and all.
xdotool windowfocus --sync "$main"
xdotool key alt
sleep 0.3
xdotool key Down Up
sleep 0.3
xdotool key Return
expect_clean_exit "File > Exit did not end the program while the help was open"
echo "help e2e: File > Exit ended the program with the help window open"
echo "help e2e: PASS"
