#!/usr/bin/env bash
# Installs the Debian packages Huefinder needs to build, run and test, only
# those that are missing. Used by ./run.sh and ./test.sh.
#
# Usage: install-deps.sh [--build-deps] [PACKAGE...]
# Package names install those instead of the list below. --build-deps also
# installs what building the Debian package needs (Build-Depends in
# debian/control), as `apt-get build-dep ./` does, when any of it is missing.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")

build_deps=
if [[ ${1:-} == --build-deps ]]; then
  build_deps=1
  shift
fi

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # the window
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins fonts-dejavu-core
  # WebP and TIFF photos, read through Qt's image plugins
  qt6-image-formats-plugins
  # the window's translations: Qt Linguist's tools (lupdate, lrelease, their
  # CMake functions) and Qt's own translations of its dialogs
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # help files, EMF pictures
  libchm-dev libemf2svg-dev librsvg2-dev
  # the help file's compiler (chmcmd)
  fp-utils
  # the command-line matcher
  nlohmann-json3-dev libcli11-dev
  # KXStitch's floss schemes (XML), and the schemes the shipped lists are checked against
  libpugixml-dev kxstitch-common
  # tests and benchmarks (Little CMS: the independent colour difference)
  libgtest-dev libbenchmark-dev liblcms2-dev
  # the end-to-end check in a real X window
  xvfb xauth x11-utils imagemagick python3-xlib xclip xdotool
  # a window manager for the checks of placement and dialogs
  openbox
  # the program as a screen reader finds it, over AT-SPI
  at-spi2-core python3-pyatspi
  # a bus of its own for the desktop portal's test
  dbus-daemon
  # checks of the desktop entry and the AppStream data
  desktop-file-utils appstream
  # the code's format and lint checks (scripts/check-format.sh, run-clang-tidy.sh)
  clang-format-14 clang-tidy-14
  # the fuzz build: clang with libFuzzer and the sanitizers' runtimes
  clang-14 libclang-rt-14-dev
)

if (($# > 0)); then PACKAGES=("$@"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == installed ]] || missing+=("$p")
done
# dpkg-checkbuilddeps comes with dpkg-dev; without it, count them as missing.
if [[ -n $build_deps ]] && command -v dpkg-checkbuilddeps >/dev/null &&
  (cd "$root" && dpkg-checkbuilddeps >/dev/null 2>&1); then
  build_deps=
fi

if ((${#missing[@]} == 0)) && [[ -z $build_deps ]]; then
  exit 0
fi

if ((${#missing[@]} > 0)); then
  echo "Installing missing packages: ${missing[*]}"
fi
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then SUDO=(sudo); else
    echo "error: these packages are missing and this user cannot install them: ${missing[*]}${build_deps:+ (and the build dependencies)}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
if ((${#missing[@]} > 0)); then
  "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [[ -n $build_deps ]]; then
  echo "Installing the Debian package's build dependencies"
  (cd "$root" && "${SUDO[@]}" apt-get build-dep -y -q --no-install-recommends ./)
fi
