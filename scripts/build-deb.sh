#!/usr/bin/env bash
# Builds the Debian package huefinder from a clean copy of this tree
# (dpkg-buildpackage -b -us -uc), runs lintian on it, and leaves
# huefinder_*.deb in an output folder, which it prints last.
#
# Usage: scripts/build-deb.sh [OUTPUT_DIR]     (default: build-deb/ in the tree)
# The package build runs the core tests only; DEB_BUILD_OPTIONS=nocheck skips
# them too. The build's log is OUTPUT_DIR/build.log.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
out=$(realpath -m "${1:-$root/build-deb}")
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/install-deps.sh" --build-deps debhelper dpkg-dev lintian

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
src=$out/huefinder-${version%-*}
# Only what an earlier run left: the folder may hold other files.
rm -rf "$src"
rm -f "$out"/huefinder_*.deb "$out"/huefinder-dbgsym_*.deb "$out"/huefinder_*.buildinfo \
  "$out"/huefinder_*.changes "$out/build.log"
mkdir -p "$src"

# A clean copy: the files git knows, tracked or new but not ignored, so no
# build tree comes along; outside a git checkout, all but build*/ folders.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      # Deleted but not yet committed files are still listed.
      if [[ -e $root/$file || -L $root/$file ]]; then printf '%s\0' "$file"; fi
    done |
    tar -C "$root" --null -T - -cf - | tar -C "$src" -xf -
else
  tar -C "$root" --exclude-vcs --anchored --exclude='./build*' -cf - . | tar -C "$src" -xf -
fi

echo "== building the Debian package in $src (log: $out/build.log)"
options=${DEB_BUILD_OPTIONS:-}
[[ $options == *parallel=* ]] || options="$options parallel=$jobs"
if ! (cd "$src" && DEB_BUILD_OPTIONS=${options# } dpkg-buildpackage -b -us -uc) >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log" >&2
  echo "build-deb: FAIL: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
fi
# The core tests' summary, when they ran.
grep -E '^[0-9]+% tests passed' "$out/build.log" || echo "build-deb: no tests ran (nocheck)"
rm -rf "$src"

debs=("$out"/huefinder_*.deb)
[[ -e ${debs[0]} ]] || { echo "build-deb: FAIL: no huefinder_*.deb in $out" >&2; exit 1; }

echo "== lintian"
# Errors fail the build; warnings and notes are shown.
lintian --fail-on error --display-info "${debs[@]}"

echo "build-deb: built ${debs[*]##*/}"
echo "$out"
