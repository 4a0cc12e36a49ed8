#!/usr/bin/env bash
# Installs a build into a temporary prefix and runs what was installed: the
# layout a Linux desktop expects, huefinder-match finding its ranges in
# share/huefinder, and the installed window's start, help, About box and close
# under Xvfb.
#
# Usage: check_install.sh BUILD_DIR
set -euo pipefail

if [[ $# -ne 1 || ! -d $1 ]]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
here=$(dirname "$(readlink -f "$0")")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "install: FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

id=io.github.huefinder.Huefinder
for file in bin/huefinder bin/huefinder-match bin/blendlist \
  share/huefinder/DMCCottonFloss.csv share/huefinder/DMCCottonFlossBlend.csv \
  share/huefinder/Strandmix.ini share/huefinder/Huefinder.chm libexec/huefinder/huefinder-chm libexec/huefinder/huefinder-emf \
  "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg" \
  "share/metainfo/$id.metainfo.xml"; do
  [[ -e $prefix/$file ]] || fail "$file was not installed"
done
# Nothing of the data is left in bin/.
if compgen -G "$prefix/bin/*.csv" >/dev/null || [[ -e $prefix/bin/Strandmix.ini ]]; then
  fail "data files were installed into bin/"
fi
echo "install: layout in $prefix is complete"

# The matcher, run from bin/, finds the ranges in share/huefinder.
out=$("$prefix/bin/huefinder-match" --thread 310 --limit 1) || fail "huefinder-match failed: $out"
grep -qF "($prefix/share/huefinder/DMCCottonFloss)" <<<"$out" ||
  fail "huefinder-match did not read share/huefinder: $out"
echo "install: huefinder-match finds its ranges"

# The window starts with its data found (no error box) and closes cleanly.
E2E_OUTPUT_DIR=$prefix "$here/../e2e/run_e2e.sh" "$prefix/bin/huefinder"
# Its help (F1, Help > Help) and About box.
"$here/../e2e/help_e2e.sh" "$prefix/bin/huefinder"
echo "install: PASS"
