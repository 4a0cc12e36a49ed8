# shellcheck shell=bash
# Checks of an installed Huefinder under a prefix (/usr/local, a temporary
# prefix, a package unpacked into a temporary root): what is installed, the
# matcher finding its data, and the window under Xvfb. Sourced by
# check_install.sh and check_deb.sh, which set check_name (what messages start
# with) and run with `set -euo pipefail`.

installed_here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
app_id=io.github.huefinder.Huefinder

fail() {
  echo "${check_name:-install}: FAIL: $*" >&2
  exit 1
}

# one_argument -d|-f USAGE "$@": the script's one argument must be a directory
# (-d) or a file (-f); otherwise the usage line, and exit code 2.
one_argument() {
  local kind=$1 usage=$2
  shift 2
  if [[ $# -ne 1 ]] || ! test "$kind" "$1"; then
    echo "usage: $0 $usage" >&2
    exit 2
  fi
}

# check_layout PREFIX: the programs, helpers, data, desktop files and manual
# pages are where a Linux desktop expects them, and no data lies in bin/.
check_layout() {
  local prefix=$1 file page
  for file in bin/huefinder bin/huefinder-match bin/blendlist \
    share/huefinder/DMCCottonFloss.csv share/huefinder/DMCCottonFlossBlend.csv \
    share/huefinder/Strandmix.ini share/huefinder/RangeSources.ini share/huefinder/Huefinder.chm \
    share/huefinder/translations/huefinder_de.qm share/huefinder/translations/huefinder_pt_BR.qm \
    libexec/huefinder/huefinder-chm libexec/huefinder/huefinder-emf \
    "share/applications/$app_id.desktop" "share/icons/hicolor/scalable/apps/$app_id.svg" \
    "share/metainfo/$app_id.metainfo.xml"; do
    [[ -e $prefix/$file ]] || fail "$file was not installed"
  done
  # A package compresses them.
  for page in huefinder huefinder-match blendlist; do
    [[ -e $prefix/share/man/man1/$page.1 || -e $prefix/share/man/man1/$page.1.gz ]] ||
      fail "the manual page $page.1 was not installed"
  done
  # The desktop entry and the metainfo as the build wrote them, with their translations.
  grep -q '^Comment\[de\]=' "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry was installed without its translations"
  grep -q '<summary xml:lang="de">' "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo was installed without its translations"
  if compgen -G "$prefix/bin/*.csv" >/dev/null || compgen -G "$prefix/bin/*.ini" >/dev/null; then
    fail "data files were installed into bin/"
  fi
  echo "$check_name: layout in $prefix is complete"
}

# check_matcher PREFIX: huefinder-match, run from bin/, finds the ranges in
# share/huefinder.
check_matcher() {
  local prefix=$1 out
  out=$("$prefix/bin/huefinder-match" --thread 310 --limit 1) || fail "huefinder-match failed: $out"
  grep -qF "($prefix/share/huefinder/DMCCottonFloss)" <<<"$out" ||
    fail "huefinder-match did not read share/huefinder: $out"
  echo "$check_name: huefinder-match finds its ranges"
}

# check_window PREFIX: the window starts with its data found (no error box) and
# closes cleanly; its help and About box open. Each X server picks a free
# display number itself; the programs get a home, temporary and runtime
# directory of their own, so nothing of the user's or of other runs is shared.
check_window() {
  local prefix=$1 private status=0
  private=$(mktemp -d)
  mkdir -m 700 "$private/home" "$private/tmp" "$private/runtime"
  # In a list, errexit is off inside the subshell: hence the &&.
  (
    export HOME=$private/home TMPDIR=$private/tmp XDG_RUNTIME_DIR=$private/runtime &&
      export XAUTHORITY=$private/home/.Xauthority &&
      unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME &&
      E2E_OUTPUT_DIR=$private "$installed_here/../e2e/run_e2e.sh" "$prefix/bin/huefinder" &&
      "$installed_here/../e2e/help_e2e.sh" "$prefix/bin/huefinder"
  ) || status=$?
  rm -rf "$private"
  [[ $status -eq 0 ]] || fail "the installed window failed its checks"
}
