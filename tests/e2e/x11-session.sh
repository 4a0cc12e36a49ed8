# shellcheck shell=bash
# The program in an X server of its own, for the end-to-end scripts and
# help/make-screenshots.sh. Source it from a bash script that runs with
# `set -euo pipefail`, after setting e2e_name (what its messages start with).
# It makes the work directory $work and, on exit, ends what was started here and
# removes $work.
# Needs the Debian packages xvfb and x11-utils (xwininfo).

work=$(mktemp -d)
# The program remembers the user's choices in the configuration directory and
# keeps the user's data (the threads owned) in the data directory: here ones of
# its own, so neither the user's nor a run's reach the other.
export XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data
exe=
xvfb_pid=
app_pid=
# Other programs left running in the background (a clipboard owner...).
other_pids=()
# Set to keep $work after a failure, for the screenshots in it.
keep_work_on_failure=
# Set to a file name: a failure saves a screenshot of the screen there.
failure_screenshot=

e2e_dir=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

# The screen as a PPM in $work; then one pixel's colour as "r g b"
# (screen_tool pixel X Y), or how many pixels of a colour a rectangle holds
# (screen_tool count X Y W H R G B).
shoot() { import -window root -depth 8 "ppm:$work/shot.ppm"; }
screen_tool() { python3 "$e2e_dir/screen_pixels.py" "$work/shot.ppm" "$@"; }

# program_argument "$@": the script's one argument, the program to run, as $exe.
program_argument() {
  if [[ $# -ne 1 || ! -x $1 ]]; then
    echo "usage: $0 PATH/TO/huefinder" >&2
    exit 2
  fi
  exe=$(realpath "$1")
}

# Ends the program, the X server and the others, and waits for them.
stop_session() {
  local pid
  for pid in "${other_pids[@]}" $app_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  other_pids=()
  app_pid=
  xvfb_pid=
}

session_cleanup() {
  local status=$?
  stop_session
  if [[ $status -eq 0 || -z $keep_work_on_failure ]]; then rm -rf "$work"; fi
}
trap session_cleanup EXIT

# fail MESSAGE: says what went wrong, then what the program wrote to its
# standard error, saves the screenshot asked for, and exits.
fail() {
  echo "${e2e_name:-e2e}: FAIL: $*" >&2
  if [[ -s $work/app.err ]]; then
    echo "--- program's standard error ---" >&2
    cat "$work/app.err" >&2
  fi
  if [[ -n $failure_screenshot && -n ${DISPLAY:-} ]] &&
    import -window root "$failure_screenshot" 2>/dev/null; then
    echo "screenshot of the failure: $failure_screenshot" >&2
  fi
  exit 1
}

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done
}

# start_x_server WIDTHxHEIGHT: an Xvfb on a display number it picks itself,
# as $DISPLAY once it answers (it writes the number before it takes clients).
# Other X servers run beside it (other scripts, other people's tests):
# - it listens only on the abstract socket "@/tmp/.X11-unix/X<n>", which the
#   kernel gives to one server alone, so two cannot take the same number, and
#   it never creates or removes files in /tmp/.X11-unix, where another server
#   starting or ending could remove its socket (every client here tries the
#   abstract socket first, or when no file is there);
# - it does not reset when its last client leaves: a reset drops a client that
#   is just connecting, as the program does right after the check below.
start_x_server() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -nolisten unix -noreset \
    3>"$work/display" 2>"$work/xvfb.err" &
  xvfb_pid=$!
  for _ in $(seq 200); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  for _ in $(seq 50); do
    xwininfo -root >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.err")"
    sleep 0.1
  done
  xwininfo -root >/dev/null 2>&1 || fail "cannot reach the X server on $DISPLAY"
}

# start_window_manager: openbox on $DISPLAY, as a desktop has a window manager
# (frames, placement, focus, maximising), once it has taken the screen. Ends
# with the session. Needs the Debian package openbox.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  other_pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not take the screen: $(cat "$work/openbox.log")"
}

# frame_geometry WINDOW_ID: "X Y W H" of the window with its frame (title bar
# and borders), in root coordinates, as the window manager drew it.
frame_geometry() {
  local x y w h extents
  read -r x y w h < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ',')
  local left=0 right=0 top=0 bottom=0
  [[ -n $extents ]] && read -r left right top bottom <<<"$extents"
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# The program in the background, with the arguments given; what it writes goes
# to $work/app.out and $work/app.err. Variables set before the call reach it.
start_program() {
  "$exe" "$@" >"$work/app.out" 2>"$work/app.err" &
  app_pid=$!
}

# window_titled TITLE: the id of a viewable window with exactly this title, or nothing.
window_titled() {
  local id
  id=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$1\": " 'index($0, t) { print $1; exit }')
  if [[ -n $id ]] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    echo "$id"
  fi
}

# wait_for_window TITLE [TRIES]: the id of the window once it shows (tries 0.1 s
# apart, 100 unless told), or nothing. Fails if the program ends first.
wait_for_window() {
  local id=
  for _ in $(seq "${2:-100}"); do
    id=$(window_titled "$1")
    [[ -n $id ]] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before showing a window titled \"$1\""
    sleep 0.1
  done
  echo "$id"
}

# wait_until_gone TITLE: true once no viewable window has this title (tries
# 0.1 s apart, 50 of them), false if one still has.
wait_until_gone() {
  for _ in $(seq 50); do
    [[ -z $(window_titled "$1") ]] && return 0
    sleep 0.1
  done
  return 1
}

# expect_clean_exit MESSAGE [TRIES]: waits for the program to end (tries 0.1 s
# apart, 100 unless told); fails with MESSAGE if it does not, and if its exit
# code is not 0.
expect_clean_exit() {
  local rc=0
  for _ in $(seq "${2:-100}"); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "$1"
  wait "$app_pid" || rc=$?
  app_pid=
  [[ $rc -eq 0 ]] || fail "the program ended with exit code $rc"
}
