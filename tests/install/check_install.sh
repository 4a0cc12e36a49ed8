#!/usr/bin/env bash
# Installs a build into a temporary prefix and runs what was installed: the
# layout a Linux desktop expects, huefinder-match finding its ranges in
# share/huefinder, and the installed window's start, help, About box and close
# under Xvfb.
#
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
check_name=install
# shellcheck source-path=SCRIPTDIR source=installed.sh
source "$(dirname "$(readlink -f "$0")")/installed.sh"

one_argument -d BUILD_DIR "$@"
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

check_layout "$prefix"
check_matcher "$prefix"
check_window "$prefix"
echo "install: PASS"
