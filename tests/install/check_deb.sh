#!/usr/bin/env bash
# Checks the Debian package huefinder_*.deb without installing it: unpacked
# into a temporary root with dpkg-deb -x, everything lies under /usr in the
# layout of `cmake --install`, the unpacked huefinder-match finds its data,
# the packaged desktop entry and metainfo validate, and the unpacked window
# starts under Xvfb, shows its help and About box, and closes.
#
# Usage: check_deb.sh PATH/TO/huefinder_VERSION_ARCH.deb
# Needs dpkg-deb, desktop-file-utils, appstream and what tests/e2e needs
# (scripts/install-deps.sh installs them all).
set -euo pipefail
check_name=deb
# shellcheck source-path=SCRIPTDIR source=installed.sh
source "$(dirname "$(readlink -f "$0")")/installed.sh"

one_argument -f PATH/TO/huefinder_VERSION_ARCH.deb "$@"
deb=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

[[ $(dpkg-deb -f "$deb" Package) == huefinder ]] || fail "$deb is not the huefinder package"
dpkg-deb -x "$deb" "$root"

# Nothing outside /usr; the helpers in /usr/libexec/huefinder, not on the PATH.
outside=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | grep -Ev '^\./(usr/.*)?$' || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
[[ ! -e $root/usr/bin/huefinder-emf && ! -e $root/usr/bin/huefinder-chm ]] ||
  fail "the helpers are in /usr/bin"
check_layout "$root/usr"

# The libraries come from dpkg-shlibdeps: the window's Qt among them.
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks the Qt libraries: $depends"

check_matcher "$root/usr"

# The packaged desktop entry and metainfo. desktop-file-validate's exit code
# tells only of errors; its warnings and hints count too.
desktop=$root/usr/share/applications/$app_id.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate failed on the packaged metainfo"
echo "deb: the packaged desktop entry and metainfo validate"

check_window "$root/usr"
echo "deb: PASS ($(basename "$deb"))"
