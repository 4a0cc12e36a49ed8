#!/usr/bin/env bash
# Installs the Debian packages Huefinder needs to build, run and test, only
# those that are missing. Used by ./run.sh and ./test.sh.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # the window
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins fonts-dejavu-core
  # help files, EMF pictures
  libchm-dev libemf2svg-dev librsvg2-dev
  # the help file's compiler (chmcmd)
  fp-utils
  # the command-line matcher
  nlohmann-json3-dev libcli11-dev
  # tests and benchmarks (Little CMS: the independent colour difference)
  libgtest-dev libbenchmark-dev liblcms2-dev
  # the end-to-end check in a real X window
  xvfb xauth x11-utils imagemagick python3-xlib xclip xdotool
  # checks of the desktop entry and the AppStream data
  desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == installed ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then SUDO=(sudo); else
    echo "error: these packages are missing and this user cannot install them: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
